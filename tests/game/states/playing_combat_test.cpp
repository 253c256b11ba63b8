// Fights on the play screen: which creature or mob opens the combat screen
// and with what, the outcome callbacks on the world, the push away with its
// free landing point, the treasure roll, and the blows at a tapped deer. A
// bare 64 x 64 world with the player on tile (10, 10), away from the village.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "core/key_codes.h"
#include "core/rng.h"
#include "game/item_instance.h"
#include "game/items/item_type.h"
#include "game/states/playing_state.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "game/world/world.h"
#include "gfx/input.h"
#include "play_screen_probes.h"

namespace {

using game::CombatSetup;
using game::EnemyType;
using game::ItemType;
using game::PlayingState;
using game::SkillType;

constexpr float kFrame = 1.0f / 64.0f;

struct PlayingCombatTest : ::testing::Test {
    game::GameView view;
    PlayingState* play = nullptr;
    float t = 0.0f;

    void SetUp() override {
        core::rng().engine().seed(7);
        view.onResize(1280, 720);
        view.resetWorld();
        view.world = std::make_unique<game::World>(64, 64, view.tileSize, game::World::BareGround{});
        view.states.replaceAll(game::makePlayingState(view));
        play = static_cast<PlayingState*>(view.states.top());
        t = static_cast<float>(view.tileSize);
        placePlayer(10.0f, 10.0f);
        view.update(0.0f);  // entered, idle
        view.darknessEnabled = false;
    }
    game::World& world() { return *view.world; }
    game::Player& player() { return *view.player; }
    void placePlayer(float x, float y) {
        player().pixelX = x * t;
        player().pixelY = y * t;
        player().tileX = static_cast<int>(std::lround(x));
        player().tileY = static_cast<int>(std::lround(y));
    }
    // A creature or mob at tile (x, y) that stays put; fx, fy shift it by
    // fractions of a tile.
    template <class C>
    C& put(std::vector<std::unique_ptr<C>>& list, int x, int y, float fx = 0.0f, float fy = 0.0f) {
        if constexpr (std::is_base_of_v<game::Creature, C>)
            list.push_back(std::make_unique<C>(x, y, world(), 1));
        else
            list.push_back(std::make_unique<C>(x, y, world()));
        C& c = *list.back();
        c.pixelX = c.fromX = c.toX = (static_cast<float>(x) + fx) * t;
        c.pixelY = c.fromY = c.toY = (static_cast<float>(y) + fy) * t;
        return c;
    }
    CombatSetup const* fight() const { return game::combatOf(*view.states.top()); }
    int logged(std::string const& text, std::uint32_t colour) const {
        return static_cast<int>(std::count_if(view.hud.log.entries.begin(), view.hud.log.entries.end(),
                                              [&](auto const& e) { return e.text == text && e.colour == colour; }));
    }
    int xp(SkillType s) { return player().skills.get(s).xp; }
    std::vector<game::WorldObject*> bags() {
        std::vector<game::WorldObject*> found;
        for (auto const& o : world().objects())
            if (o->type == game::ObjectType::LOOT_BAG) found.push_back(o.get());
        return found;
    }
};

// A generator seeded like the game's, to know its draws beforehand.
core::Rng shadow(std::uint32_t seed) { return core::Rng(seed); }

TEST_F(PlayingCombatTest, TheFirstCandidateInReachOpensTheFightWithItsKindsRow) {
    game::Wolf& first = put(world().wolves, 11, 10);
    game::Wolf& second = put(world().wolves, 9, 10);
    put(world().beavers, 10, 11);
    put(world().deer, 10, 9);
    first.level = 3;
    first.aiState = 1;  // chasing
    ASSERT_TRUE(play->startPredatorCombat());
    CombatSetup const* f = fight();
    ASSERT_NE(f, nullptr);
    EXPECT_STREQ(view.states.top()->name(), "Combat");
    EXPECT_EQ(f->enemyName, "Wolf");
    EXPECT_EQ(f->maxHp, first.scaledMaxHealth());
    EXPECT_EQ(f->damage, first.scaledDamage());
    EXPECT_EQ(f->color, 0xff645a50u);
    EXPECT_EQ(f->type, EnemyType::Wolf);
    EXPECT_EQ(f->level, 3);
    EXPECT_TRUE(f->enemyFirst);
    f->onLose();
    EXPECT_TRUE(first.dead);
    EXPECT_FALSE(second.dead) << "the first in the list fought";
}

TEST_F(PlayingCombatTest, WhoFightsAndWithWhatRow) {
    struct Case {
        char const* what;
        std::function<void()> setUp;
        bool night;
        char const* name;  // null: no fight
        int hp, damage;
        std::uint32_t colour;
        EnemyType type;
        int level;
        bool first;
    };
    auto wolf = [&](float dx) { return [&, dx] { put(world().wolves, 10, 10, dx); }; };
    Case const cases[] = {
        {"a wolf at 1.8 tiles", [&] { put(world().wolves, 11, 10, 0.8f); }, false, "Wolf", 30, 10, 0xff645a50u,
         EnemyType::Wolf, 1, false},
        {"a wolf at 1.85 tiles", wolf(1.85f), false, nullptr, 0, 0, 0, EnemyType::Wolf, 0, false},
        {"a beaver and a wolf", [&] { put(world().beavers, 11, 10); put(world().wolves, 9, 10); }, false, "Wolf", 30,
         10, 0xff645a50u, EnemyType::Wolf, 1, false},
        {"an attacking bear", [&] { put(world().bears, 11, 10).aiState = 2; }, false, "Grizzly", 60, 22, 0xff643c1eu,
         EnemyType::Bear, 1, true},
        {"a fleeing boar", [&] { put(world().boars, 11, 10).aiState = 3; }, false, "Keiler", 40, 15, 0xff4b3c32u,
         EnemyType::Boar, 1, false},
        {"a beaver", [&] { put(world().beavers, 11, 10); }, false, "Biber", 35, 12, 0xff784b28u, EnemyType::Beaver, 1,
         false},
        {"a deer", [&] { put(world().deer, 11, 10); }, true, nullptr, 0, 0, 0, EnemyType::Wolf, 0, false},
        {"a skeleton by day", [&] { put(world().skeletons, 11, 10); }, false, nullptr, 0, 0, 0, EnemyType::Wolf, 0,
         false},
        {"a skeleton by night", [&] { put(world().skeletons, 11, 10); }, true, "Skelett", 25, 8, 0xffe6e1c8u,
         EnemyType::Skeleton, 1, true},
        {"a burning zombie", [&] { put(world().zombies, 11, 10).burnTimer = 1.0f; }, true, nullptr, 0, 0, 0,
         EnemyType::Wolf, 0, false},
        {"a zombie and a beaver by night", [&] { put(world().beavers, 9, 10); put(world().zombies, 11, 10); }, true,
         "Zombie", 60, 12, 0xff82b46eu, EnemyType::Zombie, 2, true},
        {"a dead wolf", [&] { put(world().wolves, 11, 10).dead = true; }, false, nullptr, 0, 0, 0, EnemyType::Wolf, 0,
         false},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        world().wolves.clear();
        world().bears.clear();
        world().boars.clear();
        world().beavers.clear();
        world().deer.clear();
        world().skeletons.clear();
        world().zombies.clear();
        view.darknessEnabled = c.night;
        c.setUp();
        bool const started = play->startPredatorCombat();
        ASSERT_EQ(started, c.name != nullptr);
        if (!started) {
            EXPECT_EQ(view.states.top(), play);
            continue;
        }
        CombatSetup const* f = fight();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->enemyName, c.name);
        EXPECT_EQ(f->maxHp, c.hp);
        EXPECT_EQ(f->damage, c.damage);
        EXPECT_EQ(f->color, c.colour);
        EXPECT_EQ(f->type, c.type);
        EXPECT_EQ(f->level, c.level);
        EXPECT_EQ(f->enemyFirst, c.first);
        view.states.pop();
    }
}

TEST_F(PlayingCombatTest, AFightTakesTheFramesBlowsAndARiderNeverFights) {
    game::Wolf& wolf = put(world().wolves, 11, 10);
    wolf.attackTimer = 0.0f;
    wolf.stepTimer = 100.0f;
    player().riding = true;
    view.update(kFrame);
    EXPECT_EQ(view.states.top(), play);

    player().riding = false;
    int const before = player().health;
    view.update(kFrame);
    ASSERT_STREQ(view.states.top()->name(), "Combat");
    EXPECT_EQ(player().health, before) << "the bite of the frame went to the fight";
    EXPECT_FLOAT_EQ(play->clock.hurtFlashTimer, 0.0f);

    // The least combat screen ends as fled on Escape, so a fight never holds
    // the game: the wolf is gone and the player stands five tiles away.
    view.onKeyDown(input::kKeyEscape);
    EXPECT_EQ(view.states.top(), play);
    EXPECT_TRUE(wolf.dead);
    EXPECT_FLOAT_EQ(player().pixelX, 5.0f * t);
    EXPECT_EQ(player().tileX, 5);
}

TEST_F(PlayingCombatTest, EachOutcomeSettlesTheFightOnTheWorld) {
    enum Kind { Wolf, Bear, Boar, Beaver, Skeleton, Zombie };
    enum Outcome { Win, Flee, Lose };
    struct Case {
        Kind kind;
        Outcome outcome;
        float respawnBase;  // 0: no respawn queued
        std::vector<ItemType> loot;  // always in the bag
        char const* banner;
        std::uint32_t colour;
        char const* achievement;
    };
    std::vector<Case> const cases = {
        {Wolf, Win, 60, {ItemType::WOLF_PELT}, "🐺 Wolf besiegt!", 0xffc8dcffu, "first_wolf_kill"},
        {Wolf, Flee, 40, {}, nullptr, 0, nullptr},
        {Wolf, Lose, 60, {}, nullptr, 0, nullptr},
        {Bear, Win, 90, {ItemType::BEAR_FUR}, "🐻 Grizzly besiegt!", 0xffffc8a0u, "first_bear_kill"},
        {Bear, Flee, 60, {}, nullptr, 0, nullptr},
        {Bear, Lose, 90, {}, nullptr, 0, nullptr},
        {Boar, Win, 70, {ItemType::BOAR_HIDE}, "🐗 Keiler besiegt!", 0xffe6c8aau, nullptr},
        {Boar, Flee, 50, {}, nullptr, 0, nullptr},
        {Boar, Lose, 70, {}, nullptr, 0, nullptr},
        {Beaver, Win, 60, {ItemType::BEAVER_FUR, ItemType::BEAVER_MEAT}, "🦫 Biber besiegt!", 0xffdcbe96u, nullptr},
        {Beaver, Flee, 40, {}, nullptr, 0, nullptr},
        {Beaver, Lose, 70, {}, nullptr, 0, nullptr},
        {Skeleton, Win, 0, {}, "💀 Skelett zerschmettert!", 0xffdcdcc8u, nullptr},
        {Skeleton, Flee, 0, {}, nullptr, 0, nullptr},
        {Skeleton, Lose, 0, {}, nullptr, 0, nullptr},
        {Zombie, Win, 0, {}, "🧟 Zombie erledigt!", 0xffa0d28cu, nullptr},
        {Zombie, Flee, 0, {}, nullptr, 0, nullptr},
        {Zombie, Lose, 0, {}, nullptr, 0, nullptr},
    };
    view.darknessEnabled = true;
    for (Case const& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " outcome " << c.outcome);
        core::rng().engine().seed(3);
        SetUp();  // a fresh game for each row
        view.darknessEnabled = true;
        core::rng().engine().seed(3);
        bool* dead = nullptr;
        std::vector<float>* respawns = nullptr;
        switch (c.kind) {
        case Wolf: dead = &put(world().wolves, 11, 10).dead; respawns = &world().wolfRespawns; break;
        case Bear: dead = &put(world().bears, 11, 10).dead; respawns = &world().bearRespawns; break;
        case Boar: dead = &put(world().boars, 11, 10).dead; respawns = &world().boarRespawns; break;
        case Beaver: dead = &put(world().beavers, 11, 10).dead; respawns = &world().beaverRespawns; break;
        case Skeleton: dead = &put(world().skeletons, 11, 10).dead; break;
        case Zombie: dead = &put(world().zombies, 11, 10).dead; break;
        }
        int const combatXp = xp(SkillType::COMBAT);
        std::size_t const logBefore = view.hud.log.entries.size();
        ASSERT_TRUE(play->startPredatorCombat());
        CombatSetup const* f = fight();
        ASSERT_NE(f, nullptr);
        (c.outcome == Win ? f->onWin : c.outcome == Flee ? f->onFlee : f->onLose)();

        bool const mob = c.kind == Skeleton || c.kind == Zombie;
        EXPECT_EQ(*dead, !(mob && c.outcome == Flee)) << "a mob stays after a flee only";
        if (respawns) {
            ASSERT_EQ(respawns->size(), 1u);
            EXPECT_GE(respawns->front(), c.respawnBase);
            EXPECT_LT(respawns->front(), 2.0f * c.respawnBase);
        }
        EXPECT_FLOAT_EQ(player().pixelX, c.outcome == Flee ? 5.0f * t : 10.0f * t);
        EXPECT_EQ(xp(SkillType::COMBAT) - combatXp, c.outcome == Win ? 40 : 0);
        std::vector<game::WorldObject*> const found = bags();
        if (c.outcome != Win) {
            EXPECT_TRUE(found.empty());
            EXPECT_EQ(view.hud.log.entries.size(), logBefore) << "nothing to say";
            continue;
        }
        EXPECT_EQ(logged(c.banner, c.colour), 1);
        if (c.achievement) {
            EXPECT_TRUE(view.achievements.isUnlocked(c.achievement));
        }
        if (c.kind == Skeleton || c.kind == Zombie) continue;  // their own loot tables
        ASSERT_EQ(found.size(), 1u);
        EXPECT_LE(std::abs(found[0]->x() - 11), 3);
        for (ItemType item : c.loot) EXPECT_GE(found[0]->loot.count(item), 1u);
    }
}

TEST_F(PlayingCombatTest, AWolfWinDrawsItsLootRespawnAndTreasureInTheRowsOrder) {
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        SetUp();
        game::Wolf& wolf = put(world().wolves, 11, 10);
        ASSERT_TRUE(play->startPredatorCombat());
        core::rng().engine().seed(seed);
        core::Rng r = shadow(seed);
        bool const meat = r.nextFloat() < 0.6f;
        float const respawn = 60.0f + 60.0f * r.nextFloat();
        bool const chest = r.nextFloat() < 0.15f;
        fight()->onWin();
        EXPECT_TRUE(wolf.dead);
        ASSERT_EQ(bags().size(), 1u);
        EXPECT_EQ(bags()[0]->loot.count(ItemType::WOLF_MEAT), meat ? 1u : 0u);
        EXPECT_FLOAT_EQ(world().wolfRespawns.at(0), respawn);
        EXPECT_EQ(player().itemCount(ItemType::TREASURE_CHEST), chest ? 1 : 0);
        EXPECT_EQ(logged("📦 Schatztruhe erbeutet!", 0xffffc832u), chest ? 1 : 0);
    }
}

TEST_F(PlayingCombatTest, APushLandsFiveTilesAwayOrOnTheFarthestFreePointOfTheWay) {
    // Closer than a pixel the offset itself is the way; on the spot no way.
    play->pushPlayerAway(10.0f * t - 0.5f, 10.0f * t);
    EXPECT_FLOAT_EQ(player().pixelX, 10.0f * t + 2.5f * t);
    placePlayer(10.0f, 10.0f);
    play->pushPlayerAway(10.0f * t, 10.0f * t);
    EXPECT_FLOAT_EQ(player().pixelX, 10.0f * t);
    // At the map's edge the push stops there.
    play->pushPlayerAway(13.0f * t, 10.0f * t);
    EXPECT_FLOAT_EQ(player().pixelX, 5.0f * t);
    play->pushPlayerAway(6.0f * t, 10.0f * t);
    EXPECT_FLOAT_EQ(player().pixelX, 0.0f);
    EXPECT_EQ(player().tileX, 0);

    // Toward a lake from column 13 on: the last free point before it.
    for (int y = 0; y < 64; ++y)
        for (int x = 13; x < 20; ++x) world().setTile(x, y, game::TileType::Water);
    placePlayer(10.0f, 10.0f);
    play->pushPlayerAway(9.0f * t, 10.0f * t);
    EXPECT_TRUE(play->posFree(player().pixelX, player().pixelY));
    EXPECT_GT(player().pixelX, 11.5f * t) << "as far as the shore";
    EXPECT_FALSE(play->posFree(player().pixelX + 0.25f * t, player().pixelY));
    EXPECT_EQ(player().tileY, 10);

    // Into a barn below: short of its wall. Nothing free at all: no move.
    placePlayer(30.0f, 10.0f);
    game::WorldObject* barn = world().addObject(game::ObjectType::COW_BARN, 30, 14);
    ASSERT_NE(barn, nullptr);
    play->pushPlayerAway(30.0f * t, 9.0f * t);
    EXPECT_TRUE(play->posFree(player().pixelX, player().pixelY));
    EXPECT_FLOAT_EQ(player().pixelX, 30.0f * t);
    EXPECT_GT(player().pixelY, 10.0f * t);
    EXPECT_LT(player().pixelY, 15.0f * t);
    EXPECT_FALSE(play->posFree(player().pixelX, player().pixelY + 0.25f * t));

    for (int y = 0; y < 64; ++y)
        for (int x = 40; x < 64; ++x) world().setTile(x, y, game::TileType::Water);
    placePlayer(45.0f, 10.0f);  // already in the water
    play->pushPlayerAway(44.0f * t, 10.0f * t);
    EXPECT_FLOAT_EQ(player().pixelX, 45.0f * t);
}

TEST_F(PlayingCombatTest, TheTreasureRollGivesAChestBelowFifteenPercent) {
    int chests = 0;
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        core::rng().engine().seed(seed);
        bool const expected = shadow(seed).nextFloat() < 0.15f;
        int const before = player().itemCount(ItemType::TREASURE_CHEST);
        play->rollCombatTreasure();
        EXPECT_EQ(player().itemCount(ItemType::TREASURE_CHEST) - before, expected ? 1 : 0) << seed;
        chests += expected;
    }
    EXPECT_GT(chests, 0);
    EXPECT_EQ(logged("📦 Schatztruhe erbeutet!", 0xffffc832u), chests);
}

struct DeerHuntTest : PlayingCombatTest {
    game::Deer* deer = nullptr;
    void SetUp() override {
        PlayingCombatTest::SetUp();
        deer = &put(world().deer, 12, 10, 0.1f);  // 2.1 tiles right of the player
        deer->stepTimer = 1e9f;
        holdInSlot(0, ItemType::SWORD);
    }
    void holdInSlot(int slot, ItemType item) {
        player().hotbar[static_cast<std::size_t>(player().hotbarRow * 8 + slot)] = item;
        if (item != game::kNoItem && player().itemCount(item) == 0) player().addItem(item, 1);
    }
    // A tap on the deer's figure where the screen shows it.
    void tapDeer() {
        float const x = deer->pixelX - world().cameraX + 0.5f * t;
        float const y = deer->pixelY - world().cameraY + 0.5f * t;
        view.onTouch(input::MotionEvent(0, x, y));
        view.onTouch(input::MotionEvent(1, x, y));
    }
};

TEST_F(DeerHuntTest, ATapWithinReachStartsBlowsEvery1Point2SecondsUntilTheDeerRunsOff) {
    deer->health = 1000;  // lives through the blows
    tapDeer();
    EXPECT_EQ(play->deerTarget, deer);
    EXPECT_EQ(play->deerAttackTimer, 0.0f);
    player().skills.get(SkillType::COMBAT).xp = 20 * 100 * 100;  // level 100: no misses
    view.update(kFrame);
    EXPECT_LT(deer->health, 1000) << "the first blow in the next update";
    int const afterOne = deer->health;
    for (int i = 0; i < 76; ++i) view.update(kFrame);
    EXPECT_EQ(deer->health, afterOne);
    view.update(kFrame);
    EXPECT_LT(deer->health, afterOne) << "the second 1.2 s later";

    std::size_t const banners = view.hud.log.entries.size();
    deer->pixelX = 12.3f * t;  // fled to 2.3 tiles
    for (int i = 0; i < 77; ++i) view.update(kFrame);
    EXPECT_EQ(play->deerTarget, nullptr);
    EXPECT_EQ(view.hud.log.entries.size(), banners) << "without a message";
}

TEST_F(DeerHuntTest, ATapBeyondReachSaysSoAndADeadOrVanishedTargetIsDropped) {
    deer->pixelX = 12.3f * t;
    tapDeer();
    EXPECT_EQ(play->deerTarget, nullptr);
    EXPECT_EQ(logged("Zu weit entfernt! Näher rangehen.", 0xffffb432u), 1);

    deer->pixelX = 12.0f * t;
    tapDeer();
    ASSERT_EQ(play->deerTarget, deer);
    // Under a panel the creature step leaves the dead deer in its list.
    view.states.push(game::makePausedState(view));
    deer->dead = true;
    play->deerAttackTimer = 0.5f;
    view.update(kFrame);
    view.states.pop();
    EXPECT_EQ(play->deerTarget, nullptr);
    EXPECT_EQ(play->deerAttackTimer, 0.0f);

    play->deerTarget = deer;
    world().deer.clear();
    view.update(kFrame);
    EXPECT_EQ(play->deerTarget, nullptr);
}

TEST_F(DeerHuntTest, TheWeaponComesFromSlotOneOrTwoOrTheEquipment) {
    struct Case {
        char const* what;
        ItemType slot0, slot1, slot2;
        int slot0Held;  // -1: as put
        ItemType equipped;
        ItemType worn;  // kNoItem: none, so the no-weapon banner
    };
    using I = ItemType;
    Case const cases[] = {
        {"sword in slot 1", I::SWORD, I::BOW, game::kNoItem, -1, game::kNoItem, I::SWORD},
        {"bow in slot 2", I::WOOD, I::GOLD_BOW, game::kNoItem, -1, game::kNoItem, I::GOLD_BOW},
        {"bow in slot 3 only", game::kNoItem, game::kNoItem, I::BOW, -1, game::kNoItem, game::kNoItem},
        {"bow in slot 3, sword worn", game::kNoItem, game::kNoItem, I::BOW, -1, I::SILVER_SWORD, I::SILVER_SWORD},
        {"a sold sword in slot 1", I::SWORD, game::kNoItem, game::kNoItem, 0, game::kNoItem, game::kNoItem},
        {"a sold sword, a bow in slot 2", I::COPPER_SWORD, I::BOW, game::kNoItem, 0, game::kNoItem, I::BOW},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        holdInSlot(0, c.slot0);
        holdInSlot(1, c.slot1);
        holdInSlot(2, c.slot2);
        if (c.slot0Held == 0) player().removeItem(c.slot0, player().itemCount(c.slot0));
        if (c.equipped != game::kNoItem) player().equip(game::makeItemInstance(c.equipped, {}));
        player().skills.get(SkillType::COMBAT).xp = 20 * 100 * 100;  // no misses
        deer->health = 1000;
        play->deerTarget = deer;
        play->performAttackDeer(deer);
        if (c.worn == game::kNoItem) {
            EXPECT_EQ(logged("Waffe ausrüsten! (Platz 1/2 oder Ausrüstung)", 0xffffc832u), 1);
            EXPECT_EQ(play->deerTarget, nullptr);
            EXPECT_EQ(deer->health, 1000);
            continue;
        }
        EXPECT_EQ(play->deerTarget, deer);
        EXPECT_LT(deer->health, 1000);
        int const m = game::itemInfo(c.worn).maxDurability;
        EXPECT_EQ(player().toolDurability[c.worn], m - 1) << "the weapon used wears";
    }
}

TEST_F(DeerHuntTest, AMissAHitAndTheKillWithTheirDraws) {
    // Level 0 combat: a miss chance of one half.
    std::uint32_t missSeed = 0, hitSeed = 0;
    for (std::uint32_t s = 1; s < 100; ++s) {
        std::uint32_t& found = shadow(s).nextFloat() < 0.5f ? missSeed : hitSeed;
        if (found == 0) found = s;
    }
    ASSERT_NE(missSeed, 0u);
    ASSERT_NE(hitSeed, 0u);
    play->deerTarget = deer;
    core::rng().engine().seed(missSeed);
    play->performAttackDeer(deer);
    EXPECT_EQ(logged("Verfehlt!", 0xffbebebeu), 1);
    EXPECT_EQ(xp(SkillType::COMBAT), 3);
    EXPECT_EQ(deer->health, 20);
    EXPECT_EQ(play->deerTarget, deer);

    deer->health = 100;
    core::rng().engine().seed(hitSeed);
    core::Rng r = shadow(hitSeed);
    r.next();  // the miss draw
    int const damage = 10 + static_cast<int>(r.next() % 6) + player().combatAttackBonus();
    play->performAttackDeer(deer);
    EXPECT_EQ(deer->health, 100 - damage);
    EXPECT_EQ(logged("Reh −" + std::to_string(damage) + " ❤", 0xffff5032u), 1);
    EXPECT_EQ(xp(SkillType::HUNTING), 25);

    // The kill: 25 more, the hide always, meat and antler by their draws.
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        SetUp();
        player().skills.get(SkillType::COMBAT).xp = 20 * 100 * 100;  // no misses
        deer->health = 1;
        play->deerTarget = deer;
        core::rng().engine().seed(seed);
        core::Rng k = shadow(seed);
        k.next();
        k.next();
        bool const meat = k.nextFloat() < 0.7f;
        bool const antler = k.nextFloat() < 0.3f;
        float const respawn = 50.0f + 50.0f * k.nextFloat();
        bool const chest = k.nextFloat() < 0.15f;
        int const huntXp = xp(SkillType::HUNTING);
        play->performAttackDeer(deer);
        EXPECT_TRUE(deer->dead);
        EXPECT_EQ(play->deerTarget, nullptr);
        EXPECT_EQ(xp(SkillType::HUNTING) - huntXp, 50);
        ASSERT_EQ(bags().size(), 1u);
        std::map<ItemType, int> const& loot = bags()[0]->loot;
        EXPECT_EQ(loot.at(ItemType::DEER_HIDE), 1);
        EXPECT_EQ(loot.count(ItemType::DEER_MEAT), meat ? 1u : 0u);
        EXPECT_EQ(loot.count(ItemType::ANTLER), antler ? 1u : 0u);
        EXPECT_EQ(logged("🦌 Reh erlegt! Beute einsammeln!", 0xff64dc64u), 1);
        EXPECT_FLOAT_EQ(world().deerRespawns.at(0), respawn);
        EXPECT_EQ(player().itemCount(ItemType::TREASURE_CHEST) > 0, chest);
    }
}

// The play screen's dog: made at the stored home, or where the player
// stands when none was stored; its bark heard only near the view.
TEST_F(PlayingCombatTest, AnOwnedDogIsMadeAtItsHomeAndItsBarkIsHeardOnlyNearTheView) {
    struct Case {
        int homeX, homeY;
        int dogX, dogY;
        int storedX, storedY;
    };
    Case const cases[] = {
        {14, 12, 14, 12, 14, 12},
        {-1, 12, 10, 12, 10, 12},
        {-1, -1, 10, 10, 10, 10},
        {14, -1, 14, 10, 14, -1},  // the row for this dog alone
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(testing::Message() << c.homeX << ", " << c.homeY);
        world().guardDog.reset();
        world().guardDogHomeX = c.homeX;
        world().guardDogHomeY = c.homeY;
        player().hasGuardDog = false;
        view.update(kFrame);
        EXPECT_EQ(world().guardDog, nullptr) << "no dog owned, none made";
        player().hasGuardDog = true;
        view.update(kFrame);
        ASSERT_NE(world().guardDog, nullptr);
        EXPECT_EQ(world().guardDog->homeX, c.dogX);
        EXPECT_EQ(world().guardDog->homeY, c.dogY);
        EXPECT_EQ(world().guardDogHomeX, c.storedX);
        EXPECT_EQ(world().guardDogHomeY, c.storedY);
    }
}

TEST_F(PlayingCombatTest, TheDogsBarkIsPlayedOnlyNearTheView) {
    game::SoundManagerProbe::holdStill(view.soundManager);
    player().hasGuardDog = true;
    world().guardDogHomeX = 10;
    world().guardDogHomeY = 10;
    view.states.push(game::makePausedState(view));  // the wolf stays put
    put(world().wolves, 14, 10);
    auto barks = [&] {
        std::vector<std::string> const names = game::SoundManagerProbe::playing(view.soundManager);
        return std::count(names.begin(), names.end(), std::string("dog_bark"));
    };
    game::SoundManagerProbe::silence(view.soundManager);
    view.update(kFrame);
    ASSERT_NE(world().guardDog, nullptr);
    EXPECT_GT(world().guardDog->barkTimer, 0.0f);
    EXPECT_EQ(barks(), 1);

    // The player and the view far off: the dog barks unheard.
    game::SoundManagerProbe::silence(view.soundManager);
    world().guardDog->barkCooldown = 0.0f;
    placePlayer(60.0f, 60.0f);
    world().centerCameraOn(player().pixelX, player().pixelY, view.viewWidth, view.viewHeight);
    view.update(kFrame);
    EXPECT_GT(world().guardDog->barkTimer, 0.5f);
    EXPECT_EQ(barks(), 0);
}

}  // namespace

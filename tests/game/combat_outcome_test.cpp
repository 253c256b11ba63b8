// Fights on the world: who in reach starts one and with what, each end of a fight with each kind, the
// draws of a won fight in their order, the push away with its free landing
// point, the treasure roll, and the blows at a hunted deer. A bare 64 x 64
// world with the player on tile (10, 10).
#include "game/combat_outcome.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/rng.h"
#include "game/game_model.h"
#include "game/item_instance.h"
#include "game/items/item_type.h"
#include "game/world/player_box.h"
#include "game/world/still_creatures.h"
#include "game/world/world.h"
#include "support/temp_home.h"

namespace {

using game::EnemyType;
using game::FightEnd;
using game::ItemType;
using game::SkillType;

struct CombatOutcomeTest : ::testing::Test {
    game::GameModel model{testsupport::makeTempDir("combat")};
    float t = 0.0f;

    // The shared generator is seeded before the reset, so whatever the reset draws from it
    // repeats. Tests with many rows call this again for a fresh game, which replaces the world:
    // creature and bag pointers taken before are then invalid.
    void SetUp() override {
        core::rng().engine().seed(7);
        model.resetWorld();
        model.world = std::make_unique<game::World>(64, 64, model.tileSize, game::World::BareGround{});
        model.hud.reset();
        t = static_cast<float>(model.tileSize);
        placePlayer(10.0f, 10.0f);
    }
    game::World& world() { return *model.world; }
    game::Player& player() { return *model.player; }
    void placePlayer(float x, float y) { testsupport::standAt(player(), x, y, model.tileSize); }
    // Two ways to place a creature: this one by type for the night mobs, the one below by kind for
    // the wildlife. Both return the creature in the world, not a copy, so a test can change it and
    // read it after the fight.
    template <class M>
    M& put(int x, int y, float fx = 0.0f, float fy = 0.0f) {
        return testsupport::putStill<M>(world(), x, y, fx, fy);
    }
    game::Creature& put(game::CreatureKind kind, int x, int y, float fx = 0.0f, float fy = 0.0f) {
        return testsupport::putStill(world(), kind, x, y, fx, fy);
    }
    // Asks with the player's current riding state, as the box to be fitted depends on it.
    bool posFree(float x, float y) {
        return game::playerBoxFree(world().ground, world().tileSize, x, y, player().riding);
    }
    int logged(std::string const& text, std::uint32_t colour) const {
        return static_cast<int>(std::count_if(model.hud.log.entries.begin(), model.hud.log.entries.end(),
                                              [&](auto const& e) { return e.text == text && e.colour == colour; }));
    }
    int xp(SkillType s) { return player().skills.get(s).xp; }
    // The bags stay in the world's ownership; the list is built anew at each call.
    std::vector<game::WorldObject*> bags() {
        std::vector<game::WorldObject*> found;
        for (auto const& o : world().objects.all())
            if (o->type == game::ObjectType::LOOT_BAG) found.push_back(o.get());
        return found;
    }
};

TEST_F(CombatOutcomeTest, EachEndSettlesTheFightOnTheWorld) {
    enum Kind { Wolf, Bear, Boar, Beaver, Skeleton, Zombie };
    struct Case {
        Kind kind;
        FightEnd end;
        // The wait is drawn from the base up to twice the base, so a won wolf fight queues 60 to
        // 120 seconds.
        float respawnBase;  // 0: no respawn queued
        // Loot that depends on a draw is left out here, since its presence changes with the seed.
        std::vector<ItemType> loot;  // always in the bag
        char const* banner;
        std::uint32_t colour;
        char const* achievement;
    };
    using E = FightEnd;
    std::vector<Case> const cases = {
        {Wolf, E::Win, 60, {ItemType::WOLF_PELT}, "🐺 Wolf besiegt!", 0xffc8dcffu, "first_wolf_kill"},
        {Wolf, E::Flee, 40, {}, nullptr, 0, nullptr},
        {Wolf, E::Lose, 60, {}, nullptr, 0, nullptr},
        {Bear, E::Win, 90, {ItemType::BEAR_FUR}, "🐻 Grizzly besiegt!", 0xffffc8a0u, "first_bear_kill"},
        {Bear, E::Flee, 60, {}, nullptr, 0, nullptr},
        {Bear, E::Lose, 90, {}, nullptr, 0, nullptr},
        {Boar, E::Win, 70, {ItemType::BOAR_HIDE}, "🐗 Keiler besiegt!", 0xffe6c8aau, nullptr},
        {Boar, E::Flee, 50, {}, nullptr, 0, nullptr},
        {Boar, E::Lose, 70, {}, nullptr, 0, nullptr},
        {Beaver, E::Win, 60, {ItemType::BEAVER_FUR, ItemType::BEAVER_MEAT}, "🦫 Biber besiegt!", 0xffdcbe96u, nullptr},
        {Beaver, E::Flee, 40, {}, nullptr, 0, nullptr},
        {Beaver, E::Lose, 70, {}, nullptr, 0, nullptr},
        {Skeleton, E::Win, 0, {}, "💀 Skelett zerschmettert!", 0xffdcdcc8u, nullptr},
        {Skeleton, E::Flee, 0, {}, nullptr, 0, nullptr},
        {Skeleton, E::Lose, 0, {}, nullptr, 0, nullptr},
        {Zombie, E::Win, 0, {}, "🧟 Zombie erledigt!", 0xffa0d28cu, nullptr},
        {Zombie, E::Flee, 0, {}, nullptr, 0, nullptr},
        {Zombie, E::Lose, 0, {}, nullptr, 0, nullptr},
    };
    // Wild animals and night mobs are settled by different functions, so each row places its
    // creature, settles the fight and leaves behind a pointer to the creature's dead flag. The
    // checks after the switch are then the same for both groups.
    for (Case const& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " end " << static_cast<int>(c.end));
        SetUp();  // a fresh game for each row
        // Seeded again after SetUp, so the fight's draws do not depend on how many the reset took.
        core::rng().engine().seed(3);
        std::size_t const logBefore = model.hud.log.entries.size();
        // Read after the fight: settling marks the creature dead and leaves the object itself in
        // place.
        bool* dead = nullptr;
        std::vector<float>* respawns = nullptr;
        game::RuleOutcome out;
        // The four wild kinds differ here only in the creature and in the queue its respawn goes
        // to.
        auto wild = [&](game::Creature& creature, std::vector<float>& queue) {
            dead = &creature.dead;
            respawns = &queue;
            out = game::settleWildFight(model, core::rng(), &creature, c.end);
        };
        switch (c.kind) {
        case Wolf:
            wild(put(game::CreatureKind::Wolf, 11, 10), world().wildlife.respawns(game::CreatureKind::Wolf));
            break;
        case Bear:
            wild(put(game::CreatureKind::Bear, 11, 10), world().wildlife.respawns(game::CreatureKind::Bear));
            break;
        case Boar:
            wild(put(game::CreatureKind::Boar, 11, 10), world().wildlife.respawns(game::CreatureKind::Boar));
            break;
        case Beaver:
            wild(put(game::CreatureKind::Beaver, 11, 10), world().wildlife.respawns(game::CreatureKind::Beaver));
            break;
        case Skeleton: {
            game::Skeleton& m = put<game::Skeleton>(11, 10);
            dead = &m.dead;
            out = game::settleSkeletonFight(model, core::rng(), &m, c.end);
            break;
        }
        case Zombie: {
            game::Zombie& m = put<game::Zombie>(11, 10);
            dead = &m.dead;
            out = game::settleZombieFight(model, core::rng(), &m, c.end);
            break;
        }
        }
        EXPECT_EQ(out.sounds[0], nullptr) << "a fight's end is heard on the fight screen";
        EXPECT_FALSE(out.screen.wanted());

        bool const mob = c.kind == Skeleton || c.kind == Zombie;
        // A wild animal is gone after a flee as well and comes back through its respawn queue; a
        // skeleton or zombie is still there.
        EXPECT_EQ(*dead, !(mob && c.end == E::Flee)) << "a mob stays after a flee only";
        // Night mobs have no such queue in this test, so the pointer stays null for them.
        if (respawns) {
            ASSERT_EQ(respawns->size(), 1u);
            EXPECT_GE(respawns->front(), c.respawnBase);
            EXPECT_LT(respawns->front(), 2.0f * c.respawnBase);
        }
        // The creature stands on column 11, to the right of the player on column 10, so a flee
        // pushes five tiles left to column 5. The other ends leave the player where they were.
        EXPECT_FLOAT_EQ(player().pixelX, c.end == E::Flee ? 5.0f * t : 10.0f * t);
        EXPECT_EQ(xp(SkillType::COMBAT), c.end == E::Win ? 40 : 0);
        std::vector<game::WorldObject*> const found = bags();
        if (c.end != E::Win) {
            EXPECT_TRUE(found.empty());
            EXPECT_EQ(model.hud.log.entries.size(), logBefore) << "nothing to say";
            continue;
        }
        EXPECT_EQ(logged(c.banner, c.colour), 1);
        if (c.achievement) {
            EXPECT_TRUE(model.achievements.isUnlocked(c.achievement));
        }
        if (mob) continue;  // their own loot tables
        ASSERT_EQ(found.size(), 1u);
        // The bag may land beside the creature's tile, up to three columns from 11.
        EXPECT_LE(std::abs(found[0]->x() - 11), 3);
        for (ItemType item : c.loot) EXPECT_GE(found[0]->loot.count(item), 1u);
    }
}

TEST_F(CombatOutcomeTest, TheFirstInReachStartsTheFightWithItsKindsNumbers) {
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
    // The offset is captured by value, because the inner function runs long after the outer call
    // and its parameter have ended.
    auto wolf = [&](float dx) { return [&, dx] { put(game::CreatureKind::Wolf, 10, 10, dx); }; };
    // The rows fix the choice as well as the numbers. With two creatures one tile away, the wolf
    // comes before the beaver although it was placed later, and the zombie comes before the beaver
    // at night. Skeletons count only in the dark, and a burning zombie, a deer or a dead animal
    // starts nothing. The enemy strikes first if it is an attacking bear or a night mob, but not
    // if it is a fleeing boar.
    Case const cases[] = {
        {"a wolf at 1.8 tiles", [&] { put(game::CreatureKind::Wolf, 11, 10, 0.8f); }, false, "Wolf", 30, 10, 0xff645a50u,
         EnemyType::Wolf, 1, false},
        {"a wolf at 1.85 tiles", wolf(1.85f), false, nullptr, 0, 0, 0, EnemyType::Wolf, 0, false},
        {"a beaver and a wolf", [&] { put(game::CreatureKind::Beaver, 11, 10); put(game::CreatureKind::Wolf, 9, 10); }, false, "Wolf", 30,
         10, 0xff645a50u, EnemyType::Wolf, 1, false},
        {"an attacking bear", [&] { put(game::CreatureKind::Bear, 11, 10).aiState = 2; }, false, "Grizzly", 60, 22, 0xff643c1eu,
         EnemyType::Bear, 1, true},
        {"a fleeing boar", [&] { put(game::CreatureKind::Boar, 11, 10).aiState = 3; }, false, "Keiler", 40, 15, 0xff4b3c32u,
         EnemyType::Boar, 1, false},
        {"a beaver", [&] { put(game::CreatureKind::Beaver, 11, 10); }, false, "Biber", 35, 12, 0xff784b28u, EnemyType::Beaver, 1,
         false},
        {"a deer", [&] { put(game::CreatureKind::Deer, 11, 10); }, true, nullptr, 0, 0, 0, EnemyType::Wolf, 0, false},
        {"a skeleton by day", [&] { put<game::Skeleton>(11, 10); }, false, nullptr, 0, 0, 0, EnemyType::Wolf, 0,
         false},
        {"a skeleton by night", [&] { put<game::Skeleton>(11, 10); }, true, "Skelett", 25, 8, 0xffe6e1c8u,
         EnemyType::Skeleton, 1, true},
        {"a burning zombie", [&] { put<game::Zombie>(11, 10).burnTimer = 1.0f; }, true, nullptr, 0, 0, 0,
         EnemyType::Wolf, 0, false},
        {"a zombie and a beaver by night", [&] { put(game::CreatureKind::Beaver, 9, 10); put<game::Zombie>(11, 10); }, true,
         "Zombie", 60, 12, 0xff82b46eu, EnemyType::Zombie, 2, true},
        {"a dead wolf", [&] { put(game::CreatureKind::Wolf, 11, 10).dead = true; }, false, nullptr, 0, 0, 0, EnemyType::Wolf, 0,
         false},
    };
    // The play screen's tiles at 1280 x 720, on which a wolf 1.8 tiles off is
    // in reach to the last bit.
    model.tileSize = 45;
    // World and player both hold positions in pixels, so they are set up again for the new tile
    // size. The wolf at 1.8 tiles is then 81 pixels away, the one at 1.85 tiles 83.25.
    model.world = std::make_unique<game::World>(64, 64, model.tileSize, game::World::BareGround{});
    placePlayer(10.0f, 10.0f);
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        // The world is shared by all rows, so each kind a row can place is cleared before the next
        // row places its own.
        world().wildlife.clear(game::CreatureKind::Wolf);
        world().wildlife.clear(game::CreatureKind::Bear);
        world().wildlife.clear(game::CreatureKind::Boar);
        world().wildlife.clear(game::CreatureKind::Beaver);
        world().wildlife.clear(game::CreatureKind::Deer);
        world().nightMobs.clear(game::NightMobKind::Skeleton);
        world().nightMobs.clear(game::NightMobKind::Zombie);
        model.darknessEnabled = c.night;
        c.setUp();
        game::FightRequest const f = game::fightInReach(model);
        // Stops the test on a mismatch, so below this point the row's name is known not to be
        // null.
        ASSERT_EQ(f.wanted(), c.name != nullptr);
        if (!f.wanted()) continue;
        EXPECT_EQ(f.enemyName, c.name);
        EXPECT_EQ(f.maxHp, c.hp);
        EXPECT_EQ(f.damage, c.damage);
        EXPECT_EQ(f.color, c.colour);
        EXPECT_EQ(f.type, c.type);
        EXPECT_EQ(f.level, c.level);
        EXPECT_EQ(f.enemyFirst, c.first);
        // A lost fight marks the creature dead for each kind, while a flee would leave a skeleton
        // or zombie standing and prove nothing.
        game::settleFight(model, core::rng(), f, FightEnd::Lose);
        // The request points at its creature through one of three pointers; with neither a wild
        // animal nor a skeleton set, it has to be the zombie.
        bool const settled = f.wild ? f.wild->dead : f.skeleton ? f.skeleton->dead : f.zombie->dead;
        EXPECT_TRUE(settled) << "the one in the request is the one settled";
    }
}

TEST_F(CombatOutcomeTest, AFightWhoseCreatureLeftTheWorldSettlesNothing) {
    game::Creature& wolf = put(game::CreatureKind::Wolf, 11, 10);
    game::Skeleton& skeleton = put<game::Skeleton>(11, 10);
    // A new game meanwhile: the old world's creatures are not listed.
    auto old = std::move(model.world);
    // The old world is moved aside and kept alive, so the two references still point at real
    // objects that the current world does not list.
    model.world = std::make_unique<game::World>(64, 64, model.tileSize, game::World::BareGround{});
    // A win would show as experience, a bag and a respawn, and the flee after it as a push of the
    // player; the checks below find none of these.
    game::settleWildFight(model, core::rng(), &wolf, FightEnd::Win);
    game::settleSkeletonFight(model, core::rng(), &skeleton, FightEnd::Flee);
    EXPECT_FALSE(wolf.dead);
    EXPECT_TRUE(world().wildlife.respawns(game::CreatureKind::Wolf).empty());
    EXPECT_TRUE(bags().empty());
    EXPECT_FLOAT_EQ(player().pixelX, 10.0f * t);
    EXPECT_EQ(xp(SkillType::COMBAT), 0);
}

TEST_F(CombatOutcomeTest, AWolfWinDrawsItsLootRespawnAndTreasureInTheRowsOrder) {
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        SetUp();
        game::Creature& wolf = put(game::CreatureKind::Wolf, 11, 10);
        // Two generators from one seed: the first goes to the game, the second foretells its
        // draws. The foretold lines must stand in the order in which the game draws, or the values
        // no longer match.
        core::Rng rng(seed);
        core::Rng r(seed);
        bool const meat = r.nextFloat() < 0.6f;
        // The wait grows evenly with the draw: 0.5 would give 60 + 30 = 90 seconds.
        float const respawn = 60.0f + 60.0f * r.nextFloat();
        bool const chest = r.nextFloat() < 0.15f;
        game::settleWildFight(model, rng, &wolf, FightEnd::Win);
        EXPECT_TRUE(wolf.dead);
        ASSERT_EQ(bags().size(), 1u);
        EXPECT_EQ(bags()[0]->loot.count(ItemType::WOLF_MEAT), meat ? 1u : 0u);
        EXPECT_FLOAT_EQ(world().wildlife.respawns(game::CreatureKind::Wolf).at(0), respawn);
        EXPECT_EQ(player().itemCount(ItemType::TREASURE_CHEST), chest ? 1 : 0);
        EXPECT_EQ(logged("📦 Schatztruhe erbeutet!", 0xffffc832u), chest ? 1 : 0);
        // Both generators must now be at the same place. One draw too many or too few in the game
        // would shift its next value.
        EXPECT_EQ(rng.next(), r.next()) << "no other draw";
    }
}

TEST_F(CombatOutcomeTest, APushLandsFiveTilesAwayOrOnTheFarthestFreePointOfTheWay) {
    // Closer than a pixel the offset itself is the way; on the spot no way.
    game::pushPlayerAway(model, 10.0f * t - 0.5f, 10.0f * t);
    // The way is not stretched to full length below one pixel: an offset of 0.5 pixels gives half
    // of the five tiles, 2.5.
    EXPECT_FLOAT_EQ(player().pixelX, 10.0f * t + 2.5f * t);
    placePlayer(10.0f, 10.0f);
    game::pushPlayerAway(model, 10.0f * t, 10.0f * t);
    EXPECT_FLOAT_EQ(player().pixelX, 10.0f * t);
    // At the map's edge the push stops there.
    game::pushPlayerAway(model, 13.0f * t, 10.0f * t);
    // Pushed from the right, the player goes from column 10 to column 5.
    EXPECT_FLOAT_EQ(player().pixelX, 5.0f * t);
    game::pushPlayerAway(model, 6.0f * t, 10.0f * t);
    // From column 5 the five tiles end exactly at 0, and the tile position follows the pixel
    // position.
    EXPECT_FLOAT_EQ(player().pixelX, 0.0f);
    EXPECT_EQ(player().tileX, 0);

    // Toward a lake from column 13 on: the last free point before it.
    for (int y = 0; y < 64; ++y)
        for (int x = 13; x < 20; ++x) world().ground.setTile(x, y, game::TileType::Water);
    placePlayer(10.0f, 10.0f);
    // The full push would end on column 15, inside the lake.
    game::pushPlayerAway(model, 9.0f * t, 10.0f * t);
    EXPECT_TRUE(posFree(player().pixelX, player().pixelY));
    EXPECT_GT(player().pixelX, 11.5f * t) << "as far as the shore";
    // A quarter tile further is no longer free, which shows that the push did not give up early
    // but went as far as it could to within that distance.
    EXPECT_FALSE(posFree(player().pixelX + 0.25f * t, player().pixelY));
    EXPECT_EQ(player().tileY, 10);

    // Into a barn below: short of its wall. Nothing free at all: no move.
    placePlayer(30.0f, 10.0f);
    game::WorldObject* barn = world().objects.add(game::ObjectType::COW_BARN, 30, 14);
    ASSERT_NE(barn, nullptr);
    // The push comes from above, so it goes down from row 10 towards row 15 and meets the barn
    // placed on row 14. The column must not change.
    game::pushPlayerAway(model, 30.0f * t, 9.0f * t);
    EXPECT_TRUE(posFree(player().pixelX, player().pixelY));
    EXPECT_FLOAT_EQ(player().pixelX, 30.0f * t);
    EXPECT_GT(player().pixelY, 10.0f * t);
    EXPECT_LT(player().pixelY, 15.0f * t);
    EXPECT_FALSE(posFree(player().pixelX, player().pixelY + 0.25f * t));

    for (int y = 0; y < 64; ++y)
        for (int x = 40; x < 64; ++x) world().ground.setTile(x, y, game::TileType::Water);
    // Water reaches from column 40 to the map's right edge, so no point between 45 and 50 is free
    // and the player stays, even though the starting point is not free either.
    placePlayer(45.0f, 10.0f);  // already in the water
    game::pushPlayerAway(model, 44.0f * t, 10.0f * t);
    EXPECT_FLOAT_EQ(player().pixelX, 45.0f * t);
}

TEST_F(CombatOutcomeTest, TheTreasureRollGivesAChestBelowFifteenPercent) {
    int chests = 0;
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        core::Rng rng(seed);
        // A second generator with the same seed tells beforehand what the single draw will be.
        bool const expected = core::Rng(seed).nextFloat() < 0.15f;
        // Chests pile up over the sixty seeds, so each roll is judged by the difference.
        int const before = player().itemCount(ItemType::TREASURE_CHEST);
        game::rollCombatTreasure(model, rng);
        EXPECT_EQ(player().itemCount(ItemType::TREASURE_CHEST) - before, expected ? 1 : 0) << seed;
        chests += expected;
    }
    // Without this the test would also pass if no seed had ever given a chest.
    EXPECT_GT(chests, 0);
    EXPECT_EQ(logged("📦 Schatztruhe erbeutet!", 0xffffc832u), chests);
}

struct DeerHuntTest : CombatOutcomeTest {
    // Points into the current world and is set again by each SetUp, as the deer from before goes
    // with its world.
    game::Creature* deer = nullptr;
    void SetUp() override {
        CombatOutcomeTest::SetUp();
        deer = &put(game::CreatureKind::Deer, 12, 10, 0.1f);  // 2.1 tiles right of the player
        deer->stepTimer = 1e9f;
        holdInSlot(0, ItemType::SWORD);
    }
    // The hotbar is one flat array with eight slots to a row, so slot 2 of row 1 is index 10. A
    // real item is also put into the backpack if none is held, because a slot only names an item
    // and does not own it. kNoItem just empties the slot.
    void holdInSlot(int slot, ItemType item) {
        player().hotbar[static_cast<std::size_t>(player().hotbarRow * 8 + slot)] = item;
        if (item != game::kNoItem && player().itemCount(item) == 0) player().addItem(item, 1);
    }
    // True means the hunt is over: no weapon, deer out of reach, or deer killed. After a miss or
    // an ordinary hit it is false and the hunt goes on.
    bool strike(core::Rng& rng) { return game::strikeDeer(model, rng, *deer).finished; }
};

TEST_F(DeerHuntTest, TheWeaponComesFromSlotOneOrTwoOrTheEquipment) {
    struct Case {
        char const* what;
        // The fields count from 0 and the row names from 1, so slot0 is the slot called 1.
        ItemType slot0, slot1, slot2;
        // A 0 takes the item out of the backpack but leaves its name in the slot, and such a slot
        // must not count as a weapon.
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
        // Overwriting the slot leaves SetUp's sword in the backpack, so the rows with other slots
        // also show that a weapon merely carried is not used.
        holdInSlot(0, c.slot0);
        holdInSlot(1, c.slot1);
        holdInSlot(2, c.slot2);
        if (c.slot0Held == 0) player().removeItem(c.slot0, player().itemCount(c.slot0));
        if (c.equipped != game::kNoItem) player().equip(game::makeItemInstance(c.equipped, {}));
        player().skills.get(SkillType::COMBAT).xp = 20 * 100 * 100;  // no misses
        // Far more than one blow can take, so the deer survives and the health only has to drop.
        deer->health = 1000;
        bool const over = strike(core::rng());
        if (c.worn == game::kNoItem) {
            EXPECT_EQ(logged("Waffe ausrüsten! (Platz 1/2 oder Ausrüstung)", 0xffffc832u), 1);
            // Without a weapon the hunt ends at once and the deer is untouched.
            EXPECT_TRUE(over);
            EXPECT_EQ(deer->health, 1000);
            continue;
        }
        EXPECT_FALSE(over);
        EXPECT_LT(deer->health, 1000);
        int const m = game::itemInfo(c.worn).maxDurability;
        // One blow costs one point, starting from the item's full durability.
        EXPECT_EQ(player().toolDurability[c.worn], m - 1) << "the weapon used wears";
    }
}

TEST_F(DeerHuntTest, ADeerBeyondReachEndsTheHuntWithoutADraw) {
    // 2.3 tiles from the player instead of 2.1. Only the pixel position changes, so that is what
    // the reach is measured by.
    deer->pixelX = 12.3f * t;
    std::size_t const banners = model.hud.log.entries.size();
    core::Rng rng(5);
    EXPECT_TRUE(strike(rng));
    // The generator's next value is still the first one of its seed, so nothing was drawn.
    EXPECT_EQ(rng.next(), core::Rng(5).next());
    EXPECT_EQ(deer->health, 20);
    EXPECT_EQ(model.hud.log.entries.size(), banners) << "without a message";
}

TEST_F(DeerHuntTest, AMissAHitAndTheKillWithTheirDraws) {
    // Level 0 combat: a miss chance of one half.
    std::uint32_t missSeed = 0, hitSeed = 0;
    for (std::uint32_t s = 1; s < 100; ++s) {
        // The reference picks which of the two seeds this draw belongs to. Only the first seed of
        // each sort is kept, and 0 means none found so far.
        std::uint32_t& found = core::Rng(s).nextFloat() < 0.5f ? missSeed : hitSeed;
        if (found == 0) found = s;
    }
    ASSERT_NE(missSeed, 0u);
    ASSERT_NE(hitSeed, 0u);
    core::Rng missRng(missSeed);
    EXPECT_FALSE(strike(missRng));
    EXPECT_EQ(logged("Verfehlt!", 0xffbebebeu), 1);
    // A miss still teaches a little combat and costs the deer nothing.
    EXPECT_EQ(xp(SkillType::COMBAT), 3);
    EXPECT_EQ(deer->health, 20);

    // Raised from 20 so that this blow, 10 to 15 plus the player's bonus, is a hit and not yet the
    // kill.
    deer->health = 100;
    core::Rng hitRng(hitSeed);
    core::Rng r(hitSeed);
    r.next();  // the miss draw
    // The second draw modulo 6 gives 0 to 5: a remainder of 4 makes 14 before the bonus. The bonus
    // is read before the blow, as the blow itself may earn experience.
    int const damage = 10 + static_cast<int>(r.next() % 6) + player().combatAttackBonus();
    EXPECT_FALSE(strike(hitRng));
    EXPECT_EQ(deer->health, 100 - damage);
    EXPECT_EQ(logged("Reh −" + std::to_string(damage) + " ❤", 0xffff5032u), 1);
    EXPECT_EQ(xp(SkillType::HUNTING), 25);

    // The kill: 25 more, the hide always, meat and antler by their draws.
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        SetUp();
        player().skills.get(SkillType::COMBAT).xp = 20 * 100 * 100;  // no misses
        deer->health = 1;
        core::Rng rng(seed);
        core::Rng k(seed);
        // The first two draws, for the miss and the damage, do not matter here: no blow misses and
        // one health point always falls to it. They are still taken, so that the loot draws line
        // up.
        k.next();
        k.next();
        bool const meat = k.nextFloat() < 0.7f;
        bool const antler = k.nextFloat() < 0.3f;
        // The respawn is drawn after the loot and before the treasure, and lies between 50 and 100
        // seconds.
        float const respawn = 50.0f + 50.0f * k.nextFloat();
        bool const chest = k.nextFloat() < 0.15f;
        int const huntXp = xp(SkillType::HUNTING);
        EXPECT_TRUE(strike(rng));
        EXPECT_TRUE(deer->dead);
        // 25 for the hit and 25 for the kill.
        EXPECT_EQ(xp(SkillType::HUNTING) - huntXp, 50);
        ASSERT_EQ(bags().size(), 1u);
        std::map<ItemType, int> const& loot = bags()[0]->loot;
        EXPECT_EQ(loot.at(ItemType::DEER_HIDE), 1);
        EXPECT_EQ(loot.count(ItemType::DEER_MEAT), meat ? 1u : 0u);
        EXPECT_EQ(loot.count(ItemType::ANTLER), antler ? 1u : 0u);
        EXPECT_EQ(logged("🦌 Reh erlegt! Beute einsammeln!", 0xff64dc64u), 1);
        EXPECT_FLOAT_EQ(world().wildlife.respawns(game::CreatureKind::Deer).at(0), respawn);
        EXPECT_EQ(player().itemCount(ItemType::TREASURE_CHEST) > 0, chest);
        EXPECT_EQ(rng.next(), k.next()) << "no other draw";
    }
}

}  // namespace

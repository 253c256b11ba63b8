// Fights on the play screen: the predator or night mob that reaches the
// player opens the combat screen, whose outcome callbacks settle the fight
// on the world; and the blows at a tapped deer, struck on the play screen
// itself.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/rng.h"
#include "game/banner_colours.h"
#include "game/hotbar.h"
#include "game/states/playing_state.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "game/world/creature.h"
#include "game/world/world.h"
#include "i18n/i18n.h"

namespace game {

namespace {

constexpr float kFightReachTiles = 1.8f;
constexpr float kPushTiles = 5.0f;
constexpr float kPushStepTiles = 0.25f;  // the landing search's finest step back
constexpr int kFightXp = 40;
constexpr int kMissXp = 3;
constexpr int kHuntXp = 25;
constexpr float kTreasureChance = 0.15f;
constexpr std::uint32_t kTreasureColour = 0xffffc832u;
constexpr std::uint32_t kNoWeaponColour = 0xffffc832u;
constexpr std::uint32_t kMissColour = 0xffbebebeu;
constexpr std::uint32_t kHitColour = 0xffff5032u;
constexpr std::uint32_t kDeerDownColour = 0xff64dc64u;

enum class Outcome { Win, Flee, Lose };

float uniform() { return core::rng().nextFloat(); }

template <class List, class T>
bool listed(List const& list, T const* p) {
    return std::any_of(list.begin(), list.end(), [p](auto const& e) { return e.get() == p; });
}

// The callbacks hold raw pointers; the world frees creatures only in the
// play screen's creature step, which waits while the fight is on top. A
// world rebuilt meanwhile (a new game) no longer lists them: then the fight
// has nothing left to settle.
bool stillInWorld(World const& w, Creature const* c) {
    return listed(w.wolves, c) || listed(w.bears, c) || listed(w.boars, c) || listed(w.beavers, c) ||
           listed(w.deer, c);
}

std::vector<float>& respawnsOf(World& w, CreatureKind kind) {
    switch (kind) {
    case CreatureKind::Wolf: return w.wolfRespawns;
    case CreatureKind::Bear: return w.bearRespawns;
    case CreatureKind::Boar: return w.boarRespawns;
    case CreatureKind::Beaver: return w.beaverRespawns;
    case CreatureKind::Deer: break;
    }
    return w.deerRespawns;
}

// Seconds before a new one of the kind comes: base + base × U.
float respawnBase(CreatureKind kind, Outcome o) {
    switch (kind) {
    case CreatureKind::Wolf: return o == Outcome::Flee ? 40.0f : 60.0f;
    case CreatureKind::Bear: return o == Outcome::Flee ? 60.0f : 90.0f;
    case CreatureKind::Boar: return o == Outcome::Flee ? 50.0f : 70.0f;
    case CreatureKind::Beaver: return o == Outcome::Win ? 60.0f : o == Outcome::Flee ? 40.0f : 70.0f;
    case CreatureKind::Deer: break;
    }
    return 50.0f;
}

// The spoils of a won fight, drawn in this order.
std::map<ItemType, int> winLoot(CreatureKind kind) {
    std::map<ItemType, int> loot;
    auto maybe = [&](ItemType item, float chance) {
        if (uniform() < chance) loot[item] += 1;
    };
    switch (kind) {
    case CreatureKind::Wolf:
        loot[ItemType::WOLF_PELT] = 1;
        maybe(ItemType::WOLF_MEAT, 0.6f);
        break;
    case CreatureKind::Bear:
        loot[ItemType::BEAR_FUR] = 1;
        maybe(ItemType::BEAR_MEAT, 0.7f);
        maybe(ItemType::BEAR_TOOTH, 0.4f);
        break;
    case CreatureKind::Boar:
        loot[ItemType::BOAR_HIDE] = 1;
        maybe(ItemType::BOAR_MEAT, 0.8f);
        maybe(ItemType::TUSK, 0.25f);
        break;
    case CreatureKind::Beaver:
        loot[ItemType::BEAVER_FUR] = 1;
        loot[ItemType::BEAVER_MEAT] = 1 + static_cast<int>(core::rng().next() & 1u);
        maybe(ItemType::BEAVER_TAIL, 0.6f);
        break;
    case CreatureKind::Deer:
        loot[ItemType::DEER_HIDE] = 1;
        maybe(ItemType::DEER_MEAT, 0.7f);
        maybe(ItemType::ANTLER, 0.3f);
        break;
    }
    return loot;
}

void announceWin(HUD& hud, CreatureKind kind) {
    switch (kind) {
    case CreatureKind::Wolf: hud.showBanner(i18n::tr("combat.wolf_down", "🐺 Wolf besiegt!"), 0xffc8dcffu); break;
    case CreatureKind::Bear: hud.showBanner(i18n::tr("combat.bear_down", "🐻 Grizzly besiegt!"), 0xffffc8a0u); break;
    case CreatureKind::Boar: hud.showBanner(i18n::tr("combat.boar_down", "🐗 Keiler besiegt!"), 0xffe6c8aau); break;
    case CreatureKind::Beaver:
        hud.showBanner(i18n::tr("combat.beaver_down", "🦫 Biber besiegt!"), 0xffdcbe96u);
        break;
    case CreatureKind::Deer: break;
    }
}

void settleWild(PlayingState& play, Creature* c, Outcome o) {
    GameView& view = play.view;
    if (!view.world || !view.player || !stillInWorld(*view.world, c)) return;
    World& world = *view.world;
    c->dead = true;
    if (o == Outcome::Win) {
        std::map<ItemType, int> const loot = winLoot(c->kind);
        play.placeLootSafe(c->tileX, c->tileY, loot);
        announceWin(view.hud, c->kind);
    }
    float const base = respawnBase(c->kind, o);
    respawnsOf(world, c->kind).push_back(base + base * uniform());
    if (o == Outcome::Flee) play.pushPlayerAway(c->pixelX, c->pixelY);
    if (o != Outcome::Win) return;
    view.player->skills.addXp(SkillType::COMBAT, kFightXp);
    if (c->kind == CreatureKind::Wolf) view.achievements.unlock("first_wolf_kill");
    if (c->kind == CreatureKind::Bear) view.achievements.unlock("first_bear_kill");
    play.rollCombatTreasure();
}

// A mob stays where it is after a flee and is gone after a win or a loss.
template <class Mob>
void settleMob(PlayingState& play, Mob* m, std::vector<std::unique_ptr<Mob>> const& (*listOf)(World const&),
               Outcome o) {
    GameView& view = play.view;
    if (!view.world || !view.player || !listed(listOf(*view.world), m)) return;
    if (o == Outcome::Flee) {
        play.pushPlayerAway(m->pixelX, m->pixelY);
        return;
    }
    m->dead = true;
    if (o == Outcome::Lose) return;
    constexpr bool skeleton = std::is_same_v<Mob, Skeleton>;
    play.placeLootSafe(m->tileX, m->tileY, skeleton ? World::skeletonLoot() : World::zombieLoot());
    if (skeleton)
        view.hud.showBanner(i18n::tr("combat.skeleton_down", "💀 Skelett zerschmettert!"), 0xffdcdcc8u);
    else
        view.hud.showBanner(i18n::tr("combat.zombie_down", "🧟 Zombie erledigt!"), 0xffa0d28cu);
    view.player->skills.addXp(SkillType::COMBAT, kFightXp);
    if (!skeleton) play.rollCombatTreasure();
}

std::vector<std::unique_ptr<Skeleton>> const& skeletonsOf(World const& w) { return w.skeletons; }
std::vector<std::unique_ptr<Zombie>> const& zombiesOf(World const& w) { return w.zombies; }

float tilesBetween(float ax, float ay, float bx, float by, float t) { return std::hypot(ax - bx, ay - by) / t; }

bool isWeapon(ItemType item) {
    auto const v = static_cast<int>(item);
    return v >= static_cast<int>(ItemType::SWORD) && v <= static_cast<int>(ItemType::GOLD_BOW);
}

// Slot 0 of the shown hotbar row, else slot 1, else the worn weapon. A slot
// keeps naming an item after the last one was sold: it counts only while the
// player still holds one.
ItemType deerWeapon(Player const& player) {
    int const row = std::clamp(player.hotbarRow, 0, kHotbarSlots / kHotbarColumns - 1);
    for (int column = 0; column < 2; ++column) {
        ItemType const item = player.hotbar[static_cast<std::size_t>(row * kHotbarColumns + column)];
        if (isWeapon(item) && holds(player, item)) return item;
    }
    ItemType const worn = player.equippedType(EquipSlot::WEAPON);
    return isWeapon(worn) ? worn : kNoItem;
}

int baseDamage(ItemType weapon, std::uint32_t r) {
    switch (weapon) {
    case ItemType::BOW: return 7 + static_cast<int>(r % 5);
    case ItemType::COPPER_SWORD: return 16 + static_cast<int>(r % 7);
    case ItemType::COPPER_BOW: return 12 + static_cast<int>(r % 7);
    case ItemType::BRASS_SWORD: return 20 + static_cast<int>(r & 7u);
    case ItemType::BRASS_BOW: return 15 + static_cast<int>(r % 7);
    case ItemType::SILVER_SWORD: return 24 + static_cast<int>(r % 9);
    case ItemType::SILVER_BOW: return 18 + static_cast<int>(r & 7u);
    case ItemType::GOLD_SWORD: return 34 + static_cast<int>(r % 10);
    case ItemType::GOLD_BOW: return 26 + static_cast<int>(r % 10);
    default: return 10 + static_cast<int>(r % 6);
    }
}

void levelUpBanner(HUD& hud, std::string const& text) {
    if (!text.empty()) hud.showBanner("🌟 " + text, kLevelUpColour);
}

}  // namespace

bool PlayingState::startPredatorCombat() {
    if (!view.world || !view.player) return false;
    World& world = *view.world;
    Player const& player = *view.player;
    float const t = static_cast<float>(world.tileSize);
    auto inReach = [&](float x, float y) {
        return tilesBetween(x, y, player.pixelX, player.pixelY, t) <= kFightReachTiles;
    };
    auto firstWild = [&](auto const& list) -> Creature* {
        for (auto const& c : list)
            if (!c->dead && inReach(c->pixelX, c->pixelY)) return c.get();
        return nullptr;
    };
    auto firstMob = [&](auto const& list) -> decltype(list.front().get()) {
        for (auto const& m : list)
            if (m->active() && inReach(m->pixelX, m->pixelY)) return m.get();
        return nullptr;
    };

    Creature* wild = firstWild(world.wolves);
    if (!wild) wild = firstWild(world.bears);
    if (!wild) wild = firstWild(world.boars);
    Skeleton* skeleton = nullptr;
    Zombie* zombie = nullptr;
    if (!wild && view.darknessEnabled) {
        skeleton = firstMob(world.skeletons);
        if (!skeleton) zombie = firstMob(world.zombies);
    }
    if (!wild && !skeleton && !zombie) wild = firstWild(world.beavers);

    std::unique_ptr<GameState> fight;
    if (wild) {
        Creature* c = wild;
        auto settle = [this, c](Outcome o) { return [this, c, o] { settleWild(*this, c, o); }; };
        bool const first = c->hunting();
        std::string name;
        std::uint32_t colour = 0;
        EnemyType type = EnemyType::Wolf;
        switch (c->kind) {
        case CreatureKind::Wolf:
            name = i18n::tr("prey.wolf", "Wolf");
            colour = 0xff645a50u;
            type = EnemyType::Wolf;
            break;
        case CreatureKind::Bear:
            name = i18n::tr("prey.grizzly", "Grizzly");
            colour = 0xff643c1eu;
            type = EnemyType::Bear;
            break;
        case CreatureKind::Boar:
            name = i18n::tr("prey.tusker", "Keiler");
            colour = 0xff4b3c32u;
            type = EnemyType::Boar;
            break;
        case CreatureKind::Beaver:
        case CreatureKind::Deer:
            name = i18n::tr("prey.beaver", "Biber");
            colour = 0xff784b28u;
            type = EnemyType::Beaver;
            break;
        }
        fight = makeCombatState(view, name, c->scaledMaxHealth(), c->scaledDamage(), colour, type, c->level, first,
                                settle(Outcome::Win), settle(Outcome::Flee), settle(Outcome::Lose));
    } else if (skeleton) {
        Skeleton* m = skeleton;
        auto settle = [this, m](Outcome o) { return [this, m, o] { settleMob(*this, m, skeletonsOf, o); }; };
        fight = makeCombatState(view, i18n::tr("prey.skeleton", "Skelett"), 25, 8, 0xffe6e1c8u, EnemyType::Skeleton,
                                1, true, settle(Outcome::Win), settle(Outcome::Flee), settle(Outcome::Lose));
    } else if (zombie) {
        Zombie* m = zombie;
        auto settle = [this, m](Outcome o) { return [this, m, o] { settleMob(*this, m, zombiesOf, o); }; };
        fight = makeCombatState(view, i18n::tr("prey.zombie", "Zombie"), 60, 12, 0xff82b46eu, EnemyType::Zombie, 2,
                                true, settle(Outcome::Win), settle(Outcome::Flee), settle(Outcome::Lose));
    } else {
        return false;
    }
    view.states.push(std::move(fight));
    return true;
}

void PlayingState::placeLootSafe(int x, int y, std::map<ItemType, int> const& loot) {
    if (!view.world || loot.empty()) return;
    World& world = *view.world;
    x = std::clamp(x, 0, std::max(0, world.width - 1));
    y = std::clamp(y, 0, std::max(0, world.height - 1));
    world.placeLootBag(x, y, loot);
}

void PlayingState::pushPlayerAway(float fromX, float fromY) {
    if (!view.world || !view.player) return;
    Player& player = *view.player;
    World& world = *view.world;
    float const t = static_cast<float>(world.tileSize);
    float ex = player.pixelX - fromX;
    float ey = player.pixelY - fromY;
    float const m = std::hypot(ex, ey);
    // Closer than a pixel the offset itself is the direction, so a beast on
    // the very spot pushes not at all.
    if (m >= 1.0f) {
        ex /= m;
        ey /= m;
    }
    float const startX = player.pixelX;
    float const startY = player.pixelY;
    float const endX = std::clamp(startX + ex * kPushTiles * t, 0.0f, static_cast<float>(std::max(0, world.width - 1)) * t);
    float const endY =
        std::clamp(startY + ey * kPushTiles * t, 0.0f, static_cast<float>(std::max(0, world.height - 1)) * t);
    // The farthest point of the push whose ground takes the player's box,
    // searched back toward the start; none at all leaves the player where
    // it stood rather than stuck in water or a building.
    float const length = std::hypot(endX - startX, endY - startY);
    int const steps = std::max(1, static_cast<int>(std::ceil(length / (kPushStepTiles * t))));
    for (int k = 0; k < steps; ++k) {
        float const f = 1.0f - static_cast<float>(k) / static_cast<float>(steps);
        float const x = startX + (endX - startX) * f;
        float const y = startY + (endY - startY) * f;
        if (!posFree(x, y)) continue;
        player.pixelX = x;
        player.pixelY = y;
        break;
    }
    player.tileX = static_cast<int>((player.pixelX + 0.5f * t) / t);
    player.tileY = static_cast<int>((player.pixelY + 0.5f * t) / t);
    world.centerCameraOn(player.pixelX, player.pixelY, view.viewWidth, view.viewHeight);
}

void PlayingState::rollCombatTreasure() {
    if (!view.player || uniform() >= kTreasureChance) return;
    view.player->addItem(ItemType::TREASURE_CHEST, 1);
    view.hud.showBanner("📦 " + i18n::tr("combat.treasure", "Schatztruhe erbeutet!"), kTreasureColour);
}

void PlayingState::performAttackDeer(Creature* deer) {
    if (!deer || !view.world || !view.player) return;
    Player& player = *view.player;
    World& world = *view.world;
    HUD& hud = view.hud;
    float const t = static_cast<float>(world.tileSize);
    if (tilesBetween(deer->pixelX, deer->pixelY, player.pixelX, player.pixelY, t) > PlayingState::kDeerReachTiles) {
        deerTarget = nullptr;
        return;
    }
    ItemType const weapon = deerWeapon(player);
    if (weapon == kNoItem) {
        hud.showBanner(i18n::tr("combat.equip_weapon", "Waffe ausrüsten! (Platz 1/2 oder Ausrüstung)"), kNoWeaponColour);
        deerTarget = nullptr;
        return;
    }
    float const miss = std::max(0.0f, player.skills.combatMissChance() - static_cast<float>(player.luck) * 0.005f);
    if (uniform() < miss) {
        hud.showBanner(i18n::tr("combat.miss", "Verfehlt!"), kMissColour);
        levelUpBanner(hud, player.skills.addXp(SkillType::COMBAT, kMissXp));
        return;
    }
    int const damage = baseDamage(weapon, core::rng().next()) + player.skills.combatDamageBonus() +
                       player.combatAttackBonus();
    deer->takeDamage(damage);
    player.wearTool(weapon);
    std::string const levelUp = player.skills.addXp(SkillType::HUNTING, kHuntXp);
    hud.showBanner(i18n::tr("combat.hit_direct", "{{what}} −{{n}} ❤",
                            {{"what", i18n::tr("prey.deer", "Reh")}, {"n", std::to_string(damage)}}),
                   kHitColour);
    levelUpBanner(hud, levelUp);
    if (!deer->dead) return;

    deerTarget = nullptr;
    std::string const levelUp2 = player.skills.addXp(SkillType::HUNTING, kHuntXp);
    placeLootSafe(deer->tileX, deer->tileY, winLoot(CreatureKind::Deer));
    hud.showBanner(i18n::tr("combat.deer_down", "🦌 Reh erlegt! Beute einsammeln!"), kDeerDownColour);
    levelUpBanner(hud, levelUp2);
    world.deerRespawns.push_back(50.0f + 50.0f * uniform());
    rollCombatTreasure();
}

}  // namespace game

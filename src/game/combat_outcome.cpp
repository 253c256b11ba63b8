/*
 * Finds the fight that starts near the player, applies the result of a finished one to the world,
 * and resolves blows at deer directly. A FightRequest from fightInReach carries a raw pointer to
 * the enemy, and settleFight later uses that pointer to pick the rule. The settling functions
 * check that the world still lists the enemy before they read it. Loot, respawn delay and treasure
 * draw from the same random stream, so changing the order of those steps changes the results for a
 * given seed.
 */
#include "game/combat_outcome.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/rng.h"
#include "game/banner_colours.h"
#include "game/combat_rules.h"
#include "game/game_model.h"
#include "game/hotbar.h"
#include "game/world/creature.h"
#include "game/world/night_mob.h"
#include "game/world/night_mobs.h"
#include "game/world/player_box.h"
#include "game/world/world.h"
#include "i18n/i18n.h"

namespace game {

namespace {

// Measured between pixel positions and divided by the tile size: with 32 pixel tiles the reach is
// 57.6 pixels.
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

// The fight screen holds raw pointers; the world frees creatures only in the
// play screen's creature step, which waits while the fight is on top. A
// world rebuilt meanwhile (a new game) no longer lists them: then the fight
// has nothing left to settle.
bool stillInWorld(World const& w, Creature const* c) { return w.wildlife.holds(c); }

// Seconds before a new one of the kind comes: base + base × U.
float respawnBase(CreatureKind kind, FightEnd o) {
    CreatureKindInfo const& row = creatureKind(kind);
    return o == FightEnd::Win ? row.respawnWin : o == FightEnd::Flee ? row.respawnFlee : row.respawnLose;
}

// The spoils of a won fight, drawn in the row's order.
std::map<ItemType, int> winLoot(CreatureKind kind, core::Rng& rng) {
    std::map<ItemType, int> loot;
    // Adding instead of assigning sums an item that the roll names twice.
    for (auto const& [item, n] : rollLoot(creatureKind(kind).loot, rng)) loot[item] += n;
    return loot;
}

void announceWin(HUD& hud, CreatureKind kind) {
    CreatureKindInfo const& row = creatureKind(kind);
    // A kind whose winKey is the empty string is won without a banner.
    if (*row.winKey) hud.showBanner(i18n::tr(row.winKey, row.winDe), row.winColour);
}

// A mob stays where it is after a flee and is gone after a win or a loss.
RuleOutcome settleMob(GameModel& game, core::Rng& rng, NightMob* m, FightEnd o) {
    // The holds test must come before any read through m, which may be left over from a world that
    // has since been replaced.
    if (!game.world || !game.player || !game.world->nightMobs.holds(m)) return {};
    bool const skeleton = m->stats.kind == NightMobKind::Skeleton;
    if (o == FightEnd::Flee) {
        pushPlayerAway(game, m->pixelX, m->pixelY);
        return {};
    }
    // Flagged only after the flee branch has returned. The flag does not free the mob, so its tile
    // and kind can still be read for the loot.
    m->dead = true;
    if (o == FightEnd::Lose) return {};
    placeLootSafe(*game.world, m->tileX, m->tileY, NightMobs::loot(m->stats.kind));
    if (skeleton)
        game.hud.showBanner(i18n::tr("combat.skeleton_down", "💀 Skelett zerschmettert!"), 0xffdcdcc8u);
    else
        game.hud.showBanner(i18n::tr("combat.zombie_down", "🧟 Zombie erledigt!"), 0xffa0d28cu);
    game.player->skills.addXp(SkillType::COMBAT, kFightXp);
    if (!skeleton) rollCombatTreasure(game, rng);
    return {};
}

// Distance between two pixel positions, expressed in tiles of t pixels.
float tilesBetween(float ax, float ay, float bx, float by, float t) { return std::hypot(ax - bx, ay - by) / t; }


// Takes the text that addXp returned; an empty one shows nothing.
void levelUpBanner(HUD& hud, std::string const& text) {
    if (!text.empty()) hud.showBanner("🌟 " + text, kLevelUpColour);
}

}  // namespace

FightRequest fightInReach(GameModel const& game) {
    FightRequest fight;
    if (!game.world || !game.player) return fight;
    World const& world = *game.world;
    Player const& player = *game.player;
    float const t = static_cast<float>(world.tileSize);
    // Compares the same reference point of both figures, so the reach is a circle around the
    // player's pixel position and includes its edge.
    auto inReach = [&](float x, float y) {
        return std::hypot(x - player.pixelX, y - player.pixelY) / t <= kFightReachTiles;
    };
    // The first in reach of the kinds with this turn, kinds in row order.
    auto firstWild = [&](FightTurn turn) -> Creature* {
        // The kind is the outer loop, so row order outranks distance: a wolf at 1.7 tiles is
        // picked before a bear at 0.5 if the wolf's row comes first.
        for (int k = 0; k < kCreatureKindCount; ++k) {
            auto const kind = static_cast<CreatureKind>(k);
            if (creatureKind(kind).fightTurn != turn) continue;
            for (auto const& c : world.wildlife.all())
                if (c->kind == kind && !c->dead && inReach(c->pixelX, c->pixelY)) return c.get();
        }
        return nullptr;
    };
    auto firstMob = [&](NightMobKind kind) -> NightMob* {
        for (auto const& m : world.nightMobs.all())
            if (m->stats.kind == kind && m->active() && inReach(m->pixelX, m->pixelY)) return m.get();
        return nullptr;
    };

    fight.wild = firstWild(FightTurn::BeforeNightMobs);
    if (!fight.wild && game.darknessEnabled) {
        fight.skeleton = firstMob(NightMobKind::Skeleton);
        if (!fight.skeleton) fight.zombie = firstMob(NightMobKind::Zombie);
    }
    // Reached with something already found in most night fights, so it only fills in when neither
    // an earlier wild kind nor a night mob is near.
    if (!fight.wanted()) fight.wild = firstWild(FightTurn::AfterNightMobs);

    // The numbers are copied into the request, so later changes to the creature do not alter a
    // fight that has been opened.
    if (Creature const* c = fight.wild) {
        CreatureKindInfo const& row = creatureKind(c->kind);
        fight.enemyName = i18n::tr(row.fightKey, row.fightDe);
        fight.color = row.fightColour;
        fight.type = row.fightLook;
        fight.maxHp = c->scaledMaxHealth();
        fight.damage = c->scaledDamage();
        fight.level = c->level;
        fight.enemyFirst = c->hunting();
    } else if (NightMob const* m = fight.skeleton ? fight.skeleton : fight.zombie) {
        NightMobKindInfo const& row = nightMobKind(m->stats.kind);
        fight.enemyName = i18n::tr(row.fightKey, row.fightDe);
        fight.maxHp = row.fightHealth;
        fight.damage = row.fightDamage;
        fight.color = row.fightColour;
        fight.type = row.fightLook;
        fight.level = row.fightLevel;
        fight.enemyFirst = true;
    }
    return fight;
}

// The order of the tests does not matter for a request from fightInReach, which sets at most one
// pointer.
RuleOutcome settleFight(GameModel& game, core::Rng& rng, FightRequest const& fight, FightEnd end) {
    if (fight.wild) return settleWildFight(game, rng, fight.wild, end);
    if (fight.skeleton) return settleSkeletonFight(game, rng, fight.skeleton, end);
    if (fight.zombie) return settleZombieFight(game, rng, fight.zombie, end);
    return {};
}

RuleOutcome settleWildFight(GameModel& game, core::Rng& rng, Creature* c, FightEnd o) {
    if (!game.world || !game.player || !stillInWorld(*game.world, c)) return {};
    World& world = *game.world;
    // Set for every end, even a flight. The object stays readable for the rest of this function,
    // which still needs its kind and position.
    c->dead = true;
    if (o == FightEnd::Win) {
        std::map<ItemType, int> const loot = winLoot(c->kind, rng);
        placeLootSafe(world, c->tileX, c->tileY, loot);
        announceWin(game.hud, c->kind);
    }
    float const base = respawnBase(c->kind, o);
    // A base of 60 and a draw of 0.5 give 90 seconds. The draw happens for every end, after the
    // loot has been rolled.
    world.wildlife.queueRespawn(c->kind, base + base * rng.nextFloat());
    if (o == FightEnd::Flee) pushPlayerAway(game, c->pixelX, c->pixelY);
    if (o != FightEnd::Win) return {};
    game.player->skills.addXp(SkillType::COMBAT, kFightXp);
    // An empty firstKill string means that the kind has no achievement.
    if (char const* first = creatureKind(c->kind).firstKill; *first) game.achievements.unlock(first);
    rollCombatTreasure(game, rng);
    return {};
}

// Shares settleMob with the zombie rule; the difference in banner and treasure comes from the
// mob's own kind, not from which function was called.
RuleOutcome settleSkeletonFight(GameModel& game, core::Rng& rng, NightMob* mob, FightEnd end) {
    return settleMob(game, rng, mob, end);
}

RuleOutcome settleZombieFight(GameModel& game, core::Rng& rng, NightMob* mob, FightEnd end) {
    return settleMob(game, rng, mob, end);
}

void placeLootSafe(World& world, int x, int y, std::map<ItemType, int> const& loot) {
    if (loot.empty()) return;
    // The inner max keeps the upper bound from falling below the lower one on an empty map, which
    // std::clamp does not allow. On a map 100 wide, x = 100 becomes 99.
    x = std::clamp(x, 0, std::max(0, world.width - 1));
    y = std::clamp(y, 0, std::max(0, world.height - 1));
    world.placeLootBag(x, y, loot);
}

void pushPlayerAway(GameModel& game, float fromX, float fromY) {
    if (!game.world || !game.player) return;
    Player& player = *game.player;
    World& world = *game.world;
    float const t = static_cast<float>(world.tileSize);
    // Points from the source to the player, so adding it moves the player away.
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
    // Each axis is clamped on its own, so near a map edge the push can bend along the edge instead
    // of stopping short.
    float const endX = std::clamp(startX + ex * kPushTiles * t, 0.0f, static_cast<float>(std::max(0, world.width - 1)) * t);
    float const endY =
        std::clamp(startY + ey * kPushTiles * t, 0.0f, static_cast<float>(std::max(0, world.height - 1)) * t);
    // The farthest point of the push whose ground takes the player's box,
    // searched back toward the start; none at all leaves the player where
    // it stood rather than stuck in water or a building.
    float const length = std::hypot(endX - startX, endY - startY);
    // A full push of 5 tiles gives 20 steps. At least one step keeps the division below valid when
    // the clamped push has no length.
    int const steps = std::max(1, static_cast<int>(std::ceil(length / (kPushStepTiles * t))));
    for (int k = 0; k < steps; ++k) {
        // Runs from 1 down to 1 / steps: with 20 steps the last try is a quarter tile from the
        // start. Only landing points are tested, so the push can carry the player across blocked
        // ground.
        float const f = 1.0f - static_cast<float>(k) / static_cast<float>(steps);
        float const x = startX + (endX - startX) * f;
        float const y = startY + (endY - startY) * f;
        if (!playerBoxFree(world.ground, world.tileSize, x, y, player.riding)) continue;
        player.pixelX = x;
        player.pixelY = y;
        break;
    }
    // The tile is the one under the middle of a tile-sized figure. With 32 pixel tiles, pixelX =
    // 50 gives 66 / 32, tile 2, while 40 gives tile 1.
    player.tileX = static_cast<int>((player.pixelX + 0.5f * t) / t);
    player.tileY = static_cast<int>((player.pixelY + 0.5f * t) / t);
    GameModel::ViewSize const view = game.viewSize();
    game.camera.centerOn(world, player.pixelX, player.pixelY, view.width, view.height);
}

void rollCombatTreasure(GameModel& game, core::Rng& rng) {
    // The player test comes first, so without a player no random number is used up.
    if (!game.player || rng.nextFloat() >= kTreasureChance) return;
    game.player->addItem(ItemType::TREASURE_CHEST, 1);
    game.hud.showBanner("📦 " + i18n::tr("combat.treasure", "Schatztruhe erbeutet!"), kTreasureColour);
}

RuleOutcome strikeDeer(GameModel& game, core::Rng& rng, Creature& deer) {
    RuleOutcome out;
    if (!game.world || !game.player) {
        out.finished = true;
        return out;
    }
    Player& player = *game.player;
    World& world = *game.world;
    HUD& hud = game.hud;
    float const t = static_cast<float>(world.tileSize);
    if (tilesBetween(deer.pixelX, deer.pixelY, player.pixelX, player.pixelY, t) > kDeerReachTiles) {
        out.finished = true;
        return out;
    }
    // Looked up again for each blow, so a weapon switched during the hunt counts at once.
    ItemType const weapon = combatWeapon(player);
    if (weapon == kNoItem) {
        hud.showBanner(i18n::tr("combat.equip_weapon", "Waffe ausrüsten! (Platz 1/2 oder Ausrüstung)"), kNoWeaponColour);
        out.finished = true;
        return out;
    }
    // Each point of luck takes half a percentage point off: a miss chance of 0.25 with 20 luck
    // becomes 0.15. Enough luck brings it to 0, and then no draw misses.
    float const miss = std::max(0.0f, player.skills.combatMissChance() - static_cast<float>(player.luck) * 0.005f);
    if (rng.nextFloat() < miss) {
        hud.showBanner(i18n::tr("combat.miss", "Verfehlt!"), kMissColour);
        levelUpBanner(hud, player.skills.addXp(SkillType::COMBAT, kMissXp));
        return out;
    }
    int const damage =
        weaponBaseDamage(weapon, rng.next()) + player.skills.combatDamageBonus() + player.combatAttackBonus();
    deer.takeDamage(damage);
    // Only a hit wears the weapon; the miss branch has already returned.
    player.wearTool(weapon);
    // The text is kept until the hit banner has been issued, so that the level-up banner follows
    // it.
    std::string const levelUp = player.skills.addXp(SkillType::HUNTING, kHuntXp);
    hud.showBanner(i18n::tr("combat.hit_direct", "{{what}} −{{n}} ❤",
                            {{"what", i18n::tr("prey.deer", "Reh")}, {"n", std::to_string(damage)}}),
                   kHitColour);
    levelUpBanner(hud, levelUp);
    // A surviving deer leaves finished unset, and the hunt goes on with the next blow.
    if (!deer.dead) return out;

    out.finished = true;
    std::string const levelUp2 = player.skills.addXp(SkillType::HUNTING, kHuntXp);
    placeLootSafe(world, deer.tileX, deer.tileY, winLoot(CreatureKind::Deer, rng));
    hud.showBanner(i18n::tr("combat.deer_down", "🦌 Reh erlegt! Beute einsammeln!"), kDeerDownColour);
    levelUpBanner(hud, levelUp2);
    // A killed deer uses the same respawn base as a won fight, although no fight was opened.
    float const base = respawnBase(CreatureKind::Deer, FightEnd::Win);
    world.wildlife.queueRespawn(CreatureKind::Deer, base + base * rng.nextFloat());
    rollCombatTreasure(game, rng);
    return out;
}

}  // namespace game

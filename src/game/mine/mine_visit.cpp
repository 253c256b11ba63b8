/*
 * Runs one visit to the mine as a set of phases kept in a MineVisit. startMineVisit deals the
 * level, advanceMineVisit moves the timers by dt, and stepMine answers the player's steps.
 * Entering a fresh vein leads from Play through Mining to Loot; collectMineLoot then returns to
 * Play, or goes to Complete once the last vein was rolled. Running out of health to a trap, a bite
 * or poison, or losing a fight, leads to Ejected. Fights are only requested through MineOutcome,
 * and their result comes back through settleMineFight. Goblin variants and vein rests are stored
 * by cell beside the tiles, so code that moves a goblin must move its variant too.
 */
#include "game/mine/mine_visit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "core/rng.h"
#include "game/game_model.h"
#include "game/inventory_full.h"
#include "game/max_health.h"
#include "game/mine/mine_loot.h"
#include "game/player.h"
#include "game/skills.h"
#include "game/world/world.h"
#include "i18n/i18n.h"

namespace game::mine {

namespace {

constexpr std::uint32_t kInfoColour = 0xffffe650u;
constexpr std::uint32_t kGoldColour = 0xffffd700u;
constexpr std::uint32_t kWinColour = 0xff64dc64u;
constexpr std::uint32_t kCollectedColour = 0xffffdc50u;

// The first sword the player owns, bag included, decides the attack a goblin
// is sized by. The mine keeps its own values: the fight itself rolls a range
// for the wielded weapon only, while the mine takes one fixed value for any
// sword the player has with them.
struct SwordAttack {
    ItemType sword;
    int attack;
};
// Sorted from the strongest attack down, because startFight stops at the first sword the player
// owns.
constexpr SwordAttack kSwordAttack[] = {
    {ItemType::GOLD_SWORD, 39},   {ItemType::SILVER_SWORD, 28}, {ItemType::BRASS_SWORD, 24},
    {ItemType::COPPER_SWORD, 19}, {ItemType::SWORD, 13},
};
constexpr int kBareAttack = 13;

// The factors scale the health and damage that startFight works out from the player's stats.
struct VariantLook {
    float hpFactor;
    float damageFactor;
    std::uint32_t colour;
};
VariantLook variantLook(GoblinVariant v) {
    switch (v) {
        case GoblinVariant::Goblin: return {1.0f, 1.0f, 0xff3c8c32u};
        case GoblinVariant::Shadow: return {1.15f, 1.05f, 0xff3c3746u};
        case GoblinVariant::Gold: return {0.7f, 0.8f, 0xffdcb428u};
        default: return {1.3f, 1.12f, 0xffb43223u};  // Blood and any other value
    }
}
std::string variantName(GoblinVariant v) {
    switch (v) {
        case GoblinVariant::Goblin: return i18n::tr("mine.goblin", "Goblin");
        case GoblinVariant::Shadow: return i18n::tr("mine.shadow_goblin", "Schatten-Goblin");
        case GoblinVariant::Gold: return i18n::tr("mine.gold_goblin", "Gold-Goblin");
        default: return i18n::tr("mine.blood_goblin", "Blut-Goblin");
    }
}

// Without a world the day counts as 1, which gives creature level 1.
int worldDay(GameModel const& game) { return game.world ? game.world->day : 1; }
int health(GameModel const& game) { return game.player ? game.player->health : 0; }
// Health stops at 0, and the callers test for less than 1 afterwards to eject the player.
void hurt(GameModel& game, int amount) {
    if (game.player) game.player->health = std::max(0, game.player->health - amount);
}
int miningLevel(GameModel const& game) {
    return game.player ? game.player->skills.level(SkillType::MINING) : 0;
}

int oreCount(MineLevel const& level) {
    return static_cast<int>(std::count(level.tiles.begin(), level.tiles.end(), MineTile::Ore));
}

// Swings of the pickaxe begun past their impact (phase 0.8) by time t.
int swingsDone(float t) { return static_cast<int>(std::floor(1.5f * t - 0.8f)); }
// Line i counts as revealed from 0.3 + 0.5 * i seconds. The cast cuts toward zero, so times from 0
// up to 0.8 give 0 and times from 0.8 up to 1.3 give 1.
int revealedIndex(float t) { return static_cast<int>((t - 0.3f) * 2.0f); }
char const* revealSound(ItemType type) {
    if (isGem(type)) return "level_up";
    if (type == ItemType::TREASURE_CHEST) return "craft_done";
    if (type == ItemType::COIN) return "complete";
    return "gather";
}

void showEffect(MineVisit& visit, MineEffect effect) {
    visit.effectShown = true;
    visit.effectKind = effect;
}

// Removes the entry as it reads it, so the caller must then move the goblin or take it off the
// grid. A goblin cell without an entry counts as a plain Goblin.
GoblinVariant takeVariant(MineVisit& visit, int x, int y) {
    auto const it = visit.goblinVariants.find(cellKey(x, y));
    if (it == visit.goblinVariants.end()) return GoblinVariant::Goblin;
    GoblinVariant const v = it->second;
    visit.goblinVariants.erase(it);
    return v;
}

// The fight with fightVariant, sized by the player's stats; one draw for its
// damage. No player, no fight.
void startFight(GameModel& game, MineVisit& visit, core::Rng& rng, MineOutcome& out) {
    if (!game.player) return;
    Player const& p = *game.player;
    float const u = rng.nextFloat();
    // Between 5 and 10 percent of full health, at least 2: with 100 health and u = 0.5 it is 7.5,
    // cut to 7.
    int const damage = std::max(2, static_cast<int>((0.05f + 0.05f * u) * static_cast<float>(mineFullHealth(game))));
    int attack = kBareAttack;
    for (SwordAttack const& s : kSwordAttack)
        if (p.totalCount(s.sword) > 0) {
            attack = s.attack;
            break;
        }
    attack += p.skills.combatDamageBonus() + p.combatAttackBonus();
    // Half the attack times a factor of 3 to 8 that grows by 1 for each 200 points of statTotal.
    // With attack 39 and statTotal 600 this is 19 * 5 = 95 health. The factor stays at 3 up to
    // statTotal 399 and reaches 8 at 1200.
    int const a = attack <= 7 ? 4 : attack / 2;
    int const f = std::clamp((p.statTotal - 200) / 200 + 3, 3, 8);
    // Strength sets a lower bound: attack 13 and factor 3 give only 18, but with strength 10 the
    // goblin gets 30.
    int const hp = std::max(a * f, 2 * p.strength + 10);
    VariantLook const look = variantLook(visit.fightVariant);
    MineFight& fight = out.fight;
    fight.wanted = true;
    fight.variant = visit.fightVariant;
    fight.name = variantName(visit.fightVariant);
    // The variant factors come after the minimums and cut the fraction off, so 95 health becomes
    // 66 for a Gold goblin, and a damage of 2 becomes 1.
    fight.maxHp = static_cast<int>(static_cast<float>(hp) * look.hpFactor);
    fight.damage = static_cast<int>(static_cast<float>(damage) * look.damageFactor);
    fight.colour = look.colour;
    fight.level = mineCreatureLevel(game);
}

// Every goblin farther than one step closes in by one step, row by row.
void goblinsTurn(MineVisit& visit) {
    MineLevel& level = visit.level;
    // The goblins are listed before one of them moves; moving them during the scan could let a
    // goblin that steps right or down be found and moved again.
    std::vector<std::pair<int, int>> goblins;
    for (int y = 0; y < level.height; ++y)
        for (int x = 0; x < level.width; ++x)
            if (level.at(x, y) == MineTile::Goblin) goblins.push_back({x, y});
    for (auto [gx, gy] : goblins) {
        int const ax = std::abs(visit.playerX - gx), ay = std::abs(visit.playerY - gy);
        // Already beside the player: it stays put, so that the neighbour scan in doMove can find
        // it.
        if (ax + ay <= 1) continue;
        // When the columns are equal sx is -1, and when the rows are equal sy is -1, so a goblin
        // blocked on the straight way tries a sidestep left or up.
        int const sx = visit.playerX > gx ? 1 : -1;
        int const sy = visit.playerY > gy ? 1 : -1;
        // The longer distance is tried first and a tie goes sideways: with the player 2 columns
        // and 3 rows away, the goblin tries the vertical step first.
        bool const verticalFirst = ax < ay;
        std::pair<int, int> const tries[2] = {verticalFirst ? std::pair{0, sy} : std::pair{sx, 0},
                                              verticalFirst ? std::pair{sx, 0} : std::pair{0, sy}};
        for (auto [mx, my] : tries) {
            int const nx = gx + mx, ny = gy + my;
            // Only plain floor can be entered, so crates, veins, traps and other goblins block the
            // way. A cell that an earlier goblin left in this same turn is floor again and can be
            // taken.
            if (!level.inside(nx, ny) || level.at(nx, ny) != MineTile::Floor) continue;
            // The variant is taken from the old key before it is written under the new one, so it
            // travels with the goblin.
            GoblinVariant const v = takeVariant(visit, gx, gy);
            level.setTile(gx, gy, MineTile::Floor);
            level.setTile(nx, ny, MineTile::Goblin);
            visit.goblinVariants[cellKey(nx, ny)] = v;
            break;
        }
    }
}

// The player's step onto (x, y); in the play phase the goblins take their
// turn and the first one beside the player (up, down, left, right) attacks.
void doMove(GameModel& game, MineVisit& visit, core::Rng& rng, int x, int y, MineOutcome& out) {
    if (game.player) {
        Player& p = *game.player;
        if (x > visit.playerX)
            p.faceDir = FaceDir::RIGHT;
        else if (x < visit.playerX)
            p.faceDir = FaceDir::LEFT;
        else if (y > visit.playerY)
            p.faceDir = FaceDir::DOWN;
        else
            p.faceDir = FaceDir::UP;
    }
    // The cell being left turns into floor, unless part of a vein still waits there; then it
    // becomes ore again so that the player can come back for it.
    bool const leftRest = visit.veinRests.count(cellKey(visit.playerX, visit.playerY)) > 0;
    visit.level.setTile(visit.playerX, visit.playerY, leftRest ? MineTile::Ore : MineTile::Floor);
    // Overwrites whatever lay on the cell, which is how a trap, a snake or a fairy is used up by
    // the step onto it.
    visit.level.setTile(x, y, MineTile::Player);
    visit.playerX = x;
    visit.playerY = y;
    ++visit.steps;
    if (visit.phase != MinePhase::Play) return;
    goblinsTurn(visit);
    for (auto [dx, dy] : kDirs) {
        int const gx = visit.playerX + dx, gy = visit.playerY + dy;
        if (visit.level.at(gx, gy) != MineTile::Goblin) continue;
        // The attacker leaves the grid before the fight begins, so it is gone whichever way the
        // fight ends. The break below limits a step to one attack.
        visit.fightVariant = takeVariant(visit, gx, gy);
        visit.level.setTile(gx, gy, MineTile::Floor);
        out.rule.playSound("combat_hurt");
        startFight(game, visit, rng, out);
        break;
    }
}

// The crate at (cx, cy) pushed by a step (sx, sy); "item_place" has played.
void pushCrate(GameModel& game, MineVisit& visit, core::Rng& rng, int cx, int cy, int sx, int sy, MineOutcome& out) {
    MineLevel& level = visit.level;
    int const bx = cx + sx, by = cy + sy;
    if (!level.inside(bx, by)) return;
    switch (level.at(bx, by)) {
        case MineTile::Floor:
            // The crate must be in its new cell before doMove runs, because the goblins take their
            // turn in there and have to find the grid as it will stay.
            level.setTile(bx, by, MineTile::Crate);
            level.setTile(cx, cy, MineTile::Floor);
            doMove(game, visit, rng, cx, cy, out);
            break;
        case MineTile::Ore:
        case MineTile::Goblin:
            // The crate breaks on the vein or the goblin beyond it.
            level.setTile(cx, cy, MineTile::Floor);
            // A goblin beyond the crate is now right beside the player, so doMove lets it attack
            // in this step unless a goblin in an earlier direction does so first.
            doMove(game, visit, rng, cx, cy, out);
            break;
        default: break;
    }
}

void rollLoot(GameModel& game, MineVisit& visit, core::Rng& rng, MineOutcome& out) {
    // The roll needs oresMined without this vein, since it works out the vein's number and the
    // last-vein check from it; the count goes up only afterwards.
    VeinLoot rolled = rollVeinLoot(visit.kind, visit.oresMined, visit.oreTotal, visit.visitTotals, worldDay(game),
                                   miningLevel(game), rng);
    visit.loot = std::move(rolled.lines);
    visit.oreGems = std::move(rolled.gems);
    ++visit.oresMined;
    out.rule.playSound("complete");
    visit.revealTimer = 0.0f;
    visit.phase = MinePhase::Loot;
}

// The rest of the vein under the player comes back into the loot popup,
// revealed afresh; it is not rolled or counted as a vein again. As with
// mining, undo cannot step back past it, so no snapshot brings back the
// vein once it is emptied. False when the vein keeps nothing.
bool openVeinRest(MineVisit& visit, MineOutcome& out) {
    auto const it = visit.veinRests.find(cellKey(visit.playerX, visit.playerY));
    if (it == visit.veinRests.end()) return false;
    visit.loot = std::move(it->second.loot);
    visit.oreGems = std::move(it->second.gems);
    // With the entry gone, doMove leaves floor behind once the vein is emptied. If something does
    // not fit again, collectMineLoot stores a new entry.
    visit.veinRests.erase(it);
    visit.undoStack.clear();
    out.rule.playSound("complete");
    visit.revealTimer = 0.0f;
    visit.phase = MinePhase::Loot;
    return true;
}

// On plain floor more than 3 steps from the player; with none such the
// chance is lost for this vein only.
void spawnGoldGoblin(GameModel& game, MineVisit& visit, core::Rng& rng, MineOutcome& out) {
    MineLevel& level = visit.level;
    std::vector<std::pair<int, int>> cells;
    for (int y = 0; y < level.height; ++y)
        for (int x = 0; x < level.width; ++x)
            if (level.at(x, y) == MineTile::Floor && std::abs(x - visit.playerX) + std::abs(y - visit.playerY) > 3)
                cells.push_back({x, y});
    // Must come before the draw below, which takes the remainder by the number of cells.
    if (cells.empty()) return;
    auto const [x, y] = cells[rng.next() % static_cast<std::uint32_t>(cells.size())];
    level.setTile(x, y, MineTile::Goblin);
    visit.goblinVariants[cellKey(x, y)] = GoblinVariant::Gold;
    // Set only when a goblin really appeared; from then on collectMineLoot makes no further
    // attempt in this visit.
    visit.goldGoblinSpawned = true;
    out.rule.playSound("level_up");
    game.hud.showBanner(i18n::tr("mine.gold_goblin_spawn", "Ein Gold-Goblin erscheint!"), kGoldColour);
}

}  // namespace

// Puts x in the upper and y in the lower 32 bits, so (2, 5) gives 0x0000000200000005. Going
// through uint32 keeps the sign bits of a negative y out of the half that holds x.
std::uint64_t cellKey(int x, int y) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(y);
}

// Integer division makes this rise by one every 20 days: day 19 gives 1, day 20 gives 2 and day 45
// gives 3.
int mineCreatureLevel(GameModel const& game) { return worldDay(game) / 20 + 1; }

int mineFullHealth(GameModel const& game) { return game.player ? maxHealth(*game.player) : 100; }

// Entering also refills the player's health. The level and the variants draw from the shared
// core::rng(), while the later calls use the rng handed to them.
MineVisit startMineVisit(GameModel& game, int kind) {
    MineVisit visit;
    visit.kind = kind;
    visit.level = generate(mineCreatureLevel(game), kind);
    visit.playerX = visit.level.entryX;
    visit.playerY = visit.level.entryY;
    visit.oreTotal = oreCount(visit.level);
    for (int y = 0; y < visit.level.height; ++y)
        for (int x = 0; x < visit.level.width; ++x) {
            if (visit.level.at(x, y) != MineTile::Goblin) continue;
            // One draw per goblin, row by row: 0.5 gives a Goblin, 0.7 a Shadow and 0.9 a Blood.
            // Gold is not dealt here; it comes from spawnGoldGoblin.
            float const u = core::rng().nextFloat();
            visit.goblinVariants[cellKey(x, y)] =
                u < 0.6f ? GoblinVariant::Goblin : (u < 0.85f ? GoblinVariant::Shadow : GoblinVariant::Blood);
        }
    if (game.player) game.player->health = mineFullHealth(game);
    return visit;
}

// Puts a given level in place of the current one and clears what is tied to the old grid:
// snapshots, vein rests and variants. The visit goes straight to Play, without the intro.
void restageMineVisit(MineVisit& visit, MineLevel const& level, std::map<std::pair<int, int>, int> const& variants) {
    visit.level = level;
    visit.playerX = level.entryX;
    visit.playerY = level.entryY;
    visit.oreTotal = oreCount(level);
    visit.steps = 0;
    visit.oresMined = 0;
    visit.undoStack.clear();
    visit.veinRests.clear();
    visit.goblinVariants.clear();
    // Numbers outside 0 to 3 are pulled to the nearer end before the cast.
    for (auto const& [cell, v] : variants)
        visit.goblinVariants[cellKey(cell.first, cell.second)] = static_cast<GoblinVariant>(std::clamp(v, 0, 3));
    visit.phase = MinePhase::Play;
}

MineOutcome advanceMineVisit(GameModel& game, MineVisit& visit, core::Rng& rng, float dt) {
    MineOutcome out;
    // Poison runs ahead of the phase switch, so it also hurts while the player mines or looks at
    // loot.
    if (visit.poisonTicks >= 1) {
        visit.poisonTimer += dt;
        if (visit.poisonTimer >= kPoisonInterval) {
            // Subtracting the interval instead of setting 0 carries the leftover time into the
            // next tick. One call deals at most one tick, however large dt is.
            visit.poisonTimer -= kPoisonInterval;
            hurt(game, kPoisonDamage);
            --visit.poisonTicks;
            out.rule.playSound("combat_hurt");
            if (health(game) < 1) {
                // Returns before the switch, as a swing ending in the same call would otherwise
                // replace Ejected with Loot.
                visit.phase = MinePhase::Ejected;
                visit.poisonTicks = 0;
                return out;
            }
        }
    }
    switch (visit.phase) {
        case MinePhase::Intro:
            visit.introTimer += dt;
            if (visit.introTimer > kIntroTime) visit.phase = MinePhase::Play;
            break;
        case MinePhase::Mining:
            visit.miningTimer += dt;
            // Plays when an impact lies between the last call and this one. The count starts at -1
            // and reaches 0 at about 0.53 seconds, then rises every 0.67 seconds; a plain cast in
            // place of floor would start at 0 and lose the first hit.
            if (swingsDone(visit.miningTimer) > swingsDone(visit.miningTimer - dt)) out.rule.playSound("rock_hit");
            if (visit.miningTimer >= kMiningTime) rollLoot(game, visit, rng, out);
            break;
        case MinePhase::Loot: {
            float const before = visit.revealTimer;
            visit.revealTimer += dt;
            int const line = revealedIndex(visit.revealTimer);
            // If a long dt passes several lines at once, only the newest one is heard.
            if (line > revealedIndex(before) && line < static_cast<int>(visit.loot.size()))
                out.rule.playSound(revealSound(visit.loot[static_cast<std::size_t>(line)].first));
            break;
        }
        case MinePhase::Complete: visit.completeTimer += dt; break;
        default: break;
    }
    return out;
}

void endMineIntro(MineVisit& visit) {
    if (visit.phase == MinePhase::Intro) visit.phase = MinePhase::Play;
}

MineOutcome stepMine(GameModel& game, MineVisit& visit, core::Rng& rng, int sx, int sy) {
    MineOutcome out;
    if (visit.phase != MinePhase::Play) return out;
    MineLevel& level = visit.level;
    // The snapshot is taken before the step changes a tile. Past kUndoLimit the oldest one is
    // dropped.
    visit.undoStack.push_back({visit.playerX, visit.playerY, level.tiles});
    if (visit.undoStack.size() > kUndoLimit) visit.undoStack.erase(visit.undoStack.begin());
    int const tx = visit.playerX + sx, ty = visit.playerY + sy;
    if (!level.inside(tx, ty)) {
        out.rule.playSound("rock_hit");
        return out;
    }
    switch (level.at(tx, ty)) {
        case MineTile::Floor:
            out.rule.playSound("item_place");
            doMove(game, visit, rng, tx, ty, out);
            break;
        case MineTile::Rock: out.rule.playSound("rock_hit"); break;
        case MineTile::Crate:
            out.rule.playSound("item_place");
            pushCrate(game, visit, rng, tx, ty, sx, sy, out);
            break;
        case MineTile::Ore:
            out.rule.playSound("gather");
            // Mining cannot be undone: a snapshot would bring the vein back while oresMined and
            // the loot stayed as they are.
            visit.undoStack.clear();
            // Has to run before openVeinRest, which looks up the player's cell, and before the
            // phase changes, because doMove gives the goblins their turn only in Play.
            doMove(game, visit, rng, tx, ty, out);
            if (openVeinRest(visit, out)) break;
            visit.phase = MinePhase::Mining;
            visit.miningTimer = 0.0f;
            break;
        case MineTile::Goblin:
            out.rule.playSound("combat_hurt");
            // The player attacks from where they stand: no doMove, so no step is counted and the
            // other goblins get no turn.
            visit.fightVariant = takeVariant(visit, tx, ty);
            level.setTile(tx, ty, MineTile::Floor);
            startFight(game, visit, rng, out);
            break;
        case MineTile::Trap: {
            out.rule.playSound("combat_hit");
            out.rule.playSound("combat_hurt");
            // The step comes first, so a goblin may start a fight in the same step that springs
            // the trap, and its damage draw precedes the trap's.
            doMove(game, visit, rng, tx, ty, out);
            float const u = rng.nextFloat();
            // Between 20 and 35 percent of full health, at least 1: with 100 health and u = 0.5 it
            // is 27.
            int const damage =
                std::max(1, static_cast<int>((0.2f + 0.15f * u) * static_cast<float>(mineFullHealth(game))));
            hurt(game, damage);
            visit.effectAmount = damage;
            showEffect(visit, MineEffect::Trap);
            if (health(game) < 1) visit.phase = MinePhase::Ejected;
            break;
        }
        case MineTile::Fairy:
            out.rule.playSound("level_up");
            out.rule.playSound("complete");
            doMove(game, visit, rng, tx, ty, out);
            // The healed amount has to be read before the health is refilled, or it would come out
            // as 0.
            visit.effectAmount = mineFullHealth(game) - health(game);
            if (game.player) game.player->health = mineFullHealth(game);
            showEffect(visit, MineEffect::Fairy);
            break;
        case MineTile::Snake:
            out.rule.playSound("combat_miss");
            out.rule.playSound("combat_hurt");
            doMove(game, visit, rng, tx, ty, out);
            hurt(game, kSnakeBite);
            visit.effectAmount = kSnakeBite;
            showEffect(visit, MineEffect::Snake);
            // A new bite restarts the count instead of adding to it, and the first tick comes a
            // full interval later.
            visit.poisonTicks = kPoisonTicks;
            visit.poisonTimer = 0.0f;
            if (health(game) < 1) visit.phase = MinePhase::Ejected;
            break;
        default: break;
    }
    return out;
}

// Lets a player who still stands on a vein with a rest open it again without stepping off and back
// on.
MineOutcome reopenVeinRest(MineVisit& visit) {
    MineOutcome out;
    if (visit.phase == MinePhase::Play) openVeinRest(visit, out);
    return out;
}

// Brings back the position and the tiles; health already lost and poison already caught stay as
// they are.
bool undoMineStep(MineVisit& visit) {
    if (visit.phase != MinePhase::Play || visit.undoStack.empty()) return false;
    MineVisit::UndoState const& back = visit.undoStack.back();
    visit.playerX = back.x;
    visit.playerY = back.y;
    visit.level.tiles = back.tiles;
    // Must follow the copies above, because back refers to the element removed here.
    visit.undoStack.pop_back();
    visit.steps = std::max(0, visit.steps - 1);
    return true;
}

void closeMineEffect(MineVisit& visit) {
    visit.effectShown = false;
    visit.effectKind = MineEffect::None;
}

// The last line appears at 0.5 * size - 0.2 seconds, so this waits 0.8 seconds more: four lines
// end at 1.8 and can be collected after 2.6.
bool mineLootReady(MineVisit const& visit) {
    return visit.phase == MinePhase::Loot && visit.revealTimer > 0.5f * static_cast<float>(visit.loot.size()) + 0.6f;
}

MineOutcome collectMineLoot(GameModel& game, MineVisit& visit, core::Rng& rng) {
    MineOutcome out;
    if (!mineLootReady(visit)) return out;
    out.rule.playSound("craft_done");
    // What the backpack or the bag cannot take stays behind in the vein, to
    // be collected once there is room; the visit's totals count what was
    // carried off. The gems go first, in the order they were found.
    std::vector<std::shared_ptr<ItemInstance>> gemsLeft;
    std::map<ItemType, int> gemsLeftOf;
    for (auto const& gem : visit.oreGems) {
        if (!gem) continue;
        // Asked again for each gem, since every piece put into the bag uses up room.
        if (game.player && game.player->bagRoom() == 0) {
            gemsLeft.push_back(gem);
            ++gemsLeftOf[gem->type];
            continue;
        }
        if (game.player) game.player->bag.push_back(gem);
        visit.visitGems.push_back(gem);
    }
    ItemType overflow = kNoItem;
    std::vector<std::pair<ItemType, int>> linesLeft;
    for (auto const& [type, count] : visit.loot) {
        int taken = count;
        if (isGem(type)) {
            // The pieces are already in the bag or in gemsLeft, so a gem line only follows them: a
            // ruby that found no room gives kept = 1 and taken = 0, and its line stays in the
            // vein. The inner max keeps the clamp bounds in order for a negative count.
            int& left = gemsLeftOf[type];
            int const kept = std::clamp(left, 0, std::max(0, count));
            left -= kept;
            taken = count - kept;
        } else if (game.player) {
            // Without a player nothing is stored, but the full count still goes into the visit's
            // totals.
            taken = game.player->addWhatFits(type, count);
        }
        if (taken < count) {
            linesLeft.emplace_back(type, count - taken);
            // Only the first type that did not fit is named in the message.
            if (overflow == kNoItem) overflow = type;
        }
        if (taken <= 0) continue;  // the completion lists what was carried off
        int& total = visit.visitTotals[type];
        // Stops at INT32_MAX; the comparison is written as a subtraction so that it cannot
        // overflow itself.
        total = total > INT32_MAX - taken ? INT32_MAX : total + taken;
    }
    visit.oreGems.clear();
    visit.loot.clear();
    out.rule.playSound("level_up");
    game.hud.showBanner(i18n::tr("mine.ore_collected", "Erz eingesammelt!"), kCollectedColour);
    if (overflow != kNoItem) showInventoryFull(game.hud, overflow);
    // Nothing in the mine makes room, so waiting for it would hold the whole
    // visit: the popup closes and the rest waits in the vein instead.
    bool const restKept = !linesLeft.empty() || !gemsLeft.empty();
    if (restKept) {
        // Stored under the cell the player stands on, where doMove looks when they leave and
        // openVeinRest when they return.
        visit.veinRests[cellKey(visit.playerX, visit.playerY)] = {std::move(linesLeft), std::move(gemsLeft)};
        game.hud.showBanner(i18n::tr("mine.rest_kept", "Der Rest bleibt in der Ader."), kInfoColour);
    }
    // oresMined counts rolled veins, not emptied ones, so a rest left in a vein does not keep the
    // visit from completing.
    if (visit.oresMined < visit.oreTotal) {
        visit.phase = MinePhase::Play;
        // The chance is drawn only when the vein was emptied and no gold goblin has come yet;
        // otherwise no draw is used up.
        if (!restKept && !visit.goldGoblinSpawned && rng.nextFloat() < 0.15f) spawnGoldGoblin(game, visit, rng, out);
        return out;
    }
    visit.phase = MinePhase::Complete;
    visit.completeTimer = 0.0f;
    out.rule.playSound("level_up");
    if (!game.player) return out;
    // Five more points for every 20 days: day 45 gives 5 * 2 + 55 = 65. The 64-bit product is
    // capped before it becomes an int.
    int const xp = static_cast<int>(std::min<std::int64_t>(5LL * (std::max(0, worldDay(game)) / 20) + 55, INT32_MAX));
    std::string const levelUp = game.player->skills.addXp(SkillType::MINING, xp);
    if (!levelUp.empty()) game.hud.showBanner("⛏ " + levelUp, kGoldColour);
    return out;
}

// An ejected player may leave at once. After completion the wait grows with the number of
// collected types: five of them take 0.4 * 5 + 1 = 3 seconds.
bool mineLeaveReady(MineVisit const& visit) {
    if (visit.phase == MinePhase::Ejected) return true;
    return visit.phase == MinePhase::Complete &&
           visit.completeTimer > 0.4f * static_cast<float>(visit.visitTotals.size()) + 1.0f;
}

// Until mineLeaveReady holds, this returns an unfinished outcome and leaves the world's mine
// alone.
RuleOutcome leaveMine(GameModel& game, MineVisit& visit) {
    RuleOutcome out;
    if (!mineLeaveReady(visit)) return out;
    out.playSound("ui_close");
    if (game.world) game.world->despawnAndRespawnMine(visit.kind);
    out.finished = true;
    return out;
}

void settleMineFight(GameModel& game, MineVisit& visit, core::Rng& rng, MineFight const& fight, FightEnd end) {
    switch (end) {
        case FightEnd::Win: {
            if (!game.player) return;
            Player& winner = *game.player;
            winner.skills.addXp(SkillType::COMBAT, 40);
            // Goblins other than Gold bring the combat experience but no coins.
            if (fight.variant != GoblinVariant::Gold) {
                game.hud.showBanner(i18n::tr("combat.defeated", "{{a}} besiegt!", {{"a", fight.name}}), kWinColour);
                return;
            }
            // Rounds down to full hundreds, unlike the coins of a vein: on day 1 the sum is 220 to
            // 419, which pays 200, 300 or 400.
            std::int64_t const coins =
                (static_cast<std::int64_t>(rng.next() % 200u) + 20LL * (worldDay(game) / 20) + 220) / 100 * 100;
            int const won = static_cast<int>(std::min<std::int64_t>(coins, 1'000'000'000));
            int paid = 0;
            {
                // The inner braces limit this reason to the payment alone.
                Player::Reason reason(winner, i18n::tr("log.mine", "Mine"));
                paid = winner.addWhatFits(ItemType::COIN, won);
            }
            // Names the coins that really fitted, which can be fewer than were won; the message
            // below then tells why.
            game.hud.showBanner(
                i18n::tr("mine.gold_goblin_win", "Gold-Goblin besiegt! +{{a}} G!", {{"a", std::to_string(paid)}}),
                kGoldColour);
            if (paid < won) showInventoryFull(game.hud, ItemType::COIN);
            return;
        }
        // Fleeing leaves the phase unchanged, so the visit goes on, whereas a lost fight ejects
        // the player.
        case FightEnd::Flee:
            game.hud.showBanner(i18n::tr("mine.fled", "Aus der Mine geflohen!"), kInfoColour);
            return;
        case FightEnd::Lose: visit.phase = MinePhase::Ejected; return;
    }
}

}  // namespace game::mine

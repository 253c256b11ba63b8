// One visit to a mine as rules: the cave with the player's cell and the undo
// snapshots, the steps with crates, ore, hidden traps and snakes, the fairy
// and the poison, the goblins' turn and the fights they start, the vein's
// loot with its reveal and collection, the rest a vein keeps when there is
// no room for it, the gold goblin, the completion and the leaving. The mine
// screen lays the cave out, draws it, turns taps into these calls and acts
// on what they return.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/combat_outcome.h"
#include "game/item_instance.h"
#include "game/items/item_type.h"
#include "game/mine/mine_generator.h"
#include "game/rule_outcome.h"

namespace core {
class Rng;
}

namespace game {
class GameModel;
}

namespace game::mine {

enum class MinePhase : int { Intro = 0, Play = 1, Mining = 2, Loot = 3, Complete = 4, Ejected = 5 };
// Blood also stands for any value beyond the four.
enum class GoblinVariant : int { Goblin = 0, Shadow = 1, Blood = 2, Gold = 3 };
// What the tile-effect popup shows.
enum class MineEffect : int { None = 0, Trap = 1, Fairy = 2, Snake = 3 };

inline constexpr std::size_t kUndoLimit = 50;
inline constexpr float kPoisonInterval = 1.2f;
inline constexpr int kPoisonDamage = 5;
inline constexpr int kPoisonTicks = 6;
inline constexpr int kSnakeBite = 8;
inline constexpr float kIntroTime = 2.0f;
inline constexpr float kMiningTime = 3.0f;

// The key of a cell in goblinVariants: (x << 32) | y.
std::uint64_t cellKey(int x, int y);

struct MineVisit {
    struct UndoState {
        int x = 0;
        int y = 0;
        std::vector<MineTile> tiles;
    };
    // What a vein still holds after a collect found no room for all of it.
    struct VeinRest {
        std::vector<std::pair<ItemType, int>> loot;
        std::vector<std::shared_ptr<ItemInstance>> gems;
    };

    int kind = 0;  // 0 copper, 1 silver, anything else gold
    MinePhase phase = MinePhase::Intro;
    float introTimer = 0.0f;
    MineLevel level;
    int playerX = 0, playerY = 0;
    int steps = 0;
    int oresMined = 0;
    int oreTotal = 0;
    float miningTimer = 0.0f;
    std::map<std::uint64_t, GoblinVariant> goblinVariants;
    GoblinVariant fightVariant = GoblinVariant::Goblin;
    bool goldGoblinSpawned = false;
    MineEffect effectKind = MineEffect::None;
    bool effectShown = false;
    int effectAmount = 0;  // HP lost or healed by the last tile effect
    int poisonTicks = 0;
    float poisonTimer = 0.0f;
    std::vector<UndoState> undoStack;  // oldest first
    std::vector<std::pair<ItemType, int>> loot;  // the current vein's lines, in reveal order
    float revealTimer = 0.0f;
    float completeTimer = 0.0f;
    std::map<ItemType, int> visitTotals;
    std::vector<std::shared_ptr<ItemInstance>> oreGems;
    std::vector<std::shared_ptr<ItemInstance>> visitGems;
    // By the vein's cell (cellKey). Such a vein stays ore when the player
    // steps off it, so goblins keep off it and using it again finds the rest.
    std::map<std::uint64_t, VeinRest> veinRests;
};

// A goblin fight to open over the mine, sized from the player's stats and
// the variant.
struct MineFight {
    bool wanted = false;
    GoblinVariant variant = GoblinVariant::Goblin;
    std::string name;  // translated
    int maxHp = 1;
    int damage = 1;
    std::uint32_t colour = 0;
    int level = 1;
};

struct MineOutcome {
    RuleOutcome rule;  // the sounds in their order; finished: the mine screen closes
    MineFight fight;
};

// The world's creature level, day / 20 + 1 (day 1 without a world).
int mineCreatureLevel(GameModel const& game);
// The player's maxHealth, the health every visit starts with (100 without a
// player).
int mineFullHealth(GameModel const& game);

// A visit to the mine of `kind` begins in the intro: the cave of the
// creature level, one draw per goblin for its variant (row by row: below
// 0.6 Goblin, below 0.85 Shadow, else Blood), and the player at full health.
// Draws from core::rng(), as the cave's generator does.
MineVisit startMineVisit(GameModel& game, int kind);
// Replaces the cave with `level` in the play phase: the player at its entry,
// the ore count and steps afresh, no undo, and the goblins of the given
// cells (x, y) with those variants (0..3), the others plain.
void restageMineVisit(MineVisit& visit, MineLevel const& level, std::map<std::pair<int, int>, int> const& variants);

// One frame of the visit: the poison ticks (in every phase), the intro's
// end, the pickaxe's swings and the vein's loot after kMiningTime, the
// reveal of the loot lines with their sounds, the completion clock.
MineOutcome advanceMineVisit(GameModel& game, MineVisit& visit, core::Rng& rng, float dt);
// A tap in the intro starts the play phase at once.
void endMineIntro(MineVisit& visit);

// The player's step by (sx, sy), one of kDirs, toward the tapped cell in
// the play phase; an undo snapshot is taken first, whatever the step does.
// Moves, pushes a crate, starts mining, meets a hazard or a goblin; a
// move lets the goblins take their turn, and one beside the player attacks.
// A step into a vein that keeps a rest opens its loot again instead of
// mining it anew.
MineOutcome stepMine(GameModel& game, MineVisit& visit, core::Rng& rng, int sx, int sy);
// A tap on the player's own cell in the play phase: when the vein there
// keeps a rest, its loot popup opens again with exactly that rest. Nothing
// otherwise.
MineOutcome reopenVeinRest(MineVisit& visit);
// Restores the newest snapshot's cells and the player's cell and takes one
// off the steps (not below 0); nothing else. False, and nothing happens,
// with an empty stack or outside the play phase.
bool undoMineStep(MineVisit& visit);
// Hides the tile-effect popup.
void closeMineEffect(MineVisit& visit);

// The loot's lines are all revealed and the collect button shows.
bool mineLootReady(MineVisit const& visit);
// Collects the vein's loot once it is ready: the items to the player as far
// as the backpack takes them, the gems to the bag as far as it has room, the
// visit's totals of what was taken. What did not fit stays in the vein as
// its rest ("inv.full" and "mine.rest_kept" say so), to be collected by
// using the vein again. Then back to play, or, after the last vein, the
// completion with its MINING experience; the gold goblin's chance comes
// only with a vein that is empty. Nothing before it is ready.
MineOutcome collectMineLoot(GameModel& game, MineVisit& visit, core::Rng& rng);

// The leave button shows: at once when ejected, on the completion panel
// once its totals are revealed.
bool mineLeaveReady(MineVisit const& visit);
// Leaves a finished or lost visit: this kind's mine entrance moves elsewhere
// and the screen closes. Nothing before the button shows.
RuleOutcome leaveMine(GameModel& game, MineVisit& visit);

// A goblin fight opened by `fight` ended. A win gives 40 COMBAT experience
// and its banner; the gold goblin also pays coins. A flight posts its
// banner; a loss ejects the player.
void settleMineFight(GameModel& game, MineVisit& visit, core::Rng& rng, MineFight const& fight, FightEnd end);

}  // namespace game::mine

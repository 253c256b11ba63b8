// The rules of gathering: which tools count, how long a swing takes, and
// what a completed swing at a tree, rock, ore rock, bush, wild crop,
// mushroom or flower does to the model. The gathering activity times the
// swings and poses the figure; the outcome of each swing comes from here.
#pragma once

#include <initializer_list>
#include <span>
#include <string>

#include "game/items/item_type.h"
#include "game/rule_outcome.h"

namespace core {
class Rng;
}

namespace game {

class GameModel;
class Player;
class WorldObject;
enum class ObjectType : int;
enum class ParticleKind : int;

// The chance that picking a wild crop (or a flower) by hand, with no harvest
// tool in the hotbar, fails: from 0.45 (0.5) at GATHERING level 0 straight
// down to 0.08 (0.1) at level 100 and beyond.
float noToolFailureChance(bool flower, int gatheringLevel);

// The kinds felled with an axe and broken with a pickaxe.
bool isTreeKind(ObjectType kind);
bool isRockKind(ObjectType kind);

// Tool checks read the 40 hotbar slots, and a slot counts only while the
// player still holds its item.
bool hotbarHoldsAny(Player const& player, std::span<ItemType const> tools);
bool hasAnyAxe(Player const& player);
bool hasAnyMineTool(Player const& player);
bool hasTier2MineTool(Player const& player);
bool hasAnyHarvestTool(Player const& player);
// 0 (none) to 4 (gold), from every pickaxe and mining hammer held, in the
// hotbar or the backpack.
int pickaxeTier(Player const& player);
// Seconds of one swing at an object of that kind with the hotbar as it is.
float gatherSwingSeconds(Player const& player, ObjectType kind);

// What one gathering activity has done so far at the object on its target
// tile: the refusals of an ore rock and the gains told in the final banner.
struct GatheringProgress {
    int targetX = 0;
    int targetY = 0;
    int refusals = 0;  // swings an ore rock refused for too weak a pickaxe
    int woodTotal = 0;
    int coneTotal = 0;
    int stoneTotal = 0;
    int flintTotal = 0;
    int ironOreTotal = 0;
    int oreTotal = 0;
    int berryTotal = 0;
    int fiberTotal = 0;
    // The last level-up of a tree, rock or bush, told with its final banner.
    std::string levelUpText;
};

// A resolved swing: finished ends the activity (the object fell or went, a
// tool broke, the player gave up); missed shows the miss on the bar.
struct SwingOutcome : RuleOutcome {
    bool missed = false;
};

// Resolves a completed swing at object, which stands on the progress's
// target tile: items, experience (booked as gathered), tool wear, banners,
// chips into the model's particles, wobble and fall, the object's removal
// with its respawn queued. Draws come from rng in a fixed order; the chips
// draw from the shared generator, so pass core::rng() to keep one sequence.
SwingOutcome resolveSwing(GameModel& game, core::Rng& rng, GatheringProgress& progress, WorldObject& object);

// A burst of chips from the target tile, yFrac of a tile down from its top,
// flying away from the player, into the model's particles.
void spawnGatheringChips(GameModel& game, int targetX, int targetY, ParticleKind kind, int count, float yFrac);

// Wears the first listed tool found in the hotbar, only that one; true,
// with its banner, when it broke.
bool wearFirstTool(GameModel& game, std::span<ItemType const> tools);
bool wearFirstTool(GameModel& game, std::initializer_list<ItemType> tools);

}  // namespace game

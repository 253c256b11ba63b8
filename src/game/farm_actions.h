// The four farm actions on one tile (till, plant, water, harvest): how long
// each takes with the tools in the hotbar, and what it does to the ground,
// the farm plot, the inventory, the skills and the achievements. The
// farming activity times the action and then applies it here.
#pragma once

#include <optional>

#include "game/items/item_type.h"

namespace game {

class GameModel;
class Player;
enum class FarmAction : int;

// The crop a seed grows and its growing days; any other item planted grows
// into itself in 3 days.
struct SeedCrop {
    ItemType crop;
    int days;
};
SeedCrop cropOfSeed(ItemType seed);
// The seed a harvested crop may give back; kNoItem for a crop without one.
ItemType seedOfCrop(ItemType crop);

// Whether a farming tool counts: it stands in one of the 40 hotbar slots and
// the player still holds one. Only the basic HOE, SCYTHE and SPATEN are
// asked for; farming wears no tool.
bool hasFarmTool(Player const& player, ItemType tool);

// Seconds the action takes with the tools the player has now: tilling 0.5
// with a SPATEN, 0.7 with a HOE, else 1.1; planting 0.6 with either, else
// 0.8; watering 1.4; harvesting 1.4 with a SCYTHE, else 1.8.
float farmActionDuration(Player const& player, FarmAction action);

// What the view does about an applied action: the effect to play, null for
// none. Banners are already on the HUD.
struct FarmOutcome {
    char const* sound = nullptr;
};

// Carries the action out on tile (x, y) at once: the ground, the farm plot,
// the inventory, FARMING experience, the banners (with level-ups) and, for a
// harvest, the achievements. A plant without a seed, or without the seed in
// the inventory, and a water action with no can or an empty one change
// nothing; tilling works on any tile.
FarmOutcome applyFarmAction(GameModel& game, int x, int y, FarmAction action, std::optional<ItemType> seed);

}  // namespace game

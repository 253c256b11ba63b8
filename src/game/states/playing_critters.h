// The play screen's share of the small animals: the rabbits with the hunting
// experience their trap results give, and the wild chickens with what the
// player catches and the golden rooster's coming and going.
#pragma once

namespace game {

class GameView;

// The world's rabbits for one frame; 25 HUNTING experience per rabbit caught
// in a trap and 8 per escape, each level-up shown as a gold banner.
void runRabbits(GameView& view, float dt);
// The world's wild chickens for one frame: the rooster's banners, and each
// caught chicken as an item in the backpack with its banner.
void runWildChickens(GameView& view, float dt);

}  // namespace game

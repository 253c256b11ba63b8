// Catching the small and the fast animals as the frames go by: the rabbits
// with the hunting experience their trap results give, the wild chickens
// with what the player catches and the golden rooster's coming and going,
// the horses with the rare one's coming and going, and the wild sheep with
// its banners, its reward and the press that catches it. Each posts its
// banners on the HUD.
#pragma once

namespace game {

class GameModel;
class Player;

// A running coffee or a speed potion: what catching the fast animals needs.
bool playerSpedUp(Player const& player);

// The world's rabbits for one frame; 25 HUNTING experience per rabbit caught
// in a trap and 8 per escape, each level-up shown as a gold banner.
void runRabbits(GameModel& game, float dt);
// The world's wild chickens for one frame: the rooster's banners, and each
// caught chicken as an item in the backpack with its banner.
void runWildChickens(GameModel& game, float dt);
// The horses for one frame; the spotted horse's coming and going (uncaught)
// as banners.
void runHorses(GameModel& game, float dt);
// The wild sheep for one frame: spotted, escaped and caught banners, and a
// caught sheep as a white sheep in the backpack.
void runWildSheep(GameModel& game, float dt);
// A press at the screen point (over the world's camera) on the wild sheep
// catches it when the player is sped up and stands within two tiles of it;
// the next frame's runWildSheep hands it over. True when the press was used
// up.
bool catchWildSheepAt(GameModel& game, float sx, float sy);

}  // namespace game

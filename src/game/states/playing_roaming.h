// The play screen's share of the wild horses and the wild sheep: the rare
// horse's and the sheep's banners, the caught sheep's reward, and the tap
// that catches the sheep.
#pragma once

namespace game {

class GameView;
class Player;

// A running coffee or a speed potion: what catching the fast animals needs.
bool playerSpedUp(Player const& player);

// The horses for one frame; the spotted horse's coming and going (uncaught)
// as banners.
void runHorses(GameView& view, float dt);
// The wild sheep for one frame: spotted, escaped and caught banners, and a
// caught sheep as a white sheep in the backpack.
void runWildSheep(GameView& view, float dt);
// A press at the screen point on the wild sheep catches it when the player
// is sped up and stands within two tiles of it; the next frame's update
// hands it over. True when the press was used up.
bool catchWildSheepAt(GameView& view, float sx, float sy);

}  // namespace game

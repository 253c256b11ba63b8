// One farm action on one tile: tilling, planting a seed, watering or
// harvesting. A small bar over the tile fills while it runs; when the
// action's time has passed it is carried out once, and the activity ends.
#pragma once

#include <optional>

#include "game/items/item_type.h"
#include "game/substates/sub_state.h"

namespace game {

class GameView;
enum class FarmAction : int;

class FarmingSubState : public SubStateBase {
public:
    FarmingSubState(GameView& view, int x, int y, FarmAction action, std::optional<ItemType> seed);

    // Counts the time; in the frame it first reaches the action's duration,
    // however long that frame was, the action is applied and the activity
    // is done.
    void update(float dt) override;
    // The progress bar along the tile's lower edge, in the action's colour.
    void draw(gfx::Canvas& canvas, gfx::Paint& paint) override;
    char const* name() const override { return "Farming"; }

    // Asked anew every frame and by every draw, so a tool put into the
    // hotbar (or sold) mid-action changes the time at once.
    float actionDuration() const;
    // Carries the action out: tile, plot, inventory, experience, banners,
    // sound.
    void applyAction();
    // A tool counts from any of the 40 hotbar slots while the player holds one.
    bool hasTool(ItemType tool) const;
    bool hasSpaten() const;

    GameView& view;
    int tileX;
    int tileY;
    FarmAction action;
    std::optional<ItemType> seed;  // of a plant action
    float elapsed = 0.0f;
};

}  // namespace game

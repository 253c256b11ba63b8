// Fishing at one water tile: the player stands still while each cast runs
// its time and then lands a fish by itself, until the spot has given its
// catches, the rod breaks or leaves the hotbar, or a press ends it.
#pragma once

#include <optional>

#include "game/items/item_type.h"
#include "game/substates/sub_state.h"

namespace game {

class GameView;

class FishingSubState : public SubStateBase {
public:
    // Takes the spot's catches from the FISHING level and starts the first
    // cast with the best rod in the hotbar.
    FishingSubState(GameView& view, int x, int y);

    void update(float dt) override;
    void draw(gfx::Canvas& canvas, gfx::Paint& paint) override;
    // A press (down) ends fishing, also during the rest after a catch; a
    // second finger does not.
    bool onTouch(input::MotionEvent const& e) override;
    char const* name() const override { return "Fishing"; }

    std::optional<ItemType> bestRod() const;
    // A new cast timed by the best rod now in the hotbar; with none left
    // nothing changes, and the next update ends fishing.
    void resetCast();
    // Lands one fish with rod, wears the rod, and rests or finishes: the
    // spot is empty, or the rod broke.
    void landCatch(ItemType rod);

    GameView& view;
    int tileX;
    int tileY;
    int totalCatches;  // catches this spot gives
    int caught = 0;
    float waited = 0.0f;    // seconds of the current cast
    float castTime = 5.0f;  // seconds a cast takes
    float pause = 0.0f;     // rest after a catch; nothing advances meanwhile
    float bobPhase = 0.0f;  // radians
    float biteTimer = 0.0f; // the float shows the bite while above 0
    // The rod that made the current cast: it lands the catch and wears, so a
    // better rod put in meanwhile only counts from the next cast on.
    ItemType castRod = kNoItem;
};

}  // namespace game

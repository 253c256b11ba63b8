// Felling a tree, breaking a rock or an ore rock, picking a bush, a wild
// crop, a mushroom or a flower: the player swings (or crouches) in timed
// swings while a bar over the object fills; each completed swing is resolved
// by the gathering rules of the model (resolveSwing), whose outcome either
// lets the next swing start or ends the activity.
#pragma once

#include "game/gathering_rules.h"
#include "game/substates/sub_state.h"

namespace game {

class GameView;
class WorldObject;

class GatheringSubState : public SubStateBase {
public:
    // For the object covering tile (x, y); nothing happens before the first
    // update. The object is looked up afresh whenever it is needed.
    GatheringSubState(GameView& view, int x, int y);

    // One frame: pose, bar progress, and at the end of a swing its outcome.
    // Ends silently when the object is gone or falling.
    void update(float dt) override;
    // The hit and progress bar over the object.
    void draw(gfx::Canvas& canvas, gfx::Paint& paint) override;
    // Lowers the tool and straightens the figure; facing and swing progress
    // stay as they were.
    void onExit() override;
    char const* name() const override { return "Gathering"; }

    // Seconds of one swing at the object as the hotbar is now; 1.2 with no
    // object on the target tile.
    float gatherDuration() const;

    // Resolves a completed swing at the object by the model's rules and plays
    // its outcome; true lets the next swing start, false ends the activity.
    bool finishHit(WorldObject& object);

    GameView& view;
    // The target tile and what the swings so far have gained.
    GatheringProgress progress;
    float swingTime = 0.0f;  // seconds into the current swing
    float missFlash = 0.0f;  // seconds the bar still shows a miss
};

}  // namespace game

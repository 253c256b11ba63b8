// The rule half of a frame of play: the player's buffs, cooldowns and
// regeneration, the teleport's timing, the clock with its hand-over to the
// model and the day change, and the timers of the autosave, the hurt flash
// and the attack report. The play screen runs it first in every frame and
// acts on what it reports.
#pragma once

#include <optional>

#include "game/day_change.h"

namespace game {

class GameModel;

// The clocks of a game in play, kept by the play screen from frame to frame.
struct PlayClock {
    // The teleport: the screen fades out, the player moves at the middle,
    // and it fades back in by the end, in seconds.
    static constexpr float kTeleportMoveAt = 0.75f;
    static constexpr float kTeleportEndsAt = 1.5f;

    float timeOfDay = 600.0f;  // the master clock: seconds into the current day
    float autosaveTimer = 0.0f;
    // Natural regeneration: the quick half and the slow half add to one
    // timer, so the safe zone's short period and the slow one elsewhere race.
    float regenTimer = 0.0f;
    float regenBuffTimer = 0.0f;
    // While the hurt flash runs no hurt banner repeats and the slow
    // regeneration waits.
    float hurtFlashTimer = 0.0f;
    // Counts down from the last attack report; runs only while the game is
    // in view.
    float attackAlertTimer = 0.0f;
    bool teleportActive = false;
    bool teleportMoved = false;
    float teleportTimer = 0.0f;  // 0 .. kTeleportEndsAt of the running fade
    int teleportX = 0;
    int teleportY = 0;
};

// What the screens around the play screen mean for this frame.
struct PlayFrame {
    bool fightOpen = false;  // a fight is on top: no natural regeneration
    bool inView = true;      // the play screen is on top: the attack report's timer runs
};

// What the view does after the step.
struct PlayStep {
    // The report of the day change run in this step (it has saved on its own).
    std::optional<DayChangeReport> dayChange;
    // The minute of the autosave is up: the view saves into the automatic
    // slot with the clock as it stands now. The save icon is already lit.
    bool autosaveDue = false;
};

// One frame of dt seconds, in this order: buffs and coffee run down, the
// regeneration buff heals 1 every 10 s, cooldowns run down, natural
// regeneration (quick in the safe zone, slow elsewhere, none while a fight is
// open or the hurt flash runs), a waiting teleport request starts the fade
// and the player moves at its middle, a waiting time of day is taken, the
// clock runs (HUD day fraction, season and blend), at most one day change,
// the clock is handed to the model, the autosave minute, the save icon, the
// hurt flash and (in view) the attack report's timer. Needs a world and a
// player; without them nothing happens.
PlayStep advancePlay(GameModel& game, PlayClock& clock, float dt, PlayFrame frame);

}  // namespace game

// The rule half of a frame of play, in the steps the play screen runs in
// this order between its own view work: the start of the frame (buffs,
// cooldowns, regeneration, the teleport's timing, the clock and the day
// change, the timers of the autosave, the hurt flash and the attack report),
// the creatures (their bites, the hurt banner, the attack report, the fight
// one of them starts), the guard dog, the crafting stations and the player's
// frame with death. Each step changes the model and tells the screen what to
// play or open; the starter seeds of a game entered come from here too.
#pragma once

#include <optional>
#include <vector>

#include "game/combat_outcome.h"
#include "game/day_change.h"
#include "game/rule_outcome.h"

namespace core {
class Rng;
}

namespace game {

class GameModel;
class WorldObject;

// The clocks of a game in play, kept by the play screen from frame to frame.
struct PlayClock {
    // The teleport: the screen fades out, the player moves at the middle,
    // and it fades back in by the end, in seconds.
    static constexpr float kTeleportMoveAt = 0.75f;
    static constexpr float kTeleportEndsAt = 1.5f;

    float timeOfDay = kNewGameTimeOfDay;  // the master clock: seconds into the current day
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
    // The tile of the building last reported as attacked.
    int attackAlertX = -9999;
    int attackAlertY = -9999;
    // Until the next check for a groan or a rattle of the night's mobs.
    float nightSoundTimer = 3.0f;
    // The game-over screen was asked for this death.
    bool gameOverShown = false;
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

// What the creatures' frame asks of the view.
struct CreatureStep {
    RuleOutcome outcome;  // the sounds: a coil's zap, the night's groan or rattle
    // A fight to open. Its frame's bites are the fight's business: the
    // player took none of them.
    FightRequest fight;
};

// The creatures' frame: wolves, bears, boars, beavers and deer move and
// bite (a rider is out of their sight), with the night on skeletons and
// zombies too, each building they hit reported (reportAttack) and one they
// destroyed bannered; the coils zap; every 4 to 9 s a groan while zombies
// are about, else a rattle of bones (with no mob about the next check comes
// in a second). Then a player on foot meets the fight in reach
// (fightInReach); without one the bites of the frame are taken, with the
// hurt banner and flash at most once per flash (0.6 s).
CreatureStep advanceCreatures(GameModel& game, core::Rng& rng, PlayClock& clock, float dt);

// Tells the player which building was attacked and in which direction: the
// same building once in 30 s (the timer runs while the game is in view),
// another one at once. Null: nothing.
void reportAttack(GameModel& game, PlayClock& clock, WorldObject const* building);

// A guard dog owned but missing is made at its home (a home never set is
// taken from where the player stands; one missing only its row borrows the
// player's row for this dog alone); then the dog's frame. Its bark is heard
// only from within the view grown by a tile on every side.
RuleOutcome advanceGuardDog(GameModel& game, float dt);

// The hand crafting and every station's queue run; a station is busy while
// it holds a job (set before its queue runs). Each finished job leaves its
// result, banner and sounds; the sounds in the order to play.
std::vector<char const*> advanceCrafting(GameModel& game, core::Rng& rng, float dt);

// A living player and the HUD run their frame. A dead one stops them; true
// once per death, when the game-over screen is to open.
bool advancePlayer(GameModel& game, PlayClock& clock, float dt);

// A player entering the game without a wheat, carrot or potato seed gets 3
// wheat, 2 carrot and 1 potato seeds.
void giveStarterSeeds(GameModel& game);

}  // namespace game

// The beginner's guide: seven first steps, each with a test on the running
// game, the progress found so far and the step the panel shows. The panel
// itself is drawn by the HUD; this is its state and rules.
#pragma once

#include <cstdint>
#include <string>

namespace game {

class Player;
class SaveManager;
class World;

// The texts of one step as shown.
struct TutorialStep {
    std::string title;
    std::string detail;
    std::string shortText;
};

// What the step tests look at in a running game: the player, the world and
// whether the save slot in use holds a save.
struct TutorialScene {
    Player const& player;
    World const& world;
    SaveManager const& saves;
    int saveSlot;
};

class Tutorial {
public:
    static constexpr int kStepCount = 7;

    // Runs the tests of the steps not yet done and marks those that pass,
    // with the earlier steps they imply. Marks are never taken back, so once
    // everything is done this costs one comparison.
    void evaluate(TutorialScene const& scene);
    int stepCount() const { return kStepCount; }
    // The picked step, or else the first step not done (6 when all are).
    int shownIndex(TutorialScene const& scene);
    // Page one step back or forward; from then on the picked step is shown.
    void showPrev(TutorialScene const& scene);
    void showNext(TutorialScene const& scene);
    // Fills the texts of step index; false, leaving *out alone, outside 0..6.
    bool stepAt(int index, TutorialStep* out) const;
    // The step to show; false while the panel is closed, or when it follows
    // progress and everything is done.
    bool current(TutorialScene const& scene, TutorialStep* out);
    // Evaluates, then the number of leading done steps plus one, at most 7.
    int stepIndex(TutorialScene const& scene);
    // A new game: nothing is done yet and the panel follows progress from
    // the first step again. Folded and closed are the player's settings and
    // stay as they are.
    void startOver();

    int pickedIndex = -1;  // -1: follow the player's progress
    bool expanded = true;  // the panel shows the long explanation
    bool hidden = false;   // the player closed the panel
    std::uint32_t doneMask = 0;  // bit i: step i was found done
};

}  // namespace game

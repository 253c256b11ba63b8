// What the quest giver and the quest log share: the tappable quest buttons,
// the requirement lines with their bars, a button with a shrinking label and
// the touch flow of a list panel (drag in the list, tap on a button), which
// the job board's list follows too.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/gui/list_band.h"
#include "game/gui/rect.h"
#include "game/quest_manager.h"

namespace gfx {
class Canvas;
class Paint;
}  // namespace gfx

namespace input {
class MotionEvent;
}

namespace game {

class OverlayPanel;
class Player;
struct ScrollHelper;

namespace questrows {

// A button of the last drawn frame with the quest it acts on.
struct QuestButton {
    Quest quest;
    gui::Rect rect;
};

// The first button that takes a tap at (x, y): inside its rectangle and
// inside the visible list band, so a row scrolled under the header or below
// the list is never pressed. Null when none does.
Quest const* buttonAt(std::vector<QuestButton> const& buttons, gui::ListBand const& band, float x, float y);

// Sizes (in units) and colours of the requirement lines of one screen.
struct LineStyle {
    float height;        // of one line
    float textLeft;      // name and bar, from the row's left
    float iconSize;
    float nameSize;
    float progressSize;
    std::uint32_t progressColour;  // have / count while not met
    std::uint32_t barTrack;
};

// The lines of quest's requirements from baseline lineY; the area runs from
// x + textLeft to areaRight. The caller holds the row's text box. A line counts as met when the player holds the
// count, or always with allMet. Returns the baseline after the last line.
float drawRequirementLines(gfx::Canvas& canvas, gfx::Paint& paint, Quest const& quest, Player const& player,
                           bool allMet, float x, float areaRight, float lineY, float u, LineStyle const& style);

// A filled button with an optional top strip and a centred label that
// starts at 1.4u and shrinks by 0.9 while wider than fitFrac of the button
// and above the readable floor, then is cut with "…"; its baseline lies at
// labelFrac of the height, and the label is drawn for the button's box.
struct ButtonLook {
    std::uint32_t fill;
    std::uint32_t strip;  // 0: none
    float stripHeight;
    std::uint32_t labelColour;
    float labelFrac;
    float fitFrac;
};
void drawButton(gfx::Canvas& canvas, gfx::Paint& paint, gui::Rect const& r, std::string const& label, float u,
                ButtonLook const& look);

// The touch flow of a list panel: a press inside the band starts a scroll,
// a release after a drag ends there, and the panel's close button takes the
// release of a press that began on it. feed is true for a release that is a
// tap the close button did not take; the screen then tests its own buttons
// at that point.
class ListTouch {
public:
    // Where a list keeps a flow of its own; both off for the quest lists.
    struct Options {
        // The close button is asked first, also by a release that ends a
        // drag; otherwise only a tap reaches it.
        bool closeBeforeDrag = false;
        // A cancel ends the drag as a release does (a fling may go on) and
        // presses nothing. Otherwise a cancel is not looked at: the next
        // press starts afresh anyway.
        bool cancelEndsDrag = false;
    };

    ListTouch() = default;
    explicit ListTouch(Options options) : options(options) {}

    bool feed(input::MotionEvent const& event, OverlayPanel& panel, ScrollHelper& scroll);

    gui::ListBand band;  // as last drawn

private:
    Options options;
    bool inList = false;
};

}  // namespace questrows

}  // namespace game

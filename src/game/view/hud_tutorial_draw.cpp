// The tutorial panel at the bottom right of the HUD: the step shown with its
// number, title and explanation, or collapsed to a one-line hint, with the
// buttons that page, collapse and close it.
#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "game/gui/fit_text.h"
#include "game/hud.h"
#include "game/tutorial.h"
#include "game/view/game_view.h"
#include "game/view/hud_draw.h"
#include "game/view/paint_shapes.h"
#include "gfx/canvas.h"
#include "gfx/paint.h"
#include "gfx/text.h"

namespace game {

namespace {

using shapes::fillBox;
using shapes::outlineBox;
using shapes::text;

constexpr std::uint32_t kButtonFill = 0xb4283c23u;
constexpr std::uint32_t kGlyph = 0xffbee1afu;
// The same RGB as kGlyph at alpha 0x5a, about a third as strong; it marks a page button that has
// no step to go to.
constexpr std::uint32_t kGlyphFaint = 0x5abee1afu;
constexpr float kShrink = 0.92f;

// glyphShare and baselineShare are shares of the side b, so a button scales as a whole: with b =
// 10, shares of 0.7 and 0.75 give a text size of 7 and a baseline 7.5 below the top edge.
void drawButton(gfx::Canvas& canvas, gfx::Paint& paint, char const* glyph, float x, float y, float b,
                float glyphShare, float baselineShare, std::uint32_t colour) {
    fillBox(canvas, paint, kButtonFill, x, y, x + b, y + b);
    text(canvas, paint, gui::square(x, y, b), glyph, x + 0.5f * b, y + baselineShare * b, glyphShare * b, colour, gfx::Paint::Center);
}

}  // namespace

float tutorialTextSize(gfx::Paint& paint, std::string const& line, float start, float room, float floor) {
    return gui::fitTextSize(paint, line, start, room, floor, kShrink);
}

void drawTutorial(HUD const&, gfx::Canvas& canvas, gfx::Paint& paint, GameView& view, float vw, float vh,
                  float u) {
    HudLayout& layout = view.hudLayout;
    // All five rectangles are cleared before the early returns below, so a frame without the
    // panel, or with it collapsed, keeps no button areas from an earlier frame.
    layout.tutorialPanel = layout.tutorialToggleBtn = layout.tutorialCloseBtn = {};
    layout.tutorialPrevBtn = layout.tutorialNextBtn = {};
    if (!view.player || !view.world) return;
    Tutorial& tutorial = view.tutorial;
    TutorialScene const scene{*view.player, *view.world, view.saveManager, view.saveSlot};
    TutorialStep step;
    if (!tutorial.current(scene, &step)) return;

    bool const expanded = tutorial.expanded;
    float const textSize = 3.2f * u;
    float w, h;
    std::vector<std::string> lines;
    if (expanded) {
        w = std::min(78.0f * u, 0.34f * vw);
        // Set before wrapping, because wrapText measures with the paint's size and the lines are
        // drawn at textSize further down. The wrap width leaves 2u free on both sides, which
        // matches textX.
        paint.textSize = textSize;
        lines = gfx::wrapText(paint, step.detail, w - 4.0f * u);
        h = 4.0f * u * 1.6f + 4.0f * u + static_cast<float>(lines.size()) * 1.35f * textSize;
    } else {
        w = std::min(66.0f * u, 0.3f * vw);
        h = 2.0f * u * 1.6f + textSize * 1.5f;
    }
    // Above the bottom-right buttons; upright, the hotbar reaches under the
    // panel's corner, so the panel stands above the hotbar and the selected
    // item's name over it.
    float const x = vw - w - 3.0f * u;
    float bottom = vh - 18.0f * u;
    // Applies only to a view taller than wide, and only once the strip has a pitch; otherwise the
    // bottom stays 18u above the view's edge. min moves the panel up, never down.
    if (vh > vw && layout.hotbarStrip.pitch > 0.0f) bottom = std::min(bottom, layout.hotbarStrip.top - 7.0f * u);
    float const y = bottom - h;
    // Stored as position and size, while fillBox and outlineBox take the right and bottom edges.
    layout.tutorialPanel = {x, y, w, h};
    fillBox(canvas, paint, 0xd7161e14u, x, y, x + w, y + h);
    outlineBox(canvas, paint, 0xff78be5au, 0.7f * u, x, y, x + w, y + h);

    // The buttons are placed from the right edge leftwards, each from the one before. With b =
    // 3.8u, close starts 4.8u inside the panel's right edge and toggle another 4.6u to its left.
    float const b = 0.95f * 4.0f * u;
    float const by = y + 0.8f * u;
    float const closeX = x + w - b - u;
    float const toggleX = closeX - 0.8f * u - b;
    layout.tutorialCloseBtn = gui::square(closeX, by, b);
    layout.tutorialToggleBtn = gui::square(toggleX, by, b);
    drawButton(canvas, paint, expanded ? "–" : "+", toggleX, by, b, 0.7f, 0.75f, kGlyph);
    drawButton(canvas, paint, "×", closeX, by, b, 0.7f, 0.75f, kGlyph);

    float const textX = x + 2.0f * u;
    if (!expanded) {
        // The room for the hint ends 1u before the toggle button. The size is fitted first and the
        // text then cut to the same room.
        float const size = tutorialTextSize(paint, step.shortText, textSize, toggleX - u - textX, kHudReadableUnits * u);
        std::string const shortText = gui::ellipsize(paint, step.shortText, toggleX - u - textX);
        text(canvas, paint, {textX, y, toggleX - u - textX, h}, shortText, textX, y + 0.68f * h, size, 0xffd7f0c8u);
        return;
    }

    int const shown = tutorial.shownIndex(scene);
    int const count = tutorial.stepCount();
    float const nextX = toggleX - b - 0.8f * u;
    float const prevX = nextX - b - 0.6f * u;
    layout.tutorialPrevBtn = gui::square(prevX, by, b);
    layout.tutorialNextBtn = gui::square(nextX, by, b);
    // At the first or last step only the glyph's colour changes: the rectangle is recorded all the
    // same, so whoever handles the click has to deal with the ends.
    drawButton(canvas, paint, "◀", prevX, by, b, 0.6f, 0.72f, shown > 0 ? kGlyph : kGlyphFaint);
    drawButton(canvas, paint, "▶", nextX, by, b, 0.6f, 0.72f, shown < count - 1 ? kGlyph : kGlyphFaint);

    // The range test has to come before the shift, since shifting a 32-bit value by a negative
    // count or by 32 and more is undefined. A step with index 32 or higher is therefore shown as
    // not done.
    bool const done = shown >= 0 && shown < 32 && (tutorial.doneMask & (1u << shown)) != 0;
    // The index counts from 0 and the header from 1: index 2 of 9 steps reads "3/9".
    std::string const header = std::to_string(shown + 1) + "/" + std::to_string(count) + "  " +
                               (done ? "✅ " : "") + step.title;
    float const headerSize = tutorialTextSize(paint, header, 4.0f * u, prevX - u - textX, kHudReadableUnits * u);
    std::string const headerShown = gui::ellipsize(paint, header, prevX - u - textX);
    text(canvas, paint, {textX, y, prevX - u - textX, 2.0f * u + 1.6f * 4.0f * u}, headerShown, textX, y + 6.0f * u, headerSize, done ? 0xff78c86eu : 0xff96dc78u);

    // The first baseline lies 11.6u below the panel's top. With three lines the last is at 20.24u
    // of 23.36u, and the 3.12u left below it are the same for any number of lines.
    float baseline = y + 2.0f * u + 1.6f * 4.0f * u + textSize;
    gui::Rect const body{x, y, w, h};
    for (std::string const& line : lines) {
        text(canvas, paint, body, line, textX, baseline, textSize, 0xffcde1c3u);
        baseline += 1.35f * textSize;
    }
}

}  // namespace game

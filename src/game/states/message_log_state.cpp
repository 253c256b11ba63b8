// The message log, newest entry first: each with its day and time, wrapped
// in its own colour; a button empties the log without asking.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "game/gui/rect.h"
#include "game/gui/scroll_helper.h"
#include "game/hud.h"
#include "game/message_log.h"
#include "game/states/panel_styles.h"
#include "game/states/scrolled_panel_screen.h"
#include "game/states/states.h"
#include "game/view/game_state.h"
#include "game/view/boxed_line.h"
#include "game/view/game_view.h"
#include "game/view/log_line_cache.h"
#include "game/view/overlay_panel.h"
#include "game/view/paint_shapes.h"
#include "game/view/screen_close.h"
#include "gfx/canvas.h"
#include "gfx/input.h"
#include "gfx/paint.h"
#include "i18n/i18n.h"

namespace game {

namespace {

using shapes::fillBox;
using shapes::outlineBox;
using shapes::text;

// Used only in the count line's text; no code here trims the log to it, so the text holds only
// while the log keeps the same limit.
constexpr int kShownMax = 1000;

// "Tag 3 · 12:00"; the minute of the day is truncated.
std::string stamp(LogEntry const& e) {
    // The time is a fraction of the day: 0.73 gives minute 1051, shown as 17:31. A value of 1.0
    // would read 24:00.
    int const m = static_cast<int>(e.time * 24.0f * 60.0f);
    char clock[16];
    std::snprintf(clock, sizeof clock, "%02d:%02d", m / 60, m % 60);
    return i18n::tr("hud.day", "Tag") + " " + std::to_string(e.day) + " · " + clock;
}

// Each draw stores the button's rectangle and the scroll range, and touches are tested against
// what the last draw stored.
class MessageLogState : public ScrolledPanelScreen {
public:
    // The title is translated once, at construction, while the other texts are translated on each
    // draw.
    explicit MessageLogState(GameView& view)
        : ScrolledPanelScreen(view, "MessageLog",
                              panelStyle(PanelStyle::MessageLog, "📜 " + i18n::tr("log.title", "Meldungen"))) {}
    void onEnter() override {
        scroll.reset();
        panel.playOpenSound();
    }

    bool onTouch(input::MotionEvent const& event) override {
        float const x = event.x(), y = event.y();
        switch (event.action) {
            case input::kActionDown:
                // The button, the scroll and the panel all hear of the press; which one acts is
                // settled only on release.
                clearPressed = clearRect.contains(x, y);
                scroll.onDown(y);
                panel.checkPressedDown(x, y);
                break;
            case input::kActionMove: scroll.onMove(y); break;
            case input::kActionUp: onUp(x, y); break;
            default: break;
        }
        return true;
    }

    void draw(gfx::Canvas& canvas, gfx::Paint& paint) override;

private:
    void onUp(float x, float y) {
        // Taken and reset first, so that every way out below leaves the button released.
        bool const pressed = clearPressed;
        clearPressed = false;
        // A gesture the scroll claims ends here, so a drag that began on the button neither
        // empties the log nor closes the panel.
        if (scroll.onUp()) return;
        if (pressed && clearRect.contains(x, y)) {
            view.hud.log.clear();
            // Drawing an empty log returns before the cache is updated, so without this the old
            // lines would stay held.
            lineCache.clear();
            scroll.reset();
            view.soundManager.play("ui_close");
            return;
        }
        panel.handleClose(x, y);
    }
    void drawClearButton(gfx::Canvas& canvas, gfx::Paint& paint, bool empty);

    LogLineCache lineCache;
    gui::Rect clearRect;
    bool clearPressed = false;
};

void MessageLogState::draw(gfx::Canvas& canvas, gfx::Paint& paint) {
    float const top = panel.drawPanel(canvas, paint);
    float const px = panel.x, py = panel.y, pw = panel.w, ph = panel.h, u = panel.ui.unit;
    MessageLog const& log = view.hud.log;
    std::size_t const n = log.entries.size();

    float const y1 = top + 2.0f * u;
    float const floor = gui::smallestTextSize(panel.ui);
    boxed::line(canvas, paint, {px + 4.0f * u, top, pw - 8.0f * u, y1 + 1.25f * u - top},
                i18n::tr("log.count", "{{a}} von höchstens {{b}} Meldungen",
                         {{"a", i18n::formatInt(static_cast<std::int64_t>(n))}, {"b", i18n::formatInt(kShownMax)}}),
                px + pw / 2.0f, y1, 1.75f * u, 0xff8c9bb4u, gfx::Paint::Center, floor);
    fillBox(canvas, paint, 0xff7896c8u, px + 4.0f * u, y1 + 1.25f * u, px + pw - 4.0f * u, y1 + 1.6f * u);

    // Set before the list, whose bottom edge is measured from it, and before the early return, so
    // the button can be hit on an empty log too.
    clearRect = {px + pw / 2.0f - 8.5f * u, py + ph - 6.5f * u, 17.0f * u, 4.5f * u};
    float const T = y1 + 3.0f * u, L = px + 3.0f * u, R = px + pw - 3.5f * u, B = clearRect.y - 1.5f * u;
    if (n == 0) {
        boxed::line(canvas, paint, {L, T, R - L, B - T}, i18n::tr("log.empty", "Noch nichts passiert."),
                    px + pw / 2.0f, T + 5.0f * u, 1.8f * u, 0xff5a6478u, gfx::Paint::Center, floor);
        // The empty case skips the range computed below, so a range left from a longer list is
        // cleared here.
        scroll.maxOffset = 0.0f;
        scroll.offset = 0.0f;
        drawClearButton(canvas, paint, true);
        return;
    }

    // The text column starts 16.5 units in, leaving room for the stamp, and stops one unit short
    // of the row's edge: a panel 60 units wide wraps at 39.
    float const xt = px + 16.5f * u, wm = R - xt - u, size = 1.7f * u;
    // Has to run before the line counts and lines are read, with the same size the text is drawn
    // in, or the wrapped lines would not match their column.
    lineCache.update(log, paint, wm, size);
    float const lh = 2.2f * u, pd = 1.1f * u, g = 0.6f * u;
    // Must agree with the heights the loop steps by. Three entries of 1, 2 and 1 lines take 4 *
    // 2.2 + 3 * 2.8 = 17.2 units, the gap after the last row included.
    float const content = static_cast<float>(lineCache.rowLines()) * lh + static_cast<float>(n) * (2.0f * pd + g);
    scroll.maxOffset = std::max(0.0f, content - (B - T));
    // The content can shrink between draws, so the old offset is pulled back into range.
    scroll.offset = std::clamp(scroll.offset, 0.0f, scroll.maxOffset);

    canvas.save();
    canvas.clipRect(px + 1.25f * u, T, px + pw - 1.25f * u, B);
    float yr = T - scroll.offset;
    for (std::size_t i = 0; i < n && i < lineCache.size(); ++i) {
        LogEntry const& e = log.entries[i];
        auto const& lines = lineCache.lines(i);
        // An entry without lines still gets the height of one, which its stamp needs.
        float const h = static_cast<float>(std::max<std::size_t>(1, lines.size())) * lh + 2.0f * pd;
        if (yr + h >= T && yr <= B) {
            // Shaded by the entry's index, not its place on screen, so a row keeps its shade while
            // scrolling.
            fillBox(canvas, paint, i % 2 == 0 ? 0x5a161c28u : 0x5a10141eu, L, yr, R, yr + h);
            fillBox(canvas, paint, e.colour, L, yr, L + 0.6f * u, yr + h);
            // Baseline of the stamp and of the first text line alike; further lines follow one
            // line height apart.
            float const base = yr + pd + 0.78f * lh;
            // The stamp keeps to its column left of the wrapped lines.
            boxed::line(canvas, paint, {L + 0.6f * u, yr, xt - u - L - 0.6f * u, h}, stamp(e), L + 1.25f * u, base,
                        1.45f * u, 0xff6e7d96u, gfx::Paint::Left, floor);
            gui::Rect const body{xt - 0.5f * u, yr, R - xt + 0.5f * u, h};
            for (std::size_t k = 0; k < lines.size(); ++k)
                text(canvas, paint, body, lines[k], xt, base + static_cast<float>(k) * lh, size, e.colour);
        }
        // Advances for rows skipped above the band too, since the later positions build on it.
        yr += h + g;
        if (yr > B) break;  // rows below the visible band are not visited
    }
    // The clear button lies below the clipped band and would not show with the clip still set.
    canvas.restore();
    if (content > B - T)
        scroll.drawIndicator(canvas, paint, px + pw - 2.5f * u, T, u, B - T, content, 0xa07896c8u, 0x28ffffffu,
                             5.0f * u);
    drawClearButton(canvas, paint, false);
}

void MessageLogState::drawClearButton(gfx::Canvas& canvas, gfx::Paint& paint, bool empty) {
    float const u = panel.ui.unit;
    gui::Rect const& r = clearRect;
    // Being empty outranks being pressed, so the button stays dim under a finger when there is
    // nothing to remove.
    std::uint32_t fill = 0xff2e1e22u;
    if (empty) fill = 0x5a1e222cu;
    else if (clearPressed) fill = 0xff5a2828u;
    fillBox(canvas, paint, fill, r.x, r.y, r.right(), r.bottom());
    outlineBox(canvas, paint, empty ? 0xff373c46u : 0xffbe6e64u, 0.25f * u, r.x, r.y, r.right(), r.bottom());
    boxed::line(canvas, paint, r, "🗑 " + i18n::tr("log.clear", "Leeren"), r.x + r.w / 2.0f, r.y + 3.06f * u,
                1.7f * u, empty ? 0xff505864u : 0xffebafa5u, gfx::Paint::Center, gui::smallestTextSize(panel.ui));
}

}  // namespace

std::unique_ptr<GameState> makeMessageLogState(GameView& view) { return std::make_unique<MessageLogState>(view); }

}  // namespace game

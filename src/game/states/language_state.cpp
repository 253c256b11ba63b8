// The language list: every language the game knows, its own name beside its
// English one. A tap switches every text at once and closes the list; the
// settings screen below stores the choice when it closes.
#include <algorithm>
#include <string>
#include <vector>

#include "game/gui/list_band.h"
#include "game/gui/rect.h"
#include "game/gui/scroll_helper.h"
#include "game/states/panel_styles.h"
#include "game/states/states.h"
#include "game/view/boxed_line.h"
#include "game/view/game_view.h"
#include "game/view/overlay_panel.h"
#include "game/view/panel_screen.h"
#include "game/view/screen_close.h"
#include "gfx/canvas.h"
#include "gfx/input.h"
#include "gfx/paint.h"
#include "i18n/i18n.h"

namespace game {

namespace {

// The screen works off its own last frame: draw() lays out the rows and keeps their rectangles and
// the visible band, and onTouch() hands a finished tap to release(), which looks the row up in
// them. The language list is fetched anew from i18n in each method, so only positions are stored
// here.
class LanguageState : public PanelScreen {
public:
    explicit LanguageState(GameView& view)
        : PanelScreen(view), panel(view, panelStyle(PanelStyle::Language, i18n::tr("settings.language", "Sprache"))) {}

    char const* name() const override { return "Language"; }

    // Only the index of the current language is noted here, because the row height and the height
    // of the visible list are not known before draw(). If no code matches, scrollToIndex stays -1
    // and draw() leaves the offset alone.
    void onEnter() override {
        panel.playOpenSound();
        std::vector<i18n::Language> const& languages = i18n::languages();
        for (std::size_t i = 0; i < languages.size(); ++i)
            if (languages[i].code == i18n::currentLanguage()) {
                scrollToIndex = static_cast<int>(i);
                break;
            }
    }

    void update(float dt) override { scroll.update(dt); }

    bool onScroll(float amount, float, float) override {
        scroll.onWheel(amount);
        return true;
    }


    // Each event passes through scroll.tapped() first, whatever its action, and only what that
    // call reports as a tap reaches release(). A press marks the close button, a cancel takes the
    // mark away again.
    bool onTouch(input::MotionEvent const& event) override {
        float const x = event.x();
        float const y = event.y();
        bool const tap = scroll.tapped(event.action, y);
        if (event.action == input::kActionDown) panel.checkPressedDown(x, y);
        if (event.action == input::kActionCancel) panel.closePressed = false;
        if (tap) release(x, y);
        return true;
    }

    void draw(gfx::Canvas& canvas, gfx::Paint& paint) override {
        float const contentTop = panel.drawPanel(canvas, paint);
        float const u = panel.ui.unit;
        float const px = panel.x;
        float const pw = panel.w;
        float const listTop = contentTop;
        float const listBottom = panel.y + panel.h - u;
        float const vh = listBottom - listTop;
        // Kept for release(), so that a tap is judged by what was on screen when it came.
        band = {listTop, listBottom};
        rowHeight = 6.0f * u;
        rowRects.clear();

        std::vector<i18n::Language> const& languages = i18n::languages();
        // The 3 u are the margins, 1.5 u above the first row and as much below the last. With u =
        // 10 and 20 languages that is 20 * 60 + 30 = 1230.
        float const contentHeight = static_cast<float>(languages.size()) * rowHeight + 3.0f * u;
        scroll.maxOffset = std::max(0.0f, contentHeight - vh);
        if (scrollToIndex >= 0) {
            // Brings the current language near the middle. For row 10 with rows of 60 and a list
            // 400 high the offset is 600 - 200 + 60 = 460, which puts the row's top 155 below the
            // top of the list. The index is then cleared, so that later frames leave the user's
            // scrolling alone.
            scroll.offset = std::max(0.0f, static_cast<float>(scrollToIndex) * rowHeight - vh / 2.0f + rowHeight);
            scrollToIndex = -1;
        }
        // Clamped before the rows are laid out, so the first frame already
        // shows the list where it stays.
        scroll.offset = std::clamp(scroll.offset, 0.0f, scroll.maxOffset);

        canvas.save();
        canvas.clipRect(px, listTop, px + pw, listBottom);
        std::string const& current = i18n::currentLanguage();
        float const x = px + 2.0f * u;
        float const w = pw - 4.0f * u;
        float const boxH = 5.4f * u;
        for (std::size_t i = 0; i < languages.size(); ++i) {
            i18n::Language const& language = languages[i];
            float const y = listTop - scroll.offset + 1.5f * u + rowHeight * static_cast<float>(i);
            // Stored before the visibility test below, since an index into rowRects must also be
            // the index of the language. Skipping hidden rows first would shift the two against
            // each other.
            rowRects.push_back({x, y, w, boxH});
            if (y + rowHeight < listTop || y > listBottom) continue;
            bool const isCurrent = language.code == current;
            paint.style = gfx::Paint::Fill;
            paint.color = isCurrent ? 0xff28465fu : 0xff162634u;
            canvas.drawRect(x, y, x + w, y + boxH, paint);
            paint.style = gfx::Paint::Stroke;
            paint.strokeWidth = std::max(0.2f * u, 1.0f);
            paint.color = isCurrent ? 0xff8cc8ffu : 0xff466e91u;
            canvas.drawRect(x, y, x + w, y + boxH, paint);
            paint.style = gfx::Paint::Fill;

            paint.textSize = 2.4f * u;
            paint.color = isCurrent ? 0xffffffffu : 0xffc8e1f5u;
            paint.align = gfx::Paint::Left;
            float const englishSize = 1.56f * u;
            float const nativeSize = paint.textSize;
            paint.textSize = englishSize;
            // Measured at the English size, hence the switch of textSize just above; the native
            // size was put aside before it. The cap at 45 % of the row leaves room for the native
            // name.
            float const englishW = std::min(paint.measureText(language.englishName), 0.45f * w);
            float const floor = gui::smallestTextSize(panel.ui);
            // The native name's box ends 1.5 u before the English one begins. With u = 10, w = 400
            // and an English width of 100 it covers 0 to 265 of the row, the English box 280 to
            // 400.
            boxed::line(canvas, paint, {x, y, w - 3.5f * u - englishW, boxH}, language.nativeName, x + 2.0f * u,
                        y + 3.6f * u, nativeSize, paint.color, gfx::Paint::Left, floor);
            boxed::line(canvas, paint, {x + w - 2.0f * u - englishW, y, englishW + 2.0f * u, boxH},
                        language.englishName, x + w - 2.0f * u, y + 3.48f * u, englishSize, 0xff82a0beu,
                        gfx::Paint::Right, floor);
            paint.align = gfx::Paint::Left;
        }
        canvas.restore();

        scroll.drawIndicator(canvas, paint, px + pw - u, listTop, 0.6f * u, vh, contentHeight, 0x785a96c8u, 0u,
                             3.0f * u);
    }

private:
    // A tap: the close button, else the row under it.
    void release(float x, float y) {
        if (panel.handleClose(x, y)) return;
        std::vector<i18n::Language> const& languages = i18n::languages();
        int const row = band.rowAt(rowRects, x, y);
        // Covers a tap beside the rows as well as rectangles from a frame whose list was longer.
        if (row < 0 || static_cast<std::size_t>(row) >= languages.size()) return;
        i18n::Language const& language = languages[static_cast<std::size_t>(row)];
        // Tapping the language already in use switches nothing and makes no click, but closes the
        // list all the same.
        if (language.code != i18n::currentLanguage()) {
            i18n::setLanguage(language.code);
            view.soundManager.play("btn_click");
        }
        view.soundManager.play(kCloseSound);
        view.states.pop();
    }

    OverlayPanel panel;
    ScrollHelper scroll;
    std::vector<gui::Rect> rowRects;
    float rowHeight = 0.0f;
    int scrollToIndex = -1;
    gui::ListBand band;  // as last drawn
};

}  // namespace

std::unique_ptr<GameState> makeLanguageState(GameView& view) { return std::make_unique<LanguageState>(view); }

}  // namespace game

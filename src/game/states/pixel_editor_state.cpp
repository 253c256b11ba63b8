// A developer screen for picking points on the player figure: the figure
// rendered into a bitmap and shown enlarged, pixels marked red with a 5 x 5
// brush, and "Fertig" copies the marked coordinates to the clipboard.
#include <SDL.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/gui/fit_text.h"
#include "game/states/pixel_editor_state.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "game/view/paint_shapes.h"
#include "game/view/panel_screen.h"
#include "game/view/player_figure.h"
#include "game/world/world.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/input.h"
#include "gfx/paint.h"
#include "i18n/i18n.h"

namespace game {

// The set is ordered by column first, so the pairs are turned round and sorted to list the points
// row by row. The marks (0,3), (2,1) and (5,1) come out as (2,1), (5,1), (0,3) under the line
// "MARKED 3 PIXELS:". An empty set gives the heading with 0 and nothing after it.
std::string markedPixelsText(std::set<std::pair<int, int>> const& marked) {
    std::vector<std::pair<int, int>> byRow;
    byRow.reserve(marked.size());
    for (auto const& [x, y] : marked) byRow.emplace_back(y, x);
    std::sort(byRow.begin(), byRow.end());
    std::string text = "MARKED " + std::to_string(marked.size()) + " PIXELS:\n";
    for (auto const& [y, x] : byRow) text += "(" + std::to_string(x) + "," + std::to_string(y) + ")\n";
    return text;
}

namespace {

constexpr std::uint32_t kBackground = 0xff121216u;
constexpr std::uint32_t kFigureGround = 0xff529448u;
// Partly transparent, with an alpha of 180 out of 255, so the figure stays visible under the
// marks.
constexpr std::uint32_t kMark = 0xb4ff1e1eu;
constexpr std::uint32_t kGrid = 0x14ffffffu;
constexpr std::uint32_t kDoneFill = 0xff288228u;
constexpr std::uint32_t kCancelFill = 0xff82281eu;
constexpr std::uint32_t kCopiedColour = 0xff50c850u;
constexpr std::uint32_t kWhite = 0xffffffffu;

// onEnter renders the figure, draw enlarges it and notes where the buttons lie, and onTouch uses
// those places. The image's own position isn't stored: draw and pixelAt both ask frame(), so a
// touch lands on the pixel seen there as long as the view's size is unchanged.
class PixelEditorState : public PanelScreen, public PixelEditorScreen {
public:
    explicit PixelEditorState(GameView& view) : PanelScreen(view, nullptr) {}
    ~PixelEditorState() override = default;

    void update(float) override {}

    void draw(gfx::Canvas& canvas, gfx::Paint& paint) override {
        float const W = view.viewWidth;
        float const H = view.viewHeight;
        shapes::fillBox(canvas, paint, kBackground, 0.0f, 0.0f, W, H);
        // Without a bitmap only the background is drawn, and the button fields keep their earlier
        // values.
        if (!bitmap) return;
        Frame const f = frame();
        float const imageW = static_cast<float>(bitmapWidth) * f.s;
        float const imageH = static_cast<float>(bitmapHeight) * f.s;
        canvas.drawBitmap(*bitmap, nullptr, SDL_FRect{f.left, f.top, imageW, imageH}, nullptr);
        for (auto const& [x, y] : marked) {
            // With a scale of 8 and the image starting at 100, column 3 covers 124 to 132.
            float const l = f.left + static_cast<float>(x) * f.s;
            float const t = f.top + static_cast<float>(y) * f.s;
            shapes::fillBox(canvas, paint, kMark, l, t, l + f.s, t + f.s);
        }
        // Below 4 units per pixel the grid lines would crowd the picture. Both loops include the
        // end value, which draws the closing line at the right and bottom edge.
        if (f.s >= 4.0f) {
            for (int c = 0; c <= bitmapWidth; ++c) {
                float const x = f.left + static_cast<float>(c) * f.s;
                shapes::fillBox(canvas, paint, kGrid, x, f.top, x + 0.5f, f.top + imageH);
            }
            for (int r = 0; r <= bitmapHeight; ++r) {
                float const y = f.top + static_cast<float>(r) * f.s;
                shapes::fillBox(canvas, paint, kGrid, f.left, y, f.left + imageW, y + 0.5f);
            }
        }
        float const hintBaseline = f.top + imageH + f.s;
        // The hint shrinks to the picture's width on narrow pictures.
        std::string const hint = i18n::tr("pixed.hint", "Klicken/ziehen = rot markieren  ({{n}} Punkte)",
                                          {{"n", std::to_string(marked.size())}});
        std::string const shownHint = gui::fitLabel(paint, hint, 0.025f * H, W - f.left - 4.0f, 0.012f * H);
        // Read after fitLabel, which leaves the size it settled on in the paint. At a height of
        // 1000 the hint starts at 25 and may shrink to 12.
        float const hintSize = paint.textSize;
        // Reaches 1.1 sizes above the baseline and 0.35 below it, room for letters with
        // descenders. The width is kept from going negative.
        gui::Rect const hintRow{f.left, hintBaseline - 1.1f * hintSize, std::max(0.0f, W - f.left - 2.0f), 1.45f * hintSize};
        shapes::text(canvas, paint, hintRow, shownHint, f.left, hintBaseline, hintSize, kWhite);

        // These fields have to be set before drawButton, which reads them, and they stay for
        // onTouch. A view of 1000 by 500 gives buttons of 180 by 25.
        buttonWidth = 0.18f * W;
        buttonHeight = 0.05f * H;
        buttonTop = hintBaseline + 0.01f * H;
        doneLeft = W - 0.18f * W - f.s;
        cancelLeft = f.left;
        drawButton(canvas, paint, doneLeft, kDoneFill, i18n::tr("pixed.done", "✓ Fertig"));
        drawButton(canvas, paint, cancelLeft, kCancelFill, i18n::tr("pixed.cancel", "✕ Abbrechen"));
    }

    bool onTouch(input::MotionEvent const& e) override {
        float const x = e.x();
        float const y = e.y();
        if (e.action == input::kActionDown) {
            pressed = true;
            // The pixel under the pointer decides for the whole brush: if it is marked the press
            // erases, otherwise it marks. Outside the image nothing is in the set, so mark is
            // true, and brush then returns without a change.
            brush(x, y, !marked.count(pixelAt(x, y)));
        } else if (e.action == input::kActionMove) {
            // A move without a press before it is ignored, and a drag only marks; erasing takes a
            // press.
            if (pressed) brush(x, y, true);
        } else if (e.action == input::kActionUp) {
            // The buttons act on release, wherever the press began.
            pressed = false;
            // Before the first draw with a bitmap the buttons have no place.
            if (buttonHeight > 0.0f && y >= buttonTop && y <= buttonTop + buttonHeight) {
                if (x >= doneLeft && x <= doneLeft + buttonWidth) {
                    // Copying comes before the pop, while the marks are certain to exist. After
                    // the pop no member is used.
                    copyToClipboard();
                    view.states.pop();
                } else if (x >= cancelLeft && x <= cancelLeft + buttonWidth) {
                    view.states.pop();
                }
            }
        }
        return true;
    }


    // Renders the figure anew; the marks stay.
    void onEnter() override {
        renderFigure();
        view.soundManager.play("ui_open");
    }

    char const* name() const override { return "PixelEditor"; }

    // A reference into this state, valid only as long as the state lives.
    std::set<std::pair<int, int>> const& marks() const override { return marked; }

private:
    struct Frame {
        float s = 1.0f;
        float left = 0.0f;
        float top = 0.0f;
    };

    // Scale and top-left corner of the enlarged image.
    Frame frame() const {
        float const W = view.viewWidth;
        float const H = view.viewHeight;
        Frame f;
        // The smaller scale wins, so the image fits both ways, and the 82 % of the height leaves
        // space below for the hint and buttons. A bitmap of 40 by 35 in a view of 800 by 1000
        // could grow 23.4 times by height but only 20 times by width, so the scale is 20.
        if (bitmapWidth >= 1 && bitmapHeight >= 1)
            f.s = std::min(0.82f * H / static_cast<float>(bitmapHeight), W / static_cast<float>(bitmapWidth));
        f.left = (W - static_cast<float>(bitmapWidth) * f.s) / 2.0f;
        f.top = 0.02f * H;
        return f;
    }

    // The bitmap pixel under a screen point, truncated toward zero, so a
    // point less than one scaled pixel left of or above the image is in
    // column or row 0.
    std::pair<int, int> pixelAt(float x, float y) const {
        Frame const f = frame();
        // With a scale of 20, left 0 and top 20, the point (50, 95) is column 2, row 3. The result
        // can lie outside the bitmap, so a caller has to check the range, as brush does.
        return {static_cast<int>((x - f.left) / f.s), static_cast<int>((y - f.top) / f.s)};
    }

    // The centre has to be inside the bitmap, and the square is cut at the borders: at (0, 0) it
    // covers columns and rows 0 to 2, nine pixels instead of 25. Marking a pixel twice changes
    // nothing, since the marks are a set.
    void brush(float x, float y, bool mark) {
        auto const [cx, cy] = pixelAt(x, y);
        if (cx < 0 || cx >= bitmapWidth || cy < 0 || cy >= bitmapHeight) return;
        for (int row = std::max(0, cy - 2); row <= std::min(bitmapHeight - 1, cy + 2); ++row)
            for (int col = std::max(0, cx - 2); col <= std::min(bitmapWidth - 1, cx + 2); ++col) {
                if (mark)
                    marked.insert({col, row});
                else
                    marked.erase({col, row});
            }
    }

    void copyToClipboard() {
        SDL_SetClipboardText(markedPixelsText(marked).c_str());
        view.hud.showBanner(
            i18n::tr("pixed.copied", "📋 {{n}} Punkte kopiert!", {{"n", std::to_string(marked.size())}}),
            kCopiedColour);
    }

    void renderFigure() {
        float const ts = view.world ? static_cast<float>(view.world->tileSize) : static_cast<float>(view.tileSize);
        // At least one pixel each way, so a tiny tile size can't ask for an empty bitmap. A tile
        // size of 32 gives 128 by 112.
        bitmapWidth = std::max(1, static_cast<int>(4.0f * ts));
        bitmapHeight = std::max(1, static_cast<int>(3.5f * ts));
        bitmap.reset(gfx::Bitmap::create(bitmapWidth, bitmapHeight));
        // The sizes are already set here, but bitmap stays null, which draw checks before using
        // it.
        if (!bitmap) return;
        gfx::Canvas canvas = bitmap->beginDraw();
        gfx::Paint paint;
        shapes::fillBox(canvas, paint, kFigureGround, 0.0f, 0.0f, static_cast<float>(bitmapWidth),
                        static_cast<float>(bitmapHeight));
        if (view.player) {
            float const k = 1.15f * view.uiUnit;
            // Half of 16k to the left of the middle, and raised by what 16k exceeds a tile. With k
            // = 2, a tile of 32 and a bitmap of 128 by 112 the figure is placed at (48, 44.8).
            drawPlayer(*view.player, view.healFlashRise, canvas, paint, static_cast<float>(bitmapWidth) * 0.5f - 8.0f * k,
                       static_cast<float>(bitmapHeight) / 2.5f - (16.0f * k - ts), k);
        }
    }

    void drawButton(gfx::Canvas& canvas, gfx::Paint& paint, float left, std::uint32_t fill, std::string const& label) {
        shapes::fillBox(canvas, paint, fill, left, buttonTop, left + buttonWidth, buttonTop + buttonHeight);
        // Narrow pictures: the label shrinks to the button (a fifth of it at
        // least), and only then is cut.
        gfx::TextBox box(canvas, left, buttonTop, left + buttonWidth, buttonTop + buttonHeight);
        std::string const shown =
            gui::fitLabel(paint, label, 0.6f * buttonHeight, 0.94f * buttonWidth, 0.2f * buttonHeight);
        shapes::text(canvas, paint, shown, left + buttonWidth / 2.0f, buttonTop + 0.7f * buttonHeight, paint.textSize,
                     kWhite, gfx::Paint::Center);
    }

    std::unique_ptr<gfx::Bitmap> bitmap;
    // Starts at 1, as renderFigure's lower limit does, so frame() has a usable size before the
    // first render.
    int bitmapWidth = 1;
    int bitmapHeight = 1;
    std::set<std::pair<int, int>> marked;  // (column, row) of the bitmap
    // True from a press to its release; it tells a drag from a bare move.
    bool pressed = false;
    // The buttons as the last draw laid them out; all 0 before it.
    float buttonTop = 0.0f;
    float buttonWidth = 0.0f;
    float buttonHeight = 0.0f;
    float doneLeft = 0.0f;
    float cancelLeft = 0.0f;
};

}  // namespace

std::unique_ptr<GameState> makePixelEditorState(GameView& view) { return std::make_unique<PixelEditorState>(view); }

}  // namespace game

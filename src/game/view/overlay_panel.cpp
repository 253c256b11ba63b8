/*
 * Draws a framed panel over the play screen and handles its touches, wheel and scrolling.
 * drawPanel works out the geometry afresh from the view's size on each call and stores it; the
 * scroll calls and the touch handlers read those stored values, so a draw has to come before them.
 * A scrolling body is drawn between beginScroll and endScroll, and the latter sets how far it may
 * scroll. A button is armed on touch down and acts only when the release also falls on it. Closing
 * and moving both pop a state off the view's stack, and moving leaves a screen request first.
 */
#include "game/view/overlay_panel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/gui/fit_text.h"
#include "game/gui/scroll_helper.h"
#include "game/view/game_view.h"
#include "game/world/world_object.h"
#include "gfx/canvas.h"
#include "gfx/color.h"
#include "gfx/input.h"
#include "gfx/paint.h"
#include "i18n/i18n.h"

namespace game {

namespace {

constexpr float kDragThreshold = 12.0f;  // pixels before a touch scrolls the body
constexpr std::uint32_t kShadowColor = 0x50000000u;
constexpr std::uint32_t kMovePressedColor = 0xff285aaau;
constexpr std::uint32_t kMoveLabelColor = 0xffa0c8ffu;

// The interface unit of a w x h view, with or without the player's size factor.
UiScale panelScale(float w, float h, float t, bool raw) {
    return raw ? UiScale(w, h, t, 1.0f) : UiScale(w, h, t);
}

}  // namespace

// The unit made here for a 1 x 1 view is only a starting value, replaced on the first drawPanel.
// The geometry also comes from there.
OverlayPanel::OverlayPanel(GameView& gameView, Config config)
    : view(gameView),
      widthFrac(config.widthFrac),
      widthFracPortrait(config.widthFracPortrait),
      heightFrac(config.heightFrac),
      heightFracPortrait(config.heightFracPortrait),
      centerVertically(config.centerVertically),
      topFrac(config.topFrac),
      dimAlpha(config.dimAlpha),
      fillColor(config.fillColor),
      borderColor(config.borderColor),
      innerBorder(config.innerBorder),
      showClose(config.showClose),
      closeColor(config.closeColor),
      closePressedColor(config.closePressedColor),
      closeGlyphColor(config.closeGlyphColor),
      showMove(config.showMove),
      moveColor(config.moveColor),
      title(std::move(config.title)),
      titleColor(config.titleColor),
      centerTitle(config.centerTitle),
      subtitle(std::move(config.subtitle)),
      subtitleColor(config.subtitleColor),
      openSound(std::move(config.openSound)),
      closeSound(std::move(config.closeSound)),
      shadow(config.shadow),
      rawUnit(config.rawUnit),
      ui(panelScale(1.0f, 1.0f, gameView.uiUnit, config.rawUnit)) {}

void OverlayPanel::playOpenSound() {
    if (!openSound.empty()) view.soundManager.play(openSound);
}

float OverlayPanel::drawPanel(gfx::Canvas& canvas, gfx::Paint& paint) {
    float const W = view.viewWidth;
    float const H = view.viewHeight;
    // Rebuilt on every draw, so a resized view or a changed interface unit takes effect at once.
    ui = panelScale(W, H, view.uiUnit, rawUnit);
    portrait = W < H;
    float const u = ui.unit;
    float const b = ui.borderWidth;

    paint.style = gfx::Paint::Fill;

    float wf, hf;
    if (portrait) {
        wf = widthFracPortrait;
        // A portrait height of 0 or less means that the landscape height serves for both.
        hf = heightFracPortrait > 0 ? heightFracPortrait : heightFrac;
    } else {
        // Landscape heights below 0.55 are stretched 1.8 times but not past 0.85: 0.4 becomes
        // 0.72, while 0.5 would become 0.9 and is cut to 0.85.
        wf = widthFrac;
        hf = heightFrac;
        // Short landscape panels would leave too little room for their content.
        if (hf < 0.55f) hf = std::min(hf * 1.8f, 0.85f);
    }
    w = wf * W;
    h = hf * H;
    x = (W - w) / 2;
    y = centerVertically ? (H - h) / 2 : topFrac * H;
    widthUnit = w / 100;
    narrow = w < 60 * u;

    // The veil and the shadow are blended over every pixel they cover, which
    // is most of a panel frame's cost on the software renderer; under an
    // opaque body neither shows, so they are laid only around it.
    bool const opaqueBody = (fillColor >> 24) == 0xffu;
    std::uint32_t const veil = gfx::argb(dimAlpha, 0, 0, 0);
    gui::Rect const body{x, y, w, h};
    if (opaqueBody) {
        dimAround(canvas, paint, W, H, body, veil);
    } else {
        paint.color = veil;
        canvas.drawRect(0, 0, W, H, paint);
    }

    if (shadow > 0) {
        float const s = shadow * u / 2;
        paint.color = kShadowColor;
        if (opaqueBody) {
            // The two strips the body leaves of its offset copy.
            canvas.drawRect(x + w, y + s, x + w + s, y + h + s, paint);
            // This strip ends at x + w because the one before already covers the corner. An
            // overlap of the translucent strips would show as a darker patch.
            canvas.drawRect(x + s, y + h, x + w, y + h + s, paint);
        } else {
            canvas.drawRect(x + s, y + s, x + w + s, y + h + s, paint);
        }
    }

    paint.color = fillColor;
    canvas.drawRect(x, y, x + w, y + h, paint);

    paint.color = borderColor;
    if (innerBorder) {
        canvas.drawRect(x, y, x + w, y + b, paint);
        canvas.drawRect(x, y + h - b, x + w, y + h, paint);
        canvas.drawRect(x, y, x + b, y + h, paint);
        canvas.drawRect(x + w - b, y, x + w, y + h, paint);
    } else {
        paint.style = gfx::Paint::Stroke;
        paint.strokeWidth = b;
        canvas.drawRect(x, y, x + w, y + h, paint);
        // Back to fill, since the buttons below are drawn with this same paint.
        paint.style = gfx::Paint::Fill;
    }

    // Six hundredths of the panel's height, held between 4 and 7 units. With u = 10, a height of
    // 600 gives 40, 1000 gives 60 and 1500 gives 70.
    closeSize = std::max(4 * u, std::min(0.06f * h, 7 * u));

    if (showClose) {
        closeX = x + w - closeSize - 3 * widthUnit;
        closeY = y + b + u;
        paint.color = closePressed ? closePressedColor : closeColor;
        canvas.drawRect(closeX, closeY, closeX + closeSize, closeY + closeSize, paint);
        canvas.reportControl(closeX, closeY, closeX + closeSize, closeY + closeSize);
        paint.color = closeGlyphColor;
        paint.textSize = 0.55f * closeSize;
        paint.align = gfx::Paint::Center;
        {
            gfx::TextBox box(canvas, closeX, closeY, closeX + closeSize, closeY + closeSize);
            canvas.drawText("✕", closeX + closeSize / 2, closeY + 0.73f * closeSize, paint);
        }
        paint.align = gfx::Paint::Left;

        // The move button hangs to the left of the close button and borrows its size, so it is
        // drawn only when that one is shown.
        if (showMove) {
            std::string const& label = i18n::tr("panel.move", "↕ Verschieben");
            // The text size has to be set before the label is measured. The extra 0.6 of the
            // button size leaves 0.3 free on each side of a translated label of any length.
            paint.textSize = 0.4f * closeSize;
            moveW = paint.measureText(label) + 0.6f * closeSize;
            moveH = closeSize;
            moveX = closeX - moveW - 2 * widthUnit;
            moveY = closeY;
            paint.color = movePressed ? kMovePressedColor : moveColor;
            canvas.drawRect(moveX, moveY, moveX + moveW, moveY + moveH, paint);
            canvas.reportControl(moveX, moveY, moveX + moveW, moveY + moveH);
            paint.color = kMoveLabelColor;
            paint.align = gfx::Paint::Center;
            gfx::TextBox box(canvas, moveX, moveY, moveX + moveW, moveY + moveH);
            canvas.drawText(label, moveX + moveW / 2, moveY + 0.7f * moveH, paint);
            paint.align = gfx::Paint::Left;
        }
        // The row's rectangle covers the move button, if there is one, and the close button with
        // the gap between them. The title's placement below reads it.
        float const rowLeft = showMove ? moveX : closeX;
        view.panelButtons = {rowLeft, closeY, closeX + closeSize - rowLeft, closeSize};
    }

    // Title and subtitle stay within the body's inner edges.
    gfx::TextBox inner(canvas, x + b, y + b, x + w - b, y + h - b);
    float line = (showClose ? closeY + closeSize : y + b + u) + 2.5f * u;
    float const textX = centerTitle ? x + w / 2 : x + 2 * u;
    if (!title.empty()) {
        paint.color = titleColor;
        // A title wider than the body shrinks until it fits.
        float const room = centerTitle ? w - 2 * b - 2 * u : x + w - b - u - textX;
        // The size chosen here stays in the paint, and both the measuring and the drawing of the
        // title below depend on it.
        gui::fitTextSize(paint, title, 4 * u, room, gui::kReadablePanelUnits * u);
        // A title reaching under the close and move buttons starts low
        // enough for its capitals to clear them.
        float const titleW = paint.measureText(title);
        float const titleLeft = centerTitle ? textX - titleW / 2 : textX;
        // showClose is tested first because the button rectangle is written in this call only when
        // the close button is shown. At the full size of 4 units, a title under the buttons moves
        // from 2.5 to 3.7 units below the row; at 2.5 units or less it stays where it was.
        if (showClose && titleLeft + titleW > view.panelButtons.x && titleLeft < view.panelButtons.right())
            line = std::max(line, view.panelButtons.bottom() + 0.8f * paint.textSize + 0.5f * u);
        if (centerTitle) paint.align = gfx::Paint::Center;
        canvas.drawText(title, textX, line, paint);
        paint.align = gfx::Paint::Left;
    }
    // This step is taken even without a title, so the content start does not depend on whether one
    // is set.
    line += 2.5f * u;
    if (!subtitle.empty()) {
        paint.color = subtitleColor;
        paint.textSize = 2 * u;
        if (centerTitle) paint.align = gfx::Paint::Center;
        canvas.drawText(subtitle, textX, line, paint);
        paint.align = gfx::Paint::Left;
        line += 2.5f * u;
    }
    contentTop = line;
    return contentTop;
}

gui::Rect OverlayPanel::bodyRect() const {
    float const b = ui.borderWidth;
    return {x + b, y + b, w - 2 * b, h - 2 * b};
}

void OverlayPanel::beginScroll(gfx::Canvas& canvas) {
    canvas.save();
    // The clip starts 2.5 units above contentTop because that value serves as a text baseline, and
    // the first line's letters rise above it.
    canvas.clipRect(x, contentTop - 2.5f * ui.unit, x + w, y + h);
    // The body is drawn at its unscrolled positions and the canvas shifts it. The state saved here
    // is given back by endScroll, so the two calls must be paired.
    canvas.translate(0, -scrollOffset);
}

void OverlayPanel::endScroll(gfx::Canvas& canvas, float contentBottom) {
    // contentBottom is the unscrolled end of the content. If it is 950 and the panel ends at 800,
    // the limit is 150, and an offset of 200 is pulled back to 150. Content that fits gives a
    // limit of 0. The corrected offset shows from the next draw on.
    maxScroll = std::max(0.0f, contentBottom - (y + h));
    scrollOffset = scrollOffset < 0 ? 0 : std::min(scrollOffset, maxScroll);
    canvas.restore();
}

void OverlayPanel::checkPressedDown(float px, float py) {
    // Both flags are set anew on each press, so an arming left by an earlier touch cannot carry
    // over.
    closePressed = showClose && closeRect().contains(px, py);
    movePressed = showMove && moveRect().contains(px, py);
}

bool OverlayPanel::handleClose(float px, float py) {
    if (!showClose) return false;
    if (closePressed && closeRect().contains(px, py)) {
        closePressed = false;
        if (!closeSound.empty()) view.soundManager.play(closeSound);
        // The pop comes last: after it, neither this method nor handleTouch touches the panel's
        // members.
        view.states.pop();
        return true;
    }
    closePressed = false;
    return false;
}

bool OverlayPanel::handleMove(float px, float py, WorldObject* object) {
    if (!showMove || !object) return false;
    if (movePressed && moveRect().contains(px, py)) {
        movePressed = false;
        if (!closeSound.empty()) view.soundManager.play(closeSound);
        // Starting from an empty request keeps fields of an earlier one from slipping through. It
        // is filled in before the pop.
        requested = ScreenRequest{};
        requested.kind = ScreenKind::Building;
        requested.objectType = object->type;
        requested.object = object;
        view.states.pop();
        return true;
    }
    movePressed = false;
    return false;
}

void OverlayPanel::onWheel(float amount) {
    // A positive amount scrolls towards the top. The inner max keeps the upper bound from falling
    // below the lower one, which std::clamp does not allow.
    scrollOffset = std::clamp(scrollOffset - amount * ScrollHelper::kWheelStep, 0.0f, std::max(0.0f, maxScroll));
}

bool OverlayPanel::handleTouch(input::MotionEvent const& event, WorldObject* object) {
    float const px = event.x();
    float const py = event.y();
    switch (event.action) {
        case input::kActionDown:
            dragging = false;
            scrolled = false;
            touchDown = true;
            // Moves are measured from the offset and height at touch down, not added up step by
            // step, so the content stays under the finger.
            dragStartOffset = scrollOffset;
            dragStartY = py;
            checkPressedDown(px, py);
            return true;
        case input::kActionMove:
            // The threshold counts only until the drag has begun; after that the finger may return
            // near its start and still scroll. From an offset of 30 and a press at 400, a move to
            // 380 exceeds 12 pixels and gives 50, if the limit allows it.
            if (!dragging && std::fabs(dragStartY - py) <= kDragThreshold) return true;
            dragging = true;
            scrollOffset = std::clamp(dragStartOffset + (dragStartY - py), 0.0f, std::max(0.0f, maxScroll));
            scrolled = true;
            return true;
        case input::kActionUp:
            // The release of the tap that opened the screen.
            if (!touchDown) return true;
            // A release that ends a scroll presses nothing, even when the finger is over a button.
            if (scrolled) {
                dragging = false;
                scrolled = false;
                return true;
            }
            dragging = false;
            if (handleClose(px, py)) return true;
            return handleMove(px, py, object);
        default:
            return true;
    }
}

void dimAround(gfx::Canvas& canvas, gfx::Paint& paint, float viewWidth, float viewHeight, gui::Rect const& hole,
               std::uint32_t colour) {
    dimAround(canvas, paint, gui::Rect{0.0f, 0.0f, viewWidth, viewHeight}, hole, colour);
}

void dimAround(gfx::Canvas& canvas, gfx::Paint& paint, gui::Rect const& area, gui::Rect const& hole,
               std::uint32_t colour) {
    paint.style = gfx::Paint::Fill;
    paint.color = colour;
    float const right = hole.x + hole.w;
    float const bottom = hole.y + hole.h;
    // The top and bottom bands take the full width and the side bands only the hole's height, so
    // no pixel is blended twice. For an area of 100 x 100 and a hole at (20, 30) of 40 x 50, the
    // sides run from 30 to 80, over 0 to 20 and 60 to 100. The sums assume that the hole lies
    // within the area.
    canvas.drawRect(area.x, area.y, area.right(), hole.y, paint);
    canvas.drawRect(area.x, bottom, area.right(), area.bottom(), paint);
    canvas.drawRect(area.x, hole.y, hole.x, bottom, paint);
    canvas.drawRect(right, hole.y, area.right(), bottom, paint);
}

}  // namespace game

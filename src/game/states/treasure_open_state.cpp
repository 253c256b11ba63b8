// Opening a treasure chest from the hotbar. The chest breaks at once or its
// loot is rolled at once; then the chest shakes, flashes and opens, the loot
// is listed above a collect button, and collecting takes the rows away one
// by one before the loot goes to the player. Keys do nothing here: a broken
// chest's OK and the end of collecting are the only ways out.
#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "core/rng.h"
#include "game/gui/rect.h"
#include "game/gui/text_box.h"
#include "game/gui/scroll_helper.h"
#include "game/player.h"
#include "game/states/panel_styles.h"
#include "game/states/requested_screen.h"
#include "game/states/states.h"
#include "game/states/treasure_open_state.h"
#include "game/treasure.h"
#include "game/view/game_view.h"
#include "game/view/overlay_panel.h"
#include "gfx/canvas.h"
#include "gfx/color.h"
#include "gfx/input.h"
#include "gfx/paint.h"
#include "i18n/i18n.h"

namespace game {

namespace {

// Decides a chest's fate on entry and then plays it out over time. onEnter rolls the break and, if
// the chest holds, the loot; from then on update drives the timeline, whose elapsed, reveal and
// rowsTaken values tell draw what to show. A tap on the collect button only starts the collecting,
// and the loot is handed over in update when the timeline reports its end. A broken chest skips
// all this: its OK uses the chest up and closes the screen. Draw also stores the button and list
// positions that onTouch tests, so touches follow the last drawn layout.
constexpr float kShakeEnd = TreasureTimeline::kShakeEnd;
constexpr float kRevealStart = TreasureTimeline::kRevealStart;

// A rectangle given by its edges, in one colour.
void fill(gfx::Canvas& canvas, gfx::Paint& paint, float l, float t, float r, float b, std::uint32_t colour) {
    // Only the colour is set, so the paint must already be in Fill style; in Stroke style this
    // would draw an outline.
    paint.color = colour;
    canvas.drawRect(l, t, r, b, paint);
}

// The colour's RGB at another alpha.
std::uint32_t withAlpha(int alpha, std::uint32_t rgb) {
    // The clamp keeps a negative or too large alpha from wrapping into another value, and the mask
    // drops any alpha already in rgb. Alpha 80 with 0xffe650 gives 0x50ffe650.
    return (static_cast<std::uint32_t>(std::clamp(alpha, 0, 255)) << 24) | (rgb & 0xffffffu);
}

void centredText(gfx::Canvas& canvas, gfx::Paint& paint, std::string const& text, float x, float y, float size,
                 std::uint32_t colour) {
    paint.color = colour;
    paint.textSize = size;
    paint.align = gfx::Paint::Center;
    canvas.drawText(text, x, y, paint);
    // Left is put back because the list draws its icons and labels without setting an alignment.
    paint.align = gfx::Paint::Left;
}

class TreasureOpenState : public GameState, public TreasureOpenScreen {
public:
    TreasureOpenState(GameView& view, int hotbarSlot)
        : view(view), hotbarSlot(hotbarSlot), panel(view, panelStyle(PanelStyle::TreasureOpen)) {
        lootScroll.slop = 12;
        lootScroll.maxFling = 1200;
        lootScroll.friction = 10;
    }

    char const* name() const override { return "TreasureOpen"; }
    int chestSlot() const override { return hotbarSlot; }

    void onEnter() override {
        // Clock, scroll and loot start afresh, so nothing from an earlier entry shows. For a
        // broken chest the loot stays empty.
        clock = TreasureTimeline{};
        lootScroll.reset();
        loot = {};
        int const luck = view.player ? view.player->luck : 0;
        // The break is rolled before the loot and from the same generator, so swapping the two
        // would change the results of a given random sequence. Without a player the luck counts as
        // 0.
        broken = rollTreasureBreak(luck, core::rng());
        if (!broken) loot = rollTreasureLoot(core::rng());
        panel.playOpenSound();
    }

    void update(float dt) override {
        // The row count tells the timeline how many rows there are to take away; it is 0 for a
        // broken chest.
        RuleOutcome const frame = clock.advance(dt, static_cast<int>(loot.entries.size()));
        playOutcomeSounds(view, frame);
        if (frame.finished) {
            // The hand-over needs the slot and the loot held by this state, so it comes before the
            // pop. The return keeps lootScroll from being touched after the state may have been
            // destroyed.
            TreasureHandOver const done = handOverTreasure(view, hotbarSlot, loot);
            if (done.sound) view.soundManager.play(done.sound);
            view.states.pop();
            return;
        }
        lootScroll.update(dt);
    }

    bool onKeyDown(int) override { return true; }

    bool onScroll(float amount, float, float) override {
        lootScroll.onWheel(amount, ScrollHelper::kWheelStep);
        return true;
    }

    // The panel frame never sees a touch: it has no button here.
    bool onTouch(input::MotionEvent const& event) override {
        float const x = event.x();
        float const y = event.y();
        if (broken) {
            // The chest is used up here, on OK, and not when the break is rolled. Without a player
            // the screen still closes.
            if (event.action == input::kActionUp && buttonRect.contains(x, y)) {
                if (view.player) useUpTreasureChest(*view.player, hotbarSlot);
                view.states.pop();
            }
            return true;
        }
        switch (event.action) {
            case input::kActionDown:
                // A drag scrolls only if it began inside the list, even when it later leaves it.
                // Until the list is first drawn both edges are 0, so nothing below the top edge of
                // the screen counts as the list.
                listPressed = y >= listTop && y <= listBottom;
                if (listPressed) lootScroll.onDown(y);
                break;
            case input::kActionMove:
                if (listPressed) lootScroll.onMove(y);
                break;
            case input::kActionUp:
            case input::kActionCancel: {
                // The drag flag is read before onUp, which ends the gesture, so that a scroll
                // released over the button does not collect.
                bool const dragged = lootScroll.dragging;
                if (listPressed) {
                    lootScroll.onUp();
                    listPressed = false;
                }
                // A cancelled touch ends the scroll but never collects. During the opening the
                // collect button has not been drawn yet, so buttonRect has no place on screen from
                // it.
                if (event.action == input::kActionUp && !dragged && buttonRect.contains(x, y))
                    clock.startCollecting();
                break;
            }
            default:
                break;
        }
        return true;
    }

    void draw(gfx::Canvas& canvas, gfx::Paint& paint) override {
        panel.drawPanel(canvas, paint);
        // Lines that belong to no row or button stay inside the panel's body.
        auto body = gui::textBox(canvas, panel.bodyRect());
        paint.style = gfx::Paint::Fill;
        float const u = panel.ui.unit;
        float const px = panel.x, py = panel.y, pw = panel.w, ph = panel.h;
        float const cx = px + pw / 2;
        float const T = py + 3 * u;
        // The base height of rows and button: 5.5 units in portrait and 8 in landscape. A row is
        // 0.9 of it and the collect button 1.1, so in portrait they are 4.95 and 6.05 units high.
        float const B = (view.viewHeight > view.viewWidth ? 5.5f : 8.0f) * u;
        if (broken) {
            drawBroken(canvas, paint, u, py, pw, ph, cx, T);
            return;
        }
        drawChest(canvas, paint, u, px, pw, cx, T);
        centredText(canvas, paint, i18n::tr("treasure.title", "Schatztruhe!"), cx, T + 12.2f * u, 4 * u, 0xffffd732u);
        float const L = T + 15 * u;
        // The list and the collect button wait for the full reveal; their positions are not set
        // before that.
        if (clock.reveal < 1.0f) {
            centredText(canvas, paint, i18n::tr("treasure.opening", "Wird geöffnet …"), cx, L + 2.5f * u, 2.5f * u,
                        0xffb4a064u);
            return;
        }
        centredText(canvas, paint, i18n::tr("treasure.contents", "Inhalt:"), cx, L + 2 * u, 2.5f * u, 0xffb4a064u);
        fill(canvas, paint, px + 4 * u, L + 3.5f * u, px + pw - 4 * u, L + 3.9f * u, 0xff786432u);
        listTop = L + 5.5f * u;
        // The list ends 4u + B above the panel's bottom and the button starts 2u + 1.1B above it.
        // That leaves a gap of 1.45 units in portrait and 1.2 in landscape, enough for the
        // button's 0.6 unit rim.
        listBottom = py + ph - 4 * u - B;
        drawList(canvas, paint, u, px, pw, B);
        drawCollectButton(canvas, paint, u, py, ph, cx, B);
    }

    GameView& view;
    int const hotbarSlot;  // 0..7 of the current hotbar row

private:
    void drawBroken(gfx::Canvas& canvas, gfx::Paint& paint, float u, float py, float pw, float ph, float cx, float T) {
        centredText(canvas, paint, i18n::tr("treasure.broken", "Truhe kaputt!"), cx, T + 0.3f * ph, 3.2f * u,
                    0xffc8503cu);
        centredText(canvas, paint, i18n::tr("treasure.broke_open", "Beim Aufbrechen zerbrochen …"), cx,
                    T + 0.42f * ph, 1.8f * u, 0xffb4a078u);
        centredText(canvas, paint, i18n::tr("treasure.no_loot", "Kein Fund diesmal."), cx, T + 0.5f * ph, 1.8f * u,
                    0xffb4a078u);
        // The same rectangle serves the collect button of a whole chest; the broken flag in
        // onTouch decides what a tap on it means.
        buttonRect = {cx - 0.15f * pw, py + 0.65f * ph, 0.3f * pw, 4.8f * u};
        gui::Rect const& b = buttonRect;
        fill(canvas, paint, b.x, b.y, b.right(), b.bottom(), 0xff3c2d19u);
        paint.style = gfx::Paint::Stroke;
        paint.strokeWidth = 2 * view.uiUnit;
        paint.color = 0xffb49650u;
        canvas.drawRect(b.x, b.y, b.right(), b.bottom(), paint);
        // Back to Fill, or the OK would be drawn as outlines.
        paint.style = gfx::Paint::Fill;
        centredText(canvas, paint, "OK", cx, b.y + 0.68f * b.h, 2.2f * u, 0xffdcc88cu);
    }

    void drawChest(gfx::Canvas& canvas, gfx::Paint& paint, float u, float px, float pw, float cx, float T) {
        float const elapsed = clock.elapsed;
        float const reveal = clock.reveal;
        if (elapsed >= kShakeEnd && elapsed <= kRevealStart) {
            // Half a sine wave over 0.3 seconds: alpha 0 at the end of the shake, about 200 after
            // 0.15 seconds, then down again. Past 0.3 the sine turns negative and the clamp holds
            // the alpha at 0.
            int const a = static_cast<int>(200.0f * std::sin((elapsed - kShakeEnd) / 0.3f * std::numbers::pi_v<float>));
            fill(canvas, paint, px, T, px + pw, T + 9 * u, withAlpha(std::clamp(a, 0, 200), 0xffffc8u));
        }
        // The swing widens with time, from nothing at the start to at most half a unit at
        // kShakeEnd, and then stops with the chest back in the centre.
        float const dx = elapsed < kShakeEnd ? 0.5f * u * std::sin(14.0f * elapsed) * elapsed / kShakeEnd : 0.0f;
        float const c = cx + dx;
        float const b = T + 7 * u;
        // b is the chest's bottom and g the lid's lower edge. Closed, the lid rests on the body 4
        // units above b; at reveal 1 it is 3 units higher, and its top is still half a unit inside
        // the panel.
        float const g = b - 4 * u - 3 * u * reveal;
        fill(canvas, paint, c - 4 * u, b - 4 * u, c + 4 * u, b, 0xff8c5a1eu);
        fill(canvas, paint, c - 3.5f * u, b - 3.5f * u, c + 3.5f * u, b - 2 * u, 0xffaa732du);
        fill(canvas, paint, c - 4.2f * u, b - 4 * u, c + 4.2f * u, b - 3.5f * u, 0xffb4a032u);
        fill(canvas, paint, c - 4.2f * u, b - 0.5f * u, c + 4.2f * u, b, 0xffb4a032u);
        // The lock shows until the lid starts to move; after that two small pieces, one on each
        // side, take its place.
        if (elapsed < kRevealStart) {
            fill(canvas, paint, c - 0.8f * u, b - 2.5f * u, c + 0.8f * u, b - 1.5f * u, 0xffdcbe3cu);
            fill(canvas, paint, c - 0.2f * u, b - 2.2f * u, c + 0.2f * u, b - 1.8f * u, 0xff645014u);
        } else {
            fill(canvas, paint, c - 1.5f * u, b - 2.2f * u, c - 0.7f * u, b - 1.7f * u, 0xffb49628u);
            fill(canvas, paint, c + 0.7f * u, b - 2.5f * u, c + 1.5f * u, b - 1.9f * u, 0xffb49628u);
        }
        fill(canvas, paint, c - 4 * u, g - 2.5f * u, c + 4 * u, g, 0xff784e19u);
        fill(canvas, paint, c - 3.5f * u, g - 2 * u, c + 3.5f * u, g - 0.5f * u, 0xff966428u);
        fill(canvas, paint, c - 4.2f * u, g - 2.5f * u, c + 4.2f * u, g - 2 * u, 0xffb4a032u);
        // The glow fills the gap between body and lid, so it grows as the lid rises: at reveal 0.5
        // the gap is 1.5 units and the alpha 80. The inner, paler strip has half that alpha and
        // reaches one unit up over the lid, which is why it is drawn after it.
        if (reveal > 0.1f) {
            int const a = std::clamp(static_cast<int>(160.0f * reveal), 0, 160);
            fill(canvas, paint, c - 3 * u, g, c + 3 * u, b - 4 * u, withAlpha(a, 0xffe650u));
            fill(canvas, paint, c - 1.5f * u, g - u, c + 1.5f * u, b - 4 * u, withAlpha(a / 2, 0xffffc8u));
        }
        if (reveal > 0.0f) {
            int const a = std::clamp(static_cast<int>(120.0f * reveal), 0, 120);
            for (int i = 0; i < 8; ++i) {
                // Eight sparks stand 0.4 radians apart and drift round together. Each one's
                // distance swings between 4 and 8 units, scaled by the reveal so that they spread
                // out from the middle, and the height is squashed to 0.4 to make the path a flat
                // ellipse.
                float const theta = 0.4f * static_cast<float>(i) + 0.5f * elapsed;
                float const r = (2.0f * std::sin(2.0f * elapsed + static_cast<float>(i)) + 6.0f) * u * reveal;
                float const sx = cx + std::cos(theta) * r;
                float const sy = T + 2.5f * u + std::sin(theta) * r * 0.4f;
                fill(canvas, paint, sx - 0.15f * u, sy - 0.15f * u, sx + 0.15f * u, sy + 0.15f * u,
                     withAlpha(a, 0xffe650u));
                fill(canvas, paint, sx - 0.4f * u, sy - 0.4f * u, sx + 0.4f * u, sy + 0.4f * u,
                     withAlpha(a / 3, 0xfff078u));
            }
        }
    }

    void drawList(gfx::Canvas& canvas, gfx::Paint& paint, float u, float px, float pw, float B) {
        float const rh = 0.9f * B;
        float const pitch = rh + 0.8f * u;
        float const visible = listBottom - listTop;
        float const content = static_cast<float>(loot.entries.size()) * pitch;
        // Six portrait rows at a pitch of 5.75 units need 34.5; with 20 visible the list can
        // scroll by 14.5. A list that fits gets 0.
        lootScroll.maxOffset = std::max(0.0f, content - visible);
        // The limit depends on the layout of this frame, so an offset from before a change of
        // window size is pulled back into range.
        lootScroll.offset = std::clamp(lootScroll.offset, 0.0f, lootScroll.maxOffset);
        canvas.save();
        canvas.clipRect(px, listTop, px + pw, listBottom);
        for (std::size_t i = 0; i < loot.entries.size(); ++i) {
            // Taken rows are skipped but keep their space: the remaining rows stay where they are
            // and the scroll range does not change while collecting.
            if (clock.collecting && static_cast<int>(i) < clock.rowsTaken) continue;
            float const yi = listTop - lootScroll.offset + static_cast<float>(i) * pitch;
            // Rows more than a row's height outside the list are not drawn; the clip cuts those at
            // the edges.
            if (!(yi + rh > listTop - rh && yi < listBottom + rh)) continue;
            LootEntry const& e = loot.entries[i];
            fill(canvas, paint, px + 4 * u, yi, px + pw - 4 * u, yi + rh, 0xff231e12u);
            auto row = gui::textBox(canvas, {px + 4 * u, yi, pw - 8 * u, rh});
            paint.color = 0xffffffffu;
            paint.textSize = 3 * u;
            canvas.drawText(e.icon, px + 6 * u, yi + 0.65f * rh, paint);
            paint.color = 0xffe6dcbeu;
            paint.textSize = 2.5f * u;
            canvas.drawText(e.label, px + 10.5f * u, yi + 0.45f * rh, paint);
            if (!e.detail.empty()) {
                paint.color = 0xffffd732u;
                paint.textSize = 2 * u;
                canvas.drawText(e.detail, px + 10.5f * u, yi + 0.8f * rh, paint);
            }
            paint.color = 0xffb4dc82u;
            paint.textSize = 2.5f * u;
            paint.align = gfx::Paint::Right;
            canvas.drawText("×" + std::to_string(e.amount), px + pw - 6 * u, yi + 0.65f * rh, paint);
            paint.align = gfx::Paint::Left;
        }
        canvas.restore();
        lootScroll.drawIndicator(canvas, paint, px + pw - 3.2f * u, listTop, 1.4f * u, visible, content, 0xaac8aa3cu,
                                 0x32ffffffu, 6 * u);
    }

    void drawCollectButton(gfx::Canvas& canvas, gfx::Paint& paint, float u, float py, float ph, float cx, float B) {
        float const h = 1.1f * B;
        buttonRect = {cx - 9 * u, py + ph - 2 * u - h, 18 * u, h};
        gui::Rect const& b = buttonRect;
        // The rim pulses about every 1.6 seconds: v runs between 120 and 200, which makes its
        // green run between 140 and 180. The button's own fill stays constant.
        int const v = std::clamp(static_cast<int>((0.8f + 0.2f * std::sin(4.0f * clock.elapsed)) * 200.0f), 0, 255);
        fill(canvas, paint, b.x - 0.6f * u, b.y - 0.6f * u, b.right() + 0.6f * u, b.bottom() + 0.6f * u,
             gfx::argb(255, 0x32, v / 2 + 80, 0x32));
        fill(canvas, paint, b.x, b.y, b.right(), b.bottom(), 0xff32963cu);
        auto box = gui::textBox(canvas, b);
        centredText(canvas, paint, i18n::tr("treasure.collect", "Einsammeln"), cx, b.y + 0.64f * h, 1.1f * 2.8f * u,
                    0xffdcffdcu);
    }

    OverlayPanel panel;
    ScrollHelper lootScroll;
    TreasureLoot loot;  // the rows, the gear pieces, the materials and the gold
    TreasureTimeline clock;  // the opening, its sounds and the collecting
    bool broken = false;
    gui::Rect buttonRect;  // OK of a broken chest, else the collect button; as last drawn
    bool listPressed = false;
    float listTop = 0, listBottom = 0;  // as last drawn
};

}  // namespace

std::unique_ptr<GameState> makeTreasureOpenState(GameView& view, int hotbarSlot) {
    return std::make_unique<TreasureOpenState>(view, hotbarSlot);
}

}  // namespace game

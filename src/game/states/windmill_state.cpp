// The windmill's panel: its level, the wind and the rate it grinds at, the
// wheat waiting and the flour ready, buttons that load wheat from the
// backpack and one that collects the flour. The grinding is the world's.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "game/gui/rect.h"
#include "game/gui/text_box.h"
#include "game/states/dimmed_screen.h"
#include "game/states/panel_styles.h"
#include "game/states/requested_screen.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "game/view/overlay_panel.h"
#include "game/view/paint_shapes.h"
#include "game/windmill_rules.h"
#include "game/world/count_limits.h"
#include "game/world/world.h"
#include "game/world/world_object.h"
#include "gfx/canvas.h"
#include "gfx/color.h"
#include "gfx/input.h"
#include "gfx/paint.h"
#include "i18n/i18n.h"

namespace game {

namespace {

// Shows one windmill's state and passes taps on to the windmill rules. Each draw reads level,
// stores and wind afresh, so changes made by the world's grinding appear without any copy kept
// here. It also places the four buttons, whose rectangles onTouch then tests. Loading and
// collecting go through loadWindmill and collectFlour, and their outcomes are only used for
// sounds, so the panel stays open afterwards.
constexpr float kOutline = 1.5f;
constexpr std::uint32_t kBarOutline = 0xa0c8b464u;

// The shared box strokes on a screen rectangle.
void fillRect(gfx::Canvas& canvas, gfx::Paint& paint, gui::Rect const& r, std::uint32_t colour) {
    shapes::fillBox(canvas, paint, colour, r.x, r.y, r.right(), r.bottom());
}

void strokeRect(gfx::Canvas& canvas, gfx::Paint& paint, gui::Rect const& r, std::uint32_t colour, float width) {
    shapes::outlineBox(canvas, paint, colour, width, r.x, r.y, r.right(), r.bottom());
}

// A store bar: back, the filled share from the left, outline.
void drawBar(gfx::Canvas& canvas, gfx::Paint& paint, gui::Rect const& r, float share, std::uint32_t back,
             std::uint32_t fill) {
    fillRect(canvas, paint, r, back);
    // A store above its capacity fills the bar and no more, and a negative share counts as empty.
    // The outline comes last so that the fill does not cover its inner edge.
    share = std::clamp(share, 0.0f, 1.0f);
    if (share > 0) fillRect(canvas, paint, {r.x, r.y, r.w * share, r.h}, fill);
    strokeRect(canvas, paint, r, kBarOutline, kOutline);
}

class WindmillState : public ObjectScreen {
public:
    WindmillState(GameView& view, WorldObject* windmill)
        : ObjectScreen(view, "Windmill", true, windmill),
          panel(view, panelStyle(PanelStyle::Windmill, i18n::tr("mill.title", "Windmühle"))) {}

    // The day's jobs or a load may take the mill away while the panel is
    // open; then the panel goes too.
    void update(float) override {
        // Only the topmost screen is popped, so the panel must wait while another screen lies
        // above it; otherwise that one would be closed instead.
        if (!windmill() && view.states.top() == this) view.states.pop();
    }

    void onEnter() override { panel.playOpenSound(); }


    bool onTouch(input::MotionEvent const& event) override {
        WorldObject* mill = windmill();
        // The panel's own handling comes first and also gets a null mill. Only events it leaves
        // over reach the buttons.
        if (handlePanelTouch(view, panel, event, mill)) return true;
        if (!mill) return true;
        float const x = event.x();
        float const y = event.y();
        if (addOneRect.contains(x, y)) {
            addWheat(*mill, 1);
        } else if (addTenRect.contains(x, y)) {
            addWheat(*mill, 10);
        } else if (addMaxRect.contains(x, y)) {
            // The request is a whole capacity, not cut here to the free room or to the wheat
            // carried; loadWindmill receives the full number.
            addWheat(*mill, mill->windmillCapacity());
        } else if (collectRect.contains(x, y)) {
            playOutcomeSounds(view, collectFlour(view, *mill));
        }
        return true;
    }

    void draw(gfx::Canvas& canvas, gfx::Paint& paint) override {
        float const c = panel.drawPanel(canvas, paint);
        // Lines that belong to no button stay inside the panel's body.
        auto body = gui::textBox(canvas, panel.bodyRect());
        WorldObject const* mill = windmill();
        if (!mill) {
            // Clearing the rectangles removes the places of buttons that are no longer drawn.
            addOneRect = addTenRect = addMaxRect = collectRect = {};
            return;
        }
        float const u = panel.ui.unit;
        float const px = panel.x;
        float const pw = panel.w;
        float const cx = px + pw / 2;
        int const level = mill->windmillLevel;
        // At the top level the XP no longer counts for display: the bar is full and gold, and the
        // text says so instead of giving numbers.
        bool const top = level >= kTopWindmillLevel;
        int const capacity = mill->windmillCapacity();

        // Level line with its XP bar and text.
        std::string levelLine = "🌬 " + i18n::tr("mill.level", "Mühle Lv {{a}}", {{"a", std::to_string(level)}});
        if (top) levelLine += "  " + i18n::tr("skills.max", "MAX");
        shapes::text(canvas, paint, levelLine, px + 3 * u, c + 3.5f * u, 2.1f * u, 0xffffd750u, gfx::Paint::Left);
        // measureText depends on the paint's size, so the size of the level line is set before
        // measuring it.
        paint.textSize = 2.1f * u;
        // The bar starts 2 units after the level text, but never left of 17 units. A text 10 units
        // wide would end the gap at 15, so 17 is used; one of 14 units moves the start to 19.
        float const xpLeft = std::max(px + 3 * u + paint.measureText(levelLine) + 2 * u, px + 17 * u);
        float const xpRight = px + pw - 4 * u;
        gui::Rect const xpBar{xpLeft, c + 2.25f * u, xpRight - xpLeft, 1.75f * u};
        fillRect(canvas, paint, xpBar, 0xc81e190fu);
        // The cast makes this a fraction; dividing whole numbers would give 0 until the level is
        // full.
        float const xpShare = top ? 1.0f : static_cast<float>(mill->windmillXp) / kWindmillXpPerLevel;
        if (xpShare > 0)
            fillRect(canvas, paint, {xpBar.x, xpBar.y, xpBar.w * std::min(xpShare, 1.0f), xpBar.h},
                     top ? 0xffffd700u : 0xffdcc83cu);
        strokeRect(canvas, paint, xpBar, kBarOutline, kOutline);
        std::string const xpText =
            top ? i18n::tr("mill.xp_max", "max")
                : std::to_string(mill->windmillXp) + "/" + std::to_string(kWindmillXpPerLevel) + " XP";
        shapes::text(canvas, paint, xpText, xpRight, c + 5.3f * u, 1.4f * u, 0xffb4a064u, gfx::Paint::Right);

        // The wind and what it makes of the grinding.
        float const wind = view.world ? view.world->weather.wind.effectiveStrength() : 0.0f;
        std::string const windLine =
            "🌬 " + windLabel(wind) + "  →  " + i18n::formatFloat1(windmillWindFactor(wind)) + "× (" +
            i18n::tr("mill.rate", "1 Mehl/{{a}}s", {{"a", std::to_string(secondsPerFlour(*mill, wind))}}) + ")";
        shapes::text(canvas, paint, windLine, cx, c + 6.5f * u, 1.7f * u, 0xff78c8f0u, gfx::Paint::Center);

        float const chance = mill->windmillBonusChance();
        if (chance > 0) {
            std::string const bonus =
                "✨ " + i18n::tr("mill.bonus", "Bonus-Mehl-Chance: {{a}} %",
                                 {{"a", std::to_string(static_cast<int>(chance * 100.0f + 1e-4f))}});
            shapes::text(canvas, paint, bonus, cx, c + 8.5f * u, 1.5f * u, 0xff8cdc8cu, gfx::Paint::Center);
        }

        // Wheat row.
        float const r = c + (chance > 0 ? 11.0f : 9.5f) * u;
        drawStore(canvas, paint, r, "🌾 " + i18n::tr("mill.wheat_stock", "Weizen-Vorrat"), mill->wheatStored,
                  capacity, 0xff322d19u, 0xffdcc83cu);

        // Loading buttons: the look follows what a tap would do, but a tap
        // on a dimmed one still loads what there is.
        int const held = view.player ? view.player->itemCount(ItemType::WHEAT) : 0;
        bool const room = mill->wheatStored < capacity;
        float const b = r + 5 * u;
        // The 8 units are a margin of 3 on each side and two gaps of 1. In a panel 50 units wide
        // each button gets 14, starting at 3, 18 and 33 and ending at 47.
        float const bw = (pw - 8 * u) / 3;
        addOneRect = {px + 3 * u, b, bw, 4 * u};
        addTenRect = {px + 3 * u + (bw + u), b, bw, 4 * u};
        addMaxRect = {px + 3 * u + 2 * (bw + u), b, bw, 4 * u};
        // With 4 wheat carried and room in the mill, +1 and MAX are lit and +10 is dimmed.
        drawLoadButton(canvas, paint, addOneRect, "+1", held >= 1 && room);
        drawLoadButton(canvas, paint, addTenRect, "+10", held >= 10 && room);
        drawLoadButton(canvas, paint, addMaxRect, i18n::tr("skills.max", "MAX"), held >= 1 && room);
        shapes::text(canvas, paint, i18n::tr("mill.in_bag", "Im Rucksack: 🌾 {{a}} Weizen", {{"a", std::to_string(held)}}),
             cx, b + 7.25f * u, 1.6f * u, 0xffa09164u, gfx::Paint::Center);

        // Flour row and the collect button, which pulses while there is flour.
        float const r2 = b + 9.5f * u;
        drawStore(canvas, paint, r2, "🍞 " + i18n::tr("mill.flour_stock", "Mehl im Speicher"), mill->flourStored,
                  capacity, 0xff322d23u, 0xfff5e6beu);
        float const collectTop = r2 + 5 * u;
        // The rectangle is set whether or not there is flour, so a tap on the grey button still
        // reaches collectFlour. The offset of 0.275 is half the width of 0.55, which centres it.
        collectRect = {cx - 0.275f * pw, collectTop, 0.55f * pw, 5 * u};
        int const flour = mill->flourStored;
        if (flour < 1) {
            fillRect(canvas, paint, collectRect, 0xff282319u);
            strokeRect(canvas, paint, collectRect, 0xff504632u, 2.0f);
            shapes::text(canvas, paint, collectRect, i18n::tr("mill.no_flour", "Kein Mehl bereit"), cx, collectTop + 3.4f * u, 2.1f * u,
                 0xff786e5au, gfx::Paint::Center);
        } else {
            // The pulse follows the mill's own clock, so the panel needs no timer and update has
            // nothing to advance.
            fillRect(canvas, paint, collectRect, collectPulse(mill->animClock));
            strokeRect(canvas, paint, collectRect, 0xff50dc50u, 2.0f);
            shapes::text(canvas, paint, collectRect,
                 i18n::tr("mill.collect", "Mehl einsammeln ({{a}})", {{"a", std::to_string(flour)}}), cx,
                 collectTop + 3.4f * u, 2.1f * u, 0xffffffffu, gfx::Paint::Center);
        }

        // The tips start 3.75 units below the collect button, which is 5 units high, and are
        // placed from its top.
        float const tip = collectTop + 8.75f * u;
        shapes::text(canvas, paint,
             i18n::tr("mill.tip_wind", "Tipp: Bei Sturm mahlt sie bis zu 6× schneller als bei Windstille."), cx, tip,
             1.4f * u, 0xff8c825au, gfx::Paint::Center);
        shapes::text(canvas, paint, i18n::tr("mill.tip_job", "Mühlarbeiter beauftragen: Jobbörse → 🌬 Mühlarbeiter"), cx,
             tip + 1.75f * u, 1.4f * u, 0xffa0dcfau, gfx::Paint::Center);
    }

    char const* name() const override { return "Windmill"; }

    // The collect button's fill while flour waits, at the mill's clock.
    static std::uint32_t collectPulse(float clock) {
        // The factor runs between 0.7 and 1, so the green goes from about 98 to 140. All three
        // channels are scaled alike, which changes the brightness and keeps the hue; one pulse
        // takes about 1.6 seconds.
        float const k = 0.85f + 0.15f * std::sin(4.0f * clock);
        return gfx::argb(255, static_cast<int>(50 * k), static_cast<int>(140 * k), static_cast<int>(45 * k));
    }

private:
    // The mill is looked up again on each call and the result can be null, so callers test it and
    // do not keep it beyond the current call.
    WorldObject* windmill() const { return view.world ? view.world->objects.byId(objectId) : nullptr; }

    void addWheat(WorldObject& mill, int n) { playOutcomeSounds(view, loadWindmill(view, mill, n)); }

    // A store's label and count over its bar, the row's top at r.
    void drawStore(gfx::Canvas& canvas, gfx::Paint& paint, float r, std::string const& label, int stored,
                   int capacity, std::uint32_t back, std::uint32_t fill) {
        // The text sits just above r and the bar runs from r + 0.5 to r + 4 units. Both callers
        // place their buttons at r + 5, so a taller bar would run into them.
        float const u = panel.ui.unit;
        float const left = panel.x + 3 * u;
        float const right = panel.x + panel.w - 3 * u;
        shapes::text(canvas, paint, label, left, r - 0.25f * u, 1.8f * u, 0xffdcc882u, gfx::Paint::Left);
        shapes::text(canvas, paint, std::to_string(stored) + " / " + std::to_string(capacity), right, r - 0.25f * u,
             1.8f * u, 0xffdcc882u, gfx::Paint::Right);
        // A capacity of 0 gives an empty bar instead of a division by zero. With 30 of 120 stored
        // the share is 0.25.
        float const share = capacity < 1 ? 0.0f : static_cast<float>(stored) / static_cast<float>(capacity);
        drawBar(canvas, paint, {left, r + 0.5f * u, right - left, 3.5f * u}, share, back, fill);
    }

    void drawLoadButton(gfx::Canvas& canvas, gfx::Paint& paint, gui::Rect const& r, std::string const& label,
                        bool enabled) {
        // The enabled flag changes the colours only; onTouch does not ask for it. The label's
        // offset of 2.72 units fits the button height of 4 units set in draw.
        float const u = panel.ui.unit;
        fillRect(canvas, paint, r, enabled ? 0xff503c19u : 0xff231e16u);
        strokeRect(canvas, paint, r, enabled ? 0xffdcb43cu : 0xff504632u, kOutline);
        shapes::text(canvas, paint, r, label, r.x + r.w / 2, r.y + 2.72f * u, 2 * u, enabled ? 0xffffffffu : 0xff6e6450u,
             gfx::Paint::Center);
    }

    OverlayPanel panel;
    // Written by draw and read by onTouch, so a button that moves there needs no change in the
    // touch code.
    gui::Rect addOneRect, addTenRect, addMaxRect, collectRect;
};

}  // namespace

// The pointer is only needed to set the screen up; afterwards the mill is found through objectId.
std::unique_ptr<GameState> makeWindmillState(GameView& view, WorldObject* windmill) {
    return std::make_unique<WindmillState>(view, windmill);
}

}  // namespace game

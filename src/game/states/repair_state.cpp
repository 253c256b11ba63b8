// The repair panel of a broken building: what the repair costs, what the
// player holds of it, Cancel and Repair. The price is fixed when the panel
// opens; the held counts follow the backpack every frame.
#include <algorithm>
#include <memory>
#include <string>

#include "game/gui/fit_text.h"
#include "game/gui/rect.h"
#include "game/gui/text_box.h"
#include "game/items/item_type.h"
#include "game/kinds/object_type.h"
#include "game/player.h"
#include "game/repair.h"
#include "game/states/dimmed_screen.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "game/view/overlay_panel.h"
#include "game/world/world.h"
#include "game/world/world_object.h"
#include "gfx/canvas.h"
#include "gfx/input.h"
#include "gfx/paint.h"
#include "i18n/i18n.h"

namespace game {

namespace {

constexpr std::uint32_t kDim = 0xb4000000u;
constexpr std::uint32_t kFill = 0xff1e140eu;
constexpr std::uint32_t kBorder = 0xffb47832u;
constexpr std::uint32_t kTitle = 0xffe6be64u;
constexpr std::uint32_t kOutOfOrder = 0xffc83c32u;
constexpr std::uint32_t kHeading = 0xffe6d2a0u;
constexpr std::uint32_t kHeld = 0xff82d278u;
constexpr std::uint32_t kMissing = 0xffdc6e5au;

struct ButtonLook {
    std::uint32_t fill, border, label;
};
constexpr ButtonLook kCancelLook{0xff463c32u, 0xff8c785au, 0xffffffffu};
constexpr ButtonLook kRepairLook{0xff326e37u, 0xff78c878u, 0xffffffffu};
constexpr ButtonLook kRepairOffLook{0xff372d23u, 0xff64503cu, 0xff968c78u};

// Silent on Escape and Back, as the dimmed frame it keeps the building by id.
class RepairState : public ObjectScreen {
public:
    // A null building is accepted: the type falls back to kNoObjectType and the price is looked up
    // for that. Later the building is found again by its id, not through this pointer.
    RepairState(GameView& view, WorldObject* building)
        : ObjectScreen(view, "Repair", false, building),
          type(building ? building->type : kNoObjectType),
          price(repairPriceOf(view.itemRegistry, type)) {}

    void draw(gfx::Canvas& canvas, gfx::Paint& paint) override {
        float const W = view.viewWidth;
        float const H = view.viewHeight;
        // u and t only limit line widths here; the layout follows pw and ph. A view of 1000 by
        // 2000 gives max(600, 2000) / 100 = 20, times the global scale.
        float const u = std::max(0.6f * W, H) / 100.0f * UiScale::globalScaleFactor;
        float const t = view.uiUnit;
        // Portrait takes most of the width, landscape a share of the shorter side, so that the
        // height fits too: 1000 by 2000 gives a panel of 880 by 748, and 2000 by 1000 one of 650
        // by 552.5.
        float const pw = H > W ? 0.88f * W : 0.65f * std::min(W, H);
        float const ph = 0.85f * pw;
        float const left = (W - pw) / 2;
        float const top = (H - ph) / 2;
        float const m = 0.04f * pw;
        float const cx = left + pw / 2;

        gui::Rect const panel{left, top, pw, ph};
        dimAround(canvas, paint, W, H, panel, kDim);
        paint.style = gfx::Paint::Fill;
        paint.color = kFill;
        canvas.drawRect(left, top, left + pw, top + ph, paint);
        stroke(canvas, paint, panel, kBorder, std::min(0.5f * u, 1.5f * t));

        std::string const title = "🔧 " + i18n::tr("repair.title", "{{a}} reparieren", {{"a", price.name}});
        paint.color = kTitle;
        gui::fitTextSize(paint, title, 0.08f * ph, pw - 2 * m, 0.04f * ph, 0.92f);
        paint.align = gfx::Paint::Center;
        // Every line of the panel stays inside its border.
        auto box = gui::textBox(canvas, panel);
        canvas.drawText(title, cx, top + m + 0.08f * ph, paint);

        paint.color = kOutOfOrder;
        // The 0 is part of the text and not read from the building; only the maximum is looked up,
        // by type.
        std::string const status = "⚠ " + i18n::tr("repair.out_of_order", "Außer Betrieb — 0 / {{a}} HP",
                                                   {{"a", std::to_string(buildingMaxHealth(type))}});
        canvas.drawText(gui::fitLabel(paint, status, 0.06f * ph, pw - 2 * m, 0.04f * ph), cx, top + m + 0.2f * ph,
                        paint);
        paint.align = gfx::Paint::Left;

        // The heading sits clear of the status line's descenders ("Epäkunnossa").
        paint.color = kHeading;
        paint.textSize = 0.055f * ph;
        canvas.drawText(gui::ellipsize(paint, i18n::tr("repair.needed", "Benötigt:"), pw - 2 * m), left + m,
                        top + 0.32f * ph, paint);

        Player const* player = view.player.get();
        // Without a player each count is 0, so the rows still draw, and a row is marked as missing
        // whenever it needs more than nothing.
        auto held = [&](ItemType item) { return player ? player->itemCount(item) : 0; };
        paint.textSize = 0.05f * ph;
        float baseline = top + 0.395f * ph;
        // Draws at the current baseline and then moves it down, so the order of the calls is the
        // order on screen. Text size and left alignment come from the paint set above. Rows start
        // at 0.395 of the height and step by 0.065: the sixth lies at 0.72, while the buttons
        // begin at about 0.79.
        auto row = [&](bool enough, std::string const& text) {
            paint.color = enough ? kHeld : kMissing;
            canvas.drawText(gui::ellipsize(paint, (enough ? "✓" : "✗") + text, pw - 2 * m), left + m, baseline, paint);
            baseline += 0.065f * ph;
        };
        for (auto const& [item, need] : price.materials) {
            int const have = held(item);
            row(have >= need, " " + std::string(itemInfo(item).icon) + " " + itemName(item) + ": " +
                                  std::to_string(have) + " / " + std::to_string(need));
        }
        // Coins are counted as an item in the backpack like the materials, but the price keeps
        // them in a field of their own, hence the separate last row.
        int const coins = held(ItemType::COIN);
        row(coins >= price.gold, " 🪙 " + i18n::tr("repair.gold", "Gold") + ": " + std::to_string(coins) + " / " +
                                     std::to_string(price.gold) + " G");

        float const bh = 0.16f * ph;
        // Three margins are taken off, one at each side and one between the buttons: a panel of
        // 880 has m = 35.2, so each button is (880 - 105.6) / 2 = 387.2 wide.
        float const bw = (pw - 3 * m) / 2;
        float const by = top + ph - m - bh;
        // Stored for onTouch, which tests releases against the last drawn frame.
        cancelRect = {left + m, by, bw, bh};
        repairRect = {left + 2 * m + bw, by, bw, bh};
        // Decides only how the Repair button looks. A release on the greyed button still goes to
        // repairBuilding, whose answer counts. The player is tested first, because canAffordRepair
        // needs a real one.
        bool const affordable = player && canAffordRepair(*player, price);
        float const line = std::min(0.3f * u, 0.8f * t);
        button(canvas, paint, cancelRect, kCancelLook, i18n::tr("common.cancel", "Abbrechen"), line);
        button(canvas, paint, repairRect, affordable ? kRepairLook : kRepairOffLook,
               "🔧 " + i18n::tr("repair.do", "Reparieren"), line);
    }

    // Only releases act; every touch is the panel's.
    bool onTouch(input::MotionEvent const& event) override {
        if (event.action != input::kActionUp) return true;
        float const x = event.x();
        float const y = event.y();
        if (cancelRect.contains(x, y)) {
            // Nothing in this method touches a member after a pop, so it does not matter whether
            // the pop destroys the screen at once. Keep it that way when adding code here.
            view.states.pop();
        } else if (repairRect.contains(x, y)) {
            // Looked up by id at the moment of the tap, since a pointer kept from opening could
            // dangle once the object is removed. A missing world gives null as well and closes the
            // panel.
            WorldObject* building = view.world ? view.world->objects.byId(objectId) : nullptr;
            // The building went while the panel was open: nothing left to mend.
            if (!building) {
                view.states.pop();
            } else if (repairBuilding(view, *building, price)) {
                // The panel closes only when the repair reports true. Otherwise it stays open, and
                // the next frame shows the current counts against the same fixed price.
                view.states.pop();
            }
        }
        return true;
    }

private:
    // Puts the paint back to Fill at the end, because it is shared and the text and rectangles
    // drawn after the border rely on that style.
    static void stroke(gfx::Canvas& canvas, gfx::Paint& paint, gui::Rect const& r, std::uint32_t colour, float width) {
        paint.style = gfx::Paint::Stroke;
        paint.strokeWidth = width;
        paint.color = colour;
        canvas.drawRect(r.x, r.y, r.right(), r.bottom(), paint);
        paint.style = gfx::Paint::Fill;
    }

    // The label starts at 0.4 of the button's height and may shrink to 0.25 of it to fit 0.9 of
    // the width: a button 120 high allows text from 48 down to 30. Its text box is opened while
    // the panel's box from draw is still held, and ends with this call.
    static void button(gfx::Canvas& canvas, gfx::Paint& paint, gui::Rect const& r, ButtonLook const& look,
                       std::string const& label, float line) {
        paint.style = gfx::Paint::Fill;
        paint.color = look.fill;
        canvas.drawRect(r.x, r.y, r.right(), r.bottom(), paint);
        stroke(canvas, paint, r, look.border, line);
        paint.color = look.label;
        std::string const shown = gui::fitLabel(paint, label, 0.4f * r.h, 0.9f * r.w, 0.25f * r.h);
        paint.align = gfx::Paint::Center;
        auto box = gui::textBox(canvas, r);
        canvas.drawText(shown, r.x + r.w / 2, r.y + 0.62f * r.h, paint);
        paint.align = gfx::Paint::Left;
    }

    // Must stay declared before price: members are initialised in the order of their declaration,
    // and the price is computed from type.
    ObjectType const type;
    RepairPrice const price;
    gui::Rect cancelRect, repairRect;  // as last drawn; empty before
};

}  // namespace

std::unique_ptr<GameState> makeRepairState(GameView& view, WorldObject* building) {
    return std::make_unique<RepairState>(view, building);
}

}  // namespace game

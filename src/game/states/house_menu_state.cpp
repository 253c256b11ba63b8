// The panel of a finished house: Move hands the house to the placement mode,
// Enter opens the furnished room. Both close the panel first, so leaving
// either returns to the play screen.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "game/gui/rect.h"
#include "game/kinds/object_type.h"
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

OverlayPanel::Config panelConfig() {
    OverlayPanel::Config c;
    c.widthFrac = 0.55f;
    c.widthFracPortrait = 0.75f;
    c.heightFrac = 0.35f;
    c.centerVertically = true;
    c.dimAlpha = 150;
    c.fillColor = 0xff19120au;
    c.borderColor = 0xffa07832u;
    c.titleColor = 0xffdcbe78u;
    c.centerTitle = true;
    c.title = "🏠 " + i18n::tr("house.title", "Haus");
    c.openSound = "ui_open";
    c.closeSound = "ui_close";
    return c;
}

struct ButtonLook {
    std::uint32_t fill, border, label;
};
constexpr ButtonLook kEnterLook{0xff286432u, 0xff3ca046u, 0xffc8f0c8u};
constexpr ButtonLook kMoveLook{0xff284678u, 0xff3c64b4u, 0xffa0c8ffu};

// Keeps the house by id; Escape and Back close it with "ui_close".
class HouseMenuState : public ObjectScreen {
public:
    HouseMenuState(GameView& view, WorldObject* house)
        : ObjectScreen(view, "HouseMenu", true, house), panel(view, panelConfig()) {}

    void onEnter() override { panel.playOpenSound(); }

    void draw(gfx::Canvas& canvas, gfx::Paint& paint) override {
        float const ct = panel.drawPanel(canvas, paint);
        float const px = panel.x, pw = panel.w;
        float const p = pw / 100;
        float const u = panel.ui.unit;
        float const bw = 0.42f * pw;
        float const bh = 14 * p;
        float const left = px + (pw - (2 * bw + 3 * p)) / 2;
        float const top = ct + 2 * u;
        moveRect = {left, top, bw, bh};
        enterRect = {left + bw + 3 * p, top, bw, bh};
        button(canvas, paint, enterRect, kEnterLook, i18n::tr("house.enter", "Betreten"), 0.4f * u);
        button(canvas, paint, moveRect, kMoveLook, i18n::tr("house.move", "Verschieben"), 0.4f * u);
    }

    bool onTouch(input::MotionEvent const& event) override {
        float const x = event.x();
        float const y = event.y();
        if (event.action == input::kActionDown) {
            touchDown = true;
            panel.checkPressedDown(x, y);
            return true;
        }
        // The release of the press that opened the panel is not a tap on it.
        if (event.action != input::kActionUp || !touchDown) return true;
        if (panel.handleClose(x, y)) return true;
        WorldObject* house = view.world ? view.world->objectById(objectId) : nullptr;
        if (enterRect.contains(x, y)) {
            view.soundManager.play("ui_open");
            view.states.pop();
            if (house) view.states.push(makeHouseInteriorState(view, house));
        } else if (moveRect.contains(x, y)) {
            view.soundManager.play("ui_close");
            view.states.pop();
            if (house) view.states.push(makeBuildingState(view, ObjectType::HOUSE, {}, house, false));
        }
        return true;
    }

private:
    static void button(gfx::Canvas& canvas, gfx::Paint& paint, gui::Rect const& r, ButtonLook const& look,
                       std::string const& label, float line) {
        paint.style = gfx::Paint::Fill;
        paint.color = look.fill;
        canvas.drawRect(r.x, r.y, r.right(), r.bottom(), paint);
        paint.style = gfx::Paint::Stroke;
        paint.strokeWidth = line;
        paint.color = look.border;
        canvas.drawRect(r.x, r.y, r.right(), r.bottom(), paint);
        paint.style = gfx::Paint::Fill;
        paint.color = look.label;
        paint.textSize = 0.28f * r.h;
        paint.align = gfx::Paint::Center;
        canvas.drawText(label, r.x + r.w / 2, r.y + 0.58f * r.h, paint);
        paint.align = gfx::Paint::Left;
    }

    OverlayPanel panel;
    gui::Rect enterRect, moveRect;  // as last drawn; empty before
    bool touchDown = false;         // never reset
};

}  // namespace

std::unique_ptr<GameState> makeHouseMenuState(GameView& view, WorldObject* house) {
    return std::make_unique<HouseMenuState>(view, house);
}

}  // namespace game

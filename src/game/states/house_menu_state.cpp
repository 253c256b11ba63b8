// The panel of a finished house: Move hands the house to the placement mode,
// Enter opens the furnished room. Both close the panel first, so leaving
// either returns to the play screen.
#include <map>
#include <memory>
#include <string>

#include "game/gui/fit_text.h"
#include "game/gui/rect.h"
#include "game/kinds/object_type.h"
#include "game/states/dimmed_screen.h"
#include "game/states/panel_styles.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "game/view/overlay_panel.h"
#include "game/view/paint_shapes.h"
#include "game/view/panel_button_pair.h"
#include "game/world/world.h"
#include "game/world/world_object.h"
#include "gfx/canvas.h"
#include "gfx/input.h"
#include "gfx/paint.h"
#include "i18n/i18n.h"

namespace game {

namespace {

constexpr BoxLook kEnterLook{0xff286432u, 0xff3ca046u, 0xffc8f0c8u};
constexpr BoxLook kMoveLook{0xff284678u, 0xff3c64b4u, 0xffa0c8ffu};

// Keeps the house by id; Escape and Back close it with "ui_close".
class HouseMenuState : public ObjectScreen {
public:
    HouseMenuState(GameView& view, WorldObject* house)
        : ObjectScreen(view, "HouseMenu", true, house),
          panel(view, panelStyle(PanelStyle::HouseMenu, "🏠 " + i18n::tr("house.title", "Haus"))) {}

    void onEnter() override { panel.playOpenSound(); }

    void draw(gfx::Canvas& canvas, gfx::Paint& paint) override {
        float const contentTop = panel.drawPanel(canvas, paint);
        layButtonPair(panel, contentTop, &moveRect, &enterRect);
        float const stroke = 0.4f * panel.ui.unit;
        button(canvas, paint, enterRect, kEnterLook, i18n::tr("house.enter", "Betreten"), stroke);
        button(canvas, paint, moveRect, kMoveLook, i18n::tr("house.move", "Verschieben"), stroke);
    }

    bool onTouch(input::MotionEvent const& event) override {
        if (!buttonPairTap(panel, touchDown, event)) return true;
        float const x = event.x();
        float const y = event.y();
        WorldObject* house = view.world ? view.world->objects.byId(objectId) : nullptr;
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
    static void button(gfx::Canvas& canvas, gfx::Paint& paint, gui::Rect const& r, BoxLook const& look,
                       std::string const& label, float stroke) {
        drawBox(canvas, paint, r, look, stroke);
        // A long word shrinks to half its size, then is cut, inside the button.
        std::string const shown = gui::fitLabel(paint, label, 0.28f * r.h, 0.88f * r.w, 0.14f * r.h);
        shapes::text(canvas, paint, r, shown, r.x + r.w / 2, r.y + 0.58f * r.h, paint.textSize, look.text,
                     gfx::Paint::Center);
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

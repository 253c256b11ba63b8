// The teleporter's panel: a paid jump to the other teleporter and a button
// that moves the player's own one (on the village portal it is greyed and
// only explains that the portal stays). The play screen carries the jump out.
#include <memory>
#include <string>

#include "game/gui/fit_text.h"
#include "game/gui/rect.h"
#include "game/gui/text_box.h"
#include "game/items/item_type.h"
#include "game/player.h"
#include "game/states/dimmed_screen.h"
#include "game/states/panel_styles.h"
#include "game/states/requested_screen.h"
#include "game/states/states.h"
#include "game/teleporters.h"
#include "game/view/game_view.h"
#include "game/view/overlay_panel.h"
#include "game/view/panel_button_pair.h"
#include "game/world/world.h"
#include "game/world/world_object.h"
#include "gfx/canvas.h"
#include "gfx/input.h"
#include "gfx/paint.h"
#include "i18n/i18n.h"

namespace game {

namespace {

// Shows two buttons for one teleporter and turns a tap into a rule call. Each draw lays the
// buttons out and stores their rectangles, and onTouch tests the tap against those, so what is hit
// is what was last drawn. teleportJump and moveTeleporter answer with a RuleOutcome, which act
// turns into sounds and, once finished, into leaving the panel. The button colours are worked out
// apart from this and block no tap.
constexpr BoxLook kCityPortalLook{0xff23282du, 0xff373c41u, 0xff50555au};
constexpr BoxLook kMoveLook{0xff284678u, 0xff3c64b4u, 0xffa0c8ffu};
constexpr BoxLook kJumpLook{0xff3c2878u, 0xff643cb4u, 0xffc8b4ffu};
constexpr BoxLook kJumpOffLook{0xff28232du, 0xff3c3741u, 0xff5a5064u};
constexpr std::uint32_t kFareColour = 0xffffd732u;
constexpr std::uint32_t kFareOffColour = 0xff504632u;

// The teleporter is kept by id: a load or the day's jobs may take it away
// while the panel is open.
class TeleporterState : public ObjectScreen {
public:
    TeleporterState(GameView& view, WorldObject* teleporter)
        : ObjectScreen(view, "Teleporter", true, teleporter),
          panel(view, panelStyle(PanelStyle::Teleporter, i18n::tr("teleporter.title", "Teleporter"))) {}

    void onEnter() override { panel.playOpenSound(); }
    void update(float) override {}

    bool onTouch(input::MotionEvent const& event) override {
        // buttonPairTap sees each event first, with touchDown carrying the press from one event to
        // the next. The position matters only once it reports a tap.
        if (!buttonPairTap(panel, touchDown, event)) return true;
        float const x = event.x();
        float const y = event.y();
        WorldObject* const own = teleporter();
        if (jumpRect.contains(x, y)) {
            // A tap on a greyed jump button still runs the rule, because readiness is worked out
            // in draw alone. If the teleporter has gone, the tap does nothing and the panel stays.
            if (own) act(teleportJump(view, *own));
        } else if (moveRect.contains(x, y)) {
            if (own) act(moveTeleporter(view, *own));
        }
        return true;
    }

    void draw(gfx::Canvas& canvas, gfx::Paint& paint) override {
        float const contentTop = panel.drawPanel(canvas, paint);
        float const u = panel.ui.unit;
        // Width, height and top are read from moveRect below and used for both buttons, so the
        // pair has to share them.
        layButtonPair(panel, contentTop, &moveRect, &jumpRect);
        float const bw = moveRect.w;
        float const bh = moveRect.h;
        float const top = moveRect.y;

        WorldObject const* const own = teleporter();
        bool const city = own && view.world && isCityPortal(*view.world, *own);
        BoxLook const& moveLook = city ? kCityPortalLook : kMoveLook;
        drawBox(canvas, paint, moveRect, moveLook, 0.4f * u);
        std::string const moveLabel =
            city ? i18n::tr("teleporter.city_portal", "Stadtportal") : i18n::tr("house.move", "Verschieben");
        // With bh 100 and bw 300 the label starts at size 28, may be 264 wide and stops shrinking
        // at 14. No text size is set before drawText, so it relies on the one fitLabel leaves in
        // paint.
        std::string const moveShown = gui::fitLabel(paint, moveLabel, 0.28f * bh, 0.88f * bw, 0.14f * bh);
        paint.color = moveLook.text;
        paint.align = gfx::Paint::Center;
        {
            // The braces end this box before the jump button is drawn, so it does not bound that
            // button's text.
            auto box = gui::textBox(canvas, moveRect);
            canvas.drawText(moveShown, moveRect.x + bw / 2.0f, top + 0.58f * bh, paint);
        }

        // World and player are tested before they are dereferenced. A missing target or one coin
        // less than the fare greys both the button and the price.
        bool const ready = own && view.world && view.player && teleportTarget(*view.world, *own) &&
                           view.player->itemCount(ItemType::COIN) >= kTeleportFare;
        BoxLook const& jumpLook = ready ? kJumpLook : kJumpOffLook;
        drawBox(canvas, paint, jumpRect, jumpLook, 0.4f * u);
        paint.align = gfx::Paint::Center;
        paint.color = jumpLook.text;
        auto box = gui::textBox(canvas, jumpRect);
        std::string const jump = gui::fitLabel(paint, i18n::tr("teleporter.jump", "Teleport"), 0.28f * bh, 0.88f * bw,
                                               0.14f * bh);
        canvas.drawText(jump, jumpRect.x + bw / 2.0f, top + 0.4f * bh, paint);
        paint.color = ready ? kFareColour : kFareOffColour;
        paint.textSize = 0.22f * bh;
        canvas.drawText(std::to_string(kTeleportFare) + " G", jumpRect.x + bw / 2.0f, top + 0.72f * bh, paint);
        paint.align = gfx::Paint::Left;
    }

private:
    WorldObject* teleporter() const { return view.world ? view.world->objects.byId(objectId) : nullptr; }

    // Plays the rule's sounds; a finished rule closes the panel and opens
    // the screen it asks for.
    void act(RuleOutcome const& outcome) {
        playOutcomeSounds(view, outcome);
        if (!outcome.finished) return;
        // The pop may destroy this state and its view member with it, so the reference is taken
        // first and only locals and the caller's outcome are used afterwards.
        GameView& game = view;
        game.states.pop();
        if (outcome.screen.wanted()) game.states.push(makeRequestedScreen(game, outcome.screen));
    }

    OverlayPanel panel;
    gui::Rect jumpRect;
    gui::Rect moveRect;
    bool touchDown = false;
};

}  // namespace

std::unique_ptr<GameState> makeTeleporterState(GameView& view, WorldObject* teleporter) {
    return std::make_unique<TeleporterState>(view, teleporter);
}

}  // namespace game

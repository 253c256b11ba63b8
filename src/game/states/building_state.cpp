// The building placement screen, pushed over the play screen to put a new
// object on the map or to move a placed one: a tinted ghost on the tile last
// touched, a bar at the bottom with the cost or stock, a hint and the OK,
// cancel and (for fence pieces) rotate buttons. The rules are the model's
// (building_rules.h); the screen routes the touches and shows the result.
#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "game/banner_colours.h"
#include "game/building_rules.h"
#include "game/gui/fit_text.h"
#include "game/gui/rect.h"
#include "game/gui/ui_scale.h"
#include "game/items/building_item.h"
#include "game/player.h"
#include "game/states/building_state.h"
#include "game/states/requested_screen.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "game/view/paint_shapes.h"
#include "game/view/panel_screen.h"
#include "game/view/world_object_draw.h"
#include "game/world/world.h"
#include "game/world/world_object.h"
#include "gfx/canvas.h"
#include "gfx/input.h"
#include "gfx/paint.h"
#include "i18n/i18n.h"

namespace game {

namespace {

using shapes::fillBox;
using shapes::outlineBox;
using shapes::text;

constexpr std::uint32_t kWhite = 0xffffffffu;
constexpr std::uint32_t kRefusalColour = 0xffff643cu;
constexpr std::uint32_t kGhostFits = 0x7850c850u;
constexpr std::uint32_t kGhostRefused = 0x78c83c3cu;
constexpr std::uint32_t kBarFill = 0xdc140f05u;
constexpr std::uint32_t kTextColour = 0xffc8b450u;
constexpr std::uint32_t kHintColour = 0xffb4a050u;

struct ButtonLook {
    std::uint32_t fill;
    std::uint32_t border;
    std::uint32_t label;
};
constexpr ButtonLook kOkActive{0xe61e7823u, 0xff50dc50u, kWhite};
constexpr ButtonLook kOkInactive{0x961e3c1eu, 0xff325a32u, 0xff506450u};
constexpr ButtonLook kCancelLook{0xe6a02819u, 0xffff5032u, kWhite};
constexpr ButtonLook kRotateLook{0xe61e508cu, 0xff50b4ffu, kWhite};

// The corner glyphs in turn order, as the rules connect them.
constexpr char const* kCorners[] = {"┘", "└", "┌", "┐"};

// Bar and button proportions: the bar is 7 % of the view high, the buttons
// 70 % of the bar, 15 % below its top.
constexpr float kBarHeight = 0.07f;
constexpr float kButtonTop = 0.15f;
constexpr float kButtonHeight = 0.7f;
constexpr float kButtonWidth = 0.12f;
constexpr float kRotateWidth = 0.14f;
// Touches this many units above the bottom edge land on the map.
constexpr float kMapBottomUnits = 8.0f;

class BuildingState : public PanelScreen, public BuildingScreen {
public:
    BuildingState(GameView& gameView, ObjectType placed, std::map<ItemType, int> price, WorldObject* moved,
                  bool stock)
        : PanelScreen(gameView),
          type(placed),
          cost(std::move(price)),
          relocateId(moved ? moved->id() : 0),
          fromStock(stock) {}

    void update(float /*dt*/) override {
        // The day's jobs (or a load) may have taken the object away. Only the
        // top screen may pop itself.
        if (relocateId != 0 && view.states.top() == this && !relocated()) cancelBuild();
    }
    void draw(gfx::Canvas& canvas, gfx::Paint& paint) override;
    bool onTouch(input::MotionEvent const& e) override;

    char const* name() const override { return "Building"; }

    ObjectType objectType() const override { return type; }
    std::map<ItemType, int> const& buildCost() const override { return cost; }
    std::uint64_t movedId() const override { return relocateId; }
    bool takenFromStock() const override { return fromStock; }
    BuildingShown shown() const override {
        return {hoverX, hoverY, canPlace, rotation, message, confirmRect, cancelRect, rotateRect};
    }

private:
    ObjectType type;
    std::map<ItemType, int> cost;  // paid on each placement
    // The object being moved, by id (0 for a new one): a pointer could
    // outlive it. Look it up with relocated() before every use.
    std::uint64_t relocateId;
    bool fromStock;  // the opener took one placeable item from the backpack
    int hoverX = -1;
    int hoverY = -1;
    bool canPlace = false;
    int rotation = 0;
    std::string message;
    gui::Rect cancelRect;
    gui::Rect confirmRect;
    gui::Rect rotateRect;

    // The object being moved while it still exists; null otherwise.
    WorldObject* relocated() const { return view.world ? view.world->objects.byId(relocateId) : nullptr; }
    UiScale scale() const { return UiScale(view.viewWidth, view.viewHeight, view.uiUnit); }
    // Touches above the bar's band land on the map.
    bool onMap(float y) const { return y < view.viewHeight - kMapBottomUnits * scale().unit; }

    bool checkCanPlace(int x, int y);
    void hoverOver(float sx, float sy);
    void tryPlace();
    void placeBuilding(int x, int y);
    void refuse();
    void cancelBuild();
    // Escape and Back cancel the placement.
    void closeByKey() override { cancelBuild(); }

    std::string barText() const;
    void drawGhost(gfx::Canvas& canvas, gfx::Paint& paint) const;
    void drawButton(gfx::Canvas& canvas, gfx::Paint& paint, gui::Rect const& r, ButtonLook const& look,
                    std::string const& label, float labelAt) const;
};

bool BuildingState::checkCanPlace(int x, int y) {
    if (!view.world || !view.player) {
        message.clear();
        return false;
    }
    PlacementCheck check =
        game::checkCanPlace(*view.world, type, relocated(), x, y, view.player->tileX, view.player->tileY);
    message = std::move(check.message);
    return check.ok;
}

void BuildingState::hoverOver(float sx, float sy) {
    if (!view.world) return;
    view.camera.screenToTile(sx, sy, view.world->tileSize, hoverX, hoverY);
    canPlace = checkCanPlace(hoverX, hoverY);
}

// The world may have changed since the ghost last moved (a respawn, a
// creature, the day's jobs), so the tile and the cost are checked afresh.
void BuildingState::tryPlace() {
    if (relocateId != 0 && !relocated()) {
        cancelBuild();
        return;
    }
    canPlace = checkCanPlace(hoverX, hoverY);
    if (!canPlace) {
        refuse();
    } else if (!canPay(*view.player, cost)) {
        view.hud.showBanner(i18n::tr("build.no_materials", "Nicht genug Material!"), kInfoColour);
    } else {
        placeBuilding(hoverX, hoverY);
    }
}

void BuildingState::placeBuilding(int x, int y) {
    PlacementResult const result = game::placeBuilding(view, {type, &cost, relocated(), rotation}, x, y);
    playOutcomeSounds(view, result.outcome);
    switch (result.end) {
    case PlacementEnd::StaysOpen: break;
    case PlacementEnd::NextPiece:
        hoverX = -1;
        hoverY = -1;
        canPlace = false;
        break;
    case PlacementEnd::Done: view.states.pop(); break;
    case PlacementEnd::Refused: cancelBuild(); break;
    }
}

void BuildingState::refuse() {
    view.hud.showBanner(message.empty() ? i18n::tr("build.denied", "Kann hier nicht platziert werden!") : message,
                        kRefusalColour);
}

// Leaves the mode; an item taken from the backpack goes back into it.
void BuildingState::cancelBuild() {
    if (fromStock) returnUnplacedItem(view, type);
    view.states.pop();
}

bool BuildingState::onTouch(input::MotionEvent const& e) {
    float const x = e.x();
    float const y = e.y();
    if (e.action == input::kActionMove) {
        if (onMap(y)) hoverOver(x, y);
        return true;
    }
    if (e.action != input::kActionDown) return true;

    // The bar lies over the hotbar, so its own buttons come before the HUD's:
    // a press on the rotate button must not land on the slot under it.
    HudLayout const& hud = view.hudLayout;
    if (turnsWithRotation(type) && rotateRect.contains(x, y)) {
        rotation = (rotation + 1) % rotationCount(type);
        view.soundManager.play("btn_click");
    } else if (confirmRect.contains(x, y)) {
        if (hoverX >= 0 && view.world && view.player) tryPlace();
    } else if (cancelRect.contains(x, y)) {
        cancelBuild();
    } else if (hud.hitInventory(x, y) || hud.hitQuest(x, y) || hud.hitCrafting(x, y) || hud.hitChar(x, y) ||
               hud.hitLog(x, y) || hud.hitFarmBtn(x, y) || hud.hitHotbarSlot(x, y) >= 0) {
        cancelBuild();
    } else if (onMap(y) && view.world && view.player) {
        hoverOver(x, y);
        tryPlace();
    }
    return true;
}

std::string BuildingState::barText() const {
    if (relocateId != 0) return i18n::tr("build.relocate", "Umsetzen (kostenlos)");
    if (turnsWithRotation(type)) {
        int const n = cost.empty() || !view.player ? 0 : view.player->itemCount(cost.begin()->first);
        return i18n::tr("build.stock", "Vorrat: {{n}} — Tippe zum Platzieren", {{"n", std::to_string(n)}});
    }
    // Nothing to pay: no label left hanging without a sum after it.
    if (cost.empty()) return {};
    std::string line = i18n::tr("build.cost", "Kosten:");
    for (auto const& [item, n] : cost) line += "  " + itemName(item) + " ×" + std::to_string(n);
    return line;
}

void BuildingState::drawGhost(gfx::Canvas& canvas, gfx::Paint& paint) const {
    if (hoverX < 0 || hoverY < 0 || !view.world) return;
    World const& world = *view.world;
    float const ts = static_cast<float>(world.tileSize);
    float const sx = static_cast<float>(hoverX) * ts - view.camera.x;
    float const sy = static_cast<float>(hoverY) * ts - view.camera.y;
    PlacementFootprint const size = placementFootprint(type);
    fillBox(canvas, paint, canPlace ? kGhostFits : kGhostRefused, sx, sy, sx + static_cast<float>(size.w) * ts,
            sy + static_cast<float>(size.h) * ts);
    // A stand-in of the kind, living for this draw only.
    WorldObject ghost(type, hoverX, hoverY, -1, 4);
    if (turnsWithRotation(type)) ghost.fenceDir = rotationConnection(type, rotation);
    drawWorldObject(ghost, canvas, paint, sx, sy, ts, 0.0f, 0.0f, Season::Spring, 0.0f, false, true);
}

void BuildingState::drawButton(gfx::Canvas& canvas, gfx::Paint& paint, gui::Rect const& r, ButtonLook const& look,
                               std::string const& label, float labelAt) const {
    float const t = view.uiUnit;
    fillBox(canvas, paint, look.fill, r.x, r.y, r.right(), r.bottom());
    outlineBox(canvas, paint, look.border, 1.5f * t, r.x, r.y, r.right(), r.bottom());
    std::string const shown = gui::fitLabel(paint, label, 3.5f * t, r.w - 2.0f * t, kHudReadableUnits * t);
    text(canvas, paint, r, shown, r.x + r.w / 2.0f, r.y + labelAt * r.h, paint.textSize, look.label,
         gfx::Paint::Center);
}

void BuildingState::draw(gfx::Canvas& canvas, gfx::Paint& paint) {
    float const w = view.viewWidth;
    float const h = view.viewHeight;
    float const u = scale().unit;

    drawGhost(canvas, paint);

    float const barH = kBarHeight * h;
    float const barTop = h - barH;
    fillBox(canvas, paint, kBarFill, 0.0f, barTop, w, h);

    float const top = barTop + kButtonTop * barH;
    float const bh = kButtonHeight * barH;
    float const bw = kButtonWidth * w;
    // The HUD's save, exit and pause buttons keep the bar's right end: the
    // bar's buttons stand left of them, the texts left of the buttons. Before
    // the HUD's first draw its buttons are taken where it puts them: three
    // of 12 units, each followed by 2.
    HudLayout const& hud = view.hudLayout;
    float const right = hud.saveBtn.w > 0.0f ? std::min(w, hud.saveBtn.x) : w - 3.0f * 14.0f * view.uiUnit;
    confirmRect = {right - bw - u, top, bw, bh};
    cancelRect = {confirmRect.x - bw - u, top, bw, bh};
    float const buttonsLeft = turnsWithRotation(type) ? cancelRect.x - kRotateWidth * w - u : cancelRect.x;

    std::string const line = barText();
    float const room = std::min(0.68f * w, buttonsLeft - 3.0f * u);
    float const size = gui::fitTextSize(paint, line, 2.5f * u, room, 0.85f * 2.0f * u, 0.92f);
    gui::Rect const lines{0.0f, barTop, std::max(0.0f, buttonsLeft - u), barH};
    text(canvas, paint, lines, gui::ellipsize(paint, line, room), 1.5f * u, barTop + 0.45f * barH, size, kTextColour);
    std::string const hint = gui::fitLabel(paint, i18n::tr("build.hint", "Feld antippen zum Platzieren"), 2.0f * u,
                                           room, kHudReadableUnits * view.uiUnit);
    text(canvas, paint, lines, hint, 1.5f * u, barTop + 0.88f * barH, paint.textSize, kHintColour);

    bool const active = canPlace && hoverX >= 0;
    drawButton(canvas, paint, confirmRect, active ? kOkActive : kOkInactive, "✓ OK", 0.65f);
    drawButton(canvas, paint, cancelRect, kCancelLook, "✕", 0.65f);

    if (!turnsWithRotation(type)) {
        rotateRect = {};
        return;
    }
    float const rw = kRotateWidth * w;
    rotateRect = {cancelRect.x - rw - u, top, rw, bh};
    char const* glyph = type == ObjectType::FENCE_CORNER ? kCorners[std::clamp(rotation, 0, 3)]
                        : rotation == 0                  ? "↔"
                                                         : "↕";
    drawButton(canvas, paint, rotateRect, kRotateLook, i18n::tr("build.rotate", "Drehen") + " " + glyph, 0.68f);
}

}  // namespace

std::unique_ptr<GameState> makeBuildingState(GameView& view, ObjectType type, std::map<ItemType, int> cost,
                                             WorldObject* relocate, bool fromStock) {
    return std::make_unique<BuildingState>(view, type, std::move(cost), relocate, fromStock);
}

}  // namespace game

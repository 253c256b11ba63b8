// The room inside the player's house: a floor of 24 x 24 cells seen from
// above with walls and a door, the furniture of the house, the player's
// figure walking to tapped points, and a sidebar of the furniture items in
// the backpack. Leaving it saves the game into the slot in use.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/banner_colours.h"
#include "game/gui/fit_text.h"
#include "game/gui/rect.h"
#include "game/gui/target.h"
#include "game/gui/text_box.h"
#include "game/gui/ui_scale.h"
#include "game/house_room.h"
#include "game/items/item_type.h"
#include "game/player.h"
#include "game/states/requested_screen.h"
#include "game/states/house_interior_state.h"
#include "game/states/states.h"
#include "game/view/furniture_draw.h"
#include "game/view/boxed_line.h"
#include "game/view/game_view.h"
#include "game/view/paint_shapes.h"
#include "game/view/panel_screen.h"
#include "game/view/player_figure.h"
#include "game/world/house_furniture.h"
#include "game/world/world.h"
#include "game/world/world_object.h"
#include "gfx/canvas.h"
#include "gfx/input.h"
#include "gfx/paint.h"
#include "i18n/i18n.h"

namespace game {

namespace {

// The number of cells along each side of the square floor. Avatar, targets and furniture are all
// placed in these units and turned into pixels only for drawing.
constexpr int kCells = HouseFurniture::kRoomCells;
constexpr float kWalkSpeed = 6.0f;    // cells per second
// How near counts as arrived. At 60 frames a second one step is 6 / 60 = 0.1 cells, less than this
// distance, so such a step does not carry the figure past its target.
constexpr float kArrival = 0.15f;     // cells
// Halfway across the floor and two cells above its lower edge, just inside the door, which spans
// cells 8.4 to 15.6.
constexpr float kStartX = 12.0f, kStartY = 22.0f;

constexpr std::uint32_t kBackground = 0xff0f0c08u;
constexpr std::uint32_t kFloorEven = 0xffc3aa78u;
constexpr std::uint32_t kFloorOdd = 0xffb9a06eu;
// The top byte is alpha. The grid lines, the selection and the hint bar are translucent, so what
// was painted before them still shows through.
constexpr std::uint32_t kGridLine = 0x28000000u;
constexpr std::uint32_t kWall = 0xffa08255u;
constexpr std::uint32_t kWallShade = 0xff826441u;
constexpr std::uint32_t kDoor = 0xff6e4623u;
constexpr std::uint32_t kDoorFrame = 0xff5a3719u;
constexpr std::uint32_t kDoorText = 0xfffff0c8u;
constexpr std::uint32_t kSelected = 0x50ffdc3cu;
constexpr std::uint32_t kHintBar = 0xb4140f08u;
constexpr std::uint32_t kHintText = 0xffffdc50u;
constexpr std::uint32_t kSidebar = 0xff1e190fu;
constexpr std::uint32_t kSidebarEdge = 0xff644b23u;
constexpr std::uint32_t kTitle = 0xffdcbe78u;
constexpr std::uint32_t kSideButton = 0xff322a1cu;
constexpr std::uint32_t kSideButtonTop = 0xff504123u;
constexpr std::uint32_t kSideName = 0xffdcc896u;
constexpr std::uint32_t kSideCount = 0xffa09164u;

// The smallest text the room draws, in pixels: what the text report still
// calls readable. The door's sign, the counts and the narrow sidebar's names
// come up to it where the room's own sizes fall below it.
constexpr float kSmallestText = 9.0f;

// The room works in cells, and a cell position p lies at roomX + p × cellSize on the screen. draw
// sets that geometry and the button rectangles, and tap reads them, so touches are judged against
// the last drawn frame. Between taps the state is held in selectedPiece, movingPiece and
// placingType, which decide what the next tap on the floor means.
class HouseInteriorState : public PanelScreen, public HouseRoomScreen {
public:
    // A null house is kept as id 0, for which house() finds nothing, so the first update closes
    // the room.
    HouseInteriorState(GameView& view, WorldObject* house) : PanelScreen(view), houseId(house ? house->id() : 0) {}
    ~HouseInteriorState() override { sidebarButtons.clear(); }

    void update(float dt) override {
        // The day's jobs or a load may take the house away while the room is open.
        if (!house()) {
            view.states.pop();
            return;
        }
        // Runs on while the figure stands still, because drawFurniture takes it as its time.
        clock += dt;
        // A negative target means that none has been set yet.
        if (!walking || targetX < 0) return;
        float const dx = targetX - avatarX;
        float const dy = targetY - avatarY;
        float const d = std::sqrt(dx * dx + dy * dy);
        // The figure faces along the longer part of the way, and a tie goes to the vertical: dx =
        // −3 with dy = 2 faces left.
        if (std::fabs(dx) > std::fabs(dy))
            facing = dx > 0 ? FaceDir::RIGHT : FaceDir::LEFT;
        else
            facing = dy > 0 ? FaceDir::DOWN : FaceDir::UP;
        // Must come before the division by d below, which is 0 when the tapped point is where the
        // figure stands. The position is set to the target exactly, so no remainder of the last
        // step stays.
        if (d < kArrival) {
            avatarX = targetX;
            avatarY = targetY;
            walking = false;
            walkPhase = 0;
            return;
        }
        // Dividing by d keeps the speed the same in every direction: with dx = 3, dy = 4 and dt =
        // 0.1 the step is 0.36 by 0.48, which is 0.6 cells long.
        avatarX += kWalkSpeed * dt * dx / d;
        avatarY += kWalkSpeed * dt * dy / d;
        walkPhase += 4.0f * dt;
    }

    void draw(gfx::Canvas& canvas, gfx::Paint& paint) override;

    bool onTouch(input::MotionEvent const& event) override {
        // Acts on release only, yet every touch event is reported as consumed, presses and moves
        // included.
        if (event.action == input::kActionUp) tap(event.x(), event.y());
        return true;
    }

    // Puts the figure back at the door; the selection and the walking target are not reset here.
    void onEnter() override {
        view.soundManager.play("ui_open");
        avatarX = kStartX;
        avatarY = kStartY;
    }

    char const* name() const override { return "HouseInterior"; }

    // A copy of the room's state for readers outside this class. Rectangles are those of the last
    // draw, in the view's coordinates, and enums are passed as plain numbers.
    HouseRoomLook look() const override {
        // Buttons that stand for no item carry the type −1.
        auto button = [](gui::Rect const& r, int type = -1) { return HouseRoomLook::Button{type, r.x, r.y, r.w, r.h}; };
        HouseRoomLook out;
        out.selectedPiece = selectedPiece;
        out.movingPiece = movingPiece;
        out.placingType = static_cast<int>(placingType);
        out.avatarX = avatarX;
        out.avatarY = avatarY;
        out.targetX = targetX;
        out.targetY = targetY;
        out.walking = walking;
        out.facing = static_cast<int>(facing);
        out.walkPhase = walkPhase;
        out.roomX = roomX;
        out.roomY = roomY;
        out.cellSize = cellSize;
        out.exit = button(exitRect);
        out.rotate = button(rotatePieceRect);
        out.move = button(movePieceRect);
        out.takeBack = button(takeBackRect);
        for (gui::Target<ItemType> const& b : sidebarButtons)
            out.sidebar.push_back(button(b.rect, static_cast<int>(b.value)));
        return out;
    }

private:
    // Looked up afresh on each call and null when there is no world or the object is gone. Callers
    // must check the result and not keep it beyond the current call.
    WorldObject* house() const { return view.world && houseId ? view.world->objects.byId(houseId) : nullptr; }

    // Only plays the sounds of an outcome. Whether the action took effect is for the caller to
    // read from outcome.handled.
    void act(RuleOutcome const& outcome) { playOutcomeSounds(view, outcome); }

    void tap(float x, float y);
    void tapFloor(WorldObject& home, float fx, float fy);

    // Escape and Back leave as the door does: the room saves on the way out.
    void closeByKey() override { leave(); }

    void leave() {
        view.soundManager.play(kCloseSound);
        // Saved before the state is popped, while the room is still open. A failed save shows a
        // banner but does not keep the player inside.
        if (!view.saveManager.saveGame(view, view.timeOfDay, SaveKind::ByHand))
            view.hud.showBanner(i18n::tr("save.failed", "⚠ Speichern fehlgeschlagen!"), kFailureColour);
        view.states.pop();
    }

    // Const, as it changes none of the room's state. The sidebar and action drawing are not,
    // because they record the rectangles that taps are tested against.
    void drawRoom(gfx::Canvas& canvas, gfx::Paint& paint, float u) const;
    static void drawDoorSign(gfx::Canvas& canvas, gfx::Paint& paint, gui::Rect const& d);
    void drawSidebar(gfx::Canvas& canvas, gfx::Paint& paint, float u, float W, float H);
    void drawActions(gfx::Canvas& canvas, gfx::Paint& paint, float u);

    // The house is kept by id, as the panels keep their objects.
    std::uint64_t const houseId;
    float roomX = 0, roomY = 0;
    // Starts at 1 rather than 0 because tap divides by it, which keeps that division defined even
    // before the first draw.
    float cellSize = 1;
    float roomAreaWidth = 0;
    float sidebarWidth = 0;
    // An index into the house's furniture, or −1 for none. It is valid only as long as the list
    // keeps its order, so it is dropped when a piece is taken back.
    int selectedPiece = -1;
    // The index of the piece waiting for its new place, or −1. It is set by the move button and
    // used up by the next tap on the floor.
    int movingPiece = -1;
    // The item that the next floor tap sets down, or kNoItem.
    ItemType placingType = kNoItem;
    gui::Rect exitRect, rotatePieceRect, movePieceRect, takeBackRect;
    std::vector<gui::Target<ItemType>> sidebarButtons;  // as last drawn
    float clock = 0;
    float avatarX = kStartX, avatarY = kStartY;
    float targetX = -1, targetY = -1;
    bool walking = false;
    FaceDir facing = FaceDir::DOWN;
    float walkPhase = 0;
};

// The areas are tried in a fixed order: the action buttons, the sidebar, the floor, the door. The
// first match ends the tap, and one that hits none of them cancels whatever was selected or
// pending.
void HouseInteriorState::tap(float x, float y) {
    WorldObject* home = house();
    if (!home) return;
    if (selectedPiece >= 0) {
        if (rotatePieceRect.contains(x, y)) {
            act(rotateHousePiece(view, *home, selectedPiece));
            return;
        }
        if (movePieceRect.contains(x, y)) {
            // The index moves from selected to moving, which hides the action buttons and lets the
            // next floor tap be read as the destination.
            movingPiece = selectedPiece;
            placingType = kNoItem;
            selectedPiece = -1;
            view.soundManager.play("craft_done");
            return;
        }
        if (takeBackRect.contains(x, y)) {
            act(takeBackHousePiece(view, *home, selectedPiece));
            // After a removal the old index could name another piece or lie past the end, so the
            // selection is cleared whatever the outcome.
            selectedPiece = -1;
            placingType = kNoItem;
            return;
        }
    }
    for (gui::Target<ItemType> const& b : sidebarButtons) {
        if (!b.contains(x, y)) continue;
        // The buttons date from the last draw, so the count is checked again: the item may have
        // left the backpack since.
        if (!view.player || view.player->itemCount(b.value) <= 0) continue;
        placingType = b.value;
        selectedPiece = -1;
        view.soundManager.play("craft_done");
        return;
    }
    // The reverse of the drawing's mapping from cells to pixels: with roomX = 40 and cells of 20
    // pixels, a tap at x = 150 is at 5.5, in cell 5.
    float const fx = (x - roomX) / cellSize;
    float const fy = (y - roomY) / cellSize;
    float const cells = static_cast<float>(kCells);
    if (fx >= 0 && fx <= cells && fy >= 0 && fy <= cells) {
        tapFloor(*home, fx, fy);
        return;
    }
    if (exitRect.contains(x, y)) {
        leave();
        return;
    }
    // Cancels selection, move and placing together. A walk already under way goes on.
    selectedPiece = -1;
    movingPiece = -1;
    placingType = kNoItem;
}

// What a tap on the floor does depends on the mode: a pending move comes first, then a pending
// placement, then selecting a piece, and only on free floor walking. The point is given in cells
// and is not negative, so the conversion to int rounds down to the cell that holds it.
void HouseInteriorState::tapFloor(WorldObject& home, float fx, float fy) {
    int const cx = static_cast<int>(fx);
    int const cy = static_cast<int>(fy);
    if (movingPiece >= 0) {
        RuleOutcome const moved = moveHousePiece(view, home, movingPiece, cx, cy);
        act(moved);
        // The move ends with this one tap either way. If it was accepted the piece is selected
        // again and its action buttons return; if refused, nothing stays selected.
        selectedPiece = moved.handled ? movingPiece : -1;
        movingPiece = -1;
        return;
    }
    if (placingType != kNoItem) {
        RuleOutcome const placed = placeHousePiece(view, home, placingType, cx, cy);
        act(placed);
        // A refused place keeps placingType, so the player can try another cell at once.
        if (!placed.handled) return;
        // Selects the new piece by taking the last index, which relies on placeHousePiece adding
        // to the end of the list.
        selectedPiece = static_cast<int>(home.furniture.size()) - 1;
        // The count is read after placing. While some are left, the mode stays on and the next tap
        // sets down another; with none left it ends.
        if (!view.player || view.player->itemCount(placingType) <= 0) placingType = kNoItem;
        return;
    }
    // Free floor gives a negative index, which also clears an earlier selection before the walk
    // begins.
    selectedPiece = housePieceAt(home.furniture, cx, cy);
    if (selectedPiece >= 0) return;
    // The exact point is kept, not the cell's centre; update then walks straight towards it.
    targetX = fx;
    targetY = fy;
    walking = true;
    placingType = kNoItem;
}

// The geometry has to be worked out first, since the helpers called below read it from the
// members. They paint from back to front: the room, the figure, the sidebar and the actions.
void HouseInteriorState::draw(gfx::Canvas& canvas, gfx::Paint& paint) {
    float const W = view.viewWidth;
    float const H = view.viewHeight;
    // One hundredth of the height or of 0.6 of the width, whichever is larger, times the global
    // scale: a view of 1000 by 500 gives 6 pixels at scale 1.
    float const u = std::max(0.6f * W, H) / 100.0f * UiScale::globalScaleFactor;
    paint.style = gfx::Paint::Fill;
    paint.color = kBackground;
    canvas.drawRect(0, 0, W, H, paint);

    sidebarWidth = (H > W ? 0.2f : 0.18f) * W;
    roomAreaWidth = W - sidebarWidth;
    // The floor is 24 cells, so dividing by 27 and 26 leaves a margin for walls, title and door.
    // With W = 1000 and H = 540 the room area is 820 wide, and the smaller of 20 and 31.5 is
    // taken; the floor is then 480 pixels and starts at x = 170.
    cellSize = std::min(H / 27.0f, roomAreaWidth / 26.0f);
    float const R = cellSize;
    float const floor = kCells * R;
    roomX = (roomAreaWidth - floor) / 2;
    // Leaves 0.8 of a cell more below the floor than above it, where the door hangs: in a view 540
    // high with cells of 20, that is 22 pixels above and 38 below.
    roomY = (H - floor - 0.8f * R) / 2;
    float const bottom = roomY + floor;
    exitRect = {roomX + 0.35f * floor, bottom, 0.3f * floor, 0.6f * R};

    drawRoom(canvas, paint, u);

    // The avatar stands in the room's own pose, not the player's in the world.
    if (view.player)
        drawPlayer(*view.player, PlayerPose{facing, walking, walkPhase}, view.healFlashRise, canvas, paint,
                   roomX + avatarX * R, roomY + avatarY * R - 0.5f * R, view.uiUnit);

    // Also refills sidebarButtons, and drawActions likewise sets its three rectangles, so both
    // must run each frame for taps to match the picture.
    drawSidebar(canvas, paint, u, W, H);
    drawActions(canvas, paint, u);

    // The title stands in the band above the floor, its descent on the wall.
    float const wall = 0.25f * R;
    // The text's box ends where the floor begins, and its baseline is half a unit above the upper
    // wall, whose thickness is the same quarter cell that drawRoom uses.
    boxed::line(canvas, paint, {roomX, 0.0f, floor, roomY}, "🏠 " + i18n::tr("house.your_home", "Dein Zuhause"),
                roomX + floor / 2, roomY - wall - 0.5f * u, 2.0f * u, kTitle, gfx::Paint::Center,
                gui::kReadablePanelUnits * u);
}

void HouseInteriorState::drawRoom(gfx::Canvas& canvas, gfx::Paint& paint, float u) const {
    float const R = cellSize;
    float const floor = kCells * R;
    float const right = roomX + floor;
    float const bottom = roomY + floor;
    // The even cells as one fill under the odd ones: half the calls.
    paint.color = kFloorEven;
    canvas.drawRect(roomX, roomY, right, bottom, paint);
    paint.color = kFloorOdd;
    // A cell is odd when its column and row add up to an odd number, so row 0 starts at column 1
    // and row 1 at column 0. That makes 12 cells per row and 288 in all.
    for (int j = 0; j < kCells; ++j)
        for (int i = 1 - j % 2; i < kCells; i += 2) {
            float const x = roomX + static_cast<float>(i) * R;
            float const y = roomY + static_cast<float>(j) * R;
            canvas.drawRect(x, y, x + R, y + R, paint);
        }
    paint.color = kGridLine;
    // Runs to kCells inclusive, as 24 cells have 25 lines counting both outer edges.
    for (int k = 0; k <= kCells; ++k) {
        float const at = static_cast<float>(k) * R;
        canvas.drawRect(roomX + at, roomY, roomX + at + 1, bottom, paint);
        canvas.drawRect(roomX, roomY + at, right, roomY + at + 1, paint);
    }

    float const T = 0.25f * R;
    paint.color = kWall;
    canvas.drawRect(roomX - T, roomY - T, right + T, roomY, paint);
    canvas.drawRect(roomX - T, roomY, roomX, bottom, paint);
    canvas.drawRect(right, roomY, right + T, bottom, paint);
    // The lower wall is drawn in two parts that leave 0.35 to 0.65 of the floor's width open.
    // These shares must match exitRect, or wall and door would overlap or leave a gap.
    canvas.drawRect(roomX - T, bottom, roomX + 0.35f * floor, bottom + T, paint);
    canvas.drawRect(roomX + 0.65f * floor, bottom, right + T, bottom + T, paint);
    paint.color = kWallShade;
    canvas.drawRect(roomX - T, roomY - 0.3f * T, right + T, roomY, paint);

    gui::Rect const& d = exitRect;
    paint.color = kDoor;
    canvas.drawRect(d.x, d.y, d.right(), d.bottom(), paint);
    paint.color = kDoorFrame;
    canvas.drawRect(d.x, d.y, d.right(), d.y + 0.08f * d.h, paint);
    canvas.drawRect(d.x, d.y, d.x + 0.06f * d.w, d.bottom(), paint);
    canvas.drawRect(d.right() - 0.06f * d.w, d.y, d.right(), d.bottom(), paint);
    // The hint bar lies over the door and says what a tap does now.
    bool const hinting = placingType != kNoItem || movingPiece >= 0;
    if (!hinting) drawDoorSign(canvas, paint, d);

    WorldObject const* home = house();
    // The house can vanish between an update and this draw; the room is then shown without
    // furniture.
    if (home) {
        for (std::size_t i = 0; i < home->furniture.size(); ++i) {
            HouseFurniture const& p = home->furniture[i];
            float const x = roomX + static_cast<float>(p.x) * R;
            float const y = roomY + static_cast<float>(p.y) * R;
            float const w = static_cast<float>(p.width()) * R;
            float const h = static_cast<float>(p.height()) * R;
            drawFurniture(canvas, paint, p.type, x, y, w, h, clock);
            // Painted after the piece and inset by one pixel, so the translucent mark lies over it
            // and keeps to its edges.
            if (static_cast<int>(i) == selectedPiece) {
                paint.color = kSelected;
                canvas.drawRect(x + 1, y + 1, x + w - 1, y + h - 1, paint);
            }
        }
    }

    if (hinting) {
        // Starts 0.075 of a cell below the floor, within the door's strip. A pending move decides
        // the wording before a pending placement, in the same order as tapFloor.
        float const top = bottom + 0.075f * R;
        paint.color = kHintBar;
        canvas.drawRect(roomX, top, right, top + 3.0f * u, paint);
        boxed::line(canvas, paint, {roomX, top, floor, 3.0f * u},
                    movingPiece >= 0 ? i18n::tr("house.tap_new_pos", "Tippe auf die neue Stelle")
                                     : i18n::tr("house.tap_free_cell", "Tippe auf eine freie Stelle zum Hinstellen"),
                    roomX + floor / 2, top + 2.0f * u, 1.8f * u, kHintText, gfx::Paint::Center,
                    gui::kReadablePanelUnits * u);
    }
}

void HouseInteriorState::drawDoorSign(gfx::Canvas& canvas, gfx::Paint& paint, gui::Rect const& d) {
    // The door is a low strip (0.6 of a cell): the word and the arrow share
    // one line on it, at 0.35 of its height but no smaller than readable.
    float const size = std::max(0.35f * d.h, kSmallestText);
    // With cells of 20 pixels the door is 12 high and 0.35 of that is 4.2, so the minimum of 9
    // applies. The share of the height takes over only when cells exceed about 43 pixels.
    shapes::textIn(canvas, paint, d, "▼ " + i18n::tr("house.exit", "Rausgehen"), size, kDoorText, gfx::Paint::Center,
                   size, 0.06f * d.w);
}

void HouseInteriorState::drawSidebar(gfx::Canvas& canvas, gfx::Paint& paint, float u, float W, float H) {
    float const A = roomAreaWidth;
    float const S = sidebarWidth;
    paint.color = kSidebar;
    canvas.drawRect(A, 0, W, H, paint);
    paint.color = kSidebarEdge;
    canvas.drawRect(A, 0, A + 0.15f * u, H, paint);
    // The title has the band above the first button.
    boxed::line(canvas, paint, {A, 0.0f, S, 4.0f * u}, i18n::tr("house.furniture", "Möbel"), A + S / 2, 2.5f * u,
                1.6f * u, kTitle, gfx::Paint::Center, gui::kReadablePanelUnits * u);

    // Cleared before the check for a player, so that no button of an earlier frame stays open to
    // taps when nothing is drawn.
    sidebarButtons.clear();
    if (!view.player) return;
    float const bw = 0.85f * S;
    float const bh = 3.8f * u;
    float const bx = A + (S - bw) / 2;
    float by = 4.0f * u;
    for (ItemType type : HouseFurniture::furnitureTypes()) {
        int const held = view.player->itemCount(type);
        // Types the player does not hold are skipped without moving down, so the buttons stand
        // together with no gaps.
        if (held <= 0) continue;
        paint.color = kSideButton;
        canvas.drawRect(bx, by, bx + bw, by + bh, paint);
        paint.color = kSideButtonTop;
        canvas.drawRect(bx, by, bx + bw, by + 0.1f * u, paint);
        gui::Rect const button{bx, by, bw, bh};
        std::string const label = std::string(itemInfo(type).icon) + " " + itemName(type);
        // A narrow sidebar (a portrait window) shrinks the longer names to
        // fit, then cuts them; never below the smallest readable size.
        std::string const shown =
            gui::fitLabel(paint, label, 1.3f * u, bw - 0.8f * u, std::max(0.7f * u, kSmallestText));
        // Uses paint.textSize as it stands after fitLabel, so nothing that changes the size may
        // come between the two. The count below sets its own size and must follow.
        shapes::text(canvas, paint, button, shown, bx + 0.4f * u, by + 0.45f * bh, paint.textSize, kSideName);
        shapes::text(canvas, paint, button, "×" + std::to_string(held), bx + 0.4f * u, by + 0.8f * bh,
                     std::max(u, kSmallestText), kSideCount);
        // Stores the same rectangle that was just painted, with the type a tap on it will choose.
        sidebarButtons.push_back({type, {bx, by, bw, bh}});
        by += bh + 0.5f * u;
    }
}

void HouseInteriorState::drawActions(gfx::Canvas& canvas, gfx::Paint& paint, float u) {
    // With no piece selected the three rectangles are emptied, so look() does not report buttons
    // that are not on the screen.
    if (selectedPiece < 0) {
        rotatePieceRect = movePieceRect = takeBackRect = {};
        return;
    }
    float const R = cellSize;
    float const floor = kCells * R;
    // Below the door, which ends 0.6 of a cell under the floor: with cells of 20 pixels and u = 6
    // the buttons start 13.5 + 3 = 16.5 pixels down.
    float const top = roomY + floor + 0.075f * R + 0.6f * R + 0.5f * u;
    float const h = 3.5f * u;
    float const g = 0.02f * floor;
    // Three buttons and the two gaps between them fill the floor's width: a floor of 480 gives
    // gaps of 9.6 and buttons of 153.6.
    float const w = (floor - 2 * g) / 3;
    // Points at the member that keeps the button's place, so the loop below sets the tap area and
    // paints it from the same values.
    struct Action {
        gui::Rect* rect;
        std::uint32_t colour;
        std::string label;
    };
    Action const actions[] = {
        {&rotatePieceRect, 0xff3c5a8cu, "↻ " + i18n::tr("house.rotate", "Drehen")},
        {&movePieceRect, 0xff3c783cu, "⇄ " + i18n::tr("house.move", "Verschieben")},
        {&takeBackRect, 0xff8c2d23u, "✕ " + i18n::tr("house.remove", "Entfernen")},
    };
    float x = roomX;
    for (Action const& a : actions) {
        *a.rect = {x, top, w, h};
        paint.color = a.colour;
        canvas.drawRect(x, top, x + w, top + h, paint);
        boxed::line(canvas, paint, *a.rect, a.label, x + w / 2, top + 0.65f * h, 1.4f * u, 0xffffffffu,
                    gfx::Paint::Center, gui::kReadablePanelUnits * u);
        x += w + g;
    }
}

}  // namespace

// Only the id of the house is kept, so the pointer need not stay valid after this call.
std::unique_ptr<GameState> makeHouseInteriorState(GameView& view, WorldObject* house) {
    return std::make_unique<HouseInteriorState>(view, house);
}

}  // namespace game

// The house menu and the house room at 1280 x 720: their layouts, the taps
// that furnish the room, the walking figure, and leaving with a save.
#include <algorithm>
#include <cmath>
#include <map>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/items/item_type.h"
#include "game/kinds/object_type.h"
#include "game/player.h"
#include "game/states/building_state.h"
#include "game/states/house_interior_state.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "game/view/overlay_panel.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "game/world/house_furniture.h"
#include "game/world/world.h"
#include "game/world/world_object.h"
#include "gfx/input.h"
#include "gfx/paint.h"
#include "panel_screen_fixture.h"
#include "platform/fs.h"
#include "platform/kv_store.h"
#include "text_ink.h"
#include "text_report_scene.h"

namespace {

using game::HouseFurniture;
using game::ItemType;
using Banners = std::vector<std::pair<std::string, std::uint32_t>>;

// The literal coordinates in the tests below hold for this window size only. The one portrait test
// of the room draws at 720 x 1280 and passes its own width when it reads pixels.
constexpr int kW = screentest::kPanelW, kH = screentest::kPanelH;
// The colour expected of the ordinary notices, a refused spot and a piece taken back; the failed
// save is expected in a different one.
constexpr std::uint32_t kInfo = 0xffffe650u;

// The channels of a translucent colour laid over an opaque one.
std::uint32_t blend(std::uint32_t below, std::uint32_t over) {
    // The alpha is the top byte of the upper colour; the lower one's alpha is ignored and the
    // result is opaque. With 0x96 the share is 150/255 = 0.588, so black over a channel of 100
    // leaves 41. Callers allow a difference of 1 because the canvas may round differently.
    float const a = static_cast<float>(over >> 24) / 255.0f;
    std::uint32_t out = 0xff000000u;
    for (int shift = 0; shift < 24; shift += 8) {
        float const s = static_cast<float>((over >> shift) & 255u);
        float const d = static_cast<float>((below >> shift) & 255u);
        out |= static_cast<std::uint32_t>(std::lround(s * a + d * (1 - a))) << shift;
    }
    return out;
}

// Shared ground for the menu and room tests: one house beside the player, an empty backpack, and
// helpers that read banners and the save store. Tests may use the house pointer only while that
// object is in the world; after removing it or loading a save they fetch a new one.
struct HouseScreensTest : screentest::PanelScreenTest {
    game::WorldObject* house = nullptr;

    void SetUp() override {
        PanelScreenTest::SetUp();
        // A fatal assertion in the base's SetUp returns only from that function, so without this
        // check the lines below would run on a view that may not be ready.
        if (HasFatalFailure()) return;
        house = view.world->objects.add(game::ObjectType::HOUSE, view.player->tileX + 3, view.player->tileY);
        ASSERT_NE(house, nullptr);
        // No building days are left, so the house counts as finished.
        house->constructionDaysLeft = 0;
        // The sidebar lists what the backpack holds, so the exact lists expected below need it to
        // start empty.
        player().inventory.clear();
    }
    // Hands over the banners and clears them, so each call returns just those raised since the
    // last one. Two refused taps before a call therefore give two entries.
    Banners banners() {
        Banners out;
        for (auto const& b : view.hud.banners) out.emplace_back(b.text, b.colour);
        view.hud.banners.clear();
        return out;
    }
    // The codes used below are 4 for Back, 111 for Escape and 62 as a key that neither screen
    // reacts to.
    void key(int code) { view.onKeyDown(code); }
    // Opens the store anew from the data folder at each call, so the tests look at what a save
    // left there. A key that is not there reads as "-".
    std::string onDisk(std::string const& k) const {
        return platform::openSaves(view.saveManager.dataDir()).getString(k, "-");
    }
    // A folder where the store's temporary file must go fails every commit.
    std::string blocker() const { return view.saveManager.savePath() + ".tmp"; }
    // Runs after each test, also those that never made the blocking folder. The child goes first
    // because a plain directory removal needs an empty folder.
    void TearDown() override {
        platform::fs::remove(blocker() + "/x");
        platform::fs::remove(blocker());
    }
};

// ---- the menu ----
// Panel 704 x 453.6 at (288, 133.2); both buttons (295.68 x 98.56) have
// their tops at 229.2: Move at x 333.76, Enter at 650.56.
constexpr float kButtonTop = 229.2f, kBw = 295.68f, kBh = 98.56f, kMoveX = 333.76f, kEnterX = 650.56f;

struct HouseMenuTest : HouseScreensTest {
    void open() {
        view.states.push(game::makeHouseMenuState(view, house));
        draw();
    }
    // Both buttons share their top and size, so the left edge alone picks one. For Enter the tap
    // lands at (798.4, 278.48).
    void tapButton(float left) { tap(left + kBw / 2, kButtonTop + kBh / 2); }
};

TEST_F(HouseMenuTest, ThePanelCentresTheTitleAndPutsMoveLeftOfEnter) {
    open();
    EXPECT_EQ(sounds(), std::vector<std::string>{"ui_open"});
    std::vector<std::uint32_t> const px = draw("house_menu.png");
    EXPECT_EQ(at(px, 300, 560), 0xff19120au) << "the panel's body";
    // The point is 8 px left of the panel, where the veil darkens the fixture's grey backdrop.
    EXPECT_LE(gfxtest::channelDiff(at(px, 280, 400), blend(screentest::kGrey, 0x96000000u)), 1) << "the veil beside it";
    // Ten pixels in from the corner is past the border and short of the centred label, so this
    // reads the plain fill.
    EXPECT_EQ(at(px, kMoveX + 10, kButtonTop + 10), 0xff284678u);
    EXPECT_EQ(at(px, kEnterX + 10, kButtonTop + 10), 0xff286432u);
    EXPECT_EQ(at(px, kMoveX + kBw + 10, kButtonTop + 10), 0xff19120au) << "the 3p gap";
    EXPECT_EQ(at(px, kEnterX + 1, kButtonTop + kBh / 2), 0xff3ca046u) << "Enter's border";
    EXPECT_EQ(at(px, kMoveX + 1, kButtonTop + kBh / 2), 0xff3c64b4u) << "Move's border";

    struct Label {
        char const* text;
        float left;
        std::uint32_t colour;
    };
    for (Label l : {Label{"Verschieben", kMoveX, 0xffa0c8ffu}, Label{"Betreten", kEnterX, 0xffc8f0c8u}}) {
        // The search area is drawn in by 4 px on each side to keep the button's border out of the
        // measured ink.
        inktest::Area const inside{static_cast<int>(l.left) + 4, static_cast<int>(kButtonTop) + 4,
                                   static_cast<int>(l.left + kBw) - 4, static_cast<int>(kButtonTop + kBh) - 4};
        inktest::expectText(px, kW, kH,
                            {l.text, l.left + kBw / 2, kButtonTop + 0.58f * kBh, 0.28f * kBh, gfx::Paint::Center,
                             l.colour},
                            inside);
    }
    // The title lies where the shared frame puts a centred one.
    game::OverlayPanel::Config c;
    c.widthFrac = 0.55f;
    c.heightFrac = 0.35f;
    c.centerVertically = true;
    c.title = "🏠 Haus";
    c.centerTitle = true;
    game::OverlayPanel frame(view, c);
    {
        // The picture drawn here is thrown away. The frame is drawn once before its unit, content
        // top and close button position are read from it.
        std::unique_ptr<gfx::Bitmap> scratch(gfx::Bitmap::create(kW, kH));
        gfx::Canvas canvas = scratch->beginDraw();
        gfx::Paint paint;
        frame.drawPanel(canvas, paint);
    }
    float const u = frame.ui.unit;
    // Ties the fixed button constant to the frame's own geometry; if the shared frame moves, this
    // fails along with the positions that rest on the constant.
    EXPECT_NEAR(frame.contentTop + 2 * u, kButtonTop, 1e-3f);
    // The area ends 2 px before the close button, so that the button's mark is not taken for part
    // of the title.
    inktest::expectText(px, kW, kH, {"🏠 Haus", 640.0f, frame.contentTop - 2.5f * u, 4 * u, gfx::Paint::Center,
                                     0xffdcbe78u},
                        {300, static_cast<int>(frame.closeY), static_cast<int>(frame.closeX) - 2,
                         static_cast<int>(frame.contentTop - 1.5f * u)});
}

TEST_F(HouseMenuTest, EnterOpensTheRoomInPlaceOfTheMenuOnceATouchStartedOnIt) {
    open();
    sounds();
    // The release of the press that opened the menu.
    touch(input::kActionUp, kEnterX + 20, kButtonTop + 20);
    EXPECT_EQ(top(), "HouseMenu");
    EXPECT_TRUE(sounds().empty());

    tapButton(kEnterX);
    view.update(0.016f);
    EXPECT_EQ(top(), "HouseInterior");
    EXPECT_EQ(sounds(), (std::vector<std::string>{"ui_open", "ui_open"})) << "the button's, then the room's";
    // The room replaced the menu on the state stack, so one Back uncovers the state beneath. Had
    // the room been pushed on top, the menu would show again here.
    key(4);
    EXPECT_EQ(top(), "Below") << "Back in the room goes past the menu";
}

TEST_F(HouseMenuTest, MoveHandsTheHouseToThePlacementModeAndACancelLeavesIt) {
    // Noted before the move starts, to compare with the place after the cancel.
    int const x = house->x(), y = house->y();
    open();
    sounds();
    tapButton(kMoveX);
    view.update(0.016f);
    EXPECT_EQ(top(), "Building");
    // Only the first sound is checked, which leaves open what the placement mode plays after it.
    EXPECT_EQ(sounds().front(), "ui_close");
    auto const* placing = dynamic_cast<game::BuildingScreen const*>(view.states.top());
    ASSERT_NE(placing, nullptr);
    EXPECT_EQ(placing->objectType(), game::ObjectType::HOUSE);
    // Moving a house that already stands costs nothing and takes nothing from stock; the placement
    // screen knows it as a move by the id checked next.
    EXPECT_TRUE(placing->buildCost().empty());
    EXPECT_FALSE(placing->takenFromStock());
    // Copied out because the screen must not be read through this pointer once the cancel has
    // taken it off the stack.
    std::uint64_t const relocated = placing->movedId();
    EXPECT_EQ(relocated, house->id());

    key(111);
    view.update(0.016f);
    EXPECT_EQ(top(), "Below");
    // The same object must come back under its id, not a new house at the same place.
    ASSERT_EQ(view.world->objects.byId(relocated), house);
    EXPECT_EQ(house->x(), x);
    EXPECT_EQ(house->y(), y);
}

TEST_F(HouseMenuTest, AHouseGoneWhileTheMenuWasOpenLeavesBothButtonsOnlyClosing) {
    for (float left : {kEnterX, kMoveX}) {
        // The first round removed the house, so the second needs a new one before the menu can
        // open for it.
        if (left == kMoveX) {
            house = view.world->objects.add(game::ObjectType::HOUSE, view.player->tileX + 3, view.player->tileY);
            ASSERT_NE(house, nullptr);
        }
        open();
        // The menu was opened for this house and now has to notice that it is gone when a button
        // is pressed. The pointer here is not used again until it is assigned anew.
        view.world->objects.remove(house);
        tapButton(left);
        view.update(0.016f);
        // Ending on the state below shows that neither the room nor the placement mode was opened
        // for the missing house.
        EXPECT_EQ(top(), "Below") << left;
    }
}

TEST_F(HouseMenuTest, EscapeAndBackCloseWithTheClosingSound) {
    for (int code : {111, 4}) {
        open();
        // Drops the opening sound, so that the list compared below holds only what the key caused.
        sounds();
        key(code);
        EXPECT_EQ(top(), "Below") << code;
        EXPECT_EQ(sounds(), std::vector<std::string>{"ui_close"}) << code;
    }
    open();
    // The buttons end at 229.2 + 98.56 = 327.76, so this point is on the panel but well below
    // them.
    tap(640, 500);
    key(62);
    EXPECT_EQ(top(), "HouseMenu") << "a tap on the body or another key does nothing";
}

// ---- the room ----
// Sidebar 230.4 wide from 1049.6; cells 26.667 from (204.8, 29.333); the
// sidebar's unit u' is 7.68.
constexpr float kRoomX = 204.8f, kRoomY = 29.3333f, kCell = 720.0f / 27.0f, kSide = 1049.6f, kU = 7.68f;
// That is 29.33 + 640 = 669.33, so about 50 px remain below the floor for the door, the hint bar
// and the action buttons.
constexpr float kFloorBottom = kRoomY + 24 * kCell;

// The pixels of one colour (give or take a faint edge) in an area.
inktest::Box colourBox(std::vector<std::uint32_t> const& px, inktest::Area a, std::uint32_t colour) {
    inktest::Box b;
    for (int y = a.y0; y < a.y1; ++y)
        for (int x = a.x0; x < a.x1; ++x) {
            if (gfxtest::channelDiff(gfxtest::at(px, kW, x, y), colour) > 4) continue;
            if (b.x0 < 0 || x < b.x0) b.x0 = x;
            if (b.x1 < 0 || x > b.x1) b.x1 = x;
            // Rows are visited from top to bottom, so the first match fixes the upper edge and
            // each later one moves the lower. Columns start over in every row and need real
            // comparisons.
            if (b.y0 < 0) b.y0 = y;
            b.y1 = y;
        }
    return b;
}

// The hint over the wall, the door and the dark: its own colour's pixels
// where the text drawn alone puts them.
void expectHint(std::vector<std::uint32_t> const& px, std::string const& text) {
    // The bar begins 2 px under the floor, at 671.33, and is 3u' = 23.04 px high, so it ends near
    // 694.4 and crosses the lower wall, the door and the dark below.
    float const barTop = kFloorBottom + 0.075f * kCell;
    inktest::Area const bar{static_cast<int>(kRoomX), static_cast<int>(barTop), static_cast<int>(kRoomX + 24 * kCell),
                            static_cast<int>(barTop + 3 * kU)};
    std::unique_ptr<gfx::Bitmap> alone(gfx::Bitmap::create(kW, kH));
    ASSERT_TRUE(alone);
    {
        gfx::Canvas canvas = alone->beginDraw();
        // Plain black serves although the real bar has other colours behind it: colourBox keeps
        // only pixels within 4 of the full text colour, which leaves out the soft edges where the
        // background shows through.
        canvas.drawColor(0xff000000u);
        gfx::Paint paint;
        paint.textSize = 1.8f * kU;
        paint.color = 0xffffdc50u;
        paint.align = gfx::Paint::Center;
        canvas.drawText(text, kRoomX + 12 * kCell, barTop + 2 * kU, paint);
    }
    inktest::Box const expected = colourBox(alone->readPixels(), bar, 0xffffdc50u);
    // Without this, a text that drew nothing would give two empty boxes, and the comparison below
    // would pass.
    ASSERT_NE(expected.x0, -1) << text;
    EXPECT_EQ(colourBox(px, bar, 0xffffdc50u), expected) << text;
}

struct HouseRoomTest : HouseScreensTest {
    // Draws once before any tap and drops the opening sounds. Tests draw again before they use
    // buttons that a new selection or a changed stock brings up.
    void open() {
        view.states.push(game::makeHouseInteriorState(view, house));
        draw();
        sounds();
    }
    game::HouseRoomLook look() {
        auto const* room = dynamic_cast<game::HouseRoomScreen const*>(view.states.top());
        // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that
        // returns a value. The empty look lets the test go on and fail without following a null
        // pointer.
        EXPECT_NE(room, nullptr);
        return room ? room->look() : game::HouseRoomLook{};
    }
    static float cellX(float i) { return kRoomX + i * kCell; }
    static float cellY(float j) { return kRoomY + j * kCell; }
    // Taps the middle of a cell, away from the grid lines: cell (3, 3) becomes the point (298.13,
    // 122.67).
    void tapCell(int i, int j) { tap(cellX(i + 0.5f), cellY(j + 0.5f)); }
    void tapButton(game::HouseRoomLook::Button const& b) { tap(b.x + b.w / 2, b.y + b.h / 2); }
    // Looks the button up by item kind, since its position depends on what else is held. It taps
    // the first match and returns; a missing button is recorded as a failure and nothing is
    // tapped.
    void tapSidebar(ItemType type) {
        for (auto const& b : look().sidebar)
            if (b.type == static_cast<int>(type)) return tapButton(b);
        ADD_FAILURE() << "no sidebar button for " << static_cast<int>(type);
    }
    std::vector<int> sidebarTypes() {
        std::vector<int> t;
        for (auto const& b : look().sidebar) t.push_back(b.type);
        return t;
    }
};

TEST_F(HouseRoomTest, TheFloorWallsDoorAndSidebarFollowTheViewSize) {
    // The stove goes in before the chair, yet the chair's button is expected first, so the order
    // cannot come from the order of adding.
    player().addItem(ItemType::FURNITURE_STOVE, 2);
    player().addItem(ItemType::FURNITURE_CHAIR, 3);
    open();
    std::vector<std::uint32_t> const px = draw();
    game::HouseRoomLook const l = look();
    EXPECT_FLOAT_EQ(l.roomX, kRoomX);
    EXPECT_NEAR(l.roomY, kRoomY, 1e-3f);
    EXPECT_NEAR(l.cellSize, kCell, 1e-3f);

    EXPECT_EQ(at(px, 5, 700), 0xff0f0c08u) << "the background covers the world";
    EXPECT_EQ(at(px, 1200, 700), 0xff1e190fu) << "the sidebar";
    EXPECT_EQ(at(px, kSide + 0.5f, 700), 0xff644b23u) << "the sidebar's edge";
    // The three samples show a chequered floor: cells (0, 0) and (1, 1) share the lighter shade,
    // and (1, 0) has the darker.
    EXPECT_EQ(at(px, cellX(0.5f), cellY(0.5f)), 0xffc3aa78u);
    EXPECT_EQ(at(px, cellX(1.5f), cellY(0.5f)), 0xffb9a06eu);
    EXPECT_EQ(at(px, cellX(1.5f), cellY(1.5f)), 0xffc3aa78u);
    // A grid line 1 px wide lies on the left edge of every cell.
    int lines = 0;
    // The edge of column 5 is at 338.13, so columns 337 to 339 are examined and exactly one may be
    // darkened. Either floor shade is accepted beneath the line, as it may fall on the cell to its
    // left or right.
    for (int x = static_cast<int>(cellX(5)) - 1; x <= static_cast<int>(cellX(5)) + 1; ++x) {
        std::uint32_t const p = at(px, x, cellY(7.5f));
        lines += gfxtest::channelDiff(p, blend(0xffc3aa78u, 0x28000000u)) <= 1 ||
                         gfxtest::channelDiff(p, blend(0xffb9a06eu, 0x28000000u)) <= 1
                     ? 1
                     : 0;
    }
    EXPECT_EQ(lines, 1);

    float const wall = 0.25f * kCell;
    EXPECT_EQ(at(px, 400, kRoomY - wall + 1), 0xffa08255u) << "the top wall";
    EXPECT_EQ(at(px, 400, kRoomY - 1), 0xff826441u) << "its inner strip";
    EXPECT_EQ(at(px, kRoomX - wall + 1, 300), 0xffa08255u) << "the left wall";
    EXPECT_EQ(at(px, kRoomX + 24 * kCell + wall - 1, 300), 0xffa08255u) << "the right wall";
    EXPECT_EQ(at(px, 300, kFloorBottom + 2), 0xffa08255u) << "the bottom wall left of the door";
    EXPECT_EQ(at(px, 800, kFloorBottom + 2), 0xffa08255u) << "and right of it";
    // The door from 0.35 to 0.65 of the floor, 0.6 cell high, its frame darker.
    float const doorX = kRoomX + 0.35f * 24 * kCell, doorW = 0.3f * 24 * kCell;
    EXPECT_EQ(at(px, doorX + 20, kFloorBottom + 0.5f * kCell), 0xff6e4623u);
    EXPECT_EQ(at(px, doorX + 2, kFloorBottom + 0.5f * kCell), 0xff5a3719u);
    EXPECT_EQ(at(px, doorX - 2, kFloorBottom + 2), 0xffa08255u);
    EXPECT_EQ(at(px, doorX + 20, kFloorBottom + 0.6f * kCell + 2), 0xff0f0c08u) << "below the door";
    EXPECT_FLOAT_EQ(l.exit.x, doorX);
    EXPECT_NEAR(l.exit.w, doorW, 1e-3f);
    EXPECT_NEAR(l.exit.h, 0.6f * kCell, 1e-3f);
    // Its two texts, centred on it.
    inktest::Box const door =
        inktest::inkBox(px, kW, {static_cast<int>(doorX + 13), static_cast<int>(kFloorBottom + 2),
                                 static_cast<int>(doorX + doorW - 13), static_cast<int>(kFloorBottom + 0.6f * kCell)},
                        0xff6e4623u);
    ASSERT_NE(door.x0, -1);
    EXPECT_NEAR((door.x0 + door.x1) / 2.0f, doorX + doorW / 2, 2.0f);

    inktest::expectText(px, kW, kH,
                        {"🏠 Dein Zuhause", kRoomX + 12 * kCell, kRoomY - wall - 0.5f * kU, 2 * kU,
                         gfx::Paint::Center, 0xffdcbe78u},
                        {210, 0, 840, 22});
    inktest::expectText(px, kW, kH, {"Möbel", kSide + 115.2f, 2.5f * kU, 1.6f * kU, gfx::Paint::Center, 0xffdcbe78u},
                        {1055, 0, 1275, 24});

    // One button per held kind in catalogue order, 0.85 of the sidebar wide
    // from 4u' down, 0.5u' apart, with the count below the name: at u', but
    // no smaller than 9 px, the smallest readable size.
    ASSERT_EQ(l.sidebar.size(), 2u);
    EXPECT_EQ(sidebarTypes(), (std::vector<int>{static_cast<int>(ItemType::FURNITURE_CHAIR),
                                                static_cast<int>(ItemType::FURNITURE_STOVE)}));
    // The buttons are 195.84 x 29.18 from x 1066.88; the first has its top at 30.72, the second at
    // 30.72 + 29.18 + 3.84 = 63.74.
    float const bw = 0.85f * 230.4f, bh = 3.8f * kU, bx = kSide + 0.075f * 230.4f;
    for (std::size_t k = 0; k < 2; ++k) {
        auto const& b = l.sidebar[k];
        float const by = 4 * kU + static_cast<float>(k) * (bh + 0.5f * kU);
        EXPECT_NEAR(b.x, bx, 1e-3f);
        EXPECT_NEAR(b.y, by, 1e-3f);
        EXPECT_NEAR(b.w, bw, 1e-3f);
        EXPECT_NEAR(b.h, bh, 1e-3f);
        EXPECT_EQ(at(px, b.x + b.w - 3, b.y + b.h - 2), 0xff322a1cu);
        ItemType const type = static_cast<ItemType>(b.type);
        inktest::expectText(px, kW, kH,
                            {"×" + std::to_string(player().itemCount(type)), bx + 0.4f * kU, b.y + 0.8f * bh,
                             std::max(kU, 9.0f), gfx::Paint::Left, 0xffa09164u},
                            {static_cast<int>(bx) + 1, static_cast<int>(b.y + 0.56f * bh),
                             static_cast<int>(bx + bw) - 1, static_cast<int>(b.y + bh) - 1});
    }
    // The room reports a button that is not shown with a width of zero.
    EXPECT_EQ(l.rotate.w, 0.0f) << "no action buttons without a selection";
}

TEST_F(HouseRoomTest, ThreeChairsFromOnePickThenThePickEnds) {
    player().addItem(ItemType::FURNITURE_CHAIR, 3);
    player().addItem(ItemType::FURNITURE_BED, 1);
    open();
    tapSidebar(ItemType::FURNITURE_CHAIR);
    EXPECT_EQ(look().placingType, static_cast<int>(ItemType::FURNITURE_CHAIR));
    EXPECT_EQ(sounds(), std::vector<std::string>{"craft_done"});
    std::vector<std::uint32_t> px = draw();
    float const barTop = kFloorBottom + 0.075f * kCell;
    // One sample near the bar's top, where the wall is behind it, and one near its bottom, where
    // the background is, show that the bar is translucent and reaches its full height.
    EXPECT_LE(gfxtest::channelDiff(at(px, kRoomX + 3, barTop + 1), blend(0xffa08255u, 0xb4140f08u)), 1)
        << "the hint bar over the wall";
    EXPECT_LE(gfxtest::channelDiff(at(px, kRoomX + 3, barTop + 3 * kU - 1), blend(0xff0f0c08u, 0xb4140f08u)), 1)
        << "and below it";
    expectHint(px, "Tippe auf eine freie Stelle zum Hinstellen");

    tapCell(3, 3);
    // A placed piece is selected at once by its index in the house's list, even while the pick
    // goes on for the next chair.
    EXPECT_EQ(look().selectedPiece, 0);
    tapCell(3, 3);  // taken now: refused, the pick stays
    EXPECT_EQ(banners(), (Banners{{"Hier geht das nicht!", kInfo}}));
    EXPECT_EQ(look().placingType, static_cast<int>(ItemType::FURNITURE_CHAIR));
    tapCell(5, 3);
    tapCell(23, 23);
    game::HouseRoomLook const l = look();
    // The third chair was the last one held, so the pick ends by itself and the piece just placed
    // stays selected.
    EXPECT_EQ(l.placingType, -1);
    EXPECT_EQ(l.selectedPiece, 2);
    ASSERT_EQ(house->furniture.size(), 3u);
    EXPECT_EQ(house->furniture[2].x, 23);
    EXPECT_EQ(house->furniture[2].y, 23);
    EXPECT_EQ(player().itemCount(ItemType::FURNITURE_CHAIR), 0);
    // The chair's button is expected to be gone once the room is drawn with none left in the
    // backpack.
    draw();
    EXPECT_EQ(sidebarTypes(), std::vector<int>{static_cast<int>(ItemType::FURNITURE_BED)});

    // A bed at column 23 or row 22 is refused and the pick stays; at (22, 21) it fits beside the chair.
    tapSidebar(ItemType::FURNITURE_BED);
    // An unturned bed covers 2 x 3 cells from the tapped one. From column 23 it would need column
    // 24, and from row 22 it would need row 24, both outside the floor's 0 to 23.
    tapCell(23, 0);
    tapCell(0, 22);
    EXPECT_EQ(banners(), (Banners{{"Hier geht das nicht!", kInfo}, {"Hier geht das nicht!", kInfo}}));
    tapCell(22, 21);  // over the chair at (23, 23)
    EXPECT_EQ(banners(), (Banners{{"Hier geht das nicht!", kInfo}}));
    // Here the bed covers columns 21 to 22 and rows 20 to 22, which leaves the chair's cell (23,
    // 23) free.
    tapCell(21, 20);
    ASSERT_EQ(house->furniture.size(), 4u);
    EXPECT_EQ(house->furniture[3].type, ItemType::FURNITURE_BED);
    EXPECT_EQ(look().placingType, -1);
    EXPECT_EQ(look().selectedPiece, 3);
}

TEST_F(HouseRoomTest, ASelectedPieceTurnsMovesOrGoesBackIntoTheBackpack) {
    house->furniture = {{ItemType::FURNITURE_BED, 22, 21, 0},
                        {ItemType::FURNITURE_LAMP, 2, 0, 0},
                        {ItemType::FURNITURE_CHAIR, 0, 0, 0}};
    open();
    // Taken before anything is selected, as the base over which the highlight colour is blended
    // below.
    std::vector<std::uint32_t> const plain = draw();
    // The bed's position is its upper left cell (22, 21); this taps the opposite corner, so
    // selecting has to test the whole rectangle.
    tapCell(23, 23);
    EXPECT_EQ(look().selectedPiece, 0);
    std::vector<std::uint32_t> px = draw("house_room_selected.png");
    EXPECT_LE(gfxtest::channelDiff(at(px, cellX(22.5f), cellY(22.5f)),
                                   blend(at(plain, cellX(22.5f), cellY(22.5f)), 0x50ffdc3cu)),
              1);
    EXPECT_EQ(at(px, cellX(2.5f), cellY(0.5f)), at(plain, cellX(2.5f), cellY(0.5f))) << "only the selected piece";

    // The three buttons below the door, a third of the floor each less the gaps.
    game::HouseRoomLook l = look();
    // With a floor of 640 the gaps are 12.8 and each button is 204.8 wide. The tops are at 691.17
    // and the height is 26.88, so the row ends at 718.05, just inside the window.
    float const floor = 24 * kCell, gap = 0.02f * floor, w = (floor - 2 * gap) / 3;
    float const top = kFloorBottom + 0.675f * kCell + 0.5f * kU;
    struct Action {
        game::HouseRoomLook::Button b;
        float x;
        std::uint32_t colour;
        char const* label;
    };
    for (Action const& a : {Action{l.rotate, kRoomX, 0xff3c5a8cu, "↻ Drehen"},
                            Action{l.move, kRoomX + w + gap, 0xff3c783cu, "⇄ Verschieben"},
                            Action{l.takeBack, kRoomX + 2 * (w + gap), 0xff8c2d23u, "✕ Entfernen"}}) {
        EXPECT_NEAR(a.b.x, a.x, 1e-3f) << a.label;
        EXPECT_NEAR(a.b.y, top, 1e-3f) << a.label;
        EXPECT_NEAR(a.b.w, w, 1e-3f) << a.label;
        EXPECT_NEAR(a.b.h, 3.5f * kU, 1e-3f) << a.label;
        EXPECT_EQ(at(px, a.b.x + 2, a.b.y + 2), a.colour) << a.label;
        inktest::expectText(px, kW, kH,
                            {a.label, a.b.x + w / 2, top + 0.65f * a.b.h, 1.4f * kU, gfx::Paint::Center, 0xffffffffu},
                            {static_cast<int>(a.b.x) + 2, static_cast<int>(top) + 1, static_cast<int>(a.b.x + w) - 2,
                             static_cast<int>(top + a.b.h) - 1});
    }

    // Turned 3 x 2 it slides left to (21, 21).
    tapButton(l.rotate);
    EXPECT_EQ(sounds(), std::vector<std::string>{"craft_done"});
    EXPECT_EQ(house->furniture[0].x, 21);
    EXPECT_EQ(house->furniture[0].rotation, 1);
    EXPECT_EQ(look().selectedPiece, 0) << "still selected";

    // Moving onto the lamp is refused: back in place, nothing selected.
    tapButton(l.move);
    // The piece stays in the house's list under its index while it is being moved; moving and
    // being selected exclude each other.
    EXPECT_EQ(look().movingPiece, 0);
    EXPECT_EQ(look().selectedPiece, -1);
    px = draw();
    expectHint(px, "Tippe auf die neue Stelle");
    // The turned bed would cover columns 1 to 3 and rows 0 to 1, and so the lamp at (2, 0).
    tapCell(1, 0);
    EXPECT_EQ(banners(), (Banners{{"Hier geht das nicht!", kInfo}}));
    EXPECT_EQ(look().movingPiece, -1);
    EXPECT_EQ(look().selectedPiece, -1);
    EXPECT_EQ(house->furniture[0].x, 21);
    EXPECT_EQ(house->furniture[0].y, 21);

    // Moving to a free spot keeps it selected there.
    tapCell(21, 21);
    draw();
    tapButton(look().move);
    tapCell(10, 10);
    EXPECT_EQ(house->furniture[0].x, 10);
    EXPECT_EQ(look().selectedPiece, 0);

    // Taken back: the later pieces move down one index.
    draw();
    sounds();
    tapButton(look().takeBack);
    EXPECT_EQ(sounds(), std::vector<std::string>{"ui_close"});
    ASSERT_EQ(house->furniture.size(), 2u);
    EXPECT_EQ(house->furniture[0].type, ItemType::FURNITURE_LAMP);
    EXPECT_EQ(player().itemCount(ItemType::FURNITURE_BED), 1);
    EXPECT_EQ(banners(), (Banners{{std::string(game::itemInfo(ItemType::FURNITURE_BED).icon) + " " +
                                       game::itemName(ItemType::FURNITURE_BED) + " zurückgenommen",
                                   kInfo}}));
    EXPECT_EQ(look().selectedPiece, -1);
    draw();
    EXPECT_EQ(look().takeBack.w, 0.0f);
    EXPECT_EQ(sidebarTypes(), std::vector<int>{static_cast<int>(ItemType::FURNITURE_BED)});
}

TEST_F(HouseRoomTest, ATapBesideEverythingEndsEveryMode) {
    house->furniture = {{ItemType::FURNITURE_CHAIR, 0, 0, 0}};
    player().addItem(ItemType::FURNITURE_LAMP, 1);
    open();
    tapSidebar(ItemType::FURNITURE_LAMP);
    // The only button ends at about y 60, so this point hits the empty part of the sidebar. The
    // lamp was not placed and stays in the backpack.
    tap(1200, 600);  // the sidebar below its buttons
    EXPECT_EQ(look().placingType, -1);
    tapCell(0, 0);
    draw();
    tapButton(look().move);
    tap(20, 300);  // left of the floor
    EXPECT_EQ(look().movingPiece, -1);
    EXPECT_EQ(look().selectedPiece, -1);
    EXPECT_EQ(top(), "HouseInterior");
    EXPECT_EQ(house->furniture[0].x, 0);

    // A sidebar button of a kind no longer held does nothing.
    draw();
    // The button's place is kept from the last drawing. The backpack is then emptied without
    // drawing again, so the tap meets a button whose item is already gone.
    game::HouseRoomLook::Button const lamp = look().sidebar.at(0);
    player().inventory.clear();
    sounds();
    tapButton(lamp);
    EXPECT_EQ(look().placingType, -1);
    EXPECT_TRUE(sounds().empty());
}

TEST_F(HouseRoomTest, TheFigureWalksToTheTappedPointAtSixCellsASecond) {
    open();
    game::Player& p = player();
    // A pose unlike that of the walking figure, so that the checks after drawing would notice if
    // the figure's pose were left on the player.
    p.faceDir = game::FaceDir::RIGHT;
    p.walking = false;
    p.walkPhase = 0.25f;
    tap(cellX(5.25f), cellY(10.5f));
    game::HouseRoomLook l = look();
    EXPECT_TRUE(l.walking);
    EXPECT_NEAR(l.targetX, 5.25f, 1e-3f);
    EXPECT_NEAR(l.targetY, 10.5f, 1e-3f);

    // The figure starts at (12, 22), which puts the target about 13.33 cells away.
    float const d0 = std::hypot(5.25f - 12.0f, 10.5f - 22.0f);
    view.update(0.1f);
    l = look();
    EXPECT_NEAR(std::hypot(l.avatarX - 12.0f, l.avatarY - 22.0f), 0.6f, 1e-3f);
    EXPECT_NEAR(std::hypot(5.25f - l.avatarX, 10.5f - l.avatarY), d0 - 0.6f, 1e-3f);
    EXPECT_EQ(l.facing, static_cast<int>(game::FaceDir::UP)) << "|dy| is larger";
    EXPECT_NEAR(l.walkPhase, 0.4f, 1e-4f);
    draw();
    EXPECT_EQ(p.faceDir, game::FaceDir::RIGHT) << "the player's own pose is put back";
    EXPECT_FALSE(p.walking);
    EXPECT_FLOAT_EQ(p.walkPhase, 0.25f);

    int steps = 0;
    // The limit of 200 steps makes a figure that never arrives fail the test instead of looping
    // for ever.
    while (look().walking && steps < 200) {
        view.update(0.02f);
        ++steps;
    }
    l = look();
    EXPECT_FALSE(l.walking);
    // Walking ends within 0.15 of the target, yet the position is the exact point, so the figure
    // is set onto it on arrival.
    EXPECT_FLOAT_EQ(l.avatarX, 5.25f);
    EXPECT_FLOAT_EQ(l.avatarY, 10.5f);
    EXPECT_EQ(l.walkPhase, 0.0f);
    // 13.2 cells less the first 0.6 at 0.12 a step, stopping within 0.15.
    EXPECT_NEAR(steps, std::ceil((d0 - 0.6f - 0.15f) / 0.12f), 1.0f);

    // Mostly sideways: it faces left, by the step's start.
    tap(cellX(1.5f), cellY(11.0f));
    view.update(0.02f);
    EXPECT_EQ(look().facing, static_cast<int>(game::FaceDir::LEFT));
    tap(cellX(9.0f), cellY(11.0f));
    view.update(0.02f);
    EXPECT_EQ(look().facing, static_cast<int>(game::FaceDir::RIGHT));
}

TEST_F(HouseRoomTest, LeavingSavesTheSlotInUseAndALoadBringsTheFurnitureBack) {
    std::vector<HouseFurniture> const furnished{{ItemType::FURNITURE_RUG, 4, 4, 1},
                                                {ItemType::FURNITURE_STOVE, 0, 0, 0},
                                                {ItemType::FURNITURE_BED, 21, 21, 3}};
    struct Way {
        char const* what;
        int key;  // 0: the door
    };
    int slot = 0;
    for (Way way : {Way{"door", 0}, Way{"Escape", 111}, Way{"Back", 4}}) {
        // Each way out uses its own slot and its own time of day, 400 to 402, so a save that went
        // to the wrong slot or was left by an earlier round would show.
        view.saveSlot = slot;
        view.timeOfDay = 400.0f + static_cast<float>(slot);
        house->furniture = furnished;
        open();
        if (way.key) {
            // The key is reported as not handled, which leaves it to others, and the room stays
            // open.
            EXPECT_FALSE(view.onKeyDown(62)) << "another key is not the room's";
            EXPECT_EQ(top(), "HouseInterior");
            key(way.key);
        } else {
            game::HouseRoomLook::Button const door = look().exit;
            tap(door.x + 5, door.y + 5);
        }
        EXPECT_EQ(top(), "Below") << way.what;
        EXPECT_EQ(sounds(), std::vector<std::string>{"ui_close"}) << way.what;
        std::string const prefix = "s" + std::to_string(slot) + "_";
        EXPECT_EQ(onDisk(prefix + "exists"), "true") << way.what;
        EXPECT_EQ(onDisk(prefix + "day_timer"), std::to_string(400 + slot)) << way.what;
        // Finding the text at position 0 tests only how the name begins; what follows is left
        // open.
        EXPECT_EQ(onDisk(prefix + "name").rfind("Tag 1", 0), 0u) << way.what << ": an empty name";
        ++slot;
    }

    // Emptied in memory first, so furniture found afterwards must have come from the save.
    house->furniture.clear();
    float timer = 0;
    // Slot 1 is the one written when the room was left with Escape.
    ASSERT_TRUE(view.saveManager.load(view, 1, &timer));
    // The house is looked up again by its type, because the old pointer need not belong to the
    // loaded world.
    game::WorldObject* loaded = nullptr;
    for (auto const& o : view.world->objects.all())
        if (o->type == game::ObjectType::HOUSE) loaded = o.get();
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->furniture.size(), furnished.size());
    // Compared index by index, so the order of the pieces has to survive the save too.
    for (std::size_t i = 0; i < furnished.size(); ++i) {
        EXPECT_EQ(loaded->furniture[i].type, furnished[i].type) << i;
        EXPECT_EQ(loaded->furniture[i].x, furnished[i].x) << i;
        EXPECT_EQ(loaded->furniture[i].y, furnished[i].y) << i;
        EXPECT_EQ(loaded->furniture[i].rotation, furnished[i].rotation) << i;
    }
}

TEST_F(HouseRoomTest, AFailedSaveSaysSoAndTheRoomStillCloses) {
    view.saveSlot = 2;
    open();
    ASSERT_TRUE(platform::fs::ensureDir(blocker() + "/x"));
    // The captured error output is thrown away, which keeps the expected failure's message out of
    // the test log.
    testing::internal::CaptureStderr();
    key(111);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(top(), "Below");
    EXPECT_EQ(banners(), (Banners{{"⚠ Speichern fehlgeschlagen!", 0xffdc5a3cu}}));
    // The slot must not look used after a failed save: its key is absent from the store.
    EXPECT_EQ(onDisk("s2_exists"), "-");
}

TEST_F(HouseRoomTest, TheRoomClosesWhenItsHouseIsGone) {
    open();
    // The room is open for this house when it disappears and is expected to close at the next
    // update, with no input.
    view.world->objects.remove(house);
    view.update(0.016f);
    EXPECT_EQ(top(), "Below");
}

// Each kind draws its own parts; one colour of each, at its place in the
// piece's rectangle (fractions of its width and height).
TEST_F(HouseRoomTest, EachKindDrawsItsPartsAndTheStoveFlickers) {
    struct Kind {
        HouseFurniture piece;
        float fx, fy;
        std::uint32_t colour;
    };
    // The pieces stand apart, so each sample shows its own piece. The wardrobe is turned once,
    // which also checks that the fractions apply to the turned width and height.
    Kind const kinds[] = {
        {{ItemType::FURNITURE_TABLE, 1, 1, 0}, 0.5f, 0.34f, 0xffaf8246u},
        {{ItemType::FURNITURE_CHAIR, 6, 1, 0}, 0.5f, 0.45f, 0xffa07337u},
        {{ItemType::FURNITURE_BED, 10, 1, 0}, 0.5f, 0.62f, 0xff463782u},
        {{ItemType::FURNITURE_BOOKSHELF, 15, 1, 0}, 0.08f, 0.2f, 0xffb43228u},
        {{ItemType::FURNITURE_RUG, 1, 8, 0}, 0.5f, 0.5f, 0xffc8a03cu},
        {{ItemType::FURNITURE_LAMP, 8, 9, 0}, 0.5f, 0.15f, 0xffe6d278u},
        {{ItemType::FURNITURE_WARDROBE, 12, 9, 1}, 0.42f, 0.42f, 0xffc8af3cu},
        {{ItemType::FURNITURE_STOVE, 17, 9, 0}, 0.5f, 0.05f, 0xff37373au},
    };
    house->furniture.clear();
    for (Kind const& k : kinds) house->furniture.push_back(k.piece);
    open();
    std::vector<std::uint32_t> const px = draw("house_room_furnished.png");
    for (Kind const& k : kinds) {
        HouseFurniture const& p = k.piece;
        // For the bed at (10, 1), 2 x 3 cells, the fractions 0.5 and 0.62 give the point (11,
        // 2.86) in cells.
        float const x = cellX(static_cast<float>(p.x) + k.fx * static_cast<float>(p.width()));
        float const y = cellY(static_cast<float>(p.y) + k.fy * static_cast<float>(p.height()));
        EXPECT_EQ(at(px, x, y), k.colour) << static_cast<int>(p.type);
    }

    // The flames rise and fall with the room's clock.
    auto fire = [&](std::vector<std::uint32_t> const& pixels) {
        std::vector<std::uint32_t> band;
        for (int y = static_cast<int>(cellY(9.9f)); y < static_cast<int>(cellY(10.7f)); ++y)
            for (int x = static_cast<int>(cellX(17.3f)); x < static_cast<int>(cellX(18.7f)); ++x)
                band.push_back(at(pixels, x, y));
        return band;
    };
    view.update(0.2f);
    EXPECT_NE(fire(draw()), fire(px));
}

TEST_F(HouseRoomTest, InAPortraitWindowTheLongerNamesShrinkIntoTheirButtons) {
    for (ItemType t : HouseFurniture::furnitureTypes()) player().addItem(t, 1);
    // The size changes before the room is opened, so the room never sees the landscape window.
    view.onResize(720.0f, 1280.0f);
    view.states.push(game::makeHouseInteriorState(view, house));
    std::vector<std::uint32_t> const px = screentest::drawView(view, 720, 1280);
    game::HouseRoomLook const l = look();
    ASSERT_EQ(l.sidebar.size(), 8u);
    for (auto const& b : l.sidebar) {
        int inside = 0, beyond = 0;
        // Only the upper half of a button is read, where the name stands above the count. The scan
        // runs on to the window's right edge, so a name that sticks out is counted as beyond.
        for (int y = static_cast<int>(b.y); y < static_cast<int>(b.y + 0.5f * b.h); ++y)
            for (int x = static_cast<int>(b.x); x < 720; ++x) {
                // The wide tolerance also takes in soft glyph edges, so a slight overrun would be
                // noticed.
                if (gfxtest::channelDiff(gfxtest::at(px, 720, x, y), 0xffdcc896u) > 24) continue;
                (x < b.x + b.w ? inside : beyond) += 1;
            }
        EXPECT_GT(inside, 0) << b.type;
        EXPECT_EQ(beyond, 0) << b.type;
    }
}


// The house's menu and its room in both window shapes: every text in its
// button, band or door, none under 9 px at 1280x720 (the door's word and
// the sidebar's counts came out at 5.6 and 7.7 px), the CJK room title
// inside the band above the floor.
TEST(HouseTextsTest, MenuAndRoomDrawEachTextInItsBoxAndReadable) {
    for (char const* scene : {"haus", "hausinnen"}) {
        for (char const* language : {"de", "fi", "ja"}) {
            for (auto const& [w, h] : {std::pair{1280, 720}, std::pair{720, 1280}}) {
                texttest::ReportedScene shown(w, h, language);
                shown.open(scene);
                std::vector<std::string> const found = shown.report();
                // An empty report means something only if texts were drawn; a scene that drew none
                // would otherwise pass.
                EXPECT_GT(gfx::textsDrawnLastFrame(), 0);
                EXPECT_TRUE(found.empty()) << scene << " " << language << " " << w << "x" << h
                                           << texttest::joined(found);
            }
        }
    }
}


// While a piece waits for its cell the hint bar lies over the door: its line
// is the one shown there, not crossed by the door's.
TEST(HouseTextsTest, TheHintBarsLineIsTheOnlyTextOverTheDoor) {
    texttest::ReportedScene shown(1280, 720);
    auto const* room = dynamic_cast<game::HouseRoomScreen const*>(shown.open("hausinnen"));
    ASSERT_TRUE(room);
    // The button's place is read after this frame, as the tap below needs it.
    shown.frame();  // the sidebar's buttons as drawn
    ASSERT_FALSE(room->look().sidebar.empty());
    auto const b = room->look().sidebar.front();
    shown.tap(b.x + b.w / 2, b.y + b.h / 2);
    // The hint bar shows only while a pick is active; without this check a missed tap would let
    // the report pass with no bar over the door.
    ASSERT_NE(room->look().placingType, -1);
    std::vector<std::string> const found = shown.report();
    EXPECT_TRUE(found.empty()) << texttest::joined(found);
}

}  // namespace

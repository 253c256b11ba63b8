// The backpack screen at 1280 x 720: the widget tree and its layout, the
// cells' looks, sorting, the chips, the wheel, selecting and the delete
// dialog, and closing.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/key_codes.h"
#include "game/item_instance.h"
#include "game/items/item_type.h"
#include "game/player.h"
#include "game/stat_roll.h"
#include "game/states/inventory_state.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "game/world/world.h"
#include "gfx/gfx_test_env.h"
#include "gfx/input.h"
#include "i18n/i18n.h"
#include "panel_screen_fixture.h"
#include "play_screen_probes.h"
#include "text_report_scene.h"

namespace {

using game::ItemType;
using Listed = std::vector<std::pair<ItemType, int>>;

constexpr int kW = 1280, kH = 720;

// At 1280 x 720 u is 7.68, t 4, the button height 61.44. The panel spans x
// 51.2 to 1228.8 and y 36 to 684; its content starts at 124.8, 58.88 from
// the left, 1162.24 wide and 555.36 high. From the top: the hotbar strip
// (66.6432 high, slots 141.92 wide every 145.76), the row bar (61.44), the
// status line (61.44) and the gear hint (36.864) when shown, the chips
// (61.44) and the grid: 20 columns of 53.76 cells every 57.6 from x 65.92.
constexpr float kStripTop = 124.8f;
constexpr float kRowBarTop = 191.4432f;
constexpr float kChipsTop = 252.8832f;
constexpr float kGridTop = 314.3232f;
constexpr float kStatus = 61.44f;
constexpr float kGearHint = 36.864f;
constexpr float kCell = 53.76f;
constexpr float kCellStep = 57.6f;
constexpr float kGridLeft = 65.92f;

constexpr std::uint32_t kPanelFill = 0xff140f08u;
constexpr std::uint32_t kChipFill = 0xff1e190fu;
constexpr std::uint32_t kChipChosenFill = 0xff3c6432u;

// Blends may differ from the exact sum by a step per channel.
bool near(std::uint32_t got, std::uint32_t want) { return gfxtest::channelDiff(got, want) <= 2; }

// Pixels of the area close to the colour (text edges are blended).
int countNear(std::vector<std::uint32_t> const& px, std::uint32_t colour, int x0, int y0, int x1, int y1,
              int tolerance = 2) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (gfxtest::channelDiff(gfxtest::at(px, kW, x, y), colour) <= tolerance) ++n;
    return n;
}

// The view over a bare world; the player holds nothing, carries no gear and
// has an empty hotbar on row 1.
struct InventoryScreenTest : screentest::PanelScreenTest {
    void SetUp() override {
        PanelScreenTest::SetUp();
        i18n::setLanguage("de");
        ASSERT_EQ(view.tileSize, 45);
        view.world = std::make_unique<game::World>(32, 32, view.tileSize, game::World::BareGround{});
        player().inventory.clear();
        player().bag.clear();
        player().hotbar.fill(game::kNoItem);
        player().hotbarRow = 0;
        player().activeSlot = 0;
    }

    std::vector<std::uint32_t> open(char const* keepAs = nullptr) {
        view.states.push(game::makeInventoryState(view));
        std::vector<std::uint32_t> px = draw(keepAs);
        game::SoundManagerProbe::silence(view.soundManager);
        return px;
    }
    game::InventoryShown shown() const {
        auto const* backpack = dynamic_cast<game::InventoryScreen const*>(view.states.top());
        return backpack ? backpack->shown() : game::InventoryShown{};
    }
    // Cell i's middle with the grid's top at gridTop.
    static float cellX(int i) { return kGridLeft + kCellStep * static_cast<float>(i % 20) + kCell / 2.0f; }
    static float cellY(int i, float gridTop = kGridTop) {
        return gridTop + kCellStep * static_cast<float>(i / 20) + kCell / 2.0f;
    }
    void tapCell(int i, float gridTop = kGridTop) { tap(cellX(i), cellY(i, gridTop)); }
    void tapSort() { tap(1100.0f, kRowBarTop + 30.0f); }
    // The chips' middles as drawn, found by their fills along a line
    // just under their top edge.
    static std::vector<float> chipMiddles(std::vector<std::uint32_t> const& px, float top) {
        std::vector<float> middles;
        int start = -1;
        for (int x = 0; x <= kW; ++x) {
            std::uint32_t const c = x < kW ? at(px, static_cast<float>(x), top + 4.0f) : 0u;
            bool const chip = c == kChipFill || c == kChipChosenFill;
            if (chip && start < 0) start = x;
            if (!chip && start >= 0) {
                if (x - start > 20) middles.push_back(static_cast<float>(start + x) / 2.0f);
                start = -1;
            }
        }
        return middles;
    }
};

TEST_F(InventoryScreenTest, TheTreeStacksStripRowBarStatusGearHintChipsAndGrid) {
    player().addItem(ItemType::WOOD, 3);
    player().addItem(ItemType::STONE, 4);
    std::vector<std::uint32_t> px = open("inventory_layout.png");
    EXPECT_EQ(top(), "Inventory");

    EXPECT_TRUE(near(at(px, 40.0f, 300.0f), gfxtest::over(0xc8000000u, screentest::kGrey))) << "veil beside the panel";
    EXPECT_EQ(at(px, 1225.0f, 40.0f), kPanelFill) << "panel body up to (1228.8, 684)";
    EXPECT_EQ(at(px, 1225.0f, 681.0f), kPanelFill);
    EXPECT_TRUE(near(at(px, 1232.0f, 300.0f), gfxtest::over(0xc8000000u, screentest::kGrey)));
    // The strip: the active slot gold, the others plain.
    EXPECT_EQ(at(px, 70.0f, kStripTop + 60.0f), 0xff503c0au);
    EXPECT_EQ(at(px, 58.88f + 145.76f + 10.0f, kStripTop + 60.0f), 0xff281e0au);
    EXPECT_EQ(at(px, 1150.0f, kStripTop + 60.0f), 0xff281e0au) << "slot 8 ends at 1221.12";
    // The row bar: arrows 73.728 wide, the first disabled on row 1; the sort
    // button 0.18 of the panel (211.968) at the right end.
    EXPECT_EQ(at(px, 62.0f, kRowBarTop + 5.0f), 0xff28281eu);
    EXPECT_EQ(at(px, 210.0f, kRowBarTop + 5.0f), 0xff3c6432u);
    EXPECT_EQ(at(px, 1012.0f, kRowBarTop + 5.0f), 0xff283c50u);
    EXPECT_EQ(at(px, 1006.0f, kRowBarTop + 5.0f), kPanelFill) << "the spacer before it";
    // Status and gear hint hidden: the chips, then the grid with the first
    // cell (A-Z: Holz before Stein).
    EXPECT_EQ(chipMiddles(px, kChipsTop).size() >= 4u, true);
    EXPECT_EQ(at(px, 80.0f, kChipsTop + 4.0f), kChipChosenFill);
    EXPECT_EQ(at(px, 69.0f, kGridTop + 3.0f), 0xff2d2312u);
    EXPECT_EQ(shown().items, (Listed{{ItemType::WOOD, 3}, {ItemType::STONE, 4}}));

    // A selection shows the status line and a bag piece the gear hint: the
    // chips and the grid move down by both.
    player().bag.push_back(std::make_shared<game::ItemInstance>(ItemType::HAT, game::StatRoll{1, 1, 1, 1}));
    tapCell(0);
    px = draw("inventory_selected.png");
    float const gridTop = kGridTop + kStatus + kGearHint;
    EXPECT_EQ(at(px, 80.0f, kChipsTop + kStatus + kGearHint + 4.0f), kChipChosenFill);
    EXPECT_EQ(at(px, 69.0f, gridTop + 3.0f), 0xff326432u) << "the selected cell";
    EXPECT_GT(countNear(px, 0xff78dc78u, 60, 253, 500, 314), 20) << "status text in green";
    EXPECT_GT(countNear(px, 0xffbe96ffu, 60, 315, 600, 351), 20) << "gear hint";
    EXPECT_TRUE(sounds().empty()) << "a selection is silent";
}

TEST_F(InventoryScreenTest, CellsShowToolsLocksAndTheFirstHotbarPosition) {
    player().addItem(ItemType::AXE, 2);          // "Axt": a tool
    player().addItem(ItemType::WOOD, 12345);     // "Holz": in the hotbar
    player().addItem(ItemType::SILVER_ROD, 1);   // "Silberangel": FISHING 15 needed
    player().hotbar[20] = ItemType::WOOD;        // row 3, slot 5
    player().hotbar[37] = ItemType::WOOD;        // a later slot is not named
    player().hotbarRow = 2;
    std::vector<std::uint32_t> px = open("inventory_cells.png");
    ASSERT_EQ(shown().items.size(), 3u);

    float const x0 = kGridLeft, x1 = kGridLeft + kCellStep, x2 = kGridLeft + 2.0f * kCellStep;
    EXPECT_EQ(at(px, x0 + 4.0f, kGridTop + 4.0f), 0xff28233cu) << "tool fill";
    EXPECT_EQ(at(px, x0 + 0.5f, kGridTop + 20.0f), 0xff8c64dcu) << "tool border";
    EXPECT_GT(countNear(px, 0xffc8aaffu, static_cast<int>(x0), static_cast<int>(kGridTop + 40.0f),
                        static_cast<int>(x0 + kCell), static_cast<int>(kGridTop + kCell)),
              3)
        << "tool count";
    // The badge 3-5 in the current row's green at the top right; the count
    // strip below.
    EXPECT_TRUE(near(at(px, x1 + kCell - 3.0f, kGridTop + 3.0f), gfxtest::over(0xdc286432u, 0xff2d2312u)));
    EXPECT_GT(countNear(px, 0xff8cff8cu, static_cast<int>(x1 + 25.0f), static_cast<int>(kGridTop),
                        static_cast<int>(x1 + kCell), static_cast<int>(kGridTop + 12.0f), 60),
              3);
    EXPECT_TRUE(near(at(px, x1 + 3.0f, kGridTop + kCell - 2.0f), gfxtest::over(0xb4000000u, 0xff2d2312u)));
    // The locked rod: its own fill under the cover, whatever its category,
    // and the lock badge in the band above its icon.
    EXPECT_TRUE(near(at(px, x2 + 4.0f, kGridTop + 4.0f), gfxtest::over(0x78140c08u, 0xff2e221eu)));
    EXPECT_GT(countNear(px, 0xffffbe78u, static_cast<int>(x2), static_cast<int>(kGridTop),
                        static_cast<int>(x2 + kCell), static_cast<int>(kGridTop + 0.28f * kCell)),
              3)
        << "lock badge text";
    EXPECT_EQ(countNear(px, 0xffffbe78u, static_cast<int>(x2), static_cast<int>(kGridTop + 0.35f * kCell),
                        static_cast<int>(x2 + kCell), static_cast<int>(kGridTop + kCell)),
              0)
        << "nothing of the badge over the icon";

    // On another row the badge turns grey-blue.
    player().hotbarRow = 0;
    px = draw();
    EXPECT_TRUE(near(at(px, x1 + kCell - 3.0f, kGridTop + 3.0f), gfxtest::over(0xc83c3c50u, 0xff2d2312u)));
}

TEST_F(InventoryScreenTest, SortCyclesNameAmountTypeAndEveryOpeningStartsAfresh) {
    player().addItem(ItemType::ONION, 7);              // Zwiebel
    player().addItem(ItemType::BEAR_FUR, 30);          // Bärenfell
    player().addItem(ItemType::FARMER_BREAKFAST, 2);   // Bauernfrühstück
    open("inventory_sort_name.png");
    Listed const byName{{ItemType::FARMER_BREAKFAST, 2}, {ItemType::BEAR_FUR, 30}, {ItemType::ONION, 7}};
    Listed const byCount{{ItemType::BEAR_FUR, 30}, {ItemType::ONION, 7}, {ItemType::FARMER_BREAKFAST, 2}};
    Listed byType{{ItemType::ONION, 7}, {ItemType::BEAR_FUR, 30}, {ItemType::FARMER_BREAKFAST, 2}};
    std::sort(byType.begin(), byType.end());
    EXPECT_EQ(shown().sortMode, 1);
    EXPECT_EQ(shown().items, byName);

    struct Step {
        int mode;
        Listed const* items;
        char const* picture;
    };
    for (Step s : {Step{2, &byCount, "inventory_sort_count.png"}, Step{0, &byType, "inventory_sort_type.png"},
                   Step{1, &byName, nullptr}}) {
        tapSort();
        draw(s.picture);
        EXPECT_EQ(shown().sortMode, s.mode);
        EXPECT_EQ(shown().items, *s.items) << s.mode;
    }

    // Leave it by amount, on a chip, with a selection and scrolled: the next
    // opening starts at A-Z, All, nothing selected, at the top.
    tapSort();
    std::vector<std::uint32_t> px = draw();
    tapCell(0);
    std::vector<float> chips = chipMiddles(px, kChipsTop);
    ASSERT_GE(chips.size(), 3u);
    tap(chips[2], kChipsTop + 10.0f);
    view.onKeyDown(input::kKeyEscape);
    EXPECT_EQ(top(), "Below");
    open();
    game::InventoryShown const fresh = shown();
    EXPECT_EQ(fresh.sortMode, 1);
    EXPECT_EQ(fresh.category, 0);
    EXPECT_EQ(fresh.selectedItem, -1);
    EXPECT_EQ(fresh.gridOffset, 0.0f);
}

TEST_F(InventoryScreenTest, ChipsFilterAndResetTheScrollButKeepTheSelection) {
    for (int t = 1; t < game::kItemCount; ++t) player().addItem(static_cast<ItemType>(t), 5);
    std::vector<std::uint32_t> px = open();
    std::vector<float> chips = chipMiddles(px, kChipsTop);
    ASSERT_GE(chips.size(), 4u);

    tapCell(0);
    int const selected = shown().selectedItem;
    ASSERT_NE(selected, -1);
    px = draw();
    // The wheel moves the grid 48 px wherever the pointer is.
    view.onScroll(-1.0f, 10.0f, 10.0f);
    EXPECT_FLOAT_EQ(shown().gridOffset, 48.0f);
    view.onScroll(-2.0f, 640.0f, 500.0f);
    EXPECT_FLOAT_EQ(shown().gridOffset, 144.0f);

    // "Werkzeug": only tools, the grid at the top, the selection kept though
    // its item is no tool.
    chips = chipMiddles(px, kChipsTop + kStatus);
    ASSERT_GE(chips.size(), 3u);
    tap(chips[2], kChipsTop + kStatus + 10.0f);
    px = draw("inventory_chip_tools.png");
    game::InventoryShown const tools = shown();
    EXPECT_EQ(tools.category, 2);
    EXPECT_EQ(tools.gridOffset, 0.0f);
    EXPECT_EQ(tools.selectedItem, selected);
    ASSERT_FALSE(tools.items.empty());
    for (auto const& [type, count] : tools.items) EXPECT_TRUE(game::itemInfo(type).isTool) << game::itemInfo(type).id;
}

TEST_F(InventoryScreenTest, EmptyListsSayNothingIsCollected) {
    std::vector<std::uint32_t> px = open();
    // "Noch nichts gesammelt…" centred on the panel, baseline at the grid's
    // top + 0.4 of its height (460.7).
    EXPECT_GT(countNear(px, 0xff786446u, 440, 440, 840, 466), 40);
    EXPECT_EQ(countNear(px, 0xff786446u, 51, 125, 1228, 430), 0);

    // A category without members says the same.
    player().addItem(ItemType::WOOD, 1);
    px = draw();
    EXPECT_EQ(countNear(px, 0xff786446u, 440, 440, 840, 466), 0);
    std::vector<float> chips = chipMiddles(px, kChipsTop);
    ASSERT_GE(chips.size(), 5u);
    tap(chips[4], kChipsTop + 10.0f);  // Samen
    px = draw();
    EXPECT_TRUE(shown().items.empty());
    EXPECT_GT(countNear(px, 0xff786446u, 440, 440, 840, 466), 40);
}

TEST_F(InventoryScreenTest, TheRowArrowsStopAtTheFirstAndLastRow) {
    open();
    float const next = 243.0f, prev = 95.0f, y = kRowBarTop + 30.0f;
    for (int i = 0; i < 6; ++i) {
        tap(next, y);
        draw();
    }
    EXPECT_EQ(player().hotbarRow, 4);
    std::vector<std::uint32_t> px = draw();
    EXPECT_EQ(at(px, 210.0f, kRowBarTop + 5.0f), 0xff28281eu) << "next disabled at 5/5";
    EXPECT_EQ(at(px, 62.0f, kRowBarTop + 5.0f), 0xff3c6432u);
    for (int i = 0; i < 6; ++i) {
        tap(prev, y);
        draw();
    }
    EXPECT_EQ(player().hotbarRow, 0);
    EXPECT_TRUE(view.hud.banners.empty());
}

// r = 8u = 61.44: the box is 512 x 276.48 at (384, 221.76); Löschen is
// (424.96, 412.224, 194.56, 61.44) and Behalten starts at x 660.48.
constexpr float kDeleteX = 520.0f, kKeepX = 760.0f, kDialogButtonsY = 440.0f;

TEST_F(InventoryScreenTest, ASecondTapAsksAndDeletesWhatIsHeldAtRelease) {
    player().addItem(ItemType::WOOD, 12);
    player().addItem(ItemType::STONE, 3);
    open();
    tapCell(0);  // Holz
    draw();
    tapCell(0, kGridTop + kStatus);
    EXPECT_EQ(sounds(), std::vector<std::string>{"btn_click"});
    game::SoundManagerProbe::silence(view.soundManager);
    game::InventoryShown s = shown();
    EXPECT_EQ(s.pendingDeleteType, static_cast<int>(ItemType::WOOD));
    EXPECT_EQ(s.pendingDeleteCount, 12);
    EXPECT_EQ(s.selectedItem, -1);
    std::vector<std::uint32_t> px = draw("inventory_delete_dialog.png");
    EXPECT_EQ(at(px, 390.0f, 230.0f), 0xff1e140fu) << "the box";
    EXPECT_EQ(at(px, 428.0f, 415.0f), 0xffa0281eu) << "Löschen";
    EXPECT_EQ(at(px, 664.0f, 415.0f), 0xff285028u) << "Behalten";
    EXPECT_GT(countNear(px, 0xffff643cu, 400, 320, 880, 350), 20) << "the question";

    // While it is open, the grid, the chips, the arrows, the sort button and
    // the close button do nothing; a release outside both buttons keeps it.
    for (auto [x, y] : {std::pair{cellX(1), cellY(1)}, std::pair{80.0f, kChipsTop + 10.0f},
                        std::pair{243.0f, kRowBarTop + 30.0f}, std::pair{1100.0f, kRowBarTop + 30.0f},
                        std::pair{1170.0f, 65.0f}, std::pair{640.0f, 300.0f}}) {
        tap(x, y);
    }
    touch(input::kActionDown, kDeleteX, kDialogButtonsY);
    touch(input::kActionUp, 300.0f, 600.0f);
    s = shown();
    EXPECT_EQ(top(), "Inventory");
    EXPECT_EQ(s.pendingDeleteType, static_cast<int>(ItemType::WOOD));
    EXPECT_EQ(s.sortMode, 1);
    EXPECT_EQ(s.category, 0);
    EXPECT_EQ(s.selectedItem, -1);
    EXPECT_EQ(player().hotbarRow, 0);
    EXPECT_EQ(player().itemCount(ItemType::WOOD), 12);

    // The count grew meanwhile: all of it goes, and the banner says so.
    player().addItem(ItemType::WOOD, 5);
    tap(kDeleteX, kDialogButtonsY);
    EXPECT_EQ(shown().pendingDeleteType, -1);
    EXPECT_EQ(player().itemCount(ItemType::WOOD), 0);
    EXPECT_EQ(player().itemCount(ItemType::STONE), 3);
    ASSERT_EQ(view.hud.banners.size(), 1u);
    EXPECT_EQ(view.hud.banners.back().text, "🗑 🌲 Holz ×17 gelöscht");
    EXPECT_EQ(view.hud.banners.back().colour, 0xffff643cu);
    EXPECT_TRUE(sounds().empty()) << "no sound for delete";

    // Behalten keeps the stack; Löschen after the stack went elsewhere says
    // nothing.
    draw();
    tapCell(0);
    draw();
    tapCell(0, kGridTop + kStatus);
    draw();
    tap(kKeepX, kDialogButtonsY);
    EXPECT_EQ(shown().pendingDeleteType, -1);
    EXPECT_EQ(player().itemCount(ItemType::STONE), 3);
    draw();
    tapCell(0);
    draw();
    tapCell(0, kGridTop + kStatus);
    draw();
    player().removeItem(ItemType::STONE, 3);
    tap(kDeleteX, kDialogButtonsY);
    EXPECT_EQ(shown().pendingDeleteType, -1);
    EXPECT_EQ(view.hud.banners.size(), 1u);
}

// Escape and Back close the delete dialog alone, as its keep button does
// (silently, the stack kept); the next one closes the screen. A dialog that a
// tap closed is not waiting for a key.
TEST_F(InventoryScreenTest, KeysCloseTheDeleteDialogFirstThenTheScreenAndTheWheelStillWorks) {
    for (int t = 1; t < game::kItemCount; ++t) player().addItem(static_cast<ItemType>(t), 5);
    view.states.push(game::makeInventoryState(view));
    EXPECT_EQ(sounds(), std::vector<std::string>{"ui_open"});
    auto openDialog = [&] {
        draw();
        tapCell(0);
        draw();
        tapCell(0, kGridTop + kStatus);
        draw();
        ASSERT_NE(shown().pendingDeleteType, -1);
    };
    openDialog();
    view.onScroll(-1.0f, 640.0f, 400.0f);
    EXPECT_FLOAT_EQ(shown().gridOffset, 48.0f);
    EXPECT_FALSE(view.onKeyDown(input::kKeyEnter));
    for (int key : {static_cast<int>(input::kKeyEscape), static_cast<int>(input::kKeyBack)}) {
        if (top() != "Inventory") view.states.push(game::makeInventoryState(view));
        openDialog();
        game::SoundManagerProbe::silence(view.soundManager);
        EXPECT_TRUE(view.onKeyDown(key));
        EXPECT_EQ(top(), "Inventory") << key;
        EXPECT_EQ(shown().pendingDeleteType, -1) << key;
        EXPECT_TRUE(sounds().empty()) << key;
        EXPECT_TRUE(view.onKeyDown(key));
        EXPECT_EQ(top(), "Below") << key;
        EXPECT_EQ(sounds(), std::vector<std::string>{"ui_close"}) << key;
    }
    // Opened, kept by a tap, opened again: one key closes the dialog, the
    // next the screen.
    view.states.push(game::makeInventoryState(view));
    openDialog();
    tap(kKeepX, kDialogButtonsY);
    openDialog();
    EXPECT_TRUE(view.onKeyDown(input::kKeyEscape));
    EXPECT_EQ(top(), "Inventory");
    EXPECT_EQ(shown().pendingDeleteType, -1);
    EXPECT_TRUE(view.onKeyDown(input::kKeyEscape));
    EXPECT_EQ(top(), "Below");
    EXPECT_EQ(player().itemCount(static_cast<ItemType>(1)), 5);
}

TEST_F(InventoryScreenTest, TheCloseButtonClosesWithItsSound) {
    open();
    tap(1154.592f + 19.44f, 47.52f + 19.44f);
    EXPECT_EQ(top(), "Below");
    EXPECT_EQ(sounds(), std::vector<std::string>{"ui_close"});
}

}  // namespace

namespace {

// The strip's slot i: 141.92 wide every 145.76 from x 58.88.
float slotX(int i) { return 58.88f + 145.76f * static_cast<float>(i) + 70.96f; }
constexpr float kSlotY = kStripTop + 40.0f;

struct HotbarEditorTest : InventoryScreenTest {
    void SetUp() override {
        InventoryScreenTest::SetUp();
        player().addItem(ItemType::AXE, 1);         // "Axt", cell 0
        player().addItem(ItemType::SILVER_ROD, 1);  // "Silberangel", cell 1: FISHING 15 needed
        player().addItem(ItemType::WOOD, 4);        // "Holz"... sorts before it: cells Axt, Holz, Silberangel
        player().hotbarRow = 2;                     // the row label reads 3/5
        player().activeSlot = 7;
    }
    void tapSlot(int i) { tap(slotX(i), kSlotY); }
};

TEST_F(HotbarEditorTest, ASlotAndAnItemPairInEitherOrder) {
    std::vector<std::uint32_t> px = open();
    // Slot first: tapped again it is unchosen; another slot takes over.
    tapSlot(2);
    EXPECT_EQ(shown().chosenSlot, 2);
    tapSlot(2);
    EXPECT_EQ(shown().chosenSlot, -1);
    tapSlot(2);
    tapSlot(4);
    EXPECT_EQ(shown().chosenSlot, 4);
    px = draw("inventory_slot_chosen.png");
    EXPECT_EQ(at(px, slotX(4), kSlotY + 20.0f), 0xff143c64u) << "the chosen slot";
    EXPECT_EQ(at(px, slotX(7), kSlotY + 20.0f), 0xff503c0au) << "the active slot";
    EXPECT_EQ(at(px, slotX(2), kSlotY + 20.0f), 0xff281e0au);
    EXPECT_GT(countNear(px, 0xff3c321eu, static_cast<int>(slotX(2)) - 20, static_cast<int>(kStripTop + 20.0f),
                        static_cast<int>(slotX(2)) + 20, static_cast<int>(kStripTop + 50.0f)),
              5)
        << "an empty slot shows a dash";
    EXPECT_GT(countNear(px, 0xff64b4ffu, 60, 253, 700, 314), 20) << "the status line names the slot";

    // The item then goes in without a sound and without being selected.
    tapCell(0, kGridTop + kStatus);
    EXPECT_EQ(player().hotbar[20], ItemType::AXE);
    EXPECT_EQ(player().activeSlot, 4);
    game::InventoryShown s = shown();
    EXPECT_EQ(s.chosenSlot, -1);
    EXPECT_EQ(s.selectedItem, -1);
    ASSERT_EQ(view.hud.banners.size(), 1u);
    EXPECT_EQ(view.hud.banners[0].text, "🪓 Axt → Leiste 3 Platz 5");
    EXPECT_TRUE(sounds().empty());
    px = draw();
    EXPECT_EQ(at(px, slotX(4), kSlotY + 20.0f), 0xff503c0au) << "now the active slot";
    EXPECT_EQ(countNear(px, 0xff3c321eu, static_cast<int>(slotX(4)) - 20, static_cast<int>(kStripTop + 20.0f),
                        static_cast<int>(slotX(4)) + 20, static_cast<int>(kStripTop + 50.0f)),
              0)
        << "the axe's icon in place of the dash";

    // Item first: selected, then a slot; the same type may stand twice.
    draw();
    tapCell(0);
    EXPECT_EQ(shown().selectedItem, static_cast<int>(ItemType::AXE));
    tapSlot(0);
    EXPECT_EQ(player().hotbar[16], ItemType::AXE);
    EXPECT_EQ(player().hotbar[20], ItemType::AXE);
    EXPECT_EQ(player().activeSlot, 0);
    s = shown();
    EXPECT_EQ(s.selectedItem, -1);
    EXPECT_EQ(s.chosenSlot, -1);
}

TEST_F(HotbarEditorTest, AnUnmetRequirementIsRefusedAndThePairingStays) {
    open();
    // Silberangel is cell 2 (Axt, Holz, Silberangel).
    tapCell(2);
    tapSlot(1);
    EXPECT_EQ(player().hotbar[17], game::kNoItem);
    EXPECT_EQ(shown().selectedItem, static_cast<int>(ItemType::SILVER_ROD));
    ASSERT_EQ(view.hud.banners.size(), 1u);
    EXPECT_EQ(view.hud.banners[0].text, "🔒 Silberangel braucht Angeln Stufe 15 — du hast 0");
    EXPECT_EQ(view.hud.banners[0].colour, 0xffdc965au);
    EXPECT_EQ(sounds(), std::vector<std::string>{"ui_close"});
    EXPECT_EQ(top(), "Inventory");

    // Slot first: the refusal keeps the slot chosen, and the tap selects nothing.
    draw();
    tapCell(2, kGridTop + kStatus);  // unselect: opens the delete dialog
    draw();
    tap(kKeepX, kDialogButtonsY);
    draw();
    tapSlot(3);
    draw();
    tapCell(2, kGridTop + kStatus);
    game::InventoryShown const s = shown();
    EXPECT_EQ(s.chosenSlot, 3);
    EXPECT_EQ(s.selectedItem, -1);
    EXPECT_EQ(player().hotbar[19], game::kNoItem);
}

// The yes/no dialog's buttons at 1280 x 720.
constexpr float kYesX = 681.04f + 123.0f, kNoX = 352.72f + 123.0f, kAnswerY = 390.24f + 26.0f;

TEST_F(HotbarEditorTest, ARightClickOnAFilledSlotAsksToTakeItOut) {
    player().hotbar[21] = ItemType::WOOD;  // row 3, slot 6
    player().hotbar[5] = ItemType::WOOD;   // row 1 keeps its own
    open();
    EXPECT_FALSE(view.onRightClick(slotX(2), kSlotY)) << "an empty slot";
    EXPECT_FALSE(view.onRightClick(640.0f, 500.0f)) << "off the strip";
    EXPECT_EQ(top(), "Inventory");

    // With an item selected: no keeps everything, yes empties the slot and
    // keeps the selection.
    tapCell(0);
    draw();
    EXPECT_TRUE(view.onRightClick(slotX(5), kSlotY));
    EXPECT_EQ(top(), "Confirm");
    draw("inventory_remove_ask.png");
    tap(kNoX, kAnswerY);
    EXPECT_EQ(top(), "Inventory");
    EXPECT_EQ(player().hotbar[21], ItemType::WOOD);
    EXPECT_TRUE(view.hud.banners.empty());
    EXPECT_TRUE(view.onRightClick(slotX(5), kSlotY));
    draw();
    tap(kYesX, kAnswerY);
    EXPECT_EQ(top(), "Inventory");
    EXPECT_EQ(player().hotbar[21], game::kNoItem);
    EXPECT_EQ(player().hotbar[5], ItemType::WOOD);
    EXPECT_EQ(player().activeSlot, 7);
    EXPECT_EQ(shown().selectedItem, static_cast<int>(ItemType::AXE));
    ASSERT_EQ(view.hud.banners.size(), 1u);
    EXPECT_EQ(view.hud.banners[0].text, "Aus der Leiste genommen");
    EXPECT_EQ(view.hud.banners[0].colour, 0xffffe650u);

    // With the delete dialog open it asks too and leaves the dialog open.
    player().hotbar[16] = ItemType::WOOD;
    draw();
    tapCell(0, kGridTop + kStatus);
    draw();
    ASSERT_NE(shown().pendingDeleteType, -1);
    EXPECT_TRUE(view.onRightClick(slotX(0), kSlotY));
    draw();
    tap(kYesX, kAnswerY);
    EXPECT_EQ(player().hotbar[16], game::kNoItem);
    EXPECT_EQ(shown().pendingDeleteType, static_cast<int>(ItemType::AXE));
}

// The call-home button: 54.432 square at (1092.48, 39.744), left of the
// close button; cells of 5.4432.
constexpr float kHomeX = 1092.48f, kHomeY = 39.744f, kHomeCell = 5.4432f;
float homeAt(float cells) { return cells * kHomeCell; }

TEST_F(HotbarEditorTest, TheCallHomeButtonShowsItsThreeStates) {
    auto probe = [](std::vector<std::uint32_t> const& px, float cx, float cy) {
        return at(px, kHomeX + homeAt(cx), kHomeY + homeAt(cy));
    };
    // No own teleporter: grey with the bar accent; the ring's top is light.
    std::vector<std::uint32_t> px = open();
    EXPECT_EQ(probe(px, 0.8f, 5.0f), 0xff32302cu);
    EXPECT_EQ(probe(px, 5.0f, 1.8f), 0xff58544cu);
    EXPECT_EQ(probe(px, 5.0f, 3.25f), 0xff58544cu);
    EXPECT_EQ(probe(px, 5.0f, 5.0f), 0xff554e44u);

    // Cooling, half way: the cover from the middle down, the time below.
    view.world->objects.add(game::ObjectType::TELEPORTER, 20, 8);
    player().hearthstoneCooldown = 15.0f;
    px = draw("inventory_call_home_cooling.png");
    EXPECT_EQ(probe(px, 0.8f, 3.0f), 0xff3a342au);
    EXPECT_TRUE(near(probe(px, 0.8f, 6.0f), gfxtest::over(0x96000000u, 0xff3a342au)));
    EXPECT_EQ(probe(px, 5.0f, 3.25f), 0xff966e2du) << "the ring";
    EXPECT_GT(countNear(px, 0xffdca032u, 1092, 94, 1147, 108, 40), 5) << "0:15 under the button";
    player().hearthstoneCooldown = 3.0f;
    px = draw();
    EXPECT_EQ(probe(px, 0.8f, 6.0f), 0xff3a342au) << "the cover shrinks from the top";
    EXPECT_TRUE(near(probe(px, 5.0f, 9.2f), gfxtest::over(0x96000000u, 0xff3a342au)));

    // Ready: blue, with the pulse between alpha 10 and 70 every 2 s.
    player().hearthstoneCooldown = 0.0f;
    px = draw();
    EXPECT_EQ(probe(px, 0.8f, 5.0f), 0xff374150u);
    EXPECT_TRUE(near(probe(px, 5.0f, 3.25f), 0xff3cbeffu)) << "the ring under the pulse";
    EXPECT_EQ(countNear(px, 0xffdca032u, 1092, 94, 1147, 108, 40), 0);
    struct Pulse {
        float wait;
        std::uint32_t alpha;
    };
    for (Pulse p : {Pulse{0.0f, 40}, Pulse{0.5f, 70}, Pulse{1.0f, 10}, Pulse{0.25f, 18}}) {
        view.states.top()->update(p.wait);
        px = draw();
        EXPECT_TRUE(near(probe(px, 2.0f, 7.0f), gfxtest::over((p.alpha << 24) | 0x3cbeffu, 0xff4b5a6eu)))
            << p.alpha << " " << std::hex << probe(px, 2.0f, 7.0f) << " "
            << gfxtest::over((p.alpha << 24) | 0x3cbeffu, 0xff4b5a6eu);
    }
}

TEST_F(HotbarEditorTest, APressOnTheButtonCallsHome) {
    open();
    float const x = kHomeX + 27.0f, y = kHomeY + 27.0f;
    touch(input::kActionDown, x, y);
    EXPECT_EQ(view.hud.banners.back().text, "Du hast noch keinen eigenen Teleporter!");
    touch(input::kActionUp, x, y);
    EXPECT_EQ(top(), "Inventory");

    view.world->objects.add(game::ObjectType::TELEPORTER, 20, 8);
    player().hearthstoneCooldown = 25.4f;
    touch(input::kActionDown, x, y);
    EXPECT_EQ(view.hud.banners.back().text, "Noch 0:25 bis zum nächsten Ruf");
    EXPECT_EQ(top(), "Inventory");

    player().hearthstoneCooldown = 0.0f;
    touch(input::kActionDown, x, y);  // on the press, not the release
    EXPECT_EQ(top(), "Below");
    EXPECT_EQ(player().tileX, 20);
    EXPECT_EQ(player().tileY, 9);
    EXPECT_EQ(sounds(), std::vector<std::string>{"complete"});
    EXPECT_EQ(view.hud.banners.back().text, "✨ Nach Hause gerufen");
}


// The backpack with seven tools, most locked behind a skill: each cell's
// count stays above the cell's foot and each lock badge clear of its icon,
// in a row cut by the grid's bottom too. The languages sort the grid
// differently, so each puts other cells in the cut row.
TEST(InventoryTextsTest, LockBadgesAndCountsKeepToTheirCells) {
    for (char const* language : {"de", "en", "cs", "tr"}) {
        for (auto const& [w, h] : {std::pair{1280, 720}, std::pair{720, 1280}}) {
            texttest::ReportedScene shown(w, h, language);
            shown.open("gesperrt");
            std::vector<std::string> const found = shown.report();
            EXPECT_GT(gfx::textsDrawnLastFrame(), 0);
            EXPECT_TRUE(found.empty()) << language << " " << w << "x" << h << texttest::joined(found);
        }
    }
}

}  // namespace

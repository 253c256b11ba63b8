// The merchant screen at 1280 x 720: its layout in the merchant's colours,
// the lists, taps against drags, the fling and the wheel, tabs and chips,
// the quantity dialog with its held buttons, the keys, and the recipe flash.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/key_codes.h"
#include "game/item_instance.h"
#include "game/merchant_catalogue.h"
#include "game/merchants.h"
#include "game/player.h"
#include "game/recipe_book.h"
#include "game/states/merchant_state.h"
#include "game/states/merchant_theme.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/gfx_test_env.h"
#include "gfx/input.h"
#include "gfx/paint.h"
#include "gfx/text.h"
#include "i18n/i18n.h"
#include "panel_screen_fixture.h"
#include "text_ink.h"

namespace {

using game::ItemType;
using game::MerchantKind;

// At 1280 x 720 the unit u is 7.68: the panel is 1126.4 x 691.2 at (76.8,
// 14.4), the tabs 352.43 wide at y 168.768, the list starts at 283.968 and
// the rows' buttons at x 996.096, 180.224 wide; buy and sell rows are 70.2
// high with a gap of 6.144.
constexpr float kU = 7.68f;
constexpr float kListTop = 283.968f;
constexpr float kButtonX = 996.096f, kButtonW = 180.224f;
constexpr float kRowH = 70.2f, kGap = 0.8f * kU;

struct MerchantScreenTest : screentest::PanelScreenTest {
    void SetUp() override {
        PanelScreenTest::SetUp();
        if (HasFatalFailure()) return;
        player().inventory.clear();
        player().bag.clear();
    }
    void open(MerchantKind kind = MerchantKind::Shop) {
        view.states.push(game::makeMerchantState(view, kind));
        draw();
    }
    game::GameState& screen() { return *view.states.top(); }
    game::MerchantShown shown() {
        auto const* shop = dynamic_cast<game::MerchantScreen const*>(&screen());
        EXPECT_NE(shop, nullptr);
        return shop ? shop->shown() : game::MerchantShown{};
    }
    int coins() { return player().itemCount(ItemType::COIN); }
    // The shown row of the item on the current tab, or -1.
    int rowOf(ItemType item) {
        game::MerchantShown const s = shown();
        auto const it = std::find(s.rowItems.begin(), s.rowItems.end(), item);
        return it == s.rowItems.end() ? -1 : static_cast<int>(it - s.rowItems.begin());
    }
    // The middle of the row's button column.
    float rowY(int row) { return shown().rows[static_cast<std::size_t>(row)].y + 0.3f * kRowH; }
    void tabTo(int tab) {
        game::gui::Rect const r = shown().tabs[tab];
        tap(r.x + r.w / 2.0f, r.y + r.h / 2.0f);
        draw();
    }
    void frames(float seconds, float dt = 1.0f / 60.0f) {
        for (float t = 0; t < seconds - 1e-4f; t += dt) screen().update(dt);
    }
    static float mid(game::gui::Rect const& r, bool vertical) { return vertical ? r.y + r.h / 2.0f : r.x + r.w / 2.0f; }
    void press(game::gui::Rect const& r) { touch(input::kActionDown, mid(r, false), mid(r, true)); }
    void release(game::gui::Rect const& r) { touch(input::kActionUp, mid(r, false), mid(r, true)); }
    void tapRect(game::gui::Rect const& r) {
        press(r);
        release(r);
    }
    // The shop of this kind alone over the grey screen, in a view of w x h.
    void openAt(MerchantKind kind, int w, int h) {
        view.onResize(static_cast<float>(w), static_cast<float>(h));
        view.states.replaceAll(std::make_unique<screentest::GreyScreen>());
        view.states.push(game::makeMerchantState(view, kind));
        screentest::drawView(view, w, h);
    }
    // Taps the button of the item's row on the current tab, its row wheeled
    // to the top of the list first.
    void tapButtonOf(ItemType item, int w, int h) {
        int const row = rowOf(item);
        ASSERT_GE(row, 0);
        view.onScroll(-(shown().rows[static_cast<std::size_t>(row)].y - shown().listTop) / 48.0f, 10, 10);
        screentest::drawView(view, w, h);
        game::MerchantShown const s = shown();
        float const column = s.panel.right() - 3.5f * s.unit - 0.16f * s.panel.w;
        tap(column + 0.08f * s.panel.w, s.rows[static_cast<std::size_t>(row)].y + 0.2f * s.rows[0].h);
    }
    // What the text report finds in one frame of w x h: texts out of their
    // box, over another text or too small, and texts drawn in no box.
    std::vector<std::string> findings(int w, int h, char const* keepAs = nullptr) {
        gfx::setTextReport(true);
        gfx::beginOverflowFrame();
        screentest::drawView(view, w, h, keepAs);
        gfx::endOverflowFrame();
        std::vector<std::string> found(gfx::overflowsLastFrame().begin(), gfx::overflowsLastFrame().end());
        for (std::string const& e : gfx::unboxedLastFrame()) found.push_back("in no box: " + e);
        gfx::setTextReport(false);
        return found;
    }
};

std::string joined(std::vector<std::string> const& entries) {
    std::string out;
    for (std::string const& e : entries) out += "\n    " + e;
    return out;
}

TEST_F(MerchantScreenTest, TheShopIsLaidOutInItsThemeAt1280x720) {
    player().addItem(ItemType::COIN, 5000);
    open();
    EXPECT_EQ(top(), "Merchant");
    EXPECT_EQ(sounds(), std::vector<std::string>{"ui_open"});
    game::MerchantShown const s = shown();
    EXPECT_NEAR(s.panel.x, 76.8f, 0.01f);
    EXPECT_NEAR(s.panel.y, 14.4f, 0.01f);
    EXPECT_NEAR(s.panel.w, 1126.4f, 0.01f);
    EXPECT_NEAR(s.panel.h, 691.2f, 0.01f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(s.tabs[i].y, 168.768f, 0.01f);
        EXPECT_NEAR(s.tabs[i].w, 352.43f, 0.01f);
    }
    EXPECT_NEAR(s.listTop, kListTop, 0.01f);
    EXPECT_EQ(s.tab, 0);
    ASSERT_EQ(s.rows.size(), 28u);
    EXPECT_NEAR(s.rows[0].y, kListTop, 0.01f);
    EXPECT_NEAR(s.rows[0].h, kRowH, 0.01f);
    EXPECT_NEAR(s.rows[1].y - s.rows[0].y, kRowH + kGap, 0.01f);

    game::MerchantTheme const& theme = game::kShopTheme;
    std::vector<std::uint32_t> const px = draw("merchant_shop.png");
    EXPECT_EQ(at(px, 640, kListTop - 0.75f * kU), theme.panelFill);      // between chips and list
    EXPECT_EQ(at(px, 500, 14.4f + 1.4f * kU), theme.accent);             // the accent bar
    EXPECT_EQ(at(px, s.tabs[0].x + 8, s.tabs[0].y + 6), theme.tabActiveFill);
    EXPECT_EQ(at(px, s.tabs[1].x + 8, s.tabs[1].y + 6), theme.tabFill);
    // The dim round the panel: 200 of 255 over the grey.
    EXPECT_LE(gfxtest::channelDiff(at(px, 20, 710), gfxtest::over(0xc8000000u, screentest::kGrey)), 1);
    // The first row: its background, and the buy button in the theme while
    // affordable, grey when not.
    float const b0 = s.rows[0].y + 0.06f * kRowH;
    EXPECT_EQ(at(px, kButtonX + 6, b0 + 6), theme.buyFill);
    player().inventory.clear();
    std::vector<std::uint32_t> const poor = draw();
    EXPECT_EQ(at(poor, kButtonX + 6, b0 + 6), 0xff282828u);
}

TEST_F(MerchantScreenTest, RowFillsMatchTheirTranslucentColoursOverThePanel) {
    open(MerchantKind::Cook);  // opens on the sell tab
    player().addItem(ItemType::BREAD, 3);
    player().addItem(ItemType::SOUP, 2);
    std::vector<std::uint32_t> const px = draw();
    game::MerchantShown const s = shown();
    ASSERT_EQ(s.tab, 1);
    ASSERT_GE(s.rows.size(), 2u);
    // The same fills drawn the plain way: translucent over the body colour.
    game::MerchantTheme const& theme = game::kCookTheme;
    std::unique_ptr<gfx::Bitmap> bm(gfx::Bitmap::create(4, 1));
    ASSERT_TRUE(bm);
    {
        gfx::Canvas canvas = bm->beginDraw();
        gfx::Paint paint;
        paint.color = theme.panelFill;
        canvas.drawRect(0, 0, 4, 1, paint);
        paint.color = theme.rowEven;
        canvas.drawRect(0, 0, 1, 1, paint);
        paint.color = theme.rowOdd;
        canvas.drawRect(1, 0, 2, 1, paint);
        paint.color = (theme.panelBorder & 0x00ffffffu) | 0xb4000000u;
        canvas.drawRect(2, 0, 3, 1, paint);
    }
    std::vector<std::uint32_t> const ref = bm->readPixels();
    float const x = s.rows[0].x + 3.0f;
    EXPECT_EQ(at(px, x, s.rows[0].y + 3.0f), ref[0]);
    EXPECT_EQ(at(px, x, s.rows[1].y + 3.0f), ref[1]);
    EXPECT_EQ(at(px, x, s.rows[0].y - kGap - 3.0f), ref[2]);  // the group header above the first row
}

TEST_F(MerchantScreenTest, ABuyPriceLoweredByTheDiscountIsGreenEvenWhenUnaffordable) {
    auto greenIn = [this](std::vector<std::uint32_t> const& px) {
        game::gui::Rect const r = shown().rows[0];
        int n = 0;
        for (int y = static_cast<int>(r.y + 0.6f * kRowH); y < static_cast<int>(r.y + kRowH); ++y)
            for (int x = static_cast<int>(kButtonX); x < static_cast<int>(kButtonX + kButtonW); ++x)
                n += at(px, static_cast<float>(x), static_cast<float>(y)) == 0xff64ff64u ? 1 : 0;
        return n;
    };
    open();
    EXPECT_EQ(greenIn(draw()), 0);
    player().addShopSpent("klimperhannes", 1240);  // 1 % off
    EXPECT_GT(greenIn(draw()), 0);
}

TEST_F(MerchantScreenTest, OnlyTapsInTheButtonColumnTradeAndDragsNever) {
    open();
    int const row = rowOf(ItemType::SEED_HAY);
    ASSERT_GE(row, 0);
    float const y = rowY(row);
    player().addItem(ItemType::COIN, 6);
    sounds();
    tap(400.0f, y);  // the name
    EXPECT_EQ(coins(), 6);
    tap(kButtonX - 4.0f, y);  // just left of the column
    EXPECT_EQ(coins(), 6);

    // A press that travels further than 4t is a drag.
    float const t = view.uiUnit;
    touch(input::kActionDown, kButtonX + 20, y);
    touch(input::kActionMove, kButtonX + 20, y + 4.0f * t + 2.0f);
    touch(input::kActionUp, kButtonX + 20, y);
    EXPECT_EQ(coins(), 6);
    draw();
    // One within 4t is still a tap: the one affordable piece is bought at once.
    float const y2 = rowY(rowOf(ItemType::SEED_HAY));
    touch(input::kActionDown, kButtonX + 20, y2);
    touch(input::kActionMove, kButtonX + 20, y2 + 3.0f * t);
    touch(input::kActionUp, kButtonX + 20, y2 + 3.0f * t);
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(player().itemCount(ItemType::SEED_HAY), 1);
    EXPECT_EQ(sounds(), std::vector<std::string>{"craft_done"});
    EXPECT_FALSE(shown().dialogOpen);
}

TEST_F(MerchantScreenTest, FlingAndWheel) {
    open();
    ASSERT_GT(shown().maxScroll, 500.0f);
    struct Case {
        float lastMove;  // the last move's distance, up
        float velocity;  // after the release
    };
    for (Case c : {Case{2000.0f / 30.0f, 1800.0f}, Case{-2000.0f / 30.0f, -1800.0f}, Case{40.0f / 30.0f, 0.0f},
                   Case{60.0f / 30.0f, 60.0f}}) {
        touch(input::kActionDown, 640, 600);
        touch(input::kActionMove, 640, 500);
        touch(input::kActionMove, 640, 500 - c.lastMove);
        touch(input::kActionUp, 640, 500 - c.lastMove);
        EXPECT_NEAR(shown().velocity, c.velocity, 0.01f) << c.lastMove;
    }
    // The last fling runs down: after 0.05 s its speed is halved.
    touch(input::kActionDown, 640, 400);
    touch(input::kActionMove, 640, 340);
    touch(input::kActionMove, 640, 340 - 2000.0f / 30.0f);
    touch(input::kActionUp, 640, 340);
    float const before = shown().scroll;
    screen().update(0.05f);
    EXPECT_NEAR(shown().scroll, before + 1800.0f * 0.05f, 0.01f);
    EXPECT_NEAR(shown().velocity, 900.0f, 0.01f);
    frames(3.0f);
    EXPECT_EQ(shown().velocity, 0.0f);

    // A wheel notch is 48 px and stops a fling.
    float const at0 = shown().scroll;
    view.onScroll(-2.0f, 640, 500);
    EXPECT_NEAR(shown().scroll, at0 + 96.0f, 0.01f);
    view.onScroll(100.0f, 640, 500);
    EXPECT_EQ(shown().scroll, 0.0f);
}

// The list's offset and fling through a drag that leaves the list's band, a
// fling run down over a few frames, the wheel, a wheel turned while a press
// is held, and a press that starts and ends on a chip.
TEST_F(MerchantScreenTest, DragFlingAndWheelMoveTheListByTheirOwnNumbers) {
    open();
    ASSERT_GT(shown().maxScroll, 500.0f);
    ASSERT_LT(4.0f * view.uiUnit, 38.0f);
    auto expectAt = [this](float scroll, float velocity, char const* where) {
        EXPECT_FLOAT_EQ(shown().scroll, scroll) << where;
        EXPECT_FLOAT_EQ(shown().velocity, velocity) << where;
    };
    // The content follows the pointer from the press while the pointer is in
    // the list's band; each move sets the fling to 30 times its own travel.
    touch(input::kActionDown, 640, 600);
    touch(input::kActionMove, 640, 560);
    expectAt(40, 1200, "dragged up 40");
    touch(input::kActionMove, 640, 200);  // above the list: the content stays
    expectAt(40, 10800, "above the band");
    touch(input::kActionMove, 640, 500);
    expectAt(100, -9000, "back in the band");
    touch(input::kActionMove, 640, 480);
    touch(input::kActionUp, 640, 480);
    expectAt(120, 600, "released");
    // The fling loses 10 dt of its speed a frame and stops under 5 px/s.
    screen().update(0.05f);
    expectAt(150, 300, "after 0.05 s");
    screen().update(0.05f);
    expectAt(165, 150, "after 0.1 s");
    screen().update(0.1f);
    expectAt(180, 0, "stopped");
    screen().update(0.1f);
    expectAt(180, 0, "still");

    view.onScroll(-1.5f, 640, 500);
    expectAt(252, 0, "a notch and a half down");

    // A wheel turn during a press neither ends the drag nor outlasts it: the
    // next move places the content from the press again, and the release is
    // a fling, not a tap.
    touch(input::kActionDown, 640, 600);
    touch(input::kActionMove, 640, 560);
    expectAt(292, 1200, "dragged before the wheel");
    view.onScroll(-1.0f, 640, 560);
    expectAt(340, 0, "wheeled while pressed");
    touch(input::kActionMove, 640, 598);
    expectAt(254, -1140, "moved back near the press");
    touch(input::kActionUp, 640, 598);
    expectAt(254, -1140, "released near the press");
    screen().update(0.1f);
    expectAt(140, 0, "flung back");

    // A press on the chips that drags the list and comes back to the chip it
    // started on: the chip takes the release, and the last move's speed goes
    // on as it was, beyond the release cap.
    game::MerchantShown const s = shown();
    float const chipX = s.panel.x + 0.08f * s.panel.w, chipY = s.tabs[0].bottom() + kU + 10.0f;
    touch(input::kActionDown, chipX, chipY);
    touch(input::kActionMove, chipX, chipY + 100.0f);
    expectAt(40, -3000, "dragged from a chip");
    touch(input::kActionMove, chipX, chipY + 3.0f);
    expectAt(40, 2910, "back on the chip");
    touch(input::kActionUp, chipX, chipY + 3.0f);
    EXPECT_EQ(shown().category, 0);
    expectAt(40, 2910, "released on the chip");
    screen().update(0.01f);
    expectAt(69.1f, 2619, "the speed runs on");
    touch(input::kActionCancel, chipX, chipY);
    expectAt(69.1f, 2619, "a cancel leaves it");
    view.onScroll(0.5f, 640, 500);
    expectAt(45.1f, 0, "half a notch up");
}

TEST_F(MerchantScreenTest, TabsAndChips) {
    player().addItem(ItemType::RUBY, 2);
    player().addItem(ItemType::COAL, 2);
    player().addItem(ItemType::WOOD, 2);
    open();
    view.onScroll(-3.0f, 640, 500);
    sounds();
    tabTo(1);
    EXPECT_EQ(shown().tab, 1);
    EXPECT_EQ(sounds(), std::vector<std::string>{"btn_click"});
    // Sell rows only for held items, grouped under headers with "Alle".
    std::vector<ItemType> const held = shown().rowItems;
    EXPECT_EQ(held.size(), 3u);
    for (ItemType item : held) EXPECT_GT(player().totalCount(item), 0);
    game::MerchantShown s = shown();
    EXPECT_GT(s.rows[0].y, s.listTop + 1.0f);  // a header stands above the first row

    // Back on the buy tab its offset starts at 0 again.
    tabTo(0);
    EXPECT_EQ(shown().scroll, 0.0f);
    view.onScroll(-3.0f, 640, 500);
    ASSERT_GT(shown().scroll, 0.0f);

    // A chip returns the list to its top, filters it and stays on tab changes.
    game::MerchantShown const before = shown();
    float const chipY = before.tabs[0].bottom() + kU + 10.0f;
    tap(before.panel.x + 0.35f * before.panel.w, chipY);  // the second chip: seeds
    draw();
    s = shown();
    EXPECT_EQ(s.category, 1);
    EXPECT_EQ(s.scroll, 0.0f);
    for (ItemType item : s.rowItems) EXPECT_TRUE(game::merchMatches(item, game::MerchCat::Seed));
    tabTo(1);
    EXPECT_EQ(shown().category, 1);
    EXPECT_TRUE(shown().rowItems.empty());  // no seeds held
}

TEST_F(MerchantScreenTest, GemsWithStatsAreCountedAndNamedInTheDialog) {
    player().bag.push_back(game::makeItemInstance(ItemType::RUBY, {0, 20, 0, 0}));
    player().bag.push_back(game::makeItemInstance(ItemType::RUBY, {0, 120, 0, 0}));
    player().addItem(ItemType::RUBY, 3);
    open();
    tabTo(1);
    int const row = rowOf(ItemType::RUBY);
    ASSERT_GE(row, 0);
    tap(kButtonX + 20, rowY(row));
    game::MerchantShown s = shown();
    ASSERT_TRUE(s.dialogOpen);
    EXPECT_FALSE(s.dialogBuy);
    EXPECT_EQ(s.dialogMax, 5);
    draw("merchant_sell_dialog_gems.png");
    s = shown();
    // 0.66 H high with the warning, centred on the view.
    EXPECT_NEAR(s.confirm.bottom(), (720.0f + 0.66f * 720.0f) / 2.0f - 0.8f * 0.06f * 504.0f, 0.05f);
    EXPECT_NEAR(s.minus.x, 388.0f + 0.06f * 504.0f, 0.05f);
    tapRect(s.max);
    tapRect(s.confirm);
    EXPECT_FALSE(shown().dialogOpen);
    EXPECT_EQ(player().totalCount(ItemType::RUBY), 0);
    EXPECT_TRUE(player().bag.empty());
}

struct MerchantDialogTest : MerchantScreenTest {
    // The dialog to buy up to `most` hay seeds (6 G each).
    void openBuying(int most) {
        player().addItem(ItemType::COIN, 6 * most);
        open();
        tap(kButtonX + 20, rowY(rowOf(ItemType::SEED_HAY)));
        draw();
        ASSERT_TRUE(shown().dialogOpen);
        ASSERT_EQ(shown().dialogMax, most);
        sounds();
    }
};

TEST_F(MerchantDialogTest, HeldPlusClimbsInGrowingStepsAndMinusStopsAtOne) {
    openBuying(1000);
    game::MerchantShown s = shown();
    EXPECT_NEAR(s.plus.w, (504.0f - 2 * 0.06f * 504.0f - 2 * 0.03f * 504.0f) / 3.0f, 0.05f);
    // Minus at 1 stays at 1, held or not.
    press(s.minus);
    frames(2.0f);
    release(s.minus);
    EXPECT_EQ(shown().dialogQty, 1);
    EXPECT_EQ(sounds(), std::vector<std::string>{"ui_open"});

    press(s.plus);
    EXPECT_EQ(shown().dialogQty, 2);
    frames(0.3f);
    EXPECT_EQ(shown().dialogQty, 2);  // nothing before 0.35 s
    frames(1.0f);
    int const slow = shown().dialogQty;
    EXPECT_GE(slow, 11);
    EXPECT_LE(slow, 14);
    frames(4.7f);  // 6 s in all
    EXPECT_EQ(shown().dialogQty, 1000);
    release(s.plus);

    // Any move stops the repeat at once.
    press(s.minus);
    frames(1.0f);
    int const held = shown().dialogQty;
    touch(input::kActionMove, mid(s.minus, false) + 2.0f, mid(s.minus, true));
    frames(2.0f);
    EXPECT_EQ(shown().dialogQty, held);

    // Confirm buys what the dialog shows.
    release(s.minus);
    draw();
    int const qty = shown().dialogQty;
    tapRect(shown().confirm);
    EXPECT_FALSE(shown().dialogOpen);
    EXPECT_EQ(player().itemCount(ItemType::SEED_HAY), qty);
    EXPECT_EQ(coins(), 6 * (1000 - qty));
}

TEST_F(MerchantDialogTest, WhileOpenOnlyItsButtonsAndTheKeysAct) {
    openBuying(10);
    game::MerchantShown const s = shown();
    float const scroll = s.scroll;
    tap(20, 20);               // outside
    tap(kButtonX + 20, 300);   // a row under the dialog's veil
    view.onScroll(-2.0f, 640, 500);
    EXPECT_TRUE(shown().dialogOpen);
    EXPECT_EQ(shown().scroll, scroll);
    EXPECT_EQ(coins(), 60);
    tapRect(s.cancel);
    EXPECT_FALSE(shown().dialogOpen);
    EXPECT_EQ(coins(), 60);

    // Escape closes the dialog silently, then the screen.
    tap(kButtonX + 20, rowY(rowOf(ItemType::SEED_HAY)));
    ASSERT_TRUE(shown().dialogOpen);
    sounds();
    EXPECT_TRUE(view.onKeyDown(input::kKeyEscape));
    EXPECT_EQ(top(), "Merchant");
    EXPECT_FALSE(shown().dialogOpen);
    EXPECT_TRUE(sounds().empty());
    EXPECT_TRUE(view.onKeyDown(input::kKeyBack));
    EXPECT_EQ(top(), "Below");
    EXPECT_EQ(sounds(), std::vector<std::string>{"ui_close"});
}

TEST_F(MerchantScreenTest, ARecipeFlashesAndASecondTapWithinASecondIsIgnored) {
    open();
    tabTo(2);
    game::MerchantShown s = shown();
    // The first two rows not yet owned, in the order the tab shows them.
    game::MerchantLists const lists = game::buildMerchantLists(view.itemRegistry, MerchantKind::Shop);
    ASSERT_EQ(lists.recipes.size(), s.rows.size());
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < lists.recipes.size() && open.size() < 2; ++i)
        if (!view.recipeBook->isShopRecipeUnlocked(&lists.recipes[i].recipe->recipe)) open.push_back(i);
    ASSERT_EQ(open.size(), 2u);
    auto tapRow = [&](std::size_t i) {
        view.onScroll(100.0f, 640, 500);  // back to the top
        draw();
        view.onScroll(-(shown().rows[i].y - kListTop) / 48.0f, 640, 500);
        draw();
        tap(kButtonX + 20, shown().rows[i].y + 0.15f * 1.8f * 54.0f);
    };
    player().addItem(ItemType::COIN, 1000000);
    sounds();
    tapRow(open[0]);
    EXPECT_EQ(sounds(), std::vector<std::string>{"craft_done"});
    EXPECT_TRUE(view.recipeBook->isShopRecipeUnlocked(&lists.recipes[open[0]].recipe->recipe));
    s = shown();
    EXPECT_FLOAT_EQ(s.flashTimer, 1.8f);
    EXPECT_EQ(s.flashText.rfind("✓ Rezept „", 0), 0u) << s.flashText;
    int const afterFirst = coins();
    tapRow(open[1]);
    EXPECT_EQ(coins(), afterFirst);
    EXPECT_TRUE(sounds().empty());
    EXPECT_FALSE(view.recipeBook->isShopRecipeUnlocked(&lists.recipes[open[1]].recipe->recipe));

    // The box at full strength, then gone after 1.8 s.
    std::vector<std::uint32_t> const px = draw("merchant_recipe_flash.png");
    float const boxX = s.panel.x + 0.1f * s.panel.w, boxY = s.panel.y + 0.4f * s.panel.h;
    EXPECT_EQ(at(px, boxX, boxY + 3.0f * kU), 0xff3cdc50u);
    frames(1.05f);
    tapRow(open[1]);
    EXPECT_EQ(sounds(), std::vector<std::string>{"craft_done"});  // the cooldown is over
    // Owned rows: washed, their button in the owned colours.
    view.onScroll(100.0f, 640, 500);
    draw();
    view.onScroll(-(shown().rows[open[0]].y - kListTop) / 48.0f, 640, 500);
    frames(1.85f);  // the second purchase flashes anew
    std::vector<std::uint32_t> const owned = draw("merchant_recipes_owned.png");
    game::gui::Rect const ownedRow = shown().rows[open[0]];
    EXPECT_EQ(at(owned, kButtonX + 6, ownedRow.y + 0.06f * ownedRow.h + 6), game::kShopTheme.ownedFill);
    std::vector<std::uint32_t> const later = draw();
    EXPECT_LE(shown().flashTimer, 0.0f);
    EXPECT_NE(at(later, boxX, boxY + 3.0f * kU), 0xff3cdc50u);
}

TEST_F(MerchantScreenTest, EmptyListsShowTheirNoteAndNoScrollBar) {
    open(MerchantKind::Cook);
    EXPECT_EQ(shown().tab, 1);  // no stock to buy
    tabTo(2);
    std::vector<std::uint32_t> const px = draw("merchant_cook_recipes.png");
    game::MerchantShown const s = shown();
    EXPECT_TRUE(s.rows.empty());
    EXPECT_EQ(s.maxScroll, 0.0f);
    int note = 0, track = 0;
    for (int y = static_cast<int>(s.listTop) + 2; y < static_cast<int>(s.listTop + s.listHeight) - 2; ++y) {
        for (int x = static_cast<int>(s.panel.x); x < static_cast<int>(s.panel.right()); ++x)
            note += at(px, static_cast<float>(x), static_cast<float>(y)) == 0xff96825au ? 1 : 0;
        track += at(px, s.panel.right() - 2.0f * kU, static_cast<float>(y)) != game::kCookTheme.panelFill ? 1 : 0;
    }
    EXPECT_GT(note, 20);
    EXPECT_EQ(track, 0);
}

TEST_F(MerchantScreenTest, TheHeaderInvitesAtLevelZero) {
    player().addShopSpent("klimperhannes", 120);
    open();
    std::vector<std::uint32_t> const px = draw();
    game::MerchantShown const s = shown();
    float const hh = 6.0f * kU;
    float const left = s.panel.x + 3.0f * kU;
    inktest::Area const next{static_cast<int>(left) - 2, static_cast<int>(s.headerTop + 1.5f * hh),
                             static_cast<int>(s.panel.x + 0.7f * s.panel.w),
                             static_cast<int>(s.headerTop + 1.86f * hh)};
    inktest::expectText(px, screentest::kPanelW, screentest::kPanelH,
                        {"Nächstes Level (Lv.1) in 380 G Umsatz", left, s.headerTop + 1.8f * hh, 0.3f * hh,
                         gfx::Paint::Left, 0xff827d5fu},
                        next);
}

// Upright at level 3 the general shop and the armourer once showed their
// icon and level alone: the title is kept whole, shrunk into the room left
// of the coins, in German and in Finnish.
TEST_F(MerchantScreenTest, UprightTheHeaderKeepsTheMerchantsNameBesideItsIcon) {
    struct Case {
        MerchantKind kind;
        char const* iconAndLevel;  // what was left of the title
        std::uint32_t colour;
    };
    Case const cases[] = {{MerchantKind::Shop, "🏪  Lv.3", game::kShopTheme.titleColor},
                          {MerchantKind::Armorer, "⚔  Lv.3", game::kArmorerTheme.titleColor}};
    for (char const* language : {"de", "fi"}) {
        i18n::forceLanguage(language);
        for (Case const& c : cases) {
            SCOPED_TRACE(std::string(language) + " " + game::merchantDef(c.kind).loyaltyId);
            player().shopSpent.clear();
            player().addShopSpent(game::merchantDef(c.kind).loyaltyId, 1500);
            openAt(c.kind, 720, 1280);
            std::vector<std::string> const found = findings(720, 1280);
            EXPECT_TRUE(found.empty()) << joined(found);
            std::vector<std::uint32_t> const px = screentest::drawView(view, 720, 1280, "merchant_shop_portrait.png");

            game::MerchantShown const s = shown();
            float const u = s.unit, ph = 4.0f * u, left = s.panel.x + 3.0f * u;
            inktest::Area const title{static_cast<int>(left) - 2, static_cast<int>(s.headerTop + 0.1f * ph),
                                      static_cast<int>(s.panel.x + 0.75f * s.panel.w),
                                      static_cast<int>(s.headerTop + 0.85f * ph) + 2};
            std::uint32_t const background = gfxtest::at(px, 720, title.x0, title.y0);
            inktest::Box const seen = inktest::inkBox(px, 720, title, background);
            inktest::Box const cut = inktest::referenceBox(
                720, 1280, {c.iconAndLevel, left, s.headerTop + 0.85f * ph, 0.75f * ph, gfx::Paint::Left, c.colour},
                title, background);
            ASSERT_NE(seen.x0, -1);
            ASSERT_NE(cut.x0, -1);
            // At the title's place: a smaller icon starts no later than the
            // full-size one.
            EXPECT_GE(seen.x0, static_cast<int>(left) - 1);
            EXPECT_LE(seen.x0, cut.x0 + 1);
            EXPECT_GT(seen.x1 - seen.x0, 2 * (cut.x1 - cut.x0)) << "the merchant's name is shown";
            EXPECT_GT(seen.x1 - seen.x0, static_cast<int>(0.4f * s.panel.w));
        }
    }
}

// The quantity dialog lies over the shop as a screen of its own, and its
// lines keep inside it in long languages; upright its sizes grow with its
// height: a long title, the gem warning and a four-digit quantity.
TEST_F(MerchantScreenTest, TheQuantityDialogsTextsKeepInsideItInEitherOrientation) {
    struct Size {
        int w, h;
    };
    for (char const* language : {"de", "el", "ru", "fi"}) {
        i18n::forceLanguage(language);
        for (Size const size : {Size{1280, 720}, Size{720, 1280}}) {
            SCOPED_TRACE(std::string(language) + " " + std::to_string(size.w) + "x" + std::to_string(size.h));
            player().inventory.clear();
            player().bag.clear();
            player().addItem(ItemType::COIN, 5000 * 1000);
            openAt(MerchantKind::Shop, size.w, size.h);
            tapButtonOf(ItemType::SAPLING_PEAR, size.w, size.h);
            ASSERT_TRUE(shown().dialogOpen);
            screentest::drawView(view, size.w, size.h);
            tapRect(shown().max);
            ASSERT_EQ(shown().dialogQty, 1000);
            std::vector<std::string> found = findings(size.w, size.h, "merchant_dialog_buy.png");
            EXPECT_TRUE(found.empty()) << joined(found);

            player().bag.push_back(game::makeItemInstance(ItemType::RUBY, {0, 120, 0, 0}));
            player().addItem(ItemType::RUBY, 2);
            openAt(MerchantKind::Shop, size.w, size.h);
            game::gui::Rect const sell = shown().tabs[1];
            tap(sell.x + sell.w / 2.0f, sell.y + sell.h / 2.0f);
            screentest::drawView(view, size.w, size.h);
            tapButtonOf(ItemType::RUBY, size.w, size.h);
            ASSERT_TRUE(shown().dialogOpen);
            found = findings(size.w, size.h, "merchant_dialog_gems.png");
            EXPECT_TRUE(found.empty()) << joined(found);
        }
    }
}

// Upright the empty lists' note, 4 % of the tall panel high, ran past the
// panel's sides in long languages: it fits between the rows' edges.
TEST_F(MerchantScreenTest, UprightAnEmptyListsNoteFitsTheList) {
    for (char const* language : {"de", "hu", "el", "fi"}) {
        i18n::forceLanguage(language);
        for (MerchantKind const kind : {MerchantKind::Cook, MerchantKind::Armorer}) {
            SCOPED_TRACE(std::string(language) + " " + game::merchantDef(kind).loyaltyId);
            openAt(kind, 720, 1280);
            for (int tab : {0, 2}) {  // nothing to buy, no recipes
                game::gui::Rect const r = shown().tabs[tab];
                tap(r.x + r.w / 2.0f, r.y + r.h / 2.0f);
                std::vector<std::string> const found = findings(720, 1280);
                EXPECT_TRUE(shown().rows.empty());
                EXPECT_TRUE(found.empty()) << joined(found);
            }
        }
    }
}

}  // namespace

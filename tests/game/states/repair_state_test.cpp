// The repair panel of a broken building: its layout, the price against what
// the player holds, and what Cancel, Repair and the keys do.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/player.h"
#include "game/states/state_by_name.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "game/view/world_object_draw.h"
#include "game/world/world.h"
#include "game/world/world_object.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/gfx_test_env.h"
#include "gfx/input.h"
#include "i18n/i18n.h"
#include "panel_screen_fixture.h"
#include "support/temp_home.h"
#include "text_ink.h"

namespace {

using game::ItemType;
using game::ObjectType;

// At 1280 x 720 the panel is 468 x 397.8 at (406, 161.1), its margin 18.72;
// Cancel is 205.92 x 63.648 at (424.72, 476.532) and Repair as large at
// (649.36, 476.532). A windmill's repair takes 7 planks, 9 stone bricks, 1
// iron ingot, 3 linen and 250 gold; the heading's baseline is 288.396, the
// rows' 318.231 + 25.857 k, their text 19.89 px high.
constexpr int kW = screentest::kPanelW, kH = screentest::kPanelH;
// The panel is centred on the canvas: (1280 - 468) / 2 = 406 and (720 - 397.8) / 2 = 161.1. The
// margin is 0.04 of the panel's width.
constexpr float kLeft = 406.0f, kTop = 161.1f, kPw = 468.0f, kPh = 397.8f, kM = 18.72f;
constexpr float kCancelX = 424.72f, kRepairX = 649.36f, kButtonY = 476.532f, kBw = 205.92f, kBh = 63.648f;
// Packed as alpha, red, green, blue. The pixel counts below test for equality, so a new shade in
// the panel has to be entered here too.
constexpr std::uint32_t kFill = 0xff1e140eu;
constexpr std::uint32_t kHeld = 0xff82d278u;
constexpr std::uint32_t kMissing = 0xffdc6e5au;

// Rows count from 0 in item order: planks are row 0 at 318.231, gold is row 4 at 318.231 + 4 *
// 25.857 = 421.659.
float rowBaseline(int k) { return kTop + 0.395f * kPh + 0.065f * kPh * static_cast<float>(k); }

// The tests start with a broken windmill and an empty backpack, set the stock with hold and then
// show the panel with open.
struct RepairScreenTest : screentest::PanelScreenTest {
    // Borrowed from the world's object list; it must not be read once the mill has been removed
    // from there.
    game::WorldObject* mill = nullptr;

    void SetUp() override {
        PanelScreenTest::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone, so without this
        // check the lines below would use a view that was not set up.
        if (HasFatalFailure()) return;
        mill = view.world->objects.add(ObjectType::WINDMILL, view.player->tileX + 3, view.player->tileY);
        // Health 0 is what makes the building broken.
        mill->buildingHealth = 0;
        player().inventory.clear();
    }
    // Replaces the stock rather than adding to it, so a second call in one test does not build on
    // the first. The arguments follow the order of the panel's rows.
    void hold(int planks, int bricks, int iron, int linen, int coins) {
        player().inventory.clear();
        player().addItem(ItemType::PLANK, planks);
        player().addItem(ItemType::STONE_BRICK, bricks);
        player().addItem(ItemType::IRON_INGOT, iron);
        player().addItem(ItemType::LINEN_FABRIC, linen);
        player().addItem(ItemType::COIN, coins);
    }
    // Pushes the panel over the state named "Below", which is on top again once the panel closes.
    // A test that opens it repeatedly must close or pop the previous one first.
    void open() {
        view.states.push(game::makeRepairState(view, mill));
        draw();
    }
};

// Pixels of exactly that colour in the band of row k.
int inRow(std::vector<std::uint32_t> const& px, int k, std::uint32_t colour) {
    int n = 0;
    // The band is 22 pixels high from 18 above the baseline. Row 1 covers y 326 to 347 and row 2
    // starts at 351, so neighbouring bands do not overlap and a row's colour is not counted twice.
    int const y0 = static_cast<int>(rowBaseline(k) - 18.0f);
    for (int y = y0; y < y0 + 22; ++y)
        for (int x = static_cast<int>(kLeft + kM); x < static_cast<int>(kLeft + kPw - kM); ++x)
            n += gfxtest::at(px, kW, x, y) == colour ? 1 : 0;
    return n;
}

TEST_F(RepairScreenTest, ThePanelNamesTheBuildingAndListsThePriceAgainstWhatIsHeld) {
    // Planks and iron match the price exactly, linen and gold exceed it, so this one stock covers
    // the equal, the surplus and the missing case.
    hold(7, 8, 1, 5, 300);  // one brick short
    open();
    std::vector<std::uint32_t> const px = draw("repair_panel.png");
    ASSERT_FALSE(px.empty());
    // Outside the panel the screen behind shows through black at alpha 180 of 255. The two points
    // lie left of the panel (x 400 < 406) and above it (y 150 < 161.1); a difference of 1 allows
    // for rounding.
    std::uint32_t const dim = gfxtest::over(0xb4000000u, screentest::kGrey);
    EXPECT_LE(gfxtest::channelDiff(at(px, 400.0f, 300.0f), dim), 1);
    EXPECT_LE(gfxtest::channelDiff(at(px, 640.0f, 150.0f), dim), 1);
    // This point lies in the left margin, which ends at x 424.72, so no text can cover the fill.
    EXPECT_EQ(at(px, 415.0f, 200.0f), kFill);
    EXPECT_EQ(at(px, 407.0f, 300.0f), 0xffb47832u) << "the border";
    EXPECT_EQ(at(px, 873.0f, 300.0f), 0xffb47832u);

    using inktest::Text;
    // Centred texts are placed at the panel's middle, x 640, and pass 1; left-aligned ones start
    // at the margin and pass 0.
    float const cx = kLeft + kPw / 2;
    inktest::expectText(px, kW, kH,
                        Text{"🔧 Windmühle reparieren", cx, kTop + kM + 0.08f * kPh, 0.08f * kPh, 1, 0xffe6be64u},
                        {420, 182, 860, 222});
    inktest::expectText(px, kW, kH,
                        Text{"⚠ Außer Betrieb — 0 / 200 HP", cx, kTop + kM + 0.2f * kPh, 0.06f * kPh, 1, 0xffc83c32u},
                        {440, 232, 860, 263});
    inktest::expectText(px, kW, kH, Text{"Benötigt:", kLeft + kM, kTop + 0.32f * kPh, 0.055f * kPh, 0, 0xffe6d2a0u},
                        {420, 268, 860, 294});
    inktest::expectText(px, kW, kH,
                        Text{"✗ 🧱 Steinziegel: 8 / 9", kLeft + kM, rowBaseline(1), 0.05f * kPh, 0, kMissing},
                        {420, 326, 860, 349});
    // The held amount is shown in full, 300 of 250, and not capped at the price.
    inktest::expectText(px, kW, kH, Text{"✓ 🪙 Gold: 300 / 250 G", kLeft + kM, rowBaseline(4), 0.05f * kPh, 0, kHeld},
                        {420, 404, 860, 426});

    // Rows in item order, each in its colour.
    struct Row {
        int k;
        bool held;
    };
    // Both directions are checked: more than 20 pixels of the row's own colour, and none of the
    // other, so a row drawn partly in the wrong colour fails too.
    for (Row r : {Row{0, true}, Row{1, false}, Row{2, true}, Row{3, true}, Row{4, true}}) {
        EXPECT_GT(inRow(px, r.k, r.held ? kHeld : kMissing), 20) << r.k;
        EXPECT_EQ(inRow(px, r.k, r.held ? kMissing : kHeld), 0) << r.k;
    }

    EXPECT_EQ(at(px, kCancelX + 10.0f, kButtonY + 10.0f), 0xff463c32u);
    EXPECT_EQ(at(px, kCancelX - 3.0f, kButtonY + 10.0f), kFill);
    EXPECT_EQ(at(px, kRepairX + 10.0f, kButtonY + 10.0f), 0xff372d23u) << "grey while anything is missing";
    inktest::expectText(px, kW, kH,
                        Text{"Abbrechen", kCancelX + kBw / 2, kButtonY + 0.62f * kBh, 0.4f * kBh, 1, 0xffffffffu},
                        {430, 482, 625, 535});

    // The counts follow the backpack; with everything held the button is green.
    player().addItem(ItemType::STONE_BRICK, 1);
    // The panel is drawn again without being reopened, so this fails if it keeps the counts from
    // the moment it was opened.
    std::vector<std::uint32_t> const ready = draw();
    EXPECT_EQ(at(ready, kRepairX + 10.0f, kButtonY + 10.0f), 0xff326e37u);
    EXPECT_EQ(inRow(ready, 1, kMissing), 0);
}

// Finnish "Epäkunnossa" hangs its p below the status line: a row of bare
// panel still parts it from the heading "Tarvitaan:".
TEST_F(RepairScreenTest, TheHeadingStaysClearOfTheStatusLinesDescenders) {
    // The language is shared by the whole process, so it has to be set back before this test ends.
    i18n::setLanguage("fi");
    hold(7, 8, 1, 5, 300);
    open();
    std::vector<std::uint32_t> const px = draw("repair_panel_fi.png");
    // Set back before the ASSERT below, because a failing ASSERT leaves the test at once and later
    // tests would run in Finnish.
    i18n::setLanguage("de");
    ASSERT_FALSE(px.empty());
    // True when the pixel row is plain fill from margin to margin, x 424 to 854; a single pixel of
    // a descender is enough to make it false.
    auto bare = [&](int y) {
        for (int x = static_cast<int>(kLeft + kM); x < static_cast<int>(kLeft + kPw - kM); ++x)
            if (gfxtest::at(px, kW, x, y) != kFill) return false;
        return true;
    };
    // The tolerance of 40 lets smoothed glyph edges count as heading ink. The red status text
    // stays out, since its green channel is 60 against the heading's 210.
    auto heading = [&](int y) {
        for (int x = static_cast<int>(kLeft + kM); x < static_cast<int>(kLeft + kPw - kM); ++x)
            if (gfxtest::channelDiff(gfxtest::at(px, kW, x, y), 0xffe6d2a0u) <= 40) return true;
        return false;
    };
    // Down from the status line's baseline to the heading's first ink.
    int gap = 0, y = static_cast<int>(kTop + kM + 0.2f * kPh);
    // Starts at y 259 and stops at the first row with heading ink. If no heading is found, y runs
    // on to 720 and the next check fails, because row 0's baseline is at 318.
    for (; y < kH && !heading(y); ++y) gap += bare(y) ? 1 : 0;
    EXPECT_LT(y, static_cast<int>(rowBaseline(0))) << "the heading is drawn";
    EXPECT_GE(gap, 2) << "rows of bare panel between the status line and the heading";
}

TEST_F(RepairScreenTest, RepairIsRefusedWithoutTheWholePriceAndChangesNothing) {
    struct Case {
        char const* what;
        int planks, bricks, iron, linen, coins;
    };
    // The first case is one coin short with the materials complete; the second has gold to spare
    // but lacks the single iron ingot. Together they show that gold and materials are both
    // required.
    for (Case c : {Case{"too little gold", 7, 9, 1, 3, 249}, Case{"no iron", 7, 9, 0, 3, 999}}) {
        hold(c.planks, c.bricks, c.iron, c.linen, c.coins);
        // A copy of the whole backpack, so that a payment taken in part before the refusal would
        // show up as well.
        std::map<ItemType, int> const before = player().inventory;
        open();
        tap(kRepairX + kBw / 2, kButtonY + kBh / 2);
        EXPECT_EQ(top(), "Repair") << c.what;
        EXPECT_EQ(player().inventory, before) << c.what;
        EXPECT_EQ(mill->buildingHealth, 0) << c.what;
        ASSERT_EQ(view.hud.banners.size(), 1u) << c.what;
        EXPECT_EQ(view.hud.banners[0].text, "Nicht genug Material oder Gold!");
        EXPECT_EQ(view.hud.banners[0].colour, 0xffdc6e5au);
        // The second case needs this: a leftover banner would make the count 2, and a leftover
        // panel would lie under the new one.
        view.hud.banners.clear();
        view.states.pop();
    }
}

TEST_F(RepairScreenTest, RepairPaysMendsTheBuildingAndItsMarkGoes) {
    // The building as the map draws it, broken and whole.
    auto drawn = [&](game::WorldObject const& o) {
        std::unique_ptr<gfx::Bitmap> bitmap(gfx::Bitmap::create(160, 200));
        {
            // The canvas lives in its own block so that it is destroyed, and drawing has ended,
            // before the pixels are read.
            gfx::Canvas canvas = bitmap->beginDraw();
            canvas.drawColor(0xff3c8c3cu);
            gfx::Paint paint;
            game::drawWorldObject(o, canvas, paint, 40.0f, 120.0f, 48.0f, 0.0f, 0.0f, game::Season::Spring, 0.0f,
                                  false, true);
        }
        return bitmap->readPixels();
    };
    game::WorldObject whole(ObjectType::WINDMILL, 0, 0, -1, 4);
    // Both mills need the same animation phase, otherwise the pictures could differ for a reason
    // other than the mark.
    whole.animClock = mill->animClock;
    // Without a visible difference here, the equality at the end of the test would prove nothing
    // about the mark being gone.
    ASSERT_NE(drawn(*mill), drawn(whole)) << "the broken mill shows its mark";

    // Paying 7, 9, 1, 3 and 250 from this stock leaves 3 planks, 10 gold and none of the rest, so
    // paying twice or taking a wrong amount shows.
    hold(10, 9, 1, 3, 260);
    open();
    // Presses and moves alone do nothing; the release acts.
    touch(input::kActionDown, kRepairX + 20.0f, kButtonY + 20.0f);
    touch(input::kActionMove, kRepairX + 22.0f, kButtonY + 20.0f);
    EXPECT_EQ(top(), "Repair");
    EXPECT_EQ(mill->buildingHealth, 0);
    touch(input::kActionUp, kRepairX + 22.0f, kButtonY + 20.0f);
    EXPECT_EQ(top(), "Below");
    EXPECT_EQ(player().itemCount(ItemType::PLANK), 3);
    EXPECT_EQ(player().itemCount(ItemType::STONE_BRICK), 0);
    EXPECT_EQ(player().itemCount(ItemType::IRON_INGOT), 0);
    EXPECT_EQ(player().itemCount(ItemType::LINEN_FABRIC), 0);
    EXPECT_EQ(player().itemCount(ItemType::COIN), 10);
    EXPECT_EQ(mill->buildingHealth, game::buildingMaxHealth(ObjectType::WINDMILL));
    ASSERT_EQ(view.hud.banners.size(), 1u);
    EXPECT_EQ(view.hud.banners[0].text, "✅ Windmühle repariert");
    EXPECT_EQ(view.hud.banners[0].colour, 0xff82dc82u);
    EXPECT_EQ(drawn(*mill), drawn(whole)) << "no mark over the mended mill";
}

TEST_F(RepairScreenTest, CancelBackAndEscapeCloseSilentlyAndOtherKeysAreNotTaken) {
    // More than enough for a repair, so a tap or key that triggered one by mistake would change
    // the backpack and the mill.
    hold(99, 99, 99, 99, 9999);
    std::map<ItemType, int> const before = player().inventory;
    open();
    // Two pixels left of the button, then two pixels above it: both miss.
    tap(kCancelX - 2.0f, kButtonY + 10.0f);
    tap(kCancelX + kBw / 2, kButtonY - 2.0f);
    EXPECT_EQ(top(), "Repair") << "beside the button";
    tap(kCancelX, kButtonY + kBh);  // the corner counts
    EXPECT_EQ(top(), "Below");
    for (int key : {int{input::kKeyBack}, int{input::kKeyEscape}}) {
        open();
        // Enter does not confirm the repair: it is reported as not handled and the panel stays
        // open for the key that follows.
        EXPECT_FALSE(view.onKeyDown(input::kKeyEnter));
        EXPECT_TRUE(view.onKeyDown(key));
        EXPECT_EQ(top(), "Below") << key;
    }
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(player().inventory, before);
    EXPECT_EQ(mill->buildingHealth, 0);
    EXPECT_TRUE(view.hud.banners.empty());
}

// A building taken away while its panel is open is not paid for.
TEST_F(RepairScreenTest, ABuildingGoneMeanwhileCostsNothing) {
    // The price is covered many times over, so a shortage cannot be the reason why nothing is
    // paid.
    hold(99, 99, 99, 99, 9999);
    std::map<ItemType, int> const before = player().inventory;
    open();
    // From here on the pointer is not read; the outcome is judged by the top state and the
    // backpack.
    view.world->objects.remove(mill);
    tap(kRepairX + 20.0f, kButtonY + 20.0f);
    EXPECT_EQ(top(), "Below");
    EXPECT_EQ(player().inventory, before);
}

// The scene breaks the first windmill and opens its panel.
TEST(RepairSceneTest, ReparierenOpensTheFirstWindmillBroken) {
    game::GameView view{testsupport::makeTempDir("data"), nullptr};
    view.onResize(640.0f, 360.0f);
    view.resetWorld();
    view.states.replaceAll(game::makePlayingState(view));
    // The scene hands the panel back without pushing it, so its name is read from the returned
    // state and not from the stack.
    std::unique_ptr<game::GameState> screen = game::makeStateByName(view, "reparieren");
    ASSERT_TRUE(screen);
    EXPECT_STREQ(screen->name(), "Repair");
    game::WorldObject const* first = nullptr;
    // First means first in the world's object order, the one the scene is expected to have broken.
    for (auto const& o : view.world->objects.all())
        if (o->type == ObjectType::WINDMILL) {
            first = o.get();
            break;
        }
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->buildingHealth, 0);
}

}  // namespace

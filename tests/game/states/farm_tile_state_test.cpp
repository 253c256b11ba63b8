// The farm tile screen: which list a tile gets, the layout at 1280 x 720,
// scrolling and tapping, every list's rows and what they do, the
// confirmations, and the road from a press on a ripe field to the crop in
// the backpack.
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "farm_tile_screen_fixture.h"
#include "game/states/farm_tile_state.h"
#include "game/states/playing_state.h"
#include "game/substates/farming_sub_state.h"
#include "game/substates/idle_sub_state.h"
#include "gfx/text.h"

namespace {

using namespace farmtiletest;

using Lines = std::vector<std::string>;
// Expected labels from top to bottom. The tests tap by index, so the order matters: in this list
// and in kPlanted the row that asks for confirmation is index 2, with the close row above it at
// index 1.
Lines const kTilledEmpty = {"Keine Samen im Inventar", "Schließen", "↩ Umgraben rückgängig"};
Lines const kWithered = {"☠ Vertrocknete Pflanze entfernen", "🌱 Feld wieder zu Gras", "Schließen"};
Lines const kNothing = {"Hier ist nichts zu tun", "Schließen"};
Lines const kRipe = {"🌾 Ernten", "Schließen"};
Lines const kGrass = {"⛏ Umgraben", "Schließen"};
// The pair in brackets is daysLeft over growDays: 2 and 4 give (2/4), and the carrot elsewhere
// with daysLeft 1 of 4 shows (1/4). The crop's name goes into the removal row, so this list fits
// wheat with those numbers and no can in the player's hands.
Lines const kPlanted = {"⚠ Keine Gießkanne (2/4)", "Schließen", "⚠ Weizen entfernen"};

// The table fixes the order of the rules through tiles that match more than one. A withered plot
// on ripe ground still gets the harvest list, so ripe ground is tested before the withered state.
// A withered plot on tilled, planted, grass or water ground gets the withered list, so that state
// is tested before the other kinds of ground. A plot whose state doesn't suit tilled or planted
// ground falls through to "nothing to do".
TEST_F(FarmTileScreenTest, EachTileGetsTheListOfTheFirstLineItMatches) {
    struct Case {
        char const* what;
        // Prepares the tile on the fixture passed in. It is a std::function because the table
        // mixes lambdas that capture a ground or a state with ones that capture nothing.
        std::function<void(FarmTileScreenTest&, int x, int y)> make;
        Lines list;
    };
    // The returned lambda runs long after this call has ended, so it captures t by value.
    auto ground = [](TileType t) { return [t](FarmTileScreenTest& f, int x, int y) { f.world().ground.setTile(x, y, t); }; };
    // Ground and plot set apart, so that the ground need not follow the plot.
    auto groundWith = [](TileType t, FarmState s) {
        // Leaves out the refreshFarmTiles() call that field() makes. That call sets the ground
        // from the plot's state, so pairs such as Tilled with GROWN could not be built with it.
        return [t, s](FarmTileScreenTest& f, int x, int y) {
            f.world().ground.setTile(x, y, t);
            FarmTile& p = f.plot(x, y);
            p.state = s;
            // Wheat with 2 of 4 days is what kPlanted spells out. The other lists name neither
            // crop nor days, so the same plot serves them too.
            p.crop = ItemType::WHEAT;
            p.daysLeft = 2;
            p.growDays = 4;
        };
    };
    std::vector<Case> const cases = {
        {"tilled without a plot", ground(TileType::Tilled), kTilledEmpty},
        {"tilled, TILLED", groundWith(TileType::Tilled, FarmState::TILLED), kTilledEmpty},
        {"tilled, WITHERED", groundWith(TileType::Tilled, FarmState::WITHERED), kWithered},
        {"tilled, GROWN", groundWith(TileType::Tilled, FarmState::GROWN), kNothing},
        {"tilled, PLANTED", groundWith(TileType::Tilled, FarmState::PLANTED), kNothing},
        {"planted, PLANTED", groundWith(TileType::Planted, FarmState::PLANTED), kPlanted},
        {"planted, GROWING", groundWith(TileType::Planted, FarmState::GROWING), kPlanted},
        {"planted, DRY", groundWith(TileType::Planted, FarmState::DRY), kPlanted},
        {"planted, WITHERED", groundWith(TileType::Planted, FarmState::WITHERED), kWithered},
        {"planted, TILLED", groundWith(TileType::Planted, FarmState::TILLED), kNothing},
        {"planted, GROWN", groundWith(TileType::Planted, FarmState::GROWN), kNothing},
        {"planted without a plot", ground(TileType::Planted), kNothing},
        {"ripe without a plot", ground(TileType::Ripe), kRipe},
        {"ripe, WITHERED", groundWith(TileType::Ripe, FarmState::WITHERED), kRipe},
        {"grass, WITHERED", groundWith(TileType::Grass, FarmState::WITHERED), kWithered},
        {"water, WITHERED", groundWith(TileType::Water, FarmState::WITHERED), kWithered},
        {"grass", ground(TileType::Grass), kGrass},
        {"dirt", ground(TileType::Dirt), kGrass},
        {"grass, GROWING", groundWith(TileType::Grass, FarmState::GROWING), kGrass},
        {"grass under a rock",
         [](FarmTileScreenTest& f, int x, int y) { f.world().objects.add(ObjectType::ROCK, x, y); }, kNothing},
        {"dirt under a fruit tree's crown",
         [](FarmTileScreenTest& f, int x, int y) {
             f.world().ground.setTile(x, y, TileType::Dirt);
             // The tree stands one column left and two rows below the tested tile, so the tile
             // itself holds no object's base. Dirt alone would give kGrass; the crown above it
             // turns the list into kNothing.
             f.world().objects.add(ObjectType::FRUIT_TREE_APPLE, x - 1, y + 2);
         },
         kNothing},
        {"water", ground(TileType::Water), kNothing},
        {"stone", ground(TileType::Stone), kNothing},
        {"path", ground(TileType::Path), kNothing},
        {"bridge", ground(TileType::Bridge), kNothing},
    };
    // Cases share one world, so each gets its own tile, three columns on from the last and six
    // rows down after column 27. The first case has x 9 and lies on (9, 6), the eighth has x 30
    // and lies on (0, 12), and the last of the 25 has x 81 and lies on (21, 18), well within 32 x
    // 32.
    int x = 6;
    for (Case const& c : cases) {
        x += 3;
        int const y = 6 + (x / 30) * 6;
        int const col = x % 30;
        c.make(*this, col, y);
        // open() also draws, which is needed because the screen has no rows before its first draw.
        open(col, y);
        EXPECT_EQ(labels(), c.list) << c.what;
        view.states.pop();
    }

    // Beyond the map there is nothing to do, unless a withered plot lies there.
    for (auto [tx, ty] : {std::pair{-1, 4}, std::pair{32, 4}, std::pair{4, 40}}) {
        // The three tiles lie one column left of the map, one column right of its last column 31,
        // and below its last row.
        open(tx, ty);
        EXPECT_EQ(labels(), kNothing) << tx << "," << ty;
        view.states.pop();
    }
    // Plots are stored by key and not by a place in the ground, so one can exist at x -1. No
    // ground needs to be set: the withered state alone chooses the list.
    plot(-1, 4).state = FarmState::WITHERED;
    open(-1, 4);
    EXPECT_EQ(labels(), kWithered);
}

TEST_F(FarmTileScreenTest, ShowingATilledTileWithoutAPlotLaysOneOut) {
    world().ground.setTile(5, 5, TileType::Tilled);
    open(5, 5);
    // Must come before plot(5, 5) below, which would create a missing plot itself. hasPlot()
    // counts keys and creates nothing.
    ASSERT_TRUE(hasPlot(5, 5));
    FarmTile const& p = plot(5, 5);
    EXPECT_EQ(p.state, FarmState::TILLED);
    EXPECT_EQ(p.crop, game::kNoItem);
    // The laid out plot starts with growDays 3 although nothing is sown, while the other counters
    // start at 0.
    EXPECT_EQ(p.growDays, 3);
    EXPECT_EQ(p.daysLeft, 0);
    EXPECT_EQ(p.waterDays, 0);

    // Nothing else lays out a plot: grass stays without one.
    view.states.pop();
    open(7, 5);
    EXPECT_FALSE(hasPlot(7, 5));
}

TEST_F(FarmTileScreenTest, TheListFollowsTheWorldFromFrameToFrame) {
    // Without a can in the backpack the first row would be the grey "Keine Gießkanne" line instead
    // of the watering row.
    player().addItem(ItemType::WATERING_CAN, 1);
    field(5, 5, FarmState::GROWING, ItemType::CARROT, 1, 4, 0);
    open(5, 5);
    EXPECT_EQ(labels(), (Lines{"💧 Karotte gießen (1/4)", "Schließen", "⚠ Karotte entfernen"}));

    // The crop ripens while the screen is open.
    field(5, 5, FarmState::GROWN, ItemType::CARROT, 0, 4, 0);
    // The rows are rebuilt while drawing, so a change in the world shows in rows() after the next
    // draw and not before.
    draw();
    EXPECT_EQ(labels(), kRipe);

    // A seed row goes in the frame after its last seed went.
    field(6, 5, FarmState::TILLED, game::kNoItem, 0, 3, 0);
    player().addItem(ItemType::SEED_ONION, 1);
    view.states.pop();
    open(6, 5);
    EXPECT_EQ(labels().front(), "🌱 Zwiebelsamen  ×1");
    // Takes the last onion seed while the screen still lists it. The next draw must drop the row
    // and put the "Keine Samen" line in its place.
    player().removeItem(ItemType::SEED_ONION, 1);
    draw();
    EXPECT_EQ(labels(), kTilledEmpty);
}

TEST_F(FarmTileScreenTest, TheLayoutOfATwoRowListAt1280x720) {
    world().ground.setTile(12, 7, TileType::Ripe);
    // Pushed by hand instead of through open(), which would draw at once and silence the opening
    // sound. Both the sound and the missing rows before the first draw are checked here.
    view.states.push(game::makeFarmTileState(view, 12, 7));
    EXPECT_EQ(sounds(), std::vector<std::string>{"ui_open"});
    std::vector<FarmTileRow> const before = rows();
    ASSERT_EQ(before.size(), 0u) << "no rows before the first draw";
    std::vector<std::uint32_t> const px = draw("farm_tile_ripe.png");

    std::vector<FarmTileRow> const r = rows();
    ASSERT_EQ(r.size(), 2u);
    // The panel is 2 x 85.248 + 99.84 = 270.336 high, so its top is (720 - 270.336) / 2 = 224.832.
    // The first row starts 9u lower, at 224.832 + 69.12 = 293.952, and 2u in from the panel's left
    // edge, at 192 + 15.36 = 207.36. With 2u free on the right as well, 896 - 30.72 = 865.28 is
    // left for its width.
    EXPECT_NEAR(r[0].x, 207.36f, 1e-3f);
    EXPECT_NEAR(r[0].y, 293.952f, 1e-3f);
    EXPECT_NEAR(r[0].w, 865.28f, 1e-3f);
    EXPECT_NEAR(r[0].h, kRowH, 1e-3f);
    EXPECT_NEAR(r[1].x, 207.36f, 1e-3f);
    EXPECT_NEAR(r[1].y, 293.952f + kStep, 1e-3f);
    EXPECT_NEAR(r[1].h, kRowH, 1e-3f);

    // The view dimmed, the panel from (192, 224.832), 896 x 270.336.
    EXPECT_LE(gfxtest::channelDiff(at(px, 50.0f, 50.0f), gfxtest::over(0xa0000000u, kBelowColour)), 1);
    // y 460 lies between the end of the second row at 452.928 and the end of the panel at 495.168.
    // The samples at 221 and 499 below keep clear of the outline, which reaches 2 pixels beyond
    // the panel's edges.
    EXPECT_EQ(at(px, 600.0f, 460.0f), kPanelFill);
    EXPECT_EQ(at(px, 600.0f, 221.0f), at(px, 50.0f, 50.0f)) << "above the panel";
    EXPECT_EQ(at(px, 600.0f, 499.0f), at(px, 50.0f, 50.0f)) << "below the panel";
    // The outline is 4 wide and centred on the edge at x 192, so it covers 190 to 194. That is why
    // 190 and 192 show its colour and 195 shows the fill.
    EXPECT_EQ(at(px, 192.0f, 400.0f), 0xff96732du) << "the panel's outline";
    EXPECT_EQ(at(px, 190.0f, 400.0f), 0xff96732du);
    EXPECT_EQ(at(px, 195.0f, 400.0f), kPanelFill);
    // Both rows act: green with a light green outline t wide.
    for (FarmTileRow const& row : r) {
        float const y = row.y + row.h / 2.0f;
        EXPECT_EQ(at(px, 700.0f, y), 0xff2d411cu) << y;
        // The row's outline is centred on its left edge at 207.36 and covers about 205.4 to 209.4.
        // So 206 and 208 hit it, 210 is the row's own fill and 203 is still the panel.
        EXPECT_EQ(at(px, 206.0f, y), 0xff6eaa41u) << y;
        EXPECT_EQ(at(px, 208.0f, y), 0xff6eaa41u) << y;
        EXPECT_EQ(at(px, 210.0f, y), 0xff2d411cu) << y;
        EXPECT_EQ(at(px, 203.0f, y), kPanelFill) << y;
        // Counts white pixels in a band around the middle of the row. A small lower bound is
        // enough to show that a label is there without tying the test to the shapes of its
        // letters.
        EXPECT_GT(countNear(px, 0xffffffffu, 215, static_cast<int>(y) - 20, 400, static_cast<int>(y) + 20), 5)
            << "white text";
    }
    // The close square, 53.76 wide at (1026.56, 232.512), red under a white
    // X, ends above the first row.
    EXPECT_EQ(at(px, 1027.0f, 233.0f), 0xff822319u);
    // The square ends at 1026.56 + 53.76 = 1080.32 across and 232.512 + 53.76 = 286.272 down, so
    // this point lies just inside its lower right corner and (1027, 233) just inside the upper
    // left one.
    EXPECT_EQ(at(px, 1079.0f, 285.0f), 0xff822319u);
    EXPECT_EQ(at(px, 1025.0f, 250.0f), kPanelFill);
    EXPECT_EQ(at(px, 1082.0f, 240.0f), kPanelFill);
    // y 290 falls in the narrow gap between the square's end at 286.272 and the first row's
    // outline, which starts near 291.95.
    EXPECT_EQ(at(px, 1050.0f, 290.0f), kPanelFill);
    EXPECT_GT(countNear(px, 0xffffffffu, 1027, 233, 1080, 286), 10);
    // The list fits: below the last row only the panel's fill, down to a
    // footer u high without a hint.
    EXPECT_EQ(countNear(px, kPanelFill, 196, 457, 1084, 491), 888 * 34);

    // Upright, u is 12.8 and the rows are 5.5u x 1.2 high.
    view.onResize(720.0f, 1280.0f);
    // draw() still passes kW and kH, so the rows checked below follow the size given to
    // onResize().
    draw();
    ASSERT_EQ(rows().size(), 2u);
    EXPECT_NEAR(rows()[0].h, 84.48f, 1e-3f);
    // The panel takes seven tenths of the width here as it does at 1280: 504 of 720, from x 108.
    // Adding 2u = 25.6 gives 133.6. The gap of 19.2 between the rows is 1.5u, as 11.52 is when u
    // is 7.68.
    EXPECT_NEAR(rows()[0].x, 133.6f, 1e-3f);
    EXPECT_NEAR(rows()[1].y - rows()[0].y, 84.48f + 19.2f, 1e-3f);
}

// Long rows shrink and then lose their end, never their start: upright the
// sprinkler rows ran past the row ("Messingsprinkler (4 Felde"), and in
// Arabic the item's name at the line's start was lost. In every size the
// close square keeps off the first row.
TEST_F(FarmTileScreenTest, RowsKeepTheirLabelsInsideAndClearOfTheCloseSquare) {
    // Holding the three kinds gives the grass list one row for each, between or beside tilling and
    // closing, which makes the five rows expected below.
    for (ItemType item : {ItemType::SPRINKLER, ItemType::BRASS_SPRINKLER, ItemType::GOLD_SPRINKLER})
        player().addItem(item, 5);
    world().ground.setTile(8, 8, TileType::Grass);
    struct Case {
        char const* language;
        int w, h;
    };
    for (Case const c : {Case{"de", 720, 1280}, Case{"ar", 720, 1280}, Case{"fi", 720, 1280},
                         Case{"de", 1280, 720}, Case{"el", 1280, 720}}) {
        std::string const where = std::string(c.language) + " " + std::to_string(c.w) + "x" + std::to_string(c.h);
        i18n::setLanguage(c.language);
        view.onResize(static_cast<float>(c.w), static_cast<float>(c.h));
        // open() is not used because it draws at 1280 x 720, while this test needs the picture in
        // the case's own size.
        view.states.push(game::makeFarmTileState(view, 8, 8));
        gfx::setTextReport(true);
        // The report covers what is drawn between begin and end, so the two calls enclose just the
        // one frame to be judged. The lists are copied into strings afterwards and name the
        // offending text in the failure message.
        gfx::beginOverflowFrame();
        std::vector<std::uint32_t> const px = screentest::drawView(view, c.w, c.h);
        gfx::endOverflowFrame();
        gfx::setTextReport(false);
        std::vector<std::string> entries(gfx::overflowsLastFrame().begin(), gfx::overflowsLastFrame().end());
        // Overflowing text and text drawn without a box count alike as failures, so a label can't
        // escape the check by not declaring its box.
        entries.insert(entries.end(), gfx::unboxedLastFrame().begin(), gfx::unboxedLastFrame().end());
        std::string named;
        for (std::string const& e : entries) named += "\n  " + e;
        EXPECT_TRUE(entries.empty()) << where << named;

        std::vector<FarmTileRow> const r = rows();
        ASSERT_EQ(r.size(), 5u) << where;
        int red = 0;
        // Scans the whole first row for the exact red of the close square, in the case's own
        // width. One red pixel means that the two overlap.
        for (int y = static_cast<int>(r[0].y); y < static_cast<int>(r[0].y + r[0].h); ++y)
            for (int x = static_cast<int>(r[0].x); x < static_cast<int>(r[0].x + r[0].w); ++x)
                if (gfxtest::at(px, c.w, x, y) == 0xff822319u) ++red;
        EXPECT_EQ(red, 0) << where << ": the close square over the first row";
        // The next case needs a new screen in its own language and size. The sprinklers stay in
        // the backpack, so the rows are the same five.
        view.states.pop();
    }
}

TEST_F(FarmTileScreenTest, TheTitleNamesTheTilesColumnAndRow) {
    world().ground.setTile(12, 7, TileType::Ripe);
    std::vector<std::uint32_t> const px = open(12, 7);
    // The title drawn alone on the panel's fill, as the screen draws it.
    auto titleAlone = [](std::string const& text) {
        std::unique_ptr<gfx::Bitmap> bitmap(gfx::Bitmap::create(kW, kH));
        if (!bitmap) return std::vector<std::uint32_t>{};
        {
            // The canvas lives in an inner block so that drawing has ended before readPixels()
            // reads the bitmap.
            gfx::Canvas canvas = bitmap->beginDraw();
            gfx::Paint paint;
            paint.color = kPanelFill;
            canvas.drawRect(0.0f, 0.0f, static_cast<float>(kW), static_cast<float>(kH), paint);
            paint.color = 0xffd2b446u;
            paint.textSize = 3.0f * kU;
            // 224.832 is the panel's top for a list of two rows, so this reference fits such lists
            // alone. The text starts at 207.36, flush with the rows, on a baseline at 224.832 +
            // 24.576 = 249.408.
            canvas.drawText(text, 192.0f + 2.0f * kU, 224.832f + 3.2f * kU, paint);
        }
        return bitmap->readPixels();
    };
    // Between the panel's outline, the close square and the first row.
    auto differing = [&px](std::vector<std::uint32_t> const& ref) {
        int n = 0;
        for (int y = 228; y < 290; ++y)
            for (int x = 195; x < 1020; ++x)
                if (gfxtest::channelDiff(gfxtest::at(px, kW, x, y), gfxtest::at(ref, kW, x, y)) > 1) ++n;
        return n;
    };
    EXPECT_EQ(differing(titleAlone("Feld (12,7)")), 0);
    // The counter-check shows that the comparison can fail: with column and row swapped, more than
    // 20 pixels differ. Without it, an area that missed the title would pass the check above.
    EXPECT_GT(differing(titleAlone("Feld (7,12)")), 20);
}

TEST_F(FarmTileScreenTest, InformationRowsAreGreyAndATapOnThemDoesNothing) {
    world().ground.setTile(8, 8, TileType::Water);
    std::vector<std::uint32_t> const px = open(8, 8, "farm_tile_nothing.png");
    EXPECT_EQ(acting(), (std::vector<bool>{false, true}));
    // Inside the first row, which spans 293.952 to 367.68 in a list of two rows.
    float const y = 300.0f;
    EXPECT_EQ(at(px, 700.0f, y), 0xff231c10u);
    EXPECT_EQ(at(px, 207.0f, y), 0xff504123u);
    EXPECT_GT(countNear(px, 0xff645537u, 215, 280, 600, 340), 5) << "grey text";

    tapRow(0);
    EXPECT_EQ(top(), "FarmTile");
    EXPECT_TRUE(sounds().empty());
    EXPECT_FALSE(request().posted);
    // Counts entries of whatever text and colour, so no message at all may have appeared.
    EXPECT_EQ(bannerCount(), 0);

    // The close row closes without a sound.
    tapRow(1);
    EXPECT_EQ(top(), "Below");
    EXPECT_TRUE(sounds().empty());
}

TEST_F(FarmTileScreenTest, TheCloseSquareEscapeAndBackCloseWithTheirSound) {
    world().ground.setTile(8, 8, TileType::Ripe);
    open(8, 8);
    // Just beside the square nothing happens; its very corner closes.
    tap(1026.0f, 260.0f);
    EXPECT_EQ(top(), "FarmTile");
    // x 1026.6 is just 0.04 inside the square's left edge at 1026.56, while the tap at 1026.0
    // before it missed by about half a pixel.
    tap(1026.6f, 251.75f);
    EXPECT_EQ(top(), "Below");
    EXPECT_EQ(sounds(), std::vector<std::string>{"ui_close"});

    for (int key : {input::kKeyEscape, input::kKeyBack}) {
        open(8, 8);
        // An unknown key must return false, so that the caller can tell it was not used, and must
        // leave the screen open.
        EXPECT_FALSE(view.onKeyDown(37)) << "other keys are not handled";
        EXPECT_EQ(top(), "FarmTile");
        EXPECT_TRUE(view.onKeyDown(key));
        EXPECT_EQ(top(), "Below") << key;
        // The list can hold just "ui_close" because open() has already silenced the opening sound.
        EXPECT_EQ(sounds(), std::vector<std::string>{"ui_close"}) << key;
        game::SoundManagerProbe::silence(view.soundManager);
    }
    EXPECT_FALSE(request().posted);
}

// Eight kinds of seed make ten rows: 952.32 of content in a panel of 612
// from y 54, so the list scrolls by up to 340.32 and its band runs from
// y 119.28 to 646.8. Row i lies at y 123.12 + 85.248 i - offset.
struct ScrollingListTest : FarmTileScreenTest {
    void SetUp() override {
        FarmTileScreenTest::SetUp();
        // Relies on the seeds from wheat to leek being eight consecutive values of ItemType. It
        // runs after the base SetUp(), which clears the backpack. Eight seed rows, the close row
        // and the undo row make ten.
        for (int s = static_cast<int>(ItemType::SEED_WHEAT); s <= static_cast<int>(ItemType::SEED_LEEK); ++s)
            player().addItem(static_cast<ItemType>(s), 2);
        world().ground.setTile(5, 5, TileType::Tilled);
    }
    static float rowTop(int i, float offset) { return 123.12f + kStep * static_cast<float>(i) - offset; }
    // Works the scroll offset out from where the first row was drawn, so a draw must follow a
    // scroll before this shows it.
    float offset() const { return rowTop(0, 0.0f) - rows().front().y; }
};

TEST_F(ScrollingListTest, TheWheelMovesTheList48PixelsAStepWithinItsRange) {
    std::vector<std::uint32_t> const px = open(5, 5, "farm_tile_seeds.png");
    ASSERT_EQ(rows().size(), 10u);
    EXPECT_NEAR(offset(), 0.0f, 1e-3f);
    // The area holds 160 x 11 pixels of the footer, and more than 30 of them must differ from the
    // fill. The strip to its left must be plain fill, which places the hint near the middle.
    EXPECT_LT(countNear(px, kPanelFill, 560, 650, 720, 661), 160 * 11 - 30) << "the footer's hint";
    EXPECT_EQ(countNear(px, kPanelFill, 196, 650, 560, 661), 364 * 11);
    EXPECT_EQ(at(px, 400.0f, 660.0f), kPanelFill) << "the footer hides the row below";

    struct Step {
        float amount;
        float offset;
    };
    // The steps build on one another. One step of -1 gives 48, then -2.5 adds 120 to reach 168,
    // and +1 goes back to 120. A step of -10 would reach 600 and stops at 340.32, where another -1
    // changes nothing; +20 would go far below zero and stops at 0.
    for (Step s : {Step{-1.0f, 48.0f}, Step{-2.5f, 168.0f}, Step{1.0f, 120.0f}, Step{-10.0f, 340.32f},
                   Step{-1.0f, 340.32f}, Step{20.0f, 0.0f}}) {
        // The wheel counts as handled even at the ends of the range, where the list no longer
        // moves.
        EXPECT_TRUE(view.onScroll(s.amount, 600.0f, 300.0f));
        draw();
        EXPECT_NEAR(offset(), s.offset, 1e-3f) << s.amount;
    }
}

// Travel is measured from the point of the press and not from move to move: going from 405 to 395
// is ten pixels, yet each point is five from 400 and the touch still taps. Sideways travel is not
// counted. Once past five pixels the touch stays a drag, even if it returns to its start.
TEST_F(ScrollingListTest, ATouchTapsUntilItTravelsMoreThanFivePixelsUpOrDown) {
    struct Case {
        char const* what;
        std::vector<std::pair<float, float>> moves;  // after a down at (600, 400)
        float upY;
        bool taps;
        // Checked only where the touch is a drag, since a tap closes the screen. The list follows
        // the finger by the full distance and not by what exceeds five pixels: six up gives 6, and
        // 350 up is cut to 340.32.
        float offset;
    };
    // Row 3 (hay seed) lies under y 400 while the list rests.
    std::vector<Case> const cases = {
        {"still", {}, 400.0f, true, 0.0f},
        {"five down and five up", {{600.0f, 405.0f}, {600.0f, 395.0f}}, 395.0f, true, 0.0f},
        {"far sideways", {{900.0f, 400.0f}, {300.0f, 402.0f}}, 402.0f, true, 0.0f},
        {"six up", {{600.0f, 394.0f}}, 394.0f, false, 6.0f},
        {"there and back", {{600.0f, 380.0f}, {600.0f, 400.0f}}, 400.0f, false, 0.0f},
        {"down at the top", {{600.0f, 430.0f}}, 430.0f, false, 0.0f},
        {"far up", {{600.0f, 300.0f}, {600.0f, 50.0f}}, 50.0f, false, 340.32f},
    };
    for (Case const& c : cases) {
        open(5, 5);
        touch(0, 600.0f, 400.0f);
        for (auto [x, y] : c.moves) touch(2, x, y);
        touch(1, 600.0f, c.upY);
        // Taking the request also clears it, so one case can't pass on a request left by the case
        // before.
        Request const r = request();
        EXPECT_EQ(r.posted, c.taps) << c.what;
        if (c.taps) {
            // Row 3 spans 378.864 to 452.592 at rest, which holds the press at y 400, so a tap
            // asks for the fourth seed.
            EXPECT_EQ(r.seed, ItemType::SEED_HAY) << c.what;
            EXPECT_EQ(top(), "Below") << c.what;
        } else {
            ASSERT_EQ(top(), "FarmTile") << c.what;
            draw();
            EXPECT_NEAR(offset(), c.offset, 1e-3f) << c.what;
            view.states.pop();
        }
    }
}

TEST_F(ScrollingListTest, RowsTakeTapsOnlyWhereTheListShowsThem) {
    open(5, 5);
    // Scrolls by 48, which puts part of row 0 behind the title. The band that takes taps starts at
    // 119.28, so the same row ignores y 100 and answers y 125.
    view.onScroll(-1.0f, 600.0f, 300.0f);
    draw();
    // Row 0 now spans y 75.12 to 148.848, under the title above 119.28.
    tap(600.0f, 100.0f);
    EXPECT_EQ(top(), "FarmTile");
    EXPECT_FALSE(request().posted);
    tap(600.0f, 125.0f);
    Request r = request();
    EXPECT_TRUE(r.posted);
    EXPECT_EQ(r.seed, ItemType::SEED_WHEAT);

    // At rest, row 6 (onion) runs under the footer from 646.8 and row 7
    // (leek) lies wholly below the panel.
    open(5, 5);
    tap(600.0f, 655.0f);
    // y 700 is still within row 6's own span of 634.608 to 708.336 but lies below the panel's end
    // at 666. That the screen stays open also shows that a tap outside the panel does not close
    // it.
    tap(600.0f, 700.0f);
    EXPECT_EQ(top(), "FarmTile");
    EXPECT_FALSE(request().posted);
    // Row 6 shows just its strip from 634.608 to 646.8, and that strip still takes taps.
    tap(600.0f, 640.0f);
    r = request();
    EXPECT_TRUE(r.posted);
    EXPECT_EQ(r.seed, ItemType::SEED_ONION);
}

TEST_F(FarmTileScreenTest, AListThatFitsMovesNeitherByDragNorByWheel) {
    world().ground.setTile(8, 8, TileType::Ripe);
    open(8, 8);
    float const y0 = rows().front().y;
    // The press lands on the close row, which spans 379.2 to 452.928. Had the drag counted as a
    // tap there, the screen would be gone at the end of the test.
    touch(0, 600.0f, 400.0f);
    touch(2, 600.0f, 250.0f);
    touch(1, 600.0f, 250.0f);
    view.onScroll(-3.0f, 600.0f, 300.0f);
    draw();
    // An exact comparison is right here: a list that fits has a scroll range of zero, so the row
    // must come back at the same value.
    EXPECT_EQ(rows().front().y, y0);
    EXPECT_FALSE(request().posted) << "the drag did not tap";
    EXPECT_EQ(top(), "FarmTile");
}

TEST_F(FarmTileScreenTest, GrassIsTilledThroughThePlayScreenUnlessABuildingIsTooClose) {
    open(10, 10, "farm_tile_grass.png");
    EXPECT_EQ(labels(), kGrass);
    tapRow(0);
    EXPECT_EQ(top(), "Below");
    Request const r = request();
    ASSERT_TRUE(r.posted);
    EXPECT_EQ(r.x, 10);
    EXPECT_EQ(r.y, 10);
    EXPECT_EQ(r.action, FarmAction::Till);
    EXPECT_EQ(r.seed, game::kNoItem);
    // The screen just posts what is to be done and closes. The ground stays as it was until the
    // play screen takes the request.
    EXPECT_EQ(world().ground.tileAt(10, 10), TileType::Grass) << "the play screen tills";

    // The workbench stands diagonally next to (10, 10), and that is enough to refuse a field
    // there.
    world().objects.add(ObjectType::WORKBENCH, 11, 9);
    std::vector<std::uint32_t> const px = open(10, 10);
    EXPECT_EQ(labels(), (Lines{"⚠ Zu nah an einem Gebäude", "Schließen"}));
    EXPECT_EQ(at(px, 700.0f, 300.0f), 0xff2d411cu) << "drawn as a row that acts";
    tapRow(0);
    // The refusal leaves the screen open, so a second tap reaches the same row and adds a second
    // banner.
    tapRow(0);
    EXPECT_EQ(top(), "FarmTile");
    EXPECT_EQ(banners("Hier kann kein Feld angelegt werden."), 2);
    EXPECT_FALSE(request().posted);
}

TEST_F(FarmTileScreenTest, ATilledFieldOffersTheSeedsHeldInTheirOwnOrder) {
    player().addItem(ItemType::SEED_LEEK, 2);
    // Adding and removing the potato seed leaves a count of zero. Such a seed must get no row,
    // just as the carrot seed that a hotbar slot merely names gets none.
    player().addItem(ItemType::SEED_POTATO, 1);
    player().removeItem(ItemType::SEED_POTATO, 1);
    player().addItem(ItemType::SEED_WHEAT, 12);
    player().hotbar[0] = ItemType::SEED_CARROT;  // named by a slot, but none held
    world().ground.setTile(4, 6, TileType::Tilled);
    open(4, 6, "farm_tile_tilled.png");
    // Leek was added first but is listed after wheat, so the rows follow the order of the item
    // types and not the order of picking up.
    EXPECT_EQ(labels(), (Lines{"🌱 Weizensamen  ×12", "🌱 Lauchsamen  ×2", "Schließen", "↩ Umgraben rückgängig"}));
    EXPECT_EQ(acting(), (std::vector<bool>{true, true, true, true}));
    tapRow(1);
    EXPECT_EQ(top(), "Below");
    Request const r = request();
    ASSERT_TRUE(r.posted);
    EXPECT_EQ(r.action, FarmAction::Plant);
    EXPECT_EQ(r.seed, ItemType::SEED_LEEK);
    EXPECT_EQ(r.x, 4);
    EXPECT_EQ(r.y, 6);
    EXPECT_EQ(player().itemCount(ItemType::SEED_LEEK), 2) << "the play screen sows";
}

TEST_F(FarmTileScreenTest, UndoingTheTillingAsksFirstAndTheQuestionStaysPut) {
    world().ground.setTile(4, 6, TileType::Tilled);
    open(4, 6);
    tapRow(2);
    EXPECT_EQ(top(), "FarmTile");
    Lines const question = {"❌ Ja, Feld wirklich zurücksetzen!", "Nein, so lassen"};
    // Read without a draw in between: the tap itself swaps the rows for the question.
    EXPECT_EQ(labels(), question);
    EXPECT_EQ(sounds(), std::vector<std::string>{"btn_click"});
    EXPECT_EQ(world().ground.tileAt(4, 6), TileType::Tilled) << "nothing happened yet";

    // A seed in hand would change the list; the question does not change.
    player().addItem(ItemType::SEED_WHEAT, 3);
    draw();
    EXPECT_EQ(labels(), question);

    // Unlike tilling or sowing, this is carried out by the screen itself. The ground, the plot and
    // the banner have changed at once, and no request is posted.
    tapRow(0);
    EXPECT_EQ(top(), "Below");
    EXPECT_EQ(world().ground.tileAt(4, 6), TileType::Grass);
    EXPECT_FALSE(hasPlot(4, 6));
    EXPECT_EQ(banners("Feld wieder zu Gras gemacht"), 1);
    EXPECT_FALSE(request().posted);

    // "No" closes the screen, not just the question.
    world().ground.setTile(4, 6, TileType::Tilled);
    // No plot exists at this point, since the first half removed it. Opening lays out a new one,
    // which is why hasPlot() holds at the end.
    open(4, 6);
    tapRow(2);
    EXPECT_EQ(labels(), question);
    draw("farm_tile_confirm.png");
    tapRow(1);
    EXPECT_EQ(top(), "Below");
    EXPECT_EQ(world().ground.tileAt(4, 6), TileType::Tilled);
    EXPECT_TRUE(hasPlot(4, 6));
}

TEST_F(FarmTileScreenTest, APlantedFieldIsWateredWhileACanIsHeldAndItsSoilIsDry) {
    struct Case {
        char const* what;
        int waterDays;
        ItemType held;     // one in the backpack
        // Set apart from held because a slot can name an item the player no longer has. What
        // counts is the item held: a gold can named by slot 0 with none in the backpack gives the
        // "Keine Gießkanne" row.
        ItemType slotted;  // named by hotbar slot 0
        ItemType crop;
        std::string first;
        bool acts;
    };
    std::vector<Case> const cases = {
        {"a can in the backpack", 0, ItemType::WATERING_CAN, game::kNoItem, ItemType::WHEAT,
         "💧 Weizen gießen (2/4)", true},
        {"the bucket in the hotbar", 0, ItemType::EIMER, ItemType::EIMER, ItemType::WHEAT, "💧 Weizen gießen (2/4)",
         true},
        {"a slot naming a can none of which is held", 0, game::kNoItem, ItemType::GOLD_WATERING_CAN,
         ItemType::WHEAT, "⚠ Keine Gießkanne (2/4)", false},
        {"no can", 0, game::kNoItem, game::kNoItem, ItemType::WHEAT, "⚠ Keine Gießkanne (2/4)", false},
        {"watered", 1, ItemType::GOLD_WATERING_CAN, game::kNoItem, ItemType::WHEAT, "✅ Gegossen (2/4)", false},
        {"a plot without a crop", 0, ItemType::COPPER_WATERING_CAN, game::kNoItem, game::kNoItem,
         "💧 Pflanze gießen (2/4)", true},
    };
    for (Case const& c : cases) {
        player().inventory.clear();
        player().hotbar.fill(game::kNoItem);
        if (c.held != game::kNoItem) player().addItem(c.held, 1);
        player().hotbar[0] = c.slotted;
        // Writes the same plot anew for each case, so no watering or crop carries over. waterDays
        // 1 turns the row into "Gegossen" even with a can in the backpack.
        field(7, 7, FarmState::GROWING, c.crop, 2, 4, c.waterDays);
        open(7, 7, c.acts ? "farm_tile_planted.png" : "farm_tile_planted_dry_hands.png");
        std::string const crop = c.crop == game::kNoItem ? "Pflanze" : "Weizen";
        EXPECT_EQ(labels(), (Lines{c.first, "Schließen", "⚠ " + crop + " entfernen"})) << c.what;
        EXPECT_EQ(acting(), (std::vector<bool>{c.acts, true, true})) << c.what;
        tapRow(0);
        Request const r = request();
        EXPECT_EQ(r.posted, c.acts) << c.what;
        if (c.acts) {
            EXPECT_EQ(top(), "Below") << c.what;
            EXPECT_EQ(r.action, FarmAction::Water) << c.what;
            EXPECT_EQ(r.seed, game::kNoItem) << c.what;
            EXPECT_EQ(r.x, 7);
        } else {
            EXPECT_EQ(top(), "FarmTile") << c.what;
            // The grey row left the screen open, so it is closed here. In the other branch the tap
            // has already closed it.
            view.states.pop();
        }
    }
}

TEST_F(FarmTileScreenTest, RemovingACropAsksFirstAndLeavesTilledSoil) {
    field(7, 7, FarmState::DRY, ItemType::CARROT, 3, 4, 0);
    open(7, 7);
    tapRow(2);
    Lines const question = {"❌ Ja, Karotte wirklich entfernen!", "Nein, so lassen"};
    EXPECT_EQ(labels(), question);
    EXPECT_EQ(sounds(), std::vector<std::string>{"btn_click"});

    // The crop ripens meanwhile; the question stays.
    field(7, 7, FarmState::GROWN, ItemType::CARROT, 0, 4, 2);
    // On a fresh screen this ripe plot would give the harvest list. While a question is open,
    // drawing must not rebuild the list from the world.
    draw();
    EXPECT_EQ(labels(), question);
    tapRow(0);
    EXPECT_EQ(top(), "Below");
    FarmTile const& p = plot(7, 7);
    EXPECT_EQ(p.state, FarmState::TILLED);
    EXPECT_EQ(p.crop, game::kNoItem);
    EXPECT_EQ(p.daysLeft, 0);
    // Removal resets the state, the crop and daysLeft but keeps growDays and waterDays. The 2 for
    // waterDays comes from the second field() call, so the plot is changed as it stands when the
    // answer is given.
    EXPECT_EQ(p.growDays, 4);
    EXPECT_EQ(p.waterDays, 2);
    EXPECT_EQ(world().ground.tileAt(7, 7), TileType::Tilled);
    EXPECT_EQ(banners("Pflanze entfernt"), 1);
    EXPECT_EQ(player().itemCount(ItemType::CARROT), 0) << "the crop is lost";

    // A plot gone before the answer: nothing happens and the question stays.
    field(8, 7, FarmState::PLANTED, game::kNoItem, 3, 3, 1);
    open(8, 7);
    tapRow(2);
    draw();
    EXPECT_EQ(labels(), (Lines{"❌ Ja, Pflanze wirklich entfernen!", "Nein, so lassen"}));
    // Erases the plot without a refresh, so the ground still says Planted. "Yes" then finds no
    // plot and must change neither the ground nor the banners, whose count of 1 comes from the
    // first half of the test.
    world().farmTiles.erase(game::tileKey(8, 7));
    tapRow(0);
    draw();
    EXPECT_EQ(top(), "FarmTile");
    EXPECT_EQ(labels(), (Lines{"❌ Ja, Pflanze wirklich entfernen!", "Nein, so lassen"}));
    EXPECT_EQ(world().ground.tileAt(8, 7), TileType::Planted);
    EXPECT_EQ(banners("Pflanze entfernt"), 1);
    tapRow(1);
    EXPECT_EQ(top(), "Below");
}

TEST_F(FarmTileScreenTest, AWitheredCropIsClearedAtOnce) {
    field(7, 7, FarmState::WITHERED, ItemType::POTATO, 2, 5, 0);
    std::vector<std::uint32_t> const px = open(7, 7, "farm_tile_withered.png");
    EXPECT_EQ(labels(), kWithered);
    tapRow(0);
    EXPECT_EQ(top(), "Below");
    EXPECT_TRUE(sounds().empty()) << "no question asked";
    EXPECT_EQ(plot(7, 7).state, FarmState::TILLED);
    // growDays survives the clearing here too, as it does when a living crop is removed.
    EXPECT_EQ(plot(7, 7).growDays, 5);
    EXPECT_EQ(world().ground.tileAt(7, 7), TileType::Tilled);
    EXPECT_EQ(banners("Pflanze entfernt"), 1);

    field(8, 7, FarmState::WITHERED, ItemType::POTATO, 2, 5, 0);
    // A second withered plot is needed because the first tap turned (7, 7) into tilled soil and
    // closed its screen. This one takes the other row, which removes the plot as well as the crop.
    open(8, 7);
    tapRow(1);
    EXPECT_EQ(top(), "Below");
    EXPECT_EQ(world().ground.tileAt(8, 7), TileType::Grass);
    EXPECT_FALSE(hasPlot(8, 7));
    EXPECT_EQ(banners("Feld wieder zu Gras gemacht"), 1);
}

TEST_F(FarmTileScreenTest, ARipeFieldIsHarvestedThroughThePlayScreen) {
    field(7, 7, FarmState::GROWN, ItemType::WHEAT, 0, 3, 0);
    open(7, 7);
    EXPECT_EQ(labels(), kRipe);
    tapRow(0);
    EXPECT_EQ(top(), "Below");
    Request const r = request();
    ASSERT_TRUE(r.posted);
    EXPECT_EQ(r.action, FarmAction::Harvest);
    EXPECT_EQ(r.seed, game::kNoItem);
    EXPECT_EQ(r.x, 7);
    EXPECT_EQ(r.y, 7);
}

// The play screen on a bare world of 32 x 32 at 1280 x 720, in farm mode,
// the player on (10, 10) beside a ripe wheat field on (11, 10).
struct FarmRoadTest : ::testing::Test {
    gfxtest::Env env;
    game::GameView view{testsupport::makeTempDir("data"), nullptr};
    // Points to the state owned by view.states and is set by newGame(). It is null before the
    // first call, so farming() may be used only after that.
    game::PlayingState* play = nullptr;

    void SetUp() override {
        ASSERT_TRUE(env.renderer);
        i18n::setLanguage("de");
        view.onResize(static_cast<float>(kW), static_cast<float>(kH));
        game::SoundManagerProbe::holdStill(view.soundManager);
    }
    // A new game each time, with the field ripe again.
    void newGame() {
        view.resetWorld();
        view.world = std::make_unique<game::World>(32, 32, view.tileSize, game::World::BareGround{});
        // Fetched after resetWorld(), so that the position and hotbar are set on the player the
        // new game uses.
        game::Player& p = *view.player;
        p.tileX = p.tileY = 10;
        // The player has a position in pixels besides the one in tiles. Both are set, so that the
        // player stands on the tile and is not on the way to it.
        p.pixelX = p.pixelY = static_cast<float>(10 * view.tileSize);
        p.hotbar.fill(game::kNoItem);
        view.states.replaceAll(game::makePlayingState(view));
        // replaceAll() has just made the new play screen the top state, which is what makes this
        // static_cast valid.
        play = static_cast<game::PlayingState*>(view.states.top());
        view.hud.farmMode = true;
        FarmTile& plot = view.world->farmTiles[game::tileKey(11, 10)];
        plot.state = FarmState::GROWN;
        plot.crop = ItemType::WHEAT;
        plot.growDays = 3;
        // Turns the ground under the grown plot into Ripe, which the test asserts before it
        // presses on the tile.
        view.world->refreshFarmTiles();
    }
    void draw() {
        std::unique_ptr<gfx::Bitmap> bitmap(gfx::Bitmap::create(kW, kH));
        ASSERT_TRUE(bitmap);
        gfx::Canvas canvas = bitmap->beginDraw();
        gfx::Paint paint;
        view.draw(canvas, paint);
    }
    void tap(float x, float y) {
        view.onTouch(input::MotionEvent(0, x, y));
        view.onTouch(input::MotionEvent(1, x, y));
    }
    std::string top() const { return view.states.top()->name(); }
    // Gives null when no sub-state is running as well as when another kind is, so the test can use
    // it both to find the work and to see that it has ended.
    game::FarmingSubState* farming() { return dynamic_cast<game::FarmingSubState*>(play->subState.get()); }
};

TEST_F(FarmRoadTest, APressOnARipeFieldEndsWithTheCropInTheBackpack) {
    struct Case {
        bool scythe;
        // How long the harvest takes in this case: 1.8 s with bare hands and 1.4 s with a scythe.
        float seconds;
    };
    for (Case c : {Case{false, 1.8f}, Case{true, 1.4f}}) {
        newGame();
        if (c.scythe) {
            view.player->addItem(ItemType::SCYTHE, 1);
            view.player->hotbar[12] = ItemType::SCYTHE;  // any row counts
        }
        // newGame() doesn't empty the backpack, so the harvest is measured against this count and
        // not against zero.
        int const wheat = view.player->itemCount(ItemType::WHEAT);
        ASSERT_EQ(view.world->ground.tileAt(11, 10), TileType::Ripe);
        draw();
        float sx = 0.0f, sy = 0.0f;
        view.camera.tileToScreen(11, 10, view.world->tileSize, sx, sy);
        tap(sx, sy);
        // The press alone opens nothing. The tile's screen appears with the next update, which is
        // why the top state is checked on both sides of it.
        EXPECT_EQ(top(), "Playing") << c.scythe;
        view.update(kFrame);
        ASSERT_EQ(top(), "FarmTile") << c.scythe;
        auto const* farm = dynamic_cast<game::FarmTileScreen const*>(view.states.top());
        ASSERT_NE(farm, nullptr);
        EXPECT_EQ(farm->tileX(), 11);
        EXPECT_EQ(farm->tileY(), 10);

        draw();
        // A copy of the rows, taken after the draw that creates them. The tap below closes the
        // screen, so farm is not used after it.
        std::vector<FarmTileRow> const rows = farm->rows();
        ASSERT_FALSE(rows.empty());
        ASSERT_EQ(rows.front().label, "🌾 Ernten");
        tap(rows.front().x + 20.0f, rows.front().y + 20.0f);
        EXPECT_EQ(top(), "Playing") << c.scythe;
        // The request waits in the view after the screen has closed, until the next update lets
        // the play screen take it and start the work.
        EXPECT_TRUE(view.farmRequestPending);

        view.update(kFrame);
        ASSERT_NE(farming(), nullptr) << c.scythe;
        EXPECT_EQ(farming()->action, FarmAction::Harvest);
        EXPECT_EQ(farming()->tileX, 11);
        EXPECT_EQ(farming()->tileY, 10);

        // Two frames short of the time nothing is harvested; two frames on it is.
        float t = 0.0f;
        // At 60 frames a second 1.8 s are 108 frames. The loop stops after about 105, and the
        // update that started the work makes about 106. The four updates that follow pass 108, so
        // the harvest must fall among them. With a scythe the same holds around 84 frames.
        while (t + kFrame < c.seconds - 2.0f * kFrame) {
            view.update(kFrame);
            t += kFrame;
        }
        EXPECT_EQ(view.player->itemCount(ItemType::WHEAT), wheat) << c.scythe;
        EXPECT_EQ(view.world->ground.tileAt(11, 10), TileType::Ripe);
        for (int i = 0; i < 4; ++i) view.update(kFrame);
        // Asks for two or more, so the test holds whatever the exact yield above that is.
        EXPECT_GE(view.player->itemCount(ItemType::WHEAT), wheat + 2) << c.scythe;
        EXPECT_EQ(view.world->ground.tileAt(11, 10), TileType::Tilled);
        EXPECT_EQ(farming(), nullptr);
    }
}

}  // namespace

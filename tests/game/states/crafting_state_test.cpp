// The crafting screen: its frame, title and skill line at 1280 x 720, the
// job strip with a finished piece waiting for the bag, the recipe rows in
// both layouts, the quantity dialog, the gestures (drag, fling, wheel,
// closing, moving the station, cancelling a job) and which queue the jobs
// go to.
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/craft_manager.h"
#include "game/crafting_rules.h"
#include "game/items/building_item.h"
#include "game/items/crafting_recipe.h"
#include "game/recipe_book.h"
#include "game/states/building_state.h"
#include "game/states/crafting_state.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "game/world/world.h"
#include "game/world/world_object.h"
#include "gfx/gfx_test_env.h"
#include "gfx/input.h"
#include "i18n/i18n.h"
#include "play_screen_probes.h"
#include "screen_shots.h"
#include "support/temp_home.h"
#include "text_ink.h"

namespace {

using game::CraftingLayout;
using game::CraftingStation;
using game::ItemType;
using game::SkillType;

// The colour of the plain screen that lies under the crafting screen in every test; the dimming is
// computed over it.
constexpr std::uint32_t kBelow = screentest::kGrey;
constexpr std::uint32_t kPanelFill = 0xff161006u;
// Banner colours: kInfo for news about jobs, kRefusal when a recipe can't be made. They are
// compared together with the text.
constexpr std::uint32_t kInfo = 0xffffe650u;
constexpr std::uint32_t kRefusal = 0xffff643cu;
// At 1280 x 720: u 7.68, t 4 (tile 45), border 3.84.
constexpr float kU = 7.68f;
// The view's uiUnit at 1280 x 720; SetUp stops the test if it differs, since the pixel positions
// below are built on it.
constexpr float kT = 4.0f;

struct CraftingScreenTest : ::testing::Test {
    // Declared before the view: members are built in order and destroyed in reverse, so the
    // environment exists for the view's whole life.
    gfxtest::Env env;
    game::GameView view{testsupport::makeTempDir("data"), nullptr};
    // The size of the picture drawn. at() needs the width to find a pixel's row, so both must
    // match what the view was told.
    int w = 1280, h = 720;

    void SetUp() override {
        // A fatal failure in SetUp keeps the test's body from running, so without a renderer no
        // test goes on to probe pixels.
        ASSERT_TRUE(env.renderer);
        // The texts compared below are the German ones.
        i18n::setLanguage("de");
        resize(1280, 720);
        ASSERT_EQ(view.uiUnit, kT);
        // Made after the resize because the world is built with the view's tileSize, which goes
        // with the screen size.
        view.world = std::make_unique<game::World>(40, 40, view.tileSize, game::World::BareGround{});
        // An empty inventory makes what hold() sets the player's whole stock.
        player().inventory.clear();
        player().tileX = player().tileY = 5;
        game::SoundManagerProbe::holdStill(view.soundManager);
        view.states.push(std::make_unique<screentest::GreyScreen>("Below"));
    }
    // The way to change the size in a test: it keeps w and h in step with the view.
    void resize(int width, int height) {
        w = width;
        h = height;
        view.onResize(static_cast<float>(w), static_cast<float>(h));
    }

    game::Player& player() { return *view.player; }
    // Sets the number held and does not add to it, so a test can lower a holding as well.
    void hold(ItemType item, int n) { player().inventory[item] = n; }
    // The inverse of the level formula: level lv starts at 20 * lv * lv XP, so level 20 needs 8000
    // and level 0 needs none.
    void level(SkillType skill, int lv) { player().skills.get(skill).xp = 20 * lv * lv; }
    // Every item of the catalogue, 50 of each.
    void holdPlenty() {
        // Starts at 1, so the item type with value 0 is left out.
        for (int t = 1; t < game::kItemCount; ++t) hold(static_cast<ItemType>(t), 50);
    }

    // Pushes the screen and draws it once; the opening sounds are gone after.
    std::vector<std::uint32_t> open(CraftingStation station, game::CraftManager* manager = nullptr,
                                    game::WorldObject* object = nullptr, char const* keepAs = nullptr) {
        // Without a manager the jobs go to the view's own queue, and without an object there is no
        // move button. The draw that follows fills the rectangles which layout() hands to the
        // taps.
        view.states.push(game::makeCraftingState(view, station, manager, object));
        std::vector<std::uint32_t> px = draw(keepAs);
        game::SoundManagerProbe::silence(view.soundManager);
        return px;
    }
    std::vector<std::uint32_t> draw(char const* keepAs = nullptr) { return screentest::drawView(view, w, h, keepAs); }
    std::uint32_t at(std::vector<std::uint32_t> const& px, float x, float y) const {
        return gfxtest::at(px, w, static_cast<int>(x), static_cast<int>(y));
    }
    CraftingLayout layout() const {
        // A copy of the layout as it is now. The cast gives null for another screen and for an
        // empty stack, and the result is then an empty layout, so tests look at top() where the
        // difference matters.
        auto const* crafting = dynamic_cast<game::CraftingScreen const*>(view.states.top());
        return crafting ? crafting->layout() : CraftingLayout{};
    }
    std::string top() const { return view.states.top() ? view.states.top()->name() : ""; }
    void touch(int action, float x, float y) { view.onTouch(input::MotionEvent(action, x, y)); }
    // A press and a release at one point with no move between them, so it can't be taken for a
    // drag.
    void tap(float x, float y) {
        touch(input::kActionDown, x, y);
        touch(input::kActionUp, x, y);
    }
    void tap(game::gui::Rect const& r) { tap(r.x + r.w / 2.0f, r.y + r.h / 2.0f); }
    std::vector<std::string> sounds() { return game::SoundManagerProbe::playing(view.soundManager); }
    struct Line {
        std::string text;
        std::uint32_t colour;
        // Lets whole lists of banners be compared at once: number, order, text and colour.
        bool operator==(Line const&) const = default;
    };
    std::vector<Line> banners() const {
        std::vector<Line> out;
        for (auto const& b : view.hud.banners) out.push_back({b.text, b.colour});
        return out;
    }
    // The row of the recipe making `output` in the list as last drawn; -1 when none.
    int rowOf(ItemType output) const {
        CraftingLayout const l = layout();
        // Row i of the layout belongs to recipe i, so the index found serves for both lists.
        // Building recipes are passed over even if their output has the same value.
        for (std::size_t i = 0; i < l.recipes.size(); ++i)
            if (l.recipes[i]->output == output && !l.recipes[i]->isBuilding) return static_cast<int>(i);
        return -1;
    }
    // An index of -1 becomes a huge one in the cast, and at() then throws instead of reading
    // beside the list. The pointer leads to the recipe itself, so it outlives the layout's copy.
    game::CraftingRecipe const* recipeOf(int row) const { return layout().recipes.at(static_cast<std::size_t>(row)); }
    // Scrolls the row into the list with the wheel and taps its middle.
    void tapRow(int row) {
        // A fatal failure in a helper leaves just the helper, not the test, which is why many
        // tests also check the row themselves.
        ASSERT_GE(row, 0);
        for (int i = 0; i < 200; ++i) {
            CraftingLayout const l = layout();
            game::gui::Rect const r = l.rows.at(static_cast<std::size_t>(row));
            // The row has to lie in the list completely, so its middle is sure to be visible when
            // tapped.
            if (r.y >= l.list.y && r.bottom() <= l.list.bottom()) break;
            // A positive wheel step moves towards the start of the list, a negative one towards
            // its end. The draw after it gives the next round the row's new place.
            view.onScroll(r.y < l.list.y ? 1.0f : -1.0f, 640.0f, 400.0f);
            draw();
        }
        tap(layout().rows.at(static_cast<std::size_t>(row)));
    }
    game::WorldObject* station(game::ObjectType type) {
        game::WorldObject* o = view.world->objects.add(type, 12, 12);
        // Marks the station as finished, as a newly added object may still be under construction.
        o->constructionDaysLeft = 0;
        return o;
    }
    // The first text drawn in the area matches `t` drawn alone there.
    void expectText(std::vector<std::uint32_t> const& px, std::string const& text, float x, float baseline,
                    float size, std::uint32_t colour, inktest::Area area) {
        // The 0 aligns the text to x as its left edge; the centred texts below go to inktest
        // directly, with 1 and the middle as x.
        inktest::expectText(px, w, h, {text, x, baseline, size, 0, colour}, area);
    }
};

TEST_F(CraftingScreenTest, TheFrameDimsRoundThePanelAndPlacesCloseAndMoveButtons) {
    std::vector<std::uint32_t> const px = open(CraftingStation::WORKBENCH, nullptr, nullptr, "crafting_frame.png");
    CraftingLayout l = layout();
    // The panel takes 0.9 of the width and 0.92 of the height and is centred: (1280 - 1152) / 2 =
    // 64 and (720 - 662.4) / 2 = 28.8.
    EXPECT_FLOAT_EQ(l.panel.x, 64.0f);
    EXPECT_FLOAT_EQ(l.panel.y, 28.8f);
    EXPECT_FLOAT_EQ(l.panel.w, 1152.0f);
    EXPECT_FLOAT_EQ(l.panel.h, 662.4f);
    // The close square's side is 0.06 of the panel's height, 39.744, and it stands 1.5u from the
    // upper right corner: 1216 - 11.52 - 39.744 = 1164.736.
    EXPECT_NEAR(l.close.x, 1164.736f, 1e-3);
    EXPECT_NEAR(l.close.y, 40.32f, 1e-3);
    EXPECT_NEAR(l.close.w, 39.744f, 1e-3);
    EXPECT_TRUE(l.move.empty()) << "no station object, no move button";

    // Black with alpha 0xb4 blended over the grey; a difference of 1 per channel allows for
    // rounding. The four points lie outside the panel on all sides.
    std::uint32_t const dimmed = gfxtest::over(0xb4000000u, kBelow);
    for (auto [x, y] : {std::pair{5.0f, 5.0f}, {1275.0f, 715.0f}, {30.0f, 400.0f}, {640.0f, 705.0f}})
        EXPECT_LE(gfxtest::channelDiff(at(px, x, y), dimmed), 1) << x << "," << y;
    // The border is 3.84 px wide and centred on the panel's edge at x = 64, so it runs from 62.08
    // to 65.92 and both probes fall into it.
    EXPECT_EQ(at(px, 64.5f, 400.0f), 0xffa07832u) << "the border";
    EXPECT_EQ(at(px, 62.5f, 400.0f), 0xffa07832u) << "the border reaches half its width out";
    EXPECT_EQ(at(px, 70.0f, 60.0f), kPanelFill);
    EXPECT_EQ(at(px, l.close.x + 3.0f, l.close.y + 3.0f), 0xff78231cu);
    // The panel's colour shows round the list, between its rows and, at the
    // blacksmith's short list, below the last one.
    ASSERT_GT(l.rows.size(), 2u);
    // Rows stand u apart, so half of u below a row is the middle of the gap. The x values run from
    // just left of the list to its right edge.
    for (float x : {l.list.x - 0.5f * kU, l.list.x + 2.0f, 640.0f, l.list.right() - 2.0f})
        for (std::size_t i : {0u, 1u})
            EXPECT_EQ(at(px, x, l.rows[i].bottom() + 0.5f * kU), kPanelFill) << x << " after row " << i;
    EXPECT_EQ(at(px, 640.0f, l.list.bottom() + kU), kPanelFill);
    view.states.pop();
    std::vector<std::uint32_t> const shortList = open(CraftingStation::BLACKSMITH);
    CraftingLayout const b = layout();
    // back() on an empty list is undefined, so this has to hold before the next line.
    ASSERT_FALSE(b.rows.empty());
    // Demands at least 2u of free list below the last row, so that both probes after it really lie
    // beneath the rows.
    ASSERT_LT(b.rows.back().bottom() + 2.0f * kU, b.list.bottom());
    for (float y : {b.rows.back().bottom() + 1.0f, b.list.bottom() - 1.0f})
        EXPECT_EQ(at(shortList, 640.0f, y), kPanelFill) << y;
    EXPECT_EQ(at(shortList, 640.0f, b.rows.back().bottom() - 1.0f), 0xff23160eu) << "the row's own colour";

    // With a station object the move button stands 1.5u left of the close square.
    game::WorldObject* bench = station(game::ObjectType::WORKBENCH);
    view.states.pop();
    // The bench's own queue and the bench itself are passed together; the object is what brings
    // the move button.
    std::vector<std::uint32_t> const withMove = open(CraftingStation::WORKBENCH, bench->craftManager.get(), bench);
    l = layout();
    // The button is 15u wide, and its right edge lies at 1164.736 - 11.52 = 1153.216.
    EXPECT_NEAR(l.move.w, 115.2f, 1e-3);
    EXPECT_NEAR(l.move.right(), l.close.x - 1.5f * kU, 1e-3);
    EXPECT_EQ(l.move.y, l.close.y);
    EXPECT_EQ(l.move.h, l.close.h);
    EXPECT_EQ(at(withMove, l.move.x + 3.0f, l.move.y + 3.0f), 0xff1c4182u);
}

// Title and skill line by station: the hand's title for any value outside the
// stations, the jewellery bench's level, the campfire's cooking level while
// its slots follow crafting.
TEST_F(CraftingScreenTest, TitleAndSkillLineFollowTheStation) {
    // Three different levels, so the number in the skill line tells which skill was read. The
    // furnace shows the crafting level of 20.
    level(SkillType::CRAFTING, 20);
    level(SkillType::JEWELRY, 10);
    level(SkillType::COOKING, 7);
    game::Skills const& s = player().skills;
    // Cuts the fraction off and does not round it: a chance of 0.129 reads 12%.
    auto pct = [](float chance) { return std::to_string(static_cast<int>(chance * 100.0f)) + "%"; };
    struct Case {
        // Kept as a plain number so that a value outside the stations, such as 42, can be put in
        // the table.
        int station;
        std::string title, skill, strip;
    };
    // A station has one slot plus one for every 20 levels: 20 gives 2 with the next at 40, 10
    // gives 1 with the next at 20. The campfire shows cooking level 7 but has the 2 slots of
    // crafting level 20.
    Case const cases[] = {
        {0, "Freihand-Herstellung", "Herstellen Lv 20   Fehlschlag " + pct(s.missChanceCrafting()),
         "Werkbank  0/2 Plätze   Lv 40 → 3 Plätze"},
        {42, "Freihand-Herstellung", "Herstellen Lv 20   Fehlschlag " + pct(s.missChanceCrafting()),
         "Werkbank  0/2 Plätze   Lv 40 → 3 Plätze"},
        {8, "Schmuckwerkbank", "Herstellen Lv 10   Fehlschlag " + pct(s.missChanceJewelry()),
         "Werkbank  0/1 Plätze   Lv 20 → 2 Plätze"},
        {5, "Kochstelle", "Kochen Lv 7   Fehlschlag " + pct(s.missChanceCooking()),
         "Werkbank  0/2 Plätze   Lv 40 → 3 Plätze"},
        {2, "Schmelzofen", "Schmelzen Lv 20   Fehlschlag " + pct(s.missChanceSmelting()),
         "Werkbank  0/2 Plätze   Lv 40 → 3 Plätze"},
    };
    float const titleBase = 40.32f + 39.744f + 2.5f * kU;
    float const skillBase = titleBase + 3.5f * kU;
    float const stripBase = skillBase + 2.5f * kU;
    for (Case const& c : cases) {
        std::vector<std::uint32_t> const px = open(static_cast<CraftingStation>(c.station));
        SCOPED_TRACE(c.title);
        expectText(px, c.title, 64.0f + 2.0f * kU, titleBase, 3.0f * kU, 0xffdcbe50u,
                   {70, static_cast<int>(titleBase - 3.2f * kU), 900, static_cast<int>(titleBase + kU)});
        expectText(px, c.skill, 64.0f + 2.0f * kU, skillBase, 2.0f * kU, 0xff8c64dcu,
                   {70, static_cast<int>(skillBase - 2.2f * kU), 900, static_cast<int>(skillBase + 0.6f * kU)});
        expectText(px, c.strip, 64.0f + 2.0f * kU, stripBase, 1.9f * kU, 0xffc8af50u,
                   {70, static_cast<int>(stripBase - 1.9f * kU), 900, static_cast<int>(stripBase + 0.6f * kU)});
        view.states.pop();
    }
}

// Two running jobs (one with no craft time, one past its time) and one
// waiting at two slots; then six slots; then more running jobs than slots.
TEST_F(CraftingScreenTest, TheStripShowsOneBoxPerSlotWithItsJobAndCountsTheRest) {
    level(SkillType::CRAFTING, 20);
    // The queue keeps pointers to the recipes, so these must live as long as their jobs; the
    // change to craftSeconds further down relies on that too.
    game::CraftingRecipe instant =
        game::makeRecipe(ItemType::AXE, {{ItemType::WOOD, 1}}, CraftingStation::WORKBENCH, 1, 0);
    instant.craftSeconds = 0.0f;
    game::CraftingRecipe slow = game::makeRecipe(ItemType::PICKAXE, {{ItemType::WOOD, 1}},
                                                 CraftingStation::WORKBENCH, 1, 0);
    game::CraftManager& jobs = view.craftManager;
    // Restored jobs start with a given elapsed time: this one needs no time at all, the next is 10
    // seconds past its end. The view's queue is used because open() is given none.
    jobs.enqueueRestored(&instant, CraftingStation::WORKBENCH, 5.0f);
    jobs.enqueueRestored(&slow, CraftingStation::WORKBENCH, slow.craftSeconds + 10.0f);
    jobs.enqueuePending(&slow, CraftingStation::WORKBENCH);

    std::vector<std::uint32_t> px = open(CraftingStation::WORKBENCH, nullptr, nullptr, "crafting_strip.png");
    float const stripBase = 40.32f + 39.744f + 8.5f * kU;
    expectText(px, "Werkbank  2/2 Plätze   Lv 40 → 3 Plätze   ⏳1 wartend", 64.0f + 2.0f * kU, stripBase, 1.9f * kU,
               0xffc8af50u, {70, static_cast<int>(stripBase - 1.9f * kU), 1200, static_cast<int>(stripBase + 0.6f * kU)});
    float const y0 = stripBase + 1.5f * kU;
    float const H = 9.0f * kU;
    // Two cards share the panel's width less 2u at each side and a gap of 0.75u: (1152 - 30.72 -
    // 5.76) / 2 = 557.76 each, so the second starts at 642.88.
    float const ws = (1152.0f - 4.0f * kU - 0.75f * kU) / 2.0f;
    float const x0 = 64.0f + 2.0f * kU;
    float const x1 = x0 + ws + 0.75f * kU;
    EXPECT_EQ(at(px, x0 + 0.05f * ws, y0 + 0.5f * H), 0xff1c3e28u);
    EXPECT_EQ(at(px, x0 + 1.0f, y0 + 0.5f * H), 0xff46be6eu);
    // With a craft time of 0 there is no fraction to show, and the bar has to stay empty instead
    // of dividing by zero.
    EXPECT_EQ(at(px, x0 + 0.5f * ws, y0 + 0.6f * H), 0xff121a10u) << "no craft time: an empty bar";
    // At 0.89 of the card the probe is near the bar's right end, so a bar filled only in part
    // would fail here.
    EXPECT_EQ(at(px, x1 + 0.89f * ws, y0 + 0.6f * H), 0xff5ad278u) << "past its time: a full bar";
    std::string const zero = i18n::formatDuration(0);
    // The time left under the full bar is 0, never below.
    inktest::expectText(px, w, h, {zero, x1 + ws / 2.0f, y0 + 0.86f * H, 0.17f * H, 1, 0xff96c896u},
                        {static_cast<int>(x1 + 0.3f * ws), static_cast<int>(y0 + 0.7f * H),
                         static_cast<int>(x1 + 0.7f * ws), static_cast<int>(y0 + H - 2.0f)});

    // Both jobs are finished and owed to the player: neither has a cancel
    // square. Once running again, each gets one.
    EXPECT_TRUE(layout().cancelBtns.empty());
    // Gives the job behind this recipe 60 seconds with 5 elapsed, so it runs again; the next line
    // puts the other job back to its first second.
    instant.craftSeconds = 60.0f;
    jobs.active.at(CraftingStation::WORKBENCH)[1].elapsed = 1.0f;
    px = draw();
    CraftingLayout l = layout();
    ASSERT_EQ(l.cancelBtns.size(), 2u);
    float const c = 0.22f * H;
    // The index names the job's place in the queue, which is what the cancelling works on.
    EXPECT_EQ(l.cancelBtns[1].index, 1);
    // The square's side is 0.22 of the card's height, about 15.2 px, and it stands t from the
    // card's right and upper edges.
    EXPECT_NEAR(l.cancelBtns[1].box.x, x1 + ws - c - kT, 1e-3);
    EXPECT_NEAR(l.cancelBtns[1].box.y, y0 + kT, 1e-3);
    EXPECT_NEAR(l.cancelBtns[1].box.w, c, 1e-3);
    // The square's red is partly transparent, so it is blended over the card's fill before
    // comparing; the tolerance covers rounding.
    EXPECT_LE(gfxtest::channelDiff(at(px, l.cancelBtns[0].box.x + 1.0f, l.cancelBtns[0].box.y + 1.0f),
                                   gfxtest::over(0xbe6e1e19u, 0xff1c3e28u)),
              2);

    // Six slots: the header says so instead of naming the next level.
    view.states.pop();
    // Level 100 gives 6 slots. Opening the screen doesn't start the waiting job, so the header
    // still counts 2 running and 1 waiting.
    level(SkillType::CRAFTING, 100);
    px = open(CraftingStation::WORKBENCH);
    expectText(px, "Werkbank  2/6 Plätze   Max   ⏳1 wartend", 64.0f + 2.0f * kU, stripBase, 1.9f * kU, 0xffc8af50u,
               {70, static_cast<int>(stripBase - 1.9f * kU), 1200, static_cast<int>(stripBase + 0.6f * kU)});
    EXPECT_EQ(layout().cancelBtns.size(), 2u);

    // A save may restore more running jobs than slots: they are counted, but
    // only the slots get boxes and cancel squares.
    view.states.pop();
    level(SkillType::CRAFTING, 0);
    // A third running job at level 0, which allows one slot. The header must show 3/1 and not cut
    // the number down.
    jobs.enqueueRestored(&slow, CraftingStation::WORKBENCH, 1.0f);
    px = open(CraftingStation::WORKBENCH);
    expectText(px, "Werkbank  3/1 Plätze   Lv 20 → 2 Plätze   ⏳1 wartend", 64.0f + 2.0f * kU, stripBase, 1.9f * kU,
               0xffc8af50u, {70, static_cast<int>(stripBase - 1.9f * kU), 1200, static_cast<int>(stripBase + 0.6f * kU)});
    l = layout();
    ASSERT_EQ(l.cancelBtns.size(), 1u);
    float const wide = 1152.0f - 4.0f * kU;
    // A single slot takes the strip's whole width of 1121.28, so the card's fill is probed close
    // to its right end, where two cards would look different.
    EXPECT_EQ(at(px, x0 + wide - 0.3f * kU - 2.0f * kT, y0 + 0.95f * H), 0xff1c3e28u) << "one box the strip wide";
}

// A finished piece waiting for room in the bag says so on its card, in
// place of its bar and time, and has no cancel square: a tap where the
// square would be leaves it in its slot. The running job beside it keeps
// its square.
TEST_F(CraftingScreenTest, AFinishedPieceWaitingForTheBagSaysSoAndCannotBeCancelled) {
    level(SkillType::CRAFTING, 20);
    game::CraftingRecipe sword = game::makeRecipe(ItemType::SWORD, {}, CraftingStation::WORKBENCH, 1, 0);
    game::CraftingRecipe axe = game::makeRecipe(ItemType::AXE, {}, CraftingStation::WORKBENCH, 1, 0);
    game::CraftManager& jobs = view.craftManager;
    // An elapsed time equal to the craft time already counts as finished, which the ASSERT after
    // the next line confirms before anything is drawn.
    jobs.enqueueRestored(&sword, CraftingStation::WORKBENCH, sword.craftSeconds);
    jobs.enqueueRestored(&axe, CraftingStation::WORKBENCH, 1.0f);
    ASSERT_TRUE(jobs.queue(CraftingStation::WORKBENCH)[0].waitsForRoom());

    std::vector<std::uint32_t> const px = open(CraftingStation::WORKBENCH, nullptr, nullptr, "crafting_waiting.png");
    float const y0 = 40.32f + 39.744f + 8.5f * kU + 1.5f * kU;
    float const H = 9.0f * kU;
    float const ws = (1152.0f - 4.0f * kU - 0.75f * kU) / 2.0f;
    float const x0 = 64.0f + 2.0f * kU;
    constexpr std::uint32_t kNote = 0xffe6c85au;
    // The note stands where a running job has its time left: centred, with its baseline at 0.86 of
    // the card's height.
    inktest::expectText(px, w, h, {"Wartet auf Platz in der Tasche", x0 + ws / 2.0f, y0 + 0.86f * H, 0.17f * H, 1, kNote},
                        {static_cast<int>(x0 + 0.05f * ws), static_cast<int>(y0 + 0.66f * H),
                         static_cast<int>(x0 + 0.95f * ws), static_cast<int>(y0 + H - 2.0f)});
    // The exact colour is counted on its own, in the card's lower 0.3. Each comparison adds 1 or
    // 0.
    int noted = 0;
    for (int y = static_cast<int>(y0 + 0.7f * H); y < static_cast<int>(y0 + H); ++y)
        for (int x = static_cast<int>(x0); x < static_cast<int>(x0 + ws); ++x)
            noted += at(px, static_cast<float>(x), static_cast<float>(y)) == kNote;
    EXPECT_GT(noted, 20) << "in the note's colour";
    // The point where the test before finds the bar; here it must show the card's fill.
    EXPECT_EQ(at(px, x0 + 0.5f * ws, y0 + 0.6f * H), 0xff1c3e28u) << "no bar";

    CraftingLayout const l = layout();
    ASSERT_EQ(l.cancelBtns.size(), 1u);
    // One square only, and its index is 1: indexes follow the slots, not the order in cancelBtns.
    EXPECT_EQ(l.cancelBtns[0].index, 1);
    float const c = 0.22f * H;
    // Where the first card's square would be by the rule for running jobs, so the tap aims at the
    // very place that must not react.
    game::gui::Rect const square{x0 + ws - c - kT, y0 + kT, c, c};
    EXPECT_EQ(at(px, square.x + c / 2.0f, square.y + 1.0f), 0xff1c3e28u) << "the card's own fill";
    tap(square);
    EXPECT_EQ(top(), "Crafting");
    // Both jobs are still in their slots, and no banner tells of a cancelled one.
    EXPECT_EQ(jobs.usedSlots(CraftingStation::WORKBENCH), 2);
    EXPECT_TRUE(banners().empty());
}

TEST_F(CraftingScreenTest, RowsShowTheirStateAndChipsAndTheirHeightsFollowTheLayout) {
    hold(ItemType::WOOD, 10);
    hold(ItemType::STONE, 1);
    std::vector<std::uint32_t> px = open(CraftingStation::WORKBENCH, nullptr, nullptr, "crafting_rows.png");
    CraftingLayout l = layout();
    ASSERT_GT(l.rows.size(), 4u);
    // Wide rows: 9u, plus 2.25u for each further chip line, u apart.
    for (std::size_t i = 0; i < l.rows.size(); ++i) {
        // Solves h = 9u + n * 2.25u for n. A row of 86.4 px gives (86.4 - 69.12) / 17.28 = 1
        // further chip line; any row must give a whole number not below 0.
        float const extra = (l.rows[i].h - 9.0f * kU) / (2.25f * kU);
        EXPECT_NEAR(extra, std::round(extra), 1e-3) << i;
        EXPECT_GE(extra, -1e-3) << i;
        if (i > 0) {
            EXPECT_NEAR(l.rows[i].y, l.rows[i - 1].bottom() + kU, 1e-3) << i;
        }
    }
    // The axe needs 3 wood and 2 stone: a missing row, the stone chip red.
    int const axe = rowOf(ItemType::AXE);
    ASSERT_GE(axe, 0);
    // Besides checking the refusal, this scrolls the row into view, so its rectangle is read again
    // after the draw.
    tapRow(axe);
    px = draw();
    game::gui::Rect const row = layout().rows[static_cast<std::size_t>(axe)];
    EXPECT_EQ(at(px, row.x + 0.3f * kU, row.y + row.h / 2.0f), 0xff643723u) << "missing: the band";
    EXPECT_EQ(at(px, row.right() - 2.0f * kU, row.y + row.h / 2.0f), 0xff23160eu) << "and no button";
    int red = 0, green = 0;
    // The rows of the chips, within the left 0.6 of the row. Exact colour matches are counted, so
    // blended edge pixels are left out.
    for (int y = static_cast<int>(row.y + 4.5f * kU); y < static_cast<int>(row.y + 7.8f * kU); ++y)
        for (int x = static_cast<int>(row.x); x < static_cast<int>(row.x + 0.6f * row.w); ++x) {
            red += at(px, static_cast<float>(x), static_cast<float>(y)) == 0xffdc4b37u;
            green += at(px, static_cast<float>(x), static_cast<float>(y)) == 0xff50c83cu;
        }
    EXPECT_GT(red, 20) << "the stone chip is short";
    EXPECT_GT(green, 20) << "the wood chip is held";
    // The refusal names the item that falls short with held and needed numbers; the wood, 10 of 3,
    // isn't mentioned.
    EXPECT_EQ(banners(), (std::vector<Line>{{"Fehlt: Stein (1/2)", kRefusal}}));
    EXPECT_FALSE(layout().qtyOpen);

    // Held in full: ready with "+ Einreihen"; with its one slot busy: "Voll".
    hold(ItemType::STONE, 2);
    px = draw();
    // The probe lies 2.3u above the row's middle, in the upper band of the button, away from its
    // label.
    EXPECT_EQ(at(px, row.right() - 3.0f * kU, row.y + row.h / 2.0f - 2.3f * kU), 0xff50b42du) << "ready's top band";
    // At crafting level 0 the workbench has a single slot, and this job fills it.
    view.craftManager.enqueue(recipeOf(axe), CraftingStation::WORKBENCH, 0);
    px = draw();
    EXPECT_EQ(at(px, row.right() - 3.0f * kU, row.y + row.h / 2.0f - 2.3f * kU), 0xff783c19u) << "blocked's top band";
    EXPECT_EQ(at(px, row.x + 0.3f * kU, row.y + row.h / 2.0f), 0xffc89628u);
}

// In portrait the panel is narrower than 60u: rows are 12u high plus 2.25u
// a further chip line, and the whole list is taken by the same taps.
TEST_F(CraftingScreenTest, ANarrowPanelLaysOutTallerRows) {
    // The panel becomes 0.96 * 720 = 691.2 wide while 60u is 768, so the narrow layout applies.
    resize(720, 1280);
    holdPlenty();
    open(CraftingStation::HAND, nullptr, nullptr, "crafting_narrow.png");
    CraftingLayout const l = layout();
    float const u = 12.8f;
    EXPECT_FLOAT_EQ(l.panel.w, 0.96f * 720.0f);
    ASSERT_FALSE(l.rows.empty());
    bool taller = false;
    for (std::size_t i = 0; i < l.rows.size(); ++i) {
        // The same calculation as for wide rows but from a base of 12u: here 153.6 px, with 28.8
        // px for each further chip line.
        float const extra = (l.rows[i].h - 12.0f * u) / (2.25f * u);
        EXPECT_NEAR(extra, std::round(extra), 1e-3) << i;
        EXPECT_GE(extra, -1e-3) << i;
        taller = taller || extra > 0.5f;
    }
    EXPECT_TRUE(taller) << "some recipe needs a second chip line in the narrow panel";
}

// The most that can be made is the smallest whole share over the ingredients: 10 / 3 = 3 for the
// wood and 7 / 2 = 3 for the stone.
TEST_F(CraftingScreenTest, TheQuantityDialogStepsWithinWhatTheHoldingsPayFor) {
    hold(ItemType::WOOD, 10);
    hold(ItemType::STONE, 7);
    open(CraftingStation::WORKBENCH);
    int const axe = rowOf(ItemType::AXE);
    ASSERT_GE(axe, 0);
    tapRow(axe);
    CraftingLayout l = layout();
    ASSERT_TRUE(l.qtyOpen);
    EXPECT_EQ(l.qtyRecipe, recipeOf(axe));
    EXPECT_EQ(l.qty, 1);
    EXPECT_EQ(l.qtyMax, 3) << "10 of 3 and 7 of 2";
    EXPECT_EQ(sounds(), std::vector<std::string>{"btn_click"});
    // The buttons get their rectangles when the dialog is drawn. Tests therefore draw between
    // opening it and tapping in it.
    EXPECT_TRUE(l.minus.empty()) << "not drawn yet, so never hit";

    std::vector<std::uint32_t> const px = draw("crafting_dialog.png");
    l = layout();
    // The dialog's unit is a hundredth of its width of 556.8; its height of 417.6 is 75 of them,
    // and it is centred on the screen at (361.6, 151.2).
    float const d = 5.568f;
    float const X0 = (1280.0f - 556.8f) / 2.0f;
    float const Y0 = (720.0f - 417.6f) / 2.0f;
    EXPECT_NEAR(l.cancel.x, X0 + 4.0f * d, 1e-3);
    EXPECT_NEAR(l.cancel.y, Y0 + 59.0f * d, 1e-3);
    EXPECT_NEAR(l.make.right(), X0 + 556.8f - 4.0f * d, 1e-3);
    // The quantity's field is 18d wide and centred in the dialog; the minus button starts 30.8d
    // left of it.
    EXPECT_NEAR(l.minus.x, X0 + (556.8f - 18.0f * d) / 2.0f - 30.8f * d, 1e-3);
    EXPECT_EQ(at(px, X0 + 2.0f * d, Y0 + 40.0f * d), 0xff140e05u);
    // x = 70 is inside the panel but left of the dialog, so the dim must be blended over the
    // panel's colour and not over the screen beneath.
    EXPECT_LE(gfxtest::channelDiff(at(px, 70.0f, Y0 + 40.0f * d), gfxtest::over(0xa0000000u, kPanelFill)), 1)
        << "the dialog's dim over the panel";
    float const hintBase = Y0 + 47.0f * d;
    expectText(px, "Lager: 3 leistbar · 1 Slot(s) frei", X0 + 4.0f * d, hintBase, 3.5f * d, 0xa0b4a064u,
               {static_cast<int>(X0 + 2.0f * d), static_cast<int>(hintBase - 4.0f * d),
                static_cast<int>(X0 + 90.0f * d), static_cast<int>(hintBase + 1.2f * d)});

    struct Step {
        char const* what;
        game::gui::Rect where;
        int qty;
    };
    // The steps build on one another, so their order matters: the quantity goes 1, 2, 3, 3, 2, 3,
    // 3. The rectangles come from one layout, as the dialog doesn't move.
    Step const steps[] = {
        {"minus stops at 1", l.minus, 1}, {"plus", l.plus, 2},          {"plus", l.plus, 3},
        {"plus stops at the most", l.plus, 3}, {"minus", l.minus, 2}, {"MAX jumps", l.max, 3},
        {"outside the buttons", {X0 + 50.0f * d, Y0 + 5.0f * d, 1, 1}, 3},
    };
    for (Step const& s : steps) {
        tap(s.where);
        EXPECT_EQ(layout().qty, s.qty) << s.what;
        EXPECT_TRUE(layout().qtyOpen) << s.what;
    }
    // A touch-up elsewhere, even outside the panel, neither closes nor crafts.
    tap(5.0f, 5.0f);
    EXPECT_EQ(top(), "Crafting");
    EXPECT_TRUE(layout().qtyOpen);

    // The wheel still moves the list behind the dialog.
    ASSERT_GT(l.maxScroll, 0.0f);
    float const before = layout().scroll;
    view.onScroll(-1.0f, 640.0f, 400.0f);
    // One wheel step is 48 px, cut off at the end of the list if less is left.
    EXPECT_FLOAT_EQ(layout().scroll, std::min(before + 48.0f, l.maxScroll));

    // Escape closes only the dialog, silently; Cancel takes nothing.
    game::SoundManagerProbe::silence(view.soundManager);
    EXPECT_TRUE(view.onKeyDown(input::kKeyEscape));
    EXPECT_EQ(top(), "Crafting");
    EXPECT_FALSE(layout().qtyOpen);
    EXPECT_TRUE(sounds().empty());
    // The dialog is gone after Escape, so it is opened again, and drawn, to get a cancel button
    // that can be hit.
    tapRow(axe);
    draw();
    tap(layout().cancel);
    EXPECT_FALSE(layout().qtyOpen);
    // Opening the dialog and choosing a number take nothing; the full 10 wood are still there
    // after both ways of leaving it.
    EXPECT_EQ(player().itemCount(ItemType::WOOD), 10);
    EXPECT_FALSE(view.craftManager.hasAnyJob());

    // A recipe with a single piece affordable leaves all three at 1.
    hold(ItemType::STONE, 2);
    tapRow(axe);
    draw();
    for (game::gui::Rect const& r : {layout().minus, layout().plus, layout().max}) {
        tap(r);
        EXPECT_EQ(layout().qty, 1);
    }
}

// The jobs go to the station object's own queue; by hand (and in the scenes,
// which pass no queue) to the view's.
TEST_F(CraftingScreenTest, CraftingStartsThePiecesInTheStationsQueue) {
    // Level 20 gives the bench 2 slots, and the materials pay for exactly 4 axes: 12 / 3 and 8 /
    // 2.
    level(SkillType::CRAFTING, 20);
    hold(ItemType::WOOD, 12);
    hold(ItemType::STONE, 8);
    game::WorldObject* bench = station(game::ObjectType::WORKBENCH);
    game::CraftManager& own = *bench->craftManager;
    open(CraftingStation::WORKBENCH, &own, bench);
    int const axe = rowOf(ItemType::AXE);
    // Put into the queue directly, so it costs none of the player's materials, and leaves one of
    // the two slots free.
    own.enqueue(recipeOf(axe), CraftingStation::WORKBENCH, 20);
    tapRow(axe);
    draw();
    // Three presses raise the quantity from 1 to 4. Their clicks are silenced afterwards, so only
    // the sound of the start is left to compare.
    tap(layout().plus);
    tap(layout().plus);
    tap(layout().plus);
    game::SoundManagerProbe::silence(view.soundManager);
    tap(layout().make);
    EXPECT_FALSE(layout().qtyOpen);
    // Of the 4 pieces one takes the free slot and 3 wait, but all 4 are paid for at once, which
    // leaves no wood or stone.
    EXPECT_EQ(own.usedSlots(CraftingStation::WORKBENCH), 2);
    EXPECT_EQ(own.pendingCount(CraftingStation::WORKBENCH), 3);
    EXPECT_FALSE(view.craftManager.hasAnyJob());
    EXPECT_EQ(player().itemCount(ItemType::WOOD), 0);
    EXPECT_EQ(player().itemCount(ItemType::STONE), 0);
    EXPECT_EQ(sounds(), std::vector<std::string>{"craft_start"});
    EXPECT_EQ(banners(), (std::vector<Line>{{"4× gestartet · 3 warten", kInfo}}));

    view.states.pop();
    hold(ItemType::WOOD, 3);
    hold(ItemType::STONE, 2);
    // No queue is passed this time, so the job must turn up in the view's own and not in the
    // bench's.
    open(CraftingStation::WORKBENCH);
    tapRow(rowOf(ItemType::AXE));
    draw();
    tap(layout().make);
    EXPECT_EQ(view.craftManager.usedSlots(CraftingStation::WORKBENCH), 1);
    // The one banner is still that of the first order.
    EXPECT_EQ(banners().size(), 1u) << "every piece found a slot: no banner";
}

TEST_F(CraftingScreenTest, ABuildingRowMakesItsItemWithAToastThatFades) {
    holdPlenty();
    open(CraftingStation::HAND);
    // Takes the hand's only slot, so the building row below has to work without a free one.
    view.craftManager.enqueue(layout().recipes.front(), CraftingStation::HAND, 0);
    int row = -1;
    // Keeps the last building row found, as the loop runs on to the end.
    for (std::size_t i = 0; i < layout().recipes.size(); ++i)
        if (layout().recipes[i]->isBuilding) row = static_cast<int>(i);
    ASSERT_GE(row, 0);
    game::CraftingRecipe const* r = recipeOf(row);
    // A building recipe names the object it builds; the item that goes into the bag is looked up
    // from that.
    ItemType const item = game::buildingItemType(r->buildObject);
    tapRow(row);
    // 50 from holdPlenty and the one just made, at once and without the quantity dialog.
    EXPECT_EQ(player().itemCount(item), 51);
    EXPECT_FALSE(layout().qtyOpen);
    EXPECT_EQ(view.craftManager.usedSlots(CraftingStation::HAND), 1) << "no job, even with the slot busy";
    EXPECT_EQ(view.craftManager.pendingCount(CraftingStation::HAND), 0);
    EXPECT_EQ(sounds(), std::vector<std::string>{"craft_done"});
    EXPECT_EQ(layout().toastText,
              "✓ " + std::string(game::itemInfo(item).icon) + " " + game::itemName(item) + " → Inventar!");
    EXPECT_FLOAT_EQ(layout().toastTime, 1.5f);

    std::vector<std::uint32_t> px = draw("crafting_toast.png");
    CraftingLayout const l = layout();
    float const toastTop = l.panel.y + 0.4f * l.panel.h;
    // A point on the toast's left border, which starts 0.1 of the panel's width in from its edge.
    EXPECT_EQ(at(px, l.panel.x + 0.1f * l.panel.w + 1.0f, toastTop + 3.0f * kU), 0xff50ff64u) << "the border at full";
    // Half of the 1.5 seconds, so the border must be partly transparent by now; the 0.8 after it
    // takes the time below 0.
    view.update(0.75f);
    px = draw();
    EXPECT_NE(at(px, l.panel.x + 0.1f * l.panel.w + 1.0f, toastTop + 3.0f * kU), 0xff50ff64u) << "half faded";
    view.update(0.8f);
    EXPECT_LE(layout().toastTime, 0.0f);
}

TEST_F(CraftingScreenTest, ADragScrollsAndNeverOpensARecipeAndAFlingIsCapped) {
    // With every material at hand each recipe can be made, so a drag wrongly taken for a tap would
    // open the dialog.
    holdPlenty();
    open(CraftingStation::WORKBENCH);
    CraftingLayout const l = layout();
    ASSERT_GT(l.maxScroll, 200.0f);
    int const axe = rowOf(ItemType::AXE);
    ASSERT_GE(axe, 0);
    game::gui::Rect const row = l.rows[static_cast<std::size_t>(axe)];
    // The row's place is used without scrolling, so its top must not lie above the visible list.
    ASSERT_GE(row.y, l.list.y);
    float const y = row.y + row.h / 2.0f;

    // Exactly 4t is still a tap.
    touch(input::kActionDown, 400.0f, y);
    // 4t is 16 px. The release opens the dialog, so the finger may wander that far; only a longer
    // way makes it a drag.
    touch(input::kActionMove, 400.0f, y - 4.0f * kT);
    touch(input::kActionUp, 400.0f, y - 4.0f * kT);
    EXPECT_TRUE(layout().qtyOpen);
    view.onKeyDown(input::kKeyEscape);

    // Beyond it the list follows the finger, and a fast last step flings.
    touch(input::kActionDown, 400.0f, y);
    touch(input::kActionMove, 400.0f, y - 20.0f);
    // The scroll equals the full 20 px: the first 16 px, in which it was still a tap, aren't lost.
    EXPECT_FLOAT_EQ(layout().scroll, 20.0f);
    touch(input::kActionMove, 400.0f, y - 120.0f);
    // The last step went from 20 to 120 px, so 30 * 100 = 3000. The limit of 1800 is applied on
    // release, not here.
    EXPECT_NEAR(layout().velocity, 3000.0f, 0.5f) << "30 times the last step";
    touch(input::kActionUp, 400.0f, y - 120.0f);
    EXPECT_FALSE(layout().qtyOpen);
    EXPECT_TRUE(banners().empty());
    EXPECT_FLOAT_EQ(layout().velocity, 1800.0f) << "capped";
    view.update(0.05f);
    // The list moves with the old velocity first, 1800 * 0.05 = 90, and the velocity decays after
    // that: 1800 * (1 - 0.5) = 900. The other way round the list would move only 45.
    EXPECT_NEAR(layout().scroll, 120.0f + 90.0f, 1e-3);
    EXPECT_NEAR(layout().velocity, 900.0f, 1e-3) << "decays by 1 - 10 dt";

    // A slow release does not fling.
    touch(input::kActionDown, 400.0f, y);
    // The finger comes down while the list is still gliding. Its last step of 1 px amounts to a
    // speed of just 30, so the release must leave 0, with nothing of the old glide.
    touch(input::kActionMove, 400.0f, y + 30.0f);
    touch(input::kActionMove, 400.0f, y + 31.0f);
    touch(input::kActionUp, 400.0f, y + 31.0f);
    EXPECT_FLOAT_EQ(layout().velocity, 0.0f);
    EXPECT_FALSE(layout().qtyOpen);
}

TEST_F(CraftingScreenTest, EscapeAndBackCloseWithTheSoundOtherKeysAreNotTheScreens) {
    for (int key : {int{input::kKeyEscape}, int{input::kKeyBack}}) {
        // Pushed directly because open() silences the sounds, and the opening sound is checked
        // here.
        view.states.push(game::makeCraftingState(view, CraftingStation::HAND, nullptr, nullptr));
        EXPECT_EQ(sounds(), std::vector<std::string>{"ui_open"});
        game::SoundManagerProbe::silence(view.soundManager);
        // False tells the caller that the key was not used; the screen must also stay open.
        EXPECT_FALSE(view.onKeyDown(input::kKeyEnter));
        EXPECT_EQ(top(), "Crafting");
        EXPECT_TRUE(view.onKeyDown(key));
        EXPECT_EQ(top(), "Below");
        EXPECT_EQ(sounds(), std::vector<std::string>{"ui_close"});
        game::SoundManagerProbe::silence(view.soundManager);
    }
}

TEST_F(CraftingScreenTest, UpOutsideThePanelOrOnTheCloseSquareCloses) {
    open(CraftingStation::WORKBENCH);
    touch(input::kActionDown, 640.0f, 400.0f);
    // x = 20 is left of the panel's edge at 64. The place of the release decides, although the
    // press was inside.
    touch(input::kActionUp, 20.0f, 400.0f);
    EXPECT_EQ(top(), "Below") << "the gesture began inside";
    EXPECT_EQ(sounds(), std::vector<std::string>{"ui_close"});

    open(CraftingStation::WORKBENCH);
    tap(layout().close);
    EXPECT_EQ(top(), "Below");
    EXPECT_EQ(sounds(), std::vector<std::string>{"ui_close"});

    // A press that began elsewhere does not close on the square.
    open(CraftingStation::WORKBENCH);
    // The close square wants both press and release on it; here only the release is.
    touch(input::kActionDown, 640.0f, 120.0f);
    touch(input::kActionUp, layout().close.x + 5.0f, layout().close.y + 5.0f);
    EXPECT_EQ(top(), "Crafting");
    EXPECT_TRUE(view.onKeyDown(input::kKeyBack));
    EXPECT_EQ(top(), "Below");
}

TEST_F(CraftingScreenTest, TheMoveButtonDropsTheStationsJobsAndHandsItToThePlacementMode) {
    game::WorldObject* bench = station(game::ObjectType::WORKBENCH);
    game::CraftManager& own = *bench->craftManager;
    game::CraftingRecipe axe = game::makeRecipe(ItemType::AXE, {}, CraftingStation::WORKBENCH, 1, 0);
    // One job running and one waiting, so the later check on hasAnyJob covers both lists.
    own.enqueue(&axe, CraftingStation::WORKBENCH, 0);
    own.enqueuePending(&axe, CraftingStation::WORKBENCH);
    open(CraftingStation::WORKBENCH, &own, bench);
    // Copied out first, as the crafting screen and its layout are gone once the move has begun.
    game::gui::Rect const move = layout().move;
    // For this button the press is what has to hit; the release, unlike on the close square, may
    // be elsewhere in the panel.
    touch(input::kActionDown, move.x + 5.0f, move.y + 5.0f);
    touch(input::kActionUp, 640.0f, 400.0f);  // inside, off the button
    EXPECT_EQ(sounds(), std::vector<std::string>{"ui_close"});
    EXPECT_FALSE(own.hasAnyJob());
    ASSERT_EQ(top(), "Building");
    auto const* placing = dynamic_cast<game::BuildingScreen const*>(view.states.top());
    ASSERT_NE(placing, nullptr);
    EXPECT_EQ(placing->objectType(), game::ObjectType::WORKBENCH);
    // Moving is not building anew: there is no cost, the id is that of the existing bench, and no
    // item was taken from the stock.
    EXPECT_TRUE(placing->buildCost().empty());
    EXPECT_EQ(placing->movedId(), bench->id());
    EXPECT_FALSE(placing->takenFromStock());
}

TEST_F(CraftingScreenTest, ACancelSquareDropsItsJobAndAGoneStationClosesTheScreen) {
    game::WorldObject* bench = station(game::ObjectType::WORKBENCH);
    game::CraftManager& own = *bench->craftManager;
    game::CraftingRecipe axe = game::makeRecipe(ItemType::AXE, {}, CraftingStation::WORKBENCH, 1, 0);
    own.enqueue(&axe, CraftingStation::WORKBENCH, 0);
    open(CraftingStation::WORKBENCH, &own, bench);
    // Must hold before the first square is read from the list in the next line.
    ASSERT_EQ(layout().cancelBtns.size(), 1u);
    tap(layout().cancelBtns[0].box);
    EXPECT_EQ(own.usedSlots(CraftingStation::WORKBENCH), 0);
    // The recipe has no ingredients, yet the banner is the same: cancelling gives nothing back.
    EXPECT_EQ(banners(), (std::vector<Line>{{"Auftrag abgebrochen. Material verloren.", kInfo}}));
    EXPECT_EQ(top(), "Crafting");

    // From here on the test reads neither bench nor own, since the queue belongs to the bench.
    view.world->objects.remove(bench);
    draw();  // nothing of the gone station is read
    // A time step of 0 is enough; the closing depends on the missing station and not on time
    // passing.
    view.update(0.0f);
    EXPECT_EQ(top(), "Below");
}

}  // namespace

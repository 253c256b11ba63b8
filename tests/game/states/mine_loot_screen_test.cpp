// The mine screen's veins and endings as the player sees them: the collect
// and leave buttons appearing where the layout puts them, their taps, and
// the pictures of the board and of every phase.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/rng.h"
#include "game/item_instance.h"
#include "game/kinds/item_ids.h"
#include "game/mine/mine_loot.h"
#include "game/mine/mine_visit.h"
#include "game/player.h"
#include "game/world/world.h"
#include "game/world/world_object.h"
#include "mine_screen_fixture.h"

namespace {

using game::ItemType;
using game::mine::MinePhase;
using minetest::MineScreenTest;

constexpr float kW = screentest::kPanelW, kH = screentest::kPanelH;

// The first seed whose first vein of a one-vein copper level (day 1, MINING
// 0) rolls `lines` lines.
std::uint32_t seedWithLines(std::size_t lines) {
    for (std::uint32_t s = 1;; ++s) {
        core::Rng r(s);
        if (game::mine::rollVeinLoot(0, 0, 1, {}, 1, 0, r).lines.size() == lines) return s;
    }
}

struct MineLootTest : MineScreenTest {
    // Steps onto the vein to the right and mines it; the loot is rolled at
    // seed.
    void mineVein(std::uint32_t seed) {
        right();
        for (int i = 0; i < 59; ++i) view.update(0.05f);
        core::rng().engine().seed(seed);
        view.update(0.06f);  // past 3.0 s whatever the sum's rounding
        EXPECT_EQ(visit().phase, MinePhase::Loot);
    }
    // Lets the reveal run to its end and taps the collect button.
    void collectAll() {
        for (int i = 0; i < 80; ++i) view.update(0.05f);
        draw();
        game::gui::Rect const button = layout().collectBtn;
        ASSERT_FALSE(button.empty());
        sounds();
        tapAt(button);
    }
    std::vector<std::uint64_t> entrances() {
        std::vector<std::uint64_t> ids;
        for (auto const& o : view.world->objects.all())
            if (o->type == game::ObjectType::MINE_ENTRANCE && o->growthStage == 0) ids.push_back(o->id());
        return ids;
    }
};

TEST_F(MineLootTest, TheCollectButtonsPlaceDoesNothingBeforeItShows) {
    std::uint32_t const seed = seedWithLines(5);
    open(1, {"@O...."});
    mineVein(seed);
    for (int i = 0; i < 61; ++i) view.update(0.05f);  // 3.05 s of the 3.1 s
    EXPECT_TRUE(layout().collectBtn.empty());
    for (int i = 0; i < 19; ++i) view.update(0.05f);
    game::gui::Rect const at = layout().collectBtn;
    ASSERT_FALSE(at.empty());
    EXPECT_EQ(at.w, 0.55f * kW / 2);
    view.states.pop();

    open(1, {"@O...."});
    mineVein(seed);
    for (int i = 0; i < 61; ++i) view.update(0.05f);
    draw();
    tapAt(at);
    EXPECT_EQ(visit().phase, MinePhase::Loot);
    EXPECT_TRUE(visit().visitTotals.empty());
}

TEST_F(MineLootTest, TheCollectButtonTakesTheLootWithItsSounds) {
    open(1, {"@O...."});
    mineVein(seedWithLines(5));
    collectAll();
    EXPECT_EQ(visit().phase, MinePhase::Complete);
    EXPECT_FALSE(visit().visitTotals.empty());
    EXPECT_GT(player().itemCount(ItemType::COPPER_ORE), 0);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"craft_done", "level_up", "level_up"}));
}

// A bag with no room: the collect button closes the popup all the same and
// the player plays on, the rest left in the vein with a line saying so. A tap
// on the vein underfoot opens that rest again, to be taken once there is
// room; giving up is no answer to the loot popup.
TEST_F(MineLootTest, AFullBagsRestStaysInTheVeinAndATapOnItBringsItBack) {
    open(1, {"@O..O."});
    auto const filler = game::makeItemInstance(ItemType::WOOL_HAT, {});
    player().bag.assign(game::kMaxBagPieces, filler);
    mineVein(seedWithLines(5));
    auto const ruby = game::makeItemInstance(ItemType::RUBY, {0, 3, 0, 0});
    visit().loot = {{ItemType::COPPER_ORE, 2}, {ItemType::RUBY, 1}};
    visit().oreGems = {ruby};
    collectAll();
    EXPECT_EQ(visit().phase, MinePhase::Play);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"craft_done", "level_up"}));
    EXPECT_EQ(player().itemCount(ItemType::COPPER_ORE), 2);
    ASSERT_FALSE(view.hud.banners.empty());
    EXPECT_EQ(view.hud.banners.back().text, "Der Rest bleibt in der Ader.");
    draw("mine_rest.png");
    EXPECT_TRUE(layout().collectBtn.empty()) << "the popup is gone";
    tapOff(0, 0);
    EXPECT_EQ(sounds(), std::vector<std::string>{"complete"});
    EXPECT_EQ(visit().phase, MinePhase::Loot);
    EXPECT_EQ(visit().loot, (std::vector<std::pair<ItemType, int>>{{ItemType::RUBY, 1}}));
    draw();
    tapAt(layout().quitBtn);
    EXPECT_EQ(top(), "Mine");
    EXPECT_EQ(visit().phase, MinePhase::Loot);

    player().bag.pop_back();
    collectAll();
    EXPECT_EQ(player().bag.back(), ruby);
    EXPECT_TRUE(visit().veinRests.empty());
    EXPECT_EQ(visit().phase, MinePhase::Play);
    tapAt(layout().quitBtn);
    EXPECT_EQ(top(), "Below") << "in play, giving up still leaves the mine";
}

TEST_F(MineLootTest, LeavingAfterCompletionOrEjectionMovesTheEntrance) {
    auto const before = entrances();
    ASSERT_EQ(before.size(), 1u);
    open(1, {"@O...."});
    mineVein(3);
    collectAll();
    float const shownAt = 0.4f * static_cast<float>(visit().visitTotals.size()) + 1.0f;
    for (float t = 0; t < shownAt - 0.1f; t += 0.05f) view.update(0.05f);
    EXPECT_TRUE(layout().leaveBtn.empty()) << "not before " << shownAt << " s";
    for (int i = 0; i < 10; ++i) view.update(0.05f);
    game::gui::Rect const leave = layout().leaveBtn;
    ASSERT_FALSE(leave.empty());
    sounds();
    tapAt(leave);
    EXPECT_EQ(top(), "Mine") << "the button acts once a frame has shown it";
    draw();
    tapAt(leave);
    EXPECT_EQ(top(), "Below");
    EXPECT_EQ(sounds(), std::vector<std::string>{"ui_close"});
    auto const after = entrances();
    ASSERT_EQ(after.size(), 1u);
    EXPECT_NE(after, before) << "a new copper entrance stands elsewhere";

    open(1, {"@T"});
    player().health = 1;
    right();
    draw();
    tapAt(layout().effectCloseBtn);
    ASSERT_EQ(visit().phase, MinePhase::Ejected);
    EXPECT_EQ(layout().leaveBtn.x, 0.4f * kW);
    EXPECT_EQ(layout().leaveBtn.y, 0.7f * kH);
    tap(0.5f * kW, 0.73f * kH);
    EXPECT_EQ(top(), "Below");
    EXPECT_NE(entrances(), after);
}

// Pixels of the board: the background, the rock, a hidden trap and snake
// drawn exactly like floor, the buttons' colours with and without undo.
TEST_F(MineLootTest, TheBoardShowsHiddenHazardsAsFloorAndItsButtons) {
    open(1, {"########", "#@.....#", "#.T..S.#", "#....O.#", "#......#", "#......#", "#......#", "########"});
    std::vector<std::uint32_t> px = draw("mine_board.png");
    game::MineLayout const l = layout();
    EXPECT_EQ(at(px, 10, 700), 0xff120f0cu);
    auto cellPixel = [&](int cx, int cy, float fx, float fy) {
        return at(px, l.boardX + (static_cast<float>(cx) + fx) * l.cellSize,
                  l.boardY + (static_cast<float>(cy) + fy) * l.cellSize);
    };
    EXPECT_EQ(cellPixel(0, 0, 0.05f, 0.05f), 0xff322d28u);
    EXPECT_EQ(cellPixel(0, 0, 0.2f, 0.2f), 0xff413a32u);
    for (float fx : {0.05f, 0.2f, 0.5f, 0.9f})
        for (float fy : {0.05f, 0.3f, 0.62f, 0.9f}) {
            std::uint32_t const floor = cellPixel(3, 2, fx, fy);
            EXPECT_EQ(cellPixel(2, 2, fx, fy), floor) << "trap " << fx << ", " << fy;
            EXPECT_EQ(cellPixel(5, 2, fx, fy), floor) << "snake " << fx << ", " << fy;
        }
    EXPECT_EQ(cellPixel(3, 2, 0.5f, 0.62f), 0xff4b3e2cu);
    EXPECT_EQ(cellPixel(3, 2, 0.1f, 0.1f), 0xff554632u);
    EXPECT_EQ(at(px, 0.735f * kW, 0.025f * kH), 0xff32323cu) << "undo without a snapshot";
    EXPECT_EQ(at(px, 0.865f * kW, 0.025f * kH), 0xff78281eu);
    down();
    px = draw();
    EXPECT_EQ(at(px, 0.735f * kW, 0.025f * kH), 0xff50508cu);
}

TEST_F(MineLootTest, PushArrowsShowOnlyForPushesThatDoSomething) {
    auto hinted = [&](std::vector<std::string> const& rows) {
        open(1, rows);
        std::vector<std::uint32_t> const px = draw();
        // The hint's line at the bottom: any pixel brighter than the background.
        bool ink = false;
        for (int x = 300; x < 980 && !ink; ++x)
            for (int y = static_cast<int>(0.96f * kH); y < static_cast<int>(0.985f * kH); ++y)
                if (at(px, static_cast<float>(x), static_cast<float>(y)) != 0xff120f0cu) ink = true;
        view.states.pop();
        return ink;
    };
    EXPECT_TRUE(hinted({"#@C.#"}));
    EXPECT_TRUE(hinted({"#@CO#"}));
    EXPECT_TRUE(hinted({"#@CG#"}));
    EXPECT_FALSE(hinted({"#@C##"}));
    EXPECT_FALSE(hinted({"#@CT#"}));
    EXPECT_FALSE(hinted({"#@CC#"}));
}

// The phases drawn to PNG when TARROWBY_TEST_PICTURES names a folder; each
// must at least draw its own colours.
TEST_F(MineLootTest, EveryPhaseDraws) {
    open(1, {"########", "#@C..O.#", "#......#", "#.G..S.#", "#.F....#", "#..C...#", "#......#", "########"});
    std::vector<std::uint32_t> px = draw("mine_play.png");
    EXPECT_EQ(at(px, 0.5f * kW, 0.985f * kH), 0xff120f0cu);

    open(1, {"########", "#@O....#", "#......#", "########"});
    right();
    for (int i = 0; i < 25; ++i) view.update(0.05f);
    px = draw("mine_mining.png");
    EXPECT_EQ(at(px, 10, 700), 0xff070604u) << "the mining veil over the background";

    open(1, {"@O...."});
    mineVein(seedWithLines(5));
    for (int i = 0; i < 70; ++i) view.update(0.05f);  // 3.5 s
    px = draw("mine_loot.png");
    game::gui::Rect const c = layout().collectBtn;
    ASSERT_FALSE(c.empty());
    EXPECT_EQ(at(px, c.x, c.y + c.h / 2), 0xff50c83cu) << "the collect button's border";

    collectAll();
    for (int i = 0; i < 80; ++i) view.update(0.05f);
    px = draw("mine_complete.png");
    game::gui::Rect const l = layout().leaveBtn;
    ASSERT_FALSE(l.empty());
    EXPECT_EQ(at(px, l.x, l.y + l.h / 2), 0xff50c83cu) << "the leave button's border";

    open(1, {"@S...."});
    right();
    px = draw("mine_snake.png");
    game::gui::Rect const cont = layout().effectCloseBtn;
    EXPECT_EQ(at(px, cont.x + 1, cont.y + cont.h / 2), 0xff50dc50u);

    open(1, {"@G"});
    right();
    fight()->onLose();
    view.states.pop();
    px = draw("mine_ejected.png");
    EXPECT_EQ(at(px, 0.4f * kW + 2, 0.7f * kH + 2), 0xff3c6432u);
}

}  // namespace

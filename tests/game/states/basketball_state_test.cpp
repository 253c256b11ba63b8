// The basketball machine's screen at 1280 x 720: its panel and stake row,
// the silent stake, the court while aiming, a whole seeded game of five
// throws with a fixed frame time, the result and its again button, closing.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/rng.h"
#include "game/items/item_type.h"
#include "game/player.h"
#include "game/skills.h"
#include "game/states/states.h"
#include "gfx/gfx_test_env.h"
#include "gfx/input.h"
#include "i18n/i18n.h"
#include "betting_panel_geometry.h"
#include "panel_screen_fixture.h"
#include "play_screen_probes.h"

namespace {

using game::ItemType;

constexpr float kX = 76.8f, kY = 43.2f, kW = 1126.4f, kH = 633.6f, kU = 7.68f;
// Content top 131.136, 545.664 below it: the stake row at c + 0.65 a, 0.10 a high.
constexpr float kRowTop = 131.136f + 0.65f * 545.664f, kRowH = 0.10f * 545.664f;
// The court: 562.6368 x 468.864 from (358.68, 177.216); floor 0.15 of it up.
constexpr float kCourtL = 358.6816f, kCourtT = 177.216f, kCourtH = 468.864f;
constexpr float kFloorY = kCourtT + 0.85f * kCourtH;

struct BasketballScreenTest : screentest::PanelScreenTest {
    void SetUp() override {
        PanelScreenTest::SetUp();
        i18n::setLanguage("de");
        player().inventory.clear();
    }
    float stakeX(int i) const { return kX + (kW - (4 * 0.2f * kW + 3 * kU)) / 2.0f + i * (0.2f * kW + kU); }
    void down(float x, float y) {
        touch(input::kActionDown, x, y);
        touch(input::kActionUp, x, y);
    }
    std::string lastBanner() const { return view.hud.banners.empty() ? "" : view.hud.banners.back().text; }
};

TEST_F(BasketballScreenTest, TheStakeIsTakenSilentlyAndTheCourtIsDrawn) {
    view.states.push(game::makeBasketballState(view));
    EXPECT_EQ(sounds(), std::vector<std::string>{"ui_open"});
    EXPECT_EQ(top(), "Basketball");
    player().addItem(ItemType::COIN, 24);
    std::vector<std::uint32_t> p = draw("basketball_stake.png");
    EXPECT_EQ(at(p, kX + 10, kY + 300), 0xff1e120au);
    EXPECT_EQ(at(p, kX + 1, kY + 300), 0xffc87828u);
    EXPECT_LE(gfxtest::channelDiff(at(p, kX - 2, kY + 300), gfxtest::over(0xf0000000u, screentest::kGrey)), 2)
        << "the veil of 240";
    EXPECT_EQ(at(p, stakeX(0) + 4, kRowTop + 4), 0xff824614u);
    EXPECT_EQ(at(p, stakeX(1) + 4, kRowTop + kRowH - 4), 0xff372d23u) << "25 G is dimmed with 24 coins";

    down(stakeX(1) + 20, kRowTop + 20);
    EXPECT_EQ(lastBanner(), "Nicht genug Münzen!");
    EXPECT_EQ(player().itemCount(ItemType::COIN), 24);

    player().addItem(ItemType::COIN, 1);
    core::rng().engine().seed(4);
    down(stakeX(1) + 20, kRowTop + 20);
    EXPECT_EQ(player().itemCount(ItemType::COIN), 0);
    EXPECT_TRUE(sounds().empty()) << "no sound for the stake";

    p = draw("basketball_aim.png");
    EXPECT_EQ(at(p, kCourtL + 1.2f * kCourtH / 24.0f, kFloorY + 0.05f * kCourtH), 0xff784b23u)
        << "the floor between two joints";
    // Bricks 30.72 x 15.36 less 1.92 of mortar from the court's corner; the
    // second row half a brick back.
    struct Px {
        float x, y;
        std::uint32_t colour;
    };
    for (Px w : {Px{370, 185, 0xff372619u}, Px{388, 185, 0xff2d1e14u}, Px{370, 191, 0xff2d1e14u},
                 Px{365, 200, 0xff372619u}, Px{372, 200, 0xff2d1e14u}})
        EXPECT_EQ(at(p, w.x, w.y), w.colour) << w.x << "," << w.y;

    // A tap anywhere, also outside the panel, throws.
    down(20.0f, 700.0f);
    EXPECT_EQ(sounds(), std::vector<std::string>{"btn_click"});
    down(20.0f, 700.0f);
    EXPECT_TRUE(sounds().empty()) << "in flight taps do nothing";
}

TEST_F(BasketballScreenTest, AWholeGameOfFiveThrowsEndsOnTheResultWhoseButtonStartsOver) {
    view.states.push(game::makeBasketballState(view));
    player().addItem(ItemType::COIN, 100);
    draw();
    core::rng().engine().seed(21);
    down(stakeX(0) + 20, kRowTop + 20);
    sounds();
    bool inFlightPicture = false;
    bool ended = false;
    std::vector<std::string> heard;
    // Throws as soon as it may; a frame of 1/60 s; at most two minutes.
    for (int frame = 0; frame < 7200 && !ended; ++frame) {
        if (frame % 20 == 0) {
            std::vector<std::uint32_t> p = draw(!inFlightPicture && frame > 40 ? "basketball_flight.png" : nullptr);
            inFlightPicture = inFlightPicture || frame > 40;
            // The again button, 0.35 w wide at y + 0.72 h, once drawn.
            ended = at(p, kX + 0.5f * kW, kY + 0.72f * kH + 0.5f * kU) == 0xffc86e28u;
        }
        if (!ended) {
            down(20.0f, 700.0f);
            view.update(1.0f / 60.0f);
        }
        for (std::string const& s : sounds()) heard.push_back(s);
    }
    ASSERT_TRUE(ended);
    draw("basketball_result.png");
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "btn_click") >= 5, true) << "five throws";
    bool const won = std::find(heard.begin(), heard.end(), "slot_jackpot") != heard.end();
    int const xp = player().skills.get(game::SkillType::GAMBLING).xp;
    EXPECT_EQ(xp, won ? 25 : 8);
    EXPECT_EQ(player().itemCount(ItemType::COIN) > 90, won) << "a win pays";

    down(kX + 40.0f, kY + 40.0f);
    EXPECT_NE(at(draw(), stakeX(0) + 4, kRowTop + 4), 0xff824614u) << "only the again button starts over";
    down(kX + 0.5f * kW, kY + 0.72f * kH + 3 * kU);
    EXPECT_EQ(at(draw(), stakeX(0) + 4, kRowTop + 4), 0xff824614u);
}

TEST_F(BasketballScreenTest, AStrongGustShowsItsLabelOverTheWall) {
    // A seed whose first gust (the fourth draw after the stake's three) blows
    // right at more than 150 px/s.
    std::uint32_t seed = 1;
    for (;; ++seed) {
        core::Rng r(seed);
        for (int i = 0; i < 3; ++i) r.next();
        if ((r.nextFloat() - 0.5f) * 500.0f > 150.0f) break;
    }
    view.states.push(game::makeBasketballState(view));
    player().addItem(ItemType::COIN, 10);
    draw();
    core::rng().engine().seed(seed);
    down(stakeX(0) + 20, kRowTop + 20);
    for (int i = 0; i < 360; ++i) view.update(0.01f);  // past the longest first calm, 3.5 s
    std::vector<std::uint32_t> const p = draw("basketball_wind.png");
    std::uint32_t const label = at(p, kX + kW / 2, kCourtT + kU + 2);
    // The label's box over a brick or the mortar between them.
    EXPECT_TRUE(gfxtest::channelDiff(label, gfxtest::over(0xb4142850u, 0xff372619u)) <= 2 ||
                gfxtest::channelDiff(label, gfxtest::over(0xb4142850u, 0xff2d1e14u)) <= 2)
        << std::hex << label;
}

TEST_F(BasketballScreenTest, TheCloseButtonEndsTheGameAndTheStakeStaysTaken) {
    view.states.push(game::makeBasketballState(view));
    player().addItem(ItemType::COIN, 50);
    draw();
    down(stakeX(2) + 20, kRowTop + 20);
    draw();
    sounds();
    touch(input::kActionDown, screentest::kBetCloseX, screentest::kBetCloseY);
    draw();
    EXPECT_EQ(top(), "Below");
    EXPECT_EQ(sounds(), std::vector<std::string>{"ui_close"});
    EXPECT_EQ(player().itemCount(ItemType::COIN), 0);
    EXPECT_TRUE(view.hud.banners.empty());
}

}  // namespace

// The morris machine's fuse game at 1280 x 720 (9 x 9): the stake screen,
// presses timed into uncovering or flagging, releases off the pressed cell,
// seeded games won and lost by taps, the levels and their achievements.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/rng.h"
#include "game/fuse_game.h"
#include "game/items/item_type.h"
#include "game/player.h"
#include "game/skills.h"
#include "game/states/states.h"
#include "gfx/gfx_test_env.h"
#include "gfx/input.h"
#include "i18n/i18n.h"
#include "panel_screen_fixture.h"
#include "play_screen_probes.h"

namespace {

using game::ItemType;

constexpr float kX = 76.8f, kY = 43.2f, kW = 1126.4f, kH = 633.6f, kU = 7.68f;
constexpr float kC = 131.136f, kA = kY + kH - kC;
// The 9 x 9 grid, ending 7u above the panel's bottom so the count line
// under it has its own room: cells of 51.6693 from (407.488, 158.016).
constexpr float kZ = 465.024f / 9.0f, kGridL = 407.488f, kGridT = 158.016f;

struct MorrisScreenTest : screentest::PanelScreenTest {
    std::uint32_t seed = 5;
    game::FuseGame twin;  // the layout the seed lays for a first uncovering

    void SetUp() override {
        PanelScreenTest::SetUp();
        i18n::setLanguage("de");
        player().inventory.clear();
        view.states.push(game::makeMorrisState(view));
        draw();
        sounds();
    }
    float stakeX(int i) const { return kX + (kW - (4 * 0.2f * kW + 3 * kU)) / 2.0f + i * (0.2f * kW + kU); }
    float cellX(int c) const { return kGridL + (c % 9 + 0.5f) * kZ; }
    float cellY(int c) const { return kGridT + (c / 9 + 0.5f) * kZ; }
    void down(float x, float y) { touch(input::kActionDown, x, y); }
    void up(float x, float y) { touch(input::kActionUp, x, y); }
    void tapCell(int c) {
        down(cellX(c), cellY(c));
        up(cellX(c), cellY(c));
    }
    // Stakes 10 G and learns where the seed puts the bombs for a first
    // uncovering of `first` at `level`.
    void stake(int level, int first) {
        down(stakeX(0) + 20, kC + 0.40f * kA + 20);
        up(stakeX(0) + 20, kC + 0.40f * kA + 20);
        draw();
        core::rng().engine().seed(seed);
        core::Rng r(seed);
        game::startFuse(twin, 9, 9, game::fuseBombCount(level, 9, 9), 10);
        game::layFuseBombs(twin, first, r);
        sounds();
    }
    std::uint32_t cellPixel(int c) { return at(draw(), kGridL + (c % 9) * kZ + 0.5f * kU + 8, cellY(c)); }
    void winGame(int level) {
        stake(level, 40);
        tapCell(40);
        for (int c = 0; c < 81; ++c)
            if (twin.cells[c] >= 0) tapCell(c);
    }
    void continueTap(float wait) {
        view.update(wait);
        down(640, 700);
        up(640, 700);
    }
};

TEST_F(MorrisScreenTest, APressUncoversBeforeAThirdOfASecondAndFlagsFromThere) {
    player().addItem(ItemType::COIN, 10);
    std::vector<std::uint32_t> p = draw("fuse_stake.png");
    EXPECT_EQ(at(p, kX + 10, kY + 300), 0xff191e14u);
    EXPECT_EQ(at(p, kX + 1, kY + 300), 0xff508c3cu);
    EXPECT_EQ(at(p, stakeX(0) + 4, kC + 0.40f * kA + 4), 0xff325028u);
    EXPECT_EQ(at(p, stakeX(1) + 4, kC + 0.40f * kA + 4), 0xff2d3228u) << "25 G dimmed";
    stake(1, 40);
    EXPECT_EQ(player().itemCount(ItemType::COIN), 0);
    EXPECT_EQ(cellPixel(40), 0xff505f46u) << "covered";

    // Flags go on before the first uncovering, and the first flag's cell
    // stays shut.
    down(cellX(0), cellY(0));
    view.update(0.35f);
    EXPECT_EQ(sounds(), std::vector<std::string>{"btn_click"});
    up(cellX(0), cellY(0));
    EXPECT_TRUE(sounds().empty()) << "the release of a flagging press does nothing";
    p = draw();
    EXPECT_EQ(at(p, cellX(0) + 0.1f * kZ, kGridT + 0.3f * kZ), 0xffdc3228u) << "the flag";

    // Held 0.34 s the press still uncovers; released beside the cell it does not.
    down(cellX(40), cellY(40));
    up(cellX(41), cellY(41));
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(cellPixel(40), 0xff505f46u);
    down(cellX(40), cellY(40));
    view.update(0.34f);
    up(cellX(40), cellY(40));
    EXPECT_EQ(sounds(), std::vector<std::string>{"btn_click"});
    EXPECT_EQ(cellPixel(40), 0xff374132u) << "uncovered, a 0";
    EXPECT_EQ(cellPixel(30), 0xff374132u) << "its block opened";
    draw("fuse_flags.png");
}

TEST_F(MorrisScreenTest, WinsRaiseTheLevelAndUnlockFuseFiveABombResetsIt) {
    player().addItem(ItemType::COIN, 1000);
    for (int level = 1; level <= 4; ++level) {
        int const before = player().itemCount(ItemType::COIN);
        winGame(level);
        ASSERT_EQ(player().itemCount(ItemType::COIN), before + 10) << "won level " << level;
        if (level == 1) draw("fuse_won.png");
        continueTap(1.4f);
        EXPECT_FALSE(view.achievements.isUnlocked("fuse_5"));
        continueTap(0.2f);
        seed += 7;
    }
    EXPECT_TRUE(view.achievements.isUnlocked("fuse_5"));
    EXPECT_FALSE(view.achievements.isUnlocked("fuse_10"));

    stake(5, 40);
    tapCell(40);
    int bomb = 0;
    while (twin.cells[bomb] >= 0) ++bomb;
    sounds();
    tapCell(bomb);
    EXPECT_EQ(sounds(), std::vector<std::string>{"arcade_lose"});
    EXPECT_EQ(view.hud.banners.back().text, "💥 Bombe getroffen! -10 G");
    draw("fuse_lost.png");
    continueTap(1.6f);
    // Level 1 again, laid with its 10 bombs: the taps of a level-1 win clear it.
    int const before = player().itemCount(ItemType::COIN);
    winGame(1);
    EXPECT_EQ(player().itemCount(ItemType::COIN), before + 10);
}

}  // namespace

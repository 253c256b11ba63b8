// The slot machine's screen at 1280 x 720: its panel and stake row, a seeded
// spin with the STOP buttons inert during the start-up, a jackpot, the
// result button after 1.2 s, and closing mid-spin.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/rng.h"
#include "game/items/item_type.h"
#include "game/player.h"
#include "game/states/states.h"
#include "gfx/gfx_test_env.h"
#include "gfx/input.h"
#include "i18n/i18n.h"
#include "betting_panel_geometry.h"
#include "panel_screen_fixture.h"
#include "play_screen_probes.h"

namespace {

using game::ItemType;

// Plays the slot machine through touches and timed updates, checking pixels, sounds, banners and
// the coin count after each stage. The fixture opens the screen in German with an empty inventory,
// so coin counts are exact. Reading the sounds also empties the list, which is why some calls
// discard the result before the next check. One test goes from stake to jackpot and back to the
// stake row; the other leaves while the reels turn.
constexpr float kX = 76.8f, kY = 43.2f, kW = 1126.4f, kH = 633.6f, kU = 7.68f;
// Stake buttons 202.752 x 53.76 from (211.456, 537.408), 2u apart.
constexpr float kBetL = 211.456f, kBetT = 537.408f, kBetW = 202.752f, kBetH = 53.76f;
// Machine body 844.8 x 215.424 at (217.6, 207.936); border 9.6, reel gap 19.2.
constexpr float kBodyL = 217.6f, kBodyT = 207.936f, kBodyW = 844.8f, kBodyH = 215.424f;
constexpr float kB = 9.6f, kG = 19.2f;
// Four gaps frame three reels: (844.8 - 19.2 - 76.8) / 3 = 249.6 wide, with left edges at 246.4,
// 515.2 and 784.
constexpr float kReelW = (kBodyW - 2 * kB - 4 * kG) / 3, kReelT = kBodyT + kB + 1.5f * kU;
constexpr float kReelH = kBodyH - 2 * kB - 3 * kU;

struct SlotMachineScreenTest : screentest::PanelScreenTest {
    void SetUp() override {
        PanelScreenTest::SetUp();
        i18n::setLanguage("de");
        player().inventory.clear();
        view.states.push(game::makeSlotMachineState(view));
    }
    float reelL(int i) const { return kBodyL + kB + kG + i * (kReelW + kG); }
    // The centre of reel i's STOP button.
    void tapStop(int i) { touch(input::kActionDown, reelL(i) + kReelW / 2, kReelT + kReelH + 6 * kU + 2.5f * kU); }
    // A seed whose three draws mod 6 are all equal.
    static std::uint32_t jackpotSeed() {
        for (std::uint32_t s = 1;; ++s) {
            core::Rng r(s);
            std::uint32_t const a = r.next() % 6, b = r.next() % 6, c = r.next() % 6;
            if (a == b && b == c) return s;
        }
    }
};

TEST_F(SlotMachineScreenTest, StakeRowStopButtonsAndAJackpot) {
    EXPECT_EQ(sounds(), std::vector<std::string>{"ui_open"});
    // Added after the screen opened, so the stake row must follow the current balance. 25 coins
    // cover the first two stakes but not the third.
    player().addItem(ItemType::COIN, 25);
    std::vector<std::uint32_t> p = draw("slot_stake.png");
    EXPECT_EQ(at(p, kX + 10, kY + 200), 0xff190c0cu);
    EXPECT_EQ(at(p, kX + 1, kY + 200), 0xffb42828u);
    EXPECT_EQ(at(p, kBetL + 4, kBetT + 0.5f * kU), 0xffc83c3cu) << "the strip of an affordable stake";
    EXPECT_EQ(at(p, kBetL + 4, kBetT + kBetH - 3), 0xff822828u);
    EXPECT_EQ(at(p, kBetL + 2 * (kBetW + 2 * kU) + 4, kBetT + kBetH - 3), 0xff372d2du) << "50 is too much";
    EXPECT_EQ(at(p, kBetL + kBetW + kU, kBetT + kBetH - 3), 0xff190c0cu) << "the gap";

    // The refused press must show the banner, stay silent and leave the 25 coins for the next
    // stake.
    touch(input::kActionDown, kBetL + 2 * (kBetW + 2 * kU) + 20, kBetT + 20);
    EXPECT_EQ(view.hud.banners.back().text, "Nicht genug Münzen!");
    EXPECT_TRUE(sounds().empty());

    // Seeded right before the press, since any draw in between would shift the sequence.
    core::rng().engine().seed(jackpotSeed());
    touch(input::kActionDown, kBetL + kBetW + 2 * kU + 20, kBetT + 20);
    EXPECT_EQ(player().itemCount(ItemType::COIN), 0);
    EXPECT_EQ(sounds(), std::vector<std::string>{"slot_spin"});
    p = draw("slot_starting.png");
    EXPECT_EQ(at(p, reelL(0) + 0.05f * kReelW + 4, kReelT + kReelH + 6 * kU + 4), 0xff3c3232u) << "STOP dimmed in the start-up";
    tapStop(0);
    EXPECT_TRUE(sounds().empty()) << "no STOP in the first 0.8 s";

    // Together 1 s, past the 0.8 s in which STOP is inert.
    view.update(0.5f);
    view.update(0.5f);
    p = draw();
    EXPECT_EQ(at(p, reelL(0) + 0.05f * kReelW + 4, kReelT + kReelH + 6 * kU + 0.5f * kU), 0xffdc5050u) << "STOP armed";
    tapStop(0);
    EXPECT_EQ(sounds(), std::vector<std::string>{"btn_click"});
    // One second in small steps lets reel 0 come to rest; the sounds made on the way are then
    // dropped so that the next tap is judged alone.
    for (int i = 0; i < 100; ++i) view.update(0.01f);
    sounds();
    draw("slot_one_stopped.png");
    tapStop(0);
    EXPECT_TRUE(sounds().empty()) << "a stopped reel has no button";

    // Six more seconds without a tap: the other two reels must stop by themselves and the result
    // must appear.
    for (int i = 0; i < 600; ++i) view.update(0.01f);
    std::vector<std::string> const heard = sounds();
    // Fatal on failure, because back() on an empty vector is undefined.
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), "slot_jackpot");
    // The stake had emptied the purse, so any coin here is winnings.
    EXPECT_GT(player().itemCount(ItemType::COIN), 0);
    p = draw("slot_jackpot.png");
    // The result button after 1.2 s: 0.35 w at y + 0.88 h.
    float const againL = kX + 0.325f * kW, againT = kY + 0.88f * kH;
    EXPECT_EQ(at(p, againL + 4, againT + 3 * kU), 0xff822828u);
    touch(input::kActionDown, againL + 20, againT + 20);
    // The first stake button in its affordable colour shows that the stake row has returned.
    EXPECT_EQ(at(draw(), kBetL + 4, kBetT + kBetH - 3), 0xff822828u) << "back at the stake screen";
}

TEST_F(SlotMachineScreenTest, ClosingMidSpinKeepsTheStakeAndPaysNothing) {
    player().addItem(ItemType::COIN, 10);
    draw();
    touch(input::kActionDown, kBetL + 20, kBetT + 20);
    draw();
    // Past the start-up but before any reel was stopped by hand, so closing interrupts a running
    // spin.
    view.update(1.0f);
    sounds();
    touch(input::kActionDown, screentest::kBetCloseX, screentest::kBetCloseY);
    draw();
    EXPECT_EQ(top(), "Below");
    EXPECT_EQ(sounds(), std::vector<std::string>{"ui_close"});
    // The stake of 10 was taken at the press; zero means neither a refund nor a prize followed.
    EXPECT_EQ(player().itemCount(ItemType::COIN), 0);
    EXPECT_TRUE(view.hud.banners.empty());
}

}  // namespace

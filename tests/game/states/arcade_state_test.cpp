// The arcade machine's pairs game at 1280 x 720: the panel and stake row of
// the betting frame, the board laid out from the card count, a seeded game
// played by taps through its preview, mismatches, win and loss, the levels,
// and closing in the middle of a game.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/rng.h"
#include "game/items/item_type.h"
#include "game/pairs_game.h"
#include "game/player.h"
#include "game/skills.h"
#include "game/states/betting_frame.h"
#include "game/states/states.h"
#include "gfx/gfx_test_env.h"
#include "gfx/input.h"
#include "i18n/i18n.h"
#include "betting_panel_geometry.h"
#include "panel_screen_fixture.h"
#include "play_screen_probes.h"

namespace {

using game::ItemType;

// The panel: 1126.4 x 633.6 at (76.8, 43.2); u = 7.68.
constexpr float kX = 76.8f, kY = 43.2f, kW = 1126.4f, kH = 633.6f, kU = 7.68f;

// A rectangle in screen pixels, used for stake buttons and the result hint as well as for cards.
// Taps go to its centre.
struct CardBox {
    float x, y, w, h;
    float cx() const { return x + w / 2.0f; }
    float cy() const { return y + h / 2.0f; }
};

// Plays the game through the screen's own input. The layout is worked out here a second time from
// the panel constants, and the deal is learned by seeding a twin generator, so a test knows where
// each card lies and which face it hides. A change to the screen's layout or to its draws has to
// be repeated here.
struct ArcadeScreenTest : screentest::PanelScreenTest {
    std::uint32_t seed = 11;
    std::vector<int> faces;  // of the game on the table, as the seed deals it

    // German is set because the banners are compared word for word; the emptied inventory makes
    // every coin count exact.
    void SetUp() override {
        PanelScreenTest::SetUp();
        i18n::setLanguage("de");
        player().inventory.clear();
    }
    // Reading the sounds at the end discards the opening sound, so a test's next check sees just
    // what it caused itself.
    void open() {
        view.states.push(game::makeArcadeState(view));
        draw();
        sounds();
    }
    void step(float dt) { view.update(dt); }
    std::string lastBanner() const { return view.hud.banners.empty() ? "" : view.hud.banners.back().text; }
    float lineWidth() const { return std::min(0.3f * kU, 0.8f * view.uiUnit); }
    // The button size is 0.06 of the panel height, 38.016, as that lies between 4u and 7u. With a
    // border of 3.84 the content starts at 43.2 + 3.84 + 7.68 + 38.016 + 38.4 = 131.136.
    float contentTop() const {
        float const border = std::min(0.5f * kU, 1.5f * view.uiUnit);
        float const close = std::max(4 * kU, std::min(0.06f * kH, 7 * kU));
        return kY + border + kU + close + 5.0f * kU;
    }
    // Stake button i (10, 25, 50, 100 G) as the frame lays it.
    CardBox stakeButton(int i) const {
        // Four buttons of 225.28 and three gaps of 7.68 make a row 924.16 wide, centred in the
        // panel, so the first starts at x = 177.92.
        float const c = contentTop();
        float const a = kY + kH - c;
        float const bw = 0.2f * kW;
        float const left = kX + (kW - (4 * bw + 3 * kU)) / 2.0f;
        return {left + static_cast<float>(i) * (bw + kU), c + 0.40f * a, bw, 0.14f * a};
    }
    // Card i of n: the column count of 3..6 with the strictly largest cell.
    CardBox card(int i, int n) const {
        float const g = lineWidth();
        float const aw = 0.9f * kW, ah = 0.62f * kH;
        int q = 3;
        float best = -1;
        for (int cols = 3; cols <= 6; ++cols) {
            // Rounds up, so a partly filled row counts: 8 cards in 3 columns need 3 rows.
            int const rows = (n + cols - 1) / cols;
            float const s = std::min((aw - (cols - 1) * g) / cols, (ah - (rows - 1) * g) / rows);
            // On a tie the smaller column count stays. For 8 cards, 4 and 5 columns both give a
            // cell of about 195, limited by the height of two rows, so the board has 4.
            if (s > best) best = s, q = cols;
        }
        int const r = (n + q - 1) / q;
        float const cw = (aw - (q - 1) * g) / q;
        // A card is at most 1.4 times as high as wide and may be flatter: with 8 cards the two
        // rows limit the height to about 195 while the width is about 252.
        float const ch = std::min(1.4f * cw, (ah - (r - 1) * g) / r);
        float const left = kX + (kW - (q * cw + (q - 1) * g)) / 2.0f;
        float const top = kY + 0.2f * kH + (ah - (r * ch + (r - 1) * g)) / 2.0f;
        // A short last row stays at the left edge. Fourteen cards lie 5, 5 and 4, the four under
        // the first four columns.
        return {left + (i % q) * (cw + g), top + (i / q) * (ch + g), cw, ch};
    }
    void tapAt(CardBox const& b) { touch(input::kActionDown, b.cx(), b.cy()); touch(input::kActionUp, b.cx(), b.cy()); }
    // Stakes button i with the rng seeded, learning the deal of `pairs` pairs.
    void stakeSeeded(int i, int pairs) {
        // Seeding must come right before the tap, since any draw in between would shift the real
        // deal away from the twin's. `pairs` must match the current level, because the size of
        // `faces` also decides where the cards are tapped.
        core::rng().engine().seed(seed);
        core::Rng twin(seed);
        game::PairsGame g;
        game::dealPairs(g, pairs, 1.0f, 0, 3, twin);
        faces = g.cards;
        tapAt(stakeButton(i));
    }
    // Gives the other card with the same face, or -1 if there is none. The faces are dealt in
    // pairs, so at most one card fits.
    int partnerOf(int i) const {
        for (int j = 0; j < static_cast<int>(faces.size()); ++j)
            if (j != i && faces[j] == faces[i]) return j;
        return -1;
    }
    int strangerOf(int i) const {
        for (int j = 0; j < static_cast<int>(faces.size()); ++j)
            if (faces[j] != faces[i]) return j;
        return -1;
    }
    // Lays the board out and lets the preview pass.
    void pastPreview() {
        draw();
        // The two steps add up to 1.75 s. At 1.25 s taps are still ignored, as the preview test
        // shows.
        step(1.5f);
        step(0.25f);
        draw();
        sounds();
    }
    void tapCard(int i) { tapAt(card(i, static_cast<int>(faces.size()))); }
    // Needs no time steps, because a matching pair doesn't block the next tap as a mismatch does.
    // Cards already found are skipped, so every card is tapped once.
    void findAllPairs() {
        std::vector<bool> done(faces.size(), false);
        for (int i = 0; i < static_cast<int>(faces.size()); ++i) {
            if (done[i]) continue;
            int const j = partnerOf(i);
            done[i] = done[j] = true;
            tapCard(i);
            tapCard(j);
        }
    }
    // The point lies below both the stake row and the result hint, so the tap that leaves the
    // result can't also place a stake.
    void resultTap(float after) {
        step(after);
        touch(input::kActionDown, 640.0f, 600.0f);
        touch(input::kActionUp, 640.0f, 600.0f);
    }
    // Draws a new frame on every call; several probes of one moment should share a single draw()
    // instead.
    std::uint32_t px(float x, float y) { return at(draw(), x, y); }
};

TEST_F(ArcadeScreenTest, ThePanelAndTheStakeRowFollowTheCoins) {
    view.states.push(game::makeArcadeState(view));
    EXPECT_EQ(sounds(), std::vector<std::string>{"ui_open"});
    EXPECT_EQ(top(), "Arcade");
    // One coin short of the cheapest stake, so all four buttons must be dimmed.
    player().addItem(ItemType::COIN, 9);
    std::vector<std::uint32_t> p = draw("arcade_stake_9.png");
    EXPECT_EQ(at(p, kX + 10, kY + 300), 0xff140f1eu) << "the body";
    EXPECT_EQ(at(p, kX + 1, kY + 300), 0xff783cb4u) << "the border";
    EXPECT_EQ(at(p, kX + kW - 1, kY + kH - 1), 0xff783cb4u);
    // Two pixels outside the panel the veil is blended over the grey behind it, and the tolerance
    // allows for rounding in that blend.
    EXPECT_LE(gfxtest::channelDiff(at(p, kX - 2, kY + 300), gfxtest::over(0xbe000000u, screentest::kGrey)), 2)
        << "the veil of 190";
    EXPECT_LE(gfxtest::channelDiff(at(p, kX + 20, kY - 2), gfxtest::over(0xbe000000u, screentest::kGrey)), 2);
    for (int i = 0; i < 4; ++i) {
        CardBox const b = stakeButton(i);
        EXPECT_EQ(at(p, b.x + 4, b.y + 4), 0xff322d37u) << "dimmed " << i;
        EXPECT_EQ(at(p, b.x + b.w - 4, b.y + b.h - 4), 0xff322d37u) << i;
    }
    EXPECT_EQ(at(p, stakeButton(0).x - 3, stakeButton(0).cy()), 0xff140f1eu) << "left of the row";
    EXPECT_EQ(at(p, stakeButton(0).x + stakeButton(0).w + 0.5f * kU, stakeButton(0).cy()), 0xff140f1eu) << "the gap";

    for (int i = 0; i < 4; ++i) {
        // Cleared on each pass, so the banner found afterwards must come from this tap and not
        // from the button before.
        view.hud.banners.clear();
        tapAt(stakeButton(i));
        EXPECT_EQ(lastBanner(), "Nicht genug Münzen!") << i;
        EXPECT_EQ(player().itemCount(ItemType::COIN), 9);
    }
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(px(stakeButton(0).x + 4, stakeButton(0).y + 4), 0xff322d37u) << "still the stake screen";

    // 25 coins light the first two.
    player().addItem(ItemType::COIN, 16);
    p = draw();
    EXPECT_EQ(at(p, stakeButton(0).x + 4, stakeButton(0).y + 4), 0xff503282u);
    // 9 + 16 coins are exactly the second stake, so a button lights up at equality.
    EXPECT_EQ(at(p, stakeButton(1).x + 4, stakeButton(1).y + 4), 0xff503282u);
    EXPECT_EQ(at(p, stakeButton(2).x + 4, stakeButton(2).y + 4), 0xff322d37u);
    player().addItem(ItemType::COIN, 5000);
    draw("arcade_stake_many.png");
    // A tap between two buttons stakes nothing.
    touch(input::kActionDown, stakeButton(0).x + stakeButton(0).w + 0.5f * kU, stakeButton(0).cy());
    EXPECT_EQ(player().itemCount(ItemType::COIN), 5025);
    EXPECT_TRUE(sounds().empty());
}

TEST_F(ArcadeScreenTest, TheMultiplierLineShowsOneDecimalWithTheLanguagesMark) {
    auto line = [&] {
        return i18n::tr("arcade.rule_win", "Gewinn: ×{{mult}}  •  🎰 Skill Lv{{lv}}", game::bettingMultiplierArgs(view));
    };
    EXPECT_EQ(line(), "Gewinn: ×2,0  •  🎰 Skill Lv0");
    // 50000 xp makes level 50, which raises the multiplier from 2.0 to 2.5.
    player().skills.get(game::SkillType::GAMBLING).xp = 20 * 50 * 50;
    EXPECT_EQ(line(), "Gewinn: ×2,5  •  🎰 Skill Lv50");
}

TEST_F(ArcadeScreenTest, ExactlyTheStakeLeavesNoCoinsAndDealsFourPairsFaceUp) {
    open();
    player().addItem(ItemType::COIN, 25);
    stakeSeeded(1, 4);
    EXPECT_EQ(player().itemCount(ItemType::COIN), 0);
    EXPECT_EQ(sounds(), std::vector<std::string>{"btn_click"});
    std::vector<std::uint32_t> p = draw("arcade_preview.png");
    for (int i = 0; i < 8; ++i) {
        CardBox const b = card(i, 8);
        EXPECT_EQ(at(p, b.x + 0.75f * kU + 3, b.y + 0.75f * kU + 3), 0xfff0ebdcu) << "face up " << i;
        EXPECT_EQ(at(p, b.x + 2, b.y + 2), 0xff3c3250u) << "its border " << i;
    }
    // Four columns: the fifth card starts the second row.
    EXPECT_LT(std::fabs(card(4, 8).x - card(0, 8).x), 0.01f);
    // Taps during the preview turn nothing.
    tapCard(0);
    EXPECT_TRUE(sounds().empty());
    // Still inside the preview at 1.25 s; the further 0.5 s below ends it.
    step(1.25f);
    tapCard(0);
    EXPECT_TRUE(sounds().empty());
    step(0.5f);
    p = draw();
    for (int i = 0; i < 8; ++i) {
        CardBox const b = card(i, 8);
        EXPECT_EQ(at(p, b.x + 2, b.y + 2), 0xff503282u) << "face down " << i;
        EXPECT_EQ(at(p, b.x + 0.2f * b.w, b.y + 0.2f * b.h), 0xff6441a0u) << i;
        // Going in from the corner the colour changes at a fifth of the card and is back at three
        // tenths, so the lighter part is a band and not a filled middle.
        EXPECT_EQ(at(p, b.x + 0.3f * b.w, b.y + 0.3f * b.h), 0xff503282u) << i;
    }
}

TEST_F(ArcadeScreenTest, AMismatchShowsForALittleAndTheThirdLosesTheStake) {
    open();
    player().addItem(ItemType::COIN, 100);
    stakeSeeded(2, 4);
    pastPreview();
    int const a = 0, b = strangerOf(0);
    for (int miss = 1; miss <= 2; ++miss) {
        tapCard(a);
        tapCard(b);
        EXPECT_EQ(sounds(), (std::vector<std::string>{"card_flip", "card_flip", "miss"}));
        std::vector<std::uint32_t> p = draw(miss == 1 ? "arcade_mismatch.png" : nullptr);
        EXPECT_EQ(at(p, card(a, 8).x + 0.75f * kU + 3, card(a, 8).y + 0.75f * kU + 3), 0xfff0ebdcu);
        tapCard(partnerOf(a));
        EXPECT_TRUE(sounds().empty()) << "taps wait while the pair is on show";
        // The pair is still on show after 0.75 s and has turned back by 0.875 s, which brackets
        // the delay from both sides.
        step(0.75f);
        tapCard(partnerOf(a));
        EXPECT_TRUE(sounds().empty());
        step(0.125f);
        EXPECT_EQ(px(card(a, 8).x + 2, card(a, 8).y + 2), 0xff503282u) << "turned back";
    }
    tapCard(a);
    tapCard(b);
    // The third miss ends the game at once: the loss sound follows the miss without any time
    // passing.
    EXPECT_EQ(sounds(), (std::vector<std::string>{"card_flip", "card_flip", "miss", "arcade_lose"}));
    EXPECT_EQ(lastBanner(), "Memory verloren! -50 G");
    EXPECT_EQ(player().itemCount(ItemType::COIN), 50);
    EXPECT_EQ(player().skills.get(game::SkillType::GAMBLING).xp, 8);
    draw("arcade_lost.png");

    // The result holds taps for 1.5 s; then the stake screen is back at level 1.
    resultTap(1.4f);
    EXPECT_NE(px(stakeButton(0).x + 4, stakeButton(0).y + 4), 0xff503282u);
    // The clock keeps running after the ignored tap, so 1.4 + 0.2 = 1.6 s is past the hold.
    resultTap(0.2f);
    EXPECT_EQ(px(stakeButton(0).x + 4, stakeButton(0).y + 4), 0xff503282u);
    stakeSeeded(0, 4);
    pastPreview();
    findAllPairs();
    // 50 coins less the stake of 10, plus a payout of 20. The taps were laid out for four pairs,
    // so a level carried over would miss the cards.
    EXPECT_EQ(player().itemCount(ItemType::COIN), 60) << "level 1 again deals four pairs";
}

TEST_F(ArcadeScreenTest, WinsRaiseTheLevelUpToTenPairsAndUnlockMemoryTenAtLevelTen) {
    open();
    player().addItem(ItemType::COIN, 1000);
    for (int level = 1; level <= 9; ++level) {
        // Level 1 has 4 pairs and level 7 reaches 10, where levels 8 and 9 stay.
        int const pairs = std::min(10, level + 3);
        stakeSeeded(0, pairs);
        // Moves on after the stake has used the seed, giving the next level another seed.
        seed += 3;
        pastPreview();
        // Read after the stake was taken, so the rise of 20 is the whole payout of a 10 G stake,
        // not the net gain.
        int const before = player().itemCount(ItemType::COIN);
        findAllPairs();
        ASSERT_EQ(player().itemCount(ItemType::COIN), before + 20) << "won level " << level;
        if (level == 7) draw("arcade_won_7.png");
        // Also holds right after the ninth win: the unlock comes with leaving that result for
        // level ten, not with the payout.
        EXPECT_FALSE(view.achievements.isUnlocked("memory_10"));
        resultTap(1.6f);
    }
    EXPECT_TRUE(view.achievements.isUnlocked("memory_10"));
}

TEST_F(ArcadeScreenTest, TheLastPairPaysAtOnceAndTheResultHoldsTapsForASecondAndAHalf) {
    player().skills.get(game::SkillType::GAMBLING).xp = 20 * 50 * 50;
    open();
    player().addItem(ItemType::COIN, 25);
    stakeSeeded(1, 4);
    pastPreview();
    findAllPairs();
    // 25 * 2.5 is 62.5 and the half coin is dropped. The banner names the full payout, without
    // subtracting the stake.
    EXPECT_EQ(lastBanner(), "Memory gewonnen! +62 G");
    EXPECT_EQ(player().itemCount(ItemType::COIN), 62);
    std::vector<std::uint32_t> p = draw("arcade_won.png");
    CardBox const hint{kX + 0.35f * kW, kY + 0.72f * kH, 0.3f * kW, 8 * kU};
    EXPECT_EQ(at(p, hint.x + 4, hint.y + 8), 0xff140f1eu) << "no hint yet";
    resultTap(1.4f);
    p = draw();
    EXPECT_EQ(at(p, hint.x + 4, hint.y + 8), 0xff140f1eu) << "no hint at 1.4 s";
    EXPECT_EQ(at(p, stakeButton(0).x + 4, stakeButton(0).y + 4), 0xff140f1eu) << "the tap at 1.4 s did nothing";
    step(0.2f);
    p = draw("arcade_won_hint.png");
    EXPECT_EQ(at(p, hint.x + 4, hint.y + 8), 0xff503282u) << "the hint after 1.5 s";
    EXPECT_EQ(at(p, hint.x + 4, hint.y + 0.5f), 0xff8c64c8u) << "its strip";
    // No more time is needed: once the hint shows, a tap returns to the stake row.
    resultTap(0.0f);
    EXPECT_EQ(px(stakeButton(0).x + 4, stakeButton(0).y + 4), 0xff503282u);
}

TEST_F(ArcadeScreenTest, ClosingMidGameKeepsTheStakeAndReopeningStartsOver) {
    open();
    player().addItem(ItemType::COIN, 100);
    stakeSeeded(3, 4);
    pastPreview();
    // Leaves one card open, so closing happens in the middle of a pair.
    tapCard(0);
    sounds();
    view.hud.banners.clear();
    // The games take no keys: Escape and Back leave the game on.
    for (int key : {111, 4}) {
        EXPECT_FALSE(view.onKeyDown(key));
        EXPECT_EQ(top(), "Arcade");
    }
    // The press alone closes the screen; no release is sent.
    touch(input::kActionDown, screentest::kBetCloseX, screentest::kBetCloseY);
    view.update(0.0f);
    draw();
    EXPECT_EQ(top(), "Below");
    EXPECT_EQ(sounds(), std::vector<std::string>{"ui_close"});
    EXPECT_TRUE(view.hud.banners.empty());
    EXPECT_EQ(player().itemCount(ItemType::COIN), 0);
    // An abandoned game earns no xp, unlike a lost one, which gives 8.
    EXPECT_EQ(player().skills.get(game::SkillType::GAMBLING).xp, 0);

    open();
    // The first stake button is lit only if 10 coins are there, and the closed game took them all.
    player().addItem(ItemType::COIN, 10);
    EXPECT_EQ(px(stakeButton(0).x + 4, stakeButton(0).y + 4), 0xff503282u) << "the stake screen";
}

}  // namespace

// Fishing at a water tile: catches per spot and cast times by rod and level,
// catches drawn from the one table with the process generator, the banners,
// bookings and experience of a catch, the rest and the bite, rod wear and
// breakage, presses, a rod taken away or a better one put in, and the road
// from a press on water through the play screen.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/rng.h"
#include "game/fishing_rods.h"
#include "game/items/item_type.h"
#include "game/states/playing_state.h"
#include "game/states/states.h"
#include "game/states/play_screen_probes.h"
#include "game/substates/fishing_sub_state.h"
#include "game/view/game_view.h"
#include "game/world/world.h"
#include "gfx/input.h"

namespace {

using game::FishingSubState;
using game::ItemType;
using game::SkillType;

// The tile size the view arrives at for 1280 x 768. SetUp checks it, because the pixel positions
// in these tests are worked out from it.
constexpr int kT = 48;
constexpr std::uint32_t kInfo = 0xffffe650u;
constexpr std::uint32_t kLevelUp = 0xffffd700u;
constexpr ItemType kFish[] = {ItemType::FISH_SMALL, ItemType::FISH_MEDIUM, ItemType::FISH_LARGE,
                              ItemType::FISH_RARE};

// Water from column 14 on in a grass world of 32 x 32 tiles; the player
// stands on (12, 10), two tiles from the shore tile (14, 10), with an empty
// hotbar.
struct FishingTest : ::testing::Test {
    game::GameView view;
    // Declared after the view, so it is destroyed first and does not outlive the view it was made
    // with.
    std::unique_ptr<FishingSubState> fishing;

    void SetUp() override {
        view.onResize(1280.0f, 768.0f);
        ASSERT_EQ(view.tileSize, kT);
        view.world = std::make_unique<game::World>(32, 32, kT, game::World::BareGround{});
        for (int x = 14; x < 32; ++x)
            for (int y = 0; y < 32; ++y) view.world->ground.setTile(x, y, game::TileType::Water);
        // The tile and pixel positions are set together so that they agree: column 12 starts at
        // pixel 576.
        game::Player& p = player();
        p.tileX = 12;
        p.tileY = 10;
        p.pixelX = 12.0f * kT;
        p.pixelY = 10.0f * kT;
        // A fixed seed makes the catches repeatable. A test can seed a second generator with 59
        // and know the first fish in advance.
        core::rng() = core::Rng(59u);
    }

    game::Player& player() { return *view.player; }
    // Level n starts at 20 * n * n experience, so level 1 needs 20 and level 25 needs 12500.
    void setLevel(int level) { player().skills.get(SkillType::FISHING).xp = 20 * level * level; }
    // A rod in a hotbar slot, held `count` times.
    void rodIn(int slot, ItemType rod, int count = 1) {
        // Fishing needs both halves: the hotbar slot that names the rod and the inventory that
        // holds it.
        player().hotbar[static_cast<std::size_t>(slot)] = rod;
        player().addItem(rod, count);
    }
    // Begins a new activity at the shore tile. The number of catches and the first cast time are
    // settled here, so rod and level must be set before the call. The reference it returns is good
    // until the next start(), which replaces the object.
    FishingSubState& start() {
        fishing = std::make_unique<FishingSubState>(view, 14, 10);
        fishing->onEnter();
        return *fishing;
    }
    // Frames of 0.05 s over `seconds`, fewer when the activity ends before.
    void run(float seconds) {
        // Rounded because a quotient such as 4.9 / 0.05 may come out just below 98, and cutting it
        // off would lose a frame.
        long const frames = std::lround(seconds / 0.05f);
        for (long i = 0; i < frames && !fishing->isDone(); ++i) fishing->update(0.05f);
    }
    int fishHeld() const {
        int n = 0;
        for (ItemType f : kFish) n += view.player->itemCount(f);
        return n;
    }
    std::vector<std::string> bannerTexts() const {
        std::vector<std::string> texts;
        for (auto const& b : view.hud.banners) texts.push_back(b.text);
        return texts;
    }
    // The map holds the uses left, and a rod without an entry is taken as unworn. Wear is
    // therefore the maximum less the stored value.
    int wornBy(ItemType rod) const {
        auto it = view.player->toolDurability.find(rod);
        return it == view.player->toolDurability.end() ? 0 : game::itemInfo(rod).maxDurability - it->second;
    }
};

TEST_F(FishingTest, CatchesPerSpotAndCastTimeFollowRodAndLevel) {
    struct Case {
        ItemType rod;
        int level;
        int catches;
        float castTime;
    };
    // A spot gives 3 catches and one more per 25 levels: 24 still gives 3, 25 gives 4 and 300
    // gives 15. A level takes 0.5 % off the rod's cast time, up to half: 5 s at level 24 becomes 5
    // * 0.88 = 4.4 s, and 3.5 s at level 100 becomes 1.75 s.
    Case const cases[] = {
        {ItemType::FISHING_ROD, 0, 3, 5.0f},  {ItemType::BRASS_ROD, 0, 3, 5.0f},
        {ItemType::COPPER_ROD, 0, 3, 3.5f},   {ItemType::SILVER_ROD, 0, 3, 2.5f},
        {ItemType::GOLD_ROD, 0, 3, 1.8f},     {ItemType::FISHING_ROD, 24, 3, 4.4f},
        {ItemType::GOLD_ROD, 25, 4, 1.575f},  {ItemType::GOLD_ROD, 50, 5, 1.35f},
        {ItemType::COPPER_ROD, 100, 7, 1.75f}, {ItemType::SILVER_ROD, 100, 7, 1.25f},
        // Half of 1.8 s would be 0.9 s; no cast is shorter than 1.2 s.
        {ItemType::GOLD_ROD, 100, 7, 1.2f},   {ItemType::GOLD_ROD, 300, 15, 1.2f},
    };
    for (Case const& c : cases) {
        // Both places are emptied, since a better rod left over from an earlier case would be used
        // in place of this one.
        player().inventory.clear();
        player().hotbar.fill(game::kNoItem);
        rodIn(33, c.rod);
        setLevel(c.level);
        FishingSubState& f = start();
        EXPECT_EQ(f.totalCatches, c.catches) << game::itemInfo(c.rod).id << " level " << c.level;
        EXPECT_FLOAT_EQ(f.castTime, c.castTime) << game::itemInfo(c.rod).id << " level " << c.level;
        EXPECT_EQ(f.caught, 0);
        EXPECT_EQ(f.waited, 0.0f);
        EXPECT_STREQ(f.name(), "Fishing");
    }
}

TEST_F(FishingTest, EachCatchIsOneDrawOfTheGeneratorThroughTheTable) {
    for (ItemType rod : game::fishingRods()) {
        for (int level : {0, 80}) {
            player().inventory.clear();
            player().hotbar.fill(game::kNoItem);
            player().toolDurability[rod] = 1000000;  // no break in this run
            rodIn(7, rod);
            setLevel(level);
            FishingSubState& f = start();
            // Raises the limit far above the 600 catches made here, so the spot does not run out.
            f.totalCatches = 100000;
            core::rng() = core::Rng(4242u);
            // The twin starts from the same seed and is drawn from once per catch. If landing a
            // catch took a second number, the two would fall out of step and the expected fish
            // would soon be wrong.
            core::Rng twin(4242u);
            std::map<ItemType, int> seen;
            for (int i = 0; i < 600; ++i) {
                // Read afresh for each catch, because the experience gained raises the level
                // during the run and the table depends on it.
                int const levelNow = player().skills.level(SkillType::FISHING);
                ItemType const expected = game::fishCaught(rod, levelNow, twin.nextFloat());
                int const before = player().itemCount(expected);
                int const xpBefore = player().skills.get(SkillType::FISHING).xp;
                f.landCatch(rod);
                ASSERT_EQ(player().itemCount(expected), before + 1) << game::itemInfo(rod).id << " catch " << i;
                ASSERT_EQ(player().skills.get(SkillType::FISHING).xp - xpBefore, game::fishingXp(expected));
                ++seen[expected];
            }
            char const* id = game::itemInfo(rod).id;
            // The rod limits what can bite, whatever the level: the plain and brass rods bring no
            // large or rare fish, copper brings large but no rare ones, and the remaining rods
            // bring rare ones too.
            if (rod == ItemType::FISHING_ROD || rod == ItemType::BRASS_ROD) {
                EXPECT_EQ(seen[ItemType::FISH_LARGE] + seen[ItemType::FISH_RARE], 0) << id;
                EXPECT_GT(seen[ItemType::FISH_MEDIUM], 0) << id;
            } else if (rod == ItemType::COPPER_ROD) {
                EXPECT_EQ(seen[ItemType::FISH_RARE], 0) << id;
                EXPECT_GT(seen[ItemType::FISH_LARGE], 0) << id;
            } else {
                EXPECT_GT(seen[ItemType::FISH_RARE], 0) << id;
            }
            EXPECT_GT(seen[ItemType::FISH_SMALL], 0) << id << " level " << level;
        }
    }
}

TEST_F(FishingTest, ACatchIsBookedAnnouncedRewardedAndRestsBeforeTheNextCast) {
    rodIn(2, ItemType::FISHING_ROD);
    player().skills.get(SkillType::FISHING).xp = 19;  // one short of level 1
    FishingSubState& f = start();
    // Same seed as in SetUp, so its first number is the one the first catch will use. Level 0 is
    // passed because the catch is drawn before its own experience counts.
    core::Rng twin(59u);
    ItemType const fish = game::fishCaught(ItemType::FISHING_ROD, 0, twin.nextFloat());

    run(4.9f);
    EXPECT_EQ(fishHeld(), 0) << "the plain rod casts for 5 s";
    // Two more frames make up the 5 s, and the others allow for rounding in the summed time. The
    // loop stops at the fish, so the rest has not begun to run down when it is checked.
    for (int i = 0; i < 4 && fishHeld() == 0; ++i) f.update(0.05f);
    ASSERT_EQ(player().itemCount(fish), 1);
    EXPECT_EQ(player().skills.level(SkillType::FISHING), 1);
    // The catch is announced first and the level-up after it. The 19 experience set above ensure
    // that this fish crosses the threshold of 20.
    ASSERT_EQ(view.hud.banners.size(), 2u);
    EXPECT_EQ(view.hud.banners[0].text, std::string(game::itemInfo(fish).icon) + " " + game::itemName(fish) +
                                            " gefangen!  (1/3)");
    EXPECT_EQ(view.hud.banners[0].colour, kInfo);
    // rfind with position 0 tests whether the text begins with the star; the next line makes sure
    // that something follows it.
    EXPECT_EQ(view.hud.banners[1].text.rfind("🌟 ", 0), 0u) << view.hud.banners[1].text;
    EXPECT_GT(view.hud.banners[1].text.size(), std::string("🌟 ").size());
    EXPECT_EQ(view.hud.banners[1].colour, kLevelUp);
    bool booked = false;
    for (auto const& e : view.hud.log.entries)
        booked = booked || e.text == "+1 " + game::itemName(fish) + " · geangelt";
    EXPECT_TRUE(booked);
    EXPECT_EQ(wornBy(ItemType::FISHING_ROD), 1);
    EXPECT_EQ(f.caught, 1);
    EXPECT_FALSE(f.isDone());

    // The rest: 0.6 s in which the cast stands still; the float shows the
    // bite for the first 0.5 s of it.
    EXPECT_FLOAT_EQ(f.pause, 0.6f);
    EXPECT_FLOAT_EQ(f.biteTimer, 0.5f);
    EXPECT_EQ(f.waited, 0.0f);
    for (int i = 0; i < 9; ++i) f.update(0.05f);  // 0.45 s
    EXPECT_GT(f.biteTimer, 0.0f);
    EXPECT_EQ(f.waited, 0.0f);
    EXPECT_EQ(f.bobPhase, 0.0f);
    f.update(0.1f);  // 0.55 s
    EXPECT_LE(f.biteTimer, 0.0f) << "yellow for half a second";
    EXPECT_EQ(f.waited, 0.0f) << "still resting";
    f.update(0.1f);  // 0.65 s: the rest is over, this frame only ends it
    EXPECT_EQ(f.waited, 0.0f);
    // The first frame that counts towards the new cast. The float's phase moves at 1.6 per second,
    // hence 0.16 after 0.1 s.
    f.update(0.1f);
    EXPECT_FLOAT_EQ(f.waited, 0.1f);
    EXPECT_FLOAT_EQ(f.bobPhase, 0.16f);
}

TEST_F(FishingTest, TheSpotGivesItsCatchesAndEndsWithoutARestAfterTheLast) {
    rodIn(0, ItemType::GOLD_ROD);
    FishingSubState& f = start();
    float t = 0.0f;
    // The 30 s limit ends the loop should the activity fail to finish.
    while (!f.isDone() && t < 30.0f) {
        f.update(0.05f);
        t += 0.05f;
    }
    EXPECT_TRUE(f.isDone());
    EXPECT_EQ(f.caught, 3);
    EXPECT_EQ(fishHeld(), 3);
    // Three casts of 1.8 s and two rests of 0.6 s, to the frame.
    EXPECT_NEAR(t, 3 * 1.8f + 2 * 0.6f, 0.2f);
    // Keeps the last five characters of the catch banners, such as "(1/3)", and passes over others
    // such as a level-up.
    std::vector<std::string> counts;
    for (std::string const& text : bannerTexts())
        if (text.find("gefangen!") != std::string::npos) counts.push_back(text.substr(text.size() - 5));
    EXPECT_EQ(counts, (std::vector<std::string>{"(1/3)", "(2/3)", "(3/3)"}));
    // After the last catch no pause is set, as there is no further cast to wait for.
    EXPECT_LE(f.pause, 0.0f);
    EXPECT_EQ(wornBy(ItemType::GOLD_ROD), 3);
}

TEST_F(FishingTest, TheCatchThatBreaksTheRodStillCountsThenFishingEnds) {
    rodIn(4, ItemType::FISHING_ROD);
    // One use is left, so the first catch wears the rod out.
    player().toolDurability[ItemType::FISHING_ROD] = 1;
    FishingSubState& f = start();
    run(5.2f);
    EXPECT_TRUE(f.isDone());
    EXPECT_EQ(fishHeld(), 1) << "the catch is kept";
    std::vector<std::string> texts = bannerTexts();
    // The order matters: the fish is booked and announced before the rod breaks, so the player
    // keeps it.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NE(texts[0].find("gefangen!  (1/3)"), std::string::npos) << texts[0];
    EXPECT_EQ(texts[1], "Angel kaputt!");
    EXPECT_EQ(view.hud.banners[1].colour, kInfo);
    // The broken rod leaves both the inventory and its hotbar slot, so no slot goes on naming a
    // rod that is gone.
    EXPECT_EQ(player().itemCount(ItemType::FISHING_ROD), 0);
    EXPECT_EQ(player().hotbar[4], game::kNoItem);
}

TEST_F(FishingTest, APressEndsFishingEvenDuringTheRestASecondFingerDoesNot) {
    rodIn(0, ItemType::GOLD_ROD);
    struct Case {
        int action;
        bool ends;
    };
    for (bool resting : {false, true}) {
        // The codes are a further finger going down (5), a move (2), a release (1) and a first
        // press (0). The release must not count, since the tap that started fishing still has its
        // own release to come.
        for (Case c : {Case{5, false}, Case{2, false}, Case{1, false}, Case{0, true}}) {
            // A new activity for each case, as one that has ended stays ended.
            FishingSubState& f = start();
            if (resting) {
                // 1.85 s is just past the gold rod's 1.8 s cast, so the first catch has landed and
                // its 0.6 s rest is running.
                run(1.85f);
                ASSERT_GT(f.pause, 0.0f);
            }
            input::MotionEvent const e(c.action, 300.0f, 300.0f);
            EXPECT_EQ(f.onTouch(e), c.ends) << "action " << c.action << (resting ? " resting" : " casting");
            EXPECT_EQ(f.isDone(), c.ends) << "action " << c.action << (resting ? " resting" : " casting");
        }
    }
}

TEST_F(FishingTest, ARodTakenAwayMidCastEndsFishingOnTheNextFrameWithoutACatch) {
    for (bool sold : {false, true}) {
        player().inventory.clear();
        player().hotbar.fill(game::kNoItem);
        // Cleared so that the check for no banners covers this pass alone.
        view.hud.banners.clear();
        rodIn(12, ItemType::SILVER_ROD);
        FishingSubState& f = start();
        run(2.0f);
        ASSERT_FALSE(f.isDone());
        if (sold)
            player().removeItem(ItemType::SILVER_ROD, 1);  // the slot still names it
        else
            player().hotbar[12] = game::kNoItem;  // moved back into the backpack
        // With 2 s already waited, this frame would carry the cast past the silver rod's 2.5 s.
        // That no fish comes shows that the missing rod is noticed before a catch is landed.
        f.update(1.0f);
        EXPECT_TRUE(f.isDone()) << (sold ? "sold" : "taken out");
        EXPECT_EQ(fishHeld(), 0) << (sold ? "sold" : "taken out");
        EXPECT_TRUE(view.hud.banners.empty()) << (sold ? "sold" : "taken out");
    }
}

TEST_F(FishingTest, ABetterRodPutInCountsFromTheNextCast) {
    rodIn(0, ItemType::FISHING_ROD);
    FishingSubState& f = start();
    run(2.0f);
    rodIn(1, ItemType::GOLD_ROD);
    // Adding the gold rod leaves the running cast alone; cast time is chosen anew once a catch has
    // landed.
    EXPECT_FLOAT_EQ(f.castTime, 5.0f);
    run(2.9f);
    EXPECT_EQ(fishHeld(), 0) << "the running cast keeps its 5 s";
    run(0.2f);
    EXPECT_EQ(f.caught, 1);
    EXPECT_EQ(wornBy(ItemType::FISHING_ROD), 1) << "the plain rod landed this one";
    EXPECT_EQ(wornBy(ItemType::GOLD_ROD), 0);
    EXPECT_FLOAT_EQ(f.castTime, 1.8f) << "the next cast is the gold rod's";
    // Covers the rest, one gold cast and two frames to spare. The wear now goes to the gold rod,
    // because this cast was its own.
    run(0.6f + 1.8f + 0.1f);
    EXPECT_EQ(f.caught, 2);
    EXPECT_EQ(wornBy(ItemType::GOLD_ROD), 1);

    // A cast whose rod goes while another stays lands with the best one left.
    rodIn(2, ItemType::COPPER_ROD);
    // Gets through the rest and partway into the third cast, which began as the gold rod's.
    run(0.65f + 0.5f);
    // The gold rod is still held but no longer in the hotbar, so it stops counting. Copper is the
    // best one left, ahead of the plain rod in slot 0.
    player().hotbar[1] = game::kNoItem;
    // About 2 s of the third cast have passed by the end of this, enough for 1.8 s but not for
    // copper's 3.5 s. The cast keeps its length, although the copper rod lands the fish and takes
    // the wear.
    run(1.4f);
    EXPECT_TRUE(f.isDone()) << "the third catch ends the spot";
    EXPECT_EQ(f.caught, 3);
    EXPECT_EQ(wornBy(ItemType::COPPER_ROD), 1);
    EXPECT_EQ(wornBy(ItemType::GOLD_ROD), 1);
}

// The road from a press on water to the end of fishing through the play
// screen: the idle activity starts it, the screen runs it, a press stops it.
TEST_F(FishingTest, APressOnWaterFishesOnThePlayScreenUntilAPressStopsIt) {
    game::SoundManagerProbe::holdStill(view.soundManager);
    rodIn(9, ItemType::COPPER_ROD);
    view.states.replaceAll(game::makePlayingState(view));
    auto* play = static_cast<game::PlayingState*>(view.states.top());
    // Turns a tile column into a screen position: its left edge in the world, less the camera,
    // plus 20 px to land inside the 48 px tile. The camera is read at the time of the call, so a
    // moved view is allowed for.
    auto screenX = [&](int tile) { return static_cast<float>(tile * kT) - view.camera.x + 20.0f; };
    auto screenY = [&](int tile) { return static_cast<float>(tile * kT) - view.camera.y + 20.0f; };
    auto tap = [&](int x, int y) {
        view.onTouch(input::MotionEvent(0, screenX(x), screenY(y)));
        view.onTouch(input::MotionEvent(1, screenX(x), screenY(y)));
    };
    // One frame before the tap, to check that the screen starts out idle.
    view.update(1.0f / 60.0f);
    ASSERT_STREQ(play->subState->name(), "Idle");

    tap(14, 11);
    view.update(1.0f / 60.0f);
    ASSERT_STREQ(play->subState->name(), "Fishing");
    // The cast relies on the name check just above, which ends the test if another activity is
    // running.
    auto* f = static_cast<FishingSubState*>(play->subState.get());
    EXPECT_EQ(f->tileX, 14);
    EXPECT_EQ(f->tileY, 11);
    // 240 frames are 4 s, leaving half a second beyond the copper rod's cast. The loop stops at
    // the first fish, so the activity is still on its first rest.
    for (int i = 0; i < 240 && fishHeld() == 0; ++i) view.update(1.0f / 60.0f);
    EXPECT_EQ(fishHeld(), 1) << "the copper rod lands its first fish after 3.5 s";
    EXPECT_STREQ(play->subState->name(), "Fishing");

    tap(13, 13);  // a press on grass ends fishing and goes nowhere
    view.update(1.0f / 60.0f);
    EXPECT_STREQ(play->subState->name(), "Idle");
    // The player has not left (12, 10): the press that stops fishing is used up and does not also
    // start a walk to the tapped tile.
    EXPECT_EQ(player().tileX, 12);
    EXPECT_EQ(player().tileY, 10);
}

}  // namespace

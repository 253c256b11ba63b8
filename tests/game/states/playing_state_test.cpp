/*
 * Drives a whole game view frame by frame and checks what the play screen does to the clock, the
 * save slot, crafting, the player and its current activity. The fixture puts a fresh play screen
 * on the view's stack, and the tests then set fields directly, call the view's update and read the
 * result from the screen, the HUD log or the stack. Most activity tests mark the idle activity
 * done and look at what follows it in the same frame and in the next. The derived fixtures add a
 * still world for seeded craft rolls and a bare world for walks, so each depends on the base setup
 * having run first.
 */
#include "game/states/playing_state.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/rng.h"
#include "game/states/states.h"
#include "game/items/item_type.h"
#include "game/save_header.h"
#include "game/substates/idle_sub_state.h"
#include "game/substates/walking_sub_state.h"
#include "game/view/calendar_colours.h"
#include "game/view/game_view.h"
#include "game/world/calendar.h"
#include "game/world/world.h"
#include "platform/kv_store.h"
#include "play_screen_probes.h"
#include "support/blocked_store.h"
#include "support/temp_home.h"

namespace {

using game::ItemType;
using game::PlayingState;

// One frame at 60 frames a second. Tests that need a sum of time pass larger steps to the update
// instead.
constexpr float kFrame = 1.0f / 60.0f;
constexpr std::uint32_t kInfo = 0xffffe650u;

// An activity that writes what happens to it into a shared log.
class Recorder : public game::SubStateBase {
public:
    // The log is held by reference and the destructor still writes to it, so the vector has to
    // outlive the recorder. The id prefixes each entry, as in "walk:enter".
    Recorder(std::vector<std::string>& log, std::string id) : log_(log), id_(std::move(id)) {}
    // Logging the deletion lets a test tell an activity that was left and then destroyed from one
    // that was destroyed without ever being entered.
    ~Recorder() override { log_.push_back(id_ + ":deleted"); }
    void update(float) override { log_.push_back(id_ + ":update"); }
    void draw(gfx::Canvas&, gfx::Paint&) override {}
    void onEnter() override { log_.push_back(id_ + ":enter"); }
    void onExit() override { log_.push_back(id_ + ":exit"); }
    char const* name() const override { return name_; }

    // Public and changeable, so a test can let a recorder pass for another activity by name.
    char const* name_ = "Recorder";

private:
    std::vector<std::string>& log_;
    std::string id_;
};

// A screen that notes the play screen's activity at the moment it is pushed.
class Witness : public game::GameState {
public:
    // Takes the caller's pointer variable by reference, so that entering the screen fills in a
    // local of the test. That variable must live as long as the screen can still be entered.
    Witness(PlayingState& play, game::SubState*& seen, char const* name) : play_(play), seen_(seen), name_(name) {}
    void update(float) override {}
    void draw(gfx::Canvas&, gfx::Paint&) override {}
    bool onTouch(input::MotionEvent const&) override { return false; }
    // Reads the activity at the moment of entering. Looking after the frame would not show whether
    // the new activity was in place before the push or came after it.
    void onEnter() override { seen_ = play_.subState.get(); }
    char const* name() const override { return name_; }

private:
    PlayingState& play_;
    game::SubState*& seen_;
    char const* name_;
};

struct PlayingStateTest : ::testing::Test {
    std::vector<std::string> log;  // outlives the view, whose screens hold recorders
    // A data folder of its own: the slots other tests of the process saved
    // are not this game's.
    game::GameView view{testsupport::makeTempDir("data"), nullptr};
    // Not owned: the view's stack owns the screen. The pointer is renewed by each enter() and is
    // stale after any other replacement of the stack.
    PlayingState* play = nullptr;

    void SetUp() override {
        // The order matters: the play screen made last reads the view's world and player on entry,
        // so both must be in place before it.
        view.onResize(1280, 720);
        view.resetWorld();
        enter();
    }
    // A new play screen replaces the stack, as a new game or a load does.
    void enter() {
        view.states.replaceAll(game::makePlayingState(view));
        // The cast is unchecked and relies on the screen just put on the stack being the top one.
        play = static_cast<PlayingState*>(view.states.top());
    }
    game::Player& player() { return *view.player; }
    void run(float seconds) {
        // Rounded, not cut off: 12 s divided by a float 1/60 may come out just below 720, and
        // cutting it would lose a frame.
        int frames = static_cast<int>(std::lround(seconds / kFrame));
        for (int i = 0; i < frames; ++i) view.update(kFrame);
    }
    // A plain grass world, so the safe zone is just the village circles.
    void bareWorld() {
        // Replaces the world under the running play screen, so pointers to objects of the earlier
        // world must not be used afterwards.
        view.world = std::make_unique<game::World>(64, 64, view.tileSize, game::World::BareGround{});
    }
    void placePlayer(int x, int y) {
        // Tile and pixel position are separate fields, and both are set so that code reading
        // either one finds the player in the same place.
        player().tileX = x;
        player().tileY = y;
        player().pixelX = static_cast<float>(x * view.tileSize);
        player().pixelY = static_cast<float>(y * view.tileSize);
    }
    bool logged(std::string const& text, std::uint32_t colour) const {
        for (auto const& e : view.hud.log.entries)
            if (e.text == text && e.colour == colour) return true;
        return false;
    }
    // Null both when there is no activity and when the current one is of another type, so a
    // non-null check in a test also proves the type.
    game::IdleSubState* idle() { return dynamic_cast<game::IdleSubState*>(play->subState.get()); }
    int screensNamed(char const* name) const {
        // Goes through the whole stack, since a screen may lie below the top. The names are C
        // strings, so one side is made a std::string to compare text and not addresses.
        return static_cast<int>(std::count_if(view.states.stack.begin(), view.states.stack.end(),
                                              [&](auto const& s) { return std::string(s->name()) == name; }));
    }
};

TEST_F(PlayingStateTest, APendingTimeIsTakenOnceAndTheViewMirrorsTheClock) {
    // Set before the first update, which takes it over and then adds its own half second: 2160 +
    // 0.5 = 2160.5.
    view.pendingTimeOfDay = 2160.0f;
    view.update(0.5f);
    EXPECT_FLOAT_EQ(play->clock.timeOfDay, 2160.5f);
    // -1 stands for no time pending. If the value stayed, the next update would start from 2160
    // again and end at 2160.5 instead of 2161.
    EXPECT_EQ(view.pendingTimeOfDay, -1.0f);
    EXPECT_FLOAT_EQ(view.timeOfDay, 2160.5f);
    view.update(0.5f);
    EXPECT_FLOAT_EQ(play->clock.timeOfDay, 2161.0f);
    EXPECT_FLOAT_EQ(view.timeOfDay, 2161.0f);

    // Late in the evening: dark with the night system, never without it.
    float const fraction = view.hud.dayFraction;
    // Guards the checks below: with a darkness of zero here, switching the night system off would
    // show no difference.
    ASSERT_GT(game::night::darkness(fraction), 0.0f);
    EXPECT_FLOAT_EQ(game::night::currentDarkness, game::night::darkness(fraction));
    view.darknessEnabled = false;
    view.update(kFrame);
    EXPECT_EQ(game::night::currentDarkness, 0.0f);
}

TEST_F(PlayingStateTest, NoNaturalRegenerationUnderACombatScreen) {
    bareWorld();
    game::SubState* unused = nullptr;
    // The name is all that makes this screen a combat screen to the play screen. The variable for
    // the activity it sees is needed by the constructor and not read.
    view.states.push(std::make_unique<Witness>(*play, unused, "Combat"));
    // One tile in the middle of the 64 x 64 map and one close to its corner, so the rule is
    // checked at two very different places.
    for (int x : {32, 3}) {
        placePlayer(x, x);
        player().health = 50;
        // 12 s make 720 single frames, so a heal that builds up slowly would have time to show.
        run(12.0f);
        EXPECT_EQ(player().health, 50) << "at tile " << x;
    }
}

// The play step says when the minute is up; the screen writes the save.
TEST_F(PlayingStateTest, EveryMinuteTheAutomaticSlotIsWritten) {
    // Two steps around the minute: 59.9 s is just short of it, and 0.2 s more gives 60.1 s.
    view.update(59.9f);
    EXPECT_FALSE(view.saveManager.hasSave(3));
    view.update(0.2f);
    EXPECT_TRUE(view.saveManager.hasSave(3));
    EXPECT_FLOAT_EQ(view.hud.saveIconTimer, 1.8f);
}

// A minute's save that fails shows the failure banner once for each
// attempt, never in the frames between.
TEST_F(PlayingStateTest, AFailedMinutesSaveShowsItsBannerOnceForEachAttempt) {
    // The automatic slot holds another game's minutes, whose backup folder
    // cannot take a file.
    platform::Prefs& store = view.saveManager.store();
    store.putString("s3_exists", "true");
    // A freshly made id differs from the running game's, which makes the content of slot 3 belong
    // to someone else.
    store.putString("s3_game_id", game::newGameId());
    // Without these stored values and the blocked folder the save would go through, so both
    // preparations are asserted before anything is measured.
    ASSERT_TRUE(store.commit());
    ASSERT_TRUE(testsupport::blockSlotBackups(view.saveManager.dataDir(), 3));
    auto failures = [this] {
        int n = 0;
        // The comparison yields 0 or 1, so the sum is the number of log entries with exactly this
        // text.
        for (game::LogEntry const& entry : view.hud.log.entries) n += entry.text == "⚠ Speichern fehlgeschlagen!";
        return n;
    };
    // Keeps what the failing save writes to stderr out of the test output. The capture has to be
    // ended again, which the last line of the test does, dropping the text.
    testing::internal::CaptureStderr();
    view.update(59.9f);
    EXPECT_EQ(failures(), 0);
    view.update(0.2f);
    EXPECT_EQ(failures(), 1);
    EXPECT_EQ(view.hud.bannerText, "⚠ Speichern fehlgeschlagen!") << "on screen";
    EXPECT_EQ(view.hud.bannerColor, 0xffdc5a3cu);
    // 120 frames after the failure. A save tried again in each frame would raise the count far
    // above one.
    run(2.0f);
    EXPECT_EQ(failures(), 1) << "not again in the frames after";
    // Together with the 2 s just run, 58 s complete another minute since the first attempt.
    view.update(58.0f);
    EXPECT_EQ(failures(), 2) << "the next minute's attempt";
    testing::internal::GetCapturedStderr();
}

TEST_F(PlayingStateTest, TheWeatherSystemsAdvance) {
    game::World& w = *view.world;
    // Both timers are far from running out, so one second takes exactly 1 off each and no change
    // of state mixes in.
    w.weather.rain.timer = 100.0f;
    w.weather.fog.timer = 100.0f;
    w.weather.snow.cover = 0.5f;  // melts outside Winter
    view.update(1.0f);
    EXPECT_FLOAT_EQ(w.weather.rain.timer, 99.0f);
    EXPECT_FLOAT_EQ(w.weather.fog.timer, 99.0f);
    // Just the direction is checked, so the melting rate can change without touching this test.
    EXPECT_LT(w.weather.snow.cover, 0.5f);

    // The season is not set directly: the update derives it from the HUD's day, as the check of
    // the world's season below shows.
    view.hud.day = 61;  // Winter: no new rain
    w.weather.rain.state = 0;
    // Half a second runs out inside the one-second frame, so the rain system reaches the point
    // where it would choose its next state.
    w.weather.rain.timer = 0.5f;
    view.update(1.0f);
    EXPECT_EQ(w.season, game::Season::Winter);
    EXPECT_EQ(w.weather.rain.state, 0);
}

// Crafting by hand at level 0 misses with a chance of 0.25; the seed decides.
struct CraftingTest : PlayingStateTest {
    // Jobs are queued by the address of their recipe, so the recipe is a member of the fixture and
    // stays alive for the whole test.
    game::CraftingRecipe plank;

    void SetUp() override {
        // Comes first, because everything below needs the view's world and player.
        PlayingStateTest::SetUp();
        plank.output = ItemType::PLANK;
        // One second, so a single step of 1.1 s finishes a job and a step of 0.5 s does not.
        plank.craftSeconds = 1.0f;
        game::SoundManagerProbe::holdStill(view.soundManager);
        // Birds, fish and the shark draw from the shared generator earlier in
        // the frame; held still, they leave the craft roll the frame's first.
        game::World& world = *view.world;
        // A timer of 1e9 s cannot run out within the few seconds a test plays, so nothing is
        // spawned and nothing drawn for it.
        world.critters.decoBirdTimer = 1e9f;
        world.critters.jumpingFishTimer = 1e9f;
        world.critters.shark.reset();
        world.critters.rabbits.clear();  // so do the rabbits and wild chickens
        world.critters.rabbitSpawnTimer = 1e9f;
        world.critters.wildChickenSpawnTimer = 1e9f;
        world.critters.horses.clear();  // and the horses, whose herd would start now
        // Clearing the list is not enough: this flag tells the world that its herd has already
        // been set up.
        world.critters.horsesSeeded = true;
        world.critters.horseRespawnTimer = 1e9f;
    }
    // Seeds the shared generator so that the next craft fails or succeeds.
    static void nextCraft(bool fails) {
        // Tries the seeds 1, 2, 3 and so on until the first float of one suits, then gives the
        // shared generator that seed. The result holds for the next draw alone, so nothing else
        // may draw between this call and the craft.
        for (std::uint32_t seed = 1;; ++seed) {
            float u = core::Rng(seed).nextFloat();
            // Both limits keep well away from the miss chance of 0.25: below 0.1 is clearly a miss
            // and above 0.5 clearly a success, so a slightly different chance does not turn the
            // result round.
            if (fails ? u < 0.1f : u > 0.5f) {
                core::rng().engine().seed(seed);
                return;
            }
        }
    }
    std::vector<std::string> sounds() { return game::SoundManagerProbe::playing(view.soundManager); }
    // Texts of the finished-job banners, newest first.
    std::vector<std::string> doneBanners() const {
        std::vector<std::string> texts;
        // Finished jobs are told apart by their green colour alone. The order of the log is kept,
        // so index 0 is the latest banner.
        for (auto const& e : view.hud.log.entries)
            if (e.colour == 0xff5ae678u) texts.push_back(e.text);
        return texts;
    }
};

TEST_F(CraftingTest, AFinishedHandJobGivesItsBannerAndSounds) {
    ASSERT_TRUE(view.craftManager.enqueue(&plank, game::CraftingStation::HAND, 0));
    // The starting count is taken from the player, so the test depends neither on what a new
    // player carries nor on how many planks one job yields.
    int const planks = player().itemCount(ItemType::PLANK);
    nextCraft(false);
    view.update(0.5f);
    EXPECT_EQ(player().itemCount(ItemType::PLANK), planks);
    // 0.5 + 0.6 = 1.1 s, past the recipe's one second.
    view.update(0.6f);
    EXPECT_GT(player().itemCount(ItemType::PLANK), planks);
    ASSERT_FALSE(view.hud.log.entries.empty());
    auto const& banner = view.hud.log.entries.front();
    EXPECT_EQ(banner.colour, 0xff5ae678u);
    EXPECT_NE(banner.text.find("fertig!"), std::string::npos) << banner.text;
    // The whole list is compared, so an extra sound or another order fails too.
    EXPECT_EQ(sounds(), (std::vector<std::string>{"complete", "craft_done"}));
}

TEST_F(CraftingTest, AFailedJobGivesTheRedBannerAndTheMissSound) {
    ASSERT_TRUE(view.craftManager.enqueue(&plank, game::CraftingStation::HAND, 0));
    nextCraft(true);
    view.update(1.1f);
    ASSERT_FALSE(view.hud.log.entries.empty());
    auto const& banner = view.hud.log.entries.front();
    EXPECT_EQ(banner.colour, 0xffff503cu);
    EXPECT_NE(banner.text.find("fehlgeschlagen"), std::string::npos) << banner.text;
    // Exactly one sound: a miss must not also play those of a finished job.
    EXPECT_EQ(sounds(), (std::vector<std::string>{"miss"}));
}

TEST_F(CraftingTest, ALevelUpFollowsAsAGoldBanner) {
    player().skills.get(game::SkillType::CRAFTING).xp = 79;  // one short of level 2
    // The last argument is 1 here and 0 in the other jobs: it is the experience that lifts 79 to
    // 80, which is 20 * 2 * 2 and so level 2.
    ASSERT_TRUE(view.craftManager.enqueue(&plank, game::CraftingStation::HAND, 1));
    nextCraft(false);
    view.update(1.1f);
    // Asserted, since the checks below read the second entry of the log.
    ASSERT_GE(view.hud.log.entries.size(), 2u);
    auto const& levelUp = view.hud.log.entries.front();  // newest first
    EXPECT_EQ(levelUp.colour, 0xffffd700u);
    // Searching backwards from position 0 can match just at the start, so this is a test for a
    // prefix.
    EXPECT_EQ(levelUp.text.rfind("🌟 ", 0), 0u) << levelUp.text;
    EXPECT_EQ(view.hud.log.entries[1].colour, 0xff5ae678u);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"level_up", "complete", "craft_done"}));
}

TEST_F(CraftingTest, StationsReportBusyAndFinishInTheWorldsOrder) {
    // Copied before the plank gets its station, so both recipes share the craft time of one second
    // and finish in the same frame.
    game::CraftingRecipe brick = plank;
    brick.output = ItemType::STONE_BRICK;
    brick.station = game::CraftingStation::FURNACE;
    plank.station = game::CraftingStation::WORKBENCH;
    // The bench is added to the world first, but the furnace gets its job first. The order of the
    // banners therefore shows which of the two orders counts.
    game::WorldObject* bench = view.world->objects.add(game::ObjectType::WORKBENCH, 30, 30);
    game::WorldObject* furnace = view.world->objects.add(game::ObjectType::FURNACE, 34, 30);
    // Each station carries a queue of its own, apart from the view's queue for work by hand.
    ASSERT_TRUE(bench->craftManager && furnace->craftManager);
    player().skills.get(game::SkillType::CRAFTING).xp = 20 * 100 * 100;  // level 100 never misses
    ASSERT_TRUE(furnace->craftManager->enqueue(&brick, game::CraftingStation::FURNACE, 0));
    ASSERT_TRUE(bench->craftManager->enqueue(&plank, game::CraftingStation::WORKBENCH, 0));
    view.update(0.5f);
    EXPECT_TRUE(bench->stationBusy);
    EXPECT_TRUE(furnace->stationBusy);
    EXPECT_TRUE(doneBanners().empty());
    view.update(0.6f);
    // The flag still shows the state from the start of this frame. It is cleared in the frame
    // after, when the station finds its queue empty.
    EXPECT_TRUE(bench->stationBusy) << "set before the update that finished the job";
    std::vector<std::string> const done = doneBanners();
    ASSERT_EQ(done.size(), 2u);
    // Newest first: the bench stands first in the list, so its banner came first.
    EXPECT_NE(done[1].find(game::itemInfo(ItemType::PLANK).icon), std::string::npos) << done[1];
    EXPECT_NE(done[0].find(game::itemInfo(ItemType::STONE_BRICK).icon), std::string::npos) << done[0];
    view.update(kFrame);
    EXPECT_FALSE(bench->stationBusy);
    EXPECT_FALSE(furnace->stationBusy);
}

TEST_F(PlayingStateTest, DeathPushesOneGameOverScreenAndFreezesPlayerAndHud) {
    // The alive flag is left as it is. The checks below show that the update itself clears it once
    // health is gone.
    player().health = 0;
    // The heal flash runs down only while the player is updated.
    player().healFlashTimer = 0.5f;
    view.hud.showBanner("wartet", kInfo);
    std::size_t const waiting = view.hud.banners.size();
    // Twenty frames, not one: the player stays dead in all of them, and the gameOverShown mark
    // must keep a second screen from being pushed.
    for (int i = 0; i < 20; ++i) view.update(kFrame);
    EXPECT_FALSE(player().alive);
    EXPECT_TRUE(play->clock.gameOverShown);
    EXPECT_EQ(screensNamed("GameOver"), 1);
    EXPECT_STREQ(view.states.top()->name(), "GameOver");
    EXPECT_TRUE(game::isPlaying(view)) << "found below the top";
    EXPECT_EQ(player().healFlashTimer, 0.5f) << "the player was not updated";
    EXPECT_EQ(view.hud.banners.size(), waiting) << "the HUD was not updated";

    // A dead flag alone, with health left, counts as dead too.
    player().health = 40;
    view.update(kFrame);
    EXPECT_EQ(screensNamed("GameOver"), 1);
    EXPECT_TRUE(play->clock.gameOverShown);

    // With health at 40 and the flag set, the player counts as living: the mark is reset, ready
    // for a later death, and the player's timers run again.
    player().alive = true;
    view.update(kFrame);
    EXPECT_FALSE(play->clock.gameOverShown);
    EXPECT_LT(player().healFlashTimer, 0.5f);
}

TEST_F(PlayingStateTest, AFrameWithoutActivityOnlyMakesAnIdleOne) {
    play->subState.reset();
    // Set by hand as a trace: entering an idle activity clears it, so finding it false proves that
    // the new one was entered and not merely created.
    player().walking = true;
    view.update(kFrame);
    ASSERT_NE(idle(), nullptr);
    EXPECT_FALSE(idle()->isDone());
    EXPECT_FALSE(player().walking) << "entered";
}

TEST_F(PlayingStateTest, AnIdleActivityWithAScreenIsFollowedByAFreshIdleBeforeThePush) {
    game::SubState* seen = nullptr;
    ASSERT_NE(idle(), nullptr);
    // The finished activity carries both a screen and a successor. The screen wins, and the
    // successor is destroyed along with its owner.
    idle()->pendingScreen = std::make_unique<Witness>(*play, seen, "Probe");
    idle()->next = std::make_unique<Recorder>(log, "leftover");  // still owned when it ends
    // Marks the activity finished, which is what makes the next update look at its screen, its
    // successor and its selection.
    idle()->done = true;
    view.update(kFrame);
    EXPECT_STREQ(view.states.top()->name(), "Probe");
    ASSERT_NE(seen, nullptr) << "an activity was current when the screen was pushed";
    EXPECT_EQ(seen, play->subState.get());
    ASSERT_NE(idle(), nullptr);
    EXPECT_FALSE(idle()->isDone());
    // The current activity is a new one, not the old one with its screen moved out, so nothing is
    // left to push a second time.
    EXPECT_EQ(idle()->pendingScreen, nullptr);
    // Just the deletion is logged: the leftover was neither entered nor updated nor left.
    EXPECT_EQ(log, (std::vector<std::string>{"leftover:deleted"}));
}

TEST_F(PlayingStateTest, AnIdleActivityThatSelectedAnObjectHandsItOver) {
    game::WorldObject* fence = view.world->objects.add(game::ObjectType::FENCE, 20, 20);
    // The choice travels as an id, not as a pointer. The play screen looks the object up when it
    // takes the choice over.
    idle()->selectedId = fence->id();
    idle()->done = true;
    view.update(kFrame);
    EXPECT_EQ(play->selected, fence);
    ASSERT_NE(idle(), nullptr);
    EXPECT_FALSE(idle()->isDone());
    // 0 means nothing is selected. The new activity starts without the choice, which now lives in
    // the play screen.
    EXPECT_EQ(idle()->selectedId, 0u);
    EXPECT_EQ(view.states.size(), 1);

    view.update(kFrame);
    EXPECT_EQ(play->selected, fence);
    view.world->objects.remove(fence);
    // A fence of the same type on the same tile, so neither type, place nor perhaps address gives
    // away that it is another object. The id does.
    view.world->objects.add(game::ObjectType::FENCE, 20, 20);  // may even reuse its memory
    view.update(kFrame);
    EXPECT_EQ(play->selected, nullptr) << "a selection never outlives its object";
}

// The idle activity hands its pick over a frame later, and the day's jobs
// may free the object between: the object is named by its id, so a newcomer
// in the freed memory is not taken for it.
TEST_F(PlayingStateTest, APickWhoseObjectWentBeforeTheHandOverSelectsNothing) {
    // After the removal this pointer serves just as an address to compare with and must not be
    // dereferenced.
    game::WorldObject* const fence = view.world->objects.add(game::ObjectType::FENCE, 20, 20);
    ASSERT_NE(idle(), nullptr);
    // Finishes the idle activity outside an update, which leaves a gap between the pick and its
    // hand-over where the object can vanish.
    idle()->interact(game::ObjectType::FENCE, 20, 20);
    ASSERT_TRUE(idle()->isDone());
    view.world->objects.remove(fence);
    // Made while the earlier tries stand, until one lands in the same memory.
    game::WorldObject* newcomer = nullptr;
    for (int i = 0; i < 64 && !newcomer; ++i) {
        // Spreads up to 64 fences over 8 columns and 8 rows, each on its own tile: i = 10 gives
        // (23, 23) and i = 63 gives (28, 29).
        game::WorldObject* o = view.world->objects.add(game::ObjectType::FENCE, 21 + i % 8, 22 + i / 8);
        if (o == fence) newcomer = o;
    }
#ifdef __SANITIZE_ADDRESS__
    // The address sanitizer holds freed memory back, so the case cannot arise.
    if (!newcomer) GTEST_SKIP() << "freed memory is held back under the address sanitizer";
#endif
    // If the address never came back, the checks below would pass without testing the case, so the
    // test stops here.
    ASSERT_NE(newcomer, nullptr) << "the allocator never handed out the old memory";
    view.update(kFrame);
    EXPECT_EQ(play->selected, nullptr);
    EXPECT_EQ(play->selectedObject(), nullptr);
}

TEST_F(PlayingStateTest, AnIdleActivityWithANextOneMakesItCurrent) {
    auto next = std::make_unique<Recorder>(log, "walk");
    // Taken before ownership moves on, to recognise the same object later as the current activity.
    Recorder* walk = next.get();
    idle()->next = std::move(next);
    idle()->done = true;
    view.update(kFrame);
    EXPECT_EQ(play->subState.get(), walk);
    // The frame of the hand-over enters the new activity without updating it. Its first update
    // belongs to the next frame.
    EXPECT_EQ(log, (std::vector<std::string>{"walk:enter"}));
    view.update(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"walk:enter", "walk:update"}));
}

// The player stands on (10, 10) of a grass world; the walk goes to
// (targetX, 10) and uses what stands on (13, 10) on arrival.
struct WalkThenUseTest : PlayingStateTest {
    // Not owned, and dangling once the walk has ended. After that it is good for comparing
    // addresses and nothing more.
    game::WalkingSubState* walk = nullptr;

    void SetUp() override {
        PlayingStateTest::SetUp();
        // After the base setup, which puts the view's usual world in place. The bare one leaves
        // the row from (10, 10) to (13, 10) free.
        bareWorld();
        placePlayer(10, 10);
    }
    void startWalk(int targetX) {
        auto w = std::make_unique<game::WalkingSubState>(view, targetX, 10);
        // Target tile and object tile are separate: the walk ends on (12, 10), say, and then uses
        // what stands beside it on (13, 10).
        w->hasInteractTarget = true;
        w->interactX = 13;
        w->interactY = 10;
        walk = w.get();
        idle()->next = std::move(w);
        idle()->done = true;
        view.update(kFrame);  // the idle activity hands over; the walk is entered
    }
    bool walking() const { return play->subState.get() == walk; }
    // Frames until the walk is no longer the activity.
    int walkOn() {
        int frames = 0;
        // The limit of 600 frames, or 10 s, makes a walk that gets stuck fail its test instead of
        // hanging the run.
        while (walking() && frames < 600) {
            view.update(kFrame);
            ++frames;
        }
        return frames;
    }
};

TEST_F(WalkThenUseTest, ArrivingWhereNoObjectStandsOnlyLeavesAFreshIdleActivity) {
    startWalk(12);
    ASSERT_TRUE(walking());
    walkOn();
    EXPECT_EQ(player().tileX, 12);
    ASSERT_NE(idle(), nullptr);
    EXPECT_FALSE(idle()->isDone());
    EXPECT_FALSE(player().walking);
    EXPECT_EQ(view.states.size(), 1);
}

// The chest's screen is what its use leaves behind.
TEST_F(WalkThenUseTest, ArrivingUsesTheObjectAndPushesItsScreenInTheSameFrameOverAFreshIdleActivity) {
    view.world->objects.add(game::ObjectType::CHEST, 13, 10);
    startWalk(12);
    while (walking()) {
        // Checked before each further frame, so the screen has to appear in the very frame that
        // ends the walk.
        ASSERT_EQ(screensNamed("Chest"), 0) << "used before arriving";
        view.update(kFrame);
    }
    EXPECT_STREQ(view.states.top()->name(), "Chest");
    ASSERT_NE(idle(), nullptr);
    EXPECT_EQ(idle()->pendingScreen, nullptr) << "taken over";
    view.update(kFrame);
    EXPECT_EQ(screensNamed("Chest"), 1) << "pushed once";
    ASSERT_NE(idle(), nullptr);
    EXPECT_FALSE(idle()->isDone());
}

TEST_F(WalkThenUseTest, AWalkToTheOwnTileUsesTheObjectAtTheNextFramesHandOver) {
    view.world->objects.add(game::ObjectType::CHEST, 13, 10);
    // The player already stands on the target, so the walk has no way to go and is finished on
    // entering. The use still waits for the next update.
    placePlayer(12, 10);
    startWalk(12);
    ASSERT_TRUE(walking());
    EXPECT_TRUE(walk->isDone()) << "done when entered";
    EXPECT_EQ(screensNamed("Chest"), 0);
    view.update(kFrame);
    EXPECT_FALSE(walking());
    EXPECT_EQ(screensNamed("Chest"), 1);
}

// A tree's use leaves the gathering activity, which takes over at once and
// runs from the next frame: the axe swings toward the tree.
TEST_F(WalkThenUseTest, AnActivityTheUseLeavesBecomesCurrentAndIsEntered) {
    view.world->objects.add(game::ObjectType::TREE, 13, 10);
    player().addItem(ItemType::AXE, 1);
    // Owning the axe and having it in the hotbar are separate, so the test sets both before the
    // tree is used.
    player().hotbar[0] = ItemType::AXE;
    startWalk(12);
    walkOn();
    ASSERT_NE(play->subState, nullptr);
    EXPECT_STREQ(play->subState->name(), "Gathering");
    EXPECT_EQ(player().tileX, 12);
    EXPECT_FALSE(player().walking) << "the walk was left";
    // Turned away from the tree on purpose. The tree stands at x = 13 and the player at 12, so
    // facing right afterwards proves that the gathering activity was updated.
    player().faceDir = game::FaceDir::LEFT;
    view.update(kFrame);
    EXPECT_STREQ(play->subState->name(), "Gathering");
    EXPECT_EQ(player().swingTool, 0);
    EXPECT_EQ(player().faceDir, game::FaceDir::RIGHT);
}

TEST_F(WalkThenUseTest, AnObjectTheUsePicksReachesTheBuildButtonsOnTheNextFrame) {
    game::WorldObject* fence = view.world->objects.add(game::ObjectType::FENCE, 13, 10);
    startWalk(12);
    walkOn();
    // The use leaves the picked id with the idle activity, and the play screen takes it over one
    // frame later. That is why one more frame is run.
    view.update(kFrame);
    EXPECT_EQ(play->selected, fence);
    // Pointer and id are kept as a pair, since the id is what tells whether the pointer still
    // means the same object.
    EXPECT_EQ(play->selectedId, fence->id());
    ASSERT_NE(idle(), nullptr);
    EXPECT_FALSE(idle()->isDone());
}

TEST_F(PlayingStateTest, AnyOtherFinishedActivityIsFollowedByAnIdleOne) {
    auto farming = std::make_unique<Recorder>(log, "farm");
    farming->name_ = "Farming";
    // Already finished before its first frame, yet it is updated once before it is left, as the
    // log shows. Its enter is not logged because it was put in place directly.
    farming->done = true;
    play->subState = std::move(farming);
    player().walking = true;
    view.update(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"farm:update", "farm:exit", "farm:deleted"}));
    ASSERT_NE(idle(), nullptr);
    EXPECT_FALSE(player().walking) << "the new idle activity was entered";
}

TEST_F(PlayingStateTest, AnUnfinishedActivityIsUpdatedEveryFrame) {
    play->subState = std::make_unique<Recorder>(log, "fish");
    view.update(kFrame);
    view.update(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"fish:update", "fish:update"}));
}

TEST_F(PlayingStateTest, EnteringStartsTheMusicAndLinksLevelUpsToTheAchievements) {
    ASSERT_TRUE(view.soundManager.hasOutput()) << "the dummy audio driver opens";
    EXPECT_EQ(view.soundManager.currentMusic(), "game");

    bool oldCallback = false;
    // Stands for a callback left from an earlier screen. Entering must replace it, not add to it,
    // so the variable stays false.
    player().skills.onLevelUp = [&](game::SkillType, int) { oldCallback = true; };
    enter();
    // 20 * 10 * 10 = 2000 experience points reach level 10, the level the achievement asks for.
    player().skills.addXp(game::SkillType::MINING, 20 * 10 * 10);
    EXPECT_TRUE(view.achievements.isUnlocked("any_skill_10"));
    EXPECT_FALSE(oldCallback);
}

TEST_F(PlayingStateTest, EnteringReplacesTheActivityWithAFreshIdleOne) {
    play->subState = std::make_unique<Recorder>(log, "old");
    player().walking = true;
    // Called directly on the screen already in place, so the old activity has to be left and
    // destroyed by the entry itself.
    play->onEnter();
    EXPECT_EQ(log, (std::vector<std::string>{"old:exit", "old:deleted"}));
    ASSERT_NE(idle(), nullptr);
    EXPECT_FALSE(player().walking);
}

TEST_F(PlayingStateTest, EnteringBringsTheCalendarAndTheCameraInLine) {
    view.hud.day = 25;
    placePlayer(120, 110);
    // Moved to the corner first, so that a camera above zero can only come from the entry.
    view.camera.x = 0.0f;
    view.camera.y = 0.0f;
    enter();
    game::World& w = *view.world;
    EXPECT_EQ(w.day, 25);
    EXPECT_EQ(w.season, game::Season::Summer);
    float const camX = view.camera.x, camY = view.camera.y;
    EXPECT_GT(camX, 0.0f);
    EXPECT_GT(camY, 0.0f);
    // Centring again on the same player must change nothing. Exact equality is right here because
    // the same calculation is repeated.
    view.camera.centerOn(w, player().pixelX, player().pixelY, 1280.0f, 720.0f);
    EXPECT_EQ(view.camera.x, camX);
    EXPECT_EQ(view.camera.y, camY);
}

TEST_F(PlayingStateTest, EnteringHandsOutStarterSeedsOnlyToAPlayerWithoutAny) {
    struct Case {
        int wheat, carrot, potato;  // held before
        int wheatAfter, carrotAfter, potatoAfter;
    };
    // The first case has no seeds and gets 3, 2 and 1. In the other two a single kind in the bag
    // is enough to get nothing, even for the kinds that are missing.
    for (Case c : {Case{0, 0, 0, 3, 2, 1}, Case{0, 0, 1, 0, 0, 1}, Case{5, 0, 0, 5, 0, 0}}) {
        game::Player& p = player();
        p.inventory.erase(ItemType::SEED_WHEAT);
        p.inventory.erase(ItemType::SEED_CARROT);
        p.inventory.erase(ItemType::SEED_POTATO);
        p.addItem(ItemType::SEED_WHEAT, c.wheat);
        p.addItem(ItemType::SEED_CARROT, c.carrot);
        p.addItem(ItemType::SEED_POTATO, c.potato);
        for (int time = 0; time < 2; ++time) {  // each time, not once per game
            if (time == 1 && c.wheat + c.carrot + c.potato == 0) {
                // Takes the gift away again before the second entry. It must then be handed out
                // once more, which rules out a once-per-game mark.
                p.removeItem(ItemType::SEED_WHEAT, 3);
                p.removeItem(ItemType::SEED_CARROT, 2);
                p.removeItem(ItemType::SEED_POTATO, 1);
            }
            enter();
            EXPECT_EQ(p.itemCount(ItemType::SEED_WHEAT), c.wheatAfter);
            EXPECT_EQ(p.itemCount(ItemType::SEED_CARROT), c.carrotAfter);
            EXPECT_EQ(p.itemCount(ItemType::SEED_POTATO), c.potatoAfter);
        }
    }
}

TEST_F(PlayingStateTest, TheWorldsDrawingLearnsThePlayersTile) {
    placePlayer(40, 41);
    view.update(kFrame);
    EXPECT_EQ(view.worldSight().playerTileX, 40);
    EXPECT_EQ(view.worldSight().playerTileY, 41);
}

TEST_F(PlayingStateTest, TheCatBirdsFishAndSharkMoveEveryFrameAlsoUnderAPanel) {
    game::World& world = *view.world;
    // Copied before the frame. The start values may differ from world to world, so the test
    // measures how far they move and not where they end.
    float const fishTimer = world.critters.jumpingFishTimer;
    float const sharkTimer = world.critters.shark->stateTimer;
    view.states.push(game::makePausedState(view));
    view.update(kFrame);
    EXPECT_EQ(world.critters.decoBirds.size(), 8u) << "a new world's first frame brings its birds";
    EXPECT_FLOAT_EQ(world.critters.jumpingFishTimer, fishTimer - kFrame);
    EXPECT_FLOAT_EQ(world.critters.shark->stateTimer, sharkTimer - kFrame);
    EXPECT_FLOAT_EQ(view.cat.animTime, kFrame);

    // The cat follows the player's position of this frame: far away, it is
    // beside the player at once.
    placePlayer(100, 90);
    view.update(kFrame);
    float const s = static_cast<float>(view.tileSize);
    // One tile to the left of the player, in the same row: 99 tiles in x and 90 in y.
    EXPECT_EQ(view.cat.x, 100.0f * s - s);
    EXPECT_EQ(view.cat.y, 90.0f * s);
}

TEST(GameOverStateTest, IsNamedGameOver) {
    game::GameView view;
    EXPECT_STREQ(game::makeGameOverState(view)->name(), "GameOver");
}

}  // namespace

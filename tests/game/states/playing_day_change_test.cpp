// The play screen one frame after a day change on a farm with animals: an
// old hen dies, the fox takes a hen, the coop and the cow barn yield. The
// first banner of the new day is on screen in its colour and the whole
// report waits in the queue and in the message log under the new day.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/day_change.h"
#include "game/states/play_screen_probes.h"
#include "game/states/playing_state.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "game/world/seeded_draws.h"
#include "game/world/world.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/gfx_test_env.h"
#include "platform/kv_store.h"
#include "support/temp_home.h"

namespace {

using game::ObjectType;
using testdraws::any;
using testdraws::atLeast;
using testdraws::below;
using testdraws::odd;
using testdraws::picks;

constexpr int kW = 1280;
constexpr int kH = 720;
constexpr float kFrame = 1.0f / 60.0f;
constexpr std::uint32_t kDiedColour = 0xffdc9678u;

TEST(PlayingDayChangeTest, TheDaysAnimalReportLeadsTheBannersAndTheLog) {
    gfxtest::Env env{false, 64, 64};
    ASSERT_NE(env.renderer, nullptr);
    game::GameView view(testsupport::makeTempDir("data"), nullptr);
    view.onResize(kW, kH);
    view.resetWorld();
    view.world = std::make_unique<game::World>(64, 64, view.tileSize, game::World::BareGround{});
    game::World& world = *view.world;
    game::Player& player = *view.player;
    player.tileX = player.tileY = 20;
    player.pixelX = player.pixelY = 20.0f * static_cast<float>(view.tileSize);
    view.states.replaceAll(game::makePlayingState(view));
    game::SoundManagerProbe::holdStill(view.soundManager);
    auto* play = static_cast<game::PlayingState*>(view.states.top());
    view.hud.day = 5;

    game::WorldObject* coop = world.objects.add(ObjectType::CHICKEN_COOP, 16, 15);
    coop->constructionDaysLeft = 0;
    coop->chickens.resize(3);
    coop->chickens[0].ageDays = 700;  // dies at a draw below one half
    coop->chickens[1].level = 9;
    coop->chickens[2].level = 3;
    game::WorldObject* barn = world.objects.add(ObjectType::COW_BARN, 23, 15);
    barn->constructionDaysLeft = 0;
    barn->cows.resize(2);
    for (game::BarnCow& cow : barn->cows) cow.level = 10;
    world.rng.engine().seed(testdraws::seedFor({
        below(0.4f),                                         // the old hen dies
        below(0.02f), any(), odd(), picks(1, 2),             // the fox takes the level-3 hen
        atLeast(0.03f), atLeast(0.03f), atLeast(0.015f),     // no bear, cat or geese
        atLeast(0.3f), atLeast(0.3f),                        // the level-9 hen lays 4
        atLeast(0.3f), atLeast(0.3f), atLeast(0.3f), atLeast(0.3f),  // two cows, 3 milk each
    }));

    play->clock.timeOfDay = view.dayLength + 1.0f;
    game::DayChangeReport const report = game::runDayChange(view, play->clock.timeOfDay);
    view.update(kFrame);

    std::vector<std::string> const texts = {
        "💀 Ein Huhn ist an Altersschwäche gestorben.",
        "🦊 Ein Fuchs hat ein Huhn (Stufe 3) geholt!",
        "🥚 +4 Eier im Stall! Zum Einsammeln hingehen.",
        "🥛 +6 Milch im Kuhstall! Zum Einsammeln hingehen.",
    };
    ASSERT_EQ(report.banners.size(), texts.size() + 1);
    for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(report.banners[i].text, texts[i]);
    EXPECT_EQ(view.hud.bannerText, texts[0]);
    EXPECT_EQ(view.hud.bannerColor, kDiedColour);
    ASSERT_EQ(view.hud.banners.size(), texts.size());  // the rest wait their turn
    EXPECT_EQ(view.hud.banners.back().text.rfind("🌅 Tag 6", 0), 0u);
    std::vector<std::string> logged;
    for (game::LogEntry const& e : view.hud.log.entries)
        if (e.day == 6) logged.push_back(e.text);
    for (std::string const& text : texts)
        EXPECT_NE(std::find(logged.begin(), logged.end(), text), logged.end()) << text;

    std::unique_ptr<gfx::Bitmap> bitmap(gfx::Bitmap::create(kW, kH));
    ASSERT_NE(bitmap, nullptr);
    {
        gfx::Canvas canvas = bitmap->beginDraw();
        gfx::Paint paint;
        gfx::beginFrame();
        play->draw(canvas, paint);
    }
    gfxtest::keepPicture(*bitmap, "day_change_animals.png");
    // The banner's frame is drawn in the ageing colour near the top.
    std::vector<std::uint32_t> const px = bitmap->readPixels();
    int framed = 0;
    for (int y = 0; y < kH / 4; ++y)
        for (int x = 0; x < kW; ++x) framed += gfxtest::at(px, kW, x, y) == kDiedColour ? 1 : 0;
    EXPECT_GT(framed, 100);
}

// A new game opens on day 1 at 06:00, a quarter into the day in use, at
// every day length. A slot records the day length its clock ran under, and a
// load under another day length goes on at the same time of day of the same
// day. A slot saved before saves recorded it keeps its seconds, and one past
// the end of the day in use goes on in the morning. No day passes in the
// first frames, so no day change saves into the automatic slot.
TEST(PlayingDayChangeTest, AGameOpensAtItsTimeOfDayAtEveryDayLength) {
    constexpr float kNewGame = 0.0f;
    struct Case {
        char const* name;
        float savedDayLength;  // kNewGame for a new game
        float savedAt;
        bool recorded;  // the slot records its day length
        float dayLength;  // set when the game starts or loads
        float opensAt;    // the play screen's clock at entry
    };
    Case const cases[] = {
        {"a new game, 5-minute days", kNewGame, 0.0f, true, 300.0f, 75.0f},
        {"a new game, 10-minute days", kNewGame, 0.0f, true, 600.0f, 150.0f},
        {"a new game, 40-minute days", kNewGame, 0.0f, true, 2400.0f, 600.0f},
        {"a new game, 90-minute days", kNewGame, 0.0f, true, 5400.0f, 1350.0f},
        {"40 minutes, unchanged, at 06:01", 2400.0f, 603.0f, true, 2400.0f, 603.0f},
        {"10 to 40 minutes at 06:05", 600.0f, 152.0833f, true, 2400.0f, 608.3333f},
        {"90 to 40 minutes at 06:00", 5400.0f, 1350.0f, true, 2400.0f, 600.0f},
        {"a 5-minute game at 10:48 continued at 40", 300.0f, 135.0f, true, 2400.0f, 1080.0f},
        {"40 to 5 minutes at 15:00", 2400.0f, 1500.0f, true, 300.0f, 187.5f},
        {"40 to 5 minutes at 02:40", 2400.0f, 267.0f, true, 300.0f, 33.375f},
        {"40 to 90 minutes at 06:01", 2400.0f, 601.6667f, true, 5400.0f, 1353.75f},
        {"no record, 10 to 40 minutes at 06:05: its seconds", 600.0f, 152.0833f, false, 2400.0f, 152.0833f},
        {"no record, 40 to 5 minutes at 02:40: its seconds", 2400.0f, 267.0f, false, 300.0f, 267.0f},
        {"no record, 40 to 5 minutes at 15:00: the morning", 2400.0f, 1500.0f, false, 300.0f, 75.0f},
    };
    gfxtest::Env env{false, 64, 64};
    ASSERT_NE(env.renderer, nullptr);
    for (Case const& c : cases) {
        std::string const dir = testsupport::makeTempDir("data");
        game::GameView view(dir, nullptr);
        view.onResize(kW, kH);
        game::SoundManagerProbe::holdStill(view.soundManager);
        int day = 1;
        if (c.savedDayLength == kNewGame) {
            view.dayLength = c.dayLength;
            view.startNewGame();
        } else {
            view.dayLength = c.savedDayLength;
            view.startNewGame();
            day = view.hud.day = 4;
            ASSERT_TRUE(view.saveManager.save(view, c.savedAt, 0, "")) << c.name;
            if (!c.recorded) {
                view.saveManager.store().removePrefix("s0_day_length");
                ASSERT_TRUE(view.saveManager.store().commit()) << c.name;
            }
            view.dayLength = c.dayLength;
            ASSERT_TRUE(view.loadSavedGame(0)) << c.name;
        }
        EXPECT_NEAR(view.timeOfDay, c.opensAt, 0.01f) << c.name;
        view.states.replaceAll(game::makePlayingState(view));
        auto* play = static_cast<game::PlayingState*>(view.states.top());
        constexpr int kFrames = 10;
        for (int i = 0; i < kFrames; ++i) view.update(kFrame);

        EXPECT_EQ(view.hud.day, day) << c.name;
        EXPECT_NEAR(play->clock.timeOfDay, c.opensAt + kFrames * kFrame, 0.01f) << c.name;
        EXPECT_NEAR(view.hud.dayFraction, play->clock.timeOfDay / c.dayLength, 0.001f) << c.name;
        EXPECT_FALSE(platform::openSaves(dir).has("s3_exists")) << c.name << ": no day change saved";
    }
}

}  // namespace

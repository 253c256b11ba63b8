// Rabbits and wild chickens through the whole play screen: trap results
// become hunting experience, caught chickens become items with their banner,
// the golden rooster is announced when it comes and when it goes, and all of
// it goes on under a panel.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "core/rng.h"
#include "game/items/item_type.h"
#include "game/skills.h"
#include "game/states/playing_state.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "game/world/world.h"
#include "play_screen_probes.h"
#include "support/temp_home.h"

namespace {

using game::Chicken;
using game::ChickenColor;
using game::ItemType;
using game::SkillType;

constexpr float kFrame = 1.0f / 60.0f;
constexpr std::uint32_t kLevelUp = 0xffffd700u;

// A running play screen over a bare grass world of 64 x 64 tiles, the player
// on (20, 20).
struct PlayCrittersTest : ::testing::Test {
    game::GameView view{testsupport::makeTempDir("data"), nullptr};

    void SetUp() override {
        view.onResize(1280, 720);
        view.resetWorld();
        view.world = std::make_unique<game::World>(64, 64, view.tileSize, game::World::BareGround{});
        game::Player& p = *view.player;
        p.tileX = p.tileY = 20;
        p.pixelX = p.pixelY = static_cast<float>(20 * view.tileSize);
        view.states.replaceAll(game::makePlayingState(view));
        game::SoundManagerProbe::holdStill(view.soundManager);
        view.update(kFrame);
    }
    game::World& world() { return *view.world; }
    game::Player& player() { return *view.player; }
    float px(int tile) const { return static_cast<float>(tile * view.tileSize); }
    int banners(std::string const& text, std::uint32_t colour) const {
        return static_cast<int>(std::count_if(view.hud.log.entries.begin(), view.hud.log.entries.end(),
                                              [&](auto const& e) { return e.text == text && e.colour == colour; }));
    }
    int levelUps() const {
        return static_cast<int>(std::count_if(view.hud.log.entries.begin(), view.hud.log.entries.end(), [](auto const& e) {
            return e.colour == kLevelUp && e.text.rfind("🌟 ", 0) == 0;
        }));
    }
};

TEST_F(PlayCrittersTest, TrapEscapesGiveEightHuntingXpAndTheCatchTwentyFive) {
    // A rabbit on a trap with every escape tile under water is rolled each
    // frame until the trap takes it; over twenty rabbits some escapes are
    // all but certain.
    for (auto [dx, dy] : {std::pair{-2, 0}, {2, 0}, {0, -2}, {0, 2}, {-1, 1}, {1, -1}})
        world().setTile(40 + dx, 40 + dy, game::TileType::Water);
    world().rabbitSpawnTimer = 1e9f;
    game::SkillLevel& hunting = player().skills.get(SkillType::HUNTING);
    core::rng().engine().seed(6);
    int escapes = 0;
    for (int round = 0; round < 20; ++round) {
        game::WorldObject* trap = world().addObject(game::ObjectType::TRAP, 40, 40);
        world().rabbits.emplace_back(px(40), px(40), world());
        int const start = hunting.xp;
        int roundEscapes = 0;
        for (int frame = 0; frame < 200 && !trap->triggered; ++frame) {
            int const before = hunting.xp;
            view.update(kFrame);
            int const gained = hunting.xp - before;
            if (trap->triggered) {
                EXPECT_EQ(gained, 25);
            } else {
                EXPECT_EQ(gained, 8) << frame;
                ++roundEscapes;
            }
        }
        ASSERT_TRUE(trap->triggered);
        EXPECT_EQ(hunting.xp - start, 8 * roundEscapes + 25);
        escapes += roundEscapes;
        view.update(kFrame);
        EXPECT_TRUE(world().rabbits.empty()) << "the caught rabbit leaves the next frame";
        world().removeObject(trap);
    }
    EXPECT_GT(escapes, 0);
}

TEST_F(PlayCrittersTest, AHuntingLevelUpFollowsAsAGoldBanner) {
    game::WorldObject* trap = world().addObject(game::ObjectType::TRAP, 40, 40);
    world().rabbits.emplace_back(px(40), px(40), world());
    world().rabbitSpawnTimer = 1e9f;
    // Enough to catch every time, and a level short of the next by 25.
    game::SkillLevel& hunting = player().skills.get(SkillType::HUNTING);
    hunting.xp = 20 * 120 * 120 - 25;
    int const level = hunting.level();
    ASSERT_GT(player().skills.huntingCatchChance(), 1.0f);
    view.update(kFrame);
    ASSERT_TRUE(trap->triggered);
    EXPECT_EQ(hunting.level(), level + 1);
    EXPECT_EQ(levelUps(), 1);
}

TEST_F(PlayCrittersTest, CaughtChickensGoIntoTheBackpackAlsoUnderAPanel) {
    view.states.push(game::makePausedState(view));
    ChickenColor const colours[] = {ChickenColor::WHITE, ChickenColor::RED, ChickenColor::BLACK, ChickenColor::GOLDEN};
    for (ChickenColor c : colours) {
        world().wildChickens.emplace_back(20, 20, c, world(), false);
        world().wildChickens.back().moveTimer = 100.0f;
    }
    world().wildChickenSpawnTimer = 1e9f;
    EXPECT_FALSE(view.achievements.isUnlocked("golden_chicken"));
    view.update(kFrame);
    for (ItemType item : {ItemType::CHICKEN_WHITE, ItemType::CHICKEN_RED, ItemType::CHICKEN_BLACK,
                          ItemType::CHICKEN_GOLDEN}) {
        EXPECT_EQ(player().itemCount(item), 1) << static_cast<int>(item);
        EXPECT_EQ(banners(std::string(game::itemInfo(item).icon) + " " + game::itemName(item) + " gefangen!", 0xffffc850u), 1)
            << static_cast<int>(item);
    }
    EXPECT_TRUE(view.achievements.isUnlocked("golden_chicken"));
    view.update(kFrame);
    EXPECT_TRUE(world().wildChickens.empty());
    EXPECT_EQ(player().itemCount(ItemType::CHICKEN_WHITE), 1) << "each one once";
}

TEST_F(PlayCrittersTest, TheGoldenRoosterIsAnnouncedWhenItComesAndWhenItGoes) {
    // A seed whose third draw of the world's generator makes the spawn golden.
    std::uint32_t seed = 1;
    for (;; ++seed) {
        std::mt19937 m(seed);
        m.discard(2);
        if (static_cast<float>(static_cast<std::uint32_t>(m()) >> 8) * 0x1p-24f < 0.02f) break;
    }
    world().rng.engine().seed(seed);
    world().wildChickenSpawnTimer = kFrame / 2.0f;
    std::string const came = "🐓 Goldener Rüde aufgetaucht! (5 Min.)";
    std::string const went = "🐓 Der Rüde ist entwischt!";
    view.update(kFrame);
    ASSERT_EQ(world().wildChickens.size(), 1u);
    EXPECT_EQ(world().wildChickens[0].color, ChickenColor::GOLDEN);
    EXPECT_EQ(banners(came, 0xffffd700u), 1);

    world().wildChickens[0].lifetime = kFrame / 2.0f;
    view.update(kFrame);
    EXPECT_EQ(banners(went, 0xffc88c1eu), 0) << "reported the frame after";
    view.update(kFrame);
    view.update(kFrame);
    EXPECT_EQ(banners(went, 0xffc88c1eu), 1);
    EXPECT_EQ(player().itemCount(ItemType::CHICKEN_GOLDEN), 0);
}

}  // namespace

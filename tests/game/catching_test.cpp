// Catching as the frames go by, without a window: trap results become
// hunting experience, caught chickens become items with their banner, the
// golden rooster and the rare horse are announced when they come and when
// they go, and the press that catches the wild sheep (each of its conditions
// from both sides) with its reward in the next frame.
#include "game/catching.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "core/rng.h"
#include "game/game_model.h"
#include "game/items/item_type.h"
#include "game/player.h"
#include "game/skills.h"
#include "game/world/world.h"
#include "support/temp_home.h"

namespace {

using game::ChickenColor;
using game::HorseColor;
using game::ItemType;
using game::SkillType;

constexpr float kFrame = 1.0f / 60.0f;
// Other banners use this gold too, so the colour alone does not identify a level-up.
constexpr std::uint32_t kLevelUp = 0xffffd700u;

// A bare grass world of 64 x 64 tiles, the player on (20, 20); the herd and
// the sheep are held back unless a test wants them.
struct CatchingTest : ::testing::Test {
    game::GameModel model{testsupport::makeTempDir("catching")};
    float t = 0.0f;

    // The bare world replaces the one made by resetWorld, so it has to come second. Tile and pixel
    // position of the player are separate fields and are set together. The timers of 1e9 seconds
    // cannot run out in the few frames a test plays.
    void SetUp() override {
        model.resetWorld();
        model.world = std::make_unique<game::World>(64, 64, model.tileSize, game::World::BareGround{});
        t = static_cast<float>(model.tileSize);
        game::Player& p = *model.player;
        p.tileX = p.tileY = 20;
        p.pixelX = p.pixelY = 20.0f * t;
        world().critters.horsesSeeded = true;
        world().critters.horseRespawnTimer = 1e9f;
        world().critters.spottedHorseTimer = 1e9f;
        world().critters.wildSheepTimer = 1e9f;
    }
    game::World& world() { return *model.world; }
    game::Player& player() { return *model.player; }
    float px(int tile) const { return static_cast<float>(tile) * t; }
    // Counts exact matches of text and colour in the log, so a banner shown twice is seen as 2 and
    // one in another colour as 0.
    int banners(std::string const& text, std::uint32_t colour) const {
        return static_cast<int>(std::count_if(model.hud.log.entries.begin(), model.hud.log.entries.end(),
                                              [&](auto const& e) { return e.text == text && e.colour == colour; }));
    }
    int levelUps() const {
        return static_cast<int>(std::count_if(model.hud.log.entries.begin(), model.hud.log.entries.end(),
                                              [](auto const& e) {
                                                  // The blank after the star matters: the rare horse's
                                                  // arrival is gold as well and starts with the same
                                                  // star, but a horse follows it directly.
                                                  return e.colour == kLevelUp && e.text.rfind("🌟 ", 0) == 0;
                                              }));
    }
};

TEST_F(CatchingTest, TrapEscapesGiveEightHuntingXpAndTheCatchTwentyFive) {
    // A rabbit on a trap with every escape tile under water is rolled each
    // frame until the trap takes it; over twenty rabbits some escapes are
    // all but certain.
    for (auto [dx, dy] : {std::pair{-2, 0}, {2, 0}, {0, -2}, {0, 2}, {-1, 1}, {1, -1}})
        world().ground.setTile(40 + dx, 40 + dy, game::TileType::Water);
    // No second rabbit may join, since its escapes would add hunting experience to the same frame.
    world().critters.rabbitSpawnTimer = 1e9f;
    game::SkillLevel& hunting = player().skills.get(SkillType::HUNTING);
    // The escape rolls come from the shared generator, so a fixed seed makes the number of escapes
    // repeat from run to run.
    core::rng().engine().seed(6);
    int escapes = 0;
    for (int round = 0; round < 20; ++round) {
        game::WorldObject* trap = world().objects.add(game::ObjectType::TRAP, 40, 40);
        world().critters.rabbits.emplace_back(px(40), px(40), world().surroundings());
        int const start = hunting.xp;
        int roundEscapes = 0;
        // The limit of 200 frames turns a trap that never closes into a failed assertion below
        // instead of an endless loop.
        for (int frame = 0; frame < 200 && !trap->triggered; ++frame) {
            int const before = hunting.xp;
            game::runRabbits(model, kFrame);
            int const gained = hunting.xp - before;
            if (trap->triggered) {
                EXPECT_EQ(gained, 25);
            } else {
                // With no escape tile the rabbit stays on the trap and is rolled again, so a frame
                // that does not catch it must pay for exactly one escape.
                EXPECT_EQ(gained, 8) << frame;
                ++roundEscapes;
            }
        }
        ASSERT_TRUE(trap->triggered);
        // The sum over the round, for example three escapes and the catch: 3 * 8 + 25 = 49.
        EXPECT_EQ(hunting.xp - start, 8 * roundEscapes + 25);
        escapes += roundEscapes;
        game::runRabbits(model, kFrame);
        EXPECT_TRUE(world().critters.rabbits.empty()) << "the caught rabbit leaves the next frame";
        // The trap goes only after the caught rabbit has left, and it frees the tile for the next
        // round's trap. The pointer must not be used after this.
        world().objects.remove(trap);
    }
    EXPECT_GT(escapes, 0);
}

TEST_F(CatchingTest, AHuntingLevelUpFollowsAsAGoldBanner) {
    game::WorldObject* trap = world().objects.add(game::ObjectType::TRAP, 40, 40);
    world().critters.rabbits.emplace_back(px(40), px(40), world().surroundings());
    world().critters.rabbitSpawnTimer = 1e9f;
    // Enough to catch every time, and a level short of the next by 25.
    game::SkillLevel& hunting = player().skills.get(SkillType::HUNTING);
    // 20 * 120 * 120 is 288000; the 25 for one catch bring the experience from 287975 to exactly
    // that number, where the next level begins.
    hunting.xp = 20 * 120 * 120 - 25;
    int const level = hunting.level();
    // A chance above 1 makes the very first roll a catch, which is why this test needs no seed.
    ASSERT_GT(player().skills.huntingCatchChance(), 1.0f);
    game::runRabbits(model, kFrame);
    ASSERT_TRUE(trap->triggered);
    EXPECT_EQ(hunting.level(), level + 1);
    EXPECT_EQ(levelUps(), 1);
}

TEST_F(CatchingTest, CaughtChickensGoIntoTheBackpackEachOnce) {
    ChickenColor const colours[] = {ChickenColor::WHITE, ChickenColor::RED, ChickenColor::BLACK, ChickenColor::GOLDEN};
    for (ChickenColor c : colours) {
        // All four stand on the player's own tile, so one frame catches them together; the long
        // moveTimer keeps them from walking off first.
        world().critters.wildChickens.emplace_back(20, 20, c, world().surroundings(), false);
        world().critters.wildChickens.back().moveTimer = 100.0f;
    }
    world().critters.wildChickenSpawnTimer = 1e9f;
    EXPECT_FALSE(model.achievements.isUnlocked("golden_chicken"));
    game::runWildChickens(model, kFrame);
    for (ItemType item : {ItemType::CHICKEN_WHITE, ItemType::CHICKEN_RED, ItemType::CHICKEN_BLACK,
                          ItemType::CHICKEN_GOLDEN}) {
        EXPECT_EQ(player().itemCount(item), 1) << static_cast<int>(item);
        EXPECT_EQ(banners(std::string(game::itemInfo(item).icon) + " " + game::itemName(item) + " gefangen!", 0xffffc850u), 1)
            << static_cast<int>(item);
    }
    EXPECT_TRUE(model.achievements.isUnlocked("golden_chicken"));
    // The items are given in the frame of the catch, and the chickens leave the list by the next
    // one. That second frame must not hand them out again.
    game::runWildChickens(model, kFrame);
    EXPECT_TRUE(world().critters.wildChickens.empty());
    EXPECT_EQ(player().itemCount(ItemType::CHICKEN_WHITE), 1) << "each one once";
}

TEST_F(CatchingTest, TheGoldenRoosterIsAnnouncedWhenItComesAndWhenItGoes) {
    // A seed whose third draw of the world's generator makes the spawn golden.
    std::uint32_t seed = 1;
    // Replays the generator's conversion to a float: the top 24 bits of a draw times 2^-24 give a
    // value from 0 up to but not including 1. About one seed in fifty falls below 0.02, so the
    // search ends soon.
    for (;; ++seed) {
        std::mt19937 m(seed);
        m.discard(2);
        if (static_cast<float>(static_cast<std::uint32_t>(m()) >> 8) * 0x1p-24f < 0.02f) break;
    }
    world().rng.engine().seed(seed);
    // Half a frame is left on the timer, so it runs out within the next call and not before it.
    world().critters.wildChickenSpawnTimer = kFrame / 2.0f;
    std::string const came = "🐓 Goldener Rüde aufgetaucht! (5 Min.)";
    std::string const went = "🐓 Der Rüde ist entwischt!";
    game::runWildChickens(model, kFrame);
    ASSERT_EQ(world().critters.wildChickens.size(), 1u);
    EXPECT_EQ(world().critters.wildChickens[0].color, ChickenColor::GOLDEN);
    EXPECT_EQ(banners(came, 0xffffd700u), 1);

    // The same half frame for the lifetime. The call that lets it run out says nothing yet; of the
    // two calls after it, the first may report the escape and the second must not repeat it.
    world().critters.wildChickens[0].lifetime = kFrame / 2.0f;
    game::runWildChickens(model, kFrame);
    EXPECT_EQ(banners(went, 0xffc88c1eu), 0) << "reported the frame after";
    game::runWildChickens(model, kFrame);
    game::runWildChickens(model, kFrame);
    EXPECT_EQ(banners(went, 0xffc88c1eu), 1);
    // A rooster that got away leaves no item behind.
    EXPECT_EQ(player().itemCount(ItemType::CHICKEN_GOLDEN), 0);
}

TEST_F(CatchingTest, TheRareHorseIsAnnouncedWhenItComesAndWhenItLeavesUncaught) {
    char const* const came = "🌟🐴 Aschenpubbel ist aufgetaucht! (5 Min.)";
    char const* const went = "🐴 Aschenpubbel ist wieder verschwunden...";
    constexpr std::uint32_t kCame = 0xffffd700u;
    constexpr std::uint32_t kWent = 0xffb48c50u;
    // A seed for the world's generator whose second draw wins the rare
    // horse's tenth.
    std::uint32_t seed = 1;
    // One draw is thrown away and the next one compared with 0.1, so about one seed in ten fits.
    for (;; ++seed) {
        std::mt19937 mt(seed);
        mt();
        if (static_cast<float>(static_cast<std::uint32_t>(mt()) >> 8) * 0x1p-24f < 0.1f) break;
    }
    world().rng.engine().seed(seed);
    world().critters.spottedHorseTimer = kFrame / 2.0f;
    game::runHorses(model, kFrame);
    ASSERT_TRUE(world().critters.spottedHorseActive);
    EXPECT_EQ(banners(came, kCame), 1);
    game::runHorses(model, kFrame);
    EXPECT_EQ(banners(came, kCame), 1) << "once";

    // Unlike the rooster's, the horse's leaving is announced in the same frame in which its time
    // runs out.
    world().critters.spottedHorseTimeLeft = kFrame / 2.0f;
    game::runHorses(model, kFrame);
    EXPECT_TRUE(world().critters.horses.empty());
    EXPECT_EQ(banners(went, kWent), 1);

    // A caught one leaves without the banner.
    world().critters.horses.emplace_back(30, 10, HorseColor::SPOTTED, world().surroundings());
    // The flag and the time left belong to the world's critters and not to the horse, so a horse
    // placed by hand needs both set. 100 seconds make sure that it leaves for being caught and not
    // for its time.
    world().critters.spottedHorseActive = true;
    world().critters.spottedHorseTimeLeft = 100.0f;
    game::runHorses(model, kFrame);
    world().critters.horses.back().caught = true;
    game::runHorses(model, kFrame);
    EXPECT_TRUE(world().critters.horses.empty());
    // Still the one banner from the horse that ran out of time above.
    EXPECT_EQ(banners(went, kWent), 1);
}

TEST_F(CatchingTest, CoffeeOrASpeedPotionSpeedsThePlayerUpAndSlowsTheSheep) {
    EXPECT_FALSE(game::playerSpedUp(player()));
    player().coffeeTimer = 1.0f;
    EXPECT_TRUE(game::playerSpedUp(player()));
    player().coffeeTimer = 0.0f;
    // The strength buff stays in the list, so the speed buff added next has to be found behind it.
    player().buffs.push_back({game::BuffType::STRENGTH_BOOST, 10.0f, 0.2f});
    EXPECT_FALSE(game::playerSpedUp(player()));
    player().buffs.push_back({game::BuffType::SPEED_BOOST, 10.0f, 0.2f});
    EXPECT_TRUE(game::playerSpedUp(player()));

    // The sped-up player slows the sheep's steps to 0.26 s.
    world().critters.wildSheep = std::make_unique<game::WildSheep>(40, 40, world().surroundings());
    // Progress is only there to measure while a step is under way, so the sheep is sent to the
    // neighbouring tile first.
    ASSERT_TRUE(world().critters.wildSheep->tryMove(41, 40));
    game::runWildSheep(model, kFrame);
    // One frame of 1/60 s out of 0.26 s is a progress of about 0.064.
    EXPECT_NEAR(world().critters.wildSheep->stepProgress, kFrame / 0.26f, 1e-5f);
}

TEST_F(CatchingTest, APressCatchesTheSheepOnlyWhenSpedUpAndNearAndTheNextFrameHandsItOver) {
    char const* const caughtText = "🐑 Schnuggel gefangen! Gibt doppelte Wolle im Stall!";
    constexpr std::uint32_t kCaught = 0xffffdc64u;
    struct Case {
        char const* what;
        // Reach is counted per axis: (22, 22) is two columns and two rows from the player on (20,
        // 20) and is caught, while (23, 20) is three columns off and is not, although the straight
        // distances are 2.83 and 3.
        int sheepX, sheepY;
        float tapX, tapY;  // tile under the press
        bool coffee, potion, gone, caught;
    } const cases[] = {
        {"next to the player with coffee", 21, 20, 21, 20, true, false, false, true},
        {"with a speed potion", 21, 20, 21, 20, false, true, false, true},
        {"not sped up", 21, 20, 21, 20, false, false, false, false},
        {"two tiles away on both axes", 22, 22, 22, 22, true, false, false, true},
        {"three tiles away", 23, 20, 23, 20, true, false, false, false},
        {"three rows away", 20, 17, 20, 17, true, false, false, false},
        {"a press beside the sheep", 21, 20, 21, 21.3f, true, false, false, false},
        {"a sheep already gone", 21, 20, 21, 20, true, false, true, false},
    };
    model.camera.x = 300.0f;  // the press is in screen pixels over the camera
    model.camera.y = 200.0f;
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        // Both sources of speed are set afresh for each row, so nothing carries over from the row
        // before.
        player().coffeeTimer = c.coffee ? 30.0f : 0.0f;
        player().buffs.clear();
        if (c.potion) player().buffs.push_back({game::BuffType::SPEED_BOOST, 30.0f, 0.25f});
        world().critters.wildSheep = std::make_unique<game::WildSheep>(c.sheepX, c.sheepY, world().surroundings());
        game::WildSheep& sheep = *world().critters.wildSheep;
        sheep.stepTimer = 1e9f;  // it holds still for the press
        sheep.gone = c.gone;
        // From tile to world pixel at the tile's middle, then to the screen by taking off the
        // camera. For the press beside the sheep, 21.3 lands 1.3 tiles below the middle of the
        // sheep's tile.
        float const sx = (c.tapX + 0.5f) * t - model.camera.x;
        float const sy = (c.tapY + 0.5f) * t - model.camera.y;
        EXPECT_EQ(game::catchWildSheepAt(model, sx, sy), c.caught);
        EXPECT_EQ(sheep.caught, c.caught);

        // Items, counter and log add up over the rows, so each row compares with its own start.
        int const white = player().itemCount(ItemType::SHEEP_WHITE);
        int const count = player().schnuggelCount;
        int const before = banners(caughtText, kCaught);
        // The press only marks the sheep; item, counter and banner come from this call. It also
        // destroys a caught or gone sheep, so the reference above must not be used from here on.
        game::runWildSheep(model, kFrame);
        EXPECT_EQ(player().itemCount(ItemType::SHEEP_WHITE), white + (c.caught ? 1 : 0));
        EXPECT_EQ(player().schnuggelCount, count + (c.caught ? 1 : 0));
        EXPECT_EQ(banners(caughtText, kCaught), before + (c.caught ? 1 : 0));
        if (c.caught || c.gone) {
            EXPECT_FALSE(world().critters.wildSheep);
        }
        // A sheep that was not caught is still there and is removed before the next row.
        world().critters.wildSheep.reset();
    }
}

}  // namespace

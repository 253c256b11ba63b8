/*
 * Checks the state a world starts in and the questions other code asks of it: where the guard dog
 * is and whom it scares, whether a tile is occupied by a creature, and where the nearest free tile
 * lies. One test builds a full generated map, while the others use bare grass so that positions
 * can be worked out by hand. Tile coordinates turn into pixels through the tile size, 16 in the
 * small worlds. The weather test depends on the shared generator being seeded before the world is
 * built, because the constructor draws its starting timers from it.
 */
#include "game/world/world.h"

#include <cstdlib>
#include <memory>
#include <random>
#include <set>

#include <gtest/gtest.h>

#include "core/rng.h"

namespace {

using game::ObjectType;
using game::Season;
using game::TileType;
using game::World;
using game::WorldObject;

// Turns one raw draw into a float in [0, 1) by keeping the top 24 bits, as many as a float holds
// exactly. A draw of 0x80000000 becomes 0x800000 / 2^24 = 0.5, and the largest draw stays just
// below 1, where dividing all 32 bits could round up to it. The expected values below only match
// if the world converts its draws the same way.
float uOf(std::mt19937& mt) { return static_cast<float>(static_cast<uint32_t>(mt()) >> 8) * 0x1p-24f; }

// A few tiles of plain grass, no generated content.
struct SmallWorld : ::testing::Test {
    // Built anew for each test, so creatures added in one never show up in another.
    World world{12, 10, 16, World::BareGround{}};

    WorldObject* add(ObjectType t, int x, int y) {
        world.objects.add(std::make_unique<WorldObject>(t, x, y));
        return world.objects.all().back().get();
    }
};

TEST(WorldTest, FullSizeDefaults) {
    World w(240, 240, 48);
    EXPECT_EQ(w.width, 240);
    EXPECT_EQ(w.height, 240);
    EXPECT_EQ(w.tileSize, 48);
    // An assertion rather than an expectation, since the row checks after it mean little on a map
    // of the wrong height.
    ASSERT_EQ(w.ground.tiles().size(), 240u);
    for (const auto& row : w.ground.tiles()) ASSERT_EQ(row.size(), 240u);  // the generated map: map_gen_test
    // -1 stands for no home, as 0 would be a real tile.
    EXPECT_EQ(w.guardDogHomeX, -1);
    EXPECT_EQ(w.guardDogHomeY, -1);
    EXPECT_EQ(w.guardDog, nullptr);
    EXPECT_EQ(w.critters.wildSheep, nullptr);
    ASSERT_NE(w.critters.shark, nullptr);
    // The lake lies in the middle of the map: 240 / 2 = 120 both ways.
    EXPECT_EQ(w.critters.shark->lakeCenterX, 120);
    EXPECT_EQ(w.critters.shark->lakeCenterY, 120);
    EXPECT_EQ(w.critters.shark->lakeRadius, 26);
    EXPECT_EQ(w.day, 1);
    EXPECT_EQ(w.season, Season::Spring);
    EXPECT_EQ(w.seasonBlend, 0.0f);
    EXPECT_FALSE(w.ground.lakeFrozen());
    // These caches are filled on demand, so a new world must not have built them yet.
    EXPECT_FALSE(w.cacheState().safeZone || w.cacheState().sprinklers);
    EXPECT_FALSE(w.cacheState().objectGrid);  // the start rabbits asked the walk cache only
    EXPECT_TRUE(w.farmTiles.empty() && (w.wildlife.count(game::CreatureKind::Wolf) == 0) && w.objects.respawnQueue.empty());
    EXPECT_EQ(w.critters.rabbits.size(), 10u);

    // These countdowns start at fixed values and can be compared exactly.
    EXPECT_EQ(w.populationTimer, 10.0f);
    EXPECT_EQ(w.critters.rabbitSpawnTimer, 15.0f);
    EXPECT_EQ(w.wildlife.spawnTimer(game::CreatureKind::Wolf), 25.0f);
    EXPECT_EQ(w.wildlife.spawnTimer(game::CreatureKind::Bear), 20.0f);
    EXPECT_EQ(w.wildlife.spawnTimer(game::CreatureKind::Boar), 20.0f);
    EXPECT_EQ(w.wildlife.spawnTimer(game::CreatureKind::Beaver), 30.0f);
    EXPECT_EQ(w.wildlife.spawnTimer(game::CreatureKind::Deer), 15.0f);
    EXPECT_EQ(w.critters.wildChickenSpawnTimer, 30.0f);
    EXPECT_EQ(w.critters.decoBirdTimer, 0.0f);
    EXPECT_EQ(w.critters.horseRespawnTimer, 0.0f);
    EXPECT_EQ(w.nightMobs.spawnTimer(game::NightMobKind::Skeleton), 0.0f);
    EXPECT_EQ(w.nightMobs.spawnTimer(game::NightMobKind::Zombie), 0.0f);
    EXPECT_FALSE(w.critters.horsesSeeded || w.critters.spottedHorseActive || w.winterPurgeDone ||
                 w.nightMobs.armed(game::NightMobKind::Skeleton) ||
                 w.nightMobs.armed(game::NightMobKind::Zombie));

    // These are drawn at random, so only their half-open ranges are fixed. The start value belongs
    // to the range, the end does not.
    EXPECT_GE(w.critters.wildSheepTimer, 300.0f);
    EXPECT_LT(w.critters.wildSheepTimer, 600.0f);
    EXPECT_GE(w.critters.spottedHorseTimer, 900.0f);
    EXPECT_LT(w.critters.spottedHorseTimer, 1800.0f);
    EXPECT_GE(w.critters.jumpingFishTimer, 2.0f);
    EXPECT_LT(w.critters.jumpingFishTimer, 5.0f);
}

// The order of the draws is part of what is tested: one extra or missing draw in the constructor
// would shift each value after it. The first six go to wind (two), rain, snow, fog and the shark.
TEST(WorldTest, WeatherDrawsFromTheSharedGeneratorInOrder) {
    core::rng().engine().seed(2024);
    std::mt19937 ref(2024);
    World w(8, 8, 16, World::BareGround{});
    // The factor is the width of the range and the summand its start, so the wind timer lies from
    // 8 up to 28.
    EXPECT_FLOAT_EQ(w.weather.wind.timer, uOf(ref) * 20.0f + 8.0f);
    EXPECT_FLOAT_EQ(w.weather.wind.gustOffset, uOf(ref) * 100.0f);
    EXPECT_FLOAT_EQ(w.weather.rain.timer, uOf(ref) * 120.0f + 60.0f);
    EXPECT_FLOAT_EQ(w.weather.snow.timer, uOf(ref) * 60.0f + 30.0f);
    EXPECT_FLOAT_EQ(w.weather.fog.timer, uOf(ref) * 300.0f + 120.0f);
    EXPECT_FLOAT_EQ(w.critters.shark->stateTimer, uOf(ref) * 8.0f + 5.0f);
}

TEST_F(SmallWorld, GuardDog) {
    // Starting at 1 shows that the call really writes zeros when there is no dog, and does not
    // just leave its arguments alone.
    float px = 1;
    float py = 1;
    world.surroundings().guardDogPosition(px, py);
    EXPECT_EQ(px, 0.0f);
    EXPECT_EQ(py, 0.0f);
    EXPECT_FALSE(world.surroundings().guardDogScares(0, 0));

    world.guardDog = std::make_unique<game::GuardDog>(2, 3, world.surroundings(), world.wildlife);
    world.surroundings().guardDogPosition(px, py);
    // Tile (2, 3) times 16 pixels.
    EXPECT_EQ(px, 32.0f);
    EXPECT_EQ(py, 48.0f);
    // The reach is 8 tiles, or 128 pixels, with the edge included: one pixel further is out.
    EXPECT_TRUE(world.surroundings().guardDogScares(32.0f + 8 * 16, 48.0f));
    EXPECT_FALSE(world.surroundings().guardDogScares(32.0f + 8 * 16 + 1, 48.0f));
    // The two diagonal cases rule out other measures. Adding the axes would give 11 tiles and
    // refuse the first, and taking the longer axis would give 6 and accept the second.
    EXPECT_TRUE(world.surroundings().guardDogScares(32.0f + 5 * 16, 48.0f + 6 * 16));   // Euclidean: 7.8 tiles
    EXPECT_FALSE(world.surroundings().guardDogScares(32.0f + 6 * 16, 48.0f + 6 * 16));  // 8.5 tiles
}

TEST_F(SmallWorld, EntitiesOnTiles) {
    EXPECT_FALSE(world.hasEntityAt(3, 3));

    // None of these kinds occupies a tile, even with all of them standing on the same one.
    world.wildlife.add(std::make_unique<game::Creature>(game::CreatureKind::Beaver, 3, 3, world.surroundings(), 1));
    world.nightMobs.add(std::make_unique<game::Skeleton>(3, 3, world.surroundings()));
    world.nightMobs.add(std::make_unique<game::Zombie>(3, 3, world.surroundings()));
    world.herd.roamingChickens.emplace_back(3, 3, game::ChickenColor::RED, world.surroundings(), true);
    world.herd.roamingCows.emplace_back(3, 3, world.surroundings());
    world.critters.horses.emplace_back(3, 3, game::HorseColor::BLACK, world.surroundings());
    EXPECT_FALSE(world.hasEntityAt(3, 3));

    world.wildlife.add(std::make_unique<game::Creature>(game::CreatureKind::Wolf, 3, 3, world.surroundings(), 1));
    EXPECT_TRUE(world.hasEntityAt(3, 3));
    // A dead creature no longer occupies its tile, although it is still in the list.
    world.wildlife.of(game::CreatureKind::Wolf).back()->dead = true;
    EXPECT_FALSE(world.hasEntityAt(3, 3));

    world.wildlife.add(std::make_unique<game::Creature>(game::CreatureKind::Deer, 6, 2, world.surroundings(), 1));
    EXPECT_TRUE(world.hasEntityAt(6, 2));
    world.wildlife.add(std::make_unique<game::Creature>(game::CreatureKind::Bear, 7, 2, world.surroundings(), 1));
    EXPECT_TRUE(world.hasEntityAt(7, 2));
    world.wildlife.add(std::make_unique<game::Creature>(game::CreatureKind::Boar, 8, 2, world.surroundings(), 1));
    EXPECT_TRUE(world.hasEntityAt(8, 2));

    // A rabbit counts on its nearest tile, caught or not.
    world.critters.rabbits.emplace_back(16.0f * 4 + 9, 16.0f * 5, world.surroundings());
    world.critters.rabbits.back().caught = true;
    EXPECT_TRUE(world.hasEntityAt(5, 5));
    EXPECT_FALSE(world.hasEntityAt(4, 5));

    // A wild chicken counts on the tile its pixel position lies in.
    world.critters.wildChickens.emplace_back(9, 8, game::ChickenColor::WHITE, world.surroundings(), false);
    // Pixel 159 is 9.94 tiles. Here the fraction is cut off, giving 9, where the rabbits' rounding
    // would give 10.
    world.critters.wildChickens.back().pixelX += 15.0f;
    EXPECT_TRUE(world.hasEntityAt(9, 8));
}

TEST_F(SmallWorld, CreatureRecords) {
    // A level-2 wolf: 33 health, hits for 11.
    game::Creature wolf(game::CreatureKind::Wolf, 2, 2, world.surroundings(), 2);
    EXPECT_EQ(wolf.health, 33);
    EXPECT_EQ(wolf.scaledMaxHealth(), 33);
    EXPECT_EQ(wolf.scaledDamage(), 11);
    // The target of a new creature equals its position and the step counts as complete, so it
    // starts out standing still.
    EXPECT_EQ(wolf.pixelX, 32.0f);
    EXPECT_EQ(wolf.toY, 32.0f);
    EXPECT_EQ(wolf.stepProgress, 1.0f);
    EXPECT_FLOAT_EQ(wolf.stepDuration, 0.45f);
    EXPECT_EQ(wolf.attackTimer, 1.5f);
    EXPECT_GE(wolf.stepTimer, 0.0f);
    EXPECT_LT(wolf.stepTimer, 2.0f);
    EXPECT_EQ(wolf.healthBarColor(), 0xffdc281eu);
    // Leaves 1 of 33 health, so the wolf lives. The next single point brings it to exactly 0,
    // which already counts as dead.
    wolf.takeDamage(32);
    EXPECT_FALSE(wolf.dead);
    EXPECT_FLOAT_EQ(wolf.hitFlash, 0.3f);
    wolf.takeDamage(1);
    EXPECT_TRUE(wolf.dead);

    EXPECT_TRUE(game::creatureKind(game::CreatureKind::Bear).stats.bearTrappable);
    EXPECT_TRUE(game::creatureKind(game::CreatureKind::Deer).stats.flees);
    EXPECT_EQ(game::Creature(game::CreatureKind::Deer, 0, 0, world.surroundings(), 1).scaledDamage(), 0);
    // Level 11 multiplies the base of 60 by 2.2, giving 132.
    EXPECT_EQ(game::Creature(game::CreatureKind::Bear, 0, 0, world.surroundings(), 11).scaledMaxHealth(),
              static_cast<int>(60 * 2.2));

    game::Skeleton s(1, 2, world.surroundings());
    EXPECT_EQ(s.hp, 40);
    EXPECT_EQ(s.attackCooldown, 1.0f);
    EXPECT_EQ(s.pixelY, 32.0f);
    EXPECT_EQ(game::Zombie(0, 0, world.surroundings()).hp, 120);

    // The last argument is false for wild chickens and true for those of the herd. Only the wild
    // golden one gets a limited lifetime, and -1 marks none.
    game::Chicken golden(1, 1, game::ChickenColor::GOLDEN, world.surroundings(), false);
    EXPECT_EQ(golden.lifetime, 300.0f);
    EXPECT_EQ(golden.itemType(), game::ItemType::CHICKEN_GOLDEN);
    EXPECT_EQ(game::Chicken(1, 1, game::ChickenColor::GOLDEN, world.surroundings(), true).lifetime, -1.0f);
    // A colour outside the known values falls back to the white item.
    EXPECT_EQ(game::Chicken(1, 1, static_cast<game::ChickenColor>(9), world.surroundings(), true).itemType(),
              game::ItemType::CHICKEN_WHITE);
}

TEST(WorldTest, NearbyFreeTileSearchesRingsOutward) {
    World world{40, 40, 16, World::BareGround{}};
    // A value no search can return, so it shows whether the outputs were written.
    int fx = -7;
    int fy = -7;
    EXPECT_TRUE(world.findNearbyFreeTile(5, 5, 0, fx, fy));
    EXPECT_EQ(std::make_pair(fx, fy), std::make_pair(5, 5));

    world.objects.add(ObjectType::FLOWER_RED, 5, 5);  // walkable but taken
    // Radius 0 looks at the start tile alone. A failed search must leave the outputs untouched, so
    // they are reset first.
    fx = fy = -7;
    EXPECT_FALSE(world.findNearbyFreeTile(5, 5, 0, fx, fy));
    EXPECT_EQ(std::make_pair(fx, fy), std::make_pair(-7, -7));
    EXPECT_TRUE(world.findNearbyFreeTile(5, 5, 1, fx, fy));
    EXPECT_EQ(std::make_pair(fx, fy), std::make_pair(4, 4));  // dx outer, dy inner

    world.objects.add(ObjectType::TREE, 4, 4);
    world.ground.setTile(4, 5, TileType::Water);
    EXPECT_TRUE(world.findNearbyFreeTile(5, 5, 1, fx, fy));
    // With (4, 4) and (4, 5) blocked the search goes on down the same column. If rows were the
    // outer loop, (5, 4) would come first.
    EXPECT_EQ(std::make_pair(fx, fy), std::make_pair(4, 6));

    // The ring leaves out tiles off the map.
    World corner(6, 6, 16, World::BareGround{});
    corner.objects.add(ObjectType::TREE, 0, 0);
    corner.objects.add(ObjectType::TREE, 0, 1);
    EXPECT_TRUE(corner.findNearbyFreeTile(0, 0, 1, fx, fy));
    // Column -1 and row -1 are off the map and both tiles of column 0 hold trees, so (1, 0) is the
    // first one left.
    EXPECT_EQ(std::make_pair(fx, fy), std::make_pair(1, 0));
}

}  // namespace

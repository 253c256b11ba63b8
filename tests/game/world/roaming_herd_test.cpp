// The animals the player set down, without a window: the herd's frame moves
// every roaming chicken, cow and sheep without regard to the player.
#include "game/world/roaming_herd.h"

#include <gtest/gtest.h>

#include "core/rng.h"
#include "game/world/world.h"

namespace {

using game::World;

constexpr int kS = 16;
constexpr float kDt = 1.0f / 64.0f;

float px(int tile) { return static_cast<float>(tile * kS); }

struct RoamingHerdTest : ::testing::Test {
    World world{60, 60, kS, World::BareGround{}};
};

TEST_F(RoamingHerdTest, RoamingChickensTakeNoNoticeOfThePlayer) {
    world.herd.roamingChickens.emplace_back(10, 10, game::ChickenColor::WHITE, world.surroundings(), true);
    world.herd.roamingCows.emplace_back(20, 10, world.surroundings());
    world.herd.roamingSheep.emplace_back(10, 20, world.surroundings());
    core::rng().engine().seed(5);
    for (int i = 0; i < 30 * 64; ++i) world.herd.updateRoamingAnimals(kDt);
    EXPECT_NE(world.herd.roamingChickens[0].pixelX + world.herd.roamingChickens[0].pixelY, px(10) + px(10));
    EXPECT_GT(world.herd.roamingChickens[0].ageTimer + static_cast<float>(world.herd.roamingChickens[0].xp), 0.0f);
    EXPECT_FALSE(world.herd.roamingCows[0].tileX == 20 && world.herd.roamingCows[0].tileY == 10 &&
                 world.herd.roamingSheep[0].tileX == 10 && world.herd.roamingSheep[0].tileY == 20);
}

}  // namespace

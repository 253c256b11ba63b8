// The companion cat's step without a window: sitting, following, sliding
// along walls, the leash behind a fast player and the jump to a far one.
#include "game/companion_cat.h"

#include <cmath>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/world/world.h"

namespace {

using game::CompanionCat;
using game::TileType;
using game::World;

// Exactly representable as a float, so products such as 10 * 48 = 480 carry no rounding and the
// tests can compare an untouched coordinate with EXPECT_EQ.
constexpr float kS = 48.0f;

// Several tests call SetUp again inside a loop. That puts back the position alone: walking,
// facing, the clock and the water already set carry over, so a case sets whatever else it depends
// on.
struct CatTest : ::testing::Test {
    World world{30, 30, static_cast<int>(kS), World::BareGround{}};
    CompanionCat cat;
    void SetUp() override {
        cat.x = 10.0f * kS;
        cat.y = 10.0f * kS;
    }
    void water(int x, int y) { world.ground.setTile(x, y, TileType::Water); }
};

TEST_F(CatTest, ItSitsWithinTwoPointEightTilesWalksUpToEightAndJumpsBeyond) {
    struct Case {
        float tiles;  // the player's distance, to the right
        bool walking;
        float movedTiles;  // at 0.1 s: two tiles a second, then the leash to 3.5 tiles
    };
    // At 0.1 s the cat's own step is 0.2 tiles. From 2.8 tiles that leaves 2.6, inside the leash;
    // from 5.0 it leaves 4.8, so the leash pulls on to 3.5 and the cat has moved 1.5 in all.
    for (Case c : {Case{2.79f, false, 0.0f}, Case{2.8f, true, 0.2f}, Case{5.0f, true, 1.5f}, Case{8.0f, true, 4.5f}}) {
        SetUp();
        // Starts from the opposite state, so an update that left the flag alone would fail.
        cat.walking = !c.walking;
        float const px = cat.x + c.tiles * kS;
        cat.update(0.1f, px, cat.y, world);
        EXPECT_EQ(cat.walking, c.walking) << c.tiles;
        EXPECT_NEAR(cat.x - 10.0f * kS, c.movedTiles * kS, 1e-3f) << c.tiles;
        EXPECT_EQ(cat.y, 10.0f * kS);
    }
    for (float tiles : {8.01f, 40.0f}) {
        SetUp();
        cat.walking = true;
        float const px = cat.x + tiles * kS;
        // One pixel off the cat's own height, so the check on y can tell the player's y from an
        // unchanged one.
        float const py = cat.y + 1.0f;
        cat.update(0.1f, px, py, world);
        EXPECT_FALSE(cat.walking) << tiles;
        EXPECT_EQ(cat.x, px - kS) << "one tile left of the player";
        EXPECT_EQ(cat.y, py);
    }
}

TEST_F(CatTest, TheJumpLandsBesideThePlayerEvenOnWaterOrAWall) {
    water(19, 20);
    world.objects.add(game::ObjectType::ROCK, 25, 5);
    for (auto [tx, ty] : {std::pair{20, 20}, std::pair{26, 5}}) {
        SetUp();
        cat.update(0.016f, tx * kS, ty * kS, world);
        EXPECT_EQ(cat.x, (tx - 1) * kS);
        EXPECT_EQ(cat.y, ty * kS);
        // Proves that the landing spot really is blocked, so the jump cannot have asked for a free
        // tile.
        EXPECT_FALSE(cat.fits(cat.x, cat.y, world));
    }
}

TEST_F(CatTest, ItNeverComesCloserThanTwoPointTwoTiles) {
    // A full second would carry it two tiles, to 0.85 from the player; the step is cut to 2.85 -
    // 2.2 = 0.65.
    cat.update(1.0f, cat.x + 2.85f * kS, cat.y, world);
    EXPECT_TRUE(cat.walking);
    EXPECT_NEAR(cat.x, 10.0f * kS + 0.65f * kS, 1e-3f);
    cat.update(1.0f, 10.0f * kS + 2.85f * kS, cat.y, world);
    EXPECT_FALSE(cat.walking) << "2.2 tiles away it sits";
}

TEST_F(CatTest, AFrameTimeOfZeroSitsItDown) {
    cat.walking = true;
    // Five tiles is beyond the leash too, yet without elapsed time neither step nor pull moves the
    // cat.
    cat.update(0.0f, cat.x + 5.0f * kS, cat.y, world);
    EXPECT_FALSE(cat.walking);
    EXPECT_EQ(cat.x, 10.0f * kS);
}

TEST_F(CatTest, ItFacesTheWayItWalksButAVerticalChaseKeepsTheFacing) {
    struct Case {
        float dxTiles;
        bool before;
        bool after;
    };
    // The turn lies between 0.05 and 0.06 tiles sideways; below it the old facing stays, whichever
    // it was.
    for (Case c : {Case{-4.0f, false, true}, Case{4.0f, true, false}, Case{0.05f, true, true}, Case{-0.05f, false, false},
                   Case{0.06f, true, false}}) {
        SetUp();
        cat.facingLeft = c.before;
        // Nearly vertical cases need the four tiles downwards, or the player would be so close
        // that the cat sat.
        cat.update(0.1f, cat.x + c.dxTiles * kS, cat.y + (std::fabs(c.dxTiles) < 1.0f ? 4.0f * kS : 0.0f), world);
        EXPECT_TRUE(cat.walking);
        EXPECT_EQ(cat.facingLeft, c.after) << c.dxTiles;
    }
}

// The player 2.4 tiles right and down (3.39 tiles away): a half-second step
// of one tile would take the cat's box into columns 10 and 11 and rows 10
// and 11; without the leash pulling it, being within 3.5 tiles.
TEST_F(CatTest, AWallMakesItSlideOnTheFreeAxisOrStandInItsWalkingPose) {
    struct Case {
        char const* what;
        std::vector<std::pair<int, int>> wet;
        bool movesX;
        bool movesY;
    };
    // With only the diagonal tile wet, either axis would be free alone, and x wins. In the last
    // case tile 11,11 is dry, but the box would still overlap its wet neighbours.
    for (Case const& c : {Case{"free", {}, true, true}, Case{"diagonal blocked", {{11, 11}}, true, false},
                          Case{"right blocked", {{11, 10}}, false, true},
                          Case{"both blocked", {{11, 10}, {10, 11}}, false, false}}) {
        World w(30, 30, static_cast<int>(kS), World::BareGround{});
        for (auto [x, y] : c.wet) w.ground.setTile(x, y, TileType::Water);
        CompanionCat k;
        k.x = 10.0f * kS;
        k.y = 10.0f * kS;
        k.update(0.5f, k.x + 2.4f * kS, k.y + 2.4f * kS, w);
        EXPECT_TRUE(k.walking) << c.what;
        EXPECT_EQ(k.x > 10.0f * kS, c.movesX) << c.what;
        EXPECT_EQ(k.y > 10.0f * kS, c.movesY) << c.what;
    }
}

TEST_F(CatTest, BehindAFasterPlayerItIsPulledToThreeAndAHalfTilesWhereTheGroundAllows) {
    float const px = cat.x + 6.0f * kS;
    cat.update(0.1f, px, cat.y, world);
    EXPECT_NEAR(cat.x, px - 3.5f * kS, 1e-3f);
    EXPECT_EQ(cat.y, 10.0f * kS);

    SetUp();
    // The player stands at tile 16, so the leash ends at 12.5, in the wet column; the cat's own
    // step ends at 10.2.
    water(12, 10);  // the leash's spot, 3.5 tiles short of the player
    cat.update(0.1f, px, cat.y, world);
    EXPECT_NEAR(cat.x, 10.0f * kS + 0.2f * kS, 1e-3f) << "only its own step";
}

TEST_F(CatTest, ItsClockRunsInEveryCase) {
    // Sitting, walking and jumping in turn. The cat is not put back, so each distance counts from
    // where it last stopped.
    for (float tiles : {1.0f, 4.0f, 20.0f}) {
        float const t = cat.animTime;
        cat.update(0.25f, cat.x + tiles * kS, cat.y, world);
        EXPECT_FLOAT_EQ(cat.animTime, t + 0.25f) << tiles;
    }
}

}  // namespace

/*
 * Runs walks frame by frame and compares the player's pixels, tile and facing with values worked
 * out by hand. The fixture gives each test a fresh grass world; a test then turns tiles into
 * water, builds a walk with a target tile, calls onEnter to get the path and calls update until
 * isDone. Player, world and camera belong to the one view, so several walks in a test move the
 * same player, and placePlayer puts it back between them.
 */
#include "game/substates/walking_sub_state.h"

#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/view/game_view.h"
#include "game/world/world.h"

namespace {

using game::FaceDir;
using game::TileType;
using game::WalkingSubState;

constexpr int kT = 48;

// A grass world of 240 x 240 tiles of 48 px with the player standing on (10, 10).
struct WalkingTest : ::testing::Test {
    game::GameView view;

    void SetUp() override {
        view.onResize(1280.0f, 768.0f);  // tile size 48
        // Expected positions are multiples of kT, so another tile size would make them
        // meaningless. A fatal failure in SetUp also keeps the test body from running.
        ASSERT_EQ(view.tileSize, kT);
        view.world = std::make_unique<game::World>(240, 240, kT, game::World::BareGround{});
        placePlayer(10, 10);
    }
    game::Player& player() { return *view.player; }
    game::World& world() { return *view.world; }
    // Tile and pixel position are set together so that they agree; facing and the walking flag
    // keep what the last walk left.
    void placePlayer(int x, int y) {
        player().tileX = x;
        player().tileY = y;
        player().pixelX = static_cast<float>(x * kT);
        player().pixelY = static_cast<float>(y * kT);
    }
    // Frames until the walk reports done, at most `limit`.
    int framesToFinish(WalkingSubState& walk, float dt, int limit = 1000) {
        // A walk that is already done gives 0. One that never ends gives the limit instead of
        // hanging the run, and the exact frame counts expected by the callers then fail.
        int frames = 0;
        while (!walk.isDone() && frames < limit) {
            walk.update(dt);
            ++frames;
        }
        return frames;
    }
    void expectCameraOnPlayer() {
        // The position is saved first because centerOn overwrites the camera. If the walk had
        // already centred it, centring again changes nothing and the exact comparison holds.
        float const camX = view.camera.x, camY = view.camera.y;
        view.camera.centerOn(world(), player().pixelX, player().pixelY, view.viewWidth, view.viewHeight);
        EXPECT_EQ(view.camera.x, camX);
        EXPECT_EQ(view.camera.y, camY);
    }
};

TEST_F(WalkingTest, WalksSixTilesASecondAndStopsExactlyOnTheTarget) {
    WalkingSubState walk(view, 13, 10);
    EXPECT_STREQ(walk.name(), "Walking");
    walk.onEnter();
    EXPECT_TRUE(player().walking);
    ASSERT_EQ(walk.path.size(), 3u);
    // The path leaves out the start tile, so its three entries run from x = 11 to x = 13. Entering
    // already takes entry 0 as the current step, which leaves pathIndex on entry 1.
    EXPECT_EQ(walk.stepX, 11);
    EXPECT_EQ(walk.pathIndex, 1u);

    // At dt 0.02 a frame moves 6 x 48 x 0.02 = 5.76 px, never more.
    float lastX = player().pixelX;
    walk.update(0.02f);
    EXPECT_NEAR(player().pixelX - lastX, 5.76f, 1e-3f);
    // The whole way is 3 x 48 = 144 px, or 25 frames of 5.76 px, so 100 rounds are ample and only
    // bound a walk that gets stuck.
    for (int i = 0; i < 100 && !walk.isDone(); ++i) {
        lastX = player().pixelX;
        walk.update(0.02f);
        EXPECT_LE(player().pixelX - lastX, 5.76f + 1e-3f);
    }
    ASSERT_TRUE(walk.isDone());
    EXPECT_EQ(player().pixelX, 13.0f * kT);
    EXPECT_EQ(player().pixelY, 10.0f * kT);
    EXPECT_EQ(player().tileX, 13);
    EXPECT_EQ(player().faceDir, FaceDir::RIGHT);
    expectCameraOnPlayer();

    walk.onExit();
    EXPECT_FALSE(player().walking);

    // Three tiles take half a second at 60 frames a second, also far out on
    // the map where float steps are coarsest.
    struct Case {
        int x, y, tx, ty;
        FaceDir facing;
    };
    for (Case c : {Case{10, 10, 10, 13, FaceDir::DOWN}, Case{239, 239, 236, 239, FaceDir::LEFT}}) {
        placePlayer(c.x, c.y);
        WalkingSubState again(view, c.tx, c.ty);
        again.onEnter();
        // A frame covers 6 x 48 / 60 = 4.8 px, and 144 / 4.8 = 30. Rounding leftovers must
        // therefore not cost a 31st frame.
        EXPECT_EQ(framesToFinish(again, 1.0f / 60.0f), 30) << c.x;
        EXPECT_EQ(player().tileX, c.tx);
        EXPECT_EQ(player().tileY, c.ty);
        EXPECT_EQ(player().faceDir, c.facing);
    }
}

TEST_F(WalkingTest, AWalkWithNowhereToGoIsDoneWhenEntered) {
    // (30, 30) sits in a ring of water: no path reaches it.
    for (int x = 29; x <= 31; ++x)
        for (int y = 29; y <= 31; ++y)
            if (x != 30 || y != 30) world().ground.setTile(x, y, TileType::Water);
    struct Case {
        char const* what;
        int tx, ty;
    };
    // The target (30, 30) is itself still grass, so the walk ends because no route exists and not
    // because the target is blocked. In both cases stepX stays at -1, meaning there is no current
    // step, and an update of 0.1 s, worth 28.8 px, must not move the player.
    for (Case c : {Case{"own tile", 10, 10}, Case{"unreachable", 30, 30}}) {
        placePlayer(10, 10);
        WalkingSubState walk(view, c.tx, c.ty);
        walk.onEnter();
        EXPECT_TRUE(walk.isDone()) << c.what;
        EXPECT_EQ(walk.stepX, -1) << c.what;
        walk.update(0.1f);
        EXPECT_EQ(player().pixelX, 10.0f * kT) << c.what;
    }
}

TEST_F(WalkingTest, TheBoxSpansFrom15To85PercentAcrossAndFrom15PercentToTheLastRow) {
    world().ground.setTile(11, 10, TileType::Water);  // right of the player
    world().ground.setTile(9, 10, TileType::Water);   // left
    world().ground.setTile(10, 9, TileType::Water);   // above
    world().ground.setTile(10, 11, TileType::Water);  // below
    float const x = 10.0f * kT, y = 10.0f * kT;
    struct Case {
        float dx, dy;
        bool free;
    };
    // At rest the box's right edge lies 0.85 x 48 = 40.8 px into the tile. Shifted by 0.14 tiles
    // (6.72 px) it reaches 47.52 and stays in column 10; by 0.16 (7.68 px) it reaches 48.48 and
    // touches the water in column 11. Downwards there is no margin, so a single pixel is enough.
    // Each case shifts one axis only, so just one water tile can be the cause.
    Case const cases[] = {
        {0.0f, 0.0f, true},
        {0.14f * kT, 0.0f, true},   {0.16f * kT, 0.0f, false},  // right edge at 0.85
        {-0.14f * kT, 0.0f, true},  {-0.16f * kT, 0.0f, false}, // left edge at 0.15
        {0.0f, -0.14f * kT, true},  {0.0f, -0.16f * kT, false}, // top at 0.15
        {0.0f, 1.0f, false},                                     // the last pixel row
    };
    for (Case c : cases) {
        EXPECT_EQ(game::playerBoxFree(world().ground, world().tileSize, x + c.dx, y + c.dy, false), c.free)
            << c.dx << ", " << c.dy;
        // The target is of no interest here, as the walk is never entered; posFree only has to
        // agree with the free function for someone on foot.
        WalkingSubState walk(view, 0, 0);
        EXPECT_EQ(walk.posFree(x + c.dx, y + c.dy), c.free) << c.dx << ", " << c.dy;
    }

    // A rider passes rocks and bushes; a walker never does.
    world().objects.add(game::ObjectType::ROCK, 20, 20);
    // The two calls differ only in the last argument. They are handed the ground and not the
    // object list, so adding the rock must also have left its mark on the ground.
    EXPECT_FALSE(game::playerBoxFree(world().ground, world().tileSize, 20.0f * kT, 20.0f * kT, false));
    EXPECT_TRUE(game::playerBoxFree(world().ground, world().tileSize, 20.0f * kT, 20.0f * kT, true));
}

TEST_F(WalkingTest, ABlockedNextPositionEndsTheWalkWhereThePlayerStands) {
    // Standing a little right of the tile's corner, the box reaches into
    // column 11; one step down would put its right edge into the water.
    world().ground.setTile(11, 11, TileType::Water);
    placePlayer(10, 10);
    // The shift is 9.6 px, which puts the right edge at 50.4, 2.4 px into column 11. Tile (11, 10)
    // is grass, so the start is free, and the path down column 10 exists because it is found by
    // tiles, not by the box.
    player().pixelX += 0.2f * kT;
    WalkingSubState walk(view, 10, 12);
    walk.onEnter();
    ASSERT_FALSE(walk.isDone());
    float const x = player().pixelX, y = player().pixelY;
    walk.update(0.02f);
    EXPECT_TRUE(walk.isDone());
    EXPECT_EQ(player().pixelX, x);
    EXPECT_EQ(player().pixelY, y);

    // A step tile that became blocked while walking is not entered either.
    placePlayer(10, 10);
    WalkingSubState toWater(view, 10, 12);
    toWater.onEnter();
    // The path was found while this tile was still grass, so update has to look at the ground
    // again before it moves; the first frame ends the walk.
    world().ground.setTile(10, 11, TileType::Water);
    EXPECT_EQ(framesToFinish(toWater, 0.02f), 1);
    EXPECT_EQ(player().pixelY, 10.0f * kT);
    EXPECT_EQ(player().tileY, 10);
}

TEST_F(WalkingTest, FacesTheStepsDirectionSidewaysOnTies) {
    WalkingSubState walk(view, 0, 0);
    struct Case {
        float dx, dy;
        FaceDir facing;
    };
    for (Case c : {Case{1, 0, FaceDir::RIGHT}, Case{-1, 0, FaceDir::LEFT}, Case{0, 1, FaceDir::DOWN},
                   Case{0, -1, FaceDir::UP}, Case{2, 2, FaceDir::RIGHT}, Case{-2, -2, FaceDir::LEFT},
                   Case{1, -2, FaceDir::UP}, Case{-1, 2, FaceDir::DOWN}}) {
        walk.updateFaceDir(c.dx, c.dy);
        EXPECT_EQ(player().faceDir, c.facing) << c.dx << ", " << c.dy;
    }
}

TEST_F(WalkingTest, FollowsTheRouteAroundWaterAndKeepsTheCameraOnThePlayer) {
    for (int y = 5; y <= 15; ++y) world().ground.setTile(12, y, TileType::Water);
    placePlayer(10, 10);
    WalkingSubState walk(view, 14, 10);
    walk.onEnter();
    // The straight way would be 4 steps. The wall covers rows 5 to 15, so a longer path shows that
    // the route really goes round one of its ends.
    ASSERT_GT(walk.path.size(), 4u);
    int frames = 0;
    while (!walk.isDone() && frames++ < 2000) {
        walk.update(1.0f / 60.0f);
        // Asserted after each frame, since the box could clip the water between two tiles even
        // when both tiles are free.
        ASSERT_TRUE(walk.posFree(player().pixelX, player().pixelY));
        expectCameraOnPlayer();
    }
    EXPECT_EQ(player().tileX, 14);
    EXPECT_EQ(player().tileY, 10);
    EXPECT_EQ(player().pixelX, 14.0f * kT);
}

}  // namespace

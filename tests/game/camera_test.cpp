/*
 * Shows that the camera's x and y are the world pixel at the screen's top left corner: centring
 * sets them and clamps them to the map, and the conversions add or subtract them between screen
 * pixels and tiles.
 */
#include "game/camera.h"

#include <gtest/gtest.h>

#include "game/world/world.h"

namespace {

using game::Camera;
using game::World;

TEST(CameraTest, CentringClampsToTheMap) {
    Camera camera;
    World big(240, 240, 48, World::BareGround{});
    // Unclamped, x would be 239 * 48 + 24 - 640 = 10856, past the last offset 11520 - 1280 =
    // 10240.
    camera.centerOn(big, 239.0f * 48, 239.0f * 48, 1280, 720);
    EXPECT_EQ(camera.x, 240.0f * 48 - 1280);
    EXPECT_EQ(camera.x, 10240.0f);
    EXPECT_EQ(camera.y, 240.0f * 48 - 720);
    camera.centerOn(big, 100.0f * 48, 50.0f * 48, 1280, 720);
    EXPECT_EQ(camera.x, 100.0f * 48 + 24 - 640);
    EXPECT_EQ(camera.y, 50.0f * 48 + 24 - 360);
    camera.centerOn(big, 0, 0, 1280, 720);
    EXPECT_EQ(camera.x, 0.0f);
    EXPECT_EQ(camera.y, 0.0f);

    // 480 x 384 pixels of map are smaller than the screen, so the offset stays 0.
    World small(10, 8, 48, World::BareGround{});
    camera.centerOn(small, 9.0f * 48, 7.0f * 48, 1280, 720);
    EXPECT_EQ(camera.x, 0.0f);
    EXPECT_EQ(camera.y, 0.0f);
}

TEST(CameraTest, ScreenAndTileConversion) {
    Camera camera;
    int tx = -1;
    int ty = -1;
    camera.screenToTile(0, 0, 16, tx, ty);
    EXPECT_EQ(tx, 0);
    EXPECT_EQ(ty, 0);
    camera.screenToTile(-10, -15, 16, tx, ty);  // truncation toward zero
    EXPECT_EQ(tx, 0);
    EXPECT_EQ(ty, 0);
    float sx = 0;
    float sy = 0;
    camera.tileToScreen(0, 0, 16, sx, sy);
    EXPECT_EQ(sx, 8.0f);
    EXPECT_EQ(sy, 8.0f);

    camera.x = 20;
    camera.y = 5;
    camera.screenToTile(13, 12, 16, tx, ty);
    EXPECT_EQ(tx, 2);
    EXPECT_EQ(ty, 1);
    camera.tileToScreen(2, 1, 16, sx, sy);
    EXPECT_EQ(sx, 2 * 16 - 20 + 8.0f);
    EXPECT_EQ(sy, 16 - 5 + 8.0f);
    // tileToScreen gives the tile's middle, so the way back is exact: (20 + 20) / 16 = 2.5, tile
    // 2.
    camera.screenToTile(sx, sy, 16, tx, ty);
    EXPECT_EQ(tx, 2);
    EXPECT_EQ(ty, 1);
}

}  // namespace

// The height a press on the world reaches an object by (the kinds table's drawnAbove, read through drawnRowsAbove)
// against the object's own picture: for every kind, full grown in summer and
// still air, the topmost drawn pixel above the tiles a tap finds it on.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "game/substates/idle_press.h"
#include "game/world/object_index.h"
#include "game/world/world_object.h"
#include "object_draw_probe.h"

namespace {

using game::ObjectType;
using objecttest::kBack;
using objecttest::kS;

// Rows above the anchor's top the picture reaches, over a few moments of
// its animation (windmill sails turn, lamps flicker); 0 for none.
float measuredRowsAboveAnchor(ObjectType type) {
    constexpr int kTilesW = 11, kTilesH = 14;
    constexpr float kAnchorX = 5.0f, kAnchorY = 9.0f;
    float highest = 0.0f;
    for (int moment = 0; moment < 8; ++moment) {
        game::WorldObject o(type, 0, 0);
        o.animClock = 0.37f * static_cast<float>(moment);
        objecttest::Picture const pic = objecttest::render(
            kTilesW, kTilesH, kAnchorX, kAnchorY,
            [&](gfx::Canvas& canvas, gfx::Paint& paint, float ax, float ay) { objecttest::drawAt(o, canvas, paint, ax, ay); });
        for (int y = 0; y < pic.h; ++y) {
            bool drawn = false;
            for (int x = 0; x < pic.w && !drawn; ++x) drawn = pic.at(x, y) != kBack;
            if (!drawn) continue;
            highest = std::max(highest, (pic.ay - static_cast<float>(y)) / kS);
            break;
        }
    }
    return highest;
}

TEST(DrawnRowsTest, EveryKindReachesAsHighAsItsPicture) {
    gfxtest::Env env{false, 64, 64};
    ASSERT_NE(env.renderer, nullptr);
    for (int i = 0; i < game::kObjectTypeCount; ++i) {
        auto const type = static_cast<ObjectType>(i);
        game::TileArea const area = game::tapArea(type, 0, 0);
        int top = 0;
        for (int r = 0; r < area.count; ++r) top = std::min(top, area.rects[r].y0);
        // Rows above the top of the tap area; the anchor's own top is 0.
        float const measured = std::max(0.0f, measuredRowsAboveAnchor(type) + static_cast<float>(top));
        float const table = game::drawnRowsAbove(type);
        EXPECT_GE(table, measured - 0.05f) << game::objectTypeId(type) << " is drawn " << measured << " rows up";
        EXPECT_LE(table, measured + 0.15f) << game::objectTypeId(type) << " is drawn " << measured << " rows up";
    }
}

}  // namespace

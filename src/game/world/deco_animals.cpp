#include "game/world/deco_animals.h"

#include <cmath>
#include <numbers>

#include "core/rng.h"
#include "game/world/world.h"

namespace game {

DecoBird::DecoBird(float px, float py, World& w, BirdVariant v)
    : pixelX(px), pixelY(py), world(&w), variant(v) {
    restTimer = 2.0f + 6.0f * core::rng().nextFloat();
    animTime = 10.0f * core::rng().nextFloat();
}

float DecoBird::ts() const { return static_cast<float>(world->tileSize); }

JumpingFish::JumpingFish(float cx, float cy, float s) : centreX(cx), centreY(cy), size(s) {
    duration = 0.9f + 0.5f * core::rng().nextFloat();
    leapsRight = (core::rng().next() & 1u) != 0;
}

DecoShark::DecoShark(World& w, int cx, int cy, int radius)
    : world(w),
      lakeCenterX(cx),
      lakeCenterY(cy),
      lakeRadius(radius),
      pixelX((static_cast<float>(cx) + 0.5f) * static_cast<float>(w.tileSize)),
      pixelY((static_cast<float>(cy) + 0.5f) * static_cast<float>(w.tileSize)) {
    stateTimer = 5.0f + 8.0f * core::rng().nextFloat();
    headingLeft = (core::rng().next() & 1u) != 0;
    pickRandomLakePos();
}

float DecoShark::ts() const { return static_cast<float>(world.tileSize); }

bool DecoShark::isSafeWater(int x, int y) const {
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (world.tileAt(x + dx, y + dy) != TileType::Water) return false;
    return true;
}

bool DecoShark::pickRandomLakePos() {
    for (int i = 0; i < 50; ++i) {
        float a = 2.0f * std::numbers::pi_v<float> * core::rng().nextFloat();
        float r = static_cast<float>(lakeRadius - 6) * core::rng().nextFloat();
        int tx = static_cast<int>(std::cos(a) * r) + lakeCenterX;
        int ty = static_cast<int>(std::sin(a) * r) + lakeCenterY;
        if (isSafeWater(tx, ty)) {
            pixelX = (static_cast<float>(tx) + 0.5f) * ts();
            pixelY = (static_cast<float>(ty) + 0.5f) * ts();
            return true;
        }
    }
    return false;
}

}  // namespace game

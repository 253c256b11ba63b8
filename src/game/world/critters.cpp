#include "game/world/critters.h"

#include "core/rng.h"
#include "game/world/world.h"

namespace game {

Rabbit::Rabbit(float px, float py, World& w)
    : pixelX(px),
      pixelY(py),
      tileX(static_cast<int>(px / static_cast<float>(w.tileSize) + 0.5f)),
      tileY(static_cast<int>(py / static_cast<float>(w.tileSize) + 0.5f)),
      world(&w),
      decisionTimer(0.3f + 2.0f * core::rng().nextFloat()),
      hopFromX(px),
      hopFromY(py),
      hopToX(px),
      hopToY(py) {}

float Rabbit::ts() const { return static_cast<float>(world->tileSize); }

Chicken::Chicken(int tx, int ty, ChickenColor c, World& w, bool isTame)
    : pixelX(static_cast<float>(tx * w.tileSize)),
      pixelY(static_cast<float>(ty * w.tileSize)),
      color(c),
      tame(isTame),
      world(&w),
      lifetime(c == ChickenColor::GOLDEN && !isTame ? 300.0f : -1.0f) {
    // The three random starts, in this order.
    animTime = 10.0f * core::rng().nextFloat();
    moveTimer = 2.0f * core::rng().nextFloat();
    nextPeck = 2.0f + 4.0f * core::rng().nextFloat();
}

float Chicken::ts() const { return static_cast<float>(world->tileSize); }
int Chicken::tileX() const { return static_cast<int>(pixelX / ts()); }
int Chicken::tileY() const { return static_cast<int>(pixelY / ts()); }

ItemType Chicken::itemType() const {
    switch (color) {
    case ChickenColor::RED: return ItemType::CHICKEN_RED;
    case ChickenColor::BLACK: return ItemType::CHICKEN_BLACK;
    case ChickenColor::GOLDEN: return ItemType::CHICKEN_GOLDEN;
    default: return ItemType::CHICKEN_WHITE;
    }
}

}  // namespace game

/*
 * Converts between tiles, map pixels and screen pixels through one offset, the view's top-left
 * corner, which centerOn sets and the two conversions only read.
 */
#include "game/camera.h"

#include <algorithm>

#include "game/world/world.h"

namespace game {

void Camera::centerOn(World const& world, float px, float py, float viewW, float viewH) {
    const float t = static_cast<float>(world.tileSize);
    // Never negative: on a map smaller than the view the camera stays at 0, and clamp keeps a
    // valid range.
    const float maxX = std::max(0.0f, static_cast<float>(world.width) * t - viewW);
    const float maxY = std::max(0.0f, static_cast<float>(world.height) * t - viewH);
    x = std::clamp(px + 0.5f * t - 0.5f * viewW, 0.0f, maxX);
    y = std::clamp(py + 0.5f * t - 0.5f * viewH, 0.0f, maxY);
}

void Camera::screenToTile(float sx, float sy, int tileSize, int& tx, int& ty) const {
    tx = static_cast<int>((sx + x) / static_cast<float>(tileSize));
    ty = static_cast<int>((sy + y) / static_cast<float>(tileSize));
}

void Camera::tileToScreen(int tx, int ty, int tileSize, float& sx, float& sy) const {
    const float t = static_cast<float>(tileSize);
    sx = static_cast<float>(tx) * t - x + 0.5f * t;
    sy = static_cast<float>(ty) * t - y + 0.5f * t;
}

}  // namespace game

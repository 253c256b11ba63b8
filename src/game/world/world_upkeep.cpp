// Upkeep of the world's objects and farm plots between frames: the respawn
// queue and the link between farm plots and the ground under them.
#include <cstddef>

#include "game/world/world.h"

namespace game {

namespace {

TileType groundOf(FarmState state) {
    switch (state) {
    case FarmState::TILLED: return TileType::Tilled;
    case FarmState::PLANTED:
    case FarmState::GROWING:
    case FarmState::DRY: return TileType::Planted;
    case FarmState::GROWN: return TileType::Ripe;
    case FarmState::WITHERED: return TileType::Dirt;
    default: return TileType::Grass;
    }
}

}  // namespace

void World::scheduleRespawn(ObjectType type, float seconds) { respawnQueue.push_back({type, seconds}); }

void World::refreshFarmTiles() {
    auto setGround = [this](int x, int y, TileType t) {
        if (x < 0 || y < 0 || x >= width || y >= height) return;
        tiles[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = t;
    };
    if (!farmTiles.empty()) {
        // A fruit tree covers two columns and three rows up from its anchor.
        for (auto const& o : objects_) {
            if (!isFruitTree(o->type)) continue;
            for (int x = o->x(); x <= o->x() + 1; ++x) {
                for (int y = o->y() - 2; y <= o->y(); ++y) {
                    if (farmTiles.erase(tileKey(x, y)) > 0) setGround(x, y, TileType::Grass);
                }
            }
        }
    }
    for (auto const& [key, tile] : farmTiles) setGround(tileKeyX(key), tileKeyY(key), groundOf(tile.state));
    cachedSeason = -1;
}

}  // namespace game

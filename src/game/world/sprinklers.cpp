// The sprinklers' watering reach, the lazily rebuilt set of the tiles it
// covers (the ground drawing asks about it every frame), and the daily
// watering by sprinklers and by rain.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "game/world/world.h"

namespace game {

namespace {

constexpr int kWellReach = 10;  // a sprinkler works only this close to a well

// Calls f(sprinkler, radius) for every sprinkler with a well in reach, in
// list order.
template <class F>
void forEachWorkingSprinkler(World const& world, std::vector<std::unique_ptr<WorldObject>> const& objects, F f) {
    std::vector<const WorldObject*> wells;
    for (const auto& o : objects)
        if (o->type == ObjectType::WELL) wells.push_back(o.get());
    if (wells.empty()) return;
    for (const auto& o : objects) {
        const int r = world.sprinklerRadius(o->type);
        if (r <= 0) continue;
        const bool nearWell = std::any_of(wells.begin(), wells.end(),
                                          [&](const WorldObject* w) { return World::wellReaches(*w, o->x(), o->y()); });
        if (nearWell) f(*o, r);
    }
}

}  // namespace

int World::sprinklerRadius(ObjectType type) const { return kindInfo(type).sprinklerRadius; }

bool World::wellReaches(const WorldObject& well, int x, int y) {
    return std::abs(well.x() - x) + std::abs(well.y() - y) <= kWellReach;
}

bool World::wellInReach(int x, int y, const WorldObject* except) const {
    return std::any_of(objects_.begin(), objects_.end(), [&](const std::unique_ptr<WorldObject>& o) {
        return o->type == ObjectType::WELL && o.get() != except && wellReaches(*o, x, y);
    });
}

bool World::isSprinkled(int x, int y) const {
    if (!sprinklerCacheValid_) {
        sprinkledTiles_.clear();
        forEachWorkingSprinkler(*this, objects_, [this](const WorldObject& s, int r) {
            for (int i = -r; i <= r; ++i)
                for (int j = -r + std::abs(i); j <= r - std::abs(i); ++j) sprinkledTiles_.insert(tileKey(s.x() + i, s.y() + j));
        });
        sprinklerCacheValid_ = true;
    }
    return sprinkledTiles_.count(tileKey(x, y)) != 0;
}

void World::runSprinklers() {
    if (farmTiles.empty()) return;
    forEachWorkingSprinkler(*this, objects_, [this](const WorldObject& s, int r) {
        // The diamond's tiles looked up one by one: a sprinkler covers at
        // most 61 tiles, usually far fewer than the farm has plots.
        for (int i = -r; i <= r; ++i) {
            for (int j = -r + std::abs(i); j <= r - std::abs(i); ++j) {
                auto it = farmTiles.find(tileKey(s.x() + i, s.y() + j));
                if (it == farmTiles.end() || !it->second.takesWater()) continue;
                it->second.water();
                if (it->second.state == FarmState::DRY) it->second.state = FarmState::GROWING;
            }
        }
    });
}

int World::waterAllFarmTiles() {
    int watered = 0;
    for (auto& [key, tile] : farmTiles) {
        if (!tile.takesWater()) continue;
        tile.water();
        ++watered;
    }
    if (watered > 0) refreshFarmTiles();
    return watered;
}

}  // namespace game

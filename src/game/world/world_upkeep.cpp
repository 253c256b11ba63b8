// Upkeep of the world's objects and farm plots between frames: the objects'
// per-frame step, the respawn queue and the link between farm plots and the
// ground under them.
#include <cmath>
#include <cstddef>
#include <vector>

#include "game/world/world.h"

namespace game {

namespace {

constexpr float kLakeFreezesAbove = 0.3f;  // snow cover in Winter
constexpr float kRegrowSeconds = 90.0f;    // a felled object grows back in 90 to 120 s
constexpr float kRegrowSpread = 30.0f;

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

void World::updateObjects(float dt) {
    weather.wind.update(dt);
    ground.setLakeFrozen(season == Season::Winter && weather.snow.cover > kLakeFreezesAbove);

    std::vector<const WorldObject*> felled;
    for (const auto& o : objects.all()) {
        if (o->update(dt)) felled.push_back(o.get());
        if (o->type == ObjectType::WINDMILL) advanceWindmill(*o, dt);
    }
    if (felled.empty()) return;
    std::vector<ObjectType> kinds;
    for (const WorldObject* o : felled) kinds.push_back(o->type);
    objects.removeIf([&](const WorldObject& o) {
        for (const WorldObject* f : felled)
            if (f == &o) return true;
        return false;
    });
    for (ObjectType kind : kinds) objects.scheduleRespawn(kind, kRegrowSeconds + kRegrowSpread * rng.nextFloat());
}

void World::updateRespawn(float dt) {
    for (ObjectType kind : objects.dueRespawns(dt)) spawnRandomly(kind);
}

void World::refreshFarmTiles() {
    // Every ground a plot takes is walkable, so the walk cache stays.
    auto setGround = [this](int x, int y, TileType t) { ground.paint(x, y, t); };
    if (!farmTiles.empty()) {
        // A fruit tree covers two columns and three rows up from its anchor.
        for (auto const& o : objects.all()) {
            if (!isFruitTree(o->type)) continue;
            for (int x = o->x(); x <= o->x() + 1; ++x) {
                for (int y = o->y() - 2; y <= o->y(); ++y) {
                    if (farmTiles.erase(tileKey(x, y)) > 0) setGround(x, y, TileType::Grass);
                }
            }
        }
    }
    for (auto const& [key, tile] : farmTiles) setGround(tileKeyX(key), tileKeyY(key), groundOf(tile.state));
    ground.markChanged();
}

}  // namespace game

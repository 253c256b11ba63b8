// The sprinklers' watering reach and the lazily rebuilt set of the tiles it
// covers, which the ground drawing asks about every frame.
#include <cstdlib>
#include <vector>

#include "game/world/world.h"

namespace game {

namespace {

constexpr int kWellReach = 10;  // a sprinkler works only this close to a well

}  // namespace

int World::sprinklerRadius(ObjectType type) const {
    switch (type) {
    case ObjectType::SPRINKLER: return 1;
    case ObjectType::COPPER_SPRINKLER: return 2;
    case ObjectType::SILVER_SPRINKLER: return 3;
    case ObjectType::BRASS_SPRINKLER: return 4;
    case ObjectType::GOLD_SPRINKLER: return 5;
    default: return 0;
    }
}

bool World::isSprinkled(int x, int y) const {
    if (!sprinklerCacheValid) {
        sprinkledTiles.clear();
        std::vector<const WorldObject*> wells;
        for (const auto& o : objects_)
            if (o->type == ObjectType::WELL) wells.push_back(o.get());
        for (const auto& o : objects_) {
            const int r = sprinklerRadius(o->type);
            if (r <= 0) continue;
            bool nearWell = false;
            for (const WorldObject* w : wells)
                if (std::abs(w->x() - o->x()) + std::abs(w->y() - o->y()) <= kWellReach) {
                    nearWell = true;
                    break;
                }
            if (!nearWell) continue;
            for (int i = -r; i <= r; ++i)
                for (int j = -r + std::abs(i); j <= r - std::abs(i); ++j) sprinkledTiles.insert(tileKey(o->x() + i, o->y() + j));
        }
        sprinklerCacheValid = true;
    }
    return sprinkledTiles.count(tileKey(x, y)) != 0;
}

}  // namespace game

/*
 * Sets up the world and answers questions that span several of its parts: which tile is free,
 * whether an animal stands on one, and where dropped loot goes. Construction ties the object list,
 * ground and night mobs together before the critters are settled on the result. Placing loot
 * builds on the search for a free tile and falls back to the original tile when that fails. Cache
 * calls are passed on to the objects and the ground, which keep their own state.
 */
#include "game/world/world.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/saturate.h"

namespace game {

namespace {

constexpr int kStartRabbits = 10;
// Rings searched around the drop, so a bag lands at most 3 tiles away on either axis.
constexpr int kLootReach = 3;

}  // namespace

// Members are initialised in declaration order: the weather systems draw
// from the shared generator (wind twice, then rain, snow and fog once each),
// the world generator is seeded with 42 and the timers take their defaults.
World::World(int w, int h, int ts)
    : width(w), height(h), tileSize(ts), objects(w, h), ground(w, h, objects) {
    objects.watch(nightMobs);
    generateDefaultMap();
    // Settling reads the ground and objects through the surroundings, so it has to follow the
    // map's generation.
    critters.settle(surroundings(), rng, kStartRabbits);
}

// Leaves out the default map and settles with a rabbit count of 0.
World::World(int w, int h, int ts, BareGround)
    : width(w), height(h), tileSize(ts), objects(w, h), ground(w, h, objects) {
    objects.watch(nightMobs);
    critters.settle(surroundings(), rng, 0);
}

World::~World() = default;

Surroundings World::surroundings() { return Surroundings(ground, objects, width, height, tileSize, &guardDog); }

void World::invalidateAll() {
    objects.invalidate();
    ground.invalidate();
}

World::CacheState World::cacheState() const {
    CacheState c;
    c.walk = ground.walkCacheFresh();
    c.objectGrid = objects.cacheState().objectGrid;
    c.safeZone = ground.safeZoneFresh();
    c.sprinklers = objects.cacheState().sprinklers;
    return c;
}

bool World::findNearbyFreeTile(int x, int y, int r, int& fx, int& fy) {
    auto isFree = [&](int tx, int ty) { return objects.objectAt(tx, ty) == nullptr && ground.isWalkable(tx, ty, false, false); };
    if (isFree(x, y)) {
        fx = x;
        fy = y;
        return true;
    }
    // Searches square rings outward, so the nearest ring with a free tile wins; within a ring the
    // smallest x, then the smallest y comes first. On failure fx and fy stay untouched, and with r
    // at 0 only the centre is tried.
    for (int i = 1; i <= r; ++i) {
        for (int dx = -i; dx <= i; ++dx) {
            for (int dy = -i; dy <= i; ++dy) {
                // Keeps only the rim of the square, 8 * i tiles, as the inner ones were tried in
                // earlier rings.
                if (std::abs(dx) != i && std::abs(dy) != i) continue;
                const int tx = x + dx;
                const int ty = y + dy;
                if (tx < 0 || ty < 0 || tx >= width || ty >= height) continue;
                if (isFree(tx, ty)) {
                    fx = tx;
                    fy = ty;
                    return true;
                }
            }
        }
    }
    return false;
}

bool World::hasEntityAt(int x, int y) const {
    for (const Rabbit& r : critters.rabbits)
        if (r.tileX == x && r.tileY == y) return true;
    // Dead creatures stay listed until their kind's next round, so they must be passed over here.
    // Kinds that are not hunted do not count as occupying a tile.
    for (auto const& c : wildlife.all())
        if (creatureKind(c->kind).hunted && !c->dead && c->tileX == x && c->tileY == y) return true;
    for (const Chicken& c : critters.wildChickens)
        if (c.tileX() == x && c.tileY() == y) return true;
    return false;
}

WorldObject* World::placeLootBag(int x, int y, std::map<ItemType, int> const& items) {
    int fx = x, fy = y;
    if (!findNearbyFreeTile(x, y, kLootReach, fx, fy)) {
        fx = x;
        fy = y;
        // A tile holds one bag, as a load reads it: a bag already lying
        // there takes the loot.
        for (auto const& o : objects.all())
            if (o->type == ObjectType::LOOT_BAG && o->x() == fx && o->y() == fy) {
                // A type the bag lacks starts at 0, and equal types add up: 5 and 3 give 8,
                // saturating rather than overflowing.
                for (auto const& [type, n] : items) o->loot[type] = core::addSaturated(o->loot[type], n);
                return o.get();
            }
    }
    // Reached with a free tile, or with the original one when nothing near is free and no bag lies
    // there. If no object can be added, the caller gets null and the loot is not stored.
    WorldObject* bag = objects.add(ObjectType::LOOT_BAG, fx, fy);
    if (bag) bag->loot = items;
    return bag;
}

}  // namespace game

// Tesla coils: each working coil charges and zaps the nearest night mob in
// its reach, zombies first; a mob the zap kills leaves its loot in a bag.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <vector>

#include "game/world/world.h"

namespace game {

namespace {

constexpr float kFlashFadePerSecond = 2.2f;
constexpr float kShortestCharge = 0.1f;  // seconds

// The nearest active mob of the list strictly inside the reach, measured
// from the coil's point to the middle of the mob's tile; the earlier one on
// ties. `bestSq` is the reach squared going in, the distance squared out.
template <class Mob>
Mob* nearestInReach(std::vector<std::unique_ptr<Mob>> const& list, float cx, float cy, float half, float& bestSq) {
    Mob* best = nullptr;
    for (auto const& m : list) {
        if (!m->active()) continue;
        float const dx = m->pixelX + half - cx;
        float const dy = m->pixelY + half - cy;
        float const dSq = dx * dx + dy * dy;
        if (dSq < bestSq) {
            bestSq = dSq;
            best = m.get();
        }
    }
    return best;
}

}  // namespace

void World::updateTeslaCoils(float dt) {
    teslaZapped = false;
    float const t = static_cast<float>(tileSize);
    float const half = 0.5f * t;
    // By index: a kill drops a loot bag, which grows the list (the objects
    // themselves stay where they are).
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        WorldObject& coil = *objects_[i];
        if (!isTeslaCoil(coil.type) || !coil.isConstructed() || coil.buildingHealth <= 0) continue;
        coil.teslaFlash = std::max(0.0f, coil.teslaFlash - kFlashFadePerSecond * dt);
        TeslaSpec const spec = teslaSpec(coil.type);
        if (coil.teslaCharge < 1.0f)
            coil.teslaCharge = std::min(1.0f, coil.teslaCharge + dt / std::max(kShortestCharge, spec.interval));
        if (coil.teslaCharge < 1.0f) continue;

        float const cx = static_cast<float>(coil.x()) * t + half;
        float const cy = static_cast<float>(coil.y()) * t;
        float const reach = spec.rangeTiles * t;
        float zombieSq = reach * reach;
        float skeletonSq = reach * reach;
        Zombie* zombie = nearestInReach(zombies, cx, cy, half, zombieSq);
        Skeleton* skeleton = zombie ? nullptr : nearestInReach(skeletons, cx, cy, half, skeletonSq);
        if (!zombie && !skeleton) continue;  // stays charged and waits

        float tx = 0.0f, ty = 0.0f;
        if (zombie) {
            tx = zombie->pixelX + half;
            ty = zombie->pixelY + half;
            if (zombie->takeZap(spec.damage)) placeLootBag(zombie->tileX, zombie->tileY, zombieLoot());
        } else {
            tx = skeleton->pixelX + half;
            ty = skeleton->pixelY + half;
            if (skeleton->takeZap(spec.damage)) placeLootBag(skeleton->tileX, skeleton->tileY, skeletonLoot());
        }
        coil.teslaCharge = 0.0f;
        coil.teslaFlash = 1.0f;
        coil.boltDx = tx - cx;
        coil.boltDy = ty - cy;
        teslaZapped = true;
    }
}

}  // namespace game

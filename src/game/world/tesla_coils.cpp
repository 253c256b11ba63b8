// Tesla coils: each working coil charges and zaps the nearest night mob in
// its reach, the kinds in their zap turn; a mob the zap kills leaves its loot in a bag.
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

// The nearest active mob of the kind strictly inside the reach, measured
// from the coil's point to the middle of the mob's tile; the earlier one on
// ties. `bestSq` is the reach squared going in, the distance squared out.
NightMob* nearestInReach(NightMobs const& mobs, NightMobKind kind, float cx, float cy, float half, float& bestSq) {
    NightMob* best = nullptr;
    for (auto const& m : mobs.all()) {
        if (m->stats.kind != kind || !m->active()) continue;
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

bool World::updateTeslaCoils(float dt) {
    bool zapped = false;
    float const t = static_cast<float>(tileSize);
    float const half = 0.5f * t;
    // By index: a kill drops a loot bag, which grows the list (the objects
    // themselves stay where they are).
    for (std::size_t i = 0; i < objects.all().size(); ++i) {
        WorldObject& coil = *objects.all()[i];
        if (!isTeslaCoil(coil.type) || !coil.isConstructed() || coil.buildingHealth <= 0) continue;
        coil.teslaFlash = std::max(0.0f, coil.teslaFlash - kFlashFadePerSecond * dt);
        TeslaSpec const spec = teslaSpec(coil.type);
        if (coil.teslaCharge < 1.0f)
            coil.teslaCharge = std::min(1.0f, coil.teslaCharge + dt / std::max(kShortestCharge, spec.interval));
        if (coil.teslaCharge < 1.0f) continue;

        float const cx = static_cast<float>(coil.x()) * t + half;
        float const cy = static_cast<float>(coil.y()) * t;
        float const reach = spec.rangeTiles * t;
        NightMob* mob = nullptr;
        for (NightMobKind const kind : nightMobZapOrder()) {
            float bestSq = reach * reach;
            if ((mob = nearestInReach(nightMobs, kind, cx, cy, half, bestSq))) break;
        }
        if (!mob) continue;  // stays charged and waits

        float const tx = mob->pixelX + half;
        float const ty = mob->pixelY + half;
        if (mob->takeZap(spec.damage)) placeLootBag(mob->tileX, mob->tileY, NightMobs::loot(mob->stats.kind));
        coil.teslaCharge = 0.0f;
        coil.teslaFlash = 1.0f;
        coil.boltDx = tx - cx;
        coil.boltDy = ty - cy;
        zapped = true;
    }
    return zapped;
}

}  // namespace game

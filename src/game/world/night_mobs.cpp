// The night mobs' rounds over their one list, where a mob may appear, and
// the loot of a slain one.
#include "game/world/night_mobs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <vector>

#include "core/rng.h"
#include "core/saturate.h"
#include "game/world/calendar.h"
#include "game/world/ground.h"

namespace game {

namespace {

constexpr int kSpawnTries = 60;
constexpr int kEdgeInset = 4;  // tiles between the map's edge and the spawn band
// With the inset this gives tiles 4 to 9 at the near edge and h - 10 to h - 5 at the far one.
constexpr int kBandDepth = 6;
// Shared by both kinds. Burning mobs don't count, since live() asks active().
constexpr int kMaxLiveMobs = 3;

using IT = ItemType;

// The rows, in kind order.
constexpr NightMobKindInfo kNightMobKinds[kNightMobKindCount] = {
    {kSkeletonStats, 5, 1.5f, 8.0f, 6.0f, 20, true, 0, 12, 1,
     {{IT::BONE, 1.0f, 1, 0, true}, {IT::COIN, 0.15f, 10, 30}, {}, {}},
     "prey.skeleton", "Skelett", 0xffe6e1c8u, EnemyType::Skeleton, 25, 8, 1},
    {kZombieStats, 12, 6.0f, 12.0f, 8.0f, 26, false, 2, 0, 0,
     {{IT::BONE, 1.0f, 2, 3}, {IT::COIN, 0.35f, 25, 45}, {IT::LINEN_FABRIC, 0.2f}, {IT::TREASURE_CHEST, 0.08f}},
     "prey.zombie", "Zombie", 0xff82b46eu, EnemyType::Zombie, 60, 12, 2},
};

// The zap column names each turn 0 .. count - 1 once, so the coils' order
// lists every kind.
constexpr bool zapTurnsListEveryKind() {
    bool taken[kNightMobKindCount] = {};
    for (NightMobKindInfo const& row : kNightMobKinds) {
        // The range tests stand before taken[] is read, so a bad turn gives false here and not an
        // index outside the array.
        if (row.zapTurn < 0 || row.zapTurn >= kNightMobKindCount || taken[row.zapTurn]) return false;
        taken[row.zapTurn] = true;
    }
    return true;
}
static_assert(zapTurnsListEveryKind(), "each night mob kind needs its own zap turn 0 .. kNightMobKindCount - 1");

constexpr std::array<NightMobKind, kNightMobKindCount> zapOrderOf(NightMobKindInfo const (&rows)[kNightMobKindCount]) {
    std::array<NightMobKind, kNightMobKindCount> order{};
    // Each slot first gets the kind of its own number, so it holds a valid kind whatever the
    // second loop skips. With the turns 1 for the skeleton and 0 for the zombie, {Skeleton,
    // Zombie} becomes {Zombie, Skeleton}.
    for (int k = 0; k < kNightMobKindCount; ++k) order[static_cast<std::size_t>(k)] = static_cast<NightMobKind>(k);
    for (int k = 0; k < kNightMobKindCount; ++k)
        if (int const turn = rows[k].zapTurn; turn >= 0 && turn < kNightMobKindCount)
            order[static_cast<std::size_t>(turn)] = static_cast<NightMobKind>(k);
    return order;
}
constexpr std::array<NightMobKind, kNightMobKindCount> kZapOrder = zapOrderOf(kNightMobKinds);

// Keeps a far-off pixel position (a rider's) a finite tile number.
long long pixelToTile(float p, float t) {
    // The clamp must come before the cast: converting a float too large for the integer type is
    // undefined.
    return static_cast<long long>(std::clamp(p / t, -1.0e6f, 1.0e6f));
}

// The lamps whose light keeps some kinds away: anchor and radius.
struct Light {
    int x, y, r;
};

// One series of spawn draws from the world's generator; false when all 60
// tiles were refused. The lamps are gathered once, not per draw.
bool findNightMobTile(Surroundings const& around, core::Rng& rng, float playerX, float playerY, long long away,
                      bool shunLight, int& x, int& y) {
    float const t = static_cast<float>(around.tileSize());
    if (!(t > 0.0f)) return false;
    long long const px = pixelToTile(playerX, t);
    long long const py = pixelToTile(playerY, t);
    std::vector<Light> lights;
    // For a kind that doesn't shun light the list stays empty, and the lamp test below then
    // refuses nothing.
    if (shunLight)
        for (auto const& o : around.objects().all())
            if (int const r = night::lightRadius(o->type); r > 0) lights.push_back({o->x(), o->y(), r});

    int const w = around.width();
    int const h = around.height();
    // On a side of 100 tiles this gives 4 to 95. A side of 8 or less leaves nothing between the
    // insets, so it returns 4 and draws nothing from the generator.
    auto along = [&rng](int n) { return n > 2 * kEdgeInset ? kEdgeInset + rng.nextInt(n - 2 * kEdgeInset) : kEdgeInset; };
    auto across = [&rng]() { return rng.nextInt(kBandDepth); };
    for (int i = 0; i < kSpawnTries; ++i) {
        int cx = 0, cy = 0;
        // The low two bits choose one of the four edges; one coordinate then runs along it and the
        // other across the band.
        switch (rng.next() & 3u) {
        case 0:
            cx = along(w);
            cy = kEdgeInset + across();
            break;
        case 1:
            cx = along(w);
            cy = h - kEdgeInset - kBandDepth + across();
            break;
        case 2:
            cx = kEdgeInset + across();
            cy = along(h);
            break;
        default:
            cx = w - kEdgeInset - kBandDepth + across();
            cy = along(h);
            break;
        }
        // Manhattan distance; a tile exactly `away` tiles off is accepted.
        if (std::llabs(cx - px) + std::llabs(cy - py) < away) continue;
        if (around.ground().tileAt(cx, cy) != TileType::Grass) continue;
        // The radius is inclusive: with r = 5, a tile 3 across and 2 down from the lamp is still
        // lit.
        if (std::any_of(lights.begin(), lights.end(),
                        [&](Light const& l) { return std::abs(l.x - cx) + std::abs(l.y - cy) <= l.r; }))
            continue;
        if (around.ground().isSafeZone(cx, cy) || !around.ground().isWalkable(cx, cy, false, false)) continue;
        // The outputs are written only on success; after a false return they keep the caller's
        // values.
        x = cx;
        y = cy;
        return true;
    }
    return false;
}

}  // namespace

std::array<NightMobKind, kNightMobKindCount> const& nightMobZapOrder() { return kZapOrder; }

NightMobKindInfo const& nightMobKind(NightMobKind kind) {
    // A value outside the enum gets the first row, the skeleton's.
    auto const i = static_cast<std::size_t>(kind);
    return kNightMobKinds[i < std::size(kNightMobKinds) ? i : 0];
}

// The pointers are borrowed: they hold until clear() or the end of updateKind() frees the mob.
std::vector<NightMob*> NightMobs::of(NightMobKind kind) const {
    std::vector<NightMob*> out;
    for (auto const& m : mobs_)
        if (m->stats.kind == kind) out.push_back(m.get());
    return out;
}

std::size_t NightMobs::count(NightMobKind kind) const {
    return static_cast<std::size_t>(
        std::count_if(mobs_.begin(), mobs_.end(), [kind](auto const& m) { return m->stats.kind == kind; }));
}

// Compares addresses only; nothing is read through m.
bool NightMobs::holds(NightMob const* m) const {
    return std::any_of(mobs_.begin(), mobs_.end(), [m](auto const& e) { return e.get() == m; });
}

void NightMobs::clear(NightMobKind kind) {
    std::erase_if(mobs_, [kind](auto const& m) { return m->stats.kind == kind; });
}

void NightMobs::objectsLeaving(ObjectPick const& leaving) {
    // Both pointers are unowned and must go before the object does. With target null, the mob's
    // next search starts afresh.
    for (auto& m : mobs_) {
        if (m->target && leaving(*m->target)) m->target = nullptr;
        if (m->hitThisFrame && leaving(*m->hitThisFrame)) m->hitThisFrame = nullptr;
    }
}

int NightMobs::live() const {
    return static_cast<int>(std::count_if(mobs_.begin(), mobs_.end(), [](auto const& m) { return m->active(); }));
}

NightMobs::Update NightMobs::updateKind(NightMobKind kind, Surroundings const& around, core::Rng& rng, float dt,
                                        float timeOfDay, int day, float playerX, float playerY) {
    NightMobKindInfo const& row = nightMobKind(kind);
    bool const night = night::isNight(timeOfDay);
    // References into the per-kind arrays, so what is written here lasts to the next frame.
    bool& on = armed_[index(kind)];
    float& timer = timers_[index(kind)];
    if (night) {
        // Day clears the flag, so this runs once each night and every night opens with firstDelay,
        // not just the first.
        if (!on && day >= row.firstDay) {
            on = true;
            timer = row.firstDelay;
        }
        // At a limit the countdown stands still, so a freed place fills on time.
        bool room = live() < kMaxLiveMobs;
        // Zombies stop at two active even when the shared limit of three has a place left;
        // skeletons have 0 here and meet only the shared one.
        if (row.maxActive > 0)
            room = room && std::count_if(mobs_.begin(), mobs_.end(), [kind](auto const& m) {
                               return m->stats.kind == kind && m->active();
                           }) < row.maxActive;
        if (on && room) {
            timer -= dt;
            if (timer <= 0.0f) {
                spawn(kind, around, rng, playerX, playerY);
                // Set anew even when spawn() found no tile, so a failed try also costs a full
                // wait. A skeleton with a draw of 0.5 waits 8 + 6 x 0.5 = 11 seconds.
                timer = row.spawnBase + row.spawnSpread * rng.nextFloat();
            }
        }
    } else {
        on = false;
    }

    // By day the kind burns; then every mob's update with what it did to
    // the player and the buildings, the dead freed.
    Update result;
    // Runs before the updates, so by day the whole kind is burning and does no damage or blows.
    // Repeating it each frame doesn't restart a burn already running.
    if (!night)
        for (auto& m : mobs_)
            if (m->stats.kind == kind) m->igniteAndDie();
    for (auto& m : mobs_) {
        if (m->stats.kind != kind) continue;
        // Bites of several mobs add up, two skeletons' to 16, and the sum stops at the int limit
        // instead of overflowing.
        result.damage = core::addSaturated(result.damage, m->update(dt, playerX, playerY));
        // Each update clears this first, so it is a blow of this frame. When several mobs strike,
        // the last in the list sets `hit`, while `destroyed` may stem from an earlier one.
        if (WorldObject* hit = m->hitThisFrame) {
            result.hit = hit;
            // A building is struck only while it stands, so one that is down
            // after the blow fell to this very blow.
            if (!buildingIndestructible(hit->type) && hit->buildingHealth < 1) result.destroyed = hit;
        }
    }
    // Freed only after the loop, which erasing inside would upset. This also takes mobs killed by
    // takeDamage() between frames.
    std::erase_if(mobs_, [kind](auto const& m) { return m->stats.kind == kind && m->dead; });
    return result;
}

void NightMobs::spawn(NightMobKind kind, Surroundings const& around, core::Rng& rng, float playerX, float playerY) {
    NightMobKindInfo const& row = nightMobKind(kind);
    // Counts all that aren't burning, including the dead not yet freed. Refusing here draws
    // nothing from the generator.
    if (row.maxUnburnt > 0) {
        auto const unburnt = std::count_if(mobs_.begin(), mobs_.end(),
                                           [kind](auto const& m) { return m->stats.kind == kind && !m->burning(); });
        if (unburnt >= row.maxUnburnt) return;
    }
    int x = 0, y = 0;
    if (!findNightMobTile(around, rng, playerX, playerY, row.spawnAway, row.shunsLight, x, y)) return;
    // The mob is a plain NightMob, not a Skeleton or Zombie, so its kind must be read from
    // stats.kind.
    mobs_.push_back(std::make_unique<NightMob>(row.stats, x, y, around));
}

std::map<ItemType, int> NightMobs::loot(NightMobKind kind) {
    std::map<ItemType, int> items;
    // Adding rather than assigning merges several draws of one item into a single count.
    for (auto const& [item, n] : rollLoot(nightMobKind(kind).loot, core::rng())) items[item] += n;
    return items;
}

}  // namespace game

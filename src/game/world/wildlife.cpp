// The wildlife's rounds over its one list and where a large creature may
// spawn.
#include "game/world/wildlife.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "core/saturate.h"
#include "game/world/ground.h"

namespace game {

namespace {

constexpr int kSpawnTries = 60;
constexpr int kSpawnMargin = 4;       // tiles kept free along the map's edges
constexpr long long kSpawnAway = 14;  // spawn tiles lie further than this from the player
constexpr float kOldAgeDeathChance = 0.1f;
constexpr int kLevelDays = 20;  // one level more every 20 days

// Keeps a far-off pixel position (a rider's) a finite tile number.
int pixelToTile(float p, float t) { return static_cast<int>(std::clamp(p / t, -1.0e6f, 1.0e6f)); }

}  // namespace

bool findCreatureSpawnTile(Surroundings const& around, core::Rng& rng, float playerPx, float playerPy, int& x, int& y) {
    int const width = around.width();
    int const height = around.height();
    Ground& ground = around.ground();
    float const t = static_cast<float>(around.tileSize());
    if (t <= 0.0f) return false;
    long long const px = pixelToTile(playerPx, t);
    long long const py = pixelToTile(playerPy, t);
    for (int i = 0; i < kSpawnTries; ++i) {
        int const cx = width > 2 * kSpawnMargin ? kSpawnMargin + rng.nextInt(width - 2 * kSpawnMargin) : kSpawnMargin;
        int const cy = height > 2 * kSpawnMargin ? kSpawnMargin + rng.nextInt(height - 2 * kSpawnMargin) : kSpawnMargin;
        if (std::llabs(cx - px) + std::llabs(cy - py) <= kSpawnAway) continue;
        if (ground.tileAt(cx, cy) != TileType::Grass) continue;
        if (!ground.isWalkable(cx, cy, false, false) || ground.isSafeZone(cx, cy)) continue;
        x = cx;
        y = cy;
        return true;
    }
    return false;
}

Wildlife::Wildlife() {
    for (int k = 0; k < kCreatureKindCount; ++k)
        timers_[static_cast<std::size_t>(k)] = creatureKind(static_cast<CreatureKind>(k)).firstSpawnSeconds;
}

std::vector<Creature*> Wildlife::of(CreatureKind kind) const {
    std::vector<Creature*> out;
    for (auto const& c : creatures_)
        if (c->kind == kind) out.push_back(c.get());
    return out;
}

std::size_t Wildlife::count(CreatureKind kind) const {
    return static_cast<std::size_t>(
        std::count_if(creatures_.begin(), creatures_.end(), [kind](auto const& c) { return c->kind == kind; }));
}

bool Wildlife::holds(Creature const* c) const {
    return std::any_of(creatures_.begin(), creatures_.end(), [c](auto const& e) { return e.get() == c; });
}

Creature* Wildlife::byId(std::uint64_t id) const {
    if (id == 0) return nullptr;
    for (auto const& c : creatures_)
        if (c->id_ == id) return c.get();
    return nullptr;
}

Creature& Wildlife::add(std::unique_ptr<Creature> c) {
    // One count for the whole run, so that an id kept across a new world or
    // a load finds nothing rather than a newcomer in the freed memory.
    static std::uint64_t lastId = 0;
    c->id_ = ++lastId;
    creatures_.push_back(std::move(c));
    return *creatures_.back();
}

void Wildlife::clear(CreatureKind kind) {
    std::erase_if(creatures_, [kind](auto const& c) { return c->kind == kind; });
}

void Wildlife::spawn(CreatureKind kind, Surroundings const& around, core::Rng& rng, int day, float playerPx,
                     float playerPy) {
    int x = 0, y = 0;
    if (!findCreatureSpawnTile(around, rng, playerPx, playerPy, x, y)) return;
    int const level = std::max(1, day / kLevelDays + 1);
    add(std::make_unique<Creature>(kind, x, y, around, level));
}

int Wildlife::update(Surroundings const& around, core::Rng& rng, Season season, int day, float dt, float playerPx,
                     float playerPy) {
    int damage = 0;
    for (int k = 0; k < kCreatureKindCount; ++k)
        damage = core::addSaturated(
            damage, updateKind(static_cast<CreatureKind>(k), around, rng, season, day, dt, playerPx, playerPy));
    return damage;
}

int Wildlife::updateKind(CreatureKind kind, Surroundings const& around, core::Rng& rng, Season season, int day,
                         float dt, float playerPx, float playerPy) {
    CreatureKindInfo const& row = creatureKind(kind);
    // A sleeping kind is not about, none comes, and the queue of those to
    // come back waits for Spring.
    if (row.sleepsInWinter && season == Season::Winter) {
        clear(kind);
        return 0;
    }
    std::erase_if(creatures_, [kind](auto const& c) { return c->kind == kind && c->dead; });

    // At the cap the timer stands still, so a freed place fills at once.
    float& timer = timers_[index(kind)];
    if (count(kind) < row.cap) {
        timer -= dt;
        if (timer <= 0.0f) {
            spawn(kind, around, rng, day, playerPx, playerPy);
            timer = row.spawnBase + row.spawnSpread * rng.nextFloat();
        }
    }

    int damage = 0;
    for (auto& c : creatures_)
        if (c->kind == kind) damage += c->update(dt, playerPx, playerPy);

    std::vector<float>& respawns = respawns_[index(kind)];
    int due = 0;
    for (float& left : respawns) {
        left -= dt;
        if (left <= 0.0f) ++due;
    }
    std::erase_if(respawns, [](float left) { return left <= 0.0f; });
    for (int i = 0; i < due; ++i)
        if (count(kind) < row.cap) spawn(kind, around, rng, day, playerPx, playerPy);
    return damage;
}

void Wildlife::age(core::Rng& rng) {
    for (int turn = 0; turn < kCreatureKindCount; ++turn)
        for (int k = 0; k < kCreatureKindCount; ++k) {
            CreatureKindInfo const& row = creatureKind(static_cast<CreatureKind>(k));
            if (row.ageTurn != turn) continue;
            for (auto& c : creatures_) {
                if (c->kind != row.kind || c->dead) continue;
                ++c->ageDays;
                if (c->ageDays >= row.oldAge && rng.nextFloat() < kOldAgeDeathChance) c->dead = true;
            }
        }
}

}  // namespace game

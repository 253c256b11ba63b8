// The large wild creatures as one list, driven by each kind's row: the
// per-frame round with its caps, spawn timers and respawn queues, Winter's
// sleep and the daily ageing. The list keeps spawn order; every round
// walks the kinds in row order and, within a kind, the list order, so the
// draws from the world's generator come in a fixed order.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/rng.h"
#include "game/world/calendar.h"
#include "game/world/creature.h"
#include "game/world/surroundings.h"

namespace game {

// Up to 60 draws from `rng` of a tile inside the map's 4-tile margin that is
// grass, walkable, outside the safe zone and more than 14 tiles (Manhattan)
// from the player's tile at world pixel (playerPx, playerPy).
bool findCreatureSpawnTile(Surroundings const& around, core::Rng& rng, float playerPx, float playerPy, int& x, int& y);

class Wildlife {
public:
    Wildlife();

    // Every creature, living or dead until its kind's next round, in the
    // order they came.
    std::vector<std::unique_ptr<Creature>> const& all() const { return creatures_; }
    // The creatures of one kind in list order.
    std::vector<Creature*> of(CreatureKind kind) const;
    std::size_t count(CreatureKind kind) const;
    // Whether the creature is still in the list.
    bool holds(Creature const* c) const;
    // The listed creature with this id; null once it is gone.
    Creature* byId(std::uint64_t id) const;
    // Appends the creature with a fresh id; returns it.
    Creature& add(std::unique_ptr<Creature> c);
    // Frees every creature of the kind.
    void clear(CreatureKind kind);

    // Seconds to the kind's next spawn; stands still while the kind is at its cap.
    float& spawnTimer(CreatureKind kind) { return timers_[index(kind)]; }
    float spawnTimer(CreatureKind kind) const { return timers_[index(kind)]; }
    // Seconds until each queued newcomer of the kind comes.
    std::vector<float> const& respawns(CreatureKind kind) const { return respawns_[index(kind)]; }
    std::vector<float>& respawns(CreatureKind kind) { return respawns_[index(kind)]; }
    void queueRespawn(CreatureKind kind, float seconds) { respawns_[index(kind)].push_back(seconds); }

    // The rounds take the creatures' surroundings, the world's generator
    // (spawn tiles, timers, ageing) and the calendar's season and day.

    // Puts one creature of the kind, at level day / 20 + 1, on a spawn tile
    // away from the player at world pixel (playerPx, playerPy); none when no
    // tile is found.
    void spawn(CreatureKind kind, Surroundings const& around, core::Rng& rng, int day, float playerPx, float playerPy);
    // One frame of every kind in row order; returns the damage dealt to the player.
    int update(Surroundings const& around, core::Rng& rng, Season season, int day, float dt, float playerPx,
               float playerPy);
    // One frame of one kind: removes its dead, spawns toward its cap on its
    // timer, runs each of its creatures, refills from its respawn queue and
    // returns the damage dealt to the player. A kind that sleeps in Winter
    // is cleared then and its queue waits.
    int updateKind(CreatureKind kind, Surroundings const& around, core::Rng& rng, Season season, int day, float dt,
                   float playerPx, float playerPy);
    // The daily ageing, kinds in their ageing turn: old creatures may die
    // without loot.
    void age(core::Rng& rng);

private:
    static std::size_t index(CreatureKind kind) { return static_cast<std::size_t>(kind); }

    std::vector<std::unique_ptr<Creature>> creatures_;
    std::array<float, kCreatureKindCount> timers_{};
    std::array<std::vector<float>, kCreatureKindCount> respawns_;
};

}  // namespace game

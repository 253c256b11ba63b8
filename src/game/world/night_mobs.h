// The night mobs as one list, driven by each kind's row: arming and
// spawning by night, burning at dawn, the per-frame round of each kind and
// what it reports to the play screen, and the loot of a slain mob. The list
// keeps spawn order; a kind's round walks the list in order.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/rng.h"
#include "game/items/item_type.h"
#include "game/world/enemy_type.h"
#include "game/world/loot_draw.h"
#include "game/world/night_mob.h"
#include "game/world/object_store.h"
#include "game/world/surroundings.h"

namespace game {

class WorldObject;

inline constexpr int kNightMobKindCount = 2;

// How the world keeps a kind: tiles, seconds, counts.
struct NightMobKindInfo {
    NightMob::Stats const& stats;
    int firstDay;               // the first day it comes
    float firstDelay;           // seconds into its first night
    float spawnBase;            // later spawns every base + spread x U seconds
    float spawnSpread;
    long long spawnAway;        // spawn tiles at least this far (Manhattan) from the player
    bool shunsLight;            // never spawns in a lamp's light
    int maxActive;              // its own limit of active mobs; 0 for none
    int maxUnburnt;             // no spawn while this many are in the list unburnt; 0 for none
    int zapTurn;                // the coils go for the kinds in this order
    LootDraw loot[kLootLines];  // drawn from core::rng()
    // How a fight with it opens: the name over the enemy, the name's colour,
    // the picture and the fight's own numbers (not the mob's).
    char const* fightKey;
    char const* fightDe;
    std::uint32_t fightColour;
    EnemyType fightLook;
    int fightHealth;
    int fightDamage;
    int fightLevel;
};

NightMobKindInfo const& nightMobKind(NightMobKind kind);
// The kinds in the order the tesla coils go for them, by the rows' zapTurn.
std::array<NightMobKind, kNightMobKindCount> const& nightMobZapOrder();

// Watches the world's objects: a mob lets go of a building that leaves.
class NightMobs : public ObjectWatcher {
public:
    // One frame of a kind: damage to the player, the building destroyed and
    // the building hit this frame (null for none).
    struct Update {
        int damage = 0;
        WorldObject* destroyed = nullptr;
        WorldObject* hit = nullptr;
    };

    // Every mob in the order they came.
    std::vector<std::unique_ptr<NightMob>> const& all() const { return mobs_; }
    // The mobs of one kind in list order.
    std::vector<NightMob*> of(NightMobKind kind) const;
    std::size_t count(NightMobKind kind) const;
    bool holds(NightMob const* m) const;
    // Appends the mob; returns it as the type it was made.
    template <class M>
    M& add(std::unique_ptr<M> m) {
        M& added = *m;
        mobs_.push_back(std::move(m));
        return added;
    }
    void clear(NightMobKind kind);

    float& spawnTimer(NightMobKind kind) { return timers_[index(kind)]; }
    float spawnTimer(NightMobKind kind) const { return timers_[index(kind)]; }
    // Set on the kind's first night frame from its first day on, cleared by day.
    bool& armed(NightMobKind kind) { return armed_[index(kind)]; }
    bool armed(NightMobKind kind) const { return armed_[index(kind)]; }

    // One frame of a kind at the time of day (fraction 0..1) and day: by
    // night the spawns from the kind's first day, by day every mob of the
    // kind set burning; then each of its mobs' update, the dead freed. The
    // spawns and their timer draw from `rng`, the world's generator.
    Update updateKind(NightMobKind kind, Surroundings const& around, core::Rng& rng, float dt, float timeOfDay, int day,
                      float playerX, float playerY);
    // Up to 60 draws from `rng` of a grass tile in the 6-tile band along a
    // random edge, far enough from the player, outside the safe zone and, for
    // a kind that shuns light, outside every lamp's light; no mob when none
    // is found.
    void spawn(NightMobKind kind, Surroundings const& around, core::Rng& rng, float playerX, float playerY);
    // A building that leaves the world counts as destroyed: a mob lets go of
    // it before it is freed and seeks anew.
    void objectsLeaving(ObjectPick const& leaving) override;
    // Mobs neither dead nor burning.
    int live() const;
    // The spoils of a slain mob of the kind, drawn from core::rng().
    static std::map<ItemType, int> loot(NightMobKind kind);

private:
    static std::size_t index(NightMobKind kind) { return static_cast<std::size_t>(kind); }

    std::vector<std::unique_ptr<NightMob>> mobs_;
    std::array<float, kNightMobKindCount> timers_{};
    std::array<bool, kNightMobKindCount> armed_{};
};

}  // namespace game

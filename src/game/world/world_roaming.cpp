// The world's wild sheep, the roaming farm animals and the wild horses: each
// frame's update of their lists, the herd's upkeep and the rare visitors.
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "game/world/world.h"

namespace game {

namespace {

constexpr float kSheepRetrySeconds = 600.0f;  // plus up to as much again
constexpr int kSheepSpawnTries = 21;
constexpr int kSheepMargin = 10;  // tiles from the map's edge
constexpr float kSheepMinTiles = 15.0f;

constexpr float kFarAway = 9999.0f;  // where tame animals are told the player is

constexpr std::size_t kHerdSize = 3;
constexpr float kHerdStartSeconds = 60.0f;  // plus up to as much again
constexpr float kHerdRefillSeconds = 30.0f;
constexpr float kRareRollSeconds = 900.0f;
constexpr float kRareChance = 0.1f;
constexpr float kRareStaySeconds = 300.0f;
constexpr int kHorseSpawnTries = 30;
constexpr int kHorseMargin = 8;

// The order has to match the numeric values of HorseColor, 0 to 2: pickRespawnColor marks
// present[colour value] and then reads kOrdinary at the same index.
constexpr std::array<HorseColor, 3> kOrdinary{HorseColor::BROWN, HorseColor::BLACK, HorseColor::WHITE};

bool isOrdinary(Horse const& h) { return h.color != HorseColor::SPOTTED; }
bool isLivingSpotted(Horse const& h) { return h.color == HorseColor::SPOTTED && !h.caught; }

std::size_t ordinaryCount(std::vector<Horse> const& horses) {
    return static_cast<std::size_t>(std::count_if(horses.begin(), horses.end(), isOrdinary));
}

}  // namespace

// A call either steps the one wild sheep or runs the timer for the next, so at most one flag of
// the result is set. The timer stands still while a sheep is about; the wait drawn when it
// appeared, 600 to 1200 s, runs once it has left.
World::WildSheepUpdate World::updateWildSheep(float dt, float playerX, float playerY, bool canCatch) {
    WildSheepUpdate out;
    if (wildSheep) {
        wildSheep->update(dt, playerX, playerY, canCatch);
        // The sheep never catches itself: the play screen's tap sets the flag
        // between two updates, so a caught sheep is reported here whenever it
        // was caught.
        if (wildSheep->caught) {
            out.caught = true;
            wildSheep.reset();
        } else if (wildSheep->gone) {
            out.escaped = true;
            wildSheep.reset();
        }
        return out;
    }

    wildSheepTimer -= dt;
    if (wildSheepTimer > 0.0f) return out;
    // Drawn before the search, so a round of 21 failed tries also waits the full time instead of
    // searching again next frame.
    wildSheepTimer = kSheepRetrySeconds + kSheepRetrySeconds * rng.nextFloat();
    float const t = static_cast<float>(tileSize);
    for (int i = 0; i < kSheepSpawnTries; ++i) {
        // A map 100 tiles wide gives 10 + nextInt(80). At 20 tiles or fewer the range would be
        // empty, so column 10 is taken and left to the walk check below.
        int const x = width >= 2 * kSheepMargin + 1 ? kSheepMargin + rng.nextInt(width - 2 * kSheepMargin) : kSheepMargin;
        int const y =
            height >= 2 * kSheepMargin + 1 ? kSheepMargin + rng.nextInt(height - 2 * kSheepMargin) : kSheepMargin;
        if (!ground.isWalkable(x, y, false, false) || objects.objectAt(x, y) || ground.isSafeZone(x, y)) continue;
        float const dx = static_cast<float>(x) * t - playerX;
        float const dy = static_cast<float>(y) * t - playerY;
        // The player's position is in pixels, so the limit is scaled too: with 32-pixel tiles the
        // sheep must start more than 480 pixels away.
        if (std::sqrt(dx * dx + dy * dy) <= kSheepMinTiles * t) continue;
        wildSheep = std::make_unique<WildSheep>(x, y, *this);
        out.spotted = true;
        break;
    }
    return out;
}

void World::updateRoamingAnimals(float dt) {
    for (Chicken& c : roamingChickens) c.update(dt, kFarAway, kFarAway);
    for (RoamingCow& c : roamingCows) c.update(dt);
    for (RoamingSheep& s : roamingSheep) s.update(dt);
}

// Each change to the list comes before the final step loop: caught horses go first, then the herd
// is started or refilled, then the spotted horse comes or leaves.
void World::updateHorses(float dt, float playerX, float playerY) {
    std::erase_if(horses, [](Horse const& h) { return h.caught; });
    std::size_t const ordinary = ordinaryCount(horses);

    if (!horsesSeeded) {
        // A colour that finds no place is not tried again here, as the seeded flag is set
        // regardless; the refill below makes up for it.
        for (HorseColor c : kOrdinary) {
            if (ordinaryCount(horses) >= kHerdSize) break;
            spawnHorse(c);
        }
        horsesSeeded = true;
        horseRespawnTimer = kHerdStartSeconds + kHerdStartSeconds * rng.nextFloat();
    }

    // Counted before the herd start, so the first frame only runs the timer.
    if (ordinary < kHerdSize) {
        // Runs only while the herd is short and keeps its remainder otherwise. A failed spawn also
        // waits another 30 to 60 s.
        horseRespawnTimer -= dt;
        if (horseRespawnTimer <= 0.0f) {
            spawnHorse(pickRespawnColor());
            horseRespawnTimer = kHerdRefillSeconds + kHerdRefillSeconds * rng.nextFloat();
        }
    }

    if (spottedHorseActive) {
        spottedHorseTimeLeft -= dt;
        // A caught spotted horse was erased at the top of this call, so its absence ends the visit
        // before the time is up.
        bool const present = std::any_of(horses.begin(), horses.end(), isLivingSpotted);
        // Time up: it leaves even with the player right beside it.
        if (!present || spottedHorseTimeLeft <= 0.0f) {
            std::erase_if(horses, isLivingSpotted);
            spottedHorseActive = false;
            spottedHorseTimer = kRareRollSeconds + kRareRollSeconds * rng.nextFloat();
        }
    } else {
        spottedHorseTimer -= dt;
        if (spottedHorseTimer <= 0.0f) {
            spottedHorseTimer = kRareRollSeconds + kRareRollSeconds * rng.nextFloat();
            // The roll comes first, so a horse is placed only when it succeeds; if no place is
            // found the visit does not start and the redrawn timer runs on.
            if (rng.nextFloat() < kRareChance && spawnHorse(HorseColor::SPOTTED)) {
                spottedHorseActive = true;
                spottedHorseTimeLeft = kRareStaySeconds;
            }
        }
    }

    for (Horse& h : horses) h.update(dt, playerX, playerY);
}

// Appending may move the elements of horses, so no reference to a Horse may be held across a call.
// After 30 failed tries the list is unchanged.
bool World::spawnHorse(HorseColor color) {
    for (int i = 0; i < kHorseSpawnTries; ++i) {
        int const x = width > 2 * kHorseMargin ? kHorseMargin + rng.nextInt(width - 2 * kHorseMargin) : kHorseMargin;
        int const y = height > 2 * kHorseMargin ? kHorseMargin + rng.nextInt(height - 2 * kHorseMargin) : kHorseMargin;
        if (ground.tileAt(x, y) != TileType::Grass || !ground.isWalkable(x, y, true, false) || ground.isSafeZone(x, y)) continue;
        horses.emplace_back(x, y, color, *this);
        return true;
    }
    return false;
}

// Prefers a colour that has no horse: with a brown and a black one left the answer is white, with
// only brown left it is black or white at random. The free draw needs all three colours present.
HorseColor World::pickRespawnColor() {
    std::array<bool, 3> present{};
    for (Horse const& h : horses) {
        auto const i = static_cast<std::size_t>(h.color);
        if (!h.caught && i < present.size()) present[i] = true;
    }
    std::vector<HorseColor> missing;
    for (std::size_t i = 0; i < kOrdinary.size(); ++i)
        if (!present[i]) missing.push_back(kOrdinary[i]);
    if (missing.empty()) return kOrdinary[static_cast<std::size_t>(rng.nextInt(3))];
    return missing[static_cast<std::size_t>(rng.nextInt(static_cast<int>(missing.size())))];
}

}  // namespace game

// The wild small animals' frames: the rabbits and wild chickens with the
// slow refill of their populations, the flock and the leaping fish with the
// shark, the wild sheep, and the wild horses' herd with its rare visitor.
#include "game/world/critter_life.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <memory>
#include <vector>

#include "game/world/ground.h"
#include "game/world/object_store.h"

namespace game {

namespace {

// Advances the open map's animals by one frame per call, with a separate step for each kind, so
// callers can run the kinds independently. A step typically drops animals flagged on an earlier
// frame, moves the rest, then counts a timer down and tries random tiles for a newcomer. The spawn
// helpers give up after a fixed number of tries, and the timers are re-armed whether or not a tile
// was found. settle() belongs before the first frame: without it there is no shark, and the sheep,
// spotted horse and fish timers start at zero and run out at once.
constexpr int kRabbitSpawnTries = 40;
constexpr std::size_t kRabbitPopulation = 10;
constexpr float kRabbitSpawnSeconds = 20.0f;
// Rabbits and wild chickens caught in the current frame still count towards these limits, because
// they are erased only at the start of their next update.
constexpr std::size_t kWildChickenPopulation = 5;
constexpr float kWildChickenSpawnSeconds = 40.0f;
constexpr int kWildChickenSpawnTries = 40;
// One wild chicken in fifty, on average, is golden.
constexpr float kGoldenChance = 0.02f;

// A column or row for a wild chicken, three tiles clear of the edge.
int chickenSpawnAxis(core::Rng& rng, int size) { return size >= 7 ? 3 + rng.nextInt(size - 6) : 3; }

constexpr int kFlockSize = 40;
constexpr int kBirdsPerWave = 8;
// With every spawn finding a tile, an empty map fills in five waves: 8 birds at once, then 16, 24,
// 32 and 40 after 20 seconds.
constexpr float kBirdWaveSeconds = 5.0f;
constexpr int kBirdSpawnTries = 80;

constexpr std::size_t kMostFish = 6;
constexpr int kFishSpawnTries = 30;

constexpr float kSheepRetrySeconds = 600.0f;  // plus up to as much again
constexpr int kSheepSpawnTries = 21;
constexpr int kSheepMargin = 10;  // tiles from the map's edge
constexpr float kSheepMinTiles = 15.0f;

// Counts ordinary horses only; the spotted visitor comes on top, so four horses can roam at once.
constexpr std::size_t kHerdSize = 3;
constexpr float kHerdStartSeconds = 60.0f;  // plus up to as much again
constexpr float kHerdRefillSeconds = 30.0f;
// Seconds between rolls, plus up to as much again. At a chance of 0.1 it takes ten rolls on
// average before one succeeds.
constexpr float kRareRollSeconds = 900.0f;
constexpr float kRareChance = 0.1f;
constexpr float kRareStaySeconds = 300.0f;
constexpr int kHorseSpawnTries = 30;
constexpr int kHorseMargin = 8;

// The order matters twice: the herd is seeded in it, and pickRespawnColor() uses a colour's enum
// value as its index here, so entry i must be the colour whose value is i.
constexpr std::array<HorseColor, 3> kOrdinary{HorseColor::BROWN, HorseColor::BLACK, HorseColor::WHITE};

bool isOrdinary(Horse const& h) { return h.color != HorseColor::SPOTTED; }
bool isLivingSpotted(Horse const& h) { return h.color == HorseColor::SPOTTED && !h.caught; }

// Does not look at the caught flag, so caught horses must be erased before the count, as
// updateHorses() does.
std::size_t ordinaryCount(std::vector<Horse> const& horses) {
    return static_cast<std::size_t>(std::count_if(horses.begin(), horses.end(), isOrdinary));
}

}  // namespace

void Critters::settle(Surroundings const& around, core::Rng& rng, int startRabbits) {
    // startRabbits is not capped at the refill limit. With more than ten the refill timer simply
    // stands still until enough have been caught.
    for (int i = 0; i < startRabbits; ++i) spawnRabbit(around, rng);
    shark = std::make_unique<DecoShark>(around, around.width() / 2, around.height() / 2, DecoShark::kLakeRadius);
    // The first sheep is due after 5 to 10 minutes, sooner than the 10 to 20 that follow each
    // later try. The order of these three draws decides which timer gets which number from the
    // generator.
    wildSheepTimer = rng.nextFloat() * 300.0f + 300.0f;
    spottedHorseTimer = rng.nextFloat() * 900.0f + 900.0f;
    jumpingFishTimer = rng.nextFloat() * 3.0f + 2.0f;
}

void Critters::spawnRabbit(Surroundings const& around, core::Rng& rng) {
    for (int i = 0; i < kRabbitSpawnTries; ++i) {
        // Keeps four tiles clear of each edge: a width of 20 gives columns 4 to 15. The size check
        // keeps the argument of nextInt() at one or more.
        const int x = around.width() >= 9 ? 4 + rng.nextInt(around.width() - 8) : 4;
        const int y = around.height() >= 9 ? 4 + rng.nextInt(around.height() - 8) : 4;
        if (around.ground().tileAt(x, y) == TileType::Grass && around.ground().isWalkable(x, y, false, false)) {
            // The rabbit takes pixels, not tiles, and rounds them back to its tile: with 32-pixel
            // tiles, column 7 becomes 224, and 224 / 32 + 0.5 cuts down to 7 again.
            rabbits.emplace_back(static_cast<float>(x * around.tileSize()), static_cast<float>(y * around.tileSize()),
                                 around);
            return;
        }
    }
}

std::vector<int> Critters::updateAnimals(Surroundings const& around, core::Rng& rng, float dt, float playerX,
                                         float playerY, float catchChance) {
    // Erasing here rather than after the moves leaves a rabbit in the list, flagged as caught, for
    // the rest of the frame in which its result is returned.
    std::erase_if(rabbits, [](Rabbit const& r) { return r.caught; });
    std::vector<int> results;
    for (Rabbit& r : rabbits)
        if (int const result = r.update(dt, playerX, playerY, catchChance); result != 0) results.push_back(result);
    if (rabbits.size() < kRabbitPopulation) {
        rabbitSpawnTimer -= dt;
        if (rabbitSpawnTimer <= 0.0f) {
            // Set before the search and regardless of its outcome, so a crowded map costs at most
            // 40 tries every 20 seconds instead of 40 every frame.
            rabbitSpawnTimer = kRabbitSpawnSeconds;
            spawnRabbit(around, rng);
        }
    }
    return results;
}

Critters::WildChickenUpdate Critters::updateWildChickens(Surroundings const& around, core::Rng& rng, float dt,
                                                         float playerX, float playerY) {
    WildChickenUpdate out;
    // The rooster's time ran out in the last frame; it is reported as it leaves.
    out.goldenEscaped = std::any_of(wildChickens.begin(), wildChickens.end(),
                                    [](Chicken const& c) { return c.gone && c.color == ChickenColor::GOLDEN; });
    std::erase_if(wildChickens, [](Chicken const& c) { return c.caught || c.gone; });
    for (Chicken& c : wildChickens) {
        c.update(dt, playerX, playerY);
        // A catch is reported in the same frame, since update() sets the flag when the player
        // comes close. The chicken itself goes on the next call, before this loop, so it is not
        // reported twice.
        if (c.caught) out.caught.push_back(c.color);
    }
    if (wildChickens.size() < kWildChickenPopulation) {
        wildChickenSpawnTimer -= dt;
        if (wildChickenSpawnTimer <= 0.0f) {
            wildChickenSpawnTimer = kWildChickenSpawnSeconds;
            bool spawned = false;
            ChickenColor const color = spawnWildChicken(around, rng, &spawned);
            // The colour alone would not do for a general test of success, as a failed search also
            // returns white; hence the separate flag.
            out.goldenSpawned = spawned && color == ChickenColor::GOLDEN;
        }
    }
    return out;
}

ChickenColor Critters::spawnWildChicken(Surroundings const& around, core::Rng& rng, bool* spawned) {
    for (int i = 0; i < kWildChickenSpawnTries; ++i) {
        int const x = chickenSpawnAxis(rng, around.width());
        int const y = chickenSpawnAxis(rng, around.height());
        if (around.ground().tileAt(x, y) != TileType::Grass || !around.ground().isWalkable(x, y, false, false))
            continue;
        // Drawn only for the tile that was taken.
        ChickenColor const color = rng.nextFloat() < kGoldenChance ? ChickenColor::GOLDEN : ChickenColor::WHITE;
        wildChickens.emplace_back(x, y, color, around, false);
        if (spawned) *spawned = true;
        return color;
    }
    if (spawned) *spawned = false;
    return ChickenColor::WHITE;
}

void Critters::updateDecoBirds(Surroundings const& around, core::Rng& rng, float dt) {
    // The timer starts at zero, so the first frame brings a wave. New birds are first moved on the
    // next call, both here and in the refill below.
    if (decoBirds.empty()) {
        decoBirdTimer -= dt;
        if (decoBirdTimer <= 0.0f) {
            decoBirdTimer = kBirdWaveSeconds;
            for (int i = 0; i < kBirdsPerWave; ++i) spawnDecoBird(around, rng);
        }
        return;
    }
    for (DecoBird& b : decoBirds) b.update(dt);
    int const count = static_cast<int>(decoBirds.size());
    if (count >= kFlockSize) return;
    decoBirdTimer -= dt;
    if (decoBirdTimer <= 0.0f) {
        decoBirdTimer = kBirdWaveSeconds;
        // Trims the last wave to the room left: with 35 birds only 5 come, not 8.
        int const n = std::min(kBirdsPerWave, kFlockSize - count);
        for (int i = 0; i < n; ++i) spawnDecoBird(around, rng);
    }
}

void Critters::spawnDecoBird(Surroundings const& around, core::Rng& rng) {
    for (int i = 0; i < kBirdSpawnTries; ++i) {
        int const x = around.width() >= 7 ? 3 + rng.nextInt(around.width() - 6) : 3;
        int const y = around.height() >= 7 ? 3 + rng.nextInt(around.height() - 6) : 3;
        if (around.ground().tileAt(x, y) != TileType::Grass || !around.ground().isWalkable(x, y, false, false))
            continue;
        // The two lowest bits of one draw give a variant from 0 to 3.
        auto const variant = static_cast<BirdVariant>(rng.next() & 3u);
        decoBirds.emplace_back(static_cast<float>(x * around.tileSize()), static_cast<float>(y * around.tileSize()),
                               around, variant);
        return;
    }
}

void Critters::updateJumpingFish(Surroundings const& around, core::Rng& rng, float dt, MapArea const& looked) {
    // Leaves before the timer as well, so no time passes for the fish under the ice and the
    // countdown resumes where it stopped after the thaw.
    if (around.ground().lakeFrozen()) {
        jumpingFish.clear();
        return;
    }
    std::size_t kept = 0;
    // Fish whose update() returns true are moved down over the finished ones. kept never passes i,
    // so no fish is overwritten before it has been updated, and the list order stays.
    for (std::size_t i = 0; i < jumpingFish.size(); ++i)
        if (jumpingFish[i].update(dt)) jumpingFish[kept++] = jumpingFish[i];
    jumpingFish.erase(jumpingFish.begin() + static_cast<std::ptrdiff_t>(kept), jumpingFish.end());
    jumpingFishTimer -= dt;
    if (jumpingFishTimer <= 0.0f) {
        // Re-armed for 2 to 6 seconds even when the water is full; a leap skipped for that reason
        // is not made up later.
        jumpingFishTimer = 2.0f + 4.0f * rng.nextFloat();
        if (jumpingFish.size() < kMostFish) spawnJumpingFish(around, rng, looked);
    }
    if (shark) shark->update(dt);
}

void Critters::spawnJumpingFish(Surroundings const& around, core::Rng& rng, MapArea const& looked) {
    if (around.tileSize() <= 0) return;
    float const s = static_cast<float>(around.tileSize());
    // The search box reaches one view size beyond the view on each side, cut to the map. With
    // 32-pixel tiles and a view 640 wide at x = 960, it runs from (960 - 640) / 32 = 10 to (960 +
    // 1280) / 32 = 70, and column 70 itself is not drawn.
    int const x0 = std::max(2, static_cast<int>((looked.x - looked.width) / s));
    int const x1 = std::min(around.width() - 3, static_cast<int>((looked.x + 2.0f * looked.width) / s));
    int const y0 = std::max(2, static_cast<int>((looked.y - looked.height) / s));
    int const y1 = std::min(around.height() - 3, static_cast<int>((looked.y + 2.0f * looked.height) / s));
    // Also keeps the arguments of nextInt() below positive when the view lies at or past the map's
    // edge.
    if (x1 <= x0 || y1 <= y0) return;
    for (int i = 0; i < kFishSpawnTries; ++i) {
        int const x = x0 + rng.nextInt(x1 - x0);
        int const y = y0 + rng.nextInt(y1 - y0);
        if (around.ground().tileAt(x, y) != TileType::Water) continue;
        // The three tiles above must be free of objects too, not just the one the fish leaps from.
        if (around.objects().objectAt(x, y) || around.objects().objectAt(x, y - 1) ||
            around.objects().objectAt(x, y - 2) || around.objects().objectAt(x, y - 3))
            continue;
        // The half tile puts the fish at the centre of its tile, where the other animals are
        // placed by the tile's corner.
        jumpingFish.emplace_back((static_cast<float>(x) + 0.5f) * s, (static_cast<float>(y) + 0.5f) * s, s);
        return;
    }
}

Critters::WildSheepUpdate Critters::updateWildSheep(Surroundings const& around, core::Rng& rng, float dt, float playerX,
                                                    float playerY, bool canCatch) {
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

    // Reached only without a sheep. The timer was re-armed when the last one came, so the full
    // wait begins after that one has left.
    wildSheepTimer -= dt;
    if (wildSheepTimer > 0.0f) return out;
    // Drawn before the search, so when all tries fail the next attempt is 10 to 20 minutes away,
    // not one frame.
    wildSheepTimer = kSheepRetrySeconds + kSheepRetrySeconds * rng.nextFloat();
    float const t = static_cast<float>(around.tileSize());
    for (int i = 0; i < kSheepSpawnTries; ++i) {
        int const x = around.width() >= 2 * kSheepMargin + 1
                          ? kSheepMargin + rng.nextInt(around.width() - 2 * kSheepMargin)
                          : kSheepMargin;
        int const y = around.height() >= 2 * kSheepMargin + 1
                          ? kSheepMargin + rng.nextInt(around.height() - 2 * kSheepMargin)
                          : kSheepMargin;
        // Any walkable tile will do, not just grass, unlike the other land animals here.
        if (!around.ground().isWalkable(x, y, false, false) || around.objects().objectAt(x, y) ||
            around.ground().isSafeZone(x, y))
            continue;
        float const dx = static_cast<float>(x) * t - playerX;
        float const dy = static_cast<float>(y) * t - playerY;
        // Exactly 15 tiles is still too near: a tile 9 across and 12 down from the player gives
        // sqrt(81 + 144) = 15 and is passed over.
        if (std::sqrt(dx * dx + dy * dy) <= kSheepMinTiles * t) continue;
        wildSheep = std::make_unique<WildSheep>(x, y, around);
        out.spotted = true;
        break;
    }
    return out;
}

void Critters::updateHorses(Surroundings const& around, core::Rng& rng, float dt, float playerX, float playerY) {
    std::erase_if(horses, [](Horse const& h) { return h.caught; });
    std::size_t const ordinary = ordinaryCount(horses);

    // Runs once, even if some colours find no tile; the refill below then brings the missing
    // horses one at a time.
    if (!horsesSeeded) {
        for (HorseColor c : kOrdinary) {
            if (ordinaryCount(horses) >= kHerdSize) break;
            spawnHorse(around, rng, c);
        }
        horsesSeeded = true;
        horseRespawnTimer = kHerdStartSeconds + kHerdStartSeconds * rng.nextFloat();
    }

    // Counted before the herd start, so the first frame only runs the timer.
    if (ordinary < kHerdSize) {
        // Stands still while the herd is full. After a full seeding, the first lost horse is
        // therefore replaced only after the 60 to 120 seconds set there, later ones after 30 to
        // 60.
        horseRespawnTimer -= dt;
        if (horseRespawnTimer <= 0.0f) {
            spawnHorse(around, rng, pickRespawnColor(rng));
            horseRespawnTimer = kHerdRefillSeconds + kHerdRefillSeconds * rng.nextFloat();
        }
    }

    if (spottedHorseActive) {
        spottedHorseTimeLeft -= dt;
        // A spotted horse caught since the last call was erased at the top, so it is missing here
        // and the visit ends early.
        bool const present = std::any_of(horses.begin(), horses.end(), isLivingSpotted);
        // Time up: it leaves even with the player right beside it.
        if (!present || spottedHorseTimeLeft <= 0.0f) {
            std::erase_if(horses, isLivingSpotted);
            spottedHorseActive = false;
            spottedHorseTimer = kRareRollSeconds + kRareRollSeconds * rng.nextFloat();
        }
    } else {
        // Rolls pause during a visit, and its end sets a fresh wait, so two spotted horses from
        // these rolls never overlap.
        spottedHorseTimer -= dt;
        if (spottedHorseTimer <= 0.0f) {
            spottedHorseTimer = kRareRollSeconds + kRareRollSeconds * rng.nextFloat();
            // The tile search runs only if the chance comes up. If it finds no tile, the visit is
            // lost until the next roll.
            if (rng.nextFloat() < kRareChance && spawnHorse(around, rng, HorseColor::SPOTTED)) {
                spottedHorseActive = true;
                spottedHorseTimeLeft = kRareStaySeconds;
            }
        }
    }

    // Comes last, so a horse spawned above already moves in this frame, unlike new rabbits and
    // chickens.
    for (Horse& h : horses) h.update(dt, playerX, playerY);
}

bool Critters::spawnHorse(Surroundings const& around, core::Rng& rng, HorseColor color) {
    for (int i = 0; i < kHorseSpawnTries; ++i) {
        int const x = around.width() > 2 * kHorseMargin ? kHorseMargin + rng.nextInt(around.width() - 2 * kHorseMargin)
                                                        : kHorseMargin;
        int const y = around.height() > 2 * kHorseMargin
                          ? kHorseMargin + rng.nextInt(around.height() - 2 * kHorseMargin)
                          : kHorseMargin;
        // The third argument is true here and false in the other spawns; it is the same one that
        // makes gates stop tame chickens.
        if (around.ground().tileAt(x, y) != TileType::Grass || !around.ground().isWalkable(x, y, true, false) ||
            around.ground().isSafeZone(x, y))
            continue;
        horses.emplace_back(x, y, color, around);
        return true;
    }
    return false;
}

HorseColor Critters::pickRespawnColor(core::Rng& rng) const {
    std::array<bool, 3> present{};
    for (Horse const& h : horses) {
        auto const i = static_cast<std::size_t>(h.color);
        // The bounds check drops the spotted colour, which has no slot among the three.
        if (!h.caught && i < present.size()) present[i] = true;
    }
    std::vector<HorseColor> missing;
    for (std::size_t i = 0; i < kOrdinary.size(); ++i)
        if (!present[i]) missing.push_back(kOrdinary[i]);
    // With fewer than three ordinary horses at least one colour is missing, so this covers a call
    // on a complete herd. For two browns and a white, the list below holds only black, and black
    // is returned.
    if (missing.empty()) return kOrdinary[static_cast<std::size_t>(rng.nextInt(3))];
    return missing[static_cast<std::size_t>(rng.nextInt(static_cast<int>(missing.size())))];
}

}  // namespace game

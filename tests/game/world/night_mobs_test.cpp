// Skeletons and zombies on bare worlds at tile 48, run with a fixed frame of
// 1/64 s (exact in binary, so timers land on whole frames) and seeded
// generators: arming by day and night with the spawn delays and the limits,
// burning at dawn, the spawn band and its refusals, the behaviour toward the
// player and the buildings, zaps and blows, loot, and buildings that leave
// the world while a mob holds them. A bare world's safe zone is the two
// village circles (radius 10) about its centre and 14 tiles south of it.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/rng.h"
#include "game/world/world.h"
#include "seeded_draws.h"

namespace {

using game::ItemType;
using game::ObjectType;
using game::Skeleton;
using game::TileType;
using game::World;
using game::WorldObject;
using game::Zombie;

// Pixels per tile.
constexpr int kT = 48;
// Durations become frame counts by multiplying by 64 and rounding up: 1.5 s is 96 frames, 2.2 s is
// 140.8 and so 141.
constexpr float kDt = 1.0f / 64.0f;
constexpr float kNight = 0.9f;
constexpr float kDay = 0.05f;  // the dawn of the next day

// Tile coordinate to world pixel: px(25) is 1200.
float px(float tile) { return tile * static_cast<float>(kT); }

// Each test gets its own bare world with the village circles about (50, 50) and (50, 64). No mob
// is present until a test adds one or a spawn succeeds.
struct NightMobs : ::testing::Test {
    World world{100, 100, kT, World::BareGround{}};
    // The player in the north-west, outside the village.
    float playerX = px(25);
    float playerY = px(25);

    // Seeds the program-wide generator, which is separate from world.rng. Spawns draw from the
    // generator passed to them, loot from this one.
    void SetUp() override { core::rng().engine().seed(7); }

    // The world's mob list takes ownership. The returned reference holds until that mob is cleared
    // or has burnt away.
    Skeleton& skeleton(int x, int y) {
        return world.nightMobs.add(std::make_unique<Skeleton>(x, y, world.surroundings()));
    }
    Zombie& zombie(int x, int y) { return world.nightMobs.add(std::make_unique<Zombie>(x, y, world.surroundings())); }
    WorldObject* building(ObjectType t, int x, int y) {
        WorldObject* o = world.objects.add(t, x, y);
        // Marks the building as finished at once, so that the mobs can choose it as a target
        // without days passing.
        o->constructionDaysLeft = 0;
        return o;
    }
    // One frame of both kinds, skeletons first, as the play screen runs them.
    void frame(float timeOfDay, int day) {
        // Calls updateKind as a running night does: it arms or disarms the kind, counts down to
        // the next spawn and moves the mobs. The results are dropped; the test that needs them
        // calls updateKind itself.
        world.nightMobs.updateKind(game::NightMobKind::Skeleton, world.surroundings(), world.rng, kDt, timeOfDay, day,
                                   playerX, playerY);
        world.nightMobs.updateKind(game::NightMobKind::Zombie, world.surroundings(), world.rng, kDt, timeOfDay, day,
                                   playerX, playerY);
    }
};

// Frames of a mob's update toward the player's tile; the damage of each.
template <class Mob>
std::vector<int> run(Mob& m, int frames, float playerTileX, float playerTileY) {
    // One entry per frame, 0 where the player took no damage. The player stands still throughout.
    std::vector<int> hits;
    for (int i = 0; i < frames; ++i) hits.push_back(m.update(kDt, px(playerTileX), px(playerTileY)));
    return hits;
}

// Frame numbers (from 0) in which a blow landed, and each blow's size.
std::vector<int> blowFrames(std::vector<int> const& hits, int size) {
    std::vector<int> frames;
    for (std::size_t i = 0; i < hits.size(); ++i) {
        if (hits[i] == 0) continue;
        // A blow of the wrong size is reported but still recorded, so the checks on the timing go
        // on.
        EXPECT_EQ(hits[i], size);
        frames.push_back(static_cast<int>(i));
    }
    return frames;
}

TEST_F(NightMobs, NoSkeletonBeforeDayFiveAndNoZombieBeforeDayTwelve) {
    struct Case {
        int day;
        bool skeletons, zombies;
    };
    Case const kCases[] = {{1, false, false}, {4, false, false}, {5, true, false}, {11, true, false}, {12, true, true}};
    for (Case const& c : kCases) {
        // A new world for each case, since arming and spawned mobs would otherwise carry over from
        // one day to the next.
        World w(100, 100, kT, World::BareGround{});
        bool sawSkeleton = false, sawZombie = false;
        // A minute is far longer than the first delays of 1.5 s and 6 s, so a kind that is allowed
        // has time to appear.
        for (int i = 0; i < 64 * 60; ++i) {  // a minute of night
            w.nightMobs.updateKind(game::NightMobKind::Skeleton, w.surroundings(), w.rng, kDt, kNight, c.day, playerX,
                                   playerY);
            w.nightMobs.updateKind(game::NightMobKind::Zombie, w.surroundings(), w.rng, kDt, kNight, c.day, playerX,
                                   playerY);
            // The flag stays set once a mob has been seen, even if the count should fall back to 0
            // later.
            sawSkeleton = sawSkeleton || !(w.nightMobs.count(game::NightMobKind::Skeleton) == 0);
            sawZombie = sawZombie || !(w.nightMobs.count(game::NightMobKind::Zombie) == 0);
        }
        EXPECT_EQ(sawSkeleton, c.skeletons) << "day " << c.day;
        EXPECT_EQ(sawZombie, c.zombies) << "day " << c.day;
        // Before its first day a kind is not even armed; it is not just waiting on a long
        // countdown.
        EXPECT_EQ(w.nightMobs.armed(game::NightMobKind::Skeleton), c.skeletons) << "day " << c.day;
        EXPECT_EQ(w.nightMobs.armed(game::NightMobKind::Zombie), c.zombies) << "day " << c.day;
    }
}

TEST_F(NightMobs, FirstSpawnsComeAfterTheirDelaysAndThenOnTheirIntervals) {
    std::vector<int> skeletonFrames, zombieFrames;
    std::size_t skeletons = 0, zombies = 0;
    // Counting from 1 makes i the number of frames run so far, so it compares directly with
    // seconds times 64. The loop ends at three standing mobs, or after 40 s if they do not come.
    for (int i = 1; i <= 64 * 40 && world.nightMobs.live() < 3; ++i) {
        frame(kNight, 14);
        // A rise over the count of the previous frame marks a spawn; the counts are brought up to
        // date afterwards, at the end of the loop body.
        if (world.nightMobs.count(game::NightMobKind::Skeleton) > skeletons) skeletonFrames.push_back(i);
        if (world.nightMobs.count(game::NightMobKind::Zombie) > zombies) zombieFrames.push_back(i);
        skeletons = world.nightMobs.count(game::NightMobKind::Skeleton);
        zombies = world.nightMobs.count(game::NightMobKind::Zombie);
    }
    ASSERT_GE(skeletonFrames.size(), 1u);
    ASSERT_GE(zombieFrames.size(), 1u);
    EXPECT_EQ(skeletonFrames[0], 96) << "1.5 s after nightfall";
    EXPECT_EQ(zombieFrames[0], 384) << "6 s after nightfall";
    EXPECT_TRUE(world.nightMobs.armed(game::NightMobKind::Skeleton) &&
                world.nightMobs.armed(game::NightMobKind::Zombie));
    // Three mobs stand at once: the third came on its kind's interval.
    ASSERT_EQ(world.nightMobs.live(), 3);
    // The third mob may be of either kind, so only the kind that has a second spawn has an
    // interval to check.
    if (skeletonFrames.size() > 1) {
        // Skeletons follow each other after 8 to 14 s, 512 to 896 frames. The + 1 in the upper
        // bound lets frame 896 itself pass.
        EXPECT_GE(skeletonFrames[1] - skeletonFrames[0], 8 * 64);
        EXPECT_LT(skeletonFrames[1] - skeletonFrames[0], 14 * 64 + 1);
    }
    if (zombieFrames.size() > 1) {
        // Zombies take 12 to 20 s, 768 to 1280 frames.
        EXPECT_GE(zombieFrames[1] - zombieFrames[0], 12 * 64);
        EXPECT_LT(zombieFrames[1] - zombieFrames[0], 20 * 64 + 1);
    }
    EXPECT_GE(world.nightMobs.spawnTimer(game::NightMobKind::Skeleton), 0.0f);
    EXPECT_LE(world.nightMobs.spawnTimer(game::NightMobKind::Skeleton), 14.0f);
}

TEST_F(NightMobs, AtTheLimitTheCountdownsStandStillUntilAMobBurns) {
    // Armed, with both countdowns running.
    frame(kNight, 14);
    // spawnTimer returns a reference, so the test can set it. Five seconds is long enough that no
    // countdown runs out during the few frames below.
    world.nightMobs.spawnTimer(game::NightMobKind::Skeleton) = world.nightMobs.spawnTimer(game::NightMobKind::Zombie) =
        5.0f;

    struct Case {
        int skeletons, zombies;
        bool skeletonClock, zombieClock;
    };
    // Three standing mobs of either kind stop both countdowns, while two zombies stop the zombies'
    // own. Two skeletons stop neither.
    Case const kCases[] = {
        {3, 0, false, false},
        {1, 2, false, false},
        {0, 2, true, false},  // two zombies: the zombies' limit alone
        {2, 0, true, true},
        {0, 3, false, false},  // placed by hand beyond the zombies' limit
    };
    for (Case const& c : kCases) {
        world.nightMobs.clear(game::NightMobKind::Skeleton);
        world.nightMobs.clear(game::NightMobKind::Zombie);
        // The huge step timer keeps the mobs on their tiles.
        for (int i = 0; i < c.skeletons; ++i) skeleton(60 + i, 60).stepTimer = 1e9f;
        for (int i = 0; i < c.zombies; ++i) zombie(60 + i, 62).stepTimer = 1e9f;
        // The timers are read again for each case because those that ran have moved on from 5.
        float const s0 = world.nightMobs.spawnTimer(game::NightMobKind::Skeleton),
                    z0 = world.nightMobs.spawnTimer(game::NightMobKind::Zombie);
        frame(kNight, 14);
        EXPECT_EQ(world.nightMobs.spawnTimer(game::NightMobKind::Skeleton) != s0, c.skeletonClock)
            << c.skeletons << "+" << c.zombies;
        EXPECT_EQ(world.nightMobs.spawnTimer(game::NightMobKind::Zombie) != z0, c.zombieClock)
            << c.skeletons << "+" << c.zombies;
    }

    // Three standing, then one starts burning: both countdowns run again.
    world.nightMobs.clear(game::NightMobKind::Skeleton);
    world.nightMobs.clear(game::NightMobKind::Zombie);
    skeleton(60, 60).stepTimer = 1e9f;
    skeleton(61, 60).stepTimer = 1e9f;
    zombie(62, 60).stepTimer = 1e9f;
    float s0 = world.nightMobs.spawnTimer(game::NightMobKind::Skeleton),
          z0 = world.nightMobs.spawnTimer(game::NightMobKind::Zombie);
    frame(kNight, 14);
    EXPECT_EQ(world.nightMobs.spawnTimer(game::NightMobKind::Skeleton), s0);
    EXPECT_EQ(world.nightMobs.spawnTimer(game::NightMobKind::Zombie), z0);
    // A burning mob no longer counts as standing: three become two, which frees a place although
    // it is still in the list.
    world.nightMobs.of(game::NightMobKind::Skeleton)[0]->igniteAndDie();
    EXPECT_EQ(world.nightMobs.live(), 2);
    frame(kNight, 14);
    // Exact comparison works here: 5 less a few steps of 1/64 has no rounding in binary.
    EXPECT_EQ(world.nightMobs.spawnTimer(game::NightMobKind::Skeleton), s0 - kDt);
    EXPECT_EQ(world.nightMobs.spawnTimer(game::NightMobKind::Zombie), z0 - kDt);
}

TEST_F(NightMobs, TheFirstDayFrameSetsEveryMobBurningAndDisarms) {
    // Arms both kinds first. The 33 night frames in this test are fewer than the 96 before a first
    // skeleton, so no mob joins those placed by hand.
    frame(kNight, 14);
    Skeleton& s = skeleton(60, 60);
    Zombie& z = zombie(62, 60);
    Zombie& early = zombie(64, 60);
    early.igniteAndDie();
    for (int i = 0; i < 32; ++i) frame(kNight, 14);  // the early one has burnt half a second
    // Values that no delay would produce. Finding 1.5 and 6 the next night then shows that arming
    // sets the timers anew.
    world.nightMobs.spawnTimer(game::NightMobKind::Skeleton) = world.nightMobs.spawnTimer(game::NightMobKind::Zombie) =
        100.0f;

    frame(kDay, 15);
    EXPECT_FALSE(world.nightMobs.armed(game::NightMobKind::Skeleton));
    EXPECT_FALSE(world.nightMobs.armed(game::NightMobKind::Zombie));
    // The mob is lit and burns for this frame within the same update, so one step is already gone.
    EXPECT_FLOAT_EQ(s.burnTimer, 1.5f - kDt);
    EXPECT_FLOAT_EQ(z.burnTimer, 2.2f - kDt);
    // 32 night frames and this day frame make 33. Had dawn lit it again, it would show the full
    // time less one step, like the others.
    EXPECT_FLOAT_EQ(early.burnTimer, 2.2f - 33 * kDt) << "a burning mob is not lit again";
    EXPECT_EQ(world.nightMobs.live(), 0);

    // The day frame above counts as frame 1. While a kind is still listed after frame i its number
    // becomes i + 1, so it ends as the first frame with none left.
    int skeletonsGone = 1, zombiesGone = 1;
    for (int i = 2; i <= 200; ++i) {
        frame(kDay, 15);
        if (!(world.nightMobs.count(game::NightMobKind::Skeleton) == 0)) skeletonsGone = i + 1;
        if (!(world.nightMobs.count(game::NightMobKind::Zombie) == 0)) zombiesGone = i + 1;
    }
    // 1.5 x 64 = 96 exactly, and 2.2 x 64 = 140.8 is reached in frame 141. The zombie that was lit
    // early is gone before that.
    EXPECT_EQ(skeletonsGone, 96) << "1.5 s";
    EXPECT_EQ(zombiesGone, 141) << "2.2 s";
    EXPECT_EQ(world.nightMobs.count(game::NightMobKind::Skeleton), 0u);
    EXPECT_EQ(world.nightMobs.count(game::NightMobKind::Zombie), 0u);

    // The next night starts with the first-spawn delay again.
    frame(kNight, 15);
    // Day 15 is still running here: it is the change from day to night that arms, not a new day
    // number.
    EXPECT_TRUE(world.nightMobs.armed(game::NightMobKind::Skeleton));
    EXPECT_FLOAT_EQ(world.nightMobs.spawnTimer(game::NightMobKind::Skeleton), 1.5f - kDt);
    EXPECT_FLOAT_EQ(world.nightMobs.spawnTimer(game::NightMobKind::Zombie), 6.0f - kDt);
}

// Where the first of the 60 draws puts a mob: the side from the low two
// bits, then the coordinates in the order the side names them.
TEST_F(NightMobs, TheSpawnTileComesFromTheSideThenTheTwoCoordinates) {
    struct Case {
        int w, h;
        std::uint32_t side;
        int playerX, playerY;
    };
    // The last four cases use maps 8 tiles wide or high, where the coordinate along the edge is
    // fixed and takes no draw.
    Case const kCases[] = {
        {100, 100, 0, 50, 50}, {100, 100, 1, 50, 50}, {100, 100, 2, 50, 50}, {100, 100, 3, 50, 50},
        {8, 100, 0, 4, 50},    {8, 100, 1, 4, 50},    {100, 8, 2, 50, 4},    {100, 8, 3, 50, 4},
    };
    for (Case const& c : kCases) {
        // Looks for a seed whose first draw has the wanted side in its low bits; the other two
        // draws may be anything. The same seed then goes into a plain mt19937 here and into the
        // world's generator below, so both yield the same values.
        std::uint32_t const seed = testdraws::seedFor({testdraws::lowBits(c.side), testdraws::any(), testdraws::any()});
        std::mt19937 mt(seed);
        mt();
        std::uint32_t const d2 = static_cast<std::uint32_t>(mt());
        std::uint32_t const d3 = static_cast<std::uint32_t>(mt());
        // A coordinate along an edge takes a draw only when the edge is longer than 8.
        auto along = [](int n, std::uint32_t d) { return n > 8 ? 4 + static_cast<int>(d % static_cast<std::uint32_t>(n - 8)) : 4; };
        // Along an edge of 100 tiles the coordinate is 4 + d % 92, from 4 to 95; a draw of 95
        // gives 7.
        int ex = 0, ey = 0;
        switch (c.side) {
        case 0:
            ex = along(c.w, d2);
            // The top band is rows 4 to 9. On the narrow map x takes no draw, so the second draw,
            // not the third, decides y.
            ey = 4 + static_cast<int>((c.w > 8 ? d3 : d2) % 6);
            break;
        case 1:
            ex = along(c.w, d2);
            // The bottom band starts 10 rows above the end: rows 90 to 95 on a map 100 high.
            ey = c.h - 10 + static_cast<int>((c.w > 8 ? d3 : d2) % 6);
            break;
        case 2:
            // For the left and right sides the depth x is drawn first, so it uses the second draw
            // whatever the height; an undrawn y shifts nothing.
            ex = 4 + static_cast<int>(d2 % 6);
            ey = along(c.h, d3);
            break;
        default:
            ex = c.w - 10 + static_cast<int>(d2 % 6);
            ey = along(c.h, d3);
            break;
        }
        World w(c.w, c.h, kT, World::BareGround{});
        w.rng = core::Rng(seed);
        // The player is in the middle, too far from the edge bands for the first try to be
        // refused. A refusal would mean that later draws decided the tile.
        w.nightMobs.spawn(game::NightMobKind::Skeleton, w.surroundings(), w.rng, px(c.playerX), px(c.playerY));
        ASSERT_EQ(w.nightMobs.count(game::NightMobKind::Skeleton), 1u) << c.w << "x" << c.h << " side " << c.side;
        EXPECT_EQ(w.nightMobs.of(game::NightMobKind::Skeleton)[0]->tileX, ex)
            << c.w << "x" << c.h << " side " << c.side;
        EXPECT_EQ(w.nightMobs.of(game::NightMobKind::Skeleton)[0]->tileY, ey)
            << c.w << "x" << c.h << " side " << c.side;
    }
}

TEST_F(NightMobs, SpawnsKeepAwayFromThePlayerTheVillageWaterAndForSkeletonsTheLight) {
    // The player right at the top band, a lantern in it further east, and
    // the whole left band under water.
    playerX = px(30);
    playerY = px(6);
    world.objects.add(ObjectType::LANTERN_IRON, 70, 6);
    // Tries that fall in the left band are refused, so what spawns must come from later tries or
    // other sides.
    for (int y = 0; y < 100; ++y)
        for (int x = 4; x < 10; ++x) world.ground.setTile(x, y, TileType::Water);
    // The four edge bands of a 100 by 100 map, each 6 tiles deep. The corners belong to two of
    // them.
    auto inBand = [](int x, int y) {
        return (y >= 4 && y <= 9) || (y >= 90 && y <= 95) || (x >= 4 && x <= 9) || (x >= 90 && x <= 95);
    };
    int zombiesInLight = 0;
    for (int i = 0; i < 400; ++i) {
        world.nightMobs.spawn(game::NightMobKind::Skeleton, world.surroundings(), world.rng, playerX, playerY);
        world.nightMobs.spawn(game::NightMobKind::Zombie, world.surroundings(), world.rng, playerX, playerY);
        for (auto const& s : world.nightMobs.of(game::NightMobKind::Skeleton)) {
            EXPECT_TRUE(inBand(s->tileX, s->tileY)) << s->tileX << "," << s->tileY;
            // Distance is counted along rows and columns: skeletons keep 20 tiles from the player,
            // zombies 26.
            EXPECT_GE(std::abs(s->tileX - 30) + std::abs(s->tileY - 6), 20);
            EXPECT_GT(std::abs(s->tileX - 70) + std::abs(s->tileY - 6), 7) << "in the lantern's light";
            EXPECT_EQ(world.ground.tileAt(s->tileX, s->tileY), TileType::Grass);
        }
        for (auto const& z : world.nightMobs.of(game::NightMobKind::Zombie)) {
            EXPECT_TRUE(inBand(z->tileX, z->tileY)) << z->tileX << "," << z->tileY;
            EXPECT_GE(std::abs(z->tileX - 30) + std::abs(z->tileY - 6), 26);
            EXPECT_EQ(world.ground.tileAt(z->tileX, z->tileY), TileType::Grass);
            // Counts zombies within the 7 tiles that skeletons must avoid. Without at least one,
            // the test would not show that the light leaves zombies alone.
            if (std::abs(z->tileX - 70) + std::abs(z->tileY - 6) <= 7) ++zombiesInLight;
        }
        // Emptied after each round, so that the limit on skeletons is never reached and each round
        // starts alike.
        world.nightMobs.clear(game::NightMobKind::Skeleton);
        world.nightMobs.clear(game::NightMobKind::Zombie);
    }
    EXPECT_GT(zombiesInLight, 0) << "light keeps only skeletons away";

    // A map so narrow that the village reaches into the side bands.
    World narrow(30, 100, kT, World::BareGround{});
    int besideVillage = 0;
    for (int i = 0; i < 400; ++i) {
        narrow.nightMobs.spawn(game::NightMobKind::Zombie, narrow.surroundings(), narrow.rng, px(15), px(3));
        for (auto const& z : narrow.nightMobs.of(game::NightMobKind::Zombie)) {
            EXPECT_FALSE(narrow.ground.isSafeZone(z->tileX, z->tileY)) << z->tileX << "," << z->tileY;
            // Counts spawns on the village's rows; they show that the refusal goes by tile and
            // does not close the whole stretch of the band.
            if (z->tileY >= 40 && z->tileY <= 74) ++besideVillage;
        }
        narrow.nightMobs.clear(game::NightMobKind::Zombie);
    }
    EXPECT_GT(besideVillage, 0) << "the band beside the village is open outside it";
}

TEST_F(NightMobs, SixtyRefusedTriesSpawnNothingAndTwelveSkeletonsRefuseBeforeAnyTry) {
    // All water: every try is refused. Three draws a try on a big map.
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) world.ground.setTile(x, y, TileType::Water);
    // A copy of the generator, moved on by 180 draws, stands for the state after exactly 60 tries
    // of three draws each.
    core::Rng expected = world.rng;
    for (int i = 0; i < 60 * 3; ++i) expected.next();
    world.nightMobs.spawn(game::NightMobKind::Zombie, world.surroundings(), world.rng, playerX, playerY);
    EXPECT_EQ(world.nightMobs.count(game::NightMobKind::Zombie), 0u);
    EXPECT_EQ(world.rng.next(), expected.next()) << "exactly 60 tries";

    World w(100, 100, kT, World::BareGround{});
    // add does not check any limit. Eleven standing skeletons and one burning leave room for one
    // more, which brings the list to 13 with 12 standing.
    for (int i = 0; i < 11; ++i) w.nightMobs.add(std::make_unique<Skeleton>(60, 60, w.surroundings()));
    w.nightMobs.add(std::make_unique<Skeleton>(61, 60, w.surroundings()));
    w.nightMobs.of(game::NightMobKind::Skeleton).back()->igniteAndDie();
    w.nightMobs.spawn(game::NightMobKind::Skeleton, w.surroundings(), w.rng, playerX, playerY);
    EXPECT_EQ(w.nightMobs.count(game::NightMobKind::Skeleton), 13u) << "a burning one does not count";
    // Kept as a copy because looking at the next value moves a generator on. Equal next values
    // mean that the refused call drew nothing.
    core::Rng const before = w.rng;
    w.nightMobs.spawn(game::NightMobKind::Skeleton, w.surroundings(), w.rng, playerX, playerY);
    EXPECT_EQ(w.nightMobs.count(game::NightMobKind::Skeleton), 13u);
    core::Rng after = w.rng;
    core::Rng untouched = before;
    EXPECT_EQ(after.next(), untouched.next()) << "no draw at all";
}

TEST_F(NightMobs, TryMoveRefusesOffMapWaterAndGatesAndTurnsWithTheColumn) {
    Skeleton& s = skeleton(20, 20);
    // No update runs between these moves, so the figure stays at the pixel of tile 20 while its
    // tile is already another. That is why the second step still starts from px(20).
    ASSERT_TRUE(s.tryMove(21, 20));
    EXPECT_TRUE(s.facingRight);
    EXPECT_EQ(s.tileX, 21) << "the tile is taken at once";
    EXPECT_EQ(s.stepProgress, 0.0f);
    EXPECT_EQ(s.fromX, px(20));
    EXPECT_EQ(s.toX, px(21));
    ASSERT_TRUE(s.tryMove(21, 21));
    EXPECT_TRUE(s.facingRight) << "a vertical step keeps the facing";
    EXPECT_EQ(s.fromX, px(20)) << "a step starts where the figure is";
    ASSERT_TRUE(s.tryMove(20, 21));
    EXPECT_FALSE(s.facingRight);

    Zombie& corner = zombie(0, 0);
    EXPECT_FALSE(corner.tryMove(-1, 0));
    EXPECT_FALSE(corner.tryMove(0, -1));
    Zombie& far = zombie(99, 99);
    EXPECT_FALSE(far.tryMove(100, 99));
    // Three of the four neighbours of (30, 30) are blocked: water below, a closed gate to the
    // right and an open one to the left.
    world.ground.setTile(30, 31, TileType::Water);
    world.objects.add(ObjectType::GATE, 31, 30);
    WorldObject* open = world.objects.add(ObjectType::WALL_GATE, 29, 30);
    world.objects.setGateOpen(*open, true);
    Zombie& z = zombie(30, 30);
    EXPECT_FALSE(z.tryMove(30, 31));
    EXPECT_FALSE(z.tryMove(31, 30));
    EXPECT_FALSE(z.tryMove(29, 30)) << "open gates are shut to mobs";
    // A refused move leaves the step finished, as it was; a step that had begun would show 0.
    EXPECT_EQ(z.stepProgress, 1.0f);
}

TEST_F(NightMobs, ASkeletonNearThePlayerIgnoresBuildingsAndBitesEveryCooldown) {
    // A fence right beside the skeleton, the player 6 tiles east.
    WorldObject* fence = building(ObjectType::FENCE, 20, 21);
    Skeleton& s = skeleton(20, 20);
    // Given a target by hand, the skeleton must drop it in its next update because the player is 6
    // tiles away.
    s.target = fence;
    run(s, 1, 26, 20);
    EXPECT_EQ(s.target, nullptr) << "forgotten";
    std::vector<int> hits = run(s, 64 * 3, 26, 20);
    // The fence stood next to the skeleton from the start, so full health shows that no blow went
    // to it.
    EXPECT_EQ(fence->buildingHealth, game::buildingMaxHealth(ObjectType::FENCE));
    EXPECT_LE(std::hypot(s.pixelX - px(26), s.pixelY - px(20)), 1.8f * kT) << "it came to the player";

    std::vector<int> more = run(s, 64 * 8, 26, 20);
    // Joined into one list so that frame numbers run on and a bite in the first three seconds
    // counts too.
    hits.insert(hits.end(), more.begin(), more.end());
    std::vector<int> bites = blowFrames(hits, 8);
    ASSERT_GE(bites.size(), 3u);
    // 1.8 x 64 = 115.2, so the cooldown is over in the 116th frame.
    for (std::size_t i = 1; i < bites.size(); ++i) EXPECT_EQ(bites[i] - bites[i - 1], 116) << "every 1.8 s";
    EXPECT_TRUE(s.facingRight);
}

TEST_F(NightMobs, AFarSkeletonWalksToTheNearestBuildingAndStrikesIt) {
    building(ObjectType::WORKBENCH, 45, 40);  // Manhattan 15
    // Manhattan 5 + 4 = 9, nearer than the workbench, though the workbench was added first.
    WorldObject* near = building(ObjectType::FURNACE, 35, 44);
    Skeleton& s = skeleton(30, 40);
    std::vector<WorldObject*> hitFrames;
    int strikes = 0, lastStrike = -1, gap = 0;
    for (int i = 0; i < 64 * 12; ++i) {
        s.update(kDt, px(90), px(90));  // the player far away
        // hitThisFrame is set in the frame of a blow and empty in the others, so each strike is
        // counted once.
        if (s.hitThisFrame) {
            EXPECT_EQ(s.hitThisFrame, near);
            if (lastStrike >= 0) gap = i - lastStrike;
            lastStrike = i;
            ++strikes;
        }
    }
    EXPECT_EQ(s.target, near);
    EXPECT_LE(std::abs(s.tileX - 35) + std::abs(s.tileY - 44), 2);
    ASSERT_GE(strikes, 3);
    // 1.4 x 64 = 89.6, rounded up to 90 frames. gap holds the time between the last two strikes.
    EXPECT_EQ(gap, 90) << "1.4 s apart";
    // Each strike takes 3 health.
    EXPECT_EQ(near->buildingHealth, game::buildingMaxHealth(ObjectType::FURNACE) - 3 * strikes);

    // Without any building in reach it drifts a tile at a time toward the
    // player's side, one step every half second.
    Skeleton& lone = skeleton(80, 80);
    // The first step comes in the very first update. The next 31 frames bring none, and the one
    // after them does: 32 frames are half a second.
    lone.update(kDt, px(95), px(95));
    EXPECT_EQ(lone.tileX, 81);
    run(lone, 31, 95, 95);
    EXPECT_EQ(lone.tileX, 81);
    run(lone, 1, 95, 95);
    EXPECT_EQ(lone.tileX, 82);
}

TEST_F(NightMobs, AnIronWallIsStruckByASkeletonWithoutEffectAndNeverChosenByAZombie) {
    WorldObject* iron = building(ObjectType::WALL_IRON, 40, 20);
    Skeleton& s = skeleton(38, 20);
    int strikes = 0;
    for (int i = 0; i < 64 * 5; ++i) {
        s.update(kDt, px(90), px(90));
        // The skeleton does choose iron and its blows are reported, so they can be counted, but
        // the health stays as it was.
        if (s.hitThisFrame == iron) ++strikes;
    }
    EXPECT_GE(strikes, 3);
    EXPECT_EQ(iron->buildingHealth, 5000);

    // A zombie beside the iron wall heads for the brick wall further off.
    WorldObject* brick = building(ObjectType::WALL_BRICK, 40, 28);
    Zombie& z = zombie(41, 20);
    z.update(kDt, px(90), px(90));
    EXPECT_EQ(z.target, brick);
    // The target is checked again in each update, so one set from outside does not last.
    z.target = iron;  // even if handed one
    z.update(kDt, px(90), px(90));
    EXPECT_EQ(z.target, brick);

    // With only iron about, it walks toward the player.
    World ironOnly(100, 100, kT, World::BareGround{});
    ironOnly.objects.add(ObjectType::WALL_IRON_CORNER, 21, 20);
    Zombie& lone = ironOnly.nightMobs.add(std::make_unique<Zombie>(20, 20, ironOnly.surroundings()));
    for (int i = 0; i < 64; ++i) lone.update(kDt, px(20), px(40));
    EXPECT_EQ(lone.target, nullptr);
    EXPECT_GT(lone.tileY, 20);
}

TEST_F(NightMobs, AZombieBitesThePlayerBeforeAnyBuildingAndOtherwiseWrecksItsBuilding) {
    WorldObject* bench = building(ObjectType::WORKBENCH, 31, 30);
    Zombie& z = zombie(30, 30);
    // The player beside it: only the player is bitten, 12 every 2.2 s.
    std::vector<int> bites = blowFrames(run(z, 64 * 8, 29, 30), 12);
    ASSERT_GE(bites.size(), 3u);
    // Numbers start at 0, so the 64th frame, one second, is number 63.
    EXPECT_EQ(bites[0], 63) << "the first after the 1-s start";
    for (std::size_t i = 1; i < bites.size(); ++i) EXPECT_EQ(bites[i] - bites[i - 1], 141);
    EXPECT_EQ(bench->buildingHealth, game::buildingMaxHealth(ObjectType::WORKBENCH));
    EXPECT_EQ(z.target, bench) << "chosen all the same";

    // The player 5 tiles off: the building takes 22 every 1.6 s.
    bench->buildingHealth = 60;
    std::vector<int> strikes;
    for (int i = 0; i < 64 * 6; ++i) {
        // The return value is damage to the player, so it stays 0 while blows fall on the
        // building.
        EXPECT_EQ(z.update(kDt, px(30), px(35)), 0);
        if (z.hitThisFrame) strikes.push_back(i);
    }
    ASSERT_EQ(strikes.size(), 3u);
    // 1.6 x 64 = 102.4, so 103 frames.
    EXPECT_EQ(strikes[1] - strikes[0], 103);
    EXPECT_EQ(bench->buildingHealth, 0);
    EXPECT_EQ(z.target, nullptr) << "a destroyed building is forgotten";
    EXPECT_GT(z.tileY, 30) << "then it heads for the player";
}

TEST_F(NightMobs, TheDestroyedBuildingIsReportedOnlyInTheFrameOfTheBlow) {
    WorldObject* bench = building(ObjectType::WORKBENCH, 71, 70);
    bench->buildingHealth = 50;  // three blows: 28, 6, 0
    // No waiting before the first blow, so three fit easily into the five seconds.
    zombie(70, 70).attackCooldown = 0.0f;
    skeleton(60, 50).stepTimer = 1e9f;  // far from everything, never moves
    std::vector<int> hitFrames, destroyedFrames;
    for (int i = 0; i < 64 * 5; ++i) {
        // Day 1 lies before either kind's first day, so no mob spawns and the two placed here stay
        // the only ones.
        world.nightMobs.updateKind(game::NightMobKind::Skeleton, world.surroundings(), world.rng, kDt, kNight, 1,
                                   playerX, playerY);
        game::NightMobs::Update const r = world.nightMobs.updateKind(game::NightMobKind::Zombie, world.surroundings(),
                                                                     world.rng, kDt, kNight, 1, playerX, playerY);
        if (r.hit) {
            EXPECT_EQ(r.hit, bench);
            hitFrames.push_back(i);
        }
        // destroyed accompanies the blow that brings the health to 0. The update does not take the
        // object out of the world, so the bench can still be read afterwards.
        if (r.destroyed) {
            EXPECT_EQ(r.destroyed, bench);
            destroyedFrames.push_back(i);
        }
    }
    ASSERT_EQ(hitFrames.size(), 3u) << "none after the destroying blow";
    EXPECT_EQ(destroyedFrames, std::vector<int>{hitFrames[2]});
    EXPECT_EQ(bench->buildingHealth, 0);
}

TEST_F(NightMobs, ZapsAndBlows) {
    // A zap on a dead or burning mob does nothing; a killing zap starts the
    // burn; a blow to 0 kills at once.
    Skeleton& s = skeleton(10, 10);
    // takeZap returns true just for the zap that kills. A skeleton starts with 40: 40 - 18 = 22,
    // and the zap of 30 that follows stops at 0.
    EXPECT_FALSE(s.takeZap(18));
    EXPECT_EQ(s.hp, 22);
    EXPECT_FLOAT_EQ(s.hitFlash, 0.3f);
    EXPECT_TRUE(s.takeZap(30));
    EXPECT_EQ(s.hp, 0);
    EXPECT_FLOAT_EQ(s.burnTimer, 1.5f);
    EXPECT_FALSE(s.takeZap(30)) << "burning";
    EXPECT_FALSE(s.dead);
    // A mob that is already burning takes no blow: the burn goes on unchanged and it is not killed
    // early.
    s.takeDamage(5);
    EXPECT_FLOAT_EQ(s.burnTimer, 1.5f);
    EXPECT_FALSE(s.dead);

    Zombie& z = zombie(12, 10);
    EXPECT_TRUE(z.takeZap(200));
    EXPECT_FLOAT_EQ(z.burnTimer, 2.2f);
    Zombie& hit = zombie(14, 10);
    // A zombie has 120 health, so 119 leaves 1.
    hit.takeDamage(119);
    EXPECT_FALSE(hit.dead);
    // Set back to 0 so that a new flash would show whether the next blow was taken.
    hit.hitFlash = 0.0f;
    hit.takeDamage(1);
    EXPECT_TRUE(hit.dead);
    EXPECT_EQ(hit.burnTimer, 0.0f) << "no burning";
    hit.hitFlash = 0.0f;
    hit.takeDamage(1);
    EXPECT_EQ(hit.hitFlash, 0.0f) << "a dead mob takes no blow";
    EXPECT_FALSE(hit.takeZap(10));
    // The player stands on the same tile, yet a dead mob deals no damage.
    EXPECT_EQ(hit.update(kDt, px(14), px(10)), 0);
}

TEST_F(NightMobs, HitTestCoversTheTileAndFourTenthsAboveIt) {
    Skeleton& s = skeleton(10, 10);  // world pixel (480, 480)
    Zombie& z = zombie(10, 10);
    // Screen position is world pixel less camera: 480 - 100 = 380 and 480 - 50 = 430.
    float const camX = 100.0f, camY = 50.0f;  // screen corner (380, 430)
    struct Case {
        float sx, sy;
        bool hit;
    };
    // The box runs from 380 to 428 across and from 410.8 to 478 down, since 0.4 x 48 = 19.2 pixels
    // are added on top. Points on the edge count as hits; those half a pixel or more outside do
    // not.
    Case const kCases[] = {
        {380.0f, 430.0f, true},  {428.0f, 478.0f, true},  {380.0f, 410.8f, true},  {404.0f, 450.0f, true},
        {379.5f, 440.0f, false}, {428.5f, 440.0f, false}, {404.0f, 410.0f, false}, {404.0f, 478.5f, false},
    };
    for (Case const& c : kCases) {
        EXPECT_EQ(s.hitTest(c.sx, c.sy, camX, camY), c.hit) << c.sx << "," << c.sy;
        EXPECT_EQ(z.hitTest(c.sx, c.sy, camX, camY), c.hit) << c.sx << "," << c.sy;
    }
}

TEST_F(NightMobs, LootCountsFollowTheirChances) {
    using testdraws::atLeast;
    using testdraws::below;
    using testdraws::even;
    using testdraws::odd;
    using testdraws::picks;
    using Loot = std::map<ItemType, int>;
    // One row gives the draws wished for, in the order loot() takes them, and the items they must
    // lead to.
    struct Case {
        bool zombie;
        std::vector<testdraws::Wish> draws;
        Loot loot;
    };
    // Skeletons give 1 bone, or 2 on an odd draw, and with 15 % chance 10 to 39 coins. Zombies
    // give 2 to 4 bones, 25 to 69 coins at 35 %, fabric at 20 % and a chest at 8 %. The amount of
    // coins is drawn only when its chance hits, so rows differ in length.
    Case const kCases[] = {
        {false, {even(), atLeast(0.15f)}, {{ItemType::BONE, 1}}},
        {false, {odd(), below(0.15f), picks(0, 30)}, {{ItemType::BONE, 2}, {ItemType::COIN, 10}}},
        {false, {even(), below(0.15f), picks(29, 30)}, {{ItemType::BONE, 1}, {ItemType::COIN, 39}}},
        {true, {picks(0, 3), atLeast(0.35f), atLeast(0.2f), atLeast(0.08f)}, {{ItemType::BONE, 2}}},
        {true,
         {picks(2, 3), below(0.35f), picks(44, 45), below(0.2f), below(0.08f)},
         {{ItemType::BONE, 4}, {ItemType::COIN, 69}, {ItemType::LINEN_FABRIC, 1}, {ItemType::TREASURE_CHEST, 1}}},
        {true,
         {picks(1, 3), below(0.35f), picks(0, 45), atLeast(0.2f), atLeast(0.08f)},
         {{ItemType::BONE, 3}, {ItemType::COIN, 25}}},
        {true, {picks(1, 3), atLeast(0.35f), below(0.2f), atLeast(0.08f)}, {{ItemType::BONE, 3}, {ItemType::LINEN_FABRIC, 1}}},
        {true, {picks(0, 3), atLeast(0.35f), atLeast(0.2f), below(0.08f)}, {{ItemType::BONE, 2}, {ItemType::TREASURE_CHEST, 1}}},
    };
    int row = 0;
    for (Case const& c : kCases) {
        // Finds a seed whose first draws meet each wish of the row in turn.
        std::uint32_t const seed = testdraws::seedFor(c.draws);
        core::rng().engine().seed(seed);
        EXPECT_EQ(c.zombie ? game::NightMobs::loot(game::NightMobKind::Zombie)
                           : game::NightMobs::loot(game::NightMobKind::Skeleton),
                  c.loot)
            << "row " << row;
        // Exactly the table's draws were taken.
        std::mt19937 mt(seed);
        // Skips as many values as the row has draws. If loot() took one more or one fewer, the
        // next values would differ.
        for (std::size_t i = 0; i < c.draws.size(); ++i) mt();
        EXPECT_EQ(core::rng().next(), static_cast<std::uint32_t>(mt())) << "row " << row;
        ++row;
    }
}

TEST_F(NightMobs, ABuildingThatLeavesTheWorldIsLetGoAndANewOneSought) {
    WorldObject* first = building(ObjectType::WORKBENCH, 31, 30);
    WorldObject* second = building(ObjectType::FURNACE, 30, 33);
    Zombie& z = zombie(30, 30);
    // Ready to strike, so one update both chooses the building and hits it, and the two pointers
    // can be tested together.
    z.attackCooldown = 0.0f;
    z.update(kDt, px(90), px(90));
    ASSERT_EQ(z.target, first);
    ASSERT_EQ(z.hitThisFrame, first);
    Skeleton& s = skeleton(32, 31);
    s.update(kDt, px(90), px(90));
    ASSERT_EQ(s.target, first);

    // The workbench is the target of both mobs and was also hit in the zombie's last frame, so
    // three pointers have to be cleared at the moment of removal, before any update.
    world.objects.remove(first);  // freed here: nothing may point at it now
    EXPECT_EQ(z.target, nullptr);
    EXPECT_EQ(z.hitThisFrame, nullptr);
    EXPECT_EQ(s.target, nullptr);
    z.update(kDt, px(90), px(90));
    s.update(kDt, px(90), px(90));
    // With the workbench gone, the furnace 3 tiles away is the nearest for both.
    EXPECT_EQ(z.target, second);
    EXPECT_EQ(s.target, second);

    // A load puts all new objects in place of the old ones.
    world.objects.clear();
    EXPECT_EQ(z.target, nullptr);
    EXPECT_EQ(s.target, nullptr);
    WorldObject* fresh = building(ObjectType::HUT, 29, 30);
    // Three seconds give them time to choose the hut, reach it and land at least one blow.
    for (int i = 0; i < 64 * 3; ++i) {
        z.update(kDt, px(90), px(90));
        s.update(kDt, px(90), px(90));
    }
    EXPECT_EQ(z.target, fresh);
    EXPECT_EQ(s.target, fresh);
    EXPECT_LT(fresh->buildingHealth, game::buildingMaxHealth(ObjectType::HUT));
}

}  // namespace

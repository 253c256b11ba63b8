// The mine's cave generator: band sizes and draws, what every level keeps to
// over many seeds, the fixed room and the reachability search.
#include "game/mine/mine_generator.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/rng.h"

namespace {

using game::mine::MineLevel;
using game::mine::MineTile;

// What a band draws from a generator at `seed`, in the draw order of the band.
struct Drawn {
    // Amounts drawn, not amounts placed. A carved level may hold fewer, so they serve as upper
    // limits there; the fixed room shows ore and goblins exactly.
    int crates, ore, goblins, traps;
    bool fairy;
    int snakes;
};
// Replays the draws on a generator of its own. Every draw shifts all later ones, so a change in
// the order or number of draws in the game's generator has to be repeated here.
Drawn drawnAt(int level, std::uint32_t seed) {
    core::Rng r(seed);
    auto coin = [&] { return static_cast<int>(r.next() & 1u); };
    Drawn d{};
    if (level < 4) {
        d.crates = 2 + coin();
        // Ore and goblins are constants in the first band and use up no draw; the trap coin
        // directly follows the crate coin.
        d.ore = 1;
        d.goblins = 1;
        d.traps = 2 + coin();
        d.fairy = r.nextFloat() < 0.5f;
        d.snakes = coin();
        return d;
    }
    // Levels 4 to 6 are band 2, 7 to 10 band 3, and from 11 on band 4. At level 8, for example,
    // there are 4 or 5 crates and 2 or 3 ores.
    int const band = level <= 6 ? 2 : (level <= 10 ? 3 : 4);
    d.crates = (band == 2 ? 3 : band == 3 ? 4 : 5) + coin();
    d.ore = (band == 2 ? 1 : 2) + coin();
    d.goblins = (band == 2 ? 1 : 2) + coin();
    d.traps = (band == 2 ? 3 : 4) + coin();
    d.fairy = r.nextFloat() < 0.5f;
    // Band 2 gets 1 or 2 snakes from a coin, the deeper bands 1 to 3 from a remainder; either way
    // it is one draw, and the last.
    d.snakes = band == 2 ? 1 + coin() : 1 + static_cast<int>(r.next() % 3u);
    return d;
}

MineLevel generateAt(int level, std::uint32_t seed, bool rejectEveryTry = false) {
    // Seeds the shared generator right before the call, so a level depends only on its arguments
    // and not on the tests that ran earlier.
    core::rng().engine().seed(seed);
    return game::mine::generate(level, 0, {rejectEveryTry});
}

int count(MineLevel const& m, MineTile t) {
    int n = 0;
    for (MineTile c : m.tiles)
        if (c == t) ++n;
    return n;
}

MineLevel parse(std::vector<std::string> const& rows) { return game::mine::levelFromText(rows); }

TEST(MineGeneratorTest, TheLevelPicksTheBandSide) {
    struct Case {
        // Takes the levels on both sides of each band limit (3 and 4, 6 and 7, 10 and 11); zero
        // and negative levels fall into the first band.
        int level, side;
    } const cases[] = {{-5, 8}, {0, 8}, {1, 8}, {3, 8}, {4, 9}, {6, 9}, {7, 10}, {10, 10}, {11, 12}, {40, 12}};
    for (Case const& c : cases) {
        MineLevel const m = generateAt(c.level, 7);
        EXPECT_EQ(m.width, c.side) << "level " << c.level;
        EXPECT_EQ(m.height, c.side) << "level " << c.level;
        EXPECT_EQ(m.tiles.size(), static_cast<std::size_t>(c.side * c.side));
    }
}

TEST(MineGeneratorTest, EveryLevelKeepsItsInvariantsOverManySeeds) {
    struct Band {
        // Cells that are not rock, counted with whatever stands on them. The border stays closed,
        // so level 1 with side 8 opens 28 of its 6 * 6 = 36 inner cells.
        int level, floorTarget;
    } const bands[] = {{1, 28}, {5, 36}, {8, 45}, {15, 64}};
    for (Band const& band : bands) {
        for (std::uint32_t seed = 1; seed <= 300; ++seed) {
            MineLevel const m = generateAt(band.level, seed);
            Drawn const d = drawnAt(band.level, seed);
            std::string const where = "level " + std::to_string(band.level) + " seed " + std::to_string(seed) + "\n" +
                                      game::mine::levelText(m);
            int const n = m.width;
            bool borderRock = true;
            int open = 0;
            for (int y = 0; y < n; ++y)
                for (int x = 0; x < n; ++x) {
                    MineTile const t = m.at(x, y);
                    // Gathered into one flag, so a broken border is reported once per level
                    // instead of once per cell.
                    if (x == 0 || y == 0 || x == n - 1 || y == n - 1) borderRock = borderRock && t == MineTile::Rock;
                    if (t != MineTile::Rock) ++open;
                    // Steps without diagonals. Traps and snakes stay off the four cells next to
                    // the entry but may stand diagonal to it, at distance 2; a fairy needs at
                    // least 3.
                    int const dist = std::abs(x - m.entryX) + std::abs(y - m.entryY);
                    if (t == MineTile::Trap || t == MineTile::Snake) {
                        EXPECT_GT(dist, 1) << where;
                    }
                    if (t == MineTile::Fairy) {
                        EXPECT_GT(dist, 2) << where;
                    }
                }
            EXPECT_TRUE(borderRock) << where;
            ASSERT_EQ(count(m, MineTile::Player), 1) << where;
            EXPECT_EQ(m.at(m.entryX, m.entryY), MineTile::Player) << where;
            // The carved floor is exactly the target: the walk budget never runs out first.
            EXPECT_EQ(open, band.floorTarget) << where;
            EXPECT_GE(count(m, MineTile::Ore), 1) << where;
            // Ore may fall short of the draw but never to zero; the other kinds have no lower
            // limit here, apart from the first band's goblin.
            EXPECT_LE(count(m, MineTile::Ore), d.ore) << where;
            EXPECT_LE(count(m, MineTile::Crate), d.crates) << where;
            EXPECT_LE(count(m, MineTile::Goblin), d.goblins) << where;
            EXPECT_LE(count(m, MineTile::Trap), d.traps) << where;
            EXPECT_LE(count(m, MineTile::Snake), d.snakes) << where;
            EXPECT_LE(count(m, MineTile::Fairy), d.fairy ? 1 : 0) << where;
            if (band.level < 4) {
                EXPECT_EQ(count(m, MineTile::Ore), 1) << where;
                EXPECT_EQ(count(m, MineTile::Goblin), 1) << where;
            }
            EXPECT_TRUE(game::mine::everyOreReachable(m)) << where;
        }
    }
}

TEST(MineGeneratorTest, AfterEveryTryFailedTheFixedRoomComesOut) {
    // Level 2 lies in the band with constant ore and goblin counts, so the picture does not depend
    // on the seed.
    MineLevel const m = generateAt(2, 11, true);
    EXPECT_EQ(game::mine::levelText(m),
              "########\n"
              "#@.....#\n"
              "#.....O#\n"
              "#......#\n"
              "#...C..#\n"
              "#......#\n"
              "#....G.#\n"
              "########\n");
    EXPECT_EQ(m.entryX, 1);
    EXPECT_EQ(m.entryY, 1);
}

TEST(MineGeneratorTest, TheFixedRoomUsesTheCountsDrawnBeforeTheFirstTry) {
    // The room's ore and goblins show the band's draws; crates and traps drawn
    // before them in the order crates, ore, goblins must shift them.
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        for (int level : {5, 9, 12}) {
            Drawn const d = drawnAt(level, seed);
            MineLevel const m = generateAt(level, seed, true);
            int const n = m.width, c = n / 2;
            std::string const where = "level " + std::to_string(level) + " seed " + std::to_string(seed) + "\n" +
                                      game::mine::levelText(m);
            ASSERT_EQ(count(m, MineTile::Ore), d.ore) << where;
            ASSERT_EQ(count(m, MineTile::Goblin), d.goblins) << where;
            // Ores are stacked downwards from row 2 beside the right border, goblins upwards from
            // the bottom row inside it. With side 10 and two of each, the ores are at (8,2) and
            // (8,3), the goblins at (6,8) and (6,7).
            for (int i = 0; i < d.ore; ++i) EXPECT_EQ(m.at(n - 2, 2 + i), MineTile::Ore) << where;
            for (int i = 0; i < d.goblins; ++i) EXPECT_EQ(m.at(c + 1, n - 2 - i), MineTile::Goblin) << where;
            // The room holds a single crate at its centre, however many were drawn, and none of
            // the drawn traps, snakes or fairies.
            EXPECT_EQ(count(m, MineTile::Crate), 1) << where;
            EXPECT_EQ(m.at(c, c), MineTile::Crate) << where;
            EXPECT_EQ(count(m, MineTile::Trap) + count(m, MineTile::Snake) + count(m, MineTile::Fairy), 0) << where;
        }
    }
}

TEST(MineGeneratorTest, TheSearchPassesACrateOnlyWhenTheCellBeyondCouldTakeIt) {
    struct Case {
        char const* name;
        std::vector<std::string> rows;
        // In the two cases with ore below the crate, only the cell to the crate's right differs:
        // rock keeps the player from stepping onto the crate's cell, floor lets the crate give way
        // and opens the path down. An ore beyond the crate does not block it, but a second crate
        // does. A level without ore counts as not reachable, so it cannot pass by having nothing
        // to find.
        bool reachable;
    } const cases[] = {
        {"open floor", {"#####", "#@.O#", "#####"}, true},
        {"crate before ore", {"######", "#@CO.#", "######"}, true},
        {"crate onto a hidden trap", {"#######", "#@C.TO#", "#######"}, true},
        {"crate beyond is rock", {"#####", "#@C##", "##O##", "#####"}, false},
        {"crate beyond is floor", {"#####", "#@C.#", "##O##", "#####"}, true},
        {"crate beyond is a crate", {"######", "#@CCO#", "######"}, false},
        {"no ore at all", {"####", "#@.#", "####"}, false},
        {"second ore walled off", {"#######", "#@.O#O#", "#######"}, false},
        {"a goblin is passable", {"######", "#@GSO#", "######"}, true},
    };
    for (Case const& c : cases) {
        MineLevel const m = parse(c.rows);
        EXPECT_EQ(game::mine::everyOreReachable(m), c.reachable) << c.name << "\n" << game::mine::levelText(m);
    }
}

TEST(MineGeneratorTest, TextReadsBackAsTheSameLevel) {
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        MineLevel const m = generateAt(9, seed);
        MineLevel const back = game::mine::levelFromText([&] {
            std::vector<std::string> rows;
            std::string const text = game::mine::levelText(m);
            // Needs a newline after every row, the last one included. Without it find would return
            // npos, npos + 1 would wrap to 0, and the loop would start again from the first row.
            for (std::size_t at = 0; at < text.size(); at = text.find('\n', at) + 1)
                rows.push_back(text.substr(at, text.find('\n', at) - at));
            return rows;
        }());
        EXPECT_EQ(back.tiles, m.tiles);
        EXPECT_EQ(std::pair(back.entryX, back.entryY), std::pair(m.entryX, m.entryY));
    }
    // The longest row sets the width. Cells missing from the shorter row and the unknown character
    // x both become rock.
    MineLevel const ragged = game::mine::levelFromText({"@.x", "."});
    EXPECT_EQ(game::mine::levelText(ragged), "@.#\n.##\n");
}

TEST(MineGeneratorTest, SetTileIgnoresCellsOutsideTheGrid) {
    MineLevel m = parse({"###", "#@#", "###"});
    std::string const before = game::mine::levelText(m);
    // One cell past each of the four sides. The tiles lie in one flat vector, so an x outside the
    // grid could otherwise land on a valid index in another row.
    for (auto [x, y] : {std::pair{-1, 1}, {3, 1}, {1, -1}, {1, 3}}) m.setTile(x, y, MineTile::Ore);
    EXPECT_EQ(game::mine::levelText(m), before);
    // The last valid cell, and a border one: only the grid's limits are checked, border rock can
    // be replaced.
    m.setTile(2, 2, MineTile::Crate);
    EXPECT_EQ(m.at(2, 2), MineTile::Crate);
}

}  // namespace

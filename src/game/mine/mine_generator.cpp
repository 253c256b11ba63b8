// Random walk, placement passes and the reachability search of the mine's
// caves; the fixed room stands in when every try fails.
#include "game/mine/mine_generator.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <set>

#include "core/rng.h"

namespace game::mine {

namespace {

using Cell = std::pair<int, int>;  // (x, y)

// What a band fixes and what was drawn for it, once per call.
struct Band {
    // Width and height alike, the outer ring of rock included.
    int side = 8;
    // The walk starts here, and the fixed room puts its crate here, so it must lie inside the
    // outer ring.
    int centre = 4;
    int crates = 0;
    int ore = 1;
    int goblins = 1;
    int traps = 0;
    bool fairy = false;
    int snakes = 0;
};

// Takes one number from the generator and keeps its lowest bit, giving 0 or 1.
int coin(core::Rng& rng) { return static_cast<int>(rng.next() & 1u); }

// Levels below 4 get side 8, 4 to 6 side 9, 7 to 10 side 10, and higher ones 12. The draws come in
// a fixed order, so adding, removing or swapping one changes every later draw from the same
// generator state. Level 12, for example, gets 5 or 6 crates, 2 or 3 ore and 1 to 3 snakes.
Band drawBand(int level, core::Rng& rng) {
    Band b;
    if (level < 4) {
        b.side = 8;
        b.centre = 4;
        b.crates = 2 + coin(rng);
        b.ore = 1;
        b.goblins = 1;
        b.traps = 2 + coin(rng);
        b.fairy = rng.nextFloat() < 0.5f;
        b.snakes = coin(rng);
        return b;
    }
    bool const band2 = level <= 6;
    b.side = band2 ? 9 : (level <= 10 ? 10 : 12);
    b.centre = b.side / 2;
    b.crates = (band2 ? 3 : (level <= 10 ? 4 : 5)) + coin(rng);
    b.ore = (band2 ? 1 : 2) + coin(rng);
    b.goblins = (band2 ? 1 : 2) + coin(rng);
    b.traps = (band2 ? 3 : 4) + coin(rng);
    b.fairy = rng.nextFloat() < 0.5f;
    b.snakes = band2 ? 1 + coin(rng) : 1 + static_cast<int>(rng.next() % 3u);
    return b;
}

int manhattan(Cell a, int x, int y) { return std::abs(a.first - x) + std::abs(a.second - y); }

// Counts plain floor only: a neighbour that already holds the entry, ore or another piece no
// longer adds to it, so the result falls as placement goes on.
int floorNeighbours(MineLevel const& m, Cell c) {
    int n = 0;
    for (auto [dx, dy] : kDirs)
        if (m.at(c.first + dx, c.second + dy) == MineTile::Floor) ++n;
    return n;
}

bool nextToOre(MineLevel const& m, Cell c) {
    for (auto [dx, dy] : kDirs)
        if (m.at(c.first + dx, c.second + dy) == MineTile::Ore) return true;
    return false;
}

void put(MineLevel& m, Cell c, MineTile t) { m.setTile(c.first, c.second, t); }

// One pass over a copy of the candidates: each that `fits` gets `tile` and
// leaves the list, until `count` are placed. Returns how many were placed.
template <class Fits>
int placePass(MineLevel& m, std::vector<Cell>& list, int count, MineTile tile, Fits fits) {
    int placed = 0;
    // The loop runs over a copy because placing erases from the list. Cells that do not fit stay
    // in the list, in order, for the later passes.
    std::vector<Cell> const copy = list;
    for (Cell c : copy) {
        if (placed >= count) break;
        // Asked against the map as it stands now, so pieces placed earlier in this same pass
        // count.
        if (!fits(c)) continue;
        put(m, c, tile);
        list.erase(std::find(list.begin(), list.end(), c));
        ++placed;
    }
    return placed;
}

}  // namespace

// Breadth-first search from the entry over the starting layout; pushed crates are not moved on the
// map. The entry must lie inside the map. A map without ore gives false, which makes tryLevel
// fail.
bool everyOreReachable(MineLevel const& m) {
    int ore = 0;
    for (MineTile t : m.tiles)
        if (t == MineTile::Ore) ++ore;
    if (ore == 0) return false;
    std::vector<char> seen(m.tiles.size(), 0);
    std::deque<Cell> queue;
    auto index = [&](int x, int y) { return static_cast<std::size_t>(y * m.width + x); };
    seen[index(m.entryX, m.entryY)] = 1;
    queue.push_back({m.entryX, m.entryY});
    int reached = 0;
    while (!queue.empty()) {
        Cell const c = queue.front();
        queue.pop_front();
        for (auto [dx, dy] : kDirs) {
            int const x = c.first + dx, y = c.second + dy;
            if (!m.inside(x, y) || seen[index(x, y)] || m.at(x, y) == MineTile::Rock) continue;
            seen[index(x, y)] = 1;
            MineTile const t = m.at(x, y);
            // Ore is walked through like floor once counted, so ore lying behind other ore can
            // still be reached.
            if (t == MineTile::Ore) {
                ++reached;
                queue.push_back({x, y});
            } else if (t == MineTile::Crate) {
                // The search goes through a crate only if the cell behind it, in the direction of
                // the step, could take it. Stepping from (3,4) onto a crate at (4,4) looks at
                // (5,4), which must be inside the map and not rock, a crate or the entry.
                int const bx = x + dx, by = y + dy;
                if (!m.inside(bx, by)) continue;
                MineTile const beyond = m.at(bx, by);
                if (beyond != MineTile::Rock && beyond != MineTile::Crate && beyond != MineTile::Player)
                    queue.push_back({x, y});
            } else {
                // Goblins, traps, snakes and the fairy count as open ground here.
                queue.push_back({x, y});
            }
        }
    }
    return reached == ore;
}

namespace {

// One try; false when it failed (the level is then thrown away).
bool tryLevel(Band const& b, core::Rng& rng, MineLevel& m) {
    int const n = b.side;
    m.width = m.height = n;
    m.tiles.assign(static_cast<std::size_t>(n * n), MineTile::Rock);
    // Side 8 gives int(28.8) = 28 floor cells, out of the 36 inside the outer ring.
    int const target = static_cast<int>(static_cast<float>(n * n) * 0.45f);
    // Bounds the walk, since steps back onto known floor and refused steps add no cell but still
    // use up budget.
    int budget = 200 * n * n;
    std::set<Cell> floor{{b.centre, b.centre}};
    Cell walker{b.centre, b.centre};
    while (static_cast<int>(floor.size()) < target && budget > 0) {
        --budget;
        auto [dx, dy] = kDirs[rng.next() & 3u];
        int const x = walker.first + dx, y = walker.second + dy;
        // Keeps the outer ring rock; the walker stays where it is and draws again.
        if (x < 1 || y < 1 || x > n - 2 || y > n - 2) continue;
        walker = {x, y};
        floor.insert(walker);
    }
    for (Cell c : floor) put(m, c, MineTile::Floor);
    std::vector<Cell> list(floor.begin(), floor.end());
    if (list.size() <= 1) return false;
    // The set hands the cells over sorted by x, then y. This shuffle, swapping from the back, is
    // what makes taking the front of the list a random choice below.
    for (std::size_t k = list.size(); k >= 2; --k) {
        std::size_t const j = rng.next() % static_cast<std::uint32_t>(k);
        std::swap(list[k - 1], list[j]);
    }
    // Entry, ore, crates and goblins must leave at least one floor cell over. Traps, fairy and
    // snakes are not counted, so there may be fewer of them than drawn.
    if (b.ore + b.crates + b.goblins + 1 >= static_cast<int>(floor.size())) return false;

    Cell const entry = list.front();
    list.erase(list.begin());
    put(m, entry, MineTile::Player);
    m.entryX = entry.first;
    m.entryY = entry.second;

    // Ore goes first, while the most floor is free, and prefers cells with two or more floor
    // neighbours.
    int ore = placePass(m, list, b.ore, MineTile::Ore, [&](Cell c) { return floorNeighbours(m, c) >= 2; });
    // Second choice for missing ore: one floor neighbour is enough. A cell tried here leaves the
    // list even when it takes no ore.
    while (ore < b.ore && !list.empty()) {
        Cell const c = list.front();
        list.erase(list.begin());
        if (floorNeighbours(m, c) >= 1) {
            put(m, c, MineTile::Ore);
            ++ore;
        }
    }

    // Has to follow the ore, because the test looks for ore already on the map. Crates still
    // missing afterwards go on the next free cells, beside ore or not.
    int crates = placePass(m, list, b.crates, MineTile::Crate, [&](Cell c) { return !nextToOre(m, c); });
    for (; crates < b.crates && !list.empty(); ++crates) {
        put(m, list.front(), MineTile::Crate);
        list.erase(list.begin());
    }

    for (int goblins = 0; goblins < b.goblins && goblins < static_cast<int>(list.size()); ++goblins) {
        put(m, list.front(), MineTile::Goblin);
        list.erase(list.begin());
    }

    // Traps and snakes keep at least 2 steps from the entry, the fairy at least 3. Cells too close
    // are passed over, so a pass may place fewer than asked.
    placePass(m, list, b.traps, MineTile::Trap, [&](Cell c) { return manhattan(entry, c.first, c.second) > 1; });
    if (b.fairy)
        placePass(m, list, 1, MineTile::Fairy, [&](Cell c) { return manhattan(entry, c.first, c.second) > 2; });
    placePass(m, list, b.snakes, MineTile::Snake, [&](Cell c) { return manhattan(entry, c.first, c.second) > 1; });

    return everyOreReachable(m);
}

// Uses the drawn side, ore and goblin counts, but always one crate and no traps, snakes or fairy.
// With side 12 and 3 ore, the ore stands at (10,2), (10,3) and (10,4), the crate at (6,6) and the
// goblins from (7,10) upwards.
MineLevel fixedRoom(Band const& b) {
    int const n = b.side, c = b.centre;
    MineLevel m;
    m.width = m.height = n;
    m.tiles.assign(static_cast<std::size_t>(n * n), MineTile::Floor);
    for (int i = 0; i < n; ++i) {
        m.setTile(i, 0, MineTile::Rock);
        m.setTile(i, n - 1, MineTile::Rock);
        m.setTile(0, i, MineTile::Rock);
        m.setTile(n - 1, i, MineTile::Rock);
    }
    m.entryX = m.entryY = 1;
    m.setTile(1, 1, MineTile::Player);
    for (int i = 0; i < b.ore; ++i) m.setTile(n - 2, 2 + i, MineTile::Ore);
    m.setTile(c, c, MineTile::Crate);
    for (int i = 0; i < b.goblins; ++i) m.setTile(c + 1, n - 2 - i, MineTile::Goblin);
    return m;
}

}  // namespace

void MineLevel::setTile(int x, int y, MineTile tile) {
    // A position outside the map is ignored.
    if (inside(x, y)) tiles[static_cast<std::size_t>(y * width + x)] = tile;
}

MineLevel generate(int level, int /*kind*/, GenerateOptions options) {
    core::Rng& rng = core::rng();
    // Drawn once, so all tries and the fixed room share the same size and counts; each try only
    // draws a new layout.
    Band const b = drawBand(level, rng);
    MineLevel m;
    // A failed try leaves nothing behind in m, as tryLevel sets the size, tiles and entry afresh.
    // With rejectEveryTry the tries still run and use up random numbers before the fixed room is
    // returned.
    for (int attempt = 0; attempt < 50; ++attempt)
        if (tryLevel(b, rng, m) && !options.rejectEveryTry) return m;
    return fixedRoom(b);
}

namespace {
// Indexed by the value of MineTile, so the order must follow the enum; levelText and levelFromText
// both rely on it.
constexpr char kGlyphs[] = ".#CO@GTFS";
}  // namespace

std::string levelText(MineLevel const& level) {
    std::string text;
    for (int y = 0; y < level.height; ++y) {
        for (int x = 0; x < level.width; ++x) {
            int const t = static_cast<int>(level.at(x, y));
            // A tile value without a glyph prints as '?', which levelFromText reads back as rock.
            text += t >= 0 && t < 9 ? kGlyphs[t] : '?';
        }
        text += '\n';
    }
    return text;
}

MineLevel levelFromText(std::vector<std::string> const& rows) {
    MineLevel m;
    m.height = static_cast<int>(rows.size());
    // The first row sets the width: shorter rows are filled up with rock, longer ones cut.
    m.width = rows.empty() ? 0 : static_cast<int>(rows[0].size());
    std::string const glyphs = kGlyphs;
    for (int y = 0; y < m.height; ++y)
        for (int x = 0; x < m.width; ++x) {
            std::string const& row = rows[static_cast<std::size_t>(y)];
            std::size_t const g = x < static_cast<int>(row.size()) ? glyphs.find(row[static_cast<std::size_t>(x)])
                                                                   : std::string::npos;
            m.tiles.push_back(g == std::string::npos ? MineTile::Rock : static_cast<MineTile>(g));
            // With several player glyphs the last one read, row by row, becomes the entry.
            if (m.tiles.back() == MineTile::Player) {
                m.entryX = x;
                m.entryY = y;
            }
        }
    return m;
}

}  // namespace game::mine

// The mine's generated caves: a square grid of rock with a carved-out floor,
// the player's entry, ore veins, crates, goblins, hidden traps and snakes and
// maybe a fairy, built so that every vein can be reached.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace game::mine {

enum class MineTile : int {
    Floor = 0,
    Rock = 1,
    Crate = 2,
    Ore = 3,
    Player = 4,
    Goblin = 5,
    Trap = 6,
    Fairy = 7,
    Snake = 8
};

struct MineLevel {
    int width = 0;
    int height = 0;
    std::vector<MineTile> tiles;  // row-major: (x, y) is y * width + x
    int entryX = 0;
    int entryY = 0;

    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    // Rock outside the grid.
    MineTile at(int x, int y) const {
        return inside(x, y) ? tiles[static_cast<std::size_t>(y * width + x)] : MineTile::Rock;
    }
    // Does nothing outside the grid.
    void setTile(int x, int y, MineTile tile);
};

// The four steps (dx, dy): up, down, left, right. Every neighbour scan goes
// in this order.
inline constexpr std::array<std::pair<int, int>, 4> kDirs{{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};

// How generate runs; the defaults are the game's. rejectEveryTry judges every
// try unreachable, so the fixed room comes out after all tries were spent.
struct GenerateOptions {
    bool rejectEveryTry = false;
};

// A level for the world's creature level (day / 20 + 1). kind (0 copper,
// 1 silver, 2 gold) does not shape the cave. Draws from core::rng(); always
// returns a valid level.
MineLevel generate(int level, int kind, GenerateOptions options = {});

// The test every generated level passes: it holds ore and a search from the
// entry reaches every vein. A crate counts as passable when the cell beyond it
// holds floor, ore, a goblin, trap, fairy or snake; nothing is moved.
bool everyOreReachable(MineLevel const& level);

// The level as text, one line per row: # rock, . floor, C crate, O ore,
// @ player, G goblin, T trap, F fairy, S snake.
std::string levelText(MineLevel const& level);
// The level those rows describe, in the same letters; the @ cell is the
// entry. Rows shorter than the first and other letters read as rock.
MineLevel levelFromText(std::vector<std::string> const& rows);

}  // namespace game::mine

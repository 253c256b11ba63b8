// The ground's colours: each tile's seasonal colour with the gentle noise
// of grass and dirt and the ice of a frozen lake, and the cache of a whole
// world's colours that the draw pass reads.
#pragma once

#include <cstdint>
#include <vector>

#include "game/kinds/types.h"

namespace game {

class World;

// Grass or dirt (by its base colour) shaded by a smooth noise over 7-tile
// cells, then tinted for the world's season, blend and snow.
std::uint32_t smoothGrassColor(World const& world, int x, int y, std::uint32_t base);
// The colour tile (x, y) of kind t has in the world's present season,
// snow and ice.
std::uint32_t computeTileColor(World const& world, int x, int y, TileType t);

// Every tile's colour of one world, index y * width + x.
struct TileColours {
    std::vector<std::uint32_t> colours;
    // Changes with every rebuild and is never the same for two rebuilds in
    // a run: a picture of the ground made for one stamp is still right
    // while the stamp holds.
    std::uint64_t stamp = 0;
    // What the colours were built from: the world's ground stamp and the
    // season, blend step and snow step (twentieths).
    std::uint64_t groundStamp = 0;
    int season = -1;
    int blendStep = -1;
    int snowStep = -1;
    std::uint64_t lastUsed = 0;

    std::uint32_t at(int width, int x, int y) const {
        return colours[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    }
};

// The world's colours, rebuilt first when its ground stamp, season, blend
// step or snow step moved on. A few worlds are kept at once (the menu's and
// the game's), the one unused for longest giving way. The reference holds
// until the next call.
TileColours const& tileColours(World const& world);
// Tile (x, y)'s colour from that cache; (x, y) must lie in the grid.
std::uint32_t cachedTileColor(World const& world, int x, int y);

}  // namespace game

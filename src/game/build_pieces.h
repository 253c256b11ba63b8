// The pieces the fence and wall build modes offer, in the order their
// panels' arrows step through them: which kind is placed and with which
// connection (the placed object's fenceDir), and the piece's label.
#pragma once

#include <span>

#include "game/kinds/object_type.h"

namespace game {

struct FencePiece {
    ObjectType type;
    int connection;
    char const* key;
    char const* fallback;
};

inline constexpr int kFencePieceCount = 8;

// Row `index` of the fence piece table; a negative index counts as 0, one
// above 7 as 7.
FencePiece const& fencePiece(int index);

// A wall piece names no object kind: the wall item in hand decides between
// brick and iron, and `kind` between its straight and its corner piece. The
// remove row places nothing; it takes a wall piece down.
struct WallPiece {
    enum Kind : int { Wall = 0, Corner = 1, Remove = 2 };
    int kind;
    int connection;
    char const* key;
    char const* fallback;
};

inline constexpr int kWallPieceCount = 8;
// The wall gate offers only its three shapes and the remove row.
inline constexpr int kWallGatePieceCount = 4;

// All eight rows of the wall piece table.
std::span<WallPiece const> wallVariants();
// Row `index` of the table; for the wall gate (gate true) the index counts
// its own four pieces, the last of them the remove row. An index outside
// the pieces offered counts as the nearest one.
WallPiece const& wallVariant(int index, bool gate);

}  // namespace game

// The pieces the fence build mode offers, in the order its panel's arrows
// step through them: which kind is placed and with which connection (the
// placed object's fenceDir), and the piece's label.
#pragma once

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

}  // namespace game

#include "game/build_pieces.h"

#include <algorithm>

namespace game {

namespace {

constexpr FencePiece kFencePieces[kFencePieceCount] = {
    {ObjectType::FENCE, 0, "fence.horiz", "Zaun ↔"},
    {ObjectType::FENCE, 1, "fence.v", "Zaun ↕"},
    {ObjectType::FENCE_CORNER, 0, "fence.corner_br", "Ecke ┘"},
    {ObjectType::FENCE_CORNER, 1, "fence.corner_bl", "Ecke └"},
    {ObjectType::FENCE_CORNER, 2, "fence.corner_tl", "Ecke ┌"},
    {ObjectType::FENCE_CORNER, 3, "fence.corner_tr", "Ecke ┐"},
    {ObjectType::GATE, 0, "gate.horiz", "Tor ↔"},
    {ObjectType::GATE, 1, "gate.v", "Tor ↕"},
};

}  // namespace

FencePiece const& fencePiece(int index) { return kFencePieces[std::clamp(index, 0, kFencePieceCount - 1)]; }

}  // namespace game

#include "game/build_pieces.h"

#include <algorithm>

namespace game {

namespace {

constexpr FencePiece kFencePieces[kFencePieceCount] = {
    {ObjectType::FENCE, 0, "fence.horiz", "Zaun ↔"},
    {ObjectType::FENCE, 1, "fence.v", "Zaun ↕"},
    // A corner's connection is the shape its drawing gives it: 0 arms right
    // and down, 1 left and down, 2 left and up, 3 right and up. Each row
    // places the corner its label shows.
    {ObjectType::FENCE_CORNER, 2, "fence.corner_br", "Ecke ┘"},
    {ObjectType::FENCE_CORNER, 3, "fence.corner_bl", "Ecke └"},
    {ObjectType::FENCE_CORNER, 0, "fence.corner_tl", "Ecke ┌"},
    {ObjectType::FENCE_CORNER, 1, "fence.corner_tr", "Ecke ┐"},
    {ObjectType::GATE, 0, "gate.horiz", "Tor ↔"},
    {ObjectType::GATE, 1, "gate.v", "Tor ↕"},
};

// The wall gate's pieces in the wall table: its three shapes and the remove row.
constexpr int kGateIndex[kWallGatePieceCount] = {0, 1, 2, 7};

}  // namespace

FencePiece const& fencePiece(int index) { return kFencePieces[std::clamp(index, 0, kFencePieceCount - 1)]; }

std::span<WallPiece const> wallVariants() {
    static constexpr WallPiece kV[kWallPieceCount] = {
        {WallPiece::Wall, 0, "wall.horiz", "Mauer ↔"},
        {WallPiece::Wall, 2, "wall.v_left", "Mauer ↕ links"},
        {WallPiece::Wall, 3, "wall.v_right", "Mauer ↕ rechts"},
        {WallPiece::Corner, 2, "wall.corner_tl", "Mauerecke ┌"},
        {WallPiece::Corner, 3, "wall.corner_tr", "Mauerecke ┐"},
        {WallPiece::Corner, 0, "wall.corner_br", "Mauerecke ┘"},
        {WallPiece::Corner, 1, "wall.corner_bl", "Mauerecke └"},
        {WallPiece::Remove, 0, "wall.remove", "Abreißen"},
    };
    return kV;
}

WallPiece const& wallVariant(int index, bool gate) {
    std::span<WallPiece const> const rows = wallVariants();
    if (gate) return rows[static_cast<std::size_t>(kGateIndex[std::clamp(index, 0, kWallGatePieceCount - 1)])];
    return rows[static_cast<std::size_t>(std::clamp(index, 0, kWallPieceCount - 1))];
}

}  // namespace game

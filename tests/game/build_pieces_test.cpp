/*
 * Checks the two tables that the fence and wall selectors step through. Rows are compared field by
 * field with a written-out copy, then out-of-range indices are compared by address, which proves
 * that the lookup returns the table's own row. The order is part of the contract, because
 * selectors hold only an index.
 */
#include "game/build_pieces.h"

#include <climits>
#include <string>

#include <gtest/gtest.h>

namespace {

using game::ObjectType;
using game::WallPiece;

// The rows in the order the selectors step through them; an index outside
// the pieces offered shows its nearest row; the wall gate offers its three
// shapes and the remove row.
TEST(BuildPiecesTest, FenceAndWallPieceTables) {
    struct FenceRow {
        ObjectType type;
        int connection;
    };
    FenceRow const kFence[] = {
        {ObjectType::FENCE, 0},        {ObjectType::FENCE, 1},        {ObjectType::FENCE_CORNER, 2},
        {ObjectType::FENCE_CORNER, 3}, {ObjectType::FENCE_CORNER, 0}, {ObjectType::FENCE_CORNER, 1},
        {ObjectType::GATE, 0},         {ObjectType::GATE, 1},
    };
    // Stops the build when a fence piece is added without a row here, before the loop could read
    // past the copy.
    static_assert(sizeof(kFence) / sizeof(kFence[0]) == game::kFencePieceCount);
    for (int i = 0; i < game::kFencePieceCount; ++i) {
        EXPECT_EQ(game::fencePiece(i).type, kFence[i].type) << i;
        EXPECT_EQ(game::fencePiece(i).connection, kFence[i].connection) << i;
    }
    EXPECT_STREQ(game::fencePiece(0).fallback, "Zaun ↔");
    EXPECT_STREQ(game::fencePiece(6).key, "gate.horiz");
    // INT_MIN and INT_MAX show that the index is clamped and not wrapped round: -1 gives the first
    // row, 8 the last.
    EXPECT_EQ(&game::fencePiece(-1), &game::fencePiece(0));
    EXPECT_EQ(&game::fencePiece(INT_MIN), &game::fencePiece(0));
    EXPECT_EQ(&game::fencePiece(8), &game::fencePiece(7));
    EXPECT_EQ(&game::fencePiece(INT_MAX), &game::fencePiece(7));

    struct WallRow {
        int kind;
        int connection;
        char const* key;
        char const* fallback;
    };
    WallRow const kWall[] = {
        {WallPiece::Wall, 0, "wall.horiz", "Mauer ↔"},
        {WallPiece::Wall, 2, "wall.v_left", "Mauer ↕ links"},
        {WallPiece::Wall, 3, "wall.v_right", "Mauer ↕ rechts"},
        {WallPiece::Corner, 2, "wall.corner_tl", "Mauerecke ┌"},
        {WallPiece::Corner, 3, "wall.corner_tr", "Mauerecke ┐"},
        {WallPiece::Corner, 0, "wall.corner_br", "Mauerecke ┘"},
        {WallPiece::Corner, 1, "wall.corner_bl", "Mauerecke └"},
        {WallPiece::Remove, 0, "wall.remove", "Abreißen"},
    };
    // Asserted, not expected, since the loop below indexes both tables up to 7.
    ASSERT_EQ(game::wallVariants().size(), 8u);
    ASSERT_EQ(std::size(kWall), 8u);
    for (int i = 0; i < 8; ++i) {
        WallPiece const& row = game::wallVariant(i, false);
        EXPECT_EQ(&row, &game::wallVariants()[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(row.kind, kWall[i].kind) << i;
        EXPECT_EQ(row.connection, kWall[i].connection) << i;
        EXPECT_EQ(std::string(row.key), kWall[i].key) << i;
        EXPECT_EQ(std::string(row.fallback), kWall[i].fallback) << i;
    }
    struct Pick {
        int index;
        bool gate;
        int row;
    };
    // A gate's indices 0 to 2 are the table's first three rows, and from 3 on they jump to row 7,
    // the remove row, so 3 and 5 give the same answer. Without the gate, 8 is clamped to 7.
    for (Pick const p : {Pick{0, true, 0}, Pick{1, true, 1}, Pick{2, true, 2}, Pick{3, true, 7}, Pick{5, true, 7},
                         Pick{INT_MAX, true, 7}, Pick{-1, true, 0}, Pick{INT_MIN, false, 0}, Pick{8, false, 7},
                         Pick{INT_MAX, false, 7}})
        EXPECT_EQ(&game::wallVariant(p.index, p.gate), &game::wallVariants()[static_cast<std::size_t>(p.row)])
            << p.index << (p.gate ? " of the gate" : " of the walls");
}

}  // namespace

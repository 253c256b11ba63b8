#include "game/build_pieces.h"

#include <climits>

#include <gtest/gtest.h>

namespace {

using game::ObjectType;

// The rows in the order the selector steps through them; an index outside
// the table shows its nearest row.
TEST(BuildPiecesTest, FencePieceTable) {
    struct Row {
        ObjectType type;
        int connection;
    };
    Row const kRows[] = {
        {ObjectType::FENCE, 0},        {ObjectType::FENCE, 1},        {ObjectType::FENCE_CORNER, 0},
        {ObjectType::FENCE_CORNER, 1}, {ObjectType::FENCE_CORNER, 2}, {ObjectType::FENCE_CORNER, 3},
        {ObjectType::GATE, 0},         {ObjectType::GATE, 1},
    };
    static_assert(sizeof(kRows) / sizeof(kRows[0]) == game::kFencePieceCount);
    for (int i = 0; i < game::kFencePieceCount; ++i) {
        EXPECT_EQ(game::fencePiece(i).type, kRows[i].type) << i;
        EXPECT_EQ(game::fencePiece(i).connection, kRows[i].connection) << i;
    }
    EXPECT_STREQ(game::fencePiece(0).fallback, "Zaun ↔");
    EXPECT_STREQ(game::fencePiece(6).key, "gate.horiz");
    EXPECT_EQ(&game::fencePiece(-1), &game::fencePiece(0));
    EXPECT_EQ(&game::fencePiece(INT_MIN), &game::fencePiece(0));
    EXPECT_EQ(&game::fencePiece(8), &game::fencePiece(7));
    EXPECT_EQ(&game::fencePiece(INT_MAX), &game::fencePiece(7));
}

}  // namespace

// The object bar's actions on a selected fence, wall or coil piece: turning
// it to its next shape, taking it down into the backpack, and opening or
// closing a gate. The play screen's bar asks; these decide.
#pragma once

#include "game/items/item_type.h"
#include "game/kinds/object_type.h"
#include "game/rule_outcome.h"

namespace game {

class GameModel;
class WorldObject;

// What a fence, wall or coil is taken down into; kNoItem for other kinds.
ItemType pieceItem(ObjectType kind);

// The next of a piece's shapes: a wall has two straight and four corner
// shapes, a fence two straight, four corner and two gate shapes.
void nextShape(ObjectType kind, int dir, ObjectType* nextKind, int* nextDir);

struct TurnOutcome : RuleOutcome {
    WorldObject* piece = nullptr;  // the piece standing there now, to keep selected
};

// Turns the piece to its next shape: a new direction, or a new piece of the
// next kind in its place, finished, a wall keeping its damage.
TurnOutcome turnPiece(GameModel& game, WorldObject& piece);
// Takes a fence, wall or coil down into the backpack with its banner; other
// kinds stay. The object is gone afterwards when it was a piece.
RuleOutcome dismantlePiece(GameModel& game, WorldObject& piece);
// Opens a closed gate or closes an open one.
RuleOutcome toggleGate(GameModel& game, WorldObject& gate);

}  // namespace game

// Furnishing the house room: the rules that place, move, turn and take back
// the pieces of a house's furniture list, and the piece standing on a cell.
// Each rule changes the list and the backpack in one place, books its banner
// and tells its sound back; `handled` says whether it was carried out.
#pragma once

#include <vector>

#include "game/items/item_type.h"
#include "game/rule_outcome.h"
#include "game/world/house_furniture.h"

namespace game {

class GameModel;
class WorldObject;

// Lies on the floor and shares no cell with any piece of the list but the
// one at index skip (-1: none skipped).
bool pieceStandsFree(std::vector<HouseFurniture> const& pieces, HouseFurniture const& piece, int skip);

// The last piece of the list that covers cell (x, y); -1 for none.
int housePieceAt(std::vector<HouseFurniture> const& pieces, int x, int y);

// A quarter turn of piece index. Where the turned piece leaves the floor or
// meets another, it slides left and up just enough to lie on the floor; when
// it is not free there either, it keeps its old turn and a banner refuses.
RuleOutcome rotateHousePiece(GameModel& game, WorldObject& house, int index);

// Puts piece index with its top-left on cell (x, y); where it does not stand
// free it stays put and a banner refuses.
RuleOutcome moveHousePiece(GameModel& game, WorldObject& house, int index, int x, int y);

// Appends a new piece of type, unturned, at cell (x, y) and takes one item of
// type from the backpack; refused with a banner where it does not stand free
// or the backpack holds none.
RuleOutcome placeHousePiece(GameModel& game, WorldObject& house, ItemType type, int x, int y);

// Takes piece index off the list (the later pieces move down one index) and
// gives its item back.
RuleOutcome takeBackHousePiece(GameModel& game, WorldObject& house, int index);

}  // namespace game

/*
 * Edits a house's furniture list, trying each new position on a copy of the piece and writing it
 * back only when that copy stands free. Turning, moving and placing all ask pieceStandsFree, while
 * taking back needs just a valid index and a player. A refused spot leaves list and backpack as
 * they were, posts a banner and returns a default outcome. Placing and taking back also carry one
 * item between list and backpack, so the two change together.
 */
#include "game/house_room.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "game/banner_colours.h"
#include "game/game_model.h"
#include "game/player.h"
#include "game/world/world_object.h"
#include "i18n/i18n.h"

namespace game {

namespace {

constexpr char const* kDoneSound = "craft_done";

// The sign is tested before the cast, because -1 turned into size_t would be a huge number. An
// empty list refuses every index.
bool validIndex(WorldObject const& house, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < house.furniture.size();
}

RuleOutcome done() {
    RuleOutcome out;
    out.handled = true;
    out.playSound(kDoneSound);
    return out;
}

}  // namespace

bool pieceStandsFree(std::vector<HouseFurniture> const& pieces, HouseFurniture const& piece, int skip) {
    if (!piece.fitsRoom()) return false;
    // A piece being turned or moved is still in the list at its old place and would collide with
    // itself without skip.
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (static_cast<int>(i) != skip && piece.overlaps(pieces[i])) return false;
    return true;
}

int housePieceAt(std::vector<HouseFurniture> const& pieces, int x, int y) {
    for (int i = static_cast<int>(pieces.size()) - 1; i >= 0; --i) {
        HouseFurniture const& p = pieces[static_cast<std::size_t>(i)];
        // Right and bottom edges are exclusive: a piece at x 2 with width 2 covers columns 2 and
        // 3, not 4.
        if (x >= p.x && x < p.x + p.width() && y >= p.y && y < p.y + p.height()) return i;
    }
    return -1;
}

RuleOutcome rotateHousePiece(GameModel& game, WorldObject& house, int index) {
    if (!validIndex(house, index)) return {};
    HouseFurniture& piece = house.furniture[static_cast<std::size_t>(index)];
    HouseFurniture turned = piece;
    turned.rotation = (piece.rotation + 1) % 4;
    if (pieceStandsFree(house.furniture, turned, index)) {
        piece = turned;
        return done();
    }
    // Slid back onto the floor by as little as the new size needs.
    turned.x = std::min(piece.x, HouseFurniture::kRoomCells - turned.width());
    turned.y = std::min(piece.y, HouseFurniture::kRoomCells - turned.height());
    // A coordinate falls below 0 when the turned piece is larger than the room, so no slide can
    // help.
    if (turned.x >= 0 && turned.y >= 0 && pieceStandsFree(house.furniture, turned, index)) {
        piece = turned;
        return done();
    }
    game.hud.showBanner(i18n::tr("house.no_room_rotate", "Kein Platz zum Drehen!"), kInfoColour);
    return {};
}

RuleOutcome moveHousePiece(GameModel& game, WorldObject& house, int index, int x, int y) {
    if (!validIndex(house, index)) return {};
    HouseFurniture& piece = house.furniture[static_cast<std::size_t>(index)];
    HouseFurniture moved = piece;
    moved.x = x;
    moved.y = y;
    if (!pieceStandsFree(house.furniture, moved, index)) {
        game.hud.showBanner(i18n::tr("house.cannot_place", "Hier geht das nicht!"), kInfoColour);
        return {};
    }
    piece = moved;
    return done();
}

RuleOutcome placeHousePiece(GameModel& game, WorldObject& house, ItemType type, int x, int y) {
    // The room holds furniture only, as a load reads it.
    if (!game.player || game.player->itemCount(type) <= 0 || !HouseFurniture::isFurniture(type)) return {};
    HouseFurniture const piece{type, x, y, 0};
    if (!pieceStandsFree(house.furniture, piece, -1)) {
        game.hud.showBanner(i18n::tr("house.cannot_place", "Hier geht das nicht!"), kInfoColour);
        return {};
    }
    // The list grows only after the held item and the free spot are both confirmed, so a refusal
    // costs nothing.
    house.furniture.push_back(piece);
    game.player->removeItem(type, 1);
    return done();
}

RuleOutcome takeBackHousePiece(GameModel& game, WorldObject& house, int index) {
    if (!validIndex(house, index) || !game.player) return {};
    // The type is copied before the erase, since afterwards this index names the next piece or
    // none.
    ItemType const type = house.furniture[static_cast<std::size_t>(index)].type;
    house.furniture.erase(house.furniture.begin() + index);
    game.player->addItem(type, 1);
    game.hud.showBanner(std::string(itemInfo(type).icon) + " " + itemName(type) + " " +
                            i18n::tr("house.taken_back", "zurückgenommen"),
                        kInfoColour);
    RuleOutcome out;
    out.handled = true;
    out.playSound("ui_close");
    return out;
}

}  // namespace game

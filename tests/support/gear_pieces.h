// Gear pieces and gems made by hand for the tests of socketing and
// disenchanting.
#pragma once

#include <memory>

#include "game/item_instance.h"

namespace testsupport {

inline std::shared_ptr<game::ItemInstance> gearPiece(game::ItemType type, game::StatRoll stats, int sockets = 0) {
    std::shared_ptr<game::ItemInstance> p = game::makeItemInstance(type, stats);
    p->socketCount = sockets;
    return p;
}

}  // namespace testsupport

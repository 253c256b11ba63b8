// Windmills: the mill workers' daily round.
#include <algorithm>

#include "game/player.h"
#include "game/world/world.h"
#include "i18n/i18n.h"

namespace game {

int World::processWindmillWorkers(Player& player) {
    int handedOver = 0;
    for (auto const& o : objects_) {
        if (o->type != ObjectType::WINDMILL) continue;
        WorldObject& mill = *o;
        int free = mill.windmillCapacity() - mill.wheatStored;
        if (free > 0) {
            int n = std::min(player.itemCount(ItemType::WHEAT), free);
            if (n > 0 && player.removeItem(ItemType::WHEAT, n)) mill.wheatStored += n;
        }
        if (mill.flourStored > 0) {
            {
                Player::Reason reason(player, i18n::tr("log.milled", "gemahlen"));
                player.addItem(ItemType::FLOUR, mill.flourStored);
            }
            handedOver += mill.flourStored;
            mill.flourStored = 0;
        }
    }
    return handedOver;
}

}  // namespace game

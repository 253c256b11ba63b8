/*
 * Puts the item's icon into the translated "full" text and queues it as a banner.
 */
#include "game/inventory_full.h"

#include "game/hud.h"
#include "i18n/i18n.h"

namespace game {

void showInventoryFull(HUD& hud, ItemType type, std::uint32_t colour) {
    hud.showBanner(i18n::tr("inv.full", "{{icon}} Voll — mehr passt nicht!", {{"icon", itemInfo(type).icon}}), colour);
}

}  // namespace game

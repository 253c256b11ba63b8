/*
 * Translates a chicken kind into its short label; the keys and German texts repeat those in
 * kChickenTypes, so both places must change together.
 */
#include "game/world/chicken_types.h"

#include "i18n/i18n.h"

namespace game {

std::string chickenLabel(ItemType kind) {
    switch (kind) {
    case ItemType::CHICKEN_RED: return i18n::tr("coop.red", "Rot");
    case ItemType::CHICKEN_BLACK: return i18n::tr("coop.black", "Schwarz");
    case ItemType::CHICKEN_GOLDEN: return i18n::tr("coop.golden", "Gold");
    default: return i18n::tr("coop.white", "Weiß");
    }
}

}  // namespace game

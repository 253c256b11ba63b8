// Wearing slots and ground kinds: names, icons, colours.
#include "game/kinds/types.h"

#include "i18n/i18n.h"

namespace game {

// Rows follow the EquipSlot order, since the slot number is the index: HEAD is row 0, RING_RIGHT
// row 11.
const EquipSlotInfo kEquipSlots[kEquipSlotCount] = {
    {"equip.head", "Kopf", "👒"},
    {"equip.chest", "Oberkörper", "👕"},
    {"equip.legs", "Beine", "👖"},
    {"equip.feet", "Füße", "👢"},
    {"equip.neck", "Hals", "📿"},
    {"equip.scarf", "Schal", "🧣"},
    {"equip.weapon", "Waffe", "⚔"},
    {"equip.offhand", "Schild", "🛡"},
    {"equip.hands", "Handschuhe", "🧤"},
    {"equip.bracer", "Armschiene", "🦾"},
    {"equip.ring_left", "Ring links", "💍"},
    {"equip.ring_right", "Ring rechts", "💍"},
};

const EquipSlotInfo kNoSlot = {"", "", ""};

// Rows follow the TileType order. Water is the only kind that cannot be walked on.
const TileInfo kTiles[kTileTypeCount] = {
    {0xff68c440u, true},   // Grass
    {0xff94683au, true},   // Dirt
    {0xff4898f0u, false},  // Water
    {0xff808078u, true},   // Stone
    {0xff764e2au, true},   // Tilled
    {0xff684422u, true},   // Planted
    {0xff58b02cu, true},   // Ripe
    {0xffc4a868u, true},   // Path
    {0xffa06e37u, true},   // Bridge
};

const EquipSlotInfo& equipSlotInfo(EquipSlot slot) {
    // As unsigned, -1 becomes 4294967295, so one comparison rejects both negative and too large
    // values.
    const auto i = static_cast<unsigned>(slot);
    return i < static_cast<unsigned>(kEquipSlotCount) ? kEquipSlots[i] : kNoSlot;
}

std::string equipSlotName(EquipSlot slot) {
    // An invalid slot still yields a row with non-null texts, so the translation call needs no
    // check of its own.
    const EquipSlotInfo& row = equipSlotInfo(slot);
    return i18n::tr(row.nameKey, row.nameDe);
}

const TileInfo& tileInfo(TileType type) {
    const auto i = static_cast<unsigned>(type);
    // OutOfBounds is 9 and fails 9 < 9, so it reads as walkable ground here.
    return i < static_cast<unsigned>(kTileTypeCount) ? kTiles[i] : kTiles[0];
}

}  // namespace game

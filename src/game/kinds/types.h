// Small info tables beside the item catalogue: the twelve wearing slots and
// the ground kinds of a world tile.
#pragma once

#include <cstdint>
#include <string>

namespace game {

// Wearing slots; -1 (kNoEquipSlot) means not wearable.
enum class EquipSlot : int {
    HEAD, CHEST, LEGS, FEET, NECK, SCARF, WEAPON, OFFHAND, HANDS, BRACER, RING_LEFT, RING_RIGHT,
};

inline constexpr int kEquipSlotCount = 12;
inline constexpr EquipSlot kNoEquipSlot = static_cast<EquipSlot>(-1);

struct EquipSlotInfo {
    const char* nameKey;
    const char* nameDe;
    const char* icon;
};

extern const EquipSlotInfo kEquipSlots[kEquipSlotCount];
extern const EquipSlotInfo kNoSlot;  // three empty texts

// Row of a slot; values outside 0..11 give kNoSlot.
const EquipSlotInfo& equipSlotInfo(EquipSlot slot);
// Translated slot name; values outside 0..11 give an empty text.
std::string equipSlotName(EquipSlot slot);

// Ground kind of one tile. OutOfBounds is what the world reports for positions
// off the map; it has no row of its own.
enum class TileType : int {
    Grass, Dirt, Water, Stone, Tilled, Planted, Ripe, Path, Bridge, OutOfBounds,
};

inline constexpr int kTileTypeCount = 9;  // rows in kTiles; OutOfBounds has none

struct TileInfo {
    std::uint32_t color;  // ARGB
    bool walkable;
};

extern const TileInfo kTiles[kTileTypeCount];

// Row of a ground kind; anything outside 0..8, OutOfBounds included, gives
// the Grass row. Callers that must block off-map positions test bounds first.
const TileInfo& tileInfo(TileType type);

}  // namespace game

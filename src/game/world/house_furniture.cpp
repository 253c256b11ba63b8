/*
 * Gives a piece of furniture its size, its placement tests and its text form. One size table feeds
 * both the measurements and the catalogue list; width and height swap its values for odd
 * rotations, and fitsRoom and overlaps build on those. Reading a text checks the item id and the
 * range of the numbers, so whether the piece fits the room is a separate question for fitsRoom.
 */
#include "game/world/house_furniture.h"

#include "core/fields.h"
#include "core/strings.h"

namespace game {

namespace {

struct FurnitureSize {
    ItemType item;
    int width;
    int height;
};

constexpr FurnitureSize kFurnitureSizes[] = {
    {ItemType::FURNITURE_TABLE, 2, 2},     {ItemType::FURNITURE_CHAIR, 1, 1}, {ItemType::FURNITURE_BED, 2, 3},
    {ItemType::FURNITURE_BOOKSHELF, 3, 2}, {ItemType::FURNITURE_RUG, 3, 3},   {ItemType::FURNITURE_LAMP, 1, 1},
    {ItemType::FURNITURE_WARDROBE, 2, 1},  {ItemType::FURNITURE_STOVE, 2, 2},
};

const FurnitureSize* sizeOf(ItemType item) {
    for (const FurnitureSize& s : kFurnitureSizes)
        if (s.item == item) return &s;
    return nullptr;
}

}  // namespace

int HouseFurniture::baseWidth() const {
    const FurnitureSize* s = sizeOf(type);
    return s ? s->width : 1;
}

int HouseFurniture::baseHeight() const {
    const FurnitureSize* s = sizeOf(type);
    return s ? s->height : 1;
}

bool HouseFurniture::fitsRoom() const {
    return x >= 0 && y >= 0 && x + width() <= kRoomCells && y + height() <= kRoomCells;
}

// Strict comparisons let pieces touch: a table at x 0, two cells wide, and a chair at x 2 share no
// cell, as 2 < 0 + 2 fails.
bool HouseFurniture::overlaps(HouseFurniture const& o) const {
    return x < o.x + o.width() && o.x < x + width() && y < o.y + o.height() && o.y < y + height();
}

const std::vector<ItemType>& HouseFurniture::furnitureTypes() {
    static const std::vector<ItemType> types = [] {
        std::vector<ItemType> v;
        for (const FurnitureSize& s : kFurnitureSizes) v.push_back(s.item);
        return v;
    }();
    return types;
}

// Tests a range of enum values, so the furniture items must stay in one run from table to stove.
bool HouseFurniture::isFurniture(ItemType item) {
    int v = static_cast<int>(item);
    return v >= static_cast<int>(ItemType::FURNITURE_TABLE) && v <= static_cast<int>(ItemType::FURNITURE_STOVE);
}

std::string HouseFurniture::serialize() const {
    return std::string(itemInfo(type).id) + ";" + core::intField(x) + ";" + core::intField(y) + ";" +
           core::intField(rotation);
}

bool HouseFurniture::deserialize(const std::string& text, HouseFurniture* out) {
    const char sep = text.find(';') != std::string::npos ? ';' : ',';
    std::vector<std::string> parts = core::split(text, sep);
    if (parts.size() < 4) return false;
    ItemType item = itemFromId(parts[0]);
    if (item == kNoItem) return false;
    // A house interior is a few cells wide: a number far beyond that (where
    // sums on it could wrap), or one that does not parse, is no place of a
    // piece.
    constexpr int kLimit = 1 << 20;
    int v[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i)
        if (core::readInt(parts[i + 1], -kLimit, kLimit, &v[i], core::FieldExtent::Whole) != core::FieldRead::Ok)
            return false;
    // A null out makes the call a mere check; the writes come last so that a failed read leaves no
    // half-filled piece.
    if (out == nullptr) return true;
    out->type = item;
    out->x = v[0];
    out->y = v[1];
    out->rotation = v[2];
    return true;
}

}  // namespace game

// The chicken kinds in their fixed order (the coop's picker shows them in
// this order), with the colours hens of each kind are drawn in.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/items/item_type.h"

namespace game {

struct ChickenType {
    ItemType kind;
    char const* labelKey;
    char const* labelDe;
    std::uint32_t body;   // ARGB
    std::uint32_t shade;  // wing and tail
};

inline constexpr std::array<ChickenType, 4> kChickenTypes{{
    {ItemType::CHICKEN_WHITE, "coop.white", "Weiß", 0xffebe1cdu, 0xffc3b9a5u},
    {ItemType::CHICKEN_RED, "coop.red", "Rot", 0xffb94632u, 0xff913223u},
    {ItemType::CHICKEN_BLACK, "coop.black", "Schwarz", 0xff2d2a28u, 0xff191614u},
    {ItemType::CHICKEN_GOLDEN, "coop.golden", "Gold", 0xffd7af1eu, 0xffaf8714u},
}};

// The row of a kind; any other kind gets the white row.
inline ChickenType const& chickenType(ItemType kind) {
    for (ChickenType const& t : kChickenTypes)
        if (t.kind == kind) return t;
    return kChickenTypes[0];
}

// The short label of a kind ("Weiß", "Rot", ...), white for any other kind.
std::string chickenLabel(ItemType kind);

}  // namespace game

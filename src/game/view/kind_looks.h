// The looks of each object kind, one row per kind beside the kinds table:
// its colour on the minimap, the name on a workshop's sign, the snow band
// laid over it in Winter and the colour of a lamp's light. A new kind gets
// its row here as well as in the kinds table.
#pragma once

#include <cstdint>

#include "game/kinds/object_type.h"

namespace game {

// A band of snow over a drawing, in tiles from the anchor's top left.
struct SnowBand {
    float above;         // drawn once the snow cover passes this
    float liftTiles;     // how far above the anchor the band lies
    float shiftTiles;
    float widthFactor;
    float heightFactor;
};

inline constexpr std::uint32_t kMinimapGrey = 0xffc8c8c8u;

struct KindLooks {
    ObjectType type = kNoObjectType;
    std::uint32_t minimap = kMinimapGrey;
    char const* signKey = nullptr;  // a workshop's name sign; none when null
    char const* signDe = nullptr;   // the sign's German text
    SnowBand snow{-1.0f, 0.0f, 0.0f, 0.0f, 0.0f};  // above < 0: the kind has no generic band
    std::uint32_t light = 0;                        // lamps only

    constexpr bool hasSnowBand() const { return snow.above >= 0.0f; }
};

// The row of a kind; a grey row without sign, band or light outside the enum.
KindLooks const& kindLooks(ObjectType t);

}  // namespace game

/*
 * Translates enum values to fixed text and back through one constant table per enum, where a
 * value's number is its row. Writing indexes the table through idOf; reading searches the same
 * table through rowOf and casts the row found back to the enum. The public functions differ only
 * in their table and in the answer they pass for input that matches no row. Nothing here keeps
 * state, and the returned pointers are to string literals, so they stay valid for the whole run.
 */
#include "game/save_ids.h"

#include <array>
#include <cstddef>

namespace game::save_ids {

namespace {

// Row i is the id of value i; the rows are the stored format and never move.
constexpr std::array<char const*, 6> kBuffTypes = {
    "SPEED_BOOST", "STRENGTH_BOOST", "LUCK_BOOST", "DEFENSE_BOOST", "GATHER_BOOST", "REGEN",
};
constexpr std::array<char const*, 17> kSkillTypes = {
    "WOODCUTTING", "MINING",   "GATHERING", "CRAFTING", "FARMING", "FISHING",    "HUNTING",    "COMBAT",     "COOKING",
    "HUSBANDRY",   "JEWELRY",  "GAMBLING",  "WEAVING",  "ALCHEMY", "MANAGEMENT", "BEEKEEPING", "DISENCHANT",
};
constexpr std::array<char const*, 4> kFaceDirs = {"DOWN", "UP", "LEFT", "RIGHT"};
constexpr std::array<char const*, 12> kEquipSlots = {
    "HEAD", "CHEST", "LEGS", "FEET", "NECK", "SCARF", "WEAPON", "OFFHAND", "HANDS", "BRACER", "RING_LEFT", "RING_RIGHT",
};
constexpr std::array<char const*, 7> kFarmStates = {
    "NONE", "TILLED", "PLANTED", "GROWING", "DRY", "GROWN", "WITHERED",
};
constexpr std::array<char const*, 4> kHorseColors = {"BROWN", "BLACK", "WHITE", "SPOTTED"};
// Ids are unique only within their table: "WHITE" is row 0 here but row 2 among the horse colours.
constexpr std::array<char const*, 4> kChickenColors = {"WHITE", "RED", "BLACK", "GOLDEN"};

// These compare lengths alone: two swapped rows still compile and would store one value under the
// other's id.
static_assert(kBuffTypes.size() == kBuffTypeCount);
static_assert(kSkillTypes.size() == kSkillCount);
static_assert(kEquipSlots.size() == kEquipSlotCount);
static_assert(kFarmStates.size() == kFarmStateCount);
static_assert(kHorseColors.size() == kHorseColorCount);

template <std::size_t N, typename Enum>
char const* idOf(std::array<char const*, N> const& table, Enum value, char const* outside) {
    // The range is checked on the signed number, so -1 gives `outside` instead of wrapping to a
    // huge index.
    int const i = static_cast<int>(value);
    return i >= 0 && i < static_cast<int>(N) ? table[static_cast<std::size_t>(i)] : outside;
}

// The row index of the id, or `none`.
template <std::size_t N>
int rowOf(std::array<char const*, N> const& table, std::string const& id, int none) {
    // Comparing the std::string with a row compares text, not pointers; an empty id matches no row
    // and gives `none`.
    for (std::size_t i = 0; i < N; ++i)
        if (id == table[i]) return static_cast<int>(i);
    return none;
}

}  // namespace

char const* buffTypeId(BuffType type) { return idOf(kBuffTypes, type, kBuffTypes[0]); }
BuffType buffTypeFromId(std::string const& id) { return static_cast<BuffType>(rowOf(kBuffTypes, id, 0)); }

char const* skillTypeId(SkillType type) { return idOf(kSkillTypes, type, kSkillTypes[0]); }
SkillType skillTypeFromId(std::string const& id) {
    // Rows run from 0 to 16, so the fallback of 17 can't be mistaken for a real skill.
    return static_cast<SkillType>(rowOf(kSkillTypes, id, kSkillCount));
}

char const* faceDirId(FaceDir dir) { return idOf(kFaceDirs, dir, kFaceDirs[0]); }
FaceDir faceDirFromId(std::string const& id) { return static_cast<FaceDir>(rowOf(kFaceDirs, id, 0)); }

// Slot 11 gives "RING_RIGHT", while -1 or 12 gives "NONE", which reads back as no slot rather than
// as "HEAD".
char const* equipSlotId(EquipSlot slot) { return idOf(kEquipSlots, slot, "NONE"); }
// "NONE" has no row, so it gives -1 like any other unknown id.
EquipSlot equipSlotFromId(std::string const& id) {
    return static_cast<EquipSlot>(rowOf(kEquipSlots, id, static_cast<int>(kNoEquipSlot)));
}

// Here "NONE" is a real row, so a state outside the table is stored as "NONE" and reads back as
// value 0.
char const* farmStateId(FarmState state) { return idOf(kFarmStates, state, kFarmStates[0]); }
FarmState farmStateFromId(std::string const& id) { return static_cast<FarmState>(rowOf(kFarmStates, id, 0)); }

char const* horseColorId(HorseColor color) { return idOf(kHorseColors, color, kHorseColors[0]); }
HorseColor horseColorFromId(std::string const& id) { return static_cast<HorseColor>(rowOf(kHorseColors, id, 0)); }

char const* chickenColorId(ChickenColor color) { return idOf(kChickenColors, color, kChickenColors[0]); }
ChickenColor chickenColorFromId(std::string const& id) {
    return static_cast<ChickenColor>(rowOf(kChickenColors, id, 0));
}

}  // namespace game::save_ids

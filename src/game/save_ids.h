// The text ids under which saves store seven enums, both ways. A save never
// holds an enum's number, so values can be added or reordered without
// breaking old slots. Lookups are exact: case-sensitive, no trimming.
#pragma once

#include <string>

#include "game/kinds/types.h"
#include "game/player.h"
#include "game/skills.h"
#include "game/world/critters.h"
#include "game/world/farm_tile.h"
#include "game/world/pen_animal.h"

namespace game::save_ids {

// Value to id: a value outside its table gives the table's first id, except
// for equipment slots, where it gives "NONE" (also for kNoEquipSlot).
// Id to value: an id that names no row gives the table's first value, except
// that a skill gives kSkillCount (no skill) and an equipment slot -1.
// Loading relies on those two answers to skip a record.
char const* buffTypeId(BuffType type);
BuffType buffTypeFromId(std::string const& id);

char const* skillTypeId(SkillType type);
SkillType skillTypeFromId(std::string const& id);

char const* faceDirId(FaceDir dir);
FaceDir faceDirFromId(std::string const& id);

char const* equipSlotId(EquipSlot slot);
EquipSlot equipSlotFromId(std::string const& id);

char const* farmStateId(FarmState state);
FarmState farmStateFromId(std::string const& id);

char const* horseColorId(HorseColor color);
HorseColor horseColorFromId(std::string const& id);

char const* chickenColorId(ChickenColor color);
ChickenColor chickenColorFromId(std::string const& id);

}  // namespace game::save_ids

// The first entries of every save slot: format version, map size, the
// "exists" flag, the name and date the slot screen shows, the calendar, the
// save's time stamp, snow and the minimap zoom.
#pragma once

#include <string>
#include <string_view>

#include "game/save_format.h"

namespace game {

class HUD;
class Player;
class World;

inline constexpr int kSaveVersion = 2;

// "Tag 12  ·  3450G": the day and the coins, stored in German whatever the
// language in use.
std::string defaultSaveName(int day, int coins);
// The name the slot screen shows for a stored one: a default name in the
// language in use, any other name as it is.
std::string shownSaveName(std::string const& stored);

// Who a game is across its saves: a new game draws one, a load takes the
// slot's, so two slots holding one game can be told from two games. Sixteen
// lower-case hex digits, drawn apart from the game's own random numbers.
std::string newGameId();
bool isGameId(std::string_view text);

void writeHeaderEntries(SlotWriter& slot, World const& world, HUD const& hud, Player const& player,
                        SaveStamp const& stamp);
// The calendar, snow and zoom; the stored time of day (seconds into the day)
// goes to dayTimerOut and the length of the day it ran under to
// dayLengthOut, each when one is given; a slot without that record, or with
// one out of range, gives 0 there. The name, date and version are the slot
// screen's, the map size and the time stamp are read by the load before the
// groups.
void readHeaderEntries(SlotReader const& slot, HUD& hud, World& world, float* dayTimerOut,
                       float* dayLengthOut = nullptr);

}  // namespace game

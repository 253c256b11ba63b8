// The save form of one animal kept in a building or carried by the player:
// its kind, level, xp and age joined by colons. Hens, cows, pigs and sheep
// are named by their item ("CHICKEN_RED:7:12:140"), horses by their colour
// ("SPOTTED:3:20:55"). The records hold no ";", "|", "," or "/", so the
// carrying bags and the building records can use those between animals.
#pragma once

#include <string>
#include <string_view>

#include "game/world/pen_animal.h"

namespace game {

std::string serializePenAnimal(CoopChicken const& animal);
std::string serializePenAnimal(BarnCow const& animal);
std::string serializePenAnimal(BarnPig const& animal);
std::string serializePenAnimal(PenSheep const& animal);
std::string serializeHorse(StableHorse const& horse);

// True when the record was taken: *out is then a new animal of its class
// (new pen position and wander state) with the record's kind, level, xp and
// age. A record of fewer than two fields, or whose first field is no item id,
// is refused and leaves *out alone; any item id is taken, also one of
// another kind. A level, xp or age that does not parse or lies outside what
// the game keeps reads as that of a new animal (1, 0, 0).
bool parsePenAnimal(std::string_view record, CoopChicken* out);
bool parsePenAnimal(std::string_view record, BarnCow* out);
bool parsePenAnimal(std::string_view record, BarnPig* out);
bool parsePenAnimal(std::string_view record, PenSheep* out);
// The same for a horse; an unknown colour id gives a brown horse, so only a
// record of fewer than two fields is refused.
bool parseHorse(std::string_view record, StableHorse* out);

}  // namespace game

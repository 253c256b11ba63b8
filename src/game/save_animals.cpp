// Pen animal and horse records of a save slot.
#include "game/save_animals.h"

#include <vector>

#include "core/fields.h"
#include "game/save_ids.h"
#include "game/save_text.h"
#include "game/world/count_limits.h"

namespace game {

namespace {

// Far beyond any xp a level needs; the count starts over at every level.
constexpr int kMaxXp = 1000000;

std::string record(char const* kind, PenAnimal const& animal) {
    std::string out = kind;
    for (int n : {animal.level, animal.xp, animal.ageDays}) {
        out += ':';
        out += core::intField(n);
    }
    return out;
}

// Fields 2 to 4 of an accepted record; the rest of the animal is new.
void readNumbers(std::vector<std::string> const& fields, PenAnimal& animal) {
    animal.level = save_text::toInt(fields[1], 1, 1, PenAnimal::kMaxLevel);
    if (fields.size() >= 3) animal.xp = save_text::toInt(fields[2], 0, 0, kMaxXp);
    if (fields.size() >= 4) animal.ageDays = save_text::toInt(fields[3], 0, 0, kMaxDays);
}

// Hens, cows, pigs and sheep: `kind` is the member holding the item type.
template <typename Animal>
bool parseByItem(std::string_view text, Animal* out, ItemType Animal::*kind) {
    std::vector<std::string> const fields = save_text::split(text, ':');
    if (fields.size() < 2) return false;
    ItemType const item = itemFromId(fields[0]);
    if (item == kNoItem) return false;
    // Built only now: a new animal draws its pen position from the shared
    // generator, which a refused record must not touch.
    Animal animal;
    animal.*kind = item;
    readNumbers(fields, animal);
    *out = animal;
    return true;
}

}  // namespace

std::string serializePenAnimal(CoopChicken const& animal) { return record(itemInfo(animal.chickenType).id, animal); }
std::string serializePenAnimal(BarnCow const& animal) { return record(itemInfo(animal.itemType).id, animal); }
std::string serializePenAnimal(BarnPig const& animal) { return record(itemInfo(animal.itemType).id, animal); }
std::string serializePenAnimal(PenSheep const& animal) { return record(itemInfo(animal.itemType).id, animal); }
std::string serializeHorse(StableHorse const& horse) { return record(save_ids::horseColorId(horse.color), horse); }

bool parsePenAnimal(std::string_view record, CoopChicken* out) {
    return parseByItem(record, out, &CoopChicken::chickenType);
}
bool parsePenAnimal(std::string_view record, BarnCow* out) { return parseByItem(record, out, &BarnCow::itemType); }
bool parsePenAnimal(std::string_view record, BarnPig* out) { return parseByItem(record, out, &BarnPig::itemType); }
bool parsePenAnimal(std::string_view record, PenSheep* out) { return parseByItem(record, out, &PenSheep::itemType); }

bool parseHorse(std::string_view text, StableHorse* out) {
    std::vector<std::string> const fields = save_text::split(text, ':');
    if (fields.size() < 2) return false;
    StableHorse horse;
    horse.color = save_ids::horseColorFromId(fields[0]);
    readNumbers(fields, horse);
    *out = horse;
    return true;
}

}  // namespace game

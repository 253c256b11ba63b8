// Recipe builders and the crafting station table.
#include "game/items/crafting_recipe.h"

#include <algorithm>
#include <utility>

#include "i18n/i18n.h"

namespace game {

namespace {

// One row per station. The name is kept as a translation key with its German text, so it is looked
// up at each call and not fixed at start-up.
struct StationInfo {
    const char* id;
    const char* nameKey;
    const char* nameDe;
    const char* icon;
    ObjectType object;
};

// Rows must stand in the order of CraftingStation, because stationInfo uses the enum value as the
// index. With the count raised but no row added, the last entry would hold null pointers.
const StationInfo kStations[kCraftingStationCount] = {
    {"HAND", "station.hand", "Von Hand", "✋", kNoObjectType},
    {"WORKBENCH", "station.workbench", "Werkbank", "🔧", ObjectType::WORKBENCH},
    {"FURNACE", "station.furnace", "Schmelzofen", "🔥", ObjectType::FURNACE},
    {"TEXTILE", "station.textile", "Stoffwerkbank", "🧵", ObjectType::TEXTILE_BENCH},
    {"BLACKSMITH", "station.blacksmith", "Schmiede", "⚒\uFE0F", ObjectType::BLACKSMITH},
    {"CAMPFIRE", "station.campfire", "Kochstelle", "🏕\uFE0F", ObjectType::CAMPFIRE},
    {"CARPENTER", "station.carpenter", "Schreinerbank", "🪚", ObjectType::CARPENTER},
    {"ROASTERY", "station.roastery", "Rösterei", "☕", ObjectType::ROASTERY},
    {"JEWELRY_BENCH", "station.jewelry", "Schmuckwerkbank", "💎", ObjectType::JEWELRY_BENCH},
    {"ALCHEMY_BENCH", "station.alchemy", "Alchemiewerkstatt", "⚗\uFE0F", ObjectType::ALCHEMY_BENCH},
};

const StationInfo& stationInfo(CraftingStation station) {
    // As unsigned, a negative value becomes a very large one, so the single comparison below
    // catches both ends and falls back to the hand's row.
    const auto i = static_cast<unsigned>(station);
    return i < static_cast<unsigned>(kCraftingStationCount) ? kStations[i] : kStations[0];
}

}  // namespace

float defaultCraftSeconds(const std::vector<Ingredient>& ingredients) {
    long long pieces = 0;
    for (const Ingredient& in : ingredients) pieces += in.count;
    // Ingredients of 3 and 2 pieces make 25 + 8 * 5 = 65 s; 20 pieces would make 185 and are cut
    // to 180. An empty list gives 25.
    return static_cast<float>(std::clamp(25LL + 8LL * pieces, 25LL, 180LL));
}

CraftingRecipe makeRecipe(ItemType output, std::vector<Ingredient> ingredients, CraftingStation station,
                          int outputCount, int questsRequired) {
    CraftingRecipe r;
    r.output = output;
    r.outputCount = outputCount;
    // Must come before the move in the next line, which takes the list's contents away; the time
    // would then no longer follow from the ingredients.
    r.craftSeconds = defaultCraftSeconds(ingredients);
    r.ingredients = std::move(ingredients);
    r.station = station;
    r.questsRequired = questsRequired;
    return r;
}

CraftingRecipe makeBuildingRecipe(ItemType iconItem, std::vector<Ingredient> ingredients, ObjectType object,
                                  CraftingStation station, int questsRequired) {
    CraftingRecipe r;
    r.output = iconItem;
    r.outputCount = 1;
    r.ingredients = std::move(ingredients);
    r.station = station;
    r.isBuilding = true;
    r.buildObject = object;
    r.craftSeconds = 0.0f;
    r.questsRequired = questsRequired;
    return r;
}

ObjectType stationObject(CraftingStation station) { return stationInfo(station).object; }

// The pointer leads to a string literal in the table, so it stays valid for the whole run and must
// not be freed.
const char* stationId(CraftingStation station) { return stationInfo(station).id; }

std::string stationName(CraftingStation station) {
    const StationInfo& s = stationInfo(station);
    return i18n::tr(s.nameKey, s.nameDe);
}

const char* stationIcon(CraftingStation station) { return stationInfo(station).icon; }

}  // namespace game

// Recipe identifiers and their save forms.
#include "game/items/recipe_id.h"

#include <array>
#include <cstring>
#include <string>
#include <utility>

namespace game {

namespace {

// Enumerator names in value order.
constexpr const char* kNames[kRecipeIdCount] = {
    // 0
    "PLANK_HAND", "SEED_WHEAT", "SEED_CARROT", "SEED_POTATO", "BUILD_WORKBENCH", "BUILD_FURNACE",
    "AXE", "PICKAXE", "HAMMER", "HOE", "SPATEN", "SCYTHE", "SWORD", "BOW", "EIMER", "WATERING_CAN",
    "BUILD_TEXTILE_BENCH", "BUILD_CARPENTER", "PLANK_CARPENTER", "ROPE_CARPENTER",
    "BUILD_BLACKSMITH", "BUILD_CAMPFIRE", "BREAD", "SOUP", "RABBIT_STEW", "WOLF_STEAK",
    "ROAST_DEER", "ROAST_BOAR", "WILD_GOULASH", "COOKED_FISH", "FISH_SOUP", "GRILLED_PIKE",
    "SALMON_FILLET", "FISH_PAN", "SUSHI", "COOKED_CRAB", "VEGETABLE_SOUP", "FRIED_EGG",
    "SCRAMBLED_EGGS", "CHEESE", "SHEEP_CHEESE", "SHEEP_YOGURT", "SHEEP_BUTTER", "HONEY_BREAD",
    "HONEY_CAKE", "HONEY_TEA", "SHEEP_QUICHE", "MILK_SOUP", "PANCAKES", "FARMER_BREAKFAST", "CAKE",
    "NOODLES", "POTATO_DUMPLING", "PIZZA", "PRETZEL", "MUSHROOM_SOUP", "MUSHROOM_RISOTTO",
    "ROAST_BEAR", "BEAR_STEW", "ROAST_BEAVER", "BEAVER_PIE", "SCHNITZEL", "BRATWURST", "PORK_STEW",
    "FRUIT_PIE", "JAM", "COMPOTE", "FRUIT_SALAD", "BUILD_ROASTERY", "BUILD_JEWELRY_BENCH",
    "ROASTED_COFFEE", "CHOCOLATE", "BUILD_CHEST", "TRAP", "FISHING_ROD", "COPPER_ROD", "BRASS_ROD",
    "SILVER_ROD", "GOLD_ROD", "COPPER_AXE", "BRASS_AXE", "SILVER_AXE", "GOLD_AXE", "COPPER_PICKAXE",
    "BRASS_PICKAXE", "SILVER_PICKAXE", "GOLD_PICKAXE", "COPPER_HAMMER", "BRASS_HAMMER",
    "SILVER_HAMMER", "GOLD_HAMMER", "COPPER_HOE", "BRASS_HOE", "SILVER_HOE", "GOLD_HOE",
    "COPPER_SCYTHE", "BRASS_SCYTHE", "SILVER_SCYTHE", "GOLD_SCYTHE", "ROPE_TEXTILE", "LINEN_FABRIC",
    "SHIRT", "PANTS", "HAT", "BOOTS", "WOOL_HAT", "WOOL_VEST", "WOOL_PANTS", "WOOL_GLOVES",
    "WOOL_SCARF", "WOOL_SOCKS", "ICE_SKATES", "FUR_VEST", "LEATHER_BRACER", "COPPER_BRACER",
    "IRON_BRACER", "LEATHER_GLOVES", "BEAR_COAT", "BEAR_HAT", "BEAR_PANTS", "BEAR_BOOTS",
    "BEAR_GLOVES", "BEAR_TOOTH_NECKLACE", "BEAVER_HAT", "BEAVER_SCARF", "BEAVER_GLOVES",
    "BEAVER_PANTS", "BEAVER_BOOTS", "DEER_VEST", "DEER_HAT", "DEER_PANTS", "DEER_GLOVES",
    "DEER_BOOTS", "IRON_GAUNTLETS", "WOODEN_BUCKLER", "COPPER_BUCKLER", "IRON_BUCKLER",
    "STONE_BRICK", "COAL", "COPPER_INGOT", "BRASS_INGOT", "SILVER_INGOT", "GOLD_INGOT",
    "IRON_INGOT",
    // 144
    "AMBER_PENDANT_QUEST", "COPPER_NECKLACE_QUEST", "LUCKY_CHARM_QUEST", "SILVER_NECKLACE_QUEST",
    "GOLD_NECKLACE_QUEST", "ANTLER_PENDANT", "TUSK_RING",
    // 151
    "BUILD_TORCH", "BUILD_BONFIRE", "BUILD_LANTERN_IRON", "BUILD_LANTERN_GOLD",
    // 155
    "COPPER_RING", "SILVER_RING", "GOLD_RING", "RUBY_RING", "SAPPHIRE_RING", "EMERALD_RING",
    "LEATHER_BRACER_JEWELER", "COPPER_BRACER_JEWELER", "IRON_BRACER_JEWELER",
    "COPPER_NECKLACE_JEWELER", "SILVER_NECKLACE_JEWELER", "GOLD_NECKLACE_JEWELER",
    "AMBER_PENDANT_JEWELER", "LUCKY_CHARM_JEWELER",
    // 169
    "BUILD_WELL", "SOUP_SHOP", "COPPER_WATERING_CAN", "BRASS_WATERING_CAN", "SILVER_WATERING_CAN",
    "GOLD_WATERING_CAN", "COPPER_SWORD", "COPPER_BOW", "BRASS_SWORD", "BRASS_BOW", "SILVER_SWORD",
    "SILVER_BOW", "GOLD_SWORD", "GOLD_BOW", "BUILD_CHICKEN_COOP", "BUILD_COW_BARN",
    "BUILD_PIG_BARN", "BUILD_SHEEP_PEN", "BUILD_HORSE_STABLE", "BUILD_FISH_TRAP_SALMON",
    "BUILD_FISH_TRAP_CRAB", "DOCK_PLANK", "SPRINKLER", "COPPER_SPRINKLER", "SILVER_SPRINKLER",
    "BRASS_SPRINKLER", "GOLD_SPRINKLER", "BUILD_TELEPORTER", "BEAR_TRAP", "BUILD_ALCHEMY_BENCH",
    "GLASS_VIAL", "POTION_SPEED", "POTION_STRENGTH", "POTION_LUCK", "POTION_DEFENSE",
    "POTION_GATHER", "POTION_REGEN", "FENCE", "FENCE_CORNER", "GATE", "WALL_BRICK", "WALL_IRON",
    "WALL_GATE", "TESLA_COIL", "TESLA_COIL_2", "TESLA_COIL_3", "HOUSE", "BUILD_BEE_HIVE",
    "BUILD_SOCKET_BENCH", "BUILD_WINDMILL", "FURNITURE_TABLE", "FURNITURE_CHAIR", "FURNITURE_BED",
    "FURNITURE_BOOKSHELF", "FURNITURE_RUG", "FURNITURE_LAMP", "FURNITURE_WARDROBE",
    "FURNITURE_STOVE",
};

// Derives the lower-case form of every name from kNames, so the upper-case table is the only list
// to maintain. Both conversions below use this array, which keeps writing and reading in
// agreement.
const std::array<std::string, kRecipeIdCount>& lowerNames() {
    // A function-local static is built once, on first use, and its initialization is thread-safe
    // in C++11 and later. It is never changed afterwards, so pointers into its strings stay valid
    // until the program's static objects are destroyed.
    static const std::array<std::string, kRecipeIdCount> names = [] {
        std::array<std::string, kRecipeIdCount> out;
        // Every slot up to kRecipeIdCount needs a name: a table shorter than the count would leave
        // null pointers, and a std::string must not be built from null.
        for (int i = 0; i < kRecipeIdCount; ++i) {
            std::string s = kNames[i];
            for (char& c : s) {
                // Shifts only A to Z and so does not depend on the locale. Digits and underscores
                // stay: "TESLA_COIL_2" becomes "tesla_coil_2".
                if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            }
            out[i] = std::move(s);
        }
        return out;
    }();
    return names;
}

}  // namespace

// The returned pointer belongs to the static array, so the caller must not free it. Value 0 gives
// "plank_hand" and value 144 gives "amber_pendant_quest".
const char* recipeIdString(RecipeId id) {
    // As an unsigned number a negative value becomes very large, so the single comparison below
    // rejects values on both sides of the range.
    const auto i = static_cast<unsigned>(id);
    // The empty string reads back as kNoRecipe, so an invalid id never turns into a valid one on a
    // round trip.
    if (i >= static_cast<unsigned>(kRecipeIdCount)) return "";
    return lowerNames()[i].c_str();
}

// Reverses recipeIdString by a linear search. Only the lower-case form matches: "axe" is found,
// "AXE" is not.
RecipeId recipeIdFromString(const char* text) {
    // The null test must come first, because the second test reads the first character.
    if (text == nullptr || *text == '\0') return kNoRecipe;
    const auto& names = lowerNames();
    const std::size_t len = std::strlen(text);
    for (int i = 0; i < kRecipeIdCount; ++i) {
        // Comparing lengths first keeps memcmp within both strings and stops prefixes from
        // matching: "soup" cannot hit "soup_shop".
        if (names[i].size() == len && std::memcmp(names[i].data(), text, len) == 0) {
            return static_cast<RecipeId>(i);
        }
    }
    return kNoRecipe;
}

}  // namespace game

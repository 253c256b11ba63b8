// All recipes of the game, one row each, and the registry built from them.
#include "game/items/item_registry.h"

#include <array>
#include <cstddef>
#include <span>
#include <utility>

#include "game/items/price.h"

namespace game {

namespace {

using I = ItemType;
using O = ObjectType;
using R = RecipeId;
using S = CraftingStation;

// Marks a row whose crafting time was left open. It has to be negative, because toRecipe copies a
// row's seconds into the recipe for values of 0 and above; a row with takes(0) would therefore get
// a real time of zero, while -1 leaves in place what makeRecipe worked out.
constexpr float kDefaultTime = -1.0f;
// Size of the fixed ingredient array in Row. The tables are constexpr, so a row keeps its
// ingredients inline rather than in a vector, and craft refuses longer lists at compile time. A
// recipe with five ingredients needs this raised first; rows with fewer just leave slots unused.
constexpr std::size_t kMaxIngredients = 4;

// Recipe names other than the output's own item name: a text key and its
// German text. The key collector (tools/i18n_catalogues.py) reads this table,
// so every name a row below can carry reaches the catalogues.
enum class Name { BUILD, WORKBENCH, SOUP, DOCK_PLANK_PAIR, COUNT };
// One text of the name table, reached by position: the numeric value of a Name is the index of its
// NameRow. The key and the German text are copied together by Row::named, so a recipe cannot end
// up with the key of one entry and the text of another.
struct NameRow {
    const char* key;
    const char* de;
};
// Rows must stand in the same order as the enumerators of Name. WORKBENCH is 1, for example, so it
// picks the second row, "Holzbank bauen". That text is complete in itself, whereas the first one
// holds a placeholder and needs an item to go with it, which named takes as its second argument.
constexpr NameRow kRecipeNames[] = {
    {"recipe.build", "{{name}} bauen"},  // {{name}}: the building item's name
    {"recipe.holzbank_bauen", "Holzbank bauen"},
    {"recipe.suppe_kochen", "Suppe kochen"},
    {"recipe.bootssteg_2", "Bootssteg (×2)"},
};
// Breaks the build when a Name is added without its text, or a text without its Name. It compares
// the two counts (4 and 4 now) and not the order, so two swapped rows would still compile and give
// recipes each other's names.
static_assert(std::size(kRecipeNames) == static_cast<std::size_t>(Name::COUNT));

// One recipe as written below; the registry turns it into a CraftingRecipe.
struct Row {
    // Identifies the recipe independently of what it makes. Several rows share an output, such as
    // LEATHER_BRACER and LEATHER_BRACER_JEWELER, which both make I::LEATHER_BRACER at different
    // stations, so the output alone cannot tell them apart.
    RecipeId id = kNoRecipe;
    CraftingStation station = S::HAND;
    // Filled from the front by craft. Slots from inCount onwards hold value-initialised
    // ingredients that are no part of the recipe, so code reading this array must stop at inCount.
    std::array<Ingredient, kMaxIngredients> in{};
    std::size_t inCount = 0;
    // For an ordinary recipe this is the item made. A building row stores its icon item here
    // instead, so BUILD_FURNACE has STONE as its output although it yields no stone. Code that
    // searches by output has to tell the two cases apart, as recipeFor does.
    ItemType output = kNoItem;
    // Pieces made per craft. build sets it to 0, and a later outputs call can replace that, as the
    // BUILD_JEWELRY_BENCH row does with 1.
    int count = 1;
    float seconds = kDefaultTime;  // kDefaultTime: derived from the ingredients
    ObjectType object = kNoObjectType;  // set for building recipes
    // Set together with nameDe by named. If neither named nor itemNamed is called on a row, both
    // keep their defaults and toRecipe hands those on to the recipe.
    const char* nameKey = "";
    const char* nameDe = "";
    // The item whose name belongs in the {{name}} placeholder. It is separate from output because
    // a building's icon differs from the building in many rows: BUILD_FURNACE shows STONE but is
    // named after BUILDING_FURNACE.
    ItemType nameItem = kNoItem;
    // Just a flag, since the item's texts are fetched through itemInfo when toRecipe runs and not
    // while the table is built. It takes precedence over nameKey, nameDe and nameItem: a row with
    // both itemNamed and named would lose what named had set.
    bool ownItemName = false;  // carries the output's own key and German name
    // Ends up in two places: toRecipe passes it to the recipe itself, and for the quest list the
    // constructor also stores it as the unlock value. Rows without needsQuests keep 0.
    int quests = 0;
    // Read solely by the shop list's unlock rule in the constructor. Setting it on a row of
    // another table would change nothing.
    bool free = false;  // a shop building recipe offered for 0 coins

    // Like the other modifiers below, this changes a copy and returns it, which lets calls be
    // chained on the temporary that craft or build returns, all within constant evaluation. Order
    // matters just where two calls set the same field; then the later one wins. On a building row
    // the time has no effect, because toRecipe skips it for buildings.
    constexpr Row takes(float s) const {
        Row r = *this;
        r.seconds = s;
        return r;
    }
    // Replaces the count given to craft or build. Its use is on building rows, since build has no
    // count parameter and sets 0, while craft takes the count directly as its last argument.
    constexpr Row outputs(int n) const {
        Row r = *this;
        r.count = n;
        return r;
    }
    // Overwrites key, German text and name item in one go, so nothing of an earlier name survives.
    // BUILD_WORKBENCH relies on this: build first names it with Name::BUILD and no item, then
    // named(Name::WORKBENCH) replaces that with the complete text. Passing Name::COUNT would index
    // past the table, which the compiler rejects while evaluating the constexpr rows.
    constexpr Row named(Name name, ItemType item = kNoItem) const {
        Row r = *this;
        r.nameKey = kRecipeNames[static_cast<std::size_t>(name)].key;
        r.nameDe = kRecipeNames[static_cast<std::size_t>(name)].de;
        r.nameItem = item;
        return r;
    }
    // Works for rows whose output is the thing to be named. On a building row it would show the
    // name of the icon item, for example STONE for the furnace, because toRecipe looks the name up
    // through output.
    constexpr Row itemNamed() const {
        Row r = *this;
        r.ownItemName = true;
        return r;
    }
    // Used in the quest table, where the constructor turns the number into the entry's unlock
    // value. ANTLER_PENDANT and TUSK_RING leave it out and so unlock at 0.
    constexpr Row needsQuests(int n) const {
        Row r = *this;
        r.quests = n;
        return r;
    }
    // Needed for shop buildings shown with a material as their icon. Without it the constructor
    // would ask for the unlock price of that icon: BUILD_WELL would be priced as STONE_BRICK.
    // Buildings with an icon item of their own, such as BUILD_TELEPORTER, go without the flag and
    // are priced by that item.
    constexpr Row freeOfCharge() const {
        Row r = *this;
        r.free = true;
        return r;
    }
};

// N is deduced from the braced list in the table, so the ingredient count is never written by
// hand: the two pairs of the AXE row give N = 2. The list needs at least one entry, because N
// cannot be deduced from an empty one. Fields not set here keep the defaults of Row, in particular
// object, which is what makes the result an ordinary recipe.
template <std::size_t N>
constexpr Row craft(R id, S station, const Ingredient (&in)[N], I output, int count = 1) {
    // Turns an overlong ingredient list into a build error that points at the limit. The copy loop
    // below relies on it, as it runs to N over an array of kMaxIngredients slots.
    static_assert(N <= kMaxIngredients);
    Row r;
    r.id = id;
    r.station = station;
    for (std::size_t i = 0; i < N; ++i) r.in[i] = in[i];
    // Records how many slots are real. For BREAD this is 1, and the other three slots are ignored
    // when the recipe is built.
    r.inCount = N;
    r.output = output;
    r.count = count;
    return r;
}

// A building recipe: no output pieces, no time, named "<building> bauen".
template <std::size_t N>
constexpr Row build(R id, S station, const Ingredient (&in)[N], O object, I icon, I buildingItem) {
    // The icon travels as the output and the count is 0. From here on, only the object field set
    // next distinguishes the row from a crafting row, so it must not be kNoObjectType.
    Row r = craft(id, station, in, icon, 0);
    r.object = object;
    // Every building row starts out with the general building name. The call can be followed by
    // another named, as the workbench row shows, or by freeOfCharge or outputs, since the result
    // is a plain Row.
    return r.named(Name::BUILD, buildingItem);
}

// Base list: known from the start of every game.
constexpr Row kBaseRows[] = {
    craft(R::PLANK_HAND, S::HAND, {{I::WOOD, 1}}, I::PLANK, 2),
    craft(R::SEED_WHEAT, S::HAND, {{I::WHEAT, 2}}, I::SEED_WHEAT, 3),
    craft(R::SEED_CARROT, S::HAND, {{I::CARROT, 2}}, I::SEED_CARROT, 2),
    craft(R::SEED_POTATO, S::HAND, {{I::POTATO, 2}}, I::SEED_POTATO, 2),
    build(R::BUILD_WORKBENCH, S::HAND, {{I::PLANK, 4}, {I::STONE, 4}},
          O::WORKBENCH, I::PLANK, kNoItem).named(Name::WORKBENCH),
    build(R::BUILD_FURNACE, S::HAND, {{I::STONE, 20}, {I::WOOD, 8}, {I::FLINT, 6}},
          O::FURNACE, I::STONE, I::BUILDING_FURNACE),
    craft(R::AXE, S::WORKBENCH, {{I::WOOD, 3}, {I::STONE, 2}}, I::AXE),
    craft(R::PICKAXE, S::WORKBENCH, {{I::WOOD, 3}, {I::STONE, 2}}, I::PICKAXE),
    craft(R::HAMMER, S::WORKBENCH, {{I::WOOD, 2}, {I::STONE, 3}}, I::HAMMER),
    craft(R::HOE, S::WORKBENCH, {{I::WOOD, 2}, {I::STONE, 2}}, I::HOE),
    craft(R::SPATEN, S::WORKBENCH, {{I::WOOD, 2}, {I::STONE, 3}}, I::SPATEN),
    craft(R::SCYTHE, S::WORKBENCH, {{I::WOOD, 2}, {I::STONE, 4}}, I::SCYTHE),
    craft(R::SWORD, S::WORKBENCH, {{I::WOOD, 2}, {I::STONE, 5}, {I::FIBER, 1}}, I::SWORD),
    craft(R::BOW, S::WORKBENCH, {{I::WOOD, 4}, {I::FIBER, 5}}, I::BOW),
    craft(R::EIMER, S::WORKBENCH, {{I::WOOD, 2}, {I::STONE, 1}}, I::EIMER),
    craft(R::WATERING_CAN, S::WORKBENCH, {{I::STONE_BRICK, 4}}, I::WATERING_CAN),
    build(R::BUILD_TEXTILE_BENCH, S::HAND, {{I::WOOD, 6}, {I::FIBER, 8}},
          O::TEXTILE_BENCH, I::PLANK, I::BUILDING_TEXTILE),
    build(R::BUILD_CARPENTER, S::WORKBENCH, {{I::PLANK, 10}, {I::STONE, 6}, {I::WOOD, 4}},
          O::CARPENTER, I::PLANK, I::BUILDING_CARPENTER),
    craft(R::PLANK_CARPENTER, S::CARPENTER, {{I::WOOD, 1}}, I::PLANK, 4).takes(8),
    craft(R::ROPE_CARPENTER, S::CARPENTER, {{I::FIBER, 5}}, I::ROPE, 2).takes(10),
    build(R::BUILD_BLACKSMITH, S::HAND, {{I::STONE_BRICK, 8}, {I::COPPER_INGOT, 4}, {I::PLANK, 4}},
          O::BLACKSMITH, I::STONE_BRICK, I::BUILDING_BLACKSMITH),
    build(R::BUILD_CAMPFIRE, S::HAND, {{I::STONE, 8}, {I::WOOD, 4}, {I::FLINT, 2}},
          O::CAMPFIRE, I::STONE, I::BUILDING_CAMPFIRE),
    craft(R::BREAD, S::CAMPFIRE, {{I::FLOUR, 2}}, I::BREAD).takes(30),
    craft(R::SOUP, S::CAMPFIRE, {{I::CARROT, 2}, {I::POTATO, 1}}, I::SOUP).takes(45),
    craft(R::RABBIT_STEW, S::CAMPFIRE, {{I::RABBIT_MEAT, 1}, {I::CARROT, 1}, {I::POTATO, 1}},
          I::RABBIT_STEW).takes(60),
    craft(R::WOLF_STEAK, S::CAMPFIRE, {{I::WOLF_MEAT, 1}}, I::WOLF_STEAK).takes(40),
    craft(R::ROAST_DEER, S::CAMPFIRE, {{I::DEER_MEAT, 1}}, I::ROAST_DEER).takes(30),
    craft(R::ROAST_BOAR, S::CAMPFIRE, {{I::BOAR_MEAT, 1}}, I::ROAST_BOAR).takes(30),
    craft(R::WILD_GOULASH, S::CAMPFIRE, {{I::DEER_MEAT, 1}, {I::BOAR_MEAT, 1}, {I::CARROT, 1}},
          I::WILD_GOULASH).takes(60),
    craft(R::COOKED_FISH, S::CAMPFIRE, {{I::FISH_SMALL, 2}}, I::COOKED_FISH).takes(30),
    craft(R::FISH_SOUP, S::CAMPFIRE, {{I::FISH_MEDIUM, 1}, {I::POTATO, 1}}, I::FISH_SOUP).takes(40),
    craft(R::GRILLED_PIKE, S::CAMPFIRE, {{I::FISH_LARGE, 1}}, I::GRILLED_PIKE).takes(35),
    craft(R::SALMON_FILLET, S::CAMPFIRE, {{I::FISH_RARE, 1}}, I::SALMON_FILLET).takes(40),
    craft(R::FISH_PAN, S::CAMPFIRE, {{I::FISH_MEDIUM, 1}, {I::FISH_LARGE, 1}, {I::EGG, 1}},
          I::FISH_PAN).takes(50),
    craft(R::SUSHI, S::CAMPFIRE, {{I::FISH_RARE, 1}, {I::WHEAT, 1}}, I::SUSHI).takes(45),
    craft(R::COOKED_CRAB, S::CAMPFIRE, {{I::CRAB, 2}}, I::COOKED_CRAB).takes(30),
    craft(R::VEGETABLE_SOUP, S::CAMPFIRE, {{I::CARROT, 2}, {I::POTATO, 2}, {I::WHEAT, 1}},
          I::VEGETABLE_SOUP).takes(60),
    craft(R::FRIED_EGG, S::CAMPFIRE, {{I::EGG, 1}}, I::FRIED_EGG).takes(15),
    craft(R::SCRAMBLED_EGGS, S::CAMPFIRE, {{I::EGG, 3}}, I::SCRAMBLED_EGGS).takes(20),
    craft(R::CHEESE, S::CAMPFIRE, {{I::MILK, 4}}, I::CHEESE).takes(40),
    craft(R::SHEEP_CHEESE, S::CAMPFIRE, {{I::SHEEP_MILK, 3}}, I::SHEEP_CHEESE).takes(35),
    craft(R::SHEEP_YOGURT, S::CAMPFIRE, {{I::SHEEP_MILK, 2}}, I::SHEEP_YOGURT).takes(25),
    craft(R::SHEEP_BUTTER, S::CAMPFIRE, {{I::SHEEP_MILK, 2}}, I::SHEEP_BUTTER).takes(20),
    craft(R::HONEY_BREAD, S::CAMPFIRE, {{I::HONEY, 1}, {I::FLOUR, 1}}, I::HONEY_BREAD).takes(25),
    craft(R::HONEY_CAKE, S::CAMPFIRE, {{I::HONEY, 2}, {I::FLOUR, 2}, {I::EGG, 2}, {I::MILK, 1}},
          I::HONEY_CAKE).takes(50),
    craft(R::HONEY_TEA, S::CAMPFIRE, {{I::HONEY, 1}, {I::BERRY, 3}}, I::HONEY_TEA).takes(20),
    craft(R::SHEEP_QUICHE, S::CAMPFIRE, {{I::SHEEP_CHEESE, 1}, {I::EGG, 2}, {I::FLOUR, 1}},
          I::SHEEP_QUICHE).takes(40),
    craft(R::MILK_SOUP, S::CAMPFIRE, {{I::MILK, 2}, {I::WHEAT, 1}}, I::MILK_SOUP).takes(35),
    craft(R::PANCAKES, S::CAMPFIRE, {{I::EGG, 2}, {I::FLOUR, 1}, {I::MILK, 1}}, I::PANCAKES).takes(45),
    craft(R::FARMER_BREAKFAST, S::CAMPFIRE, {{I::EGG, 3}, {I::POTATO, 2}, {I::MILK, 1}},
          I::FARMER_BREAKFAST).takes(60),
    craft(R::CAKE, S::CAMPFIRE, {{I::EGG, 4}, {I::FLOUR, 3}, {I::MILK, 3}}, I::CAKE).takes(90),
    craft(R::NOODLES, S::CAMPFIRE, {{I::FLOUR, 2}, {I::EGG, 1}}, I::NOODLES).takes(35),
    craft(R::POTATO_DUMPLING, S::CAMPFIRE, {{I::FLOUR, 1}, {I::POTATO, 2}}, I::POTATO_DUMPLING).takes(30),
    craft(R::PIZZA, S::CAMPFIRE, {{I::FLOUR, 2}, {I::CHEESE, 1}, {I::EGG, 1}}, I::PIZZA).takes(50),
    craft(R::PRETZEL, S::CAMPFIRE, {{I::FLOUR, 1}}, I::PRETZEL).takes(20),
    craft(R::MUSHROOM_SOUP, S::CAMPFIRE, {{I::MUSHROOM_BOLETE, 2}, {I::POTATO, 1}},
          I::MUSHROOM_SOUP).takes(35),
    craft(R::MUSHROOM_RISOTTO, S::CAMPFIRE, {{I::MUSHROOM_CHANTERELLE, 2}, {I::WHEAT, 2}, {I::MILK, 1}},
          I::MUSHROOM_RISOTTO).takes(45),
    craft(R::ROAST_BEAR, S::CAMPFIRE, {{I::BEAR_MEAT, 1}, {I::GARLIC, 1}}, I::ROAST_BEAR).takes(60),
    craft(R::BEAR_STEW, S::CAMPFIRE, {{I::BEAR_MEAT, 2}, {I::POTATO, 2}, {I::ONION, 1}, {I::LEEK, 1}},
          I::BEAR_STEW).takes(80),
    craft(R::ROAST_BEAVER, S::CAMPFIRE, {{I::BEAVER_MEAT, 1}, {I::ONION, 1}}, I::ROAST_BEAVER).takes(35),
    craft(R::BEAVER_PIE, S::CAMPFIRE, {{I::BEAVER_MEAT, 1}, {I::FLOUR, 2}, {I::EGG, 1}, {I::LEEK, 1}},
          I::BEAVER_PIE).takes(55),
    craft(R::SCHNITZEL, S::CAMPFIRE, {{I::PORK, 2}, {I::FLOUR, 1}, {I::EGG, 1}}, I::SCHNITZEL).takes(35),
    craft(R::BRATWURST, S::CAMPFIRE, {{I::PORK, 2}, {I::FIBER, 1}}, I::BRATWURST).takes(30),
    craft(R::PORK_STEW, S::CAMPFIRE, {{I::PORK, 3}, {I::POTATO, 2}, {I::CARROT, 1}}, I::PORK_STEW).takes(55),
    craft(R::FRUIT_PIE, S::CAMPFIRE, {{I::APPLE, 2}, {I::FLOUR, 2}, {I::EGG, 1}}, I::FRUIT_PIE).takes(60),
    craft(R::JAM, S::CAMPFIRE, {{I::CHERRY, 3}}, I::JAM).takes(40),
    craft(R::COMPOTE, S::CAMPFIRE, {{I::PLUM, 2}, {I::PEAR, 1}}, I::COMPOTE).takes(50),
    craft(R::FRUIT_SALAD, S::CAMPFIRE, {{I::APPLE, 1}, {I::PEAR, 1}, {I::CHERRY, 1}, {I::PLUM, 1}},
          I::FRUIT_SALAD).takes(35),
    build(R::BUILD_ROASTERY, S::HAND, {{I::STONE, 12}, {I::PLANK, 6}, {I::COPPER_INGOT, 2}},
          O::ROASTERY, I::STONE, I::BUILDING_ROASTERY),
    build(R::BUILD_JEWELRY_BENCH, S::WORKBENCH, {{I::PLANK, 8}, {I::STONE_BRICK, 4}, {I::COPPER_INGOT, 3}, {I::GOLD_INGOT, 1}},
          O::JEWELRY_BENCH, I::PLANK, I::BUILDING_JEWELRY).outputs(1),
    craft(R::ROASTED_COFFEE, S::ROASTERY, {{I::COFFEE_BEAN, 3}}, I::ROASTED_COFFEE).takes(45),
    craft(R::CHOCOLATE, S::ROASTERY, {{I::COFFEE_BEAN, 2}, {I::MILK, 1}}, I::CHOCOLATE).takes(60),
    build(R::BUILD_CHEST, S::WORKBENCH, {{I::PLANK, 6}, {I::STONE, 4}},
          O::CHEST, I::PLANK, I::BUILDING_CHEST),
    craft(R::TRAP, S::WORKBENCH, {{I::WOOD, 4}, {I::FIBER, 2}}, I::TRAP),
    craft(R::FISHING_ROD, S::WORKBENCH, {{I::WOOD, 4}, {I::FIBER, 3}}, I::FISHING_ROD),
    craft(R::COPPER_ROD, S::WORKBENCH, {{I::BIRCH_WOOD, 3}, {I::COPPER_INGOT, 2}, {I::FIBER, 2}},
          I::COPPER_ROD),
    craft(R::BRASS_ROD, S::WORKBENCH, {{I::MAPLE_WOOD, 3}, {I::BRASS_INGOT, 2}, {I::FIBER, 2}}, I::BRASS_ROD),
    craft(R::SILVER_ROD, S::WORKBENCH, {{I::WILLOW_WOOD, 3}, {I::SILVER_INGOT, 2}, {I::FIBER, 2}},
          I::SILVER_ROD),
    craft(R::GOLD_ROD, S::WORKBENCH, {{I::OAK_WOOD, 3}, {I::GOLD_INGOT, 2}, {I::FIBER, 2}}, I::GOLD_ROD),
    craft(R::COPPER_AXE, S::WORKBENCH, {{I::COPPER_INGOT, 3}, {I::BIRCH_WOOD, 2}}, I::COPPER_AXE),
    craft(R::BRASS_AXE, S::WORKBENCH, {{I::BRASS_INGOT, 3}, {I::MAPLE_WOOD, 2}}, I::BRASS_AXE),
    craft(R::SILVER_AXE, S::WORKBENCH, {{I::SILVER_INGOT, 3}, {I::WILLOW_WOOD, 2}}, I::SILVER_AXE),
    craft(R::GOLD_AXE, S::WORKBENCH, {{I::GOLD_INGOT, 3}, {I::OAK_WOOD, 2}}, I::GOLD_AXE),
    craft(R::COPPER_PICKAXE, S::WORKBENCH, {{I::COPPER_INGOT, 3}, {I::BIRCH_WOOD, 2}}, I::COPPER_PICKAXE),
    craft(R::BRASS_PICKAXE, S::WORKBENCH, {{I::BRASS_INGOT, 3}, {I::MAPLE_WOOD, 2}}, I::BRASS_PICKAXE),
    craft(R::SILVER_PICKAXE, S::WORKBENCH, {{I::SILVER_INGOT, 3}, {I::WILLOW_WOOD, 2}}, I::SILVER_PICKAXE),
    craft(R::GOLD_PICKAXE, S::WORKBENCH, {{I::GOLD_INGOT, 3}, {I::OAK_WOOD, 2}}, I::GOLD_PICKAXE),
    craft(R::COPPER_HAMMER, S::WORKBENCH, {{I::COPPER_INGOT, 3}, {I::BIRCH_WOOD, 2}}, I::COPPER_HAMMER),
    craft(R::BRASS_HAMMER, S::WORKBENCH, {{I::BRASS_INGOT, 3}, {I::MAPLE_WOOD, 2}}, I::BRASS_HAMMER),
    craft(R::SILVER_HAMMER, S::WORKBENCH, {{I::SILVER_INGOT, 3}, {I::WILLOW_WOOD, 2}}, I::SILVER_HAMMER),
    craft(R::GOLD_HAMMER, S::WORKBENCH, {{I::GOLD_INGOT, 3}, {I::OAK_WOOD, 2}}, I::GOLD_HAMMER),
    craft(R::COPPER_HOE, S::WORKBENCH, {{I::COPPER_INGOT, 2}, {I::BIRCH_WOOD, 2}}, I::COPPER_HOE),
    craft(R::BRASS_HOE, S::WORKBENCH, {{I::BRASS_INGOT, 2}, {I::MAPLE_WOOD, 2}}, I::BRASS_HOE),
    craft(R::SILVER_HOE, S::WORKBENCH, {{I::SILVER_INGOT, 2}, {I::WILLOW_WOOD, 2}}, I::SILVER_HOE),
    craft(R::GOLD_HOE, S::WORKBENCH, {{I::GOLD_INGOT, 2}, {I::OAK_WOOD, 2}}, I::GOLD_HOE),
    craft(R::COPPER_SCYTHE, S::WORKBENCH, {{I::COPPER_INGOT, 3}, {I::BIRCH_WOOD, 2}}, I::COPPER_SCYTHE),
    craft(R::BRASS_SCYTHE, S::WORKBENCH, {{I::BRASS_INGOT, 3}, {I::MAPLE_WOOD, 2}}, I::BRASS_SCYTHE),
    craft(R::SILVER_SCYTHE, S::WORKBENCH, {{I::SILVER_INGOT, 2}, {I::WILLOW_WOOD, 2}}, I::SILVER_SCYTHE),
    craft(R::GOLD_SCYTHE, S::WORKBENCH, {{I::GOLD_INGOT, 2}, {I::OAK_WOOD, 2}}, I::GOLD_SCYTHE),
    craft(R::ROPE_TEXTILE, S::TEXTILE, {{I::FIBER, 5}}, I::ROPE),
    craft(R::LINEN_FABRIC, S::TEXTILE, {{I::FIBER, 4}}, I::LINEN_FABRIC, 2),
    craft(R::SHIRT, S::TEXTILE, {{I::LINEN_FABRIC, 3}}, I::SHIRT),
    craft(R::PANTS, S::TEXTILE, {{I::LINEN_FABRIC, 4}}, I::PANTS),
    craft(R::HAT, S::TEXTILE, {{I::LINEN_FABRIC, 2}}, I::HAT),
    craft(R::BOOTS, S::TEXTILE, {{I::LINEN_FABRIC, 2}, {I::RABBIT_FUR, 1}}, I::BOOTS),
    craft(R::WOOL_HAT, S::TEXTILE, {{I::WOOL, 3}}, I::WOOL_HAT).takes(20),
    craft(R::WOOL_VEST, S::TEXTILE, {{I::WOOL, 4}, {I::LINEN_FABRIC, 1}}, I::WOOL_VEST).takes(25),
    craft(R::WOOL_PANTS, S::TEXTILE, {{I::WOOL, 4}}, I::WOOL_PANTS).takes(25),
    craft(R::WOOL_GLOVES, S::TEXTILE, {{I::WOOL, 2}}, I::WOOL_GLOVES).takes(15),
    craft(R::WOOL_SCARF, S::TEXTILE, {{I::WOOL, 3}}, I::WOOL_SCARF).takes(18),
    craft(R::WOOL_SOCKS, S::TEXTILE, {{I::WOOL, 2}}, I::WOOL_SOCKS).takes(12),
    craft(R::ICE_SKATES, S::TEXTILE, {{I::IRON_INGOT, 2}, {I::LINEN_FABRIC, 1}, {I::ROPE, 1}},
          I::ICE_SKATES).takes(15),
    craft(R::FUR_VEST, S::TEXTILE, {{I::RABBIT_FUR, 3}, {I::FIBER, 2}}, I::FUR_VEST),
    craft(R::LEATHER_BRACER, S::TEXTILE, {{I::LINEN_FABRIC, 2}, {I::RABBIT_FUR, 1}}, I::LEATHER_BRACER),
    craft(R::COPPER_BRACER, S::BLACKSMITH, {{I::COPPER_INGOT, 2}, {I::LINEN_FABRIC, 1}},
          I::COPPER_BRACER).itemNamed(),
    craft(R::IRON_BRACER, S::BLACKSMITH, {{I::IRON_INGOT, 2}, {I::LINEN_FABRIC, 1}},
          I::IRON_BRACER).itemNamed(),
    craft(R::LEATHER_GLOVES, S::TEXTILE, {{I::LINEN_FABRIC, 2}, {I::RABBIT_FUR, 1}}, I::LEATHER_GLOVES),
    craft(R::BEAR_COAT, S::TEXTILE, {{I::BEAR_FUR, 3}, {I::LINEN_FABRIC, 2}, {I::FIBER, 2}}, I::BEAR_COAT),
    craft(R::BEAR_HAT, S::TEXTILE, {{I::BEAR_FUR, 2}, {I::FIBER, 1}}, I::BEAR_HAT),
    craft(R::BEAR_PANTS, S::TEXTILE, {{I::BEAR_FUR, 2}, {I::LINEN_FABRIC, 2}}, I::BEAR_PANTS),
    craft(R::BEAR_BOOTS, S::TEXTILE, {{I::BEAR_FUR, 2}, {I::LINEN_FABRIC, 1}}, I::BEAR_BOOTS),
    craft(R::BEAR_GLOVES, S::TEXTILE, {{I::BEAR_FUR, 2}, {I::LINEN_FABRIC, 1}}, I::BEAR_GLOVES),
    craft(R::BEAR_TOOTH_NECKLACE, S::TEXTILE, {{I::BEAR_TOOTH, 3}, {I::FIBER, 2}}, I::BEAR_TOOTH_NECKLACE),
    craft(R::BEAVER_HAT, S::TEXTILE, {{I::BEAVER_FUR, 2}, {I::BEAVER_TAIL, 1}}, I::BEAVER_HAT),
    craft(R::BEAVER_SCARF, S::TEXTILE, {{I::BEAVER_FUR, 2}, {I::FIBER, 3}}, I::BEAVER_SCARF),
    craft(R::BEAVER_GLOVES, S::TEXTILE, {{I::BEAVER_FUR, 2}, {I::LINEN_FABRIC, 1}}, I::BEAVER_GLOVES),
    craft(R::BEAVER_PANTS, S::TEXTILE, {{I::BEAVER_FUR, 3}, {I::LINEN_FABRIC, 2}}, I::BEAVER_PANTS),
    craft(R::BEAVER_BOOTS, S::TEXTILE, {{I::BEAVER_FUR, 2}, {I::ROPE, 1}}, I::BEAVER_BOOTS),
    craft(R::DEER_VEST, S::TEXTILE, {{I::DEER_HIDE, 3}, {I::ROPE, 2}}, I::DEER_VEST).takes(45),
    craft(R::DEER_HAT, S::TEXTILE, {{I::DEER_HIDE, 2}, {I::ROPE, 1}}, I::DEER_HAT).takes(30),
    craft(R::DEER_PANTS, S::TEXTILE, {{I::DEER_HIDE, 3}, {I::LINEN_FABRIC, 1}}, I::DEER_PANTS).takes(45),
    craft(R::DEER_GLOVES, S::TEXTILE, {{I::DEER_HIDE, 2}, {I::ROPE, 1}}, I::DEER_GLOVES).takes(30),
    craft(R::DEER_BOOTS, S::TEXTILE, {{I::DEER_HIDE, 2}, {I::ROPE, 1}}, I::DEER_BOOTS).takes(30),
    craft(R::IRON_GAUNTLETS, S::BLACKSMITH, {{I::IRON_INGOT, 2}, {I::LINEN_FABRIC, 1}},
          I::IRON_GAUNTLETS).itemNamed(),
    craft(R::WOODEN_BUCKLER, S::CARPENTER, {{I::PLANK, 4}, {I::ROPE, 1}}, I::WOODEN_BUCKLER),
    craft(R::COPPER_BUCKLER, S::BLACKSMITH, {{I::COPPER_INGOT, 2}, {I::PLANK, 2}}, I::COPPER_BUCKLER),
    craft(R::IRON_BUCKLER, S::BLACKSMITH, {{I::IRON_INGOT, 2}, {I::PLANK, 2}}, I::IRON_BUCKLER).itemNamed(),
    craft(R::STONE_BRICK, S::FURNACE, {{I::STONE, 3}}, I::STONE_BRICK, 2),
    craft(R::COAL, S::FURNACE, {{I::WOOD, 5}, {I::FLINT, 1}}, I::COAL, 3),
    craft(R::COPPER_INGOT, S::FURNACE, {{I::COPPER_ORE, 3}, {I::COAL, 2}}, I::COPPER_INGOT, 2),
    craft(R::BRASS_INGOT, S::FURNACE, {{I::COPPER_INGOT, 2}, {I::FLINT, 3}}, I::BRASS_INGOT, 2),
    craft(R::SILVER_INGOT, S::FURNACE, {{I::SILVER_ORE, 3}, {I::COAL, 2}}, I::SILVER_INGOT, 2),
    craft(R::GOLD_INGOT, S::FURNACE, {{I::GOLD_ORE, 3}, {I::COAL, 3}}, I::GOLD_INGOT, 2),
    craft(R::IRON_INGOT, S::FURNACE, {{I::IRON_ORE, 2}}, I::IRON_INGOT).takes(35),
};

// Quest list: unlocked by completed quests.
constexpr Row kQuestRows[] = {
    craft(R::AMBER_PENDANT_QUEST, S::JEWELRY_BENCH, {{I::FIR_CONE, 3}, {I::COPPER_INGOT, 1}, {I::ROPE, 1}},
          I::AMBER_PENDANT).needsQuests(10).itemNamed(),
    craft(R::COPPER_NECKLACE_QUEST, S::JEWELRY_BENCH, {{I::COPPER_INGOT, 2}, {I::ROPE, 1}},
          I::COPPER_NECKLACE).needsQuests(10),
    craft(R::LUCKY_CHARM_QUEST, S::JEWELRY_BENCH, {{I::RABBIT_FUR, 2}, {I::GOLD_INGOT, 1}, {I::ROPE, 1}},
          I::LUCKY_CHARM).needsQuests(25).itemNamed(),
    craft(R::SILVER_NECKLACE_QUEST, S::JEWELRY_BENCH, {{I::SILVER_INGOT, 2}, {I::ROPE, 1}},
          I::SILVER_NECKLACE).needsQuests(25),
    craft(R::GOLD_NECKLACE_QUEST, S::JEWELRY_BENCH, {{I::GOLD_INGOT, 2}, {I::ROPE, 1}},
          I::GOLD_NECKLACE).needsQuests(50).itemNamed(),
    craft(R::ANTLER_PENDANT, S::JEWELRY_BENCH, {{I::ANTLER, 1}, {I::ROPE, 1}, {I::COPPER_INGOT, 1}},
          I::ANTLER_PENDANT).takes(40),
    craft(R::TUSK_RING, S::JEWELRY_BENCH, {{I::TUSK, 1}, {I::COPPER_INGOT, 1}}, I::TUSK_RING).takes(35),
};

// Wood merchant list.
constexpr Row kWoodRows[] = {
    build(R::BUILD_TORCH, S::WORKBENCH, {{I::WOOD, 2}, {I::FIBER, 3}}, O::TORCH, I::STONE, I::BUILDING_TORCH),
    build(R::BUILD_BONFIRE, S::WORKBENCH, {{I::WOOD, 4}, {I::STONE, 6}},
          O::BONFIRE, I::STONE, I::BUILDING_BONFIRE),
    build(R::BUILD_LANTERN_IRON, S::WORKBENCH, {{I::IRON_INGOT, 3}, {I::GLASS_VIAL, 1}, {I::STONE_BRICK, 4}},
          O::LANTERN_IRON, I::STONE, I::BUILDING_LANTERN_IRON),
    build(R::BUILD_LANTERN_GOLD, S::WORKBENCH, {{I::GOLD_INGOT, 2}, {I::GLASS_VIAL, 2}, {I::STONE_BRICK, 6}},
          O::LANTERN_GOLD, I::STONE, I::BUILDING_LANTERN_GOLD),
};

// Jeweler list.
constexpr Row kJewelerRows[] = {
    craft(R::COPPER_RING, S::JEWELRY_BENCH, {{I::COPPER_INGOT, 1}, {I::ROPE, 1}}, I::COPPER_RING),
    craft(R::SILVER_RING, S::JEWELRY_BENCH, {{I::SILVER_INGOT, 1}, {I::ROPE, 1}}, I::SILVER_RING),
    craft(R::GOLD_RING, S::JEWELRY_BENCH, {{I::GOLD_INGOT, 1}, {I::ROPE, 1}}, I::GOLD_RING).itemNamed(),
    craft(R::RUBY_RING, S::JEWELRY_BENCH, {{I::RUBY, 1}, {I::GOLD_INGOT, 1}, {I::ROPE, 1}},
          I::RUBY_RING).itemNamed(),
    craft(R::SAPPHIRE_RING, S::JEWELRY_BENCH, {{I::SAPPHIRE, 1}, {I::GOLD_INGOT, 1}, {I::ROPE, 1}},
          I::SAPPHIRE_RING),
    craft(R::EMERALD_RING, S::JEWELRY_BENCH, {{I::EMERALD, 1}, {I::GOLD_INGOT, 1}, {I::ROPE, 1}},
          I::EMERALD_RING).itemNamed(),
    craft(R::LEATHER_BRACER_JEWELER, S::JEWELRY_BENCH, {{I::LINEN_FABRIC, 2}, {I::RABBIT_FUR, 1}},
          I::LEATHER_BRACER),
    craft(R::COPPER_BRACER_JEWELER, S::JEWELRY_BENCH, {{I::COPPER_INGOT, 2}, {I::LINEN_FABRIC, 1}},
          I::COPPER_BRACER).itemNamed(),
    craft(R::IRON_BRACER_JEWELER, S::JEWELRY_BENCH, {{I::IRON_INGOT, 2}, {I::LINEN_FABRIC, 1}},
          I::IRON_BRACER).itemNamed(),
    craft(R::COPPER_NECKLACE_JEWELER, S::JEWELRY_BENCH, {{I::COPPER_INGOT, 2}, {I::ROPE, 1}},
          I::COPPER_NECKLACE),
    craft(R::SILVER_NECKLACE_JEWELER, S::JEWELRY_BENCH, {{I::SILVER_INGOT, 2}, {I::ROPE, 1}},
          I::SILVER_NECKLACE),
    craft(R::GOLD_NECKLACE_JEWELER, S::JEWELRY_BENCH, {{I::GOLD_INGOT, 2}, {I::ROPE, 1}},
          I::GOLD_NECKLACE).itemNamed(),
    craft(R::AMBER_PENDANT_JEWELER, S::JEWELRY_BENCH, {{I::FIR_CONE, 3}, {I::COPPER_INGOT, 1}, {I::ROPE, 1}},
          I::AMBER_PENDANT).itemNamed(),
    craft(R::LUCKY_CHARM_JEWELER, S::JEWELRY_BENCH, {{I::RABBIT_FUR, 2}, {I::GOLD_INGOT, 1}, {I::ROPE, 1}},
          I::LUCKY_CHARM).itemNamed(),
};

// General shop list.
constexpr Row kShopRows[] = {
    build(R::BUILD_WELL, S::WORKBENCH, {{I::STONE_BRICK, 100}, {I::PLANK, 20}, {I::ROPE, 30}},
          O::WELL, I::STONE_BRICK, I::BUILDING_WELL).freeOfCharge(),
    craft(R::SOUP_SHOP, S::CAMPFIRE, {{I::CARROT, 2}, {I::POTATO, 1}, {I::WHEAT, 1}},
          I::SOUP).named(Name::SOUP),
    craft(R::COPPER_WATERING_CAN, S::WORKBENCH, {{I::COPPER_INGOT, 3}, {I::STONE_BRICK, 2}},
          I::COPPER_WATERING_CAN).itemNamed(),
    craft(R::BRASS_WATERING_CAN, S::WORKBENCH, {{I::BRASS_INGOT, 3}, {I::STONE_BRICK, 2}},
          I::BRASS_WATERING_CAN).itemNamed(),
    craft(R::SILVER_WATERING_CAN, S::WORKBENCH, {{I::SILVER_INGOT, 3}, {I::STONE_BRICK, 2}},
          I::SILVER_WATERING_CAN).itemNamed(),
    craft(R::GOLD_WATERING_CAN, S::WORKBENCH, {{I::GOLD_INGOT, 3}, {I::STONE_BRICK, 2}},
          I::GOLD_WATERING_CAN).itemNamed(),
    craft(R::COPPER_SWORD, S::BLACKSMITH, {{I::COPPER_INGOT, 4}, {I::BIRCH_WOOD, 2}, {I::FIBER, 1}},
          I::COPPER_SWORD),
    craft(R::COPPER_BOW, S::BLACKSMITH, {{I::COPPER_INGOT, 3}, {I::BIRCH_WOOD, 3}, {I::FIBER, 4}},
          I::COPPER_BOW),
    craft(R::BRASS_SWORD, S::BLACKSMITH, {{I::BRASS_INGOT, 3}, {I::COPPER_INGOT, 2}, {I::MAPLE_WOOD, 2}},
          I::BRASS_SWORD),
    craft(R::BRASS_BOW, S::BLACKSMITH, {{I::BRASS_INGOT, 2}, {I::COPPER_INGOT, 2}, {I::FIBER, 5}},
          I::BRASS_BOW),
    craft(R::SILVER_SWORD, S::BLACKSMITH, {{I::SILVER_INGOT, 3}, {I::COPPER_INGOT, 2}, {I::WILLOW_WOOD, 2}},
          I::SILVER_SWORD),
    craft(R::SILVER_BOW, S::BLACKSMITH, {{I::SILVER_INGOT, 2}, {I::COPPER_INGOT, 2}, {I::FIBER, 5}},
          I::SILVER_BOW),
    craft(R::GOLD_SWORD, S::BLACKSMITH, {{I::GOLD_INGOT, 3}, {I::SILVER_INGOT, 2}, {I::OAK_WOOD, 2}},
          I::GOLD_SWORD),
    craft(R::GOLD_BOW, S::BLACKSMITH, {{I::GOLD_INGOT, 2}, {I::SILVER_INGOT, 2}, {I::FIBER, 6}}, I::GOLD_BOW),
    build(R::BUILD_CHICKEN_COOP, S::WORKBENCH, {{I::PLANK, 80}, {I::STONE, 100}, {I::IRON_INGOT, 50}},
          O::CHICKEN_COOP, I::STONE, I::BUILDING_CHICKEN_COOP).freeOfCharge(),
    build(R::BUILD_COW_BARN, S::WORKBENCH, {{I::PLANK, 120}, {I::STONE, 150}, {I::IRON_INGOT, 80}},
          O::COW_BARN, I::STONE, I::BUILDING_COW_BARN).freeOfCharge(),
    build(R::BUILD_PIG_BARN, S::WORKBENCH, {{I::PLANK, 80}, {I::STONE, 100}, {I::IRON_INGOT, 50}},
          O::PIG_BARN, I::STONE, I::BUILDING_PIG_BARN).freeOfCharge(),
    build(R::BUILD_SHEEP_PEN, S::WORKBENCH, {{I::PLANK, 100}, {I::STONE, 120}, {I::IRON_INGOT, 60}},
          O::SHEEP_PEN, I::STONE, I::BUILDING_SHEEP_PEN).freeOfCharge(),
    build(R::BUILD_HORSE_STABLE, S::WORKBENCH, {{I::PLANK, 150}, {I::STONE, 180}, {I::IRON_INGOT, 100}},
          O::HORSE_STABLE, I::STONE, I::BUILDING_HORSE_STABLE).freeOfCharge(),
    build(R::BUILD_FISH_TRAP_SALMON, S::WORKBENCH, {{I::PLANK, 10}, {I::ROPE, 5}, {I::FIBER, 15}},
          O::FISH_TRAP_SALMON, I::BUILDING_FISH_TRAP_SALMON, I::BUILDING_FISH_TRAP_SALMON),
    build(R::BUILD_FISH_TRAP_CRAB, S::WORKBENCH, {{I::PLANK, 8}, {I::ROPE, 4}, {I::FIBER, 12}},
          O::FISH_TRAP_CRAB, I::BUILDING_FISH_TRAP_CRAB, I::BUILDING_FISH_TRAP_CRAB),
    craft(R::DOCK_PLANK, S::WORKBENCH, {{I::PLANK, 4}, {I::ROPE, 1}},
          I::DOCK_PLANK, 2).named(Name::DOCK_PLANK_PAIR),
    craft(R::SPRINKLER, S::WORKBENCH, {{I::PLANK, 10}, {I::STONE, 5}, {I::ROPE, 2}}, I::SPRINKLER).takes(15),
    craft(R::COPPER_SPRINKLER, S::WORKBENCH, {{I::COPPER_INGOT, 8}, {I::PLANK, 5}, {I::ROPE, 3}},
          I::COPPER_SPRINKLER).takes(20),
    craft(R::SILVER_SPRINKLER, S::BLACKSMITH, {{I::SILVER_INGOT, 10}, {I::PLANK, 8}, {I::ROPE, 5}},
          I::SILVER_SPRINKLER).takes(25),
    craft(R::BRASS_SPRINKLER, S::BLACKSMITH, {{I::BRASS_INGOT, 12}, {I::PLANK, 10}, {I::IRON_INGOT, 5}},
          I::BRASS_SPRINKLER).takes(30),
    craft(R::GOLD_SPRINKLER, S::BLACKSMITH, {{I::GOLD_INGOT, 15}, {I::PLANK, 12}, {I::IRON_INGOT, 8}},
          I::GOLD_SPRINKLER).takes(35),
    build(R::BUILD_TELEPORTER, S::WORKBENCH, {{I::STONE_BRICK, 20}, {I::GOLD_INGOT, 20}},
          O::TELEPORTER, I::TELEPORTER, I::TELEPORTER),
    craft(R::BEAR_TRAP, S::BLACKSMITH, {{I::IRON_INGOT, 5}, {I::ROPE, 3}, {I::PLANK, 4}},
          I::BEAR_TRAP).takes(15),
    build(R::BUILD_ALCHEMY_BENCH, S::WORKBENCH, {{I::STONE_BRICK, 50}, {I::COPPER_INGOT, 10}, {I::PLANK, 20}},
          O::ALCHEMY_BENCH, I::STONE_BRICK, I::BUILDING_ALCHEMY).freeOfCharge(),
    craft(R::GLASS_VIAL, S::ALCHEMY_BENCH, {{I::STONE, 2}, {I::COAL, 1}}, I::GLASS_VIAL, 3).takes(8),
    craft(R::POTION_SPEED, S::ALCHEMY_BENCH, {{I::GLASS_VIAL, 1}, {I::BERRY, 2}, {I::FLOWER_SEED, 1}},
          I::POTION_SPEED).takes(12),
    craft(R::POTION_STRENGTH, S::ALCHEMY_BENCH, {{I::GLASS_VIAL, 1}, {I::BERRY, 2}, {I::WOLF_MEAT, 1}},
          I::POTION_STRENGTH).takes(12),
    craft(R::POTION_LUCK, S::ALCHEMY_BENCH, {{I::GLASS_VIAL, 1}, {I::BERRY, 2}, {I::FIR_CONE, 1}},
          I::POTION_LUCK).takes(12),
    craft(R::POTION_DEFENSE, S::ALCHEMY_BENCH, {{I::GLASS_VIAL, 1}, {I::BERRY, 2}, {I::STONE_BRICK, 1}},
          I::POTION_DEFENSE).takes(12),
    craft(R::POTION_GATHER, S::ALCHEMY_BENCH, {{I::GLASS_VIAL, 1}, {I::CARROT, 1}, {I::POTATO, 1}, {I::WHEAT, 1}},
          I::POTION_GATHER).takes(15),
    craft(R::POTION_REGEN, S::ALCHEMY_BENCH, {{I::GLASS_VIAL, 1}, {I::BERRY, 3}, {I::FIBER, 2}},
          I::POTION_REGEN).takes(15),
    craft(R::FENCE, S::WORKBENCH, {{I::PLANK, 3}, {I::STONE, 1}}, I::FENCE, 2).takes(5),
    craft(R::FENCE_CORNER, S::WORKBENCH, {{I::PLANK, 4}, {I::STONE, 2}}, I::FENCE_CORNER).takes(5),
    craft(R::GATE, S::WORKBENCH, {{I::PLANK, 5}, {I::STONE, 2}, {I::IRON_INGOT, 1}}, I::GATE).takes(8),
    craft(R::WALL_BRICK, S::WORKBENCH, {{I::STONE_BRICK, 6}, {I::STONE, 4}}, I::WALL_BRICK, 2).takes(8),
    craft(R::WALL_IRON, S::BLACKSMITH, {{I::IRON_INGOT, 8}, {I::STONE_BRICK, 4}, {I::COAL, 3}},
          I::WALL_IRON).takes(25),
    craft(R::WALL_GATE, S::WORKBENCH, {{I::STONE_BRICK, 4}, {I::PLANK, 8}, {I::IRON_INGOT, 2}},
          I::WALL_GATE).takes(12),
    craft(R::TESLA_COIL, S::BLACKSMITH, {{I::COPPER_INGOT, 12}, {I::IRON_INGOT, 6}, {I::STONE_BRICK, 8}},
          I::TESLA_COIL).takes(30),
    craft(R::TESLA_COIL_2, S::BLACKSMITH, {{I::SILVER_INGOT, 10}, {I::COPPER_INGOT, 16}, {I::IRON_INGOT, 10}},
          I::TESLA_COIL_2).takes(45),
    craft(R::TESLA_COIL_3, S::BLACKSMITH, {{I::GOLD_INGOT, 8}, {I::SILVER_INGOT, 14}, {I::IRON_INGOT, 16}},
          I::TESLA_COIL_3).takes(60),
    craft(R::HOUSE, S::WORKBENCH, {{I::STONE_BRICK, 100}, {I::PLANK, 250}},
          I::HOUSE).takes(120).named(Name::BUILD, I::HOUSE),
    build(R::BUILD_BEE_HIVE, S::WORKBENCH, {{I::PLANK, 30}, {I::STONE_BRICK, 20}, {I::LINEN_FABRIC, 10}},
          O::BEE_HIVE, I::STONE_BRICK, I::BUILDING_BEE_HIVE).freeOfCharge(),
    build(R::BUILD_SOCKET_BENCH, S::WORKBENCH, {{I::STONE_BRICK, 20}, {I::COPPER_INGOT, 10}, {I::GOLD_INGOT, 5}},
          O::SOCKET_BENCH, I::STONE_BRICK, I::BUILDING_SOCKET_BENCH).freeOfCharge(),
    build(R::BUILD_WINDMILL, S::WORKBENCH, {{I::PLANK, 25}, {I::STONE_BRICK, 30}, {I::LINEN_FABRIC, 12}, {I::IRON_INGOT, 6}},
          O::WINDMILL, I::STONE_BRICK, I::BUILDING_WINDMILL).freeOfCharge(),
    craft(R::FURNITURE_TABLE, S::WORKBENCH, {{I::PLANK, 8}, {I::IRON_INGOT, 2}},
          I::FURNITURE_TABLE).takes(30),
    craft(R::FURNITURE_CHAIR, S::WORKBENCH, {{I::PLANK, 4}, {I::FIBER, 6}}, I::FURNITURE_CHAIR).takes(25),
    craft(R::FURNITURE_BED, S::WORKBENCH, {{I::PLANK, 10}, {I::LINEN_FABRIC, 6}, {I::WOOL, 4}},
          I::FURNITURE_BED).takes(45),
    craft(R::FURNITURE_BOOKSHELF, S::WORKBENCH, {{I::PLANK, 12}, {I::IRON_INGOT, 2}},
          I::FURNITURE_BOOKSHELF).takes(35),
    craft(R::FURNITURE_RUG, S::WORKBENCH, {{I::WOOL, 8}, {I::LINEN_FABRIC, 4}}, I::FURNITURE_RUG).takes(30),
    craft(R::FURNITURE_LAMP, S::WORKBENCH, {{I::COPPER_INGOT, 3}, {I::COAL, 5}}, I::FURNITURE_LAMP).takes(25),
    craft(R::FURNITURE_WARDROBE, S::WORKBENCH, {{I::PLANK, 14}, {I::IRON_INGOT, 3}, {I::LINEN_FABRIC, 2}},
          I::FURNITURE_WARDROBE).takes(40),
    craft(R::FURNITURE_STOVE, S::WORKBENCH, {{I::STONE_BRICK, 10}, {I::IRON_INGOT, 4}, {I::COAL, 8}},
          I::FURNITURE_STOVE).takes(35),
};

// Converts a table row into the run-time recipe. One of the two maker functions creates the recipe
// from the ingredients, and the lines after it write the row's own values on top. That order
// matters: id, count, time and names set here are meant to win over whatever the maker filled in.
CraftingRecipe toRecipe(const Row& row) {
    // Copies just the first inCount slots. Taking the whole array would add the unused entries as
    // extra ingredients: BREAD would get four instead of its single FLOUR entry. The cast gives
    // the iterator offset its signed type.
    std::vector<Ingredient> ingredients(row.in.begin(), row.in.begin() + static_cast<std::ptrdiff_t>(row.inCount));
    // The object type decides the kind of recipe. HOUSE shows the difference: it carries the
    // building name text but is written with craft, so it has no object and goes through
    // makeRecipe, yielding an item. Both branches move the ingredients, yet just one of them runs,
    // so the vector is moved from once; it must not be read afterwards.
    CraftingRecipe r = row.object != kNoObjectType
                           ? makeBuildingRecipe(row.output, std::move(ingredients), row.object, row.station, row.quests)
                           : makeRecipe(row.output, std::move(ingredients), row.station, row.count, row.quests);
    r.id = row.id;
    // makeBuildingRecipe is not given a count, so this line is what carries the row's value into a
    // building recipe: 0 for BUILD_FURNACE, 1 for BUILD_JEWELRY_BENCH. For ordinary recipes it
    // repeats the count already passed to makeRecipe.
    r.outputCount = row.count;
    // Two conditions guard the time. A building keeps what its maker set, whatever the row says,
    // and a negative value means that the row gave no time. BREAD with takes(30) gets 30 seconds;
    // AXE holds -1 and keeps the time from makeRecipe.
    if (!r.isBuilding && row.seconds >= 0.0f) r.craftSeconds = row.seconds;
    // Picks between the two sources of a name. In this branch the texts come from the output's
    // item entry and nameItem is left as the maker set it, because the name has no placeholder to
    // fill.
    if (row.ownItemName) {
        r.nameKey = itemInfo(row.output).nameKey;
        r.nameDe = itemInfo(row.output).nameDe;
    } else {
        // Applies to rows with a name from the table and also to rows without any name call. The
        // latter pass on the defaults of Row, replacing anything the maker function may have put
        // into these three fields.
        r.nameKey = row.nameKey;
        r.nameDe = row.nameDe;
        // Must be handed on with the key. The building text is shared by many recipes, and this
        // item is what makes the furnace's name differ from the campfire's.
        r.nameItem = row.nameItem;
    }
    return r;
}

// Shared by the four lists that carry an unlock value. The span lets tables of different lengths
// use one function, and the caller's rule works out the value. The rule gets the Row and not the
// finished recipe, since the free flag is not copied into the recipe. Entries are appended in
// table order, and a list is expected to be empty at the start, as the reserve covers these rows
// alone.
template <typename UnlockOf>
void fill(std::vector<UnlockableRecipe>& list, std::span<const Row> rows, UnlockOf unlockOf) {
    list.reserve(rows.size());
    // Each entry pairs the recipe with its unlock value, in the member order of UnlockableRecipe.
    // What the number counts depends on the list: completed quests for one, a price for others.
    for (const Row& row : rows) list.push_back({toRecipe(row), unlockOf(row)});
}

}  // namespace

// Builds all lists once from the constant tables. The base recipes go in without an unlock value,
// as they are known from the start; the other four tables differ just in the rule passed to fill.
// To add a recipe, a row in the right table is enough, and no code here has to change.
ItemRegistry::ItemRegistry() {
    recipes.reserve(std::size(kBaseRows));
    // Table order is kept, and lookups depend on it: where two base rows make the same item,
    // recipeFor returns the earlier one. Moving rows within kBaseRows can therefore change its
    // answer.
    for (const Row& row : kBaseRows) recipes.push_back(toRecipe(row));
    // Unlock value is the number of quests: 10 for AMBER_PENDANT_QUEST, 50 for
    // GOLD_NECKLACE_QUEST. The same number is also inside the recipe, so both come from the one
    // needsQuests call and cannot drift apart.
    fill(questRecipes, kQuestRows, [](const Row& row) { return row.quests; });
    // All rows of this table unlock at 0. The parameter stays unnamed because the rule does not
    // look at the row.
    fill(woodRecipes, kWoodRows, [](const Row&) { return 0; });
    // The price depends on the output item alone, not on the recipe id or its ingredients. A new
    // jeweler row therefore has to make an item that the price function can deal with.
    fill(jewelerRecipes, kJewelerRows, [](const Row& row) { return price::jewelerRecipeUnlock(row.output); });
    // A row marked free skips the price lookup altogether. The others are priced by their output,
    // which for a building row is its icon: BUILD_FISH_TRAP_CRAB is looked up as
    // BUILDING_FISH_TRAP_CRAB, while BUILD_COW_BARN gives 0 and its STONE icon is not consulted.
    fill(shopRecipes, kShopRows,
         [](const Row& row) { return row.free ? 0 : price::shopRecipeUnlock(row.output); });
}

// Walks the base list from the front and returns the first crafting recipe that makes the item.
// For PLANK that is PLANK_HAND (2 pieces from 1 WOOD), not PLANK_CARPENTER further down. Quest,
// wood merchant, jeweler and shop recipes are not searched, so GOLD_SWORD, which is made in a shop
// row alone, gives nullptr and callers must check for it. The pointer refers to an element of
// recipes and lasts as long as that vector is neither destroyed nor reallocated.
const CraftingRecipe* ItemRegistry::recipeFor(ItemType item) const {
    for (const CraftingRecipe& r : recipes) {
        // Building recipes are skipped because their output is an icon. BUILD_BLACKSMITH stands
        // before the furnace recipe for STONE_BRICK and has STONE_BRICK as its icon; without the
        // second condition, a search for bricks would end at the blacksmith.
        if (r.output == item && !r.isBuilding) return &r;
    }
    return nullptr;
}

// Collects the base recipes of one station in table order. Building recipes are included here,
// unlike in recipeFor, so HAND yields PLANK_HAND and the seeds followed by BUILD_WORKBENCH and
// others. A station without base rows, such as JEWELRY_BENCH, whose recipes are in the quest and
// jeweler lists, gives an empty vector.
std::vector<const CraftingRecipe*> ItemRegistry::recipesFor(CraftingStation station) const {
    std::vector<const CraftingRecipe*> out;
    for (const CraftingRecipe& r : recipes) {
        // Stores the address of the registry's own element, which is why the loop variable has to
        // be a reference: with a copy, the pointers would dangle after each pass. The caller owns
        // the returned vector but not the recipes it points to.
        if (r.station == station) out.push_back(&r);
    }
    return out;
}

}  // namespace game

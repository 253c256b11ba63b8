// Price tables of the five merchants and the other fixed coin amounts.
#include "game/items/price.h"

#include <iterator>

namespace game::price {

// General shop: what the player can buy, and for how much.
const ItemPrice kSHOP_BUY[28] = {
    {ItemType::SEED_WHEAT, 5}, {ItemType::SEED_CARROT, 8}, {ItemType::SEED_POTATO, 10},
    {ItemType::SEED_HAY, 6}, {ItemType::SEED_COFFEE, 15}, {ItemType::SEED_GARLIC, 12},
    {ItemType::SEED_ONION, 10}, {ItemType::SEED_LEEK, 14}, {ItemType::AXE, 20},
    {ItemType::PICKAXE, 20}, {ItemType::HOE, 15}, {ItemType::SCYTHE, 15},
    {ItemType::WATERING_CAN, 12}, {ItemType::FISHING_ROD, 25}, {ItemType::TRAP, 8},
    {ItemType::HAMMER, 18}, {ItemType::CHICKEN_WHITE, 150}, {ItemType::CHICKEN_RED, 250},
    {ItemType::CHICKEN_BLACK, 500}, {ItemType::COW, 5000}, {ItemType::PIG, 2500},
    {ItemType::SHEEP_WHITE, 2500}, {ItemType::SAPLING_APPLE, 5000}, {ItemType::SAPLING_PEAR, 5000},
    {ItemType::SAPLING_CHERRY, 5000}, {ItemType::SAPLING_PLUM, 5000}, {ItemType::GLASS_VIAL, 10},
    {ItemType::BEE_COLONY, 1000},
};

// General shop: what it pays the player.
const ItemPrice kSHOP_SELL[193] = {
    {ItemType::EGG, 2}, {ItemType::WHEAT, 3}, {ItemType::CARROT, 5}, {ItemType::POTATO, 6},
    {ItemType::BERRY, 2}, {ItemType::WOOD, 1}, {ItemType::STONE, 1}, {ItemType::FIBER, 1},
    {ItemType::FLINT, 2}, {ItemType::COAL, 3}, {ItemType::SEED_WHEAT, 2},
    {ItemType::SEED_CARROT, 3}, {ItemType::SEED_POTATO, 4}, {ItemType::SEED_HAY, 3},
    {ItemType::SEED_GARLIC, 4}, {ItemType::SEED_ONION, 4}, {ItemType::SEED_LEEK, 5},
    {ItemType::GARLIC, 6}, {ItemType::ONION, 6}, {ItemType::LEEK, 8}, {ItemType::FLOUR, 4},
    {ItemType::HAY, 4}, {ItemType::FLOWER_SEED, 1}, {ItemType::FIR_CONE, 2},
    {ItemType::RABBIT_FUR, 10}, {ItemType::RABBIT_MEAT, 8}, {ItemType::WOLF_PELT, 25},
    {ItemType::WOLF_MEAT, 15}, {ItemType::BEAR_FUR, 40}, {ItemType::BEAR_MEAT, 22},
    {ItemType::BEAR_TOOTH, 18}, {ItemType::DEER_HIDE, 25}, {ItemType::DEER_MEAT, 15},
    {ItemType::ANTLER, 20}, {ItemType::BOAR_HIDE, 16}, {ItemType::BOAR_MEAT, 10},
    {ItemType::TUSK, 18}, {ItemType::FISH_SMALL, 6}, {ItemType::FISH_MEDIUM, 12},
    {ItemType::FISH_LARGE, 20}, {ItemType::FISH_RARE, 30}, {ItemType::CRAB, 12},
    {ItemType::COOKED_CRAB, 14}, {ItemType::COPPER_ORE, 4}, {ItemType::SILVER_ORE, 10},
    {ItemType::GOLD_ORE, 18}, {ItemType::IRON_ORE, 2}, {ItemType::PLANK, 4},
    {ItemType::STONE_BRICK, 4}, {ItemType::ROPE, 5}, {ItemType::LINEN_FABRIC, 8},
    {ItemType::IRON_INGOT, 6}, {ItemType::COPPER_INGOT, 12}, {ItemType::BRASS_INGOT, 18},
    {ItemType::SILVER_INGOT, 28}, {ItemType::GOLD_INGOT, 50}, {ItemType::FRIED_EGG, 5},
    {ItemType::SCRAMBLED_EGGS, 10}, {ItemType::BREAD, 8}, {ItemType::SOUP, 18},
    {ItemType::RABBIT_STEW, 16}, {ItemType::WOLF_STEAK, 14}, {ItemType::ROAST_DEER, 18},
    {ItemType::ROAST_BOAR, 14}, {ItemType::WILD_GOULASH, 30}, {ItemType::COOKED_FISH, 12},
    {ItemType::FISH_SOUP, 18}, {ItemType::GRILLED_PIKE, 22}, {ItemType::SALMON_FILLET, 30},
    {ItemType::FISH_PAN, 28}, {ItemType::SUSHI, 35}, {ItemType::VEGETABLE_SOUP, 22},
    {ItemType::CHOCOLATE, 25}, {ItemType::CHEESE, 18}, {ItemType::MILK_SOUP, 20},
    {ItemType::PANCAKES, 28}, {ItemType::CAKE, 50}, {ItemType::FARMER_BREAKFAST, 35},
    {ItemType::APPLE, 8}, {ItemType::PEAR, 8}, {ItemType::CHERRY, 10}, {ItemType::PLUM, 9},
    {ItemType::FRUIT_PIE, 30}, {ItemType::JAM, 15}, {ItemType::COMPOTE, 20},
    {ItemType::FRUIT_SALAD, 18}, {ItemType::COFFEE_BEAN, 6}, {ItemType::ROASTED_COFFEE, 20},
    {ItemType::SHIRT, 18}, {ItemType::PANTS, 22}, {ItemType::HAT, 14}, {ItemType::BOOTS, 28},
    {ItemType::FUR_VEST, 35}, {ItemType::BEAR_COAT, 80}, {ItemType::BEAR_HAT, 60},
    {ItemType::BEAR_PANTS, 70}, {ItemType::BEAR_BOOTS, 65}, {ItemType::BEAR_GLOVES, 55},
    {ItemType::BEAR_TOOTH_NECKLACE, 45}, {ItemType::BEAVER_FUR, 35}, {ItemType::BEAVER_TAIL, 25},
    {ItemType::BEAVER_HAT, 55}, {ItemType::BEAVER_SCARF, 45}, {ItemType::BEAVER_GLOVES, 50},
    {ItemType::BEAVER_PANTS, 48}, {ItemType::BEAVER_BOOTS, 45}, {ItemType::DEER_VEST, 40},
    {ItemType::DEER_HAT, 25}, {ItemType::DEER_PANTS, 35}, {ItemType::DEER_GLOVES, 30},
    {ItemType::DEER_BOOTS, 30}, {ItemType::ICE_SKATES, 20}, {ItemType::WOOL_HAT, 15},
    {ItemType::WOOL_VEST, 18}, {ItemType::WOOL_PANTS, 16}, {ItemType::WOOL_GLOVES, 12},
    {ItemType::WOOL_SCARF, 13}, {ItemType::WOOL_SOCKS, 10}, {ItemType::SHEEP_YOGURT, 12},
    {ItemType::SHEEP_BUTTER, 10}, {ItemType::SHEEP_QUICHE, 24}, {ItemType::ANTLER_PENDANT, 45},
    {ItemType::TUSK_RING, 40}, {ItemType::WOODEN_BUCKLER, 20}, {ItemType::COPPER_BUCKLER, 60},
    {ItemType::IRON_BUCKLER, 120}, {ItemType::LEATHER_GLOVES, 22}, {ItemType::IRON_GAUNTLETS, 95},
    {ItemType::LEATHER_BRACER, 20}, {ItemType::COPPER_BRACER, 55}, {ItemType::IRON_BRACER, 100},
    {ItemType::COPPER_RING, 30}, {ItemType::SILVER_RING, 75}, {ItemType::GOLD_RING, 150},
    {ItemType::COPPER_NECKLACE, 35}, {ItemType::SILVER_NECKLACE, 85},
    {ItemType::GOLD_NECKLACE, 160}, {ItemType::AMBER_PENDANT, 120}, {ItemType::LUCKY_CHARM, 100},
    {ItemType::RUBY, 120}, {ItemType::SAPPHIRE, 150}, {ItemType::EMERALD, 130},
    {ItemType::DIAMOND, 500}, {ItemType::AMETHYST, 200}, {ItemType::TOPAZ, 180},
    {ItemType::RUBY_RING, 200}, {ItemType::SAPPHIRE_RING, 250}, {ItemType::EMERALD_RING, 220},
    {ItemType::AXE, 15}, {ItemType::PICKAXE, 14}, {ItemType::HOE, 12}, {ItemType::SCYTHE, 12},
    {ItemType::SPATEN, 8}, {ItemType::WATERING_CAN, 10}, {ItemType::HAMMER, 14},
    {ItemType::FISHING_ROD, 16}, {ItemType::TRAP, 6}, {ItemType::COPPER_AXE, 45},
    {ItemType::COPPER_PICKAXE, 40}, {ItemType::BRASS_HAMMER, 55}, {ItemType::SILVER_SCYTHE, 95},
    {ItemType::GOLD_HOE, 120}, {ItemType::COPPER_WATERING_CAN, 55}, {ItemType::COPPER_ROD, 45},
    {ItemType::SILVER_ROD, 95}, {ItemType::SWORD, 18}, {ItemType::BOW, 14},
    {ItemType::COPPER_SWORD, 75}, {ItemType::COPPER_BOW, 55}, {ItemType::BRASS_SWORD, 120},
    {ItemType::BRASS_BOW, 95}, {ItemType::SILVER_SWORD, 180}, {ItemType::SILVER_BOW, 145},
    {ItemType::GOLD_SWORD, 480}, {ItemType::GOLD_BOW, 380}, {ItemType::CHICKEN_WHITE, 80},
    {ItemType::CHICKEN_RED, 180}, {ItemType::CHICKEN_BLACK, 350}, {ItemType::COW, 2500},
    {ItemType::PIG, 1200}, {ItemType::SHEEP_WHITE, 1200}, {ItemType::MILK, 15},
    {ItemType::PORK, 14}, {ItemType::WOOL, 8}, {ItemType::SHEEP_MILK, 12}, {ItemType::HONEY, 20},
    {ItemType::HONEY_BREAD, 18}, {ItemType::HONEY_CAKE, 35}, {ItemType::HONEY_TEA, 15},
    {ItemType::SHEEP_CHEESE, 22}, {ItemType::SCHNITZEL, 22}, {ItemType::BRATWURST, 18},
    {ItemType::PORK_STEW, 30},
};

// Jeweler: stock.
const ItemPrice kJEWELER_BUY[6] = {
    {ItemType::RUBY, 150}, {ItemType::SAPPHIRE, 200}, {ItemType::EMERALD, 175},
    {ItemType::GOLD_INGOT, 80}, {ItemType::SILVER_INGOT, 45}, {ItemType::COPPER_INGOT, 20},
};

// Jeweler: what it pays.
const ItemPrice kJEWELER_SELL[19] = {
    {ItemType::AMBER_PENDANT, 30}, {ItemType::COPPER_NECKLACE, 40}, {ItemType::LUCKY_CHARM, 60},
    {ItemType::SILVER_NECKLACE, 80}, {ItemType::GOLD_NECKLACE, 150}, {ItemType::LEATHER_BRACER, 15},
    {ItemType::COPPER_BRACER, 30}, {ItemType::IRON_BRACER, 50}, {ItemType::COPPER_RING, 25},
    {ItemType::SILVER_RING, 55}, {ItemType::GOLD_RING, 110}, {ItemType::RUBY_RING, 200},
    {ItemType::SAPPHIRE_RING, 250}, {ItemType::EMERALD_RING, 220}, {ItemType::LEATHER_GLOVES, 12},
    {ItemType::IRON_GAUNTLETS, 45}, {ItemType::WOODEN_BUCKLER, 10}, {ItemType::COPPER_BUCKLER, 30},
    {ItemType::IRON_BUCKLER, 60},
};

// Wood and building merchant: stock (the guard dog too).
const ItemPrice kWOOD_BUY[10] = {
    {ItemType::WOOD, 3}, {ItemType::BIRCH_WOOD, 6}, {ItemType::MAPLE_WOOD, 8},
    {ItemType::WILLOW_WOOD, 8}, {ItemType::OAK_WOOD, 10}, {ItemType::PLANK, 8},
    {ItemType::FIBER, 2}, {ItemType::ROPE, 12}, {ItemType::COAL, 5}, {ItemType::GUARD_DOG, 2500},
};

// Wood merchant: what it pays.
const ItemPrice kWOOD_SELL[9] = {
    {ItemType::WOOD, 2}, {ItemType::BIRCH_WOOD, 4}, {ItemType::MAPLE_WOOD, 5},
    {ItemType::WILLOW_WOOD, 5}, {ItemType::OAK_WOOD, 6}, {ItemType::PLANK, 5}, {ItemType::FIBER, 1},
    {ItemType::ROPE, 8}, {ItemType::COAL, 3},
};

// Cook: what it pays for dishes. The cook sells nothing.
const ItemPrice kCOOK_SELL[38] = {
    {ItemType::FRIED_EGG, 10}, {ItemType::SCRAMBLED_EGGS, 20}, {ItemType::BREAD, 16},
    {ItemType::HONEY_BREAD, 35}, {ItemType::SOUP, 35}, {ItemType::RABBIT_STEW, 32},
    {ItemType::VEGETABLE_SOUP, 42}, {ItemType::MILK_SOUP, 38}, {ItemType::FISH_SOUP, 38},
    {ItemType::PORK_STEW, 60}, {ItemType::WOLF_STEAK, 28}, {ItemType::ROAST_DEER, 38},
    {ItemType::ROAST_BOAR, 30}, {ItemType::WILD_GOULASH, 60}, {ItemType::SCHNITZEL, 45},
    {ItemType::BRATWURST, 38}, {ItemType::FARMER_BREAKFAST, 70}, {ItemType::COOKED_FISH, 24},
    {ItemType::GRILLED_PIKE, 45}, {ItemType::SALMON_FILLET, 60}, {ItemType::FISH_PAN, 55},
    {ItemType::SUSHI, 70}, {ItemType::COOKED_CRAB, 30}, {ItemType::PANCAKES, 55},
    {ItemType::CAKE, 100}, {ItemType::CHOCOLATE, 50}, {ItemType::HONEY_CAKE, 70},
    {ItemType::HONEY_TEA, 30}, {ItemType::FRUIT_PIE, 60}, {ItemType::JAM, 30},
    {ItemType::COMPOTE, 40}, {ItemType::FRUIT_SALAD, 36}, {ItemType::CHEESE, 36},
    {ItemType::SHEEP_QUICHE, 48}, {ItemType::SHEEP_YOGURT, 24}, {ItemType::SHEEP_BUTTER, 20},
    {ItemType::SHEEP_CHEESE, 44}, {ItemType::ROASTED_COFFEE, 40},
};

// Armorer: what it pays for gear. The armorer sells nothing.
const ItemPrice kARMORER_SELL[45] = {
    {ItemType::SHIRT, 35}, {ItemType::PANTS, 45}, {ItemType::HAT, 28}, {ItemType::BOOTS, 55},
    {ItemType::FUR_VEST, 70}, {ItemType::BEAR_COAT, 160}, {ItemType::BEAR_HAT, 120},
    {ItemType::BEAR_PANTS, 140}, {ItemType::BEAR_BOOTS, 130}, {ItemType::BEAR_GLOVES, 110},
    {ItemType::BEAVER_HAT, 110}, {ItemType::BEAVER_SCARF, 90}, {ItemType::BEAVER_GLOVES, 100},
    {ItemType::BEAVER_PANTS, 96}, {ItemType::BEAVER_BOOTS, 90}, {ItemType::DEER_VEST, 80},
    {ItemType::DEER_HAT, 50}, {ItemType::DEER_PANTS, 70}, {ItemType::DEER_GLOVES, 60},
    {ItemType::DEER_BOOTS, 60}, {ItemType::WOOL_HAT, 30}, {ItemType::WOOL_VEST, 36},
    {ItemType::WOOL_PANTS, 32}, {ItemType::WOOL_GLOVES, 24}, {ItemType::WOOL_SCARF, 26},
    {ItemType::WOOL_SOCKS, 20}, {ItemType::WOODEN_BUCKLER, 40}, {ItemType::COPPER_BUCKLER, 120},
    {ItemType::IRON_BUCKLER, 240}, {ItemType::LEATHER_GLOVES, 44}, {ItemType::IRON_GAUNTLETS, 190},
    {ItemType::LEATHER_BRACER, 40}, {ItemType::COPPER_BRACER, 110}, {ItemType::IRON_BRACER, 200},
    {ItemType::SWORD, 36}, {ItemType::BOW, 28}, {ItemType::COPPER_SWORD, 150},
    {ItemType::COPPER_BOW, 110}, {ItemType::BRASS_SWORD, 240}, {ItemType::BRASS_BOW, 190},
    {ItemType::SILVER_SWORD, 360}, {ItemType::SILVER_BOW, 290}, {ItemType::GOLD_SWORD, 960},
    {ItemType::GOLD_BOW, 760}, {ItemType::ICE_SKATES, 40},
};

// Coins the general shop asks for the recipe of an output item.
const ItemPrice kSHOP_RECIPE_UNLOCK[48] = {
    {ItemType::SOUP, 600}, {ItemType::COPPER_WATERING_CAN, 250},
    {ItemType::BRASS_WATERING_CAN, 500}, {ItemType::SILVER_WATERING_CAN, 750},
    {ItemType::GOLD_WATERING_CAN, 1000}, {ItemType::COPPER_SWORD, 800}, {ItemType::COPPER_BOW, 650},
    {ItemType::BRASS_SWORD, 1400}, {ItemType::BRASS_BOW, 1100}, {ItemType::SILVER_SWORD, 2200},
    {ItemType::SILVER_BOW, 1800}, {ItemType::GOLD_SWORD, 6000}, {ItemType::GOLD_BOW, 5000},
    {ItemType::BUILDING_FISH_TRAP_SALMON, 800}, {ItemType::BUILDING_FISH_TRAP_CRAB, 600},
    {ItemType::DOCK_PLANK, 400}, {ItemType::SPRINKLER, 500}, {ItemType::COPPER_SPRINKLER, 1500},
    {ItemType::SILVER_SPRINKLER, 3000}, {ItemType::BRASS_SPRINKLER, 6000},
    {ItemType::GOLD_SPRINKLER, 12000}, {ItemType::TELEPORTER, 1000}, {ItemType::BEAR_TRAP, 2000},
    {ItemType::GLASS_VIAL, 80}, {ItemType::POTION_SPEED, 500}, {ItemType::POTION_STRENGTH, 500},
    {ItemType::POTION_LUCK, 600}, {ItemType::POTION_DEFENSE, 500}, {ItemType::POTION_GATHER, 800},
    {ItemType::POTION_REGEN, 700}, {ItemType::FENCE, 100}, {ItemType::FENCE_CORNER, 120},
    {ItemType::GATE, 200}, {ItemType::WALL_BRICK, 2500}, {ItemType::WALL_GATE, 5000},
    {ItemType::WALL_IRON, 7500}, {ItemType::TESLA_COIL, 2500}, {ItemType::TESLA_COIL_2, 5000},
    {ItemType::TESLA_COIL_3, 7500}, {ItemType::HOUSE, 5000}, {ItemType::FURNITURE_TABLE, 200},
    {ItemType::FURNITURE_CHAIR, 100}, {ItemType::FURNITURE_BED, 500},
    {ItemType::FURNITURE_BOOKSHELF, 300}, {ItemType::FURNITURE_RUG, 150},
    {ItemType::FURNITURE_LAMP, 120}, {ItemType::FURNITURE_WARDROBE, 400},
    {ItemType::FURNITURE_STOVE, 350},
};

// Coins the jeweler asks for the recipe of an output item.
const ItemPrice kJEWELER_RECIPE_UNLOCK[14] = {
    {ItemType::COPPER_RING, 300}, {ItemType::SILVER_RING, 600}, {ItemType::GOLD_RING, 1200},
    {ItemType::RUBY_RING, 2000}, {ItemType::SAPPHIRE_RING, 2500}, {ItemType::EMERALD_RING, 2000},
    {ItemType::LEATHER_BRACER, 400}, {ItemType::COPPER_BRACER, 800}, {ItemType::IRON_BRACER, 1200},
    {ItemType::COPPER_NECKLACE, 500}, {ItemType::SILVER_NECKLACE, 1000},
    {ItemType::GOLD_NECKLACE, 2000}, {ItemType::AMBER_PENDANT, 600}, {ItemType::LUCKY_CHARM, 1500},
};

// Coins listed per building.
const BuildingPrice kBUILDING_RECIPE_UNLOCK[16] = {
    {ObjectType::WELL, 1000}, {ObjectType::CHICKEN_COOP, 2000}, {ObjectType::COW_BARN, 5000},
    {ObjectType::PIG_BARN, 5000}, {ObjectType::SHEEP_PEN, 8000}, {ObjectType::HORSE_STABLE, 12000},
    {ObjectType::FISH_TRAP_SALMON, 800}, {ObjectType::FISH_TRAP_CRAB, 600},
    {ObjectType::ALCHEMY_BENCH, 15000}, {ObjectType::BEE_HIVE, 2500},
    {ObjectType::SOCKET_BENCH, 2500}, {ObjectType::WINDMILL, 2500}, {ObjectType::TORCH, 150},
    {ObjectType::BONFIRE, 600}, {ObjectType::LANTERN_IRON, 1500}, {ObjectType::LANTERN_GOLD, 6000},
};

// Coin value of one delivered piece in quest rewards.
const ItemPrice kQUEST_COIN_PER[73] = {
    {ItemType::WOOD, 8}, {ItemType::STONE, 8}, {ItemType::FIBER, 7}, {ItemType::BERRY, 14},
    {ItemType::FLINT, 16}, {ItemType::FIR_CONE, 16}, {ItemType::COAL, 24},
    {ItemType::COPPER_ORE, 26}, {ItemType::SILVER_ORE, 55}, {ItemType::GOLD_ORE, 90},
    {ItemType::IRON_ORE, 22}, {ItemType::WHEAT, 18}, {ItemType::CARROT, 28}, {ItemType::POTATO, 24},
    {ItemType::EGG, 20}, {ItemType::FISH_SMALL, 38}, {ItemType::FISH_MEDIUM, 65},
    {ItemType::FISH_LARGE, 110}, {ItemType::FISH_RARE, 180}, {ItemType::CRAB, 50},
    {ItemType::BEAVER_FUR, 130}, {ItemType::BEAVER_TAIL, 100}, {ItemType::RABBIT_FUR, 75},
    {ItemType::RABBIT_MEAT, 60}, {ItemType::WOLF_PELT, 140}, {ItemType::WOLF_MEAT, 95},
    {ItemType::DEER_HIDE, 100}, {ItemType::DEER_MEAT, 70}, {ItemType::ANTLER, 120},
    {ItemType::BOAR_HIDE, 80}, {ItemType::BOAR_MEAT, 55}, {ItemType::TUSK, 110},
    {ItemType::PLANK, 32}, {ItemType::STONE_BRICK, 38}, {ItemType::ROPE, 50},
    {ItemType::IRON_INGOT, 65}, {ItemType::COPPER_INGOT, 110}, {ItemType::BRASS_INGOT, 135},
    {ItemType::SILVER_INGOT, 200}, {ItemType::GOLD_INGOT, 300}, {ItemType::LINEN_FABRIC, 70},
    {ItemType::BREAD, 100}, {ItemType::SOUP, 155}, {ItemType::RABBIT_STEW, 135},
    {ItemType::WOLF_STEAK, 120}, {ItemType::ROAST_DEER, 110}, {ItemType::ROAST_BOAR, 95},
    {ItemType::WILD_GOULASH, 175}, {ItemType::COOKED_FISH, 110}, {ItemType::FISH_SOUP, 135},
    {ItemType::GRILLED_PIKE, 130}, {ItemType::SALMON_FILLET, 170}, {ItemType::FISH_PAN, 160},
    {ItemType::SUSHI, 195}, {ItemType::COOKED_CRAB, 100}, {ItemType::VEGETABLE_SOUP, 175},
    {ItemType::SHIRT, 240}, {ItemType::PANTS, 240}, {ItemType::HAT, 200}, {ItemType::BOOTS, 270},
    {ItemType::FUR_VEST, 320}, {ItemType::BEAR_COAT, 450}, {ItemType::BEAR_HAT, 350},
    {ItemType::BEAR_PANTS, 380}, {ItemType::BEAR_BOOTS, 380}, {ItemType::BEAR_GLOVES, 380},
    {ItemType::BEAR_TOOTH_NECKLACE, 300}, {ItemType::DEER_VEST, 280}, {ItemType::DEER_HAT, 200},
    {ItemType::DEER_PANTS, 260}, {ItemType::DEER_GLOVES, 240}, {ItemType::ANTLER_PENDANT, 320},
    {ItemType::TUSK_RING, 280},
};

// The tier is the index. Tiers 0 and 1 both add nothing, so the first tier that pays extra is 2,
// with 50 coins. qualitySellBonus clamps to the literal index 6, so a longer or shorter array
// needs that clamp changed along with the extent here and in the header.
const int kQUALITY_SELL_BONUS[7] = {0, 0, 50, 100, 200, 350, 500};

// gamblingBetOptions hands out a pointer straight to this array and takes the count from its
// extent, so a further stake needs only a new extent here and in the header.
const int kGAMBLING_BET_OPTIONS[4] = {10, 25, 50, 100};

// The symbols are compared byte for byte by slotMultiplier, so the text here must be encoded
// exactly as the text passed in. An emoji followed by a variation selector would be a different
// string, and the last symbol is the plain digit 7. Since the symbols are distinct, the order of
// the rows has no effect on the result.
const SlotSymbol kSLOT_MULTIPLIERS[6] = {
    {"🍒", 2.0f}, {"🍋", 3.0f}, {"🔔", 4.0f}, {"⭐", 5.0f}, {"💎", 8.0f}, {"7", 15.0f},
};

namespace {

// Scans a table from the front and returns the coins of the first matching row. Taking the array
// by reference lets the compiler deduce N, so the loop knows where the table ends; a plain pointer
// parameter would lose that length. The cost grows with the table, up to 193 comparisons for
// kSHOP_SELL.
template <std::size_t N>
int lookup(const ItemPrice (&table)[N], ItemType item) {
    // The rows need no sorting, because every row is looked at until one matches. Looking up
    // SEED_POTATO in kSHOP_BUY passes the wheat and carrot rows and returns 10 from the third.
    for (const ItemPrice& row : table) {
        // Returning at the first hit means a second row for the same item would have no effect
        // here, although toList would still list it.
        if (row.item == item) return row.coins;
    }
    // A table row priced at 0 would look the same as a missing row, which is why new rows need a
    // positive amount.
    return 0;
}

// Copies a whole table into a new vector that belongs to the caller, so sorting or filtering the
// result leaves the constant table as it is. Unlike lookup it does not search; it keeps every row
// in its place.
template <std::size_t N>
std::vector<std::pair<ItemType, int>> toList(const ItemPrice (&table)[N]) {
    std::vector<std::pair<ItemType, int>> list;
    // The final size is known from the array type, so one allocation is enough and the loop below
    // never has to grow the vector.
    list.reserve(N);
    // Order is kept: the first pair of the general shop's buy list is SEED_WHEAT with 5, the last
    // is BEE_COLONY with 1000.
    for (const ItemPrice& row : table) list.emplace_back(row.item, row.coins);
    return list;
}

}  // namespace

// The direction is seen from the player: this is the price the player pays. An axe costs 20 here
// and brings 15 through shopSell, while EGG has no row in kSHOP_BUY and gives 0 although the shop
// takes eggs.
int shopBuy(ItemType item) { return lookup(kSHOP_BUY, item); }
// Reads a table separate from the buy table, so nothing ties the two prices of an item together.
// When one is changed, compare the other: a sell price above the buy price would let the player
// earn coins by trading back and forth.
int shopSell(ItemType item) { return lookup(kSHOP_SELL, item); }
// Stock and purchases are different sets for this merchant: RUBY costs 150 here, but jewelerSell
// gives 0 for it because only finished pieces have rows there.
int jewelerBuy(ItemType item) { return lookup(kJEWELER_BUY, item); }
// Each merchant's amount stands on its own. A COPPER_RING brings 25 here and 30 through shopSell,
// so changing one table does not move the other.
int jewelerSell(ItemType item) { return lookup(kJEWELER_SELL, item); }
// GUARD_DOG is listed only on this side, at 2500, so woodSell gives 0 for it.
int woodBuy(ItemType item) { return lookup(kWOOD_BUY, item); }
// The nine items here are also in kWOOD_BUY at a higher price, for example WOOD at 2 against 3.
// Keep that gap when changing either table.
int woodSell(ItemType item) { return lookup(kWOOD_SELL, item); }
// The parameter stays unnamed because it is not read. It is kept so that the signature matches the
// other merchants and buyPrice can forward to all of them in the same way.
int cookBuy(ItemType) { return 0; }
// A dish can have a row here and in kSHOP_SELL with different amounts: BREAD brings 16 here and 8
// at the general shop.
int cookSell(ItemType item) { return lookup(kCOOK_SELL, item); }
// Like cookBuy, this has no table behind it. Giving the armorer stock would mean adding a table,
// looking it up here and returning it from buyList as well.
int armorerBuy(ItemType) { return 0; }
// Gear is priced apart from the general shop: a SHIRT brings 35 here and 18 through shopSell.
int armorerSell(ItemType item) { return lookup(kARMORER_SELL, item); }
// The key is the item a recipe makes, not its RecipeId, so two recipes with the same output cannot
// have different prices in this table. SOUP gives 600.
int shopRecipeUnlock(ItemType output) { return lookup(kSHOP_RECIPE_UNLOCK, output); }
// Keyed by output item as well, but in the jeweler's own table: COPPER_RING gives 300 here and 0
// from shopRecipeUnlock, so a caller has to ask the function of the right seller.
int jewelerRecipeUnlock(ItemType output) { return lookup(kJEWELER_RECIPE_UNLOCK, output); }
// Quest values are independent of the selling prices: one piece of WOOD counts 8 here but brings 1
// from the general shop. The result is for a single piece, and the quantity is not taken into
// account here.
int questCoinPer(ItemType item) { return lookup(kQUEST_COIN_PER, item); }

// Repeats the scan of lookup because the rows are BuildingPrice, keyed by ObjectType rather than
// ItemType, and do not fit the template. Both fish traps also have rows in kSHOP_RECIPE_UNLOCK
// under their item types, with the same 800 and 600; nothing links the pairs, so a change to one
// does not reach the other.
int buildingRecipeUnlock(ObjectType object) {
    for (const BuildingPrice& row : kBUILDING_RECIPE_UNLOCK) {
        // WELL matches in the first row and gives 1000.
        if (row.object == object) return row.coins;
    }
    // Reached for any object type without a row, so the caller can tell an unpriced building from
    // a priced one by testing for 0.
    return 0;
}

// Chooses the table by merchant and leaves the search to the per-merchant function, so both ways
// of asking give the same amount: Wood with ROPE is woodBuy(ROPE), which is 12.
int buyPrice(Merchant merchant, ItemType item) {
    // There is no default label, so compilers that check enum switches can point out a newly added
    // merchant that has no case yet.
    switch (merchant) {
        case Merchant::Shop: return shopBuy(item);
        case Merchant::Jeweler: return jewelerBuy(item);
        case Merchant::Wood: return woodBuy(item);
        case Merchant::Cook: return cookBuy(item);
        case Merchant::Armorer: return armorerBuy(item);
    }
    // The enum has int as its underlying type and can hold a value that names no merchant, for
    // example after a cast. Such a value falls out of the switch and is treated as selling
    // nothing.
    return 0;
}

// The same item can give a different amount for each merchant: BREAD is 8 for Shop, 16 for Cook
// and 0 for Armorer, who has no row for it.
int sellPrice(Merchant merchant, ItemType item) {
    switch (merchant) {
        case Merchant::Shop: return shopSell(item);
        case Merchant::Jeweler: return jewelerSell(item);
        case Merchant::Wood: return woodSell(item);
        case Merchant::Cook: return cookSell(item);
        case Merchant::Armorer: return armorerSell(item);
    }
    // An unnamed enum value ends here, and the merchant then pays nothing for any item.
    return 0;
}

// Builds a new vector on every call, so a caller that needs the list repeatedly may want to keep
// it. The tables chosen here must be the ones that buyPrice searches, or a listed price would
// differ from the charged one.
std::vector<std::pair<ItemType, int>> buyList(Merchant merchant) {
    switch (merchant) {
        case Merchant::Shop: return toList(kSHOP_BUY);
        case Merchant::Jeweler: return toList(kJEWELER_BUY);
        case Merchant::Wood: return toList(kWOOD_BUY);
        // These two merchants have no buy table, so they leave the switch and get the empty list,
        // in agreement with cookBuy and armorerBuy returning 0.
        case Merchant::Cook:
        case Merchant::Armorer: break;
    }
    return {};
}

// All five merchants have a sell table, so each named value returns a filled list, from 9 pairs
// for Wood to 193 for Shop. Keep the choice of table in step with sellPrice.
std::vector<std::pair<ItemType, int>> sellList(Merchant merchant) {
    switch (merchant) {
        case Merchant::Shop: return toList(kSHOP_SELL);
        case Merchant::Jeweler: return toList(kJEWELER_SELL);
        case Merchant::Wood: return toList(kWOOD_SELL);
        case Merchant::Cook: return toList(kCOOK_SELL);
        case Merchant::Armorer: return toList(kARMORER_SELL);
    }
    // Only an enum value without a case gets here; it yields an empty list, which matches the 0
    // from sellPrice.
    return {};
}

// The pointer refers to the constant array itself, which lives as long as the program, so the
// caller must not free it. The stakes have no end marker, so without the count the caller has to
// know the length.
const int* gamblingBetOptions(int* count) {
    // A null count is allowed and just skips the write. Taking the size from the array keeps the
    // count right when stakes are added.
    if (count) *count = static_cast<int>(std::size(kGAMBLING_BET_OPTIONS));
    return kGAMBLING_BET_OPTIONS;
}

// Limits the tier to the array before indexing, so any int is accepted. Tier -1 gives 0, tier 3
// gives 100 and tier 9 gives 500.
int qualitySellBonus(int tier) {
    // Has to come before the index below, since a negative tier would read in front of the array.
    if (tier < 0) return 0;
    // Higher tiers get the top bonus rather than none. The 6 is the last index of the seven
    // entries.
    if (tier > 6) return kQUALITY_SELL_BONUS[6];
    return kQUALITY_SELL_BONUS[tier];
}

// Goes through the few rows in order and returns the multiplier itself; applying it to a stake is
// left to the caller.
float slotMultiplier(const std::string& symbol) {
    for (const SlotSymbol& row : kSLOT_MULTIPLIERS) {
        // One side is a std::string, so this compares contents rather than pointers, and the
        // lengths must agree as well: "7" gives 15, but "77" or "7 " matches nothing.
        if (symbol == row.symbol) return row.multiplier;
    }
    // No row has a multiplier of 0, so this value cannot be confused with a listed symbol. The
    // empty string also ends here.
    return 0.0f;
}

}  // namespace game::price

// The recipe registry: list sizes, ids, times, names and unlock values.
#include "game/items/item_registry.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "game/items/price.h"

namespace game {
namespace {

using I = ItemType;
using R = RecipeId;
using S = CraftingStation;

// Shares one registry between the tests and flattens its five lists into a single sequence in
// which a recipe's position is its id.
class Registry : public ::testing::Test {
protected:
    static const ItemRegistry& reg() {
        // A function-local static is built on the first call and lives until the process ends, so
        // pointers and references into its lists stay valid across tests.
        static const ItemRegistry registry;
        return registry;
    }
    // All recipes in id order, the unlock value beside each (0 for the base list).
    static std::vector<std::pair<const CraftingRecipe*, int>> all() {
        std::vector<std::pair<const CraftingRecipe*, int>> out;
        for (const CraftingRecipe& r : reg().recipes) out.emplace_back(&r, 0);
        // The order of the lists is what makes position equal id: the base list fills 0 to 143,
        // then quest 144 to 150, wood 151 to 154, jeweler 155 to 168 and shop 169 to 226. Swapping
        // two lists here would break byId and unlockOf.
        for (const auto* list : {&reg().questRecipes, &reg().woodRecipes, &reg().jewelerRecipes, &reg().shopRecipes}) {
            for (const UnlockableRecipe& u : *list) out.emplace_back(&u.recipe, u.unlockValue);
        }
        return out;
    }
    // The vector from all() is a temporary, but it holds pointers into the registry, so the
    // returned reference outlives it. An id outside the range makes at() throw instead of reading
    // past the end.
    static const CraftingRecipe& byId(R id) { return *all().at(static_cast<std::size_t>(id)).first; }
    static int unlockOf(R id) { return all().at(static_cast<std::size_t>(id)).second; }
};

// Removes at most one ending, so that a recipe id can be compared with an item id: "PLANK_HAND"
// becomes "PLANK", while "AXE" comes back unchanged.
std::string stripSuffix(std::string name) {
    for (const char* suffix : {"_HAND", "_CARPENTER", "_TEXTILE", "_QUEST", "_JEWELER", "_SHOP"}) {
        const std::string s = suffix;
        // The size test comes first because the subtraction is unsigned and would wrap for a name
        // shorter than the suffix. Being strict, it also keeps a name that is nothing but a suffix
        // from becoming empty.
        if (name.size() > s.size() && name.compare(name.size() - s.size(), s.size(), s) == 0) {
            return name.substr(0, name.size() - s.size());
        }
    }
    return name;
}

// Recipe texts are lower case and item ids upper case, so "plank_hand" has to become "PLANK_HAND"
// before the two can be compared. Characters outside a to z pass through.
std::string upper(const char* s) {
    std::string out = s;
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

TEST_F(Registry, ListSizesAndIds) {
    EXPECT_EQ(reg().recipes.size(), 144u);
    EXPECT_EQ(reg().questRecipes.size(), 7u);
    EXPECT_EQ(reg().woodRecipes.size(), 4u);
    EXPECT_EQ(reg().jewelerRecipes.size(), 14u);
    EXPECT_EQ(reg().shopRecipes.size(), 58u);
    const auto recipes = all();
    // A fatal check, because the loop below indexes up to kRecipeIdCount and would run past a
    // shorter list.
    ASSERT_EQ(recipes.size(), static_cast<std::size_t>(kRecipeIdCount));
    for (int k = 0; k < kRecipeIdCount; ++k) EXPECT_EQ(static_cast<int>(recipes[k].first->id), k);
}

// Walks every recipe once for the invariants the other code relies on.
TEST_F(Registry, EveryRecipeIsWellFormed) {
    // These recipes store the name key and German name of their output item in the row itself. For
    // the other ordinary recipes both stay empty, apart from the three exceptions named further
    // down.
    const std::set<R> ownItemNames = {
        R::COPPER_BRACER, R::IRON_BRACER, R::IRON_GAUNTLETS, R::IRON_BUCKLER, R::AMBER_PENDANT_QUEST,
        R::LUCKY_CHARM_QUEST, R::GOLD_NECKLACE_QUEST, R::GOLD_RING, R::RUBY_RING, R::EMERALD_RING,
        R::COPPER_BRACER_JEWELER, R::IRON_BRACER_JEWELER, R::GOLD_NECKLACE_JEWELER, R::AMBER_PENDANT_JEWELER,
        R::LUCKY_CHARM_JEWELER, R::COPPER_WATERING_CAN, R::BRASS_WATERING_CAN, R::SILVER_WATERING_CAN,
        R::GOLD_WATERING_CAN,
    };
    int buildings = 0;
    for (const auto& [r, unlock] : all()) {
        const int id = static_cast<int>(r->id);
        const std::string name = upper(recipeIdString(r->id));
        // Adds the recipe name to failures inside the loop body, which otherwise would not say
        // which of the 227 recipes was meant.
        SCOPED_TRACE(name);
        EXPECT_GE(static_cast<int>(r->output), 0);
        EXPECT_LT(static_cast<int>(r->output), kItemCount);
        const int station = static_cast<int>(r->station);
        EXPECT_TRUE(station >= 0 && station < kCraftingStationCount);

        ASSERT_FALSE(r->ingredients.empty());
        // An item may appear once per recipe, with its full amount in count. Two rows of the same
        // item would have to be merged, for example 2 and 3 wood into 5.
        std::set<ItemType> items;
        for (const Ingredient& in : r->ingredients) {
            EXPECT_TRUE(items.insert(in.item).second) << itemInfo(in.item).id << " twice";
            EXPECT_GT(in.count, 0);
            // itemInfo answers an item outside the catalogue with the NONE row, so this catches an
            // unset ingredient. Wrapping the literal in std::string makes it a comparison of texts
            // and not of addresses.
            EXPECT_NE(itemInfo(in.item).id, std::string("NONE"));
        }

        // Three signs of a building must agree: the flag, the object to build and the BUILD_
        // prefix. rfind with position 0 can match only at the start, which makes it a prefix test.
        EXPECT_EQ(r->isBuilding, r->buildObject != kNoObjectType);
        EXPECT_EQ(r->isBuilding, name.rfind("BUILD_", 0) == 0);
        if (r->isBuilding) {
            ++buildings;
            EXPECT_FLOAT_EQ(r->craftSeconds, 0.0f);
            // Registry buildings carry an output count of 0, unlike the plain result of
            // makeBuildingRecipe, which has 1; BUILD_JEWELRY_BENCH is the exception.
            EXPECT_EQ(r->outputCount, r->id == R::BUILD_JEWELRY_BENCH ? 1 : 0);
            if (r->id == R::BUILD_WORKBENCH) {
                EXPECT_EQ(r->nameKey, "recipe.holzbank_bauen");
                EXPECT_EQ(r->nameDe, "Holzbank bauen");
                EXPECT_EQ(r->nameItem, kNoItem);
            } else {
                EXPECT_EQ(r->nameKey, "recipe.build");
                EXPECT_EQ(r->nameDe, "{{name}} bauen");
                // Buildings share one key and one template with a {{name}} slot, so nameItem has
                // to be a real item. With kNoItem the id would be "NONE" and fail the check below.
                const std::string item = itemInfo(r->nameItem).id;
                EXPECT_TRUE(item.rfind("BUILDING_", 0) == 0 || item == "TELEPORTER") << item;
            }
        } else {
            // The recipe is named after what it makes.
            EXPECT_EQ(stripSuffix(name), itemInfo(r->output).id);
            EXPECT_GE(r->outputCount, 1);
            EXPECT_GE(r->craftSeconds, 5.0f);
            EXPECT_LE(r->craftSeconds, 180.0f);
            // Names come in three forms: copied from the output item, left empty, or written
            // specially for SOUP_SHOP, DOCK_PLANK and HOUSE. The last group is skipped here and
            // checked in RowValues.
            if (ownItemNames.count(r->id)) {
                EXPECT_EQ(r->nameKey, itemInfo(r->output).nameKey);
                EXPECT_EQ(r->nameDe, itemInfo(r->output).nameDe);
                EXPECT_EQ(r->nameItem, kNoItem);
            } else if (r->id != R::SOUP_SHOP && r->id != R::DOCK_PLANK && r->id != R::HOUSE) {
                EXPECT_TRUE(r->nameKey.empty());
                EXPECT_TRUE(r->nameDe.empty());
                EXPECT_EQ(r->nameItem, kNoItem);
            }
        }

        if (id >= 144 && id <= 150) {  // quest list
            EXPECT_EQ(r->station, S::JEWELRY_BENCH);
            // For quest recipes the unlock value is a number of quests, not coins, and has to
            // repeat questsRequired. Elsewhere questsRequired must be 0.
            EXPECT_EQ(unlock, r->questsRequired);
        } else {
            EXPECT_EQ(r->questsRequired, 0);
        }
        if (id >= 151 && id <= 154) {  // wood merchant
            EXPECT_EQ(unlock, 0);
            EXPECT_TRUE(r->isBuilding);
        } else if (id >= 155 && id <= 168) {  // jeweler
            EXPECT_EQ(r->station, S::JEWELRY_BENCH);
            EXPECT_EQ(unlock, price::jewelerRecipeUnlock(r->output));
            // A price lookup gives 0 for an item without a row, so this line proves that each
            // jeweler recipe has a price of its own.
            EXPECT_GT(unlock, 0);
        } else if (id >= 169) {  // general shop
            // The lookup goes by the output item even for buildings, and 0 is accepted. A building
            // whose output is a plain material without a row is therefore free, while
            // BUILD_TELEPORTER, whose output is the TELEPORTER item, costs 1000.
            EXPECT_EQ(unlock, price::shopRecipeUnlock(r->output));
        }
    }
    EXPECT_EQ(buildings, 26);
}

// Some times follow the default rule, such as COPPER_ROD with 25 + 8 * 7 = 81. Others cannot come
// from it: CAKE at 90 misses the steps of 8, and FENCE at 5 lies below the base of 25, so such
// rows set their own time.
TEST_F(Registry, CraftTimes) {
    const std::pair<R, float> cases[] = {
        {R::AXE, 65}, {R::CAKE, 90}, {R::HOUSE, 120}, {R::GLASS_VIAL, 8}, {R::BUILD_WELL, 0},
        {R::SOUP_SHOP, 57}, {R::SOUP, 45}, {R::IRON_INGOT, 35}, {R::PLANK_CARPENTER, 8}, {R::FENCE, 5},
        {R::COPPER_ROD, 81}, {R::TRAP, 73}, {R::LINEN_FABRIC, 57}, {R::WOOL_SOCKS, 12}, {R::BUILD_TORCH, 0},
    };
    for (const auto& [id, seconds] : cases) EXPECT_FLOAT_EQ(byId(id).craftSeconds, seconds) << recipeIdString(id);
    // The well needs 150 pieces, which the default rule would turn into the 180 second cap; the 0
    // above shows that buildings bypass it.
    int wellPieces = 0;
    for (const Ingredient& in : byId(R::BUILD_WELL).ingredients) wellPieces += in.count;
    EXPECT_EQ(wellPieces, 150);
}

TEST_F(Registry, RowValues) {
    const CraftingRecipe& plank = byId(R::PLANK_HAND);
    EXPECT_EQ(plank.output, I::PLANK);
    EXPECT_EQ(plank.outputCount, 2);
    EXPECT_EQ(plank.station, S::HAND);

    const CraftingRecipe& cake = byId(R::CAKE);
    // Stops the test before the indexing below if an ingredient is missing.
    ASSERT_EQ(cake.ingredients.size(), 3u);
    EXPECT_EQ(cake.ingredients[0].item, I::EGG);
    EXPECT_EQ(cake.ingredients[0].count, 4);
    EXPECT_EQ(cake.ingredients[2].item, I::MILK);

    const CraftingRecipe& furnace = byId(R::BUILD_FURNACE);
    EXPECT_EQ(furnace.buildObject, ObjectType::FURNACE);
    // The output of a building row is a material and not the building, so code that wants the
    // result must read buildObject.
    EXPECT_EQ(furnace.output, I::STONE);
    EXPECT_EQ(furnace.nameItem, I::BUILDING_FURNACE);

    const CraftingRecipe& teleporter = byId(R::BUILD_TELEPORTER);
    EXPECT_EQ(teleporter.buildObject, ObjectType::TELEPORTER);
    EXPECT_EQ(teleporter.output, I::TELEPORTER);
    EXPECT_EQ(teleporter.nameItem, I::TELEPORTER);

    const CraftingRecipe& house = byId(R::HOUSE);
    // HOUSE borrows the name template of the buildings but is crafted like an ordinary item, so
    // the name key cannot tell the two kinds apart.
    EXPECT_FALSE(house.isBuilding);
    EXPECT_EQ(house.output, I::HOUSE);
    EXPECT_EQ(house.nameKey, "recipe.build");
    EXPECT_EQ(house.nameDe, "{{name}} bauen");
    EXPECT_EQ(house.nameItem, I::HOUSE);

    EXPECT_EQ(byId(R::SOUP_SHOP).output, I::SOUP);
    EXPECT_EQ(byId(R::SOUP_SHOP).nameKey, "recipe.suppe_kochen");
    EXPECT_EQ(byId(R::SOUP_SHOP).nameDe, "Suppe kochen");
    // The count is also written into the display name below as ×2, so both have to change
    // together.
    EXPECT_EQ(byId(R::DOCK_PLANK).outputCount, 2);
    EXPECT_EQ(byId(R::DOCK_PLANK).nameKey, "recipe.bootssteg_2");
    EXPECT_EQ(byId(R::DOCK_PLANK).nameDe, "Bootssteg (×2)");
    EXPECT_EQ(byId(R::GLASS_VIAL).outputCount, 3);
    EXPECT_EQ(byId(R::COAL).outputCount, 3);

    // Metal tiers pair each metal with its wood.
    const CraftingRecipe& goldAxe = byId(R::GOLD_AXE);
    ASSERT_EQ(goldAxe.ingredients.size(), 2u);
    // Ingredient order is part of the row: the axe lists its metal first, whereas the rod further
    // down lists its wood first.
    EXPECT_EQ(goldAxe.ingredients[0].item, I::GOLD_INGOT);
    EXPECT_EQ(goldAxe.ingredients[0].count, 3);
    EXPECT_EQ(goldAxe.ingredients[1].item, I::OAK_WOOD);
    EXPECT_EQ(byId(R::SILVER_SCYTHE).ingredients[0].count, 2);
    EXPECT_EQ(byId(R::BRASS_SCYTHE).ingredients[0].count, 3);
    EXPECT_EQ(byId(R::SILVER_ROD).ingredients[0].item, I::WILLOW_WOOD);
}

TEST_F(Registry, UnlockValues) {
    const std::pair<R, int> cases[] = {
        {R::AMBER_PENDANT_QUEST, 10}, {R::GOLD_NECKLACE_QUEST, 50}, {R::ANTLER_PENDANT, 0},
        {R::BUILD_LANTERN_GOLD, 0},   {R::COPPER_RING, 300},        {R::LUCKY_CHARM_JEWELER, 1500},
        {R::BUILD_WELL, 0},           {R::SOUP_SHOP, 600},          {R::BUILD_FISH_TRAP_SALMON, 800},
        {R::BUILD_FISH_TRAP_CRAB, 600}, {R::BUILD_TELEPORTER, 1000}, {R::BUILD_ALCHEMY_BENCH, 0},
        {R::BUILD_WINDMILL, 0},       {R::GOLD_SPRINKLER, 12000},   {R::FURNITURE_STOVE, 350},
    };
    for (const auto& [id, coins] : cases) EXPECT_EQ(unlockOf(id), coins) << recipeIdString(id);
    // The ten shop buildings are given away, whatever the building price table says.
    int free = 0;
    // The boolean adds 1 for a building with unlock value 0 and nothing otherwise.
    for (const UnlockableRecipe& u : reg().shopRecipes) free += u.recipe.isBuilding && u.unlockValue == 0;
    EXPECT_EQ(free, 10);
    EXPECT_GT(price::buildingRecipeUnlock(ObjectType::WELL), 0);
}

// recipeFor searches the base list and returns a pointer into it, or null if nothing there makes
// the item. PLANK can be made by hand and at the carpenter, and the hand recipe with id 0 wins.
// SOUP gives the base recipe and not SOUP_SHOP, which has to be unlocked.
TEST_F(Registry, RecipeFor) {
    const CraftingRecipe* plank = reg().recipeFor(I::PLANK);
    ASSERT_NE(plank, nullptr);
    EXPECT_EQ(plank->id, R::PLANK_HAND);
    EXPECT_EQ(plank, &reg().recipes[0]);
    EXPECT_EQ(reg().recipeFor(I::GOLD_SWORD), nullptr);
    EXPECT_EQ(reg().recipeFor(I::COIN), nullptr);
    EXPECT_EQ(reg().recipeFor(kNoItem), nullptr);
    ASSERT_NE(reg().recipeFor(I::SOUP), nullptr);
    EXPECT_EQ(reg().recipeFor(I::SOUP)->id, R::SOUP);
    ASSERT_NE(reg().recipeFor(I::ROPE), nullptr);
    EXPECT_EQ(reg().recipeFor(I::ROPE)->id, R::ROPE_CARPENTER);
}

// The result covers base recipes in rising id order. Jeweler and quest recipes use the
// JEWELRY_BENCH, yet its list is empty here, so callers must add unlocked recipes themselves.
TEST_F(Registry, RecipesForStation) {
    auto ids = [](S station) {
        std::vector<int> out;
        for (const CraftingRecipe* r : reg().recipesFor(station)) out.push_back(static_cast<int>(r->id));
        return out;
    };
    EXPECT_EQ(ids(S::HAND), (std::vector<int>{0, 1, 2, 3, 4, 5, 16, 20, 21, 68}));
    EXPECT_EQ(ids(S::FURNACE), (std::vector<int>{137, 138, 139, 140, 141, 142, 143}));
    EXPECT_EQ(ids(S::ROASTERY), (std::vector<int>{70, 71}));
    EXPECT_EQ(ids(S::CARPENTER), (std::vector<int>{18, 19, 134}));
    EXPECT_EQ(ids(S::BLACKSMITH), (std::vector<int>{114, 115, 133, 135, 136}));
    EXPECT_TRUE(ids(S::ALCHEMY_BENCH).empty());
    EXPECT_TRUE(ids(S::JEWELRY_BENCH).empty());
    // An unknown station gets an empty list; it does not fall back to HAND as stationId and
    // stationIcon do.
    EXPECT_TRUE(ids(static_cast<S>(42)).empty());
    EXPECT_EQ(ids(S::CAMPFIRE).size(), 46u);

    // Adding up the stations shows that no base recipe is lost or listed twice. The lists pinned
    // above hold 73, which leaves 71 for the workbench and the textile bench.
    std::size_t total = 0;
    for (int s = 0; s < kCraftingStationCount; ++s) {
        for (const CraftingRecipe* r : reg().recipesFor(static_cast<S>(s))) {
            // The pointers must refer to the registry's own storage, since copies would not stay
            // valid after the call.
            EXPECT_GE(r, reg().recipes.data());
            EXPECT_LT(r, reg().recipes.data() + reg().recipes.size());
            ++total;
        }
    }
    EXPECT_EQ(total, 144u);
}

}  // namespace
}  // namespace game

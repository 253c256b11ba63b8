// Recipe builders, recipe identifiers and the crafting station table.
#include "game/items/crafting_recipe.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "i18n/i18n.h"

namespace game {
namespace {

using I = ItemType;
using S = CraftingStation;

// The rows fit 25 seconds plus 8 per piece, counting pieces across the ingredients and not kinds:
// 3 wood and 2 stone give 25 + 8 * 5 = 65. Results above 180 are cut, as with 20 pieces (185) and
// 150 pieces (1225), and an empty list still gives the base 25.
TEST(CraftingRecipe, DefaultCraftTimeSumsPiecesAndClamps) {
    struct Case {
        std::vector<Ingredient> in;
        float seconds;
    };
    const Case cases[] = {
        {{{I::WOOD, 3}, {I::STONE, 2}}, 65.0f},
        {{{I::PLANK, 10}, {I::STONE, 6}, {I::WOOD, 4}}, 180.0f},  // 185 clamped
        {{}, 25.0f},
        {{{I::WOOD, 1}}, 33.0f},
        {{{I::STONE_BRICK, 100}, {I::PLANK, 20}, {I::ROPE, 30}}, 180.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(defaultCraftSeconds(c.in), c.seconds);
        // makeRecipe is given no time, so it has to fill craftSeconds by the same rule; if the two
        // drift apart, this line fails.
        EXPECT_FLOAT_EQ(makeRecipe(I::AXE, c.in, S::WORKBENCH, 1, 0).craftSeconds, c.seconds);
    }
}

TEST(CraftingRecipe, Builders) {
    const CraftingRecipe r = makeRecipe(I::PLANK, {{I::WOOD, 1}}, S::CARPENTER, 4, 3);
    // A builder leaves the id unset. In the registry a recipe's id must equal its position, so
    // numbering belongs to whoever builds the lists.
    EXPECT_EQ(r.id, kNoRecipe);
    EXPECT_EQ(r.output, I::PLANK);
    EXPECT_EQ(r.outputCount, 4);
    ASSERT_EQ(r.ingredients.size(), 1u);
    EXPECT_EQ(r.ingredients[0].item, I::WOOD);
    EXPECT_EQ(r.station, S::CARPENTER);
    EXPECT_TRUE(r.nameKey.empty());
    EXPECT_TRUE(r.nameDe.empty());
    EXPECT_EQ(r.nameItem, kNoItem);
    EXPECT_FALSE(r.isBuilding);
    EXPECT_EQ(r.buildObject, kNoObjectType);
    EXPECT_EQ(r.questsRequired, 3);

    // These 120 pieces would reach the 180 second cap under the default rule, yet a building
    // recipe takes 0 seconds. Its output is a material, while buildObject says what gets built.
    const CraftingRecipe b =
        makeBuildingRecipe(I::STONE_BRICK, {{I::STONE_BRICK, 100}, {I::PLANK, 20}}, ObjectType::WELL, S::WORKBENCH, 0);
    EXPECT_EQ(b.id, kNoRecipe);
    EXPECT_EQ(b.output, I::STONE_BRICK);
    EXPECT_EQ(b.outputCount, 1);
    EXPECT_TRUE(b.isBuilding);
    EXPECT_EQ(b.buildObject, ObjectType::WELL);
    EXPECT_FLOAT_EQ(b.craftSeconds, 0.0f);
    EXPECT_EQ(b.ingredients.size(), 2u);
    EXPECT_EQ(b.nameItem, kNoItem);
}

TEST(RecipeIds, StringForms) {
    EXPECT_STREQ(recipeIdString(RecipeId::PLANK_HAND), "plank_hand");
    EXPECT_STREQ(recipeIdString(static_cast<RecipeId>(212)), "tesla_coil");
    EXPECT_STREQ(recipeIdString(RecipeId::TESLA_COIL_2), "tesla_coil_2");
    // Valid ids run from 0 to 226, so 227 is the first one outside. It yields an empty text, not a
    // null pointer.
    EXPECT_STREQ(recipeIdString(static_cast<RecipeId>(227)), "");
    EXPECT_STREQ(recipeIdString(kNoRecipe), "");

    EXPECT_EQ(static_cast<int>(recipeIdFromString("build_well")), 169);
    // Matching is exact: wrong case, trailing blanks or newlines and mere prefixes such as "plank"
    // find nothing.
    for (const char* text : {"BUILD_WELL", "", "PLANK_HAND", "plank_hand ", "plank", "build_well\n"}) {
        EXPECT_EQ(recipeIdFromString(text), kNoRecipe) << '"' << text << '"';
    }
    EXPECT_EQ(recipeIdFromString(nullptr), kNoRecipe);

    std::set<std::string> seen;
    // Going both ways over the whole range also guards uniqueness: if two ids shared a text, the
    // reverse lookup could return only one of them.
    for (int i = 0; i < kRecipeIdCount; ++i) {
        const auto id = static_cast<RecipeId>(i);
        const std::string s = recipeIdString(id);
        EXPECT_TRUE(seen.insert(s).second) << s;
        EXPECT_EQ(s.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ "), std::string::npos) << s;
        EXPECT_EQ(recipeIdFromString(s.c_str()), id) << s;
    }
    // The pointer stays the same text for the life of the process.
    EXPECT_EQ(recipeIdString(RecipeId::HOUSE), recipeIdString(RecipeId::HOUSE));
}

TEST(CraftingStations, Table) {
    struct Case {
        S station;
        const char* id;
        ObjectType object;
    };
    const Case cases[] = {
        {S::HAND, "HAND", kNoObjectType},
        {S::WORKBENCH, "WORKBENCH", ObjectType::WORKBENCH},
        {S::FURNACE, "FURNACE", ObjectType::FURNACE},
        {S::TEXTILE, "TEXTILE", ObjectType::TEXTILE_BENCH},
        {S::BLACKSMITH, "BLACKSMITH", ObjectType::BLACKSMITH},
        {S::CAMPFIRE, "CAMPFIRE", ObjectType::CAMPFIRE},
        {S::CARPENTER, "CARPENTER", ObjectType::CARPENTER},
        {S::ROASTERY, "ROASTERY", ObjectType::ROASTERY},
        {S::JEWELRY_BENCH, "JEWELRY_BENCH", ObjectType::JEWELRY_BENCH},
        {S::ALCHEMY_BENCH, "ALCHEMY_BENCH", ObjectType::ALCHEMY_BENCH},
    };
    std::set<std::string> icons;
    for (const Case& c : cases) {
        EXPECT_STREQ(stationId(c.station), c.id);
        EXPECT_EQ(stationObject(c.station), c.object) << c.id;
        EXPECT_FALSE(stationName(c.station).empty()) << c.id;
        // A repeated icon would make two stations look alike, so insert must report a new entry.
        EXPECT_TRUE(icons.insert(stationIcon(c.station)).second) << c.id;
    }
    EXPECT_EQ(static_cast<int>(stationObject(S::TEXTILE)), 26);
    EXPECT_EQ(static_cast<int>(stationObject(S::ALCHEMY_BENCH)), 67);
    // The escaped bytes belong to the expected text, because EXPECT_STREQ compares byte by byte
    // and the bare symbol would not match.
    EXPECT_STREQ(stationIcon(S::BLACKSMITH), "⚒\xEF\xB8\x8F");
    EXPECT_STREQ(stationIcon(S::CAMPFIRE), "🏕\xEF\xB8\x8F");

    // Values on either side of the table behave like HAND throughout, so a damaged station value
    // still has an id, icon and name but no object.
    for (int v : {-1, 10, 12}) {
        const auto s = static_cast<S>(v);
        EXPECT_EQ(stationObject(s), kNoObjectType);
        EXPECT_STREQ(stationId(s), "HAND");
        EXPECT_STREQ(stationIcon(s), "✋");
        EXPECT_EQ(stationName(s), i18n::tr("station.hand", "Von Hand"));
    }
    // The loop above compares with i18n::tr and holds in whatever language is active; the literal
    // names below need the fallback.
    i18n::setLanguage("xx");  // no catalogue: the German names show
    EXPECT_EQ(stationName(S::ALCHEMY_BENCH), "Alchemiewerkstatt");
    EXPECT_EQ(stationName(static_cast<S>(-1)), "Von Hand");
}

}  // namespace
}  // namespace game

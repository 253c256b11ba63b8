// The repair of a broken building: its price from the construction recipe
// and the recipe's price, and paying it.
#include "game/repair.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/game_model.h"
#include "game/items/item_registry.h"
#include "game/kinds/object_type.h"
#include "game/player.h"
#include "game/world/world.h"
#include "game/world/world_object.h"
#include "support/temp_home.h"

namespace {

using game::ItemType;
using game::ObjectType;
using Materials = std::map<ItemType, int>;

// Checks the two small price functions from tables first, then the whole price for real buildings,
// so a failure in the first loops explains failures in the last one.
TEST(RepairPriceTest, AThirdOfEachIngredientAtLeastOneAndGoldFromTheRecipePrice) {
    struct Count {
        int ingredient, repair;
    };
    // The table fixes three tenths, rounded down and raised to at least 1. An ingredient count of
    // 120 gives 36 and 7 gives 2 (from 2.1), while 3 gives 0.9, which would round to nothing and
    // becomes 1.
    for (Count c : {Count{1, 1}, Count{3, 1}, Count{4, 1}, Count{7, 2}, Count{10, 3}, Count{120, 36}})
        EXPECT_EQ(game::repairMaterialCount(c.ingredient), c.repair) << c.ingredient;
    struct Gold {
        int unlock, gold;
    };
    // The gold is a tenth of the unlock price with a floor of 20: 250 gives 25, and both 150 and
    // 199 stay at 20. A price of zero or below takes a separate path to a flat 50, so a free
    // building costs more to repair than one priced at 150.
    for (Gold g : {Gold{-5, 50}, Gold{0, 50}, Gold{150, 20}, Gold{199, 20}, Gold{250, 25}, Gold{1000, 100},
                   Gold{15000, 1500}})
        EXPECT_EQ(game::repairGold(g.unlock), g.gold) << g.unlock;

    // A default-made registry already holds the game's recipes. The table below depends on them,
    // so changing an ingredient count or an unlock price there can change what is expected here.
    game::ItemRegistry const registry;
    struct Case {
        ObjectType type;
        Materials materials;
        int gold;
        char const* name;
    };
    // The counts are the recipe's after the three-tenths rule. The last two rows show the fallback
    // of two wood and two stone, with the type's id as the name; their gold still differs, 20
    // against 50, because it is worked out separately from the materials.
    Case const cases[] = {
        // Shop recipes named by their building item.
        {ObjectType::WINDMILL,
         {{ItemType::PLANK, 7}, {ItemType::STONE_BRICK, 9}, {ItemType::LINEN_FABRIC, 3}, {ItemType::IRON_INGOT, 1}},
         250, "Windmühle"},
        {ObjectType::COW_BARN, {{ItemType::PLANK, 36}, {ItemType::STONE, 45}, {ItemType::IRON_INGOT, 24}}, 500,
         "Kuhstall"},
        {ObjectType::WELL, {{ItemType::STONE_BRICK, 30}, {ItemType::PLANK, 6}, {ItemType::ROPE, 9}}, 100, "Brunnen"},
        // A base recipe without a building item: its name loses " bauen";
        // it costs nothing to unlock.
        {ObjectType::WORKBENCH, {{ItemType::PLANK, 1}, {ItemType::STONE, 1}}, 50, "Holzbank"},
        // Torches come from the wood merchant, whose list is not searched.
        {ObjectType::TORCH, {{ItemType::WOOD, 2}, {ItemType::STONE, 2}}, 20, "TORCH"},
        {ObjectType::HOUSE, {{ItemType::WOOD, 2}, {ItemType::STONE, 2}}, 50, "HOUSE"},
    };
    for (Case const& c : cases) {
        game::RepairPrice const p = game::repairPriceOf(registry, c.type);
        EXPECT_EQ(p.materials, c.materials) << c.name;
        EXPECT_EQ(p.gold, c.gold) << c.name;
        EXPECT_EQ(p.name, c.name);
    }
}

// Adds recipes for one building from the last-searched list to the first. Each new one has to win
// while the earlier ones are still in place, which proves the order of the search and not just
// that each list is read.
TEST(RepairPriceTest, TheShopListIsSearchedFirstThenTheJewelerThenTheBaseList) {
    game::ItemRegistry registry;
    // Recipes made here differ only in their ingredients, so the materials of the resulting price
    // tell which recipe was chosen.
    auto building = [](std::vector<game::Ingredient> in) {
        game::CraftingRecipe r;
        r.isBuilding = true;
        r.buildObject = ObjectType::COW_BARN;
        r.nameKey = "recipe.test_barn";
        r.nameDe = "Stall bauen";
        r.ingredients = std::move(in);
        return r;
    };
    // The real barn recipe would answer before the ones made here, so the two lists searched
    // earlier are emptied. The base list keeps its contents and gets the test recipe at its end.
    registry.shopRecipes.clear();
    registry.jewelerRecipes.clear();
    // By the three-tenths rule 3, 7 and 10 become 1, 2 and 3.
    registry.recipes.push_back(building({{ItemType::WOOD, 3}, {ItemType::STONE, 7}, {ItemType::FIBER, 10}}));
    EXPECT_EQ(game::repairPriceOf(registry, ObjectType::COW_BARN).materials,
              (Materials{{ItemType::WOOD, 1}, {ItemType::STONE, 2}, {ItemType::FIBER, 3}}));
    EXPECT_EQ(game::repairPriceOf(registry, ObjectType::COW_BARN).name, "Stall");

    registry.jewelerRecipes.push_back({building({{ItemType::COAL, 10}}), 0});
    EXPECT_EQ(game::repairPriceOf(registry, ObjectType::COW_BARN).materials, (Materials{{ItemType::COAL, 3}}));
    // This recipe goes ahead of the gold ore one in the same list. Were it taken, the price would
    // be 6 berries; the expected 2 gold ore show that the search moves on to the next entry.
    game::CraftingRecipe plain = building({{ItemType::BERRY, 20}});
    plain.isBuilding = false;  // not a building recipe, passed over
    registry.shopRecipes.push_back({plain, 0});
    registry.shopRecipes.push_back({building({{ItemType::GOLD_ORE, 7}}), 0});
    EXPECT_EQ(game::repairPriceOf(registry, ObjectType::COW_BARN).materials, (Materials{{ItemType::GOLD_ORE, 2}}));

    // Without any recipe: two wood, two stone and the upper-case id; the
    // gold still follows the recipe price.
    registry.shopRecipes.clear();
    registry.jewelerRecipes.clear();
    registry.recipes.clear();
    game::RepairPrice const none = game::repairPriceOf(registry, ObjectType::COW_BARN);
    EXPECT_EQ(none.materials, (Materials{{ItemType::WOOD, 2}, {ItemType::STONE, 2}}));
    EXPECT_EQ(none.name, "COW_BARN");
    // The same 500 as with the full registry, although all three lists are empty now, so the gold
    // does not come from them.
    EXPECT_EQ(none.gold, 500);
}

// Sets up a world with a player, a windmill at zero health and a price written out by hand. Paying
// is thus tested apart from how prices are worked out.
struct RepairPayTest : ::testing::Test {
    game::GameModel model{testsupport::makeTempDir("repair")};
    // Points into the world's objects and is not owned here. It is valid only as long as that
    // world is, so SetUp has to fetch it again whenever it replaces the world.
    game::WorldObject* mill = nullptr;
    game::RepairPrice price;
    std::vector<std::string> reasons;

    // Googletest runs this before each test, and one test calls it again between its rows. World,
    // player and mill are replaced, but the banners and the recorded reasons are left as they
    // were.
    void SetUp() override {
        model.world = std::make_unique<game::World>(32, 32, model.tileSize, game::World::BareGround{});
        model.player = std::make_unique<game::Player>(10, 10);
        // A marker that lets a test see whether the repair puts the player's earlier reason back
        // after using its own.
        model.player->inventoryReason = "vorher";
        model.player->onInventoryChange = [this](ItemType, int, std::string const& r) { reasons.push_back(r); };
        mill = model.world->objects.add(ObjectType::WINDMILL, 14, 10);
        mill->buildingHealth = 0;
        price.materials = {{ItemType::PLANK, 7}, {ItemType::IRON_INGOT, 1}};
        price.gold = 250;
        price.name = "Windmühle";
    }
    game::Player& player() { return *model.player; }
};

// Each row falls short in exactly one part of the price, by a single unit, so a check that skips
// one part lets its row through.
TEST_F(RepairPayTest, WithoutTheWholePriceNothingChanges) {
    struct Case {
        char const* what;
        int plank, iron, coins;
    };
    for (Case c : {Case{"too little gold", 7, 1, 249}, Case{"a material short", 6, 1, 1000},
                   Case{"a material missing", 7, 0, 1000}}) {
        // A fresh player for each row. Otherwise the 7 planks of the first row and the 6 of the
        // second would add up to 13 and hide the shortage.
        SetUp();
        player().addItem(ItemType::PLANK, c.plank);
        player().addItem(ItemType::IRON_INGOT, c.iron);
        player().addItem(ItemType::COIN, c.coins);
        // A copy taken before the attempt. It catches a repair that takes the planks first and
        // only then finds the gold short.
        std::map<ItemType, int> const before = player().inventory;
        EXPECT_FALSE(game::canAffordRepair(player(), price)) << c.what;
        EXPECT_FALSE(game::repairBuilding(model, *mill, price)) << c.what;
        EXPECT_EQ(player().inventory, before) << c.what;
        EXPECT_EQ(mill->buildingHealth, 0) << c.what;
        // Calling back() on an empty list is undefined, so this check has to stop the test.
        // Banners pile up over the rows, which is why the newest one is looked at.
        ASSERT_FALSE(model.hud.banners.empty());
        EXPECT_EQ(model.hud.banners.back().text, "Nicht genug Material oder Gold!");
        EXPECT_EQ(model.hud.banners.back().colour, 0xffdc6e5au);
    }
}

// The planks are more than enough while iron and coins match the price exactly, so holding just
// the price must suffice and only the price may be taken.
TEST_F(RepairPayTest, PayingTakesTheMaterialsThenTheGoldAndRestoresFullHealth) {
    player().addItem(ItemType::PLANK, 9);
    player().addItem(ItemType::IRON_INGOT, 1);
    player().addItem(ItemType::COIN, 250);
    // Drops what was recorded while the items were handed out, leaving only the changes made by
    // the repair.
    reasons.clear();
    ASSERT_TRUE(game::canAffordRepair(player(), price));
    EXPECT_TRUE(game::repairBuilding(model, *mill, price));
    EXPECT_EQ(player().itemCount(ItemType::PLANK), 2);
    EXPECT_EQ(player().itemCount(ItemType::IRON_INGOT), 0);
    EXPECT_EQ(player().itemCount(ItemType::COIN), 0);
    EXPECT_EQ(mill->buildingHealth, game::buildingMaxHealth(ObjectType::WINDMILL));
    EXPECT_FALSE(mill->outOfOrder());
    // One change per kind of item: planks and iron under the reason the player already had, then
    // the coins under the repair's own. Afterwards the old reason must be back, or later changes
    // would be recorded as repairs.
    EXPECT_EQ(reasons, (std::vector<std::string>{"vorher", "vorher", "repariert"}));
    EXPECT_EQ(player().inventoryReason, "vorher");
    ASSERT_EQ(model.hud.banners.size(), 1u);
    EXPECT_EQ(model.hud.banners[0].text, "✅ Windmühle repariert");
    EXPECT_EQ(model.hud.banners[0].colour, 0xff82dc82u);
}

}  // namespace

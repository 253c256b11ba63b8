// The merchants' catalogue and trades: definitions, chips and groups, the
// sorted lists, loyalty prices, buying, selling, recipes, and that buying and
// selling back never makes coins.
#include "game/merchant_catalogue.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/banner_colours.h"
#include "game/game_model.h"
#include "game/item_instance.h"
#include "game/items/item_registry.h"
#include "game/player.h"
#include "game/recipe_book.h"
#include "game/stat_roll.h"
#include "i18n/i18n.h"
#include "support/temp_home.h"

namespace {

using game::ItemType;
using game::MerchantKind;
using game::MerchCat;

// The tests that cross merchants walk this list, so a new kind has to be added here as well or
// they pass it over.
constexpr MerchantKind kKinds[] = {MerchantKind::Shop, MerchantKind::Jeweler, MerchantKind::Wood, MerchantKind::Cook,
                                   MerchantKind::Armorer};

// The rows are indexed by the kind's number and must stay in enum order.
TEST(MerchantCatalogue, DefinitionsAndListSizes) {
    struct Row {
        char const* title;
        char const* loyalty;
        int source;
        std::size_t buy, sell;
    };
    // The sizes are exact, so a price added to or dropped from a merchant's list has to be entered
    // here too.
    Row const rows[] = {
        {"🏪  Shop von Klimperhannes", "klimperhannes", 1, 28, 193},
        {"💍 Kreidling — Schmuckhändlerin", "kreidling", 2, 6, 19},
        {"🌳 Shop von Puppelinche", "puppelinche", 3, 10, 9},
        {"🍲 Restaurant zum verrückten Mungo", "mungo", 0, 0, 38},
        {"⚔  Rüstmeister Messerkett", "ruestmeister", 0, 0, 45},
    };
    game::ItemRegistry const registry;
    for (int i = 0; i < game::kMerchantKindCount; ++i) {
        auto const kind = static_cast<MerchantKind>(i);
        game::MerchantDef const& def = game::merchantDef(kind);
        // The price list has the same number as its merchant; the trade tests reach prices through
        // this field.
        EXPECT_EQ(static_cast<int>(def.priceList), i);
        EXPECT_STREQ(def.titleDe, rows[i].title);
        EXPECT_STREQ(def.loyaltyId, rows[i].loyalty);
        EXPECT_EQ(def.recipeSource, rows[i].source);
        // The recipe rows refer to their recipes by pointer, so the registry is declared outside
        // the loop and outlives the lists.
        game::MerchantLists const lists = game::buildMerchantLists(registry, kind);
        EXPECT_EQ(lists.buy.size(), rows[i].buy) << i;
        EXPECT_EQ(lists.sell.size(), rows[i].sell) << i;
        EXPECT_EQ(lists.recipes.size(), game::recipeList(registry, kind).size()) << i;
    }
    // Comparing addresses shows that the registry's own vector is handed out and not a copy.
    EXPECT_EQ(&game::recipeList(registry, MerchantKind::Shop), &registry.shopRecipes);
    EXPECT_EQ(&game::recipeList(registry, MerchantKind::Jeweler), &registry.jewelerRecipes);
    EXPECT_EQ(&game::recipeList(registry, MerchantKind::Wood), &registry.woodRecipes);
    EXPECT_TRUE(game::recipeList(registry, MerchantKind::Cook).empty());
    EXPECT_TRUE(game::recipeList(registry, MerchantKind::Armorer).empty());
    // Guards the size comparison above, which would also hold if the registry had loaded no
    // recipes at all.
    EXPECT_FALSE(registry.shopRecipes.empty());
}

TEST(MerchantCatalogue, ChipsAndGroupsOfItems) {
    // Chips in order All, Seed, Building, Tool, Animal, Food, Potion, Gem, Other.
    struct Case {
        ItemType item;
        char const* chips;
        int group;
    };
    // An item can match several chips but has one group, and the two need not agree. FENCE is
    // under the Building chip yet in group 6, while WALL_GATE matches no chip but All and Other.
    Case const cases[] = {
        {ItemType::SEED_WHEAT, "XX.......", 0},
        {ItemType::SAPLING_APPLE, "XX.......", 0},
        {ItemType::BUILDING_WINDMILL, "X.X......", 1},
        // Ids are searched anywhere: the cow barn is also under the animals.
        {ItemType::BUILDING_COW_BARN, "X.X.X....", 1},
        {ItemType::HOUSE, "X.X......", 1},
        {ItemType::TELEPORTER, "X.X......", 1},
        {ItemType::FENCE, "X.X......", 6},
        {ItemType::FENCE_CORNER, "X.X......", 6},
        {ItemType::GATE, "X.X......", 6},
        {ItemType::AXE, "X..X.....", 2},
        {ItemType::CHICKEN_GOLDEN, "X...X....", 3},
        {ItemType::HORSE_SPOTTED, "X...X....", 3},
        {ItemType::BEE_COLONY, "X...X....", 3},
        {ItemType::COW, "X...X....", 3},
        {ItemType::PIG, "X...X....", 3},
        // The animal test is on the id: sheep's milk counts as an animal.
        {ItemType::SHEEP_MILK, "X...XX...", 3},
        {ItemType::BREAD, "X....X...", 4},
        {ItemType::RUBY, "X......X.", 6},
        {ItemType::TOPAZ, "X......X.", 6},
        {ItemType::COAL, "X.......X", 6},
        {ItemType::WALL_GATE, "X.......X", 6},
    };
    for (Case const& c : cases) {
        // The chip's number is the position in the mark string, so a new chip needs a further mark
        // in each row.
        for (int chip = 0; chip < game::kMerchCatCount; ++chip)
            EXPECT_EQ(game::merchMatches(c.item, static_cast<MerchCat>(chip)), c.chips[chip] == 'X')
                << game::itemInfo(c.item).id << " chip " << chip;
        EXPECT_EQ(game::itemCategory(c.item), c.group) << game::itemInfo(c.item).id;
    }
    // Numbers outside the chips match nothing, although the chip All would take the coal.
    for (int chip : {-1, 9, 42}) EXPECT_FALSE(game::merchMatches(ItemType::COAL, static_cast<MerchCat>(chip)));
    EXPECT_STREQ(game::merchCatInfo(MerchCat::Gem).label, "Edelsteine");
    EXPECT_STREQ(game::itemGroupInfo(6).label, "Sonstiges");
    EXPECT_STREQ(game::itemGroupInfo(0).label, "Samen & Setzlinge");
}

TEST(MerchantCatalogue, RecipeGroupsTakeTheFirstMatchingTest) {
    // Fills in the three fields these cases vary and leaves the rest at their defaults.
    auto recipe = [](ItemType out, game::CraftingStation station, bool building = false) {
        game::CraftingRecipe r;
        r.output = out;
        r.station = station;
        r.isBuilding = building;
        return r;
    };
    using S = game::CraftingStation;
    struct Case {
        game::CraftingRecipe recipe;
        int group;
    };
    // The order of the tests shows in pairs. AXE is a tool, group 2, but with the building flag it
    // lands in 0. At the alchemy bench the potion goes to 6 and the coal to 7, so the output is
    // looked at before the station. ROPE matches nothing earlier and ends in 10.
    Case const cases[] = {
        {recipe(ItemType::AXE, S::WORKBENCH, true), 0},
        {recipe(ItemType::FURNITURE_TABLE, S::CARPENTER), 1},
        {recipe(ItemType::AXE, S::WORKBENCH), 2},
        // Every sword and bow is a tool, so the tool test takes them first.
        {recipe(ItemType::COPPER_SWORD, S::BLACKSMITH), 2},
        {recipe(ItemType::BOW, S::WORKBENCH), 2},
        {recipe(ItemType::SPRINKLER, S::WORKBENCH), 4},
        {recipe(ItemType::FENCE_CORNER, S::WORKBENCH), 5},
        {recipe(ItemType::GATE, S::WORKBENCH), 5},
        {recipe(ItemType::POTION_SPEED, S::ALCHEMY_BENCH), 6},
        {recipe(ItemType::COAL, S::ALCHEMY_BENCH), 7},
        {recipe(ItemType::BREAD, S::CAMPFIRE), 8},
        {recipe(ItemType::BEAR_TRAP, S::WORKBENCH), 9},
        {recipe(ItemType::ROPE, S::WORKBENCH), 10},
    };
    for (Case const& c : cases) EXPECT_EQ(game::recipeCategory(c.recipe), c.group) << c.group;
}

TEST(MerchantCatalogue, ListsAreSortedByGroupThenByNameByteByByte) {
    game::ItemRegistry const registry;
    for (MerchantKind kind : kKinds) {
        game::MerchantLists const lists = game::buildMerchantLists(registry, kind);
        // Walks both item lists with one body, through pointers so that neither is copied.
        for (auto const* rows : {&lists.buy, &lists.sell}) {
            // Starting at 1 compares each row with the one before it, which is enough to prove the
            // whole order. Lists with no or one row pass without a check.
            for (std::size_t i = 1; i < rows->size(); ++i) {
                auto const& a = (*rows)[i - 1];
                auto const& b = (*rows)[i];
                int const ga = game::itemCategory(a.item), gb = game::itemCategory(b.item);
                ASSERT_LE(ga, gb) << game::itemInfo(b.item).id;
                // Names are compared inside a group alone; at a group's border the alphabet starts
                // again.
                if (ga == gb) {
                    // Less or equal, because two rows may carry the same name.
                    EXPECT_LE(game::itemName(a.item), game::itemName(b.item));
                }
            }
        }
        for (std::size_t i = 1; i < lists.recipes.size(); ++i) {
            auto const& a = lists.recipes[i - 1].recipe->recipe;
            auto const& b = lists.recipes[i].recipe->recipe;
            ASSERT_LE(game::recipeCategory(a), game::recipeCategory(b));
            if (game::recipeCategory(a) == game::recipeCategory(b)) {
                EXPECT_LE(game::recipeDisplayName(a), game::recipeDisplayName(b));
            }
        }
        // The row shows the unlock value as it stands in the registry, with no loyalty discount
        // taken off.
        for (auto const& r : lists.recipes) EXPECT_EQ(r.price, r.recipe->unlockValue);
    }
}

TEST(MerchantCatalogue, ASoldItemFetchesAtLeastHalfAgainItsFirstRecipesIngredients) {
    game::ItemRegistry registry;
    // The real recipes go first, so that the ones pushed below are the first found for BREAD.
    registry.recipes.clear();
    // BREAD on the shop's list; WHEAT priced by the shop itself, OAK_WOOD not
    // bought by the shop, so worth its base value.
    int const listed = game::price::shopSell(ItemType::BREAD);
    // An ingredient counts at what this merchant pays for it, and at its base value if he does not
    // buy it. The assertions below make sure that both ways are really taken.
    int const wheat = game::price::shopSell(ItemType::WHEAT);
    ASSERT_GT(listed, 0);
    ASSERT_GT(wheat, 0);
    ASSERT_EQ(game::price::shopSell(ItemType::OAK_WOOD), 0);
    int const ore = game::itemInfo(ItemType::OAK_WOOD).value;
    ASSERT_GT(ore, 0);

    auto make = [](ItemType out, std::vector<game::Ingredient> in) {
        game::CraftingRecipe r;
        r.output = out;
        r.ingredients = std::move(in);
        return r;
    };
    // A first recipe without ingredients leaves the listed price.
    registry.recipes.push_back(make(ItemType::BREAD, {}));
    // A hundred wheat would raise the price, but this recipe stands second and must not be reached
    // even though the first one is empty.
    registry.recipes.push_back(make(ItemType::BREAD, {{ItemType::WHEAT, 100}}));
    EXPECT_EQ(game::craftSellPrice(registry, game::price::Merchant::Shop, ItemType::BREAD, listed), listed);

    registry.recipes.clear();
    registry.recipes.push_back(make(ItemType::BREAD, {{ItemType::WHEAT, 20}, {ItemType::OAK_WOOD, 3}}));
    registry.recipes.push_back(make(ItemType::BREAD, {{ItemType::WHEAT, 1000}}));  // only the first counts
    // Follows the rounding of the tested code: the sum times 1.5 as a float, then cut. Ingredients
    // worth 101 would give 151.5 and so 151.
    int const craft = static_cast<int>(static_cast<float>(20 * wheat + 3 * ore) * 1.5f);
    // Without this the listed price might win, and the next check would pass without the recipe
    // being used.
    ASSERT_GT(craft, listed);
    EXPECT_EQ(game::craftSellPrice(registry, game::price::Merchant::Shop, ItemType::BREAD, listed), craft);
    // A dearer listing is kept.
    EXPECT_EQ(game::craftSellPrice(registry, game::price::Merchant::Shop, ItemType::BREAD, craft + 7), craft + 7);

    // Ingredients worth 10 coins: at least 15, over a lower listing.
    ItemType cheap = game::kNoItem;
    // Looks for an item the shop does not buy, so that its base value counts, and whose value
    // divides 10 evenly. The loop ends at the first one found.
    for (int i = 0; i < game::kItemCount && cheap == game::kNoItem; ++i) {
        auto const t = static_cast<ItemType>(i);
        int const v = game::itemInfo(t).value;
        if (v > 0 && 10 % v == 0 && game::price::shopSell(t) == 0) cheap = t;
    }
    ASSERT_NE(cheap, game::kNoItem);
    registry.recipes.clear();
    // The amount brings the ingredients to exactly 10 coins: an item worth 5 goes in twice.
    registry.recipes.push_back(make(ItemType::BREAD, {{cheap, 10 / game::itemInfo(cheap).value}}));
    EXPECT_EQ(game::craftSellPrice(registry, game::price::Merchant::Shop, ItemType::BREAD, 1), 15);

    // The lists use the same price.
    game::MerchantLists const lists = game::buildMerchantLists(registry, MerchantKind::Shop);
    // The registry still holds the changed bread recipe, so the bread row has to show the crafting
    // price and not the listed one.
    for (auto const& row : lists.sell)
        EXPECT_EQ(row.price,
                  game::craftSellPrice(registry, game::price::Merchant::Shop, row.item,
                                       game::price::shopSell(row.item)));
}

TEST(MerchantCatalogue, LoyaltyLevelDiscountAndUnitPrices) {
    struct Case {
        int turnover, level;
        float discount;
    };
    // A level is 500 coins of turnover and is worth half a percent. 1240 / 500 gives level 2 and
    // so 1 %. The discount stops at 50 % from level 100 on, while the level itself climbs on to
    // 999.
    for (Case c : {Case{0, 0, 0.0f}, Case{499, 0, 0.0f}, Case{500, 1, 0.005f}, Case{1240, 2, 0.01f},
                   Case{50000, 100, 0.5f}, Case{60000, 120, 0.5f}, Case{499999, 999, 0.5f},
                   Case{500000, 999, 0.5f}, Case{2000000000, 999, 0.5f}}) {
        // Turnover adds up, so each case needs a player who has spent nothing.
        game::Player player(0, 0);
        player.addShopSpent("klimperhannes", c.turnover);
        EXPECT_EQ(player.shopLevel("klimperhannes"), c.level)
            << c.turnover;
        EXPECT_FLOAT_EQ(player.shopDiscount("klimperhannes"), c.discount) << c.turnover;
    }
    struct Unit {
        int listed;
        float discount;
        int unit;
    };
    // The unit is cut to whole coins but never falls below 1. 37 at 1 % off is 36.63 and becomes
    // 36; 3 at half price is 1.5 and becomes 1; 1 at half price would be 0 and stays 1.
    for (Unit u : {Unit{1, 0.5f, 1}, Unit{37, 0.01f, 36}, Unit{37, 0.0f, 37}, Unit{5000, 0.5f, 2500},
                   Unit{3, 0.5f, 1}, Unit{150, 0.005f, 149}})
        EXPECT_EQ(game::buyUnit(u.listed, u.discount), u.unit) << u.listed << " " << u.discount;
    struct Bonus {
        int base;
        float discount;
        int unit;
    };
    // When selling, the same rate is added instead. 40 with 1 % is 40.4 and stays 40, so small
    // prices gain nothing at low levels, while 100 becomes 101.
    for (Bonus b : {Bonus{40, 0.0f, 40}, Bonus{40, 0.01f, 40}, Bonus{100, 0.01f, 101}, Bonus{100, 0.5f, 150}})
        EXPECT_EQ(game::sellPriceWithBonus(b.base, b.discount), b.unit) << b.base << " " << b.discount;
}

// Sets up a player, a recipe book and an empty HUD without building a world. Tests with several
// cases call fresh() between them, which stands for a new game with no coins, pieces or turnover.
struct TradeTest : ::testing::Test {
    game::GameModel model{testsupport::makeTempDir("merchant")};
    // The reason of each inventory change, in order, as the player's callback reports it.
    std::vector<std::string> reasons;

    void SetUp() override { fresh(); }
    // The callback belongs to the player object and is lost with the old one, so it is set again
    // each time. Creating the book anew also forgets the recipes bought before.
    void fresh() {
        model.player = std::make_unique<game::Player>(10, 10);
        model.recipeBook = std::make_unique<game::RecipeBook>(model.itemRegistry);
        model.hud.reset();
        reasons.clear();
        model.player->onInventoryChange = [this](ItemType, int, std::string const& r) { reasons.push_back(r); };
    }
    game::Player& player() { return *model.player; }
    int coins() { return player().itemCount(ItemType::COIN); }
    std::vector<std::string> bannerTexts() {
        std::vector<std::string> texts;
        for (auto const& b : model.hud.banners) texts.push_back(b.text);
        return texts;
    }
    // Gives an empty text when there is no banner, so a missing one fails the comparison instead
    // of reading the back of an empty list.
    std::string lastBanner() { return model.hud.banners.empty() ? "" : model.hud.banners.back().text; }
    // Adds a single piece to the bag, apart from the stack. The whole sum sits in one of the four
    // stats, since these tests depend on the sum alone.
    void addPiece(ItemType type, int statSum) { player().bag.push_back(game::makeItemInstance(type, {0, statSum, 0, 0})); }
};

TEST_F(TradeTest, StartingAPurchaseRefusesBuysAtOnceOrOpensTheDialog) {
    game::MerchItemRow const seed{ItemType::SEED_WHEAT, 5};
    // Too few coins: the banner with the unit, nothing taken.
    player().addItem(ItemType::COIN, 4);
    game::TradeStart s = game::startPurchase(model, MerchantKind::Shop, seed);
    EXPECT_FALSE(s.openDialog);
    EXPECT_EQ(s.trade.pieces, 0);
    // No sound means nothing was traded; the caller gets a null pointer here, not an empty name.
    EXPECT_EQ(s.trade.sound, nullptr);
    EXPECT_EQ(lastBanner(), "Zu wenig Münzen! (5 G benötigt)");
    EXPECT_EQ(model.hud.banners.back().colour, game::kInfoColour);
    EXPECT_EQ(coins(), 4);

    // One affordable piece buys at once.
    player().addItem(ItemType::COIN, 5);  // 9
    // Forgets the coins the test itself has just handed out, leaving the changes made by the
    // purchase.
    reasons.clear();
    s = game::startPurchase(model, MerchantKind::Shop, seed);
    EXPECT_FALSE(s.openDialog);
    EXPECT_EQ(s.trade.pieces, 1);
    EXPECT_STREQ(s.trade.sound, "craft_done");
    EXPECT_EQ(coins(), 4);
    EXPECT_EQ(player().itemCount(ItemType::SEED_WHEAT), 1);
    EXPECT_EQ(lastBanner(), std::string(game::itemInfo(ItemType::SEED_WHEAT).icon) + " " +
                                game::itemName(ItemType::SEED_WHEAT) + " ×1 gekauft! −5 G");
    // Coins out and seed in are two changes, and both carry the same reason.
    EXPECT_EQ(reasons, (std::vector<std::string>{"gekauft", "gekauft"}));

    // More open the dialog with coins / unit, buying nothing yet.
    player().addItem(ItemType::COIN, 19);  // 23
    s = game::startPurchase(model, MerchantKind::Shop, seed);
    EXPECT_TRUE(s.openDialog);
    // 23 / 5 gives 4 pieces with 3 coins left over.
    EXPECT_EQ(s.maxQuantity, 4);
    EXPECT_EQ(s.unit, 5);
    EXPECT_EQ(coins(), 23);
    // The dialog's confirm asks for more than affordable: coins / unit go.
    game::TradeResult const r = game::executeBuy(model, MerchantKind::Shop, ItemType::SEED_WHEAT, s.unit, 10);
    // Ten are asked for but 23 coins pay for 4, so the order is cut down to 20 coins instead of
    // being refused.
    EXPECT_EQ(r.pieces, 4);
    EXPECT_EQ(r.coins, 20);
    EXPECT_EQ(coins(), 3);
    // 5 from the single purchase and 20 from this one; opening the dialog has booked nothing.
    EXPECT_EQ(player().shopSpent["klimperhannes"], 25);
    // None affordable.
    EXPECT_EQ(game::executeBuy(model, MerchantKind::Shop, ItemType::SEED_WHEAT, 5, 2).pieces, 0);
    EXPECT_EQ(lastBanner(), "Zu wenig Münzen!");
    // A unit of 0 must end without a trade, since coins / unit cannot be worked out for it.
    EXPECT_EQ(game::executeBuy(model, MerchantKind::Shop, ItemType::SEED_WHEAT, 0, 2).pieces, 0);
    EXPECT_EQ(coins(), 3);
}

TEST_F(TradeTest, TheGuardDogIsBoughtSinglyAndOnlyOnce) {
    game::MerchItemRow const dog{ItemType::GUARD_DOG, 2500};
    // Too few coins speak first, even with a dog owned.
    player().hasGuardDog = true;
    player().addItem(ItemType::COIN, 100);
    game::TradeStart s = game::startPurchase(model, MerchantKind::Wood, dog);
    EXPECT_EQ(lastBanner(), "Zu wenig Münzen! (2500 G benötigt)");

    struct Case {
        char const* what;
        bool owned;
        int held;
    };
    // A dog counts as owned by the player's flag or as an item still in the inventory, and either
    // one alone is enough to refuse.
    for (Case c : {Case{"owned", true, 0}, Case{"held", false, 1}}) {
        fresh();
        player().hasGuardDog = c.owned;
        // In the first case this adds zero pieces, so the flag is the sole reason there.
        player().addItem(ItemType::GUARD_DOG, c.held);
        player().addItem(ItemType::COIN, 9000);
        s = game::startPurchase(model, MerchantKind::Wood, dog);
        EXPECT_FALSE(s.openDialog) << c.what;
        EXPECT_EQ(s.trade.pieces, 0) << c.what;
        EXPECT_EQ(lastBanner(), "🐕 Du hast bereits einen Wachhund!") << c.what;
        EXPECT_EQ(coins(), 9000) << c.what;
        // Asks for empty() because reading a merchant with [] would itself create an entry.
        EXPECT_TRUE(player().shopSpent.empty()) << c.what;
    }
    // Without a dog: one, however many coins there are.
    fresh();
    player().addItem(ItemType::COIN, 9000);
    // 9000 coins would pay for three at 2500, which for other goods opens the dialog.
    s = game::startPurchase(model, MerchantKind::Wood, dog);
    EXPECT_FALSE(s.openDialog);
    EXPECT_EQ(s.trade.pieces, 1);
    EXPECT_EQ(player().itemCount(ItemType::GUARD_DOG), 1);
    EXPECT_EQ(coins(), 6500);
}

TEST_F(TradeTest, APurchaseThatRaisesTheLevelAnnouncesItFirstOnce) {
    player().addShopSpent("klimperhannes", 400);
    player().addItem(ItemType::COIN, 5000);
    // 400 + 10 * 150 makes 1900 coins of turnover, and 1900 / 500 is level 3. Three levels are
    // passed in one purchase, yet one banner naming the last of them appears.
    game::TradeResult const r = game::executeBuy(model, MerchantKind::Shop, ItemType::CHICKEN_WHITE, 150, 10);
    EXPECT_EQ(r.pieces, 10);
    EXPECT_EQ(player().shopLevel("klimperhannes"), 3);
    ASSERT_EQ(model.hud.banners.size(), 2u);
    EXPECT_EQ(model.hud.banners[0].text, "⭐ Shop Lv.3! Preise sinken!");
    EXPECT_EQ(model.hud.banners[0].colour, game::kLevelUpColour);
    EXPECT_EQ(model.hud.banners[1].colour, game::kInfoColour);
    // Turnover is per merchant.
    EXPECT_EQ(player().shopLevel("kreidling"), 0);
    // A trade that stays within the level announces nothing.
    model.hud.reset();
    // 1905 coins are still level 3, so the purchase banner stands alone.
    game::executeBuy(model, MerchantKind::Shop, ItemType::SEED_WHEAT, 5, 1);
    EXPECT_EQ(model.hud.banners.size(), 1u);
}

TEST_F(TradeTest, StartingASaleRefusesSellsAtOnceOrOpensTheDialog) {
    // The row carries the shop's real price for coal, as the list would before any crafting price.
    game::MerchItemRow const coal{ItemType::COAL, game::price::shopSell(ItemType::COAL)};
    game::TradeStart s = game::startSale(model, MerchantKind::Shop, coal);
    EXPECT_EQ(lastBanner(), "Keins im Inventar!");
    EXPECT_FALSE(s.openDialog);
    // Selling directly, past the opening step, must also end with nothing when none is held.
    EXPECT_EQ(game::executeSell(model, MerchantKind::Shop, ItemType::COAL, coal.price, 3).pieces, 0);

    struct Case {
        char const* what;
        ItemType item;
        int stack;
        std::vector<int> pieces;  // stat sums of bag pieces
        bool dialog;
    };
    // A single piece sells at once unless it has stats worth keeping: then the dialog opens even
    // for one, so a good gem does not go by a single press. A bag piece with a sum of 0 is treated
    // like a plain one.
    Case const cases[] = {
        {"one coal", ItemType::COAL, 1, {}, false},
        {"one plain ruby", ItemType::RUBY, 1, {}, false},
        {"one ruby piece without stats", ItemType::RUBY, 0, {0}, false},
        {"one ruby piece with stats", ItemType::RUBY, 0, {20}, true},
        {"two coal", ItemType::COAL, 2, {}, true},
    };
    for (Case const& c : cases) {
        fresh();
        player().addItem(c.item, c.stack);
        for (int sum : c.pieces) addPiece(c.item, sum);
        // Counts the stack and the bag pieces together, which is also the most the dialog offers.
        int const held = player().totalCount(c.item);
        game::MerchItemRow const row{c.item, 30};
        s = game::startSale(model, MerchantKind::Jeweler, row);
        EXPECT_EQ(s.openDialog, c.dialog) << c.what;
        if (c.dialog) {
            EXPECT_EQ(s.maxQuantity, held) << c.what;
            // Opening the dialog must not take anything yet.
            EXPECT_EQ(player().totalCount(c.item), held) << c.what;
        } else {
            EXPECT_EQ(s.trade.pieces, 1) << c.what;
            EXPECT_STREQ(s.trade.sound, "complete") << c.what;
            EXPECT_EQ(player().totalCount(c.item), 0) << c.what;
        }
    }
}

// The purse stops at the end of int: a sale takes only the pieces whose
// coins still fit, and one that fits none says so and sells nothing.
TEST_F(TradeTest, ASaleSellsOnlyWhatThePurseStillHolds) {
    // Leaves room for exactly 25 more coins.
    player().addItem(ItemType::COIN, INT_MAX - 25);
    player().addItem(ItemType::COAL, 10);
    // Has no stats and so brings no extra, which keeps the price of each piece equal. With the
    // stack that makes 11 held.
    addPiece(ItemType::COAL, 0);
    model.hud.reset();
    game::TradeResult const r = game::executeSell(model, MerchantKind::Shop, ItemType::COAL, 10, 10);
    ASSERT_GT(r.pieces, 0);
    // Worked out from the result, because the unit paid may be below the 10 passed in. The
    // assertion above keeps this from dividing by zero.
    int const unit = r.coins / r.pieces;
    ASSERT_GT(unit, 0);
    // At a unit of 5, for example, 25 / 5 = 5 pieces fit out of the 10 asked for.
    EXPECT_EQ(r.pieces, std::min(10, 25 / unit));
    EXPECT_EQ(coins(), INT_MAX - 25 + r.coins);
    EXPECT_EQ(player().totalCount(ItemType::COAL), 11 - r.pieces);

    // Fills whatever room is left; the count stops at INT_MAX instead of wrapping round.
    player().addItem(ItemType::COIN, INT_MAX);
    model.hud.reset();
    EXPECT_EQ(game::executeSell(model, MerchantKind::Shop, ItemType::COAL, 10, 3).pieces, 0);
    EXPECT_EQ(player().totalCount(ItemType::COAL), 11 - r.pieces);
    EXPECT_EQ(bannerTexts(), std::vector<std::string>{"G Voll — mehr passt nicht!"});
}

TEST_F(TradeTest, BagPiecesGoWeakestFirstWithTheirTierExtraThenTheStack) {
    // Rubies of tiers 4 (sum 70) and 2 (sum 20), and a stack of five.
    addPiece(ItemType::RUBY, 70);
    // The weaker piece is added second, so selling in bag order would take the wrong one.
    addPiece(ItemType::RUBY, 20);
    player().addItem(ItemType::RUBY, 5);
    int const base = 100;
    // Read before any sale, because the turnover a sale books can raise the level and with it the
    // unit.
    int const unit = game::sellUnit(player(), MerchantKind::Jeweler, ItemType::RUBY, base);
    // The five plain rubies of the stack are not counted as valuable.
    EXPECT_EQ(game::countValuableGems(player(), ItemType::RUBY), 2);

    game::TradeResult const two = game::executeSell(model, MerchantKind::Jeweler, ItemType::RUBY, base, 1);
    EXPECT_EQ(two.coins, unit + 50);  // the tier-2 piece went first
    ASSERT_EQ(player().bag.size(), 1u);
    // The stronger piece has to be the one left in the bag.
    EXPECT_EQ(player().bag[0]->starCount(), 4);

    fresh();
    addPiece(ItemType::RUBY, 70);
    addPiece(ItemType::RUBY, 20);
    player().addItem(ItemType::RUBY, 5);
    game::TradeResult const r = game::executeSell(model, MerchantKind::Jeweler, ItemType::RUBY, base, 3);
    EXPECT_EQ(r.pieces, 3);
    // Both bag pieces go with their extras of 50 and 200, and the third comes from the stack at
    // the bare unit.
    EXPECT_EQ(r.coins, 3 * unit + 50 + 200);
    EXPECT_EQ(coins(), r.coins);
    EXPECT_TRUE(player().bag.empty());
    EXPECT_EQ(player().itemCount(ItemType::RUBY), 4);
    // Sales count towards the merchant's turnover just like purchases.
    EXPECT_EQ(player().shopSpent["kreidling"], r.coins);
    EXPECT_EQ(lastBanner(), std::string("🔴 ") + game::itemName(ItemType::RUBY) + " ×3 verkauft! +" +
                                std::to_string(r.coins) + " G");
    // The coins are booked as sold; the stack's removal under no reason.
    ASSERT_FALSE(reasons.empty());
    // The last entry is the coins, so they are paid in after the pieces have left.
    EXPECT_EQ(reasons.back(), "verkauft");

    // Asking for more than held sells what is there.
    game::TradeResult const rest = game::executeSell(model, MerchantKind::Jeweler, ItemType::RUBY, base, 100);
    // The bag is empty by now and the stack holds 5 - 1 = 4, so 4 of the 100 are sold.
    EXPECT_EQ(rest.pieces, 4);
    EXPECT_EQ(player().totalCount(ItemType::RUBY), 0);
}

TEST_F(TradeTest, TheSellPriceShowsTheTierExtrasOfBagPieces) {
    game::MerchItemRow const row{ItemType::RUBY, 100};
    // Holds for each case below, since a fresh player is again at loyalty 0.
    int const unit = game::sellUnit(player(), MerchantKind::Jeweler, ItemType::RUBY, 100);
    std::string const u = std::to_string(unit);
    struct Case {
        std::vector<int> sums;  // stat sums of the bag pieces
        std::string text;
    };
    // The text spans the cheapest and the dearest piece in the bag. Sums of 20 and 25 share a tier
    // and so show one price, while 20 and 120 show a range from 50 to 350 above the unit. Next to
    // a 120, the piece of 5 sets the lower end without an extra.
    Case const cases[] = {
        {{}, u + " G"},
        {{0, 5}, u + " G"},  // tiers 0 and 1 alone
        {{20}, std::to_string(unit + 50) + " G"},
        {{20, 25}, std::to_string(unit + 50) + " G"},
        {{20, 120}, std::to_string(unit + 50) + "–" + std::to_string(unit + 350) + " G"},
        {{5, 120}, u + "–" + std::to_string(unit + 350) + " G"},
    };
    for (Case const& c : cases) {
        fresh();
        for (int sum : c.sums) addPiece(ItemType::RUBY, sum);
        EXPECT_EQ(game::sellPriceText(player(), MerchantKind::Jeweler, row), c.text);
    }
}

TEST_F(TradeTest, RecipesAreBoughtOnceAtTheFullPrice) {
    game::MerchantLists const lists = game::buildMerchantLists(model.itemRegistry, MerchantKind::Shop);
    // A free recipe could not be refused for want of coins, so the first one with a price is
    // taken.
    auto const priced = std::find_if(lists.recipes.begin(), lists.recipes.end(), [](auto const& r) { return r.price > 0; });
    ASSERT_NE(priced, lists.recipes.end());
    game::MerchRecipeRow const row = *priced;
    std::string const what = game::recipeDisplayName(row.recipe->recipe);
    player().addShopSpent("klimperhannes", 50000);  // half price on items, none on recipes

    // One coin short of the full price, but far more than half of it would need if the discount
    // applied, so a discounted recipe would be sold here.
    player().addItem(ItemType::COIN, row.price - 1);
    game::RecipePurchase p = game::buyRecipe(model, MerchantKind::Shop, row);
    EXPECT_FALSE(p.bought);
    EXPECT_EQ(p.sound, nullptr);
    EXPECT_EQ(lastBanner(), "Zu wenig Münzen! (" + std::to_string(row.price) + " G benötigt)");
    EXPECT_EQ(coins(), row.price - 1);

    // Brings the purse to exactly the price, which has to be enough and leaves nothing.
    player().addItem(ItemType::COIN, 1);
    reasons.clear();
    p = game::buyRecipe(model, MerchantKind::Shop, row);
    EXPECT_TRUE(p.bought);
    EXPECT_STREQ(p.sound, "craft_done");
    EXPECT_EQ(coins(), 0);
    // One entry, for the coins: a recipe goes into the book and not into the inventory.
    EXPECT_EQ(reasons, std::vector<std::string>{"Bauplan gekauft"});
    EXPECT_EQ(player().shopSpent["klimperhannes"], 50000 + row.price);
    // The book is asked with a pointer to the recipe. The lists and the book are both built from
    // model.itemRegistry, and that has to stay so.
    EXPECT_TRUE(model.recipeBook->isShopRecipeUnlocked(&row.recipe->recipe));
    EXPECT_TRUE(game::isRecipeUnlocked(*model.recipeBook, MerchantKind::Shop, &row.recipe->recipe));
    EXPECT_FALSE(model.recipeBook->isJewelerRecipeUnlocked(&row.recipe->recipe));
    std::string const c = std::to_string(row.price);
    EXPECT_EQ(p.flash, "✓ Rezept „" + what + "“ erworben! (−" + c + " G)");
    EXPECT_EQ(lastBanner(), "📜 Rezept „" + what + "“ erworben! An der Werkbank herstellen. −" + c + " G");

    // Enough coins for a second purchase, so the refusal can come only from the recipe already
    // being known.
    player().addItem(ItemType::COIN, row.price);
    p = game::buyRecipe(model, MerchantKind::Shop, row);
    EXPECT_FALSE(p.bought);
    EXPECT_EQ(lastBanner(), "Das Rezept hast du schon.");
    EXPECT_EQ(coins(), row.price);

    // The jeweler's and wood merchant's recipes land in their own sets.
    for (MerchantKind kind : {MerchantKind::Jeweler, MerchantKind::Wood}) {
        game::MerchantLists const other = game::buildMerchantLists(model.itemRegistry, kind);
        // Without recipes there is no front() to take.
        if (other.recipes.empty()) continue;
        game::MerchRecipeRow const r = other.recipes.front();
        player().addItem(ItemType::COIN, r.price);
        EXPECT_TRUE(game::buyRecipe(model, kind, r).bought);
        EXPECT_TRUE(game::isRecipeUnlocked(*model.recipeBook, kind, &r.recipe->recipe));
        // Buying from another merchant must leave the shop's set as it was.
        EXPECT_FALSE(model.recipeBook->isShopRecipeUnlocked(&r.recipe->recipe));
    }
}

TEST_F(TradeTest, TheSellUnitIsCappedByTheLowestPriceAnyMerchantAsks) {
    // The three sell-back loops, at loyalty 0: each sells for what it cost.
    struct Case {
        ItemType item;
        MerchantKind seller;
        int paid;
    };
    // The paid value is what the item costs at the cheapest merchant, and seller is the one it is
    // sold to.
    for (Case c : {Case{ItemType::WATERING_CAN, MerchantKind::Shop, 12}, Case{ItemType::COPPER_INGOT, MerchantKind::Shop, 20},
                   Case{ItemType::COAL, MerchantKind::Wood, 5}}) {
        int const listed = game::price::sellPrice(game::merchantDef(c.seller).priceList, c.item);
        // The crafting price can lift the row above the listing, so the cap has to act on this
        // higher value.
        int const row = game::craftSellPrice(model.itemRegistry, game::merchantDef(c.seller).priceList, c.item, listed);
        ASSERT_GT(row, c.paid) << game::itemInfo(c.item).id;  // the loop the cap closes
        EXPECT_EQ(game::sellUnit(player(), c.seller, c.item, row), c.paid) << game::itemInfo(c.item).id;
    }
    // A cow at level 100: bought for 2500, no more paid back.
    player().addShopSpent("klimperhannes", 50000);
    // At level 100 the bonus alone would make 3000 * 1.5 = 4500. The cap follows the discounted
    // price the player pays at this level.
    EXPECT_EQ(game::sellUnit(player(), MerchantKind::Shop, ItemType::COW, 3000), 2500);
    // Items no merchant sells keep the loyalty bonus.
    EXPECT_EQ(game::price::buyPrice(game::price::Merchant::Shop, ItemType::GOLD_ORE), 0);
    // The 50000 turnover from above still applies, so 100 gains half again.
    EXPECT_EQ(game::sellUnit(player(), MerchantKind::Shop, ItemType::GOLD_ORE, 100), 150);
    EXPECT_EQ(game::sellTotal(40, 3), 120);
    // Three times two thousand million does not fit an int, so the total stops at the largest one.
    EXPECT_EQ(game::sellTotal(2000000000, 3), 2147483647);
}

TEST_F(TradeTest, OnePurchaseAndOneSaleNeverGainCoins) {
    // Levels 0, 20 and 100, which means no discount, 10 % and the full 50 %.
    for (int turnover : {0, 10000, 50000}) {
        for (MerchantKind buyer : kKinds) {
            game::MerchantDef const& bdef = game::merchantDef(buyer);
            for (auto const& [item, listed] : game::price::buyList(bdef.priceList)) {
                if (item == ItemType::GUARD_DOG) continue;  // sold once only; checked below by price
                for (MerchantKind seller : kKinds) {
                    game::MerchantDef const& sdef = game::merchantDef(seller);
                    int const sellListed = game::price::sellPrice(sdef.priceList, item);
                    // This merchant does not take the item, so there is no pair to try.
                    if (sellListed == 0) continue;
                    // Each pair starts from nothing. Turnover left from the trades before would
                    // shift the levels, and leftover pieces could be sold in place of the one just
                    // bought.
                    fresh();
                    // Each merchant gets the same turnover, so the buying discount and the selling
                    // bonus are both at this level.
                    for (MerchantKind k : kKinds) player().addShopSpent(game::merchantDef(k).loyaltyId, turnover);
                    player().addItem(ItemType::COIN, 1000000);
                    // The buy takes a finished unit price, so the discount has to be worked out
                    // here as the opening step would do it.
                    int const unit = game::buyUnit(listed, player().shopDiscount(bdef.loyaltyId));
                    ASSERT_EQ(game::executeBuy(model, buyer, item, unit, 1).pieces, 1);
                    int const row = game::craftSellPrice(model.itemRegistry, sdef.priceList, item, sellListed);
                    ASSERT_EQ(game::executeSell(model, seller, item, row, 1).pieces, 1);
                    // Getting back exactly what was paid is allowed; the cap makes some pairs end
                    // even.
                    EXPECT_LE(coins(), 1000000) << game::itemInfo(item).id << " bought at " << bdef.loyaltyId
                                                << ", sold at " << sdef.loyaltyId << ", turnover " << turnover;
                }
            }
        }
    }
    // The guard dog's price alone.
    for (MerchantKind seller : kKinds) {
        int const listed = game::price::sellPrice(game::merchantDef(seller).priceList, ItemType::GUARD_DOG);
        // A listing of 0 means the merchant does not buy dogs.
        if (listed > 0) {
            EXPECT_LE(game::sellUnit(player(), seller, ItemType::GUARD_DOG, listed), 2500);
        }
    }
}

}  // namespace

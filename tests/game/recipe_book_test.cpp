/*
 * Checks what a recipe book lists at each station and how quest, jeweler, wood and shop recipes
 * are unlocked, saved and loaded again. The recipes live in an `ItemRegistry`, and the book's sets
 * hold pointers into it, so a recipe is known by its address and two books can be compared because
 * they share one registry. A save holds names instead, and loading matches them against the forms
 * that `recipeSaveForms` lists. The last tests unlock building recipes from the objects that stand
 * in a world.
 */
#include "game/recipe_book.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/strings.h"
#include "game/items/item_type.h"
#include "game/world/world.h"
#include "i18n/catalogue_lookup.h"
#include "i18n/i18n.h"

namespace {

using game::CraftingRecipe;
using game::CraftingStation;
using game::ItemRegistry;
using game::ObjectType;
using game::RecipeBook;
using game::RecipeId;

// A recipe in the base list sits at the index equal to its id; higher ids are searched for in the
// four unlockable lists. The result points at the registry's own recipe, not a copy, so it can be
// looked up in a book's sets. An id found nowhere gives null, and most callers dereference without
// asking.
const CraftingRecipe* byId(const ItemRegistry& reg, RecipeId id) {
    int k = static_cast<int>(id);
    int n = static_cast<int>(reg.recipes.size());
    if (k < n) return &reg.recipes[static_cast<std::size_t>(k)];
    for (const auto* list : {&reg.questRecipes, &reg.woodRecipes, &reg.jewelerRecipes, &reg.shopRecipes}) {
        for (const auto& u : *list) {
            if (u.recipe.id == id) return &u.recipe;
        }
    }
    return nullptr;
}

std::vector<std::string> names(const std::vector<const CraftingRecipe*>& list) {
    std::vector<std::string> out;
    for (const auto* r : list) out.push_back(game::recipeDisplayName(*r));
    return out;
}

class RecipeBookTest : public ::testing::Test {
protected:
    // The language is global and one test below switches to English; without this, names and their
    // sorting would depend on the order of the tests.
    void SetUp() override { i18n::setLanguage("de"); }
    // Each test needs its own, because one of them alters recipes in place. Books keep pointers
    // into it, so it has to outlive them.
    ItemRegistry reg;
};

TEST_F(RecipeBookTest, FreshBookOffersTheBaseRecipesOfEachStationSorted) {
    RecipeBook book(reg);
    EXPECT_EQ(book.known.size(), 144u);
    for (int s = 0; s < game::kCraftingStationCount; ++s) {
        auto station = static_cast<CraftingStation>(s);
        auto listed = book.unlockedFor(station);
        auto base = reg.recipesFor(station);
        // Comparing sets hides a recipe listed twice; the size check after it catches that. The
        // sorting is checked on the shown names in byte order, where an umlaut comes after the
        // ASCII letters.
        std::set<const CraftingRecipe*> expected(base.begin(), base.end());
        EXPECT_EQ(std::set<const CraftingRecipe*>(listed.begin(), listed.end()), expected) << s;
        EXPECT_EQ(listed.size(), base.size()) << s;
        auto n = names(listed);
        EXPECT_TRUE(std::is_sorted(n.begin(), n.end())) << s;
    }
    EXPECT_TRUE(book.unlockedFor(CraftingStation::ALCHEMY_BENCH).empty());
    for (const auto& u : reg.shopRecipes) EXPECT_FALSE(book.isUnlocked(&u.recipe));
    EXPECT_FALSE(book.isUnlocked(nullptr));
}

TEST_F(RecipeBookTest, QuestAndJewelerCopiesOfTheNecklaceAreListedOnce) {
    RecipeBook book(reg);
    auto countNecklaces = [&] {
        auto list = book.unlockedFor(CraftingStation::JEWELRY_BENCH);
        return std::count_if(list.begin(), list.end(),
                             [](const CraftingRecipe* r) { return r->output == game::ItemType::COPPER_NECKLACE; });
    };
    EXPECT_EQ(countNecklaces(), 0);
    const auto* quest = byId(reg, RecipeId::COPPER_NECKLACE_QUEST);
    const auto* jeweler = byId(reg, RecipeId::COPPER_NECKLACE_JEWELER);
    ASSERT_EQ(static_cast<int>(quest->id), 145);
    ASSERT_EQ(static_cast<int>(jeweler->id), 164);
    // Put straight into the set, past the number of completed quests that the recipe normally
    // waits for. Both copies stay unlocked in their own right; just the list for the station shows
    // one of them.
    book.questUnlocked.insert(quest);
    EXPECT_TRUE(book.unlockJewelerRecipe(jeweler));
    EXPECT_EQ(countNecklaces(), 1);
    EXPECT_TRUE(book.isUnlocked(quest));
    EXPECT_TRUE(book.isJewelerRecipeUnlocked(jeweler));
}

TEST_F(RecipeBookTest, EqualRecipesCollapseButDifferentIngredientsDoNot) {
    // Amber pendants: quest 144 and jeweler 167 agree in everything.
    RecipeBook book(reg);
    // Casting the const away is allowed here because the fixture's registry is not a const object.
    // The addresses stay the same, so the book's sets remain valid, and each later call to
    // `unlockedFor` compares the recipes as they are then.
    auto* quest = const_cast<CraftingRecipe*>(byId(reg, RecipeId::AMBER_PENDANT_QUEST));
    auto* jeweler = const_cast<CraftingRecipe*>(byId(reg, RecipeId::AMBER_PENDANT_JEWELER));
    book.questUnlocked.insert(quest);
    book.unlockJewelerRecipe(jeweler);
    auto pendants = [&] {
        auto list = book.unlockedFor(CraftingStation::JEWELRY_BENCH);
        return std::count_if(list.begin(), list.end(),
                             [](const CraftingRecipe* r) { return r->output == game::ItemType::AMBER_PENDANT; });
    };
    EXPECT_EQ(pendants(), 1);
    jeweler->craftSeconds = quest->craftSeconds + 40.0f;  // time does not count
    EXPECT_EQ(pendants(), 1);
    jeweler->ingredients[0].count += 1;
    EXPECT_EQ(pendants(), 2);
    // Puts the count back first, so that the swapped order is the one difference left when two
    // pendants are listed again.
    jeweler->ingredients[0].count -= 1;
    std::swap(jeweler->ingredients[0], jeweler->ingredients[1]);  // order counts
    EXPECT_EQ(pendants(), 2);
}

TEST_F(RecipeBookTest, BuyingAShopRecipeListsItAtItsStationOnce) {
    RecipeBook book(reg);
    const auto* vial = byId(reg, RecipeId::GLASS_VIAL);
    EXPECT_TRUE(book.unlockShopRecipe(vial));
    EXPECT_FALSE(book.unlockShopRecipe(vial));
    EXPECT_TRUE(book.isShopRecipeUnlocked(vial));
    // The bench has no base recipes, so the list holds the bought vial and nothing else.
    EXPECT_EQ(book.unlockedFor(CraftingStation::ALCHEMY_BENCH), std::vector<const CraftingRecipe*>{vial});

    // Null and recipes of other lists are refused by the merchant unlocks.
    EXPECT_FALSE(book.unlockShopRecipe(nullptr));
    EXPECT_FALSE(book.unlockShopRecipe(byId(reg, RecipeId::COPPER_RING)));
    EXPECT_FALSE(book.unlockJewelerRecipe(vial));
    EXPECT_FALSE(book.unlockWoodRecipe(byId(reg, RecipeId::PLANK_HAND)));
    EXPECT_FALSE(book.isJewelerRecipeUnlocked(byId(reg, RecipeId::COPPER_RING)));
    EXPECT_TRUE(book.unlockWoodRecipe(byId(reg, RecipeId::BUILD_TORCH)));
    EXPECT_TRUE(book.isWoodRecipeUnlocked(byId(reg, RecipeId::BUILD_TORCH)));

    // unlock() adds to the known recipes.
    const auto* well = byId(reg, RecipeId::BUILD_WELL);
    EXPECT_TRUE(book.unlock(well));
    EXPECT_FALSE(book.unlock(well));
    EXPECT_FALSE(book.unlock(nullptr));
    EXPECT_TRUE(book.isUnlocked(well));

    // The well is a shop recipe too, but `unlock` put it among the known ones, so it survives the
    // reset that takes back the vial and the torch: 144 + 1 = 145.
    book.resetUnlocks();
    EXPECT_FALSE(book.isShopRecipeUnlocked(vial));
    EXPECT_FALSE(book.isWoodRecipeUnlocked(byId(reg, RecipeId::BUILD_TORCH)));
    EXPECT_TRUE(book.isUnlocked(well));  // known never shrinks
    EXPECT_EQ(book.known.size(), 145u);
}

TEST_F(RecipeBookTest, QuestUnlocksByCompletedQuests) {
    RecipeBook book(reg);
    // Two recipes need no quests at all, yet even they wait for a first check. The result names
    // what this call has newly unlocked, so the same count asked again gives an empty list.
    EXPECT_EQ(book.checkQuestUnlocks(0), (std::vector<std::string>{
                                             game::recipeDisplayName(*byId(reg, RecipeId::ANTLER_PENDANT)),
                                             game::recipeDisplayName(*byId(reg, RecipeId::TUSK_RING))}));
    EXPECT_TRUE(book.checkQuestUnlocks(0).empty());
    EXPECT_TRUE(book.checkQuestUnlocks(9).empty());
    auto ten = book.checkQuestUnlocks(10);
    EXPECT_EQ(ten.size(), 2u);
    EXPECT_TRUE(book.isUnlocked(byId(reg, RecipeId::AMBER_PENDANT_QUEST)));
    EXPECT_TRUE(book.isUnlocked(byId(reg, RecipeId::COPPER_NECKLACE_QUEST)));
    EXPECT_FALSE(book.isUnlocked(byId(reg, RecipeId::LUCKY_CHARM_QUEST)));
    EXPECT_TRUE(book.checkQuestUnlocks(10).empty());
    // Two at 0, two at 10 and three more by 100 make the seven quest recipes. The check at 25
    // further down finds six, so the last one needs more than 25.
    EXPECT_EQ(book.checkQuestUnlocks(100).size(), 3u);
    EXPECT_EQ(book.questUnlocked.size(), 7u);

    // A first check late in a game unlocks every reachable recipe at once.
    RecipeBook late(reg);
    EXPECT_EQ(late.checkQuestUnlocks(25).size(), 6u);
}

TEST_F(RecipeBookTest, SaveListsRoundTrip) {
    RecipeBook book(reg);
    book.unlockShopRecipe(byId(reg, RecipeId::GLASS_VIAL));
    book.unlockShopRecipe(byId(reg, RecipeId::DOCK_PLANK));
    book.unlockJewelerRecipe(byId(reg, RecipeId::RUBY_RING));
    book.unlockWoodRecipe(byId(reg, RecipeId::BUILD_LANTERN_GOLD));
    book.checkQuestUnlocks(10);

    auto shop = book.unlockedShopRecipeNames();
    // The short ids come first and the composed ones after them, and the vial, though unlocked
    // first, stands second in both groups. A composed id ends in the object built, or in NONE when
    // the recipe builds none.
    EXPECT_EQ(shop, (std::vector<std::string>{"dock_plank", "glass_vial", "DOCK_PLANK|WORKBENCH|NONE",
                                              "GLASS_VIAL|ALCHEMY_BENCH|NONE"}));
    EXPECT_EQ(book.unlockedWoodRecipeNames(),
              (std::vector<std::string>{"build_lantern_gold", "STONE|WORKBENCH|LANTERN_GOLD"}));

    // Written joined with "|", read back split at "|".
    auto resplit = [](const std::vector<std::string>& list) {
        // The bar that joins the list also stands inside the composed ids. The four shop entries
        // therefore come back as eight pieces, two short ids and six fragments, and the short ids
        // are the ones that unlock.
        std::vector<std::string> pieces;
        for (auto& p : core::split(core::join(list, "|"), '|')) {
            if (!p.empty()) pieces.push_back(p);
        }
        return pieces;
    };
    RecipeBook loaded(reg);
    loaded.loadUnlockedShopRecipes(resplit(shop));
    loaded.loadUnlockedQuestRecipes(resplit(book.unlockedQuestRecipeNames()));
    loaded.loadUnlockedJewelerRecipes(resplit(book.unlockedJewelerRecipeNames()));
    loaded.loadUnlockedWoodRecipes(resplit(book.unlockedWoodRecipeNames()));
    // The sets hold addresses, so they can be equal only because both books were made from the
    // same registry.
    EXPECT_EQ(loaded.shopUnlocked, book.shopUnlocked);
    EXPECT_EQ(loaded.questUnlocked, book.questUnlocked);
    EXPECT_EQ(loaded.jewelerUnlocked, book.jewelerUnlocked);
    EXPECT_EQ(loaded.woodUnlocked, book.woodUnlocked);

    // The composed ids alone fall apart at their bars and unlock nothing; an
    // empty list and unknown names unlock nothing either.
    RecipeBook composedOnly(reg);
    composedOnly.loadUnlockedShopRecipes(resplit({"DOCK_PLANK|WORKBENCH|NONE", "GLASS_VIAL|ALCHEMY_BENCH|NONE"}));
    composedOnly.loadUnlockedShopRecipes({});
    composedOnly.loadUnlockedShopRecipes({"no_such_recipe", "", "ruby_ring"});  // ruby ring is a jeweler recipe
    EXPECT_TRUE(composedOnly.shopUnlocked.empty());
}

TEST_F(RecipeBookTest, EverySaveFormOfEveryUnlockableRecipeUnlocksIt) {
    // Ties a registry list to the loader and the set that belong to it, as pointers to members, so
    // that one loop can test the four kinds of unlock.
    struct List {
        const std::vector<game::UnlockableRecipe>* recipes;
        void (RecipeBook::*load)(const std::vector<std::string>&);
        std::set<const CraftingRecipe*> RecipeBook::*set;
    };
    const List lists[] = {
        {&reg.shopRecipes, &RecipeBook::loadUnlockedShopRecipes, &RecipeBook::shopUnlocked},
        {&reg.questRecipes, &RecipeBook::loadUnlockedQuestRecipes, &RecipeBook::questUnlocked},
        {&reg.jewelerRecipes, &RecipeBook::loadUnlockedJewelerRecipes, &RecipeBook::jewelerUnlocked},
        {&reg.woodRecipes, &RecipeBook::loadUnlockedWoodRecipes, &RecipeBook::woodUnlocked},
    };
    int total = 0;
    for (const List& list : lists) {
        for (const auto& u : *list.recipes) {
            auto forms = game::recipeSaveForms(u.recipe);
            ASSERT_EQ(forms.size(), 4u + game::kLegacyFrameCount);
            for (const std::string& form : forms) {
                // A new book for each form; in a shared one, the first form that works would hide
                // a later one that does not.
                RecipeBook book(reg);
                (book.*list.load)({form});
                EXPECT_EQ((book.*list.set).count(&u.recipe), 1u) << form;
            }
            ++total;
        }
    }
    // Guards the loops themselves: a list that came out empty would otherwise pass without a
    // single check.
    EXPECT_EQ(total, 83);
}

TEST_F(RecipeBookTest, LegacyNameForms) {
    // Display names here and in German.
    const auto& dock = *byId(reg, RecipeId::DOCK_PLANK);
    const auto& teleporter = *byId(reg, RecipeId::BUILD_TELEPORTER);
    const auto& vial = *byId(reg, RecipeId::GLASS_VIAL);
    const auto& ring = *byId(reg, RecipeId::RUBY_RING);
    // A recipe for an item bears the item's name alone, while one that builds something wraps the
    // name in a frame, " bauen" in German.
    EXPECT_EQ(game::recipeDisplayNameDe(ring), game::itemInfo(game::ItemType::RUBY_RING).nameDe);
    EXPECT_EQ(game::recipeDisplayNameDe(teleporter),
              std::string(game::itemInfo(game::ItemType::TELEPORTER).nameDe) + " bauen");
    EXPECT_EQ(game::recipeDisplayName(teleporter), game::recipeDisplayNameDe(teleporter));

    std::string teleDe = game::itemInfo(game::ItemType::TELEPORTER).nameDe;
    // The first two forms have fixed places and are read by index; the names from other languages
    // are looked up wherever they stand in the list.
    auto has = [](const std::vector<std::string>& forms, const std::string& f) {
        return std::find(forms.begin(), forms.end(), f) != forms.end();
    };
    auto vialForms = game::recipeSaveForms(vial);
    EXPECT_EQ(vialForms[0], "glass_vial");
    EXPECT_EQ(vialForms[1], "GLASS_VIAL|ALCHEMY_BENCH|NONE");
    // Each language's count pattern round that language's own name.
    auto named = [](char const* code, game::ItemType type) {
        // A text that is null or empty falls back to the German name, so the expected forms still
        // hold where a catalogue has a gap.
        char const* text = i18n::catalogueText(code, game::itemInfo(type).nameKey);
        return text != nullptr && *text != '\0' ? std::string(text) : std::string(game::itemInfo(type).nameDe);
    };
    EXPECT_TRUE(has(vialForms, named("en", game::ItemType::GLASS_VIAL) + " (×3)"));  // most languages
    EXPECT_TRUE(has(vialForms, named("ja", game::ItemType::GLASS_VIAL) + "（×3）"));  // Japanese and Chinese
    EXPECT_TRUE(has(vialForms, named("zh", game::ItemType::GLASS_VIAL) + "（×3）"));
    auto teleForms = game::recipeSaveForms(teleporter);
    // Each language's frame round that language's own name of the item.
    auto tele = [&](char const* code) { return named(code, game::ItemType::TELEPORTER); };
    // The frame may stand before the name, as in English, Chinese and Arabic, or after it, as in
    // German, Japanese and Turkish.
    for (std::string f : {"Build " + tele("en"), teleDe + " bauen", "建造" + tele("zh"), tele("ja") + " を建てる",
                          tele("tr") + " inşa et", "بناء " + tele("ar")}) {
        EXPECT_TRUE(has(teleForms, f)) << f;
    }
    auto dockForms = game::recipeSaveForms(dock);
    EXPECT_TRUE(has(dockForms, named("en", game::ItemType::DOCK_PLANK) + " (×2)"));

    EXPECT_EQ(game::legacyCountName("en", "Plank", 3), "Plank (×3)");
    EXPECT_EQ(game::legacyCountName("zh", "木板", 2), "木板（×2）");
    // A code without a pattern gives the name back unchanged, and so does the empty code below.
    EXPECT_EQ(game::legacyCountName("xx", "Plank", 3), "Plank");
    EXPECT_EQ(game::legacyBuildName("de", "Werkbank"), "Werkbank bauen");
    EXPECT_EQ(game::legacyBuildName("hu", "Kút"), "Kút építése");
    EXPECT_EQ(game::legacyBuildName("", "Werkbank"), "Werkbank");
    // Only the first placeholder is filled.
    EXPECT_EQ(game::legacyBuildName("en", "{{a}}"), "Build {{a}}");
}

TEST_F(RecipeBookTest, DisplayNamesFollowTheCurrentLanguage) {
    i18n::setLanguage("en");
    const auto& plank = *byId(reg, RecipeId::PLANK_HAND);
    // Whatever the English catalogue holds, the name is the item's name there.
    EXPECT_EQ(game::recipeDisplayName(plank), game::itemName(game::ItemType::PLANK));
    RecipeBook book(reg);
    // Loading also accepts the name as shown in the current language, here the English one.
    book.loadUnlockedShopRecipes({game::recipeDisplayName(*byId(reg, RecipeId::GOLD_SPRINKLER))});
    EXPECT_TRUE(book.isShopRecipeUnlocked(byId(reg, RecipeId::GOLD_SPRINKLER)));
}

TEST_F(RecipeBookTest, BuiltObjectsUnlockTheirBuildingRecipes) {
    RecipeBook book(reg);
    book.unlockByBuiltObjects({});
    EXPECT_TRUE(book.shopUnlocked.empty());
    // Each object unlocks in the list its recipe belongs to, the well in shop and the torch in
    // wood. The tree has no building recipe among them and adds nothing.
    book.unlockByBuiltObjects({ObjectType::WELL, ObjectType::TORCH, ObjectType::TREE});
    EXPECT_EQ(book.shopUnlocked, (std::set<const CraftingRecipe*>{byId(reg, RecipeId::BUILD_WELL)}));
    EXPECT_EQ(book.woodUnlocked, (std::set<const CraftingRecipe*>{byId(reg, RecipeId::BUILD_TORCH)}));
    EXPECT_TRUE(book.questUnlocked.empty());
    EXPECT_TRUE(book.jewelerUnlocked.empty());
}

TEST_F(RecipeBookTest, TheVillageTeleporterUnlocksNothing) {
    game::World world(40, 30, 32, game::World::BareGround{});
    // Leaves just the objects added below, so the kinds found can be compared exactly.
    world.objects.clear();
    auto add = [&](ObjectType t, int x, int y) { world.objects.add(std::make_unique<game::WorldObject>(t, x, y)); };
    // The village's own teleporter is told apart by its place, three left of the centre and two
    // below it: (17, 17) in a world of 40 by 30.
    add(ObjectType::TELEPORTER, 40 / 2 - 3, 30 / 2 + 2);
    add(ObjectType::WELL, 3, 3);
    add(ObjectType::TREE, 8, 3);
    add(ObjectType::WELL, 9, 9);
    // Each kind is reported once, although two wells stand there, and not in the order of placing:
    // the first well was added before the tree.
    EXPECT_EQ(game::builtObjectKinds(world), (std::vector<ObjectType>{ObjectType::TREE, ObjectType::WELL}));

    RecipeBook book(reg);
    book.unlockByBuiltObjects(game::builtObjectKinds(world));
    EXPECT_FALSE(book.isShopRecipeUnlocked(byId(reg, RecipeId::BUILD_TELEPORTER)));
    EXPECT_TRUE(book.isShopRecipeUnlocked(byId(reg, RecipeId::BUILD_WELL)));

    // A teleporter the player placed anywhere else counts.
    add(ObjectType::TELEPORTER, 5, 20);
    // The village's teleporter is still standing; the second one, at (5, 20), is enough for the
    // kind to be reported.
    book.unlockByBuiltObjects(game::builtObjectKinds(world));
    EXPECT_TRUE(book.isShopRecipeUnlocked(byId(reg, RecipeId::BUILD_TELEPORTER)));
}

}  // namespace

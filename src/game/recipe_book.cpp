// The recipe book: known and unlocked recipes, station lists, display names
// and the save lists with every older name form.
#include "game/recipe_book.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "game/items/item_type.h"
#include "game/world/world.h"
#include "i18n/catalogue_lookup.h"
#include "i18n/i18n.h"

namespace game {

// Each row is a language code, the older name of a building recipe and the older name of a recipe
// with a count. The texts are matched against old saves byte for byte, so even the full-width
// brackets of "ja" and "zh" have to stay. kLegacyFrameCount must equal the number of rows: with
// fewer rows the rest of the array would hold null pointers, which legacyFrame compares as
// strings.
const LegacyFrame kLegacyFrames[kLegacyFrameCount] = {
    {"ar", "بناء {{a}}", "{{a}} (×{{n}})"},
    {"cs", "Postavit {{a}}", "{{a}} (×{{n}})"},
    {"da", "Byg {{a}}", "{{a}} (×{{n}})"},
    {"de", "{{a}} bauen", "{{a}} (×{{n}})"},
    {"el", "Χτίσε {{a}}", "{{a}} (×{{n}})"},
    {"en", "Build {{a}}", "{{a}} (×{{n}})"},
    {"es", "Construir {{a}}", "{{a}} (×{{n}})"},
    {"fi", "Rakenna {{a}}", "{{a}} (×{{n}})"},
    {"fr", "Construire {{a}}", "{{a}} (×{{n}})"},
    {"he", "בנה {{a}}", "{{a}} (×{{n}})"},
    {"hu", "{{a}} építése", "{{a}} (×{{n}})"},
    {"it", "Costruisci {{a}}", "{{a}} (×{{n}})"},
    {"ja", "{{a}} を建てる", "{{a}}（×{{n}}）"},
    {"ko", "{{a}} 짓기", "{{a}} (×{{n}})"},
    {"nl", "{{a}} bouwen", "{{a}} (×{{n}})"},
    {"pl", "Zbuduj {{a}}", "{{a}} (×{{n}})"},
    {"pt", "Construir {{a}}", "{{a}} (×{{n}})"},
    {"ro", "Construiește {{a}}", "{{a}} (×{{n}})"},
    {"ru", "Построить {{a}}", "{{a}} (×{{n}})"},
    {"sv", "Bygg {{a}}", "{{a}} (×{{n}})"},
    {"tr", "{{a}} inşa et", "{{a}} (×{{n}})"},
    {"zh", "建造{{a}}", "{{a}}（×{{n}}）"},
};

namespace {

using RecipeSet = std::set<const CraftingRecipe*>;

// Changes the first occurrence only and leaves the text alone when the placeholder is missing.
void replaceFirst(std::string& text, std::string_view what, std::string_view with) {
    if (auto pos = text.find(what); pos != std::string::npos) text.replace(pos, what.size(), with);
}

// Exact match on the language code, so a regional form such as "de-AT" finds nothing. The pointer
// leads into the static table and stays valid.
const LegacyFrame* legacyFrame(std::string_view language) {
    for (const LegacyFrame& f : kLegacyFrames) {
        if (language == f.language) return &f;
    }
    return nullptr;
}

// Compares addresses, not contents: a copy of a listed recipe does not count as being in the list.
bool inList(const std::vector<UnlockableRecipe>& list, const CraftingRecipe* recipe) {
    for (const UnlockableRecipe& u : list) {
        if (&u.recipe == recipe) return true;
    }
    return false;
}

// The list check keeps every set a subset of its own list. Without it a foreign recipe would count
// as unlocked in isUnlocked, yet unlockedFor, which walks the lists, would not find it through
// this set.
bool unlockIn(const std::vector<UnlockableRecipe>& list, RecipeSet& set, const CraftingRecipe* recipe) {
    if (recipe == nullptr || !inList(list, recipe)) return false;
    return set.insert(recipe).second;
}

// The set is ordered by address, so the order of the names can differ between runs; loadNames does
// not depend on it. Each recipe is written twice, so three unlocked recipes give six strings:
// three ids, then three composed ids.
std::vector<std::string> saveNames(const RecipeSet& set) {
    std::vector<std::string> out;
    out.reserve(set.size() * 2);
    for (const CraftingRecipe* r : set) out.push_back(recipeSaveId(*r));
    for (const CraftingRecipe* r : set) out.push_back(legacyComposedId(*r));
    return out;
}

// Only adds to the set, so unlocks already there survive, also when the names are empty. The loop
// runs over the recipes rather than the names, so one saved name unlocks every recipe of the list
// that shares that form.
void loadNames(const std::vector<UnlockableRecipe>& list, RecipeSet& set, const std::vector<std::string>& names) {
    if (names.empty()) return;
    // The views point into the caller's strings, which outlive this local set. Lookup is by
    // content, so a freshly built form can be found.
    std::unordered_set<std::string_view> wanted(names.begin(), names.end());
    for (const UnlockableRecipe& u : list) {
        for (const std::string& form : recipeSaveForms(u.recipe)) {
            if (wanted.count(form) != 0) {
                set.insert(&u.recipe);
                break;
            }
        }
    }
}

// The unlockable lists with their sets, in the order shop, quest, jeweler,
// wood; the sets are const for a const book.
template <typename Book>
auto unlockLists(Book& book) {
    using SetPtr = decltype(&book.shopUnlocked);
    // The pairs hold pointers, so a caller that copies a pair in a loop still writes to the book's
    // own sets.
    return std::array<std::pair<const std::vector<UnlockableRecipe>*, SetPtr>, 4>{{
        {&book.registry.shopRecipes, &book.shopUnlocked},
        {&book.registry.questRecipes, &book.questUnlocked},
        {&book.registry.jewelerRecipes, &book.jewelerUnlocked},
        {&book.registry.woodRecipes, &book.woodUnlocked},
    }};
}

// Ingredients are compared by position, so the same ingredients in another order make a different
// recipe. Id, name and quest threshold are not compared, which lets twins from different lists
// count as one.
bool sameRecipe(const CraftingRecipe& a, const CraftingRecipe& b) {
    // The size comparison here is what lets the loop below index both ingredient lists with one
    // counter.
    if (a.output != b.output || a.station != b.station || a.buildObject != b.buildObject ||
        a.outputCount != b.outputCount || a.ingredients.size() != b.ingredients.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.ingredients.size(); ++i) {
        if (a.ingredients[i].item != b.ingredients[i].item || a.ingredients[i].count != b.ingredients[i].count) {
            return false;
        }
    }
    return true;
}

}  // namespace

// The sets hold addresses of recipes inside the registry. The registry must therefore outlive the
// book, and its recipe lists must not be moved or resized while the book is in use.
RecipeBook::RecipeBook(const ItemRegistry& reg) : registry(reg) {
    for (const CraftingRecipe& r : registry.recipes) known.insert(&r);
}

bool RecipeBook::isUnlocked(const CraftingRecipe* recipe) const {
    if (recipe == nullptr) return false;
    return known.count(recipe) != 0 || shopUnlocked.count(recipe) != 0 || questUnlocked.count(recipe) != 0 ||
           jewelerUnlocked.count(recipe) != 0 || woodUnlocked.count(recipe) != 0;
}

// Looks at the shop set alone: a base recipe, or one unlocked through another list, gives false
// here although isUnlocked gives true.
bool RecipeBook::isShopRecipeUnlocked(const CraftingRecipe* recipe) const {
    return recipe != nullptr && shopUnlocked.count(recipe) != 0;
}

bool RecipeBook::isJewelerRecipeUnlocked(const CraftingRecipe* recipe) const {
    return recipe != nullptr && jewelerUnlocked.count(recipe) != 0;
}

bool RecipeBook::isWoodRecipeUnlocked(const CraftingRecipe* recipe) const {
    return recipe != nullptr && woodUnlocked.count(recipe) != 0;
}

// Unlike the list-bound unlocks this one takes any recipe without a membership check. It lands in
// the known set, so resetUnlocks does not remove it, and unlockedFor shows it only if the registry
// returns it for that station.
bool RecipeBook::unlock(const CraftingRecipe* recipe) {
    if (recipe == nullptr) return false;
    return known.insert(recipe).second;
}

// A recipe that is not an element of the shop list is refused with false as well; the jeweler and
// wood versions do the same with their lists.
bool RecipeBook::unlockShopRecipe(const CraftingRecipe* recipe) {
    return unlockIn(registry.shopRecipes, shopUnlocked, recipe);
}

bool RecipeBook::unlockJewelerRecipe(const CraftingRecipe* recipe) {
    return unlockIn(registry.jewelerRecipes, jewelerUnlocked, recipe);
}

bool RecipeBook::unlockWoodRecipe(const CraftingRecipe* recipe) {
    return unlockIn(registry.woodRecipes, woodUnlocked, recipe);
}

std::vector<std::string> RecipeBook::checkQuestUnlocks(int completedQuests) {
    std::vector<std::string> names;
    for (const UnlockableRecipe& u : registry.questRecipes) {
        // The threshold is tested before the insert, so a recipe out of reach never enters the
        // set. With 5 completed quests, recipes needing 3 and 5 are unlocked and one needing 8 is
        // not; a second call with 5 returns no names, because the inserts then report false.
        if (u.recipe.questsRequired <= completedQuests && questUnlocked.insert(&u.recipe).second) {
            names.push_back(recipeDisplayName(u.recipe));
        }
    }
    return names;
}

// The load functions only add, so a load meant to replace the current unlocks needs this call
// first.
void RecipeBook::resetUnlocks() {
    shopUnlocked.clear();
    questUnlocked.clear();
    jewelerUnlocked.clear();
    woodUnlocked.clear();
}

void RecipeBook::unlockByBuiltObjects(const std::vector<ObjectType>& kinds) {
    if (kinds.empty()) return;
    for (auto [list, set] : unlockLists(*this)) {
        for (const UnlockableRecipe& u : *list) {
            ObjectType object = u.recipe.buildObject;
            // Recipes that build nothing carry kNoObjectType and are skipped even if that value
            // should appear among the kinds. One standing object can unlock several recipes, in
            // several lists.
            if (object != kNoObjectType && std::find(kinds.begin(), kinds.end(), object) != kinds.end()) {
                set->insert(&u.recipe);
            }
        }
    }
}

// Names are looked up once per recipe and kept beside the pointer, so the sort does not have to
// translate on each comparison.
std::vector<const CraftingRecipe*> RecipeBook::unlockedFor(CraftingStation station) const {
    std::vector<std::pair<std::string, const CraftingRecipe*>> named;
    for (const CraftingRecipe* r : registry.recipesFor(station)) {
        if (r != nullptr && known.count(r) != 0) named.emplace_back(recipeDisplayName(*r), r);
    }
    for (auto [list, set] : unlockLists(*this)) {
        for (const UnlockableRecipe& u : *list) {
            if (u.recipe.station == station && set->count(&u.recipe) != 0) {
                named.emplace_back(recipeDisplayName(u.recipe), &u.recipe);
            }
        }
    }
    // Plain byte order, not the alphabet of the language: capitals come before small letters.
    // Entries with equal names have no fixed order among themselves.
    std::sort(named.begin(), named.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<const CraftingRecipe*> out;
    out.reserve(named.size());
    for (const auto& entry : named) {
        // Only the last kept entry is compared, so equal recipes collapse when the sort puts them
        // side by side. Twins with different display names normally both stay.
        if (!out.empty() && sameRecipe(*out.back(), *entry.second)) continue;
        out.push_back(entry.second);
    }
    return out;
}

std::vector<std::string> RecipeBook::unlockedShopRecipeNames() const { return saveNames(shopUnlocked); }
std::vector<std::string> RecipeBook::unlockedQuestRecipeNames() const { return saveNames(questUnlocked); }
std::vector<std::string> RecipeBook::unlockedJewelerRecipeNames() const { return saveNames(jewelerUnlocked); }
std::vector<std::string> RecipeBook::unlockedWoodRecipeNames() const { return saveNames(woodUnlocked); }

void RecipeBook::loadUnlockedShopRecipes(const std::vector<std::string>& names) {
    loadNames(registry.shopRecipes, shopUnlocked, names);
}

void RecipeBook::loadUnlockedQuestRecipes(const std::vector<std::string>& names) {
    loadNames(registry.questRecipes, questUnlocked, names);
}

void RecipeBook::loadUnlockedJewelerRecipes(const std::vector<std::string>& names) {
    loadNames(registry.jewelerRecipes, jewelerUnlocked, names);
}

void RecipeBook::loadUnlockedWoodRecipes(const std::vector<std::string>& names) {
    loadNames(registry.woodRecipes, woodUnlocked, names);
}

std::string recipeSaveId(const CraftingRecipe& recipe) { return recipeIdString(recipe.id); }

// Ingredients and output count are not part of this form. Two recipes of one list with the same
// output, station and object share it, and loading it unlocks both.
std::string legacyComposedId(const CraftingRecipe& recipe) {
    std::string out = itemInfo(recipe.output).id;
    out += '|';
    out += stationId(recipe.station);
    out += '|';
    out += objectTypeId(recipe.buildObject);
    return out;
}

// Three cases: without a name key the recipe is called like its output item; with a key alone the
// translated text stands as it is; with a name item that item's translated name fills "{{name}}".
std::string recipeDisplayName(const CraftingRecipe& recipe) {
    if (recipe.nameKey.empty()) return itemName(recipe.output);
    if (recipe.nameItem == kNoItem) return i18n::tr(recipe.nameKey.c_str(), recipe.nameDe.c_str());
    return i18n::tr(recipe.nameKey.c_str(), recipe.nameDe.c_str(), {{"name", itemName(recipe.nameItem)}});
}

// Follows the same cases as recipeDisplayName but reads only the German fields, so the result does
// not change with the current language and a German name in a save is still found.
std::string recipeDisplayNameDe(const CraftingRecipe& recipe) {
    if (recipe.nameKey.empty()) return itemInfo(recipe.output).nameDe;
    std::string name = recipe.nameDe;
    if (recipe.nameItem != kNoItem) replaceFirst(name, "{{name}}", itemInfo(recipe.nameItem).nameDe);
    return name;
}

// For "de" and the name "Ofen" the pattern "{{a}} bauen" gives "Ofen bauen".
std::string legacyBuildName(std::string_view language, const std::string& name) {
    const LegacyFrame* frame = legacyFrame(language);
    if (frame == nullptr) return name;
    std::string out = frame->buildPattern;
    replaceFirst(out, "{{a}}", name);
    replaceFirst(out, "{{n}}", "");
    return out;
}

// For "en", the name "Plank" and a count of 4 the result is "Plank (×4)".
std::string legacyCountName(std::string_view language, const std::string& name, int count) {
    const LegacyFrame* frame = legacyFrame(language);
    if (frame == nullptr) return name;
    std::string out = frame->countPattern;
    replaceFirst(out, "{{a}}", name);
    replaceFirst(out, "{{n}}", std::to_string(count));
    return out;
}

// Repeats are kept, for instance where Spanish and Portuguese give the same text; they cost a
// lookup but cannot change what loads.
std::vector<std::string> recipeSaveForms(const CraftingRecipe& recipe) {
    std::vector<std::string> forms;
    forms.reserve(4 + kLegacyFrameCount);
    // Dropping empty forms matters for loading: an empty string among the saved names would
    // otherwise match any recipe with an empty form.
    auto add = [&forms](std::string form) {
        if (!form.empty()) forms.push_back(std::move(form));
    };
    add(recipeSaveId(recipe));
    add(legacyComposedId(recipe));
    add(recipeDisplayName(recipe));
    add(recipeDisplayNameDe(recipe));
    const ItemInfo& output = itemInfo(recipe.output);
    for (const LegacyFrame& frame : kLegacyFrames) {
        // Looked up in the row's language, not the current one, so a save made in one language
        // still loads after a switch to another. A missing or empty text falls back to the German
        // item name.
        const char* text = i18n::catalogueText(frame.language, output.nameKey);
        std::string name = text != nullptr && *text != '\0' ? text : output.nameDe;
        // A building recipe without a name key does not take the build pattern; it is named by its
        // output, with the count added from two pieces on.
        if (recipe.isBuilding && !recipe.nameKey.empty()) {
            add(legacyBuildName(frame.language, name));
        } else if (recipe.outputCount < 2) {
            add(std::move(name));
        } else {
            add(legacyCountName(frame.language, name, recipe.outputCount));
        }
    }
    return forms;
}

std::vector<ObjectType> builtObjectKinds(const World& world) {
    // Integer division, as in a world 200 wide and 100 high: the spot is x = 97, y = 52. It has to
    // agree with the place the map generator uses, or the village teleporter would be counted as
    // built.
    const int villageX = world.width / 2 - 3;
    const int villageY = world.height / 2 + 2;
    std::vector<ObjectType> kinds;
    for (const auto& object : world.objects.all()) {
        if (object == nullptr) continue;
        // Type and position must both match, so a teleporter standing anywhere else still counts.
        if (object->type == ObjectType::TELEPORTER && object->x() == villageX && object->y() == villageY) continue;
        kinds.push_back(object->type);
    }
    // std::unique removes only neighbouring repeats, so the sort has to come first.
    std::sort(kinds.begin(), kinds.end());
    kinds.erase(std::unique(kinds.begin(), kinds.end()), kinds.end());
    return kinds;
}

}  // namespace game

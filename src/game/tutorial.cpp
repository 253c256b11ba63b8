/*
 * Leads a new player through a fixed table of steps. Each step has a test on the player, the world
 * or the saves, and evaluate records the passed ones as bits in doneMask, where they stay even if
 * the goods are spent later. The step shown is the one the player paged to, or else the first
 * without its bit. Functions that take a scene evaluate it first, so their answers match the
 * current game.
 */
#include "game/tutorial.h"

#include <algorithm>
#include <iterator>

#include "game/items/item_type.h"
#include "game/player.h"
#include "game/save_manager.h"
#include "game/world/world.h"
#include "i18n/i18n.h"

namespace game {

namespace {

using DoneTest = bool (*)(TutorialScene const&);

// The texts come as pairs of a translation key and its German wording. The test is a plain
// function pointer, so it can look only at the scene it is given.
struct StepRow {
    char const* titleKey;
    char const* titleDe;
    char const* detailKey;
    char const* detailDe;
    char const* shortKey;
    char const* shortDe;
    DoneTest done;
    int impliesPrevious;  // steps directly before this one that count as done with it
};

bool inHotbar(Player const& player, ItemType type) {
    return std::find(player.hotbar.begin(), player.hotbar.end(), type) != player.hotbar.end();
}

// Four pieces are needed, since three still fail the test.
bool woodDone(TutorialScene const& s) { return s.player.itemCount(ItemType::WOOD) > 3; }

bool plankDone(TutorialScene const& s) { return s.player.itemCount(ItemType::PLANK) > 1; }

// Any workbench in the world counts, whoever placed it; empty entries in the list are skipped.
bool benchDone(TutorialScene const& s) {
    return std::any_of(s.world.objects.all().begin(), s.world.objects.all().end(),
                       [](auto const& o) { return o && o->type == ObjectType::WORKBENCH; });
}

// A better axe counts as well, so a player who skipped the plain one is not held up. The hotbar is
// searched too, for an axe the item count does not show.
bool axeDone(TutorialScene const& s) {
    for (ItemType axe : {ItemType::AXE, ItemType::COPPER_AXE, ItemType::BRASS_AXE, ItemType::SILVER_AXE,
                         ItemType::GOLD_AXE})
        if (s.player.itemCount(axe) >= 1 || inHotbar(s.player, axe)) return true;
    return false;
}

bool hotbarDone(TutorialScene const& s) {
    return std::any_of(s.player.hotbar.begin(), s.player.hotbar.end(), [](ItemType t) { return t != kNoItem; });
}

bool fieldDone(TutorialScene const& s) { return !s.world.farmTiles.empty(); }

bool saveDone(TutorialScene const& s) { return s.saves.hasSave(s.saveSlot); }

// A row's index is its bit in doneMask, and impliesPrevious counts back from that index. Moving or
// inserting a row therefore shifts the bits and can make a step imply the wrong ones.
const StepRow kSteps[] = {
    {"tut.wood.title", "Holz besorgen",
     "tut.wood.detail",
     "Klicke einen NORMALEN Baum an (runde Krone). Nur der geht ohne Axt — Tanne, Birke, Eiche und Ahorn brauchen eine.",
     "tut.wood.short", "Normalen Baum anklicken → Holz", woodDone, 0},
    {"tut.plank.title", "Planken machen",
     "tut.plank.detail",
     "Klicke oben rechts auf das Werkzeug-Symbol ⚒ und setze dort Holzplanken in die Warteschlange. Das geht "
     "freihändig, ohne Werkbank.",
     "tut.plank.short", "Oben rechts ⚒ → Holzplanken einreihen", plankDone, 1},
    {"tut.bench.title", "Holzbank bauen",
     "tut.bench.detail",
     "Wieder über ⚒ oben rechts: Holzbank einreihen, dann aus dem Rucksack abstellen. An ihr entstehen alle "
     "Werkzeuge.",
     "tut.bench.short", "Holzbank bauen und abstellen", benchDone, 2},
    {"tut.axe.title", "Axt herstellen",
     "tut.axe.detail",
     "Klicke die Holzbank an und stelle eine Axt her. Damit fällst du jeden Baum — und viel schneller.",
     "tut.axe.short", "An der Holzbank eine Axt herstellen", axeDone, 3},
    {"tut.hotbar.title", "Werkzeug griffbereit",
     "tut.hotbar.detail",
     "Lege die Axt in die Leiste unten: Rucksack mit 🎒 oder I öffnen, Platz anklicken, dann die Axt. Werkzeug "
     "wirkt NUR aus der Leiste.",
     "tut.hotbar.short", "Axt in die Leiste unten legen", hotbarDone, 0},
    {"tut.field.title", "Erstes Feld",
     "tut.field.detail",
     "Grabe mit der Hacke ein Stück Wiese um und pflanze deine Samen. Gegossen wird mit der Gießkanne am Wasser.",
     "tut.field.short", "Feld umgraben und Samen pflanzen", fieldDone, 0},
    {"tut.save.title", "Speichern nicht vergessen",
     "tut.save.detail",
     "Esc öffnet die Pause — dort steht „Speichern\". F5 tut dasselbe im Spiel. Auch jedes Beenden speichert.",
     "tut.save.short", "Mit Esc → Speichern sichern (oder F5)", saveDone, 0},
};

// The loops run to kStepCount and index this table, so a shorter table would be read past its end.
static_assert(std::size(kSteps) == Tutorial::kStepCount);

// One bit per row: seven steps give binary 1111111, or 127.
constexpr std::uint32_t kAllDone = (1u << Tutorial::kStepCount) - 1u;

}  // namespace

void Tutorial::evaluate(TutorialScene const& scene) {
    if ((doneMask & kAllDone) == kAllDone) return;
    for (int i = 0; i < kStepCount; ++i) {
        std::uint32_t bit = 1u << i;
        // A step found done stays done, and so do the steps it implied: its
        // test need not run again.
        if (doneMask & bit) continue;
        if (!kSteps[i].done(scene)) continue;
        doneMask |= bit;
        // A workbench found at index 2 also sets bits 0 and 1, giving mask 7, even if the wood and
        // planks that went into it are gone. The max keeps the start from falling below the first
        // row.
        for (int j = std::max(0, i - kSteps[i].impliesPrevious); j < i; ++j) doneMask |= 1u << j;
    }
}

int Tutorial::shownIndex(TutorialScene const& scene) {
    evaluate(scene);
    // A picked step wins even when it is done, so the view does not jump ahead while the player
    // reads it.
    if (pickedIndex >= 0 && pickedIndex < kStepCount) return pickedIndex;
    for (int i = 0; i < kStepCount; ++i)
        if (!(doneMask & (1u << i))) return i;
    // Reached only when every step is done and none is picked.
    return kStepCount - 1;
}

void Tutorial::showPrev(TutorialScene const& scene) {
    int i = shownIndex(scene);
    // On the first step nothing is stored, so the view goes on following the player's progress.
    if (i > 0) pickedIndex = i - 1;
}

void Tutorial::showNext(TutorialScene const& scene) {
    int i = shownIndex(scene);
    if (i < kStepCount - 1) pickedIndex = i + 1;
}

// out may be null when the caller only wants to know whether the index exists.
bool Tutorial::stepAt(int index, TutorialStep* out) const {
    if (index < 0 || index >= kStepCount) return false;
    if (out) {
        StepRow const& row = kSteps[index];
        out->title = i18n::tr(row.titleKey, row.titleDe);
        out->detail = i18n::tr(row.detailKey, row.detailDe);
        out->shortText = i18n::tr(row.shortKey, row.shortDe);
    }
    return true;
}

bool Tutorial::current(TutorialScene const& scene, TutorialStep* out) {
    // Leaves before evaluate, so a call while hidden records no progress.
    if (hidden) return false;
    evaluate(scene);
    // A finished tutorial has nothing more to show unless the player has paged to a step, which
    // stays readable.
    if (pickedIndex < 0 && (doneMask & kAllDone) == kAllDone) return false;
    return stepAt(shownIndex(scene), out);
}

// Counts from 1 and ignores a picked step. Only the unbroken run of done steps from the start
// matters: mask 10111 in binary gives 4, and all seven done gives 7 because of the min.
int Tutorial::stepIndex(TutorialScene const& scene) {
    evaluate(scene);
    int n = 0;
    while (n < kStepCount && (doneMask & (1u << n))) ++n;
    return std::min(n + 1, kStepCount);
}

// Steps whose tests still pass are marked again at the next evaluate: with a workbench standing,
// the first three are done at once. Whether the tutorial is hidden does not change.
void Tutorial::startOver() {
    pickedIndex = -1;
    doneMask = 0;
}

}  // namespace game

// The world's daily step: what one game day does to the farm plots, the
// trees, stumps and flowers, the buildings under construction and the fruit
// trees. Runs at the day change and once per day of an absence replayed.
#include <algorithm>
#include <utility>
#include <vector>

#include "core/saturate.h"
#include "game/world/count_limits.h"
#include "game/world/world.h"

namespace game {

namespace {

constexpr int kOldTreeDays = 30;        // a full-grown tree older than this may die
constexpr float kDeathChanceBase = 0.05f;
constexpr float kDeathChancePerDay = 0.01f;
constexpr float kDeathChanceCap = 0.3f;
constexpr int kStumpHits = 2;
constexpr int kStumpDays = 10;          // a stump older than this rots away
constexpr int kFlowerDays = 5;          // a flower older than this fades
constexpr float kTreeRegrowSeconds = 60.0f;
constexpr float kFlowerRegrowSeconds = 120.0f;

bool isAgeingTree(ObjectType t) { return t == ObjectType::TREE || t == ObjectType::FIR_TREE; }

bool isFlower(ObjectType t) {
    return t == ObjectType::FLOWER_RED || t == ObjectType::FLOWER_YELLOW || t == ObjectType::FLOWER_BLUE ||
           t == ObjectType::FLOWER_WHITE;
}

// One more plot that changed state today; its crop is kept only while it is
// the only one.
void countPlot(int& count, ItemType& crop, ItemType plotCrop) {
    crop = count == 0 ? plotCrop : kNoItem;
    ++count;
}

// A test for ObjectStore::removeIf that picks the listed objects; the list is
// sorted by address for the look-ups and is no use for anything else after.
auto pickListed(std::vector<const WorldObject*>& list) {
    std::sort(list.begin(), list.end());
    return [&list](const WorldObject& o) { return std::binary_search(list.begin(), list.end(), &o); };
}

}  // namespace

World::DayResult World::advanceDay() {
    DayResult result;
    objects.invalidateSprinklers();
    ground.markChanged();
    runSprinklers();

    for (auto& [key, tile] : farmTiles) {
        const FarmState before = tile.state;
        const ItemType crop = tile.crop;
        tile.advanceDay(season);
        if (tile.state == before) continue;
        if (tile.state == FarmState::DRY) countPlot(result.dried, result.driedCrop, crop);
        if (tile.state == FarmState::WITHERED) countPlot(result.withered, result.witheredCrop, crop);
    }

    // Trees grow and grow old; one draw for each old full-grown tree.
    std::vector<const WorldObject*> dying;
    for (const auto& o : objects.all()) {
        if (!isAgeingTree(o->type)) continue;
        o->advanceGrowth();
        o->ageDays = countUp(o->ageDays, 1, kMaxDays);
        if (o->growthStage != 4 || o->ageDays <= kOldTreeDays) continue;
        const float chance =
            std::min(kDeathChanceCap, kDeathChanceBase + kDeathChancePerDay * static_cast<float>(o->ageDays - kOldTreeDays));
        if (rng.nextFloat() < chance) dying.push_back(o.get());
    }
    if (!dying.empty()) {
        std::vector<std::pair<int, int>> anchors;
        for (const WorldObject* tree : dying) anchors.emplace_back(tree->x(), tree->y());
        objects.removeIf(pickListed(dying));
        for (const auto& [x, y] : anchors) objects.add(std::make_unique<WorldObject>(ObjectType::STUMP, x, y, kStumpHits, 0));
    }

    // Stumps rot away into a new tree somewhere, flowers fade and come up
    // elsewhere; the draws go stumps first, then flowers, each in list order.
    std::vector<const WorldObject*> gone;
    for (const auto& o : objects.all()) {
        if (o->type != ObjectType::STUMP) continue;
        o->ageDays = countUp(o->ageDays, 1, kMaxDays);
        if (o->ageDays <= kStumpDays) continue;
        gone.push_back(o.get());
        objects.scheduleRespawn(ObjectType::TREE, kTreeRegrowSeconds + kTreeRegrowSeconds * rng.nextFloat());
    }
    for (const auto& o : objects.all()) {
        if (!isFlower(o->type)) continue;
        o->ageDays = countUp(o->ageDays, 1, kMaxDays);
        if (o->ageDays <= kFlowerDays) continue;
        gone.push_back(o.get());
        objects.scheduleRespawn(o->type, kFlowerRegrowSeconds + kFlowerRegrowSeconds * rng.nextFloat());
    }
    if (!gone.empty()) objects.removeIf(pickListed(gone));

    for (const auto& o : objects.all()) {
        if (o->constructionDaysLeft > 0 && constructionDays(o->type) > 0) --o->constructionDaysLeft;
        if (isFruitTree(o->type)) o->advanceFruitTreeDay();
    }

    refreshFarmTiles();
    return result;
}

}  // namespace game

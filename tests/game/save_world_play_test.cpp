// What play sets on the map comes back from a save whole: every kind the
// placement mode sets down beside a neighbour on each tile of its area, a
// moved station and a planted fruit tree beside what stands there, and a
// generated world after weeks of the daily step, respawns and loot.
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/building_rules.h"
#include "game/day_change.h"
#include "game/game_model.h"
#include "game/items/building_item.h"
#include "game/items/item_type.h"
#include "game/kinds/object_kinds.h"
#include "game/kinds/object_type.h"
#include "game/save_format.h"
#include "game/save_slot.h"
#include "game/save_test_game.h"
#include "game/save_world.h"
#include "game/tile_planting.h"
#include "game/world/object_index.h"
#include "game/world/world.h"

namespace {

using game::ItemType;
using game::ObjectType;
using game::World;
using game::WorldObject;
using savetest::Game;

constexpr int kAnchor = 100;

// The kinds the placement mode sets down or moves: every building item's
// kind, the house (its move button) and the fruit trees (theirs).
std::vector<ObjectType> placedKinds() {
    std::vector<ObjectType> out;
    for (game::KindInfo const& k : game::kObjectKinds)
        if (game::buildingItemType(k.type) != game::kNoItem || k.type == ObjectType::HOUSE || game::isFruitTree(k.type))
            out.push_back(k.type);
    return out;
}

// The objects entry read into a bare world of the same size: how many
// records it left out, and what that world writes again.
struct ReadBack {
    std::size_t leftOut;
    std::string text;
};
ReadBack readBack(World& into, std::string const& text) {
    std::size_t const leftOut = game::readObjectsEntry(text, into);
    return {leftOut, game::objectsEntryText(into)};
}

// The game saved into slot 0 and read by a game opened on the same folder:
// nothing left out, and the same objects written again.
void expectWholeAfterALoad(Game& g) {
    std::string const text = game::objectsEntryText(*g.world);
    ASSERT_TRUE(g.saveManager.save(g, 0.0f, 0, ""));
    Game loaded(g.dataDir);
    game::SlotReader const reader(loaded.saveManager.store(), 0);
    game::readSlotEntries(reader, loaded, nullptr);
    EXPECT_EQ(reader.leftOut(), 0u);
    EXPECT_EQ(game::objectsEntryText(*loaded.world), text);
}

void standAt(game::Player& player, int x, int y, int tileSize) {
    player.tileX = x;
    player.tileY = y;
    player.pixelX = static_cast<float>(x * tileSize);
    player.pixelY = static_cast<float>(y * tileSize);
}

// Each kind, each neighbour, each tile of the kind's area around the anchor:
// wherever the placement rules let the kind be built there, the saved
// objects read into a fresh world are the same objects at the same anchors.
TEST(SaveWorldPlayTest, EveryPlacementTheRulesAllowComesBackFromASave) {
    Game g;
    World& world = *g.world;
    World fresh(world.width, world.height, g.tileSize, World::BareGround{});
    ObjectType const neighbours[] = {ObjectType::ROCK, ObjectType::TREE, ObjectType::BUSH,
                                     ObjectType::MUSHROOM_CHANTERELLE, ObjectType::FLOWER_RED};
    int built = 0;
    int overlapping = 0;
    for (ObjectType const kind : placedKinds()) {
        for (ObjectType const neighbour : neighbours) {
            for (auto const& [tx, ty] : game::footprintArea(kind, kAnchor, kAnchor).tiles()) {
                SCOPED_TRACE(std::string(game::objectTypeId(kind)) + " beside " + game::objectTypeId(neighbour) +
                             " at " + std::to_string(tx - kAnchor) + "," + std::to_string(ty - kAnchor));
                world.objects.clear();
                g.hud.banners.clear();
                // A well in a sprinkler's reach, and the player well away.
                world.objects.add(ObjectType::WELL, kAnchor - 9, kAnchor);
                world.objects.add(neighbour, tx, ty);
                standAt(*g.player, kAnchor - 6, kAnchor + 2, g.tileSize);
                if (!game::checkCanPlace(world, kind, nullptr, kAnchor, kAnchor, g.player->tileX, g.player->tileY).ok)
                    continue;
                game::PlacementResult const r = game::placeBuilding(g, {kind, nullptr, nullptr, 0}, kAnchor, kAnchor);
                ASSERT_EQ(r.end, game::PlacementEnd::Done);
                ASSERT_EQ(world.objects.all().size(), 3u);
                ++built;
                if (game::blockKind(neighbour) != game::BlockKind::None &&
                    game::blockingArea(kind, kAnchor, kAnchor).contains(tx, ty))
                    ++overlapping;

                std::string const text = game::objectsEntryText(world);
                ReadBack const back = readBack(fresh, text);
                EXPECT_EQ(back.leftOut, 0u);
                EXPECT_EQ(back.text, text);
            }
        }
    }
    // Stations, the hut, the roastery and the fruit trees reach over the
    // tiles the rules look at.
    EXPECT_GT(overlapping, 100);
    EXPECT_GT(built, overlapping);
}

// A station moved below a rock, and fruit trees set down by the move button
// under a bush and planted beside what stands round the sapling's tiles,
// all load with everything beside them.
TEST(SaveWorldPlayTest, AMovedStationAndAFruitTreeBesideOtherObjectsSurviveALoad) {
    Game g;
    World& world = *g.world;
    standAt(*g.player, 40, 40, g.tileSize);
    WorldObject* bench = world.objects.add(ObjectType::WORKBENCH, 60, 60);
    bench->storage[ItemType::WOOD] = 3;
    world.objects.add(ObjectType::ROCK, 70, 69);
    ASSERT_TRUE(game::checkCanPlace(world, ObjectType::WORKBENCH, bench, 70, 70, 40, 40).ok);
    game::placeBuilding(g, {ObjectType::WORKBENCH, nullptr, bench, 0}, 70, 70);
    ASSERT_EQ(bench->x(), 70);

    WorldObject* tree = world.objects.add(ObjectType::FRUIT_TREE_PEAR, 80, 60);
    world.objects.add(ObjectType::BUSH, 91, 68);
    ASSERT_TRUE(game::checkCanPlace(world, tree->type, tree, 90, 70, 40, 40).ok);
    game::placeBuilding(g, {tree->type, nullptr, tree, 0}, 90, 70);
    ASSERT_EQ(tree->x(), 90);

    // A ring of objects round the sapling's 2 x 3 tiles, the rows above and
    // below included.
    for (int x = 109; x <= 112; ++x) {
        world.objects.add(ObjectType::ROCK, x, 66);
        world.objects.add(ObjectType::FENCE, x, 70);
    }
    world.objects.add(ObjectType::TREE, 109, 68);
    world.objects.add(ObjectType::WORKBENCH, 112, 68);
    g.player->addItem(game::kSaplings[0].item, 1);
    ASSERT_TRUE(game::treeFits(world, 110, 69));
    EXPECT_TRUE(game::plantSapling(g, 110, 69, game::kSaplings[0], true).finished);

    expectWholeAfterALoad(g);
}

// A generated world played through six weeks of days, with its felled
// trees, respawns, stumps and loot bags, saves and loads with
// nothing left out, and the load writes the same objects again.
TEST(SaveWorldPlayTest, AGeneratedWorldAfterWeeksOfPlayLoadsWithNothingLeftOut) {
    Game g;
    g.world = std::make_unique<World>(240, 240, g.tileSize);
    World& world = *g.world;
    float timeOfDay = 0.0f;
    int felled = 0;
    for (int day = 0; day < 42; ++day) {
        // Some trees and rocks felled: they grow back elsewhere.
        for (auto const& o : world.objects.all()) {
            if (felled % 7 == 0 && (o->type == ObjectType::TREE || o->type == ObjectType::ROCK)) o->hitsLeft = 0;
            ++felled;
        }
        world.updateObjects(0.1f);
        for (int minute = 0; minute < 8; ++minute) {
            world.updatePopulation(60.0f);
            world.updateRespawn(60.0f);
        }
        // Loot falls beside whatever stands there, on the same tiles again.
        for (auto const& o : world.objects.all()) {
            if (o->type != ObjectType::TREE) continue;
            world.placeLootBag(o->x(), o->y(), {{ItemType::WOOD, day + 1}});
            break;
        }
        game::runDayChange(g, timeOfDay);
    }

    std::map<ObjectType, int> kinds;
    for (auto const& o : world.objects.all()) ++kinds[o->type];
    EXPECT_GT(kinds[ObjectType::LOOT_BAG], 0);
    EXPECT_GT(kinds[ObjectType::TREE], 0);
    EXPECT_GT(kinds[ObjectType::STUMP], 0);

    expectWholeAfterALoad(g);
}

// A bench that an earlier load left out beside a rock was saved away with
// the next save; the backup the load made before it still lists the bench,
// and restoring it brings the bench back with the rock.
TEST(SaveWorldPlayTest, ABenchLeftOutByAnEarlierLoadComesBackFromItsBackup) {
    std::string const dir = testsupport::makeTempDir("data");
    Game g(dir);
    g.world->objects.add(ObjectType::MUSHROOM_CHANTERELLE, 50, 49);
    g.world->objects.add(ObjectType::WORKBENCH, 50, 50);
    std::string const both = game::objectsEntryText(*g.world);
    ASSERT_TRUE(g.saveManager.save(g, 0.0f, 0, ""));

    // What the earlier reader kept: the mushroom alone, then saved.
    Game later(dir);
    ASSERT_TRUE(later.saveManager.load(later, 0, nullptr));
    later.world->objects.removeIf([](WorldObject const& o) { return o.type == ObjectType::WORKBENCH; });
    ASSERT_TRUE(later.saveManager.save(later, 0.0f, 0, ""));
    ASSERT_NE(game::SlotReader(later.saveManager.store(), 0).getString("objects"), both);

    std::vector<game::BackupInfo> const backups = later.saveManager.backups.listBackups(0);
    auto const premigration = std::find_if(backups.begin(), backups.end(),
                                           [](game::BackupInfo const& b) { return b.reason == "premigration"; });
    ASSERT_NE(premigration, backups.end());
    ASSERT_EQ(later.saveManager.restoreBackup(*premigration, 0), game::RestoreResult::Restored);
    Game restored(dir);
    ASSERT_TRUE(restored.saveManager.load(restored, 0, nullptr));
    EXPECT_EQ(game::objectsEntryText(*restored.world), both);
}

}  // namespace

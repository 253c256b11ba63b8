// The farm tile screen on what stands on a tile or may be set down there:
// a fruit tree's rows by stage, water and can, its harvest, watering and
// removal; a placed sprinkler's well status, move and dismantling; the
// sprinkler and sapling rows of grass and tilled soil; and rows whose object
// has left the world before the tap.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "farm_tile_screen_fixture.h"
#include "core/key_codes.h"
#include "game/states/building_state.h"
#include "game/tile_planting.h"
#include "game/world/world_object.h"

namespace {

using namespace farmtiletest;
using game::WorldObject;

using Lines = std::vector<std::string>;

struct FarmTileObjectsTest : FarmTileScreenTest {
    // A fruit tree anchored on (10, 12), with its stage, days and water.
    WorldObject* tree(ObjectType kind, int stage, int days, bool watered) {
        WorldObject* t = world().objects.add(kind, 10, 12, stage);
        t->fruitDaysLeft = days;
        t->fruitWatered = watered;
        return t;
    }
    // The kind of the screen on top, with the object it moves (0 for none).
    bool buildingOnTop(ObjectType* kind, std::uint64_t* relocateId) const {
        auto const* placing = dynamic_cast<game::BuildingScreen const*>(view.states.top());
        if (!placing) return false;
        *kind = placing->objectType();
        *relocateId = placing->movedId();
        return placing->buildCost().empty() && !placing->takenFromStock();
    }
};

TEST_F(FarmTileObjectsTest, AFruitTreesFirstRowFollowsItsStageWaterAndCan) {
    struct Case {
        ObjectType kind;
        int stage;
        bool watered;
        bool can;  // in a hotbar slot and held
        char const* first;
        bool acts;
    };
    Case const cases[] = {
        {ObjectType::FRUIT_TREE_APPLE, 3, false, false, "🌳 Apfelbaum ernten", true},
        {ObjectType::FRUIT_TREE_APPLE, 3, true, true, "🌳 Apfelbaum ernten", true},
        {ObjectType::FRUIT_TREE_APPLE, 0, true, true, "✅ Heute schon gegossen (4 Tage)", false},
        {ObjectType::FRUIT_TREE_APPLE, 2, true, false, "✅ Heute schon gegossen (4 Tage)", false},
        {ObjectType::FRUIT_TREE_APPLE, 4, true, false, "✅ Heute schon gegossen (4 Tage)", false},
        {ObjectType::FRUIT_TREE_APPLE, 1, false, true, "💧 Apfelbaum gießen (4 Tage)", true},
        {ObjectType::FRUIT_TREE_APPLE, 0, false, false, "⚠ Keine Gießkanne (4 Tage)", false},
        {ObjectType::FRUIT_TREE_APPLE, 2, false, true, "🌳 Apfelbaum wächst (4 Tage)", false},
        {ObjectType::FRUIT_TREE_APPLE, 4, false, true, "🌳 Apfelbaum wächst (4 Tage)", false},
        {ObjectType::FRUIT_TREE_PEAR, 2, false, false, "🌳 Birnbaum wächst (4 Tage)", false},
        {ObjectType::FRUIT_TREE_CHERRY, 3, false, false, "🌳 Kirschbaum ernten", true},
        {ObjectType::FRUIT_TREE_PLUM, 0, false, true, "💧 Pflaumenbaum gießen (4 Tage)", true},
    };
    for (Case const& c : cases) {
        world().objects.clear();
        player().inventory.clear();
        player().hotbar[7] = ItemType::COPPER_WATERING_CAN;
        if (c.can) player().addItem(ItemType::COPPER_WATERING_CAN, 1);
        tree(c.kind, c.stage, 4, c.watered);
        open(10, 12);
        std::vector<FarmTileRow> const r = rows();
        ASSERT_EQ(r.size(), 3u) << c.first;
        EXPECT_EQ(r[0].label, c.first);
        EXPECT_EQ(r[0].acts, c.acts) << c.first;
        EXPECT_EQ(r[1].label, "Schließen");
        EXPECT_TRUE(r[2].acts);
        view.states.pop();
    }

    // Only the anchor counts: the tree's other tiles get the ground's list.
    world().objects.clear();
    tree(ObjectType::FRUIT_TREE_APPLE, 3, 1, false);
    open(11, 11);
    EXPECT_EQ(labels(), (Lines{"Hier ist nichts zu tun", "Schließen"}));
    view.states.pop();

    // A can in the backpack but in no hotbar slot does not water a tree.
    world().objects.clear();
    player().hotbar.fill(game::kNoItem);
    player().addItem(ItemType::GOLD_WATERING_CAN, 1);
    tree(ObjectType::FRUIT_TREE_APPLE, 0, 2, false);
    open(10, 12);
    EXPECT_EQ(labels()[0], "⚠ Keine Gießkanne (2 Tage)");
}

TEST_F(FarmTileObjectsTest, ARipeTreeIsPickedAndTheScreenCloses) {
    WorldObject* t = tree(ObjectType::FRUIT_TREE_APPLE, 3, 0, false);
    int const xp = player().skills.get(game::SkillType::FARMING).xp;
    open(10, 12);
    EXPECT_EQ(labels(), (Lines{"🌳 Apfelbaum ernten", "Schließen", "⚠ Apfelbaum entfernen"}));
    tapRow(0);
    int const n = player().itemCount(ItemType::APPLE);
    EXPECT_GE(n, 2);
    EXPECT_LE(n, 4);
    EXPECT_EQ(banners("🍎 Apfel ×" + std::to_string(n) + " geerntet!"), 1);
    EXPECT_EQ(player().skills.get(game::SkillType::FARMING).xp, xp + 18);
    EXPECT_EQ(sounds(), std::vector<std::string>{"complete"});
    EXPECT_EQ(t->growthStage, 2);
    EXPECT_EQ(t->fruitDaysLeft, 5);
    EXPECT_EQ(top(), "Below");

    // A tree picked between the frame and the tap gives nothing and closes.
    t->growthStage = 3;
    open(10, 12);
    t->growthStage = 2;
    int const logged = bannerCount();
    tapRow(0);
    EXPECT_EQ(player().itemCount(ItemType::APPLE), n);
    EXPECT_EQ(bannerCount(), logged);
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(top(), "Below");
}

TEST_F(FarmTileObjectsTest, AYoungTreeIsWateredFromAHotbarCanWithWaterElseTheScreenSaysWhy) {
    WorldObject* t = tree(ObjectType::FRUIT_TREE_PEAR, 1, 6, false);
    // In the hotbar but dry: offered, yet nothing to water with.
    player().addItem(ItemType::WATERING_CAN, 1);
    player().hotbar[5] = ItemType::WATERING_CAN;
    while (player().getWaterLevel(ItemType::WATERING_CAN) > 0) player().useWater(ItemType::WATERING_CAN);
    open(10, 12);
    EXPECT_EQ(labels()[0], "💧 Birnbaum gießen (6 Tage)");
    tapRow(0);
    EXPECT_EQ(banners("Gießkanne leer oder nicht in Hotbar!"), 1);
    EXPECT_FALSE(t->fruitWatered);
    EXPECT_EQ(top(), "Below");

    // The bucket stands first but is dry; the filled can gives a charge.
    player().addItem(ItemType::EIMER, 1);
    player().hotbar[3] = ItemType::EIMER;
    while (player().getWaterLevel(ItemType::EIMER) > 0) player().useWater(ItemType::EIMER);
    player().fillWateringCan(ItemType::WATERING_CAN);
    int const water = player().getWaterLevel(ItemType::WATERING_CAN);
    open(10, 12);
    tapRow(0);
    EXPECT_TRUE(t->fruitWatered);
    EXPECT_EQ(player().getWaterLevel(ItemType::WATERING_CAN), water - 1);
    EXPECT_EQ(banners("💧 Baum gegossen!"), 1);
    EXPECT_EQ(top(), "Below");
    open(10, 12);
    EXPECT_EQ(labels()[0], "✅ Heute schon gegossen (6 Tage)");
}

TEST_F(FarmTileObjectsTest, RemovingATreeAsksFirstThenClearsItsAreaAndGivesNothing) {
    world().ground.setTile(11, 10, TileType::Tilled);
    plot(11, 10).state = FarmState::TILLED;
    tree(ObjectType::FRUIT_TREE_PLUM, 3, 1, false);
    std::uint64_t const id = world().objects.all().back()->id();
    open(10, 12);
    tapRow(2);
    EXPECT_EQ(labels(), (Lines{"❌ Ja, Pflaumenbaum wirklich entfernen!", "Nein, so lassen"}));
    EXPECT_EQ(sounds(), std::vector<std::string>{"btn_click"});
    game::SoundManagerProbe::silence(view.soundManager);
    draw();
    tapRow(0);
    EXPECT_EQ(world().objects.byId(id), nullptr);
    EXPECT_EQ(world().ground.tileAt(11, 10), TileType::Grass);
    EXPECT_FALSE(hasPlot(11, 10));
    EXPECT_TRUE(player().inventory.empty()) << "nothing comes back";
    EXPECT_EQ(banners("🌳 Baum entfernt"), 1);
    EXPECT_EQ(sounds(), std::vector<std::string>{"complete"});
    EXPECT_EQ(top(), "Below");
}

TEST_F(FarmTileObjectsTest, APlacedSprinklerShowsItsWellAndMovesThroughThePlacementMode) {
    WorldObject* s = world().objects.add(ObjectType::SILVER_SPRINKLER, 8, 8);
    open(8, 8);
    EXPECT_EQ(labels(), (Lines{"💦 Silbersprinkler (3 Felder) — Kein Brunnen ✗", "↕ Verschieben", "Schließen",
                               "⚠ Abbauen (ins Inventar)"}));
    EXPECT_EQ(acting(), (std::vector<bool>{false, true, true, true}));
    world().objects.add(ObjectType::WELL, 13, 13);  // ten steps away
    draw();
    EXPECT_EQ(labels()[0], "💦 Silbersprinkler (3 Felder) — Brunnen ✓");

    tapRow(1);
    ObjectType kind{};
    std::uint64_t moved = 0;
    ASSERT_TRUE(buildingOnTop(&kind, &moved));
    EXPECT_EQ(kind, ObjectType::SILVER_SPRINKLER);
    EXPECT_EQ(moved, s->id());
    // The tile screen is gone, so leaving the placement lands on the play screen.
    view.onKeyDown(input::kKeyEscape);
    view.update(kFrame);
    EXPECT_EQ(top(), "Below");
}

// Which item each kind gives back is the model's table, checked there.
TEST_F(FarmTileObjectsTest, DismantlingAsksFirstAndGivesBackTheItemOfItsKind) {
    world().ground.setTile(8, 8, TileType::Tilled);
    for (game::PlacedKind const& c : game::kSprinklers) {
        world().objects.add(c.object, 8, 8);
        open(8, 8);
        tapRow(3);
        EXPECT_EQ(labels(), (Lines{"❌ Ja, abbauen!", "Nein, so lassen"}));
        draw();
        tapRow(0);
        EXPECT_EQ(player().itemCount(c.item), 1);
        EXPECT_TRUE(world().objects.all().empty());
        EXPECT_EQ(world().ground.tileAt(8, 8), TileType::Tilled) << "the ground stays";
        EXPECT_EQ(top(), "Below");
    }
    EXPECT_EQ(banners("💦 Sprinkler abgebaut"), 5);
}

// Rows hold their object by id; one that left the world in between is not
// touched, and the screen closes without a word.
TEST_F(FarmTileObjectsTest, ARowWhoseObjectLeftTheWorldClosesTheScreenWithoutEffect) {
    struct Case {
        char const* what;
        bool sprinkler;
        std::size_t row;
        bool confirmFirst;
    };
    Case const cases[] = {
        {"harvest", false, 0, false},
        {"tree removal, confirmed", false, 2, true},
        {"move", true, 1, false},
        {"dismantling, confirmed", true, 3, true},
    };
    for (Case const& c : cases) {
        world().objects.clear();
        WorldObject* o = c.sprinkler ? world().objects.add(ObjectType::SPRINKLER, 10, 12)
                                     : tree(ObjectType::FRUIT_TREE_APPLE, 3, 1, false);
        open(10, 12);
        if (c.confirmFirst) {
            tapRow(c.row);
            draw();
        }
        world().objects.remove(o);
        // A new object on the same tile is another object.
        world().objects.add(c.sprinkler ? ObjectType::SPRINKLER : ObjectType::FRUIT_TREE_APPLE, 10, 12, 3);
        int const logged = bannerCount();
        game::SoundManagerProbe::silence(view.soundManager);
        tapRow(c.confirmFirst ? 0 : c.row);
        EXPECT_EQ(top(), "Below") << c.what;
        EXPECT_EQ(bannerCount(), logged) << c.what;
        EXPECT_TRUE(sounds().empty()) << c.what;
        EXPECT_EQ(world().objects.all().size(), 1u) << c.what;
        EXPECT_EQ(world().objects.all().back()->growthStage, 3) << c.what;
        EXPECT_TRUE(player().inventory.empty()) << c.what;
    }
}

TEST_F(FarmTileObjectsTest, GrassOffersSprinklersThenSaplingsWithTheirCountsAndRefusals) {
    // Everything the named scenes give: five of each.
    for (auto item : {ItemType::SPRINKLER, ItemType::COPPER_SPRINKLER, ItemType::SILVER_SPRINKLER,
                      ItemType::BRASS_SPRINKLER, ItemType::GOLD_SPRINKLER, ItemType::SAPLING_APPLE,
                      ItemType::SAPLING_PEAR, ItemType::SAPLING_CHERRY, ItemType::SAPLING_PLUM})
        player().addItem(item, 5);
    open(10, 10);
    Lines const noWell = {
        "⛏ Umgraben",
        "💦 Sprinkler (1 Felder)  ×5  (kein Brunnen)",
        "💦 Kupfersprinkler (2 Felder)  ×5  (kein Brunnen)",
        "💦 Silbersprinkler (3 Felder)  ×5  (kein Brunnen)",
        "💦 Messingsprinkler (4 Felder)  ×5  (kein Brunnen)",
        "💦 Goldsprinkler (5 Felder)  ×5  (kein Brunnen)",
        "🌱 Apfelsetzling  ×5",
        "🌱 Birnensetzling  ×5",
        "🌱 Kirschsetzling  ×5",
        "🌱 Pflaumensetzling  ×5",
        "Schließen",
    };
    EXPECT_EQ(labels(), noWell);
    EXPECT_EQ(acting(), std::vector<bool>(11, true)) << "refused rows still act";

    // Without a well a tap only says why, and the screen stays.
    tapRow(3);
    EXPECT_EQ(banners("Ein Sprinkler braucht einen Brunnen in der Nähe!"), 1);
    EXPECT_EQ(top(), "FarmTile");
    EXPECT_EQ(player().itemCount(ItemType::SILVER_SPRINKLER), 5);

    // A well five columns and five rows off is in reach; the gold sprinkler
    // goes down, the player steps off the tile.
    world().objects.add(ObjectType::WELL, 15, 15);
    player().tileX = player().tileY = 10;
    draw();
    EXPECT_EQ(labels()[5], "💦 Goldsprinkler (5 Felder)  ×5");
    tapRow(5);
    EXPECT_EQ(player().itemCount(ItemType::GOLD_SPRINKLER), 4);
    EXPECT_EQ(world().objects.all().back()->type, ObjectType::GOLD_SPRINKLER);
    EXPECT_EQ(world().objects.all().back()->growthStage, 4);
    EXPECT_EQ(player().tileY, 11);
    EXPECT_EQ(banners("💦 Goldsprinkler aufgestellt (5 Felder)"), 1);
    EXPECT_EQ(sounds(), std::vector<std::string>{"item_place"});
    EXPECT_EQ(top(), "Below");
}

TEST_F(FarmTileObjectsTest, TilledSoilOffersSaplingsThenSprinklersAndMarksAnOccupiedTile) {
    player().addItem(ItemType::SAPLING_CHERRY, 2);
    player().addItem(ItemType::SPRINKLER, 1);
    world().objects.add(ObjectType::WELL, 10, 5);
    // Tilled soil under the crown of a tree anchored elsewhere, in row 1.
    world().ground.setTile(6, 1, TileType::Tilled);
    world().objects.add(ObjectType::FRUIT_TREE_APPLE, 5, 2);
    world().ground.setTile(12, 12, TileType::Tilled);
    open(6, 1);
    EXPECT_EQ(labels(), (Lines{"🌱 Kirschsetzling  ×2  (kein Platz)", "💦 Sprinkler (1 Felder)  ×1  (belegt)",
                               "Schließen", "↩ Umgraben rückgängig"}));
    tapRow(1);
    EXPECT_EQ(banners("Auf diesem Feld steht etwas."), 1);
    tapRow(0);
    EXPECT_EQ(banners("Kein Platz für einen Baum (2×3 Felder)"), 1);
    EXPECT_EQ(top(), "FarmTile");
    EXPECT_EQ(player().itemCount(ItemType::SAPLING_CHERRY), 2);
    EXPECT_EQ(player().itemCount(ItemType::SPRINKLER), 1);
    view.states.pop();

    // Where there is room the sapling goes in over the field.
    open(12, 12);
    EXPECT_EQ(labels()[0], "🌱 Kirschsetzling  ×2");
    tapRow(0);
    WorldObject const* planted = world().objects.all().back().get();
    EXPECT_EQ(planted->type, ObjectType::FRUIT_TREE_CHERRY);
    EXPECT_EQ(planted->growthStage, 0);
    EXPECT_EQ(world().ground.tileAt(12, 12), TileType::Grass);
    EXPECT_FALSE(hasPlot(12, 12));
    EXPECT_EQ(banners("🌱 Kirschsetzling gepflanzt"), 1);
    EXPECT_EQ(sounds(), std::vector<std::string>{"item_place"});
    EXPECT_EQ(top(), "Below");
}

// Pictures to look at with TARROWBY_TEST_PICTURES: a ripe and a young tree
// and a placed sprinkler, each with its list.
TEST_F(FarmTileObjectsTest, TreeAndSprinklerListsDrawTheirRows) {
    tree(ObjectType::FRUIT_TREE_APPLE, 3, 0, false);
    std::vector<std::uint32_t> px = open(10, 12, "farm_tile_ripe_tree");
    // The harvest row acts, the middle of its fill is the action green.
    std::vector<FarmTileRow> r = rows();
    EXPECT_EQ(countNear(px, 0xff2d411cu, static_cast<int>(r[0].x + 4), static_cast<int>(r[0].y + 4),
                        static_cast<int>(r[0].x + 40), static_cast<int>(r[0].y + 10)),
              36 * 6);
    view.states.pop();

    world().objects.clear();
    tree(ObjectType::FRUIT_TREE_CHERRY, 0, 3, false);
    px = open(10, 12, "farm_tile_young_tree");
    r = rows();
    // No can: the first row is grey information.
    EXPECT_EQ(countNear(px, 0xff231c10u, static_cast<int>(r[0].x + 4), static_cast<int>(r[0].y + 4),
                        static_cast<int>(r[0].x + 40), static_cast<int>(r[0].y + 10)),
              36 * 6);
    view.states.pop();

    world().objects.clear();
    world().objects.add(ObjectType::BRASS_SPRINKLER, 8, 8);
    world().objects.add(ObjectType::WELL, 9, 14);
    px = open(8, 8, "farm_tile_sprinkler");
    r = rows();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(countNear(px, 0xff231c10u, static_cast<int>(r[0].x + 4), static_cast<int>(r[0].y + 4),
                        static_cast<int>(r[0].x + 40), static_cast<int>(r[0].y + 10)),
              36 * 6);
    EXPECT_EQ(countNear(px, 0xff2d411cu, static_cast<int>(r[1].x + 4), static_cast<int>(r[1].y + 4),
                        static_cast<int>(r[1].x + 40), static_cast<int>(r[1].y + 10)),
              36 * 6);
}

}  // namespace

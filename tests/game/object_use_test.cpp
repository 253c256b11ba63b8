// Using a placed object without a window: one table of what each kind asks
// for (a screen with its arguments, gathering, a picked object or nothing),
// broken buildings, and the rules that change the world and the backpack at
// once: traps, the well, loot bags, fruit trees, walls and the wall gate,
// the house and fish traps. Random draws are checked against a generator
// with the same seed.
#include "game/object_use.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/rng.h"
#include "game/craft_manager.h"
#include "game/game_model.h"
#include "game/items/crafting_recipe.h"
#include "game/items/item_type.h"
#include "game/merchants.h"
#include "game/world/world.h"
#include "support/outcome_sounds.h"
#include "support/temp_home.h"

namespace {

using game::FaceDir;
using game::ItemType;
using game::ObjectType;
using game::ScreenKind;
using game::SkillType;
using game::WorldObject;

// Banner colours the tests expect: kInfo for plain notices, kLevelUp for the line that reports a
// new level, kWall for walls and the wall gate. The loot bag tests write their colours out
// instead; the notice about a full backpack there has the same value as kInfo.
constexpr std::uint32_t kInfo = 0xffffe650u;
constexpr std::uint32_t kLevelUp = 0xffffd700u;
constexpr std::uint32_t kWall = 0xffc8aa6eu;

// The player waits on (10, 10) of a grass world of 32 x 32 tiles, facing
// down; objects stand on (10, 6), so using one turns the player up.
struct ObjectUseTest : ::testing::Test {
    game::GameModel model{testsupport::makeTempDir("use")};
    // Result of the latest use. The helpers below read it, so a test has to look at it before the
    // next fresh() or use().
    game::UseOutcome last;

    void SetUp() override {
        // The reset comes first, then its world is swapped for a bare one. Tests that count
        // objects, such as the chest one expecting exactly 1, rely on this world starting empty.
        model.resetWorld();
        model.world = std::make_unique<game::World>(32, 32, model.tileSize, game::World::BareGround{});
        player().inventory.clear();
        player().hotbar.fill(game::kNoItem);
        player().tileX = player().tileY = 10;
        player().faceDir = FaceDir::DOWN;
        fresh();
    }

    game::Player& player() { return *model.player; }
    game::World& world() { return *model.world; }
    // Forgets the last outcome and the banners, which otherwise pile up in the model from use to
    // use. Backpack, skills, objects and facing stay as they are, so a test can chain several uses
    // and check the banners of just the latest one.
    void fresh() {
        last = {};
        model.hud.banners.clear();
    }
    // The world owns the object; the returned pointer is only good until objects.clear() or a use
    // that takes the object away, as a collected trap does.
    WorldObject* put(ObjectType kind) { return world().objects.add(kind, 10, 6); }
    // The kind is passed separately from what stands on the tile, so a test can also use a kind
    // that is not there. Draws come from the shared core::rng(), which tests seed beforehand when
    // the amounts matter.
    void use(ObjectType kind) { last = game::useObject(model, core::rng(), kind, 10, 6); }
    std::vector<std::string> sounds() const { return testsupport::soundNames(last); }
    // The banners in order, as (text, colour).
    std::vector<std::pair<std::string, std::uint32_t>> banners() const {
        std::vector<std::pair<std::string, std::uint32_t>> out;
        for (auto const& b : model.hud.banners) out.emplace_back(b.text, b.colour);
        return out;
    }
    // Puts the item into a hotbar slot; held pieces go into the backpack.
    void inSlot(int slot, ItemType item, int held) {
        // With held 0 the slot names an item the backpack does not contain. The well and fruit
        // tree tests use this for a can that is still in the hotbar but no longer owned.
        player().hotbar[static_cast<std::size_t>(slot)] = item;
        if (held > 0) player().addItem(item, held);
    }
    // The level-up text the skill would report for the xp, from a copy.
    std::string levelUpFor(SkillType skill, int xp) const {
        // Adding the xp to a copy leaves the player untouched. Call it before the use under test,
        // because afterwards the levels already include the gain. The text is empty when no level
        // rises.
        game::Skills copy;
        copy.levels = model.player->skills.levels;
        return copy.addXp(skill, xp);
    }
    // True when the use asks for no follow-up. It does not look at finished, so it also holds for
    // a use that was refused; expectDoneAlone adds that check to tell the two apart.
    bool nothingLeft() const { return !last.gather && !last.screen.wanted() && !last.selected && !last.walk.wanted; }
    // The use ended in a change of the world only: finished, nothing asked for.
    void expectDoneAlone(char const* what) {
        EXPECT_TRUE(last.finished) << what;
        EXPECT_TRUE(nothingLeft()) << what;
    }
};

// Nothing and Done both ask for nothing further; they differ in the finished flag, which is false
// for Nothing and true for Done. The other three also finish and name what has to follow.
enum class Outcome { Nothing, Done, Screen, Picked, Gather };

// One expectation shared by several kinds. The screen is None unless the outcome is Screen, and
// two tests walk the same rows: one with the object in place, one on an empty tile.
struct Row {
    std::vector<ObjectType> kinds;
    Outcome outcome;
    ScreenKind screen;
    bool needsObject;    // does nothing on an empty tile
};

// Every kind once.
std::vector<Row> const& table() {
    using OT = ObjectType;
    // These are the outcomes for an intact object as the test sets it up. A broken building, a
    // house under construction or a fish trap being emptied behaves differently and has its own
    // test below.
    static std::vector<Row> const rows = {
        {{OT::TREE, OT::ROCK, OT::BUSH, OT::COPPER_ROCK, OT::SILVER_ROCK, OT::GOLD_ROCK, OT::WILD_WHEAT,
          OT::WILD_CARROT, OT::WILD_POTATO, OT::FIR_TREE, OT::BIRCH_TREE, OT::OAK_TREE, OT::MAPLE_TREE,
          OT::WEEPING_WILLOW, OT::MUSHROOM_AMANITA, OT::MUSHROOM_BOLETE, OT::MUSHROOM_CHANTERELLE, OT::FLOWER_RED,
          OT::FLOWER_YELLOW, OT::FLOWER_BLUE, OT::FLOWER_WHITE},
         Outcome::Gather, ScreenKind::None, true},
        {{OT::WORKBENCH, OT::FURNACE, OT::TEXTILE_BENCH, OT::BLACKSMITH, OT::CAMPFIRE, OT::CARPENTER, OT::ROASTERY,
          OT::JEWELRY_BENCH, OT::ALCHEMY_BENCH},
         Outcome::Screen, ScreenKind::Crafting, true},
        {{OT::CHEST}, Outcome::Screen, ScreenKind::Chest, true},
        {{OT::TRAP, OT::BEAR_TRAP, OT::LOOT_BAG}, Outcome::Done, ScreenKind::None, true},
        {{OT::FRUIT_TREE_APPLE, OT::FRUIT_TREE_PEAR, OT::FRUIT_TREE_CHERRY, OT::FRUIT_TREE_PLUM},
         Outcome::Done, ScreenKind::None, true},
        {{OT::WELL}, Outcome::Screen, ScreenKind::Well, true},
        {{OT::CHICKEN_COOP}, Outcome::Screen, ScreenKind::ChickenCoop, true},
        {{OT::COW_BARN}, Outcome::Screen, ScreenKind::CowBarn, true},
        {{OT::PIG_BARN}, Outcome::Screen, ScreenKind::PigBarn, true},
        {{OT::SHEEP_PEN}, Outcome::Screen, ScreenKind::SheepPen, true},
        {{OT::BEE_HIVE}, Outcome::Screen, ScreenKind::BeeHive, true},
        {{OT::HORSE_STABLE}, Outcome::Screen, ScreenKind::HorseStable, true},
        {{OT::SHOP_NPC, OT::JEWELER_NPC, OT::WOOD_NPC, OT::COOK_NPC, OT::ARMORER_NPC},
         Outcome::Screen, ScreenKind::Merchant, false},
        {{OT::QUEST_ROBOT}, Outcome::Screen, ScreenKind::Quest, false},
        {{OT::JOB_BOARD}, Outcome::Screen, ScreenKind::JobBoard, false},
        {{OT::TELEPORTER}, Outcome::Screen, ScreenKind::Teleporter, true},
        {{OT::ARCADE}, Outcome::Screen, ScreenKind::Arcade, false},
        {{OT::SLOT_MACHINE}, Outcome::Screen, ScreenKind::SlotMachine, false},
        {{OT::MORRIS_MACHINE}, Outcome::Screen, ScreenKind::Morris, false},
        {{OT::BASKETBALL_MACHINE}, Outcome::Screen, ScreenKind::Basketball, false},
        {{OT::TROPHY_STATUE}, Outcome::Screen, ScreenKind::Achievements, false},
        {{OT::SPRINKLER, OT::COPPER_SPRINKLER, OT::SILVER_SPRINKLER, OT::BRASS_SPRINKLER, OT::GOLD_SPRINKLER},
         Outcome::Screen, ScreenKind::FarmTile, true},
        {{OT::FENCE, OT::FENCE_CORNER, OT::GATE, OT::TESLA_COIL, OT::TESLA_COIL_2, OT::TESLA_COIL_3, OT::WALL_IRON,
          OT::WALL_IRON_CORNER, OT::WALL_BRICK, OT::WALL_BRICK_CORNER, OT::WALL_GATE},
         Outcome::Picked, ScreenKind::None, true},
        {{OT::HOUSE}, Outcome::Screen, ScreenKind::HouseMenu, true},
        {{OT::MINE_ENTRANCE}, Outcome::Screen, ScreenKind::Mine, false},
        {{OT::SOCKET_BENCH}, Outcome::Screen, ScreenKind::SocketBench, true},
        {{OT::WINDMILL}, Outcome::Screen, ScreenKind::Windmill, true},
        {{OT::TORCH, OT::BONFIRE, OT::LANTERN_IRON, OT::LANTERN_GOLD}, Outcome::Screen, ScreenKind::Building, true},
        {{OT::HUT, OT::FISH_TRAP_SALMON, OT::FISH_TRAP_CRAB, OT::STUMP}, Outcome::Nothing, ScreenKind::None, true},
    };
    return rows;
}

TEST(ObjectUseTableTest, CoversEveryKindOnce) {
    // A multiset keeps repeats, so a kind missing from the table counts 0 and one listed twice
    // counts 2; both fail against the expected 1.
    std::multiset<int> seen;
    for (Row const& row : table())
        for (ObjectType kind : row.kinds) seen.insert(game::toInt(kind));
    // Relies on the kinds being numbered from 0 without gaps and on kIds having the same order. A
    // kind added to the enum fails here by its id until some row lists it.
    for (int k = 0; k < game::kObjectTypeCount; ++k) EXPECT_EQ(seen.count(k), 1u) << game::kIds[k];
}

TEST_F(ObjectUseTest, EachKindLeavesItsOutcome) {
    for (Row const& row : table()) {
        for (std::size_t i = 0; i < row.kinds.size(); ++i) {
            ObjectType const kind = row.kinds[i];
            char const* id = game::objectTypeId(kind);
            // Clearing first keeps a single object on the tile, so the kind used and the object
            // found there belong together and the later size check of 1 holds.
            world().objects.clear();
            WorldObject* o = put(kind);
            // A house is placed with building days left and would only show a banner about them.
            // Zero days makes it finished, which is what the HouseMenu row expects.
            if (kind == ObjectType::HOUSE) o->constructionDaysLeft = 0;
            // The stage of the entrance comes back as the index of the mine screen. The value 2
            // differs from the 0 that is expected without an entrance, so the two cases cannot be
            // confused.
            if (kind == ObjectType::MINE_ENTRANCE) o->growthStage = 2;
            fresh();
            // Facing is reset for each kind. Otherwise the UP left by the previous use would
            // satisfy the check even if this one did not turn the player.
            player().faceDir = FaceDir::DOWN;
            use(kind);
            EXPECT_EQ(player().faceDir, FaceDir::UP) << id;
            switch (row.outcome) {
            case Outcome::Nothing:
                EXPECT_FALSE(last.finished) << id;
                EXPECT_TRUE(nothingLeft()) << id;
                break;
            // A collected trap has left the world by now, so o may dangle. This path must not
            // dereference it, and the switch on the screen below does nothing for None.
            case Outcome::Done: expectDoneAlone(id); break;
            case Outcome::Picked:
                EXPECT_TRUE(last.finished) << id;
                EXPECT_EQ(last.selected, o) << id;
                EXPECT_FALSE(last.screen.wanted()) << id;
                break;
            case Outcome::Gather:
                EXPECT_TRUE(last.finished) << id;
                EXPECT_TRUE(last.gather) << id;
                EXPECT_FALSE(last.screen.wanted()) << id;
                EXPECT_EQ(last.selected, nullptr) << id;
                EXPECT_TRUE(model.hud.banners.empty()) << id << ": nothing happens before the activity runs";
                // Gathering only asks for the activity, so the object still stands after the use;
                // harvesting is not part of this step.
                EXPECT_EQ(world().objects.all().size(), 1u) << id;
                break;
            case Outcome::Screen:
                EXPECT_TRUE(last.finished) << id;
                EXPECT_FALSE(last.gather) << id;
                EXPECT_EQ(last.selected, nullptr) << id;
                EXPECT_EQ(last.screen.kind, row.screen) << id;
                break;
            }
            game::ScreenRequest const& screen = last.screen;
            // Checks the arguments that go with the screen asked for. The default branch demands a
            // pointer to the used object, which covers the chest, the well, the animal buildings
            // and others. A new screen that carries no object has to join the empty group, or it
            // fails there.
            switch (screen.kind) {
            case ScreenKind::Crafting:
                // The station has to match the placed object and must not be HAND, so a bench
                // whose kind has no station of its own is caught even if both sides agree.
                EXPECT_EQ(screen.station, o->craftingStation()) << id;
                EXPECT_NE(screen.station, game::CraftingStation::HAND) << id;
                // The screen borrows the raw pointer while the object keeps ownership of its craft
                // manager, so the request is only usable as long as the object exists.
                EXPECT_EQ(screen.craftManager, o->craftManager.get()) << id;
                EXPECT_NE(screen.craftManager, nullptr) << id;
                EXPECT_EQ(screen.object, o) << id;
                break;
            // The merchant's number is its position in the table row: WOOD_NPC stands third, so i
            // is 2 and the request must carry merchant 2. Reordering that row breaks this check.
            case ScreenKind::Merchant: EXPECT_EQ(static_cast<std::size_t>(screen.merchant), i) << id; break;
            case ScreenKind::Mine: EXPECT_EQ(screen.index, 2); break;
            case ScreenKind::FarmTile:
                // The sprinklers' screen is checked by tile rather than by object: (10, 6) is
                // where the object stands, not the player's (10, 10).
                EXPECT_EQ(screen.x, 10) << id;
                EXPECT_EQ(screen.y, 6) << id;
                break;
            case ScreenKind::Building:
                EXPECT_EQ(screen.objectType, kind) << id;
                EXPECT_EQ(screen.object, o) << id;
                // The building is already standing in the world, so the panel must not treat it as
                // one taken from stock.
                EXPECT_FALSE(screen.fromStock) << id;
                break;
            case ScreenKind::None:
            case ScreenKind::Quest:
            case ScreenKind::JobBoard:
            case ScreenKind::Arcade:
            case ScreenKind::SlotMachine:
            case ScreenKind::Morris:
            case ScreenKind::Basketball:
            case ScreenKind::Achievements: break;
            default: EXPECT_EQ(screen.object, o) << id << ": the screen of the object used";
            }
        }
    }
}

// No object is ever placed here, so each use meets an empty tile. This splits the table by
// needsObject: merchants, machines and the mine still open, while benches, barns and traps do
// nothing.
TEST_F(ObjectUseTest, OnAnEmptyTileOnlyTheRowsThatNeedNoObjectOpenTheirScreen) {
    for (Row const& row : table()) {
        for (ObjectType kind : row.kinds) {
            char const* id = game::objectTypeId(kind);
            fresh();
            player().faceDir = FaceDir::DOWN;
            use(kind);
            EXPECT_EQ(player().faceDir, FaceDir::UP) << id << " turns the player all the same";
            EXPECT_TRUE(model.hud.banners.empty()) << id;
            if (row.needsObject) {
                // Not finished and nothing asked for is the same result as the Nothing outcome,
                // though the player has already turned by then.
                EXPECT_FALSE(last.finished) << id;
                EXPECT_TRUE(nothingLeft()) << id;
                continue;
            }
            EXPECT_TRUE(last.finished) << id;
            EXPECT_EQ(last.screen.kind, row.screen) << id;
            if (last.screen.kind == ScreenKind::Mine) {
                EXPECT_EQ(last.screen.index, 0) << "no entrance: the copper mine";
            }
        }
    }
}

TEST_F(ObjectUseTest, TheReactionFollowsTheKindPassedAndAnUnknownKindDoesNothing) {
    WorldObject* chest = put(ObjectType::CHEST);
    // One value just past the last kind, one negative and one far beyond. The chest stays on the
    // tile throughout, so an unknown number must not fall back on the object found there.
    for (int kind : {game::kObjectTypeCount, -1, 1000}) {
        fresh();
        player().faceDir = FaceDir::DOWN;
        use(static_cast<ObjectType>(kind));
        EXPECT_EQ(player().faceDir, FaceDir::UP) << kind;
        EXPECT_FALSE(last.finished) << kind;
        EXPECT_TRUE(nothingLeft()) << kind;
    }
    // A chest used as a merchant opens the shop: the kind decides.
    fresh();
    use(ObjectType::COOK_NPC);
    EXPECT_EQ(last.screen.kind, ScreenKind::Merchant);
    EXPECT_EQ(world().objects.all().size(), 1u);
    // The same chest is still there: using the tile as a merchant neither removes nor replaces
    // what stands on it.
    EXPECT_EQ(world().objects.all().front().get(), chest);
}

TEST_F(ObjectUseTest, ABrokenBuildingAsksForItsRepairWhateverItIs) {
    int broken = 0;
    for (int k = 0; k < game::kObjectTypeCount; ++k) {
        auto const kind = static_cast<ObjectType>(k);
        // The loop walks the whole enum and filters by the game's own predicate, so a kind that
        // becomes damageable later is covered without touching this test.
        if (!game::isDamageableBuilding(kind)) continue;
        char const* id = game::kIds[k];
        world().objects.clear();
        WorldObject* o = put(kind);
        // Even kinds get 0 and odd ones -3, so zero and negative health both have to count as
        // broken.
        o->buildingHealth = k % 2 == 0 ? 0 : -3;
        fresh();
        player().faceDir = FaceDir::DOWN;
        use(kind);
        EXPECT_EQ(player().faceDir, FaceDir::UP) << id;
        EXPECT_EQ(last.screen.kind, ScreenKind::Repair) << id;
        EXPECT_EQ(last.screen.object, o) << id;
        // Repair comes before the usual reaction: a broken object is not selected, shows no banner
        // and stays in the world.
        EXPECT_EQ(last.selected, nullptr) << id;
        EXPECT_TRUE(model.hud.banners.empty()) << id;
        EXPECT_EQ(world().objects.all().size(), 1u) << id;
        ++broken;
    }
    // Guards against a predicate that accepts too few kinds, which would let the loop pass while
    // checking almost nothing. At least 41 must have been tested.
    EXPECT_GT(broken, 40);

    // A barn and a hut: the hut has no panel of its own.
    for (ObjectType kind : {ObjectType::COW_BARN, ObjectType::HUT}) {
        world().objects.clear();
        put(kind)->buildingHealth = 0;
        fresh();
        use(kind);
        EXPECT_EQ(last.screen.kind, ScreenKind::Repair);
    }
    // One health left is enough to work.
    world().objects.clear();
    put(ObjectType::COW_BARN)->buildingHealth = 1;
    fresh();
    use(ObjectType::COW_BARN);
    EXPECT_EQ(last.screen.kind, ScreenKind::CowBarn);
}

// Trap and bear trap, caught or empty, over several seeds: the meat and
// teeth follow the draws in their order.
TEST_F(ObjectUseTest, ATrapGivesItsCatchAndComesBack) {
    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        for (int hunting : {0, 18000}) {  // level 0, where 25 xp rise a level, and level 30
            player().inventory.clear();
            player().skills.get(SkillType::HUNTING).xp = hunting;
            // Bonus and level-up text are both read before the use, because the 25 xp it grants
            // may raise the level they depend on.
            int const bonus = player().skills.huntingMeatBonus();
            std::string const levelUp = levelUpFor(SkillType::HUNTING, 25);
            // Checks the premise of the two starting values: from 0 xp the gain must raise a
            // level, from 18000 it must not. If the xp curve changes, the test stops here instead
            // of failing on the banners.
            ASSERT_EQ(levelUp.empty(), hunting != 0);
            world().objects.clear();
            put(ObjectType::TRAP)->triggered = true;
            fresh();
            core::rng().engine().seed(seed);
            // A twin generator with the same seed predicts the draw. The low bit gives 0 or 1, so
            // with a bonus of 0 the catch holds 1 or 2 pieces of meat.
            core::Rng same(seed);
            int const meat = bonus + static_cast<int>(same.next() & 1u) + 1;
            use(ObjectType::TRAP);
            EXPECT_EQ(player().itemCount(ItemType::RABBIT_FUR), 1);
            EXPECT_EQ(player().itemCount(ItemType::RABBIT_MEAT), meat) << seed;
            EXPECT_EQ(player().itemCount(ItemType::TRAP), 1);
            EXPECT_TRUE(world().objects.all().empty());
            EXPECT_EQ(player().skills.get(SkillType::HUNTING).xp, hunting + 25);
            auto expected = std::vector<std::pair<std::string, std::uint32_t>>{
                {"Hase gefangen! Fell +1, Fleisch +" + std::to_string(meat), kInfo}};
            if (!levelUp.empty()) expected.emplace_back("🌟 " + levelUp, kLevelUp);
            EXPECT_EQ(banners(), expected);
            expectDoneAlone("caught trap");
            // Both generators have now made one draw, so their next values agree. Another draw
            // inside the rule would shift the shared one and fail here.
            EXPECT_EQ(core::rng().next(), same.next()) << "one draw";
        }

        player().inventory.clear();
        player().skills.get(SkillType::HUNTING).xp = 0;
        int const bonus = player().skills.huntingMeatBonus();
        world().objects.clear();
        put(ObjectType::BEAR_TRAP)->triggered = true;
        fresh();
        core::rng().engine().seed(seed);
        core::Rng same(seed);
        // Separate statements fix the order of the draws: meat first, teeth second. With no bonus,
        // r1 = 7 gives 7 % 3 + 2 = 3 pieces of meat, and an odd r2 gives 2 teeth. The ranges are 2
        // to 4 and 1 to 2.
        std::uint32_t const r1 = same.next();
        std::uint32_t const r2 = same.next();
        use(ObjectType::BEAR_TRAP);
        EXPECT_EQ(player().itemCount(ItemType::BEAR_FUR), 2);
        EXPECT_EQ(player().itemCount(ItemType::BEAR_MEAT), bonus + static_cast<int>(r1 % 3u) + 2) << seed;
        EXPECT_EQ(player().itemCount(ItemType::BEAR_TOOTH), static_cast<int>(r2 & 1u) + 1) << seed;
        EXPECT_EQ(player().itemCount(ItemType::BEAR_TRAP), 1);
        EXPECT_TRUE(world().objects.all().empty());
        EXPECT_EQ(player().skills.get(SkillType::HUNTING).xp, 60);
        // The 60 xp start from 0 and raise a level, hence a second banner. Only its colour is
        // compared, not its text. The ASSERT keeps the indexing below within bounds.
        ASSERT_EQ(banners().size(), 2u);
        EXPECT_EQ(banners()[0], (std::pair<std::string, std::uint32_t>{"Bär gefangen!", kInfo}));
        EXPECT_EQ(banners()[1].second, kLevelUp);
        expectDoneAlone("caught bear trap");
    }

    // Empty traps draw nothing and give only themselves back.
    struct Empty {
        ObjectType kind;
        ItemType item;
        char const* banner;
    };
    for (Empty e : {Empty{ObjectType::TRAP, ItemType::TRAP, "Falle eingesammelt"},
                    Empty{ObjectType::BEAR_TRAP, ItemType::BEAR_TRAP, "Bärenfalle eingesammelt"}}) {
        player().inventory.clear();
        world().objects.clear();
        put(e.kind);
        fresh();
        core::rng().engine().seed(9);
        use(e.kind);
        // Comparing the whole backpack, not just one count, proves that no fur or meat comes with
        // an empty trap.
        EXPECT_EQ(player().inventory, (std::map<ItemType, int>{{e.item, 1}}));
        EXPECT_TRUE(world().objects.all().empty());
        EXPECT_EQ(banners(), (std::vector<std::pair<std::string, std::uint32_t>>{{e.banner, kInfo}}));
        expectDoneAlone(e.banner);
        // The shared generator must still yield the first value of seed 9, which it can only do if
        // the use drew nothing.
        EXPECT_EQ(core::rng().next(), core::Rng(9).next()) << "no draw";
    }
}

TEST_F(ObjectUseTest, TheWellFillsTheFirstCanOfTheHotbarAndOpensItsPanelEitherWay) {
    WorldObject* well = put(ObjectType::WELL);
    struct Case {
        char const* what;
        // The bucket case puts the gold can in slot 7 and the bucket in slot 30, and the bucket is
        // still the one filled. The choice follows a fixed order of cans, not the order of the
        // slots.
        std::vector<std::tuple<int, ItemType, int>> slots;  // slot, can, held
        char const* banner;
        ItemType filled;
    };
    Case const cases[] = {
        {"a bucket and a gold can: the bucket comes first",
         {{7, ItemType::GOLD_WATERING_CAN, 1}, {30, ItemType::EIMER, 1}}, "Gießkanne befüllt 💧3/3", ItemType::EIMER},
        {"a gold can alone", {{2, ItemType::GOLD_WATERING_CAN, 1}}, "Gießkanne befüllt 💧25/25",
         ItemType::GOLD_WATERING_CAN},
        {"no can", {}, "Keine Gießkanne in der Hotbar!", game::kNoItem},
        {"a can no longer held", {{0, ItemType::COPPER_WATERING_CAN, 0}}, "Keine Gießkanne in der Hotbar!",
         game::kNoItem},
    };
    for (Case const& c : cases) {
        player().inventory.clear();
        player().hotbar.fill(game::kNoItem);
        player().canWater.clear();
        for (auto [slot, can, held] : c.slots) {
            inSlot(slot, can, held);
            // Each can starts empty, so a rise in its level can only come from the well. This
            // includes the can that is no longer held, which has to stay at 0.
            player().canWater[can] = 0;
        }
        fresh();
        use(ObjectType::WELL);
        EXPECT_EQ(banners(), (std::vector<std::pair<std::string, std::uint32_t>>{{c.banner, kInfo}})) << c.what;
        // Only the chosen can reaches its maximum. In the two cases without a usable can, filled
        // is kNoItem, so each listed can is expected at 0.
        for (auto [slot, can, held] : c.slots)
            EXPECT_EQ(player().getWaterLevel(can), can == c.filled ? player().maxWaterLevel(can) : 0) << c.what;
        // The panel opens even when no can was filled, so the banner is an addition to the screen
        // and not a replacement for it.
        EXPECT_EQ(last.screen.kind, ScreenKind::Well) << c.what;
        EXPECT_EQ(last.screen.object, well) << c.what;
        EXPECT_TRUE(last.finished) << c.what;
    }
    EXPECT_EQ(world().objects.all().front().get(), well);
}

TEST_F(ObjectUseTest, ALootBagGivesEverythingUnderOneReasonAndOneBanner) {
    std::vector<std::tuple<ItemType, int, std::string>> booked;
    // Records each change of the backpack with its reason, in the order it is reported, so the
    // test sees the separate bookings and not just the final counts.
    player().onInventoryChange = [&](ItemType item, int n, std::string const& reason) {
        booked.emplace_back(item, n, reason);
    };
    // Five coins are held beforehand so the bag has to add to a stack: 5 + 30 = 35. Clearing the
    // record then drops the booking made by this setup line.
    player().addItem(ItemType::COIN, 5);
    booked.clear();
    WorldObject* bag = put(ObjectType::LOOT_BAG);
    // The loot is an ordered map, so the rows come out by item and not as written here: the coins
    // are booked and named before the bones.
    bag->loot = {{ItemType::BONE, 2}, {ItemType::COIN, 30}};
    use(ObjectType::LOOT_BAG);
    EXPECT_EQ(booked, (std::vector<std::tuple<ItemType, int, std::string>>{{ItemType::COIN, 30, "Beute"},
                                                                           {ItemType::BONE, 2, "Beute"}}));
    EXPECT_EQ(player().itemCount(ItemType::COIN), 35);
    EXPECT_EQ(player().itemCount(ItemType::BONE), 2);
    EXPECT_EQ(player().inventoryReason, "") << "the reason ends with the bag";
    EXPECT_EQ(banners(),
              (std::vector<std::pair<std::string, std::uint32_t>>{{"Beute: G Münzen ×30, 🦴 Knochen ×2", 0xffffdc50u}}));
    EXPECT_EQ(sounds(), std::vector<std::string>{"complete"});
    EXPECT_TRUE(world().objects.all().empty());
    expectDoneAlone("loot bag");

    // A bag read from a save may hold rows that are no items or no count:
    // they give nothing and take nothing.
    booked.clear();
    bag = put(ObjectType::LOOT_BAG);
    // Only the single wood is valid here. The row with -20 coins must not be booked as a loss, so
    // the coin count stays at 35 below.
    bag->loot = {{game::kNoItem, 4}, {ItemType::COIN, -20}, {ItemType::BONE, 0}, {static_cast<ItemType>(9999), 1},
                 {ItemType::WOOD, 1}};
    fresh();
    use(ObjectType::LOOT_BAG);
    EXPECT_EQ(booked, (std::vector<std::tuple<ItemType, int, std::string>>{{ItemType::WOOD, 1, "Beute"}}));
    EXPECT_EQ(player().itemCount(ItemType::COIN), 35);
    ASSERT_EQ(banners().size(), 1u);
    EXPECT_EQ(banners()[0].first, "Beute: " + std::string(game::itemInfo(ItemType::WOOD).icon) + " " +
                                      game::itemName(ItemType::WOOD) + " ×1");
    // The bag disappears although four of its rows gave nothing. Invalid rows do not count as a
    // rest that would keep it standing.
    EXPECT_TRUE(world().objects.all().empty());
}

TEST_F(ObjectUseTest, ALootBagGivesWhatTheBackpackHoldsAndKeepsTheRest) {
    // Five short of the largest 32-bit int, so of the 1000 coins in the bag only 5 fit and 995
    // have to stay behind.
    player().addItem(ItemType::COIN, 2147483642);
    WorldObject* bag = put(ObjectType::LOOT_BAG);
    bag->loot = {{ItemType::BONE, 2}, {ItemType::COIN, 1000}};
    use(ObjectType::LOOT_BAG);
    EXPECT_EQ(player().itemCount(ItemType::COIN), 2147483647);
    EXPECT_EQ(player().itemCount(ItemType::BONE), 2);
    ASSERT_EQ(world().objects.all().size(), 1u) << "the bag stays with the rest";
    // The bones were handed over completely and their row is gone; the coin row holds just what
    // did not fit. Nothing is lost or doubled between bag and backpack.
    EXPECT_EQ(world().objects.all().front()->loot, (std::map<ItemType, int>{{ItemType::COIN, 995}}));
    EXPECT_EQ(banners(), (std::vector<std::pair<std::string, std::uint32_t>>{
                             {"Beute: G Münzen ×5, 🦴 Knochen ×2", 0xffffdc50u},
                             {"G Voll — mehr passt nicht!", 0xffffe650u}}));
    EXPECT_EQ(sounds(), std::vector<std::string>{"complete"});
    expectDoneAlone("loot bag");

    // With nothing more going in, the bag only says so.
    fresh();
    use(ObjectType::LOOT_BAG);
    EXPECT_EQ(player().itemCount(ItemType::COIN), 2147483647);
    ASSERT_EQ(world().objects.all().size(), 1u);
    EXPECT_EQ(world().objects.all().front()->loot.at(ItemType::COIN), 995);
    // When nothing goes in, the notice about the full backpack stands alone, without a loot banner
    // or a sound, and the rest in the bag is unchanged.
    EXPECT_EQ(banners(),
              (std::vector<std::pair<std::string, std::uint32_t>>{{"G Voll — mehr passt nicht!", 0xffffe650u}}));
    EXPECT_TRUE(sounds().empty());

    // Once there is room again the rest comes out and the bag goes.
    ASSERT_TRUE(player().removeItem(ItemType::COIN, 2000));
    fresh();
    use(ObjectType::LOOT_BAG);
    // The subtraction comes first so the sum stays within int: 2147483647 - 2000 + 995 =
    // 2147482642. Adding 995 first would overflow.
    EXPECT_EQ(player().itemCount(ItemType::COIN), 2147483647 - 2000 + 995);
    EXPECT_TRUE(world().objects.all().empty());
    EXPECT_EQ(banners(), (std::vector<std::pair<std::string, std::uint32_t>>{{"Beute: G Münzen ×995", 0xffffdc50u}}));
}

TEST_F(ObjectUseTest, ARipeFruitTreeIsPickedAndGoesBackToGrowing) {
    struct Case {
        ObjectType tree;
        ItemType fruit;
        // Written out for the apple to pin the exact wording once; null means the test builds the
        // text from the item table.
        char const* text;  // icon and name
    };
    std::set<int> counts;
    for (Case c : {Case{ObjectType::FRUIT_TREE_APPLE, ItemType::APPLE, "🍎 Apfel"},
                   Case{ObjectType::FRUIT_TREE_PEAR, ItemType::PEAR, nullptr},
                   Case{ObjectType::FRUIT_TREE_CHERRY, ItemType::CHERRY, nullptr},
                   Case{ObjectType::FRUIT_TREE_PLUM, ItemType::PLUM, nullptr}}) {
        for (std::uint32_t seed = 1; seed <= 6; ++seed) {
            player().inventory.clear();
            player().skills.get(SkillType::FARMING).xp = 10;  // 18 more rise a level, silently
            world().objects.clear();
            // Stage 3 is the ripe one. Picking takes the tree back to stage 2 with 5 days to wait,
            // and the object itself stays, so the pointer remains valid after the use.
            WorldObject* tree = world().objects.add(c.tree, 10, 6, 3);
            fresh();
            core::rng().engine().seed(seed);
            // The remainder of 3 plus 2 gives 2 to 4 fruits; a draw of 5 gives 5 % 3 + 2 = 4. The
            // separate generator with the same seed predicts it without touching the shared one.
            int const n = static_cast<int>(core::Rng(seed).next() % 3u) + 2;
            counts.insert(n);
            use(c.tree);
            EXPECT_EQ(player().itemCount(c.fruit), n);
            EXPECT_EQ(player().skills.get(SkillType::FARMING).xp, 28);
            std::string const what = c.text ? std::string(c.text)
                                            : std::string(game::itemInfo(c.fruit).icon) + " " +
                                                  game::itemName(c.fruit);
            EXPECT_EQ(banners(), (std::vector<std::pair<std::string, std::uint32_t>>{
                                     {what + " ×" + std::to_string(n) + " geerntet!", kInfo}}));
            EXPECT_EQ(sounds(), std::vector<std::string>{"complete"});
            EXPECT_EQ(tree->growthStage, 2);
            EXPECT_EQ(tree->fruitDaysLeft, 5);
            expectDoneAlone("ripe tree");
        }
    }
    // Makes sure the six seeds really produced each possible amount. Otherwise the formula could
    // be wrong for an amount that was never drawn.
    EXPECT_EQ(counts, (std::set<int>{2, 3, 4}));

    // Growing: the days to the next crop.
    WorldObject* tree = world().objects.all().front().get();
    player().inventory.clear();
    fresh();
    use(tree->type);
    EXPECT_EQ(banners(), (std::vector<std::pair<std::string, std::uint32_t>>{
                             {"Baum wächst… (5 Tage bis zur Ernte)", kInfo}}));
    EXPECT_TRUE(player().inventory.empty());
    EXPECT_TRUE(sounds().empty());
    expectDoneAlone("growing tree");
}

TEST_F(ObjectUseTest, AYoungFruitTreeIsWateredOnceADayFromTheFirstCanWithWater) {
    // Stage 1 is still young, so the use waters the tree instead of picking it or telling the days
    // to the next crop.
    WorldObject* tree = world().objects.add(ObjectType::FRUIT_TREE_PEAR, 10, 6, 1);
    // An empty bucket first in the list, a filled copper can after it.
    inSlot(0, ItemType::EIMER, 1);
    inSlot(9, ItemType::COPPER_WATERING_CAN, 1);
    inSlot(12, ItemType::GOLD_WATERING_CAN, 0);  // no longer held
    player().canWater[ItemType::EIMER] = 0;
    player().canWater[ItemType::COPPER_WATERING_CAN] = 4;
    using Banners = std::vector<std::pair<std::string, std::uint32_t>>;
    use(tree->type);
    EXPECT_EQ(banners(), (Banners{{"💧 Baum gegossen!", kInfo}}));
    // Watering costs one unit, 4 to 3, from the copper can. Unlike at the well, where an empty can
    // is what gets filled, the empty bucket is passed over here.
    EXPECT_EQ(player().getWaterLevel(ItemType::COPPER_WATERING_CAN), 3);
    EXPECT_EQ(player().getWaterLevel(ItemType::EIMER), 0);
    EXPECT_TRUE(tree->fruitWatered);
    expectDoneAlone("watered");

    fresh();
    use(tree->type);
    EXPECT_EQ(banners(), (Banners{{"Heute schon gegossen!", kInfo}}));
    // The second use on the same day is turned away before any water is spent, so the level stays
    // at 3.
    EXPECT_EQ(player().getWaterLevel(ItemType::COPPER_WATERING_CAN), 3);
    expectDoneAlone("already watered");

    // Stage 0, every can in the hotbar empty.
    tree->growthStage = 0;
    // The flag is cleared by hand so the tree counts as not yet watered; otherwise the use could
    // end with the notice from the step before instead of looking for water.
    tree->fruitWatered = false;
    player().canWater[ItemType::COPPER_WATERING_CAN] = 0;
    fresh();
    use(tree->type);
    EXPECT_EQ(banners(), (Banners{{"Gießkanne leer oder nicht in Hotbar!", kInfo}}));
    EXPECT_FALSE(tree->fruitWatered);
    expectDoneAlone("no water");
}

TEST_F(ObjectUseTest, WallsTellTheirStrengthAndAreSelected) {
    using Banners = std::vector<std::pair<std::string, std::uint32_t>>;
    struct Case {
        ObjectType kind;
        int health;  // -1: as built
        char const* banner;
    };
    for (Case c : {Case{ObjectType::WALL_IRON, -1, "🧱 Eisenmauer — unzerstörbar"},
                   Case{ObjectType::WALL_IRON_CORNER, 3, "🧱 Eisenmauer — unzerstörbar"},
                   Case{ObjectType::WALL_BRICK, 700, "🧱 Ziegelmauer — 700 Leben"},
                   Case{ObjectType::WALL_BRICK_CORNER, -1, "🧱 Ziegelmauer — 1200 Leben"}}) {
        world().objects.clear();
        WorldObject* wall = put(c.kind);
        // A health of -1 keeps what the wall was built with, which for the brick corner shows as
        // 1200. The iron corner is set to 3, yet its banner still calls it indestructible and
        // names no number.
        if (c.health >= 0) wall->buildingHealth = c.health;
        fresh();
        use(c.kind);
        EXPECT_EQ(banners(), (Banners{{c.banner, kWall}}));
        EXPECT_EQ(last.selected, wall);
        EXPECT_TRUE(last.finished);
    }

    // The wall gate swings, each way with its own sound and banner.
    world().objects.clear();
    WorldObject* gate = put(ObjectType::WALL_GATE);
    // The gate is placed closed, so the first use opens it and the second closes the same object
    // again.
    for (bool open : {true, false}) {
        // The walk cache is built on purpose before the swing. Its flag must be dropped
        // afterwards, or walking would go by the old state of the gate; isWalkable then has to
        // follow the new one.
        world().ground.ensureWalkCache();
        ASSERT_TRUE(world().cacheState().walk);
        fresh();
        player().faceDir = FaceDir::LEFT;
        use(ObjectType::WALL_GATE);
        EXPECT_EQ(gate->gateOpen(), open);
        EXPECT_FALSE(world().cacheState().walk);
        EXPECT_EQ(world().ground.isWalkable(10, 6, false, false), open);
        EXPECT_EQ(sounds(), std::vector<std::string>{open ? "ui_open" : "ui_close"});
        EXPECT_EQ(banners(), (Banners{{open ? "🚪 Mauertor offen" : "🚪 Mauertor zu", kWall}}));
        EXPECT_EQ(last.selected, gate);
        EXPECT_EQ(player().faceDir, FaceDir::UP);
    }
}

TEST_F(ObjectUseTest, AHouseStillBeingBuiltTellsItsDays) {
    WorldObject* house = put(ObjectType::HOUSE);
    // Confirms that a newly placed house starts unfinished. In that state the use only shows the 2
    // days left and does not open the house menu.
    ASSERT_FALSE(house->isConstructed());
    use(ObjectType::HOUSE);
    EXPECT_EQ(banners(), (std::vector<std::pair<std::string, std::uint32_t>>{{"Haus wird noch gebaut (2 Tage)", kInfo}}));
    expectDoneAlone("house under construction");
}

// A fish trap on (11, 10), beside the player.
struct FishTrapTest : ObjectUseTest {
    // Points into the world's objects. It is set anew by place() and dangles once the trap has
    // broken.
    WorldObject* trap = nullptr;
    game::RuleOutcome emptied;
    void place(ObjectType kind) {
        world().objects.clear();
        trap = world().objects.add(kind, 11, 10);
    }
    void empty() {
        fresh();
        player().faceDir = FaceDir::DOWN;
        emptied = game::emptyFishTrap(model, core::rng(), *trap);
        // Emptying returns only the base part of a use's outcome. Copying it into last lets
        // sounds() and nothingLeft() work here too, while the remaining fields keep the blank
        // state from fresh().
        static_cast<game::RuleOutcome&>(last) = emptied;
    }
};

TEST_F(FishTrapTest, AnEmptyTrapChangesNothing) {
    place(ObjectType::FISH_TRAP_SALMON);
    empty();
    EXPECT_EQ(banners(), (std::vector<std::pair<std::string, std::uint32_t>>{{"Noch nichts gefangen...", kInfo}}));
    // Looking into an empty trap costs no wear: 20 is the full number of emptyings. The player
    // still turns, here to the right because the trap is on the next tile in x.
    EXPECT_EQ(trap->hitsLeft, 20);
    EXPECT_TRUE(player().inventory.empty());
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(player().faceDir, FaceDir::RIGHT);
    EXPECT_FALSE(emptied.finished);
}

TEST_F(FishTrapTest, ASalmonTrapSometimesHoldsASalmonACrabTrapCrabs) {
    // Seeds whose first draw falls below 0.15 and above it.
    std::uint32_t below = 0, above = 0;
    // Tries seeds until both kinds are found; the conditional picks the variable that receives the
    // seed. If 1 and 2 were above and 3 below, the loop would end with above = 2 and below = 3.
    // Seeds start at 1 because 0 means not found.
    for (std::uint32_t seed = 1; (below == 0 || above == 0) && seed < 1000; ++seed)
        (core::Rng(seed).nextFloat() < 0.15f ? below : above) = seed;
    ASSERT_NE(below, 0u);
    struct Case {
        ObjectType kind;
        std::uint32_t seed;
        int caught;
        std::map<ItemType, int> items;
        char const* banner;
    };
    // A low draw turns one fish of the catch into a rare one instead of adding it: 3 caught give 1
    // rare and 2 medium, and 1 caught gives the rare one alone with no medium entry. Crabs ignore
    // the draw, since the low seed still gives 2 crabs.
    Case const cases[] = {
        {ObjectType::FISH_TRAP_SALMON, below, 3, {{ItemType::FISH_RARE, 1}, {ItemType::FISH_MEDIUM, 2}},
         "Lachskorb: 3 Fisch(e)! 🐟"},
        {ObjectType::FISH_TRAP_SALMON, above, 3, {{ItemType::FISH_MEDIUM, 3}}, "Lachskorb: 3 Fisch(e)! 🐟"},
        {ObjectType::FISH_TRAP_SALMON, below, 1, {{ItemType::FISH_RARE, 1}}, "Lachskorb: 1 Fisch(e)! 🐟"},
        {ObjectType::FISH_TRAP_SALMON, above, 1, {{ItemType::FISH_MEDIUM, 1}}, "Lachskorb: 1 Fisch(e)! 🐟"},
        {ObjectType::FISH_TRAP_CRAB, below, 2, {{ItemType::CRAB, 2}}, "Krebskorb: 2 Krebs(e)! 🦀"},
    };
    for (Case const& c : cases) {
        player().inventory.clear();
        player().skills.get(SkillType::FISHING).xp = 100;  // no level-up from 30 xp
        place(c.kind);
        trap->fishCaught = c.caught;
        core::rng().engine().seed(c.seed);
        empty();
        EXPECT_EQ(player().inventory, c.items) << c.banner << " seed " << c.seed;
        EXPECT_EQ(trap->fishCaught, 0);
        EXPECT_EQ(trap->hitsLeft, 19);
        // Each animal caught is worth 10 xp, whatever it turns out to be: a catch of 3 takes the
        // skill from 100 to 130.
        EXPECT_EQ(player().skills.get(SkillType::FISHING).xp, 100 + 10 * c.caught);
        EXPECT_EQ(banners(), (std::vector<std::pair<std::string, std::uint32_t>>{{c.banner, kInfo}}));
        EXPECT_EQ(sounds(), std::vector<std::string>{"complete"});
        // Even a successful emptying leaves finished false, unlike collecting a trap through
        // useObject.
        EXPECT_FALSE(emptied.finished);
        EXPECT_TRUE(nothingLeft());
    }

    // A level-up follows the catch.
    player().skills.get(SkillType::FISHING).xp = 0;
    // The 20 xp match the two crabs placed below at 10 each. The text has to be worked out before
    // the emptying changes the skill.
    std::string const levelUp = levelUpFor(SkillType::FISHING, 20);
    ASSERT_FALSE(levelUp.empty());
    place(ObjectType::FISH_TRAP_CRAB);
    trap->fishCaught = 2;
    empty();
    ASSERT_EQ(banners().size(), 2u);
    EXPECT_EQ(banners()[1], (std::pair<std::string, std::uint32_t>{"🌟 " + levelUp, kLevelUp}));
}

TEST_F(FishTrapTest, TheTwentiethEmptyingBreaksTheTrap) {
    for (ObjectType kind : {ObjectType::FISH_TRAP_SALMON, ObjectType::FISH_TRAP_CRAB}) {
        place(kind);
        // The id is read while the trap exists. After it breaks, the pointer must not be followed,
        // so the last check looks the trap up by id instead.
        std::uint64_t const id = trap->id();
        for (int i = 1; i <= 20; ++i) {
            // Each round needs a catch, because an empty trap does not wear. Twenty rounds take
            // hitsLeft from 20 to 0, and empty() must not be called again after that, since it
            // dereferences the trap.
            trap->fishCaught = 1;
            empty();
            EXPECT_FALSE(emptied.finished);
            if (i < 20) {
                ASSERT_EQ(world().objects.byId(id), trap) << i;
            }
        }
        EXPECT_EQ(world().objects.byId(id), nullptr);
        std::string const name = kind == ObjectType::FISH_TRAP_SALMON ? "Lachskorb" : "Krebskorb";
        // empty() clears the banners on each call, so these two belong to the twentieth round: the
        // catch, then the break. Skill xp is not reset between rounds or kinds, and a level-up in
        // that very round would add a third banner.
        ASSERT_EQ(banners().size(), 2u);
        EXPECT_EQ(banners()[1], (std::pair<std::string, std::uint32_t>{name + " ist kaputt gegangen!", kInfo}));
    }
}

}  // namespace

// Using a placed object: one table of what each kind leaves behind (a
// screen, an activity, a picked object or nothing), broken buildings, and the rules that
// change the world and the backpack at once: traps, the well, loot bags,
// fruit trees, walls and the wall gate, the house and fish traps. Random
// draws are checked against a generator with the same seed.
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
#include "game/items/crafting_recipe.h"
#include "game/items/item_type.h"
#include "game/merchants.h"
#include "game/states/play_screen_probes.h"
#include "game/states/states.h"
#include "game/substates/gathering_sub_state.h"
#include "game/substates/idle_sub_state.h"
#include "game/view/game_view.h"
#include "game/world/world.h"

namespace {

using game::FaceDir;
using game::ItemType;
using game::ObjectType;
using game::SkillType;
using game::WorldObject;

constexpr std::uint32_t kInfo = 0xffffe650u;
constexpr std::uint32_t kLevelUp = 0xffffd700u;
constexpr std::uint32_t kWall = 0xffc8aa6eu;

// The player waits on (10, 10) of a grass world of 32 x 32 tiles, facing
// down; objects stand on (10, 6), so using one turns the player up.
struct InteractTest : ::testing::Test {
    game::GameView view;
    std::unique_ptr<game::IdleSubState> idle;

    void SetUp() override {
        view.onResize(1280.0f, 768.0f);
        view.world = std::make_unique<game::World>(32, 32, view.tileSize, game::World::BareGround{});
        player().tileX = player().tileY = 10;
        player().faceDir = FaceDir::DOWN;
        game::SoundManagerProbe::holdStill(view.soundManager);
        fresh();
    }

    game::Player& player() { return *view.player; }
    game::World& world() { return *view.world; }
    void fresh() {
        idle = std::make_unique<game::IdleSubState>(view);
        view.hud.banners.clear();
        game::SoundManagerProbe::silence(view.soundManager);
    }
    WorldObject* put(ObjectType kind) { return world().addObject(kind, 10, 6); }
    void use(ObjectType kind) { idle->interact(kind, 10, 6); }
    std::vector<std::string> sounds() { return game::SoundManagerProbe::playing(view.soundManager); }
    // The banners in order, as (text, colour).
    std::vector<std::pair<std::string, std::uint32_t>> banners() const {
        std::vector<std::pair<std::string, std::uint32_t>> out;
        for (auto const& b : view.hud.banners) out.emplace_back(b.text, b.colour);
        return out;
    }
    // Puts the item into a hotbar slot; held pieces go into the backpack.
    void inSlot(int slot, ItemType item, int held) {
        player().hotbar[static_cast<std::size_t>(slot)] = item;
        if (held > 0) player().addItem(item, held);
    }
    // The level-up text the skill would report for the xp, from a copy.
    std::string levelUpFor(SkillType skill, int xp) const {
        game::Skills copy;
        copy.levels = view.player->skills.levels;
        return copy.addXp(skill, xp);
    }
    bool nothingLeft() const { return !idle->next && !idle->pendingScreen && !idle->selected; }
    // The press ended in a change of the world only: done, with no outcome.
    void expectDoneAlone(char const* what) {
        EXPECT_TRUE(idle->isDone()) << what;
        EXPECT_TRUE(nothingLeft()) << what;
    }
};

enum class Outcome { Nothing, Done, Screen, Picked, Activity };

struct Row {
    std::vector<ObjectType> kinds;
    Outcome outcome;
    char const* screen;  // the screen's or activity's name
    bool needsObject;    // does nothing on an empty tile
};

// Every kind once.
std::vector<Row> const& table() {
    using OT = ObjectType;
    static std::vector<Row> const rows = {
        {{OT::TREE, OT::ROCK, OT::BUSH, OT::COPPER_ROCK, OT::SILVER_ROCK, OT::GOLD_ROCK, OT::WILD_WHEAT,
          OT::WILD_CARROT, OT::WILD_POTATO, OT::FIR_TREE, OT::BIRCH_TREE, OT::OAK_TREE, OT::MAPLE_TREE,
          OT::WEEPING_WILLOW, OT::MUSHROOM_AMANITA, OT::MUSHROOM_BOLETE, OT::MUSHROOM_CHANTERELLE, OT::FLOWER_RED,
          OT::FLOWER_YELLOW, OT::FLOWER_BLUE, OT::FLOWER_WHITE},
         Outcome::Activity, "Gathering", true},
        {{OT::WORKBENCH, OT::FURNACE, OT::TEXTILE_BENCH, OT::BLACKSMITH, OT::CAMPFIRE, OT::CARPENTER, OT::ROASTERY,
          OT::JEWELRY_BENCH, OT::ALCHEMY_BENCH},
         Outcome::Screen, "Crafting", true},
        {{OT::CHEST}, Outcome::Screen, "Chest", true},
        {{OT::TRAP, OT::BEAR_TRAP, OT::LOOT_BAG}, Outcome::Done, nullptr, true},
        {{OT::FRUIT_TREE_APPLE, OT::FRUIT_TREE_PEAR, OT::FRUIT_TREE_CHERRY, OT::FRUIT_TREE_PLUM},
         Outcome::Done, nullptr, true},
        {{OT::WELL}, Outcome::Screen, "Well", true},
        {{OT::CHICKEN_COOP}, Outcome::Screen, "ChickenCoop", true},
        {{OT::COW_BARN}, Outcome::Screen, "CowBarn", true},
        {{OT::PIG_BARN}, Outcome::Screen, "PigBarn", true},
        {{OT::SHEEP_PEN}, Outcome::Screen, "SheepPen", true},
        {{OT::BEE_HIVE}, Outcome::Screen, "BeeHive", true},
        {{OT::HORSE_STABLE}, Outcome::Screen, "HorseStable", true},
        {{OT::SHOP_NPC, OT::JEWELER_NPC, OT::WOOD_NPC, OT::COOK_NPC, OT::ARMORER_NPC},
         Outcome::Screen, "Merchant", false},
        {{OT::QUEST_ROBOT}, Outcome::Screen, "Quest", false},
        {{OT::JOB_BOARD}, Outcome::Screen, "JobBoard", false},
        {{OT::TELEPORTER}, Outcome::Screen, "Teleporter", true},
        {{OT::ARCADE}, Outcome::Screen, "Arcade", false},
        {{OT::SLOT_MACHINE}, Outcome::Screen, "SlotMachine", false},
        {{OT::MORRIS_MACHINE}, Outcome::Screen, "Morris", false},
        {{OT::BASKETBALL_MACHINE}, Outcome::Screen, "Basketball", false},
        {{OT::TROPHY_STATUE}, Outcome::Screen, "Achievements", false},
        {{OT::SPRINKLER, OT::COPPER_SPRINKLER, OT::SILVER_SPRINKLER, OT::BRASS_SPRINKLER, OT::GOLD_SPRINKLER},
         Outcome::Screen, "FarmTile", true},
        {{OT::FENCE, OT::FENCE_CORNER, OT::GATE, OT::TESLA_COIL, OT::TESLA_COIL_2, OT::TESLA_COIL_3, OT::WALL_IRON,
          OT::WALL_IRON_CORNER, OT::WALL_BRICK, OT::WALL_BRICK_CORNER, OT::WALL_GATE},
         Outcome::Picked, nullptr, true},
        {{OT::HOUSE}, Outcome::Screen, "HouseMenu", true},
        {{OT::MINE_ENTRANCE}, Outcome::Screen, "Mine", false},
        {{OT::SOCKET_BENCH}, Outcome::Screen, "SocketBench", true},
        {{OT::WINDMILL}, Outcome::Screen, "Windmill", true},
        {{OT::TORCH, OT::BONFIRE, OT::LANTERN_IRON, OT::LANTERN_GOLD}, Outcome::Screen, "Building", true},
        {{OT::HUT, OT::FISH_TRAP_SALMON, OT::FISH_TRAP_CRAB, OT::STUMP}, Outcome::Nothing, nullptr, true},
    };
    return rows;
}

TEST(InteractTableTest, CoversEveryKindOnce) {
    std::multiset<int> seen;
    for (Row const& row : table())
        for (ObjectType kind : row.kinds) seen.insert(game::toInt(kind));
    for (int k = 0; k < game::kObjectTypeCount; ++k) EXPECT_EQ(seen.count(k), 1u) << game::kIds[k];
}

TEST_F(InteractTest, EachKindLeavesItsOutcome) {
    for (Row const& row : table()) {
        for (std::size_t i = 0; i < row.kinds.size(); ++i) {
            ObjectType const kind = row.kinds[i];
            char const* id = game::objectTypeId(kind);
            world().clearObjects();
            WorldObject* o = put(kind);
            if (kind == ObjectType::HOUSE) o->constructionDaysLeft = 0;
            if (kind == ObjectType::MINE_ENTRANCE) o->growthStage = 2;
            fresh();
            player().faceDir = FaceDir::DOWN;
            use(kind);
            EXPECT_EQ(player().faceDir, FaceDir::UP) << id;
            switch (row.outcome) {
            case Outcome::Nothing:
                EXPECT_FALSE(idle->isDone()) << id;
                EXPECT_TRUE(nothingLeft()) << id;
                break;
            case Outcome::Done: expectDoneAlone(id); break;
            case Outcome::Picked:
                EXPECT_TRUE(idle->isDone()) << id;
                EXPECT_EQ(idle->selected, o) << id;
                EXPECT_EQ(idle->pendingScreen, nullptr) << id;
                break;
            case Outcome::Activity: {
                EXPECT_TRUE(idle->isDone()) << id;
                EXPECT_EQ(idle->pendingScreen, nullptr) << id;
                EXPECT_EQ(idle->selected, nullptr) << id;
                auto const* next = dynamic_cast<game::GatheringSubState const*>(idle->next.get());
                ASSERT_NE(next, nullptr) << id;
                EXPECT_STREQ(next->name(), row.screen) << id;
                EXPECT_EQ(next->targetX, 10) << id;
                EXPECT_EQ(next->targetY, 6) << id;
                EXPECT_TRUE(view.hud.banners.empty()) << id << ": nothing happens before the activity runs";
                EXPECT_EQ(world().objects().size(), 1u) << id;
                break;
            }
            case Outcome::Screen:
                EXPECT_TRUE(idle->isDone()) << id;
                EXPECT_EQ(idle->next, nullptr) << id;
                EXPECT_EQ(idle->selected, nullptr) << id;
                ASSERT_NE(idle->pendingScreen, nullptr) << id;
                EXPECT_STREQ(idle->pendingScreen->name(), row.screen) << id;
                break;
            }
            if (!idle->pendingScreen) continue;
            game::GameState const& screen = *idle->pendingScreen;
            if (std::string(row.screen) == "Crafting") {
                game::CraftingStation station = game::CraftingStation::HAND;
                game::CraftManager* manager = nullptr;
                std::uint64_t stationId = 0;
                ASSERT_TRUE(game::craftingOf(screen, &station, &manager, &stationId)) << id;
                EXPECT_EQ(station, o->craftingStation()) << id;
                EXPECT_NE(station, game::CraftingStation::HAND) << id;
                EXPECT_EQ(manager, o->craftManager.get()) << id;
                EXPECT_NE(manager, nullptr) << id;
                EXPECT_EQ(stationId, o->id()) << id;
            } else if (std::string(row.screen) == "Merchant") {
                game::MerchantKind merchant = game::MerchantKind::Shop;
                ASSERT_TRUE(game::merchantOf(screen, &merchant)) << id;
                EXPECT_EQ(static_cast<std::size_t>(merchant), i) << id;
            } else if (std::string(row.screen) == "Mine") {
                int mine = -1;
                ASSERT_TRUE(game::mineOf(screen, &mine));
                EXPECT_EQ(mine, 2);
            } else if (std::string(row.screen) == "FarmTile") {
                int x = -1, y = -1;
                ASSERT_TRUE(game::farmTileOf(screen, &x, &y)) << id;
                EXPECT_EQ(x, 10) << id;
                EXPECT_EQ(y, 6) << id;
            } else if (std::string(row.screen) == "Building") {
                ObjectType type = ObjectType::CHEST;
                std::map<ItemType, int> cost{{ItemType::WOOD, 1}};
                std::uint64_t moved = 0;
                bool fromStock = true;
                ASSERT_TRUE(game::buildingOf(screen, &type, &cost, &moved, &fromStock)) << id;
                EXPECT_EQ(type, kind) << id;
                EXPECT_TRUE(cost.empty()) << id;
                EXPECT_EQ(moved, o->id()) << id;
                EXPECT_FALSE(fromStock) << id;
            }
        }
    }
}

TEST_F(InteractTest, OnAnEmptyTileOnlyTheRowsThatNeedNoObjectOpenTheirScreen) {
    for (Row const& row : table()) {
        for (ObjectType kind : row.kinds) {
            char const* id = game::objectTypeId(kind);
            fresh();
            player().faceDir = FaceDir::DOWN;
            use(kind);
            EXPECT_EQ(player().faceDir, FaceDir::UP) << id << " turns the player all the same";
            EXPECT_TRUE(view.hud.banners.empty()) << id;
            if (row.needsObject) {
                EXPECT_FALSE(idle->isDone()) << id;
                EXPECT_TRUE(nothingLeft()) << id;
                continue;
            }
            ASSERT_NE(idle->pendingScreen, nullptr) << id;
            EXPECT_STREQ(idle->pendingScreen->name(), row.screen) << id;
            int mine = -1;
            if (game::mineOf(*idle->pendingScreen, &mine)) {
                EXPECT_EQ(mine, 0) << "no entrance: the copper mine";
            }
        }
    }
}

TEST_F(InteractTest, TheReactionFollowsTheKindPassedAndAnUnknownKindDoesNothing) {
    WorldObject* chest = put(ObjectType::CHEST);
    for (int kind : {game::kObjectTypeCount, -1, 1000}) {
        fresh();
        player().faceDir = FaceDir::DOWN;
        use(static_cast<ObjectType>(kind));
        EXPECT_EQ(player().faceDir, FaceDir::UP) << kind;
        EXPECT_FALSE(idle->isDone()) << kind;
        EXPECT_TRUE(nothingLeft()) << kind;
    }
    // A chest used as a merchant opens the shop: the kind decides.
    fresh();
    use(ObjectType::COOK_NPC);
    ASSERT_NE(idle->pendingScreen, nullptr);
    EXPECT_STREQ(idle->pendingScreen->name(), "Merchant");
    EXPECT_EQ(world().objects().size(), 1u);
    EXPECT_EQ(world().objects().front().get(), chest);
}

TEST_F(InteractTest, ABrokenBuildingAsksForItsRepairWhateverItIs) {
    int broken = 0;
    for (int k = 0; k < game::kObjectTypeCount; ++k) {
        auto const kind = static_cast<ObjectType>(k);
        if (!game::isDamageableBuilding(kind)) continue;
        char const* id = game::kIds[k];
        world().clearObjects();
        WorldObject* o = put(kind);
        o->buildingHealth = k % 2 == 0 ? 0 : -3;
        fresh();
        player().faceDir = FaceDir::DOWN;
        use(kind);
        EXPECT_EQ(player().faceDir, FaceDir::UP) << id;
        ASSERT_NE(idle->pendingScreen, nullptr) << id;
        EXPECT_STREQ(idle->pendingScreen->name(), "Repair") << id;
        EXPECT_EQ(idle->selected, nullptr) << id;
        EXPECT_TRUE(view.hud.banners.empty()) << id;
        EXPECT_EQ(world().objects().size(), 1u) << id;
        ++broken;
    }
    EXPECT_GT(broken, 40);

    // A barn and a hut: the hut has no panel of its own.
    for (ObjectType kind : {ObjectType::COW_BARN, ObjectType::HUT}) {
        world().clearObjects();
        put(kind)->buildingHealth = 0;
        fresh();
        use(kind);
        ASSERT_NE(idle->pendingScreen, nullptr);
        EXPECT_STREQ(idle->pendingScreen->name(), "Repair");
    }
    // One health left is enough to work.
    world().clearObjects();
    put(ObjectType::COW_BARN)->buildingHealth = 1;
    fresh();
    use(ObjectType::COW_BARN);
    ASSERT_NE(idle->pendingScreen, nullptr);
    EXPECT_STREQ(idle->pendingScreen->name(), "CowBarn");
}

// Trap and bear trap, caught or empty, over several seeds: the meat and
// teeth follow the draws in their order.
TEST_F(InteractTest, ATrapGivesItsCatchAndComesBack) {
    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        for (int hunting : {0, 18000}) {  // level 0, where 25 xp rise a level, and level 30
            player().inventory.clear();
            player().skills.get(SkillType::HUNTING).xp = hunting;
            int const bonus = player().skills.huntingMeatBonus();
            std::string const levelUp = levelUpFor(SkillType::HUNTING, 25);
            ASSERT_EQ(levelUp.empty(), hunting != 0);
            world().clearObjects();
            put(ObjectType::TRAP)->triggered = true;
            fresh();
            core::rng().engine().seed(seed);
            core::Rng same(seed);
            int const meat = bonus + static_cast<int>(same.next() & 1u) + 1;
            use(ObjectType::TRAP);
            EXPECT_EQ(player().itemCount(ItemType::RABBIT_FUR), 1);
            EXPECT_EQ(player().itemCount(ItemType::RABBIT_MEAT), meat) << seed;
            EXPECT_EQ(player().itemCount(ItemType::TRAP), 1);
            EXPECT_TRUE(world().objects().empty());
            EXPECT_EQ(player().skills.get(SkillType::HUNTING).xp, hunting + 25);
            auto expected = std::vector<std::pair<std::string, std::uint32_t>>{
                {"Hase gefangen! Fell +1, Fleisch +" + std::to_string(meat), kInfo}};
            if (!levelUp.empty()) expected.emplace_back("🌟 " + levelUp, kLevelUp);
            EXPECT_EQ(banners(), expected);
            expectDoneAlone("caught trap");
            EXPECT_EQ(core::rng().next(), same.next()) << "one draw";
        }

        player().inventory.clear();
        player().skills.get(SkillType::HUNTING).xp = 0;
        int const bonus = player().skills.huntingMeatBonus();
        world().clearObjects();
        put(ObjectType::BEAR_TRAP)->triggered = true;
        fresh();
        core::rng().engine().seed(seed);
        core::Rng same(seed);
        std::uint32_t const r1 = same.next();
        std::uint32_t const r2 = same.next();
        use(ObjectType::BEAR_TRAP);
        EXPECT_EQ(player().itemCount(ItemType::BEAR_FUR), 2);
        EXPECT_EQ(player().itemCount(ItemType::BEAR_MEAT), bonus + static_cast<int>(r1 % 3u) + 2) << seed;
        EXPECT_EQ(player().itemCount(ItemType::BEAR_TOOTH), static_cast<int>(r2 & 1u) + 1) << seed;
        EXPECT_EQ(player().itemCount(ItemType::BEAR_TRAP), 1);
        EXPECT_TRUE(world().objects().empty());
        EXPECT_EQ(player().skills.get(SkillType::HUNTING).xp, 60);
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
        world().clearObjects();
        put(e.kind);
        fresh();
        core::rng().engine().seed(9);
        use(e.kind);
        EXPECT_EQ(player().inventory, (std::map<ItemType, int>{{e.item, 1}}));
        EXPECT_TRUE(world().objects().empty());
        EXPECT_EQ(banners(), (std::vector<std::pair<std::string, std::uint32_t>>{{e.banner, kInfo}}));
        expectDoneAlone(e.banner);
        EXPECT_EQ(core::rng().next(), core::Rng(9).next()) << "no draw";
    }
}

TEST_F(InteractTest, TheWellFillsTheFirstCanOfTheHotbarAndOpensItsPanelEitherWay) {
    WorldObject* well = put(ObjectType::WELL);
    struct Case {
        char const* what;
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
            player().canWater[can] = 0;
        }
        fresh();
        use(ObjectType::WELL);
        EXPECT_EQ(banners(), (std::vector<std::pair<std::string, std::uint32_t>>{{c.banner, kInfo}})) << c.what;
        for (auto [slot, can, held] : c.slots)
            EXPECT_EQ(player().getWaterLevel(can), can == c.filled ? player().maxWaterLevel(can) : 0) << c.what;
        ASSERT_NE(idle->pendingScreen, nullptr) << c.what;
        EXPECT_STREQ(idle->pendingScreen->name(), "Well") << c.what;
        EXPECT_TRUE(idle->isDone()) << c.what;
    }
    EXPECT_EQ(world().objects().front().get(), well);
}

TEST_F(InteractTest, ALootBagGivesEverythingUnderOneReasonAndOneBanner) {
    std::vector<std::tuple<ItemType, int, std::string>> booked;
    player().onInventoryChange = [&](ItemType item, int n, std::string const& reason) {
        booked.emplace_back(item, n, reason);
    };
    player().addItem(ItemType::COIN, 5);
    booked.clear();
    WorldObject* bag = put(ObjectType::LOOT_BAG);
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
    EXPECT_TRUE(world().objects().empty());
    expectDoneAlone("loot bag");

    // A bag read from a save may hold rows that are no items or no count:
    // they give nothing and take nothing.
    booked.clear();
    bag = put(ObjectType::LOOT_BAG);
    bag->loot = {{game::kNoItem, 4}, {ItemType::COIN, -20}, {ItemType::BONE, 0}, {static_cast<ItemType>(9999), 1},
                 {ItemType::WOOD, 1}};
    fresh();
    use(ObjectType::LOOT_BAG);
    EXPECT_EQ(booked, (std::vector<std::tuple<ItemType, int, std::string>>{{ItemType::WOOD, 1, "Beute"}}));
    EXPECT_EQ(player().itemCount(ItemType::COIN), 35);
    ASSERT_EQ(banners().size(), 1u);
    EXPECT_EQ(banners()[0].first, "Beute: " + std::string(game::itemInfo(ItemType::WOOD).icon) + " " +
                                      game::itemName(ItemType::WOOD) + " ×1");
    EXPECT_TRUE(world().objects().empty());
}

TEST_F(InteractTest, ARipeFruitTreeIsPickedAndGoesBackToGrowing) {
    struct Case {
        ObjectType tree;
        ItemType fruit;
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
            world().clearObjects();
            WorldObject* tree = world().addObject(c.tree, 10, 6, 3);
            fresh();
            core::rng().engine().seed(seed);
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
    EXPECT_EQ(counts, (std::set<int>{2, 3, 4}));

    // Growing: the days to the next crop.
    WorldObject* tree = world().objects().front().get();
    player().inventory.clear();
    fresh();
    use(tree->type);
    EXPECT_EQ(banners(), (std::vector<std::pair<std::string, std::uint32_t>>{
                             {"Baum wächst… (5 Tage bis zur Ernte)", kInfo}}));
    EXPECT_TRUE(player().inventory.empty());
    EXPECT_TRUE(sounds().empty());
    expectDoneAlone("growing tree");
}

TEST_F(InteractTest, AYoungFruitTreeIsWateredOnceADayFromTheFirstCanWithWater) {
    WorldObject* tree = world().addObject(ObjectType::FRUIT_TREE_PEAR, 10, 6, 1);
    // An empty bucket first in the list, a filled copper can after it.
    inSlot(0, ItemType::EIMER, 1);
    inSlot(9, ItemType::COPPER_WATERING_CAN, 1);
    inSlot(12, ItemType::GOLD_WATERING_CAN, 0);  // no longer held
    player().canWater[ItemType::EIMER] = 0;
    player().canWater[ItemType::COPPER_WATERING_CAN] = 4;
    using Banners = std::vector<std::pair<std::string, std::uint32_t>>;
    use(tree->type);
    EXPECT_EQ(banners(), (Banners{{"💧 Baum gegossen!", kInfo}}));
    EXPECT_EQ(player().getWaterLevel(ItemType::COPPER_WATERING_CAN), 3);
    EXPECT_EQ(player().getWaterLevel(ItemType::EIMER), 0);
    EXPECT_TRUE(tree->fruitWatered);
    expectDoneAlone("watered");

    fresh();
    use(tree->type);
    EXPECT_EQ(banners(), (Banners{{"Heute schon gegossen!", kInfo}}));
    EXPECT_EQ(player().getWaterLevel(ItemType::COPPER_WATERING_CAN), 3);
    expectDoneAlone("already watered");

    // Stage 0, every can in the hotbar empty.
    tree->growthStage = 0;
    tree->fruitWatered = false;
    player().canWater[ItemType::COPPER_WATERING_CAN] = 0;
    fresh();
    use(tree->type);
    EXPECT_EQ(banners(), (Banners{{"Gießkanne leer oder nicht in Hotbar!", kInfo}}));
    EXPECT_FALSE(tree->fruitWatered);
    expectDoneAlone("no water");
}

TEST_F(InteractTest, WallsTellTheirStrengthAndAreSelected) {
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
        world().clearObjects();
        WorldObject* wall = put(c.kind);
        if (c.health >= 0) wall->buildingHealth = c.health;
        fresh();
        use(c.kind);
        EXPECT_EQ(banners(), (Banners{{c.banner, kWall}}));
        EXPECT_EQ(idle->selected, wall);
        EXPECT_TRUE(idle->isDone());
    }

    // The wall gate swings, each way with its own sound and banner.
    world().clearObjects();
    WorldObject* gate = put(ObjectType::WALL_GATE);
    for (bool open : {true, false}) {
        world().ensureWalkCache();
        ASSERT_TRUE(world().cacheState().walk);
        fresh();
        player().faceDir = FaceDir::LEFT;
        use(ObjectType::WALL_GATE);
        EXPECT_EQ(gate->gateOpen(), open);
        EXPECT_FALSE(world().cacheState().walk);
        EXPECT_EQ(world().isWalkable(10, 6, false, false), open);
        EXPECT_EQ(sounds(), std::vector<std::string>{open ? "ui_open" : "ui_close"});
        EXPECT_EQ(banners(), (Banners{{open ? "🚪 Mauertor offen" : "🚪 Mauertor zu", kWall}}));
        EXPECT_EQ(idle->selected, gate);
        EXPECT_EQ(player().faceDir, FaceDir::UP);
    }
}

TEST_F(InteractTest, AHouseStillBeingBuiltTellsItsDays) {
    WorldObject* house = put(ObjectType::HOUSE);
    ASSERT_FALSE(house->isConstructed());
    use(ObjectType::HOUSE);
    EXPECT_EQ(banners(), (std::vector<std::pair<std::string, std::uint32_t>>{{"Haus wird noch gebaut (2 Tage)", kInfo}}));
    expectDoneAlone("house under construction");
}

// A fish trap on (11, 10), beside the player.
struct FishTrapTest : InteractTest {
    WorldObject* trap = nullptr;
    void place(ObjectType kind) {
        world().clearObjects();
        trap = world().addObject(kind, 11, 10);
    }
    void empty() {
        fresh();
        player().faceDir = FaceDir::DOWN;
        idle->interactFishTrap(*trap);
    }
};

TEST_F(FishTrapTest, AnEmptyTrapChangesNothing) {
    place(ObjectType::FISH_TRAP_SALMON);
    empty();
    EXPECT_EQ(banners(), (std::vector<std::pair<std::string, std::uint32_t>>{{"Noch nichts gefangen...", kInfo}}));
    EXPECT_EQ(trap->hitsLeft, 20);
    EXPECT_TRUE(player().inventory.empty());
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(player().faceDir, FaceDir::RIGHT);
    EXPECT_FALSE(idle->isDone());
}

TEST_F(FishTrapTest, ASalmonTrapSometimesHoldsASalmonACrabTrapCrabs) {
    // Seeds whose first draw falls below 0.15 and above it.
    std::uint32_t below = 0, above = 0;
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
        EXPECT_EQ(player().skills.get(SkillType::FISHING).xp, 100 + 10 * c.caught);
        EXPECT_EQ(banners(), (std::vector<std::pair<std::string, std::uint32_t>>{{c.banner, kInfo}}));
        EXPECT_EQ(sounds(), std::vector<std::string>{"complete"});
        EXPECT_FALSE(idle->isDone());
        EXPECT_TRUE(nothingLeft());
    }

    // A level-up follows the catch.
    player().skills.get(SkillType::FISHING).xp = 0;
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
        std::uint64_t const id = trap->id();
        for (int i = 1; i <= 20; ++i) {
            trap->fishCaught = 1;
            empty();
            EXPECT_FALSE(idle->isDone());
            if (i < 20) {
                ASSERT_EQ(world().objectById(id), trap) << i;
            }
        }
        EXPECT_EQ(world().objectById(id), nullptr);
        std::string const name = kind == ObjectType::FISH_TRAP_SALMON ? "Lachskorb" : "Krebskorb";
        ASSERT_EQ(banners().size(), 2u);
        EXPECT_EQ(banners()[1], (std::pair<std::string, std::uint32_t>{name + " ist kaputt gegangen!", kInfo}));
    }
}

}  // namespace

// The four farm actions: their durations with the tools in the hotbar, and
// what tilling, planting, watering and harvesting do to the ground, the plot,
// the inventory, the skills, the banners and the achievements.
#include "game/farm_actions.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/rng.h"
#include "game/game_model.h"
#include "game/hotbar.h"
#include "game/world/world.h"
#include "i18n/german_words.h"
#include "i18n/i18n.h"
#include "support/temp_home.h"

namespace {

using game::FarmAction;
using game::FarmState;
using game::FarmTile;
using game::ItemType;
using game::SkillType;
using game::TileType;

// The colours the tests compare banners with: kInfo for an action's own line, kGold for the
// level-up line after it.
constexpr std::uint32_t kInfo = 0xffffe650u;
constexpr std::uint32_t kGold = 0xffffd700u;

struct FarmActionsTest : ::testing::Test {
    game::GameModel model{testsupport::makeTempDir("farm")};

    // Tests also call this in the middle of their body, to start each case afresh. The world is
    // replaced each time, so a FarmTile reference taken before the call must not be used after it.
    // The shared generator is seeded again as well; a test that wants another seed has to set it
    // after this.
    void SetUp() override {
        model.resetWorld();
        model.world = std::make_unique<game::World>(24, 20, model.tileSize, game::World::BareGround{});
        model.hud.reset();
        core::rng().engine().seed(36);
    }
    game::Player& player() { return *model.player; }
    game::World& world() { return *model.world; }
    // Puts the item into a hotbar slot; held pieces go into the inventory.
    void inSlot(int slot, ItemType item, int held) {
        player().hotbar[static_cast<std::size_t>(slot)] = item;
        if (held > 0) player().addItem(item, held);
    }
    void inHand(ItemType item, int held) { inSlot(game::handSlot(player()), item, held); }
    // Makes the plot or changes the one already there. Only state, crop and days left are written,
    // so a plot used again keeps its old growDays and waterDays unless the test resets them. The
    // world is refreshed after the change, before the action looks at it.
    FarmTile& plot(int x, int y, FarmState s, ItemType crop = ItemType::WHEAT, int daysLeft = 3) {
        FarmTile& t = world().farmTiles[game::tileKey(x, y)];
        t.state = s;
        t.crop = crop;
        t.daysLeft = daysLeft;
        world().refreshFarmTiles();
        return t;
    }
    // Looks up a plot that must exist; unlike plot, it does not create one, so a check cannot make
    // the plot it asks about.
    FarmTile& at(int x, int y) { return world().farmTiles.at(game::tileKey(x, y)); }
    // An action without a sound returns a null pointer. It is turned into an empty string, since a
    // std::string must not be built from null, and the tests can then compare with "".
    std::string act(int x, int y, FarmAction a, std::optional<ItemType> seed = std::nullopt) {
        char const* sound = game::applyFarmAction(model, x, y, a, seed).sound;
        return sound ? sound : "";
    }
    std::vector<std::string> banners() const {
        std::vector<std::string> texts;
        for (auto const& b : model.hud.banners) texts.push_back(b.text);
        return texts;
    }
    int farmingXp() const { return model.player->skills.get(SkillType::FARMING).xp; }
};

TEST_F(FarmActionsTest, DurationsFollowTheBasicToolsTheHotbarHoldsNow) {
    struct Case {
        char const* what;
        std::vector<ItemType> hotbar;  // each held once, slots 30 onwards
        std::vector<ItemType> soldOff;  // in the hotbar but none held
        float till, plant, harvest;
    };
    // The spaten beats the hoe for tilling when both are there, 0.5 s against 0.7 s. For planting
    // either gives 0.6 s, and having both is no faster. Watering takes 1.4 s in every case.
    Case const cases[] = {
        {"nothing", {}, {}, 1.1f, 0.8f, 1.8f},
        {"a spaten", {ItemType::SPATEN}, {}, 0.5f, 0.6f, 1.8f},
        {"a hoe", {ItemType::HOE}, {}, 0.7f, 0.6f, 1.8f},
        {"hoe and spaten", {ItemType::HOE, ItemType::SPATEN}, {}, 0.5f, 0.6f, 1.8f},
        {"a scythe", {ItemType::SCYTHE}, {}, 1.1f, 0.8f, 1.4f},
        {"metal tools count not", {ItemType::COPPER_HOE, ItemType::GOLD_SCYTHE}, {}, 1.1f, 0.8f, 1.8f},
        {"sold or stored away", {}, {ItemType::SPATEN, ItemType::HOE, ItemType::SCYTHE}, 1.1f, 0.8f, 1.8f},
    };
    for (Case const& c : cases) {
        SetUp();
        int slot = 30;
        for (ItemType item : c.hotbar) inSlot(slot++, item, 1);
        // These items fill slots but are not held, so the durations must be the same as with an
        // empty hotbar.
        for (ItemType item : c.soldOff) inSlot(slot++, item, 0);
        EXPECT_FLOAT_EQ(game::farmActionDuration(player(), FarmAction::Till), c.till) << c.what;
        EXPECT_FLOAT_EQ(game::farmActionDuration(player(), FarmAction::Plant), c.plant) << c.what;
        EXPECT_FLOAT_EQ(game::farmActionDuration(player(), FarmAction::Water), 1.4f) << c.what;
        EXPECT_FLOAT_EQ(game::farmActionDuration(player(), FarmAction::Harvest), c.harvest) << c.what;
    }
    // A tool in the inventory but not in the hotbar does not count either.
    SetUp();
    // The spaten is held here but lies in no slot, so tilling keeps its slow 1.1 s. A tool has to
    // be both held and in the hotbar to count.
    player().addItem(ItemType::SPATEN, 1);
    EXPECT_FLOAT_EQ(game::farmActionDuration(player(), FarmAction::Till), 1.1f);
}

// Two kinds of ground are tilled in each case: a ripe, watered carrot plot at (4, 4) and bare
// stone at (5, 4) that has no plot yet. Both must end as the same empty plot. A copper hoe earns
// no more than bare hands.
TEST_F(FarmActionsTest, TillingMakesAnyTileAnEmptyTilledPlot) {
    struct Case {
        char const* what;
        ItemType tool;
        int xp;
        char const* suffix;
    };
    Case const cases[] = {
        {"spaten", ItemType::SPATEN, 10, " ⚡Spaten"},
        {"hoe", ItemType::HOE, 7, " ⚡Hacke"},
        {"copper hoe", ItemType::COPPER_HOE, 5, ""},
        {"bare hands", game::kNoItem, 5, ""},
    };
    for (Case const& c : cases) {
        SetUp();
        if (c.tool != game::kNoItem) inSlot(12, c.tool, 1);
        FarmTile& grown = plot(4, 4, FarmState::GROWN, ItemType::CARROT, 0);
        // Water is put on the plot so that the check for 0 below shows that tilling clears it.
        grown.waterDays = 2;
        world().ground.setTile(5, 4, TileType::Stone);
        for (int x : {4, 5}) {
            EXPECT_EQ(act(x, 4, FarmAction::Till), "farm_till") << c.what;
            EXPECT_EQ(world().ground.tileAt(x, 4), TileType::Tilled) << c.what;
            FarmTile const& t = at(x, 4);
            EXPECT_EQ(t.state, FarmState::TILLED) << c.what;
            EXPECT_EQ(t.crop, game::kNoItem) << c.what << ": the crop is lost";
            EXPECT_EQ(t.growDays, 3);
            EXPECT_EQ(t.daysLeft, 0);
            EXPECT_EQ(t.waterDays, 0);
        }
        // Both tiles were tilled since the last SetUp, so the experience is twice that of one.
        // With the spaten that makes 20, where level 1 begins, so a level-up banner may follow;
        // this is why only the first banner is compared.
        EXPECT_EQ(farmingXp(), 2 * c.xp) << c.what;
        EXPECT_EQ(banners().front(), std::string("Feld umgegraben") + c.suffix) << c.what;
    }
}

// The tool a banner names is named in the player's language, as the line
// before it; German keeps its own words.
TEST_F(FarmActionsTest, TheToolABannerNamesSpeaksThePlayersLanguage) {
    struct Case {
        char const* language;
        ItemType tool;
        FarmAction action;
        char const* banner;
    };
    Case const cases[] = {
        {"en", ItemType::SPATEN, FarmAction::Till, "Field tilled ⚡Spade"},
        {"en", ItemType::HOE, FarmAction::Till, "Field tilled ⚡Hoe"},
        {"en", ItemType::SCYTHE, FarmAction::Harvest, "Wheat +4 harvested ⚡Scythe"},
        {"fi", ItemType::HOE, FarmAction::Till, "Pelto kuokittu ⚡Kuokka"},
        {"ja", ItemType::SPATEN, FarmAction::Till, "畑を耕した ⚡スコップ"},
        {"de", ItemType::HOE, FarmAction::Till, "Feld umgegraben ⚡Hacke"},
        {"de", ItemType::SCYTHE, FarmAction::Harvest, "Weizen +4 geerntet ⚡Sichel"},
    };
    for (Case const& c : cases) {
        SetUp();
        i18n::setLanguage(c.language);
        inSlot(12, c.tool, 1);
        // The ripe wheat serves both actions: a harvest needs it, and tilling works on any tile.
        plot(3, 3, FarmState::GROWN, ItemType::WHEAT, 0);
        // This has to come after SetUp, which seeds the same generator with 36. The harvest
        // banners above hold the number 4, so they depend on this seed.
        core::rng().engine().seed(4);  // four sheaves, no seed back
        act(3, 3, c.action);
        ASSERT_FALSE(banners().empty()) << c.language << " " << c.banner;
        EXPECT_EQ(banners().front(), c.banner) << c.language;
    }
    // No language's farming banner keeps a word only German writes.
    for (i18n::Language const& language : i18n::languages()) {
        i18n::setLanguage(language.code);
        for (ItemType tool : {ItemType::SPATEN, ItemType::HOE, ItemType::SCYTHE}) {
            SetUp();
            inSlot(12, tool, 1);
            plot(3, 3, FarmState::GROWN, ItemType::WHEAT, 0);
            act(3, 3, tool == ItemType::SCYTHE ? FarmAction::Harvest : FarmAction::Till);
            ASSERT_FALSE(banners().empty()) << language.code;
            // germanWordIn gives the German word it finds or an empty string, so a failure prints
            // the word that was left over.
            EXPECT_EQ(i18n::germanWordIn(banners().front()), "") << language.code << ": " << banners().front();
        }
    }
    // The language is shared by the whole program, not kept in the model, so it is set back for
    // the tests that compare German banners.
    i18n::setLanguage("de");
}

// Planting sets the crop and its days but leaves waterDays alone, so ground that was watered while
// still empty keeps its 3 days. The hoe raises the experience from 5 to 7.
TEST_F(FarmActionsTest, PlantingTakesOneSeedAndKeepsTheWaterAWateringLeft) {
    inSlot(3, ItemType::HOE, 1);
    FarmTile& t = plot(6, 6, FarmState::TILLED);
    t.waterDays = 3;
    // A fresh player already has potato seeds, so the count is taken first and compared with one
    // less afterwards.
    int const seeds = player().itemCount(ItemType::SEED_POTATO);
    ASSERT_GE(seeds, 1);
    EXPECT_EQ(act(6, 6, FarmAction::Plant, ItemType::SEED_POTATO), "farm_plant");
    EXPECT_EQ(at(6, 6).state, FarmState::PLANTED);
    EXPECT_EQ(at(6, 6).crop, ItemType::POTATO);
    EXPECT_EQ(at(6, 6).growDays, 5);
    EXPECT_EQ(at(6, 6).daysLeft, 5);
    EXPECT_EQ(at(6, 6).waterDays, 3);
    EXPECT_EQ(world().ground.tileAt(6, 6), TileType::Planted);
    EXPECT_EQ(player().itemCount(ItemType::SEED_POTATO), seeds - 1);
    EXPECT_EQ(farmingXp(), 7);
    EXPECT_EQ(banners(), std::vector<std::string>{game::itemName(ItemType::SEED_POTATO) + " gepflanzt"});
    EXPECT_EQ(model.hud.banners.front().colour, kInfo);

    // Without a hoe 5 XP; an item that is no seed grows into itself in 3 days.
    SetUp();
    plot(7, 6, FarmState::TILLED);
    player().addItem(ItemType::APPLE, 1);
    act(7, 6, FarmAction::Plant, ItemType::APPLE);
    EXPECT_EQ(at(7, 6).crop, ItemType::APPLE);
    EXPECT_EQ(at(7, 6).daysLeft, 3);
    EXPECT_EQ(farmingXp(), 5);
}

TEST_F(FarmActionsTest, APlantWithoutASeedOrWithoutOneLeftChangesNothing) {
    plot(6, 6, FarmState::TILLED);
    // Without a chosen seed the action ends silently apart from its sound. With a seed that the
    // player does not hold it also shows a banner. Neither case changes the plot, the ground or
    // the experience.
    EXPECT_EQ(act(6, 6, FarmAction::Plant), "farm_plant") << "the sound comes first";
    EXPECT_TRUE(banners().empty());
    EXPECT_EQ(at(6, 6).state, FarmState::TILLED);

    EXPECT_EQ(player().itemCount(ItemType::SEED_LEEK), 0);
    EXPECT_EQ(act(6, 6, FarmAction::Plant, ItemType::SEED_LEEK), "farm_plant");
    EXPECT_EQ(banners(), std::vector<std::string>{"Keine Samen!"});
    EXPECT_EQ(at(6, 6).state, FarmState::TILLED);
    EXPECT_EQ(world().ground.tileAt(6, 6), TileType::Tilled);
    EXPECT_EQ(farmingXp(), 0);
}

TEST_F(FarmActionsTest, TheCanUsedIsTheOneInHandElseTheBestHeldInTheHotbar) {
    struct Case {
        char const* what;
        ItemType hand;
        int handHeld;
        std::vector<ItemType> hotbar;  // held once each
        std::vector<ItemType> soldOff;
        ItemType used;  // kNoItem: no can, nothing happens
    };
    // A can in hand wins even over a better one in the hotbar, but only if it is really held.
    // Otherwise the best held can in the hotbar is used: gold before the bucket, and copper when
    // the gold one has been sold.
    Case const cases[] = {
        {"a bucket in hand before a gold can", ItemType::EIMER, 1, {ItemType::GOLD_WATERING_CAN}, {}, ItemType::EIMER},
        {"no can in hand: gold before a bucket", ItemType::HOE, 1, {ItemType::EIMER, ItemType::GOLD_WATERING_CAN}, {},
         ItemType::GOLD_WATERING_CAN},
        {"a sold gold can is passed over", game::kNoItem, 0, {ItemType::COPPER_WATERING_CAN},
         {ItemType::GOLD_WATERING_CAN}, ItemType::COPPER_WATERING_CAN},
        {"a sold can in hand is passed over", ItemType::SILVER_WATERING_CAN, 0, {ItemType::WATERING_CAN}, {},
         ItemType::WATERING_CAN},
        {"no can at all", game::kNoItem, 0, {}, {ItemType::BRASS_WATERING_CAN}, game::kNoItem},
    };
    for (Case const& c : cases) {
        SetUp();
        plot(10, 10, FarmState::PLANTED, ItemType::CARROT, 4);
        if (c.hand != game::kNoItem) inHand(c.hand, c.handHeld);
        int slot = 20;
        for (ItemType item : c.hotbar) inSlot(slot++, item, 1);
        for (ItemType item : c.soldOff) inSlot(slot++, item, 0);
        std::string const sound = act(10, 10, FarmAction::Water);
        if (c.used == game::kNoItem) {
            EXPECT_EQ(sound, "") << c.what;
            EXPECT_TRUE(banners().empty()) << c.what;
            EXPECT_EQ(at(10, 10).waterDays, 0) << c.what;
            continue;
        }
        EXPECT_EQ(sound, "farm_water") << c.what;
        // A new can starts full, so one use must leave it one below its own maximum. Asking the
        // player for that maximum lets the check serve cans of different sizes.
        int const full = player().maxWaterLevel(c.used);
        EXPECT_EQ(player().getWaterLevel(c.used), full - 1) << c.what;
        // The water lasts as long as the crop still needs, here 4 days. In the gold can's test,
        // plots with 1 and 2 days left get 3.
        EXPECT_EQ(at(10, 10).waterDays, 4) << c.what;
        EXPECT_EQ(banners().front(), "Gegossen (1) 💧" + std::to_string(full - 1) + "/" + std::to_string(full))
            << c.what;
    }
}

// The cross is the target and its four neighbours. Of these, the tilled plot has no crop and the
// ripe one needs no water, which leaves three to be watered. The plot at (12, 10) is two tiles
// away and must stay dry.
TEST_F(FarmActionsTest, AGoldCanWatersThePlantedTilesOfItsCrossAndAlwaysSpendsTheCharge) {
    inHand(ItemType::GOLD_WATERING_CAN, 1);
    plot(10, 9, FarmState::TILLED);                       // up: tilled, no crop
    plot(9, 10, FarmState::DRY, ItemType::WHEAT, 1);      // left
    plot(10, 10, FarmState::GROWING, ItemType::LEEK, 4);  // target
    plot(11, 10, FarmState::GROWN);                       // right: ripe
    plot(10, 11, FarmState::PLANTED, ItemType::ONION, 2); // down
    plot(12, 10, FarmState::PLANTED);                     // outside the cross
    EXPECT_EQ(act(10, 10, FarmAction::Water), "farm_water");
    EXPECT_EQ(at(9, 10).waterDays, 3);
    EXPECT_EQ(at(9, 10).state, FarmState::GROWING) << "a dry plot wakes";
    EXPECT_EQ(at(10, 10).waterDays, 4);
    EXPECT_EQ(at(10, 11).waterDays, 3);
    EXPECT_EQ(at(10, 9).waterDays, 0);
    EXPECT_EQ(at(11, 10).waterDays, 0);
    EXPECT_EQ(at(12, 10).waterDays, 0);
    // Three plots were watered, yet the experience is 4 and not 12, because it is granted for the
    // use and not for each plot.
    EXPECT_EQ(farmingXp(), 4) << "one grant per use";
    EXPECT_EQ(banners(), std::vector<std::string>{"Gegossen (3) 💧24/25"});

    // Nothing planted: the charge goes all the same, without experience.
    model.hud.reset();
    // No plot lies in the cross around (3, 3). The can still drops from 24 to 23, while the
    // experience stays at the 4 of the first use.
    EXPECT_EQ(act(3, 3, FarmAction::Water), "farm_water");
    EXPECT_EQ(player().getWaterLevel(ItemType::GOLD_WATERING_CAN), 23);
    EXPECT_EQ(farmingXp(), 4);
    EXPECT_EQ(banners(), std::vector<std::string>{"Gegossen (0) 💧23/25"});
}

TEST_F(FarmActionsTest, AnEmptyCanSaysSoAndMakesNoSound) {
    inHand(ItemType::EIMER, 1);
    plot(10, 10, FarmState::PLANTED);
    // Three uses empty the bucket, so the next one finds no water.
    for (int i = 0; i < 3; ++i) act(10, 10, FarmAction::Water);
    model.hud.reset();
    // The earlier uses left water on the plot; it is set to 0 so that a watering from the empty
    // can would be seen.
    at(10, 10).waterDays = 0;
    EXPECT_EQ(act(10, 10, FarmAction::Water), "");
    EXPECT_EQ(banners(), std::vector<std::string>{"Gießkanne leer! Fülle sie an Wasser oder Brunnen."});
    EXPECT_EQ(at(10, 10).waterDays, 0);
}

TEST_F(FarmActionsTest, HarvestingWheatWithAScytheGivesTwoToFiveAndSometimesASeed) {
    inSlot(39, ItemType::SCYTHE, 1);
    int seedsBack = 0;
    int const rounds = 400;
    std::vector<int> seen(6, 0);
    for (int i = 0; i < rounds; ++i) {
        // The banners are cleared in each round so that the first one belongs to this harvest. The
        // inventory and the experience go on growing, which is why the checks below compare
        // differences.
        model.hud.reset();
        plot(8, 8, FarmState::GROWN, ItemType::WHEAT, 0);
        int const wheat = player().itemCount(ItemType::WHEAT);
        int const seeds = player().itemCount(ItemType::SEED_WHEAT);
        int const xp = farmingXp();
        ASSERT_EQ(act(8, 8, FarmAction::Harvest), "farm_harvest");
        int const n = player().itemCount(ItemType::WHEAT) - wheat;
        ASSERT_GE(n, 2);
        ASSERT_LE(n, 5);
        ++seen[static_cast<std::size_t>(n)];
        int const bonus = player().itemCount(ItemType::SEED_WHEAT) - seeds;
        seedsBack += bonus;
        // With the scythe a harvest earns 27 experience, half as much again as the 18 without it.
        EXPECT_EQ(farmingXp() - xp, 27);
        EXPECT_EQ(at(8, 8).state, FarmState::TILLED);
        EXPECT_EQ(at(8, 8).crop, game::kNoItem);
        EXPECT_EQ(world().ground.tileAt(8, 8), TileType::Tilled);
        std::string expected = game::itemName(ItemType::WHEAT) + " +" + std::to_string(n) + " geerntet ⚡Sichel";
        // The seed is named in the same banner as the wheat, after two spaces, and not in a line
        // of its own.
        if (bonus) expected += "  +1 " + game::itemName(ItemType::SEED_WHEAT);
        ASSERT_FALSE(banners().empty());
        EXPECT_EQ(banners().front(), expected);
    }
    for (int n = 2; n <= 5; ++n) EXPECT_GT(seen[static_cast<std::size_t>(n)], 0) << n;
    // A seed comes back in about 4 harvests of 10. For 400 rounds that means 160 seeds, and the
    // allowance accepts roughly 132 to 188. The generator is seeded in SetUp, so the count is the
    // same on each run.
    EXPECT_NEAR(static_cast<double>(seedsBack) / rounds, 0.4, 0.07);
    EXPECT_TRUE(std::count(model.achievements.unlocked.begin(), model.achievements.unlocked.end(), "first_harvest"));

    // The harvest and its seed are booked as harvested.
    int booked = 0;
    for (auto const& e : model.hud.log.entries) booked += e.text.find("geerntet") != std::string::npos ? 1 : 0;
    EXPECT_GT(booked, 0);
}

TEST_F(FarmActionsTest, HarvestWithoutScytheAndCropsWithoutSeed) {
    plot(8, 8, FarmState::GROWN, ItemType::APPLE, 0);
    for (int i = 0; i < 60; ++i) {
        plot(8, 8, FarmState::GROWN, ItemType::APPLE, 0);
        int const apples = player().itemCount(ItemType::APPLE);
        act(8, 8, FarmAction::Harvest);
        int const n = player().itemCount(ItemType::APPLE) - apples;
        EXPECT_GE(n, 2);
        EXPECT_LE(n, 4);
    }
    EXPECT_EQ(farmingXp(), 60 * 18);
    // An apple has no seed to give back. The yield is at least 2, so the text "+1 " could only
    // come from a seed, and it must not appear.
    for (auto const& b : model.hud.banners) EXPECT_EQ(b.text.find("+1 "), std::string::npos) << b.text;
}

TEST_F(FarmActionsTest, AHarvestWithNothingRipeEndsAfterItsSound) {
    plot(8, 8, FarmState::GROWING);
    // The sound is returned even when nothing can be harvested, on an unripe plot as on a tile
    // without a plot. All else stays as it was, and no achievement is unlocked.
    EXPECT_EQ(act(8, 8, FarmAction::Harvest), "farm_harvest");
    EXPECT_EQ(act(2, 2, FarmAction::Harvest), "farm_harvest") << "no plot at all";
    EXPECT_TRUE(banners().empty());
    EXPECT_EQ(at(8, 8).state, FarmState::GROWING);
    EXPECT_EQ(farmingXp(), 0);
    EXPECT_TRUE(model.achievements.unlocked.empty());
}

TEST_F(FarmActionsTest, HarvestsUnlockTheFirstAndCountTowardsAHundred) {
    for (int i = 0; i < 100; ++i) {
        plot(8, 8, FarmState::GROWN, ItemType::CARROT, 0);
        act(8, 8, FarmAction::Harvest);
        bool const hundred = std::count(model.achievements.unlocked.begin(), model.achievements.unlocked.end(),
                                        "harvests_100") > 0;
        // The second achievement must come exactly with the hundredth harvest, which is i = 99,
        // neither earlier nor later.
        EXPECT_EQ(hundred, i == 99) << i;
    }
    EXPECT_EQ(model.achievements.unlocked.front(), "first_harvest");
}

TEST_F(FarmActionsTest, ALevelUpFollowsTheActionsBannerInGold) {
    inSlot(0, ItemType::SPATEN, 1);
    player().skills.addXp(SkillType::FARMING, 15);  // level 1 at 20
    // The expected text is made on a copy of the skills, so the player's own experience stays at
    // 15. Tilling with the spaten then adds the same 10 and passes 20.
    game::Skills probe = player().skills;
    std::string const levelUp = probe.addXp(SkillType::FARMING, 10);
    ASSERT_FALSE(levelUp.empty());
    act(1, 1, FarmAction::Till);
    ASSERT_EQ(model.hud.banners.size(), 2u);
    EXPECT_EQ(model.hud.banners[0].text, "Feld umgegraben ⚡Spaten");
    EXPECT_EQ(model.hud.banners[1].text, "🌟 " + levelUp);
    EXPECT_EQ(model.hud.banners[1].colour, kGold);

    // Watering's level-up goes unsaid.
    model.hud.reset();
    // The tilling left 25 experience, so 54 are added to reach 79. The 4 from watering then make
    // 83, past the 80 of level 2. The level rises, but the only banner is the one for watering.
    player().skills.addXp(SkillType::FARMING, 79 - farmingXp());  // level 2 at 80
    inHand(ItemType::WATERING_CAN, 1);
    plot(2, 2, FarmState::PLANTED);
    act(2, 2, FarmAction::Water);
    EXPECT_EQ(player().skills.level(SkillType::FARMING), 2);
    EXPECT_EQ(model.hud.banners.size(), 1u);
}

}  // namespace

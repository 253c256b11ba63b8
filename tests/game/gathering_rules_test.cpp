// The gathering rules without a window: which tools count, swing
// durations, tool wear, and what each completed swing does to the model,
// with its banners, sounds, experience and respawn. Random draws come from
// the shared generator, reseeded per case.
#include "game/gathering_rules.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/rng.h"
#include "game/game_model.h"
#include "game/hotbar.h"
#include "game/items/item_type.h"
#include "game/save_world.h"
#include "game/world/particle.h"
#include "game/world/world.h"
#include "support/outcome_sounds.h"
#include "support/temp_home.h"

namespace {

using game::ItemType;
using game::ObjectType;
using game::SkillType;
using game::WorldObject;

constexpr std::uint32_t kInfo = 0xffffe650u;
constexpr std::uint32_t kLevelUp = 0xffffd700u;
constexpr int kX = 11;  // the object's tile, right of the player on (10, 10)
constexpr int kY = 10;

using Banners = std::vector<std::pair<std::string, std::uint32_t>>;

// The player stands on (10, 10) of a bare 32 x 32 world with an empty
// hotbar and backpack; the object stands on (11, 10).
struct GatheringRulesTest : ::testing::Test {
    game::GameModel model{testsupport::makeTempDir("gathering")};

    void SetUp() override {
        model.resetWorld();
        model.world = std::make_unique<game::World>(32, 32, model.tileSize, game::World::BareGround{});
        placePlayer(10, 10);
        player().inventory.clear();
        player().hotbar.fill(game::kNoItem);
        model.hud.banners.clear();
        model.particles.clear();
    }

    game::Player& player() { return *model.player; }
    game::World& world() { return *model.world; }
    void placePlayer(int x, int y) {
        player().tileX = x;
        player().tileY = y;
        player().pixelX = static_cast<float>(x * model.tileSize);
        player().pixelY = static_cast<float>(y * model.tileSize);
    }
    WorldObject* put(ObjectType kind, int stage = 4) { return world().objects.add(kind, kX, kY, stage); }
    // A new activity's progress at the object's tile.
    game::GatheringProgress start() {
        game::GatheringProgress g;
        g.targetX = kX;
        g.targetY = kY;
        return g;
    }
    // One completed swing as the activity resolves it; a target gone or
    // falling ends the activity with nothing done.
    game::SwingOutcome swing(game::GatheringProgress& g) {
        WorldObject* object = world().objects.objectAt(g.targetX, g.targetY);
        if (!object || object->falling) {
            game::SwingOutcome none;
            none.finished = true;
            return none;
        }
        return game::resolveSwing(model, core::rng(), g, *object);
    }
    static std::vector<std::string> soundsOf(game::RuleOutcome const& out) { return testsupport::soundNames(out); }
    // One of the tool in the backpack and, for a slot of 0 or more, in that
    // hotbar slot.
    void give(ItemType tool, int slot) {
        player().addItem(tool, 1);
        if (slot >= 0) player().hotbar[static_cast<std::size_t>(slot)] = tool;
    }
    // Banners shown since the last call.
    Banners drain() {
        Banners out;
        for (auto const& b : model.hud.banners) out.emplace_back(b.text, b.colour);
        model.hud.banners.clear();
        return out;
    }
    // Uses taken off the tool since it was fresh.
    int worn(ItemType tool) const {
        auto it = model.player->toolDurability.find(tool);
        return it == model.player->toolDurability.end() ? 0 : game::itemInfo(tool).maxDurability - it->second;
    }
    // Swings until the activity is finished; the banners shown go to `shown`.
    int swingToTheEnd(game::GatheringProgress& g, Banners* shown = nullptr) {
        int swings = 0;
        bool finished = false;
        while (!finished && swings < 200) {
            finished = swing(g).finished;
            ++swings;
            for (auto& b : drain())
                if (shown) shown->push_back(std::move(b));
        }
        return swings;
    }
};

TEST_F(GatheringRulesTest, SwingDurationsByKindAndTool) {
    struct Case {
        ObjectType kind;
        std::vector<ItemType> hotbar;
        std::vector<ItemType> backpackOnly;
        float seconds;
    };
    using IT = ItemType;
    using OT = ObjectType;
    Case const cases[] = {
        {OT::TREE, {IT::AXE}, {}, 0.7f},
        {OT::TREE, {}, {}, 1.3f},
        {OT::TREE, {}, {IT::AXE}, 1.3f},
        {OT::FIR_TREE, {IT::GOLD_AXE}, {}, 0.7f},
        {OT::MAPLE_TREE, {}, {}, 1.3f},
        {OT::BIRCH_TREE, {IT::BRASS_AXE}, {}, 0.65f},
        {OT::BIRCH_TREE, {}, {}, 1.2f},
        {OT::OAK_TREE, {IT::SILVER_AXE}, {}, 0.85f},
        {OT::OAK_TREE, {}, {}, 1.6f},
        {OT::WEEPING_WILLOW, {IT::COPPER_AXE}, {}, 0.75f},
        {OT::WEEPING_WILLOW, {IT::PICKAXE}, {}, 1.4f},
        {OT::ROCK, {IT::HAMMER}, {}, 0.75f},
        {OT::ROCK, {}, {IT::PICKAXE}, 1.8f},
        {OT::ROCK, {IT::COPPER_HAMMER}, {}, 1.8f},
        {OT::COPPER_ROCK, {IT::PICKAXE}, {}, 0.9f},
        {OT::COPPER_ROCK, {}, {}, 2.2f},
        {OT::SILVER_ROCK, {IT::GOLD_PICKAXE}, {}, 1.05f},
        {OT::SILVER_ROCK, {}, {}, 2.5f},
        {OT::GOLD_ROCK, {IT::BRASS_HAMMER}, {}, 1.2f},
        {OT::GOLD_ROCK, {IT::PICKAXE, IT::HAMMER}, {}, 3.0f},
        {OT::WILD_WHEAT, {IT::COPPER_HOE}, {}, 0.55f},
        {OT::WILD_POTATO, {}, {}, 0.9f},
        {OT::MUSHROOM_BOLETE, {IT::SCYTHE}, {}, 0.3f},
        {OT::MUSHROOM_AMANITA, {}, {}, 0.5f},
        {OT::FLOWER_YELLOW, {IT::GOLD_SCYTHE}, {}, 0.35f},
        {OT::FLOWER_RED, {}, {}, 0.65f},
        {OT::BUSH, {IT::HOE}, {}, 0.65f},
        {OT::BUSH, {IT::AXE}, {}, 0.85f},
    };
    for (Case const& c : cases) {
        player().inventory.clear();
        player().hotbar.fill(game::kNoItem);
        int slot = 3;
        for (ItemType t : c.hotbar) give(t, slot++);
        for (ItemType t : c.backpackOnly) give(t, -1);
        EXPECT_FLOAT_EQ(game::gatherSwingSeconds(player(), c.kind), c.seconds)
            << game::objectTypeId(c.kind) << " with " << c.hotbar.size() << " tools in the hotbar";
    }
}

// Only the hotbar counts for the tool tests, and a slot only while its item
// is held; the pickaxe tier counts every pickaxe and mining hammer held.
TEST_F(GatheringRulesTest, ToolTestsReadTheHotbarWhileTheToolIsHeldTheTierAlsoTheBackpack) {
    struct Case {
        char const* what;
        std::vector<std::pair<ItemType, int>> tools;  // tool and slot, -1 for the backpack only
        std::vector<ItemType> named;                  // named by a slot but not held
        bool axe, mine, tier2, harvest;
        int tier;
    };
    using IT = ItemType;
    Case const cases[] = {
        {"nothing", {}, {}, false, false, false, false, 0},
        {"an axe in the backpack only", {{IT::AXE, -1}}, {}, false, false, false, false, 0},
        {"a gold axe in the hotbar", {{IT::GOLD_AXE, 39}}, {}, true, false, false, false, 0},
        {"a sold axe still named by its slot", {}, {IT::AXE}, false, false, false, false, 0},
        {"a pickaxe in the backpack only", {{IT::PICKAXE, -1}}, {}, false, false, false, false, 1},
        {"a pickaxe named by a slot but sold", {}, {IT::PICKAXE}, false, false, false, false, 0},
        {"a hammer in the hotbar", {{IT::HAMMER, 2}}, {}, false, true, false, false, 1},
        {"a copper hammer", {{IT::COPPER_HAMMER, 2}}, {}, false, false, false, false, 0},
        {"a brass hammer", {{IT::BRASS_HAMMER, 2}}, {}, false, true, true, false, 2},
        {"a copper pickaxe in the backpack, a pickaxe in the hotbar",
         {{IT::COPPER_PICKAXE, -1}, {IT::PICKAXE, 5}},
         {},
         false,
         true,
         false,
         false,
         2},
        {"a brass pickaxe", {{IT::BRASS_PICKAXE, 0}}, {}, false, true, true, false, 3},
        {"a silver pickaxe in the backpack", {{IT::SILVER_PICKAXE, -1}}, {}, false, false, false, false, 3},
        {"a gold pickaxe and a pickaxe", {{IT::PICKAXE, 0}, {IT::GOLD_PICKAXE, 1}}, {}, false, true, true, false, 4},
        {"a hoe", {{IT::HOE, 8}}, {}, false, false, false, true, 0},
        {"a gold scythe", {{IT::GOLD_SCYTHE, 8}}, {}, false, false, false, true, 0},
        {"a spade", {{IT::SPATEN, 8}}, {}, false, false, false, false, 0},
    };
    for (Case const& c : cases) {
        player().inventory.clear();
        player().hotbar.fill(game::kNoItem);
        for (auto [tool, slot] : c.tools) give(tool, slot);
        int slot = 20;
        for (ItemType tool : c.named) player().hotbar[static_cast<std::size_t>(slot++)] = tool;
        EXPECT_EQ(game::hasAnyAxe(player()), c.axe) << c.what;
        EXPECT_EQ(game::hasAnyMineTool(player()), c.mine) << c.what;
        EXPECT_EQ(game::hasTier2MineTool(player()), c.tier2) << c.what;
        EXPECT_EQ(game::hasAnyHarvestTool(player()), c.harvest) << c.what;
        EXPECT_EQ(game::pickaxeTier(player()), c.tier) << c.what;
        for (auto [tool, slot] : c.tools) EXPECT_EQ(game::hotbarHolds(player(), tool), slot >= 0) << c.what;
        for (ItemType tool : c.named) EXPECT_FALSE(game::hotbarHolds(player(), tool)) << c.what;
    }
}

TEST_F(GatheringRulesTest, OnlyTheFirstListedToolInTheHotbarIsWornAndABreakIsTold) {
    give(ItemType::GOLD_AXE, 0);
    give(ItemType::AXE, 7);
    give(ItemType::COPPER_AXE, -1);  // not in the hotbar: passed over
    EXPECT_FALSE(game::wearFirstTool(model, {ItemType::COPPER_AXE, ItemType::AXE, ItemType::GOLD_AXE}));
    EXPECT_EQ(worn(ItemType::COPPER_AXE), 0);
    EXPECT_EQ(worn(ItemType::AXE), 1);
    EXPECT_EQ(worn(ItemType::GOLD_AXE), 0);
    EXPECT_FALSE(game::wearFirstTool(model, {ItemType::SCYTHE}));

    // The axe's last use.
    player().toolDurability[ItemType::AXE] = 1;
    EXPECT_TRUE(game::wearFirstTool(model, {ItemType::AXE, ItemType::GOLD_AXE}));
    EXPECT_EQ(drain(), (Banners{{"Axt kaputt! ⚒", kInfo}}));
    EXPECT_EQ(player().itemCount(ItemType::AXE), 0);
    EXPECT_EQ(worn(ItemType::GOLD_AXE), 0);

    // An axe still named by its slot after it was sold is not worn.
    player().hotbar[7] = ItemType::AXE;
    EXPECT_FALSE(game::wearFirstTool(model, {ItemType::AXE, ItemType::GOLD_AXE}));
    EXPECT_EQ(worn(ItemType::GOLD_AXE), 1);
}

// An axe that breaks on the final blow: the swing's wood and hit count, but
// the tree neither falls nor says it was felled; it stands with no hits left
// and the next activity's first blow fells it.
TEST_F(GatheringRulesTest, AToolBreakingOnTheFinalBlowLeavesTheObjectStandingForTheNextActivity) {
    give(ItemType::AXE, 0);
    give(ItemType::GOLD_AXE, 1);
    player().skills.get(SkillType::WOODCUTTING).xp = 20 * 100 * 100;  // level 100: no misses
    WorldObject* tree = put(ObjectType::TREE, 2);
    tree->hitsLeft = 1;
    player().toolDurability[ItemType::AXE] = 1;
    core::rng().engine().seed(3);
    auto g = start();
    EXPECT_TRUE(swing(g).finished);
    EXPECT_EQ(drain(), (Banners{{"Axt kaputt! ⚒", kInfo}}));
    EXPECT_GT(player().itemCount(ItemType::WOOD), 0);
    EXPECT_EQ(tree->hitsLeft, 0);
    EXPECT_FALSE(tree->falling);
    EXPECT_EQ(world().objects.objectAt(kX, kY), tree);

    int const wood = player().itemCount(ItemType::WOOD);
    auto next = start();
    EXPECT_EQ(swingToTheEnd(next), 1);
    EXPECT_TRUE(tree->falling);
    EXPECT_GT(player().itemCount(ItemType::WOOD), wood);
    EXPECT_EQ(worn(ItemType::GOLD_AXE), 1);
}

// The object left standing with no hits takes a second blow whose tool breaks
// too: it stands on with none, never fewer, so a save gives it back as it
// stands rather than whole again.
TEST_F(GatheringRulesTest, ASecondToolBreakingOnAnObjectWithNoHitsLeftKeepsItAtNoneThroughALoad) {
    struct Case {
        ObjectType kind;
        ItemType first;   // worn first, breaks on the final blow
        ItemType second;  // worn by the next activity, breaks as well
    };
    Case const cases[] = {
        {ObjectType::TREE, ItemType::AXE, ItemType::COPPER_AXE},
        {ObjectType::FIR_TREE, ItemType::AXE, ItemType::COPPER_AXE},
        {ObjectType::OAK_TREE, ItemType::AXE, ItemType::COPPER_AXE},
        {ObjectType::ROCK, ItemType::PICKAXE, ItemType::COPPER_PICKAXE},
        {ObjectType::COPPER_ROCK, ItemType::PICKAXE, ItemType::COPPER_PICKAXE},
        {ObjectType::SILVER_ROCK, ItemType::COPPER_PICKAXE, ItemType::BRASS_PICKAXE},
        {ObjectType::GOLD_ROCK, ItemType::BRASS_PICKAXE, ItemType::SILVER_PICKAXE},
        {ObjectType::BUSH, ItemType::SCYTHE, ItemType::HOE},
    };
    for (Case const& c : cases) {
        std::string const what = game::objectTypeId(c.kind);
        SetUp();
        for (SkillType skill : {SkillType::WOODCUTTING, SkillType::MINING, SkillType::GATHERING})
            player().skills.get(skill).xp = 20 * 100 * 100;  // level 100: no misses
        give(c.first, 0);
        give(c.second, 1);
        player().toolDurability[c.first] = 1;
        player().toolDurability[c.second] = 1;
        WorldObject* object = put(c.kind);
        object->hitsLeft = 1;
        core::rng().engine().seed(5);
        for (ItemType broken : {c.first, c.second}) {
            auto g = start();
            EXPECT_TRUE(swing(g).finished) << what;
            EXPECT_EQ(player().itemCount(broken), 0) << what;
            ASSERT_EQ(world().objects.objectAt(kX, kY), object) << what;
            EXPECT_FALSE(object->falling) << what;
            EXPECT_EQ(object->hitsLeft, 0) << what;
        }

        game::World loaded(32, 32, model.tileSize, game::World::BareGround{});
        EXPECT_EQ(game::readObjectsEntry(game::objectsEntryText(world()), loaded), 0u) << what;
        WorldObject const* back = loaded.objects.objectAt(kX, kY);
        ASSERT_NE(back, nullptr) << what;
        EXPECT_EQ(back->type, c.kind) << what;
        EXPECT_EQ(back->hitsLeft, 0) << what;
    }
}

// A blow wobbles a tree one way, the next the other; a miss wobbles it by
// the next draw; rocks, bushes and plants stand still. The sounds follow the
// outcome, and every gain is booked as gathered.
TEST_F(GatheringRulesTest, TreesWobbleBlowByBlowSoundsFollowTheOutcomeAndGainsAreBookedAsGathered) {
    using Sounds = std::vector<std::string>;
    std::vector<std::string> reasons;
    player().onInventoryChange = [&](ItemType, int, std::string const& reason) { reasons.push_back(reason); };
    give(ItemType::AXE, 0);
    give(ItemType::PICKAXE, 1);
    for (SkillType skill : {SkillType::WOODCUTTING, SkillType::MINING, SkillType::GATHERING})
        player().skills.get(skill).xp = 20 * 100 * 100;  // level 100: no misses
    reasons.clear();
    auto heard = [&](game::GatheringProgress& g) { return soundsOf(swing(g)); };

    WorldObject* tree = put(ObjectType::TREE, 2);  // 5 hits of 5
    auto g = start();
    EXPECT_EQ(heard(g), Sounds{"tree_hit"});
    EXPECT_EQ(tree->hitsLeft, 4);
    EXPECT_FLOAT_EQ(tree->wobbleTimer, 0.55f);
    EXPECT_EQ(tree->wobbleDir, -1.0f) << "one hit taken";
    EXPECT_EQ(heard(g), Sounds{"tree_hit"});
    EXPECT_EQ(tree->wobbleDir, 1.0f) << "two hits taken";
    tree->hitsLeft = 1;
    EXPECT_EQ(heard(g), (Sounds{"tree_hit", "tree_fall"}));
    EXPECT_TRUE(tree->falling);
    EXPECT_EQ(tree->fallDir, 1.0f) << "away from the player on its left";
    EXPECT_FALSE(reasons.empty());
    for (std::string const& r : reasons) EXPECT_EQ(r, "gesammelt");

    // Felled from its right side, it falls to the left.
    world().objects.clear();
    placePlayer(12, 10);
    tree = put(ObjectType::BIRCH_TREE);
    tree->hitsLeft = 1;
    auto left = start();
    swing(left);
    EXPECT_TRUE(tree->falling);
    EXPECT_EQ(tree->fallDir, -1.0f);
    placePlayer(10, 10);

    // A miss by hand: the wobble follows the draw after the miss roll.
    std::uint32_t seed = 1;
    while (!(core::Rng(seed).nextFloat() < 0.38f)) ++seed;
    for (std::uint32_t s : {seed, seed + 1000}) {
        core::Rng probe(s);
        if (!(probe.nextFloat() < 0.38f)) continue;
        std::uint32_t const d = probe.next();
        world().objects.clear();
        player().hotbar.fill(game::kNoItem);
        player().skills.get(SkillType::WOODCUTTING).xp = 0;
        tree = put(ObjectType::TREE, 2);
        core::rng().engine().seed(s);
        drain();
        auto byHand = start();
        game::SwingOutcome const missed = swing(byHand);
        EXPECT_EQ(soundsOf(missed), Sounds{"miss"});
        EXPECT_EQ(drain(), (Banners{{"🪓 Mühsam ohne Axt!", kInfo}}));
        EXPECT_EQ(tree->hitsLeft, 5);
        EXPECT_TRUE(missed.missed);
        EXPECT_EQ(tree->wobbleDir, (d & 1u) ? 1.0f : -1.0f) << s;
        EXPECT_FLOAT_EQ(tree->wobbleTimer, 0.55f);
    }
    player().hotbar[0] = ItemType::AXE;
    player().hotbar[1] = ItemType::PICKAXE;

    struct Still {
        ObjectType kind;
        int hits;
        Sounds heard;
    };
    for (Still c : {Still{ObjectType::ROCK, 2, {"rock_hit"}}, Still{ObjectType::ROCK, 1, {"rock_hit", "complete"}},
                    Still{ObjectType::COPPER_ROCK, 1, {"rock_hit", "complete"}},
                    Still{ObjectType::BUSH, 2, {"bush_hit"}}, Still{ObjectType::BUSH, 1, {"bush_hit", "complete"}},
                    Still{ObjectType::MUSHROOM_AMANITA, 1, {"complete"}},
                    Still{ObjectType::FLOWER_YELLOW, 1, {"complete"}}}) {
        world().objects.clear();
        WorldObject* o = put(c.kind);
        o->hitsLeft = c.hits;
        auto h = start();
        EXPECT_EQ(heard(h), c.heard) << game::objectTypeId(c.kind) << " " << c.hits;
        if (c.hits > 1) {
            EXPECT_EQ(o->wobbleTimer, 0.0f) << game::objectTypeId(c.kind);
        }
    }
}

// An ore rock with too weak a pickaxe refuses three swings, asking for the
// pickaxe it needs, and gives up; the rock keeps its hits, and a new
// activity counts from 0 again.
TEST_F(GatheringRulesTest, AnOreRockRefusesTooWeakAPickaxeThreeTimesThenTheActivityGivesUp) {
    using IT = ItemType;
    using OT = ObjectType;
    struct Case {
        ObjectType kind;
        std::vector<ItemType> tools;
        char const* ask;
    };
    Case const cases[] = {
        {OT::COPPER_ROCK, {}, "Du brauchst eine Spitzhacke!"},
        {OT::COPPER_ROCK, {IT::COPPER_HAMMER}, "Du brauchst eine Spitzhacke!"},
        {OT::SILVER_ROCK, {}, "Du brauchst eine Spitzhacke!"},
        {OT::SILVER_ROCK, {IT::PICKAXE}, "Du brauchst eine Kupfer-Spitzhacke!"},
        {OT::SILVER_ROCK, {IT::HAMMER}, "Du brauchst eine Kupfer-Spitzhacke!"},
        {OT::GOLD_ROCK, {IT::COPPER_PICKAXE}, "Du brauchst mindestens eine Messingspitzhacke!"},
        {OT::GOLD_ROCK, {IT::BRASS_HAMMER}, "Du brauchst mindestens eine Messingspitzhacke!"},
        {OT::GOLD_ROCK, {}, "Du brauchst mindestens eine Messingspitzhacke!"},
    };
    for (Case const& c : cases) {
        std::string const what = std::string(game::objectTypeId(c.kind)) + " with " + std::to_string(c.tools.size());
        world().objects.clear();
        player().inventory.clear();
        player().hotbar.fill(game::kNoItem);
        for (ItemType t : c.tools) give(t, 0);
        WorldObject* rock = put(c.kind);
        int const hits = rock->hitsLeft;
        for (int activity = 0; activity < 2; ++activity) {
            auto g = start();
            for (int refusal = 1; refusal <= 3; ++refusal) {
                game::SwingOutcome const out = swing(g);
                std::string const tail =
                    refusal < 3 ? " (" + std::to_string(refusal) + "/3)" : std::string(" — aufgehört!");
                EXPECT_EQ(drain(), (Banners{{"⛏ " + std::string(c.ask) + tail, kInfo}})) << what;
                EXPECT_EQ(g.refusals, refusal) << what;
                EXPECT_TRUE(out.missed) << what;
                EXPECT_EQ(soundsOf(out), std::vector<std::string>{"miss"}) << what;
                EXPECT_EQ(out.finished, refusal == 3) << what;
            }
            EXPECT_EQ(rock->hitsLeft, hits) << what;
            EXPECT_TRUE(player().inventory.size() == c.tools.size()) << what;
        }
    }

    // Strong enough: a silver rock takes a copper pickaxe or a brass hammer,
    // a gold rock a brass pickaxe (see the yields above).
    for (ItemType tool : {IT::COPPER_PICKAXE, IT::BRASS_HAMMER}) {
        world().objects.clear();
        player().inventory.clear();
        player().hotbar.fill(game::kNoItem);
        give(tool, 0);
        put(OT::SILVER_ROCK);
        auto g = start();
        EXPECT_FALSE(swing(g).finished);
        EXPECT_EQ(g.refusals, 0);
    }
}

// A level-up on an intermediate blow of a tree waits for the felled banner
// and shows once there; one on a mushroom shows at once in gold.
TEST_F(GatheringRulesTest, LevelUpsOfTreesWaitForTheFinalBannerThoseOfPicksShowAtOnce) {
    give(ItemType::AXE, 0);
    player().skills.get(SkillType::WOODCUTTING).xp = 8;  // the first hit's 12 reach level 1
    WorldObject* tree = put(ObjectType::TREE, 2);
    tree->hitsLeft = 2;
    core::rng().engine().seed(8);
    auto g = start();
    Banners shown;
    swingToTheEnd(g, &shown);
    ASSERT_TRUE(tree->falling);
    EXPECT_EQ(player().skills.level(SkillType::WOODCUTTING), 1) << "8 + 12 + 12 + 30 xp: one level";
    std::string const levelUp = game::Skills{}.addXp(SkillType::WOODCUTTING, 20);
    ASSERT_FALSE(shown.empty());
    std::string const& last = shown.back().first;
    EXPECT_EQ(last.substr(last.size() - levelUp.size() - 6), "\n🌟 " + levelUp);
    int stars = 0;
    for (auto const& [text, colour] : shown) {
        stars += text.find("🌟") != std::string::npos;
        EXPECT_EQ(colour, kInfo);
    }
    EXPECT_EQ(stars, 1);

    player().skills.get(SkillType::GATHERING).xp = 18;  // the mushroom's 2 reach level 1
    world().objects.clear();
    put(ObjectType::MUSHROOM_BOLETE);
    shown.clear();
    auto pick = start();
    EXPECT_EQ(swingToTheEnd(pick, &shown), 1);
    std::string const gathering = game::Skills{}.addXp(SkillType::GATHERING, 20);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].first.rfind("🍄 Steinpilz +", 0), 0u);
    EXPECT_EQ(shown[0].second, kInfo);
    EXPECT_EQ(shown[1], (std::pair<std::string, std::uint32_t>{"🌟 " + gathering, kLevelUp}));
}

// Picking a wild crop or a flower by hand fails with a chance that falls in
// a straight line from its start at GATHERING level 0 to its floor at 100.
TEST_F(GatheringRulesTest, TheNoToolFailureChanceFallsFromItsStartToItsFloorWithTheGatheringLevel) {
    struct Case {
        int level;
        float crop, flower;
    };
    for (Case c : {Case{0, 0.45f, 0.5f}, Case{50, 0.265f, 0.3f}, Case{100, 0.08f, 0.1f}, Case{250, 0.08f, 0.1f},
                   Case{-5, 0.45f, 0.5f}}) {
        EXPECT_NEAR(game::noToolFailureChance(false, c.level), c.crop, 1e-6f) << c.level;
        EXPECT_NEAR(game::noToolFailureChance(true, c.level), c.flower, 1e-6f) << c.level;
    }

    // A first draw between the floor and the start: a hand on level 0 fails,
    // one on level 100 picks; with a scythe the draw never fails.
    std::uint32_t seed = 1;
    while (!(core::Rng(seed).nextFloat() > 0.1f && core::Rng(seed).nextFloat() < 0.44f)) ++seed;
    struct Try {
        ObjectType kind;
        int level;
        bool scythe;
        bool picked;
    };
    for (Try t : {Try{ObjectType::WILD_CARROT, 0, false, false}, Try{ObjectType::WILD_CARROT, 100, false, true},
                  Try{ObjectType::FLOWER_WHITE, 0, false, false}, Try{ObjectType::FLOWER_WHITE, 100, false, true},
                  Try{ObjectType::WILD_POTATO, 0, true, true}, Try{ObjectType::FLOWER_RED, 0, true, true}}) {
        world().objects.clear();
        player().hotbar.fill(game::kNoItem);
        if (t.scythe) give(ItemType::SCYTHE, 0);
        player().skills.get(SkillType::GATHERING).xp = 20 * t.level * t.level;
        put(t.kind);
        core::rng().engine().seed(seed);
        auto g = start();
        game::SwingOutcome const out = swing(g);
        EXPECT_EQ(out.finished, t.picked) << game::objectTypeId(t.kind) << " level " << t.level;
        EXPECT_EQ(world().objects.objectAt(kX, kY) == nullptr, t.picked);
        Banners const shown = drain();
        ASSERT_FALSE(shown.empty());
        if (!t.picked) {
            EXPECT_EQ(shown, (Banners{{"Sense fehlt! ✂ Daneben!", kInfo}}));
            EXPECT_TRUE(out.missed);
        }
    }
}

// Chips start over the object's tile and fly away from the player.
TEST_F(GatheringRulesTest, ChipsFlyFromTheObjectAwayFromThePlayer) {
    float const s = static_cast<float>(model.tileSize);
    for (int playerX : {10, 11, 12}) {
        model.particles.clear();
        placePlayer(playerX, 10);
        // The mean of random speeds: a fixed seed keeps it from landing
        // outside the margin once in a few hundred runs.
        core::rng() = core::Rng(static_cast<std::uint32_t>(1000 + playerX));
        game::spawnGatheringChips(model, kX, kY, game::ParticleKind::Stone, 400, 0.6f);
        ASSERT_EQ(model.particles.size(), 400u);
        double sum = 0;
        for (game::Particle const& p : model.particles) {
            EXPECT_FLOAT_EQ(p.x, 11.5f * s);
            EXPECT_FLOAT_EQ(p.y, 10.6f * s);
            sum += p.vx;
        }
        double const mean = sum / 400.0 / s;
        EXPECT_NEAR(mean, playerX > kX ? -0.4 : 0.4, 0.1) << "player on " << playerX;
        game::spawnGatheringChips(model, kX, kY, game::ParticleKind::Wood, 0, 0.4f);
        EXPECT_EQ(model.particles.size(), 400u);
    }
}

// What a whole activity yields, kind by kind. The expected figures were
// worked out apart from this code by following the rules draw by draw over
// a Mersenne Twister seeded as given (every chip takes nine draws). Each
// activity starts at level 0 in every skill, with fresh tools in the hotbar
// (or only in the backpack) and the object at full hits.
TEST_F(GatheringRulesTest, EachKindYieldsItsItemsExperienceBannerAndRespawn) {
    using IT = ItemType;
    using OT = ObjectType;
    struct Row {
        ObjectType kind;
        std::vector<ItemType> hotbar;
        std::vector<ItemType> backpack;
        int stage;
        std::uint32_t seed;
        int swings;
        std::map<ItemType, int> gained;
        std::pair<SkillType, int> xp;
        std::map<ItemType, int> worn;
        char const* missText;  // each swing that gained nothing showed this
        char const* banner;    // the last banner, before a level-up line
        bool falls;
        float respawn;  // seconds of the queued respawn; 0 for none
    };
    char const* const kDaneben = "Daneben!";
    Row const rows[] = {
        {OT::TREE, {IT::AXE}, {}, 4, 11, 8, {{IT::WOOD, 42}}, {SkillType::WOODCUTTING, 90}, {{IT::AXE, 5}}, kDaneben,
         "🪓 Holz +42 ⚡  Baum gefällt 🌲", true, 0},
        {OT::TREE, {}, {}, 4, 12, 10, {{IT::WOOD, 31}}, {SkillType::WOODCUTTING, 60}, {}, "🪓 Mühsam ohne Axt!",
         "🪓 Holz +31  Baum gefällt 🌲", true, 0},
        {OT::TREE, {IT::COPPER_AXE}, {}, 3, 13, 5, {{IT::WOOD, 31}}, {SkillType::WOODCUTTING, 90},
         {{IT::COPPER_AXE, 5}}, nullptr, "🪓 Holz +31 ⚡  Baum gefällt", true, 0},
        {OT::TREE, {}, {}, 2, 14, 8, {{IT::WOOD, 11}}, {SkillType::WOODCUTTING, 60}, {}, "🪓 Mühsam ohne Axt!",
         "🪓 Holz +11  Baum gefällt", true, 0},
        {OT::FIR_TREE, {IT::AXE}, {}, 4, 21, 6, {{IT::WOOD, 32}, {IT::FIR_CONE, 13}}, {SkillType::WOODCUTTING, 90},
         {{IT::AXE, 5}}, kDaneben, "🪓 Holz +32 ⚡  Zapfen +13 🌲  Baum gefällt", true, 0},
        {OT::FIR_TREE, {IT::GOLD_AXE}, {}, 2, 22, 6, {{IT::WOOD, 15}, {IT::FIR_CONE, 2}},
         {SkillType::WOODCUTTING, 90}, {}, kDaneben, "🪓 Holz +15 ⚡  Zapfen +2  Baum gefällt", true, 0},
        {OT::FIR_TREE, {}, {}, 4, 23, 1, {}, {SkillType::WOODCUTTING, 0}, {}, nullptr, "🪓 Keine Axt in der Hotbar!",
         false, 0},
        {OT::FIR_TREE, {}, {IT::AXE}, 4, 23, 1, {}, {SkillType::WOODCUTTING, 0}, {}, nullptr,
         "🪓 Keine Axt in der Hotbar!", false, 0},
        {OT::BIRCH_TREE, {IT::GOLD_AXE}, {}, 4, 31, 4, {{IT::BIRCH_WOOD, 29}}, {SkillType::WOODCUTTING, 78},
         {{IT::GOLD_AXE, 4}}, nullptr, "🪓 Birkenholz +29 ⚡  Baum gefällt 🌲", true, 0},
        {OT::OAK_TREE, {IT::AXE}, {}, 4, 32, 9, {{IT::OAK_WOOD, 60}, {IT::ACORN, 1}}, {SkillType::WOODCUTTING, 114},
         {{IT::AXE, 7}}, kDaneben, "🪓 Eichenholz +60 ⚡  Baum gefällt 🌲  Eichel +1", true, 0},
        {OT::MAPLE_TREE, {IT::AXE}, {}, 3, 33, 6, {{IT::MAPLE_WOOD, 25}, {IT::MAPLE_SYRUP, 2}},
         {SkillType::WOODCUTTING, 90}, {{IT::AXE, 5}}, kDaneben, "🪓 Ahornholz +25 ⚡  Baum gefällt  Ahornsirup +2",
         true, 0},
        {OT::WEEPING_WILLOW, {IT::SILVER_AXE}, {}, 4, 35, 5, {{IT::WILLOW_WOOD, 37}, {IT::WILLOW_BARK, 1}},
         {SkillType::WOODCUTTING, 90}, {{IT::SILVER_AXE, 5}}, nullptr,
         "🪓 Weidenholz +37 ⚡  Baum gefällt 🌲  Weidenrinde +1", true, 0},
        {OT::BIRCH_TREE, {}, {}, 4, 36, 1, {}, {SkillType::WOODCUTTING, 0}, {}, nullptr, "🪓 Keine Axt in der Hotbar!",
         false, 0},
        {OT::OAK_TREE, {}, {}, 4, 36, 1, {}, {SkillType::WOODCUTTING, 0}, {}, nullptr, "🪓 Keine Axt in der Hotbar!",
         false, 0},
        {OT::MAPLE_TREE, {}, {}, 4, 36, 1, {}, {SkillType::WOODCUTTING, 0}, {}, nullptr,
         "🪓 Keine Axt in der Hotbar!", false, 0},
        {OT::WEEPING_WILLOW, {}, {}, 4, 36, 1, {}, {SkillType::WOODCUTTING, 0}, {}, nullptr,
         "🪓 Keine Axt in der Hotbar!", false, 0},
        {OT::ROCK, {IT::PICKAXE}, {}, 4, 41, 3, {{IT::STONE, 14}, {IT::FLINT, 2}, {IT::IRON_ORE, 1}},
         {SkillType::MINING, 29}, {{IT::PICKAXE, 3}}, nullptr, "⛏ Stein +14 ⚡  Feuerstein +2\n🪨 Eisenerz +1", false,
         112.80614f},
        {OT::ROCK, {}, {}, 4, 42, 9, {{IT::STONE, 4}, {IT::FLINT, 3}}, {SkillType::MINING, 20}, {},
         "⛏ Mühsam ohne Hacke!", "⛏ Stein +4  Feuerstein +3", false, 104.81387f},
        {OT::ROCK, {}, {IT::PICKAXE}, 4, 43, 4, {{IT::STONE, 12}, {IT::FLINT, 2}, {IT::IRON_ORE, 2}},
         {SkillType::MINING, 29}, {}, kDaneben, "⛏ Stein +12 ⚡  Feuerstein +2\n🪨 Eisenerz +2", false, 95.38619f},
        {OT::COPPER_ROCK, {IT::HAMMER}, {}, 4, 51, 9, {{IT::COPPER_ORE, 11}}, {SkillType::MINING, 72},
         {{IT::HAMMER, 4}}, kDaneben, "🟠 Kupfererz +11", false, 207.10254f},
        {OT::SILVER_ROCK, {IT::BRASS_HAMMER}, {}, 4, 52, 6, {{IT::SILVER_ORE, 15}}, {SkillType::MINING, 168},
         {{IT::BRASS_HAMMER, 6}}, nullptr, "⚪ Silbererz +15", false, 277.76349f},
        {OT::GOLD_ROCK, {IT::BRASS_PICKAXE}, {}, 4, 53, 9, {{IT::GOLD_ORE, 12}}, {SkillType::MINING, 340},
         {{IT::BRASS_PICKAXE, 8}}, kDaneben, "🟡 Golderz +12", false, 493.36118f},
        {OT::BUSH, {IT::SCYTHE}, {}, 4, 61, 4, {{IT::BERRY, 10}, {IT::FIBER, 2}}, {SkillType::GATHERING, 33},
         {{IT::SCYTHE, 3}}, kDaneben, "🫐 Beeren +10 ✂  Fasern +2", false, 90.10637f},
        {OT::BUSH, {}, {}, 4, 62, 4, {{IT::BERRY, 8}, {IT::FIBER, 3}}, {SkillType::GATHERING, 27}, {}, kDaneben,
         "🫐 Beeren +8  Fasern +3", false, 98.72830f},
        {OT::WILD_WHEAT, {IT::SCYTHE}, {}, 4, 71, 1, {{IT::WHEAT, 3}, {IT::SEED_WHEAT, 1}}, {SkillType::GATHERING, 7},
         {{IT::SCYTHE, 1}}, nullptr, "🌾 Weizen +3 ✂  Weizensamen +1", false, 192.08282f},
        {OT::WILD_CARROT, {}, {}, 4, 72, 2, {{IT::CARROT, 1}}, {SkillType::GATHERING, 5}, {},
         "Sense fehlt! ✂ Daneben!", "🥕 Karotte +1", false, 244.19551f},
        {OT::WILD_POTATO, {IT::GOLD_HOE}, {}, 4, 73, 1, {{IT::POTATO, 2}, {IT::SEED_POTATO, 1}},
         {SkillType::GATHERING, 7}, {{IT::GOLD_HOE, 1}}, nullptr, "🥔 Kartoffel +2 ✂  Saatkartoffel +1", false,
         252.94762f},
        {OT::WILD_WHEAT, {IT::COPPER_SCYTHE}, {}, 4, 74, 1, {{IT::WHEAT, 3}}, {SkillType::GATHERING, 7}, {}, nullptr,
         "🌾 Weizen +3 ✂", false, 291.78755f},
        {OT::MUSHROOM_AMANITA, {}, {}, 4, 81, 1, {{IT::MUSHROOM_AMANITA, 2}}, {SkillType::GATHERING, 2}, {}, nullptr,
         "🍄 Fliegenpilz +2", false, 220.90186f},
        {OT::MUSHROOM_BOLETE, {IT::SCYTHE}, {}, 4, 82, 1, {{IT::MUSHROOM_BOLETE, 2}}, {SkillType::GATHERING, 2}, {},
         nullptr, "🍄 Steinpilz +2", false, 256.70769f},
        {OT::MUSHROOM_CHANTERELLE, {}, {}, 4, 83, 1, {{IT::MUSHROOM_CHANTERELLE, 1}}, {SkillType::GATHERING, 2}, {},
         nullptr, "🍄 Pfifferling +1", false, 262.05450f},
        {OT::FLOWER_RED, {IT::HOE}, {}, 4, 91, 1, {{IT::FIBER, 1}, {IT::FLOWER_SEED, 1}}, {SkillType::GATHERING, 3},
         {{IT::HOE, 1}}, nullptr, "Fasern +1 ✂  Blumensamen +1", false, 148.68484f},
        {OT::FLOWER_BLUE, {}, {}, 4, 92, 1, {{IT::FIBER, 1}}, {SkillType::GATHERING, 2}, {}, nullptr, "Fasern +1",
         false, 167.31489f},
    };
    for (Row const& row : rows) {
        std::string const what = std::string(game::objectTypeId(row.kind)) + " seed " + std::to_string(row.seed);
        SCOPED_TRACE(what);
        world().objects.clear();
        world().objects.respawnQueue.clear();
        player().inventory.clear();
        player().hotbar.fill(game::kNoItem);
        player().toolDurability.clear();
        player().skills = game::Skills{};
        int slot = 0;
        for (ItemType t : row.hotbar) give(t, slot++);
        for (ItemType t : row.backpack) give(t, -1);
        std::map<ItemType, int> const before = player().inventory;
        WorldObject* object = put(row.kind, row.stage);
        core::rng().engine().seed(row.seed);
        auto g = start();
        Banners shown;
        EXPECT_EQ(swingToTheEnd(g, &shown), row.swings);

        std::map<ItemType, int> gained;
        for (auto const& [item, n] : player().inventory) {
            auto it = before.find(item);
            int const d = n - (it == before.end() ? 0 : it->second);
            if (d != 0) gained[item] = d;
        }
        EXPECT_EQ(gained, row.gained);
        EXPECT_EQ(player().skills.get(row.xp.first).xp, row.xp.second);
        for (int k = 0; k < game::kSkillCount; ++k) {
            if (static_cast<SkillType>(k) == row.xp.first) continue;
            EXPECT_EQ(player().skills.get(static_cast<SkillType>(k)).xp, 0) << "skill " << k;
        }
        std::map<ItemType, int> wornNow;
        for (ItemType t : row.hotbar)
            if (worn(t) > 0) wornNow[t] = worn(t);
        for (ItemType t : row.backpack) EXPECT_EQ(worn(t), 0);
        EXPECT_EQ(wornNow, row.worn);

        // Trees, rocks and bushes tell their last level-up with the final
        // banner; none of the single-swing picks here rises a level.
        std::string const levelUp = game::Skills{}.addXp(row.xp.first, row.xp.second);
        bool const multiSwing = game::objectMaxHealth(row.kind) > 1;
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back(),
                  (std::pair<std::string, std::uint32_t>{
                      row.banner + (multiSwing && !levelUp.empty() ? "\n🌟 " + levelUp : std::string()), kInfo}));
        for (std::size_t i = 0; i + 1 < shown.size(); ++i)
            EXPECT_EQ(shown[i], (std::pair<std::string, std::uint32_t>{row.missText ? row.missText : "?", kInfo}));

        if (row.falls) {
            ASSERT_EQ(world().objects.objectAt(kX, kY), object);
            EXPECT_TRUE(object->falling);
            EXPECT_EQ(object->hitsLeft, 0);
        } else if (row.respawn > 0) {
            EXPECT_EQ(world().objects.objectAt(kX, kY), nullptr);
        } else {
            ASSERT_EQ(world().objects.objectAt(kX, kY), object) << "left standing";
            EXPECT_FALSE(object->falling);
        }
        if (row.respawn > 0) {
            ASSERT_EQ(world().objects.respawnQueue.size(), 1u);
            EXPECT_EQ(world().objects.respawnQueue[0].type, row.kind);
            EXPECT_NEAR(world().objects.respawnQueue[0].secondsLeft, row.respawn, 1e-3f);
        } else {
            EXPECT_TRUE(world().objects.respawnQueue.empty());
        }
    }
}

}  // namespace

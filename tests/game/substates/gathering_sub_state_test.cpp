// The gathering activity: its swings timed as the hotbar is now, the
// player's pose, the end on a vanished target, and each swing's outcome
// (decided by the gathering rules, tested with the model) played: sounds,
// the miss on the bar, the end. Random draws come from the shared
// generator, reseeded per case.
#include "game/substates/gathering_sub_state.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/rng.h"
#include "game/items/item_type.h"
#include "game/states/play_screen_probes.h"
#include "game/view/game_view.h"
#include "game/world/world.h"

namespace {

using game::FaceDir;
using game::GatheringSubState;
using game::ItemType;
using game::ObjectType;
using game::SkillType;
using game::WorldObject;

constexpr int kX = 11;  // the object's tile, right of the player on (10, 10)
constexpr int kY = 10;

using Banners = std::vector<std::pair<std::string, std::uint32_t>>;

// The player stands on (10, 10) of a bare 32 x 32 world with an empty
// hotbar and backpack; the object stands on (11, 10).
struct GatheringTest : ::testing::Test {
    game::GameView view;

    void SetUp() override {
        view.onResize(1280.0f, 768.0f);
        view.world = std::make_unique<game::World>(32, 32, view.tileSize, game::World::BareGround{});
        placePlayer(10, 10);
        player().inventory.clear();
        player().hotbar.fill(game::kNoItem);
        game::SoundManagerProbe::holdStill(view.soundManager);
        view.hud.banners.clear();
        view.particles.clear();
    }

    game::Player& player() { return *view.player; }
    game::World& world() { return *view.world; }
    void placePlayer(int x, int y) {
        player().tileX = x;
        player().tileY = y;
        player().pixelX = static_cast<float>(x * view.tileSize);
        player().pixelY = static_cast<float>(y * view.tileSize);
    }
    WorldObject* put(ObjectType kind, int stage = 4) { return world().objects.add(kind, kX, kY, stage); }
    std::unique_ptr<GatheringSubState> start() { return std::make_unique<GatheringSubState>(view, kX, kY); }
    // One of the tool in the backpack and, for a slot of 0 or more, in that
    // hotbar slot.
    void give(ItemType tool, int slot) {
        player().addItem(tool, 1);
        if (slot >= 0) player().hotbar[static_cast<std::size_t>(slot)] = tool;
    }
    // Banners shown since the last call.
    Banners drain() {
        Banners out;
        for (auto const& b : view.hud.banners) out.emplace_back(b.text, b.colour);
        view.hud.banners.clear();
        return out;
    }
    std::vector<std::string> sounds() { return game::SoundManagerProbe::playing(view.soundManager); }
};


// The swing's length is asked anew each frame, so the time already spent
// counts toward the new length.
TEST_F(GatheringTest, TakingTheAxeOffTheHotbarLengthensTheRunningSwingAtOnce) {
    give(ItemType::AXE, 0);
    put(ObjectType::TREE);
    core::rng().engine().seed(5);
    auto g = start();
    g->update(0.5f);
    EXPECT_EQ(player().itemCount(ItemType::WOOD), 0);
    player().hotbar[0] = game::kNoItem;
    g->update(0.3f);  // 0.8 s: past the 0.7 with an axe, short of the 1.3 without
    EXPECT_FLOAT_EQ(g->swingTime, 0.8f);
    EXPECT_TRUE(drain().empty());
    EXPECT_EQ(player().itemCount(ItemType::WOOD), 0);
    g->update(0.5f);  // 1.3 s
    EXPECT_EQ(g->swingTime, 0.0f);
    EXPECT_FALSE(g->isDone());
    bool const missed = !drain().empty();
    EXPECT_NE(player().itemCount(ItemType::WOOD) > 0, missed) << "the swing ended in a hit or a miss";
}




// The shown pose: tool swings face the object and set the swing; plants
// picked low dip the figure once per swing; anything else stands still.
TEST_F(GatheringTest, ThePlayersPoseFollowsTheKindAndTheTool) {
    float const s = static_cast<float>(view.tileSize);
    float const pi = std::numbers::pi_v<float>;
    struct Case {
        char const* what;
        ObjectType kind;
        ItemType tool;
        int objectX;
        int swing;
        FaceDir facing;  // after the frame; the player faced UP before
        float bobAtQuarter;
    };
    float const dip = std::sin(0.25f * pi) * 1.6f * s * 0.0625f;
    using IT = ItemType;
    using OT = ObjectType;
    Case const cases[] = {
        {"tree, axe, object to the right", OT::TREE, IT::AXE, kX, 0, FaceDir::RIGHT, 0},
        {"oak, axe, object to the left", OT::OAK_TREE, IT::GOLD_AXE, 9, 0, FaceDir::LEFT, 0},
        {"tree on the player's own column", OT::TREE, IT::AXE, 10, 0, FaceDir::RIGHT, 0},
        {"tree without an axe", OT::TREE, game::kNoItem, kX, -1, FaceDir::UP, 0},
        {"rock, pickaxe", OT::ROCK, IT::PICKAXE, 9, 1, FaceDir::LEFT, 0},
        {"gold rock, hammer", OT::GOLD_ROCK, IT::HAMMER, kX, 1, FaceDir::RIGHT, 0},
        {"bush, hoe", OT::BUSH, IT::HOE, kX, 2, FaceDir::RIGHT, 0},
        {"wild wheat, scythe", OT::WILD_WHEAT, IT::SCYTHE, 9, 2, FaceDir::LEFT, 0},
        {"wild wheat by hand", OT::WILD_WHEAT, game::kNoItem, kX, -1, FaceDir::UP, 0},
        {"wild carrot, scythe", OT::WILD_CARROT, IT::SCYTHE, kX, -1, FaceDir::UP, dip},
        {"wild potato", OT::WILD_POTATO, game::kNoItem, kX, -1, FaceDir::UP, dip},
        {"mushroom", OT::MUSHROOM_CHANTERELLE, game::kNoItem, kX, -1, FaceDir::UP, dip},
        {"flower, scythe", OT::FLOWER_BLUE, IT::SCYTHE, 9, -1, FaceDir::UP, dip},
        {"bush by hand", OT::BUSH, game::kNoItem, kX, -1, FaceDir::UP, 0},
    };
    for (Case const& c : cases) {
        world().objects.clear();
        player().inventory.clear();
        player().hotbar.fill(game::kNoItem);
        if (c.tool != game::kNoItem) give(c.tool, 4);
        world().objects.add(c.kind, c.objectX, 9);
        player().faceDir = FaceDir::UP;
        player().swingTool = 7;
        player().bobOffset = 5.0f;
        GatheringSubState g(view, c.objectX, 9);
        float const duration = g.gatherDuration();
        g.update(0.25f * duration);  // progress 0 in this frame
        g.update(0.01f);             // progress 0.25
        EXPECT_EQ(player().swingTool, c.swing) << c.what;
        EXPECT_EQ(player().faceDir, c.facing) << c.what;
        EXPECT_NEAR(player().bobOffset, c.bobAtQuarter, 1e-3f) << c.what;
        if (c.swing >= 0) {
            EXPECT_NEAR(player().swingProgress, 0.25f, 1e-5f) << c.what;
        }
    }

    // Leaving lowers the tool and straightens the figure, nothing else.
    world().objects.clear();
    give(ItemType::AXE, 0);
    put(ObjectType::TREE);
    GatheringSubState g(view, kX, kY);
    g.update(0.35f);
    g.update(0.01f);
    player().bobOffset = 3.0f;
    g.onExit();
    EXPECT_EQ(player().swingTool, -1);
    EXPECT_EQ(player().bobOffset, 0.0f);
    EXPECT_EQ(player().faceDir, FaceDir::RIGHT);
    EXPECT_NEAR(player().swingProgress, 0.5f, 1e-5f);
}

// The outcome of each swing is acted on: its sounds through the sound
// manager, a miss on the bar, the activity's end.
TEST_F(GatheringTest, EachSwingsOutcomeIsPlayed) {
    EXPECT_FLOAT_EQ(start()->gatherDuration(), 1.2f) << "no object";
    give(ItemType::PICKAXE, 0);
    player().skills.get(SkillType::MINING).xp = 20 * 100 * 100;  // level 100: no misses
    put(ObjectType::ROCK)->hitsLeft = 2;
    auto g = start();
    EXPECT_FLOAT_EQ(g->gatherDuration(), 0.75f);
    g->update(10.0f);
    EXPECT_EQ(sounds(), std::vector<std::string>{"rock_hit"});
    EXPECT_FALSE(g->isDone());
    game::SoundManagerProbe::silence(view.soundManager);
    g->update(10.0f);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"rock_hit", "complete"}));
    EXPECT_TRUE(g->isDone());
    EXPECT_EQ(world().objects.objectAt(kX, kY), nullptr);

    // A copper rock refuses the bare hand: the miss shows on the bar.
    world().objects.clear();
    player().hotbar.fill(game::kNoItem);
    player().inventory.clear();
    put(ObjectType::COPPER_ROCK);
    game::SoundManagerProbe::silence(view.soundManager);
    auto refused = start();
    refused->update(10.0f);
    EXPECT_EQ(sounds(), std::vector<std::string>{"miss"});
    EXPECT_FLOAT_EQ(refused->missFlash, 0.6f);
    EXPECT_FALSE(refused->isDone());
    refused->update(0.5f);
    EXPECT_FLOAT_EQ(refused->missFlash, 0.1f);
    EXPECT_EQ(refused->progress.refusals, 1);
}

TEST_F(GatheringTest, AVanishedOrFallingTargetEndsTheActivitySilently) {
    give(ItemType::AXE, 0);
    WorldObject* tree = put(ObjectType::TREE);
    auto g = start();
    g->update(0.3f);
    world().objects.remove(tree);
    g->update(0.5f);
    EXPECT_TRUE(g->isDone());
    EXPECT_TRUE(drain().empty());
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(player().itemCount(ItemType::WOOD), 0);
    g->update(5.0f);  // nothing happens once done

    WorldObject* other = put(ObjectType::TREE);
    auto h = start();
    h->update(0.3f);
    other->triggerFall(1.0f);
    h->update(5.0f);
    EXPECT_TRUE(h->isDone());
    EXPECT_TRUE(drain().empty());
    EXPECT_EQ(player().itemCount(ItemType::WOOD), 0);
}







}  // namespace

// The play screen runs the rabbits and the wild chickens every frame, also
// under a panel: a trapped rabbit gives its hunting experience, caught
// chickens go into the backpack.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/items/item_type.h"
#include "game/skills.h"
#include "game/states/playing_state.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "game/world/world.h"
#include "play_screen_probes.h"
#include "support/temp_home.h"

namespace {

using game::ChickenColor;
using game::ItemType;
using game::SkillType;

// Checks that catching animals still pays out while a pause panel covers the running game. The
// fixture builds a bare world and a play screen, silences the sound and runs one frame so that the
// screen is active before the test pushes its panel. The test then places each animal where it
// will be caught, runs a single frame and compares experience, backpack, message log and
// achievement with their values before it. A second frame shows that nothing is paid twice.
constexpr float kFrame = 1.0f / 60.0f;

// A running play screen over a bare grass world of 64 x 64 tiles, the player
// on (20, 20).
struct PlayCrittersTest : ::testing::Test {
    game::GameView view{testsupport::makeTempDir("data"), nullptr};

    void SetUp() override {
        view.onResize(1280, 720);
        view.resetWorld();
        view.world = std::make_unique<game::World>(64, 64, view.tileSize, game::World::BareGround{});
        game::Player& p = *view.player;
        p.tileX = p.tileY = 20;
        p.pixelX = p.pixelY = static_cast<float>(20 * view.tileSize);
        view.states.replaceAll(game::makePlayingState(view));
        // Must come before the first update, which enters the play screen.
        game::SoundManagerProbe::holdStill(view.soundManager);
        view.update(kFrame);
    }
    game::World& world() { return *view.world; }
    game::Player& player() { return *view.player; }
    float px(int tile) const { return static_cast<float>(tile * view.tileSize); }
    // Text and colour must both match, so the same words logged in another colour are not counted.
    int banners(std::string const& text, std::uint32_t colour) const {
        return static_cast<int>(std::count_if(view.hud.log.entries.begin(), view.hud.log.entries.end(),
                                              [&](auto const& e) { return e.text == text && e.colour == colour; }));
    }
};

TEST_F(PlayCrittersTest, TrappedRabbitsAndCaughtChickensCountAlsoUnderAPanel) {
    view.states.push(game::makePausedState(view));
    game::WorldObject* trap = world().objects.add(game::ObjectType::TRAP, 40, 40);
    // The rabbit starts on the trap's own tile, so one frame is enough to trigger it.
    world().critters.rabbits.emplace_back(px(40), px(40), world().surroundings());
    // A timer this long keeps new rabbits from spawning and disturbing the counts.
    world().critters.rabbitSpawnTimer = 1e9f;
    player().skills.get(SkillType::HUNTING).xp = 20 * 120 * 120;  // every rabbit caught
    // Read after the skill is raised to 288000, so the later check measures just the 25 gained by
    // the catch.
    int const huntingXp = player().skills.get(SkillType::HUNTING).xp;
    ChickenColor const colours[] = {ChickenColor::WHITE, ChickenColor::RED, ChickenColor::BLACK, ChickenColor::GOLDEN};
    for (ChickenColor c : colours) {
        world().critters.wildChickens.emplace_back(20, 20, c, world().surroundings(), false);
        // Keeps the chicken on the player's tile (20, 20) during the frames that follow.
        world().critters.wildChickens.back().moveTimer = 100.0f;
    }
    world().critters.wildChickenSpawnTimer = 1e9f;
    // Without this check, an achievement already unlocked would let the later one pass.
    EXPECT_FALSE(view.achievements.isUnlocked("golden_chicken"));
    view.update(kFrame);
    EXPECT_TRUE(trap->triggered);
    EXPECT_EQ(player().skills.get(SkillType::HUNTING).xp, huntingXp + 25);
    for (ItemType item : {ItemType::CHICKEN_WHITE, ItemType::CHICKEN_RED, ItemType::CHICKEN_BLACK,
                          ItemType::CHICKEN_GOLDEN}) {
        EXPECT_EQ(player().itemCount(item), 1) << static_cast<int>(item);
        EXPECT_EQ(banners(std::string(game::itemInfo(item).icon) + " " + game::itemName(item) + " gefangen!", 0xffffc850u), 1)
            << static_cast<int>(item);
    }
    EXPECT_TRUE(view.achievements.isUnlocked("golden_chicken"));
    view.update(kFrame);
    EXPECT_TRUE(world().critters.wildChickens.empty());
    EXPECT_EQ(player().itemCount(ItemType::CHICKEN_WHITE), 1) << "each one once";
}

}  // namespace

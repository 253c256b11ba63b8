// The windmill's rules: loading wheat, collecting flour, and how the wind
// reads on the panel.
#include "game/windmill_rules.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/game_model.h"
#include "game/world/world.h"
#include "game/world/world_object.h"
#include "i18n/i18n.h"
#include "support/outcome_sounds.h"
#include "support/temp_home.h"

namespace {

using game::ItemType;

// Gives each test a fresh model holding one windmill on bare ground, with an empty inventory and
// no banners left over. GoogleTest builds a new fixture per test, so changes to the mill or player
// stay within one test.
struct WindmillRulesTest : ::testing::Test {
    game::GameModel model{testsupport::makeTempDir("mill")};
    // Not owned: it points into the world's objects and is valid only as long as that world is.
    game::WorldObject* mill = nullptr;

    void SetUp() override {
        model.resetWorld();
        // Must come before the mill is added, since assigning a new world destroys the previous
        // one and everything in it.
        model.world = std::make_unique<game::World>(16, 16, model.tileSize, game::World::BareGround{});
        model.player->inventory.clear();
        model.hud.reset();
        mill = model.world->objects.add(game::ObjectType::WINDMILL, 5, 6);
        // A fatal failure in SetUp keeps the test body from running, so the tests can dereference
        // the mill unchecked.
        ASSERT_NE(mill, nullptr);
    }
    game::Player& player() { return *model.player; }
    struct Banner {
        std::string text;
        std::uint32_t colour;
        bool operator==(Banner const&) const = default;
    };
    // Copies only text and colour out of the HUD, in order, so that a test can compare whole lists
    // and notice an extra banner.
    std::vector<Banner> banners() const {
        std::vector<Banner> out;
        for (auto const& b : model.hud.banners) out.push_back({b.text, b.colour});
        return out;
    }
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Banner's namespace. It
// makes a failed comparison print the text and hex colour instead of raw bytes.
void PrintTo(WindmillRulesTest::Banner const& b, std::ostream* os) { *os << b.text << " " << std::hex << b.colour; }

TEST_F(WindmillRulesTest, LoadingMovesTheLeastOfAskedHeldAndFreeRoom) {
    // The free room in the cases below is counted from this capacity: 47 stored leaves 3.
    ASSERT_EQ(mill->windmillCapacity(), 50);
    struct Case {
        char const* what;
        int held, stored, n;
        int heldAfter, storedAfter;
        std::vector<Banner> banners;
        std::vector<std::string> sounds;
    };
    // The amount moved is the smallest of three numbers. In the first case min(10, 4, 30) = 4, so
    // 0 remain held and 20 + 4 = 24 are stored. With neither wheat nor room, the message about
    // missing wheat wins.
    std::vector<Case> const cases = {
        {"+10 with 4 held and 30 free", 4, 20, 10, 0, 24, {{"🌾 +4 Weizen eingefüllt", 0xffdcc83cu}}, {"item_place"}},
        {"MAX with 25 held and 3 free", 25, 47, 50, 22, 50, {{"🌾 +3 Weizen eingefüllt", 0xffdcc83cu}}, {"item_place"}},
        {"+1", 7, 0, 1, 6, 1, {{"🌾 +1 Weizen eingefüllt", 0xffdcc83cu}}, {"item_place"}},
        {"none held and full: no wheat comes first", 0, 50, 10, 0, 50, {{"Kein Weizen im Rucksack!", 0xffffe650u}}, {}},
        {"none held", 0, 0, 1, 0, 0, {{"Kein Weizen im Rucksack!", 0xffffe650u}}, {}},
        {"full", 12, 50, 50, 12, 50, {{"Mühle voll!", 0xffffe650u}}, {}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        // The model is shared by all cases, so inventory, store and banners are set anew before
        // each call.
        player().inventory.clear();
        if (c.held > 0) player().addItem(ItemType::WHEAT, c.held);
        mill->wheatStored = c.stored;
        model.hud.reset();
        game::RuleOutcome const outcome = game::loadWindmill(model, *mill, c.n);
        EXPECT_EQ(player().itemCount(ItemType::WHEAT), c.heldAfter);
        EXPECT_EQ(mill->wheatStored, c.storedAfter);
        EXPECT_EQ(banners(), c.banners);
        EXPECT_EQ(testsupport::soundNames(outcome), c.sounds);
        EXPECT_FALSE(outcome.screen.wanted());
    }
}

TEST_F(WindmillRulesTest, CollectingTakesAllTheFlourOrSaysThereIsNone) {
    mill->flourStored = 0;
    game::RuleOutcome outcome = game::collectFlour(model, *mill);
    EXPECT_EQ(player().itemCount(ItemType::FLOUR), 0);
    EXPECT_EQ(banners(), (std::vector<Banner>{{"Noch kein Mehl bereit", 0xffffe650u}}));
    EXPECT_TRUE(testsupport::soundNames(outcome).empty());

    model.hud.reset();
    // Two flour are held beforehand to show that collecting adds to the stock: 2 + 17 = 19, while
    // the banner names only the 17.
    player().addItem(ItemType::FLOUR, 2);
    mill->flourStored = 17;
    outcome = game::collectFlour(model, *mill);
    EXPECT_EQ(player().itemCount(ItemType::FLOUR), 19);
    EXPECT_EQ(mill->flourStored, 0);
    EXPECT_EQ(banners(), (std::vector<Banner>{{"🍞 +17 Mehl eingesammelt!", 0xfff5e6beu}}));
    EXPECT_EQ(testsupport::soundNames(outcome), std::vector<std::string>{"farm_harvest"});
}

TEST(WindReadingTest, LabelFactorAndSecondsPerFlour) {
    game::WorldObject mill(game::ObjectType::WINDMILL, 0, 0);
    struct Case {
        float strength;
        char const* label;
        char const* factor;  // as the panel writes it
        int level;
        int seconds;
    };
    // The factors fit 0.4 + 1.75 x strength, and the base time drops half a second per level from
    // 30 s, giving 25 s at level 11. Seconds are cut off, not rounded: 30 / 2.15 = 13.95 gives 13.
    // The pair 0.149 and 0.15 shows that a label's lower bound belongs to it.
    Case const cases[] = {
        {0.0f, "Windstille", "0,4", 1, 75},  // 30 s / 0.4
        {0.149f, "Windstille", "0,7", 1, 45},   // 30 / 0.66075
        {0.15f, "Leichter Wind", "0,7", 1, 45},  // 30 / 0.6625
        {0.45f, "Frischer Wind", "1,2", 11, 21},  // 25 / 1.1875
        {0.8f, "Starker Wind", "1,8", 20, 11},    // 20.5 / 1.8
        {1.0f, "Starker Wind", "2,2", 1, 13},     // factor 2.15
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.strength);
        mill.windmillLevel = c.level;
        EXPECT_EQ(game::windLabel(c.strength), c.label);
        EXPECT_EQ(i18n::formatFloat1(game::windmillWindFactor(c.strength)), c.factor);
        EXPECT_EQ(game::secondsPerFlour(mill, c.strength), c.seconds);
    }
    // The panel's text has one decimal and shows 2,2 here, so the unrounded factor is checked
    // separately.
    EXPECT_FLOAT_EQ(game::windmillWindFactor(1.0f), 2.15f);
}

}  // namespace

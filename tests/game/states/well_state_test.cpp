// The well's panel at 1280 x 720: where it lies and what it draws, the move
// button refused while a sprinkler would be left without a well, the move
// itself, the close button, and a well that leaves the world.
#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/states/building_state.h"
#include "game/states/states.h"
#include "game/world/world.h"
#include "game/world/world_object.h"
#include "i18n/i18n.h"
#include "panel_screen_fixture.h"

namespace {

using game::ObjectType;
using game::WorldObject;

constexpr int kW = screentest::kPanelW, kH = screentest::kPanelH;
constexpr std::uint32_t kFill = 0xff10161eu;
constexpr std::uint32_t kBorder = 0xff508cc8u;
constexpr std::uint32_t kMoveColour = 0xff1c4182u;  // the panel's move button
constexpr std::uint32_t kActiveLine = 0xff64b4f0u;

struct Box {
    int x0 = kW, y0 = kH, x1 = -1, y1 = -1;  // inclusive
    void take(int x, int y) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }
    bool found() const { return x1 >= 0; }
};

// A bare 60 x 40 world with the well on (20, 20).
struct WellScreenTest : screentest::PanelScreenTest {
    WorldObject* well = nullptr;

    void SetUp() override {
        PanelScreenTest::SetUp();
        i18n::setLanguage("de");
        view.world = std::make_unique<game::World>(60, 40, view.tileSize, game::World::BareGround{});
        well = view.world->objects.add(ObjectType::WELL, 20, 20);
    }

    std::vector<std::uint32_t> open(char const* keepAs = nullptr) {
        view.states.push(game::makeWellState(view, well));
        return draw(keepAs);
    }
    static Box boxOf(std::vector<std::uint32_t> const& px, std::uint32_t colour, int y0, int y1) {
        Box b;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < kW; ++x)
                if (gfxtest::at(px, kW, x, y) == colour) b.take(x, y);
        return b;
    }
    // Draws the panel and taps the middle of its move button.
    void tapMove() {
        Box const move = boxOf(draw(), kMoveColour, 144, 250);
        ASSERT_TRUE(move.found());
        sounds();  // only what the tap starts counts
        tap(static_cast<float>(move.x0 + move.x1) / 2.0f, static_cast<float>(move.y0 + move.y1) / 2.0f);
    }
};

TEST_F(WellScreenTest, ThePanelLiesCentredWithItsThreeLinesAndTheMoveButton) {
    std::vector<std::uint32_t> const px = open("well_panel");
    ASSERT_FALSE(px.empty());
    EXPECT_EQ(top(), "Well");
    EXPECT_TRUE(sounds().empty()) << "it opens silently";
    // 640 x 432 at (320, 144): the border on its edges, the fill inside, the
    // dim of alpha 120 outside.
    Box const border = boxOf(px, kBorder, 0, kH);
    EXPECT_EQ(border.x0, 320);
    EXPECT_EQ(border.y0, 144);
    EXPECT_EQ(border.x1, 959);
    EXPECT_EQ(border.y1, 575);
    EXPECT_EQ(gfxtest::at(px, kW, 330, 560), kFill);
    EXPECT_LE(gfxtest::channelDiff(gfxtest::at(px, kW, 300, 300), gfxtest::over(0x78000000u, screentest::kGrey)), 1);
    // The first line's colour sits in a band centred on the panel's middle.
    Box const active = boxOf(px, kActiveLine, 144, 576);
    ASSERT_TRUE(active.found());
    EXPECT_NEAR((active.x0 + active.x1) / 2.0, 640.0, 40.0);
    EXPECT_GT(active.y0, 200);
    EXPECT_TRUE(boxOf(px, kMoveColour, 144, 250).found());
}

TEST_F(WellScreenTest, TheMoveGoesToThePlacementModeUnlessASprinklerWouldBeLeftDry) {
    struct Case {
        char const* what;
        int otherWellX;  // a second well on row 20; 0 for none
        bool withSprinkler;
        bool moves;
    };
    // The sprinkler on (30, 20) is ten steps from the well.
    Case const cases[] = {
        {"no sprinkler near", 0, false, true},
        {"the only well", 0, true, false},
        {"another well ten steps from the sprinkler", 40, true, true},
        {"another well eleven steps from the sprinkler", 41, true, false},
    };
    for (Case const& c : cases) {
        view.world->objects.removeIf([this](WorldObject const& o) { return &o != well; });
        if (c.withSprinkler) view.world->objects.add(ObjectType::SPRINKLER, 30, 20);
        if (c.otherWellX) view.world->objects.add(ObjectType::WELL, c.otherWellX, 20);
        view.hud.log.entries.clear();
        open();
        tapMove();
        if (c.moves) {
            auto const* placing = dynamic_cast<game::BuildingScreen const*>(view.states.top());
            ASSERT_NE(placing, nullptr) << c.what;
            EXPECT_EQ(placing->objectType(), ObjectType::WELL) << c.what;
            EXPECT_EQ(placing->movedId(), well->id()) << c.what;
            EXPECT_TRUE(placing->buildCost().empty()) << c.what;
            EXPECT_FALSE(placing->takenFromStock()) << c.what;
            EXPECT_TRUE(view.hud.log.entries.empty()) << c.what;
            // The panel went first: leaving the placement lands below it.
            view.onKeyDown(input::kKeyEscape);
            view.update(0.0f);
        } else {
            EXPECT_EQ(top(), "Well") << c.what;
            ASSERT_EQ(view.hud.log.entries.size(), 1u) << c.what;
            EXPECT_EQ(view.hud.log.entries.back().text,
                      "⚠ 1 Sprinkler bräuchte(n) diesen Brunnen — erst einen zweiten Brunnen bauen!")
                << c.what;
            EXPECT_EQ(sounds(), std::vector<std::string>{"ui_close"}) << c.what;
            view.states.pop();
            view.update(0.0f);
        }
        EXPECT_EQ(top(), "Below") << c.what;
    }
}

TEST_F(WellScreenTest, TheCloseButtonClosesAndAWellThatLeftTakesThePanelWithIt) {
    std::vector<std::uint32_t> const px = open();
    // The close square is the last thing right of the move button.
    Box const move = boxOf(px, kMoveColour, 144, 250);
    ASSERT_TRUE(move.found());
    Box const close = boxOf(px, 0xff2d3748u, move.y0, move.y1 + 1);
    ASSERT_TRUE(close.found());
    EXPECT_GT(close.x0, move.x1);
    tap(static_cast<float>(close.x0 + close.x1) / 2.0f, static_cast<float>(close.y0 + close.y1) / 2.0f);
    view.update(0.0f);
    EXPECT_EQ(top(), "Below");
    EXPECT_EQ(sounds(), std::vector<std::string>{"ui_close"});

    open();
    view.world->objects.remove(well);
    view.update(0.0f);
    EXPECT_EQ(top(), "Below");
}

}  // namespace

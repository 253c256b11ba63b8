// The teleporter's panel at 1280 x 720 over a bare 32 x 32 world whose
// village portal stands on (13, 18): its layout and looks, the jump, the
// move into the placement mode and back out of it, and closing.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/items/item_type.h"
#include "game/player.h"
#include "game/states/building_state.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "game/world/world.h"
#include "game/world/world_object.h"
#include "gfx/gfx_test_env.h"
#include "gfx/input.h"
#include "i18n/i18n.h"
#include "panel_screen_fixture.h"
#include "play_screen_probes.h"
#include "screen_shots.h"

namespace {

using game::ItemType;
using game::ObjectType;

// The panel is 704 x 453.6 at (288, 133.2); its buttons 295.68 x 98.56 at
// (333.76, 229.2) and (650.56, 229.2).
constexpr float kMoveX = 333.76f, kJumpX = 650.56f, kButtonsY = 229.2f, kButtonW = 295.68f, kButtonH = 98.56f;

// Puts a known world under the panel for each test. portal and the pointers the tests get from
// objects.add are borrowed from that world and must not be used after the object is removed.
struct TeleporterScreenTest : screentest::PanelScreenTest {
    game::WorldObject* portal = nullptr;

    void SetUp() override {
        // The base has to set up first, since the lines below replace parts of the view it
        // prepares. German is chosen because the banners are compared word for word, and the empty
        // inventory lets coins be counted from zero.
        PanelScreenTest::SetUp();
        i18n::setLanguage("de");
        view.world = std::make_unique<game::World>(32, 32, view.tileSize, game::World::BareGround{});
        portal = view.world->objects.add(ObjectType::TELEPORTER, 13, 18);
        player().inventory.clear();
    }
    std::string lastBanner() const { return view.hud.banners.empty() ? "" : view.hud.banners.back().text; }
    // Draws one frame and then drops the opening sound, so that sounds() later reports only what
    // the test itself caused.
    std::vector<std::uint32_t> open(game::WorldObject* teleporter, char const* keepAs = nullptr) {
        view.states.push(game::makeTeleporterState(view, teleporter));
        std::vector<std::uint32_t> px = draw(keepAs);
        game::SoundManagerProbe::silence(view.soundManager);
        return px;
    }
    // Both taps land 8 pixels above the lower edge, this one in the middle at (481.6, 319.76) and
    // the jump's 10 pixels from the left edge. The whole button has to react, not just its label.
    void tapMove() { tap(kMoveX + kButtonW / 2.0f, kButtonsY + kButtonH - 8.0f); }
    void tapJump() { tap(kJumpX + 10.0f, kButtonsY + kButtonH - 8.0f); }
};

TEST_F(TeleporterScreenTest, OnTheVillagePortalTheMoveButtonIsGreyAndRefuses) {
    // Pushed by hand and not through open(), which would drop the ui_open sound checked next.
    view.states.push(game::makeTeleporterState(view, portal));
    EXPECT_EQ(sounds(), std::vector<std::string>{"ui_open"});
    std::vector<std::uint32_t> px = draw();
    game::SoundManagerProbe::silence(view.soundManager);
    EXPECT_EQ(top(), "Teleporter");
    EXPECT_EQ(at(px, 300.0f, 500.0f), 0xff140f1eu) << "the body";
    // x = 289 is just inside the panel's left edge at 288, while 285 below lies outside it, where
    // the veil darkens the screen beneath. The tolerance of 2 allows for rounding in the blending.
    EXPECT_EQ(at(px, 289.0f, 300.0f), 0xff643cb4u) << "the frame";
    EXPECT_LE(gfxtest::channelDiff(at(px, 285.0f, 300.0f), gfxtest::over(0x96000000u, screentest::kGrey)), 2)
        << "the veil";
    // Two opposite corners, 4 pixels in, show that the colour fills the button without hitting its
    // label.
    EXPECT_EQ(at(px, kMoveX + 4.0f, kButtonsY + 4.0f), 0xff23282du);
    EXPECT_EQ(at(px, kMoveX + kButtonW - 4.0f, kButtonsY + kButtonH - 4.0f), 0xff23282du);
    // The gap runs from 629.44 to 650.56, which is 21.12 pixels or three times a hundredth of the
    // panel's width of 704. This sample lies at 633.44.
    EXPECT_EQ(at(px, kMoveX + kButtonW + 4.0f, kButtonsY + 4.0f), 0xff140f1eu) << "the gap of 3p";
    EXPECT_EQ(at(px, kJumpX + 4.0f, kButtonsY + 4.0f), 0xff28232du) << "no target: the jump looks off";

    tapMove();
    EXPECT_EQ(top(), "Teleporter");
    EXPECT_EQ(lastBanner(), "Das Stadtportal lässt sich nicht versetzen!");
    EXPECT_EQ(view.hud.banners.back().colour, 0xffffe650u);
    EXPECT_EQ(view.world->objects.all().size(), 1u);

    // With no target the tap tells so and takes nothing.
    player().addItem(ItemType::COIN, 500);
    tapJump();
    EXPECT_EQ(lastBanner(), "Kein Ziel-Teleporter gefunden!");
    EXPECT_EQ(player().itemCount(ItemType::COIN), 500);
    EXPECT_EQ(top(), "Teleporter");
}

TEST_F(TeleporterScreenTest, TheJumpLooksReadyOnlyWithATargetAndTheFareButAlwaysChecks) {
    game::WorldObject* own = view.world->objects.add(ObjectType::TELEPORTER, 25, 4);
    // One coin short of the fare of 150.
    player().addItem(ItemType::COIN, 149);
    std::vector<std::uint32_t> px = open(own, "teleporter_own.png");
    EXPECT_EQ(at(px, kMoveX + 4.0f, kButtonsY + 4.0f), 0xff284678u);
    EXPECT_EQ(at(px, kJumpX + 4.0f, kButtonsY + 4.0f), 0xff28232du);
    tapJump();
    EXPECT_EQ(lastBanner(), "Teleport kostet 150 G (du hast 149)");
    EXPECT_EQ(top(), "Teleporter");

    player().addItem(ItemType::COIN, 1);
    // The button's look depends on the coins, so a new frame is needed; px still holds the old
    // one. Exactly 150 is enough.
    px = draw();
    EXPECT_EQ(at(px, kJumpX + 4.0f, kButtonsY + 4.0f), 0xff3c2878u);
    tapJump();
    EXPECT_EQ(top(), "Below");
    EXPECT_EQ(sounds(), std::vector<std::string>{"level_up"});
    EXPECT_EQ(player().itemCount(ItemType::COIN), 0);
    int x = 0, y = 0;
    // The panel does not move the player itself but leaves a request in the view. It names (13,
    // 20), two tiles below the village portal at (13, 18).
    ASSERT_TRUE(view.takeTeleportRequest(&x, &y));
    EXPECT_EQ(x, 13);
    EXPECT_EQ(y, 20);
}

TEST_F(TeleporterScreenTest, MovingTheOwnTeleporterHandsItToThePlacementAndACancelGivesItBack) {
    game::WorldObject* own = view.world->objects.add(ObjectType::TELEPORTER, 25, 4);
    open(own);
    tapMove();
    EXPECT_EQ(sounds(), std::vector<std::string>{"ui_close"});
    // From here on own points to a removed object and is not used again; the one left is the
    // portal.
    EXPECT_EQ(view.world->objects.all().size(), 1u) << "removed at once";
    ASSERT_EQ(top(), "Building");
    auto const* placing = dynamic_cast<game::BuildingScreen const*>(view.states.top());
    ASSERT_NE(placing, nullptr);
    EXPECT_EQ(placing->objectType(), ObjectType::TELEPORTER);
    // No cost, no moved object and the stock flag together make this a placement of an item
    // already paid for, which is why a cancel returns it to the backpack.
    EXPECT_TRUE(placing->buildCost().empty());
    EXPECT_EQ(placing->movedId(), 0u);
    EXPECT_TRUE(placing->takenFromStock());

    // Cancelled, the placement gives one teleporter back into the backpack.
    view.onKeyDown(input::kKeyEscape);
    EXPECT_EQ(top(), "Below");
    EXPECT_EQ(player().itemCount(ItemType::TELEPORTER), 1);
}

TEST_F(TeleporterScreenTest, TheReleaseOfTheOpeningTapAndKeys) {
    game::WorldObject* own = view.world->objects.add(ObjectType::TELEPORTER, 25, 4);
    open(own);
    // The release of the tap that opened the panel does nothing.
    view.onTouch(input::MotionEvent(input::kActionUp, kMoveX + 20.0f, kButtonsY + 20.0f));
    EXPECT_EQ(top(), "Teleporter");
    EXPECT_EQ(view.world->objects.all().size(), 2u);
    EXPECT_TRUE(view.hud.banners.empty());

    EXPECT_FALSE(view.onKeyDown(input::kKeyEnter));
    for (int key : {static_cast<int>(input::kKeyEscape), static_cast<int>(input::kKeyBack)}) {
        // The panel is still open for the first key; closing it with Escape makes a second opening
        // necessary for Back.
        if (top() != "Teleporter") open(own);
        game::SoundManagerProbe::silence(view.soundManager);
        EXPECT_TRUE(view.onKeyDown(key));
        EXPECT_EQ(top(), "Below");
        EXPECT_EQ(sounds(), std::vector<std::string>{"ui_close"});
    }
    // A teleporter gone meanwhile leaves the panel harmless.
    open(own);
    // The panel still holds a pointer to the object removed here. The drawing and both taps must
    // notice that it is gone: they change nothing, and the portal remains as the single object.
    view.world->objects.remove(own);
    draw();
    tapMove();
    tapJump();
    EXPECT_EQ(top(), "Teleporter");
    EXPECT_EQ(view.world->objects.all().size(), 1u);
}

}  // namespace

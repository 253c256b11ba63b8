// The placement mode in a 1280 x 720 view (u = 7.68, t = 4, tiles of 45 px):
// the bar from y 669.6, OK at (950.72, 677.16) 153.6 x 35.28 ending u left
// of the HUD's save button at x 1112, cancel at x 789.44, rotate 179.2 wide
// at x 602.56; the map takes touches above y 658.56. Over the play screen on a small grass world with the camera at
// its corner, or over a grey stand-in where a text's pixels are read.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/building_rules.h"
#include "game/items/item_type.h"
#include "game/player.h"
#include "game/states/building_state.h"
#include "game/states/play_screen_probes.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "game/world/world.h"
#include "gfx/gfx_test_env.h"
#include "gfx/input.h"
#include "gfx/text.h"
#include "i18n/i18n.h"
#include "screen_shots.h"
#include "support/temp_home.h"
#include "text_ink.h"

namespace {

using game::ItemType;
using game::ObjectType;
using game::TileType;
using game::WorldObject;

// Drives the placement mode with touches and keys and checks the chosen tile, the objects in the
// world, the backpack, the banners and the sounds. A test opens the mode over a screen below, aims
// at tile centres or at the fixed button positions, and reads the mode's own report through
// shown(). Map and bar pixels are compared with a frame drawn before opening, with translucent
// fills blended over it. A frame is drawn before any of the bar's buttons is pressed, and fresh()
// separates steps whose banners are compared. Texts and the two orientations have fixtures of
// their own.
constexpr int kW = 1280, kH = 720;
constexpr float kU = 7.68f, kT = 4.0f;
// The bar is 720 - 669.6 = 50.4 px high. The buttons take 0.7 of that, 35.28, and start 0.15 below
// its top: 669.6 + 7.56 = 677.16.
constexpr float kBarTop = 669.6f;
constexpr float kButtonTop = 677.16f, kButtonH = 35.28f;
// The buttons are set from right to left with one u between them: OK ends at 1104.32, cancel at
// 950.72 - 7.68 = 943.04 and rotate at 789.44 - 7.68 = 781.76.
constexpr float kOkX = 950.72f, kCancelX = 789.44f, kRotateX = 602.56f;
constexpr float kButtonW = 153.6f, kRotateW = 179.2f;
constexpr std::uint32_t kInfo = 0xffffe650u;
constexpr std::uint32_t kRefusal = 0xffff643cu;
// The top byte is the opacity, 0xdc or 220 of 255, so what lies beneath still shows faintly and
// has to be blended into the expected colours.
constexpr std::uint32_t kBarFill = 0xdc140f05u;

using Banners = std::vector<std::pair<std::string, std::uint32_t>>;

struct BuildingStateTest : ::testing::Test {
    // Declared before the view, so the renderer is there before the view is built and outlives it
    // when the fixture is destroyed.
    gfxtest::Env env;
    game::GameView view{testsupport::makeTempDir("data"), nullptr};

    void SetUp() override {
        ASSERT_TRUE(env.renderer);
        i18n::setLanguage("de");
        // The size is set before the world is reset, and the tile size is then asserted, since the
        // expected positions and the pixel position below rest on 45 px tiles.
        view.onResize(static_cast<float>(kW), static_cast<float>(kH));
        view.resetWorld();
        ASSERT_EQ(view.tileSize, 45);
        // Replaces the generated world with bare ground, so that nothing stands in the way unless
        // a test puts it there.
        view.world = std::make_unique<game::World>(40, 30, view.tileSize, game::World::BareGround{});
        game::Player& p = *view.player;
        p.inventory.clear();
        p.hotbar.fill(game::kNoItem);
        p.activeSlot = 0;
        p.tileX = 10;
        p.tileY = 10;
        // The pixel position has to agree with the tile: 10 x 45 = 450.
        p.pixelX = 450.0f;
        p.pixelY = 450.0f;
        view.states.replaceAll(game::makePlayingState(view));
        game::SoundManagerProbe::holdStill(view.soundManager);
    }

    game::World& world() { return *view.world; }
    game::Player& player() { return *view.player; }
    // An empty stack gives "-", so a comparison fails with a readable text instead of reading
    // through null.
    std::string top() const { return view.states.top() ? view.states.top()->name() : "-"; }
    // Opens the mode and lets its first press through, as the finger that
    // tapped the opener has long been lifted.
    void open(ObjectType type, std::map<ItemType, int> cost = {}, WorldObject* moved = nullptr, bool fromStock = false) {
        // A null moved object means a new placement; otherwise that object is being moved. With
        // fromStock set, leaving without placing is expected to put the item back in the backpack.
        view.states.push(game::makeBuildingState(view, type, std::move(cost), moved, fromStock));
        view.states.top()->fresh = false;
        fresh();
    }
    // Clears the banners and sounds gathered so far. It has nothing to do with the state's own
    // flag of the same name, which open() sets directly.
    void fresh() {
        view.hud.banners.clear();
        game::SoundManagerProbe::silence(view.soundManager);
    }
    // With another state on top this records a failure and returns a default report, so the test
    // can go on to its other checks without reading through null.
    game::BuildingShown shown() const {
        auto const* placing = dynamic_cast<game::BuildingScreen const*>(view.states.top());
        EXPECT_NE(placing, nullptr);
        return placing ? placing->shown() : game::BuildingShown{};
    }
    std::vector<std::uint32_t> draw(char const* keepAs = nullptr) { return screentest::drawView(view, kW, kH, keepAs); }
    bool touch(int action, float x, float y) { return view.onTouch(input::MotionEvent(action, x, y)); }
    // The middle of a tile on screen.
    std::pair<float, float> tile(int x, int y) {
        // The camera does the conversion, so the helpers that use this keep hitting the right tile
        // wherever the camera stands.
        float sx = 0.0f, sy = 0.0f;
        view.camera.tileToScreen(x, y, world().tileSize, sx, sy);
        return {sx, sy};
    }
    bool moveTo(int x, int y) { return touch(input::kActionMove, tile(x, y).first, tile(x, y).second); }
    bool tap(int x, int y) { return touch(input::kActionDown, tile(x, y).first, tile(x, y).second); }
    // The offsets of 70 and 17 px land near the middle of a button 153.6 by 35.28; the wider
    // rotate button uses 90.
    bool pressOk() { return touch(input::kActionDown, kOkX + 70.0f, kButtonTop + 17.0f); }
    bool pressCancel() { return touch(input::kActionDown, kCancelX + 70.0f, kButtonTop + 17.0f); }
    bool pressRotate() { return touch(input::kActionDown, kRotateX + 90.0f, kButtonTop + 17.0f); }
    std::vector<std::string> sounds() { return game::SoundManagerProbe::playing(view.soundManager); }
    // Keeps text and colour together in the order shown, so one comparison also catches a surplus
    // banner.
    Banners banners() const {
        Banners out;
        for (auto const& b : view.hud.banners) out.emplace_back(b.text, b.colour);
        return out;
    }
    std::size_t countOf(ObjectType type) const {
        std::size_t n = 0;
        // The comparison counts as 0 or 1.
        for (auto const& o : view.world->objects.all()) n += o->type == type;
        return n;
    }
    // The pixel of the tile's top-left corner, one pixel in.
    std::uint32_t corner(std::vector<std::uint32_t> const& px, int x, int y) {
        // With the camera at (0, 0), tile (13, 8) gives 13 x 45 + 1 = 586 and 8 x 45 + 1 = 361.
        // Near its corner a tile shows the ghost's tint over the ground rather than the object's
        // picture.
        int const sx = x * view.tileSize - static_cast<int>(view.camera.x) + 1;
        int const sy = y * view.tileSize - static_cast<int>(view.camera.y) + 1;
        return gfxtest::at(px, kW, sx, sy);
    }
};

// Cuts the fraction off, so y 670.5 reads row 670, the first whole row inside the bar.
std::uint32_t at(std::vector<std::uint32_t> const& px, float x, float y) {
    return gfxtest::at(px, kW, static_cast<int>(x), static_cast<int>(y));
}

void expectRect(game::gui::Rect const& r, float x, float y, float w, float h, char const* what) {
    EXPECT_NEAR(r.x, x, 0.01f) << what;
    EXPECT_NEAR(r.y, y, 0.01f) << what;
    EXPECT_NEAR(r.w, w, 0.01f) << what;
    EXPECT_NEAR(r.h, h, 0.01f) << what;
}

TEST_F(BuildingStateTest, BeforeTheFirstTouchNoGhostAndAnInactiveOk) {
    // The reference frame is taken before the mode opens; the ghost and the bar are judged by how
    // they differ from it.
    std::vector<std::uint32_t> const under = draw();
    open(ObjectType::CHEST);
    std::vector<std::uint32_t> const px = draw("building_start_1280x720.png");
    ASSERT_FALSE(px.empty());

    game::BuildingShown const s = shown();
    // A hover tile of -1 means that no tile has been chosen yet.
    EXPECT_EQ(s.hoverX, -1);
    EXPECT_FALSE(s.canPlace);
    expectRect(s.confirm, kOkX, kButtonTop, kButtonW, kButtonH, "OK");
    expectRect(s.cancel, kCancelX, kButtonTop, kButtonW, kButtonH, "cancel");
    EXPECT_TRUE(s.rotate.empty()) << "a chest does not turn";

    // The map shows unchanged above the bar: no ghost anywhere.
    for (int y = 0; y < 600; y += 45)
        for (int x = 0; x < 900; x += 45) ASSERT_EQ(gfxtest::at(px, kW, x + 1, y + 1), gfxtest::at(under, kW, x + 1, y + 1));
    // The bar over what lies below, and the buttons over the bar.
    EXPECT_LE(gfxtest::channelDiff(at(px, 700.0f, 670.5f), gfxtest::over(kBarFill, at(under, 700.0f, 670.5f))), 2);
    // Row 668 lies just above the bar's top at 669.6, so the bar's blend must not fit there.
    EXPECT_NE(at(px, 700.0f, 668.5f), gfxtest::over(kBarFill, at(under, 700.0f, 668.5f)));
    // A button is translucent and lies on the bar, so two blends are needed in this order: the bar
    // over the old frame, then the button's fill over the result. The tolerance of 2 per channel
    // where this is used leaves room for rounding.
    auto const inside = [&](float x, float y, std::uint32_t fill) {
        return gfxtest::over(fill, gfxtest::over(kBarFill, at(under, x, y)));
    };
    EXPECT_LE(gfxtest::channelDiff(at(px, kOkX + 8.0f, kButtonTop + 8.0f), inside(kOkX + 8.0f, kButtonTop + 8.0f, 0x961e3c1eu)), 2)
        << "OK inactive";
    EXPECT_LE(gfxtest::channelDiff(at(px, kCancelX + 8.0f, kButtonTop + 8.0f),
                                   inside(kCancelX + 8.0f, kButtonTop + 8.0f, 0xe6a02819u)),
              2)
        << "cancel";
    EXPECT_EQ(at(px, kOkX + 1.0f, kButtonTop + 17.0f), 0xff325a32u) << "OK's inactive border";

    // With nothing checked yet OK does nothing.
    EXPECT_TRUE(pressOk());
    EXPECT_EQ(top(), "Building");
    EXPECT_TRUE(banners().empty());
}

TEST_F(BuildingStateTest, AMoveAboveTheBarChecksTheTileAndTheGhostFollows) {
    // Water serves as the tile that cannot be built on. It is set before the reference frame is
    // drawn, so both frames contain it.
    world().ground.setTile(16, 8, TileType::Water);
    std::vector<std::uint32_t> const under = draw();
    open(ObjectType::CHEST);

    EXPECT_TRUE(moveTo(13, 8));
    game::BuildingShown s = shown();
    EXPECT_EQ(s.hoverX, 13);
    EXPECT_EQ(s.hoverY, 8);
    EXPECT_TRUE(s.canPlace);
    EXPECT_EQ(s.message, "");
    EXPECT_EQ(top(), "Building") << "a move places nothing";
    EXPECT_EQ(countOf(ObjectType::CHEST), 0u);
    std::vector<std::uint32_t> px = draw("building_move_grass.png");
    // The tint of a tile that fits; the refused tile below has the same opacity, 0x78, with
    // another colour.
    EXPECT_LE(gfxtest::channelDiff(corner(px, 13, 8), gfxtest::over(0x7850c850u, corner(under, 13, 8))), 2);
    EXPECT_NE(at(px, tile(13, 8).first, tile(13, 8).second + 8.0f), at(under, tile(13, 8).first, tile(13, 8).second + 8.0f))
        << "the chest drawn in the ghost";
    EXPECT_EQ(at(px, kOkX + 1.0f, kButtonTop + 17.0f), 0xff50dc50u) << "OK's active border";

    EXPECT_TRUE(moveTo(16, 8));
    s = shown();
    EXPECT_EQ(s.hoverX, 16);
    EXPECT_FALSE(s.canPlace);
    EXPECT_EQ(s.message, "Dieses Feld ist nicht frei!");
    px = draw("building_move_water.png");
    EXPECT_LE(gfxtest::channelDiff(corner(px, 16, 8), gfxtest::over(0x78c83c3cu, corner(under, 16, 8))), 2);
    EXPECT_EQ(at(px, kOkX + 1.0f, kButtonTop + 17.0f), 0xff325a32u) << "inactive again";
    EXPECT_TRUE(banners().empty()) << "a move tells nothing";

    // The map ends 8 u above the bottom edge.
    int edgeX = 0, edgeY = 0;
    // The camera is asked which tile the point falls on, instead of writing the tile down as a
    // number.
    view.camera.screenToTile(300.0f, 658.5f, world().tileSize, edgeX, edgeY);
    // The limit is 720 - 8 x 7.68 = 658.56 and is itself outside the map: 658.5 still moves the
    // ghost, 658.56 no longer does.
    EXPECT_TRUE(touch(input::kActionMove, 300.0f, 658.5f));
    EXPECT_EQ(shown().hoverX, edgeX);
    EXPECT_EQ(shown().hoverY, edgeY);
    // This x and the next are 100 and 200 px away from 300, more than two tiles of 45, so a ghost
    // that followed would show a different column.
    EXPECT_TRUE(touch(input::kActionMove, 200.0f, 658.56f));
    EXPECT_TRUE(touch(input::kActionMove, 100.0f, 700.0f));
    EXPECT_EQ(shown().hoverX, edgeX) << "moves on the bar's band leave the ghost";

    // Every other action is taken and does nothing.
    for (int action : {input::kActionUp, input::kActionCancel, input::kActionPointerDown, input::kActionPointerUp})
        EXPECT_TRUE(touch(action, tile(20, 5).first, tile(20, 5).second)) << action;
    EXPECT_EQ(shown().hoverX, edgeX);
    EXPECT_EQ(countOf(ObjectType::CHEST), 0u);
}

TEST_F(BuildingStateTest, ATapPlacesAtOnceWhenTheTileFitsAndTheCostIsHeld) {
    world().ground.setTile(16, 8, TileType::Water);
    open(ObjectType::CHEST, {{ItemType::WOOD, 2}});
    player().addItem(ItemType::WOOD, 1);

    // Both conditions fail here, the tile is water and one wood is missing. Only the tile's
    // refusal appears, so the tile is judged before the cost.
    EXPECT_TRUE(tap(16, 8));
    EXPECT_EQ(banners(), (Banners{{"Dieses Feld ist nicht frei!", kRefusal}}));
    EXPECT_EQ(top(), "Building");

    fresh();
    // The tile fits but the backpack holds 1 of 2 wood. The mode stays open and keeps the tile, so
    // the player can try again.
    EXPECT_TRUE(tap(13, 8));
    EXPECT_EQ(banners(), (Banners{{"Nicht genug Material!", kInfo}}));
    EXPECT_EQ(top(), "Building");
    EXPECT_EQ(countOf(ObjectType::CHEST), 0u);
    EXPECT_EQ(shown().hoverX, 13) << "the ghost stands on the tapped tile";

    fresh();
    player().addItem(ItemType::WOOD, 1);
    // With the second wood the same tap places the chest, spends both pieces and ends the mode.
    EXPECT_TRUE(tap(13, 8));
    EXPECT_EQ(banners(), (Banners{{"Gebaut!", kInfo}}));
    EXPECT_EQ(sounds(), std::vector<std::string>{"item_place"});
    EXPECT_EQ(top(), "Playing");
    ASSERT_NE(world().objects.objectAt(13, 8), nullptr);
    EXPECT_EQ(world().objects.objectAt(13, 8)->type, ObjectType::CHEST);
    EXPECT_EQ(player().itemCount(ItemType::WOOD), 0);
    EXPECT_EQ(player().activeSlot, 1);
}

TEST_F(BuildingStateTest, DraggingOnlyMovesTheGhostAndOkPlacesItThere) {
    // Opened as a stock item with no cost. The item was never in this backpack, so anything handed
    // back by mistake would show as a count of 1.
    open(ObjectType::WORKBENCH, {}, nullptr, true);
    EXPECT_TRUE(moveTo(12, 6));
    EXPECT_TRUE(moveTo(14, 7));
    EXPECT_EQ(countOf(ObjectType::WORKBENCH), 0u);
    draw();
    EXPECT_TRUE(pressOk());
    EXPECT_EQ(top(), "Playing");
    // Asserted rather than expected, because front() on an empty list would be undefined.
    ASSERT_EQ(countOf(ObjectType::WORKBENCH), 1u);
    EXPECT_EQ(world().objects.all().front()->x(), 14);
    EXPECT_EQ(world().objects.all().front()->y(), 7);
    EXPECT_EQ(player().itemCount(ItemType::BUILDING_WORKBENCH), 0) << "a placement gives nothing back";
}

// The world keeps changing under the ghost: OK looks at it as it is now.
TEST_F(BuildingStateTest, OkChecksTheTileAndTheCostAgain) {
    open(ObjectType::CHEST, {{ItemType::WOOD, 1}});
    player().addItem(ItemType::WOOD, 1);
    EXPECT_TRUE(moveTo(13, 8));
    // Shows that the earlier check passed, so the refusal below can only come from a check made at
    // the press.
    ASSERT_TRUE(shown().canPlace);
    draw();

    // Added without any further move, which leaves the mode with an outdated answer for the tile.
    world().objects.add(ObjectType::TREE, 13, 8);  // grown there since
    EXPECT_TRUE(pressOk());
    EXPECT_EQ(banners(), (Banners{{"Dieses Feld ist nicht frei!", kRefusal}}));
    EXPECT_EQ(top(), "Building");
    EXPECT_FALSE(shown().canPlace);
    EXPECT_EQ(countOf(ObjectType::CHEST), 0u);
    EXPECT_EQ(player().itemCount(ItemType::WOOD), 1);

    fresh();
    // Takes the tree away again, so that this step fails on the cost alone.
    world().objects.clear();
    player().removeItem(ItemType::WOOD, 1);  // spent meanwhile
    EXPECT_TRUE(pressOk());
    EXPECT_EQ(banners(), (Banners{{"Nicht genug Material!", kInfo}}));
    EXPECT_EQ(top(), "Building");
    // canPlace speaks of the tile only: it is true again although the wood is missing.
    EXPECT_TRUE(shown().canPlace);

    fresh();
    player().addItem(ItemType::WOOD, 1);
    // No move came since the first one; the ghost's tile has lasted through both refusals.
    EXPECT_TRUE(pressOk());
    EXPECT_EQ(top(), "Playing");
    EXPECT_EQ(countOf(ObjectType::CHEST), 1u);
}

TEST_F(BuildingStateTest, AHudButtonOrAHotbarSlotCancels) {
    draw();  // the play screen's HUD lays out its buttons
    // A reference, so it shows the layout as the frames drawn later leave it.
    game::HudLayout const& hud = view.hudLayout;
    ASSERT_GT(hud.hotbarStrip.pitch, 0.0f);
    struct Case {
        char const* what;
        float x, y;
    };
    auto middle = [](game::gui::Rect const& r) { return std::pair{r.x + r.w / 2.0f, r.y + r.h / 2.0f}; };
    std::vector<Case> cases;
    // Only the first element names its type; the others are converted to the same pair.
    for (auto [what, r] : {std::pair{"backpack", hud.inventoryBtn}, {"quests", hud.questBtn},
                           {"crafting", hud.craftingBtn}, {"character", hud.charBtn}, {"log", hud.logBtn},
                           {"farm mode", hud.farmBtn}}) {
        // An empty rectangle would give a press at a meaningless point, so the layout is checked
        // first.
        ASSERT_FALSE(r.empty()) << what;
        cases.push_back({what, middle(r).first, middle(r).second});
    }
    // Slots are counted from the left edge, so 3.5 pitches reach the middle of the fourth one.
    cases.push_back({"hotbar slot 4", hud.hotbarStrip.left + 3.5f * hud.hotbarStrip.pitch,
                     hud.hotbarStrip.top + hud.hotbarStrip.height / 2.0f});

    for (Case const& c : cases) {
        // Every case hands one chest back, so the backpack is emptied to keep the expected count
        // at 1.
        player().inventory.clear();
        open(ObjectType::CHEST, {}, nullptr, true);
        draw();
        EXPECT_TRUE(touch(input::kActionDown, c.x, c.y)) << c.what;
        // The press only leaves the mode. The panel belonging to the button does not open, or it
        // would be on top here.
        EXPECT_EQ(top(), "Playing") << c.what;
        EXPECT_EQ(player().itemCount(ItemType::BUILDING_CHEST), 1) << c.what << ": the stock item back";
        EXPECT_TRUE(sounds().empty()) << c.what;
    }
}

TEST_F(BuildingStateTest, BackEscapeAndCancelLeaveSilentlyGivingBackOnlyAStockItem) {
    // This torch is the object being moved in the last two cases and a bystander in the others.
    WorldObject* lamp = world().objects.add(ObjectType::TORCH, 5, 5);
    struct Case {
        char const* what;
        int key;  // 0: the cancel button
        bool fromStock;
    };
    for (Case c : {Case{"back", input::kKeyBack, true}, Case{"escape", input::kKeyEscape, true},
                   Case{"cancel", 0, true}, Case{"back, moving", input::kKeyBack, false},
                   Case{"cancel, moving", 0, false}}) {
        player().inventory.clear();
        open(ObjectType::TORCH, {}, c.fromStock ? nullptr : lamp, c.fromStock);
        EXPECT_FALSE(view.onKeyDown(66)) << "enter is not for this mode";
        EXPECT_EQ(top(), "Building");
        // The ghost is brought to another tile first, so leaving must not carry the torch there.
        moveTo(12, 12);
        draw();
        if (c.key != 0)
            EXPECT_TRUE(view.onKeyDown(c.key)) << c.what;
        else
            EXPECT_TRUE(pressCancel()) << c.what;
        EXPECT_EQ(top(), "Playing") << c.what;
        EXPECT_TRUE(sounds().empty()) << c.what;
        // Only the stock cases get an item back. In a move the torch is still standing, so giving
        // an item would double it.
        EXPECT_EQ(player().itemCount(ItemType::BUILDING_TORCH), c.fromStock ? 1 : 0) << c.what;
        EXPECT_EQ(lamp->x(), 5) << c.what;
        EXPECT_EQ(countOf(ObjectType::TORCH), 1u) << c.what;
    }
}

TEST_F(BuildingStateTest, AMovedLightGoesToTheTappedTile) {
    WorldObject* lamp = world().objects.add(ObjectType::LANTERN_IRON, 5, 5);
    std::uint64_t const id = lamp->id();
    open(ObjectType::LANTERN_IRON, {}, lamp, false);
    EXPECT_TRUE(tap(14, 6));
    EXPECT_EQ(banners(), (Banners{{"Umgesetzt!", kInfo}}));
    EXPECT_EQ(top(), "Playing");
    // The same pointer under the same id shows that the light was moved in place, not removed and
    // built anew.
    EXPECT_EQ(world().objects.byId(id), lamp);
    EXPECT_EQ(lamp->x(), 14);
    EXPECT_EQ(lamp->y(), 6);
    EXPECT_EQ(countOf(ObjectType::LANTERN_IRON), 1u);
}

TEST_F(BuildingStateTest, ASprinklerAwayFromWellsStaysInTheModeAndASecondTeleporterGoesBack) {
    world().objects.add(ObjectType::WELL, 30, 20);
    open(ObjectType::SPRINKLER, {}, nullptr, true);
    // The well is 16 columns and 14 rows away, beyond the limit of 10. The refusal leaves the mode
    // open so that another tile can be tried.
    EXPECT_TRUE(tap(14, 6));
    EXPECT_EQ(banners(), (Banners{{"Kein Brunnen in der Nähe! (höchstens 10 Felder)", kInfo}}));
    EXPECT_EQ(top(), "Building");
    EXPECT_EQ(countOf(ObjectType::SPRINKLER), 0u);
    fresh();
    // Now the well is 6 columns and 4 rows away, within 10 even when the two are added up.
    EXPECT_TRUE(tap(24, 16));
    EXPECT_EQ(top(), "Playing");
    EXPECT_EQ(countOf(ObjectType::SPRINKLER), 1u);

    world().objects.add(ObjectType::TELEPORTER, 3, 3);
    world().objects.add(ObjectType::TELEPORTER, 6, 3);
    open(ObjectType::TELEPORTER, {}, nullptr, true);
    // Unlike the missing well, no other tile could help here. The refusal therefore ends the mode
    // and returns the stock item, and the two standing teleporters remain.
    EXPECT_TRUE(tap(14, 6));
    EXPECT_EQ(banners(), (Banners{{"Du hast bereits einen Teleporter platziert!", kInfo}}));
    EXPECT_EQ(top(), "Playing");
    EXPECT_EQ(countOf(ObjectType::TELEPORTER), 2u);
    EXPECT_EQ(player().itemCount(ItemType::TELEPORTER), 1) << "the stock item back";
}

TEST_F(BuildingStateTest, FencePiecesTurnClickAndFollowOneAnotherWhileTheyCanBePaid) {
    // No cost, no moved object and no stock item: a piece that can be placed without end.
    open(ObjectType::FENCE_CORNER);
    draw();
    expectRect(shown().rotate, kRotateX, kButtonTop, kRotateW, kButtonH, "rotate");
    // The bar lies over the hotbar: a press on its button turns the piece
    // instead of leaving through the slot beneath.
    ASSERT_GE(view.hudLayout.hitHotbarSlot(kRotateX + 90.0f, kButtonTop + 17.0f), 0);
    std::vector<int> turns;
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(pressRotate());
        turns.push_back(shown().rotation);
    }
    // Four positions in a circle: the fourth press returns to 0 and the fifth gives 1 again.
    EXPECT_EQ(turns, (std::vector<int>{1, 2, 3, 0, 1}));
    EXPECT_EQ(sounds(), std::vector<std::string>(5, "btn_click"));

    // ┌ (turn 2) stands with the connection its drawing gives that shape.
    pressRotate();
    ASSERT_EQ(shown().rotation, 2);
    EXPECT_TRUE(moveTo(14, 6));
    draw("building_fence_ghost.png");
    EXPECT_TRUE(pressOk());
    WorldObject const* corner = world().objects.objectAt(14, 6);
    ASSERT_NE(corner, nullptr);
    // The turn shown and the stored direction are numbered differently: turn 2 is kept as fenceDir
    // 0.
    EXPECT_EQ(corner->fenceDir, 0);
    EXPECT_EQ(top(), "Building") << "a free fence piece waits for the next";
    // The tile is forgotten after placing, so another OK cannot build there twice, while the turn
    // is kept for the next piece.
    EXPECT_EQ(shown().hoverX, -1);
    EXPECT_EQ(shown().rotation, 2);

    // Three more taps join the piece placed by OK, which makes four.
    for (int x : {15, 16, 17}) EXPECT_TRUE(tap(x, 6));
    EXPECT_EQ(countOf(ObjectType::FENCE_CORNER), 4u);
    EXPECT_TRUE(moveTo(18, 6));
    draw("building_fence_pieces.png");
    EXPECT_TRUE(view.onKeyDown(input::kKeyEscape));
    EXPECT_EQ(top(), "Playing");

    // Paid pieces stop when the last one is spent.
    player().addItem(ItemType::FENCE, 2);
    open(ObjectType::FENCE, {{ItemType::FENCE, 1}});
    EXPECT_TRUE(tap(14, 12));
    EXPECT_EQ(top(), "Building");
    EXPECT_TRUE(tap(15, 12));
    EXPECT_EQ(top(), "Playing");
    EXPECT_EQ(player().itemCount(ItemType::FENCE), 0);
}

// ---- Texts, read off the pixels over a grey stand-in -----------------------------

struct BuildingTextTest : BuildingStateTest {
    void SetUp() override {
        BuildingStateTest::SetUp();
        // Runs after the base's set-up and swaps the play screen for an even grey, so the text is
        // the only ink in the areas that are read.
        view.states.replaceAll(std::make_unique<screentest::GreyScreen>());
    }
    // The first line of the bar, left of the buttons.
    void expectBarText(std::string const& text, float size) {
        std::vector<std::uint32_t> const px = draw();
        ASSERT_FALSE(px.empty());
        // The line stands at 669.6 + 0.45 x 50.4 = 692.28. The searched area ends 5 px before the
        // rotate button, so no button edge counts as ink.
        inktest::expectText(px, kW, kH, {text, 1.5f * kU, kBarTop + 0.45f * 50.4f, size, 0, 0xffc8b450u},
                            {0, 671, static_cast<int>(kRotateX) - 5, 694});
    }
    // Here at is the text's place as a share of the button's height and hides the pixel function
    // of the same name. For 0.65 the line stands at 677.16 + 22.93 = 700.09.
    void expectLabel(std::string const& text, float x, float w, float at) {
        std::vector<std::uint32_t> const px = draw();
        ASSERT_FALSE(px.empty());
        inktest::expectText(px, kW, kH,
                            {text, x + w / 2.0f, kButtonTop + at * kButtonH, 3.5f * kT, 1, 0xffffffffu},
                            {static_cast<int>(x) + 5, 683, static_cast<int>(x + w) - 5, 707});
    }
};

// A placement that costs nothing leaves the cost line empty: no "Kosten:"
// with nothing after it.
TEST_F(BuildingTextTest, APlacementThatCostsNothingShowsNoCostLabel) {
    open(ObjectType::CHEST, {});
    std::vector<std::uint32_t> const px = draw();
    ASSERT_FALSE(px.empty());
    // The background colour is read from the bar itself. The hint line begins lower, so it does
    // not count, and with no ink found the box equals a default one.
    EXPECT_EQ(inktest::inkBox(px, kW, {0, 671, 760, 694}, at(px, 2.0f, 673.0f)), inktest::Box{});
}

TEST_F(BuildingTextTest, TheBarTellsWhatThePlacementCosts) {
    WorldObject* bench = world().objects.add(ObjectType::WORKBENCH, 5, 5);
    open(ObjectType::WORKBENCH, {}, bench, false);
    expectBarText("Umsetzen (kostenlos)", 2.5f * kU);
    view.states.pop();

    open(ObjectType::CHEST, {{ItemType::WOOD, 5}, {ItemType::STONE, 3}});
    // The cost is a std::map, so the items come in the order of their ItemType values and not in
    // the order they were written when opening.
    std::string const cost = "Kosten:  " + game::itemName(ItemType::WOOD) + " ×5  " + game::itemName(ItemType::STONE) + " ×3";
    expectBarText(cost, 2.5f * kU);
    std::vector<std::uint32_t> const px = draw();
    inktest::expectText(px, kW, kH, {"Feld antippen zum Platzieren", 1.5f * kU, kBarTop + 0.88f * 50.4f, 2.0f * kU, 0, 0xffb4a050u},
                        {0, 696, static_cast<int>(kCancelX) - 5, 719});
    view.states.pop();

    player().addItem(ItemType::FENCE, 7);
    // When a gate is paid in fences, the line gives the number of fences held instead of a cost.
    open(ObjectType::GATE, {{ItemType::FENCE, 1}});
    expectBarText("Vorrat: 7 — Tippe zum Platzieren", 2.5f * kU);
    view.states.pop();

    // A long list shrinks, then loses its end, and stops left of the
    // buttons.
    open(ObjectType::CHEST, {{ItemType::WOOD, 500}, {ItemType::STONE, 300}, {ItemType::IRON_INGOT, 200},
                             {ItemType::GOLD_INGOT, 100}, {ItemType::COPPER_INGOT, 50}, {ItemType::SILVER_INGOT, 20}});
    std::vector<std::uint32_t> const shrunk = draw();
    inktest::Box const box =
        inktest::inkBox(shrunk, kW, {0, 671, static_cast<int>(kCancelX) - 5, 694}, gfxtest::at(shrunk, kW, 0, 671));
    // The lower bound makes sure that a long text is still there; otherwise an empty line would
    // pass the limit below.
    EXPECT_GT(box.x1, 400);
    // The text keeps 1.5 u away from the cancel button: 789.44 - 11.52 = 777.92, so its ink may
    // reach 778 at most.
    EXPECT_LE(box.x1, static_cast<int>(kCancelX - 1.5f * kU) + 1);
}

TEST_F(BuildingTextTest, TheButtonsAndTheTurnGlyphs) {
    open(ObjectType::CHEST);
    expectLabel("✓ OK", kOkX, kButtonW, 0.65f);
    expectLabel("✕", kCancelX, kButtonW, 0.65f);
    view.states.pop();

    open(ObjectType::FENCE_CORNER);
    // The glyphs stand for turns 0 to 3 in this order. Each is read first and the piece turned
    // afterwards.
    for (char const* glyph : {"┘", "└", "┌", "┐"}) {
        expectLabel(std::string("Drehen ") + glyph, kRotateX, kRotateW, 0.68f);
        pressRotate();
    }
    view.states.pop();
    // A gate has two drawings, lying and upright, so one press goes from the first to the second.
    open(ObjectType::GATE);
    expectLabel("Drehen ↔", kRotateX, kRotateW, 0.68f);
    pressRotate();
    expectLabel("Drehen ↕", kRotateX, kRotateW, 0.68f);
}

// ---- The moved object leaving the world ------------------------------------------

TEST_F(BuildingStateTest, MovingEndsWhenTheObjectLeavesTheWorld) {
    game::WorldObject* bench = view.world->objects.add(ObjectType::WORKBENCH, 20, 20);
    view.states.push(game::makeBuildingState(view, bench->type, {}, bench, false));
    // An update with the object still in place must keep the mode open; without this the end below
    // would prove little.
    view.update(0.016f);
    ASSERT_EQ(top(), "Building");

    // The day's jobs remove it; a newcomer may even take its memory.
    view.world->objects.remove(bench);
    // The newcomer has the same kind and the same tile, so neither these nor the address may be
    // taken as proof that the moved object is still there.
    view.world->objects.add(ObjectType::WORKBENCH, 20, 20);
    view.update(0.016f);
    EXPECT_EQ(top(), "Playing");
}

TEST_F(BuildingStateTest, MovingEndsWithANewWorld) {
    game::WorldObject* bench = view.world->objects.add(ObjectType::WORKBENCH, 20, 20);
    view.states.push(game::makeBuildingState(view, bench->type, {}, bench, false));
    // The mode holds a pointer into the world that is destroyed here. The next update has to
    // notice this without reading through it.
    view.resetWorld();  // the old world and its objects are gone
    view.update(0.016f);
    EXPECT_EQ(top(), "Playing");
}

TEST_F(BuildingStateTest, PlacingANewObjectStaysOpen) {
    // There is no moved object here, and the null pointer must not be mistaken for one that has
    // left the world.
    view.states.push(game::makeBuildingState(view, ObjectType::WORKBENCH, {}, nullptr, true));
    view.update(0.016f);
    view.update(0.016f);
    EXPECT_EQ(top(), "Building");
}

// ---- The bar over a fresh game's HUD, in both orientations ---------------------

struct BuildingOverHudTest : ::testing::TestWithParam<std::pair<int, int>> {
    int w = GetParam().first, h = GetParam().second;
    gfxtest::Env env{false, GetParam().first, GetParam().second};
    game::GameView view{testsupport::makeTempDir("data"), nullptr};

    void SetUp() override {
        ASSERT_TRUE(env.renderer);
        i18n::setLanguage("de");
        view.onResize(static_cast<float>(w), static_cast<float>(h));
        view.resetWorld();
        game::SoundManagerProbe::holdStill(view.soundManager);
        view.states.replaceAll(game::makePlayingState(view));
    }
    void open(ObjectType type) {
        view.states.push(game::makeBuildingState(view, type, {}, nullptr, false));
        // Ten steps of 0.05 s let half a second of game time pass before a frame is read.
        for (int frame = 0; frame < 10; ++frame) view.update(0.05f);
    }
    // One frame with the text report on; its pixels, and the report's
    // entries in `named`.
    std::vector<std::uint32_t> frame() {
        // The report is switched on for this frame only. The collected entries are read after it
        // is off, and an empty `named` means that no text overflowed or was drawn without a box.
        gfx::setTextReport(true);
        gfx::beginOverflowFrame();
        std::vector<std::uint32_t> px = screentest::drawView(view, w, h);
        gfx::endOverflowFrame();
        gfx::setTextReport(false);
        named.clear();
        for (std::string const& e : gfx::overflowsLastFrame()) named += "\n    " + e;
        for (std::string const& e : gfx::unboxedLastFrame()) named += "\n    unboxed " + e;
        return px;
    }
    game::BuildingShown shown() const {
        auto const* placing = dynamic_cast<game::BuildingScreen const*>(view.states.top());
        // A default report is returned without a failure here; the tests' checks for rectangles
        // with a size catch that case.
        return placing ? placing->shown() : game::BuildingShown{};
    }
    std::string named;
};

// The comparisons are strict, so rectangles that only share an edge do not overlap.
bool overlap(game::gui::Rect const& a, game::gui::Rect const& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

// The dimmed OK lay over the HUD's save, exit and pause buttons.
TEST_P(BuildingOverHudTest, TheBarsButtonsLeaveTheHudsSaveExitAndPauseButtonsShowing) {
    // A gate can be turned, so all three of the bar's buttons are there to be compared.
    open(ObjectType::GATE);
    std::vector<std::uint32_t> const px = frame();
    EXPECT_EQ(named, "");
    game::HudLayout const& hud = view.hudLayout;
    game::BuildingShown const bar = shown();
    for (game::gui::Rect const* button : {&bar.confirm, &bar.cancel, &bar.rotate}) {
        // A rectangle without size could pass the overlap check unnoticed, so both sides must have
        // a width first.
        ASSERT_GT(button->w, 0.0f);
        for (game::gui::Rect const* kept : {&hud.saveBtn, &hud.exitBtn, &hud.pauseBtn}) {
            ASSERT_GT(kept->w, 0.0f);
            EXPECT_FALSE(overlap(*button, *kept)) << button->x << " over " << kept->x;
        }
    }
    // The pause button's white left bar shows under the bar's dim, with no
    // OK button between them.
    float const u = view.uiUnit;
    // The left bar of the pause sign lies 2 u left of the button's middle; at the middle itself
    // the probe would fall between the bars.
    int const x = static_cast<int>(hud.pauseBtn.x + hud.pauseBtn.w / 2.0f - 2.0f * u);
    int const y = static_cast<int>(hud.pauseBtn.y + hud.pauseBtn.h / 2.0f);
    // White seen through the bar's fill and nothing else. A button on top would add a second blend
    // and miss the tolerance of 1.
    EXPECT_LE(gfxtest::channelDiff(gfxtest::at(px, w, x, y), gfxtest::over(kBarFill, 0xffffffffu)), 1) << x << "," << y;
}

// Upright the tutorial panel's last line ran under the bar.
TEST_P(BuildingOverHudTest, TheTutorialPanelLeavesTheHotbarAndTheBarFree) {
    open(ObjectType::CHEST);
    frame();
    EXPECT_EQ(named, "");
    game::HudLayout const& hud = view.hudLayout;
    ASSERT_GT(hud.tutorialPanel.h, 0.0f);
    ASSERT_GT(hud.hotbarStrip.pitch, 0.0f);
    game::BuildingShown const bar = shown();
    EXPECT_LE(hud.tutorialPanel.bottom(), bar.cancel.y);
    // The strip holds eight slots, so its right edge is eight pitches from its left.
    float const hotbarRight = hud.hotbarStrip.left + 8.0f * hud.hotbarStrip.pitch;
    // Either position will do: the panel may stand beside the hotbar or end above it.
    EXPECT_TRUE(hud.tutorialPanel.x >= hotbarRight || hud.tutorialPanel.bottom() <= hud.hotbarStrip.top)
        << hud.tutorialPanel.bottom() << " > " << hud.hotbarStrip.top;
}

// Runs each test in both orientations; the name comes from comparing width with height.
INSTANTIATE_TEST_SUITE_P(Sizes, BuildingOverHudTest,
                         ::testing::Values(std::pair{1280, 720}, std::pair{720, 1280}),
                         [](auto const& info) { return info.param.first > info.param.second ? "Landscape" : "Portrait"; });

}  // namespace

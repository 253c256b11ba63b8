// The windmill's panel at 1280 x 720: where its rows and buttons lie with and
// without the bonus line, the top level with flour waiting, what taps, drags
// and keys do, and the scene that opens it.
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/states/state_by_name.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "game/world/world.h"
#include "game/world/world_object.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/color.h"
#include "gfx/gfx_test_env.h"
#include "gfx/input.h"
#include "gfx/paint.h"
#include "i18n/i18n.h"
#include "panel_screen_fixture.h"
#include "play_screen_probes.h"
#include "support/temp_home.h"
#include "text_ink.h"

namespace {

using game::ItemType;

// The panel is laid out from these sizes, so the pixel positions below hold at this one
// resolution.
constexpr int kW = 1280, kH = 720;
constexpr std::uint32_t kFill = 0xff14120cu;
// Colours are 0xAARRGGBB. These four are opaque, so the tests compare them exactly, without a
// tolerance for blending.
constexpr std::uint32_t kWheatBack = 0xff322d19u;
constexpr std::uint32_t kEnabled = 0xff503c19u;
constexpr std::uint32_t kDisabled = 0xff231e16u;

// At 1280 x 720 u is 7.68 and the panel spans x 140.8 to 1139.2 and y 43.2
// to 648, its content starting at y 129.408. Without the bonus line the
// wheat bar runs from (163.84, 206.208) to (1116.16, 233.088), the loading
// buttons are 312.32 x 30.72 at x 163.84, 483.84 and 803.84 from y 240.768,
// the flour bar from y 317.568 to 344.448 and the collect button spans x
// 365.44 to 914.56 from y 352.128, 38.4 high. The bonus line moves all of
// them 11.52 down.
constexpr float kU = 7.68f;
constexpr float kContentTop = 129.408f;
constexpr float kBonusShift = 11.52f;
constexpr float kButtonTop = 240.768f;
constexpr float kButtonX[] = {163.84f, 483.84f, 803.84f};
constexpr float kButtonW = 312.32f;
constexpr float kCollectTop = 352.128f;

// Opens the windmill panel over a small bare world holding one mill. The world's object list owns
// the mill and the fixture keeps a plain pointer, so a test that removes the mill must stop using
// the pointer.
struct WindmillScreenTest : screentest::PanelScreenTest {
    game::WorldObject* mill = nullptr;

    // The base set-up comes first because the rest works on its view. The language is fixed
    // because the tests compare German texts, the wind is stilled because the wind line prints a
    // factor and a milling rate, and the inventory is emptied so that item counts are exact.
    void SetUp() override {
        PanelScreenTest::SetUp();
        i18n::setLanguage("de");
        ASSERT_EQ(view.uiUnit, 4.0f);
        view.world = std::make_unique<game::World>(32, 32, view.tileSize, game::World::BareGround{});
        view.world->weather.wind.strength = 0.0f;
        view.world->weather.wind.gust = 0.0f;
        player().inventory.clear();
        mill = view.world->objects.add(game::ObjectType::WINDMILL, 6, 6);
        ASSERT_NE(mill, nullptr);
    }

    // Pushes a new panel on top of whatever is open and returns the drawn frame. It does not close
    // an earlier panel, so tests that open repeatedly pop first or check top().
    std::vector<std::uint32_t> open(char const* keepAs = nullptr) {
        view.states.push(game::makeWindmillState(view, mill));
        return draw(keepAs);
    }
    // Taps the middle of loading button i, 15 px below its top edge: button 1 gives x 483.84 +
    // 156.16 = 640. The bonus shift is not added, so this suits a mill below level 6.
    void tapButton(int i) { tap(kButtonX[i] + kButtonW / 2, kButtonTop + 15.0f); }
    std::string lastBanner() const { return view.hud.banners.empty() ? "" : view.hud.banners.back().text; }
    // Where the XP bar starts: after the level line, at least 17u in.
    float xpLeft(std::string const& levelLine) const {
        // The width depends on the font, so it is measured at the size the level line is drawn
        // with. A gap of 2u follows the text, and a short line still leaves the bar at x 271.36
        // (140.8 + 130.56).
        gfx::Paint paint;
        paint.textSize = 2.1f * kU;
        return std::max(163.84f + paint.measureText(levelLine) + 2 * kU, 140.8f + 17 * kU);
    }
};

// Five wheat are held because that separates the buttons: enough for +1 and MAX, too little for
// +10. The mill itself is still empty.
TEST_F(WindmillScreenTest, LevelOneInStillAirWithoutTheBonusLine) {
    player().addItem(ItemType::WHEAT, 5);
    mill->windmillXp = 12;
    std::vector<std::uint32_t> const px = open("windmill_level_one.png");
    ASSERT_FALSE(px.empty());
    EXPECT_TRUE(sounds().empty()) << "opens silently";

    // The panel and its frame.
    EXPECT_EQ(at(px, 145.0f, 600.0f), kFill);
    // The panel spans 140.8 to 1139.2, so 138 and 1141 lie just outside its left and right edges
    // and must not show the plain fill.
    EXPECT_NE(at(px, 138.0f, 600.0f), kFill);
    EXPECT_NE(at(px, 1141.0f, 600.0f), kFill);

    // Texts: the level line, the XP text right of the bar, the wind line.
    inktest::expectText(px, kW, kH, {"🌬 Mühle Lv 1", 163.84f, kContentTop + 3.5f * kU, 2.1f * kU, 0, 0xffffd750u},
                        {150, 120, static_cast<int>(xpLeft("🌬 Mühle Lv 1")) - 2, 165});
    // The number after the text size is the anchor: 0 starts the text at x, 1 centres it and 2
    // ends it there. This text ends at 1108.48, the same x as the bar's right end.
    inktest::expectText(px, kW, kH, {"12/50 XP", 1108.48f, kContentTop + 5.3f * kU, 1.4f * kU, 2, 0xffb4a064u},
                        {1000, 161, 1116, 176});
    inktest::expectText(px, kW, kH,
                        {"🌬 Windstille  →  0,4× (1 Mehl/75s)", 640.0f, kContentTop + 6.5f * kU, 1.7f * kU, 1,
                         0xff78c8f0u},
                        {300, 162, 990, 188});

    // The XP bar filled to 12/50 from its left edge.
    float const left = xpLeft("🌬 Mühle Lv 1");
    float const barY = kContentTop + 3.0f * kU;
    float const right = 1108.48f;
    // 12 of 50 fills 0.24 of the bar, so the probes at 0.2 and 0.3 enclose the end of the fill.
    // The unfilled part is translucent and is compared as a blend over the panel, with one step
    // allowed for rounding.
    EXPECT_EQ(at(px, left + 0.2f * (right - left), barY), 0xffdcc83cu);
    EXPECT_LE(gfxtest::channelDiff(at(px, left + 0.3f * (right - left), barY), gfxtest::over(0xc81e190fu, kFill)), 1);

    // The wheat bar edge to edge, and the buttons: +10 looks disabled with
    // five held.
    EXPECT_EQ(at(px, 166.0f, 220.0f), kWheatBack);
    // The bar shows what lies in the mill, not what the player holds, so with five wheat in the
    // backpack it is still empty from edge to edge. The probes that follow sit a few pixels
    // outside its left, right, top and bottom edges.
    EXPECT_EQ(at(px, 1113.0f, 220.0f), kWheatBack);
    EXPECT_EQ(at(px, 161.0f, 220.0f), kFill);
    EXPECT_EQ(at(px, 1119.0f, 220.0f), kFill);
    EXPECT_EQ(at(px, 640.0f, 203.0f), kFill);
    EXPECT_EQ(at(px, 640.0f, 236.0f), kFill);
    // Sampled 4 px in from the corner, where the button's background shows clear of its label.
    EXPECT_EQ(at(px, kButtonX[0] + 4.0f, kButtonTop + 4.0f), kEnabled);
    EXPECT_EQ(at(px, kButtonX[1] + 4.0f, kButtonTop + 4.0f), kDisabled);
    EXPECT_EQ(at(px, kButtonX[2] + 4.0f, kButtonTop + 4.0f), kEnabled);
    // The first button ends at 476.16 and the second starts at 483.84, so x 480.16 falls in the
    // gap.
    EXPECT_EQ(at(px, kButtonX[0] + kButtonW + 4.0f, kButtonTop + 4.0f), kFill) << "1u between the buttons";
    EXPECT_EQ(at(px, kButtonX[2] + kButtonW + 2.0f, kButtonTop + 4.0f), kFill);
    EXPECT_EQ(at(px, 640.0f, kButtonTop + 33.0f), kFill);

    // The collect button without flour: 0.55 of the panel, centred.
    EXPECT_EQ(at(px, 369.0f, kCollectTop + 4.0f), 0xff282319u);
    // The panel is 998.4 wide and 0.55 of that is 549.12, which centred on 640 gives 365.44 to
    // 914.56. The probes at 369 and 911 lie inside that span, 362 and 918 outside.
    EXPECT_EQ(at(px, 911.0f, kCollectTop + 35.0f), 0xff282319u);
    EXPECT_EQ(at(px, 362.0f, kCollectTop + 4.0f), kFill);
    EXPECT_EQ(at(px, 918.0f, kCollectTop + 4.0f), kFill);
    inktest::expectText(px, kW, kH,
                        {"Kein Mehl bereit", 640.0f, kCollectTop + 3.4f * kU, 2.1f * kU, 1, 0xff786e5au},
                        {380, static_cast<int>(kCollectTop) + 4, 900, static_cast<int>(kCollectTop) + 35});
}

TEST_F(WindmillScreenTest, TheBonusLineFromLevelSixMovesTheRowsBelowDown) {
    struct Case {
        int level;
        float shift;
    };
    // Levels 5 and 6 stand on either side of the step at which the bonus line appears. Level 1
    // confirms the layout that the other tests rely on.
    for (Case c : {Case{1, 0.0f}, Case{5, 0.0f}, Case{6, kBonusShift}}) {
        SCOPED_TRACE(c.level);
        mill->windmillLevel = c.level;
        // From the second case on, this takes away the previous case's panel, so that panels do
        // not pile up.
        view.states.pop();
        std::vector<std::uint32_t> const px = open();
        ASSERT_FALSE(px.empty());
        EXPECT_EQ(at(px, 170.0f, 207.5f + c.shift), kWheatBack);
        // This probe shows that the row really moved: at level 6 it reads y 216.02, which a bar
        // left at 206.208 to 233.088 would still cover.
        EXPECT_EQ(at(px, 170.0f, 204.5f + c.shift), kFill);
        EXPECT_EQ(at(px, 170.0f, 231.5f + c.shift), kWheatBack);
        EXPECT_EQ(at(px, 170.0f, 236.0f + c.shift), kFill);
        EXPECT_EQ(at(px, kButtonX[0] + 4.0f, kButtonTop + 2.0f + c.shift), kDisabled) << "no wheat held";
        EXPECT_EQ(at(px, 369.0f, kCollectTop + 2.0f + c.shift), 0xff282319u);
        EXPECT_EQ(at(px, 369.0f, kCollectTop - 3.0f + c.shift), kFill);
        if (c.shift > 0) {
            inktest::expectText(px, kW, kH,
                                {"✨ Bonus-Mehl-Chance: 2 %", 640.0f, kContentTop + 8.5f * kU, 1.5f * kU, 1,
                                 0xff8cdc8cu},
                                {300, 185, 980, 199});
        }
    }
}

TEST_F(WindmillScreenTest, TheTopLevelWithFlourWaiting) {
    mill->windmillLevel = 20;
    mill->windmillXp = 0;
    mill->flourStored = 12;
    mill->wheatStored = 30;
    // The clock is set by hand so that the pulse colour below can be worked out exactly.
    mill->animClock = 0.3f;
    std::vector<std::uint32_t> const px = open("windmill_top_level.png");
    ASSERT_FALSE(px.empty());
    std::string const levelLine = "🌬 Mühle Lv 20  MAX";
    float const left = xpLeft(levelLine);
    inktest::expectText(px, kW, kH, {levelLine, 163.84f, kContentTop + 3.5f * kU, 2.1f * kU, 0, 0xffffd750u},
                        {150, 120, static_cast<int>(left) - 2, 165});
    inktest::expectText(px, kW, kH, {"max", 1108.48f, kContentTop + 5.3f * kU, 1.4f * kU, 2, 0xffb4a064u},
                        {1000, 161, 1116, 176});
    // At the top level the bar is full from end to end although windmillXp is 0, so the fill
    // cannot come from the XP count there.
    for (float share : {0.02f, 0.5f, 0.98f})
        EXPECT_EQ(at(px, left + share * (1108.48f - left), kContentTop + 3.0f * kU), 0xffffd700u) << share;

    // The collect button pulses with the mill's clock.
    float const k = 0.85f + 0.15f * std::sin(4.0f * 0.3f);
    // With sin(1.2) at about 0.932, k is about 0.990, and the casts cut the channels down to 49,
    // 138 and 44. Rounding instead of cutting would give 139 and 45 for the last two.
    std::uint32_t const pulse =
        gfx::argb(255, static_cast<int>(50 * k), static_cast<int>(140 * k), static_cast<int>(45 * k));
    // Level 20 shows the bonus line, so the collect button starts at y 363.648.
    float const collectTop = kCollectTop + kBonusShift;
    EXPECT_EQ(at(px, 369.0f, collectTop + 4.0f), pulse);
    EXPECT_EQ(at(px, 365.0f, collectTop + 4.0f), 0xff50dc50u) << "the 2 px outline";
    inktest::expectText(px, kW, kH,
                        {"Mehl einsammeln (12)", 640.0f, collectTop + 3.4f * kU, 2.1f * kU, 1, 0xffffffffu},
                        {380, static_cast<int>(collectTop) + 4, 900, static_cast<int>(collectTop) + 35});

    // Here sin(4.4) is about -0.952 and k about 0.707, clearly darker than before. The panel is
    // not reopened, so this also shows that it reads the mill's clock anew when drawn.
    mill->animClock = 1.1f;
    std::vector<std::uint32_t> const later = draw();
    EXPECT_NE(at(later, 369.0f, collectTop + 4.0f), pulse);
}

TEST_F(WindmillScreenTest, ButtonsLoadWhatIsHeldAndCollectTheFlour) {
    struct Case {
        char const* what;
        int held, stored, flour;
        int button;  // 0..2 loading, 3 collect
        int heldAfter, storedAfter, flourHeld;
        char const* banner;
        std::vector<std::string> sounds;
    };
    // A load is limited by the button, by what is held and by the room left in the mill, which
    // takes 50: with 47 stored and 25 held, MAX moves 3 and leaves 22. When the mill is full and
    // no wheat is held, the message about the missing wheat wins.
    std::vector<Case> const cases = {
        {"+10 drawn disabled loads the 4 held", 4, 20, 0, 1, 0, 24, 0, "🌾 +4 Weizen eingefüllt", {"item_place"}},
        {"+1", 4, 20, 0, 0, 3, 21, 0, "🌾 +1 Weizen eingefüllt", {"item_place"}},
        {"MAX with 25 held and 3 free", 25, 47, 0, 2, 22, 50, 0, "🌾 +3 Weizen eingefüllt", {"item_place"}},
        {"no wheat before a full mill", 0, 50, 0, 2, 0, 50, 0, "Kein Weizen im Rucksack!", {}},
        {"collect", 0, 5, 9, 3, 0, 5, 9, "🍞 +9 Mehl eingesammelt!", {"farm_harvest"}},
        {"nothing to collect", 0, 5, 0, 3, 0, 5, 0, "Noch kein Mehl bereit", {}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        // The flour collected in one case would otherwise count towards flourHeld in the next.
        player().inventory.clear();
        if (c.held > 0) player().addItem(ItemType::WHEAT, c.held);
        mill->wheatStored = c.stored;
        mill->flourStored = c.flour;
        // Clears earlier banners, so that lastBanner() can only return one from this case's tap.
        view.hud.reset();
        // The panel opened in the first case serves the later ones too. The mill's fields change
        // beneath it, so it has to work from their current values.
        if (top() != "Windmill") open();
        draw();
        // Comes after opening and drawing, so that the sounds compared below are those of the tap.
        // The refused taps expect none.
        game::SoundManagerProbe::silence(view.soundManager);
        if (c.button < 3) {
            tapButton(c.button);
        } else {
            tap(640.0f, kCollectTop + 20.0f);
        }
        EXPECT_EQ(top(), "Windmill");
        EXPECT_EQ(player().itemCount(ItemType::WHEAT), c.heldAfter);
        EXPECT_EQ(mill->wheatStored, c.storedAfter);
        EXPECT_EQ(player().itemCount(ItemType::FLOUR), c.flourHeld);
        EXPECT_EQ(lastBanner(), c.banner);
        EXPECT_EQ(sounds(), c.sounds);
    }
}

TEST_F(WindmillScreenTest, ATouchThatTravelledPastTheDragThresholdPressesNothing) {
    player().addItem(ItemType::WHEAT, 10);
    open();
    float const x = kButtonX[0] + kButtonW / 2;
    float const y = kButtonTop + 15.0f;
    // Down the panel and back onto the button before the release.
    touch(input::kActionDown, x, y);
    // 13 px down is still on the button, which reaches to y 271.488 while the finger is at
    // 268.768. It is the distance travelled that cancels the press, and coming back to the start
    // does not undo that.
    touch(input::kActionMove, x, y + 13.0f);
    touch(input::kActionMove, x, y);
    touch(input::kActionUp, x, y);
    EXPECT_EQ(mill->wheatStored, 0);
    EXPECT_EQ(player().itemCount(ItemType::WHEAT), 10);
    // A wobble within the threshold still presses.
    touch(input::kActionDown, x, y);
    // 11 px stays under the threshold, and the release at y 266.768 is still on the button, so one
    // wheat is loaded.
    touch(input::kActionMove, x, y + 11.0f);
    touch(input::kActionUp, x, y);
    EXPECT_EQ(mill->wheatStored, 1);
    // Nor does the close button fire after a drag.
    touch(input::kActionDown, 1090.0f, 72.0f);
    touch(input::kActionMove, 1090.0f, 120.0f);
    touch(input::kActionMove, 1090.0f, 72.0f);
    touch(input::kActionUp, 1090.0f, 72.0f);
    EXPECT_EQ(top(), "Windmill");
}

TEST_F(WindmillScreenTest, KeysTheCloseAndTheMoveButton) {
    open();
    // The panel leaves Enter unhandled and reports so by returning false.
    EXPECT_FALSE(view.onKeyDown(input::kKeyEnter));
    for (int key : {int{input::kKeyEscape}, int{input::kKeyBack}}) {
        // The first key closes the panel, so the second needs a new one. Silencing comes after the
        // opening, so that only the closing sound is compared.
        if (top() != "Windmill") open();
        game::SoundManagerProbe::silence(view.soundManager);
        EXPECT_TRUE(view.onKeyDown(key));
        EXPECT_EQ(top(), "Below");
        EXPECT_EQ(sounds(), std::vector<std::string>{"ui_close"});
    }
    // The close button's square lies at (1072.96, 54.72), 36.288 wide; the
    // move button ends 19.968 left of it.
    open();
    game::SoundManagerProbe::silence(view.soundManager);
    tap(1090.0f, 72.0f);
    EXPECT_EQ(top(), "Below");
    EXPECT_EQ(sounds(), std::vector<std::string>{"ui_close"});

    open();
    // The move button ends at 1072.96 - 19.968 = 1052.992, so x 1045 is just inside its right end.
    tap(1045.0f, 72.0f);
    EXPECT_EQ(top(), "Building") << "moving the mill";
    // A single pop leads back to "Below", so the panel does not stay on the stack beneath the
    // building screen.
    view.states.pop();
    EXPECT_EQ(top(), "Below");
}

// Until the next update takes the panel away, a mill gone leaves the frame
// alone and taps change nothing.
TEST_F(WindmillScreenTest, AMillTakenAwayWhileOpenTakesThePanelWithIt) {
    player().addItem(ItemType::WHEAT, 10);
    mill->flourStored = 4;
    open();
    view.world->objects.remove(mill);
    // The object list has given the mill up, so the pointer is cleared before anything could read
    // through it.
    mill = nullptr;
    std::vector<std::uint32_t> const px = draw();
    ASSERT_FALSE(px.empty());
    EXPECT_EQ(at(px, kButtonX[0] + 4.0f, kButtonTop + 4.0f), kFill);
    // Both taps land where the buttons were. Ten wheat and no flour afterwards show that neither
    // loading nor collecting took place.
    tapButton(0);
    tap(640.0f, kCollectTop + 20.0f);
    EXPECT_EQ(player().itemCount(ItemType::WHEAT), 10);
    EXPECT_EQ(player().itemCount(ItemType::FLOUR), 0);
    EXPECT_EQ(top(), "Windmill");
    sounds();
    // The panel checks for its mill in update(), not while drawing or on a tap, so it closes here.
    view.update(0.016f);
    EXPECT_EQ(top(), "Below");
    EXPECT_TRUE(sounds().empty()) << "silently";
}

TEST(WindmillSceneTest, OpensThePanelOfTheFirstMillOrOfOneBuiltBesideThePlayer) {
    game::GameView view(testsupport::makeTempDir("data"), nullptr);
    view.onResize(640.0f, 360.0f);
    view.resetWorld();
    // Takes out the mills the new world may hold, so that the scene has to build one itself.
    view.world->objects.removeIf([](game::WorldObject const& o) { return o.type == game::ObjectType::WINDMILL; });
    view.states.replaceAll(game::makePlayingState(view));

    // The state is handed back without being put on the view's stack, and the test owns it through
    // the pointer.
    std::unique_ptr<game::GameState> screen = game::makeStateByName(view, "muehle");
    ASSERT_TRUE(screen);
    EXPECT_STREQ(screen->name(), "Windmill");
    game::WorldObject const* built = nullptr;
    for (auto const& o : view.world->objects.all())
        if (o->type == game::ObjectType::WINDMILL) built = o.get();
    ASSERT_NE(built, nullptr);
    // The new mill stands two columns to the right of the player in the same row and is finished
    // at once, with no construction days left.
    EXPECT_EQ(built->x(), view.player->tileX + 2);
    EXPECT_EQ(built->y(), view.player->tileY);
    EXPECT_EQ(built->constructionDaysLeft, 0);

    // A second visit finds the same mill rather than building another.
    game::makeStateByName(view, "muehle");
    int mills = 0;
    // The comparison counts as 1 for a mill and 0 for other objects, so the sum is the number of
    // mills.
    for (auto const& o : view.world->objects.all()) mills += o->type == game::ObjectType::WINDMILL;
    EXPECT_EQ(mills, 1);
}

}  // namespace

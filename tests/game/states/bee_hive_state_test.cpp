// The bee hive's panel: its layout at 1280 x 720, the construction view that
// takes no tap, the colony boxes and buttons, adding colonies and collecting
// honey, and the keys; and the scenes that open the pen panels.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/skills.h"
#include "game/states/playing_state.h"
#include "game/states/state_by_name.h"
#include "game/states/states.h"
#include "pen_panel_fixture.h"

namespace {

using game::ItemType;
using game::ObjectType;
using pentest::at;
using pentest::kU;

// Sets up a hive and a backpack, opens the panel over a lower screen and compares pixels, texts,
// banners and sounds with fixed values. The hive tests share a fixture that names the positions to
// tap; its base supplies the opening, drawing and sound log. A drawn frame is a snapshot, so the
// hive and the backpack are filled before the panel is opened. Where a tap's own sounds matter,
// silence() comes between opening and tapping. The scene test builds a separate view for each
// building instead and asks for the panel by scene name.
constexpr std::uint32_t kFill = 0xff19140au;
// Four boxes of 6 kU with gaps of 1.5 kU span 28.5 kU. With kU at 7.68 that is 218.88 px, and
// centring it on x 640 gives the left edge 530.56.
constexpr float kBoxX = 530.56f, kBoxStep = 6 * kU + 1.5f * kU, kBoxTop = 227.04f, kJ = 6 * kU;
constexpr float kButtonTop = 342.24f, kButtonH = 4.5f * kU;
// A button takes 0.4 of the panel's 832 px. The outer margins are 66.56 and the gap is 33.28: 224
// + 66.56 = 290.56, and 290.56 + 332.8 + 33.28 = 656.64.
constexpr float kAddX = 290.56f, kCollectX = 656.64f, kButtonW = 332.8f;

struct BeeHiveTest : pentest::BuildingPanelTest<ObjectType::BEE_HIVE, game::makeBeeHiveState> {
    // A reference to the base's pointer itself, not a copy, so it follows whatever subject is set
    // to after construction.
    game::WorldObject*& hive = subject;
    void tapAdd() { tap(kAddX + 100, kButtonTop + 15); }
    void tapCollect() { tap(kCollectX + 100, kButtonTop + 15); }
    int beekeepingXp() { return player().skills.get(game::SkillType::BEEKEEPING).xp; }
    // The add button's line of colonies in the backpack, at the readable
    // floor (0.27 of the button's height).
    void expectStock(std::vector<std::uint32_t> const& px, char const* line) {
        // The searched area is the lower 45 per cent of the button, y 361 to 375, which keeps the
        // label above the stock line out of the comparison.
        expectText(px, line, kAddX + kButtonW / 2, kButtonTop + 0.78f * kButtonH, 0.27f * kButtonH, gfx::Paint::Center,
                   0xff8cb464u,
                   {static_cast<int>(kAddX) + 2, static_cast<int>(kButtonTop + 0.55f * kButtonH),
                    static_cast<int>(kAddX + kButtonW) - 2, static_cast<int>(kButtonTop + kButtonH) - 1});
    }
};

// Two colonies in the hive, three in the backpack and seven units of honey are all different
// numbers, so a text fed from the wrong count fails.
TEST_F(BeeHiveTest, AStockedHiveShowsItsLevelBoxesHoneyAndButtons) {
    hive->beeCount = 2;
    hive->honeyStored = 7;
    player().addItem(ItemType::BEE_COLONY, 3);
    std::vector<std::uint32_t> const px = open("bee_hive_stocked.png");
    EXPECT_EQ(top(), "BeeHive");
    EXPECT_EQ(sounds(), std::vector<std::string>{"ui_open"});

    // The panel: 832 x 504 from (224, 108), the title centred.
    EXPECT_EQ(at(px, 230, 600), kFill);
    EXPECT_EQ(at(px, 1050, 115 + 60), kFill);
    // These two points lie 4 px outside the left and the top edge, so together with the fill
    // inside they pin the panel's corner.
    EXPECT_NE(at(px, 220, 300), kFill);
    EXPECT_NE(at(px, 640, 104), kFill);
    expectText(px, "🐝 Bienenstock", 640, 169.44f, 4 * kU, gfx::Paint::Center, 0xfff0d250u, {400, 138, 860, 180});

    expectText(px, "🐝 Imkerei Stufe 0", 640, 204, 1.5f * kU, gfx::Paint::Center, 0xffb4a064u, {400, 190, 880, 208});
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        float const x = kBoxX + static_cast<float>(i) * kBoxStep;
        // The first two boxes have the fill of an occupied box and the last two that of an empty
        // one. Probing 3 px in from opposite corners checks the box's size as well as its colour.
        EXPECT_EQ(at(px, x + 3, kBoxTop + 3), i < 2 ? 0xff3c3214u : 0xff231e12u);
        EXPECT_EQ(at(px, x + kJ - 3, kBoxTop + kJ - 3), i < 2 ? 0xff3c3214u : 0xff231e12u);
        EXPECT_EQ(at(px, x - 3, kBoxTop + 20), kFill);
        if (i >= 2)
            expectText(px, "leer", x + kJ / 2, kBoxTop + 0.6f * kJ, 0.3f * kJ, gfx::Paint::Center, 0xff504123u,
                       {static_cast<int>(x) + 2, static_cast<int>(kBoxTop) + 2, static_cast<int>(x + kJ) - 2,
                        static_cast<int>(kBoxTop + kJ) - 2});
    }
    expectText(px, "Völker: 2 / 4", 640, 288.48f, 1.8f * kU, gfx::Paint::Center, 0xffdcc878u, {400, 275, 880, 293});
    expectText(px, "🍯 Honig: 7", 640, 311.52f, 2 * kU, gfx::Paint::Center, 0xffffd23cu, {400, 294, 880, 330});

    // The enabled add button and the collect button with honey.
    EXPECT_EQ(at(px, kAddX + 3, kButtonTop + 3), 0xff32501eu);
    EXPECT_EQ(at(px, kAddX + kButtonW - 3, kButtonTop + kButtonH - 3), 0xff32501eu);
    EXPECT_EQ(at(px, kAddX - 3, kButtonTop + 10), kFill);
    EXPECT_EQ(at(px, kCollectX + 3, kButtonTop + 3), 0xff503c0fu);
    EXPECT_EQ(at(px, kCollectX - 3, kButtonTop + 10), kFill);
    expectStock(px, "(3 vorrätig)");
}

// The stock line under "+ Volk" was drawn 7.6 px high, too small to read.
TEST_F(BeeHiveTest, TheStockLineIsBigEnoughToRead) {
    player().addItem(ItemType::BEE_COLONY, 3);
    open();
    std::vector<std::string> const entries = reportAbout("(3 vorrätig)");
    // The streamed front() is evaluated only when the expectation fails, that is when there is an
    // entry, so an empty list is never read.
    EXPECT_TRUE(entries.empty()) << entries.front();
}

// Honey and colonies are both at hand, so a tap that got through would change a count or raise a
// banner.
TEST_F(BeeHiveTest, UnderConstructionOnlyTheDaysShowAndNoTapReachesAButton) {
    hive->constructionDaysLeft = 3;
    hive->honeyStored = 5;
    player().addItem(ItemType::BEE_COLONY, 2);
    std::vector<std::uint32_t> const px = open("bee_hive_building.png");
    expectText(px, "Im Bau — noch 3 Tage", 640, 204 + 4 * kU, 2 * kU, gfx::Paint::Center, 0xffc8b464u,
               {300, 206, 980, 250});
    EXPECT_EQ(at(px, kBoxX + 3, kBoxTop + 3), kFill) << "no boxes";
    EXPECT_EQ(at(px, kAddX + 3, kButtonTop + 3), kFill) << "no buttons";
    // These taps land where the buttons stand once the hive is built. Not even a refusal banner
    // may come of them.
    tapAdd();
    tapCollect();
    EXPECT_EQ(hive->beeCount, 0);
    EXPECT_EQ(hive->honeyStored, 5);
    EXPECT_EQ(player().itemCount(ItemType::BEE_COLONY), 2);
    EXPECT_EQ(bannerCount(), 0u);
    EXPECT_EQ(sounds(), std::vector<std::string>{"ui_open"});
}

TEST_F(BeeHiveTest, TheAddButtonRefusesAFullHiveFirstThenAMissingColony) {
    struct Case {
        int colonies, items;
        int coloniesAfter, itemsAfter;
        char const* banner;
        std::vector<std::string> sounds;
        std::uint32_t drawnFill;  // the add button before the tap
    };
    // The first hive has colonies on offer but no room, the second has room but nothing to put in.
    // The third moves exactly one: the hive goes from 2 to 3 and the backpack from 2 to 1.
    for (Case const& c : {Case{4, 3, 4, 3, "Bienenstock ist voll! (höchstens 4)", {}, 0xff232819u},
                          Case{2, 0, 2, 0, "Kein Bienenvolk im Rucksack!", {}, 0xff232819u},
                          Case{2, 2, 3, 1, "🐝 Bienenvolk eingesetzt! (3/4)", {"craft_done"}, 0xff32501eu}}) {
        SCOPED_TRACE(c.banner);
        hive->beeCount = c.colonies;
        // The same player serves all three cases, so colonies left from one would falsify the
        // next.
        player().inventory.clear();
        if (c.items) player().addItem(ItemType::BEE_COLONY, c.items);
        std::vector<std::uint32_t> const px = open();
        EXPECT_EQ(at(px, kAddX + 3, kButtonTop + 3), c.drawnFill);
        // Drops the opening sound; what is compared below comes from the tap alone.
        silence();
        tapAdd();
        EXPECT_EQ(hive->beeCount, c.coloniesAfter);
        EXPECT_EQ(player().itemCount(ItemType::BEE_COLONY), c.itemsAfter);
        EXPECT_EQ(lastBanner(), c.banner);
        EXPECT_EQ(lastBannerColour(), pentest::kInfo);
        EXPECT_EQ(sounds(), c.sounds);
        // Takes the panel off so that the next open() starts with a new one. The hive and backpack
        // keep their state, and the last case's 3 colonies and 1 item are what the checks after
        // the loop draw.
        view.states.pop();
    }
    // The third colony fills the third box and lowers the stock line.
    std::vector<std::uint32_t> const px = open();
    EXPECT_EQ(at(px, kBoxX + 2 * kBoxStep + 3, kBoxTop + 3), 0xff3c3214u);
    EXPECT_EQ(at(px, kBoxX + 3 * kBoxStep + 3, kBoxTop + 3), 0xff231e12u);
    expectStock(px, "(1 vorrätig)");
}

TEST_F(BeeHiveTest, CollectingHandsOverTheHoneyWithThreeXpAPieceAndAnEmptyHiveSaysSo) {
    hive->beeCount = 1;
    hive->honeyStored = 7;
    open();
    silence();
    // Taken before the tap, because the check is on the gain: 7 pieces at 3 XP each make 21.
    int const xp = beekeepingXp();
    tapCollect();
    EXPECT_EQ(player().itemCount(ItemType::HONEY), 7);
    EXPECT_EQ(hive->honeyStored, 0);
    EXPECT_EQ(beekeepingXp() - xp, 21);
    EXPECT_EQ(sounds(), std::vector<std::string>{"complete"});
    EXPECT_EQ(lastBanner(), "🍯 7 Honig eingesammelt!");
    EXPECT_EQ(lastBannerColour(), 0xffffd23cu);

    // The panel is still open after collecting, so this frame shows the same panel with its honey
    // gone.
    std::vector<std::uint32_t> const px = draw();
    EXPECT_EQ(at(px, kCollectX + 3, kButtonTop + 3), 0xff282312u) << "greyed";
    silence();
    tapCollect();
    EXPECT_EQ(lastBanner(), "Kein Honig zum Einsammeln.");
    EXPECT_EQ(lastBannerColour(), pentest::kInfo);
    EXPECT_EQ(player().itemCount(ItemType::HONEY), 7);
    EXPECT_EQ(beekeepingXp() - xp, 21);
    EXPECT_EQ(sounds(), std::vector<std::string>{});
    // The last banner would read the same after a tap that did nothing, so the number of banners
    // is compared.
    std::size_t const banners = bannerCount();
    tap(640, 400);                                // below the buttons
    // The add button ends at x 623.36 and the collect button begins at 656.64; this tap at 643.36
    // falls in the gap.
    tap(kAddX + kButtonW + 20, kButtonTop + 15);  // between them
    EXPECT_EQ(bannerCount(), banners);
}

// Enter is not taken and leaves the panel open, while either closing key is taken and plays the
// closing sound.
TEST_F(BeeHiveTest, EscapeAndBackCloseAndTheHiveGoneClosesThePanel) {
    for (int key : {int{input::kKeyEscape}, int{input::kKeyBack}}) {
        open();
        silence();
        EXPECT_FALSE(view.onKeyDown(input::kKeyEnter));
        EXPECT_TRUE(view.onKeyDown(key));
        EXPECT_EQ(top(), "Below");
        EXPECT_EQ(sounds(), std::vector<std::string>{"ui_close"});
    }
    hive->honeyStored = 4;
    open();
    // The hive goes while its panel is still open. A tap before the next update must hand out none
    // of the 4 units, and the update then closes the panel. The test does not read through hive
    // after this.
    world().objects.remove(hive);
    tapCollect();
    EXPECT_EQ(player().itemCount(ItemType::HONEY), 0);
    view.update(1.0f / 60);
    EXPECT_EQ(top(), "Below");
}

TEST(PenScenesTest, EachSceneOpensItsBuildingsPanelOnANewBuiltOne) {
    struct Case {
        char const* scene;
        char const* screen;
        ObjectType kind;
    };
    for (Case c :
         {Case{"kuhstall", "CowBarn", ObjectType::COW_BARN}, Case{"schweinestall", "PigBarn", ObjectType::PIG_BARN},
          Case{"schafstall", "SheepPen", ObjectType::SHEEP_PEN}, Case{"bienen", "BeeHive", ObjectType::BEE_HIVE}}) {
        SCOPED_TRACE(c.scene);
        game::GameView view(testsupport::makeTempDir("data"), nullptr);
        view.onResize(640.0f, 360.0f);
        view.resetWorld();
        view.states.replaceAll(game::makePlayingState(view));
        // An empty object list lets the test demand exactly one object afterwards and take element
        // 0 as the one the scene made.
        view.world->objects.clear();
        std::unique_ptr<game::GameState> screen = game::makeStateByName(view, c.scene);
        ASSERT_TRUE(screen);
        EXPECT_STREQ(screen->name(), c.screen);
        ASSERT_EQ(view.world->objects.all().size(), 1u);
        game::WorldObject const& made = *view.world->objects.all()[0];
        EXPECT_EQ(made.type, c.kind);
        EXPECT_EQ(made.x(), view.player->tileX + 2);
        EXPECT_EQ(made.y(), view.player->tileY);
        EXPECT_TRUE(made.isConstructed());
        // A second request for the same scene must find the building already standing, so the
        // count stays at 1.
        EXPECT_TRUE(game::makeStateByName(view, c.scene));
        EXPECT_EQ(view.world->objects.all().size(), 1u) << "the one there is used";
    }
}

}  // namespace

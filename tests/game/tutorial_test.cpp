/*
 * Checks the tutorial's progress rules and its paging by changing a small game state and asking
 * the tutorial what it shows. Items, hotbar slots, farm tiles and a save flag are written straight
 * into the fixture's objects, which reach the tutorial through a scene. Asking for the shown index
 * or the current step also updates doneMask, so the order of queries and state changes matters.
 * Bits once set remain, and pickedIndex decides whether the panel follows progress (-1) or stays
 * on a chosen step.
 */
#include "game/tutorial.h"

#include <memory>

#include <gtest/gtest.h>

#include "game/player.h"
#include "game/save_manager.h"
#include "game/world/world.h"
#include "i18n/i18n.h"
#include "support/temp_home.h"

namespace {

using game::ItemType;
using game::Tutorial;
using game::TutorialStep;

class TutorialTest : public ::testing::Test {
protected:
    // The expected titles and texts are German, so the language must be set before a test body
    // runs.
    void SetUp() override { i18n::setLanguage("de"); }

    game::TutorialScene scene() const { return {player, world, saves, slot}; }
    // "(none)" stands for current() returning false, which lets a test compare a hidden panel like
    // a title.
    std::string shownTitle() {
        TutorialStep step;
        if (!tut.current(scene(), &step)) return "(none)";
        return step.title;
    }
    // Fills the mask in four moves: the axe brings bits 0 to 3 (0x0f), the hotbar 0x10, the farm
    // tile 0x20 and the flag for slot 0 0x40, together 0x7f.
    void doEverything() {
        player.addItem(ItemType::AXE, 1);
        player.hotbar[0] = ItemType::AXE;
        world.farmTiles[0] = game::FarmTile{};
        saves.store().putBool("s0_exists", true);
    }

    game::Player player{0, 0};
    game::World world{20, 20, 16, game::World::BareGround{}};
    game::SaveManager saves{testsupport::makeTempDir("saves")};
    int slot = 0;
    Tutorial tut;
};

TEST_F(TutorialTest, StartsFollowingProgressWithNothingDone) {
    EXPECT_EQ(tut.pickedIndex, -1);
    EXPECT_TRUE(tut.expanded);
    EXPECT_FALSE(tut.hidden);
    EXPECT_EQ(tut.doneMask, 0u);
    EXPECT_EQ(tut.stepCount(), 7);
    EXPECT_EQ(tut.shownIndex(scene()), 0);
    TutorialStep step;
    ASSERT_TRUE(tut.current(scene(), &step));
    EXPECT_EQ(step.title, "Holz besorgen");
    EXPECT_EQ(step.shortText, "Normalen Baum anklicken → Holz");
    EXPECT_EQ(tut.stepIndex(scene()), 1);

    player.addItem(ItemType::WOOD, 3);
    EXPECT_EQ(tut.shownIndex(scene()), 0);  // more than 3 are needed
    player.addItem(ItemType::WOOD, 1);
    EXPECT_EQ(tut.shownIndex(scene()), 1);
    EXPECT_EQ(shownTitle(), "Planken machen");
}

// Each test alone, on a fresh tutorial: the bits it sets.
TEST_F(TutorialTest, StepTestsAndTheStepsTheyImply) {
    struct Case {
        char const* what;
        std::uint32_t mask;
    };
    // Bit n belongs to step n. Steps 0 to 3 form a chain in which a later one implies those before
    // it, so a workbench alone gives 0x07. Hotbar, field and save imply nothing, but an axe in the
    // hotbar counts for both: 0x0f | 0x10 = 0x1f.
    const Case cases[] = {
        {"wood", 0x01},  {"plank", 0x03},       {"bench", 0x07}, {"axe", 0x0f},
        {"axe_hotbar_only", 0x1f}, {"hotbar_any", 0x10}, {"field", 0x20}, {"save", 0x40},
        {"save_other_slot", 0x00},
    };
    for (Case const& c : cases) {
        game::Player p(0, 0);
        game::World w(20, 20, 16, game::World::BareGround{});
        game::SaveManager s(testsupport::makeTempDir("saves"));
        // Slot 1 has a save in each case, so bit 6 may appear only when the scene names slot 1.
        s.store().putBool("s1_exists", true);
        int useSlot = 1;
        std::string what = c.what;
        if (what == "wood") p.addItem(ItemType::WOOD, 4);
        if (what == "plank") p.addItem(ItemType::PLANK, 2);
        if (what == "bench") w.objects.add(std::make_unique<game::WorldObject>(game::ObjectType::WORKBENCH, 3, 3));
        if (what == "axe") p.addItem(ItemType::SILVER_AXE, 1);
        if (what == "axe_hotbar_only") p.hotbar[17] = ItemType::GOLD_AXE;
        if (what == "hotbar_any") p.hotbar[39] = ItemType::BERRY;
        // The key packs two 32-bit halves; without the 64-bit operand, shifting a 32-bit int by 32
        // would be undefined.
        if (what == "field") w.farmTiles[(std::uint64_t{4} << 32) | 5] = game::FarmTile{};
        if (what != "save") useSlot = what == "save_other_slot" ? 2 : 0;
        Tutorial t;
        t.evaluate({p, w, s, useSlot});
        EXPECT_EQ(t.doneMask, c.mask) << what;
    }
}

TEST_F(TutorialTest, DoneStepsStayDone) {
    player.addItem(ItemType::PLANK, 2);
    EXPECT_EQ(tut.shownIndex(scene()), 2);
    EXPECT_EQ(tut.doneMask, 0x03u);
    // Using up the planks must not take progress back: the mask keeps 0x03 and the panel stays on
    // index 2, which stepIndex counts from one as 3.
    player.removeItem(ItemType::PLANK, 2);
    EXPECT_EQ(tut.shownIndex(scene()), 2);
    EXPECT_EQ(tut.doneMask, 0x03u);
    EXPECT_EQ(tut.stepIndex(scene()), 3);
}

TEST_F(TutorialTest, AllDoneHidesThePanelUntilThePlayerPages) {
    doEverything();
    // With all seven bits set the index stops at 6, the last step, instead of running to 7.
    EXPECT_EQ(tut.shownIndex(scene()), 6);
    EXPECT_EQ(tut.doneMask, 0x7fu);
    EXPECT_EQ(tut.stepIndex(scene()), 7);
    EXPECT_EQ(shownTitle(), "(none)");

    // Paging starts from the shown index, 6, and picks 5. A picked step is shown even though the
    // mask is full.
    tut.showPrev(scene());
    EXPECT_EQ(tut.pickedIndex, 5);
    EXPECT_EQ(shownTitle(), "Erstes Feld");
    tut.showNext(scene());
    EXPECT_EQ(shownTitle(), "Speichern nicht vergessen");
    tut.showNext(scene());  // nothing after the last step
    EXPECT_EQ(tut.pickedIndex, 6);
    EXPECT_EQ(shownTitle(), "Speichern nicht vergessen");
}

TEST_F(TutorialTest, PagingStaysInsideTheSteps) {
    tut.showPrev(scene());  // on step 0: nothing
    EXPECT_EQ(tut.pickedIndex, -1);
    tut.showNext(scene());
    EXPECT_EQ(tut.pickedIndex, 1);
    // The axe completes steps 0 to 3, so a panel following progress would leave step 1.
    player.addItem(ItemType::AXE, 1);  // progress no longer moves the panel
    EXPECT_EQ(tut.shownIndex(scene()), 1);
    EXPECT_EQ(shownTitle(), "Planken machen");
    tut.showPrev(scene());
    // The first call goes from 1 to 0, the second finds no earlier step and changes nothing.
    tut.showPrev(scene());
    EXPECT_EQ(tut.pickedIndex, 0);
}

TEST_F(TutorialTest, StepTexts) {
    TutorialStep step{"t", "d", "s"};
    // Valid indices are 0 to 6; outside them stepAt returns false and leaves the caller's step
    // untouched.
    EXPECT_FALSE(tut.stepAt(7, &step));
    EXPECT_FALSE(tut.stepAt(-1, &step));
    EXPECT_EQ(step.title, "t");
    EXPECT_EQ(step.detail, "d");
    EXPECT_EQ(step.shortText, "s");
    ASSERT_TRUE(tut.stepAt(6, &step));
    EXPECT_EQ(step.detail,
              "Esc öffnet die Pause — dort steht „Speichern\". F5 tut dasselbe im Spiel. Auch jedes Beenden "
              "speichert.");
    EXPECT_EQ(step.shortText, "Mit Esc → Speichern sichern (oder F5)");
    ASSERT_TRUE(tut.stepAt(4, &step));
    EXPECT_EQ(step.title, "Werkzeug griffbereit");
}

TEST_F(TutorialTest, HiddenShowsNothingAndTestsNothing) {
    player.addItem(ItemType::WOOD, 10);
    tut.hidden = true;
    TutorialStep step{"t", "d", "s"};
    EXPECT_FALSE(tut.current(scene(), &step));
    EXPECT_EQ(tut.doneMask, 0u);
    EXPECT_EQ(step.title, "t");
    // The wood gathered while hidden counts at the next query, since the test looks at the present
    // state.
    tut.hidden = false;
    EXPECT_TRUE(tut.current(scene(), &step));
    EXPECT_EQ(tut.doneMask, 0x01u);
}

}  // namespace

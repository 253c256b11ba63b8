// Minka's job board: the header, the repeat choice and run count, hiring,
// cancelling, the coin check and how the list scrolls.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/job_board.h"
#include "game/states/states.h"
#include "gfx/input.h"
#include "i18n/i18n.h"
#include "panel_screen_fixture.h"
#include "text_ink.h"
#include "text_report_scene.h"

namespace {

using game::JobType;
using game::RepeatMode;
using screentest::kPanelH;
using screentest::kPanelW;

// At 1280 x 720 (u = 7.68, cW = 61.44) the panel spans (102.4, 57.6)
// 1075.2 x 604.8; the info line's baseline is 281.088 and the list runs
// from 291.84 to 647.04. Rows span x 125.44 to 1154.56. An available row
// is 337.92 high, 353.28 apart; a hired one 172.032, 187.392 apart.
constexpr float kListTop = 291.84f, kListBottom = 647.04f;
constexpr float kAvailableStep = 353.28f, kHiredStep = 187.392f;
// Within an available row from its top: the chips' middles (y 161.27, x by
// mode), the steppers' middles and the hire button's top, 55.296 high.
constexpr float kChipY = 161.28f, kChipX[3] = {534.0f, 640.0f, 746.0f};
constexpr float kMinusX = 836.6f, kPlusX = 950.3f;
constexpr float kHireTop = 223.03f, kHireH = 55.296f;
constexpr float kHireProbeX = 580.0f;  // inside the hire button, left of its label

constexpr std::uint32_t kHireGreen = 0xff32823cu, kHireGrey = 0xff463c32u, kChosenChip = 0xff786428u,
                        kOtherChip = 0xff322d23u, kCancelFill = 0xff8c3232u;

struct JobBoardScreenTest : screentest::PanelScreenTest {
    game::JobBoard& board() { return view.jobBoard; }
    void setManagement(int level) { player().skills.get(game::SkillType::MANAGEMENT).xp = 20 * level * level; }
    int activeCount() const {
        int n = 0;
        for (game::BoardJob const& j : view.jobBoard.jobs) n += j.active ? 1 : 0;
        return n;
    }
    std::vector<std::uint32_t> open(char const* keepAs = nullptr) {
        view.states.push(game::makeJobBoardState(view));
        offsetNow = 0.0f;
        std::vector<std::uint32_t> px = draw(keepAs);
        sounds();
        return px;
    }
    // Where available row k starts before scrolling.
    float rowStart(int k) const {
        float hiredPart = 0.0f;
        if (activeCount() > 0) hiredPart = 38.4f + static_cast<float>(activeCount()) * kHiredStep;
        return kListTop + hiredPart + 69.12f + static_cast<float>(k) * kAvailableStep;
    }
    // Drags the list so available row k starts at y; returns that y.
    float showRowAt(int k, float y) {
        float const by = rowStart(k) - y - offsetNow;
        offsetNow += by;
        touch(input::kActionDown, 300.0f, 640.0f);
        touch(input::kActionMove, 300.0f, 640.0f - by / 2.0f);
        touch(input::kActionMove, 300.0f, 640.0f - by);
        touch(input::kActionUp, 300.0f, 640.0f - by);
        draw();
        sounds();
        return y;
    }
    std::vector<std::string> bannerTexts() const {
        std::vector<std::string> texts;
        for (auto const& b : view.hud.banners) texts.push_back(b.text);
        return texts;
    }

    float offsetNow = 0.0f;  // as set by showRowAt since open
};

TEST_F(JobBoardScreenTest, HeaderShowsCoinsLevelActiveJobsAndTheDiscountFromOnePercent) {
    struct Case {
        int level;
        char const* info;
    };
    player().inventory[game::ItemType::COIN] = 1234;
    // Two entries, one of them stopped: the line counts the active one.
    board().jobs = {{JobType::AUTO_FISH, RepeatMode::ONCE, 1, 0, true},
                    {JobType::AUTO_HUNT, RepeatMode::ONCE, 1, 0, false}};
    for (Case c : {Case{0, "📋 Lv0 · 1/4 Jobs"}, Case{1, "📋 Lv1 · 1/4 Jobs"}, Case{2, "📋 Lv2 · 1/4 Jobs · 1 % Rabatt"},
                   Case{10, "📋 Lv10 · 1/5 Jobs · 4 % Rabatt"}}) {
        setManagement(c.level);
        std::vector<std::uint32_t> const px = open(c.level == 0 ? "job_board.png" : nullptr);
        EXPECT_EQ(top(), "JobBoard");
        EXPECT_EQ(at(px, 103.0f, 400.0f), 0xffb48c3cu);
        EXPECT_EQ(at(px, 110.0f, 640.0f), 0xff16120cu);
        inktest::expectText(px, kPanelW, kPanelH,
                            inktest::Text{c.info, 640.0f, 281.088f, 15.36f, gfx::Paint::Center, 0xffa08c50u},
                            {300, 264, 980, 287});
        inktest::expectText(px, kPanelW, kPanelH,
                            inktest::Text{"1234 G", 640.0f, 260.352f, 19.2f, gfx::Paint::Center, 0xffffd700u},
                            {500, 240, 780, 264});
        // Minka's bow beside her hair.
        EXPECT_EQ(at(px, 640.0f + 2.5f * 12.288f, 76.032f + 1.2f * 12.288f), 0xfff05050u);
        view.states.pop();
    }
}

// Every row of the board, hired and available, scrolled through in long
// and right-to-left languages and upright, with a discount in the info
// line and a run count on show: every text lies inside its box, clear of
// the others and readable.
TEST(JobBoardScreenTexts, EveryTextStaysInItsBoxOnEveryRow) {
    struct Size {
        int w, h;
    };
    for (bool hired : {false, true}) {
        for (Size const size : {Size{1280, 720}, Size{720, 1280}}) {
            texttest::ReportedScene scene(size.w, size.h);
            game::GameView& view = scene.view;
            view.player->inventory[game::ItemType::COIN] = 123456789;
            view.player->skills.get(game::SkillType::MANAGEMENT).xp = 20 * 40 * 40;
            if (hired)
                view.jobBoard.jobs = {{JobType::AUTO_WATER, RepeatMode::TIMES, 12, 3, true},
                                      {JobType::AUTO_TREASURE, RepeatMode::INFINITE, 1, 4321, true},
                                      {JobType::AUTO_MILL, RepeatMode::ONCE, 1, 0, true}};
            view.states.push(game::makeJobBoardState(view));
            // Without hired jobs the watering row counts runs (its N× chip,
            // at 1280 x 720).
            if (!hired && size.w == 1280) scene.tap(kChipX[1], kListTop + 69.12f + kChipY);
            for (char const* language : {"de", "fi", "el", "ar", "ru"}) {
                i18n::setLanguage(language);
                view.onScroll(1000.0f, 300.0f, 400.0f);
                // Down the list by five wheel steps a frame, past its end
                // (with hired jobs, past those rows: the others are as above).
                for (int step = 0; step < (hired ? 5 : 20); ++step) {
                    std::vector<std::string> const found = scene.report();
                    EXPECT_TRUE(found.empty()) << (hired ? "hired " : "") << language << " " << size.w << "x"
                                               << size.h << " at step " << step << texttest::joined(found);
                    view.onScroll(-5.0f, 300.0f, 400.0f);
                }
            }
        }
    }
}

TEST_F(JobBoardScreenTest, ChipsAndStepperChooseHowOftenAndEveryVisitStartsAtOnceAndThree) {
    player().inventory[game::ItemType::COIN] = 5000;
    open();
    float const row = showRowAt(0, kListTop - 100.0f);  // the watering row, its chips in view
    std::vector<std::uint32_t> px = draw();
    EXPECT_EQ(at(px, kChipX[0] - 40.0f, row + kChipY), kChosenChip);
    EXPECT_EQ(at(px, kChipX[1] - 40.0f, row + kChipY), kOtherChip);
    EXPECT_NE(at(px, kMinusX, row + kChipY), 0xff3c3228u) << "no stepper while ONCE";

    tap(kChipX[1], row + kChipY);
    px = draw("job_board_times.png");
    EXPECT_EQ(at(px, kChipX[1] - 40.0f, row + kChipY), kChosenChip);
    EXPECT_EQ(at(px, kChipX[0] - 40.0f, row + kChipY), kOtherChip);
    EXPECT_EQ(at(px, kMinusX - 20.0f, row + kChipY), 0xff3c3228u);
    EXPECT_EQ(at(px, kPlusX - 20.0f, row + kChipY), 0xff3c3228u);
    inktest::expectText(px, kPanelW, kPanelH,
                        inktest::Text{"3×", 893.4f, row + 169.11f, 19.2f, gfx::Paint::Center, 0xfffff0c8u},
                        {864, static_cast<int>(row + 131.0f), 922, static_cast<int>(row + 181.0f)});

    // Down stops at 2, up at 99.
    for (int i = 0; i < 3; ++i) tap(kMinusX, row + kChipY);
    px = draw();
    inktest::expectText(px, kPanelW, kPanelH,
                        inktest::Text{"2×", 893.4f, row + 169.11f, 19.2f, gfx::Paint::Center, 0xfffff0c8u},
                        {864, static_cast<int>(row + 131.0f), 922, static_cast<int>(row + 181.0f)});
    for (int i = 0; i < 120; ++i) tap(kPlusX, row + kChipY);
    px = draw();
    inktest::expectText(px, kPanelW, kPanelH,
                        inktest::Text{"99×", 893.4f, row + 169.11f, 19.2f, gfx::Paint::Center, 0xfffff0c8u},
                        {864, static_cast<int>(row + 131.0f), 922, static_cast<int>(row + 181.0f)});

    // A new visit starts over.
    view.onKeyDown(111);
    open();
    showRowAt(0, kListTop - 100.0f);
    px = draw();
    EXPECT_EQ(at(px, kChipX[0] - 40.0f, row + kChipY), kChosenChip);
    EXPECT_NE(at(px, kMinusX - 20.0f, row + kChipY), 0xff3c3228u);
}

TEST_F(JobBoardScreenTest, HiringMovesTheTypeToTheHiredListAndCancellingBack) {
    player().inventory[game::ItemType::COIN] = 5000;
    open();
    // The woodcutter (row 2) with three runs ordered.
    float const row = showRowAt(2, kListTop - 150.0f);
    tap(kChipX[1], row + kChipY);
    std::vector<std::uint32_t> px = draw();
    ASSERT_EQ(at(px, kHireProbeX, row + kHireTop + 20.0f), kHireGreen);
    sounds();
    tap(640.0f, row + kHireTop + 20.0f);
    ASSERT_EQ(board().jobs.size(), 1u);
    EXPECT_EQ(board().jobs[0].type, JobType::AUTO_WOODCUT);
    EXPECT_EQ(board().jobs[0].mode, RepeatMode::TIMES);
    EXPECT_EQ(board().jobs[0].runs, 3);
    EXPECT_EQ(bannerTexts(), (std::vector<std::string>{"Minka: 🪓 Holzfäller beauftragt (3×)!",
                                                        "Minka: Nächste Ausführung kostet 30 G"}));
    EXPECT_EQ(player().itemCount(game::ItemType::COIN), 5000) << "the day change charges";

    // A second hire: the fisher, endless.
    board().jobs.push_back({JobType::AUTO_FISH, RepeatMode::INFINITE, 1, 4, true});
    view.states.pop();
    open();
    px = draw("job_board_hired.png");
    // Two hired rows with their cancel buttons, the woodcutter first.
    float const firstHired = kListTop + 38.4f;
    EXPECT_EQ(at(px, 1050.0f, firstHired + 86.0f), kCancelFill);
    EXPECT_EQ(at(px, 1050.0f, firstHired + kHiredStep + 86.0f), kCancelFill);
    inktest::expectText(px, kPanelW, kPanelH,
                        inktest::Text{"3× übrig  ·  30 G/Tag", 156.16f, firstHired + 94.6176f, 19.2f, gfx::Paint::Left,
                                      0xff8caa8cu},
                        {150, static_cast<int>(firstHired + 76.0f), 1000, static_cast<int>(firstHired + 100.0f)});
    inktest::expectText(px, kPanelW, kPanelH,
                        inktest::Text{"0× erledigt", 156.16f, firstHired + 137.6256f, 15.36f, gfx::Paint::Left,
                                      0xff648264u},
                        {150, static_cast<int>(firstHired + 124.0f), 1000, static_cast<int>(firstHired + 141.0f)});
    inktest::expectText(px, kPanelW, kPanelH,
                        inktest::Text{"∞  ·  35 G/Tag", 156.16f, firstHired + kHiredStep + 94.6176f, 19.2f,
                                      gfx::Paint::Left, 0xff8caa8cu},
                        {150, static_cast<int>(firstHired + kHiredStep + 76.0f), 1000,
                         static_cast<int>(firstHired + kHiredStep + 100.0f)});

    // Cancel the woodcutter: gone, nothing refunded, back among the types.
    view.hud.banners.clear();
    tap(1093.0f, firstHired + 86.0f);
    ASSERT_EQ(board().jobs.size(), 1u);
    EXPECT_EQ(board().jobs[0].type, JobType::AUTO_FISH);
    EXPECT_EQ(bannerTexts(), std::vector<std::string>{"Minka: 🪓 Holzfäller gekündigt."});
    EXPECT_EQ(view.hud.banners.back().colour, 0xffc8a03cu);
    px = draw();
    EXPECT_NE(at(px, 1050.0f, firstHired + kHiredStep + 86.0f), kCancelFill) << "one hired row left";
}

TEST_F(JobBoardScreenTest, AFullBoardRefusesWithTheLimitAndStoppedEntriesCount) {
    player().inventory[game::ItemType::COIN] = 5000;
    board().jobs = {{JobType::AUTO_HUNT, RepeatMode::ONCE, 1, 0, false},
                    {JobType::AUTO_STABLE, RepeatMode::ONCE, 1, 0, false},
                    {JobType::AUTO_MILL, RepeatMode::ONCE, 1, 0, false},
                    {JobType::AUTO_FISH, RepeatMode::ONCE, 1, 0, false}};
    open();
    float const row = showRowAt(2, kListTop - 150.0f);
    tap(640.0f, row + kHireTop + 20.0f);
    EXPECT_EQ(board().jobs.size(), 4u);
    EXPECT_EQ(bannerTexts(), std::vector<std::string>{"Auftragsliste voll! (4/4 — höhere Stufe = mehr Plätze)"});
    EXPECT_EQ(view.hud.banners.back().colour, 0xffdc6428u);
    EXPECT_TRUE(sounds().empty());
}

TEST_F(JobBoardScreenTest, TheHireButtonWaitsForFieldsAndForTheCoinsOfOneRun) {
    // A new world has no waterable field: cost 0, "Keine Felder", no hire.
    player().inventory[game::ItemType::COIN] = 999;
    std::vector<std::uint32_t> px = open();
    float const water = rowStart(0);
    inktest::expectText(px, kPanelW, kPanelH,
                        inktest::Text{"2 G×0 = 0 G", 1139.2f, water + 39.475f, 17.28f, gfx::Paint::Right, 0xffffd700u},
                        {900, static_cast<int>(water + 20.0f), 1150, static_cast<int>(water + 44.0f)});
    // Before any scrolling the first row's button shows whole, its foot
    // inside the list.
    EXPECT_EQ(at(px, kHireProbeX, water + kHireTop + 3.0f), kHireGrey);
    EXPECT_EQ(at(px, kHireProbeX, water + kHireTop + kHireH - 3.0f), kHireGrey);
    float const row0 = showRowAt(0, kListTop - 100.0f);
    px = draw();
    EXPECT_EQ(at(px, kHireProbeX, row0 + kHireTop + 20.0f), kHireGrey);
    tap(640.0f, row0 + kHireTop + 20.0f);
    EXPECT_TRUE(board().jobs.empty());

    // The treasure hunt costs 1000: grey and inert at 999, hireable at 1000.
    view.states.pop();
    open();
    float const row = showRowAt(7, kListTop - 150.0f);
    px = draw();
    EXPECT_EQ(at(px, kHireProbeX, row + kHireTop + 20.0f), kHireGrey);
    tap(640.0f, row + kHireTop + 20.0f);
    EXPECT_TRUE(board().jobs.empty());
    EXPECT_TRUE(view.hud.banners.empty());
    EXPECT_TRUE(sounds().empty());
    player().inventory[game::ItemType::COIN] = 1000;
    px = draw();
    EXPECT_EQ(at(px, kHireProbeX, row + kHireTop + 20.0f), kHireGreen);
    tap(640.0f, row + kHireTop + 20.0f);
    ASSERT_EQ(board().jobs.size(), 1u);
    EXPECT_EQ(board().jobs[0].type, JobType::AUTO_TREASURE);
}

TEST_F(JobBoardScreenTest, DragsOnlyScrollTheWheelMoves48AndButtonsAnswerOnlyInsideTheList) {
    player().inventory[game::ItemType::COIN] = 5000;
    open();
    // The woodcutter's hire button straddles the list's foot: 5 px above
    // it answer, 5 px below do not.
    showRowAt(2, kListBottom - 20.0f - kHireTop);
    tap(640.0f, kListBottom + 5.0f);
    EXPECT_TRUE(board().jobs.empty());
    tap(640.0f, kListBottom - 5.0f);
    ASSERT_EQ(board().jobs.size(), 1u);
    board().jobs.clear();
    draw();

    // A drag that ends on the hire button scrolls and hires nothing.
    float const high = showRowAt(2, kListTop - 130.0f);
    float const hireMiddle = high + kHireTop + 0.5f * kHireH;
    touch(input::kActionDown, 640.0f, hireMiddle + 100.0f);
    touch(input::kActionMove, 640.0f, hireMiddle + 50.0f);
    touch(input::kActionMove, 640.0f, hireMiddle);
    touch(input::kActionUp, 640.0f, hireMiddle);
    EXPECT_TRUE(board().jobs.empty());
    EXPECT_TRUE(sounds().empty());

    // The rows went up by the drag's 100 px; one wheel step towards the top
    // brings them 48 px back.
    std::vector<std::uint32_t> px = draw();
    float const hireTop = high - 100.0f + kHireTop;
    EXPECT_EQ(at(px, kHireProbeX, hireTop + 10.0f), kHireGreen);
    EXPECT_NE(at(px, kHireProbeX, hireTop + kHireH + 3.0f), kHireGreen);
    view.onScroll(1.0f, 640.0f, 400.0f);
    px = draw();
    EXPECT_EQ(at(px, kHireProbeX, hireTop + 48.0f + 3.0f), kHireGreen);
    EXPECT_NE(at(px, kHireProbeX, hireTop + 48.0f - 3.0f), kHireGreen);
    EXPECT_EQ(at(px, kHireProbeX, hireTop + 48.0f + kHireH - 3.0f), kHireGreen);
}

// The close button answers only a press that began on it, wherever the
// pointer went between: a drag from the list onto it just scrolls. A cancel
// ends the drag and presses nothing; a release that still comes without a
// new press is a tap at its point, and the next press starts afresh.
TEST_F(JobBoardScreenTest, TheCloseButtonTakesOnlyItsOwnPressAndACancelEndsTheDrag) {
    constexpr float kCloseX = 1127.0f, kCloseY = 87.0f;
    player().inventory[game::ItemType::COIN] = 5000;
    open();
    touch(input::kActionDown, kCloseX, 600.0f);
    touch(input::kActionMove, kCloseX, 300.0f);
    touch(input::kActionMove, kCloseX, kCloseY);
    touch(input::kActionUp, kCloseX, kCloseY);
    EXPECT_EQ(top(), "JobBoard");
    EXPECT_TRUE(sounds().empty());
    view.onScroll(100.0f, 640.0f, 400.0f);  // back to the top
    draw();

    // Dragged up by 60, the watering row's N× chip lies under the pointer
    // when the touch is cancelled there.
    float const chipY = rowStart(0) + kChipY - 60.0f;
    touch(input::kActionDown, kChipX[1], chipY + 60.0f);
    touch(input::kActionMove, kChipX[1], chipY + 30.0f);
    touch(input::kActionMove, kChipX[1], chipY);
    touch(input::kActionCancel, kChipX[1], chipY);
    std::vector<std::uint32_t> px = draw();
    EXPECT_EQ(at(px, kChipX[1] - 40.0f, chipY), kOtherChip);
    EXPECT_EQ(at(px, kChipX[0] - 40.0f, chipY), kChosenChip) << "the rows moved with the drag";
    touch(input::kActionUp, kChipX[1], chipY);
    px = draw();
    EXPECT_EQ(at(px, kChipX[1] - 40.0f, chipY), kChosenChip);
    tap(kChipX[2], chipY);
    px = draw();
    EXPECT_EQ(at(px, kChipX[2] - 40.0f, chipY), kChosenChip);
    EXPECT_EQ(top(), "JobBoard");

    touch(input::kActionDown, kCloseX, kCloseY);
    touch(input::kActionMove, kCloseX, 500.0f);
    touch(input::kActionMove, kCloseX, kCloseY);
    touch(input::kActionUp, kCloseX, kCloseY);
    EXPECT_EQ(top(), "Below");
    EXPECT_EQ(sounds(), std::vector<std::string>{"ui_close"});
}

TEST_F(JobBoardScreenTest, EscapeBackAndTheCloseButtonClose) {
    for (int key : {111, 4, 0}) {
        open();
        EXPECT_FALSE(view.onKeyDown(32));
        if (key != 0)
            view.onKeyDown(key);
        else
            tap(1127.0f, 87.0f);
        EXPECT_EQ(top(), "Below") << key;
        EXPECT_EQ(sounds(), std::vector<std::string>{"ui_close"}) << key;
    }
}

TEST_F(JobBoardScreenTest, PortraitPicture) {
    view.onResize(720.0f, 1280.0f);
    board().jobs = {{JobType::AUTO_WOODCUT, RepeatMode::TIMES, 3, 1, true},
                    {JobType::AUTO_FISH, RepeatMode::INFINITE, 1, 0, true}};
    view.states.push(game::makeJobBoardState(view));
    std::vector<std::uint32_t> const px = screentest::drawView(view, 720, 1280, "job_board_portrait.png");
    ASSERT_EQ(px.size(), 720u * 1280u);
    // The face on the centre line, in the picture shrunk to 0.7.
    int faceRow = -1;
    for (int y = 100; y < 300 && faceRow < 0; ++y)
        if (gfxtest::at(px, 720, 360, y) == 0xfff0c8a0u) faceRow = y;
    ASSERT_GT(faceRow, 0);
    int left = 360, right = 360;
    while (gfxtest::at(px, 720, left - 1, faceRow) == 0xfff0c8a0u) --left;
    while (gfxtest::at(px, 720, right + 1, faceRow) == 0xfff0c8a0u) ++right;
    EXPECT_NEAR(360 - left, right - 360, 1);
}

}  // namespace

// The quest giver and the quest log: what they show of the quest manager,
// what their buttons do, and how their lists scroll.
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/item_instance.h"
#include "game/quest_manager.h"
#include "game/states/states.h"
#include "gfx/input.h"
#include "i18n/i18n.h"
#include "panel_screen_fixture.h"
#include "text_ink.h"
#include "text_report_scene.h"

namespace {

using game::ItemType;
using game::Quest;
using screentest::kPanelH;
using screentest::kPanelW;

// At 1280 x 720 the unit u is 7.68 and both panels' content starts at
// 143.808. The giver's panel spans (102.4, 57.6) 1075.2 x 604.8, its list
// runs from y 216.768 to 647.04 and its buttons from x 945.66 (0.2 of the
// row width, u from the row's right end at 1162.24). The log's panel spans
// (128, 57.6) 1024 x 604.8, its list from y 209.088 to 647.04, its buttons
// from x 928 to 1125.12.
constexpr float kGiverListTop = 216.768f, kLogListTop = 209.088f, kListBottom = 647.04f;
constexpr float kGiverButtonX = 950.0f;  // inside a button, left of its label
constexpr float kLogButtonX = 932.0f;

constexpr std::uint32_t kHandInFill = 0xff18763au, kAcceptFill = 0xff1a6c3cu, kActiveFill = 0xff164826u,
                        kFullFill = 0xff20222cu;
constexpr std::uint32_t kLogHandInFill = 0xff207634u, kGiveUpFill = 0xff551818u;

Quest quest(int id, std::vector<std::pair<ItemType, int>> needs, int reward) {
    Quest q;
    q.id = id;
    for (auto [item, count] : needs) q.requirements.push_back({item, count, game::QuestRequirement::kCollect});
    q.rewardCoins = reward;
    return q;
}

struct Stretch {
    float top, bottom;  // pixel rows, bottom inclusive
    float middle() const { return (top + bottom) / 2.0f; }
};

// The stretches of a pixel column in exactly the colour, top to bottom.
std::vector<Stretch> runs(std::vector<std::uint32_t> const& px, float x, std::uint32_t colour) {
    std::vector<Stretch> out;
    for (int y = 0; y < kPanelH; ++y) {
        if (gfxtest::at(px, kPanelW, static_cast<int>(x), y) != colour) continue;
        if (!out.empty() && out.back().bottom == static_cast<float>(y - 1))
            out.back().bottom = static_cast<float>(y);
        else
            out.push_back({static_cast<float>(y), static_cast<float>(y)});
    }
    return out;
}

// Whether any pixel of the area is exactly the colour (the solid middle of
// a text's strokes is).
bool shows(std::vector<std::uint32_t> const& px, inktest::Area a, std::uint32_t colour) {
    for (int y = a.y0; y < a.y1; ++y)
        for (int x = a.x0; x < a.x1; ++x)
            if (gfxtest::at(px, kPanelW, x, y) == colour) return true;
    return false;
}

// Whether a button drawn whole in `now` is one of `before` moved up by d.
bool shiftedBy(std::vector<Stretch> const& before, std::vector<Stretch> const& now, float d, float listTop) {
    for (Stretch const& r : now) {
        if (r.top <= listTop + 1.0f || r.bottom >= kListBottom - 1.0f) continue;
        for (Stretch const& s : before)
            if (std::fabs(s.top - d - r.top) < 1.0f) return true;
    }
    return false;
}

std::vector<int> ids(std::vector<Quest> const& quests) {
    std::vector<int> out;
    for (Quest const& q : quests) out.push_back(q.id);
    return out;
}

struct QuestScreenTest : screentest::PanelScreenTest {
    game::QuestManager& quests() { return view.quests; }

    // Four offers of two requirements each, the player holding none of them.
    void offerFour() {
        quests().offered = {quest(500, {{ItemType::BREAD, 3}, {ItemType::WOOD, 20}}, 120),
                            quest(501, {{ItemType::STONE, 10}, {ItemType::ROPE, 2}}, 90),
                            quest(502, {{ItemType::EGG, 6}, {ItemType::FLOUR, 4}}, 60),
                            quest(503, {{ItemType::MILK, 2}, {ItemType::SHIRT, 1}}, 200)};
    }
    // Active quests, each on a fresh id, none of whose pieces are held.
    void fillActive(int n) {
        for (int i = 0; i < n; ++i) quests().active.push_back(quest(700 + i, {{ItemType::GOLD_INGOT, 50}}, 10));
    }
    std::vector<std::uint32_t> openGiver(char const* keepAs = nullptr) {
        view.states.push(game::makeQuestState(view));
        offerFour();
        std::vector<std::uint32_t> px = draw(keepAs);
        sounds();
        return px;
    }
    std::vector<std::uint32_t> openLog(char const* keepAs = nullptr) {
        view.states.push(game::makeQuestLogState(view));
        std::vector<std::uint32_t> px = draw(keepAs);
        sounds();
        return px;
    }
    std::vector<std::string> bannerTexts() const {
        std::vector<std::string> texts;
        for (auto const& b : view.hud.banners) texts.push_back(b.text);
        return texts;
    }
    void drag(float x, float from, float to) {
        touch(input::kActionDown, x, from);
        touch(input::kActionMove, x, (from + to) / 2.0f);
        touch(input::kActionMove, x, to);
        touch(input::kActionUp, x, to);
    }
    void clearPieces() {
        player().inventory.clear();
        player().bag.clear();
    }
};

// ---- the quest giver ----

TEST_F(QuestScreenTest, GiverOpensSilentlyWithFourNewOffersOnEveryVisit) {
    clearPieces();
    std::vector<int> const before = ids(quests().offered);
    view.states.push(game::makeQuestState(view));
    EXPECT_EQ(top(), "Quest");
    EXPECT_TRUE(sounds().empty());
    std::vector<int> const first = ids(quests().offered);
    EXPECT_EQ(first.size(), 4u);
    EXPECT_NE(first, before);
    std::vector<std::uint32_t> const px = draw("quest_giver.png");
    // Panel edges: the border at both sides, the fill just inside.
    EXPECT_EQ(at(px, 103.0f, 400.0f), 0xff28c8a0u);
    EXPECT_EQ(at(px, 1176.5f, 400.0f), 0xff28c8a0u);
    EXPECT_EQ(at(px, 110.0f, 640.0f), 0xff10161eu);
    EXPECT_NE(at(px, 101.0f, 400.0f), 0xff28c8a0u);
    EXPECT_FALSE(runs(px, kGiverButtonX, kAcceptFill).empty());

    view.onKeyDown(111);
    EXPECT_EQ(top(), "Below");
    view.states.push(game::makeQuestState(view));
    EXPECT_NE(ids(quests().offered), first) << "offers not taken are gone on the next visit";
}

TEST_F(QuestScreenTest, RobotLightsPulseAndTheHeaderShowsLevelAndCount) {
    quests().completed = 12;
    fillActive(3);
    std::vector<std::uint32_t> px = openGiver();
    // At time 0 the pulse is 0.7: antenna green 171, eyes 226 / 98; a
    // quarter turn of the sine later (pi / 7 s) it is 1.0.
    EXPECT_EQ(at(px, 171.5f, 126.0f), 0xff19abc8u);
    EXPECT_EQ(at(px, 163.0f, 144.5f), 0xffe2620au);
    view.update(static_cast<float>(M_PI / 7.0));
    px = draw();
    EXPECT_EQ(at(px, 171.5f, 126.0f), 0xff19d2c8u);
    EXPECT_EQ(at(px, 163.0f, 144.5f), 0xfffa6e0au);

    using inktest::Text;
    inktest::expectText(px, kPanelW, kPanelH,
                        Text{"Lv 3  (12 Aufträge)", 248.32f, 166.848f, 15.36f, gfx::Paint::Left, 0xff78b4dcu},
                        {240, 153, 700, 172});
    inktest::expectText(px, kPanelW, kPanelH,
                        Text{"3 / 10 aktive Aufträge", 640.0f, 182.208f, 10.752f, gfx::Paint::Center, 0xff28c8a0u},
                        {450, 172, 830, 185});
    EXPECT_TRUE(shows(px, {450, 172, 830, 185}, 0xff28c8a0u));
    inktest::expectText(px, kPanelW, kPanelH,
                        Text{"BZZT … Frische Aufträge — such dir was aus!", 640.0f, 195.648f, 9.216f,
                             gfx::Paint::Center, 0xff8296b9u},
                        {400, 187, 880, 199});
}

// The pixel rows of the area holding a colour's ink (within 16 on every
// channel, so the tagline's grey-blue is not the level line's), top to
// bottom.
std::vector<int> inkRows(std::vector<std::uint32_t> const& px, int width, inktest::Area a, std::uint32_t colour) {
    std::vector<int> rows;
    for (int y = a.y0; y < a.y1; ++y)
        for (int x = a.x0; x < a.x1; ++x)
            if (gfxtest::channelDiff(gfxtest::at(px, width, x, y), colour) <= 16) {
                rows.push_back(y);
                break;
            }
    return rows;
}

constexpr std::uint32_t kRobotTeal = 0xff28c8a0u, kLevelBlue = 0xff78b4dcu;

// Greek and Arabic names hang below their baseline ("Τενεκές", the
// Arabic ح): at 1280 x 720 the name's lowest ink still lies above the level
// line's highest, with bare panel between. Left of x 490 and above the
// active count (baseline 182.2) only the name and the level line, both
// left-aligned at x 248.32 (px + 19u), are drawn.
TEST_F(QuestScreenTest, TheRobotsNameClearsItsLevelLineInGreekAndArabic) {
    for (char const* language : {"de", "el", "ar"}) {
        SCOPED_TRACE(language);
        i18n::setLanguage(language);
        std::vector<std::uint32_t> const px = openGiver();
        view.states.pop();
        i18n::setLanguage("de");
        inktest::Area const column{249, 100, 490, 172};
        std::vector<int> const name = inkRows(px, kPanelW, column, kRobotTeal);
        std::vector<int> const level = inkRows(px, kPanelW, column, kLevelBlue);
        ASSERT_FALSE(name.empty());
        ASSERT_FALSE(level.empty());
        EXPECT_LT(name.back() + 1, level.front()) << "the name reaches into the level line";
    }
}

// Upright, the name, the level line and the active count stand centred one
// below the other: in Arabic each line's ink ends above the next one's,
// from the robot's foot down to the rule.
TEST_F(QuestScreenTest, UprightTheNameLevelAndCountLinesKeepApartInArabic) {
    view.onResize(720.0f, 1280.0f);
    for (char const* language : {"de", "ar"}) {
        SCOPED_TRACE(language);
        i18n::setLanguage(language);
        view.states.push(game::makeQuestState(view));
        std::vector<std::uint32_t> const px = screentest::drawView(view, 720, 1280);
        view.states.pop();
        i18n::setLanguage("de");
        ASSERT_EQ(px.size(), 720u * 1280u);
        // From below the robot's body to the rule under the header.
        int top = -1, rule = -1;
        for (int y = 0; y < 1280; ++y) {
            std::uint32_t const c = gfxtest::at(px, 720, 360, y);
            if (c == 0xff4e5c73u) top = y + 1;
            if (top >= 0 && y > top && c == 0xff1c2a3au) {
                rule = y;
                break;
            }
        }
        ASSERT_GT(top, 0);
        ASSERT_GT(rule, top);
        inktest::Area const lines{160, top, 560, rule};
        std::vector<int> const teal = inkRows(px, 720, lines, kRobotTeal);  // the name and the count
        std::vector<int> const level = inkRows(px, 720, lines, kLevelBlue);
        ASSERT_FALSE(level.empty());
        int above = 0, below = 0;
        for (int y : teal) {
            EXPECT_TRUE(y < level.front() - 1 || y > level.back() + 1) << "teal ink at row " << y
                                                                       << " meets the level line's rows "
                                                                       << level.front() << ".." << level.back();
            (y < level.front() ? above : below) += 1;
        }
        EXPECT_GT(above, 0) << "the name stands above the level line";
        EXPECT_GT(below, 0) << "the count stands below it";
    }
}

// Both screens with a quest in every state (ready, taken, given up for a
// full list, waiting), in long and right-to-left languages and upright:
// every text lies inside its box, clear of the others and readable.
TEST(QuestScreenTexts, EveryTextStaysInItsBoxWithQuestsInEveryState) {
    struct Size {
        int w, h;
    };
    for (Size const size : {Size{1280, 720}, Size{720, 1280}}) {
        texttest::ReportedScene scene(size.w, size.h);
        game::GameView& view = scene.view;
        view.player->inventory.clear();
        view.player->bag.clear();
        view.quests.completed = 123456;
        view.quests.active = {quest(500, {{ItemType::BREAD, 3}, {ItemType::WOOD, 20}}, 120),
                              quest(800, {{ItemType::BEAR_COAT, 1}}, 9999999)};
        for (int i = 0; i < 8; ++i) view.quests.active.push_back(quest(700 + i, {{ItemType::GOLD_INGOT, 50}}, 10));
        view.player->addItem(ItemType::BREAD, 3);
        view.player->addItem(ItemType::WOOD, 20);
        view.player->addItem(ItemType::BEAR_COAT, 1);
        for (char const* language : {"de", "fi", "el", "ar", "ru", "hu"}) {
            i18n::setLanguage(language);
            for (bool log : {false, true}) {
                view.states.push(log ? game::makeQuestLogState(view) : game::makeQuestState(view));
                // The giver's offers, the first of them taken already.
                if (!log)
                    view.quests.offered = {quest(500, {{ItemType::BREAD, 3}, {ItemType::WOOD, 20}}, 120),
                                           quest(501, {{ItemType::STONE, 10}, {ItemType::ROPE, 2}}, 90)};
                std::vector<std::string> const found = scene.report();
                view.states.pop();
                EXPECT_TRUE(found.empty()) << (log ? "log " : "giver ") << language << " " << size.w << "x"
                                           << size.h << texttest::joined(found);
            }
        }
    }
}

TEST_F(QuestScreenTest, AcceptingAnOfferAndTappingItAgain) {
    clearPieces();
    std::vector<std::uint32_t> px = openGiver();
    // Rows of two requirements are 126.72 apart: the fourth button lies
    // below the list's foot.
    std::vector<Stretch> buttons = runs(px, kGiverButtonX, kAcceptFill);
    ASSERT_EQ(buttons.size(), 3u);
    tap(kGiverButtonX, buttons[1].middle());
    ASSERT_EQ(quests().active.size(), 1u);
    EXPECT_EQ(quests().active[0].id, 501);
    ASSERT_EQ(bannerTexts(), std::vector<std::string>{"Auftrag angenommen!"});
    EXPECT_EQ(view.hud.banners.back().colour, 0xff3cc864u);
    EXPECT_EQ(quests().offered.size(), 4u) << "the taken offer stays on offer";

    // It is active but not ready: it shows as taken among the offers and
    // not as a ready row.
    px = draw();
    EXPECT_EQ(runs(px, kGiverButtonX, kAcceptFill).size(), 2u);
    std::vector<Stretch> const taken = runs(px, kGiverButtonX, kActiveFill);
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_TRUE(runs(px, kGiverButtonX, kHandInFill).empty());
    view.hud.banners.clear();
    tap(kGiverButtonX, taken[0].middle());
    EXPECT_EQ(bannerTexts(), std::vector<std::string>{"Auftrag bereits aktiv."});
    EXPECT_EQ(view.hud.banners.back().colour, 0xffb4963cu);
    EXPECT_EQ(quests().active.size(), 1u);
}

TEST_F(QuestScreenTest, AFullListRefusesNewOffersButStillKnowsTakenOnes) {
    clearPieces();
    fillActive(9);
    std::vector<std::uint32_t> px = openGiver();
    std::vector<Stretch> buttons = runs(px, kGiverButtonX, kAcceptFill);
    ASSERT_EQ(buttons.size(), 3u);
    tap(kGiverButtonX, buttons[0].middle());  // the tenth
    ASSERT_EQ(quests().active.size(), 10u);
    view.hud.banners.clear();

    px = draw("quest_giver_full.png");
    EXPECT_TRUE(shows(px, {450, 172, 830, 185}, 0xffdc503cu)) << "the count line turns red";
    EXPECT_FALSE(shows(px, {450, 172, 830, 185}, 0xff28c8a0u));
    std::vector<Stretch> const full = runs(px, kGiverButtonX, kFullFill);
    std::vector<Stretch> const taken = runs(px, kGiverButtonX, kActiveFill);
    ASSERT_EQ(full.size(), 2u);
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_TRUE(runs(px, kGiverButtonX, kAcceptFill).empty());

    tap(kGiverButtonX, full[0].middle());
    EXPECT_EQ(bannerTexts(), std::vector<std::string>{"Auftragsliste voll! (höchstens 10)"});
    EXPECT_EQ(view.hud.banners.back().colour, 0xffdc6428u);
    EXPECT_EQ(quests().active.size(), 10u);
    view.hud.banners.clear();
    tap(kGiverButtonX, taken[0].middle());
    EXPECT_EQ(bannerTexts(), std::vector<std::string>{"Auftrag bereits aktiv."}) << "taken wins over full";
}

TEST_F(QuestScreenTest, OnlyReadyQuestsAreListedForHandInAndGearInTheBagCounts) {
    clearPieces();
    // Not held, held in the inventory, held as a worn-out bag piece.
    quests().active = {quest(600, {{ItemType::GOLD_INGOT, 5}}, 10), quest(601, {{ItemType::BREAD, 2}}, 40),
                       quest(602, {{ItemType::SHIRT, 1}, {ItemType::BREAD, 1}}, 70)};
    player().addItem(ItemType::BREAD, 3);
    player().bag.push_back(game::makeItemInstance(ItemType::SHIRT, game::StatRoll{}));
    std::vector<std::uint32_t> px = openGiver("quest_giver_ready.png");
    std::vector<Stretch> const ready = runs(px, kGiverButtonX, kHandInFill);
    ASSERT_EQ(ready.size(), 2u) << "the quest without its gold is not listed";
    // Ready rows come first, under their green header; every requirement
    // line is green with a full bar (the bar's fill at its right end).
    EXPECT_LT(ready[1].bottom, runs(px, kGiverButtonX, kAcceptFill).front().top);
    EXPECT_TRUE(shows(px, {118, 220, 400, 250}, 0xff32dc64u)) << "the ready header";
    EXPECT_EQ(at(px, 930.0f, ready[0].top - 6.0f), 0xff32be55u);

    // Without ready quests the list starts with the offers' header.
    clearPieces();
    px = draw();
    EXPECT_TRUE(runs(px, kGiverButtonX, kHandInFill).empty());
    EXPECT_FALSE(shows(px, {118, 220, 400, 250}, 0xff32dc64u));
    EXPECT_TRUE(shows(px, {118, 220, 400, 250}, 0xff8296b9u));
}

TEST_F(QuestScreenTest, AHandInAtTheGiverRenewsOffersAndAnnouncesRecipesARefusedOneIsSilent) {
    clearPieces();
    quests().completed = 9;
    view.recipeBook->checkQuestUnlocks(9);
    quests().active = {quest(600, {{ItemType::BREAD, 2}}, 40)};
    player().addItem(ItemType::BREAD, 2);
    std::vector<std::uint32_t> px = openGiver();
    std::vector<Stretch> ready = runs(px, kGiverButtonX, kHandInFill);
    ASSERT_EQ(ready.size(), 1u);
    tap(kGiverButtonX, ready[0].middle());
    EXPECT_TRUE(quests().active.empty());
    EXPECT_EQ(quests().completed, 10);
    EXPECT_EQ(player().itemCount(ItemType::BREAD), 0);
    EXPECT_NE(ids(quests().offered), std::vector<int>({500, 501, 502, 503}));
    EXPECT_TRUE(view.achievements.isUnlocked("quests_10"));
    std::vector<std::string> const texts = bannerTexts();
    ASSERT_EQ(texts.size(), 3u) << "the hand-in's banner, then two recipes";
    EXPECT_EQ(texts[0], "🤖 Blechbüchse Lv3! +40 G  (#10)");
    EXPECT_EQ(texts[1].rfind("📿 Rezept freigeschaltet: ", 0), 0u);
    EXPECT_EQ(texts[2].rfind("📿 Rezept freigeschaltet: ", 0), 0u);
    EXPECT_TRUE(sounds().empty());

    // The level line follows: Lv 3 with ten hand-ins.
    offerFour();
    px = draw();
    inktest::expectText(
        px, kPanelW, kPanelH,
        inktest::Text{"Lv 3  (10 Aufträge)", 248.32f, 166.848f, 15.36f, gfx::Paint::Left, 0xff78b4dcu},
        {240, 153, 700, 172});

    // A ready row whose bread went elsewhere before the tap: nothing at all.
    quests().active = {quest(601, {{ItemType::BREAD, 2}}, 40)};
    player().addItem(ItemType::BREAD, 2);
    px = draw();
    ready = runs(px, kGiverButtonX, kHandInFill);
    ASSERT_EQ(ready.size(), 1u);
    player().removeItem(ItemType::BREAD, 1);
    view.hud.banners.clear();
    tap(kGiverButtonX, ready[0].middle());
    EXPECT_TRUE(view.hud.banners.empty());
    EXPECT_EQ(quests().active.size(), 1u);
    EXPECT_EQ(quests().completed, 10);
}

TEST_F(QuestScreenTest, GiverListScrollsByDragAndWheelAndButtonsAnswerOnlyInsideIt) {
    clearPieces();
    std::vector<std::uint32_t> px = openGiver();
    std::vector<Stretch> const at0 = runs(px, kGiverButtonX, kAcceptFill);
    ASSERT_EQ(at0.size(), 3u);

    // A drag from the list onto a button scrolls and accepts nothing.
    drag(kGiverButtonX, at0[1].middle() + 120.0f, at0[1].middle());
    EXPECT_TRUE(quests().active.empty());
    EXPECT_TRUE(view.hud.banners.empty());
    // As far as the list goes: 533.76 of content in 430.272.
    float const dragged = 103.488f;
    EXPECT_TRUE(shiftedBy(at0, runs(draw(), kGiverButtonX, kAcceptFill), dragged, kGiverListTop));

    // One wheel step towards the top moves the list back by 48.
    view.onScroll(1.0f, 600.0f, 400.0f);
    EXPECT_TRUE(shiftedBy(at0, runs(draw(), kGiverButtonX, kAcceptFill), dragged - 48.0f, kGiverListTop));
    view.onScroll(1.0f, 600.0f, 400.0f);
    view.onScroll(1.0f, 600.0f, 400.0f);
    px = draw();
    EXPECT_EQ(runs(px, kGiverButtonX, kAcceptFill).front().top, at0[0].top) << "and stops at the top";

    // Scrolled so the first button reaches 10 px under the list's top edge:
    // the part above the edge does not answer, the part below does.
    float const shift = at0[0].top + 10.0f - kGiverListTop;
    drag(600.0f, 600.0f, 600.0f - shift);
    EXPECT_TRUE(quests().active.empty());
    draw();
    tap(kGiverButtonX, kGiverListTop - 4.0f);
    EXPECT_TRUE(quests().active.empty());
    tap(kGiverButtonX, kGiverListTop + 4.0f);
    ASSERT_EQ(quests().active.size(), 1u);
    EXPECT_EQ(quests().active[0].id, 500);
}

// ---- the quest log ----

TEST_F(QuestScreenTest, LogWithoutQuestsShowsTheTwoLinesAndDoesNotScroll) {
    std::vector<std::uint32_t> const px = openLog("quest_log_empty.png");
    EXPECT_EQ(top(), "QuestLog");
    EXPECT_EQ(at(px, 129.0f, 400.0f), 0xff28c8a0u);
    EXPECT_EQ(at(px, 1150.5f, 400.0f), 0xff28c8a0u);
    // The view height is 437.952, so the first line stands at 375.51.
    inktest::expectText(px, kPanelW, kPanelH,
                        inktest::Text{"Kein aktiver Auftrag.", 640.0f, 375.51f, 15.36f, gfx::Paint::Center,
                                      0xff556480u},
                        {300, 355, 980, 382});
    inktest::expectText(px, kPanelW, kPanelH,
                        inktest::Text{"Sprich mit der Blechbüchse für neue Aufträge.", 640.0f, 413.91f, 11.52f,
                                      gfx::Paint::Center, 0xff3c4b64u},
                        {300, 398, 980, 418});
    view.onScroll(-3.0f, 600.0f, 400.0f);
    drag(600.0f, 500.0f, 300.0f);
    EXPECT_EQ(draw(), px);
}

TEST_F(QuestScreenTest, LogCountLineIsGreyYellowOrRed) {
    struct Case {
        int active;
        std::uint32_t colour;
    };
    view.states.push(game::makeQuestLogState(view));
    for (Case c : {Case{0, 0xff5a6c8au}, Case{1, 0xffc8b432u}, Case{9, 0xffc8b432u}, Case{10, 0xffdc503cu}}) {
        quests().active.clear();
        fillActive(c.active);
        std::vector<std::uint32_t> const px = draw(c.active == 10 ? "quest_log_ten.png" : nullptr);
        inktest::expectText(px, kPanelW, kPanelH,
                            inktest::Text{std::to_string(c.active) + " / 10 aktive Aufträge", 640.0f, 172.608f,
                                          10.752f, gfx::Paint::Center, c.colour},
                            {450, 162, 830, 175});
        EXPECT_TRUE(shows(px, {450, 162, 830, 175}, c.colour)) << c.active;
        EXPECT_EQ(runs(px, kLogButtonX, kGiveUpFill).size(), static_cast<std::size_t>(std::min(c.active, 5)))
            << "rows are 90.24 apart, five reach into the list of 437.952";
    }
}

TEST_F(QuestScreenTest, LogHandsInReadyQuestsAndGivesUpTheOthers) {
    clearPieces();
    quests().completed = 9;
    view.recipeBook->checkQuestUnlocks(9);
    quests().active = {quest(600, {{ItemType::BREAD, 2}}, 40), quest(601, {{ItemType::STONE, 5}}, 30)};
    player().addItem(ItemType::BREAD, 2);
    player().addItem(ItemType::STONE, 3);
    std::vector<int> const offers = ids(quests().offered);
    std::vector<std::uint32_t> px = openLog();
    std::vector<Stretch> handIn = runs(px, kLogButtonX, kLogHandInFill);
    std::vector<Stretch> giveUp = runs(px, kLogButtonX, kGiveUpFill);
    ASSERT_EQ(handIn.size(), 1u);
    ASSERT_EQ(giveUp.size(), 1u);
    EXPECT_LT(handIn[0].top, giveUp[0].top);

    // The bread goes elsewhere: the next frame offers to give it up.
    player().removeItem(ItemType::BREAD, 1);
    px = draw();
    EXPECT_TRUE(runs(px, kLogButtonX, kLogHandInFill).empty());
    EXPECT_EQ(runs(px, kLogButtonX, kGiveUpFill).size(), 2u);
    player().addItem(ItemType::BREAD, 1);
    px = draw();
    handIn = runs(px, kLogButtonX, kLogHandInFill);
    ASSERT_EQ(handIn.size(), 1u);

    tap(kLogButtonX, handIn[0].middle());
    EXPECT_EQ(quests().completed, 10);
    EXPECT_EQ(sounds(), std::vector<std::string>{"complete"});
    EXPECT_EQ(bannerTexts(), std::vector<std::string>{"🤖 Blechbüchse Lv3! +40 G  (#10)"}) << "no recipe banner";
    EXPECT_TRUE(view.achievements.isUnlocked("quests_10"));
    EXPECT_EQ(ids(quests().offered), offers);

    // Giving up keeps the stones and frees the place.
    view.hud.banners.clear();
    px = draw();
    giveUp = runs(px, kLogButtonX, kGiveUpFill);
    ASSERT_EQ(giveUp.size(), 1u);
    tap(kLogButtonX, giveUp[0].middle());
    EXPECT_TRUE(quests().active.empty());
    EXPECT_EQ(player().itemCount(ItemType::STONE), 3);
    EXPECT_EQ(bannerTexts(), std::vector<std::string>{"Auftrag aufgegeben."});
    EXPECT_EQ(view.hud.banners.back().colour, 0xffc88c3cu);
    EXPECT_TRUE(sounds().empty());
}

TEST_F(QuestScreenTest, LogListScrollsAndRowsOutsideItDoNotAnswer) {
    clearPieces();
    fillActive(10);
    std::vector<std::uint32_t> px = openLog();
    std::vector<Stretch> const at0 = runs(px, kLogButtonX, kGiveUpFill);
    ASSERT_FALSE(at0.empty());
    // A row partly below the list's foot keeps its button where it shows;
    // the part below the foot does not answer.
    ASSERT_GE(at0.back().bottom, kListBottom - 1.0f) << "the fifth button runs under the foot";
    tap(kLogButtonX, kListBottom + 3.0f);
    EXPECT_EQ(quests().active.size(), 10u);

    // A drag from a row onto a button only scrolls; the wheel moves 48 px.
    drag(600.0f, 600.0f, at0[0].middle());
    EXPECT_EQ(quests().active.size(), 10u);
    float const dragged = 600.0f - at0[0].middle();
    EXPECT_TRUE(shiftedBy(at0, runs(draw(), kLogButtonX, kGiveUpFill), dragged, kLogListTop));
    view.onScroll(1.0f, 600.0f, 400.0f);
    EXPECT_TRUE(shiftedBy(at0, runs(draw(), kLogButtonX, kGiveUpFill), dragged - 48.0f, kLogListTop));

    // The header is no list: a tap there never presses a row scrolled
    // under it.
    // Back at the drag's offset the fourth row's button straddles the
    // list's top edge.
    view.onScroll(-1.0f, 600.0f, 400.0f);
    draw();
    tap(kLogButtonX, kLogListTop - 4.0f);
    tap(kLogButtonX, 150.0f);
    EXPECT_EQ(quests().active.size(), 10u);
    EXPECT_TRUE(view.hud.banners.empty());
    tap(kLogButtonX, kLogListTop + 4.0f);
    ASSERT_EQ(quests().active.size(), 9u);
    EXPECT_EQ(quests().active[3].id, 704) << "the fourth quest was given up";
}

// Both lists: the close button answers only a press that began on it,
// wherever the pointer went between; a drag from the list onto it just
// scrolls. A cancel is not looked at: a release that still comes without a
// new press ends the drag and presses nothing, and the next press starts
// afresh.
TEST_F(QuestScreenTest, TheCloseButtonTakesOnlyItsOwnPressAndACancelLeavesTheDragToItsRelease) {
    struct Screen {
        bool giver;
        float buttonX;
        std::uint32_t fill;
        float listTop, closeX;
    };
    constexpr float kCloseY = 87.0f;
    for (Screen s : {Screen{true, kGiverButtonX, kAcceptFill, kGiverListTop, 1127.0f},
                     Screen{false, kLogButtonX, kGiveUpFill, kLogListTop, 1103.0f}}) {
        SCOPED_TRACE(s.giver ? "giver" : "log");
        clearPieces();
        quests().active.clear();
        if (!s.giver) fillActive(10);
        std::vector<Stretch> const at0 = runs(s.giver ? openGiver() : openLog(), s.buttonX, s.fill);
        ASSERT_GE(at0.size(), 2u);
        view.hud.banners.clear();
        touch(input::kActionDown, s.closeX, 600.0f);
        touch(input::kActionMove, s.closeX, 300.0f);
        touch(input::kActionMove, s.closeX, kCloseY);
        touch(input::kActionUp, s.closeX, kCloseY);
        EXPECT_EQ(top(), s.giver ? "Quest" : "QuestLog");
        EXPECT_TRUE(sounds().empty());
        view.onScroll(100.0f, 600.0f, 400.0f);  // back to the top

        // Dragged up by 40, the second button lies under the pointer when
        // the touch is cancelled.
        float const y = at0[1].middle() - 40.0f;
        touch(input::kActionDown, s.buttonX, y + 40.0f);
        touch(input::kActionMove, s.buttonX, y + 20.0f);
        touch(input::kActionMove, s.buttonX, y);
        EXPECT_TRUE(shiftedBy(at0, runs(draw(), s.buttonX, s.fill), 40.0f, s.listTop));
        touch(input::kActionCancel, s.buttonX, y);
        touch(input::kActionUp, s.buttonX, y);
        EXPECT_TRUE(view.hud.banners.empty());
        tap(s.buttonX, y);
        EXPECT_EQ(bannerTexts(),
                  std::vector<std::string>{s.giver ? "Auftrag angenommen!" : "Auftrag aufgegeben."});

        touch(input::kActionDown, s.closeX, kCloseY);
        touch(input::kActionMove, s.closeX, 500.0f);
        touch(input::kActionMove, s.closeX, kCloseY);
        touch(input::kActionUp, s.closeX, kCloseY);
        EXPECT_EQ(top(), "Below");
        EXPECT_EQ(sounds(), std::vector<std::string>{"ui_close"});
    }
}

TEST_F(QuestScreenTest, EscapeBackAndTheCloseButtonCloseBothScreens) {
    struct Case {
        game::GameView::ScreenFactory make;
        int key;  // 0: the close button
    };
    for (Case c : {Case{game::makeQuestState, 111}, Case{game::makeQuestState, 4}, Case{game::makeQuestState, 0},
                   Case{game::makeQuestLogState, 111}, Case{game::makeQuestLogState, 4},
                   Case{game::makeQuestLogState, 0}}) {
        view.states.push(c.make(view));
        draw();
        sounds();
        EXPECT_FALSE(view.onKeyDown(32));
        if (c.key != 0)
            view.onKeyDown(c.key);
        else
            tap(c.make == game::makeQuestState ? 1127.0f : 1103.0f, 87.0f);  // the close buttons' middles
        EXPECT_EQ(top(), "Below") << c.key;
        EXPECT_EQ(sounds(), std::vector<std::string>{"ui_close"}) << c.key;
    }
}

TEST_F(QuestScreenTest, PortraitPictures) {
    clearPieces();
    view.onResize(720.0f, 1280.0f);
    quests().active = {quest(600, {{ItemType::BREAD, 2}}, 40)};
    fillActive(3);
    player().addItem(ItemType::BREAD, 2);
    view.states.push(game::makeQuestState(view));
    offerFour();
    std::vector<std::uint32_t> px = screentest::drawView(view, 720, 1280, "quest_giver_portrait.png");
    // The robot stands in the middle above the texts: its antenna light on
    // the centre line.
    ASSERT_EQ(px.size(), 720u * 1280u);
    std::uint32_t const light = 0xff19abc8u;
    int lightTop = -1;
    for (int y = 0; y < 1280 && lightTop < 0; ++y)
        if (gfxtest::at(px, 720, 360, y) == light) lightTop = y;
    EXPECT_GT(lightTop, 100);
    EXPECT_NE(gfxtest::at(px, 720, 340, lightTop + 1), light);
    view.states.pop();
    view.states.push(game::makeQuestLogState(view));
    screentest::drawView(view, 720, 1280, "quest_log_portrait.png");
}

}  // namespace

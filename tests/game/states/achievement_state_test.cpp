// The achievements screen at 1280 x 720: the silent retro check and the count
// on entering, the seven category headings in table order, locked and
// unlocked cards, and drags that scroll from anywhere without closing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/achievements.h"
#include "game/gui/ui_scale.h"
#include "game/items/item_type.h"
#include "game/player.h"
#include "game/states/states.h"
#include "gfx/input.h"
#include "gfx/paint.h"
#include "panel_screen_fixture.h"
#include "text_ink.h"
#include "text_report_scene.h"

namespace {

using inktest::Area;

constexpr int kW = screentest::kPanelW, kH = screentest::kPanelH;
constexpr float kPx = 115.2f, kPy = 43.2f, kPw = 1049.6f, kPh = 633.6f;
constexpr std::uint32_t kFill = 0xff0e121au;

// The layout at an interface size factor f: unit, close button and the list.
struct Layout {
    float u, b, closeX, closeY, closeSize, y1, L, R, T, B;
    explicit Layout(float f = 1.0f) {
        u = 7.68f * f;
        b = std::min(0.5f * u, 1.5f * 4.0f);
        closeSize = std::max(4 * u, std::min(0.06f * kPh, 7 * u));
        closeX = kPx + kPw - closeSize - 3 * kPw / 100;
        closeY = kPy + b + u;
        y1 = closeY + closeSize + 5 * u + 2 * u;
        L = kPx + 3 * u;
        R = kPx + kPw - 3 * u;
        T = y1 + 3 * u;
        B = kPy + kPh - 2.5f * u;
    }
};

Area around(float x0, float y0, float x1, float y1) {
    return {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1), static_cast<int>(y1)};
}

struct AchievementStateTest : screentest::PanelScreenTest {
    void open() {
        view.states.push(game::makeAchievementState(view));
        px = draw();
    }
    int unlocked() const {
        auto const& all = game::achievement::all();
        return static_cast<int>(std::count_if(all.begin(), all.end(), [&](game::AchievementInfo const& a) {
            return view.achievements.isUnlocked(a.id);
        }));
    }
    void expectCount(Layout const& l, std::uint32_t colour) {
        std::string const s = std::to_string(unlocked()) + " / 25 freigeschaltet";
        inktest::expectText(px, kW, kH, {s, kPx + kPw / 2, l.y1, 1.75f * l.u, gfx::Paint::Center, colour},
                            around(kPx + 10 * l.u, l.y1 - 2 * l.u, kPx + kPw - 10 * l.u, l.y1 + 0.5f * l.u));
    }
    std::vector<std::uint32_t> px;
};

TEST_F(AchievementStateTest, EnteringUnlocksWhatTheGameHoldsWithoutABannerAndCounts) {
    player().inventory[game::ItemType::WOOD] = 100;
    ASSERT_FALSE(view.achievements.isUnlocked("wood_100"));
    open();
    EXPECT_TRUE(view.achievements.isUnlocked("wood_100"));
    EXPECT_TRUE(view.hud.banners.empty());
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(top(), "Achievements");
    ASSERT_LT(unlocked(), 25);
    Layout const l;
    expectCount(l, 0xff8c9bb4u);
    EXPECT_EQ(at(px, l.closeX + 4, l.closeY + 2), 0xffc8aa32u);
    EXPECT_EQ(at(px, l.closeX - 4, l.closeY + 2), kFill);

    // All unlocked: the count in gold on the next entry.
    for (auto const& a : game::achievement::all()) view.achievements.unlock(a.id);
    view.states.pop();
    open();
    expectCount(l, 0xffffd700u);
}

// At a quarter of the interface size everything fits: the seven headings in
// table order with their accents, the cards locked or unlocked, no scrolling.
TEST_F(AchievementStateTest, TheSevenHeadingsInTableOrderAndLockedAndUnlockedCards) {
    game::UiScale::globalScaleFactor = 0.25f;
    view.achievements = game::AchievementManager{};
    view.achievements.unlock("first_coop");
    player().inventory.clear();
    open();
    Layout const l(0.25f);
    float const u = l.u;
    struct Heading {
        char const* category;
        std::uint32_t accent;
    };
    Heading const headings[] = {{"Fortschritt", 0xff50b4ffu}, {"Sammeln", 0xffb4823cu},   {"Wirtschaft", 0xffffd700u},
                                {"Minispiele", 0xffc850dcu},  {"Fertigkeiten", 0xff64dca0u}, {"Kampf", 0xffdc463cu},
                                {"Ackerbau", 0xff64c83cu}};
    float y = l.T;
    std::size_t h = 0;
    char const* previous = nullptr;
    for (auto const& a : game::achievement::all()) {
        if (!previous || std::string(previous) != a.categoryDe) {
            if (previous) y += 2 * u;
            previous = a.categoryDe;
            ASSERT_LT(h, std::size(headings));
            EXPECT_EQ(std::string(a.categoryDe), headings[h].category);
            EXPECT_EQ(at(px, l.L + u / 2, y + 2.5f * u), headings[h].accent) << a.categoryDe;
            EXPECT_LE(gfxtest::channelDiff(at(px, l.R - u, y + 2.5f * u),
                                           gfxtest::over((headings[h].accent & 0xffffffu) | 0x3c000000u, kFill)),
                      2)
                << a.categoryDe;
            ++h;
            y += 5 * u;
        }
        bool const done = view.achievements.isUnlocked(a.id);
        EXPECT_EQ(at(px, l.L + u / 2, y + 4.5f * u), done ? 0xffc8aa32u : 0xff323741u) << a.id;
        EXPECT_EQ(at(px, l.L + 1.5f * u, y + 4.5f * u), done ? 0xff162010u : 0xff141820u) << a.id;
        y += 10.25f * u;
    }
    EXPECT_EQ(h, std::size(headings));
    ASSERT_LE(y - l.T, l.B - l.T);
    view.onScroll(-1.0f, 0, 0);
    EXPECT_EQ(draw(), px);
}

TEST_F(AchievementStateTest, ADragAnywhereScrollsAndItsReleaseNeverCloses) {
    open();
    Layout const l;
    std::uint32_t const accent = 0xff50b4ffu;
    EXPECT_EQ(at(px, l.L + l.u / 2, l.T + 2.5f * l.u), accent);
    // From the title, outside the list, 100 px up.
    touch(input::kActionDown, kPx + 40, l.y1);
    touch(input::kActionMove, kPx + 40, l.y1 - 50);
    touch(input::kActionMove, kPx + 40, l.y1 - 100);
    touch(input::kActionUp, kPx + 40, l.y1 - 100);
    px = draw();
    EXPECT_NE(at(px, l.L + l.u / 2, l.T + 2.5f * l.u), accent);

    // Pressed on the close button, dragged away and back: still open.
    float const cx = l.closeX + l.closeSize / 2, cy = l.closeY + l.closeSize / 2;
    touch(input::kActionDown, cx, cy);
    touch(input::kActionMove, cx, cy + 40);
    touch(input::kActionMove, cx, cy);
    touch(input::kActionUp, cx, cy);
    draw();
    EXPECT_EQ(top(), "Achievements");
    EXPECT_TRUE(sounds().empty());
    tap(cx, cy);
    EXPECT_EQ(top(), "Below");
    EXPECT_EQ(sounds(), std::vector<std::string>{"ui_close"});
}


// Polish "🔒 Zablokowane" is wider than its badge: it shrinks no further
// than 9 px at 1280x720 and is cut there.
TEST(AchievementTextsTest, ALockedBadgeStaysReadable) {
    texttest::ReportedScene shown(1280, 720, "pl");
    shown.open("erfolge");
    std::vector<std::string> const found = shown.report();
    EXPECT_TRUE(found.empty()) << texttest::joined(found);
}

}  // namespace

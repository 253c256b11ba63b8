// The fuse game's rules: grid sizes and bomb counts, the bombs laid at the
// first uncovering, the flood and its flags, losing and winning.
#include "game/fuse_game.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/rng.h"
#include "game/game_model.h"
#include "game/items/item_type.h"
#include "game/player.h"
#include "game/skills.h"
#include "i18n/i18n.h"
#include "support/temp_home.h"

namespace {

using game::FuseEnd;
using game::ItemType;

// The bombs among the eight neighbours of cell c on a 9 x 9 grid.
int bombsAround(std::vector<int> const& cells, int c) {
    // Cells lie row by row, so c % 9 is the column and c / 9 the row; a negative value marks a
    // bomb.
    int n = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            int const x = c % 9 + dx, y = c / 9 + dy;
            // The range checks keep a neighbour from wrapping round the edge: cell 8 with dx 1
            // would otherwise read cell 9, the start of the next row. The dx || dy test leaves out
            // the cell itself.
            if ((dx || dy) && x >= 0 && x < 9 && y >= 0 && y < 9 && cells[y * 9 + x] < 0) ++n;
        }
    return n;
}

TEST(FuseRulesTest, TheGridFollowsTheViewAndTheBombsTheLevel) {
    struct Size {
        float w, h;
        int side;
    };
    // A view at least as wide as tall gets 9, as 800 x 800 shows. A taller one gets 7 unless it is
    // wide enough: 1599 still gives 7, 1700 gives 9.
    for (Size s : {Size{1280, 720, 9}, Size{720, 1280, 7}, Size{1700, 2000, 9}, Size{1599, 2000, 7}, Size{800, 800, 9}}) {
        game::FuseGridSize const g = game::fuseGridSize(s.w, s.h);
        EXPECT_EQ(g.cols, s.side) << s.w << "x" << s.h;
        EXPECT_EQ(g.rows, s.side);
    }
    struct Bombs {
        int level, side, bombs;
    };
    // The figures fit 8 + 2 * level, capped at a third of the cells. On 81 cells level 9 gives 26,
    // and level 10 would give 28 but stops at 27; on 49 cells the cap of 16 is reached at level 4.
    for (Bombs b : {Bombs{1, 9, 10}, Bombs{2, 9, 12}, Bombs{9, 9, 26}, Bombs{10, 9, 27}, Bombs{50, 9, 27},
                    Bombs{4, 7, 16}, Bombs{5, 7, 16}, Bombs{1, 7, 10}})
        EXPECT_EQ(game::fuseBombCount(b.level, b.side, b.side), b.bombs) << b.level << " on " << b.side;
}

struct FuseTest : ::testing::Test {
    game::GameModel model{testsupport::makeTempDir("fuse")};
    game::FuseGame g;

    void SetUp() override {
        // The banner checks compare German text, so the language is set before each test.
        i18n::setLanguage("de");
        model.player = std::make_unique<game::Player>(4, 4);
        model.hud.banners.clear();
        game::startFuse(g, 9, 9, 10, 20);
    }
    std::string lastBanner() const { return model.hud.banners.empty() ? "" : model.hud.banners.back().text; }
    int bombCount() const { return static_cast<int>(std::count(g.cells.begin(), g.cells.end(), -1)); }
};

TEST_F(FuseTest, TheFirstUncoveringShowsZeroAndOpensItsBlockWhereverItIs) {
    // The four corners, the centre and a cell of the top edge: the block around the first cell has
    // four, nine or six cells.
    for (int first : {0, 8, 40, 72, 80, 4}) {
        for (std::uint32_t seed : {1u, 2u, 3u}) {
            // A new round each time, because the bombs are laid only by the first uncovering. 27
            // is the highest count for this grid, which leaves the least room to keep the opening
            // block free.
            game::startFuse(g, 9, 9, 27, 20);
            core::Rng rng(seed);
            game::FuseUncover const u = game::uncoverFuseCell(model, g, first, rng);
            EXPECT_TRUE(u.outcome.handled);
            EXPECT_EQ(bombCount(), 27);
            // A zero means that no neighbour holds a bomb, which is why the whole block may open.
            EXPECT_EQ(g.cells[first], 0) << first;
            int const cx = first % 9, cy = first / 9;
            for (int y = std::max(0, cy - 1); y <= std::min(8, cy + 1); ++y)
                for (int x = std::max(0, cx - 1); x <= std::min(8, cx + 1); ++x)
                    EXPECT_TRUE(g.revealed[y * 9 + x]) << first << " opens " << y * 9 + x;
            // Every number counts its bombs.
            for (int c = 0; c < 81; ++c) {
                if (g.cells[c] >= 0) {
                    ASSERT_EQ(g.cells[c], bombsAround(g.cells, c)) << c;
                }
            }
        }
    }
}

TEST_F(FuseTest, FlagsStopTheFloodAndCoveredCellsOnlyTakeThem) {
    // Bombs fill the bottom row's right half; the rest is open country.
    g.firstTap = false;
    std::fill(g.cells.begin(), g.cells.end(), 0);
    // The bombs go in first, at cells 76 to 80. The numbers can then be written into the same
    // array, since bombsAround counts negative cells only.
    for (int x = 4; x < 9; ++x) g.cells[72 + x] = -1;
    for (int c = 0; c < 81; ++c)
        if (g.cells[c] >= 0) g.cells[c] = bombsAround(g.cells, c);
    // Kept equal to the bombs laid by hand: 81 cells less 5 leaves the 76 that are open at the
    // win.
    g.bombs = 5;
    // A wall of flags across column 4 keeps the flood on the left.
    for (int y = 0; y < 8; ++y) EXPECT_TRUE(game::toggleFuseFlag(g, y * 9 + 4));
    // Row 8 needs no flag, since its cell in column 4 is bomb 76; the wall has no gap.
    EXPECT_EQ(g.flagCount, 8);
    core::Rng rng(1);
    game::FuseUncover u = game::uncoverFuseCell(model, g, 0, rng);
    EXPECT_EQ(u.end, FuseEnd::None);
    EXPECT_FALSE(g.revealed[5]) << "behind the flags";
    EXPECT_FALSE(g.revealed[4]);
    EXPECT_TRUE(g.revealed[3]);
    EXPECT_FALSE(game::uncoverFuseCell(model, g, 4, rng).outcome.handled) << "a flagged cell";
    EXPECT_FALSE(game::uncoverFuseCell(model, g, 0, rng).outcome.handled) << "an open cell";
    EXPECT_FALSE(game::toggleFuseFlag(g, 0)) << "no flag on an open cell";
    EXPECT_FALSE(game::toggleFuseFlag(g, 81));
    // Lifts the flag of row 0, so the loop below starts at row 1; a second toggle here would set
    // it again.
    EXPECT_TRUE(game::toggleFuseFlag(g, 4));
    EXPECT_EQ(g.flagCount, 7);
    EXPECT_FALSE(g.flagged[4]);

    // Taking the flags away lets the rest open; the last safe cell wins.
    for (int y = 1; y < 8; ++y) game::toggleFuseFlag(g, y * 9 + 4);
    model.player->skills.get(game::SkillType::GAMBLING).xp = 2000;  // level 10: x2.1
    // The first flood opened the 36 cells of columns 0 to 3. This one adds the 40 safe cells of
    // columns 4 to 8, which makes 76.
    u = game::uncoverFuseCell(model, g, 4, rng);
    EXPECT_EQ(u.end, FuseEnd::Won);
    EXPECT_EQ(g.revealedCount, 76);
    // The stake of 20 times 2.1.
    EXPECT_EQ(u.payout, 42);
    EXPECT_EQ(model.player->itemCount(ItemType::COIN), 42);
    EXPECT_EQ(lastBanner(), "💣 Zündschnur gewonnen! +42 G");
    EXPECT_EQ(u.outcome.sounds[0], std::string("arcade_win"));
}

TEST_F(FuseTest, ABombShowsEveryBombAndLosesTheStake) {
    core::Rng rng(9);
    game::uncoverFuseCell(model, g, 40, rng);
    // The first uncovering has laid the bombs by now; before it there would be none to find. Cell
    // 40 itself is never the one found, as the first cell shows zero.
    int const bomb = static_cast<int>(std::find(g.cells.begin(), g.cells.end(), -1) - g.cells.begin());
    game::FuseUncover const u = game::uncoverFuseCell(model, g, bomb, rng);
    EXPECT_EQ(u.end, FuseEnd::Lost);
    for (int c = 0; c < 81; ++c)
        EXPECT_TRUE(g.cells[c] >= 0 || g.revealed[c]) << c;
    EXPECT_EQ(model.player->skills.get(game::SkillType::GAMBLING).xp, 8);
    EXPECT_EQ(lastBanner(), "💥 Bombe getroffen! -20 G");
    EXPECT_EQ(u.outcome.sounds[0], std::string("arcade_lose"));
}

TEST_F(FuseTest, AWinThatRaisesTheLevelShowsTheStarredLevelUp) {
    // With no bombs on nine cells, uncovering the middle opens the whole grid, so a single call
    // wins.
    game::startFuse(g, 3, 3, 0, 10);
    core::Rng rng(1);
    game::FuseUncover const u = game::uncoverFuseCell(model, g, 4, rng);
    EXPECT_EQ(u.end, FuseEnd::Won);
    ASSERT_EQ(model.hud.banners.size(), 1u);
    // rfind from position 0 can match only at the very start, so this tests the prefix.
    EXPECT_EQ(lastBanner().rfind("🌟 ", 0), 0u) << lastBanner();
    EXPECT_NE(lastBanner().find("Level 1"), std::string::npos) << lastBanner();
}

}  // namespace

/*
 * Plays a round of bomb-avoiding on one flat vector of cells, stored row by row. startFuse sizes
 * and covers the grid but leaves it without bombs; the first uncoverFuseCell has layFuseBombs
 * place them around the chosen cell. From then on each uncovering either hits a bomb and books the
 * loss, or floods open safe cells and checks revealedCount for the win. The FuseGame carries all
 * state between calls, so startFuse has to come first.
 */
#include "game/fuse_game.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "core/rng.h"
#include "core/strings.h"
#include "game/betting.h"
#include "game/game_model.h"
#include "i18n/i18n.h"

namespace game {

namespace {

bool inGrid(FuseGame const& g, int cell) { return cell >= 0 && cell < g.cellCount(); }

// The in-grid cells of the 3 x 3 block around cell, itself included.
template <typename F>
void forBlock(FuseGame const& g, int cell, F&& f) {
    // Column and row are tested separately because a flat index would wrap into the next row: with
    // 9 columns, cell 8 has only 7, 16 and 17 as neighbours, not 9.
    int const cx = cell % g.cols, cy = cell / g.cols;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            int const x = cx + dx, y = cy + dy;
            if (x >= 0 && x < g.cols && y >= 0 && y < g.rows) f(y * g.cols + x);
        }
}

}  // namespace

void layFuseBombs(FuseGame& g, int first, core::Rng& rng) {
    std::vector<bool> excluded(g.cells.size(), false);
    forBlock(g, first, [&](int c) { excluded[c] = true; });
    std::vector<int> free;
    for (int c = 0; c < g.cellCount(); ++c)
        if (!excluded[c]) free.push_back(c);
    // i runs from size - 1 down to 1, so 72 free cells take 71 draws, and an empty or single-entry
    // list takes none.
    for (std::size_t i = free.size(); i-- > 1;) {
        std::uint32_t const r = rng.next();
        std::swap(free[i], free[r % static_cast<std::uint32_t>(i + 1)]);
    }
    std::fill(g.cells.begin(), g.cells.end(), 0);
    int const n = std::min(g.bombs, static_cast<int>(free.size()));
    for (int i = 0; i < n; ++i) g.cells[free[i]] = -1;
    for (int c = 0; c < g.cellCount(); ++c) {
        if (g.cells[c] < 0) continue;
        int count = 0;
        forBlock(g, c, [&](int o) { count += g.cells[o] < 0 ? 1 : 0; });
        // Counts are never negative, so writing them during the pass cannot disturb the bomb test
        // for later cells.
        g.cells[c] = count;
    }
}

FuseGridSize fuseGridSize(float viewWidth, float viewHeight) {
    if (std::min(viewWidth, viewHeight) < 1600.0f && viewHeight > viewWidth) return {7, 7};
    return {9, 9};
}

int fuseBombCount(int level, int cols, int rows) {
    // The floor of 10 keeps the bounds in the order std::clamp requires. On 7 x 7 the cap is 49 /
    // 3 = 16, so level 5 wants 18 and gets 16.
    int const most = std::max(10, cols * rows / 3);
    long long const want = 2LL * level + 8;
    return static_cast<int>(std::clamp<long long>(want, 10, most));
}

void startFuse(FuseGame& g, int cols, int rows, int bombs, int stake) {
    g.cols = std::clamp(cols, 1, 30);
    g.rows = std::clamp(rows, 1, 30);
    g.cells.assign(static_cast<std::size_t>(g.cellCount()), 0);
    g.revealed.assign(g.cells.size(), false);
    g.flagged.assign(g.cells.size(), false);
    g.firstTap = true;
    g.revealedCount = g.flagCount = 0;
    g.bombs = bombs;
    g.stake = stake;
}

bool toggleFuseFlag(FuseGame& g, int cell) {
    if (!inGrid(g, cell) || g.revealed[cell]) return false;
    g.flagged[cell] = !g.flagged[cell];
    g.flagCount += g.flagged[cell] ? 1 : -1;
    return true;
}

FuseUncover uncoverFuseCell(GameModel& model, FuseGame& g, int cell, core::Rng& rng) {
    FuseUncover result;
    if (!inGrid(g, cell) || g.revealed[cell] || g.flagged[cell]) return result;
    result.outcome.handled = true;
    if (g.firstTap) {
        g.firstTap = false;
        layFuseBombs(g, cell, rng);
    }
    if (g.cells[cell] < 0) {
        for (int c = 0; c < g.cellCount(); ++c)
            if (g.cells[c] < 0) g.revealed[c] = true;
        bookGamblingResult(model, kGamblingLossXp,
                           i18n::tr("mine_game.boom_banner", "💥 Bombe getroffen! -{{n}} G",
                                    {{"n", core::str(g.stake)}}));
        result.outcome.playSound("arcade_lose");
        result.end = FuseEnd::Lost;
        return result;
    }
    std::vector<int> stack{cell};
    while (!stack.empty()) {
        int const c = stack.back();
        stack.pop_back();
        // Several neighbours may push the same cell before it is opened; testing at the pop counts
        // it once.
        if (!inGrid(g, c) || g.revealed[c] || g.flagged[c] || g.cells[c] < 0) continue;
        g.revealed[c] = true;
        ++g.revealedCount;
        if (g.cells[c] == 0)
            forBlock(g, c, [&](int o) {
                if (!g.revealed[o]) stack.push_back(o);
            });
    }
    // Only flooded safe cells are counted: 9 x 9 with 10 bombs is won at 71.
    if (g.revealedCount >= g.cellCount() - g.bombs) {
        result.payout = static_cast<int>(static_cast<float>(g.stake) * bettingMultiplier(model));
        payWinnings(model, result.payout);
        bookGamblingResult(model, kGamblingWinXp,
                           i18n::tr("mine_game.win_banner", "💣 Zündschnur gewonnen! +{{n}} G",
                                    {{"n", core::str(result.payout)}}),
                           "🌟 ");
        result.outcome.playSound("arcade_win");
        result.end = FuseEnd::Won;
    } else {
        result.outcome.playSound("btn_click");
    }
    return result;
}

}  // namespace game

// The mine screen's tests at 1280 x 720: a copper mine opened at a seed,
// its cave replaced by a hand-made one, taps relative to the player's cell
// and a look into the screen, also while a fight lies over it.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/rng.h"
#include "game/mine/mine_generator.h"
#include "game/player.h"
#include "game/states/mine_state.h"
#include "game/states/states.h"
#include "game/world/world.h"
#include "gfx/input.h"
#include "panel_screen_fixture.h"

namespace minetest {

using game::ItemType;
using game::mine::MineLevel;
using game::mine::MineTile;

constexpr int kPlay = 1, kMining = 2, kLoot = 3, kComplete = 4, kEjected = 5;

inline MineLevel cave(std::vector<std::string> const& rows) { return game::mine::levelFromText(rows); }

struct MineScreenTest : screentest::PanelScreenTest {
    void SetUp() override {
        PanelScreenTest::SetUp();
        if (HasFatalFailure()) return;
        view.world->day = 1;
        player().life = 0;
        player().strength = 0;
        player().statTotal = 0;
        player().inventory.clear();
        player().bag.clear();
    }

    game::GameState* mine = nullptr;  // the mine screen, also under a fight
    game::GameState& screen() { return mine ? *mine : *view.states.top(); }
    game::MineShown shown() {
        game::MineShown s;
        EXPECT_TRUE(game::mineShownOf(screen(), &s));
        return s;
    }
    // Opens the copper mine at seed and, when rows are given, replaces its
    // cave; the first frame lays out the board.
    void open(std::uint32_t seed, std::vector<std::string> const& rows = {},
              std::map<std::pair<int, int>, int> const& variants = {}) {
        core::rng().engine().seed(seed);
        view.states.push(game::makeMineState(view, 0));
        mine = view.states.top();
        if (!rows.empty()) {
            ASSERT_TRUE(game::restageMine(screen(), cave(rows), variants));
        }
        draw();
        view.hud.banners.clear();
        sounds();
    }
    // A tap at (fx, fy) cells from the centre of the player's cell.
    void tapOff(float fx, float fy) {
        game::MineShown const s = shown();
        tap(s.boardX + (static_cast<float>(s.playerX) + 0.5f + fx) * s.cellSize,
            s.boardY + (static_cast<float>(s.playerY) + 0.5f + fy) * s.cellSize);
    }
    void up() { tapOff(0, -1); }
    void down() { tapOff(0, 1); }
    void left() { tapOff(-1, 0); }
    void right() { tapOff(1, 0); }
    std::string text() { return game::mine::levelText(shown().level); }
    void tapUndo() { tap(0.78f * screentest::kPanelW, 0.045f * screentest::kPanelH); }
    void tapQuit() { tap(0.92f * screentest::kPanelW, 0.045f * screentest::kPanelH); }
    void tapContinue() {
        draw();  // the popup's button is where its drawing put it
        tap(0.5f * screentest::kPanelW, 0.77f * screentest::kPanelH);
    }
    game::CombatSetup const* fight() { return game::combatOf(*view.states.top()); }
};

}  // namespace minetest

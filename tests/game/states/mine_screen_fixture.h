// The mine screen's tests at 1280 x 720: a copper mine opened at a seed,
// its cave replaced by a hand-made one, taps relative to the player's cell,
// the visit the screen runs and where its board and buttons lie, also while
// a fight lies over it.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/rng.h"
#include "game/mine/mine_generator.h"
#include "game/mine/mine_visit.h"
#include "game/player.h"
#include "game/states/combat_state.h"
#include "game/states/mine_state.h"
#include "game/states/states.h"
#include "game/world/world.h"
#include "gfx/input.h"
#include "panel_screen_fixture.h"

namespace minetest {

using game::mine::MinePhase;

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
    game::mine::MineVisit& visit() {
        auto* mineScreen = dynamic_cast<game::MineScreen*>(&screen());
        EXPECT_NE(mineScreen, nullptr);
        return mineScreen->mineVisit();
    }
    game::MineLayout layout() { return game::mineLayout(visit(), view.viewWidth, view.viewHeight); }
    // Opens the copper mine at seed and, when rows are given, replaces its
    // cave.
    void open(std::uint32_t seed, std::vector<std::string> const& rows = {},
              std::map<std::pair<int, int>, int> const& variants = {}, int kind = 0) {
        core::rng().engine().seed(seed);
        view.states.push(game::makeMineState(view, kind));
        mine = view.states.top();
        if (!rows.empty()) game::mine::restageMineVisit(visit(), game::mine::levelFromText(rows), variants);
        draw();
        view.hud.banners.clear();
        sounds();
    }
    // A tap at (fx, fy) cells from the centre of the player's cell.
    void tapOff(float fx, float fy) {
        game::MineLayout const l = layout();
        tap(l.boardX + (static_cast<float>(visit().playerX) + 0.5f + fx) * l.cellSize,
            l.boardY + (static_cast<float>(visit().playerY) + 0.5f + fy) * l.cellSize);
    }
    void right() { tapOff(1, 0); }
    void down() { tapOff(0, 1); }
    void tapAt(game::gui::Rect const& r) { tap(r.x + r.w / 2, r.y + r.h / 2); }
    std::string text() { return game::mine::levelText(visit().level); }
    game::CombatSetup const* fight() {
        auto const* combat = dynamic_cast<game::CombatScreen const*>(view.states.top());
        return combat ? &combat->setup() : nullptr;
    }
};

}  // namespace minetest

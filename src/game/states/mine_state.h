// A look into a mine screen and a way to set its cave, for tests and the
// scene registry; the screen itself comes from makeMineState (states.h).
#pragma once

#include <cstddef>
#include <map>
#include <vector>
#include <utility>

#include "game/gui/rect.h"
#include "game/kinds/item_ids.h"
#include "game/mine/mine_generator.h"
#include "game/view/game_state.h"

namespace game {

// Phases: 0 intro, 1 play, 2 mining, 3 loot, 4 complete, 5 ejected.
// Goblin variants: 0 goblin, 1 shadow, 2 blood, 3 gold.
struct MineShown {
    int phase = 0;
    mine::MineLevel level;
    int playerX = 0, playerY = 0;
    int steps = 0;
    int oresMined = 0;
    int oreTotal = 0;
    std::size_t undoDepth = 0;
    int poisonTicks = 0;
    bool effectShown = false;
    int effectKind = 0;
    int effectAmount = 0;
    std::map<std::pair<int, int>, int> goblinVariants;  // by cell (x, y)
    float cellSize = 0.0f, boardX = 0.0f, boardY = 0.0f;
    bool goldGoblinSpawned = false;
    std::vector<std::pair<ItemType, int>> loot;  // the vein's popup lines
    std::map<ItemType, int> visitTotals;
    std::size_t visitGems = 0;
    // The buttons as last drawn; empty while not shown.
    gui::Rect collectBtn, leaveBtn, effectCloseBtn;
};
// False for any other screen.
bool mineShownOf(GameState const& screen, MineShown* shown);
// Replaces the visit's cave with `level` in the play phase: the player stands
// at its entry, the ore count and steps start afresh, the undo stack empties
// and the goblins take the given variants (cells without one are plain).
// False for any other screen.
bool restageMine(GameState& screen, mine::MineLevel const& level, std::map<std::pair<int, int>, int> const& variants);

}  // namespace game

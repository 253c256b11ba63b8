// The mine screen's picture: where the board and the buttons lie on the
// view, and the drawing of every phase of a visit with its popups.
#pragma once

#include "game/gui/rect.h"
#include "game/mine/mine_visit.h"
#include "game/view/player_figure.h"

namespace gfx {
class Canvas;
class Paint;
}  // namespace gfx

namespace game {

class GameModel;

// The board and the buttons of a visit on a view of w x h pixels; a button
// that is not shown is empty. Taps and the drawing read the same record.
struct MineLayout {
    float cellSize = 0.0f, boardX = 0.0f, boardY = 0.0f;  // the cell (x, y) starts at boardX + x cellSize
    gui::Rect undoBtn, quitBtn;
    gui::Rect collectBtn;      // the loot popup's, once its lines are revealed
    gui::Rect leaveBtn;        // the completion panel's once ready, the ejection panel's
    gui::Rect effectCloseBtn;  // while the tile-effect popup shows
};
MineLayout mineLayout(mine::MineVisit const& visit, float w, float h);

// The clocks only the picture runs: the animations and the popup's fade-in.
struct MineClocks {
    float animTime = 0.0f;
    float effectTimer = 0.0f;
};

// The whole view for the visit's phase, with the tile-effect popup and the
// poison bars over it.
void drawMineVisit(gfx::Canvas& canvas, gfx::Paint& paint, GameModel& game, HealFlashRise& heal,
                   mine::MineVisit const& visit, MineClocks const& clocks, float w, float h);

}  // namespace game

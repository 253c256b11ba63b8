// The mine screen's public face: which mine it is and the visit it runs, for
// tests and the scene registry; the screen itself comes from makeMineState
// (states.h) and its layout from mineLayout (view/mine_draw.h).
#pragma once

#include "game/mine/mine_visit.h"
#include "game/view/mine_draw.h"

namespace game {

class MineScreen {
public:
    virtual ~MineScreen() = default;

    virtual int mineKind() const = 0;  // 0 copper, 1 silver, 2 gold
    virtual mine::MineVisit& mineVisit() = 0;
    virtual mine::MineVisit const& mineVisit() const = 0;
};

}  // namespace game

// One press on the world as the idle activity's rules see it; shared by the
// routing and the item rules of the model.
#pragma once

#include "game/kinds/object_type.h"
#include "game/placing_rules.h"
#include "game/substates/idle_sub_state.h"

namespace game {

// How far, in tiles, the full-grown picture of the kind reaches above the
// top row of the tiles a tap finds it on (crowns, roofs, lamp heads, name
// signs); 0 for a picture that stays within them. Snow and the repair mark
// are left out. The kinds table's column, which a drawing test checks.
float drawnRowsAbove(ObjectType type);

// The routing also knows where in the tile the point lies: on an empty tile
// the target is the nearest object below whose picture covers the point,
// else a blocking object just above.
struct IdleSubState::Press : TilePress {
    float fy = 0.0f;  // how far down tile t the point lies, 0..1
};

}  // namespace game

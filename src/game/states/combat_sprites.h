// The enemies of the combat screen as it draws them: each kind's sprite,
// name colour and one-word hint.
#pragma once

#include <cstdint>

#include "game/combat_rules.h"

namespace gfx {
class Canvas;
class Paint;
}  // namespace gfx

namespace game::combat_sprites {

struct Look {
    std::uint32_t nameColour;
    char const* hintKey;
    char const* hint;
};

// The look of a kind; any value outside the kinds looks like a skeleton.
Look const& lookOf(EnemyType type);

// The fight's enemy centred on x, its top at y, scale pixels a unit; the
// animals face left, toward the player. While the enemy's blow shakes the
// screen, all but the goblin and the skeleton flash pale.
void drawEnemy(gfx::Canvas& canvas, gfx::Paint& paint, Combat const& fight, float x, float y, float scale);

}  // namespace game::combat_sprites

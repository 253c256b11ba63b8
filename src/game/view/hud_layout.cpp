// Hit tests on the HUD as last drawn.
#include "game/view/hud_layout.h"

namespace game {

bool HudLayout::Circle::contains(float px, float py) const {
    // The negated comparison also turns away a NaN radius; without it a zero radius would still
    // contain its own centre.
    if (!(radius > 0.0f)) return false;
    float const dx = px - x;
    float const dy = py - y;
    return dx * dx + dy * dy <= radius * radius;
}

int HudLayout::hitHotbarSlot(float x, float y) const {
    Strip const& s = hotbarStrip;
    if (s.pitch <= 0.0f || y < s.top || y > s.top + s.height || x < s.left) return -1;
    float const slot = (x - s.left) / s.pitch;
    // With left 100 and pitch 10, x = 179 gives 7.9 and slot 7, while x = 180 gives 8.0 and
    // misses.
    return slot < 8.0f ? static_cast<int>(slot) : -1;
}

int HudLayout::hitHotbarArrow(float x, float y) const {
    if (hotbarPrevRow.contains(x, y)) return 0;
    if (hotbarNextRow.contains(x, y)) return 1;
    return -1;
}

bool HudLayout::minimapDue(float clock) const {
    // With minimapRedrawAt 11.5, clock 11 waits, but 9 is due.
    return clock >= minimapRedrawAt || minimapRedrawAt - clock > kMinimapRefreshSeconds;
}

void HudLayout::minimapRedrawn(float clock) { minimapRedrawAt = clock + kMinimapRefreshSeconds; }

}  // namespace game

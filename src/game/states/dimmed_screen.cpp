/*
 * Fixes the close sound and object id at construction, then darkens the whole view on each draw.
 */
#include "game/states/dimmed_screen.h"

#include "game/view/game_view.h"
#include "game/world/world_object.h"
#include "gfx/canvas.h"

namespace game {

// name_ keeps only the pointer, so the text must outlive the screen.
DimmedScreen::DimmedScreen(GameView& view, char const* name, bool closeSound)
    : PanelScreen(view, closeSound ? kCloseSound : nullptr), name_(name) {}

void DimmedScreen::draw(gfx::Canvas& canvas, gfx::Paint& paint) {
    paint.style = gfx::Paint::Fill;
    // Black at alpha 0xb4, 180 of 255, lets about 29% of the picture below through.
    paint.color = 0xb4000000u;
    canvas.drawRect(0.0f, 0.0f, view.viewWidth, view.viewHeight, paint);
}

ObjectScreen::ObjectScreen(GameView& view, char const* name, bool closeSound, WorldObject const* object)
    : DimmedScreen(view, name, closeSound), objectId(object ? object->id() : 0) {}

}  // namespace game

// Drawing of the HUD's state: the whole overlay of the play screen and its
// panels. The drawing stores the rectangles of what it drew in the view's
// HUD layout, which the next input tests.
#pragma once

#include <string>

#include "game/gui/rect.h"
#include "game/kinds/object_type.h"

namespace gfx {
class Canvas;
class Paint;
}  // namespace gfx

namespace game {

class GameView;
class HUD;
class Player;
struct HudLayout;

// The overlay in its fixed order: health bar, hotbar, the top-right buttons
// with the farm toggle (left out in a portrait view while the player stands
// near the top), clock, skills panel, minimap, banner, the bottom-right
// buttons and the frame-rate readout. Stores where it drew them in
// view.hudLayout with the coins shown, and parks the on-screen stick, so
// touches always pass it by.
void drawHud(HUD const& hud, gfx::Canvas& canvas, gfx::Paint& paint, GameView& view);

// Health bar with its heart at the top left.
void drawHealthBar(HUD const& hud, gfx::Canvas& canvas, gfx::Paint& paint, Player const& player, float unit);
// The eight slots of the current hotbar row at the bottom centre with the
// row arrows, counts, tool wear, water levels, potion timers and the
// selected item's name.
void drawHotbar(HUD const& hud, HudLayout& layout, gfx::Canvas& canvas, gfx::Paint& paint, Player const& player,
                float viewWidth, float viewHeight, float unit, GameView const& view);
// Season, time of day and day number at the top centre, the coins beside
// (none for a negative count). `buttons` is where the top-right row of
// buttons stands when shown: a clock and coins that would reach into it
// (upright) stand under it instead. Returns the boxes drawn, both together.
gui::Rect drawClock(HUD const& hud, int coins, gfx::Canvas& canvas, gfx::Paint& paint, float viewWidth, float unit,
                    gui::Rect const& buttons = {});
// The place of the top-right row of buttons, drawn or not.
gui::Rect topButtonRow(float viewWidth, float unit);
// Where drawHud puts the clock and the coins, both boxes together.
gui::Rect clockArea(HUD const& hud, int coins, gfx::Paint& paint, float viewWidth, float unit);
// The skills toggle under the health bar and, when open, the scrolling list
// of the skills with their levels.
void drawSkillsPanel(HUD const& hud, HudLayout& layout, gfx::Canvas& canvas, gfx::Paint& paint,
                     Player const& player, float unit, float viewHeight);

// The round map at the top right with the night mobs, the player, its ring
// and the two zoom buttons under it. The ground and objects come from a
// cached picture held by the view, redrawn every 1.5 s or when the zoom, the
// size or the view (by more than a tile) changed. Stores the disc, the
// buttons and the tiles shown in view.hudLayout. viewWidth in pixels, unit the
// interface unit; leaves the paint filling and left-aligned.
void drawMinimap(HUD const& hud, gfx::Canvas& canvas, gfx::Paint& paint, GameView& view, float viewWidth,
                 float unit);
// One object's glyph in the minimap cell whose top-left corner is (x, y),
// from filled rectangles; sets the paint's colour.
void drawMinimapObject(gfx::Canvas& canvas, gfx::Paint& paint, ObjectType kind, float x, float y, float cellW,
                       float cellH);

// The banner on screen, a dark box with an outline and text in the banner's
// colour at the top centre: it drops in over 0.2 s and fades over its last
// 0.3 s. viewWidth in pixels, unit the interface unit. `buttons` is a row of
// buttons as drawn (the HUD's top row, or a panel's close and move buttons
// under a banner over the screens; empty when none shows): a banner that
// would cross the row stays above it where the view has room for it there,
// else below it.
void drawBanners(HUD const& hud, gfx::Canvas& canvas, gfx::Paint& paint, float viewWidth, float unit,
                 gui::Rect const& buttons = {});

// The tutorial panel at the bottom right, expanded or collapsed, with its
// paging, collapse and close buttons; drawHud draws it after the
// bottom-right buttons. Stores the rectangles in view.hudLayout.
// Nothing is drawn, and every stored size is 0, while the tutorial is closed
// or, following the player's progress, all done.
void drawTutorial(HUD const& hud, gfx::Canvas& canvas, gfx::Paint& paint, GameView& view, float viewWidth,
                  float viewHeight, float unit);

// Texts of the panels.
// A hotbar stack: nothing for 1 or less, thousands as "12k".
std::string hotbarCountText(int count);
// Time left of a potion: "59s" below a minute, else "1:15".
std::string buffTimeText(float secondsLeft);
// "16:45": the time of day, minutes rounded down to five.
std::string clockTimeText(float dayFraction);
// Moon at night, sun from 08:00 to 17:59, sunset otherwise.
char const* clockIcon(float dayFraction);
// The size of a line of the tutorial panel: start, shrunk in steps of 8 %
// while the line is wider than room and the size still lies above floor.
// The last step may take it below the floor; a line that still does not
// fit overflows. Leaves the paint at that size.
float tutorialTextSize(gfx::Paint& paint, std::string const& line, float start, float room, float floor);

}  // namespace game

// The blocks the animal buildings' panels share: the building's level bar, a
// product basket, empty slots and an occupied slot's badges, the view of a
// building still under construction, and the enclosure with its troughs.
// They keep nothing: each draws at the y it is given inside the panel's
// scrolled body, and the troughs' buttons go into a TroughHits the screen
// keeps for its next tap.
#pragma once

#include <cstdint>
#include <string>

#include "game/gui/rect.h"
#include "game/kinds/object_type.h"

namespace gfx {
class Canvas;
class Paint;
}  // namespace gfx

namespace game {

class GameView;
class OverlayPanel;

namespace penui {

// What the trough section reads and changes, pointing into the building.
struct TroughRefs {
    bool* owned = nullptr;  // enclosure and troughs bought
    int* hay = nullptr;
    int* water = nullptr;
    ObjectType building{};  // whose enclosure: the model picks its price
    int capacity = 0;       // of each trough
};

// One building's look and texts of its trough section.
struct TroughStyle {
    std::uint32_t barColor = 0;
    std::uint32_t headingColor = 0;
    std::string heading;
    std::string buyLabel;
    std::string boughtBanner;
    std::uint32_t boughtBannerColor = 0;
    std::string hint;       // under the buy button
    std::string dailyText;  // after the purchase
};

// A basket button's colours: filled, and greyed with a count below 1.
struct BasketColours {
    std::uint32_t fill = 0;
    std::uint32_t accent = 0;  // the stripe along the top
    std::uint32_t outline = 0;
    std::uint32_t emptyFill = 0xff121419u;
    std::uint32_t emptyText = 0xff3c4650u;
    std::uint32_t emptyOutline = 0xff323741u;
};

// The trough buttons of the last frame: before the purchase only `buy`,
// after it only `addHay` and `addWater`.
struct TroughHits {
    gui::Rect buy;
    gui::Rect addHay;
    gui::Rect addWater;
};

// The panel body in the scrolled body's coordinates: the box of the lines
// that belong to no button, slot or card.
gui::Rect scrolledBody(OverlayPanel const& panel);
// A line of the scrolled body with its baseline at y, left-aligned from x or
// centred on x: shrunk toward the readable floor, then cut with "…", so it
// stays inside the body (centred: as far from x as the nearer edge allows).
void bodyText(gfx::Canvas& canvas, gfx::Paint& paint, OverlayPanel const& panel, std::string const& s, float x,
              float y, float size, std::uint32_t colour, bool centred);
// A line of a box (a slot, a card) centred on x, fitted the same way to the
// box's width less half a unit each side.
void boxText(gfx::Canvas& canvas, gfx::Paint& paint, OverlayPanel const& panel, gui::Rect const& box,
             std::string const& s, float x, float y, float size, std::uint32_t colour);

// The label centred at y, the bar below it; full at maxLevel whatever xp is.
// Returns the y below the bar (y + 5.75u).
float drawLevelBar(gfx::Canvas& canvas, gfx::Paint& paint, OverlayPanel const& panel, float y, std::string const& label,
                   int level, int xp, int xpPerLevel, int maxLevel, std::uint32_t textColor, std::uint32_t backColor,
                   std::uint32_t fillColor);
// A full-width basket button 7u high from y, greyed with a count below 1.
// Returns its rectangle either way.
gui::Rect drawCollectButton(gfx::Canvas& canvas, gfx::Paint& paint, OverlayPanel const& panel, GameView const& view,
                            float y, std::string const& label, int count, BasketColours const& colours);
// "leer" in a slot of side `size` whose fill and outline the screen drew,
// textShare of the side high.
void drawEmptySlot(gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float size, std::uint32_t color,
                   float textShare = 0.22f);
// Days left and the share of totalDays done, as a line and a bar.
void drawConstruction(gfx::Canvas& canvas, gfx::Paint& paint, OverlayPanel const& panel, float y, int daysLeft,
                      float totalDays, std::uint32_t textColor);
// The separator, heading and either the buy button or the two troughs with
// their buttons; the rectangles drawn go into hits, the others are cleared.
void drawTroughSection(gfx::Canvas& canvas, gfx::Paint& paint, OverlayPanel const& panel, GameView const& view, float y,
                       TroughRefs const& refs, TroughStyle const& style, TroughHits* hits);
// A box filled in `fill` with an outline `width` wide about its edges.
void drawFramedBox(gfx::Canvas& canvas, gfx::Paint& paint, gui::Rect const& r, std::uint32_t fill,
                   std::uint32_t outline, float width);
// The level box alone at the slot's top-left corner: "L" and the level.
void drawLevelBox(gfx::Canvas& canvas, gfx::Paint& paint, OverlayPanel const& panel, float x, float y, float size,
                  int level, std::uint32_t boxColor, std::uint32_t textColor);
// The level box at the slot's top-left corner and the XP strip along its
// bottom.
void drawSlotBadges(gfx::Canvas& canvas, gfx::Paint& paint, OverlayPanel const& panel, float x, float y, float size,
                    int level, int xp, int xpPerLevel, int maxLevel, std::uint32_t boxColor, std::uint32_t textColor,
                    std::uint32_t fillColor);
// A tap at (x, y) in the body's content space: buys, or adds hay or water,
// when it lies on a button of the last frame. False for any other tap.
bool handleTroughTouch(GameView& view, TroughRefs const& refs, TroughStyle const& style, TroughHits const& hits,
                       float x, float y);

}  // namespace penui
}  // namespace game

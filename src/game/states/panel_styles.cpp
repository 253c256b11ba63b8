/*
 * Turns a PanelStyle into a panel configuration by looking up a row in a constant table and
 * putting in the caller's title. The enum's value is the row's index, so a new style needs its
 * enumerator and its row at the same position in both files. Rows use designated initializers,
 * which C++ wants in the order the fields are declared in; a field left out keeps the default of
 * OverlayPanel::Config. The table is never changed: panelStyle returns a copy, which a screen can
 * adjust without affecting another screen that uses the same row.
 */
#include "game/states/panel_styles.h"

#include <cstddef>
#include <iterator>
#include <utility>

namespace game {

namespace {

using Config = OverlayPanel::Config;

// One row a style, in PanelStyle's order; a row names only what differs from
// the frame's defaults.
Config const kStyles[] = {
    // Well
    {.widthFrac = 0.5f, .widthFracPortrait = 0.8f, .heightFrac = 0.6f, .heightFracPortrait = 0.3f,
     .centerVertically = true, .dimAlpha = 120, .fillColor = 0xff10161eu, .borderColor = 0xff508cc8u,
     .closeColor = 0xff2d3748u, .closePressedColor = 0xff415069u, .closeGlyphColor = 0xffa0afc8u, .showMove = true,
     .shadow = 1.0f},
    // BeeHive
    {.widthFrac = 0.65f, .widthFracPortrait = 0.85f, .heightFrac = 0.7f, .centerVertically = true,
     .fillColor = 0xff19140au, .borderColor = 0xffc8aa3cu, .showMove = true, .titleColor = 0xfff0d250u,
     .centerTitle = true, .openSound = "ui_open"},
    // Language
    {.widthFrac = 0.6f, .widthFracPortrait = 0.92f, .heightFrac = 0.86f, .heightFracPortrait = 0.86f,
     .topFrac = 0.07f, .dimAlpha = 200, .fillColor = 0xff0a1016u, .borderColor = 0xff5a96c8u,
     .closeColor = 0xff1e374bu, .closePressedColor = 0xff3c648cu},
    // Achievements
    {.widthFrac = 0.82f, .heightFrac = 0.88f, .centerVertically = true, .dimAlpha = 170, .fillColor = 0xff0e121au,
     .borderColor = 0xffc8aa32u, .closeColor = 0xff3c2d14u, .closeGlyphColor = 0xffdcbe50u,
     .titleColor = 0xffffd700u, .centerTitle = true, .shadow = 2.0f},
    // Combat
    {.widthFrac = 0.9f, .heightFrac = 0.8f, .centerVertically = true, .dimAlpha = 220, .fillColor = 0xff0f0c14u,
     .borderColor = 0xff8c3c3cu, .showClose = false, .openSound = "combat_start"},
    // TreasureOpen
    {.widthFrac = 0.8f, .widthFracPortrait = 0.92f, .heightFrac = 0.88f, .centerVertically = true, .dimAlpha = 200,
     .fillColor = 0xff14100au, .borderColor = 0xffc8a032u, .showClose = false, .shadow = 1.0f},
    // Teleporter
    {.widthFrac = 0.55f, .widthFracPortrait = 0.75f, .heightFrac = 0.35f, .centerVertically = true, .dimAlpha = 150,
     .fillColor = 0xff140f1eu, .borderColor = 0xff643cb4u, .closeColor = 0xff501e32u,
     .closePressedColor = 0xff783246u, .titleColor = 0xffc8a0ffu, .centerTitle = true, .openSound = "ui_open"},
    // ChickenCoop
    {.widthFrac = 0.85f, .heightFrac = 0.88f, .topFrac = 0.06f, .fillColor = 0xff161006u, .borderColor = 0xffa07832u,
     .innerBorder = false, .showMove = true},
    // HouseMenu
    {.widthFrac = 0.55f, .widthFracPortrait = 0.75f, .heightFrac = 0.35f, .centerVertically = true, .dimAlpha = 150,
     .fillColor = 0xff19120au, .borderColor = 0xffa07832u, .titleColor = 0xffdcbe78u, .centerTitle = true,
     .openSound = "ui_open"},
    // Skills
    {.widthFrac = 0.86f, .heightFrac = 0.88f, .topFrac = 0.06f, .dimAlpha = 200, .fillColor = 0xff0e0c08u,
     .borderColor = 0xffb4963cu, .innerBorder = false, .closeColor = 0xff3c2d19u, .closePressedColor = 0xff785028u},
    // MessageLog
    {.widthFrac = 0.86f, .heightFrac = 0.88f, .centerVertically = true, .dimAlpha = 170, .fillColor = 0xff0e121au,
     .borderColor = 0xff7896c8u, .closeColor = 0xff182234u, .closeGlyphColor = 0xffa0bee6u,
     .titleColor = 0xffb4cdf0u, .centerTitle = true, .shadow = 2.0f},
    // SocketBench
    {.widthFracPortrait = 0.94f, .heightFrac = 0.85f, .centerVertically = true, .dimAlpha = 200,
     .fillColor = 0xff121016u, .borderColor = 0xffb48c3cu, .closeColor = 0xff3c2d19u,
     .closePressedColor = 0xff5a4123u, .showMove = true, .openSound = "ui_open", .shadow = 1.0f},
    // Inventory
    {.widthFrac = 0.92f, .heightFrac = 0.9f, .topFrac = 0.05f, .dimAlpha = 200, .innerBorder = false,
     .closeColor = 0xff8c281eu, .closePressedColor = 0xffc83c2du, .openSound = "ui_open"},
    // Chest
    {.widthFrac = 0.94f, .widthFracPortrait = 0.97f, .dimAlpha = 200, .fillColor = 0xff140e06u,
     .borderColor = 0xffa07832u, .innerBorder = false, .showMove = true},
    // Character
    {.widthFrac = 0.92f, .dimAlpha = 210, .fillColor = 0xff0e0a06u, .borderColor = 0xff644b1eu, .innerBorder = false,
     .closeColor = 0xff8c281eu, .closePressedColor = 0xffc83c2du},
    // Windmill
    {.widthFrac = 0.78f, .widthFracPortrait = 0.94f, .heightFrac = 0.84f, .topFrac = 0.06f, .dimAlpha = 190,
     .fillColor = 0xff14120cu, .borderColor = 0xffb4963cu, .innerBorder = false, .showMove = true},
    // CowBarn
    {.widthFrac = 0.85f, .heightFrac = 0.9f, .topFrac = 0.05f, .dimAlpha = 190, .fillColor = 0xff120a06u,
     .borderColor = 0xff82321cu, .innerBorder = false, .showMove = true, .titleColor = 0xffdc8c3cu},
    // PigBarn
    {.widthFrac = 0.85f, .heightFrac = 0.9f, .topFrac = 0.05f, .dimAlpha = 190, .fillColor = 0xff160e0au,
     .borderColor = 0xffa07341u, .innerBorder = false, .showMove = true, .titleColor = 0xffe6a578u},
    // SheepPen
    {.widthFrac = 0.85f, .heightFrac = 0.9f, .topFrac = 0.05f, .dimAlpha = 190, .fillColor = 0xff100e08u,
     .borderColor = 0xff64501eu, .innerBorder = false, .showMove = true, .titleColor = 0xffc8b450u},
    // HorseStable
    {.widthFrac = 0.85f, .heightFrac = 0.9f, .topFrac = 0.05f, .dimAlpha = 190, .fillColor = 0xff0e0c08u,
     .borderColor = 0xff785023u, .innerBorder = false, .showMove = true, .titleColor = 0xffc8a046u},
    // Merchant: the fill, border and close button are the merchant's theme's.
    {.heightFrac = 0.96f, .topFrac = 0.02f, .dimAlpha = 200, .openSound = "ui_open"},
    // Betting: the veil, fill, border and close button are the game's.
    {.widthFracPortrait = 0.94f, .heightFrac = 0.88f, .centerVertically = true, .openSound = "ui_open", .shadow = 1.0f},
    // ListPanel: the width, veil, colours and shadow are the panel's look.
    {.heightFrac = 0.84f, .heightFracPortrait = 0.84f, .centerVertically = true},
};

// Ties the table's length to the last enumerator: ListPanel has the value 22, so 23 rows are
// required, and a forgotten or surplus row stops the build. The check sees the count and not the
// order, so two swapped rows would compile and give two screens each other's frame. It also names
// ListPanel itself: a style added behind it in the enum has to take its place in this line.
static_assert(std::size(kStyles) == static_cast<std::size_t>(PanelStyle::ListPanel) + 1);

}  // namespace

// The title comes in by value and is moved on, so a caller passing a temporary pays for no extra
// string copy. Some rows are meant to be completed by the caller: those of Merchant, Betting and
// ListPanel leave out colours, and the screen sets them on the returned Config.
OverlayPanel::Config panelStyle(PanelStyle style, std::string title) {
    // A plain index without a range check, so style has to be one of the named enumerators.
    // PanelStyle::Combat, for example, has the value 4 and picks the fifth row, 0.9 wide and 0.8
    // high without a close button. The row is copied because the table is const and the title
    // still has to go in.
    Config c = kStyles[static_cast<std::size_t>(style)];
    // No row names a title, so it is set here for all styles alike; a caller that leaves the
    // argument out gets an empty one.
    c.title = std::move(title);
    return c;
}

}  // namespace game

// The common frame of the modal panel screens: veil over the game, panel body
// with border and shadow, close and move buttons, title and subtitle, and a
// scrolled, clipped body. A screen holds one by value and calls it from its
// own onEnter, draw and onTouch.
#pragma once

#include <cstdint>
#include <string>

#include "game/gui/rect.h"
#include "game/gui/ui_scale.h"
#include "game/gui/view.h"
#include "game/rule_outcome.h"

namespace gfx {
class Canvas;
class Paint;
}  // namespace gfx

namespace input {
class MotionEvent;
}

namespace game {

class GameView;
class WorldObject;

class OverlayPanel {
public:
    // Screens set only what differs from these defaults.
    struct Config {
        float widthFrac = 0.88f;           // of the view width, landscape
        float widthFracPortrait = 0.96f;   // view width < view height
        float heightFrac = 0.92f;          // of the view height, landscape
        float heightFracPortrait = -1.0f;  // 0 or less: heightFrac
        bool centerVertically = false;     // otherwise the top is at topFrac
        float topFrac = 0.04f;
        int dimAlpha = 180;  // black veil over the whole view
        std::uint32_t fillColor = 0xff140f08u;
        std::uint32_t borderColor = 0xff8c6428u;
        bool innerBorder = true;  // four bars inside the edge; false: stroked outline
        bool showClose = true;
        std::uint32_t closeColor = 0xff78231cu;
        std::uint32_t closePressedColor = 0xffb43228u;
        std::uint32_t closeGlyphColor = 0xffffffffu;
        bool showMove = false;  // needs the close button, which places it
        std::uint32_t moveColor = 0xff1c4182u;
        std::string title{};
        std::uint32_t titleColor = 0xffdcbe50u;
        bool centerTitle = false;
        std::string subtitle{};
        std::uint32_t subtitleColor = 0xff8296b9u;
        std::string openSound{};            // empty: silent on entry
        std::string closeSound = "ui_close";  // when close or move fires
        float shadow = 0.0f;                // offset in half units; 0 or less: none
        bool rawUnit = false;               // unit without the player's size factor
    };

    OverlayPanel(GameView& view, Config config);

    // Plays openSound when there is one; screens call it from onEnter.
    void playOpenSound();
    // Draws the veil and the frame and returns where the content starts.
    float drawPanel(gfx::Canvas& canvas, gfx::Paint& paint);
    // Clips to the body and shifts it up by scrollOffset; the screen then
    // draws its body in unscrolled coordinates from contentTop on.
    void beginScroll(gfx::Canvas& canvas);
    // contentBottom: where the body ended, unscrolled. Sets maxScroll, pulls
    // scrollOffset back into range and restores the canvas.
    void endScroll(gfx::Canvas& canvas, float contentBottom);
    void checkPressedDown(float px, float py);
    // On touch-up: true when the close button fired (the screen is popped).
    bool handleClose(float px, float py);
    // On touch-up: true when the move button fired; the screen is popped and
    // `requested` names the placement screen for moving object, for the
    // screen to open (openPanelRequest). Null object: false.
    bool handleMove(float px, float py, WorldObject* object);
    // Down, drag-scroll and up with the two buttons. False only for the
    // release of a tap that hit neither button: the screen's own hit tests
    // then take it (adding scrollOffset inside the scrolled body).
    bool handleTouch(input::MotionEvent const& event, WorldObject* object);
    // A wheel turn scrolls the body by the lists' step (ScrollHelper's),
    // within the range of the last endScroll; positive amounts go up.
    void onWheel(float amount);
    // The two buttons as last drawn; empty, so never hit, before that.
    gui::Rect closeRect() const { return gui::square(closeX, closeY, closeSize); }
    gui::Rect moveRect() const { return {moveX, moveY, moveW, moveH}; }
    // The body inside the border, as last drawn: the box of the texts that
    // belong to no button, row or card of their own (gui::textBox).
    gui::Rect bodyRect() const;

    // Layout of the last drawPanel; all zero before the first.
    float x = 0, y = 0, w = 0, h = 0;
    float closeX = 0, closeY = 0, closeSize = 0;
    float moveX = 0, moveY = 0, moveW = 0, moveH = 0;
    float contentTop = 0;
    float widthUnit = 0;  // a hundredth of the panel width
    bool portrait = false;
    bool narrow = false;  // narrower than 60 units

    GameView& view;

    float widthFrac;
    float widthFracPortrait;
    float heightFrac;
    float heightFracPortrait;
    bool centerVertically;
    float topFrac;
    int dimAlpha;
    std::uint32_t fillColor;
    std::uint32_t borderColor;
    bool innerBorder;
    bool showClose;
    std::uint32_t closeColor;
    std::uint32_t closePressedColor;
    std::uint32_t closeGlyphColor;
    bool showMove;
    std::uint32_t moveColor;
    std::string title;
    std::uint32_t titleColor;
    bool centerTitle;
    std::string subtitle;
    std::uint32_t subtitleColor;
    std::string openSound;
    std::string closeSound;
    float shadow;
    bool rawUnit;

    UiScale ui;  // the panel's own sizing, rebuilt by every drawPanel

    bool closePressed = false;
    bool movePressed = false;
    float scrollOffset = 0;  // pixels the body is scrolled up
    float maxScroll = 0;     // from the last endScroll
    float dragStartY = 0;
    float dragStartOffset = 0;
    bool dragging = false;   // the current touch moved more than 12 px
    bool scrolled = false;   // the current touch moved the body
    bool touchDown = false;  // a touch-down has reached this panel
    ScreenRequest requested;  // the move button's placement screen, until taken
};

// Lays a translucent colour over the whole view except the hole, which an
// opaque panel is about to fill: the same pixels as a full-view fill under
// the panel, at the cost of the pixels that show.
void dimAround(gfx::Canvas& canvas, gfx::Paint& paint, float viewWidth, float viewHeight, gui::Rect const& hole,
               std::uint32_t colour);
// The same within an area of the view (a panel under its own dialog); the
// hole lies inside the area.
void dimAround(gfx::Canvas& canvas, gfx::Paint& paint, gui::Rect const& area, gui::Rect const& hole,
               std::uint32_t colour);

}  // namespace game

// The widget kit's base: views that measure themselves, get a rectangle from
// their parent, draw every frame and take touch events; the containers that
// stack them; and the empty spacer.
//
// A screen builds a tree, then (again whenever the view size changes) calls
// measure(ui, w, h) and layout(x, y, w, h) on the root; every frame
// draw(canvas, paint, ui); and hands every touch event to the root's onTouch.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "game/gui/rect.h"
#include "game/gui/ui_scale.h"

namespace gfx {
class Canvas;
class Paint;
}  // namespace gfx

namespace input {
class MotionEvent;
}

namespace game::gui {

class View {
public:
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    float fixedSize = 0;  // along the parent's stacking axis; 0 = none
    float weight = 0;     // share of the parent's remaining space when > 0
    float minSize = 0;    // lower bound along the stacking axis (columns only)
    float marginX = 0;    // both sides
    float marginY = 0;    // both sides
    bool visible = true;  // hidden views take no space, draw nothing, get no touches

    virtual ~View() = default;
    // A leaf with neither fixedSize nor weight set fills in its natural size;
    // sizes the screen set are left alone.
    virtual void measure(UiScale const& ui, float availableWidth, float availableHeight);
    virtual void layout(float x, float y, float w, float h);
    virtual void draw(gfx::Canvas& canvas, gfx::Paint& paint, UiScale const& ui) = 0;
    virtual bool onTouch(input::MotionEvent const& event);

    bool contains(float px, float py) const {
        return px >= x && px <= x + width && py >= y && py <= y + height;
    }

protected:
    // Neither fixedSize nor weight was set: the leaf may fill in its own size.
    bool sizeUnset() const { return fixedSize == 0 && weight == 0; }
};

// Owns its children. A plain container does not place them.
class Container : public View {
public:
    std::vector<std::unique_ptr<View>> children;
    float spacing = 0;

    // Appends the child and returns it for the screen to keep.
    template <class T>
    T* add(std::unique_ptr<T> child) {
        T* plain = child.get();
        children.push_back(std::move(child));
        return plain;
    }

    void draw(gfx::Canvas& canvas, gfx::Paint& paint, UiScale const& ui) override;
    // Offers the event to the visible children under its first pointer, last
    // child first, until one takes it.
    bool onTouch(input::MotionEvent const& event) override;
};

// Stacks its visible children top to bottom: fixed sizes first, the rest of
// the height shared by weight.
class Column : public Container {
public:
    void measure(UiScale const& ui, float availableWidth, float availableHeight) override;
    void layout(float x, float y, float w, float h) override;
};

// Stacks its visible children left to right, like a column across.
class Row : public Container {
public:
    void measure(UiScale const& ui, float availableWidth, float availableHeight) override;
    void layout(float x, float y, float w, float h) override;
};

class Spacer : public View {
public:
    Spacer(float size, float share) {
        fixedSize = size;
        weight = share;
    }
    void draw(gfx::Canvas&, gfx::Paint&, UiScale const&) override {}
};

}  // namespace game::gui

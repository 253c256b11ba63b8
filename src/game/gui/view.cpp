// The view base and the stacking containers.
#include "game/gui/view.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include "gfx/input.h"

namespace game::gui {

namespace {

// Stores the rectangle and stacks the visible children along one axis:
// fixed sizes and their margins first, then the rest (less the spacing)
// shared by weight. Only columns honour minSize, and they do not reserve it
// for weighted children, which may then push the column past its end.
void stackChildren(Container& box, float lx, float ly, float w, float h, bool vertical) {
    box.View::layout(lx, ly, w, h);
    if (w <= 0 || h <= 0) return;
    auto floorOf = [vertical](View const& v) { return vertical ? v.minSize : std::numeric_limits<float>::lowest(); };
    auto marginOf = [vertical](View const& v) { return vertical ? v.marginY : v.marginX; };
    int n = 0;
    float weights = 0, fixed = 0;
    for (auto const& child : box.children) {
        if (!child->visible) continue;
        ++n;
        if (child->weight > 0) {
            weights += child->weight;
        } else {
            fixed += std::max(floorOf(*child), child->fixedSize) + 2.0f * marginOf(*child);
        }
    }
    if (n == 0) return;
    float rest = std::max(0.0f, (vertical ? h : w) - fixed - static_cast<float>(n - 1) * box.spacing);
    float cursor = vertical ? ly : lx;
    for (auto const& child : box.children) {
        if (!child->visible) continue;
        cursor += marginOf(*child);
        float share = child->weight > 0 ? (weights > 0 ? child->weight / weights * rest : 0.0f) : child->fixedSize;
        float size = std::max(floorOf(*child), share);
        if (vertical) {
            child->layout(lx + child->marginX, cursor, w - 2.0f * child->marginX, size);
        } else {
            child->layout(cursor, ly + child->marginY, size, h - 2.0f * child->marginY);
        }
        cursor += size + marginOf(*child) + box.spacing;
    }
}

}  // namespace

void View::measure(UiScale const&, float, float) {}

void View::layout(float lx, float ly, float w, float h) {
    x = lx;
    y = ly;
    width = w;
    height = h;
}

bool View::onTouch(input::MotionEvent const&) { return false; }

void Container::draw(gfx::Canvas& canvas, gfx::Paint& paint, UiScale const& ui) {
    for (auto const& child : children) {
        if (child->visible) child->draw(canvas, paint, ui);
    }
}

bool Container::onTouch(input::MotionEvent const& event) {
    float px = event.x(), py = event.y();
    // By index and re-checked every turn: a child's callback may change the
    // tree; the search stops as soon as a child takes the event.
    for (std::size_t i = children.size(); i-- > 0;) {
        if (i >= children.size()) continue;
        View* child = children[i].get();
        if (!child->visible || !child->contains(px, py)) continue;
        if (child->onTouch(event)) return true;
    }
    return false;
}

void Column::measure(UiScale const& ui, float availableWidth, float availableHeight) {
    for (auto const& child : children) {
        if (child->visible) child->measure(ui, availableWidth - 2.0f * child->marginX, availableHeight);
    }
}

void Column::layout(float lx, float ly, float w, float h) { stackChildren(*this, lx, ly, w, h, true); }

void Row::measure(UiScale const& ui, float availableWidth, float availableHeight) {
    for (auto const& child : children) {
        if (child->visible) child->measure(ui, availableWidth, availableHeight);
    }
}

void Row::layout(float lx, float ly, float w, float h) { stackChildren(*this, lx, ly, w, h, false); }

}  // namespace game::gui

// The view base and the stacking containers.
#include "game/gui/view.h"

#include <algorithm>
#include <cstddef>

#include "gfx/input.h"

namespace game::gui {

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

void Column::layout(float lx, float ly, float w, float h) {
    View::layout(lx, ly, w, h);
    if (w <= 0 || h <= 0) return;
    int n = 0;
    float weights = 0, fixed = 0;
    for (auto const& child : children) {
        if (!child->visible) continue;
        ++n;
        if (child->weight > 0) {
            weights += child->weight;
        } else {
            fixed += std::max(child->minSize, child->fixedSize) + 2.0f * child->marginY;
        }
    }
    if (n == 0) return;
    // Minimum sizes of weighted children are not reserved here, so they may
    // push the column past its height.
    float rest = std::max(0.0f, h - fixed - static_cast<float>(n - 1) * spacing);
    float cursor = ly;
    for (auto const& child : children) {
        if (!child->visible) continue;
        cursor += child->marginY;
        float size;
        if (child->weight > 0) {
            float share = weights > 0 ? child->weight / weights * rest : 0.0f;
            size = std::max(child->minSize, share);
        } else {
            size = std::max(child->minSize, child->fixedSize);
        }
        child->layout(lx + child->marginX, cursor, w - 2.0f * child->marginX, size);
        cursor += size + child->marginY + spacing;
    }
}

void Row::measure(UiScale const& ui, float availableWidth, float availableHeight) {
    for (auto const& child : children) {
        if (child->visible) child->measure(ui, availableWidth, availableHeight);
    }
}

void Row::layout(float lx, float ly, float w, float h) {
    View::layout(lx, ly, w, h);
    if (w <= 0 || h <= 0) return;
    int n = 0;
    float weights = 0, fixed = 0;
    for (auto const& child : children) {
        if (!child->visible) continue;
        ++n;
        if (child->weight > 0) {
            weights += child->weight;
        } else {
            fixed += child->fixedSize + 2.0f * child->marginX;
        }
    }
    if (n == 0) return;
    float rest = std::max(0.0f, w - fixed - static_cast<float>(n - 1) * spacing);
    float cursor = lx;
    for (auto const& child : children) {
        if (!child->visible) continue;
        cursor += child->marginX;
        float size = child->weight > 0 ? (weights > 0 ? child->weight / weights * rest : 0.0f) : child->fixedSize;
        child->layout(cursor, ly + child->marginY, size, h - 2.0f * child->marginY);
        cursor += size + child->marginX + spacing;
    }
}

}  // namespace game::gui

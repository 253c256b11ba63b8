/*
 * Keeps the two cached bitmaps, and lists each holder from construction to destruction so that one
 * shutdown callback can release them all.
 */
#include "game/view/minimap_picture.h"

#include <algorithm>
#include <vector>

#include "gfx/bitmap.h"
#include "gfx/canvas.h"

namespace game {

namespace {

// Every holder alive, so that a shutdown of the drawing module reaches them.
std::vector<MinimapPicture*>& holders() {
    static std::vector<MinimapPicture*> all;
    return all;
}

void releaseAll() {
    // release() leaves the list itself alone, so this loop stays valid.
    for (MinimapPicture* holder : holders()) holder->release();
}

}  // namespace

MinimapPicture::MinimapPicture() {
    holders().push_back(this);
    gfx::onShutdown(releaseAll);
}

MinimapPicture::~MinimapPicture() {
    auto& all = holders();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void MinimapPicture::reset(gfx::Bitmap* bitmap) { map_.reset(bitmap); }

gfx::Bitmap* MinimapPicture::ring(int discSize, float width) const {
    // The width is compared exactly. On null the caller has to draw the ring and hand it to
    // setRing.
    return discSize == ringSize_ && width == ringWidth_ ? ring_.get() : nullptr;
}

void MinimapPicture::setRing(gfx::Bitmap* bitmap, int discSize, float width) {
    ring_.reset(bitmap);
    ringSize_ = bitmap ? discSize : 0;
    ringWidth_ = bitmap ? width : 0.0f;
}

void MinimapPicture::release() {
    map_.reset();
    setRing(nullptr, 0, 0.0f);
}

}  // namespace game

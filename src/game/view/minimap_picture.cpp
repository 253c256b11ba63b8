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
    for (MinimapPicture* holder : holders()) holder->reset();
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

void MinimapPicture::reset(gfx::Bitmap* bitmap) { bitmap_.reset(bitmap); }

}  // namespace game

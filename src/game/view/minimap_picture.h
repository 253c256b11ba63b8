// The minimap's cached picture, kept by the game view. The picture is a
// renderer texture, so it must go while the renderer lives: each holder lets
// go of it when the game view is destroyed and also when the drawing module
// shuts down, whichever comes first.
#pragma once

#include <memory>

namespace gfx {
class Bitmap;
}  // namespace gfx

namespace game {

class MinimapPicture {
public:
    MinimapPicture();
    ~MinimapPicture();
    MinimapPicture(MinimapPicture const&) = delete;
    MinimapPicture& operator=(MinimapPicture const&) = delete;

    gfx::Bitmap* get() const { return bitmap_.get(); }
    // Takes ownership; the picture held before is freed.
    void reset(gfx::Bitmap* bitmap = nullptr);

private:
    std::unique_ptr<gfx::Bitmap> bitmap_;
};

}  // namespace game

// The minimap's cached pictures, kept by the game view: the map and the ring
// round it. They are renderer textures, so they must go while the renderer
// lives: each holder lets go of them when the game view is destroyed and also
// when the drawing module shuts down, whichever comes first.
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

    // The ground and objects. Takes ownership; the picture held before is freed.
    gfx::Bitmap* get() const { return map_.get(); }
    void reset(gfx::Bitmap* bitmap = nullptr);

    // The ring, drawn once for a disc size and line width: a big stroked
    // circle costs the software renderer far more than copying a picture.
    gfx::Bitmap* ring(int discSize, float width) const;
    void setRing(gfx::Bitmap* bitmap, int discSize, float width);

    // Both pictures go.
    void release();

private:
    std::unique_ptr<gfx::Bitmap> map_;
    std::unique_ptr<gfx::Bitmap> ring_;
    int ringSize_ = 0;
    float ringWidth_ = 0.0f;
};

}  // namespace game

// A darkness over a whole view with soft lit holes and coloured glows, built
// on the CPU at a fraction of the view's resolution and stretched over it.
// It gives the picture of a canvas-sized layer filled in one colour, holed
// with Canvas::punchRadialHole and closed, followed by Canvas::drawRadialGlow
// for each glow, within a few levels, at a fraction of the cost: the
// software renderer has no destination-out mode, so every canvas hole is a
// read-back, and a canvas-sized layer a full-size un-premultiplied copy.
#pragma once

#include <cstdint>
#include <vector>

#include <SDL.h>

namespace gfx {

class Canvas;

class LightMap {
public:
    LightMap() = default;
    ~LightMap();
    LightMap(LightMap const&) = delete;
    LightMap& operator=(LightMap const&) = delete;

    // Starts a map of the view (0, 0) .. (width, height), in logical pixels,
    // filled with `argb`, one map pixel for shrink x shrink view pixels.
    void begin(float width, float height, int shrink, std::uint32_t argb);
    // Every pixel under the soft disc keeps (1 - mask x strength) of its
    // colour and alpha, the mask falling from 1 at the centre through 0.55
    // at 55 % of the radius to 0 at the rim.
    void cutHole(float cx, float cy, float r, float strength);
    // The same soft disc in `argb` (its alpha scaled by the mask) laid over
    // what the map holds.
    void addGlow(float cx, float cy, float r, std::uint32_t argb);
    // Blends the map over the canvas's view rectangle (an upright transform
    // is assumed, as the play screen's is). On the software renderer the
    // view-sized picture keeps the cells no hole or glow touched from frame
    // to frame while the darkness's colour stays, so only the touched ones
    // are written again.
    void draw(Canvas& canvas);
    // Lets go of the textures (before the renderer goes).
    void release();

    int mapWidth() const { return w_; }
    int mapHeight() const { return h_; }

private:
    // Premultiplied colour and alpha of every map pixel, 0..1.
    struct Pixel {
        float r, g, b, a;
    };
    static std::uint32_t toStraight(Pixel const& p);
    template <typename Apply>
    void forDisc(float cx, float cy, float r, Apply apply);
    SDL_Texture* texture(SDL_Renderer* renderer, int w, int h);
    void markTouched(int y, int x0, int x1);
    void drawWhole(SDL_Renderer* renderer, SDL_FRect const& dst);
    void drawByCells(SDL_Renderer* renderer, SDL_FRect const& dst, int tw, int th);
    // Writes the map's pixels of view rows y0..y1 and columns x0..x1 into the
    // locked picture of tw x th, each map pixel repeated over its view pixels.
    void writeStraight(std::uint32_t* out, int pitch, int tw, int th, int x0, int x1, int y0, int y1);

    float width_ = 0.0f;
    float height_ = 0.0f;
    int w_ = 0;
    int h_ = 0;
    static constexpr int kMaskSteps = 4096;
    // Map pixels per side of a cell whose touch is tracked.
    static constexpr int kCell = 8;

    std::vector<Pixel> pixels_;
    std::vector<float> mask_;  // the disc's profile by squared distance
    Pixel fill_{};
    int cellsX_ = 0;
    int cellsY_ = 0;
    std::vector<unsigned char> touched_;  // a cell a hole or glow changed
    // Kept between frames, so that a steady frame allocates nothing.
    std::vector<std::uint32_t> row_;  // one map row in straight ARGB
    std::vector<int> column_;
    // The cells of texture_ that hold the plain darkness heldPlain_.
    std::vector<unsigned char> held_;
    SDL_Texture const* heldTexture_ = nullptr;
    std::uint32_t heldPlain_ = 0;
    SDL_Texture* texture_ = nullptr;
    SDL_Renderer* textureRenderer_ = nullptr;
    int textureW_ = 0;
    int textureH_ = 0;
};

}  // namespace gfx

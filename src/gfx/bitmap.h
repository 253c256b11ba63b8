// Off-screen pictures: render-target textures that a canvas can draw into,
// that can be drawn onto another canvas, read back, written to PNG or made
// from PNG data. Pixels are premultiplied ARGB words, rows top to bottom.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <SDL.h>
#include <cairo.h>

#include "gfx/canvas.h"

namespace gfx {

class Bitmap {
public:
    // Transparent w x h render target; null for a bad size, before
    // gfx::init or when the texture cannot be made.
    static Bitmap* create(int w, int h);
    // Takes ownership of the cairo image surface and frees it in every case.
    static Bitmap* fromSurface(cairo_surface_t* surface);
    static Bitmap* loadPngFromMemory(void const* data, std::size_t size);
    // Decodes and cuts the picture to a centred disc with a soft edge.
    static Bitmap* loadPngCircleFromMemory(void const* data, std::size_t size);
    static Bitmap* loadPng(std::string const& path);

    ~Bitmap();
    Bitmap(Bitmap const&) = delete;
    Bitmap& operator=(Bitmap const&) = delete;

    // A canvas drawing into this bitmap; the renderer's previous target comes
    // back when the canvas is destroyed.
    Canvas beginDraw();
    // width x height premultiplied ARGB words; zeros without a texture.
    std::vector<std::uint32_t> readPixels() const;
    // Replaces the whole picture with width x height premultiplied ARGB
    // words, rows top to bottom, in one upload: for pictures made pixel by
    // pixel, which as separate fills would cost a renderer call each. False
    // when the count is wrong or the texture refuses them.
    bool writePixels(std::vector<std::uint32_t> const& px);
    bool writePng(std::string const& path) const;
    // Bitmaps are scaled with the renderer's scale quality.
    void setSmoothScaling() {}
    // Promises that every pixel will be opaque (the caller fills the whole
    // picture): drawn at full alpha, the bitmap is then copied without
    // blending, which is much cheaper on the software renderer, and needs no
    // straight-alpha copy.
    void setOpaque(bool opaque) { opaque_ = opaque; }
    bool opaque() const { return opaque_; }

    int width() const { return width_; }
    int height() const { return height_; }
    SDL_Texture* texture() const { return texture_; }

    // The texture to draw this bitmap with. On a renderer without the
    // premultiplied blend mode this is a straight-alpha copy, refreshed
    // after the bitmap was drawn into.
    SDL_Texture* displayTexture() const;

private:
    Bitmap(SDL_Texture* texture, int w, int h);

    SDL_Texture* texture_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    mutable SDL_Texture* display_ = nullptr;  // straight-alpha copy (fallback only)
    mutable bool displayStale_ = true;
    bool opaque_ = false;
};

}  // namespace gfx

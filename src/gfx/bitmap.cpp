// Off-screen bitmaps: render-target textures, read-back and PNG through cairo.
#include "gfx/bitmap.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "gfx/texture_cache.h"

namespace gfx {

namespace {

// Switches the render target for a moment and puts target and clip back,
// so a canvas drawing elsewhere keeps its clip.
class TargetSwitch {
public:
    // SDL clears the clip when a texture becomes the target, so target and clip are read before
    // the switch.
    TargetSwitch(SDL_Renderer* ren, SDL_Texture* target) : ren_(ren) {
        previous_ = SDL_GetRenderTarget(ren_);
        clipOn_ = SDL_RenderIsClipEnabled(ren_) == SDL_TRUE;
        SDL_RenderGetClipRect(ren_, &clip_);
        ok_ = SDL_SetRenderTarget(ren_, target) == 0;
    }
    // Target first, since the clip is set on whichever target is current; null switches clipping
    // off if it was off before.
    ~TargetSwitch() {
        SDL_SetRenderTarget(ren_, previous_);
        SDL_RenderSetClipRect(ren_, clipOn_ ? &clip_ : nullptr);
    }
    // False when SDL refused the target: clearing or reading would then hit the previous one, so
    // callers ask first.
    bool ok() const { return ok_; }

private:
    SDL_Renderer* ren_;
    SDL_Texture* previous_ = nullptr;
    SDL_Rect clip_{0, 0, 0, 0};
    bool clipOn_ = false;
    bool ok_ = false;
};

struct MemoryReader {
    unsigned char const* data;
    std::size_t size;
    std::size_t pos;
};

// Delivers the whole length or nothing: at position 96 of 100 bytes a request for 8 is refused and
// the position stays 96.
cairo_status_t readFromMemory(void* closure, unsigned char* out, unsigned int length) {
    auto* r = static_cast<MemoryReader*>(closure);
    if (r->pos + length > r->size) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(out, r->data + r->pos, length);
    r->pos += length;
    return CAIRO_STATUS_SUCCESS;
}

// Null only for empty input. Broken data gives a non-null surface in an error state, so the caller
// still has to check its status and free it.
cairo_surface_t* decodePng(void const* data, std::size_t size) {
    if (!data || size == 0) return nullptr;
    MemoryReader reader{static_cast<unsigned char const*>(data), size, 0};
    return cairo_image_surface_create_from_png_stream(readFromMemory, &reader);
}

// cairo decodes opaque PNGs to RGB24, whose top byte is undefined; every
// consumer here reads ARGB32 words, so other formats are converted (the
// given surface is freed).
cairo_surface_t* toArgb32(cairo_surface_t* surf) {
    if (cairo_surface_status(surf) != CAIRO_STATUS_SUCCESS) return surf;
    if (cairo_image_surface_get_format(surf) == CAIRO_FORMAT_ARGB32) return surf;
    int w = cairo_image_surface_get_width(surf), h = cairo_image_surface_get_height(surf);
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(w, 0), std::max(h, 0));
    cairo_t* cr = cairo_create(out);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, surf, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(surf);
    return out;
}

// Expects a flushed 32-bit surface of w by h. Rows are copied singly because cairo's stride may be
// longer than w * 4, while the result is packed tight.
std::vector<std::uint32_t> surfacePixels(cairo_surface_t* surf, int w, int h) {
    std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    unsigned char const* data = cairo_image_surface_get_data(surf);
    int stride = cairo_image_surface_get_stride(surf);
    for (int y = 0; y < h; ++y)
        std::memcpy(&px[static_cast<std::size_t>(y) * static_cast<std::size_t>(w)], data + static_cast<std::ptrdiff_t>(y) * stride,
                    static_cast<std::size_t>(w) * 4);
    return px;
}

// Turns px to straight alpha in place, so the caller's premultiplied values are gone afterwards.
// BLEND multiplies colour by alpha itself: a premultiplied 128 at alpha 128 would be darkened
// again to about 64. The caller owns the texture.
SDL_Texture* makeStraightCopy(SDL_Renderer* ren, std::vector<std::uint32_t>& px, int w, int h) {
    SDL_Texture* tex = detail::createTexture(ren, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!tex) return nullptr;
    detail::unpremultiply(px.data(), px.size());
    SDL_UpdateTexture(tex, nullptr, px.data(), w * 4);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    return tex;
}

}  // namespace

Bitmap::Bitmap(SDL_Texture* texture, int w, int h) : texture_(texture), width_(w), height_(h) {}

Bitmap::~Bitmap() {
    if (display_) SDL_DestroyTexture(display_);
    if (texture_) SDL_DestroyTexture(texture_);
}

Bitmap* Bitmap::create(int w, int h) {
    SDL_Renderer* ren = gfx::renderer();
    if (w <= 0 || h <= 0 || !ren) return nullptr;
    SDL_Texture* tex = detail::createTexture(ren, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!tex) return nullptr;
    SDL_SetTextureBlendMode(tex, detail::textureBlend());
    {
        TargetSwitch sw(ren, tex);
        if (sw.ok()) {
            // A fresh target texture holds undefined pixels, hence the clear to full transparency.
            SDL_SetRenderDrawBlendMode(ren, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(ren, 0, 0, 0, 0);
            SDL_RenderClear(ren);
        }
    }
    return new Bitmap(tex, w, h);
}

// Takes over the surface and frees it on success and failure alike, so callers must not use it
// afterwards.
Bitmap* Bitmap::fromSurface(cairo_surface_t* surf) {
    if (!surf) return nullptr;
    surf = toArgb32(surf);
    SDL_Renderer* ren = gfx::renderer();
    Bitmap* result = nullptr;
    if (cairo_surface_status(surf) == CAIRO_STATUS_SUCCESS && ren) {
        cairo_surface_flush(surf);
        int w = cairo_image_surface_get_width(surf), h = cairo_image_surface_get_height(surf);
        unsigned char* data = cairo_image_surface_get_data(surf);
        if (w > 0 && h > 0 && data) {
            // A render target, so that a loaded picture can be read back,
            // written out or drawn into like any other bitmap.
            SDL_Texture* tex = detail::createTexture(ren, SDL_TEXTUREACCESS_TARGET, w, h);
            if (tex) {
                SDL_SetTextureBlendMode(tex, detail::textureBlend());
                SDL_UpdateTexture(tex, nullptr, data, cairo_image_surface_get_stride(surf));
                result = new Bitmap(tex, w, h);
                // Without the premultiplied blend mode the bitmap is shown through a
                // straight-alpha copy. Making it here uses pixels already in memory and saves a
                // later read-back; if it fails, the stale flag makes displayTexture try again.
                if (!detail::premulSupported()) {
                    std::vector<std::uint32_t> px = surfacePixels(surf, w, h);
                    result->display_ = makeStraightCopy(ren, px, w, h);
                    result->displayStale_ = result->display_ == nullptr;
                }
            }
        }
    }
    cairo_surface_destroy(surf);
    return result;
}

Bitmap* Bitmap::loadPngFromMemory(void const* data, std::size_t size) {
    cairo_surface_t* surf = decodePng(data, size);
    return surf ? fromSurface(surf) : nullptr;
}

// Cuts the picture to a centred disc, half the shorter side in radius, by scaling the pixels in
// memory before they are uploaded.
Bitmap* Bitmap::loadPngCircleFromMemory(void const* data, std::size_t size) {
    cairo_surface_t* surf = decodePng(data, size);
    if (!surf) return nullptr;
    if (cairo_surface_status(surf) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surf);
        return nullptr;
    }
    surf = toArgb32(surf);
    cairo_surface_flush(surf);
    unsigned char* data8 = cairo_image_surface_get_data(surf);
    int w = cairo_image_surface_get_width(surf), h = cairo_image_surface_get_height(surf);
    int stride = cairo_image_surface_get_stride(surf);
    if (data8 && w > 0 && h > 0) {
        double cx = w / 2.0, cy = h / 2.0;
        double radius = std::min(cx, cy);
        // The soft rim is 6% of the radius but at least one pixel: a 100 x 100 picture has radius
        // 50, rim 3 and an untouched core up to 47; at 20 x 20 the rim is 1 instead of 0.6.
        double edge = std::max(0.06 * radius, 1.0);
        double inner = radius - edge;
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(data8 + static_cast<std::ptrdiff_t>(y) * stride);
            for (int x = 0; x < w; ++x) {
                double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
                if (d <= inner) continue;
                if (d >= radius) {
                    row[x] = 0;
                    continue;
                }
                // Falls from 1 at the core to 0 at the radius: at distance 48.5 in a 100 x 100
                // picture it is 0.5, and 255 becomes 127. Colour is scaled along with alpha
                // because the words are premultiplied, where no colour may exceed its alpha.
                double k = (radius - d) / edge;
                std::uint32_t p = row[x];
                auto ch = [k](std::uint32_t v) { return static_cast<std::uint32_t>(static_cast<double>(v) * k); };
                row[x] = (ch(p >> 24) << 24) | (ch((p >> 16) & 255) << 16) | (ch((p >> 8) & 255) << 8) | ch(p & 255);
            }
        }
        cairo_surface_mark_dirty(surf);
    }
    return fromSurface(surf);
}

Bitmap* Bitmap::loadPng(std::string const& path) {
    if (!gfx::renderer()) return nullptr;
    // A missing or unreadable file gives an error surface, which fromSurface frees and turns into
    // null.
    return fromSurface(cairo_image_surface_create_from_png(path.c_str()));
}

// The display copy counts as stale from the start of drawing, so finish with the canvas before
// asking for displayTexture: a call in between clears the mark, and later strokes do not set it
// again.
Canvas Bitmap::beginDraw() {
    displayStale_ = true;
    return Canvas(gfx::renderer(), texture_, static_cast<float>(width_), static_cast<float>(height_), true);
}

// Gives width * height premultiplied words, row by row. Without a renderer, or if the target
// switch fails, they stay zero, which looks the same as a transparent picture.
std::vector<std::uint32_t> Bitmap::readPixels() const {
    std::vector<std::uint32_t> px(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0u);
    SDL_Renderer* ren = gfx::renderer();
    if (!texture_ || !ren || px.empty()) return px;
    TargetSwitch sw(ren, texture_);
    if (sw.ok()) SDL_RenderReadPixels(ren, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), width_ * 4);
    return px;
}

// Takes premultiplied words in the layout of readPixels, exactly width * height of them; a
// different count is refused before anything changes.
bool Bitmap::writePixels(std::vector<std::uint32_t> const& px) {
    if (!texture_ || px.size() != static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) return false;
    if (SDL_UpdateTexture(texture_, nullptr, px.data(), width_ * 4) != 0) return false;
    displayStale_ = true;
    return true;
}

bool Bitmap::writePng(std::string const& path) const {
    std::vector<std::uint32_t> px = readPixels();
    if (px.empty()) return false;
    cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
    if (cairo_surface_status(surf) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surf);
        return false;
    }
    cairo_surface_flush(surf);
    unsigned char* data = cairo_image_surface_get_data(surf);
    int stride = cairo_image_surface_get_stride(surf);
    for (int y = 0; y < height_; ++y)
        std::memcpy(data + static_cast<std::ptrdiff_t>(y) * stride, &px[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_)],
                    static_cast<std::size_t>(width_) * 4);
    cairo_surface_mark_dirty(surf);
    // cairo turns the premultiplied words into PNG's straight alpha while writing.
    bool ok = cairo_surface_write_to_png(surf, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surf);
    return ok;
}

// The returned texture stays the bitmap's own. Where a straight-alpha copy is needed it is rebuilt
// only when missing or marked stale, because the read-back is slow; null means no renderer or no
// texture could be had.
SDL_Texture* Bitmap::displayTexture() const {
    // Opaque pixels read the same premultiplied or straight.
    if (detail::premulSupported() || !texture_ || opaque_) return texture_;
    if (display_ && !displayStale_) return display_;
    SDL_Renderer* ren = gfx::renderer();
    if (!ren) return nullptr;
    std::vector<std::uint32_t> px = readPixels();
    if (display_) {
        detail::unpremultiply(px.data(), px.size());
        SDL_UpdateTexture(display_, nullptr, px.data(), width_ * 4);
    } else {
        display_ = makeStraightCopy(ren, px, width_, height_);
    }
    // A failed creation leaves the mark set, so the next call tries again.
    displayStale_ = display_ == nullptr;
    return display_;
}

}  // namespace gfx

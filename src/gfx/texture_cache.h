// Drawing-module internals shared by the canvas, bitmaps and text: the
// renderer and blend modes, the frame and draw-call counters, the shared
// texture cache of text textures and shape masks, and pooled render targets.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <SDL.h>
#include <cairo.h>

namespace gfx {

// One entry of the shared texture cache.
struct Cached {
    SDL_Texture* texture = nullptr;  // null when its creation failed
    int width = 0;
    int height = 0;
    float baseline = 0;  // text: pixels from the top to the baseline
    float advance = 0;   // text: logical width in pixels
    bool coloured = false;  // text: rendered in its paint colour
    std::uint64_t lastUsed = 0;
};

namespace detail {

// The cache never holds more than this many entries; an insertion into a
// fuller cache first trims it to kCacheKeep most recently used entries.
inline constexpr std::size_t kCacheLimit = 3072;
inline constexpr std::size_t kCacheKeep = 2048;

SDL_BlendMode premulMode();
SDL_BlendMode dstOutMode();
// Whether the renderer accepts the premultiplied "over" mode. Without it
// textures are kept with straight alpha and drawn with plain alpha blending,
// and render targets are un-premultiplied before they are composited.
bool premulSupported();
// Whether the renderer accepts the destination-out mode; without it light
// holes are cut on the CPU.
bool dstOutSupported();
// Makes the next gfx::init behave as if the renderer refused both custom
// modes (lets a test compare the two ways on one renderer).
void forceBlendFallback(bool on);
// The blend mode textures get: premultiplied over, or plain alpha blending
// on a renderer that refuses it.
SDL_BlendMode textureBlend();

// Every texture the drawing module makes goes through here (ARGB8888), so
// that tests can check that a steady frame makes none.
SDL_Texture* createTexture(SDL_Renderer* renderer, int access, int w, int h);
std::uint64_t texturesCreated();

std::uint64_t frame();
void countDrawCall();

// Looks a key up and stamps it as used in this frame; null on a miss.
Cached* cacheFind(std::string const& key);
// Trims the cache if needed, then inserts (or replaces) the entry, stamped
// with the current frame. The pointer stays valid until the next insertion.
Cached* cacheInsert(std::string const& key, Cached const& entry);
// All keys with their last-use stamps (tests).
std::vector<std::pair<std::string, std::uint64_t>> cacheStamps();
// Destroys every cached texture.
void cacheClear();

// Copies a cairo ARGB32 image surface (premultiplied) into a new static
// texture, straight-alpha on a renderer without the premultiplied mode.
// Null on failure; the surface is not freed.
SDL_Texture* textureFromSurface(cairo_surface_t* surface);
// Straight alpha from premultiplied ARGB words, in place.
void unpremultiply(std::uint32_t* pixels, std::size_t count);

// A 1x1 opaque white texture for the given renderer.
SDL_Texture* whiteDot(SDL_Renderer* renderer);

// Shape masks, white on transparent, cached per device size.
Cached const* discMask(int radius);
Cached const* ringMask(int radius, int width);
Cached const* glowMask(int deviceRadius);
// The same ring and glow in a colour of their own (straight ARGB): what the
// white mask modulated by that colour gives, cached per size and colour.
// The glow is 2 x deviceRadius wide (at least 4), to be copied unstretched.
Cached const* tintedRing(int radius, int width, std::uint32_t argb);
Cached const* tintedGlow(int deviceRadius, std::uint32_t argb);

// Render-target textures of a given size, reused across frames.
SDL_Texture* acquireTarget(SDL_Renderer* renderer, int w, int h);
void releaseTarget(SDL_Renderer* renderer, SDL_Texture* texture);
// A streaming texture of at least w x h pixels for uploads (fallback paths).
SDL_Texture* scratchTexture(SDL_Renderer* renderer, int w, int h);
void releasePools();

// Size of the renderer's current target.
void targetSize(SDL_Renderer* renderer, int* w, int* h);

cairo_t* measureContext();

}  // namespace detail
}  // namespace gfx

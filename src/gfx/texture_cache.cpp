// Drawing-module state: renderer, blend modes, counters, the shared texture
// cache with its shape masks, and pooled render targets.
#include "gfx/texture_cache.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <unordered_map>
#include <vector>

#include <pango/pangocairo.h>

#include "gfx/canvas.h"
#include "gfx/fonts.h"

namespace gfx {

namespace {

// Owns the state the drawing helpers share: one current renderer, the texture cache and a few
// reusable textures. init picks the renderer and tests which blend modes it accepts, and that
// answer decides both how pixels are stored (premultiplied or straight alpha) and how they are
// blended. Mask functions look a key up, paint with cairo on a miss, upload the result and insert
// it, while beginFrame advances the counter that stamps entries for eviction. Textures belong to
// their renderer, so shutdown has to run while that renderer still exists.
SDL_Renderer* g_ren = nullptr;
double g_scale = 1.0;
SDL_BlendMode g_premul = SDL_BLENDMODE_INVALID;
SDL_BlendMode g_dstOut = SDL_BLENDMODE_INVALID;
// Set in init and read at each upload: true means cairo's premultiplied pixels go up as they are,
// false means they are converted to straight alpha first.
bool g_premulOk = false;
bool g_dstOutOk = false;
// Read only by init, so a change has no effect on textures or flags until init runs again.
bool g_forceFallback = false;
std::uint64_t g_frame = 0;
std::uint64_t g_texturesCreated = 0;
int g_drawCalls = 0;
// Owns its textures: whoever removes or overwrites an entry must destroy the texture first, unless
// its renderer is already gone.
std::unordered_map<std::string, Cached> g_cache;
cairo_surface_t* g_measureSurf = nullptr;
cairo_t* g_measureCr = nullptr;

SDL_Texture* g_whiteDot = nullptr;
SDL_Renderer* g_whiteDotRen = nullptr;

// The renderer is kept with the texture because a target can only be used with the renderer that
// made it; w and h are stored so that a search needs no texture query.
struct PooledTarget {
    SDL_Renderer* renderer;
    SDL_Texture* texture;
    int w;
    int h;
};
// Free render targets, most recently released last.
std::vector<PooledTarget> g_freeTargets;
constexpr std::size_t kMaxFreeTargets = 4;

// The scratch texture only grows while its renderer stays the same; g_scratchW and g_scratchH hold
// its real size, which may exceed what the last caller asked for.
SDL_Texture* g_scratch = nullptr;
SDL_Renderer* g_scratchRen = nullptr;
std::vector<void (*)()> g_shutdownHooks;
int g_scratchW = 0;
int g_scratchH = 0;

// A renderer that cannot even create the probe counts as refusing the mode, which leads to the
// plain alpha path. The probe bypasses detail::createTexture and so does not show up in
// texturesCreated.
bool acceptsBlend(SDL_Renderer* ren, SDL_BlendMode mode) {
    SDL_Texture* probe = SDL_CreateTexture(ren, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (!probe) return false;
    bool ok = SDL_SetTextureBlendMode(probe, mode) == 0;
    SDL_DestroyTexture(probe);
    return ok;
}

void evictIfNeeded() {
    // Runs before an insertion, and trims in bulk so that the cost of collecting and partitioning
    // the entries is not paid on each miss. With 3073 entries, 1025 are dropped and 2048 stay.
    if (g_cache.size() <= detail::kCacheLimit) return;
    std::vector<std::pair<std::uint64_t, std::unordered_map<std::string, Cached>::iterator>> order;
    order.reserve(g_cache.size());
    for (auto it = g_cache.begin(); it != g_cache.end(); ++it) order.emplace_back(it->second.lastUsed, it);
    std::size_t drop = g_cache.size() - detail::kCacheKeep;
    // Only a partition is needed, not a full sort: the first `drop` elements end up with the
    // oldest stamps, in no particular order. Entries last used in the same frame tie, and which of
    // them goes is arbitrary.
    std::nth_element(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(drop), order.end(),
                     [](auto const& x, auto const& y) { return x.first < y.first; });
    for (std::size_t i = 0; i < drop; ++i) {
        if (order[i].second->second.texture) SDL_DestroyTexture(order[i].second->second.texture);
        // Erasing from an unordered_map invalidates only the erased iterator, so the others
        // collected in `order` remain usable.
        g_cache.erase(order[i].second);
    }
}

// Caches a white mask painted by fn on an S x S surface.
template <class Paint>
Cached const* makeMask(std::string const& key, int size, Paint&& paintFn) {
    if (Cached* hit = detail::cacheFind(key)) return hit;
    cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surf);
    paintFn(cr);
    cairo_destroy(cr);
    Cached entry;
    // A null texture is stored like any other result, so callers must check entry.texture as well
    // as the returned pointer.
    entry.texture = detail::textureFromSurface(surf);
    entry.width = size;
    entry.height = size;
    cairo_surface_destroy(surf);
    return detail::cacheInsert(key, entry);
}

// The mask painted white by fn, recoloured to `argb`: each pixel takes the
// colour with alpha (mask x alpha) / 255, as SDL's colour and alpha
// modulation of the white mask makes it, so a copy needs no modulation.
template <class Paint>
Cached const* makeTintedMask(std::string const& key, int size, std::uint32_t argb, Paint&& paintFn) {
    if (Cached* hit = detail::cacheFind(key)) return hit;
    // Without a renderer nothing is cached, so the mask is made properly once init has supplied
    // one.
    if (!g_ren) return nullptr;
    cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surf);
    paintFn(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surf);
    Cached entry;
    unsigned char const* data = cairo_image_surface_get_data(surf);
    int const stride = cairo_image_surface_get_stride(surf);
    // cairo hands back an error surface instead of null when allocation fails, and drawing on it
    // does nothing; the entry then keeps a null texture.
    if (cairo_surface_status(surf) == CAIRO_STATUS_SUCCESS && data) {
        std::uint32_t const alpha = argb >> 24;
        std::uint32_t const rgb[3] = {(argb >> 16) & 255u, (argb >> 8) & 255u, argb & 255u};
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
        for (int y = 0; y < size; ++y) {
            auto const* row = reinterpret_cast<std::uint32_t const*>(data + static_cast<std::ptrdiff_t>(y) * stride);
            for (int x = 0; x < size; ++x) {
                // The mask is painted in white, so its alpha byte alone carries the coverage.
                // Coverage 128 with a colour alpha of 128 gives 128 * 128 / 255 = 64.
                std::uint32_t const a = (row[x] >> 24) * alpha / 255u;
                std::uint32_t out = 0;
                // Premultiplied output scales each channel by the new alpha, rounded: red 200 at
                // alpha 64 becomes (12800 + 127) / 255 = 50. The straight branch keeps red at 200
                // and leaves the scaling to the blend.
                if (a > 0 && g_premulOk)
                    out = a << 24 | (rgb[0] * a + 127u) / 255u << 16 | (rgb[1] * a + 127u) / 255u << 8 |
                          (rgb[2] * a + 127u) / 255u;
                else if (a > 0)
                    out = a << 24 | (argb & 0xffffffu);
                pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + static_cast<std::size_t>(x)] =
                    out;
            }
        }
        entry.texture = detail::createTexture(g_ren, SDL_TEXTUREACCESS_STATIC, size, size);
        if (entry.texture) {
            SDL_SetTextureBlendMode(entry.texture, detail::textureBlend());
            // The pixel vector has no row padding, unlike a cairo surface, whose stride may be
            // wider, so the pitch is exactly four bytes per pixel.
            SDL_UpdateTexture(entry.texture, nullptr, pixels.data(), size * 4);
        }
    }
    entry.width = size;
    entry.height = size;
    cairo_surface_destroy(surf);
    return detail::cacheInsert(key, entry);
}

// The stroke is centred on radius g and reaches k / 2 to either side. For g = 10 and k = 4 the
// callers pass size 26, so the outer edge lies 12 from the centre at 13 and one pixel stays free
// for antialiasing.
void paintRing(cairo_t* cr, int size, int g, int k) {
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_set_line_width(cr, k);
    cairo_arc(cr, size / 2.0, size / 2.0, g, 0, 2 * M_PI);
    cairo_stroke(cr);
}

// Centre and radius are both a, so the glow touches the edges of a 2a square. Beyond the last stop
// cairo extends the gradient with that stop's colour, which keeps the corners transparent.
void paintGlow(cairo_t* cr, int a) {
    cairo_pattern_t* grad = cairo_pattern_create_radial(a, a, 0, a, a, a);
    cairo_pattern_add_color_stop_rgba(grad, 0.0, 1, 1, 1, 1.0);
    cairo_pattern_add_color_stop_rgba(grad, 0.55, 1, 1, 1, 0.55);
    cairo_pattern_add_color_stop_rgba(grad, 1.0, 1, 1, 1, 0.0);
    cairo_set_source(cr, grad);
    cairo_paint(cr);
    cairo_pattern_destroy(grad);
}

std::string hexColour(std::uint32_t argb) {
    // Eight hex digits plus the terminator; the zero padding gives each colour a fixed-width form
    // in the cache key.
    char text[9];
    std::snprintf(text, sizeof text, "%08x", argb);
    return text;
}

}  // namespace

void init(SDL_Renderer* renderer, double deviceScale) {
    if (g_ren && g_ren != renderer) {
        // The old renderer may be gone with its textures: forget them.
        for (auto& [key, entry] : g_cache) entry.texture = nullptr;
        g_cache.clear();
        g_freeTargets.clear();
        g_scratch = nullptr;
        g_scratchRen = nullptr;
        g_scratchW = g_scratchH = 0;
        g_whiteDot = nullptr;
        g_whiteDotRen = nullptr;
    }
    g_ren = renderer;
    g_scale = deviceScale > 0 ? deviceScale : 1.0;
    // Result = source + destination * (1 - source alpha), which is right only for colours already
    // multiplied by their alpha.
    g_premul = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                          SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                          SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    // Result = destination * (1 - source alpha) for colour and alpha alike: the source adds
    // nothing and only erases where it is opaque.
    g_dstOut = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                          SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                          SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    // SDL composes any mode; only the renderer knows whether it can draw it
    // (the software renderer cannot), so ask it with a probe texture.
    g_premulOk = renderer && !g_forceFallback && acceptsBlend(renderer, g_premul);
    g_dstOutOk = renderer && !g_forceFallback && acceptsBlend(renderer, g_dstOut);
    font::init();
    pango_cairo_font_map_get_default();
    // A single pixel is enough because the context serves for measuring, not for drawing. It does
    // not depend on the renderer, so a later init keeps it.
    if (!g_measureSurf) {
        g_measureSurf = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
        g_measureCr = cairo_create(g_measureSurf);
    }
}

void onShutdown(void (*release)()) {
    // Null and repeated hooks are ignored, so a module may register each time it is used. The list
    // survives shutdown, and the hooks run again at the next one.
    if (release && std::find(g_shutdownHooks.begin(), g_shutdownHooks.end(), release) == g_shutdownHooks.end())
        g_shutdownHooks.push_back(release);
}

void shutdown() {
    // Hooks come first, while the renderer, the cache and the pools are still in place, so that
    // they can release textures of their own.
    for (auto release : g_shutdownHooks) release();
    detail::cacheClear();
    detail::releasePools();
    if (g_whiteDot) SDL_DestroyTexture(g_whiteDot);
    g_whiteDot = nullptr;
    g_whiteDotRen = nullptr;
    if (g_measureCr) cairo_destroy(g_measureCr);
    if (g_measureSurf) cairo_surface_destroy(g_measureSurf);
    g_measureCr = nullptr;
    g_measureSurf = nullptr;
    font::shutdown();
    g_ren = nullptr;
}

// Null before init and after shutdown.
SDL_Renderer* renderer() { return g_ren; }
double deviceScale() { return g_scale; }

void beginFrame() {
    ++g_frame;
    g_drawCalls = 0;
}

int drawCalls() { return g_drawCalls; }
int cachedTextures() { return static_cast<int>(g_cache.size()); }

namespace detail {

SDL_BlendMode premulMode() { return g_premul; }
SDL_BlendMode dstOutMode() { return g_dstOut; }
bool premulSupported() { return g_premulOk; }
bool dstOutSupported() { return g_dstOutOk; }
void forceBlendFallback(bool on) { g_forceFallback = on; }
// Has to match the pixel format chosen at upload: premultiplied pixels with plain alpha blending
// would be multiplied by alpha twice and show dark edges.
SDL_BlendMode textureBlend() { return g_premulOk ? g_premul : SDL_BLENDMODE_BLEND; }

SDL_Texture* createTexture(SDL_Renderer* ren, int access, int w, int h) {
    SDL_Texture* tex = SDL_CreateTexture(ren, SDL_PIXELFORMAT_ARGB8888, access, w, h);
    if (tex) ++g_texturesCreated;
    return tex;
}

std::uint64_t texturesCreated() { return g_texturesCreated; }

std::uint64_t frame() { return g_frame; }
void countDrawCall() { ++g_drawCalls; }

Cached* cacheFind(std::string const& key) {
    auto it = g_cache.find(key);
    if (it == g_cache.end()) return nullptr;
    // The stamp is what protects an entry from eviction, so a lookup counts as a use even if
    // nothing is drawn with it.
    it->second.lastUsed = g_frame;
    return &it->second;
}

Cached* cacheInsert(std::string const& key, Cached const& entry) {
    evictIfNeeded();
    Cached& slot = g_cache[key];
    // Replacing an entry frees its old texture, unless the caller passes the same texture back
    // with changed metrics.
    if (slot.texture && slot.texture != entry.texture) SDL_DestroyTexture(slot.texture);
    slot = entry;
    slot.lastUsed = g_frame;
    return &slot;
}

std::vector<std::pair<std::string, std::uint64_t>> cacheStamps() {
    std::vector<std::pair<std::string, std::uint64_t>> out;
    out.reserve(g_cache.size());
    for (auto const& [key, entry] : g_cache) out.emplace_back(key, entry.lastUsed);
    return out;
}

void cacheClear() {
    for (auto& [key, entry] : g_cache) {
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    }
    g_cache.clear();
}

void unpremultiply(std::uint32_t* px, std::size_t count) {
    // straight = round(v * 255 / a), looked up instead of divided.
    static auto const* table = [] {
        // Indexed by alpha * 256 + value, built on the first call and kept for the whole run. For
        // alpha 128 and value 64 the entry is (16320 + 64) / 128 = 128; the cap at 255 covers
        // values larger than their alpha.
        auto* t = new std::uint8_t[256 * 256];
        for (unsigned a = 0; a < 256; ++a)
            for (unsigned v = 0; v < 256; ++v)
                t[a * 256 + v] = a == 0 ? 0 : static_cast<std::uint8_t>(std::min(255u, (v * 255 + a / 2) / a));
        return t;
    }();
    for (std::size_t i = 0; i < count; ++i) {
        std::uint32_t p = px[i];
        std::uint32_t a = p >> 24;
        // Opaque pixels are the same in both forms, and fully transparent ones become zero, so
        // only partly transparent pixels need the table.
        if (a == 255) continue;
        if (a == 0) {
            px[i] = 0;
            continue;
        }
        std::uint8_t const* row = table + a * 256;
        px[i] = (a << 24) | (std::uint32_t{row[(p >> 16) & 255]} << 16) | (std::uint32_t{row[(p >> 8) & 255]} << 8) |
                row[p & 255];
    }
}

SDL_Texture* textureFromSurface(cairo_surface_t* surf) {
    if (!g_ren || !surf || cairo_surface_status(surf) != CAIRO_STATUS_SUCCESS) return nullptr;
    // cairo may hold back drawing; the flush makes sure it has reached the memory that is read
    // next.
    cairo_surface_flush(surf);
    int w = cairo_image_surface_get_width(surf);
    int h = cairo_image_surface_get_height(surf);
    int stride = cairo_image_surface_get_stride(surf);
    unsigned char* data = cairo_image_surface_get_data(surf);
    if (w <= 0 || h <= 0 || !data) return nullptr;
    SDL_Texture* tex = detail::createTexture(g_ren, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!tex) return nullptr;
    SDL_SetTextureBlendMode(tex, textureBlend());
    if (g_premulOk) {
        SDL_UpdateTexture(tex, nullptr, data, stride);
    } else {
        // Converts a tightly packed copy, so the caller's surface keeps its premultiplied pixels.
        std::vector<std::uint32_t> rows(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
        for (int y = 0; y < h; ++y)
            std::memcpy(&rows[static_cast<std::size_t>(y) * static_cast<std::size_t>(w)], data + static_cast<std::ptrdiff_t>(y) * stride,
                        static_cast<std::size_t>(w) * 4);
        unpremultiply(rows.data(), rows.size());
        SDL_UpdateTexture(tex, nullptr, rows.data(), w * 4);
    }
    return tex;
}

SDL_Texture* whiteDot(SDL_Renderer* ren) {
    if (g_whiteDot && g_whiteDotRen == ren) return g_whiteDot;
    // A dot of another renderer is only freed while that renderer is the
    // module's one; otherwise it went with its renderer.
    if (g_whiteDot && g_whiteDotRen == g_ren) SDL_DestroyTexture(g_whiteDot);
    g_whiteDot = detail::createTexture(ren, SDL_TEXTUREACCESS_STATIC, 1, 1);
    g_whiteDotRen = ren;
    if (g_whiteDot) {
        std::uint32_t white = 0xffffffffu;
        SDL_UpdateTexture(g_whiteDot, nullptr, &white, 4);
        // Plain blending even where the premultiplied mode works: opaque white tinted through
        // SDL's colour and alpha modulation yields a straight-alpha colour.
        SDL_SetTextureBlendMode(g_whiteDot, SDL_BLENDMODE_BLEND);
    }
    return g_whiteDot;
}

Cached const* discMask(int g) {
    // The literal is split because a hex escape takes all hex digits that follow, and the d of
    // disc would become part of it.
    std::string key = "\x01" "disc|" + std::to_string(g);
    // Diameter plus one free pixel on each side: radius 10 gives a 22 pixel mask centred at 11.
    int size = 2 * g + 2;
    return makeMask(key, size, [&](cairo_t* cr) {
        cairo_set_source_rgba(cr, 1, 1, 1, 1);
        cairo_arc(cr, size / 2.0, size / 2.0, g, 0, 2 * M_PI);
        cairo_fill(cr);
    });
}

Cached const* ringMask(int g, int k) {
    std::string key = "\x01" "ring|" + std::to_string(g) + "|" + std::to_string(k);
    int size = k + 2 * g + 2;
    return makeMask(key, size, [&](cairo_t* cr) { paintRing(cr, size, g, k); });
}

Cached const* glowMask(int n) {
    // Rounds the radius up to an even number, at least 2, so that neighbouring sizes share a mask:
    // 5 and 6 both give 6. Callers have to scale the result to the size they need.
    int a = std::max(2, 2 * ((n + 1) / 2));
    std::string key = "\x01" "glow|" + std::to_string(a);
    return makeMask(key, 2 * a, [&](cairo_t* cr) { paintGlow(cr, a); });
}

Cached const* tintedRing(int g, int k, std::uint32_t argb) {
    std::string key = "\x01" "ring|" + std::to_string(g) + "|" + std::to_string(k) + "|" + hexColour(argb);
    int size = k + 2 * g + 2;
    return makeTintedMask(key, size, argb, [&](cairo_t* cr) { paintRing(cr, size, g, k); });
}

Cached const* tintedGlow(int n, std::uint32_t argb) {
    // Exactly 2n wide, unlike the shared mask, so that a copy needs no
    // stretching, which the software renderer does at half the speed.
    int a = std::max(2, n);
    // The suffix and the colour keep this entry apart from the shared mask of the same radius.
    std::string key = "\x01" "glow|" + std::to_string(a) + "|" + hexColour(argb) + "|exact";
    return makeTintedMask(key, 2 * a, argb, [&](cairo_t* cr) { paintGlow(cr, a); });
}

SDL_Texture* acquireTarget(SDL_Renderer* ren, int w, int h) {
    for (auto it = g_freeTargets.rbegin(); it != g_freeTargets.rend(); ++it) {
        // Only an exact size matches, searched from the most recently released. A reused target is
        // not cleared here and may still hold its earlier picture.
        if (it->renderer == ren && it->w == w && it->h == h) {
            SDL_Texture* tex = it->texture;
            // A reverse iterator's base lies one element past the one it refers to, so
            // std::next(it).base() is the forward iterator to that very element. The texture is
            // copied out first because erase invalidates `it`.
            g_freeTargets.erase(std::next(it).base());
            return tex;
        }
    }
    SDL_Texture* tex = detail::createTexture(ren, SDL_TEXTUREACCESS_TARGET, w, h);
    if (tex) SDL_SetTextureBlendMode(tex, textureBlend());
    return tex;
}

// Hands ownership to the pool: the caller must not use the texture afterwards. A fifth free target
// pushes out the one released longest ago.
void releaseTarget(SDL_Renderer* ren, SDL_Texture* tex) {
    if (!tex) return;
    int w = 0, h = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &w, &h);
    g_freeTargets.push_back({ren, tex, w, h});
    if (g_freeTargets.size() > kMaxFreeTargets) {
        SDL_DestroyTexture(g_freeTargets.front().texture);
        g_freeTargets.erase(g_freeTargets.begin());
    }
}

SDL_Texture* scratchTexture(SDL_Renderer* ren, int w, int h) {
    if (g_scratch && g_scratchRen == ren && g_scratchW >= w && g_scratchH >= h) return g_scratch;
    if (g_scratch && g_scratchRen == g_ren) SDL_DestroyTexture(g_scratch);
    // Growth keeps the larger of both sizes per axis: a 100 x 50 texture asked for 60 x 80 becomes
    // 100 x 80. g_scratchRen must still name the old renderer here, since another renderer's size
    // does not count.
    g_scratchW = std::max(w, g_scratchRen == ren ? g_scratchW : 0);
    g_scratchH = std::max(h, g_scratchRen == ren ? g_scratchH : 0);
    g_scratch = detail::createTexture(ren, SDL_TEXTUREACCESS_STREAMING, g_scratchW, g_scratchH);
    g_scratchRen = ren;
    // Without this reset, the next request would be enlarged to the size that has just failed.
    if (!g_scratch) g_scratchW = g_scratchH = 0;
    return g_scratch;
}

// Targets handed out by acquireTarget and not yet released are not in the list, so they remain
// with their holders.
void releasePools() {
    for (auto& t : g_freeTargets) SDL_DestroyTexture(t.texture);
    g_freeTargets.clear();
    if (g_scratch) SDL_DestroyTexture(g_scratch);
    g_scratch = nullptr;
    g_scratchRen = nullptr;
    g_scratchW = g_scratchH = 0;
}

void targetSize(SDL_Renderer* ren, int* w, int* h) {
    *w = *h = 0;
    if (SDL_Texture* t = SDL_GetRenderTarget(ren)) {
        SDL_QueryTexture(t, nullptr, nullptr, w, h);
    } else {
        // The output size is in pixels, which on a high-density display differs from the window
        // size.
        SDL_GetRendererOutputSize(ren, w, h);
    }
}

// Null before init and after shutdown.
cairo_t* measureContext() { return g_measureCr; }

}  // namespace detail
}  // namespace gfx

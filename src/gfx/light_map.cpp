/*
 * Keeps a small light picture in memory, cuts soft holes and adds glows to it, and lays it
 * stretched over the canvas. Each round begins with a fill, then takes the holes and glows, then
 * draws. Pixels are held with colour premultiplied by alpha and become straight ARGB only when
 * written to the texture. Cells touched by a disc are marked, so that on SDL's software renderer
 * untouched cells already holding the plain fill need not be written again. Other renderers get
 * the whole small map and stretch it themselves.
 */
#include "gfx/light_map.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "gfx/canvas.h"
#include "gfx/texture_cache.h"

namespace gfx {

namespace {

// The soft disc's profile at t = distance / radius, as the glow mask is
// painted: 1 at the centre, 0.55 at t = 0.55, 0 at the rim.
float discMask(float t) { return t < 0.55f ? 1.0f - t * (0.45f / 0.55f) : 0.55f * (1.0f - t) / 0.45f; }

// If the query fails the answer is false, and draw() takes the path where the renderer does the
// stretching.
bool isSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && info.name && std::strcmp(info.name, "software") == 0;
}

}  // namespace

std::uint32_t LightMap::toStraight(Pixel const& p) {
    if (p.a <= 0.5f / 255.0f) return 0u;
    float const k = 255.0f / p.a;
    auto ch = [](float v) { return static_cast<std::uint32_t>(std::min(v + 0.5f, 255.0f)); };
    return ch(p.a * 255.0f) << 24 | ch(p.r * k) << 16 | ch(p.g * k) << 8 | ch(p.b * k);
}

// Skipping the release leaks nothing after a shutdown that destroyed the renderer, because SDL
// destroys a renderer's textures along with it.
LightMap::~LightMap() {
    // After gfx::shutdown the renderer, and with it the texture, may be gone.
    if (texture_ && textureRenderer_ == gfx::renderer()) release();
}

// Must run before any hole or glow, since it sizes the map and clears the touched marks. Sizes are
// rounded up: width 1000 with shrink 3 gives 334 columns. The record of what the texture holds is
// left alone, because it describes the last upload and not this map.
void LightMap::begin(float width, float height, int shrink, std::uint32_t argb) {
    if (mask_.empty()) {
        // By the squared distance, so no pixel needs a square root; each
        // entry holds the profile at the middle of its step.
        mask_.resize(kMaskSteps);
        for (int i = 0; i < kMaskSteps; ++i)
            mask_[static_cast<std::size_t>(i)] =
                discMask(std::sqrt((static_cast<float>(i) + 0.5f) / static_cast<float>(kMaskSteps)));
    }
    width_ = std::max(width, 1.0f);
    height_ = std::max(height, 1.0f);
    float const k = static_cast<float>(std::max(shrink, 1));
    w_ = std::max(1, static_cast<int>(std::ceil(width_ / k)));
    h_ = std::max(1, static_cast<int>(std::ceil(height_ / k)));
    float const a = static_cast<float>((argb >> 24) & 255u) / 255.0f;
    Pixel const fill{a * static_cast<float>((argb >> 16) & 255u) / 255.0f,
                     a * static_cast<float>((argb >> 8) & 255u) / 255.0f, a * static_cast<float>(argb & 255u) / 255.0f,
                     a};
    pixels_.assign(static_cast<std::size_t>(w_) * static_cast<std::size_t>(h_), fill);
    // Kept because drawByCells paints untouched cells from this one colour without reading their
    // pixels.
    fill_ = fill;
    cellsX_ = (w_ + kCell - 1) / kCell;
    cellsY_ = (h_ + kCell - 1) / kCell;
    touched_.assign(static_cast<std::size_t>(cellsX_) * static_cast<std::size_t>(cellsY_), 0);
}

// Column x1 is exclusive and must be greater than x0. If kCell were 16, columns 10 to 33 would
// mark cells 0, 1 and 2, the last from (33 - 1) / 16.
void LightMap::markTouched(int y, int x0, int x1) {
    unsigned char* row = &touched_[static_cast<std::size_t>(y / kCell) * static_cast<std::size_t>(cellsX_)];
    std::fill(row + x0 / kCell, row + (x1 - 1) / kCell + 1, static_cast<unsigned char>(1));
}

// Calls apply for each map pixel whose centre lies in the disc, with the mask value for its
// distance. Centre and radius are in canvas units. Does nothing for a radius of 0 or less, or
// before begin().
template <typename Apply>
void LightMap::forDisc(float cx, float cy, float r, Apply apply) {
    if (r <= 0.0f || pixels_.empty()) return;
    // Taken from the real map size and not from the shrink factor, because rounding up can make
    // the two axes differ slightly. The disc may thus be an ellipse in map pixels yet round on the
    // canvas.
    float const sx = static_cast<float>(w_) / width_;
    float const sy = static_cast<float>(h_) / height_;
    float const mx = cx * sx, my = cy * sy, rx = r * sx, ry = r * sy;
    float const stepX = 1.0f / rx;
    int const y0 = std::max(0, static_cast<int>(std::floor(my - ry)));
    int const y1 = std::min(h_, static_cast<int>(std::ceil(my + ry)));
    for (int y = y0; y < y1; ++y) {
        float const dy = (static_cast<float>(y) + 0.5f - my) / ry;
        float const rest = 1.0f - dy * dy;
        if (rest <= 0.0f) continue;
        // Only the columns whose centres lie inside the disc on this row.
        float const half = rx * std::sqrt(rest);
        // Pixel centres lie at x + 0.5. With mx = 10 and half = 2.5 this gives 7 up to but not
        // including 13, whose outermost centres are 7.5 and 12.5.
        int const x0 = std::max(0, static_cast<int>(std::ceil(mx - half - 0.5f)));
        int const x1 = std::min(w_, static_cast<int>(std::floor(mx + half - 0.5f)) + 1);
        if (x0 >= x1) continue;
        markTouched(y, x0, x1);
        float const dy2 = dy * dy;
        float dx = (static_cast<float>(x0) + 0.5f - mx) * stepX;
        Pixel* row = &pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(w_)];
        for (int x = x0; x < x1; ++x, dx += stepX) {
            // The table is indexed by squared distance, so no square root is needed per pixel. The
            // clamp catches the rounding that builds up in dx and could push the index past the
            // end.
            int const i = static_cast<int>((dx * dx + dy2) * static_cast<float>(kMaskSteps));
            apply(row[x], mask_[static_cast<std::size_t>(std::clamp(i, 0, kMaskSteps - 1))]);
        }
    }
}

// Scaling all four premultiplied channels alike lowers the opacity but leaves the straight colour
// unchanged. Overlapping holes multiply, so their order among themselves does not matter. The
// strength is clamped because a value above 1 could make keep negative.
void LightMap::cutHole(float cx, float cy, float r, float strength) {
    float const s = std::clamp(strength, 0.0f, 1.0f);
    forDisc(cx, cy, r, [s](Pixel& p, float mask) {
        float const keep = 1.0f - mask * s;
        p.r *= keep;
        p.g *= keep;
        p.b *= keep;
        p.a *= keep;
    });
}

void LightMap::addGlow(float cx, float cy, float r, std::uint32_t argb) {
    float const alpha = static_cast<float>((argb >> 24) & 255u) / 255.0f;
    if (alpha <= 0.0f) return;
    float const gr = static_cast<float>((argb >> 16) & 255u) / 255.0f;
    float const gg = static_cast<float>((argb >> 8) & 255u) / 255.0f;
    float const gb = static_cast<float>(argb & 255u) / 255.0f;
    forDisc(cx, cy, r, [=](Pixel& p, float mask) {
        float const a = alpha * mask;
        float const rest = 1.0f - a;
        p.r = gr * a + p.r * rest;
        p.g = gg * a + p.g * rest;
        p.b = gb * a + p.b * rest;
        p.a = a + p.a * rest;
    });
}

// The map owns the returned texture and reuses it while renderer and size stay the same. Otherwise
// release() goes first, which also forgets the held cells. Null means creation failed, and the
// callers then draw nothing.
SDL_Texture* LightMap::texture(SDL_Renderer* renderer, int w, int h) {
    if (texture_ && textureRenderer_ == renderer && textureW_ == w && textureH_ == h) return texture_;
    release();
    texture_ = detail::createTexture(renderer, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (!texture_) return nullptr;
    textureRenderer_ = renderer;
    textureW_ = w;
    textureH_ = h;
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    return texture_;
}

// Writes the view rectangle x0..x1 by y0..y1, ends exclusive and not empty, picking the map pixel
// for each view pixel. draw() must have filled column_ and sized row_ first.
void LightMap::writeStraight(std::uint32_t* out, int pitch, int tw, int th, int x0, int x1, int y0, int y1) {
    // Column_ never decreases, so its first and last entries bound the map columns needed, and
    // only those are converted.
    int const m0 = column_[static_cast<std::size_t>(x0)];
    int const m1 = column_[static_cast<std::size_t>(x1 - 1)] + 1;
    int built = -1;
    std::uint32_t const* previous = nullptr;
    for (int y = y0; y < y1; ++y) {
        auto* line = reinterpret_cast<std::uint32_t*>(reinterpret_cast<unsigned char*>(out) +
                                                      static_cast<std::ptrdiff_t>(y) * pitch);
        int const my = std::min(h_ - 1, static_cast<int>(static_cast<long long>(y) * h_ / th));
        // When the map is enlarged, neighbouring view rows often share a map row, and copying the
        // finished line saves converting it again. In drawWhole th equals h_, so this never
        // happens and the locked memory is only written.
        if (my == built && previous) {
            std::copy(previous + x0, previous + x1, line + x0);
            continue;
        }
        Pixel const* src = &pixels_[static_cast<std::size_t>(my) * static_cast<std::size_t>(w_)];
        for (int m = m0; m < m1; ++m) row_[static_cast<std::size_t>(m)] = toStraight(src[m]);
        if (tw == w_) {
            std::copy(row_.begin() + m0, row_.begin() + m1, line + x0);
        } else {
            for (int x = x0; x < x1; ++x)
                line[x] = row_[static_cast<std::size_t>(column_[static_cast<std::size_t>(x)])];
        }
        built = my;
        previous = line;
    }
}

// Uploads the map at its own size on every call; linear scaling then smooths it as the renderer
// stretches it to dst.
void LightMap::drawWhole(SDL_Renderer* renderer, SDL_FRect const& dst) {
    SDL_Texture* tex = texture(renderer, w_, h_);
    if (!tex) return;
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    void* locked = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(tex, nullptr, &locked, &pitch) != 0) return;
    writeStraight(static_cast<std::uint32_t*>(locked), pitch, w_, h_, 0, w_, 0, h_);
    SDL_UnlockTexture(tex);
    SDL_RenderCopyF(renderer, tex, nullptr, &dst);
    detail::countDrawCall();
}

// The texture has the size of the view and is copied 1:1. It relies on the pixels surviving from
// one lock to the next, as they do in SDL's software renderer, so this path must not be used for
// others.
void LightMap::drawByCells(SDL_Renderer* renderer, SDL_FRect const& dst, int tw, int th) {
    SDL_Texture* tex = texture(renderer, tw, th);
    if (!tex) return;
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeNearest);
    std::uint32_t const plain = toStraight(fill_);
    std::size_t const cells = static_cast<std::size_t>(cellsX_) * static_cast<std::size_t>(cellsY_);
    // An entry of 1 means that cell of the texture shows the plain fill. Another texture, fill
    // colour or cell count makes the record worthless, so all cells are written anew.
    if (heldTexture_ != tex || heldPlain_ != plain || held_.size() != cells) held_.assign(cells, 0);
    heldTexture_ = tex;
    heldPlain_ = plain;
    void* locked = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(tex, nullptr, &locked, &pitch) != 0) return;
    auto* out = static_cast<std::uint32_t*>(locked);
    // The first view column and row of map column or row m.
    auto viewX = [&](int m) { return static_cast<int>((static_cast<long long>(m) * tw + w_ - 1) / w_); };
    auto viewY = [&](int m) { return static_cast<int>((static_cast<long long>(m) * th + h_ - 1) / h_); };
    for (int cy = 0; cy < cellsY_; ++cy) {
        int const y0 = viewY(cy * kCell), y1 = viewY(std::min(h_, (cy + 1) * kCell));
        for (int cx = 0; cx < cellsX_; ++cx) {
            std::size_t const i = static_cast<std::size_t>(cy) * static_cast<std::size_t>(cellsX_) +
                                  static_cast<std::size_t>(cx);
            bool const lit = touched_[i] != 0;
            if (!lit && held_[i]) continue;
            int const x0 = viewX(cx * kCell), x1 = viewX(std::min(w_, (cx + 1) * kCell));
            // When the view is smaller than the map, a cell may cover no view pixel at all.
            if (x1 <= x0 || y1 <= y0) continue;
            if (lit) {
                writeStraight(out, pitch, tw, th, x0, x1, y0, y1);
            } else {
                for (int y = y0; y < y1; ++y) {
                    auto* line = reinterpret_cast<std::uint32_t*>(reinterpret_cast<unsigned char*>(out) +
                                                                  static_cast<std::ptrdiff_t>(y) * pitch);
                    std::fill(line + x0, line + x1, plain);
                }
            }
            // A lit cell is recorded as not plain, so once the light has moved away the next draw
            // paints it over.
            held_[i] = lit ? 0 : 1;
        }
    }
    SDL_UnlockTexture(tex);
    SDL_RenderCopyF(renderer, tex, nullptr, &dst);
    detail::countDrawCall();
}

// Uses only the translation and scale of the transform, so it expects one without rotation. A
// mirrored or empty target draws nothing.
void LightMap::draw(Canvas& canvas) {
    SDL_Renderer* renderer = canvas.sdlRenderer();
    Canvas::State const& state = canvas.currentState();
    if (!renderer || pixels_.empty() || (state.clipOn && (state.clip.w <= 0 || state.clip.h <= 0))) return;
    Canvas::Mat const& m = canvas.matrix();
    // Both edges are rounded, not the size, so the target covers whole pixels. With m.e = 10.4,
    // width 100 and scale 1.5 the edges are 10 and 160, giving 150 columns.
    float const left = std::round(m.e), top = std::round(m.f);
    float const right = std::round(m.e + width_ * m.a), bottom = std::round(m.f + height_ * m.d);
    if (right <= left || bottom <= top) return;
    // Another renderer stretches the small map itself, smoothly; the
    // software renderer blends a stretched copy at half the speed of an
    // unstretched one, so there the map is enlarged here.
    bool const software = isSoftware(renderer);
    int const tw = software ? static_cast<int>(right - left) : w_;
    int const th = software ? static_cast<int>(bottom - top) : h_;
    row_.resize(static_cast<std::size_t>(w_));
    column_.resize(static_cast<std::size_t>(tw));
    for (int x = 0; x < tw; ++x)
        column_[static_cast<std::size_t>(x)] = std::min(w_ - 1, static_cast<int>(static_cast<long long>(x) * w_ / tw));
    SDL_FRect const dst{left, top, right - left, bottom - top};
    if (software)
        drawByCells(renderer, dst, tw, th);
    else
        drawWhole(renderer, dst);
}

// Drops only the texture and what is known about it; the map's pixels stay, so the next draw can
// upload them to a new one.
void LightMap::release() {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    textureRenderer_ = nullptr;
    textureW_ = textureH_ = 0;
    // A new texture may come at the old one's address.
    held_.clear();
    heldTexture_ = nullptr;
}

}  // namespace gfx

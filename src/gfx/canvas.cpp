// The canvas: transform and clip stack, layers and the drawing primitives.
#include "gfx/canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "gfx/bitmap.h"
#include "gfx/texture_cache.h"

namespace gfx {

namespace {

constexpr float kPi = 3.1415927f;
// Opaque rectangles of at least this many pixels are filled without blending.
constexpr float kPlainFillArea = 4096.0f;
// Ring masks this wide and wider are copied in cells of this size.
constexpr int kRingCellsFrom = 128;
// A 128-texel mask makes 16 cells a side. copyRingCells shortens the last row and column when the
// size is no multiple of 8.
constexpr int kRingCell = 8;

// Keeps device coordinates inside int range before they are floored.
int toDeviceInt(double v) { return static_cast<int>(std::clamp(v, -1073741824.0, 1073741824.0)); }

// Picks one channel out of an ARGB word: shift 24 gives alpha, 16 red, 8 green and 0 blue.
Uint8 byte(std::uint32_t c, int shift) { return static_cast<Uint8>((c >> shift) & 255u); }

}  // namespace

// Leaves the renderer's target and clip untouched, so drawing goes to whatever target is set at
// the time.
Canvas::Canvas(SDL_Renderer* renderer, float width, float height)
    : renderer_(renderer), width_(width), height_(height) {}

// Switches the renderer to the target for this canvas's lifetime. The old target and clip have to
// be read before the switch, because SDL_SetRenderTarget changes the clip state along with the
// target.
Canvas::Canvas(SDL_Renderer* renderer, SDL_Texture* target, float width, float height, bool restoreTarget)
    : renderer_(renderer), target_(target), width_(width), height_(height), restoreTarget_(restoreTarget) {
    if (renderer_) {
        previousTarget_ = SDL_GetRenderTarget(renderer_);
        previousClipOn_ = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
        SDL_RenderGetClipRect(renderer_, &previousClip_);
        SDL_SetRenderTarget(renderer_, target);
    }
}

Canvas::Canvas(Canvas&& other) noexcept
    : renderer_(other.renderer_),
      target_(other.target_),
      previousTarget_(other.previousTarget_),
      previousClip_(other.previousClip_),
      previousClipOn_(other.previousClipOn_),
      width_(other.width_),
      height_(other.height_),
      restoreTarget_(other.restoreTarget_),
      stack_(std::move(other.stack_)),
      state_(other.state_) {
    // The moved-from canvas must do nothing in its destructor. With an empty stack it closes no
    // layer a second time, and without the flag it does not switch the target back while the new
    // canvas is still drawing.
    other.renderer_ = nullptr;
    other.restoreTarget_ = false;
    other.stack_.clear();
}

Canvas::~Canvas() {
    // A missing restore must not leave a layer open: its pooled texture would
    // never come back, one more every frame.
    while (!stack_.empty()) restore();
    if (restoreTarget_ && renderer_) {
        // A canvas drawing into a bitmap in the middle of another canvas's
        // frame must leave that canvas's clip as it found it.
        SDL_SetRenderTarget(renderer_, previousTarget_);
        // Set after the target, since changing the target would disturb a clip set before it.
        SDL_RenderSetClipRect(renderer_, previousClipOn_ ? &previousClip_ : nullptr);
    }
}

// The whole state is pushed, transform and clip included, and the copy stays current. The returned
// depth is taken after the push, so handing it to restoreToCount undoes this save too, not just
// the later ones.
int Canvas::save() {
    stack_.push_back(state_);
    // The layer belongs to the state saveLayer made; a nested save draws into
    // it but does not own it, so only the matching restore closes it.
    state_.layer = nullptr;
    state_.layerParent = nullptr;
    state_.layerAlpha = 255;
    return depth();
}

// The bounds are ignored: the layer is as large as the canvas, at least 1 x 1, so device
// coordinates and the clip mean the same inside it as outside. Without a texture the plain save
// still stands, which keeps restore calls balanced; drawing then goes straight to the current
// target and the paint's alpha is not applied.
int Canvas::saveLayer(float, float, float, float, Paint const* paint) {
    int d = save();
    if (!renderer_) return d;
    int w = std::max(1, static_cast<int>(std::lround(width_)));
    int h = std::max(1, static_cast<int>(std::lround(height_)));
    SDL_Texture* layer = detail::acquireTarget(renderer_, w, h);
    if (!layer) return d;
    state_.layer = layer;
    // Must be read before the switch below, or the layer would become its own parent. Nested
    // layers form a chain this way, each going back to the one around it.
    state_.layerParent = SDL_GetRenderTarget(renderer_);
    state_.layerAlpha = paint ? paint->alpha() : 255;
    SDL_SetRenderTarget(renderer_, layer);
    // The layer has to start fully transparent, because whatever it holds when it is closed is
    // laid over the parent.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    // The new target does not carry the clip over, so it is set again from the state.
    applyClip();
    return d;
}

// Lays the finished layer over its parent with the layer's alpha and gives the texture back. It
// expects a layer in state_ that is still the render target, and it leaves the renderer's clip
// off: restore sets the right one afterwards. The clip is not needed for the copy, since it
// already limited what was drawn into the layer.
void Canvas::closeLayer() {
    SDL_Texture* layer = state_.layer;
    Uint8 alpha = static_cast<Uint8>(std::clamp(state_.layerAlpha, 0, 255));
    int w = 0, h = 0;
    SDL_QueryTexture(layer, nullptr, nullptr, &w, &h);
    if (detail::premulSupported()) {
        SDL_SetRenderTarget(renderer_, state_.layerParent);
        SDL_RenderSetClipRect(renderer_, nullptr);
        // The layer holds premultiplied colour, so fading it scales colour
        // and alpha alike.
        SDL_SetTextureBlendMode(layer, detail::premulMode());
        // With alpha 128 a half-covered red texel 0x80800000 goes out as about 0x40400000, which
        // is still premultiplied. Scaling alpha alone would leave the colour too bright for its
        // coverage.
        SDL_SetTextureColorMod(layer, alpha, alpha, alpha);
        SDL_SetTextureAlphaMod(layer, alpha);
        SDL_RenderCopy(renderer_, layer, nullptr, nullptr);
        detail::countDrawCall();
    } else {
        // Plain alpha blending would multiply the premultiplied colour by
        // alpha a second time: composite a straight-alpha copy instead.
        std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
        // SDL reads from the current target, so this has to come before the switch to the parent.
        // If the read fails, no copy is made and the parent stays as it was.
        bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), w * 4) == 0;
        SDL_SetRenderTarget(renderer_, state_.layerParent);
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_Texture* copy = read ? detail::scratchTexture(renderer_, w, h) : nullptr;
        if (copy) {
            detail::unpremultiply(px.data(), px.size());
            // Upload and copy both name the w x h corner, so the result does not depend on the
            // scratch texture being exactly that size.
            SDL_Rect area{0, 0, w, h};
            SDL_UpdateTexture(copy, &area, px.data(), w * 4);
            SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
            SDL_SetTextureColorMod(copy, 255, 255, 255);
            SDL_SetTextureAlphaMod(copy, alpha);
            SDL_RenderCopy(renderer_, copy, &area, nullptr);
            detail::countDrawCall();
        }
    }
    // Given back only after the copy, since the pool may hand the texture to the next layer.
    detail::releaseTarget(renderer_, layer);
    state_.layer = nullptr;
}

// A call without a matching save does nothing. The layer is closed while state_ still holds its
// parent and alpha; the clip comes last because it belongs to the restored state and closeLayer
// has switched the clip off.
void Canvas::restore() {
    if (stack_.empty()) return;
    if (state_.layer && renderer_) closeLayer();
    state_ = stack_.back();
    stack_.pop_back();
    applyClip();
}

// Closes level n as well as those above it: with depths 1, 2 and 3 open, restoreToCount(2) leaves
// depth 1. The test for 0 ends the loop when n is zero or negative, where restore would have
// nothing left to pop.
void Canvas::restoreToCount(int n) {
    while (depth() >= n && depth() != 0) restore();
}

// A point maps to x' = a*x + c*y + e and y' = b*x + d*y + f. The offset goes through the present
// matrix first, so it counts in current units: after scale(2, 2), translate(10, 0) moves later
// drawing by 20 device pixels.
void Canvas::translate(float dx, float dy) {
    Mat& m = state_.transform;
    m.e = m.a * dx + m.c * dy + m.e;
    m.f = m.b * dx + m.d * dy + m.f;
}

// Only the axes change; e and f stay, so the current origin keeps its place on the target.
void Canvas::scale(float sx, float sy) {
    Mat& m = state_.transform;
    m.a *= sx;
    m.b *= sx;
    m.c *= sy;
    m.d *= sy;
}

// Keeps the point (px, py) where it is. From the identity, scale(2, 2, 10, 0) gives a = 2 and e =
// 10 - 20 = -10, so x = 10 still lands on 10.
void Canvas::scale(float sx, float sy, float px, float py) {
    translate(px, py);
    scale(sx, sy);
    translate(-px, -py);
}

// Turns clockwise for positive angles, since y runs downwards. The new values are collected in
// locals because each pair of sums needs the old a, b, c and d.
void Canvas::rotate(float degrees) {
    float th = degrees * kPi / 180.0f;
    float cs = std::cos(th), sn = std::sin(th);
    Mat& m = state_.transform;
    float a = m.a * cs + m.c * sn;
    float b = m.b * cs + m.d * sn;
    float c = m.c * cs - m.a * sn;
    float d = m.d * cs - m.b * sn;
    m.a = a;
    m.b = b;
    m.c = c;
    m.d = d;
}

void Canvas::rotate(float degrees, float px, float py) {
    translate(px, py);
    rotate(degrees);
    translate(-px, -py);
}

// Mirrored and half-turned transforms count as aligned too, with a negative a or d; copyToDevice
// turns the negative sizes into flips. Quarter turns do not count, and fillQuad tests for them
// itself.
bool Canvas::axisAligned() const {
    return std::fabs(state_.transform.b) < 1e-6f && std::fabs(state_.transform.c) < 1e-6f;
}

// Brings the renderer's clip in line with state_. The stored rectangle is already in device
// pixels, so later transform changes do not move it.
void Canvas::applyClip() {
    if (!renderer_) return;
    if (state_.clipOn) {
        SDL_Rect r = state_.clip;
        SDL_RenderSetClipRect(renderer_, &r);
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
}

// Narrows the clip to its overlap with the given rectangle and returns false when nothing is left.
// The clip can only shrink until a restore brings the wider one back.
bool Canvas::clipRect(float l, float t, float r, float b) {
    // The device box of all four corners: under a rotation two opposite
    // corners can span nothing (at 45 degrees they share a column).
    Mat const& m = state_.transform;
    double const xs[4] = {l, r, r, l};
    double const ys[4] = {t, t, b, b};
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (int i = 0; i < 4; ++i) {
        double dx = m.a * xs[i] + m.c * ys[i] + m.e;
        double dy = m.b * xs[i] + m.d * ys[i] + m.f;
        minX = i == 0 ? dx : std::min(minX, dx);
        minY = i == 0 ? dy : std::min(minY, dy);
        maxX = i == 0 ? dx : std::max(maxX, dx);
        maxY = i == 0 ? dy : std::max(maxY, dy);
    }
    // Rounded outwards, so a pixel that is only partly covered stays drawable: 0.5 to 3.2 becomes
    // 0 to 4.
    int x0 = toDeviceInt(std::floor(minX));
    int y0 = toDeviceInt(std::floor(minY));
    int x1 = toDeviceInt(std::ceil(maxX));
    int y1 = toDeviceInt(std::ceil(maxY));
    if (state_.clipOn) {
        SDL_Rect const& c = state_.clip;
        x0 = std::max(x0, c.x);
        y0 = std::max(y0, c.y);
        x1 = std::min(x1, c.x + c.w);
        y1 = std::min(y1, c.y + c.h);
        if (x1 <= x0 || y1 <= y0) {
            // The empty clip is stored with clipOn set, because clipOn off would mean no limit at
            // all.
            state_.clip = SDL_Rect{0, 0, 0, 0};
            state_.clipOn = true;
            applyClip();
            return false;
        }
    }
    state_.clip = SDL_Rect{x0, y0, x1 - x0, y1 - y0};
    state_.clipOn = true;
    applyClip();
    return state_.clip.w > 0 && state_.clip.h > 0;
}

// Clips to the square around the circle, as the clip is a rectangle; its corners outside the
// circle still take drawing.
bool Canvas::clipCircle(float cx, float cy, float r) { return clipRect(cx - r, cy - r, cx + r, cy + r); }

// Fills the clip, or the whole target without one. The transform plays no part, since the clip is
// kept in device pixels.
void Canvas::drawColor(std::uint32_t argb) {
    if (!renderer_ || clippedOut()) return;
    SDL_SetRenderDrawBlendMode(renderer_, alphaOf(argb) < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, byte(argb, 16), byte(argb, 8), byte(argb, 0), byte(argb, 24));
    if (state_.clipOn) {
        SDL_Rect r = state_.clip;
        SDL_RenderFillRect(renderer_, &r);
    } else {
        SDL_RenderFillRect(renderer_, nullptr);
    }
    detail::countDrawCall();
}

// Fills a rectangle given in current units. Upright results are filled directly, turned ones go
// through blitQuad as a tinted quad. Callers check the renderer and the clip first.
void Canvas::fillQuad(float l, float t, float r, float b, std::uint32_t argb) {
    Mat const& m = state_.transform;
    // Quarter turns map the rectangle onto an upright one as well; filling
    // it directly keeps its pixels exact.
    bool quarterTurn = std::fabs(m.a) < 1e-6f && std::fabs(m.d) < 1e-6f;
    if (axisAligned() || quarterTurn) {
        // For an upright result two opposite corners are enough; a mirror or a quarter turn may
        // swap them, which min and max put right.
        float x0 = m.a * l + m.c * t + m.e, y0 = m.b * l + m.d * t + m.f;
        float x1 = m.a * r + m.c * b + m.e, y1 = m.b * r + m.d * b + m.f;
        // Edges are rounded to whole pixels, so a pixel is filled exactly
        // when its centre lies inside and neighbouring rectangles that share
        // an edge neither overlap nor leave a seam, on every renderer.
        float left = std::round(std::min(x0, x1)), right = std::round(std::max(x0, x1));
        float top = std::round(std::min(y0, y1)), bottom = std::round(std::max(y0, y1));
        if (right <= left || bottom <= top) return;
        // An opaque colour blended over anything is that colour, so the mode
        // only decides the speed: SDL's software renderer fills tile-sized
        // rectangles faster blended, and large ones (panels, backdrops)
        // several times faster through its plain fill.
        bool const plain = alphaOf(argb) == 255 && (right - left) * (bottom - top) >= kPlainFillArea;
        // Blending a straight colour over clear pixels multiplies it by its alpha, so the target's
        // contents stay premultiplied although the fill colour is not.
        SDL_SetRenderDrawBlendMode(renderer_, plain ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, byte(argb, 16), byte(argb, 8), byte(argb, 0), byte(argb, 24));
        SDL_FRect rect{left, top, right - left, bottom - top};
        SDL_RenderFillRectF(renderer_, &rect);
        detail::countDrawCall();
        // Only opaque fills are reported, as a translucent one leaves what lies below visible. The
        // edges are the rounded device ones, not cut to the clip.
        if (alphaOf(argb) == 255) reportCover(left, top, right, bottom);
        return;
    }
    // The corners run top left, top right, bottom right, bottom left. blitQuad depends on this
    // order: 0 to 1 is the top edge, 0 to 3 the left one.
    float xs[4] = {m.a * l + m.c * t + m.e, m.a * r + m.c * t + m.e, m.a * r + m.c * b + m.e, m.a * l + m.c * b + m.e};
    float ys[4] = {m.b * l + m.d * t + m.f, m.b * r + m.d * t + m.f, m.b * r + m.d * b + m.f, m.b * l + m.d * b + m.f};
    blitQuad(nullptr, xs, ys, nullptr, nullptr, argb);
}

// Draws a texture, or a plain colour when it is null, onto four device corners. SDL takes an
// upright rectangle and an angle, so size, centre and turn are worked back out of the corners,
// which must therefore form a rectangle, turned or mirrored at will. For a texture passed in, the
// caller sets the blend mode beforehand.
void Canvas::blitQuad(SDL_Texture* texture, float const xs[4], float const ys[4], float const* us, float const* vs,
                      std::uint32_t colour) {
    float tx = xs[1] - xs[0], ty = ys[1] - ys[0];
    float lx = xs[3] - xs[0], ly = ys[3] - ys[0];
    float w = std::hypot(tx, ty), h = std::hypot(lx, ly);
    if (w < 0.01f || h < 0.01f) return;
    SDL_Texture* tex = texture ? texture : detail::whiteDot(renderer_);
    if (!tex) return;
    SDL_Rect src{0, 0, 0, 0};
    bool useSrc = false;
    if (texture && us && vs) {
        int tw = 0, th = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
        // Fractions of the texture become whole texels: u from 0.25 to 0.75 on a width of 64 gives
        // x = 16 and w = 32. A part that comes out empty falls back to the whole texture.
        src = SDL_Rect{static_cast<int>(std::min(us[0], us[1]) * tw), static_cast<int>(std::min(vs[0], vs[2]) * th),
                       static_cast<int>(std::fabs(us[1] - us[0]) * tw), static_cast<int>(std::fabs(vs[2] - vs[0]) * th)};
        useSrc = src.w > 0 && src.h > 0;
    }
    float cx = (xs[0] + xs[1] + xs[2] + xs[3]) / 4.0f;
    float cy = (ys[0] + ys[1] + ys[2] + ys[3]) / 4.0f;
    double angle = std::atan2(ty, tx) * 180.0 / 3.14159265358979323846;
    // A mirrored quad (left edge on the other side of the top edge) is the
    // rotated picture flipped top to bottom.
    SDL_RendererFlip flip = (tx * ly - ty * lx) < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
    SDL_SetTextureColorMod(tex, byte(colour, 16), byte(colour, 8), byte(colour, 0));
    SDL_SetTextureAlphaMod(tex, byte(colour, 24));
    // Built round the centre of the corners because SDL, given no pivot, turns the copy about the
    // middle of this rectangle.
    SDL_FRect dst{cx - w / 2.0f, cy - h / 2.0f, w, h};
    SDL_RenderCopyExF(renderer_, tex, useSrc ? &src : nullptr, &dst, angle, nullptr, flip);
    detail::countDrawCall();
}

// Copies upright to whole device pixels. A negative w or h means mirrored. Blend mode and
// modulation must already be set on the texture.
void Canvas::copyToDevice(SDL_Texture* texture, SDL_Rect const* src, float x, float y, float w, float h) {
    // Halves round up on both sides of the origin, so a picture at its own
    // size stays unstretched wherever it lies (std::round would widen one
    // that straddles the view's left or top edge by a pixel).
    float x0 = std::floor(x + 0.5f), x1 = std::floor(x + w + 0.5f);
    float y0 = std::floor(y + 0.5f), y1 = std::floor(y + h + 0.5f);
    int flip = SDL_FLIP_NONE;
    // With x = 10 and w = -4 the edges are 10 and 6; swapped they cover 6 to 10, and the flip
    // keeps the picture mirrored.
    if (x1 < x0) {
        std::swap(x0, x1);
        flip |= SDL_FLIP_HORIZONTAL;
    }
    if (y1 < y0) {
        std::swap(y0, y1);
        flip |= SDL_FLIP_VERTICAL;
    }
    if (x1 <= x0 || y1 <= y0) return;
    SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
    if (flip == SDL_FLIP_NONE) {
        SDL_RenderCopyF(renderer_, texture, src, &dst);
    } else {
        SDL_RenderCopyExF(renderer_, texture, src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
    }
    detail::countDrawCall();
}

// Paints a mask in one colour. The colour becomes a modulation that suits the renderer's blend
// mode, and layMask does the placing. A ring radius or width of 0 means the mask is not a ring.
void Canvas::blitMask(SDL_Texture* texture, float x, float y, float w, float h, std::uint32_t argb, int ringRadius,
                      int ringWidth) {
    if (!texture) return;
    int alpha = alphaOf(argb);
    std::uint32_t mod;
    if (detail::premulSupported()) {
        float k = alpha / 255.0f;
        // Half-transparent red 0x80ff0000 becomes 0x80800000, as premultiplied blending expects.
        // The gfx:: prefix is needed because the parameter argb hides the function of that name.
        mod = gfx::argb(alpha, static_cast<int>(std::lround(redOf(argb) * k)),
                        static_cast<int>(std::lround(greenOf(argb) * k)), static_cast<int>(std::lround(blueOf(argb) * k)));
    } else {
        mod = argb;  // straight-alpha masks take the colour as it is
    }
    layMask(texture, x, y, w, h, mod, ringRadius, ringWidth);
}

// Places a mask or a tinted picture; mod must already fit the blend mode in use. Blend mode and
// modulation are set on each call because the textures are shared between draws that want
// different values.
void Canvas::layMask(SDL_Texture* texture, float x, float y, float w, float h, std::uint32_t mod, int ringRadius,
                     int ringWidth) {
    SDL_SetTextureBlendMode(texture, detail::textureBlend());
    Mat const& m = state_.transform;
    if (axisAligned()) {
        SDL_SetTextureColorMod(texture, byte(mod, 16), byte(mod, 8), byte(mod, 0));
        SDL_SetTextureAlphaMod(texture, byte(mod, 24));
        float const dx = m.e + x * m.a, dy = m.f + y * m.d, dw = w * m.a, dh = h * m.d;
        if (ringRadius > 0 && ringWidth > 0) {
            int tw = 0, th = 0;
            SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
            float const x0 = std::floor(dx + 0.5f), y0 = std::floor(dy + 0.5f);
            // The cell copy needs one texel per device pixel, so the rounded size must equal the
            // texture's. A stretched ring fails the test, and so does a mirrored one, whose size
            // is negative; both go through copyToDevice whole.
            if (tw == th && tw >= kRingCellsFrom && std::floor(dx + dw + 0.5f) - x0 == static_cast<float>(tw) &&
                std::floor(dy + dh + 0.5f) - y0 == static_cast<float>(th)) {
                copyRingCells(texture, tw, ringRadius, ringWidth, x0, y0);
                return;
            }
        }
        copyToDevice(texture, nullptr, dx, dy, dw, dh);
        return;
    }
    float l = x, t = y, r = x + w, b = y + h;
    float xs[4] = {m.a * l + m.c * t + m.e, m.a * r + m.c * t + m.e, m.a * r + m.c * b + m.e, m.a * l + m.c * b + m.e};
    float ys[4] = {m.b * l + m.d * t + m.f, m.b * r + m.d * t + m.f, m.b * r + m.d * b + m.f, m.b * l + m.d * b + m.f};
    float us[4] = {0, 1, 1, 0}, vs[4] = {0, 0, 1, 1};
    blitQuad(texture, xs, ys, us, vs, mod);
}

// A clear texel blended over a pixel leaves it as it was, so skipping the
// clear cells changes no pixel; a large ring is mostly clear inside.
void Canvas::copyRingCells(SDL_Texture* texture, int size, int radius, int width, float x0, float y0) {
    float const c = static_cast<float>(size) / 2.0f;
    // The stroke's smoothed edge reaches a pixel beyond the line; two keep
    // every touched texel inside the band.
    float const inner = static_cast<float>(radius) - static_cast<float>(width) / 2.0f - 2.0f;
    float const outer = static_cast<float>(radius) + static_cast<float>(width) / 2.0f + 2.0f;
    for (int top = 0; top < size; top += kRingCell) {
        int const h = std::min(kRingCell, size - top);
        // Neighbouring cells of a row go in one copy: the same pixels in
        // fewer renderer calls.
        int runFrom = -1;
        // Copies the cells collected from runFrom up to end and starts afresh. With no open run it
        // does nothing, so several clear cells in a row cost no renderer call.
        auto copyRun = [&](int end) {
            if (runFrom < 0) return;
            SDL_Rect const src{runFrom, top, end - runFrom, h};
            copyToDevice(texture, &src, x0 + static_cast<float>(runFrom), y0 + static_cast<float>(top),
                         static_cast<float>(src.w), static_cast<float>(h));
            runFrom = -1;
        };
        for (int left = 0; left < size; left += kRingCell) {
            int const w = std::min(kRingCell, size - left);
            float const l = static_cast<float>(left) - c, r = static_cast<float>(left + w) - c;
            float const t = static_cast<float>(top) - c, b = static_cast<float>(top + h) - c;
            // The cell's closest point to the centre, one axis at a time; it is 0 where the cell
            // reaches the centre line. With size 208, radius 100 and width 4, the corner cell is
            // at least hypot(96, 96), about 136, away and is skipped, while the one at left 96,
            // top 0 comes as near as 96 and is copied.
            float const nx = l > 0.0f ? l : (r < 0.0f ? r : 0.0f);
            float const ny = t > 0.0f ? t : (b < 0.0f ? b : 0.0f);
            float const fx = std::max(std::fabs(l), std::fabs(r)), fy = std::max(std::fabs(t), std::fabs(b));
            float const nearest = std::hypot(nx, ny), farthest = std::hypot(fx, fy);
            if (farthest < inner || nearest > outer) {
                copyRun(left);
                continue;
            }
            if (runFrom < 0) runFrom = left;
        }
        // A run that reaches the right edge meets no clear cell to end it, so it is copied here.
        copyRun(size);
    }
}

void Canvas::drawRect(float l, float t, float r, float b, Paint const& paint) {
    if (!renderer_ || clippedOut()) return;
    // Four bands centred on the edges. The top and bottom ones take in the corners and the side
    // ones fit between them, so a translucent colour is not laid twice at a corner.
    auto bands = [&] {
        // Half the line width, never less than half a unit. Width 4 gives 2, so an edge at 10 is
        // drawn from 8 to 12.
        float h = paint.strokeWidth > 1 ? paint.strokeWidth / 2.0f : 0.5f;
        fillQuad(l - h, t - h, r + h, t + h, paint.color);
        fillQuad(l - h, b - h, r + h, b + h, paint.color);
        fillQuad(l - h, t + h, l + h, b - h, paint.color);
        fillQuad(r - h, t + h, r + h, b - h, paint.color);
    };
    if (paint.style == Paint::Stroke) {
        bands();
        return;
    }
    fillQuad(l, t, r, b, paint.color);
    // Here width 0 means no outline, whereas the Stroke style still draws one a unit wide.
    if (paint.style == Paint::FillAndStroke && paint.strokeWidth > 0) bands();
}

// Lines are at least one unit wide and stop at their end points without caps. Level and upright
// ones go through fillQuad to get its whole-pixel edges. When both ends coincide the first branch
// is taken with no length, and nothing appears.
void Canvas::drawLine(float x0, float y0, float x1, float y1, Paint const& paint) {
    if (!renderer_ || clippedOut()) return;
    float w = std::max(paint.strokeWidth, 1.0f), h = w / 2.0f;
    if (std::fabs(y1 - y0) < 0.01f) {
        fillQuad(std::min(x0, x1), y0 - h, std::max(x0, x1), y0 + h, paint.color);
        return;
    }
    if (std::fabs(x1 - x0) < 0.01f) {
        fillQuad(x0 - h, std::min(y0, y1), x0 + h, std::max(y0, y1), paint.color);
        return;
    }
    float len = std::hypot(x1 - x0, y1 - y0);
    // The normal to the line, half a width long: from (0, 0) to (30, 40) at width 2 it is (-0.8,
    // 0.6). The length cannot be 0 here, since both differences passed the tests above.
    float nx = -(y1 - y0) / len * h, ny = (x1 - x0) / len * h;
    float px[4] = {x0 + nx, x1 + nx, x1 - nx, x0 - nx};
    float py[4] = {y0 + ny, y1 + ny, y1 - ny, y0 - ny};
    Mat const& m = state_.transform;
    float xs[4], ys[4];
    for (int i = 0; i < 4; ++i) {
        xs[i] = m.a * px[i] + m.c * py[i] + m.e;
        ys[i] = m.b * px[i] + m.d * py[i] + m.f;
    }
    blitQuad(nullptr, xs, ys, nullptr, nullptr, paint.color);
}

// Turns a radius and line width into whole device pixels, for both kinds of ring. Radius 20 and
// width 3 at scale 1.5 give g = 30 and k = 5. The line is at least 1 and at most the radius wide,
// and the tiniest rings become 1 and 1.
void Canvas::ringSize(float r, float strokeWidth, float s, int& g, int& k) const {
    g = static_cast<int>(std::lround(r * s));
    k = strokeWidth > 1 ? static_cast<int>(std::lround(strokeWidth * s)) : static_cast<int>(std::lround(s));
    k = std::min(std::max(k, 1), g);
    if (g <= 1) g = k = 1;
}

// Picks a mask made for the circle's size on the target instead of stretching one. The scale is
// the length of the transformed x axis and serves both directions. Styles other than Stroke draw
// the disc alone.
void Canvas::drawCircle(float cx, float cy, float r, Paint const& paint) {
    if (!renderer_ || clippedOut() || r <= 0) return;
    float s = std::hypot(state_.transform.a, state_.transform.b);
    if (s <= 0) return;
    int g = static_cast<int>(std::lround(r * s));
    int k = 0;  // the ring's line width; 0 for a disc
    Cached const* mask;
    if (paint.style == Paint::Stroke) {
        ringSize(r, paint.strokeWidth, s, g, k);
        mask = detail::ringMask(g, k);
    } else {
        if (g <= 1) g = 1;
        mask = detail::discMask(g);
    }
    if (!mask) return;
    // Dividing by the scale cancels the transform, so the mask lands texel for pixel: a width of
    // 64 at scale 2 is 32 units, which the transform makes 64 again.
    float t = mask->width / s;
    blitMask(mask->texture, cx - t / 2.0f, cy - t / 2.0f, t, t, paint.color, k > 0 ? g : 0, k);
}

// Like a stroked circle, but from a picture that already has its colour. The picture is asked for
// in the opaque colour and the alpha goes into the modulation, so a fading ring keeps using the
// same picture.
void Canvas::drawRingPicture(float cx, float cy, float r, float strokeWidth, std::uint32_t argb) {
    if (!renderer_ || clippedOut() || r <= 0) return;
    float s = std::hypot(state_.transform.a, state_.transform.b);
    if (s <= 0) return;
    int g = 0, k = 0;
    ringSize(r, strokeWidth, s, g, k);
    Cached const* ring = detail::tintedRing(g, k, 0xff000000u | (argb & 0xffffffu));
    if (!ring || !ring->texture) return;
    int const alpha = alphaOf(argb);
    // A premultiplied picture scales its colour with its alpha.
    std::uint32_t const mod = detail::premulSupported() ? gfx::argb(alpha, alpha, alpha, alpha)
                                                        : gfx::argb(alpha, 255, 255, 255);
    float t = ring->width / s;
    layMask(ring->texture, cx - t / 2.0f, cy - t / 2.0f, t, t, mod, g, k);
}

// The mask is stretched to exactly 2r, so the glow's size follows r even between whole pixels. The
// last colour is not used.
void Canvas::drawRadialGlow(float cx, float cy, float r, std::uint32_t argb, std::uint32_t) {
    if (!renderer_ || clippedOut()) return;
    float s = std::hypot(state_.transform.a, state_.transform.b);
    Cached const* mask = detail::glowMask(static_cast<int>(std::lround(s * r)));
    if (!mask) return;
    blitMask(mask->texture, cx - r, cy - r, 2 * r, 2 * r, argb);
}

void Canvas::drawGlowPicture(float cx, float cy, float r, std::uint32_t argb) {
    if (!renderer_ || clippedOut()) return;
    float s = std::hypot(state_.transform.a, state_.transform.b);
    if (s <= 0) return;
    // The full colour, alpha included, goes into the picture, which is why it is laid down with a
    // plain white modulation.
    Cached const* glow = detail::tintedGlow(static_cast<int>(std::lround(s * r)), argb);
    if (!glow || !glow->texture) return;
    // At its own size, so the copy is pixel for pixel.
    float const half = static_cast<float>(glow->width) / (2.0f * s);
    layMask(glow->texture, cx - half, cy - half, 2 * half, 2 * half, 0xffffffffu, 0, 0);
}

// Fades what is already on the target, most in the middle and not at all at the rim. The rectangle
// is made from scale and offset alone, so the transform has to be upright.
void Canvas::punchRadialHole(float cx, float cy, float r, float strength) {
    if (!renderer_ || clippedOut()) return;
    Mat const& m = state_.transform;
    float s = std::hypot(m.a, m.b);
    Cached const* mask = detail::glowMask(static_cast<int>(std::lround(s * r)));
    if (!mask || !mask->texture) return;
    int amount = static_cast<int>(std::floor(std::clamp(strength, 0.0f, 1.0f) * 255.0f));
    SDL_FRect rect{(cx - r) * m.a + m.e, (cy - r) * m.d + m.f, 2 * r * m.a, 2 * r * m.d};
    if (!detail::dstOutSupported()) {
        cutHoleOnCpu(rect, mask->width / 2, amount);
        return;
    }
    SDL_SetTextureBlendMode(mask->texture, detail::dstOutMode());
    SDL_SetTextureColorMod(mask->texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(mask->texture, static_cast<Uint8>(amount));
    copyToDevice(mask->texture, nullptr, rect.x, rect.y, rect.w, rect.h);
    // drawRadialGlow uses the same masks, so the usual blend mode is put back.
    SDL_SetTextureBlendMode(mask->texture, detail::textureBlend());
}

// Destination-out by hand for renderers that refuse the blend mode: read the
// covered pixels back, scale each by (1 - mask alpha x strength) and write
// them over the old ones. The mask is sampled as the renderer would stretch
// it (nearest pixel), with the same gradient it is painted with.
void Canvas::cutHoleOnCpu(SDL_FRect const& rect, int half, int amount) {
    // A mirrored transform gives a negative size; swapping the edges is enough because the hole is
    // symmetrical.
    float fx0 = std::round(rect.x), fx1 = std::round(rect.x + rect.w);
    float fy0 = std::round(rect.y), fy1 = std::round(rect.y + rect.h);
    if (fx1 < fx0) std::swap(fx0, fx1);
    if (fy1 < fy0) std::swap(fy0, fy1);
    int tw = 0, th = 0;
    detail::targetSize(renderer_, &tw, &th);
    // The area is cut to the target and the clip before reading, so that the pixels read and the
    // pixels written back are the same ones.
    int x0 = std::max(toDeviceInt(fx0), 0), y0 = std::max(toDeviceInt(fy0), 0);
    int x1 = std::min(toDeviceInt(fx1), tw), y1 = std::min(toDeviceInt(fy1), th);
    if (state_.clipOn) {
        x0 = std::max(x0, state_.clip.x);
        y0 = std::max(y0, state_.clip.y);
        x1 = std::min(x1, state_.clip.x + state_.clip.w);
        y1 = std::min(y1, state_.clip.y + state_.clip.h);
    }
    if (x1 <= x0 || y1 <= y0 || amount <= 0) return;
    int w = x1 - x0, h = y1 - y0;
    std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    SDL_Rect area{x0, y0, w, h};
    if (SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_ARGB8888, px.data(), w * 4) != 0) return;
    int size = 2 * half;
    float spanX = fx1 - fx0, spanY = fy1 - fy0;
    std::vector<float> dx(static_cast<std::size_t>(w));
    for (int x = 0; x < w; ++x) {
        // Measured from the uncut edge fx0, so a hole that is partly clipped keeps its shape. With
        // 64 texels over 128 pixels, pixel 10 samples column 5. The columns are the same for each
        // row and are worked out once.
        int col = std::clamp(static_cast<int>((x0 + x - fx0 + 0.5f) * size / spanX), 0, size - 1);
        dx[static_cast<std::size_t>(x)] = (col + 0.5f - half) / half;
    }
    float strength = static_cast<float>(amount) / 255.0f;
    for (int y = 0; y < h; ++y) {
        int row = std::clamp(static_cast<int>((y0 + y - fy0 + 0.5f) * size / spanY), 0, size - 1);
        float dy = (row + 0.5f - half) / half;
        std::uint32_t* line = &px[static_cast<std::size_t>(y) * static_cast<std::size_t>(w)];
        for (int x = 0; x < w; ++x) {
            float t = std::sqrt(dx[static_cast<std::size_t>(x)] * dx[static_cast<std::size_t>(x)] + dy * dy);
            if (t >= 1.0f) continue;
            // The mask falls from 1 at the centre to 0.55 at t = 0.55 and then to 0 at the rim;
            // both pieces meet at 0.55.
            float mask = t < 0.55f ? 1.0f - t * (0.45f / 0.55f) : 0.55f * (1.0f - t) / 0.45f;
            // The share to keep in 65536ths, where 65536 leaves a channel unchanged; 255 times
            // that plus the rounding still fits 32 bits. Colour and alpha shrink alike, which
            // keeps the pixel premultiplied.
            auto keep = static_cast<std::uint32_t>((1.0f - mask * strength) * 65536.0f + 0.5f);
            std::uint32_t p = line[x];
            auto ch = [keep](std::uint32_t v) { return (v * keep + 32768u) >> 16; };
            line[x] = (ch(p >> 24) << 24) | (ch((p >> 16) & 255) << 16) | (ch((p >> 8) & 255) << 8) | ch(p & 255);
        }
    }
    SDL_Texture* scratch = detail::scratchTexture(renderer_, w, h);
    if (!scratch) return;
    SDL_Rect src{0, 0, w, h};
    SDL_UpdateTexture(scratch, &src, px.data(), w * 4);
    // The pixels are finished results, so they replace the old ones; blending would add the old
    // picture in again.
    SDL_SetTextureBlendMode(scratch, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(scratch, 255, 255, 255);
    SDL_SetTextureAlphaMod(scratch, 255);
    SDL_RenderCopy(renderer_, scratch, &src, &area);
    detail::countDrawCall();
}

// Draws a picture, or the src part of it, into dst with the paint's alpha. Blend mode and
// modulation are chosen together: a plain copy for opaque pictures, all channels scaled for
// premultiplied ones, alpha alone for straight-alpha copies.
void Canvas::drawBitmap(Bitmap const& bitmap, SDL_FRect const* src, SDL_FRect const& dst, Paint const* paint) {
    if (!renderer_ || clippedOut()) return;
    SDL_Texture* tex = bitmap.displayTexture();
    if (!tex) return;
    int a = paint ? paint->alpha() : 255;
    std::uint32_t mod;
    // Turned, the copy has corners outside the picture that must stay
    // untouched, so only an upright copy may skip blending.
    if (bitmap.opaque() && a == 255 && axisAligned()) {
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
        mod = 0xffffffffu;
    } else if (detail::premulSupported()) {
        SDL_SetTextureBlendMode(tex, detail::premulMode());
        mod = argb(a, a, a, a);
    } else {
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        mod = argb(a, 255, 255, 255);
    }
    SDL_SetTextureColorMod(tex, byte(mod, 16), byte(mod, 8), byte(mod, 0));
    SDL_SetTextureAlphaMod(tex, byte(mod, 24));
    SDL_Rect srcRect{0, 0, 0, 0};
    if (src) {
        // Cut down to whole texels: a source x of 10.7 starts at 10.
        srcRect = SDL_Rect{static_cast<int>(src->x), static_cast<int>(src->y), static_cast<int>(src->w),
                           static_cast<int>(src->h)};
    }
    Mat const& m = state_.transform;
    if (axisAligned()) {
        copyToDevice(tex, src ? &srcRect : nullptr, m.e + dst.x * m.a, m.f + dst.y * m.d, dst.w * m.a, dst.h * m.d);
        return;
    }
    float bw = static_cast<float>(bitmap.width()), bh = static_cast<float>(bitmap.height());
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
    // blitQuad takes its source as fractions of the picture. The size test keeps an empty bitmap
    // from dividing by zero.
    if (src && bw > 0 && bh > 0) {
        u0 = src->x / bw;
        u1 = (src->x + src->w) / bw;
        v0 = src->y / bh;
        v1 = (src->y + src->h) / bh;
    }
    float l = dst.x, t = dst.y, r = dst.x + dst.w, b = dst.y + dst.h;
    float xs[4] = {m.a * l + m.c * t + m.e, m.a * r + m.c * t + m.e, m.a * r + m.c * b + m.e, m.a * l + m.c * b + m.e};
    float ys[4] = {m.b * l + m.d * t + m.f, m.b * r + m.d * t + m.f, m.b * r + m.d * b + m.f, m.b * l + m.d * b + m.f};
    float us[4] = {u0, u1, u1, u0}, vs[4] = {v0, v0, v1, v1};
    blitQuad(tex, xs, ys, us, vs, mod);
}

// Draws at the bitmap's own size, one unit per pixel, before the transform.
void Canvas::drawBitmap(Bitmap const& bitmap, float x, float y, Paint const* paint) {
    SDL_FRect dst{x, y, static_cast<float>(bitmap.width()), static_cast<float>(bitmap.height())};
    drawBitmap(bitmap, nullptr, dst, paint);
}

}  // namespace gfx

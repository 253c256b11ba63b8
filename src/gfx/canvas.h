// The game's one drawing surface: a canvas over the SDL renderer's current
// target with a save/restore stack of transform, clip and transparent layer,
// and the primitives every screen draws with. Also the drawing module's
// process-wide set-up (init, frame counter, draw-call counter).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <SDL.h>

#include "gfx/color.h"
#include "gfx/paint.h"
#include "gfx/text.h"

namespace gfx {

class Bitmap;

// Stores the renderer, composes the blend modes (and finds out whether the
// renderer accepts them), starts the fonts and the text measuring context.
// deviceScale <= 0 means 1.
void init(SDL_Renderer* renderer, double deviceScale);
// Frees every cached texture, the measuring context and the fonts. First it
// runs every function given to onShutdown, in the order given.
void shutdown();
// For caches of pictures kept outside the drawing module: `release` runs at
// each later shutdown, while the renderer still exists, and must let go of
// every texture made since the last init. A function given twice runs once.
void onShutdown(void (*release)());
SDL_Renderer* renderer();
double deviceScale();
// Once per frame before drawing: advances the frame counter, zeroes the
// draw-call counter.
void beginFrame();
// Renderer fills and copies issued since the last beginFrame().
int drawCalls();
// Entries in the shared texture cache (text and shape masks).
int cachedTextures();

class Canvas {
public:
    // device x = a*x + c*y + e; device y = b*x + d*y + f
    struct Mat {
        float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
    };
    struct State {
        Mat transform;
        SDL_Rect clip{0, 0, 0, 0};  // device pixels, valid when clipOn
        bool clipOn = false;
        SDL_Texture* layer = nullptr;        // layer this state draws into
        SDL_Texture* layerParent = nullptr;  // target to composite onto (null: window)
        int layerAlpha = 255;
    };

    // Frame canvas: draws into whatever target the renderer has.
    Canvas(SDL_Renderer* renderer, float width, float height);
    // Makes target the render target; with restoreTarget the previous target
    // comes back, with the clip it had, when the canvas is destroyed.
    Canvas(SDL_Renderer* renderer, SDL_Texture* target, float width, float height, bool restoreTarget);
    Canvas(Canvas&& other) noexcept;
    Canvas(Canvas const&) = delete;
    Canvas& operator=(Canvas const&) = delete;
    Canvas& operator=(Canvas&&) = delete;
    // Restores every saved state first, closing open layers onto their
    // targets, then gives a bitmap canvas's target back.
    ~Canvas();

    float width() const { return width_; }
    float height() const { return height_; }
    SDL_Renderer* sdlRenderer() const { return renderer_; }
    // Saved states on the stack.
    int depth() const { return static_cast<int>(stack_.size()); }
    Mat const& matrix() const { return state_.transform; }
    State const& currentState() const { return state_; }

    int save();
    // Pushes like save() and opens a transparent layer of the canvas size;
    // the restore that pops this entry composites it at the paint's alpha.
    // The rectangle is not used.
    int saveLayer(float l, float t, float r, float b, Paint const* paint);
    void restore();
    // Restores while the depth is at least n and not 0.
    void restoreToCount(int n);

    void translate(float dx, float dy);
    void scale(float sx, float sy);
    void scale(float sx, float sy, float px, float py);
    // Degrees; positive turns clockwise on screen.
    void rotate(float degrees);
    void rotate(float degrees, float px, float py);
    bool axisAligned() const;

    // Narrows the clip to the device box of the rectangle's four corners;
    // false when the resulting clip is empty.
    bool clipRect(float l, float t, float r, float b);
    bool clipCircle(float cx, float cy, float r);

    // Fills the clip (or the whole target); ignores the transform.
    void drawColor(std::uint32_t argb);
    void drawRect(float l, float t, float r, float b, Paint const& paint);
    void drawLine(float x0, float y0, float x1, float y1, Paint const& paint);
    // Disc, or ring with Style::Stroke.
    void drawCircle(float cx, float cy, float r, Paint const& paint);
    void drawRadialGlow(float cx, float cy, float r, std::uint32_t argb, std::uint32_t unused = 0);
    // A ring and a glow whose colour stays from frame to frame (a coil's
    // reach): painted once per size and colour and copied unmodulated, which
    // SDL's software renderer blends more than twice as fast as a tinted
    // white mask. The ring's alpha may change each frame: only it is
    // modulated. Same pixels as drawCircle with a stroke and drawRadialGlow.
    void drawRingPicture(float cx, float cy, float r, float strokeWidth, std::uint32_t argb);
    void drawGlowPicture(float cx, float cy, float r, std::uint32_t argb);
    // Every target pixel keeps (1 - mask alpha * strength) of its colour and
    // alpha, over a soft disc of radius r.
    void punchRadialHole(float cx, float cy, float r, float strength);

    void drawBitmap(Bitmap const& bitmap, SDL_FRect const* src, SDL_FRect const& dst, Paint const* paint);
    void drawBitmap(Bitmap const& bitmap, float x, float y, Paint const* paint);

    // Baseline at y; x is the left edge, centre or right edge per paint.align.
    void drawText(std::string const& text, float x, float y, Paint const& paint);

    // Debug report of texts whose box leaves the canvas (TARROW_DEBUG_TEXT).
    void reportOverflow(std::string const& text, float x, float y, float w, float h);
    // Debug report of texts that look untranslated (TARROW_DEBUG_TEXT).
    void reportUntranslated(std::string const& text);
    // Debug report of a drawn text against the innermost TextBox, the texts
    // drawn before it in this frame and the smallest size one can read
    // (TARROW_DEBUG_TEXT). The box is the text's logical box, y is its
    // baseline and pixels its size in pixels; all but pixels in local units.
    void reportPlacement(std::string const& text, float x, float top, float w, float h, float baseline, double pixels,
                         std::uint32_t argb);
    // A control (a button, a card) of the current screen, in local units,
    // for the same report: a text lying over it that is not drawn for it (in
    // a TextBox inside it) is named, whichever of the two is drawn first, as
    // is a text of a screen above while no opaque fill has covered it. Call
    // it after the control's own fill.
    void reportControl(float left, float top, float right, float bottom);

private:
    void applyClip();
    // True when a clip is set and empty: nothing may be drawn.
    bool clippedOut() const { return state_.clipOn && (state_.clip.w <= 0 || state_.clip.h <= 0); }
    void fillQuad(float l, float t, float r, float b, std::uint32_t argb);
    // An opaque fill over device pixels hides the texts drawn under it from
    // the text report.
    void reportCover(float left, float top, float right, float bottom);
    // ringRadius/ringWidth > 0: the mask is a ring of that radius and line
    // width round its centre, and a copy at its own size leaves out the
    // parts of it that are wholly clear.
    void blitMask(SDL_Texture* texture, float x, float y, float w, float h, std::uint32_t argb, int ringRadius = 0,
                  int ringWidth = 0);
    // The same with the texture's colour and alpha modulation `mod` as given.
    void layMask(SDL_Texture* texture, float x, float y, float w, float h, std::uint32_t mod, int ringRadius,
                 int ringWidth);
    // A ring's radius and line width in device pixels for a stroke.
    void ringSize(float r, float strokeWidth, float s, int& g, int& k) const;
    // Copies a ring mask of size x size pixels 1:1 to the device pixel
    // (x0, y0), in runs of neighbouring cells, skipping the cells inside or outside its band.
    void copyRingCells(SDL_Texture* texture, int size, int radius, int width, float x0, float y0);
    // Four device corners, top edge first, then down the left edge; us/vs
    // texture coordinates or null for the whole texture; null texture: a
    // plain quad in colour.
    void blitQuad(SDL_Texture* texture, float const xs[4], float const ys[4], float const* us, float const* vs,
                  std::uint32_t colour);
    // Copies a texture (or its part src) to a device rectangle whose edges
    // are rounded to whole pixels; a negative size mirrors.
    void copyToDevice(SDL_Texture* texture, SDL_Rect const* src, float x, float y, float w, float h);
    void cutHoleOnCpu(SDL_FRect const& rect, int maskHalf, int strength255);
    void closeLayer();

    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* target_ = nullptr;
    SDL_Texture* previousTarget_ = nullptr;
    SDL_Rect previousClip_{0, 0, 0, 0};
    bool previousClipOn_ = false;
    float width_ = 0;
    float height_ = 0;
    bool restoreTarget_ = false;
    std::vector<State> stack_;
    State state_;
};

}  // namespace gfx

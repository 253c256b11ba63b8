// Inside the minimap's drawing. The rectangles that make its picture go to a
// sink: a canvas, or the pixel buffer that a rebuild fills and uploads in one
// piece (at the widest zoom the map has tens of thousands of one-pixel cells,
// far too many for one renderer call each). Both sinks give the same pixels:
// edges are rounded to whole pixels as the canvas rounds them, and colours
// with alpha blend as the software renderer blends them.
#pragma once

#include <cstdint>
#include <vector>

#include "game/kinds/object_type.h"
#include "game/kinds/types.h"

namespace gfx {
class Canvas;
class Paint;
}  // namespace gfx

namespace game {

class World;

namespace minimap {

class RectSink {
public:
    virtual ~RectSink() = default;
    // A filled rectangle from (l, t) to (r, b).
    virtual void fill(float l, float t, float r, float b, std::uint32_t argb) = 0;
};

class CanvasSink final : public RectSink {
public:
    CanvasSink(gfx::Canvas& canvas, gfx::Paint& paint) : canvas_(canvas), paint_(paint) {}
    void fill(float l, float t, float r, float b, std::uint32_t argb) override;

private:
    gfx::Canvas& canvas_;
    gfx::Paint& paint_;
};

// size x size premultiplied ARGB words, clear at the start.
class PixelSink final : public RectSink {
public:
    explicit PixelSink(int size);
    void fill(float l, float t, float r, float b, std::uint32_t argb) override;
    std::vector<std::uint32_t> const& pixels() const { return px_; }

private:
    int size_;
    std::vector<std::uint32_t> px_;
};

// The tiles a picture shows and its side in pixels.
struct Window {
    int originX = 0;
    int originY = 0;
    int viewW = 8;
    int viewH = 8;
    int size = 2;
};

// The ground colour of a tile on the map; grass and everything without a
// colour of its own is a green that varies from tile to tile.
std::uint32_t groundColour(TileType type, int column, int row);

// The glyph of a kind in the cell whose top-left corner is (x, y).
void paintGlyph(RectSink& sink, ObjectType kind, float x, float y, float cellW, float cellH);

// The cached picture: the ground with its detail, cut to the disc, and the
// objects inside it.
void paintPicture(RectSink& sink, World const& world, Window const& window);

}  // namespace minimap
}  // namespace game

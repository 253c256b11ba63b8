// Texts the map draws over its objects and figures (names, counters,
// sparkles). The world scrolls on under the picture's edges, but a label the
// edge would cut reads as nothing: such a label is left out until its object
// has come far enough into sight.
#pragma once

#include <string>

namespace gfx {
class Canvas;
class Paint;
}  // namespace gfx

namespace game::maplabel {

// Whether the line, drawn with paint's size and alignment at (x, baseline),
// lies whole on the picture the canvas draws into.
bool onPicture(gfx::Canvas const& canvas, gfx::Paint const& paint, std::string const& text, float x, float baseline);

// canvas.drawText for a map label: nothing when the line is not whole on
// the picture.
void draw(gfx::Canvas& canvas, gfx::Paint const& paint, std::string const& text, float x, float baseline);

}  // namespace game::maplabel

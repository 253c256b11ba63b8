// One frame of a game view drawn with the text report on: the texts it drew
// in no box and those out of place (out of their box, over another text,
// below the readable floor), for a screen's own test to assert on.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/view/game_view.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/paint.h"
#include "gfx/text.h"

namespace screentest {

inline std::vector<std::string> reportOfFrame(game::GameView& view, int w, int h) {
    std::unique_ptr<gfx::Bitmap> bitmap(gfx::Bitmap::create(w, h));
    if (!bitmap) return {"no bitmap"};
    gfx::setTextReport(true);
    gfx::beginOverflowFrame();
    {
        gfx::Canvas canvas = bitmap->beginDraw();
        gfx::Paint paint;
        view.draw(canvas, paint);
    }
    gfx::endOverflowFrame();
    gfx::setTextReport(false);
    std::vector<std::string> entries;
    for (std::string const& e : gfx::unboxedLastFrame()) entries.push_back("in no box: " + e);
    for (std::string const& e : gfx::overflowsLastFrame()) entries.push_back(e);
    return entries;
}

inline std::string joinedLines(std::vector<std::string> const& entries) {
    std::string out;
    for (std::string const& e : entries) out += "\n    " + e;
    return out;
}

}  // namespace screentest

// The pixel editor's public face: the marks as (column, row), and the text
// "Fertig" copies to the clipboard. The screen itself comes from
// makePixelEditorState.
#pragma once

#include <set>
#include <string>
#include <utility>

namespace game {

class PixelEditorScreen {
public:
    virtual ~PixelEditorScreen() = default;

    virtual std::set<std::pair<int, int>> const& marks() const = 0;
};

// The clipboard text of the marks: a header with their number, then one
// "(x,y)" line per mark, by row, then column.
std::string markedPixelsText(std::set<std::pair<int, int>> const& marked);

}  // namespace game

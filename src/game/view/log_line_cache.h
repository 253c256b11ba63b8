// The message log's texts wrapped for drawing, kept across frames. Wrapping
// is the costly step, so the cache follows the log's revision: a new line at
// the front is wrapped alone, a merged booking rewraps its own line, and only
// a new wrap width or text size (or a load) wraps everything again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace gfx {
class Paint;
}

namespace game {

class MessageLog;

// The lines gfx::wrapText gives, found with a few measurements a line: the
// words are measured alone (mostly cached, the log repeats its words) to
// guess each break, and the guess is checked by measuring the line with and
// without the next word. Falls back to gfx::wrapText for a word wider than
// the line and for empty words.
std::vector<std::string> wrapLogText(gfx::Paint const& paint, std::string const& text, float maxWidth);

class LogLineCache {
public:
    // Brings the lines in step with the log for wrapping at `width` with text
    // of `size` (paint's text size is set to it).
    void update(MessageLog const& log, gfx::Paint& paint, float width, float size);
    // Forgets everything; the next update wraps every entry.
    void clear();

    // The wrapped lines of entry i (newest first), as of the last update.
    std::vector<std::string> const& lines(std::size_t i) const { return lines_[i]; }
    std::size_t size() const { return lines_.size(); }
    // Sum over the entries of max(1, their line count).
    std::size_t rowLines() const { return rowLines_; }
    // Entries wrapped by the last update (for tests and benchmarks).
    std::size_t wrappedLast() const { return wrappedLast_; }

private:
    std::vector<std::vector<std::string>> lines_;
    std::vector<std::string> sources_;  // the text each entry's lines were wrapped from
    float width_ = -1.0f;
    float size_ = -1.0f;
    std::uint64_t revision_ = 0;
    std::uint64_t added_ = 0;
    bool valid_ = false;
    std::size_t rowLines_ = 0;
    std::size_t wrappedLast_ = 0;
};

}  // namespace game

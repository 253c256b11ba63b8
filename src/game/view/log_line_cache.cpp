/*
 * Wraps log texts and keeps the result between calls. update returns at once while revision, width
 * and size are unchanged; otherwise it lines up old and new entries by how many were added, moves
 * over the lines whose text still matches and leaves the rest to wrapLogText. Lines and row counts
 * are as of the last update, so call it before reading them.
 */
#include "game/view/log_line_cache.h"

#include <algorithm>
#include <utility>

#include "game/message_log.h"
#include "gfx/paint.h"
#include "gfx/text.h"

namespace game {

std::vector<std::string> wrapLogText(gfx::Paint const& paint, std::string const& text, float maxWidth) {
    if (text.empty() || maxWidth <= 0) return {};
    // Empty words (doubled, leading or trailing blanks) join differently.
    if (text.front() == ' ' || text.back() == ' ' || text.find("  ") != std::string::npos)
        return gfx::wrapText(paint, text, maxWidth);
    if (paint.measureText(text) <= maxWidth) return {text};
    std::vector<std::string> words;
    std::vector<float> widths;
    for (std::size_t pos = 0;;) {
        std::size_t const space = text.find(' ', pos);
        words.push_back(text.substr(pos, space == std::string::npos ? std::string::npos : space - pos));
        widths.push_back(paint.measureText(words.back()));
        if (widths.back() > maxWidth) return gfx::wrapText(paint, text, maxWidth);
        if (space == std::string::npos) break;
        pos = space + 1;
    }
    float const blank = paint.measureText(" ");
    auto join = [&](std::size_t from, std::size_t to) {
        std::string line = words[from];
        for (std::size_t k = from + 1; k < to; ++k) (line += ' ') += words[k];
        return line;
    };
    std::vector<std::string> lines;
    std::size_t const n = words.size();
    for (std::size_t i = 0; i < n;) {
        // Only a guess: a whole line may measure differently from the sum of its parts.
        float guess = widths[i];
        std::size_t k = i + 1;
        while (k < n && guess + blank + widths[k] <= maxWidth) guess += blank + widths[k++];
        std::string line = join(i, k);
        bool shrunk = false;
        // Stops at one word, which is known to fit, so every pass takes at least one word and the
        // outer loop ends.
        while (k > i + 1 && paint.measureText(line) > maxWidth) {
            line = join(i, --k);
            shrunk = true;
        }
        // After shrinking, the next word has already been measured as too much, so growing is
        // skipped.
        while (!shrunk && k < n) {
            std::string longer = line + ' ' + words[k];
            if (paint.measureText(longer) > maxWidth) break;
            line = std::move(longer);
            ++k;
        }
        lines.push_back(std::move(line));
        i = k;
    }
    return lines;
}

void LogLineCache::clear() {
    lines_.clear();
    sources_.clear();
    valid_ = false;
    rowLines_ = 0;
}

void LogLineCache::update(MessageLog const& log, gfx::Paint& paint, float width, float size) {
    wrappedLast_ = 0;
    bool const sameWrap = valid_ && width == width_ && size == size_;
    if (sameWrap && log.revision() == revision_) return;
    paint.textSize = size;

    // With the same wrap, an entry's old lines serve while its text is
    // unchanged; the new front lines shift the old ones back by `shift`.
    std::size_t const n = log.entries.size();
    // Unsigned: if the log's count has fallen, this becomes huge and everything is wrapped anew.
    // From 12 to 14 added with 50 entries, shift is 2 and entry 2 takes over old entry 0.
    std::uint64_t const fresh = log.added() - added_;
    std::size_t const shift = sameWrap && fresh < n ? static_cast<std::size_t>(fresh) : n;
    std::vector<std::vector<std::string>> next(n);
    std::vector<std::string> nextSources(n);
    rowLines_ = 0;
    for (std::size_t i = 0; i < n; ++i) {
        std::string const& text = log.entries[i].text;
        // Wraps around while i < shift, so it may be used only after the test of i below.
        std::size_t const j = i - shift;
        if (i >= shift && j < sources_.size() && sources_[j] == text) {
            next[i] = std::move(lines_[j]);
            nextSources[i] = std::move(sources_[j]);
        } else {
            next[i] = wrapLogText(paint, text, width);
            nextSources[i] = text;
            ++wrappedLast_;
        }
        // An empty text has no lines but still takes up one row.
        rowLines_ += std::max<std::size_t>(1, next[i].size());
    }
    lines_ = std::move(next);
    sources_ = std::move(nextSources);
    width_ = width;
    size_ = size;
    revision_ = log.revision();
    added_ = log.added();
    valid_ = true;
}

}  // namespace game

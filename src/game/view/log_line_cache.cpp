#include "game/view/log_line_cache.h"

#include <algorithm>
#include <utility>

#include "game/message_log.h"
#include "gfx/paint.h"
#include "gfx/text.h"

namespace game {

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
    std::uint64_t const fresh = log.added() - added_;
    std::size_t const shift = sameWrap && fresh < n ? static_cast<std::size_t>(fresh) : n;
    std::vector<std::vector<std::string>> next(n);
    std::vector<std::string> nextSources(n);
    rowLines_ = 0;
    for (std::size_t i = 0; i < n; ++i) {
        std::string const& text = log.entries[i].text;
        std::size_t const j = i - shift;
        if (i >= shift && j < sources_.size() && sources_[j] == text) {
            next[i] = std::move(lines_[j]);
            nextSources[i] = std::move(sources_[j]);
        } else {
            next[i] = gfx::wrapText(paint, text, width);
            nextSources[i] = text;
            ++wrappedLast_;
        }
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

// A few pictures painted once and copied in later frames, each kept under
// its key with the offset of its corner from the anchor it was painted for;
// the least recently used goes when the shelf is full.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "gfx/bitmap.h"

namespace game {

template <typename Key>
class PictureShelf {
public:
    struct Picture {
        Key key;
        int left, top;  // the picture's corner from the anchor, in pixels
        std::unique_ptr<gfx::Bitmap> bitmap;
        std::uint64_t lastUsed;
    };

    explicit PictureShelf(std::size_t keep) : keep_(std::max<std::size_t>(keep, 1)) {}

    // The picture kept under key, marked as used; null when there is none.
    Picture const* find(Key const& key) {
        ++uses_;
        for (Picture& p : pictures_)
            if (p.key == key) {
                p.lastUsed = uses_;
                return &p;
            }
        return nullptr;
    }

    Picture const* add(Key key, int left, int top, std::unique_ptr<gfx::Bitmap> bitmap) {
        if (pictures_.size() >= keep_) {
            auto oldest = std::min_element(pictures_.begin(), pictures_.end(),
                                           [](Picture const& a, Picture const& b) { return a.lastUsed < b.lastUsed; });
            pictures_.erase(oldest);
        }
        pictures_.push_back({std::move(key), left, top, std::move(bitmap), uses_});
        return &pictures_.back();
    }

    void clear() { pictures_.clear(); }

private:
    std::size_t keep_;
    std::vector<Picture> pictures_;
    std::uint64_t uses_ = 0;
};

}  // namespace game

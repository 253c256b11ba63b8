// The embedded asset pack, generated at build time by tools/asset_pack.py:
// five scrambled entries and the key they are scrambled with. Only
// platform/assets.cpp reads it.
#pragma once

#include <cstdint>

namespace assets_data {

struct Entry {
    char const* name;
    unsigned char const* data;
    std::int32_t size;
};

extern Entry const kEntries[];
extern int const kEntryCount;
extern unsigned char const kKey[8];

}  // namespace assets_data

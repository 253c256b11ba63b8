// Key lookup in a named language's built-in catalogue.
#include "i18n/catalogue_lookup.h"

#include <algorithm>

#include "i18n/i18n_data.h"

namespace i18n {

char const* catalogueText(std::string_view code, std::string_view key) {
    for (auto const& cat : i18n_data::kCatalogues) {
        if (code != cat.code) continue;
        // Keys are sorted by byte value, which is string_view's order.
        char const* const* end = cat.keys + cat.count;
        char const* const* it = std::lower_bound(cat.keys, end, key,
                                                 [](char const* k, std::string_view v) { return std::string_view(k) < v; });
        if (it == end || std::string_view(*it) != key) return nullptr;
        return cat.values[it - cat.keys];
    }
    return nullptr;
}

}  // namespace i18n

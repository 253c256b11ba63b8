/*
 * Thin layer over the core field helpers that settles how save entries split, join and read
 * numbers.
 */
#include "game/save_text.h"

#include "core/fields.h"
#include "core/strings.h"

namespace game::save_text {

std::vector<std::string> split(std::string_view text, char separator) {
    if (text.empty()) return {};
    return core::split(text, separator);
}

std::string join(std::vector<std::string> const& pieces, char separator) {
    return core::join(pieces, std::string_view(&separator, 1));
}

int toInt(std::string_view text, int fallback, int lo, int hi) {
    int value = fallback;
    // The read's result is dropped: value keeps the fallback unless a number in range is found, so
    // "120" with hi 100 gives the fallback, not 100.
    core::readInt(text, lo, hi, &value);
    return value;
}

float toFloat(std::string_view text, float fallback, float lo, float hi) {
    float value = fallback;
    core::readFloat(text, lo, hi, &value);
    return value;
}

std::string fmtFloat(float value) { return core::shortField(value, 6); }

}  // namespace game::save_text

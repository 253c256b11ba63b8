// The text forms inside a save slot's entries: lists are records joined by
// one separator character, never escaped, and numbers are read leniently
// (leading blanks and a sign, trailing text ignored) but always within a
// range, since anyone can write a save. Built on the core field reader, so
// slots and stores read numbers one way.
#pragma once

#include <cfloat>
#include <climits>
#include <string>
#include <string_view>
#include <vector>

namespace game::save_text {

// The pieces between separators, empty ones and the one after a trailing
// separator kept. Unlike core::split, the empty text gives no pieces, so an
// empty list value reads as an empty list.
std::vector<std::string> split(std::string_view text, char separator);
// The pieces with one separator between each two; none give "".
std::string join(std::vector<std::string> const& pieces, char separator);

// The leading number of the text ("  42x" is 42), or the fallback when the
// text starts with no number or the number lies outside [lo, hi].
int toInt(std::string_view text, int fallback, int lo = INT_MIN, int hi = INT_MAX);
// The same for a float; a value too small for a float ("1e-50") counts as
// outside the range. No hexadecimal forms, "inf" or "nan".
float toFloat(std::string_view text, float fallback, float lo = -FLT_MAX, float hi = FLT_MAX);
// Six significant digits, printf's "%.6g": 100, 0.1, 2400.75, 1e+07.
std::string fmtFloat(float value);

}  // namespace game::save_text

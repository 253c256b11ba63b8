// Small text helpers used all over the game: whole-string number parsing,
// classic-locale formatting, trimming, splitting and UTF-8 aware cutting.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace core {

// Whole-string parses: leading white space and a sign are accepted, anything
// after the number makes the parse fail. *out is written only on success.
bool toInt(std::string_view s, int* out);
bool toLong(std::string_view s, long long* out);
bool toFloat(std::string_view s, float* out);

std::string str(int v);
std::string str(long long v);
std::string fmt1(float v);
std::string fmt2(float v);

std::string trim(std::string_view s);
std::vector<std::string> split(std::string_view s, char c);
// Splits the way lines are read: empty pieces are kept, but a separator at
// the very end opens no further piece and an empty text has no pieces.
std::vector<std::string> splitLines(std::string_view s, char sep);
std::string join(std::vector<std::string> const& parts, std::string_view sep);
std::string repeat(std::string_view s, int n);
std::string replaceAll(std::string_view s, std::string_view from, std::string_view to);
bool startsWith(std::string_view s, std::string_view prefix);
bool endsWith(std::string_view s, std::string_view suffix);

// Code points are counted as the bytes that are not continuation bytes; the
// text is not validated.
int utf8Length(std::string_view s);
std::string utf8Substr(std::string_view s, int start, int count);
// At most max code points; a longer text keeps max(1, max - 1) and gets "…".
std::string ellipsize(std::string_view s, int max);
// The first n code points, and "…" after them when the text is longer.
std::string cutAfter(std::string_view s, int n);

}  // namespace core

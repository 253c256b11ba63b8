/*
 * Parses and formats numbers and cuts text without keeping state between calls. The three parses
 * share parseWhole, which copies the view into a terminated buffer and then checks that the C
 * parser used all of it. The UTF-8 functions share isContinuation, so their positions count code
 * points instead of bytes; ellipsize cuts through cutAfter, and that through utf8Substr.
 */
#include "core/strings.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace core {

namespace {

// strtol and friends need a terminated buffer; string_view may not be.
template <typename T, typename Parse>
bool parseWhole(std::string_view s, T* out, Parse parse) {
    if (s.empty()) return false;
    std::string buf(s);
    char const* begin = buf.c_str();
    char* end = nullptr;
    // The C parsers set errno on a range error but do not clear it on success, so an older value
    // would make a good number fail.
    errno = 0;
    T v = parse(begin, &end);
    if (errno != 0 || end == begin || *end != '\0') return false;
    if (out) *out = v;
    return true;
}

// Continuation bytes have the bits 10xxxxxx: 0xE2 & 0xC0 is 0xC0, so that byte starts a code
// point, while 0x82 & 0xC0 is 0x80.
bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

bool toInt(std::string_view s, int* out) {
    long v = 0;
    bool ok = parseWhole<long>(s, &v, [](char const* b, char** e) { return std::strtol(b, e, 10); });
    if (!ok) return false;
    // Where long has 64 bits, strtol takes 3000000000 without an error, so the int range needs its
    // own check.
    if (v < static_cast<long>(INT32_MIN) || v > static_cast<long>(INT32_MAX)) return false;
    if (out) *out = static_cast<int>(v);
    return true;
}

bool toLong(std::string_view s, long long* out) {
    return parseWhole<long long>(s, out, [](char const* b, char** e) { return std::strtoll(b, e, 10); });
}

// strtof also takes exponents, hexadecimal and the words "inf" and "nan", so the result need not
// be finite.
bool toFloat(std::string_view s, float* out) {
    return parseWhole<float>(s, out, [](char const* b, char** e) { return std::strtof(b, e); });
}

std::string str(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d", v);
    return buf;
}

std::string str(long long v) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%lld", v);
    return buf;
}

std::string fmt1(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(v));
    return buf;
}

std::string fmt2(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
    return buf;
}

std::string trim(std::string_view s) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    size_t b = 0, e = s.size();
    while (b < e && isSpace(s[b])) ++b;
    while (e > b && isSpace(s[e - 1])) --e;
    return std::string(s.substr(b, e - b));
}

std::vector<std::string> split(std::string_view s, char c) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t pos = s.find(c, start);
        // A separator at the end leaves start at s.size(), so the last piece is empty: "a|" gives
        // "a" and "", and an empty text gives one empty piece.
        if (pos == std::string_view::npos) {
            parts.emplace_back(s.substr(start));
            return parts;
        }
        parts.emplace_back(s.substr(start, pos - start));
        start = pos + 1;
    }
}

std::vector<std::string> splitLines(std::string_view s, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start < s.size()) {
        size_t pos = s.find(sep, start);
        // Taking the end as a separator moves start past it after the last piece, which ends the
        // loop.
        if (pos == std::string_view::npos) pos = s.size();
        parts.emplace_back(s.substr(start, pos - start));
        start = pos + 1;
    }
    return parts;
}

std::string join(std::vector<std::string> const& parts, std::string_view sep) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i) out += sep;
        out += parts[i];
    }
    return out;
}

std::string repeat(std::string_view s, int n) {
    std::string out;
    if (n <= 0) return out;
    out.reserve(s.size() * static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

std::string replaceAll(std::string_view s, std::string_view from, std::string_view to) {
    // An empty pattern would match at pos without moving it, and the loop would never end.
    if (from.empty()) return std::string(s);
    std::string out;
    size_t pos = 0;
    for (;;) {
        size_t hit = s.find(from, pos);
        if (hit == std::string_view::npos) break;
        out.append(s.substr(pos, hit - pos));
        out.append(to);
        pos = hit + from.size();
    }
    out.append(s.substr(pos));
    return out;
}

bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

bool endsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

int utf8Length(std::string_view s) {
    int n = 0;
    for (char c : s)
        if (!isContinuation(static_cast<unsigned char>(c))) ++n;
    return n;
}

std::string utf8Substr(std::string_view s, int start, int count) {
    size_t first = s.size(), last = s.size();
    bool haveFirst = false;
    int i = 0;
    // The loop includes q == s.size() so that the end counts as a boundary. For "äb" (3 bytes),
    // start 1 and count 1, first becomes 2 and last becomes 3.
    for (size_t q = 0; q <= s.size(); ++q) {
        if (q < s.size() && isContinuation(static_cast<unsigned char>(s[q]))) continue;
        if (i == start) {
            first = q;
            haveFirst = true;
        }
        if (haveFirst && i == start + count) {
            last = q;
            break;
        }
        ++i;
    }
    if (!haveFirst || first >= s.size()) return {};
    return std::string(s.substr(first, last - first));
}

// With max 5, a text of 8 code points keeps 4 and the mark makes 5; with max 1 it keeps one, so
// the result has two.
std::string ellipsize(std::string_view s, int max) {
    if (max <= 0) return {};
    if (utf8Length(s) <= max) return std::string(s);
    return cutAfter(s, max > 1 ? max - 1 : 1);
}

std::string cutAfter(std::string_view s, int n) {
    if (utf8Length(s) <= n) return std::string(s);
    return utf8Substr(s, 0, n) + "\xE2\x80\xA6";
}

}  // namespace core

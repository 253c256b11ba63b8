#include "core/fields.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <system_error>

namespace core {

namespace {

// The C locale's white space, as strtol skips it.
bool isBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Skips white space and a "+"; a "-" stays for from_chars, which reads it
// itself. Returns where the number starts, or npos when none can start.
std::size_t numberStart(std::string_view s, bool allowPoint) {
    std::size_t i = 0;
    while (i < s.size() && isBlank(s[i])) ++i;
    std::size_t sign = i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    bool starts = i < s.size() && (isDigit(s[i]) || (allowPoint && s[i] == '.'));
    if (!starts) return std::string_view::npos;
    return s[sign] == '-' ? sign : i;
}

FieldRead readWide(std::string_view s, long long* v, FieldExtent extent) {
    std::size_t start = numberStart(s, false);
    if (start == std::string_view::npos) return FieldRead::NoNumber;
    char const* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data() + start, end, *v, 10);
    if (extent == FieldExtent::Whole && ptr != end) return FieldRead::NoNumber;
    if (ec == std::errc::result_out_of_range) return FieldRead::OutOfRange;
    if (ec != std::errc()) return FieldRead::NoNumber;
    return FieldRead::Ok;
}

// to_chars with a precision prints exactly as printf does in the C locale.
std::string printed(double v, std::chars_format format, int precision) {
    // Room for the largest double in fixed form (309 digits) and 30 decimals.
    char buf[384];
    auto res = std::to_chars(buf, buf + sizeof buf, v, format, precision);
    return res.ec == std::errc() ? std::string(buf, res.ptr) : std::string("0");
}

}  // namespace

FieldRead readInt(std::string_view field, long long lo, long long hi, long long* out, FieldExtent extent) {
    long long v = 0;
    FieldRead r = readWide(field, &v, extent);
    if (r != FieldRead::Ok) return r;
    if (v < lo || v > hi) return FieldRead::OutOfRange;
    if (out) *out = v;
    return FieldRead::Ok;
}

FieldRead readInt(std::string_view field, int lo, int hi, int* out, FieldExtent extent) {
    long long v = 0;
    FieldRead r = readInt(field, static_cast<long long>(lo), static_cast<long long>(hi), &v, extent);
    if (r == FieldRead::Ok && out) *out = static_cast<int>(v);
    return r;
}

FieldRead readUint32(std::string_view field, std::uint32_t* out, FieldExtent extent) {
    long long v = 0;
    FieldRead r = readInt(field, 0LL, static_cast<long long>(UINT32_MAX), &v, extent);
    if (r == FieldRead::Ok && out) *out = static_cast<std::uint32_t>(v);
    return r;
}

FieldRead readFloat(std::string_view field, float lo, float hi, float* out, FieldExtent extent) {
    std::size_t start = numberStart(field, true);
    if (start == std::string_view::npos) return FieldRead::NoNumber;
    char const* end = field.data() + field.size();
    float v = 0.0f;
    // No hexadecimal and no "inf" or "nan" words: those cannot start here.
    auto [ptr, ec] = std::from_chars(field.data() + start, end, v, std::chars_format::general);
    if (ec == std::errc::invalid_argument) return FieldRead::NoNumber;
    if (extent == FieldExtent::Whole && ptr != end) return FieldRead::NoNumber;
    if (ec != std::errc()) return FieldRead::OutOfRange;
    if (!std::isfinite(v) || (v != 0.0f && std::fabs(v) < FLT_MIN)) return FieldRead::OutOfRange;
    if (!(v >= lo && v <= hi)) return FieldRead::OutOfRange;
    if (out) *out = v;
    return FieldRead::Ok;
}

std::string intField(long long v) {
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

std::string fixedField(double v, int decimals) {
    return printed(v, std::chars_format::fixed, std::clamp(decimals, 0, 30));
}

std::string shortField(double v, int digits) {
    return printed(v, std::chars_format::general, std::clamp(digits, 1, 17));
}

}  // namespace core

// Numbers in save texts and stores. Anyone can write a save, so every number
// read from one is checked against the range its field may hold; reading and
// writing use base 10 and the point as decimal separator whatever the
// process locale says, so a save reads back the same everywhere.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace core {

enum class FieldRead {
    Ok,
    NoNumber,    // the field does not start with a number (or, Whole, holds more)
    OutOfRange,  // a number outside [lo, hi], beyond the type, NaN or infinite
};

// How much of the field the number must take. Both skip leading white space
// and take one sign.
enum class FieldExtent {
    Leading,  // reading stops where the number ends; the rest is ignored
    Whole,    // nothing may follow the number
};

// *out is written only when the result is Ok.
FieldRead readInt(std::string_view field, int lo, int hi, int* out, FieldExtent extent = FieldExtent::Leading);
FieldRead readInt(std::string_view field, long long lo, long long hi, long long* out,
                  FieldExtent extent = FieldExtent::Leading);
FieldRead readUint32(std::string_view field, std::uint32_t* out, FieldExtent extent = FieldExtent::Leading);
// Decimal numbers with an optional exponent. A value too small for a float
// (a denormal) counts as out of range, like the C library's underflow.
FieldRead readFloat(std::string_view field, float lo, float hi, float* out, FieldExtent extent = FieldExtent::Leading);

// Decimal digits with a leading "-" when negative.
std::string intField(long long v);
// Exactly `decimals` digits after the point: printf's "%.*f".
std::string fixedField(double v, int decimals);
// At most `digits` significant digits, exponent form for very large and small
// values: printf's "%.*g".
std::string shortField(double v, int digits);

}  // namespace core

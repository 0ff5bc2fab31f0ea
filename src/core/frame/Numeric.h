#pragma once

#include <QString>

#include <optional>

// Number handling shared by every calculation and report.
//
// Values are doubles, but every rounding, comparison and truncation is made on
// the decimal value a technician typed or read: a double is first normalised
// through 15 significant digits, so binary representation error never tips a
// tie or a threshold.
namespace num {

// The double nearest to `v` written with 15 significant digits.
double decimal(double v);

// Rounds half away from zero to `decimals` places (0 to 15) on the decimal value.
double round(double v, int decimals);
inline double r4(double v) {
    return round(v, 4);
}
inline double r7(double v) {
    return round(v, 7);
}

// Three-way comparison of two values rounded to `decimals` places.
int compare(double a, double b, int decimals = 4);
inline bool lessEq(double a, double b, int decimals = 4) {
    return compare(a, b, decimals) <= 0;
}
inline bool equal(double a, double b, int decimals = 4) {
    return compare(a, b, decimals) == 0;
}

// Whole-number part (towards zero) of the decimal value; nothing when the value
// is not finite or does not fit a 64-bit integer.
std::optional<long long> truncate(double v);

// `v` rounded to `decimals` places, right-aligned in `width` characters. A value
// wider than the field is returned in full rather than cut. Never shows "-0".
QString fixed(double v, int width, int decimals);

// The short number text of the formula texts: four decimals in 14 characters,
// trimmed, then at most five trailing "0" or "." removed (12.5000 -> "12.5").
QString deletezero(double v);

} // namespace num

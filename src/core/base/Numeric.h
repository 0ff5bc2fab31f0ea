#pragma once

#include <QString>

#include <cmath>
#include <initializer_list>
#include <optional>

// Number handling shared by every calculation and report.
//
// Every conversion between numbers and texts here is independent of the
// process locale (the C library's locale follows the desktop once Qt is up).
//
// Values are doubles, but every rounding, comparison and truncation is made on
// the decimal value a technician typed or read: a double is first normalised
// through 15 significant digits, so binary representation error never tips a
// tie or a threshold.
namespace num {

// The double nearest to `v` written with 15 significant digits.
double decimal(double v);

// A finite `v` at 15 significant digits: |v| = mantissa * 10^(exp - 14), the
// mantissa holding exactly 15 digits (0 with exp 0 for zero).
struct Digits15 {
    bool negative = false;
    long long mantissa = 0;
    int exp = 0;
};
Digits15 digits15(double v);

// The double nearest to units * 10^-scale (scale 0 to 340).
double scaled(long long units, int scale);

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
// Whether every value is a finite number.
inline bool allFinite(std::initializer_list<double> values) {
    for (double v : values) {
        if (!std::isfinite(v))
            return false;
    }
    return true;
}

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

// What a typed number text reads as. Blanks around it are ignored. A comma
// is the decimal point when the text holds no point ("1,5" is 1.5); beside a
// point commas can only group thousands the way the boxes show them
// ("12,345.5"). A text that reads both ways ("1,500", "-2,000") is refused
// rather than guessed, and so is anything else that is not a plain decimal
// number (no exponent, no second point).
struct Typed {
    enum class State {
        Number,  // `value` holds it, `decimals` counts its fraction digits
        Empty,   // nothing typed
        Partial, // a sign or a separator only: still being typed
        Refused, // not read as a number
    };
    State state = State::Empty;
    double value = 0;
    int decimals = 0;

    bool isNumber() const { return state == State::Number; }
};
Typed readTyped(QStringView text);

} // namespace num

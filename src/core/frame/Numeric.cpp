#include "Numeric.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace num {

namespace {

// Mantissa digits and exponent of `v` at 15 significant digits:
// |v| = d0.d1d2...d14 * 10^exp.
struct Digits {
    bool negative = false;
    std::string digits; // exactly 15 characters
    int exp = 0;
};

Digits digitsOf(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", v);
    Digits d;
    const char *p = buf;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    for (; *p && *p != 'e'; ++p) {
        if (*p != '.')
            d.digits.push_back(*p);
    }
    if (*p == 'e')
        d.exp = std::atoi(p + 1);
    return d;
}

double noNegativeZero(double v) {
    return v == 0.0 ? 0.0 : v;
}

} // namespace

double decimal(double v) {
    if (!std::isfinite(v))
        return v;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", v);
    return noNegativeZero(std::strtod(buf, nullptr));
}

double round(double v, int decimals) {
    if (!std::isfinite(v) || v == 0.0)
        return noNegativeZero(v);
    if (decimals < 0)
        decimals = 0;
    if (decimals > 15)
        decimals = 15;
    const Digits d = digitsOf(v);
    // Number of mantissa digits whose weight is at least 10^-decimals.
    const int keep = d.exp + decimals + 1;
    if (keep >= 15)
        return decimal(v);
    if (keep < 0)
        return 0.0;
    long long mantissa = 0;
    for (int i = 0; i < keep; ++i)
        mantissa = mantissa * 10 + (d.digits[i] - '0');
    if (d.digits[keep] >= '5')
        ++mantissa;
    if (mantissa == 0)
        return 0.0;
    const std::string text =
        (d.negative ? "-" : "") + std::to_string(mantissa) + "e-" + std::to_string(decimals);
    return std::strtod(text.c_str(), nullptr);
}

int compare(double a, double b, int decimals) {
    const double ra = round(a, decimals);
    const double rb = round(b, decimals);
    return ra < rb ? -1 : (ra > rb ? 1 : 0);
}

std::optional<long long> truncate(double v) {
    if (!std::isfinite(v))
        return std::nullopt;
    const double t = std::trunc(decimal(v));
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    constexpr double limit = 9223372036854775808.0;
    if (t >= limit || t < -limit)
        return std::nullopt;
    return static_cast<long long>(t);
}

QString fixed(double v, int width, int decimals) {
    if (!std::isfinite(v))
        return QString(std::isnan(v) ? "NaN" : (v > 0 ? "Inf" : "-Inf")).rightJustified(width);
    const double r = round(v, decimals);
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, r);
    return QString::fromLatin1(buf).rightJustified(width);
}

QString deletezero(double v) {
    QString text = fixed(v, 14, 4).trimmed();
    for (int i = 0; i < 5 && !text.isEmpty(); ++i) {
        const QChar last = text.back();
        if (last != u'0' && last != u'.')
            break;
        text.chop(1);
    }
    return text;
}

} // namespace num

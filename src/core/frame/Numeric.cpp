/*
 * Rounds, compares, truncates, prints and parses doubles as decimals of 15 significant digits.
 * digits15 splits a value into a sign, an integer mantissa and a decimal exponent; round works on
 * those integers, and scaled turns the result into the nearest double. compare, fixed and
 * deletezero build on round, so finite numbers are shown and compared under the same rule.
 * readTyped goes the other way, from typed text to a state, a value and its number of decimals.
 */
#include "Numeric.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

// std::to_chars and std::from_chars give the texts and values printf("%.14e")
// and strtod give in the C locale, whatever the process locale, and are much
// faster.
namespace num {

namespace {

// Entry i is 10^i. round reads entries 15 - keep and 14 - keep with keep from 0 to 14, so it needs
// indexes 0 to 15.
constexpr long long powers10[] = {1LL,
                                  10LL,
                                  100LL,
                                  1000LL,
                                  10000LL,
                                  100000LL,
                                  1000000LL,
                                  10000000LL,
                                  100000000LL,
                                  1000000000LL,
                                  10000000000LL,
                                  100000000000LL,
                                  1000000000000LL,
                                  10000000000000LL,
                                  100000000000000LL,
                                  1000000000000000LL};

// `v` written as printf's "%.14e" writes it: "-d.ddddddddddddddde+xx".
struct Scientific {
    char text[40];
    size_t size = 0;
};

Scientific scientific(double v) {
    Scientific s;
    const auto r =
        std::to_chars(s.text, s.text + sizeof s.text, v, std::chars_format::scientific, 14);
    s.size = static_cast<size_t>(r.ptr - s.text);
    return s;
}

double noNegativeZero(double v) {
    return v == 0.0 ? 0.0 : v;
}

} // namespace

// The value equals mantissa * 10^(exp - 14): 2.675 gives mantissa 267500000000000 and exp 0. Zero,
// infinities and NaN return an untouched Digits15, so round handles them before calling.
Digits15 digits15(double v) {
    Digits15 d;
    if (!std::isfinite(v) || v == 0.0)
        return d;
    const Scientific s = scientific(v);
    const char *p = s.text;
    const char *end = s.text + s.size;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    for (; p != end && *p != 'e'; ++p) {
        if (*p != '.')
            d.mantissa = d.mantissa * 10 + (*p - '0');
    }
    if (p != end) {
        ++p;
        // from_chars accepts a minus sign but no leading plus, so the plus of e+02 has to be
        // skipped.
        if (p != end && *p == '+')
            ++p;
        std::from_chars(p, end, d.exp);
    }
    return d;
}

// scale must not be negative, since the minus is already written. One parse gives the double
// nearest to the decimal: 268 with scale 2 is read as 268e-2, which is 2.68.
double scaled(long long units, int scale) {
    // The text "<units>e-<scale>" read as strtod reads it.
    char buf[48];
    char *p = std::to_chars(buf, buf + 24, units).ptr;
    *p++ = 'e';
    *p++ = '-';
    p = std::to_chars(p, buf + sizeof buf, scale).ptr;
    double v = 0;
    std::from_chars(buf, p, v);
    return v;
}

double decimal(double v) {
    if (!std::isfinite(v))
        return v;
    const Scientific s = scientific(v);
    double d = 0;
    std::from_chars(s.text, s.text + s.size, d);
    return noNegativeZero(d);
}

// round(2.675, 2) keeps 0 + 2 + 1 = 3 digits: 267, next digit 5, so 268 and 2.68, although the
// stored double lies just below 2.675. The sign is put back last, so ties move away from zero on
// both sides.
double round(double v, int decimals) {
    if (!std::isfinite(v) || v == 0.0)
        return noNegativeZero(v);
    if (decimals < 0)
        decimals = 0;
    if (decimals > 15)
        decimals = 15;
    const Digits15 d = digits15(v);
    // Number of mantissa digits whose weight is at least 10^-decimals.
    const int keep = d.exp + decimals + 1;
    if (keep >= 15)
        return decimal(v);
    // With keep at 0 the first digit can still round up, as 0.00005 does to 0.0001 at 4 places;
    // below 0 the value is under a tenth of the last place.
    if (keep < 0)
        return 0.0;
    long long mantissa = d.mantissa / powers10[15 - keep];
    const long long next = d.mantissa / powers10[14 - keep] % 10;
    if (next >= 5)
        ++mantissa;
    if (mantissa == 0)
        return 0.0;
    return scaled(d.negative ? -mantissa : mantissa, decimals);
}

int compare(double a, double b, int decimals) {
    const double ra = round(a, decimals);
    const double rb = round(b, decimals);
    return ra < rb ? -1 : (ra > rb ? 1 : 0);
}

std::optional<long long> truncate(double v) {
    if (!std::isfinite(v))
        return std::nullopt;
    // Normalising first matters: 0.29 * 100 is stored as 28.999999999999996 and would truncate to
    // 28, but its decimal value is 29.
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
    if (decimals < 0)
        decimals = 0;
    const double r = round(v, decimals);
    // The largest double has 309 whole digits.
    char buf[400];
    const auto res = std::to_chars(buf, buf + sizeof buf, r, std::chars_format::fixed, decimals);
    if (res.ec != std::errc())
        return QString();
    return QString::fromLatin1(buf, static_cast<qsizetype>(res.ptr - buf)).rightJustified(width);
}

QString deletezero(double v) {
    QString text = fixed(v, 14, 4).trimmed();
    // Four zeros and the point make five characters, so the limit stops before the whole digits:
    // 100.0000 ends as 100, not 1.
    for (int i = 0; i < 5 && !text.isEmpty(); ++i) {
        const QChar last = text.back();
        if (last != u'0' && last != u'.')
            break;
        text.chop(1);
    }
    return text;
}

namespace {

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// `whole` groups thousands the way the boxes show them: 1 to 3 digits, then
// groups of 3 after each comma.
bool groupsThousands(QStringView whole) {
    // Without a comma indexOf gives -1 and the text does not count as grouped. 1,234,567 passes:
    // first is 1 and the other 8 characters form two groups of 4.
    const qsizetype first = whole.indexOf(u',');
    if (first < 1 || first > 3 || (whole.size() - first) % 4 != 0)
        return false;
    for (qsizetype i = first; i < whole.size(); ++i)
        if ((whole[i] == u',') != ((i - first) % 4 == 0))
            return false;
    return true;
}

} // namespace

// A point or a comma may be the decimal sign, but a text that could mean two numbers is refused:
// 1,5 is 1.5, 0,125 is 0.125 and 1,234.5 is 1234.5, while 1,234 is refused.
Typed readTyped(QStringView text) {
    Typed t;
    text = text.trimmed();
    if (text.isEmpty())
        return t;
    bool negative = false;
    if (text.front() == u'-' || text.front() == u'+') {
        negative = text.front() == u'-';
        text = text.mid(1);
    }
    qsizetype digits = 0, points = 0, commas = 0;
    for (QChar c : text) {
        if (isDigit(c))
            ++digits;
        else if (c == u'.')
            ++points;
        else if (c == u',')
            ++commas;
        else {
            t.state = Typed::State::Refused;
            return t;
        }
    }
    if (digits == 0) {
        // A lone sign, point or comma may be the start of a number, so it is Partial rather than
        // Refused.
        t.state = points + commas <= 1 ? Typed::State::Partial : Typed::State::Refused;
        return t;
    }
    t.state = Typed::State::Refused;
    if (points > 1)
        return t;
    QStringView whole = text, fraction;
    if (points == 1) {
        const qsizetype at = text.indexOf(u'.');
        whole = text.left(at);
        fraction = text.mid(at + 1);
        if (commas > 0 && !groupsThousands(whole))
            return t;
    } else if (commas == 1) {
        // A decimal comma, unless the text could as well group thousands.
        if (groupsThousands(text) && text.front() != u'0')
            return t;
        const qsizetype at = text.indexOf(u',');
        whole = text.left(at);
        fraction = text.mid(at + 1);
    } else if (commas > 1 && !groupsThousands(text)) {
        return t;
    }
    std::string ascii;
    ascii.reserve(static_cast<size_t>(text.size()) + 2);
    if (negative)
        ascii.push_back('-');
    for (QChar c : whole)
        if (c != u',')
            ascii.push_back(static_cast<char>(c.unicode()));
    // A text such as .5 or -,5 has no whole digits and gets a leading 0.
    if (ascii.empty() || ascii == "-")
        ascii.push_back('0');
    if (!fraction.isEmpty()) {
        ascii.push_back('.');
        for (QChar c : fraction)
            ascii.push_back(static_cast<char>(c.unicode()));
    }
    double v = 0;
    const auto r = std::from_chars(ascii.data(), ascii.data() + ascii.size(), v);
    if (r.ec != std::errc() || !std::isfinite(v))
        return t;
    t.state = Typed::State::Number;
    t.value = noNegativeZero(v);
    t.decimals = static_cast<int>(fraction.size());
    return t;
}

} // namespace num

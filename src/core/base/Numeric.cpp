#include "Numeric.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

// std::to_chars and std::from_chars give the texts and values printf("%.14e")
// and strtod give in the C locale, whatever the process locale. The everyday
// values (about 1e-8 to 1e15) take exact integer shortcuts to the same
// results, since every rounding of every row goes through here.
namespace num {

namespace {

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

// A decimal text read as strtod reads it: beyond the largest double it is
// infinite, below the smallest it is zero (from_chars leaves those alone).
double readDouble(const char *first, const char *last) {
    double v = 0;
    const auto r = std::from_chars(first, last, v);
    if (r.ec == std::errc::result_out_of_range) {
        const bool negative = *first == '-';
        const char *e = std::find(first, last, 'e');
        const bool large = e != last && e + 1 != last && e[1] != '-';
        v = large ? std::numeric_limits<double>::infinity() : 0.0;
        return negative ? -v : v;
    }
    return v;
}

double noNegativeZero(double v) {
    return v == 0.0 ? 0.0 : v;
}

using u128 = unsigned __int128;

// 10^0 to 10^22: exact as doubles and as 128-bit integers.
constexpr int maxExactPower = 22;
constexpr double exactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

constexpr auto powers128 = [] {
    std::array<u128, maxExactPower + 1> p{};
    p[0] = 1;
    for (size_t i = 1; i < p.size(); ++i)
        p[i] = p[i - 1] * 10;
    return p;
}();

// The 15 significant digits of a positive `a` by exact integer arithmetic,
// rounded to nearest with ties to even as printf rounds; false where the
// shortcut does not reach (very small or large values).
bool digits15Exact(double a, long long &mantissa, int &exp) {
    int e2 = 0;
    const double f = std::frexp(a, &e2); // a = f x 2^e2, f in [0.5, 1)
    const auto m2 = static_cast<unsigned long long>(std::ldexp(f, 53));
    e2 -= 53; // a = m2 x 2^e2 exactly
    if (e2 >= 0 || e2 < -127)
        return false;
    const int shift = -e2;
    int e = static_cast<int>(std::floor(std::log10(a)));
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int k = 14 - e; // digits = a x 10^k
        if (k < 0 || k > maxExactPower)
            return false;
        const u128 n = static_cast<u128>(m2) * powers128[static_cast<size_t>(k)];
        u128 q = n >> shift;
        const u128 rest = n - (q << shift);
        const u128 half = static_cast<u128>(1) << (shift - 1);
        if (rest > half || (rest == half && (q & 1)))
            ++q;
        if (q >= static_cast<u128>(powers10[15])) {
            ++e;
        } else if (q < static_cast<u128>(powers10[14])) {
            --e;
        } else {
            mantissa = static_cast<long long>(q);
            exp = e;
            return true;
        }
    }
    return false;
}

} // namespace

Digits15 digits15(double v) {
    Digits15 d;
    if (!std::isfinite(v) || v == 0.0)
        return d;
    d.negative = std::signbit(v);
    if (digits15Exact(std::fabs(v), d.mantissa, d.exp))
        return d;
    d.negative = false;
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
        if (p != end && *p == '+')
            ++p;
        std::from_chars(p, end, d.exp);
    }
    return d;
}

double scaled(long long units, int scale) {
    // Both operands exact: the one correctly rounded division is the nearest
    // double, as strtod gives it.
    constexpr long long exactUnits = 1LL << 53;
    if (scale >= 0 && scale <= maxExactPower && units < exactUnits && units > -exactUnits)
        return static_cast<double>(units) / exactPowers[scale];
    // The text "<units>e-<scale>" read as strtod reads it.
    char buf[48];
    char *p = std::to_chars(buf, buf + 24, units).ptr;
    *p++ = 'e';
    *p++ = '-';
    p = std::to_chars(p, buf + sizeof buf, scale).ptr;
    return readDouble(buf, p);
}

double decimal(double v) {
    if (!std::isfinite(v))
        return v;
    long long mantissa = 0;
    int exp = 0;
    if (v != 0.0 && digits15Exact(std::fabs(v), mantissa, exp)) {
        // mantissa x 10^(exp - 14), one correctly rounded operation.
        const int e = exp - 14;
        if (e >= -maxExactPower && e <= maxExactPower) {
            const double m = static_cast<double>(mantissa);
            const double r = e >= 0 ? m * exactPowers[e] : m / exactPowers[-e];
            return std::signbit(v) ? -r : r;
        }
    }
    const Scientific s = scientific(v);
    return noNegativeZero(readDouble(s.text, s.text + s.size));
}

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
    const qsizetype first = whole.indexOf(u',');
    if (first < 1 || first > 3 || (whole.size() - first) % 4 != 0)
        return false;
    for (qsizetype i = first; i < whole.size(); ++i)
        if ((whole[i] == u',') != ((i - first) % 4 == 0))
            return false;
    return true;
}

} // namespace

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

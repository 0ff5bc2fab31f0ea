/*
 * Tests the num helpers, whose results must follow the decimal reading of a double and not its
 * binary one: rounding, comparing, truncating, printing and reading typed text. Slots ending in
 * _data fill a table, and QtTest runs the slot of the same name once for each row of it. One test
 * has no table and holds the helpers against snprintf and strtod over fixed and random values. The
 * locale is set once in initTestCase, before any of the tests, because the expected texts must not
 * depend on it.
 */
#include "TestSupport.h"
#include "base/Numeric.h"

#include <QtTest>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>

class TestNumeric : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void rounding_data();
    void rounding();
    void comparisons();
    void truncation_data();
    void truncation();
    void fixedWidth_data();
    void fixedWidth();
    void deletezero_data();
    void deletezero();
    void sameAsPrintfInTheCLocale();
    void typed_data();
    void typed();
};

// Registered twice: in the C locale, and under a decimal-comma locale where
// every value and text must be the same.
void TestNumeric::initTestCase() {
    QString why;
    // When initTestCase fails, QtTest runs none of the tests, so a locale that cannot be set is
    // reported as such and not as a passed run.
    if (testsupport::decimalCommaRequested())
        QVERIFY2(testsupport::useDecimalCommaLocale(&why), qPrintable(why));
}

void TestNumeric::rounding_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("expected");
    // The decimal product is 0.00050025, so the eighth place is a 5 and seven places give
    // 0.0005003. The binary product need not lie exactly on that tie.
    QTest::newRow("product tie at 7") << 0.0005 * 1.0005 << 7 << 0.0005003;
    QTest::newRow("tie at 4 below one") << 0.00145 << 4 << 0.0015;
    QTest::newRow("tie at 4 above one") << 2.00005 << 4 << 2.0001;
    QTest::newRow("negative tie away from zero") << -2.00005 << 4 << -2.0001;
    // The double nearest to 1.005 is slightly smaller than 1.005, so rounding its binary value
    // would give 1.00.
    QTest::newRow("binary 1.005 to 2") << 1.005 << 2 << 1.01;
    QTest::newRow("tie to whole number") << 2.5 << 0 << 3.0;
    QTest::newRow("negative tie to whole") << -2.5 << 0 << -3.0;
    QTest::newRow("below tie") << 0.00144999 << 4 << 0.0014;
    QTest::newRow("tiny rounds to zero") << 0.00004 << 4 << 0.0;
    // The first digit, 6, stands one place past the four that are kept. It must still round up to
    // 0.0001, where the 4 of the row before gives 0.
    QTest::newRow("first digit past places") << 0.00006 << 4 << 0.0001;
    QTest::newRow("carry through nines") << 9.99995 << 4 << 10.0;
    QTest::newRow("large value unchanged") << 123456789.12345 << 4 << 123456789.1235;
    QTest::newRow("sum of thirds") << (1.0 / 3 + 1.0 / 3 + 1.0 / 3) << 4 << 1.0;
}

void TestNumeric::rounding() {
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(double, expected);
    // QCOMPARE allows doubles a tiny relative difference. The exact equality is tested in
    // sameAsPrintfInTheCLocale with ==.
    QCOMPARE(num::round(value, decimals), expected);
}

void TestNumeric::comparisons() {
    // A 4-decimal threshold holds on the decimal values, not the binary ones.
    QVERIFY((4 - 3.996) / 4 > 0.001);
    QVERIFY(num::lessEq((4 - 3.996) / 4, 0.001));
    QVERIFY(num::equal(0.1 + 0.2, 0.3));
    QVERIFY(!num::lessEq(0.00106, 0.001));
    QCOMPARE(num::compare(1.00004, 1.0), 0);
    // Comparison works at four decimals: 1.00005 becomes 1.0001 and is greater than 1, while
    // 1.00004 becomes 1.0000 and is equal. The negative pair mirrors this, as ties go away from
    // zero.
    QCOMPARE(num::compare(1.00005, 1.0), 1);
    QCOMPARE(num::compare(-1.00005, -1.0), -1);
    // Negative zero reads as zero everywhere.
    QVERIFY(!std::signbit(num::round(-0.00001, 4)));
}

void TestNumeric::truncation_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<qlonglong>("expected");
    QTest::newRow("ratio exactly one in decimals") << (0.1 * 3) / 0.3 << true << 1LL;
    // Rounded to four decimals this would be 1, so the expected 0 shows that truncation does not
    // go through that rounding first.
    QTest::newRow("just below one decimally") << 0.99999 << true << 0LL;
    QTest::newRow("positive") << 4.75 << true << 4LL;
    QTest::newRow("negative towards zero") << -4.75 << true << -4LL;
    // In rows that do not fit, the 0 only fills the column and is not compared.
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << false << 0LL;
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << false << 0LL;
    QTest::newRow("too large") << 1e30 << false << 0LL;
}

void TestNumeric::truncation() {
    QFETCH(double, value);
    QFETCH(bool, fits);
    QFETCH(qlonglong, expected);
    const auto t = num::truncate(value);
    // A failed QCOMPARE leaves the test here, so the optional is read below only when it holds a
    // value.
    QCOMPARE(t.has_value(), fits);
    if (fits)
        QCOMPARE(*t, expected);
}

void TestNumeric::fixedWidth_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("expected");
    // The number takes 7 characters, and three spaces on the left bring it to the width of 10.
    QTest::newRow("padded") << 12.5 << 10 << 4 << "   12.5000";
    QTest::newRow("rounded half away") << 0.00145 << 8 << 4 << "  0.0015";
    QTest::newRow("negative") << -3.25 << 8 << 2 << "   -3.25";
    QTest::newRow("no minus on zero") << -0.00001 << 7 << 4 << " 0.0000";
    // Ten characters do not fit a width of 8. The width is a minimum: no digit is cut to reach it.
    QTest::newRow("overflow kept whole") << 1234567.891 << 8 << 2 << "1234567.89";
    QTest::newRow("exactly the width") << 999999.9999 << 11 << 4 << "999999.9999";
}

void TestNumeric::fixedWidth() {
    QFETCH(double, value);
    QFETCH(int, width);
    QFETCH(int, decimals);
    QFETCH(QString, expected);
    QCOMPARE(num::fixed(value, width, decimals), expected);
}

void TestNumeric::deletezero_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    // Four decimals at most, then trailing zeros go, and the point with them when no decimals are
    // left: 100.0000 becomes 100, whose own zeros stay.
    QTest::newRow("12.5000") << 12.5 << "12.5";
    QTest::newRow("100.0000") << 100.0 << "100";
    QTest::newRow("10") << 10.0 << "10";
    QTest::newRow("0") << 0.0 << "0";
    QTest::newRow("0.5") << 0.5 << "0.5";
    QTest::newRow("10.05") << 10.05 << "10.05";
    QTest::newRow("1/3") << 1.0 / 3 << "0.3333";
    QTest::newRow("2/3") << 2.0 / 3 << "0.6667";
    QTest::newRow("12.34567") << 12.34567 << "12.3457";
    QTest::newRow("0.00004") << 0.00004 << "0";
    QTest::newRow("-12.5") << -12.5 << "-12.5";
    QTest::newRow("-100") << -100.0 << "-100";
    QTest::newRow("negative rounding to zero") << -0.00004 << "0";
    QTest::newRow("wider than the field") << 1234567890.5 << "1234567890.5";
}

void TestNumeric::deletezero() {
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(num::deletezero(value), expected);
}

// The digits, decimal values and roundings are those printf and strtod give in
// the C locale, over values of every magnitude, ties of the 15th digit and
// neighbours of powers of ten included.
void TestNumeric::sameAsPrintfInTheCLocale() {
    // snprintf and strtod follow the C locale settings, so under a decimal comma the reference
    // itself would change.
    if (testsupport::decimalCommaRequested())
        QSKIP("printf is the reference only in the C locale");
    // The first two have sixteen digits and are held exactly, so cutting them to fifteen is a true
    // tie. Rounding half to even gives endings 44 and 46, rounding half up 45 and 46, which tells
    // the two rules apart.
    std::vector<double> values = {1234567890123445.0,
                                  1234567890123455.0,
                                  0.1,
                                  0.3,
                                  2.5,
                                  1e-8,
                                  9.999999999999999e2,
                                  1e15,
                                  999999999999999.9,
                                  4503599627370497.0,
                                  0.00145,
                                  2.00005,
                                  1.005,
                                  123456789.12345,
                                  1e-300,
                                  1e300,
                                  5e-324,
                                  std::numeric_limits<double>::max()};
    for (int e = -12; e <= 16; ++e) {
        const double p = std::pow(10.0, e);
        // The doubles one step below and above each power of ten. Just below 1000, fifteen digits
        // round up to 1.00000000000000e+03, so the carry must also raise the exponent.
        values.insert(values.end(), {p, std::nextafter(p, 0.0), std::nextafter(p, 1e308)});
    }
    // A fixed seed repeats the same generator sequence on each run, so a failing value can be
    // found again.
    std::mt19937_64 random(12345);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int i = 0; i < 20000; ++i) {
        // The exponent runs from -12 to 15. The cast to int must come before the subtraction, as
        // random() is unsigned and would wrap below zero.
        const double magnitude = std::pow(10.0, int(random() % 28) - 12);
        values.push_back(unit(random) * magnitude);
        // Four-decimal values and their products, as formulas hold them.
        const double q = double(random() % 100000000) / 10000;
        values.push_back(q);
        values.push_back(q * (double(random() % 100000) / 10000));
    }
    for (double a : values) {
        for (double v : {a, -a}) {
            char text[64];
            std::snprintf(text, sizeof text, "%.14e", v);
            const num::Digits15 d = num::digits15(v);
            char mine[64];
            // The mantissa is an integer of fifteen digits: dividing by 10^14 gives the first one.
            // The rest is padded to 14 digits because its leading zeros are lost as a number:
            // 1.005 leaves 500000000000, printed as 00500000000000.
            std::snprintf(mine, sizeof mine, "%s%lld.%se%+03d", d.negative ? "-" : "",
                          d.mantissa / 100000000000000LL,
                          QByteArray::number(d.mantissa % 100000000000000LL)
                              .rightJustified(14, '0')
                              .constData(),
                          d.exp);
            QCOMPARE(QByteArray(mine), QByteArray(text));
            const double expected = std::strtod(text, nullptr);
            const double got = num::decimal(v);
            QVERIFY2(got == expected, text);
            for (int decimals : {0, 4, 7}) {
                // The reference rounding, on the decimal text.
                const int keep = d.exp + decimals + 1;
                double reference = 0;
                if (keep >= 15) {
                    reference = expected;
                } else if (keep >= 0) {
                    long long m = d.mantissa;
                    for (int i = 0; i < 14 - keep; ++i)
                        m /= 10;
                    const bool up = m % 10 >= 5;
                    m = m / 10 + (up ? 1 : 0);
                    char r[64];
                    std::snprintf(r, sizeof r, "%s%llde-%d", d.negative ? "-" : "", m, decimals);
                    reference = m == 0 ? 0.0 : std::strtod(r, nullptr);
                }
                const double rounded = num::round(v, decimals);
                QVERIFY2(rounded == reference || (rounded == 0 && reference == 0), text);
            }
        }
    }
}

void TestNumeric::typed_data() {
    using S = num::Typed::State;
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("state");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    // The text is both the row's name and its input. The state goes in as an int, so the enum
    // needs no metatype.
    const auto row = [](const char *text, S state, double value = 0, int decimals = 0) {
        QTest::newRow(text) << QString::fromUtf8(text) << int(state) << value << decimals;
    };
    row("12.5", S::Number, 12.5, 1);
    row(" -3 ", S::Number, -3);
    row("+0.25", S::Number, 0.25, 2);
    row(".5", S::Number, 0.5, 1);
    row("7.", S::Number, 7);
    row("1,5", S::Number, 1.5, 1);
    row("-0,0004", S::Number, -0.0004, 4);
    row(",5", S::Number, 0.5, 1);
    row("1,23", S::Number, 1.23, 2);
    // No thousands group follows a lone 0, so just the decimal reading is left. "1,500" below
    // could be either and is refused.
    row("0,500", S::Number, 0.5, 3);
    row("12,3456", S::Number, 12.3456, 4);
    // The point settles that the comma separates thousands. Without a point, two commas with
    // groups of three do the same in the next row.
    row("12,345.5", S::Number, 12345.5, 1);
    row("1,234,567", S::Number, 1234567);
    row("999,999.9999", S::Number, 999999.9999, 4);
    row("-0", S::Number, 0);
    row("", S::Empty);
    row("   ", S::Empty);
    row("-", S::Partial);
    row(".", S::Partial);
    row("-,", S::Partial);
    // Two readings, or none: refused, never turned into another number.
    row("1,500", S::Refused);
    row("-2,000", S::Refused);
    row("1,5.2", S::Refused);
    row("12,34.5", S::Refused);
    row("1.2.3", S::Refused);
    row("1,2,3", S::Refused);
    row("1e5", S::Refused);
    row("12a", S::Refused);
    row("--1", S::Refused);
    row("1 000", S::Refused);
    row("..", S::Refused);
}

void TestNumeric::typed() {
    QFETCH(QString, text);
    QFETCH(int, state);
    QFETCH(double, value);
    QFETCH(int, decimals);
    const num::Typed t = num::readTyped(text);
    QCOMPARE(int(t.state), state);
    if (t.isNumber()) {
        QCOMPARE(t.value, value);
        QCOMPARE(t.decimals, decimals);
        // QCOMPARE takes -0.0 and 0.0 as equal, so the sign bit is tested apart: typed "-0" must
        // give a plain zero.
        QVERIFY(!std::signbit(t.value) || t.value != 0);
    }
}

QTEST_APPLESS_MAIN(TestNumeric)
#include "test_numeric.moc"

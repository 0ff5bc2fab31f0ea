/*
 * Pins the numbers and printed texts of two curing agent calculations:
 * formula::equivalent::check(), which chooses its method from the line code, and
 * line21::enq21::run(). Both return an amount hh, a ratio x, formula strings and an optional
 * deviation chk; when chk is empty, chkText gives the reason. The tests build rows in memory and
 * compare the results, with the many edge cases held in QtTest data tables. The locale is set once
 * before the first test, and chineseTexts() switches the language and puts it back itself.
 */
#include "Rows.h"
#include "base/Numeric.h"
#include "formula/EquivalentCheck.h"
#include "frame/Translation.h"
#include "line21/Enq21.h"

#include <QtTest>

#include <cmath>

namespace {

// A bare carriage return separates the lines of the printed formulas, with no line feed, so the
// expected strings must be built with it.
const QString cr(QChar(13));

// The EP rows of the worked example: A with an EEW, B without.
std::vector<FormulaRow> epRows() {
    return {formulaRow({.name = "A", .output = 75, .eew = 200}),
            formulaRow({.name = "B", .output = 25})};
}

} // namespace

using Rows = std::vector<FormulaRow>;
// QTest::addColumn and QFETCH carry values through Qt's meta-type system, which this declaration
// makes the vector known to. The macro has to stand at global scope, outside the unnamed
// namespace.
Q_DECLARE_METATYPE(Rows)
using EnqRow = line21::enq21::Row;
using EnqRows = std::vector<EnqRow>;
Q_DECLARE_METATYPE(EnqRows)

class TestEquivalent : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the first test. The expected texts use a decimal point and no group
    // separators, which the C locale gives on any machine.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void kinds();
    void puCheck();
    void puWithoutOhValues();
    void fractions_data();
    void fractions();
    void epCheck();
    void line03();
    void integerRatio_data();
    void integerRatio();
    void chineseTexts();
    void zeroDivisors_data();
    void zeroDivisors();
    void enq21Example();
    void enq21Cases_data();
    void enq21Cases();
    void enq21Rows();
};

void TestEquivalent::kinds() {
    using formula::equivalent::Kind;
    for (const char *line : {"01", "04", "07"})
        QCOMPARE(formula::equivalent::kindOf(line), Kind::Pu);
    for (const char *line : {"06", "08", "09", "10"})
        QCOMPARE(formula::equivalent::kindOf(line), Kind::Ep);
    QCOMPARE(formula::equivalent::kindOf("03"), Kind::Ep03);
    for (const char *line : {"02", "05", "21", ""})
        QCOMPARE(formula::equivalent::kindOf(line), Kind::None);
}

void TestEquivalent::puCheck() {
    // Q has an amount but no OH value: it counts in the total of 100 but prints no term. The third
    // row has an OH value but no amount, so it changes neither the total nor the formula.
    const Rows rows{formulaRow({.name = "P", .output = 60, .ohvalue = 100}),
                    formulaRow({.name = "Q", .output = 40}),
                    formulaRow({.name = "unused", .ohvalue = 50})};
    const auto r = formula::equivalent::check("04", rows, {.hdnco = 12.5, .puhd = 3});
    QCOMPARE(r.kind, formula::equivalent::Kind::Pu);
    QCOMPARE(r.total, 100.0);
    // 4200/56100 x 100 x 60/100 = 4.49198, rounded to 4.492; divided by the NCO content 12.5 this
    // gives X = 0.3594.
    QCOMPARE(r.hh, 4.492);
    QCOMPARE(r.x, 0.3594);
    QCOMPARE(r.ffvalue1, QStringLiteral("(4200/56100)*[100*(60/100)]"));
    QCOMPARE(r.ffvalue2, QStringLiteral("=12.5000 x X"));
    QCOMPARE(r.ffvalue3, QStringLiteral("X = 0.3594"));
    QVERIFY(r.chk);
    // The deviation is (puhd - 1/X) / puhd, taken from the rounded X: 1/0.3594 = 2.7824 and (3 -
    // 2.7824)/3 = 0.0725. The unrounded X of 0.35936 would give 0.0724, so this value also fixes
    // the order of rounding.
    QCOMPARE(std::round(*r.chk * 10000) / 10000, 0.0725);
    QCOMPARE(r.chkText, QStringLiteral("0.0725"));
}

void TestEquivalent::puWithoutOhValues() {
    const auto r = formula::equivalent::check(
        "01", {formulaRow({.name = "P", .output = 60}), formulaRow({.name = "Q", .output = 40})},
        {.hdnco = 12.5, .puhd = 3});
    // With no OH value in any row the brackets stay empty and the sum is 0; the formula text is
    // still printed.
    QCOMPARE(r.ffvalue1, QStringLiteral("(4200/56100)*[]"));
    QCOMPARE(r.hh, 0.0);
    QCOMPARE(r.ffvalue3, QStringLiteral("X = 0.0000"));
    // 1 / X has no value: the report says so instead of printing infinity.
    QVERIFY(!r.chk);
    QVERIFY(r.chkText.contains("X is 0"));
}

void TestEquivalent::fractions_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<double>("hh");
    // 100 x 1/3 + 200 x 2/3 = 166.6667 unrounded; 100 x 0.3333 + 200 x 0.6667
    // = 166.67 with the fractions rounded first.
    QTest::newRow("line 01 unrounded") << "01" << 12.4777;
    QTest::newRow("line 04 unrounded") << "04" << 12.4777;
    QTest::newRow("line 07 rounded fractions") << "07" << 12.478;
}

void TestEquivalent::fractions() {
    QFETCH(QString, line);
    QFETCH(double, hh);
    const auto r =
        formula::equivalent::check(line,
                                   {formulaRow({.name = "P", .output = 1, .ohvalue = 100}),
                                    formulaRow({.name = "Q", .output = 2, .ohvalue = 200})},
                                   {.hdnco = 10, .puhd = 1});
    QCOMPARE(r.hh, hh);
    QCOMPARE(r.ffvalue1, QStringLiteral("(4200/56100)*[100*(1/3)+200*(2/3)]"));
}

void TestEquivalent::epCheck() {
    const auto r = formula::equivalent::check("06", epRows(), {.ephd = 4, .hdew = 100, .er = 1});
    QCOMPARE(r.kind, formula::equivalent::Kind::Ep);
    // The dosage is 100 x 1 x 75/200 = 37.5. B has no EEW and adds 0, but its 25 stays in the
    // total, so x = 100/37.5 = 2.6667.
    QCOMPARE(r.hh, 37.5);
    QCOMPARE(r.x, 2.6667);
    // A row without an EEW is printed with the divisor INF and the result 0, so no division by
    // zero takes place and the row remains visible.
    QCOMPARE(r.ffvalue1, "The Curing agent dosage of A" + cr + "=100x1x(75/200)=37.5" + cr +
                             "The Curing agent dosage of B" + cr + "=100x1x(25/INF)=0");
    QCOMPARE(r.ffvalue2, "=37.5+0" + cr + "=37.5");
    QCOMPARE(r.ffvalue3, QStringLiteral("EP paint:EP Curing agent=100:37.5=2.6667:1"));
    // x = 2.6667 lies below the series' ratio of 4, so the deviation is positive, about 0.3333.
    QVERIFY(r.chk && *r.chk > 0);

    // Names are printed trimmed.
    const auto trimmed =
        formula::equivalent::check("08", {formulaRow({.name = "  A  ", .output = 75, .eew = 200})},
                                   {.ephd = 4, .hdew = 100, .er = 1});
    QVERIFY(trimmed.ffvalue1.startsWith("The Curing agent dosage of A" + cr));
}

void TestEquivalent::line03() {
    const auto r = formula::equivalent::check("03", epRows(), {.ephd = 4, .hdew = 100, .er = 1});
    QCOMPARE(r.kind, formula::equivalent::Kind::Ep03);
    QCOMPARE(r.ffvalue1, QStringLiteral("The Curing agent dosage of A=100x1x(75/200)=37.5"));
    QCOMPARE(r.ffvalue2, "=37.5" + cr + "=37.5");
    QCOMPARE(r.total, 100.0);
    QCOMPARE(r.x, 2.6667);
    // The quotient is rounded to 4 decimals before it multiplies.
    const auto rounded =
        formula::equivalent::check("03", {formulaRow({.name = "A", .output = 1, .eew = 3})},
                                   {.ephd = 4, .hdew = 100, .er = 1});
    QCOMPARE(rounded.hh, 33.33);
    const auto unrounded =
        formula::equivalent::check("06", {formulaRow({.name = "A", .output = 1, .eew = 3})},
                                   {.ephd = 4, .hdew = 100, .er = 1});
    QCOMPARE(unrounded.hh, 33.3333);
}

void TestEquivalent::integerRatio_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<double>("ephd");
    QTest::addColumn<QString>("ffvalue3");
    const QString p = QStringLiteral("EP paint:EP Curing agent=");
    // x = 3.996 against 4: the deviation is exactly 0.001.
    QTest::newRow("06 deviation exactly 0.001")
        << "06" << Rows{formulaRow({.name = "A", .output = 100, .eew = 399.6})} << 4.0
        << p + "100:25.025=4:1";
    // 100/25.0313 = 3.995 is off by 0.00125, just past the limit, so the ratio is printed as
    // computed.
    QTest::newRow("06 deviation 0.00125")
        << "06" << Rows{formulaRow({.name = "A", .output = 100, .eew = 399.5})} << 4.0
        << p + "100:25.0313=3.995:1";
    // x = 4.004 against 4: as close above the series' ratio as 3.996 below.
    QTest::newRow("06 above by 0.001")
        << "06" << Rows{formulaRow({.name = "A", .output = 100, .eew = 400.4})} << 4.0
        << p + "100:24.975=4:1";
    // The deviation is signed: x = 2.6667 above the series' 2.5 gives a
    // negative chk and the whole-number form; below the series' 4 it is a
    // third off and printed as computed.
    QTest::newRow("06 above 2.5") << "06" << epRows() << 2.5 << p + "100:37.5=3:1";
    QTest::newRow("10 above 2.5") << "10" << epRows() << 2.5 << p + "100:37.5=3:1";
    QTest::newRow("03 above 2.5") << "03" << epRows() << 2.5 << p + "100:37.5=3:1";
    QTest::newRow("06 below 4") << "06" << epRows() << 4.0 << p + "100:37.5=2.6667:1";
    QTest::newRow("03 below 4") << "03" << epRows() << 4.0 << p + "100:37.5=2.6667:1";
    // Adjusted amounts that add up to 0: the ratio is 0, chk 1.
    const Rows cancel{formulaRow({.name = "A", .output = 75, .eew = 200}),
                      formulaRow({.name = "B", .output = -75})};
    QTest::newRow("06 amounts cancel out") << "06" << cancel << 4.0 << p + "0:37.5=0:1";
    QTest::newRow("03 amounts cancel out") << "03" << cancel << 4.0 << p + "0:37.5=0:1";
    // x = 3.96 against 4: exactly line 03's threshold 0.01.
    QTest::newRow("03 deviation exactly 0.01")
        << "03" << Rows{formulaRow({.name = "A", .output = 99, .eew = 396})} << 4.0
        << p + "99:25=4:1";
    QTest::newRow("03 deviation 0.0124")
        << "03" << Rows{formulaRow({.name = "A", .output = 99, .eew = 395})} << 4.0
        << p + "99:25.06=3.9505:1";
    QTest::newRow("09 deviation 0.01 is too far")
        << "09" << Rows{formulaRow({.name = "A", .output = 99, .eew = 396})} << 4.0
        << p + "99:25=3.96:1";
}

void TestEquivalent::integerRatio() {
    QFETCH(QString, line);
    QFETCH(Rows, rows);
    QFETCH(double, ephd);
    QFETCH(QString, ffvalue3);
    const auto r = formula::equivalent::check(line, rows, {.ephd = ephd, .hdew = 100, .er = 1});
    QCOMPARE(r.ffvalue3, ffvalue3);
    QVERIFY(r.chk);
    // chkText is the deviation with four decimals and no padding; the trimmed() matches it to the
    // fixed-width number.
    QCOMPARE(r.chkText, num::fixed(*r.chk, 14, 4).trimmed());
    if (r.total == 0)
        QCOMPARE(*r.chk, 1.0);
}

void TestEquivalent::chineseTexts() {
    // The texts are put together during the calls, so the language has to be set before them. It
    // is reset before the first comparison because a failing QCOMPARE leaves the function at once,
    // and later tests expect English.
    QVERIFY(translation::apply(true));
    const auto ep = formula::equivalent::check("06", epRows(), {.ephd = 4, .hdew = 100, .er = 1});
    const auto ep03 = formula::equivalent::check("03", epRows(), {.ephd = 4, .hdew = 100, .er = 1});
    // A mixing ratio of 0 is passed to get the reason text instead of a number, since that is the
    // part of the result that is translated.
    const auto enq = line21::enq21::run(
        {namedRow<EnqRow>({.code = "P", .ndata = 50, .output2 = 50, .ohvalue = 112.2})}, 1, 42, 0);
    translation::apply(false);
    QCOMPARE(enq.chkText, QString::fromUtf8("无法计算:混合比为 0"));
    QCOMPARE(ep.ffvalue1, QString::fromUtf8("A 的硬化剂使用量") + cr + "=100x1x(75/200)=37.5" + cr +
                              QString::fromUtf8("B 的硬化剂使用量") + cr + "=100x1x(25/INF)=0");
    QCOMPARE(ep.ffvalue3, QString::fromUtf8("EP 色漆:EP 硬化剂=100:37.5=2.6667:1"));
    // Line 03 prints English in both languages, its messages too.
    QCOMPARE(ep03.ffvalue1, QStringLiteral("The Curing agent dosage of A=100x1x(75/200)=37.5"));
    QVERIFY(ep03.ffvalue3.startsWith("EP paint:EP Curing agent="));
    QVERIFY(translation::apply(true));
    const auto noEew = formula::equivalent::check("03", {formulaRow({.name = "B", .output = 25})},
                                                  {.ephd = 4, .hdew = 100, .er = 1});
    const auto noRatio = formula::equivalent::check("03", epRows(), {.hdew = 100, .er = 1});
    const auto empty = formula::equivalent::check("03", {}, {.ephd = 4, .hdew = 100, .er = 1});
    const auto ep06 = formula::equivalent::check("06", {formulaRow({.name = "B", .output = 25})},
                                                 {.ephd = 4, .hdew = 100, .er = 1});
    translation::apply(false);
    QCOMPARE(noEew.chkText, QStringLiteral("Not computable: the curing agent dosage is 0"));
    // When the deviation cannot be computed, the same message also closes the printed ratio line.
    QVERIFY(noEew.ffvalue3.endsWith(noEew.chkText));
    QVERIFY(noRatio.chkText.startsWith("Not computable: the EP paint : curing agent ratio"));
    QVERIFY(empty.chkText.startsWith("Not computable: the adjusted formula is empty"));
    QVERIFY(!ep06.chkText.startsWith("Not computable"));
}

void TestEquivalent::zeroDivisors_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<double>("hdnco");
    QTest::addColumn<double>("puhd");
    QTest::addColumn<double>("ephd");
    QTest::addColumn<QString>("reason");
    const Rows pu{formulaRow({.name = "P", .output = 60, .ohvalue = 100})};
    // An empty formula has more than one zero in it, the total and the sum; the reason names the
    // total.
    QTest::newRow("PU empty formula") << "04" << Rows{} << 12.5 << 3.0 << 0.0 << "total 0";
    QTest::newRow("PU amounts cancel out")
        << "07"
        << Rows{formulaRow({.name = "P", .output = 60, .ohvalue = 100}),
                formulaRow({.name = "Q", .output = -60, .ohvalue = 100})}
        << 12.5 << 3.0 << 0.0 << "total 0";
    // The reason has to name the quantity that is 0, so the rows from here on leave one divisor at
    // 0 and keep the other inputs of their method usable.
    QTest::newRow("PU NCO content 0") << "01" << pu << 0.0 << 3.0 << 0.0 << "NCO content";
    QTest::newRow("PU ratio 0") << "04" << pu << 12.5 << 0.0 << 0.0 << "ratio of the series is 0";
    // Total and dosage are both 0 here, and the total is the one reported. The row below has a
    // total of 25, so there the dosage is named.
    QTest::newRow("EP empty formula") << "06" << Rows{} << 0.0 << 0.0 << 4.0 << "total 0";
    QTest::newRow("EP no EEW") << "08" << Rows{formulaRow({.name = "B", .output = 25})} << 0.0
                               << 0.0 << 4.0 << "dosage is 0";
    QTest::newRow("EP ratio 0") << "09" << epRows() << 0.0 << 0.0 << 0.0
                                << "ratio of the series is 0";
    QTest::newRow("03 no EEW") << "03" << Rows{formulaRow({.name = "B", .output = 25})} << 0.0
                               << 0.0 << 4.0 << "dosage is 0";
}

void TestEquivalent::zeroDivisors() {
    QFETCH(QString, line);
    QFETCH(Rows, rows);
    QFETCH(double, hdnco);
    QFETCH(double, puhd);
    QFETCH(double, ephd);
    QFETCH(QString, reason);
    const auto r = formula::equivalent::check(
        line, rows, {.hdnco = hdnco, .puhd = puhd, .ephd = ephd, .hdew = 100, .er = 1});
    // The numbers must stay finite even when no deviation can be given, since they are printed as
    // well.
    QVERIFY(std::isfinite(r.x) && std::isfinite(r.hh) && std::isfinite(r.total));
    QVERIFY(!r.chk);
    QVERIFY2(r.chkText.contains(reason), qPrintable(r.chkText));
    for (const QString &text : {r.ffvalue1, r.ffvalue2, r.ffvalue3, r.chkText}) {
        // The search is case-sensitive on purpose: "INF" in capitals is the regular mark for a row
        // without an EEW, while "Inf", "NaN" and "nan" would come from formatting a number that is
        // not finite.
        QVERIFY2(!text.contains("Inf") && !text.contains("NaN") && !text.contains("nan"),
                 qPrintable(text));
    }
    // Without an NCO content X itself has no value.
    if (formula::equivalent::kindOf(line) == formula::equivalent::Kind::Pu && hdnco == 0)
        QVERIFY(r.ffvalue3.contains("NCO content"));
}

void TestEquivalent::enq21Example() {
    // OH 112.2 and 0, 50 and 50, er 1, NCO 42, mixing ratio 10.
    const EnqRows enq{namedRow<EnqRow>({.code = "P", .ndata = 50, .output2 = 50, .ohvalue = 112.2}),
                      namedRow<EnqRow>({.code = "Q", .ndata = 50, .output2 = 50})};
    const line21::enq21::Result r = line21::enq21::run(enq, 1, 42, 10);
    // 4200/56100 x 112.2 x 50/100 = 4.2, then 4.2/42 = 0.1, and 1/0.1 = 10 meets the mixing ratio
    // exactly.
    QCOMPARE(r.hh, 4.2);
    QCOMPARE(r.x, 0.1);
    QVERIFY(r.chk);
    // QCOMPARE allows doubles a relative difference only, which is nothing at all against 0.0, so
    // the deviation must come out as exactly 0.
    QCOMPARE(*r.chk, 0.0);
    QCOMPARE(r.chkText, QStringLiteral("0.0000"));
    QCOMPARE(r.puhdR, 10.0);
    QVERIFY(line21::enq21::balanced(r));
    // ffvalue holds the bare terms and keeps the plus sign after the last one; ffvalue1 wraps the
    // same terms without it.
    QCOMPARE(r.ffvalue, QStringLiteral("112.2*(50/100)+"));
    QCOMPARE(r.ffvalue1, QStringLiteral("1*{(4200/56100)*[112.2*(50/100)]}"));
    QCOMPARE(r.ffvalue2, QStringLiteral("=42.0000 * X"));
    QCOMPARE(r.ffvalue3, QStringLiteral("X = 0.1000"));
    QCOMPARE(line21::enq21::ncoPerOh, 4200.0 / 56100.0);
}

void TestEquivalent::enq21Cases_data() {
    QTest::addColumn<EnqRows>("enq");
    QTest::addColumn<double>("er");
    QTest::addColumn<double>("hdnco");
    QTest::addColumn<double>("puhdin");
    QTest::addColumn<QString>("ffvalue1");
    QTest::addColumn<QString>("ffvalue3");
    QTest::addColumn<double>("hh");
    // The deviation with four decimals, or the reason it has none.
    QTest::addColumn<QString>("chk");
    QTest::addColumn<bool>("balanced");

    const EnqRow oh = namedRow<EnqRow>({.code = "P", .ndata = 50, .output2 = 50, .ohvalue = 112.2});
    const EnqRow noOh = namedRow<EnqRow>({.code = "Q", .ndata = 50, .output2 = 50});
    // 1.05 x 4.2 = 4.41 and 4.41/42 = 0.105. Then 1/0.105 = 9.5238 and (10 - 9.5238)/10 = 0.0476,
    // too far off to be balanced.
    QTest::newRow("er through the short number text")
        << EnqRows{oh, noOh} << 1.05 << 42.0 << 10.0 << "1.05*{(4200/56100)*[112.2*(50/100)]}"
        << "X = 0.1050" << 4.41 << "0.0476" << false;
    // 1 / 0.1 = 10 against 10.1: 0.0099 off, within balance; 10.2 is not.
    QTest::newRow("deviation inside balance")
        << EnqRows{oh, noOh} << 1.0 << 42.0 << 10.1 << "1*{(4200/56100)*[112.2*(50/100)]}"
        << "X = 0.1000" << 4.2 << "0.0099" << true;
    QTest::newRow("deviation outside balance")
        << EnqRows{oh, noOh} << 1.0 << 42.0 << 10.2 << "1*{(4200/56100)*[112.2*(50/100)]}"
        << "X = 0.1000" << 4.2 << "0.0196" << false;
    // An inputted row that the checked formula does not hold adds a term
    // reading 0 and nothing to the sum; a row with neither quantity is skipped.
    QTest::newRow("inputted only, and neither")
        << EnqRows{oh, noOh, namedRow<EnqRow>({.code = "R", .ndata = 5, .ohvalue = 300}),
                   namedRow<EnqRow>({.code = "S", .ohvalue = 500})}
        << 1.0 << 42.0 << 10.0 << "1*{(4200/56100)*[112.2*(50/100)+300*(0/100)]}"
        << "X = 0.1000" << 4.2 << "0.0000" << true;
    QTest::newRow("no OH value") << EnqRows{noOh} << 1.0 << 42.0 << 10.0 << "1*{(4200/56100)*[]}"
                                 << "X = 0.0000" << 0.0 << "X is 0" << false;
    // The only row was entered but has no checked amount, so the total is 0. The term is printed
    // as (0/0) while the calculation takes it as 0.
    QTest::newRow("total 0") << EnqRows{namedRow<EnqRow>(
                                    {.code = "P", .ndata = 50, .ohvalue = 112.2})}
                             << 1.0 << 42.0 << 10.0 << "1*{(4200/56100)*[112.2*(0/0)]}"
                             << "X = 0.0000" << 0.0 << "X is 0" << false;
    // 50 - 50 = 0: the divisor vanishes although both amounts are set. The row with an OH value
    // prints (50/0), and hh is still a plain 0.
    QTest::newRow("amounts cancel out")
        << EnqRows{namedRow<EnqRow>({.code = "P", .ndata = 50, .output2 = 50, .ohvalue = 112.2}),
                   namedRow<EnqRow>({.code = "Q", .ndata = 50, .output2 = -50})}
        << 1.0 << 42.0 << 10.0 << "1*{(4200/56100)*[112.2*(50/0)]}"
        << "X = 0.0000" << 0.0 << "X is 0" << false;
    // hh does not depend on the NCO content and keeps its 4.2; only X falls back to 0, and then
    // 1/X has no value.
    QTest::newRow("NCO content 0")
        << EnqRows{oh, noOh} << 1.0 << 0.0 << 10.0 << "1*{(4200/56100)*[112.2*(50/100)]}"
        << "X = 0.0000" << 4.2 << "X is 0" << false;
    // X is a normal 0.1 here. What is missing is the ratio the deviation would be divided by, so
    // the reason differs from the rows where X is 0.
    QTest::newRow("mixing ratio 0")
        << EnqRows{oh, noOh} << 1.0 << 42.0 << 0.0 << "1*{(4200/56100)*[112.2*(50/100)]}"
        << "X = 0.1000" << 4.2 << "mixing ratio is 0" << false;
    QTest::newRow("er 0") << EnqRows{oh, noOh} << 0.0 << 42.0 << 10.0
                          << "0*{(4200/56100)*[112.2*(50/100)]}"
                          << "X = 0.0000" << 0.0 << "X is 0" << false;
}

void TestEquivalent::enq21Cases() {
    QFETCH(EnqRows, enq);
    QFETCH(double, er);
    QFETCH(double, hdnco);
    QFETCH(double, puhdin);
    QFETCH(QString, ffvalue1);
    QFETCH(QString, ffvalue3);
    QFETCH(double, hh);
    QFETCH(QString, chk);
    QFETCH(bool, balanced);
    const line21::enq21::Result r = line21::enq21::run(enq, er, hdnco, puhdin);
    QCOMPARE(r.ffvalue1, ffvalue1);
    // The table uses two NCO contents only, 0 and 42. A row with another value needs this
    // expectation extended.
    QCOMPARE(r.ffvalue2, "=" + QString(hdnco == 0 ? "0.0000" : "42.0000") + " * X");
    QCOMPARE(r.ffvalue3, ffvalue3);
    QCOMPARE(r.hh, hh);
    QVERIFY(std::isfinite(r.x));
    QVERIFY2(r.chkText.contains(chk), qPrintable(r.chkText));
    // The first character of the expected text says which kind of row it is: a digit means a
    // deviation must exist, a letter that chk must be empty and chkText gives the reason. New
    // reasons in the table must therefore not begin with a digit.
    QCOMPARE(bool(r.chk), chk.front().isDigit());
    if (r.chk)
        QVERIFY(std::isfinite(*r.chk));
    // A result without a deviation is never expected to be balanced: the rows that carry a reason
    // all have false here.
    QCOMPARE(line21::enq21::balanced(r), balanced);
    QCOMPARE(r.puhdR, puhdin);
}

void TestEquivalent::enq21Rows() {
    // The whole working formula goes into the check, in its order; a report
    // lists the rows with an inputted or a checked quantity.
    const EnqRows enq = line21::enq21::rowsOf(
        {formulaRow({.code = "A", .name = "A", .ndata = 10, .output2 = 12, .ohvalue = 112.2}),
         formulaRow({.code = "B", .name = "B"}),
         formulaRow({.code = "C", .name = "C", .output2 = 3, .ohvalue = 50})});
    // rowsOf() keeps B although it has neither quantity; dropping it is left to listed().
    QCOMPARE(enq.size(), size_t(3));
    QCOMPARE(enq[0].code, QString("A"));
    QCOMPARE(enq[0].ndata, 10.0);
    QCOMPARE(enq[0].output2, 12.0);
    QCOMPARE(enq[0].ohvalue, 112.2);
    const EnqRows listed = line21::enq21::listed(enq);
    QCOMPARE(listed.size(), size_t(2));
    // B is gone and C has moved up to index 1, so the order of the remaining rows is kept. C is
    // listed for its checked quantity alone.
    QCOMPARE(listed[1].code, QString("C"));
}

QTEST_MAIN(TestEquivalent)
#include "test_equivalent.moc"

/*
 * Checks an adjustment run from the working rows to the values and print lines it leaves in the
 * Session, and the text, price and title helpers behind them. A run test fills s.temp99 with a few
 * rows, describes the request through input() and hands formula::adjustCompute a lookup that
 * returns a fake program. The fake writes adjusted amounts and fixed results, and the test then
 * compares what the run derived from them: s.run.pub, s.run.wei, s.print and the rest. Each test
 * function builds its own Session, so what they share is the locale set up by initTestCase.
 */
#include "Rows.h"
#include "TestSupport.h"
#include "base/Numeric.h"
#include "formula/AdjustmentRun.h"
#include "formula/UnitTable.h"
#include "session/Session.h"

#include <QLocale>
#include <QtTest>

// The adjustment run with calculation programs of the test's own.
class TestAdjustRun : public QObject {
    Q_OBJECT
private slots:
    // QtTest finds these slots by name: initTestCase runs before the tests, and a slot ending in
    // _data fills the table for the test of the same name. Renaming one of such a pair without the
    // other leaves the QFETCH calls without data.
    void initTestCase();
    void batchTextsAndPriceFactor_data();
    void batchTextsAndPriceFactor();
    void reportRowPrices_data();
    void reportRowPrices();
    void layoutsChooseTheirRows();
    void groupTitles_data();
    void groupTitles();
    void generalRunScalesResultsButNotLimits();
    void defaultRunRoundsResults();
    void line21ScalesAllNineAndWritesBack();
    void programGetsBatchAndFreshTotal();
    void noPositiveQuantityForgetsTheLastAdjustment_data();
    void noPositiveQuantityForgetsTheLastAdjustment();
    void failedProgramLeavesEverythingAsItWas();
    void overflowingRunLeavesNothing();
    void linesWithoutProgram_data();
    void linesWithoutProgram();
    void handOver();
};

namespace {

// A program that adjusts every row to twice its quantity (scaled to a Custom
// batch), leaves fixed results and the mark, and records what it was given.
struct FakeProgram {
    // In the order nar, nbs, nct, nka, nkb, nkc, nw, sr, r. A batch factor of 20 / 8 = 2.5 turns
    // them into values that need no rounding, such as -0.5 into -1.25, so scaled results can be
    // compared exactly.
    FormulaResults results{10, 2, 1, 0, 0, 0, -0.5, 12, 7};
    QString mark = "*";
    int calls = 0;
    BatchOptions given;
    // Starts at -1, a total no run here hands over, so the 0 expected by
    // programGetsBatchAndFreshTotal must come from the run itself.
    double totalBefore = -1;
    QString rnameBefore;

    Program program() {
        // The lambda holds a pointer to this object, so the FakeProgram must outlive the run.
        // Results changed before the run are the ones it uses.
        return [this](Session &s, const BatchOptions &b) {
            ++calls;
            given = b;
            totalBefore = s.run.total;
            rnameBefore = s.run.rname;
            double positive = 0, adjusted = 0;
            for (const FormulaRow &r : s.temp99)
                positive += r.data > 0 ? r.data : 0;
            // Returns success without touching the rows, the results or the total. Clearing an
            // earlier adjustment is therefore left to adjustCompute, which
            // noPositiveQuantityForgetsTheLastAdjustment depends on.
            if (positive <= 0)
                return ProgramOutcome{};
            for (FormulaRow &r : s.temp99) {
                r.ndata = r.data;
                // A zero or negative quantity gets no adjusted amount: typed 3, 1 and -1 become 6,
                // 2 and 0.
                r.output = r.data > 0 ? r.data * 2 : 0;
                r.output2 = r.output;
                r.p2 = 7;
                r.rem = mark;
                adjusted += r.output;
            }
            // Scaling needs a second pass because it divides by the complete adjusted sum. That
            // sum is above 0 here, since some quantity was positive. With 6 and 2 in a batch of
            // 20, the amounts become 15 and 5.
            if (b.autoOption == 2) {
                for (FormulaRow &r : s.temp99) {
                    r.output = num::r4(r.output * b.unitvalue / adjusted);
                    r.output2 = r.output;
                }
            }
            s.run.results = results;
            // The run takes its batch reference from here: the sum before scaling for a Custom
            // batch (8 for typed 3 and 1), the positive typed sum otherwise (4).
            s.run.total = b.autoOption == 2 ? adjusted : positive;
            return ProgramOutcome{};
        };
    }
    // Ignores both arguments, so whichever line asks gets the fake. When calls stays 0, the run
    // did not use a program at all.
    formula::ProgramLookup lookup() {
        return [this](const QString &, int) { return program(); };
    }
};

// Builds a request for line `mno` with the series name derived from it, such as 04A1. The defaults
// ask for a default batch (autoOption 1) in kg; autoOption 2 is a Custom batch of `unitvalue` in
// `unit`.
formula::RunInput input(const QString &mno, int autoOption = 1, int unit = 1,
                        double unitvalue = 0) {
    formula::RunInput in;
    in.mno = mno;
    in.sno = mno + "A1";
    in.sm = 1;
    in.autoOption = autoOption;
    in.unit = unit;
    in.unitvalue = unitvalue;
    in.formula = "ABC";
    return in;
}

} // namespace

// Registered twice: in the C locale, and under a decimal-comma locale where
// every text and value must be the same.
void TestAdjustRun::initTestCase() {
    // Qt's default locale and the C library's are separate settings. Qt's is fixed to C in both
    // registrations, while the call below switches the C library's when asked.
    QLocale::setDefault(QLocale::c());
    QString why;
    // A failure here stops the whole executable before its tests, so they cannot pass under the
    // wrong locale unnoticed.
    if (testsupport::decimalCommaRequested())
        QVERIFY2(testsupport::useDecimalCommaLocale(&why), qPrintable(why));
}

// `total` is the amount a default batch prints and `unitvalue` the one a Custom batch prints; each
// row shows that the other is ignored. `tranval` is the number of kilograms in one unit, which
// turns a price per kg into a price per unit.
void TestAdjustRun::batchTextsAndPriceFactor_data() {
    QTest::addColumn<int>("autoOption");
    QTest::addColumn<int>("unit");
    QTest::addColumn<bool>("line21");
    QTest::addColumn<double>("total");
    QTest::addColumn<double>("unitvalue");
    QTest::addColumn<QString>("wei");
    QTest::addColumn<QString>("www");
    QTest::addColumn<double>("tranval");
    QTest::newRow("default 12.5 line 04") << 1 << 1 << false << 12.5 << 0.0 << "12.5000 kg"
                                          << "kg" << 1.0;
    QTest::newRow("default 12.5 line 21") << 1 << 1 << true << 12.5 << 0.0 << "12.5000kg"
                                          << "kg" << 1.0;
    // A unit and amount left over from a Custom batch must not leak into a default one: unit 2 and
    // 250 still give kg and factor 1.
    QTest::newRow("default after custom g") << 1 << 2 << false << 3.0 << 250.0 << "3.0000 kg"
                                            << "kg" << 1.0;
    QTest::newRow("default nothing positive") << 1 << 1 << false << 0.0 << 0.0 << "0.0000 kg"
                                              << "kg" << 1.0;
    QTest::newRow("default nothing positive 21") << 1 << 1 << true << 0.0 << 0.0 << "0.0000kg"
                                                 << "kg" << 1.0;
    QTest::newRow("custom 500 lb") << 2 << 4 << false << 12.5 << 500.0 << "500.0000 lb"
                                   << "lb" << 0.4535929094;
    QTest::newRow("custom 500 lb line 21") << 2 << 4 << true << 12.5 << 500.0 << "500.0000 lb"
                                           << "lb" << 0.4535929094;
    QTest::newRow("custom g") << 2 << 2 << false << 1.0 << 250.0 << "250.0000 g"
                              << "g" << 0.001;
    QTest::newRow("custom metric ton") << 2 << 3 << false << 1.0 << 2.5 << "2.5000 metric ton"
                                       << "metric ton" << 1000.0;
    QTest::newRow("custom oz") << 2 << 5 << false << 1.0 << 16.0 << "16.0000 oz"
                               << "oz" << 0.0283495568;
    QTest::newRow("custom kg") << 2 << 1 << false << 1.0 << 999999.9999 << "999999.9999 kg"
                               << "kg" << 1.0;
    // Wider than its field: the whole number, never cut or starred.
    QTest::newRow("default too wide")
        << 1 << 1 << false << 123456789.5 << 0.0 << "123456789.5000 kg"
        << "kg" << 1.0;
}

void TestAdjustRun::batchTextsAndPriceFactor() {
    QFETCH(int, autoOption);
    QFETCH(int, unit);
    QFETCH(bool, line21);
    QFETCH(double, total);
    QFETCH(double, unitvalue);
    QFETCH(QString, wei);
    QFETCH(QString, www);
    QFETCH(double, tranval);
    QCOMPARE(formula::batchText(line21, autoOption, unit, total, unitvalue), wei);
    QCOMPARE(formula::batchUnit(autoOption, unit), www);
    QCOMPARE(formula::priceFactor(autoOption, unit), tranval);

    // The same through a whole run whose program leaves that total.
    Session s;
    // At a price of 1 per kg, the printed price is the factor itself at four decimals, for example
    // 0.4536 for lb.
    s.temp99 = {formulaRow({.code = "A", .data = 1, .price = 1})};
    formula::RunInput in = input(line21 ? "21" : "04", autoOption, unit, unitvalue);
    auto program = [total](Session &session, const BatchOptions &) {
        session.run.total = total;
        return ProgramOutcome{};
    };
    QVERIFY(formula::adjustCompute(s, in, [&](const QString &, int) { return program; }).ok);
    QCOMPARE(s.run.wei, wei);
    QCOMPARE(s.run.www, www);
    // The requested unit is stored as given, even where a default batch prints kg instead.
    QCOMPARE(s.run.unit, unit);
    QCOMPARE(s.print.front().price, num::r4(tranval));
    if (!line21)
        QCOMPARE(s.run.tranval, tranval);
}

void TestAdjustRun::reportRowPrices_data() {
    QTest::addColumn<double>("pricePerKg");
    QTest::addColumn<int>("unit");
    QTest::addColumn<double>("data");
    QTest::addColumn<double>("price");
    QTest::addColumn<double>("amount");
    // The amount comes from the stored, rounded price: 0.0012 x 250 = 0.3,
    // not R4(1.2399 x 0.001 x 250) = 0.31.
    QTest::newRow("g") << 1.2399 << 2 << 250.0 << 0.0012 << 0.3;
    QTest::newRow("lb") << 10.0 << 4 << 500.0 << 4.5359 << 2267.95;
    QTest::newRow("kg") << 4.2 << 1 << 12.5 << 4.2 << 52.5;
    // 0.0283495568 is stored as 0.0283, and 3 x 0.0283 = 0.0849. Multiplying before rounding would
    // give 0.085.
    QTest::newRow("oz half up") << 1.0 << 5 << 3.0 << 0.0283 << 0.0849;
    QTest::newRow("negative quantity") << 4.2 << 1 << -2.0 << 4.2 << -8.4;
    // A high price per kg in metric tons: kept whole.
    QTest::newRow("metric ton wide") << 98765.4321 << 3 << 250.0 << 98765432.1 << 24691358025.0;
}

void TestAdjustRun::reportRowPrices() {
    QFETCH(double, pricePerKg);
    QFETCH(int, unit);
    QFETCH(double, data);
    QFETCH(double, price);
    QFETCH(double, amount);
    // Quantity and adjusted amount are equal and not 0, so the row is printed once as typed and
    // once as adjusted, and both lines must show the same price and amount.
    const auto rows = formula::reportRows(
        {formulaRow({.code = "A", .data = data, .output = data, .price = pricePerKg})},
        formula::units::factor(unit), false, false);
    QCOMPARE(rows.size(), size_t(2));
    for (const PrintRow &r : rows) {
        QCOMPARE(r.price, price);
        QCOMPARE(r.amount, amount);
    }
}

void TestAdjustRun::layoutsChooseTheirRows() {
    // One row of each kind: T typed, J adjusted without being typed, N negative, Z neither. Z must
    // appear in no layout. J's differing output, output2 and p2 show which of them a layout took.
    const std::vector<FormulaRow> temp99 = {
        formulaRow({.code = "T", .data = 5, .rem = "*", .price = 1}),
        formulaRow({.code = "J", .output = 3, .output2 = 4, .p2 = 9, .rem = "*", .price = 2}),
        formulaRow({.code = "N", .data = -1, .rem = "*", .price = 1}),
        formulaRow({.code = "Z", .rem = "*", .price = 1})};

    // Packs the compared fields of each line into one string, so a single comparison covers the
    // choice of rows, their order and their contents.
    auto summary = [](const std::vector<PrintRow> &rows) {
        QStringList list;
        for (const PrintRow &r : rows)
            list << QStringLiteral("%1 %2 %3 %4 %5")
                        .arg(r.n)
                        .arg(r.code)
                        .arg(r.data)
                        .arg(r.rem)
                        .arg(r.p);
        return list;
    };
    // Layout A: group 3 holds the rows with an adjusted amount.
    QCOMPARE(summary(formula::reportRows(temp99, 1, false, false)),
             (QStringList{"1 T 5 * 0", "1 N -1 * 0", "3 J 3 * 0"}));
    // Layout B: every typed row stands in group 3 too, with its second amount.
    QCOMPARE(summary(formula::reportRows(temp99, 1, true, false)),
             (QStringList{"1 T 5 * 0", "1 N -1 * 0", "3 T 0 * 0", "3 J 4 * 9", "3 N 0 * 0"}));
    // Nothing adjusted: no group 3 at all.
    QCOMPARE(summary(formula::reportRows(temp99, 1, true, false, false)),
             (QStringList{"1 T 5 * 0", "1 N -1 * 0"}));
}

void TestAdjustRun::groupTitles_data() {
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<double>("p");
    QTest::addColumn<QString>("inputted");
    QTest::addColumn<QString>("adjusted");
    QTest::addColumn<QString>("adjusted21");
    // The title's two parts are joined by a lone carriage return, without a line feed.
    const QString cr(QChar(13));
    QTest::newRow("english 7") << false << 7.0 << "Inputted formula"
                               << "Adjusted formula"
                               << "Adjusted formula" + cr +
                                      "The minimum integer ratio of PU paint :PU curing agent=7:1";
    QTest::newRow("english overflow 0")
        << false << 0.0 << "Inputted formula"
        << "Adjusted formula"
        << "Adjusted formula" + cr + "The minimum integer ratio of PU paint :PU curing agent=0:1";
    // A half rounds up, 6.5 to 7; rounding to the nearest even number would give 6.
    QTest::newRow("english rounds")
        << false << 6.5 << "Inputted formula"
        << "Adjusted formula"
        << "Adjusted formula" + cr + "The minimum integer ratio of PU paint :PU curing agent=7:1";
    QTest::newRow("chinese 12") << true << 12.0 << "请核对您所输入的配方"
                                << "请调配系统修正后配方"
                                << "请调配系统修正后配方" + cr +
                                       "最小整数比值  PU色漆:PU硬化剂=12:1";
}

void TestAdjustRun::groupTitles() {
    QFETCH(bool, chinese);
    QFETCH(double, p);
    QFETCH(QString, inputted);
    QFETCH(QString, adjusted);
    QFETCH(QString, adjusted21);
    // Both output and output2 are set so that the row has an adjusted line whichever amount the
    // layout uses.
    const FormulaRow r =
        formulaRow({.code = "A", .data = 1, .output = 1, .output2 = 1, .p2 = p, .price = 1});
    const auto a = formula::reportRows({r}, 1, false, chinese);
    QCOMPARE(a.at(0).rtitle, inputted);
    QCOMPARE(a.at(1).rtitle, adjusted);
    const auto b = formula::reportRows({r}, 1, true, chinese);
    QCOMPARE(b.at(0).rtitle, inputted);
    // The ratio belongs to the adjusted line; the typed line keeps 0 even when p2 is set.
    QCOMPARE(b.at(0).p, 0.0);
    QCOMPARE(b.at(1).rtitle, adjusted21);
}

void TestAdjustRun::generalRunScalesResultsButNotLimits() {
    Session s;
    s.temp99 = {formulaRow({.code = "A", .data = 3, .price = 4.2}),
                formulaRow({.code = "B", .data = 1, .price = 2}),
                formulaRow({.code = "C", .data = -1, .price = 1})};
    FakeProgram fake;
    // Custom batch of 20 kg; the adjusted total is 8 (the positive 4, doubled).
    QVERIFY(formula::adjustCompute(s, input("04", 2, 1, 20), fake.lookup()).ok);
    QCOMPARE(s.run.total, 8.0);
    // In a general run s.run.results keeps the program's own values, while s.run.pub receives the
    // scaled ones.
    QCOMPARE(s.run.results.nar, 10.0);
    QCOMPARE(s.run.pub.nar, 25.0); // 20 x 10 / 8
    QCOMPARE(s.run.pub.nbs, 5.0);
    QCOMPARE(s.run.pub.nct, 2.5);
    QCOMPARE(s.run.pub.nw, -1.25);
    QCOMPARE(s.run.pub.sr, 12.0); // unscaled
    QCOMPARE(s.run.pub.r, 7.0);
    QCOMPARE(s.run.results.sr, 12.0);
    QCOMPARE(*s.sno, QStringLiteral("04A1"));
    QCOMPARE(s.run.publicsm, QStringLiteral("Solid"));
    QCOMPARE(s.run.formula, QStringLiteral("ABC"));
    QCOMPARE(s.run.autoOption, 2);
    QCOMPARE(s.run.unitvalue, 20.0);
    // Print: typed rows, then the scaled adjusted rows, every one marked.
    QCOMPARE(s.print.size(), size_t(5));
    // The three typed lines come first, so index 3 is the first adjusted one. C has an adjusted
    // amount of 0 and gets no second line, which makes five in all.
    QCOMPARE(s.print[3].n, 3);
    QCOMPARE(s.print[3].data, 15.0); // 6 x 20 / 8
    QCOMPARE(s.print[3].amount, 63.0);
    for (const PrintRow &r : s.print)
        QCOMPARE(r.rem, QStringLiteral("*"));
}

void TestAdjustRun::defaultRunRoundsResults() {
    Session s;
    s.temp99 = {formulaRow({.code = "A", .data = 3, .price = 1})};
    FakeProgram fake;
    // A default batch applies no factor, so the published results differ from these by rounding to
    // four decimals alone. 0.00005 is a tie and must go up to 0.0001.
    fake.results = {1.23456, 0, 0, 0, 0, 0, 0.00005, 3.33333, 0};
    QVERIFY(formula::adjustCompute(s, input("06"), fake.lookup()).ok);
    // The positive typed sum, not the doubled amount of 6.
    QCOMPARE(s.run.total, 3.0);
    QCOMPARE(s.run.pub.nar, 1.2346);
    QCOMPARE(s.run.pub.nw, 0.0001);
    QCOMPARE(s.run.pub.sr, 3.33333); // the limit is handed on unscaled
    QCOMPARE(s.run.results.nar, 1.23456);
    QCOMPARE(s.run.wei, QStringLiteral("3.0000 kg"));
}

void TestAdjustRun::line21ScalesAllNineAndWritesBack() {
    Session s;
    s.temp99 = {formulaRow({.code = "A", .data = 3, .price = 4.2}),
                formulaRow({.code = "B", .data = 1, .price = 2})};
    s.run.total = 99; // a batch reference of an earlier general run
    s.run.tranval = 0.001;
    FakeProgram fake;
    QVERIFY(formula::adjustCompute(s, input("21", 2, 1, 20), fake.lookup()).ok);
    // The factor is again 20 / 8 = 2.5, but here the limits are scaled too: 12 becomes 30 and 7
    // becomes 17.5.
    const FormulaResults expected{25, 5, 2.5, 0, 0, 0, -1.25, 30, 17.5};
    for (const FormulaResults *r : {&s.run.pub, &s.run.results}) {
        QCOMPARE(r->nar, expected.nar);
        QCOMPARE(r->nbs, expected.nbs);
        QCOMPARE(r->nct, expected.nct);
        QCOMPARE(r->nw, expected.nw);
        QCOMPARE(r->sr, expected.sr);
        QCOMPARE(r->r, expected.r);
    }
    // The batch reference and price factor of line 21 end with the run.
    QCOMPARE(s.run.total, 99.0);
    QCOMPARE(s.run.tranval, 0.001);
    // Layout B: second amounts and the ratio in the title.
    QCOMPARE(s.print.size(), size_t(4));
    QCOMPARE(s.print[2].data, 15.0);
    QCOMPARE(s.print[2].p, 7.0);
    QVERIFY(s.print[2].rtitle.endsWith("=7:1"));
}

void TestAdjustRun::programGetsBatchAndFreshTotal() {
    Session s;
    s.temp99 = {formulaRow({.code = "A", .data = 3, .price = 1})};
    // Leftovers of an earlier run. The program must see a total of 0 and a resin name of ten
    // blanks, not an empty string.
    s.run.total = 55;
    s.run.rname = "Main resin";
    s.run.results.r = 4;
    s.run.results.nar = 8;
    FakeProgram fake;
    QVERIFY(formula::adjustCompute(s, input("04", 2, 4, 500), fake.lookup()).ok);
    QCOMPARE(fake.calls, 1);
    QCOMPARE(fake.totalBefore, 0.0);
    QCOMPARE(fake.rnameBefore, QString(10, ' '));
    QCOMPARE(fake.given.autoOption, 2);
    QCOMPARE(fake.given.unit, 4);
    QCOMPARE(fake.given.unitvalue, 500.0);
}

void TestAdjustRun::noPositiveQuantityForgetsTheLastAdjustment_data() {
    QTest::addColumn<QString>("line");
    QTest::newRow("04") << "04";
    QTest::newRow("21") << "21";
}

void TestAdjustRun::noPositiveQuantityForgetsTheLastAdjustment() {
    QFETCH(QString, line);
    Session s;
    s.temp99 = {formulaRow({.code = "A", .data = 3, .price = 1}),
                formulaRow({.code = "B", .data = 1, .price = 1})};
    FakeProgram fake;
    QVERIFY(formula::adjustCompute(s, input(line), fake.lookup()).ok);
    // Makes sure the first run really left an adjustment; otherwise the zeros checked below would
    // prove nothing.
    QVERIFY(s.temp99[0].output != 0);
    // Another formula, nothing positive: the earlier adjustment must not stand
    // as this formula's.
    s.temp99[0].data = 0;
    s.temp99[1].data = -2;
    QVERIFY(formula::adjustCompute(s, input(line), fake.lookup()).ok);
    for (const FormulaRow &r : s.temp99) {
        QCOMPARE(r.output, 0.0);
        QCOMPARE(r.output2, 0.0);
        QCOMPARE(r.p2, 0.0);
        QCOMPARE(r.ndata, 0.0);
        QVERIFY(r.rem.trimmed().isEmpty());
    }
    // The row typed as 0 is not printed, while the negative one still is, as a typed line.
    QCOMPARE(s.print.size(), size_t(1));
    QCOMPARE(s.print[0].n, 1);
    QCOMPARE(s.print[0].data, -2.0);
    QCOMPARE(s.run.pub.nar, 0.0);
    QCOMPARE(s.run.pub.nw, 0.0);
    QCOMPARE(s.run.wei, line == "21" ? QStringLiteral("0.0000kg") : QStringLiteral("0.0000 kg"));
}

// A run whose sums or prices overflow (quantities near the largest double)
// fails with a message and leaves no infinite value anywhere.
void TestAdjustRun::overflowingRunLeavesNothing() {
    Session s;
    s.temp99 = {formulaRow({.code = "A", .data = 3, .price = 1}),
                formulaRow({.code = "B", .data = 1, .price = 1})};
    FakeProgram fake;
    // A good run first, so that there is a total and a print list for the failing run to preserve.
    QVERIFY(formula::adjustCompute(s, input("05"), fake.lookup()).ok);
    const auto printBefore = s.print;
    const double totalBefore = s.run.total;
    // Finite as typed, but the fake doubles it to 2e308, beyond the largest double (about
    // 1.8e308), so the adjusted amount becomes infinite.
    s.temp99[0].data = 1e308;
    const ProgramOutcome outcome = formula::adjustCompute(s, input("05"), fake.lookup());
    QVERIFY(!outcome.ok);
    QVERIFY(!outcome.message.isEmpty());
    QCOMPARE(s.run.total, totalBefore);
    QCOMPARE(s.print.size(), printBefore.size());
    for (const FormulaRow &r : s.temp99)
        QVERIFY(std::isfinite(r.output) && std::isfinite(r.ndata));
    for (const PrintRow &r : s.print)
        QVERIFY(std::isfinite(r.amount) && std::isfinite(r.data));
    QVERIFY(std::isfinite(s.run.pub.nar));
}

void TestAdjustRun::failedProgramLeavesEverythingAsItWas() {
    Session s;
    s.temp99 = {formulaRow({.code = "A", .data = 3, .price = 1}),
                formulaRow({.code = "B", .data = 1, .price = 1})};
    FakeProgram fake;
    QVERIFY(formula::adjustCompute(s, input("05"), fake.lookup()).ok);
    const auto formulaBefore = s.temp99;
    const auto printBefore = s.print;
    const RunValues runBefore = s.run;

    // Edited after the good run: the failed run must keep this new quantity beside the amounts and
    // marks of the earlier adjustment.
    s.temp99[0].data = 6;
    s.entry.temp00 = {{"A", "Name A", 6}};
    const auto typed = s.temp99;
    auto failing = [](Session &session, const BatchOptions &) {
        session.temp99[0].output = 123; // half-way writes are undone
        session.run.total = 5;
        return ProgramOutcome{false, "No coefficients for series 05A1"};
    };
    // Asks for a Custom batch, so a request recorded in spite of the failure would show in
    // autoOption and in the batch text.
    const ProgramOutcome outcome = formula::adjustCompute(
        s, input("05", 2, 3, 1), [&](const QString &, int) { return Program(failing); });
    QVERIFY(!outcome.ok);
    QCOMPARE(outcome.message, QStringLiteral("No coefficients for series 05A1"));
    QCOMPARE(s.temp99.size(), typed.size());
    for (size_t i = 0; i < typed.size(); ++i) {
        QCOMPARE(s.temp99[i].data, typed[i].data);
        QCOMPARE(s.temp99[i].output, formulaBefore[i].output);
        QCOMPARE(s.temp99[i].rem, formulaBefore[i].rem);
    }
    QCOMPARE(s.print.size(), printBefore.size());
    QCOMPARE(s.run.total, runBefore.total);
    QCOMPARE(s.run.autoOption, runBefore.autoOption);
    QCOMPARE(s.run.wei, runBefore.wei);
    QCOMPARE(s.run.pub.nar, runBefore.pub.nar);
}

void TestAdjustRun::linesWithoutProgram_data() {
    QTest::addColumn<QString>("line");
    QTest::newRow("22") << "22";
    QTest::newRow("blank") << "";
    QTest::newRow("11") << "11";
}

void TestAdjustRun::linesWithoutProgram() {
    QFETCH(QString, line);
    Session s;
    s.temp99 = {formulaRow({.code = "A", .data = 3, .price = 1})};
    s.run.total = 8;
    FakeProgram fake;
    // A line without a program is not an error: the run succeeds, resets the old total of 8 to 0
    // and prints the typed row alone.
    QVERIFY(formula::adjustCompute(s, input(line), fake.lookup()).ok);
    QCOMPARE(fake.calls, 0);
    QCOMPARE(s.run.total, 0.0);
    QCOMPARE(s.run.pub.nar, 0.0);
    QCOMPARE(s.print.size(), size_t(1));
}

void TestAdjustRun::handOver() {
    formula::RunInput in = input("21", 2, 3, 5);
    in.sm = 2;
    const HandOver h = formula::handOverFor(in);
    QCOMPARE(h.publicAuto, 2);
    QCOMPARE(h.publicFormula, QStringLiteral("ABC"));
    QCOMPARE(h.publicMno, QStringLiteral("21"));
    QCOMPARE(h.publicSno, QStringLiteral("21A1"));
    // The hand-over uses a single letter, M for sm 2 and S for sm 1, whereas s.run.publicsm holds
    // a word such as Solid.
    QCOMPARE(h.publicSm, QStringLiteral("M"));
    in.sm = 1;
    QCOMPARE(formula::handOverFor(in).publicSm, QStringLiteral("S"));
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestAdjustRun)
#include "test_adjust_run.moc"

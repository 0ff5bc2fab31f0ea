/*
 * Runs one formula through the adjustment and both of its reports and turns the results into a
 * list of texts, first in the C locale and then under a decimal-comma one. fill builds the
 * session, program supplies the calculation, and runAndReport collects the texts in a set order
 * that the test slot reads by position. The run writes its results into the session, and the
 * report screen is built on that same session afterwards. Each call starts from a new Session, so
 * that the process locale is what differs between the two lists compared.
 */
#include "Rows.h"
#include "TestSupport.h"
#include "calc/BalanceFamily.h"
#include "calc/Coefficients.h"
#include "formula/AdjustmentRun.h"
#include "formula/ReportScreen.h"
#include "report/Layout.h"
#include "report/ReportEngine.h"
#include "session/Session.h"

#include <QLocale>
#include <QRadioButton>
#include <QtTest>

#include <cstring>

// One whole adjustment run of a real calculation program and both of its
// reports, first in the C locale, then under a decimal-comma locale (as a
// German desktop gives the process): every value bit for bit and every text
// the same.
namespace {

// The quantities carry up to four decimals, so a separator read or written wrongly would change
// them. They add up to 20.125 + 5 + 2.0005 + 10.5 + 1.2345 + 3.3333 = 42.1933, the weight the
// Default row expects.
void fill(Session &s) {
    s.language = 0;
    s.mno = QStringLiteral("06");
    s.sno = QStringLiteral("06A1");
    s.tempSecondary = {SeriesRow{.sno = "06A1",
                                 .sname = "Epoxy primer",
                                 .hCode = "H-06",
                                 .hName = "Epoxy hardener",
                                 .ephd = 4,
                                 .hdew = 187.5,
                                 .er = 1.05}};
    s.currentSeries = 0;
    s.temp99 = {
        formulaRow({.code = "R-AR",
                    .data = 20.125,
                    .category = "AR",
                    .resc = 0.55,
                    .price = 3.4567,
                    .eew = 450.25,
                    .kind = RowKind::Resin}),
        formulaRow(
            {.code = "R-BS", .data = 5, .category = "BS", .price = 2.5, .kind = RowKind::Resin}),
        formulaRow({.code = "W-06",
                    .data = 2.0005,
                    .category = "W",
                    .price = 1.75,
                    .kind = RowKind::Solvent}),
        formulaRow({.code = "P-TW",
                    .data = 10.5,
                    .category = "PIGMENT",
                    .c = 0.8,
                    .re = 0.1,
                    .resc = 0.2,
                    .price = 4.25,
                    .eew = 180,
                    .kind = RowKind::Material}),
        formulaRow({.code = "M-MA",
                    .data = 1.2345,
                    .category = "MATTING AGENT",
                    .ma = 0.9,
                    .price = 7.125,
                    .kind = RowKind::Material}),
        formulaRow({.code = "F-01",
                    .data = 3.3333,
                    .category = "FILLER",
                    .price = 0.3333,
                    .kind = RowKind::Material})};
}

// The line 06 Solid program over coefficients of the test's own.
Program program() {
    return [](Session &session, const BatchOptions &batch) {
        const calc::FamilyMember &m = *calc::familyMember(QStringLiteral("c06_s"));
        // Coefficients not set below stay 0.
        Coefficients k = Coefficients::zeros(calc::requiredColumns(m));
        k.set(m.w1, 2);
        k.set(m.n1, 3);
        k.set(m.a12, 1);
        k.set(m.a32, 1);
        k.set(m.cd1, 0.4);
        k.set(m.a42, 1);
        return calc::adjustFamily(m, session.temp99, k, batch, session.run, session.sno.value());
    };
}

// Equal texts mean equal bits: 1.0 gives 3ff0000000000000, and 0.0 and -0.0 differ. The
// hexadecimal form holds no decimal separator, so the comparison cannot be upset by the locale
// under test.
QString bits(double v) {
    quint64 b = 0;
    std::memcpy(&b, &v, sizeof b);
    return QString::number(b, 16);
}

// Everything a run and its reports produce, as texts.
QStringList runAndReport(int autoOption, int unit, double unitvalue) {
    Session s;
    fill(s);
    formula::RunInput in;
    in.mno = QStringLiteral("06");
    in.sno = QStringLiteral("06A1");
    in.autoOption = autoOption;
    in.unit = unit;
    in.unitvalue = unitvalue;
    in.formula = QStringLiteral("Grey primer");
    QStringList out;
    const ProgramOutcome outcome =
        formula::adjustCompute(s, in, [](const QString &, int) { return program(); });
    // The first two entries are read by position later: entry 0 is "ok 1 " with its trailing blank
    // when the message is empty, and entry 1 is the weight text.
    out << QStringLiteral("ok %1 %2").arg(outcome.ok).arg(outcome.message);
    out << s.run.wei << s.run.www << bits(s.run.tranval) << bits(s.run.total);
    for (double v : {s.run.results.nar, s.run.results.nbs, s.run.results.nw, s.run.results.sr})
        out << bits(v);
    for (const FormulaRow &r : s.temp99)
        out << r.code + ' ' + bits(r.ndata) + ' ' + bits(r.output) + ' ' + r.rem;
    for (const PrintRow &p : s.print)
        out << p.code + ' ' + bits(p.data) + ' ' + bits(p.price) + ' ' + bits(p.amount);
    ReportScreen screen(s, QStringLiteral("06"), autoOption, in.formula);
    // Option2 is checked for the second report only and not unchecked again, so the order matters:
    // the last entry of the list is the report of Option2.
    for (bool check : {false, true}) {
        if (check)
            screen.findChild<QRadioButton *>(QStringLiteral("Option2"))->setChecked(true);
        const ReportScreen::Print p = screen.prepare();
        const auto layout = report::Layout::load(p.layout);
        out << (layout ? report::render(*layout, p.data).text() : QStringLiteral("no layout"));
    }
    return out;
}

} // namespace

class TestLocale : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    // Runs after each data row, one that failed halfway included, so the comma locale is not
    // handed on to the next row.
    void cleanup() { testsupport::useCLocale(); }
    void wholeRunAndReport_data();
    void wholeRunAndReport();
};

void TestLocale::wholeRunAndReport_data() {
    QTest::addColumn<int>("autoOption");
    QTest::addColumn<int>("unit");
    QTest::addColumn<double>("unitvalue");
    QTest::addColumn<QString>("wei");
    QTest::newRow("Default") << 1 << 1 << 0.0 << "42.1933 kg";
    QTest::newRow("Custom 12.5 lb") << 2 << 4 << 12.5 << "12.5000 lb";
}

void TestLocale::wholeRunAndReport() {
    QFETCH(int, autoOption);
    QFETCH(int, unit);
    QFETCH(double, unitvalue);
    QFETCH(QString, wei);
    testsupport::useCLocale();
    // The C run is held against known texts first; otherwise two lists that are wrong in the same
    // way would pass as equal.
    const QStringList inC = runAndReport(autoOption, unit, unitvalue);
    QCOMPARE(inC.at(0), QStringLiteral("ok 1 "));
    QCOMPARE(inC.at(1), wei);
    QVERIFY2(inC.last().contains(QLatin1String("EP paint:EP Curing agent=")),
             qPrintable(inC.last()));
    QString why;
    QVERIFY2(testsupport::useDecimalCommaLocale(&why), qPrintable(why));
    const QStringList withComma = runAndReport(autoOption, unit, unitvalue);
    testsupport::useCLocale();
    // The sizes are compared first, so that at(i) stays within both lists.
    QCOMPARE(withComma.size(), inC.size());
    for (qsizetype i = 0; i < inC.size(); ++i)
        QCOMPARE(withComma.at(i), inC.at(i));
}

QTEST_MAIN(TestLocale)
#include "test_locale.moc"

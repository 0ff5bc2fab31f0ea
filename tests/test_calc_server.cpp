#include "Rows.h"
#include "TestSupport.h"
#include "calc/Program.h"
#include "session/Login.h"
#include "session/SeriesTable.h"
#include "session/Session.h"

#include <QtTest>

#include <cmath>

// Every calculation program against the stand-in: the coefficient procedures
// and the procedures of lines 01 to 03 through real {call ...} statements.

namespace {

// The first demo series of a line and its ingredients (as the demo data holds
// them), with a plausible formula typed.
std::vector<FormulaRow> demoFormula(const QString &line, int sm) {
    const bool solid = sm == 1;
    const bool line21 = line == QLatin1String("21");
    const QString s = line + QLatin1Char('1');
    std::vector<FormulaRow> rows;
    auto resin = [&](const char *suffix, const char *role, double q, double total, double hd) {
        rows.push_back(formulaRow({.code = QStringLiteral("R") + s + QLatin1String(suffix),
                                   .data = q,
                                   .category = QLatin1String(role),
                                   .resc = 0.6,
                                   .hd = hd,
                                   .total = total}));
    };
    // Line 21 offers no main resin for typing.
    if (solid) {
        resin("A", "AR", line21 ? 0 : 50, 100, 1.2);
        resin("B", "BS", line21 ? 40 : 10, 80, 1.1);
        resin("C", "CT", 5, 60, 0.9);
    } else {
        resin("K", "KA", line21 ? 0 : 45, 100, 1.25);
        resin("L", "KB", line21 ? 40 : 10, 75, 1.0);
        resin("M", "KC", 5, 55, 0.8);
    }
    rows.push_back(formulaRow({.code = QStringLiteral("W") + s, .data = 5, .category = "W"}));
    // Returns a pointer into rows so that the caller can set the one coefficient that differs by
    // category. The next push_back may move the vector's storage, so the pointer is good only
    // within the statement that calls raw.
    auto raw = [&](const char *cat, const char *cc, double q, double re, double resc) {
        rows.push_back(
            formulaRow({.code = QLatin1String(cc) + QLatin1Char('-') + line + QLatin1String("01"),
                        .data = q,
                        .category = QLatin1String(cat),
                        .re = re,
                        .resc = resc}));
        return &rows.back();
    };
    raw("PIGMENT", "PG", solid ? 20 : 10, 0.1, 0.2)->c = 0.85;
    raw("MATTING AGENT", "MA", solid ? 3 : 1, 0.2, 0)->ma = 1;
    raw("FILLER", "FL", solid ? 5 : 0, 0, 0.2)->F = 1;
    if (!solid) {
        raw("ALUMINUM PASTE", "AL", 8, 0.1, 0)->alsp = 0.67;
        raw("PEARL", "PR", 4, 0.2, 0.2)->prsp = 0.91;
    }
    rows.push_back(formulaRow({.code = QStringLiteral("PBC-") + s,
                               .data = 2,
                               .category = "PABC",
                               .csp = 0.35,
                               .paResc = 0.45,
                               .pahd = 3.5}));
    return rows;
}

} // namespace

class TestCalcServer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyLineAndFinish_data();
    void everyLineAndFinish();
    void customBatchOverTheServer();
    void failuresLeaveTheFormula_data();
    void failuresLeaveTheFormula();

private:
    bool logIn(Session &session, const QString &line);
};

void TestCalcServer::initTestCase() {
    QVERIFY2(!testsupport::standinSocket().isEmpty(), "the stand-in fixture did not run");
}

// Returns a bool rather than using QVERIFY, which would leave only this helper and let the test go
// on; callers wrap the call in QVERIFY instead. An empty series list counts as a failure, which
// keeps the index 0 below in range.
bool TestCalcServer::logIn(Session &session, const QString &line) {
    if (!session::login::run(session, {testsupport::standinSocket(), QStringLiteral("adjust")},
                             QStringLiteral("LINE") + line, QStringLiteral("pw") + line))
        return false;
    if (!session::series::load(session) || session.tempSecondary.empty())
        return false;
    session.currentSeries = 0;
    session.sno = session.tempSecondary[0].sno;
    session.run.rname = QString(10, QLatin1Char(' '));
    // Starting from 0 lets the later check total > 0 show that the program wrote a total.
    session.run.total = 0;
    return true;
}

void TestCalcServer::everyLineAndFinish_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("sm");
    // For lines 01 to 03 the main resin amount the stand-in's procedure leaves in c2.
    QTest::addColumn<double>("serverMain");
    const QList<QPair<QString, QPair<double, double>>> lines = {
        {"01", {42.5, 40.25}}, {"02", {45, 41.5}}, {"03", {40, 37.75}}, {"04", {0, 0}},
        {"05", {0, 0}},        {"06", {0, 0}},     {"07", {0, 0}},      {"08", {0, 0}},
        {"09", {0, 0}},        {"10", {0, 0}},     {"21", {0, 0}}};
    for (const auto &[line, main] : lines) {
        QTest::addRow("%s Solid", qPrintable(line)) << line << 1 << main.first;
        QTest::addRow("%s Metallic", qPrintable(line)) << line << 2 << main.second;
    }
}

void TestCalcServer::everyLineAndFinish() {
    QFETCH(QString, line);
    QFETCH(int, sm);
    QFETCH(double, serverMain);
    Session session;
    QVERIFY(logIn(session, line));
    const Program program = calc::programFor(line, sm);
    QVERIFY(program);
    session.temp99 = demoFormula(line, sm);
    const ProgramOutcome outcome = program(session, {1, 1, 0});
    QVERIFY2(outcome.ok, qPrintable(outcome.message));
    QVERIFY2(outcome.message.isEmpty(), qPrintable(outcome.message));

    const bool line21 = line == QLatin1String("21");
    const FormulaResults &r = session.run.results;
    const double main = sm == 1 ? r.nar : r.nka;
    int adjusted = 0;
    for (const FormulaRow &row : session.temp99) {
        const double q = line21 ? row.output2 : row.output;
        QVERIFY(std::isfinite(q));
        if (q != 0)
            ++adjusted;
        QVERIFY(row.rem == QLatin1String("*") || row.rem == QLatin1String(" "));
        if (!line21 && row.category == (sm == 1 ? "AR" : "KA"))
            QCOMPARE(row.output, main);
    }
    // The demo formula has 8 rows for Solid and 10 for Metallic, some typed as 0, so five is a
    // lower bound that leaves room for rows that end at 0.
    QVERIFY(adjusted >= 5);
    QVERIFY(session.run.total > 0);
    QVERIFY(main > 0);
    if (serverMain != 0)
        QCOMPARE(main, serverMain);
    if (line21) {
        QCOMPARE(*session.sno, QStringLiteral("21A1"));
        QCOMPARE(session.run.puhd, 3.0);
        QVERIFY(session.run.puhdin >= 1 && session.run.puhdin <= 3);
    }
}

void TestCalcServer::customBatchOverTheServer() {
    Session session;
    QVERIFY(logIn(session, QStringLiteral("04")));
    session.temp99 = demoFormula(QStringLiteral("04"), 2);
    // The third value, 10, is the batch that the outputs of all rows have to add up to; the
    // tolerance of 0.001 below takes up small rounding differences.
    const ProgramOutcome outcome = calc::programFor(QStringLiteral("04"), 2)(session, {2, 1, 10});
    QVERIFY(outcome.ok);
    double sum = 0;
    for (const FormulaRow &row : session.temp99)
        sum += row.output;
    QVERIFY(std::fabs(sum - 10) < 0.001);
    QVERIFY(session.run.total > 10);
}

// A series the server has no coefficients or result for, and a connection
// that is gone: no formula, a message, the working formula as it was.
void TestCalcServer::failuresLeaveTheFormula_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("sm");
    QTest::addColumn<QString>("failure");
    QTest::newRow("04 unknown series") << "04" << 1 << "series";
    QTest::newRow("05 unknown series") << "05" << 2 << "series";
    QTest::newRow("02 no c2 row") << "02" << 1 << "series";
    QTest::newRow("09 connection gone") << "09" << 2 << "connection";
    QTest::newRow("01 connection gone") << "01" << 2 << "connection";
    QTest::newRow("21 connection gone") << "21" << 1 << "connection";
}

void TestCalcServer::failuresLeaveTheFormula() {
    QFETCH(QString, line);
    QFETCH(int, sm);
    QFETCH(QString, failure);
    Session session;
    QVERIFY(logIn(session, line));
    session.temp99 = demoFormula(line, sm);
    // Gives each row an earlier result that is neither 0 nor blank, so a program that clears or
    // rewrites rows before it notices the failure is caught.
    for (FormulaRow &row : session.temp99) {
        row.output = 1.25;
        row.rem = QStringLiteral("*");
    }
    if (failure == "series")
        session.sno = QStringLiteral("NO SUCH");
    else
        session.server.disconnectAll();
    // A copy of the rows, taken after the marks are set; it also keeps ndata, for which the test
    // sets no value of its own.
    const std::vector<FormulaRow> before = session.temp99;
    const ProgramOutcome outcome = calc::programFor(line, sm)(session, {1, 1, 0});
    QVERIFY(!outcome.ok);
    QVERIFY(!outcome.message.isEmpty());
    for (size_t i = 0; i < before.size(); ++i) {
        QCOMPARE(session.temp99[i].output, before[i].output);
        QCOMPARE(session.temp99[i].ndata, before[i].ndata);
        QCOMPARE(session.temp99[i].rem, before[i].rem);
    }
}

QTEST_GUILESS_MAIN(TestCalcServer)
#include "test_calc_server.moc"

#include "TestSupport.h"
#include "data/LocalTables.h"
#include "formula/AdjustmentRun.h"
#include "formula/FormulaLoader.h"
#include "session/Login.h"
#include "session/SeriesTable.h"
#include "session/Session.h"

#include <QTemporaryDir>
#include <QtTest>

// Calculate from end to end over the stand-in: the working formula loaded for
// a demo account, quantities typed, and the line's program run through the
// server's procedures, for every line and finish.
class TestCalculateServer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyLineAndFinish_data();
    void everyLineAndFinish();

private:
    QTemporaryDir dir_;
};

void TestCalculateServer::initTestCase() {
    QVERIFY(!testsupport::standinSocket().isEmpty());
    QVERIFY(testsupport::makeWorkstation(dir_.path()));
}

void TestCalculateServer::everyLineAndFinish_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("sm");
    QTest::addColumn<int>("autoOption");
    // A matt formula: little resin, much matting agent, filler, aluminium and
    // pearl, so that the main resin has to be raised to its limit.
    QTest::addColumn<bool>("matt");
    // The mark: lines 01 to 03 take it from the server's c2 row.
    QTest::addColumn<QString>("mark");
    const QHash<QString, QString> serverMarks = {{"01 1", "*"}, {"01 2", " "}, {"02 1", " "},
                                                 {"02 2", "*"}, {"03 1", "*"}, {"03 2", " "}};
    for (const char *line : {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "21"}) {
        for (int sm : {1, 2}) {
            const QString key = QStringLiteral("%1 %2").arg(QLatin1String(line)).arg(sm);
            const char *finish = sm == 1 ? "Solid" : "Metallic";
            QTest::addRow("%s %s", line, finish)
                << QString::fromLatin1(line) << sm << 1 << false << serverMarks.value(key, " ");
            if (!serverMarks.contains(key))
                QTest::addRow("%s %s, matt", line, finish)
                    << QString::fromLatin1(line) << sm << 1 << true << "*";
        }
    }
    QTest::newRow("04 Solid, Custom 100 kg") << "04" << 1 << 2 << false << " ";
    QTest::newRow("21 Metallic, Custom 100 kg") << "21" << 2 << 2 << false << " ";
}

void TestCalculateServer::everyLineAndFinish() {
    QFETCH(QString, line);
    QFETCH(int, sm);
    QFETCH(int, autoOption);
    QFETCH(bool, matt);
    QFETCH(QString, mark);
    Session session;
    QVERIFY(session::login::run(session, {testsupport::standinSocket(), QStringLiteral("adjust")},
                                QStringLiteral("LINE") + line, QStringLiteral("pw") + line));
    QList<ServerError> errors;
    session.server.setErrorHandler([&errors](const ServerError &e) { errors << e; });
    QVERIFY(session::series::load(session));
    const QString sno = session.tempSecondary.at(0).sno;
    QVERIFY(formula::load(session, LocalTables(dir_.path()), line, sno, sm));
    QVERIFY(session.temp99.size() > 10);

    // A plausible formula: the resins a technician types, the special
    // solvent, and one of each kind of material and paste.
    QSet<QString> typedCategories;
    const QStringList mattCategories = {"MATTING AGENT", "FILLER", "ALUMINUM PASTE", "PEARL"};
    for (FormulaRow &row : session.temp99) {
        const bool additive = mattCategories.contains(row.category);
        const bool hiddenMainResin =
            line == QLatin1String("21") && (row.category.startsWith(QLatin1String("AR")) ||
                                            row.category.startsWith(QLatin1String("KA")));
        if (row.category.size() == 2 && !row.category.startsWith(QLatin1String("PA"))) {
            if (!hiddenMainResin)
                row.data = matt ? 10 : 30;
        } else if (row.category == QLatin1String("W")) {
            row.data = 5;
        } else if (!typedCategories.contains(row.category)) {
            typedCategories.insert(row.category);
            row.data =
                row.category.startsWith(QLatin1String("PA")) ? 4 : (matt && additive ? 10 : 2);
        }
    }

    formula::RunInput in;
    in.mno = line;
    in.sno = sno;
    in.sm = sm;
    in.autoOption = autoOption;
    in.unit = 1;
    in.unitvalue = 100;
    in.formula = QStringLiteral("Demo");
    const ProgramOutcome outcome = formula::adjustCompute(session, in);
    QVERIFY2(outcome.ok, qPrintable(outcome.message));
    QVERIFY2(errors.isEmpty(), qPrintable(errors.value(0).detail));

    double adjustedSum = 0;
    int adjustedRows = 0;
    for (const PrintRow &p : session.print) {
        QVERIFY(std::isfinite(p.data) && std::isfinite(p.amount));
        QCOMPARE(p.rem, mark);
        if (p.n == 3) {
            // What the demo shows a technician is a formula that can be mixed.
            QVERIFY2(p.data >= 0, qPrintable(p.code));
            ++adjustedRows;
            adjustedSum += p.data;
        }
    }
    QVERIFY(adjustedRows > 0);
    QVERIFY(adjustedSum > 0);
    if (autoOption == 2)
        QVERIFY2(std::abs(adjustedSum - 100) < 0.01, qPrintable(QString::number(adjustedSum)));
}

QTEST_GUILESS_MAIN(TestCalculateServer)
#include "test_calculate_server.moc"

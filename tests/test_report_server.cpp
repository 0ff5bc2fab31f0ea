/*
 * Runs the path from login to printed report once per data row and checks the text of the
 * resulting PDF. A row supplies the account, the report choice and the strings to expect. One
 * Session carries the state through login, series loading, formula loading and adjustment, in that
 * order, and the report screen is then opened on it. A hook captures the report document, which is
 * written to a PDF and searched for the row's strings and for values read back from the session.
 */
#include "Screens.h"
#include "TestSupport.h"
#include "base/Numeric.h"
#include "data/LocalTables.h"
#include "formula/AdjustmentRun.h"
#include "formula/FormulaLoader.h"
#include "formula/ReportScreen.h"
#include "frame/ScreenRegistry.h"
#include "frame/Translation.h"
#include "report/ReportOutput.h"
#include "report/ReportPainter.h"
#include "session/Login.h"
#include "session/SeriesTable.h"
#include "session/Session.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <optional>

// The report of a real calculation: a demo account logs in, types a formula,
// Calculate adjusts it over the stand-in, and the report screen, opened by
// name as the input screen opens it, prints it.
class TestReportServer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void adjustedFormula_data();
    void adjustedFormula();

private:
    // Set up once by initTestCase and then read by each data row through LocalTables.
    QTemporaryDir dir_;
};

void TestReportServer::initTestCase() {
    // Pins the locale that default-constructed QLocale objects use, so the machine's regional
    // settings cannot change number formats through them.
    QLocale::setDefault(QLocale::c());
    QVERIFY(!testsupport::standinSocket().isEmpty());
    QVERIFY(testsupport::makeWorkstation(dir_.path()));
}

// Qt Test calls this after every data row, including a failed one. The hook holds a reference to a
// local of adjustedFormula, so it must not outlive that row, and the next row must not inherit the
// language.
void TestReportServer::cleanup() {
    report::setHook({});
    translation::apply(false);
}

// The choice decides which layout is expected: LINE04 with 1 gives report_en, with 2 chk04_en.
void TestReportServer::adjustedFormula_data() {
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("English formula")
        << "LINE04"
        << "pw04" << 1 << "report_en"
        << QStringList{"Formula Report", "Inputted formula", "Adjusted formula", "Total"};
    QTest::newRow("Chinese formula")
        << "LINE04CN"
        << "pw04cn" << 1 << "report_ch"
        << QStringList{QString::fromUtf8("配方报表"), QString::fromUtf8("请核对您所输入的配方"),
                       QString::fromUtf8("请调配系统修正后配方"), QString::fromUtf8("合计")};
    QTest::newRow("PU check") << "LINE04"
                              << "pw04" << 2 << "chk04_en"
                              << QStringList{"(4200/56100)*[", " x X", "X = "};
    QTest::newRow("Chinese PU check") << "LINE04CN"
                                      << "pw04cn" << 2 << "chk04_ch"
                                      << QStringList{QString::fromUtf8("当量验算 (PU)"),
                                                     QString::fromUtf8("计算式"), "(4200/56100)*["};
    QTest::newRow("EP check") << "LINE06"
                              << "pw06" << 2 << "chk06_en"
                              << QStringList{"The Curing agent dosage of",
                                             "EP paint:EP Curing agent="};
}

void TestReportServer::adjustedFormula() {
    QFETCH(QString, account);
    QFETCH(QString, password);
    QFETCH(int, choice);
    QFETCH(QString, layout);
    QFETCH(QStringList, titles);

    Session session;
    QVERIFY(session::login::run(session, {testsupport::standinSocket(), QStringLiteral("adjust")},
                                account, password));
    // The language is known only after login and has to be applied before the screen opens.
    QVERIFY(translation::apply(session.chinese()));
    QVERIFY(session::series::load(session));
    const QString sno = session.tempSecondary.at(0).sno;
    QVERIFY(formula::load(session, LocalTables(dir_.path()), session.line(), sno, 1));

    // The technician's formula: the resins, the special solvent, one pigment.
    bool pigment = false;
    // Categories "AB", "W", "C", "D" would get 30, 5, 2 and no change: the flag lets only the
    // first remaining row take the 2. Rows starting with "PA" match no branch and keep their
    // loaded data.
    for (FormulaRow &row : session.temp99) {
        if (row.category.size() == 2 && !row.category.startsWith(QLatin1String("PA")))
            row.data = 30;
        else if (row.category == QLatin1String("W"))
            row.data = 5;
        else if (!pigment && !row.category.startsWith(QLatin1String("PA"))) {
            pigment = true;
            row.data = 2;
        }
    }
    formula::RunInput in;
    in.mno = session.line();
    in.sno = sno;
    in.sm = 1;
    in.autoOption = 1;
    in.unit = 1;
    in.unitvalue = 100;
    in.formula = QStringLiteral("Grey topcoat");
    const ProgramOutcome outcome = formula::adjustCompute(session, in);
    QVERIFY2(outcome.ok, qPrintable(outcome.message));

    ScreenRegistry screens;
    registerScreens(screens, session);
    // Stays empty until the hook runs, so a report that never arrives is told apart from a wrong
    // one.
    std::optional<report::Document> shown;
    report::setHook([&shown](const report::Document &doc) { shown = doc; });
    bool pressed = false;
    // Queued before open() because the modal screen runs its own event loop, and only there can
    // the timer fire. If the active modal widget is not a ReportScreen, pressed stays false and
    // the check after open() fails.
    QTimer::singleShot(0, [&pressed, choice] {
        auto *screen = qobject_cast<ReportScreen *>(QApplication::activeModalWidget());
        if (!screen)
            return;
        // Widgets are looked up by object name, and the option must be set before REPORT is
        // clicked.
        screen->findChild<QRadioButton *>(choice == 1 ? "Option1" : "Option2")->setChecked(true);
        screen->findChild<QPushButton *>("REPORT")->click();
        screen->findChild<QPushButton *>("Command1")->click();
        pressed = true;
    });
    screens.open("report", nullptr, QVariantList{session.line(), 1, in.formula});
    QVERIFY(pressed);
    QVERIFY(shown);
    QCOMPARE(shown->name, layout);

    QTemporaryDir out;
    const QString pdf = out.filePath("report.pdf");
    QVERIFY(report::writePdf(*shown, pdf));
    const QString text = testsupport::pdfText(pdf);
    QStringList expected = titles;
    expected << in.formula;
    if (choice == 1) {
        // Every printed row with its code, quantity and amount, typed and
        // adjusted; the adjusted resin carries its mark.
        QVERIFY(session.print.size() > 3);
        // Expected values come from the session's own rows, so the test compares the print with
        // the calculation, not with fixed figures. Trimming drops padding that the PDF text need
        // not reproduce.
        for (const PrintRow &p : session.print)
            expected << p.code.trimmed() << num::fixed(p.data, 14, 4).trimmed()
                     << num::fixed(p.amount, 14, 4).trimmed();
        expected << session.series()->sname.trimmed();
    } else {
        // Rows with zero output are not expected in the check layouts.
        for (const FormulaRow &row : session.temp99)
            if (row.output != 0)
                expected << row.code.trimmed();
        expected << session.series()->hCode.trimmed();
    }
    // A substring search proves presence only, not position, order or count.
    for (const QString &e : expected)
        QVERIFY2(text.contains(e), qPrintable(e + " missing in:\n" + text));
}

QTEST_MAIN(TestReportServer)
#include "test_report_server.moc"

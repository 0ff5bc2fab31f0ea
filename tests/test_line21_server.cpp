/*
 * Takes one formula from calculation to the mixing reports against a running server and checks
 * what the screens show and the reports contain. A modal screen holds up the click that opened it,
 * so each step first queues the actions for the next screen and then clicks. Hooks installed once
 * gather reports and message texts into members, which the test reads after the screens have
 * closed and which are emptied after each data row. The chooser outlives the input screen and
 * starts both branches, the weight report and the volume flow.
 */
#include "Screens.h"
#include "TestSupport.h"
#include "data/LocalTables.h"
#include "formula/EntryModel.h"
#include "formula/InputScreen.h"
#include "frame/MessageDialogs.h"
#include "frame/NumberBox.h"
#include "frame/ScreenRegistry.h"
#include "line21/ChooserScreen.h"
#include "line21/MixThinnerScreen.h"
#include "report/ReportOutput.h"
#include "session/Login.h"
#include "session/SeriesTable.h"
#include "session/Session.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Acts on the next screen that a handler opens modally, once it is shown.
void onNextScreen(std::function<void(QWidget *)> act) {
    // The zero timer fires in the event loop of the modal screen, so this must be called before
    // the click that opens it. The lambda copies act because this function returns first. With no
    // modal widget active, act is skipped and the results it would fill keep their initial values.
    QTimer::singleShot(0, [act] {
        if (QWidget *w = QApplication::activeModalWidget())
            act(w);
    });
}

// Matches both type and object name at any depth. A miss gives null and a warning, so callers that
// chain straight on rely on the widget being there.
template <typename T> T *child(QWidget *w, const char *name) {
    T *c = w ? w->findChild<T *>(name) : nullptr;
    if (!c)
        qWarning("no %s in %s", name, w ? qPrintable(w->objectName()) : "nothing");
    return c;
}

void click(QWidget *w, const char *name) {
    if (auto *b = child<QAbstractButton>(w, name))
        b->click();
}

QString text(QWidget *w, const char *name) {
    auto *l = child<QLabel>(w, name);
    return l ? l->text() : QString();
}

// The two tests differ in case handling: "1:inf" fails and "Info" passes, while both "nan" and
// "NaN" fail.
bool showsNoInfinity(const QString &t) {
    return !t.contains("inf", Qt::CaseSensitive) && !t.contains("nan", Qt::CaseInsensitive);
}

} // namespace

// A line-21 formula from the input screen over the stand-in, as a technician
// goes on with it: Calculate, the chooser (still there after the input screen
// has closed), the weight report of both kinds, then the equivalent balance,
// the volume ratio, the specific gravities, the thinner and both mixing
// reports.
class TestLine21Server : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void calculateToThinner_data();
    void calculateToThinner();

private:
    QTemporaryDir dir_;
    QString folder_;
    // Kept in order of arrival, so the index tells the source: 0 and 1 come from the weight
    // report, 2 and 3 from the volume flow.
    std::vector<report::Document> reports_;
    QStringList messages_;
    testsupport::ModalWatchdog watchdog_;
};

void TestLine21Server::initTestCase() {
    QLocale::setDefault(QLocale::c());
    QVERIFY2(!testsupport::standinSocket().isEmpty(), "the stand-in fixture did not run");
    folder_ = dir_.filePath("ws");
    QVERIFY(testsupport::makeWorkstation(folder_));
    report::setHook([this](const report::Document &d) { reports_.push_back(d); });
    // Records the label text, or the dialog's object name when it has no Label1, and answers 1,
    // the value of QDialog::Accepted.
    messages::setHook([this](QDialog *d) {
        auto *label = d->findChild<QLabel *>("Label1");
        messages_ << (label ? label->text() : d->objectName());
        return 1;
    });
}

// Runs even after a row that failed halfway, so a chooser left open there does not upset the next
// row's check for exactly one.
void TestLine21Server::cleanup() {
    ChooserScreen::closeAll();
    reports_.clear();
    messages_.clear();
}

// An empty product name must appear on screens and reports as "PU paint", while the session still
// hands over the empty name.
void TestLine21Server::calculateToThinner_data() {
    QTest::addColumn<int>("sm");
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("shownProduct");
    QTest::newRow("Solid") << 1 << "Topcoat 7"
                           << "Topcoat 7";
    QTest::newRow("Metallic, no product name") << 2 << ""
                                               << "PU paint";
}

void TestLine21Server::calculateToThinner() {
    QFETCH(int, sm);
    QFETCH(QString, product);
    QFETCH(QString, shownProduct);
    Session s;
    QVERIFY(session::login::run(s, {testsupport::standinSocket(), "adjust"}, "LINE21", "pw21"));
    QList<ServerError> errors;
    s.server.setErrorHandler([&errors](const ServerError &e) { errors << e; });
    QVERIFY(session::series::load(s));
    QVERIFY(!s.tempSecondary.empty());
    // A copy, so the expected series stays fixed when currentSeries moves on below.
    const SeriesRow formulaSeries = s.tempSecondary.front();
    s.currentSeries = 0;
    ScreenRegistry screens;
    registerScreens(screens, s);

    QWidget main;
    main.show();
    {
        InputScreen input(s, screens, LocalTables(folder_), "21", formulaSeries.sno, sm, &main);
        // Queued before run(), so it fires once the input screen's event loop is turning; the
        // CmdExit click ends that loop.
        QTimer::singleShot(0, [&] {
            for (const char *name : {"Grid1", "Grid2", "Grid4"}) {
                auto *grid = input.findChild<QTableView *>(name);
                QAbstractItemModel *m = grid ? grid->model() : nullptr;
                // Grid1 gets a quantity in every row, the other two just in their first. With
                // three rows in Grid1 that makes 20, 20, 20, then 20 for Grid2 and 4 for Grid4.
                const int rows = !m ? 0 : (QByteArray(name) == "Grid1" ? m->rowCount() : 1);
                for (int r = 0; r < rows; ++r)
                    m->setData(m->index(r, EntryModel::Quantity),
                               QByteArray(name) == "Grid4" ? 4 : 20);
            }
            input.findChild<QLineEdit *>("formula")->setText(product);
            click(&input, "CmdCalculate");
            click(&input, "CmdExit");
        });
        input.run();
    }
    QCOMPARE(messages_, QStringList());
    QCOMPARE(ChooserScreen::openChoosers().size(), 1);
    // A QPointer turns null when the chooser is deleted, which the last check waits for.
    QPointer<ChooserScreen> chooser = ChooserScreen::openChoosers().front();
    QVERIFY(chooser->isVisible());
    QVERIFY(s.run.puhdin > 0);

    // Another series picked on the main screen meanwhile: the chooser goes on
    // with the formula's own series.
    if (s.tempSecondary.size() > 1)
        s.currentSeries = 1;

    // The weight report, both kinds.
    chooser->findChild<QRadioButton *>("Option1")->click();
    QCOMPARE(chooser->findChild<QPushButton *>("next")->text(), QStringLiteral("Report"));
    // REPORT is clicked once per kind, with Option2 chosen in between, which gives the two
    // documents checked below.
    onNextScreen([](QWidget *w) {
        QCOMPARE(w->objectName(), QStringLiteral("report21"));
        click(w, "REPORT");
        click(w, "Option2");
        click(w, "REPORT");
        click(w, "Command1");
    });
    click(chooser, "next");
    QCOMPARE(reports_.size(), size_t(2));
    QCOMPARE(reports_[0].name, QStringLiteral("report21_en"));
    QVERIFY(reports_[0].text().contains("Adjusted formula"));
    QVERIFY(reports_[0].text().contains("The minimum integer ratio of PU paint :PU curing agent="));
    QCOMPARE(reports_[1].name, QStringLiteral("chk21_en"));
    QVERIFY(reports_[1].text().contains(formulaSeries.hName.trimmed()));

    // The volume flow.
    QString p1, verdict, explanation, original, suggest;
    // Stays at -1 if the volume screen is never reached, so the later check for more than zero
    // fails.
    int adjustedRows = -1;
    // Each level queues the next one before its own click. Texts are copied to the outer variables
    // while their screen is open, for checking afterwards.
    onNextScreen([&](QWidget *volume) {
        QCOMPARE(volume->objectName(), QStringLiteral("volume21"));
        p1 = text(volume, "p1");
        verdict = text(volume, "check");
        adjustedRows = child<QTableView>(volume, "Grid2")->model()->rowCount();
        onNextScreen([&](QWidget *gravities) {
            QCOMPARE(gravities->objectName(), QStringLiteral("mix_2_21"));
            explanation = text(gravities, "explanation");
            child<NumberBox>(gravities, "P")->setValue(1.2);
            child<NumberBox>(gravities, "H")->setValue(1.05);
            child<NumberBox>(gravities, "S")->setValue(0.9);
            child<NumberBox>(gravities, "Ha")->setValue(0.87);
            onNextScreen([&](QWidget *thinner) {
                QCOMPARE(thinner->objectName(), QStringLiteral("mix_3_21"));
                original = child<QLineEdit>(thinner, "original")->text();
                click(thinner, "R1");
                // A fifth above the original, so 10 becomes 12. The suggestion is read straight
                // after setValue, so it has to be updated within that call.
                const double raised = original.toDouble() * 1.2;
                child<NumberBox>(thinner, "new")->setValue(raised);
                suggest = child<QLineEdit>(thinner, "suggest")->text();
                click(thinner, "Report2");
                click(thinner, "exit");
            });
            click(gravities, "next");
        });
        click(volume, "VC");
        click(volume, "Command3");
    });
    chooser->findChild<QRadioButton *>("Option2")->click();
    click(chooser, "next");

    QVERIFY(chooser && chooser->isVisible());
    QVERIFY2(p1.startsWith(shownProduct + " : " + formulaSeries.hName.trimmed() + " =  1:"),
             qPrintable(p1));
    // Either verdict passes, since the balance depends on the series data; an empty or other text
    // fails.
    QVERIFY2(verdict == "Equivalent balance" || verdict == "Equivalent not balance",
             qPrintable(verdict));
    QVERIFY(adjustedRows > 0);
    QVERIFY2(explanation.startsWith("Using the weight ratio "), qPrintable(explanation));
    QVERIFY2(original.toDouble() > 0, qPrintable(original));
    QVERIFY2(suggest.toDouble() > 0, qPrintable(suggest));
    QCOMPARE(reports_.size(), size_t(4));
    QCOMPARE(reports_[2].name, QStringLiteral("mix_en_vm21"));
    QVERIFY(!reports_[2].text().contains("Suggested thinner"));
    const QString second = reports_[3].text();
    // The second mixing report must carry the same digits that the thinner screen showed.
    QVERIFY2(second.contains("Suggested thinner") && second.contains(suggest), qPrintable(second));
    QVERIFY2(second.contains("Accuracy verified."), qPrintable(second));
    QVERIFY(second.contains(shownProduct));
    for (const QString &t :
         {p1, explanation, reports_[0].text(), reports_[1].text(), reports_[2].text(), second})
        QVERIFY2(showsNoInfinity(t), qPrintable(t));
    // The product name as the user left it.
    QCOMPARE(s.handOver.publicFormula, product);
    // value(0) gives a default error when the list is empty, so building the message needs no
    // check.
    QVERIFY2(errors.isEmpty(), qPrintable(errors.value(0).detail));
    QCOMPARE(messages_, QStringList());

    ChooserScreen::closeAll();
    // Deletion may wait for the event loop, so this keeps processing events until the pointer is
    // null or the time runs out.
    QTRY_VERIFY(!chooser);
}

QTEST_MAIN(TestLine21Server)
#include "test_line21_server.moc"

#include "Rows.h"
#include "Screens.h"
#include "TestSupport.h"
#include "formula/ReportScreen.h"
#include "frame/MessageDialogs.h"
#include "frame/NumberBox.h"
#include "frame/ScreenRegistry.h"
#include "frame/Translation.h"
#include "line21/ChooserScreen.h"
#include "line21/MixGravityScreen.h"
#include "line21/MixThinnerScreen.h"
#include "line21/VolumeScreen.h"
#include "report/ReportOutput.h"
#include "report/SessionValues.h"
#include "session/Session.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <cstdlib>
#include <functional>

namespace {

// Paint A 60 at OH 150 and B 40 at OH 75, typed and adjusted alike.
std::vector<FormulaRow> twoPaints() {
    return {formulaRow({.code = "A", .data = 60, .ndata = 60, .output2 = 60, .ohvalue = 150}),
            formulaRow({.code = "B", .data = 40, .ndata = 40, .output2 = 40, .ohvalue = 75})};
}

// A line-21 session after Calculate: the OH example of the equivalent check
// (x = 0.1), the formula's series 21A1 and another series made current
// since, as when the user picked another one on the main screen.
void setUp(Session &s, double puhdin) {
    s.language = 0;
    s.mno = "21";
    s.tempSecondary = {SeriesRow{.sno = "21A1",
                                 .sname = "Series 21A1",
                                 .hCode = "H-21A1",
                                 .hName = "Hardener H",
                                 .hHdnco = 42,
                                 .hPuhd = 10,
                                 .er = 1},
                       SeriesRow{.sno = "21B1",
                                 .sname = "Series 21B1",
                                 .hCode = "H-21B1",
                                 .hName = "Other hardener",
                                 .hHdnco = 10,
                                 .hPuhd = 3,
                                 .er = 2}};
    s.currentSeries = 1;
    s.temp99 = {
        formulaRow({.code = "AR1", .category = "AR", .ohvalue = 50}),
        formulaRow({.code = "R1",
                    .data = 50,
                    .ndata = 50,
                    .category = "BS",
                    .output2 = 50,
                    .ohvalue = 112.2}),
        formulaRow({.code = "M1", .data = 50, .ndata = 50, .category = "FILLER", .output2 = 50}),
        formulaRow({.code = "M2", .category = "FILLER", .ohvalue = 80})};
    s.print = {
        printRow({.rtitle = "Inputted formula", .n = 1, .code = "R1", .data = 50, .rem = "*"})};
    s.run.puhdin = puhdin;
    s.handOver = HandOver{1, "P", "21", "21A1", "S"};
}

// Acts on the next screen that a handler opens modally, once it is shown.
void onNextScreen(std::function<void(QWidget *)> act) {
    // Call this before the click that opens the screen, since that click does not return until the
    // screen closes; the timer fires inside the screen's own event loop. If no modal widget is
    // active by then, act is silently skipped, so callers need a value that shows whether it ran.
    QTimer::singleShot(0, [act] {
        if (QWidget *w = QApplication::activeModalWidget())
            act(w);
    });
}

// Acts on the modal screen of that name once it is the active one, however
// deep the screens that open it are nested.
void whenModal(const QString &name, std::function<void(QWidget *)> act) {
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, name, act] {
        QWidget *w = QApplication::activeModalWidget();
        if (!w || w->objectName() != name)
            return;
        timer->stop();
        timer->deleteLater();
        act(w);
    });
    timer->start();
}

// Ends every modal screen, innermost first.
void closeModals() {
    while (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
        d->done(QDialog::Rejected);
}

// A click as the window system delivers it: a window that a modal screen
// blocks does not get it.
void clickWindow(QWidget *button) {
    // QPushButton::click() would call the handler directly and ignore modality. The event
    // therefore goes to the native window, with the button's centre mapped to window coordinates.
    // The window must have been shown first, or there is no windowHandle to send to.
    QWidget *window = button->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      button->mapTo(window, button->rect().center()));
}

// A missing label gives a marker text instead of a null dereference, so the comparison fails with
// the label's name in its output.
QString labelText(QWidget *w, const char *name) {
    auto *l = w->findChild<QLabel *>(name);
    return l ? l->text() : QStringLiteral("<no %1>").arg(name);
}

} // namespace

// The line-21 chooser, the weight report, the equivalent balance screen and
// the screens of the volume flow, over a session laid out by hand.
class TestLine21Screens : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void chooserCaptions_data();
    void chooserCaptions();
    void choosersReadAtTheClick();
    void closeAllEndsOpenScreens();
    void chooserStandsBesideItsScreen();
    void flowScreensModalToTheProgram_data();
    void flowScreensModalToTheProgram();
    void windowRules_data();
    void windowRules();
    void thinnerScreenOpensCentred();
    void weightReport();
    void balance_data();
    void balance();
    void balanceTexts();
    void balanceGridColumns();
    void gravityMessages_data();
    void gravityMessages();
    void thinnerScreen();
    void thinnerExitAndReadjust();
    void thinnerExitWithoutOriginalRatio();
    void checkResultsStaySessionWide();

private:
    std::vector<report::Document> reports_;
    QStringList messages_;
    testsupport::ModalWatchdog watchdog_;
};

// The C locale fixes the decimal point, which the compared texts such as "42.5000" rely on. The
// hooks are set once and hold this, which lives for the whole run.
void TestLine21Screens::initTestCase() {
    QLocale::setDefault(QLocale::c());
    report::setHook([this](const report::Document &d) { reports_.push_back(d); });
    // Each message is kept as "text | title", the form of the expected strings in
    // gravityMessages_data. A dialog without a Label1 is recorded with an empty text.
    messages::setHook([this](QDialog *d) {
        auto *label = d->findChild<QLabel *>("Label1");
        messages_ << (label ? label->text() : QString()) + " | " + d->windowTitle();
        return 1;
    });
}

// Runs before each data row too, so a row never sees the reports or messages of the row before it.
void TestLine21Screens::init() {
    reports_.clear();
    messages_.clear();
}

// Choosers are opened without an owner in the test, and the language is global state. Both are
// reset here, also after a failed check, so that a chooser left open or the Chinese texts don't
// reach the next test.
void TestLine21Screens::cleanup() {
    ChooserScreen::closeAll();
    translation::apply(false);
}

void TestLine21Screens::chooserCaptions_data() {
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QStringList>("texts"); // weight, volume, Next, Report, Exit
    QTest::newRow("English") << false
                             << QStringList{"Weight calculation", "Volume calculation", "Next",
                                            "Report", "Exit"};
    QTest::newRow("Chinese") << true
                             << QStringList{"重量计算", "体积计算", "下一步", "報表", "离开"};
}

// The language has to be applied before the chooser is opened, as the captions are checked right
// after opening.
void TestLine21Screens::chooserCaptions() {
    QFETCH(bool, chinese);
    QFETCH(QStringList, texts);
    translation::apply(chinese);
    Session s;
    ScreenRegistry screens;
    ChooserScreen *c = ChooserScreen::open(s, screens);
    QVERIFY(c->isVisible());
    QVERIFY(!c->isModal());
    QCOMPARE(c->windowTitle(), QStringLiteral("Loading........"));
    auto *weight = c->findChild<QRadioButton *>("Option1");
    auto *volume = c->findChild<QRadioButton *>("Option2");
    auto *next = c->findChild<QPushButton *>("next");
    QCOMPARE(weight->text(), texts[0]);
    QCOMPARE(volume->text(), texts[1]);
    QCOMPARE(c->findChild<QPushButton *>("exit")->text(), texts[4]);
    // "Next" on opening although the weight report is chosen; each pick sets it.
    QVERIFY(weight->isChecked());
    QCOMPARE(next->text(), texts[2]);
    weight->click();
    QCOMPARE(next->text(), texts[3]);
    volume->click();
    QCOMPARE(next->text(), texts[2]);
    weight->click();
    QCOMPARE(next->text(), texts[3]);
    // Exit closes it.
    QPointer<ChooserScreen> guard(c);
    // From here on c may dangle. The chooser can be deleted as late as a following pass of the
    // event loop, so the test watches the QPointer and retries instead of checking at once.
    c->findChild<QPushButton *>("exit")->click();
    QTRY_VERIFY(!guard);
}

// Two stub screens record the arguments they are opened with and return at once. The hand-over is
// changed between clicks on choosers that are already open, so a chooser that had copied the
// values on opening would report 1 and P again.
void TestLine21Screens::choosersReadAtTheClick() {
    Session s;
    setUp(s, 10);
    ScreenRegistry screens;
    QStringList opened;
    // The arguments arrive as line number, form number and product name, which is not the order of
    // the HandOver fields. The parent's object name shows that the chooser itself owns the report.
    screens.add("report21", [&](QWidget *parent, const QVariantList &args) {
        opened << QStringLiteral("report21 %1 %2 %3 by %4")
                      .arg(args.value(0).toString())
                      .arg(args.value(1).toInt())
                      .arg(args.value(2).toString())
                      .arg(parent ? parent->objectName() : "none");
        return QVariant();
    });
    screens.add("volume21", [&](QWidget *, const QVariantList &args) {
        opened << QStringLiteral("volume21 %1").arg(args.size());
        return QVariant();
    });
    ChooserScreen *first = ChooserScreen::open(s, screens);
    ChooserScreen *second = ChooserScreen::open(s, screens);
    QCOMPARE(ChooserScreen::openChoosers().size(), 2);
    first->findChild<QPushButton *>("next")->click();
    // A later Calculate changed the hand-over values: both choosers see them.
    s.handOver = HandOver{2, "Q", "21", "21A1", "M"};
    second->findChild<QPushButton *>("next")->click();
    first->findChild<QRadioButton *>("Option2")->click();
    first->findChild<QPushButton *>("next")->click();
    QCOMPARE(opened, (QStringList{"report21 21 1 P by choice21", "report21 21 2 Q by choice21",
                                  "volume21 0"}));
    // Going on to a report or to the volume flow leaves the chooser open, so it can be used again.
    QVERIFY(first->isVisible() && second->isVisible());
}

void TestLine21Screens::closeAllEndsOpenScreens() {
    // The program ends while one chooser waits for its weight report: the
    // report ends, the waiting Next returns and both choosers are gone.
    Session s;
    setUp(s, 10);
    ScreenRegistry screens;
    bool reportEnded = false;
    screens.add("report21", [&](QWidget *parent, const QVariantList &args) {
        ReportScreen screen(s, args.value(0).toString(), args.value(1).toInt(),
                            args.value(2).toString(), parent);
        screen.run();
        reportEnded = true;
        return QVariant();
    });
    QPointer<ChooserScreen> busy = ChooserScreen::open(s, screens);
    QPointer<ChooserScreen> idle = ChooserScreen::open(s, screens);
    QTimer::singleShot(0, [] { ChooserScreen::closeAll(); });
    busy->findChild<QPushButton *>("next")->click();
    QVERIFY(reportEnded);
    QVERIFY(!idle);
    QTRY_VERIFY(!busy);
    QVERIFY(ChooserScreen::openChoosers().isEmpty());
}

void TestLine21Screens::chooserStandsBesideItsScreen() {
    // The input screen waits, window-modal over the main window; the chooser
    // stands above it (a click on the input screen does not hide it), takes
    // clicks beside it, and stands above the main window once it has closed.
    Session s;
    setUp(s, 10);
    QWidget main;
    main.show();
    Screen input(&main);
    input.setWindowModality(Qt::WindowModal);
    ScreenRegistry screens;
    int reports = 0;
    screens.add("report21", [&](QWidget *, const QVariantList &) {
        ++reports;
        return QVariant();
    });
    QPointer<ChooserScreen> chooser;
    QWindow *above = nullptr;
    QTimer::singleShot(0, [&] {
        chooser = ChooserScreen::open(s, screens, &input);
        QVERIFY(QTest::qWaitForWindowExposed(chooser));
        above = chooser->windowHandle()->transientParent();
        clickWindow(chooser->findChild<QPushButton *>("next"));
        input.finish();
    });
    input.run();
    QVERIFY(chooser && chooser->isVisible());
    QCOMPARE(chooser->parentWidget(), nullptr);
    QCOMPARE(above, input.windowHandle());
    QCOMPARE(chooser->windowHandle()->transientParent(), main.windowHandle());
    QCOMPARE(reports, 1);
    clickWindow(chooser->findChild<QPushButton *>("next"));
    QCOMPARE(reports, 2);
}

// The weight report, the balance screen and the screens of the volume flow,
// as the program registers them, are modal to the whole program: while one
// is open neither the input screen, nor the main window, nor any chooser
// takes a click.
void TestLine21Screens::flowScreensModalToTheProgram_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("choice"); // the chooser's option
    QTest::newRow("report21") << "report21" << 1;
    QTest::newRow("volume21") << "volume21" << 2;
    QTest::newRow("mix_2_21") << "mix_2_21" << 2;
    QTest::newRow("mix_3_21") << "mix_3_21" << 2;
}

void TestLine21Screens::flowScreensModalToTheProgram() {
    QFETCH(QString, screen);
    QFETCH(int, choice);
    Session s;
    setUp(s, 4);
    s.temp99 = twoPaints();
    s.tempSecondary[0].hHdnco = 16;
    ScreenRegistry program;
    registerScreens(program, s);
    // The program's screens, counted: a second one opened shows that a
    // click got through.
    ScreenRegistry screens;
    QMap<QString, int> opened;
    for (const char *name : {"report21", "volume21"})
        screens.add(name, [&, name](QWidget *parent, const QVariantList &args) {
            if (++opened[name] > 1)
                return QVariant();
            return program.open(name, parent, args);
        });
    QWidget main;
    auto *mainButton = new QPushButton("main", &main);
    main.show();
    Screen input(&main);
    input.setObjectName("input1");
    input.setWindowModality(Qt::WindowModal);
    auto *inputButton = new QPushButton("Calculate", &input);
    int clicks = 0;
    connect(mainButton, &QPushButton::clicked, [&] { ++clicks; });
    connect(inputButton, &QPushButton::clicked, [&] { ++clicks; });
    QPointer<ChooserScreen> first, second;
    QStringList seen;

    if (screen.startsWith("mix"))
        whenModal("volume21", [](QWidget *w) { w->findChild<QPushButton *>("VC")->click(); });
    if (screen == "mix_3_21")
        whenModal("mix_2_21", [](QWidget *w) {
            const double values[] = {1.2, 1.05, 0.9, 0.87};
            int i = 0;
            for (const char *box : {"P", "H", "S", "Ha"})
                w->findChild<NumberBox *>(box)->setValue(values[i++]);
            w->findChild<QPushButton *>("next")->click();
        });
    whenModal(screen, [&](QWidget *w) {
        QVERIFY(QTest::qWaitForWindowExposed(w));
        seen << QApplication::activeModalWidget()->objectName();
        QCOMPARE(w->windowModality(), Qt::ApplicationModal);
        clickWindow(inputButton);
        clickWindow(mainButton);
        clickWindow(second->findChild<QPushButton *>("next"));
        second->findChild<QRadioButton *>("Option2")->click();
        clickWindow(second->findChild<QPushButton *>("next"));
        clickWindow(first->findChild<QPushButton *>("exit"));
        seen << QApplication::activeModalWidget()->objectName();
        closeModals();
    });
    QTimer::singleShot(0, [&] {
        first = ChooserScreen::open(s, screens, &input);
        second = ChooserScreen::open(s, screens, &input);
        QVERIFY(QTest::qWaitForWindowExposed(second));
        first->findChild<QRadioButton *>(choice == 1 ? "Option1" : "Option2")->click();
        clickWindow(first->findChild<QPushButton *>("next"));
        input.finish();
    });
    input.run();
    QCOMPARE(seen, (QStringList{screen, screen}));
    QCOMPARE(clicks, 0);
    QCOMPARE(opened.value(choice == 1 ? "report21" : "volume21"), 1);
    QCOMPARE(opened.value(choice == 1 ? "volume21" : "report21"), 0);
    QVERIFY(first && first->isVisible());
}

// Window rules of the line-21 screens: which have a title bar, and the
// caption each shows (the mix screens none).
void TestLine21Screens::windowRules_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("titleBar");
    QTest::addColumn<QString>("title"); // empty: the window shows no title
    QTest::newRow("choice21") << "choice21" << false << "Loading........";
    QTest::newRow("report21") << "report21" << true << "Report";
    QTest::newRow("volume21") << "volume21" << false << "Volume";
    QTest::newRow("mix_2_21") << "mix_2_21" << false << "";
    QTest::newRow("mix_3_21") << "mix_3_21" << false << "";
}

void TestLine21Screens::windowRules() {
    QFETCH(QString, screen);
    QFETCH(bool, titleBar);
    QFETCH(QString, title);
    Session s;
    setUp(s, 4);
    ScreenRegistry screens;
    line21::volume::Flow flow = line21::volume::start(twoPaints(), {"Hardener H", 16}, 4, "P", 1);
    std::unique_ptr<QWidget> w;
    if (screen == "choice21")
        w.reset(new ChooserScreen(s, screens));
    else if (screen == "report21")
        w.reset(new ReportScreen(s, "21", 1, "P"));
    else if (screen == "volume21")
        w.reset(new VolumeScreen(s));
    else if (screen == "mix_2_21")
        w.reset(new MixGravityScreen(s, flow, 1));
    else
        w.reset(new MixThinnerScreen(s, flow, 1, 1.2, 1.05, 0.9, 0.87));
    QCOMPARE(w->objectName(), screen);
    QCOMPARE(!w->windowFlags().testFlag(Qt::FramelessWindowHint), titleBar);
    if (title.isEmpty())
        QVERIFY2(testsupport::showsEmptyTitle(w.get()), qPrintable(w->windowTitle()));
    else
        QCOMPARE(w->windowTitle(), title);
}

// The thinner screen opens centred on the screen wherever the screen of the
// specific gravities stands, at a position the window manager is given.
void TestLine21Screens::thinnerScreenOpensCentred() {
    Session s;
    setUp(s, 4);
    line21::volume::Flow flow = line21::volume::start(twoPaints(), {"Hardener H", 16}, 4, "P", 1);
    flow.p = 1.2;
    flow.h = 1.05;
    flow.s = 0.9;
    flow.ha = 0.87;
    MixGravityScreen gravities(s, flow, 1);
    gravities.show();
    gravities.move(0, 0);
    QVERIFY(QTest::qWaitForWindowExposed(&gravities));
    QRect shown;
    bool placed = false;
    onNextScreen([&](QWidget *w) {
        QVERIFY(QTest::qWaitForWindowExposed(w));
        shown = w->geometry();
        placed = w->testAttribute(Qt::WA_Moved);
        w->findChild<QPushButton *>("RS")->click();
    });
    gravities.next();
    const QRect area = gravities.screen()->availableGeometry();
    QVERIFY(shown.isValid());
    QVERIFY2(std::abs(shown.center().x() - area.center().x()) <= 2 &&
                 std::abs(shown.center().y() - area.center().y()) <= 2,
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(shown.x())
                            .arg(shown.y())
                            .arg(shown.width())
                            .arg(shown.height())));
    QVERIFY(placed);
}

void TestLine21Screens::weightReport() {
    Session s;
    setUp(s, 10);
    // A concentration report's rows stand in Print: the report prints them.
    s.print.push_back(printRow(
        {.rtitle = "Desired concentration", .n = 5, .code = "R1", .data = 42.5, .rem = " "}));
    s.run.puhd = 0;
    ReportScreen screen(s, "21", 1, "P");
    QCOMPARE(screen.objectName(), QStringLiteral("report21"));
    QCOMPARE(screen.windowTitle(), QStringLiteral("Report"));
    auto *report = screen.findChild<QPushButton *>("REPORT");
    report->click();
    QCOMPARE(reports_.size(), size_t(1));
    QCOMPARE(reports_[0].name, QStringLiteral("report21_en"));
    QVERIFY(reports_[0].text().contains("Desired concentration"));
    QVERIFY(reports_[0].text().contains("42.5000"));
    // The formula's series, not the one made current since.
    QVERIFY(reports_[0].text().contains("Curing agent: H-21A1 Hardener H"));
    QVERIFY(reports_[0].text().contains("Series: Series 21A1 (21A1)"));
    QCOMPARE(s.run.puhd, 10.0);

    // Equivalent: every formula row checked, the main resin too, against the
    // mixing ratio as it stands; rows without quantities not listed.
    s.run.puhdin = 10.1;
    screen.findChild<QRadioButton *>("Option2")->click();
    report->click();
    report->click();
    QCOMPARE(reports_.size(), size_t(3));
    const QString text = reports_[1].name + "\n" + reports_[1].text();
    QVERIFY2(text.startsWith("chk21_en"), qPrintable(text));
    QVERIFY(text.contains("1*{(4200/56100)*[112.2*(50/100)]}"));
    QVERIFY(text.contains("X = 0.1000"));
    QVERIFY(text.contains("10.1 : 1"));
    QVERIFY(text.contains("Series: Series 21A1 (21A1)"));
    QVERIFY(text.contains("R1") && text.contains("M1"));
    QVERIFY(!text.contains("M2") && !text.contains("AR1"));
    QCOMPARE(reports_[2].text(), reports_[1].text());
}

void TestLine21Screens::balance_data() {
    QTest::addColumn<double>("puhdin");
    QTest::addColumn<QString>("p1");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("curing"); // quantity in Grid3
    QTest::newRow("exact") << 10.0 << "P : Hardener H =  1:0.1 = 10:1"
                           << "Equivalent balance"
                           << "10.0000";
    // chk = 0.1 / 10.1 = 0.0099: in balance, the line ends in the ratio.
    QTest::newRow("chk 0.0099") << 10.1 << "P : Hardener H =  1:0.1 = 10.1:1"
                                << "Equivalent balance"
                                << "9.9010";
    // 10 against 10 / 1.01: a deviation of 0.01 (0.010000000000000009 in
    // binary) is still in balance.
    QTest::newRow("chk exactly 0.01") << 10.0 / 1.01 << "P : Hardener H =  1:0.1 = 9.901:1"
                                      << "Equivalent balance"
                                      << "10.1000";
    // chk = 0.1 / 9.9 = 0.0101: out of it, the line ends in 1 / x.
    QTest::newRow("chk 0.0101") << 9.9 << "P : Hardener H =  1:0.1 = 10:1"
                                << "Equivalent not balance"
                                << "10.1010";
    // No mixing ratio: no curing quantity, never an infinite one.
    QTest::newRow("mixing ratio 0") << 0.0 << "P : Hardener H =  1:0.1 = 10:1"
                                    << "Equivalent not balance"
                                    << "0.0000";
}

void TestLine21Screens::balance() {
    QFETCH(double, puhdin);
    Session s;
    setUp(s, puhdin);
    VolumeScreen screen(s);
    QCOMPARE(screen.windowTitle(), QStringLiteral("Volume"));
    QTEST(labelText(&screen, "p1"), "p1");
    QTEST(labelText(&screen, "check"), "verdict");
    const QAbstractItemModel *g1 = screen.findChild<QTableView *>("Grid1")->model();
    const QAbstractItemModel *g2 = screen.findChild<QTableView *>("Grid2")->model();
    const QAbstractItemModel *g3 = screen.findChild<QTableView *>("Grid3")->model();
    // The same rows in both grids; the main resin without quantities is not listed.
    QCOMPARE(g1->rowCount(), 2);
    QCOMPARE(g2->rowCount(), 2);
    QCOMPARE(g1->index(0, 0).data().toString(), QStringLiteral("R1"));
    QCOMPARE(g1->index(0, 2).data().toString(), QStringLiteral("112.2000"));
    QCOMPARE(g3->rowCount(), 1);
    QCOMPARE(g3->index(0, 0).data().toString(), QStringLiteral("H-21A1"));
    QCOMPARE(g3->index(0, 2).data().toString(), QStringLiteral("42.0000"));
    QTEST(g3->index(0, 3).data().toString(), "curing");
    QCOMPARE(g3->headerData(2, Qt::Horizontal).toString(), QStringLiteral("NCO CONTENT(%)"));
    QCOMPARE(screen.findChild<QLineEdit *>("tqty2")->text(), QStringLiteral("100.0000"));
    QCOMPARE(screen.findChild<QPlainTextEdit *>("ffvalue1")->toPlainText(),
             QStringLiteral("1*{(4200/56100)*[112.2*(50/100)]}"));
    QCOMPARE(labelText(&screen, "ffvalue2"), QStringLiteral("=42.0000 * X"));
    QCOMPARE(labelText(&screen, "ffvalue3"), QStringLiteral("X = 0.1000"));
}

void TestLine21Screens::balanceTexts() {
    Session s;
    setUp(s, 10);
    // A blank product name shows as "PU paint" and stays blank as handed over.
    s.handOver.publicFormula = "  ";
    {
        VolumeScreen screen(s);
        QCOMPARE(labelText(&screen, "pu_h_per"),
                 QStringLiteral("The minimum integer ratio of PU paint : Hardener H = 10:1"));
        QCOMPARE(labelText(&screen, "p1"), QStringLiteral("PU paint : Hardener H =  1:0.1 = 10:1"));
        QVERIFY(!screen.findChild<QLabel *>("rem")->isHidden());
        QCOMPARE(s.handOver.publicFormula, QStringLiteral("  "));
        QCOMPARE(s.run.puhd, 10.0);
    }
    // No NCO content: x is 0, the ratio by equivalents is infinite.
    s.tempSecondary[0].hHdnco = 0;
    s.print.front().rem = " ";
    translation::apply(true);
    VolumeScreen screen(s);
    QCOMPARE(labelText(&screen, "p1"), QStringLiteral("PU色漆 : Hardener H =  1:0 = INF:1"));
    QCOMPARE(labelText(&screen, "check"), QStringLiteral("当量验算不合格"));
    QCOMPARE(labelText(&screen, "pu_h_per"),
             QStringLiteral("最小重量整数比  PU色漆 : Hardener H = 10:1"));
    QCOMPARE(labelText(&screen, "Label2"), QStringLiteral("系统修正后配方"));
    QCOMPARE(screen.findChild<QTableView *>("Grid3")->model()->headerData(2, Qt::Horizontal),
             QStringLiteral("NCO CONTENT(%)"));
    QVERIFY(screen.findChild<QLabel *>("rem")->isHidden());
}

// The balance grids of a long formula fit their columns as Qt's own grids
// do: a code in the first thousand rows counts, one after them does not;
// Grid2's codes are those of Grid1. Numbers are right-aligned, texts
// left-aligned, and no cell can be edited.
void TestLine21Screens::balanceGridColumns() {
    Session s;
    setUp(s, 10);
    for (int i = 0; i < 1500; ++i)
        s.temp99.push_back(
            formulaRow({.code = QStringLiteral("F-%1").arg(i, 4, 10, QLatin1Char('0')),
                        .data = 1,
                        .ndata = 1,
                        .category = "FILLER",
                        .output2 = 1.25 * (i % 4),
                        .ohvalue = i % 3 ? 0 : 56.1}));
    // Grid rows 999 and 1200 (the two formula rows before them are listed).
    const QString counted = QStringLiteral("WIDE-CODE-999"),
                  past = QStringLiteral("WIDER-CODE-1200-WW");
    s.temp99[4 + 997].code = counted;
    s.temp99[4 + 1198].code = past;
    VolumeScreen screen(s);
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    for (const char *name : {"Grid1", "Grid2", "Grid3"}) {
        auto *grid = screen.findChild<QTableView *>(name);
        QVERIFY(grid);
        const QAbstractItemModel *m = grid->model();
        QTableView reference;
        reference.setFont(grid->font());
        reference.setModel(grid->model());
        reference.verticalHeader()->hide();
        reference.horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        reference.horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
        reference.resize(grid->size());
        reference.show();
        QVERIFY(QTest::qWaitForWindowExposed(&reference));
        for (int column = 0; column < m->columnCount(); ++column)
            QCOMPARE(grid->columnWidth(column), reference.columnWidth(column));
        if (m->rowCount() > 1) {
            QCOMPARE(m->index(999, 0).data().toString(), counted);
            QCOMPARE(m->index(1200, 0).data().toString(), past);
            QStyleOptionViewItem option;
            option.initFrom(grid);
            const auto textWidth = [&](int row) {
                return grid->itemDelegateForIndex(m->index(row, 0))
                    ->sizeHint(option, m->index(row, 0))
                    .width();
            };
            QVERIFY(grid->columnWidth(0) >= textWidth(999));
            QVERIFY(grid->columnWidth(0) < textWidth(1200));
        }
        for (int column = 0; column < m->columnCount(); ++column) {
            const QModelIndex cell = m->index(0, column);
            QCOMPARE(Qt::Alignment(cell.data(Qt::TextAlignmentRole).toInt()) & Qt::AlignRight,
                     column >= 2 ? Qt::AlignRight : Qt::Alignment());
            QVERIFY(!(cell.flags() & Qt::ItemIsEditable));
        }
        QCOMPARE(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(grid->currentIndex(), m->index(0, 0));
    }
}

void TestLine21Screens::gravityMessages_data() {
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QStringList>("expected");
    // The four English texts are the same, so this row proves only how many messages appear. The
    // order of the boxes is proved by the Chinese row, where each box has its own text.
    QTest::newRow("English") << false
                             << QStringList{"All feilds must be filled | Note",
                                            "All feilds must be filled | Note",
                                            "All feilds must be filled | Note",
                                            "All feilds must be filled | Note"};
    QTest::newRow("Chinese") << true
                             << QStringList{"请输入混合原料(PU色漆 )比重 | Note",
                                            "请输入混合PU固化剂比重 | Note",
                                            "请输入涂料稀释剂比重 | Note",
                                            "请输入固化剂稀释剂比重 | Note"};
}

void TestLine21Screens::gravityMessages() {
    QFETCH(bool, chinese);
    QFETCH(QStringList, expected);
    translation::apply(chinese);
    Session s;
    setUp(s, 4);
    s.temp99 = twoPaints();
    s.tempSecondary[0].hHdnco = 16;
    line21::volume::Flow flow = line21::volume::start(s.temp99, {"Hardener H", 16}, 4, "P", 1);
    MixGravityScreen screen(s, flow, 1);
    QVERIFY(labelText(&screen, "explanation")
                .contains(chinese ? "1.7809:1的情况下" : "ratio 1.7809:1 of"));
    auto *next = screen.findChild<QPushButton *>("next");
    // One message per press, in the order of the boxes, each box typed in turn;
    // a negative gravity is refused like 0.
    const char *boxes[] = {"P", "H", "S", "Ha"};
    const double values[] = {1.2, 1.05, 0.9, 0.87};
    // A gravity of 0 shows blank.
    for (const char *name : boxes)
        QVERIFY(screen.findChild<NumberBox *>(name)->text().isEmpty());
    next->click();
    for (int i = 0; i < 4; ++i) {
        screen.findChild<NumberBox *>(boxes[i])->setValue(i == 1 ? -1 : values[i]);
        if (i == 1) {
            next->click();
            screen.findChild<NumberBox *>(boxes[i])->setValue(values[i]);
        }
        if (i < 3)
            next->click();
    }
    QCOMPARE(messages_,
             (QStringList{expected[0], expected[1], expected[1], expected[2], expected[3]}));
    // All four typed: the thinner screen opens with them; its Exit ends the flow.
    double shownOriginal = -1;
    onNextScreen([&](QWidget *w) {
        if (w->objectName() == "mix_3_21") {
            shownOriginal = w->findChild<QLineEdit *>("original")->text().toDouble();
            w->findChild<QPushButton *>("exit")->click();
        }
    });
    screen.open();
    next->click();
    QCOMPARE(shownOriginal, 1.5583);
    QCOMPARE(flow.p, 1.2);
    QCOMPARE(flow.ha, 0.87);
    QVERIFY(flow.returnexit);
    QTRY_VERIFY(!screen.isVisible());
    QCOMPARE(messages_.size(), 5);
}

void TestLine21Screens::thinnerScreen() {
    Session s;
    setUp(s, 4);
    line21::volume::Flow flow = line21::volume::start(twoPaints(), {"Hardener H", 16}, 4, "P", 1);
    MixThinnerScreen screen(s, flow, 1, 1.2, 1.05, 0.9, 0.87);
    auto *newBox = screen.findChild<NumberBox *>("new");
    auto *suggest = screen.findChild<QLineEdit *>("suggest");
    auto *report2 = screen.findChild<QPushButton *>("Report2");
    QCOMPARE(screen.findChild<QLineEdit *>("original")->text(), QStringLiteral("1.5583"));
    QCOMPARE(screen.findChild<QLineEdit *>("p1qty")->text(), QStringLiteral("100.0000"));
    QCOMPARE(screen.findChild<QLineEdit *>("p2qty")->text(), QStringLiteral("25.0000"));
    QVERIFY(!report2->isEnabled());
    QCOMPARE(suggest->text(), QString());

    newBox->setValue(2);
    QCOMPARE(suggest->text(), QStringLiteral("21.2587"));
    QVERIFY(report2->isEnabled());
    report2->click();
    newBox->setValue(1.2);
    QCOMPARE(suggest->text(), QStringLiteral("6.1849"));
    report2->click();
    screen.findChild<QPushButton *>("R1")->click();
    newBox->setValue(-1);
    QCOMPARE(suggest->text(), QString());
    QVERIFY(report2->isEnabled());
    report2->click();
    newBox->setValue(0);
    QVERIFY(!report2->isEnabled());

    QCOMPARE(reports_.size(), size_t(4));
    const QString paint = reports_[0].text();
    QCOMPARE(reports_[0].name, QStringLiteral("mix_en_vm21"));
    QVERIFY2(paint.contains("Suggested thinner") && paint.contains("21.2587"), qPrintable(paint));
    QVERIFY(paint.contains("=[(100 / 1.2)+(21.2587/0.9)]:{[(100+21.2587)/2.1594]/1.05}"));
    QVERIFY(paint.contains("=1.9999 : 1"));
    QVERIFY(paint.contains("Accuracy verified."));
    QVERIFY(paint.contains("Series: Series 21A1 (21A1)"));
    QVERIFY(paint.contains("Weight Ratio of PU paint to PU curing agent"));
    const QString curing = reports_[1].text();
    QVERIFY(curing.contains("={[(25+6.1849)*1.4278]/1.2}:[(25/1.05)+(6.1849/0.87)]"));
    QVERIFY(curing.contains("Accuracy verified."));
    const QString first = reports_[2].text();
    QVERIFY(!first.contains("Suggested thinner"));
    QVERIFY(first.contains("=(100 / 1.2):[(100/1.7809)/1.05]"));
    QVERIFY(!first.contains("Accuracy verified.") && !first.contains("Error in"));
    const QString negative = reports_[3].text();
    QVERIFY(!negative.contains("Suggested thinner"));
    QVERIFY(negative.contains("Error in equivalent balance"));
    for (const report::Document &d : reports_)
        QVERIFY(!d.text().contains("nan") && !d.text().contains("inf"));
}

void TestLine21Screens::thinnerExitAndReadjust() {
    Session s;
    setUp(s, 4);
    // An original ratio of 0 (no OH value: no curing agent by equivalents)
    // with a new ratio typed: no suggestion, and Exit goes back to the
    // specific gravities; with none typed it ends the flow.
    line21::volume::Flow flow =
        line21::volume::start({formulaRow({.code = "A", .data = 60, .ndata = 60, .output2 = 60})},
                              {"Hardener H", 16}, 4, "P", 1);
    for (const auto &[typed, ends] : {std::pair{2.0, false}, std::pair{0.0, true}}) {
        MixThinnerScreen screen(s, flow, 1, 1.2, 1.05, 0.9, 0.87);
        QCOMPARE(screen.mixing().original, 0.0);
        screen.findChild<NumberBox *>("new")->setValue(typed);
        QCOMPARE(screen.findChild<QLineEdit *>("suggest")->text(), QString());
        flow.returnexit = !ends;
        screen.open();
        screen.findChild<QPushButton *>("exit")->click();
        QCOMPARE(flow.returnexit, ends);
        QVERIFY(!screen.isVisible());
    }
    // With an original ratio Exit ends the flow, whatever is typed.
    line21::volume::Flow example =
        line21::volume::start(twoPaints(), {"Hardener H", 16}, 4, "P", 1);
    for (double typed : {0.0, 2.0}) {
        MixThinnerScreen screen(s, example, 1, 1.2, 1.05, 0.9, 0.87);
        screen.findChild<NumberBox *>("new")->setValue(typed);
        example.returnexit = false;
        screen.open();
        screen.findChild<QPushButton *>("exit")->click();
        QVERIFY(example.returnexit);
    }
    flow.returnexit = false;
    MixThinnerScreen screen(s, flow, 1, 1.2, 1.05, 0.9, 0.87);
    screen.open();
    screen.findChild<QPushButton *>("RS")->click();
    QVERIFY(!flow.returnexit);
    QVERIFY(!screen.isVisible());
}

// Through the chain of screens: Exit on mix_3_21 with an original ratio of 0
// and a new ratio typed leaves mix_2_21 open with its gravities; a second
// round with nothing typed ends the flow.
void TestLine21Screens::thinnerExitWithoutOriginalRatio() {
    Session s;
    setUp(s, 4);
    line21::volume::Flow flow =
        line21::volume::start({formulaRow({.code = "A", .data = 60, .ndata = 60, .output2 = 60})},
                              {"Hardener H", 16}, 4, "P", 1);
    MixGravityScreen gravity(s, flow, 1);
    const char *boxes[] = {"P", "H", "S", "Ha"};
    const double values[] = {1.2, 1.05, 0.9, 0.87};
    for (int i = 0; i < 4; ++i)
        gravity.findChild<NumberBox *>(boxes[i])->setValue(values[i]);
    // A thinner screen that the Exit fails to close ends the test within
    // seconds instead of leaving it waiting.
    QPointer<QWidget> stuck;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, [&] {
        if (auto *w = qobject_cast<Screen *>(QApplication::activeModalWidget())) {
            stuck = w;
            w->finish();
        }
    });
    QStringList opened;
    const auto round = [&](double typed) {
        onNextScreen([&opened, typed](QWidget *w) {
            opened << w->objectName() + " " + w->findChild<QLineEdit *>("original")->text();
            w->findChild<NumberBox *>("new")->setValue(typed);
            w->findChild<QPushButton *>("exit")->click();
        });
        watchdog.start(5000);
        gravity.findChild<QPushButton *>("next")->click();
        watchdog.stop();
        QVERIFY(!stuck);
    };
    gravity.open();
    round(2);
    QVERIFY(!flow.returnexit);
    QVERIFY(gravity.isVisible());
    QCOMPARE(gravity.findChild<NumberBox *>("Ha")->value(), 0.87);
    round(0);
    QVERIFY(flow.returnexit);
    QTRY_VERIFY(!gravity.isVisible());
    QCOMPARE(opened, (QStringList{"mix_3_21 0.0000", "mix_3_21 0.0000"}));
}

// The results of the NCO/OH check outlive the screen that ran it: the
// session keeps them for every later report, so that a site's own layout
// can print them, until the next check replaces them.
void TestLine21Screens::checkResultsStaySessionWide() {
    Session s;
    setUp(s, 10);
    QVERIFY(!report::sessionValues(s).contains("hh"));
    { VolumeScreen screen(s); }
    QVERIFY(s.enq21);
    const QVariantMap after = report::sessionValues(s);
    QCOMPARE(after.value("hh").toDouble(), 4.2);
    QCOMPARE(after.value("x").toDouble(), 0.1);
    QCOMPARE(after.value("chk").toDouble(), 0.0);
    QCOMPARE(after.value("puhd_r").toDouble(), 10.0);
    QCOMPARE(after.value("ffvalue").toString(), QStringLiteral("112.2*(50/100)+"));
    QCOMPARE(after.value("ffvalue1").toString(),
             QStringLiteral("1*{(4200/56100)*[112.2*(50/100)]}"));
    QCOMPARE(after.value("ffvalue2").toString(), QStringLiteral("=42.0000 * X"));
    QCOMPARE(after.value("ffvalue3").toString(), QStringLiteral("X = 0.1000"));

    // A site's own weight report layout prints them after the screen closed.
    QTemporaryDir site;
    QVERIFY(site.isValid());
    const QString cwd = QDir::currentPath();
    QVERIFY(QDir().mkpath(site.filePath("layouts")));
    QFile layout(site.filePath("layouts/report21_en.json"));
    QVERIFY(layout.open(QIODevice::WriteOnly));
    layout.write(R"({"name": "report21_en", "title": {"fields": [
        {"x": 0, "y": 0, "w": 180, "text": "check {ffvalue1} {ffvalue3}"},
        {"x": 0, "y": 5, "w": 180, "text": "hh {hh} chk {chk|n4} against {puhd_r}"}]}})");
    layout.close();
    QVERIFY(QDir::setCurrent(site.path()));
    ReportScreen weight(s, "21", 1, "P");
    weight.findChild<QPushButton *>("REPORT")->click();
    // The weight report's own check replaces them.
    s.run.puhdin = 10.1;
    weight.findChild<QRadioButton *>("Option2")->click();
    weight.findChild<QPushButton *>("REPORT")->click();
    weight.findChild<QRadioButton *>("Option1")->click();
    weight.findChild<QPushButton *>("REPORT")->click();
    QDir::setCurrent(cwd);
    QCOMPARE(reports_.size(), size_t(3));
    const QString first = reports_[0].text();
    QVERIFY2(first.contains("check 1*{(4200/56100)*[112.2*(50/100)]} X = 0.1000"),
             qPrintable(first));
    QVERIFY2(first.contains("hh 4.2 chk 0.0000 against 10"), qPrintable(first));
    QVERIFY2(reports_[2].text().contains("hh 4.2 chk 0.0099 against 10.1"),
             qPrintable(reports_[2].text()));
    QCOMPARE(s.enq21->puhdR, 10.1);
}

// Supplies main with a QApplication and runs the slots. The .moc include after it is needed
// because the Q_OBJECT class is defined in a .cpp file; without it the class's meta-object code
// would be missing at link time.
QTEST_MAIN(TestLine21Screens)
#include "test_line21_screens.moc"

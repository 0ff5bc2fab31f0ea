/*
 * Drives the line-21 concentration screen and its equivalent-check window through their real
 * widgets. A Harness adjusts a fixture formula, opens the screen on that session and records the
 * previews, windows and message dialogs the screen asks for. Tests put values into the desired
 * boxes, then compare box texts, button states and the print rows left in the session. The later
 * tests build the window, the check rows and the report straight from the session, without the
 * Harness. The translation, the message hook and the report hook outlive a single test, so each is
 * put back afterwards.
 */
#include "Line21Fixture.h"
#include "Screens.h"
#include "TestSupport.h"
#include "concentration/ConcentrationScreen.h"
#include "concentration/EquivalentWindow.h"
#include "concentration/Line21Equivalent.h"
#include "concentration/PanelLayout.h"
#include "frame/MessageDialogs.h"
#include "frame/Numeric.h"
#include "frame/ScreenRegistry.h"
#include "frame/Translation.h"
#include "report/Layout.h"
#include "report/ReportEngine.h"
#include "report/ReportOutput.h"
#include "report/SessionValues.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace concentration;
using namespace line21fixture;

namespace {

// One recorded message dialog. The lines hold the texts of Label1 and Label2 as far as the dialog
// has them, so a one-sentence message gives a list of one entry and the comparisons cover the
// number of lines too.
struct Message {
    QString title;
    QStringList lines;
};

// density21 over a formula adjusted by the line-21 program, with the print
// preview and the equivalent-check window taken by the test.
struct Harness {
    // The screen is built on this session and on the registry below. Members are destroyed in
    // reverse order, so the screen, declared last, goes before both; keep it last.
    Fixture fx;
    ScreenRegistry registry;
    QList<QVariantList> previews;
    QList<QVariantList> windows;
    // A copy of the session's print rows taken at the moment the check window is asked for, so
    // later changes to the session don't disturb what the test compares.
    std::vector<PrintRow> printAtWindow;
    QList<Message> messages;
    std::unique_ptr<ConcentrationScreen> screen;

    // The change callback runs after the adjustment and before the screen is built. It can
    // therefore falsify adjusted results (an output2 of 0, a total of 0) that the adjustment would
    // otherwise have computed from, and the screen still opens on the changed values.
    explicit Harness(bool solid, int language = 0,
                     const std::function<void(Fixture &)> &change = {})
        : fx(solid) {
        fx.session.language = language;
        fx.adjust();
        if (change)
            change(fx);
        // Both handlers only store their arguments and return an empty QVariant, so no real
        // preview or window opens and the tests can count the calls: an empty list proves that a
        // press was refused.
        registry.add(QStringLiteral("print_preview"), [this](QWidget *, const QVariantList &a) {
            previews << a;
            return QVariant();
        });
        registry.add(QStringLiteral("density_enq21"), [this](QWidget *, const QVariantList &a) {
            windows << a;
            printAtWindow = fx.session.print;
            return QVariant();
        });
        // The hook reads the dialog's title and labels and answers 0 in its place. It captures
        // this Harness, which is why the destructor has to clear it.
        messages::setHook([this](QDialog *d) {
            Message m{d->windowTitle(), {}};
            for (int i = 1; i <= 2; ++i)
                if (auto *l = d->findChild<QLabel *>(QStringLiteral("Label%1").arg(i)))
                    m.lines << l->text();
            messages << m;
            return 0;
        });
        // The finish goes in as 1 for Solid and 2 for Metallic. The product name Walnut comes back
        // later as the fourth argument of the check window.
        screen = std::make_unique<ConcentrationScreen>(
            fx.session, registry, line21Layout(), true, std::make_unique<Line21Concentration>(),
            QVariantList{"21", "S1", "Series one", solid ? 1 : 2, "Walnut"});
    }
    ~Harness() { messages::setHook({}); }

    // Only direct children are searched because names repeat between levels: C1 is the Solid
    // container and also a panel inside C2. A recursive search for C1 could return that panel
    // instead.
    QWidget *container(const QString &name) {
        return screen->findChild<QWidget *>("containers")
            ->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
    }
    // Takes a path of container and panel, such as C2/C4. Names are case-sensitive: Solid panels
    // are c1 to c3, Metallic ones start with a capital C. A path without a slash would read past
    // the list's end.
    QWidget *panel(const QString &path) {
        const QStringList p = path.split(QLatin1Char('/'));
        return container(p[0])->findChild<QWidget *>(p[1]);
    }
    // Every panel has its own a13, a21 and so on, so the box is looked up within its panel and not
    // in the whole screen.
    QDoubleSpinBox *desired(const QString &path) {
        return panel(path)->findChild<QDoubleSpinBox *>(QStringLiteral("a13"));
    }
    QString box(const QString &path, const char *name) {
        return panel(path)->findChild<QLineEdit *>(QString::fromLatin1(name))->text();
    }
    QPushButton *button(const QString &c, const QString &name) {
        return container(c)->findChild<QPushButton *>(name);
    }
    // Focus and key events need an active window, so tests that type, tab or click with the mouse
    // call this first. Tests that set a value and call checkDesired themselves can do without it.
    bool show() {
        screen->show();
        return QTest::qWaitForWindowActive(screen.get());
    }
    void enter(const QString &path, double value, const QString &next) {
        QDoubleSpinBox *b = desired(path);
        b->setFocus();
        QApplication::processEvents();
        b->setValue(value);
        desired(next)->setFocus();
        QApplication::processEvents();
    }
};

// Gives each button's name with + for enabled and - for disabled, for example e12-, so one
// comparison covers several buttons and a failure names the wrong one.
QStringList names(const QList<QPushButton *> &buttons) {
    QStringList out;
    for (QPushButton *b : buttons)
        out << b->objectName() + (b->isEnabled() ? "+" : "-");
    return out;
}

} // namespace

class TestConcentration21Screen : public QObject {
    Q_OBJECT
private slots:
    // Number texts are typed and compared with a decimal point, as in 0.25 and 17.5000. The C
    // locale keeps that independent of the machine's settings.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void init() { translation::apply(false); }
    // Runs after a failed test as well. A failing QVERIFY or QCOMPARE returns from the test at
    // once, so resets placed at a test's end would be skipped. The report hook in particular may
    // still refer to a local list of a test that has ended.
    void cleanup() {
        translation::apply(false);
        report::setHook({});
    }
    void opening_data();
    void opening();
    void checkTable_data();
    void checkTable();
    void desiredShowsSecondResin();
    void equivalentRule();
    void finishSwitch();
    void equivalentChecksPendingEdit_data();
    void equivalentChecksPendingEdit();
    void windowChoices_data();
    void windowChoices();
    void windowChecksVariants();
    void duplicateIngredient();
    void reportSeriesRatio_data();
    void reportSeriesRatio();
    void registered();
    void opensInADesiredBox_data();
    void opensInADesiredBox();

private:
    testsupport::ModalWatchdog watchdog_;
};

void TestConcentration21Screen::opening_data() {
    QTest::addColumn<bool>("solid");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("exitCaption");
    QTest::addColumn<QString>("reportCaption");
    QTest::addColumn<QString>("equivalentCaption");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("Solid English") << true << 0 << "Exit"
                                   << "Report"
                                   << "Equivalent"
                                   << "_en.gif";
    QTest::newRow("Metallic Chinese") << false << 1 << "离开"
                                      << "列印"
                                      << "当量验算"
                                      << "_ch.gif";
}

// isVisibleTo tells whether a container would be visible once the screen is, so this test never
// has to show the window.
void TestConcentration21Screen::opening() {
    QFETCH(bool, solid);
    QFETCH(int, language);
    translation::apply(language == 1);
    Harness h(solid, language);
    const QString shown = solid ? "C1" : "C2", hidden = solid ? "C2" : "C1";
    QVERIFY(h.container(shown)->isVisibleTo(h.screen.get()));
    QVERIFY(!h.container(hidden)->isVisibleTo(h.screen.get()));
    QVERIFY(h.screen->findChild<QWidget *>("sm")->isEnabled());
    QTEST(h.screen->findChild<QPushButton *>("Command3")->text(), "exitCaption");
    QVERIFY(testsupport::showsEmptyTitle(h.screen.get()));

    // Report c11 ... and Equivalent e11 ... per panel; every Report disabled
    // at opening, every Equivalent of the shown finish enabled (each panel has
    // second resin), none of the hidden one.
    QStringList reports, equivalents;
    // Button numbers are ten times the finish's group plus the panel's place: Solid has 11 to 13,
    // Metallic 21 to 26. The fourth Metallic panel thus has c24 for Report and e24 for Equivalent.
    const int group = solid ? 1 : 2;
    const int count = solid ? 3 : 6;
    for (int i = 1; i <= count; ++i) {
        const QString n = QString::number(group * 10 + i);
        QPushButton *r = h.button(shown, "c" + n);
        QPushButton *e = h.button(shown, "e" + n);
        QVERIFY2(r && e, qPrintable(n));
        QTEST(r->text(), "reportCaption");
        QTEST(e->text(), "equivalentCaption");
        QVERIFY(!r->isEnabled());
        QVERIFY(e->isEnabled());
    }
    for (QPushButton *b : h.container(hidden)->findChildren<QPushButton *>())
        QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
    // The second-resin rows and the panel numbers.
    const QString first = shown + (solid ? "/c1" : "/C1");
    // The second resin is the base amount 10 plus half the main resin, since the resin rows total
    // 25 and 50. Solid's adjusted main resin of 15 gives 10 + 7.5 = 17.5, and the limit's 10 gives
    // 15.
    QCOMPARE(h.box(first, "a21"), solid ? QStringLiteral("17.5000") : QStringLiteral("27.5000"));
    QCOMPARE(h.box(first, "a22"), QStringLiteral("15.0000"));
    QCOMPARE(h.box(first, "a23"), QStringLiteral("0.0000"));
    QFETCH(QString, suffix);
    auto *resin = h.panel(first)->findChild<QLabel *>(solid ? "ar21" : "ka21");
    QVERIFY(resin);
    // The picture's name carries the language, as in ar21_en.gif or ka21_ch.gif. The loop below
    // holds every label with a file property to the same ending, so a picture left in the other
    // language fails.
    QCOMPARE(resin->property("file").toString(), (solid ? "ar21" : "ka21") + suffix);
    QVERIFY(!resin->pixmap().isNull());
    for (QLabel *l : h.screen->findChildren<QLabel *>())
        if (l->property("file").isValid())
            QVERIFY2(l->property("file").toString().endsWith(suffix), qPrintable(l->objectName()));
}

// The check of a desired value with its messages, in both languages.
void TestConcentration21Screen::checkTable_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<double>("after");
    // The limit itself is accepted: 0.28 passes without a message and stays, while 0.2801 in the
    // next row is refused and set back to 0.
    QTest::newRow("at the limit") << 0 << "C1/c1" << 0.28 << "" << QStringList() << 0.28;
    QTest::newRow("above the limit")
        << 0 << "C1/c1" << 0.2801 << "Warring"
        << QStringList{"The concentration inputted is", "greater than LCC 0.2800!"} << 0.0;
    QTest::newRow("negative") << 0 << "C1/c3" << -1.0 << "Warring"
                              << QStringList{"The enter value should be greater than 0!"} << 0.0;
    QTest::newRow("Chinese above the limit")
        << 1 << "C1/c2" << 1.0 << "警告"
        << QStringList{"你输入的消光粉浓度", "不可以超过最大极限消光粉浓度 0.2000!"} << 0.0;
    QTest::newRow("Chinese negative")
        << 1 << "C1/c1" << -0.5 << "警告" << QStringList{"输入值应大于0!"} << 0.0;
}

void TestConcentration21Screen::checkTable() {
    QFETCH(int, language);
    QFETCH(QString, panel);
    QFETCH(double, value);
    translation::apply(language == 1);
    Harness h(true, language);
    QDoubleSpinBox *box = h.desired(panel);
    box->setValue(value);
    // Called directly, so the check runs without the box losing focus and without an active
    // window.
    h.screen->checkDesired(box);
    QFETCH(QStringList, lines);
    // No expected lines means that the value must be taken silently; the title column is not
    // compared for such a row.
    if (lines.isEmpty()) {
        QVERIFY(h.messages.isEmpty());
    } else {
        QCOMPARE(h.messages.size(), 1);
        QTEST(h.messages[0].title, "title");
        QCOMPARE(h.messages[0].lines, lines);
    }
    QTEST(box->value(), "after");
    const QString code = panel.right(1);
    // The last character of the path is the panel's number, so C1/c2 leads to c12. Report is
    // enabled exactly when a value other than 0 is left after the check, which covers the refused
    // values too.
    QCOMPARE(h.button("C1", "c1" + code)->isEnabled(), box->value() != 0);
}

void TestConcentration21Screen::desiredShowsSecondResin() {
    Harness h(true);
    // The adjusted formula's colour concentration gives back its second
    // resin; the report prints the line-21 layout with groups 1, 3, 4, 5.
    h.desired("C1/c1")->setValue(0.25);
    h.screen->checkDesired(h.desired("C1/c1"));
    QCOMPARE(h.box("C1/c1", "a23"), QStringLiteral("17.5000"));
    QVERIFY(h.button("C1", "c11")->isEnabled());
    h.button("C1", "c11")->click();
    // Exactly one preview with one argument, the layout's name. The rows themselves don't travel
    // with the call; they are read from the session below.
    QCOMPARE(h.previews, (QList<QVariantList>{{QStringLiteral("Concentration_EN21")}}));
    QList<int> groups;
    for (const PrintRow &r : h.fx.session.print)
        if (!groups.contains(r.n))
            groups << r.n;
    QCOMPARE(groups, (QList<int>{1, 3, 4, 5}));
    QCOMPARE(h.fx.session.run.st4, QStringLiteral("Formula with desired color concentration"));
    // Back to 0: no amount, no report.
    h.desired("C1/c1")->setValue(0);
    h.screen->checkDesired(h.desired("C1/c1"));
    QCOMPARE(h.box("C1/c1", "a23"), QStringLiteral("0.0000"));
    QVERIFY(!h.button("C1", "c11")->isEnabled());
}

void TestConcentration21Screen::equivalentRule() {
    // No matting agent: the matting panel's concentrations are 0, but the
    // second resin keeps its check; without second resin it has nothing.
    const auto noMatting = [](Fixture &f) {
        // The adjustment has already run here, so the matting agent must be taken out of both its
        // results: the quantity in the batch and the print row.
        f.session.temp99[4].output2 = 0;
        std::erase_if(f.session.print, [](const PrintRow &r) { return r.code == "MA-1"; });
    };
    Harness with(true, 0, noMatting);
    QCOMPARE(with.box("C1/c2", "a11"), QStringLiteral("0.0000"));
    QCOMPARE(with.box("C1/c2", "a12"), QStringLiteral("0.0000"));
    QVERIFY(with.button("C1", "e12")->isEnabled());

    Harness without(true, 0, [&](Fixture &f) {
        noMatting(f);
        // Without second resin only e12 goes off. The other two panels still have a component of
        // their own in the formula and keep their check.
        f.session.temp99[1].output2 = 0;
    });
    QCOMPARE(names({without.button("C1", "e11"), without.button("C1", "e12"),
                    without.button("C1", "e13")}),
             (QStringList{"e11+", "e12-", "e13+"}));
    // A desired value never enables it again.
    without.desired("C1/c2")->setValue(0.1);
    without.screen->checkDesired(without.desired("C1/c2"));
    QVERIFY(!without.button("C1", "e12")->isEnabled());

    // A main resin without a total delivers nothing through the second
    // resin: a value within the limit shows the second resin's base amount
    // nbs 10, and neither prints nor checks.
    Harness noTotal(true, 0, [](Fixture &f) { f.session.temp99[0].total = 0; });
    // The limit concentration stays 0.28 because it doesn't depend on the main resin's total. Only
    // the share that the main resin adds to the second resin is gone, which leaves the base amount
    // 10.
    QCOMPARE(noTotal.box("C1/c1", "a12"), QStringLiteral("0.2800"));
    QCOMPARE(noTotal.box("C1/c1", "a22"), QStringLiteral("10.0000"));
    noTotal.desired("C1/c1")->setValue(0.25);
    noTotal.screen->checkDesired(noTotal.desired("C1/c1"));
    QVERIFY(noTotal.messages.isEmpty());
    QCOMPARE(noTotal.box("C1/c1", "a23"), QStringLiteral("10.0000"));
    QVERIFY(!noTotal.button("C1", "c11")->isEnabled());
    QVERIFY(!noTotal.button("C1", "e11")->isEnabled());
    // This call goes past the disabled button, so the screen itself has to refuse the report as
    // well.
    noTotal.screen->reportPressed(0);
    QVERIFY(noTotal.previews.isEmpty());

    // A series without a ratio divides by zero: every panel 0, nothing to
    // print or check.

    Harness zero(true, 0, [](Fixture &f) { f.session.tempSecondary[0].hPuhd = 0; });
    QCOMPARE(zero.box("C1/c1", "a11"), QStringLiteral("0.0000"));
    QCOMPARE(names({zero.button("C1", "e11"), zero.button("C1", "e12"), zero.button("C1", "e13")}),
             (QStringList{"e11-", "e12-", "e13-"}));
}

// The other finish's group shows zeros; its desired boxes take typing, and a
// value above 0 exceeds its limit of 0 and is refused with the message.
void TestConcentration21Screen::finishSwitch() {
    Harness h(true);
    auto *metallic = h.screen->findChild<QRadioButton *>("Option2");
    metallic->click();
    QVERIFY(h.container("C2")->isVisibleTo(h.screen.get()));
    QVERIFY(!h.container("C1")->isVisibleTo(h.screen.get()));
    QCOMPARE(h.box("C2/C4", "a11"), QStringLiteral("0.0000"));
    for (QPushButton *b : h.container("C2")->findChildren<QPushButton *>())
        QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
    // The typed value below is checked when the box loses focus, which needs an active window.
    QVERIFY(h.show());
    QDoubleSpinBox *box = h.desired("C2/C4");
    QVERIFY(box->isEnabled());
    box->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(box, "0.1");
    // Tab ends the edit and so starts the check. The refusal is expected once; a second message
    // for the same edit would fail the count below.
    QTest::keyClick(box, Qt::Key_Tab);
    QApplication::processEvents();
    QCOMPARE(h.messages.size(), 1);
    QCOMPARE(h.messages[0].lines,
             (QStringList{"The concentration inputted is", "greater than LAPC 0.0000!"}));
    QCOMPARE(box->value(), 0.0);
    QCOMPARE(h.box("C2/C4", "a23"), QStringLiteral("0.0000"));
    h.desired("C2/C1")->setValue(-1);
    h.screen->checkDesired(h.desired("C2/C1"));
    QCOMPARE(h.messages.size(), 2);
    QCOMPARE(h.messages[1].lines, QStringList{"The enter value should be greater than 0!"});
    QCOMPARE(h.desired("C2/C1")->value(), 0.0);
    h.screen->checkDesired(h.desired("C2/C1")); // 0 is taken without a word
    QCOMPARE(h.messages.size(), 2);
    for (QPushButton *b : h.container("C2")->findChildren<QPushButton *>())
        QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
    // Nothing of the other finish can be printed or checked.
    h.screen->equivalentPressed(0);
    h.screen->reportPressed(0);
    QVERIFY(h.windows.isEmpty());
    QVERIFY(h.previews.isEmpty());
    // Going back to the formula's own finish must bring its buttons back; the visit to the other
    // group may not leave them disabled.
    h.screen->findChild<QRadioButton *>("Option1")->click();
    QVERIFY(h.container("C1")->isVisibleTo(h.screen.get()));
    QVERIFY(h.button("C1", "e11")->isEnabled());
}

// An Equivalent click that ends an edit checks the value first, then hands the
// window the names, the product, the three concentrations and the panel code.
void TestConcentration21Screen::equivalentChecksPendingEdit_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("messages");
    QTest::addColumn<QVariantList>("args");
    QTest::addColumn<int>("ratio3");
    QTest::newRow("within the limit")
        << 0 << "0.25" << 0 << QVariantList{"OCC", "LCC", "NCC", "Walnut", 0.25, 0.28, 0.25, 11}
        << 3;
    QTest::newRow("above the limit, set back")
        << 0 << "0.3" << 1 << QVariantList{"OCC", "LCC", "NCC", "Walnut", 0.25, 0.28, 0.0, 11} << 3;
    QTest::newRow("Chinese") << 1 << "0.28" << 0 << QVariantList{"原色浓度", "最大极限色浓度",
                                                                 "新色浓度", "Walnut",
                                                                 0.25,       0.28,
                                                                 0.28,       11}
                             << 3;
}

void TestConcentration21Screen::equivalentChecksPendingEdit() {
    QFETCH(int, language);
    QFETCH(QString, typed);
    translation::apply(language == 1);
    Harness h(true, language);
    QVERIFY(h.show());
    QDoubleSpinBox *box = h.desired("C1/c1");
    box->setFocus();
    // Selecting the text first makes the typed characters replace the value shown instead of being
    // inserted into it.
    box->selectAll();
    QTest::keyClicks(box, typed);
    // The mouse press moves the focus out of the box, so the pending value is checked before the
    // button acts. With 0.3 the check refuses, the box returns to 0, and the window still opens,
    // with 0.0 as its third concentration.
    QTest::mouseClick(h.button("C1", "e11"), Qt::LeftButton);
    // QTRY_COMPARE keeps processing events until the window has been asked for or the wait runs
    // out, so the test doesn't depend on the press being handled at once.
    QTRY_COMPARE(h.windows.size(), 1);
    QTEST(int(h.messages.size()), "messages");
    QTEST(h.windows[0], "args");
    // The rows of all three variants without titles but their ratio lines.
    QList<int> groups;
    for (const PrintRow &r : h.printAtWindow) {
        if (!groups.contains(r.n))
            groups << r.n;
        // Group 1 has no title at all. The others keep only the ratio line, which starts with the
        // carriage return, character 13, that otherwise parts it from the title.
        if (r.n == 1)
            QCOMPARE(r.rtitle, QString());
        else
            QVERIFY(r.rtitle.startsWith(QChar(13)));
    }
    QCOMPARE(groups, (QList<int>{1, 3, 4, 5}));
    // Also 3 for the refused value: at no main resin the solvent is 20 of a paint of 70, 4 x 20 /
    // 70 = 1.14 holds one whole curing-agent amount, and 4 - 1 = 3.
    QTEST(int(h.fx.session.run.ppp3), "ratio3");
    QCOMPARE(h.fx.session.run.st1, QString());
}

void TestConcentration21Screen::windowChoices_data() {
    QTest::addColumn<QVariantList>("concentrations");
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("printer");
    // The state has one sign for each of o1, o2 and o3. A concentration of 0 disables its choice,
    // and the first enabled one is selected. With none enabled o1 stays selected, but printing is
    // off.
    QTest::newRow("all three") << QVariantList{0.25, 0.28, 0.26} << "+++" << 1 << true;
    QTest::newRow("no desired value") << QVariantList{0.25, 0.28, 0.0} << "++-" << 1 << true;
    // An original of 0 cannot be checked: the limit is selected instead.
    QTest::newRow("original 0") << QVariantList{0.0, 0.28, 0.0} << "-+-" << 2 << true;
    QTest::newRow("only desired") << QVariantList{0.0, 0.0, 0.1} << "--+" << 3 << true;
    QTest::newRow("nothing") << QVariantList{0.0, 0.0, 0.0} << "---" << 1 << false;
}

void TestConcentration21Screen::windowChoices() {
    QFETCH(QVariantList, concentrations);
    Session session;
    // The same eight arguments in the same order as the screen passes them: three names, the
    // product, three concentrations and the panel code.
    EquivalentWindow w(session, QVariantList{"OCC", "LCC", "NCC", "Walnut"} + concentrations +
                                    QVariantList{11});
    QString state;
    for (const char *o : {"o1", "o2", "o3"})
        state += w.findChild<QRadioButton *>(o)->isEnabled() ? "+" : "-";
    QTEST(state, "state");
    QCOMPARE(w.findChild<QRadioButton *>("o2")->text(), QStringLiteral("LCC"));
    QFETCH(int, selected);
    QVERIFY(w.findChild<QRadioButton *>("o" + QString::number(selected))->isChecked());
    QTEST(w.findChild<QPushButton *>("printer")->isEnabled(), "printer");
    QVERIFY(w.findChild<QPushButton *>("Command1")->isEnabled());
    QVERIFY(w.findChild<QWidget *>("choice"));
    QVERIFY(testsupport::showsEmptyTitle(&w));
}

// Two checks in one window, each of its own variant: the main resin is never
// listed, each variant's quantities and ratio are the ones checked, and the
// last run leaves its ratio in puhdin.
void TestConcentration21Screen::windowChecksVariants() {
    Fixture fx(true);
    // The OH values are set so that the second resin and the pigment each leave a term of their
    // own in the printed check, compared at the end.
    fx.session.temp99[3].ohvalue = 100; // pigment
    fx.session.temp99[1].ohvalue = 50;  // second resin
    fx.adjust();
    Line21Concentration m = fx.open();
    m.equivalentRows(fx.session, Additive::Colour, 30);
    // Every variant of this formula has the ratio 3: give the desired one
    // another, to tell which one the check took.
    QCOMPARE(fx.session.run.ppp3, 3.0);
    // Has to come after equivalentRows, which writes the ratios, and before the check that reads
    // them.
    fx.session.run.ppp3 = 2;
    QList<report::Document> docs;
    report::setHook([&docs](const report::Document &d) { docs << d; });
    EquivalentWindow w(fx.session,
                       QVariantList{"OCC", "LCC", "NCC", "Walnut", 0.25, 0.28, 0.3, 11});
    w.findChild<QRadioButton *>("o3")->click();
    w.check();
    // The run is started once by calling check() and once through the printer button. Each must
    // leave the ratio of the variant selected at that time: the altered 2 first, then the limit's
    // own.
    QCOMPARE(fx.session.run.puhdin, 2.0);
    w.findChild<QRadioButton *>("o2")->click();
    w.findChild<QPushButton *>("printer")->click();
    QCOMPARE(fx.session.run.puhdin, fx.session.run.ppp2);
    QCOMPARE(docs.size(), 2);
    QCOMPARE(docs[0].name, QStringLiteral("chk21_en"));
    const QString limit = docs[1].text();
    QVERIFY(!limit.contains(QStringLiteral("R1 name")));
    QVERIFY(limit.contains(QStringLiteral("R2 name")));
    // The limit variant's second resin 15 in a paint of 60 (special solvent
    // trimmed to 5): its OH terms.
    QVERIFY2(limit.contains(QStringLiteral("1*{(4200/56100)*[50*(15/60)+100*(20/60)]}")),
             qPrintable(limit));
    // Variant 2 reads the print rows of group 4. The result has one row for each ingredient except
    // the main resin, with quantity 0 where the group has no row.
    const std::vector<enq21::Row> enq = line21::enqFor(fx.session.temp99, fx.session.print, 2);
    QCOMPARE(enq.size(), fx.session.temp99.size() - 1);
    QCOMPARE(enq.back().output2, 0.0); // PG-2 is in no variant
}

void TestConcentration21Screen::duplicateIngredient() {
    // The same pigment listed twice (two categories): each row of the variant
    // keeps its own quantity.
    std::vector<FormulaRow> temp99(3);
    temp99[0].code = "AR-1";
    temp99[0].category = "AR";
    temp99[1].code = "PG-1";
    temp99[1].category = "PIGMENT";
    temp99[2].code = "PG-1";
    temp99[2].category = "FILLER";
    std::vector<PrintRow> print(2);
    for (int i : {0, 1}) {
        print[i].n = 4;
        print[i].code = "PG-1";
        print[i].data = 10.0 + i;
        // The source is the row's index in temp99, and index 0 is the resin, so the two pigments
        // are 1 and 2. Matched by code alone, both would find the same print row and get the same
        // quantity.
        print[i].source = i + 1;
    }
    const std::vector<enq21::Row> enq = line21::enqFor(temp99, print, 2);
    QCOMPARE(enq.size(), size_t(2));
    QCOMPARE(enq[0].output2, 10.0);
    QCOMPARE(enq[1].output2, 11.0);
}

// The series ratio in the report's head is written as the short number text,
// as on the weight report: 2.5, not 3.
void TestConcentration21Screen::reportSeriesRatio_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("text");
    QTest::newRow("English") << 0 << "Series PU paint : curing agent = 2.5:1";
    QTest::newRow("Chinese") << 1 << QStringLiteral("系列PU色漆:PU硬化剂 = 2.5:1");
}

void TestConcentration21Screen::reportSeriesRatio() {
    QFETCH(int, language);
    QFETCH(QString, text);
    Fixture fx(true, 2.5);
    // Only the session's language changes here while init() has left the translation in English,
    // so the Chinese head has to follow the session.
    fx.session.language = language;
    fx.adjust();
    QCOMPARE(fx.session.run.puhd, 2.5);
    const Line21Concentration m = fx.open();
    m.report(fx.session, Additive::Colour, 10, 0);
    const QString name = m.layout(fx.session);
    QString error;
    const std::optional<report::Layout> layout = report::Layout::load(name, &error);
    // Stops the test with the loader's message if the layout is missing, before the empty optional
    // would be dereferenced below.
    QVERIFY2(layout, qPrintable(error));
    const report::Document doc = report::render(
        *layout, {report::rowsOf(fx.session.print), report::sessionValues(fx.session)});
    // The head may wrap the line: compare without line ends.
    const QString printed = doc.text().replace(QLatin1Char('\n'), QLatin1Char(' '));
    QVERIFY2(printed.contains(text), qPrintable(printed));
}

void TestConcentration21Screen::registered() {
    Session session;
    ScreenRegistry registry;
    // The Harness puts its own handlers under the names it needs, so it can't show whether the
    // program registers the real screens. This test does, for both line-21 names.
    registerScreens(registry, session);
    QVERIFY(registry.has(QStringLiteral("density21")));
    QVERIFY(registry.has(QStringLiteral("density_enq21")));
}

// The screen opens in the first desired box of the formula's finish, as the
// screens of lines 04 to 10 do: a value typed at once is taken.
void TestConcentration21Screen::opensInADesiredBox_data() {
    QTest::addColumn<bool>("solid");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("amount"); // a23 for 0.25, the original colour
    QTest::newRow("Solid") << true << "C1/c1"
                           << "17.5000";
    QTest::newRow("Metallic") << false << "C2/C1"
                              << "27.5000";
}

void TestConcentration21Screen::opensInADesiredBox() {
    QFETCH(bool, solid);
    QFETCH(QString, panel);
    Harness h(solid);
    QVERIFY(h.show());
    // Metallic must open in C2/C1, not in the hidden Solid group's first box.
    QCOMPARE(QApplication::focusWidget(), h.desired(panel));
    // Typed with no click and no selection beforehand: the focus given at opening must be enough
    // for the box to take 0.25 as its whole value.
    QTest::keyClicks(QApplication::focusWidget(), "0.25");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QApplication::processEvents();
    QCOMPARE(h.desired(panel)->value(), 0.25);
    QTEST(h.box(panel, "a23"), "amount");
}

QTEST_MAIN(TestConcentration21Screen)
#include "test_concentration21_screen.moc"

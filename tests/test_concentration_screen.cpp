/*
 * Drives a ConcentrationScreen through its widgets and checks what it shows, refuses, reports and
 * prints. Harness builds the screen around a FakeModel with fixed numbers, catches message dialogs
 * through a shared hook and previews through a registry entry, and the tests compare these
 * recordings with the widgets. Leaving a desired box starts the check that settles the value, the
 * amount and the Report button, so focus-driven tests show the window and wait until it is active.
 * Tests whose screen blocks in its own event loop queue their checks on a timer first. Captions
 * and messages follow the global translation, while pictures and the report name follow
 * session.language.
 */
#include "Screens.h"
#include "TestSupport.h"
#include "concentration/ConcentrationScreen.h"
#include "frame/MessageDialogs.h"
#include "frame/Numeric.h"
#include "frame/ScreenRegistry.h"
#include "frame/Session.h"
#include "frame/Translation.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <optional>
#include <utility>

using namespace concentration;

namespace {

// What the screen asked of its model.
struct Calls {
    // Counts open() calls. The tests expect 1, also after the finish was switched, which shows
    // that a switch does not ask the model for its values again.
    int opened = 0;
    QString mno, sno;
    int finish = 0;
    QList<QVariantList> reports; // additive, new amount, limit amount
};

// Fixed panel values: colour-like panels have the limit 0.3741, the matting
// agent panels a limit of 0; an amount is 100 times the desired value.
class FakeModel : public ConcentrationModel {
public:
    // Keeps a reference to `calls`, so the Calls object must outlive the model and the screen that
    // owns it.
    explicit FakeModel(Calls &calls, QStringList missing = {})
        : calls_(calls), missing_(std::move(missing)) {}
    void open(Session &, const QString &mno, const QString &sno, int finish) override {
        ++calls_.opened;
        calls_.mno = mno;
        calls_.sno = sno;
        calls_.finish = finish;
    }
    // The values are given in the order a11, a12, a21, a22: a12 is the limit a desired value is
    // checked against, and a22 is the amount that belongs to that limit.
    PanelValues panel(Additive a) const override {
        if (a == Additive::Matting)
            return {0, 0, 40, 30};
        return {0.3171, 0.3741, 40, 30};
    }
    std::optional<double> desired(Additive a, double t, const PanelValues &b) const override {
        // Must come before the other cases. A matting panel has a12 = 0, so a desired 0 would
        // otherwise match the limit below and give 30 in place of 0; a filler panel would give no
        // result.
        if (t == 0)
            return 0.0;
        if (a == Additive::Filler)
            return std::nullopt; // as with a zero binder

        // At the limit the amount is a22 itself and not a multiple of the value: 0.3741 gives 30,
        // where the product would give 37.41. A test that reads 30.0000 therefore knows that the
        // limit case was taken.
        if (num::equal(t, b.a12))
            return b.a22;
        return num::r4(t * 100);
    }
    void report(Session &, Additive a, double n, double l) const override {
        // Stores the additive as an int, so a test compares the whole call as one list, for
        // example {Pearl, 30.0, 30.0}.
        calls_.reports << QVariantList{int(a), n, l};
    }
    QStringList missingCoefficients() const override { return missing_; }

private:
    Calls &calls_;
    QStringList missing_;
};

// Records the window's least size at each moment a watched widget is shown:
// the size a window manager is asked to give the window then.
class ShowWatcher : public QObject {
public:
    using QObject::QObject;
    QList<QSize> leastSizes;
    bool eventFilter(QObject *watched, QEvent *event) override {
        // A filter sees the event before the watched widget handles it, so the size is the
        // window's minimum at that moment, even if a later step changes it again. The cast
        // requires that this filter is installed on widgets and on no other kind of object.
        if (event->type() == QEvent::Show)
            leastSizes << static_cast<QWidget *>(watched)->window()->minimumSize();
        // False passes the event on, so watching does not alter how the widget is shown.
        return false;
    }
};

// A dialog's name and texts copied while it exists. Tests read these after the dialog is gone, so
// no pointer to it is kept.
struct Message {
    QString name;
    QString title;
    QStringList lines;
};

// Owns what one screen needs and what it leaves behind. Members are destroyed in reverse order, so
// `screen`, declared last, goes first, while the session, the registry and the calls it refers to
// still exist. A member the screen uses must stay above it.
struct Harness {
    Session session;
    ScreenRegistry registry;
    Calls calls;
    QList<QVariantList> previews;
    QList<Message> messages;
    std::unique_ptr<ConcentrationScreen> screen;

    // The screen of `line` as the program builds it: its panel names and
    // finish option; `selectable` overrides the line's finish option.
    Harness(int language, int finish, const QString &line = QStringLiteral("04"),
            std::optional<bool> selectable = {}, const QStringList &missing = {}) {
        const LineConfig &config = *lineConfig(line);
        session.language = language;
        // Stands in for the preview screen: it stores the arguments and opens nothing, so a
        // printed report can be read from `previews` without a modal window stopping the test.
        registry.add(QStringLiteral("print_preview"), [this](QWidget *, const QVariantList &a) {
            previews << a;
            return QVariant();
        });
        // The hook is shared by the whole program and captures `this`. A second Harness made while
        // the first one lives takes it over, and messages then land in the second one's list.
        messages::setHook([this](QDialog *d) {
            Message m{d->objectName(), d->windowTitle(), {}};
            // Takes the texts of Label1 and Label2 in that order, so lines[1] is the second line
            // of a two-line message. A label that does not exist is skipped and adds no empty
            // entry.
            for (int i = 1; i <= 2; ++i)
                if (auto *l = d->findChild<QLabel *>(QStringLiteral("Label%1").arg(i)))
                    m.lines << l->text();
            messages << m;
            return 0;
        });
        screen = std::make_unique<ConcentrationScreen>(
            session, registry, layoutOf(config), selectable.value_or(config.finishSelectable),
            std::make_unique<FakeModel>(calls, missing),
            QVariantList{line, line + "A1", "PU wood coating Gloss topcoat", finish, "Walnut"});
    }
    // Clears the hook before the members go, as it would otherwise be left with a pointer to a
    // destroyed Harness for the next test.
    ~Harness() { messages::setHook({}); }

    QWidget *panel(const QString &path) {
        const QStringList p = path.split(QLatin1Char('/'));
        return screen->findChild<QWidget *>(p[0])->findChild<QWidget *>(p[1]);
    }
    // The panel must exist. Each panel's boxes share the same names (a11 to a23), so the search
    // has to start from the panel and not from the screen.
    QDoubleSpinBox *desired(const QString &path) {
        return panel(path)->findChild<QDoubleSpinBox *>(QStringLiteral("a13"));
    }
    QString box(const QString &path, const char *name) {
        return panel(path)->findChild<QLineEdit *>(QString::fromLatin1(name))->text();
    }
    // Buttons are searched in the container, not in a panel. Their names are "cc", the panel
    // number and "3", such as "cc43" for panel 4, with a lower-case prefix also on lines whose
    // panels are named C1 to C6.
    QPushButton *report(const QString &container, const QString &button) {
        return screen->findChild<QWidget *>(container)->findChild<QPushButton *>(button);
    }
    // Waits for activation and not just for the window to appear, because Qt delivers focus events
    // to the active window, and the check on leaving a box depends on them.
    bool show() {
        screen->show();
        return QTest::qWaitForWindowActive(screen.get());
    }
    // Types a value into a desired box and leaves it for another box.
    void enter(const QString &path, double value, const QString &next) {
        // `next` must name another box that can take the focus; otherwise the box is not left and
        // no check runs. The events are processed after both focus changes, so work queued by them
        // is done before the value is set and before the caller looks at the result.
        QDoubleSpinBox *b = desired(path);
        b->setFocus();
        QApplication::processEvents();
        b->setValue(value);
        desired(next)->setFocus();
        QApplication::processEvents();
    }
};

} // namespace

class TestConcentrationScreen : public QObject {
    Q_OBJECT
private slots:
    // Fixes the decimal point for widgets built later, so texts such as "0.3741" compare equal
    // whatever the locale of the machine.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    // The translation is global. Qt Test calls init() and cleanup() around each data row, also
    // when a comparison has ended the row early, so a row that switched to Chinese does not change
    // the next one.
    void init() { translation::apply(false); }
    void cleanup() { translation::apply(false); }
    void opening_data();
    void opening();
    void check_data();
    void check();
    void overLimitTexts_data();
    void overLimitTexts();
    void valueInOnePanelLeavesTheOthers();
    void reportPrints();
    void reportClickEndingARejectedEdit();
    void otherFinishPrintsNothing();
    void enterPressesNoButton();
    void typingReplacesTheValue_data();
    void typingReplacesTheValue();
    void wheelChangesNoValue();
    void refusalNoticeInBothLanguages_data();
    void refusalNoticeInBothLanguages();
    void captionsAndPictures_data();
    void captionsAndPictures();
    void panelPictures_data();
    void panelPictures();
    void registered();
    void missingCoefficient_data();
    void missingCoefficient();
    void line09Screen_data();
    void line09Screen();
    void finishSwitchKeepsExitOnScreen_data();
    void finishSwitchKeepsExitOnScreen();
    void everyButtonOnTheScreen_data();
    void everyButtonOnTheScreen();
    void halfTypedValueChangesNothing_data();
    void halfTypedValueChangesNothing();
    void clickSelectsInTheFocusedBox_data();
    void clickSelectsInTheFocusedBox();

private:
    testsupport::ModalWatchdog watchdog_;
};

void TestConcentrationScreen::opening_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("finish");
    QTest::addColumn<bool>("solid");
    QTest::addColumn<QString>("metallicPanel"); // prefix of the Metallic panel names
    QTest::addColumn<bool>("finishOpen");
    QTest::newRow("Solid") << "04" << 1 << true << "c" << true;
    QTest::newRow("Metallic") << "04" << 2 << false << "c" << true;
    QTest::newRow("any other value is Metallic") << "04" << 3 << false << "c" << true;
    QTest::newRow("line 07 Metallic") << "07" << 2 << false << "c" << false;
    QTest::newRow("line 06 Solid") << "06" << 1 << true << "c" << false;
    QTest::newRow("line 06 Metallic") << "06" << 2 << false << "C" << false;
    QTest::newRow("line 10 Solid") << "10" << 1 << true << "c" << false;
    QTest::newRow("line 10 Metallic") << "10" << 2 << false << "C" << false;
}

void TestConcentrationScreen::opening() {
    QFETCH(QString, line);
    QFETCH(int, finish);
    QFETCH(bool, solid);
    QFETCH(QString, metallicPanel);
    QFETCH(bool, finishOpen);
    Harness h(0, finish, line);
    QVERIFY(h.show());
    QCOMPARE(h.calls.opened, 1);
    QCOMPARE(h.calls.mno, line);
    QCOMPARE(h.calls.sno, line + "A1");
    // The finish is shown; only lines 04 and 08 let it be changed.
    auto *sm = h.screen->findChild<QGroupBox *>("sm");
    QVERIFY(sm->isVisible());
    QCOMPARE(sm->isEnabled(), finishOpen);
    QCOMPARE(sm->findChild<QRadioButton *>(solid ? "Option1" : "Option2")->isChecked(), true);
    // The model receives the finish as the screen settled it, not as it was passed in: the row
    // opened with 3 must arrive here as 2.
    QCOMPARE(h.calls.finish, solid ? 1 : 2);
    QCOMPARE(h.screen->findChild<QWidget *>("C1")->isVisible(), solid);
    QCOMPARE(h.screen->findChild<QWidget *>("C2")->isVisible(), !solid);
    QCOMPARE(h.screen->findChild<QLineEdit *>("sname")->text(),
             QStringLiteral("PU wood coating Gloss topcoat"));
    QCOMPARE(h.screen->findChild<QLineEdit *>("formula")->text(), QStringLiteral("Walnut"));
    QVERIFY(!h.screen->findChild<QLineEdit *>("mno")->isVisible());
    const QString c = solid ? "C1" : "C2";
    const QString prefix = solid ? "c" : metallicPanel;
    const int panels = solid ? 3 : 6;
    QWidget *container = h.screen->findChild<QWidget *>(c);
    // The line's own panel names, and no other.
    const QString otherPrefix = prefix == "c" ? "C" : "c";
    // Name searches in Qt are case sensitive, so looking for "C1" in a container with c1 to c6
    // finds nothing, and the other way round.
    QVERIFY(!container->findChild<QWidget *>(otherPrefix + "1"));
    // The loop compares what the fake gives alike for its panels, a21 = 40 and a22 = 30. The
    // values a11 and a12 differ for matting, so they are compared after the loop for panel 1
    // alone.
    for (int i = 1; i <= panels; ++i) {
        const QString path = c + "/" + prefix + QString::number(i);
        QVERIFY2(h.panel(path), qPrintable(path));
        QCOMPARE(h.panel(path)->parentWidget(), container);
        QCOMPARE(h.desired(path)->value(), 0.0);
        QCOMPARE(h.box(path, "a23"), QStringLiteral("0.0000"));
        QCOMPARE(h.box(path, "a21"), QStringLiteral("40.0000"));
        QCOMPARE(h.box(path, "a22"), QStringLiteral("30.0000"));
        // The final "3" is appended after arg(). Written as "cc%13", the text would hold the place
        // marker 13, and arg(1) would give "cc1" in place of "cc13".
        QVERIFY(!h.report(c, QStringLiteral("cc%1").arg(i) + "3")->isEnabled());
    }
    QCOMPARE(h.box(c + "/" + prefix + "1", "a11"), QStringLiteral("0.3171"));
    QCOMPARE(h.box(c + "/" + prefix + "1", "a12"), QStringLiteral("0.3741"));
    // All coefficients came back: nothing to say.
    QVERIFY(!h.screen->findChild<QLabel *>("notice")->isVisible());
    QVERIFY(testsupport::showsEmptyTitle(h.screen.get()));
}

// The check on leaving a desired box: message, box, amount, Report, focus.
void TestConcentrationScreen::check_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("title");
    QTest::addColumn<double>("boxAfter");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<bool>("report");
    QTest::addColumn<bool>("focusStays");
    const QString one = "messagebox_1line_exit", two = "messagebox_2line_exit";
    QTest::newRow("negative") << "04" << false << "C1/c1" << -1.0 << one
                              << QStringList{"The enter value should be greater than 0!"}
                              << "Warring" << 0.0 << "0.0000" << false << true;
    QTest::newRow("zero") << "04" << false << "C1/c1" << 0.0 << "" << QStringList{} << "" << 0.0
                          << "0.0000" << false << false;
    QTest::newRow("equal to the limit") << "04" << false << "C1/c1" << 0.3741 << "" << QStringList{}
                                        << "" << 0.3741 << "30.0000" << true << false;
    QTest::newRow("within the limit") << "04" << false << "C1/c1" << 0.2 << "" << QStringList{}
                                      << "" << 0.2 << "20.0000" << true << false;
    // The fake has no result for the filler. The value 0.2 is within the limit, so it stays in the
    // box without a message, but the amount is 0.0000 and Report stays disabled.
    QTest::newRow("panel that cannot be solved")
        << "04" << false << "C1/c3" << 0.2 << "" << QStringList{} << "" << 0.2 << "0.0000" << false
        << false;
    QTest::newRow("limit + 0.0001")
        << "04" << false << "C1/c1" << 0.3742 << two
        << QStringList{"The concentration inputted is", "greater than LCC 0.3741!"} << "Warring"
        << 0.0 << "0.0000" << false << false;
    // With a limit of 0 a positive value is over it, so 0.1 is refused here although it would pass
    // in the colour panel.
    QTest::newRow("limit 0") << "04" << false << "C1/c2" << 0.1 << two
                             << QStringList{"The concentration inputted is",
                                            "greater than LMAC 0.0000!"}
                             << "Warring" << 0.0 << "0.0000" << false << false;
    QTest::newRow("zh negative") << "04" << true << "C1/c1" << -0.5 << one
                                 << QStringList{"输入值应大于0!"} << "警告" << 0.0 << "0.0000"
                                 << false << true;
    QTest::newRow("zh equal to the limit")
        << "04" << true << "C1/c1" << 0.3741 << "" << QStringList{} << "" << 0.3741 << "30.0000"
        << true << false;
    QTest::newRow("zh limit + 0.0001")
        << "04" << true << "C1/c1" << 0.3742 << two
        << QStringList{"你输入的色浓度值", "不可以超过最大极限色浓度 0.3741!"} << "警告" << 0.0
        << "0.0000" << false << false;
    QTest::newRow("zh limit 0") << "04" << true << "C1/c2" << 0.1 << two
                                << QStringList{"你输入的消光粉浓度",
                                               "不可以超过最大极限消光粉浓度 0.0000!"}
                                << "警告" << 0.0 << "0.0000" << false << false;
    QTest::newRow("zh aluminium plus pearl over")
        << "04" << true << "C2/c4" << 1.0 << two
        << QStringList{"你输入的銀+珍珠浓度", "不可以超过最大极限銀+珍珠浓度 0.3741!"} << "警告"
        << 0.0 << "0.0000" << false << false;
    QTest::newRow("aluminium over")
        << "04" << false << "C2/c2" << 1.0 << two
        << QStringList{"The concentration inputted is", "greater than LALC 0.3741!"} << "Warring"
        << 0.0 << "0.0000" << false << false;
    // Lines 06 and 10: the same check on their own panel names.
    for (const char *line : {"06", "10"}) {
        const QString l = QString::fromLatin1(line);
        QTest::addRow("%s equal to the limit", line)
            << l << false << "C1/c1" << 0.3741 << "" << QStringList{} << "" << 0.3741 << "30.0000"
            << true << false;
        QTest::addRow("%s limit + 0.0001", line)
            << l << false << "C2/C1" << 0.3742 << two
            << QStringList{"The concentration inputted is", "greater than LCC 0.3741!"} << "Warring"
            << 0.0 << "0.0000" << false << false;
        QTest::addRow("%s Metallic equal to the limit", line)
            << l << false << "C2/C3" << 0.3741 << "" << QStringList{} << "" << 0.3741 << "30.0000"
            << true << false;
        // Uses -0.0001, the value nearest below zero that a box showing four decimals can hold, to
        // pin the border between the two messages and the accepted 0.
        QTest::addRow("%s negative", line)
            << l << false << "C2/C2" << -0.0001 << one
            << QStringList{"The enter value should be greater than 0!"} << "Warring" << 0.0
            << "0.0000" << false << true;
        QTest::addRow("%s zh equal to the limit", line)
            << l << true << "C2/C4" << 0.3741 << "" << QStringList{} << "" << 0.3741 << "30.0000"
            << true << false;
        QTest::addRow("%s zh limit + 0.0001", line)
            << l << true << "C2/C4" << 0.3742 << two
            << QStringList{"你输入的銀+珍珠浓度", "不可以超过最大极限銀+珍珠浓度 0.3741!"} << "警告"
            << 0.0 << "0.0000" << false << false;
        QTest::addRow("%s zh Solid limit + 0.0001", line)
            << l << true << "C1/c1" << 0.3742 << two
            << QStringList{"你输入的色浓度值", "不可以超过最大极限色浓度 0.3741!"} << "警告" << 0.0
            << "0.0000" << false << false;
    }
}

// Each row leaves one box with one value and compares everything the check may touch. The Harness
// language and the translation are set together, so that texts and session agree.
void TestConcentrationScreen::check() {
    QFETCH(QString, line);
    QFETCH(bool, chinese);
    QFETCH(QString, panel);
    QFETCH(double, value);
    QFETCH(QString, dialog);
    QFETCH(QStringList, lines);
    QFETCH(QString, title);
    QFETCH(bool, focusStays);
    translation::apply(chinese);
    const bool solid = panel.startsWith("C1");
    Harness h(chinese ? 1 : 0, solid ? 1 : 2, line);
    QVERIFY(h.show());
    // Picks a neighbour that differs from the tested panel: c3 for Solid, or c1 if c3 is tested,
    // and panel 6 for Metallic, or 1 if 6 is tested. left(4) keeps the case of the name, so
    // "C2/C4" leads to "C2/C6". The neighbour stays at 0 and adds no message of its own.
    const QString next = solid ? (panel == "C1/c3" ? "C1/c1" : "C1/c3")
                               : panel.left(4) + (panel.endsWith('6') ? "1" : "6");
    const QString c = panel.section('/', 0, 0);
    const QString button = "cc" + panel.right(1) + "3";
    h.enter(panel, value, next);
    if (dialog.isEmpty()) {
        QVERIFY(h.messages.isEmpty());
    } else {
        QCOMPARE(h.messages.size(), 1);
        QCOMPARE(h.messages[0].name, dialog);
        QCOMPARE(h.messages[0].title, title);
        // Compares just the leading lines the row expects, so a further label in the dialog does
        // not matter. If there are too few lines, the comparison fails and no index runs past the
        // end.
        QCOMPARE(h.messages[0].lines.mid(0, lines.size()), lines);
    }
    // QTEST takes the expected value from the named data column, which is why boxAfter, amount and
    // report are not fetched above.
    QTEST(h.desired(panel)->value(), "boxAfter");
    QTEST(h.box(panel, "a23"), "amount");
    QVERIFY2(h.report(c, button), qPrintable(c + " " + button));
    QTEST(h.report(c, button)->isEnabled(), "report");
    // Retries for a while, because the focus may settle after a further turn of the event loop.
    QTRY_COMPARE(h.desired(panel)->hasFocus(), focusStays);
    if (focusStays) {
        // Leaving again passes the check without a message.
        h.desired(next)->setFocus();
        QApplication::processEvents();
        // The refused negative value was put back to 0, which passes, so the count is still the 1
        // of the first message.
        QCOMPARE(h.messages.size(), 1);
    }
    // Leaving an unchanged box checks again, with the same result.
    const QString before = h.box(panel, "a23");
    h.desired(panel)->setFocus();
    QApplication::processEvents();
    h.desired(next)->setFocus();
    QApplication::processEvents();
    QCOMPARE(h.box(panel, "a23"), before);
}

// The over-limit message of every panel in both languages (the matting agent
// panels have a limit of 0).
void TestConcentrationScreen::overLimitTexts_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QStringList>("lines");
    struct Texts {
        QStringList panels;
        const char *english;
        const char *line1;
        const char *line2;
        const char *limit;
    };
    const Texts texts[] = {
        {{"C1/c1", "C2/c1"},
         "greater than LCC ",
         "你输入的色浓度值",
         "不可以超过最大极限色浓度 ",
         "0.3741"},
        {{"C1/c2", "C2/c5"},
         "greater than LMAC ",
         "你输入的消光粉浓度",
         "不可以超过最大极限消光粉浓度 ",
         "0.0000"},
        {{"C1/c3", "C2/c6"},
         "greater than LFC ",
         "你输入的填充粉浓度",
         "不可以超过最大极限填充粉浓度 ",
         "0.3741"},
        {{"C2/c2"}, "greater than LALC ", "你输入的银浓度", "不可以超过最大极限银浓度 ", "0.3741"},
        {{"C2/c3"},
         "greater than LPRC ",
         "你输入的珍珠浓度",
         "不可以超过最大极限珍珠浓度 ",
         "0.3741"},
        {{"C2/c4"},
         "greater than LAPC ",
         "你输入的銀+珍珠浓度",
         "不可以超过最大极限銀+珍珠浓度 ",
         "0.3741"},
    };
    for (const Texts &t : texts) {
        for (const QString &panel : t.panels) {
            const QString limit = QString::fromLatin1(t.limit) + "!";
            // Line 10 names its Metallic panels C1 ... C6.
            for (const QString &line : {QStringLiteral("04"), QStringLiteral("10")}) {
                const QString path = line == "10" && panel.startsWith("C2")
                                         ? panel.left(3) + panel.mid(3).toUpper()
                                         : panel;
                if (line == "10" && path == panel)
                    continue;
                QTest::addRow("%s %s en", qPrintable(line), qPrintable(path))
                    << line << false << path
                    << QStringList{"The concentration inputted is", t.english + limit};
                QTest::addRow("%s %s zh", qPrintable(line), qPrintable(path))
                    << line << true << path
                    << QStringList{QString::fromUtf8(t.line1), QString::fromUtf8(t.line2) + limit};
            }
        }
    }
}

void TestConcentrationScreen::overLimitTexts() {
    QFETCH(QString, line);
    QFETCH(bool, chinese);
    QFETCH(QString, panel);
    QFETCH(QStringList, lines);
    translation::apply(chinese);
    const bool solid = panel.startsWith("C1");
    Harness h(chinese ? 1 : 0, solid ? 1 : 2, line);
    QVERIFY(h.show());
    const QString next = panel.endsWith("1") ? panel.left(4) + "2" : panel.left(4) + "1";
    // The value 1.0 is over both limits in use, 0.3741 and 0, so one value serves all rows. The
    // filler rows also show that the limit message appears for a panel whose amount the model
    // cannot give.
    h.enter(panel, 1.0, next);
    QCOMPARE(h.messages.size(), 1);
    QCOMPARE(h.messages[0].name, QStringLiteral("messagebox_2line_exit"));
    QCOMPARE(h.messages[0].title, chinese ? QStringLiteral("警告") : QStringLiteral("Warring"));
    // Compares the whole list, unlike check(), so the dialog must have exactly these two lines.
    QCOMPARE(h.messages[0].lines, lines);
    QCOMPARE(h.desired(panel)->value(), 0.0);
}

// A refused value resets its own panel and no more. The colour panel, with 0.2 accepted as
// 20.0000, must keep its amount and its enabled Report button after the matting panel next to it
// was refused.
void TestConcentrationScreen::valueInOnePanelLeavesTheOthers() {
    Harness h(0, 1);
    QVERIFY(h.show());
    h.enter("C1/c1", 0.2, "C1/c3");
    QVERIFY(h.report("C1", "cc13")->isEnabled());
    h.enter("C1/c2", 0.5, "C1/c3"); // over its limit of 0
    QCOMPARE(h.messages.size(), 1);
    QVERIFY(h.report("C1", "cc13")->isEnabled());
    QCOMPARE(h.box("C1/c1", "a23"), QStringLiteral("20.0000"));
    QVERIFY(!h.report("C1", "cc23")->isEnabled());
}

void TestConcentrationScreen::reportPrints() {
    Harness h(0, 2);
    QVERIFY(h.show());
    h.enter("C2/c3", 0.3741, "C2/c6");
    h.report("C2", "cc33")->click();
    QCOMPARE(h.calls.reports.size(), 1);
    // The report receives the new amount and the limit amount. At the limit both are 30; the
    // second half uses 0.2, where they differ (20 and 30), so a mix-up of the two would show
    // there.
    QCOMPARE(h.calls.reports[0], (QVariantList{int(Additive::Pearl), 30.0, 30.0}));
    QCOMPARE(h.previews, (QList<QVariantList>{{QStringLiteral("Concentration_EN")}}));

    // The translation stays English here, and yet the Chinese report is expected: its name is
    // chosen by session.language. This Harness takes over the message hook, so `h` is not used
    // again below.
    Harness zh(1, 1);
    QVERIFY(zh.show());
    zh.enter("C1/c1", 0.2, "C1/c3");
    zh.report("C1", "cc13")->click();
    QCOMPARE(zh.calls.reports.size(), 1);
    QCOMPARE(zh.calls.reports[0], (QVariantList{int(Additive::Colour), 20.0, 30.0}));
    QCOMPARE(zh.previews, (QList<QVariantList>{{QStringLiteral("Concentration_CH")}}));
}

// A click on an enabled Report button that also ends an edit: the check runs
// first and nothing prints for the value it rejects.
void TestConcentrationScreen::reportClickEndingARejectedEdit() {
    Harness h(0, 1);
    QVERIFY(h.show());
    // An accepted value comes first, because a disabled button ignores click() and the case could
    // then not arise.
    h.enter("C1/c1", 0.2, "C1/c3");
    QPushButton *report = h.report("C1", "cc13");
    QVERIFY(report->isEnabled());
    QDoubleSpinBox *box = h.desired("C1/c1");
    box->setFocus();
    QApplication::processEvents();
    box->selectAll();
    QTest::keyClicks(box, "5");
    // click() presses the button without moving the focus, so the box is still being edited with
    // the text "5". The press itself must therefore bring about the check, and it must do so
    // before anything is printed.
    report->click();
    QCOMPARE(h.messages.size(), 1);
    // value(1) gives an empty string if there is no second line, so a wrong dialog fails the
    // comparison instead of reading past the list.
    QCOMPARE(h.messages[0].lines.value(1), QStringLiteral("greater than LCC 0.3741!"));
    QVERIFY(h.calls.reports.isEmpty());
    QVERIFY(h.previews.isEmpty());
    QCOMPARE(box->value(), 0.0);
    QVERIFY(!report->isEnabled());
}

// Lines 04 and 08 let the user look at the other finish's panels, which the
// first pass did not fill: they take no value and print nothing.
void TestConcentrationScreen::otherFinishPrintsNothing() {
    Harness h(0, 1);
    QVERIFY(h.show());
    h.enter("C1/c1", 0.2, "C1/c3");
    auto *metallic = h.screen->findChild<QGroupBox *>("sm")->findChild<QRadioButton *>("Option2");
    auto *solid = h.screen->findChild<QGroupBox *>("sm")->findChild<QRadioButton *>("Option1");
    QVERIFY(h.screen->findChild<QGroupBox *>("sm")->isEnabled());
    // Switching shows container C2, but its boxes were not filled: a11 reads 0.0000 and not the
    // fake's 0.3171, and the boxes are disabled, so no amount can arise there.
    metallic->click();
    QVERIFY(h.screen->findChild<QWidget *>("C2")->isVisible());
    QVERIFY(!h.screen->findChild<QWidget *>("C1")->isVisible());
    for (int i = 1; i <= 6; ++i) {
        const QString path = "C2/c" + QString::number(i);
        QVERIFY(!h.desired(path)->isEnabled());
        QCOMPARE(h.box(path, "a11"), QStringLiteral("0.0000"));
        QVERIFY(!h.report("C2", QStringLiteral("cc%1").arg(i) + "3")->isEnabled());
    }
    // The argument is the panel's index counted from 0. The Solid panel still holds an amount that
    // could be printed, so this proves that the finish now shown decides and not the state of the
    // panel.
    h.screen->reportPressed(0); // the Solid panel while Metallic is shown
    QVERIFY(h.previews.isEmpty());
    QCOMPARE(h.calls.opened, 1);
    // Switching back must find the Solid panel as it was left, with its amount of 20.0000 and
    // Report enabled.
    solid->click();
    QCOMPARE(h.box("C1/c1", "a23"), QStringLiteral("20.0000"));
    QVERIFY(h.report("C1", "cc13")->isEnabled());

    Harness fixed(0, 1, "04", false);
    QVERIFY(!fixed.screen->findChild<QGroupBox *>("sm")->isEnabled());
}

void TestConcentrationScreen::enterPressesNoButton() {
    Harness h(0, 1);
    QVERIFY(h.show());
    // Report has to be enabled for this test to mean something, as a disabled button could not be
    // pressed by the key anyway. The screen still being visible afterwards shows that Exit was not
    // pressed either.
    h.enter("C1/c1", 0.2, "C1/c3");
    QDoubleSpinBox *box = h.desired("C1/c1");
    box->setFocus();
    QApplication::processEvents();
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(h.previews.isEmpty());
    QVERIFY(h.screen->isVisible());
    QVERIFY(h.report("C1", "cc13")->isEnabled());
}

// A box entered at opening, by a click or by Tab holds its value selected:
// what is typed replaces it. A comma is a decimal point; "1,500", which reads
// two ways, is refused with a notice and the box keeps its value.
void TestConcentrationScreen::typingReplacesTheValue_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("notices");
    for (const char *entry : {"opening", "click", "tab"}) {
        QTest::addRow("%s 0.3", entry) << entry << "0.3" << 0.3 << 0;
        QTest::addRow("%s 0,2", entry) << entry << "0,2" << 0.2 << 0;
    }
    QTest::newRow("click 1,500 refused") << "click"
                                         << "1,500" << 0.1 << 1;
    QTest::newRow("tab 0.3.1 refused") << "tab"
                                       << "0.3.1" << 0.1 << 1;
}

void TestConcentrationScreen::typingReplacesTheValue() {
    QFETCH(QString, entry);
    QFETCH(QString, typed);
    QFETCH(double, value);
    QFETCH(int, notices);
    // With a fixed finish the screen opens in the first desired box.
    Harness h(0, 1, QStringLiteral("04"), entry != "opening");
    QDoubleSpinBox *box = h.desired("C1/c1");
    if (entry == "opening") {
        QVERIFY(h.show());
        QCOMPARE(QApplication::focusWidget(), box);
        value = value == 0.1 ? 0 : value;
    } else {
        QVERIFY(h.show());
        h.enter("C1/c1", 0.1, "C1/c3");
        if (entry == "click") {
            QLineEdit *edit = box->findChild<QLineEdit *>();
            QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, edit->rect().center());
        } else {
            // Tab round the screen from the last box until the first one.
            for (int i = 0; i < 30 && QApplication::focusWidget() != box; ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), box);
    }
    h.messages.clear();
    // The text is deliberately typed without selecting anything here: whether the old value is
    // already selected is what is being tested. Without a selection the keys would join the digits
    // in the box.
    QTest::keyClicks(QApplication::focusWidget(), typed);
    h.desired("C1/c3")->setFocus();
    QApplication::processEvents();
    QCOMPARE(box->value(), value);
    QCOMPARE(h.messages.size(), notices);

    // Report pressed on a refused text still being typed: the notice, once,
    // and nothing printed.
    if (notices) {
        // Second pass with the same refused text, this time with the edit still open when Report
        // is pressed. The list is cleared first so that the count of 1 covers this press alone.
        h.messages.clear();
        box->setFocus();
        QApplication::processEvents();
        box->selectAll();
        QTest::keyClicks(box, typed);
        h.screen->reportPressed(0);
        QApplication::processEvents();
        QCOMPARE(h.messages.size(), 1);
        QVERIFY(h.previews.isEmpty());
    }
}

// Rolling the wheel over a desired box, focused or not, leaves its value.
void TestConcentrationScreen::wheelChangesNoValue() {
    Harness h(0, 1);
    QVERIFY(h.show());
    h.enter("C1/c1", 0.2, "C1/c3");
    for (QDoubleSpinBox *box : {h.desired("C1/c1"), h.desired("C1/c3")}) {
        const QPoint at = box->rect().center();
        // The turns add up to +120 and do not cancel out, so a box that reacted to the wheel would
        // end one step away from its value. The events are sent straight to the box, C1/c1 without
        // the focus and C1/c3 with it.
        for (int delta : {120, 120, -120}) {
            QWheelEvent wheel(at, box->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(box, &wheel);
        }
    }
    QCOMPARE(h.desired("C1/c1")->value(), 0.2);
    QCOMPARE(h.desired("C1/c3")->value(), 0.0);
    QCOMPARE(QApplication::focusWidget(), h.desired("C1/c3"));
}

void TestConcentrationScreen::refusalNoticeInBothLanguages_data() {
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("title");
    QTest::newRow("English") << false
                             << QStringList{"\"1,500\" is not taken as a number.",
                                            "Type it with one decimal point, such as 1.5 or 1,5."}
                             << "Warning";
    QTest::newRow("Chinese") << true
                             << QStringList{QString::fromUtf8("“1,500”不是可接受的数字。"),
                                            QString::fromUtf8(
                                                "请只用一个小数点输入，例如 1.5 或 1,5。")}
                             << QString::fromUtf8("警告");
}

void TestConcentrationScreen::refusalNoticeInBothLanguages() {
    QFETCH(bool, chinese);
    QFETCH(QStringList, lines);
    QFETCH(QString, title);
    // The result of apply() is checked here, so a translation that cannot be switched fails at
    // this line and not later as a confusing difference of texts.
    QVERIFY(translation::apply(chinese));
    Harness h(chinese ? 1 : 0, 1);
    QVERIFY(h.show());
    QDoubleSpinBox *box = h.desired("C1/c1");
    box->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(box, "1,500");
    h.desired("C1/c3")->setFocus();
    QApplication::processEvents();
    QCOMPARE(h.messages.size(), 1);
    QCOMPARE(h.messages.front().lines, lines);
    QCOMPARE(h.messages.front().title, title);
}

void TestConcentrationScreen::captionsAndPictures_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("suffix");
    // Language 2 separates two choices: the caption is Chinese for language 1 alone, while the
    // pictures are English for language 0 alone. So 2 shows "Report" beside "_ch.gif".
    QTest::newRow("English") << 0 << "Report"
                             << "_en.gif";
    QTest::newRow("Chinese") << 1 << "列印"
                             << "_ch.gif";
    QTest::newRow("other value") << 2 << "Report"
                                 << "_ch.gif";
}

void TestConcentrationScreen::captionsAndPictures() {
    QFETCH(int, language);
    QFETCH(QString, suffix);
    translation::apply(language == 1);
    Harness h(language, 1);
    QTEST(h.report("C1", "cc23")->text(), "caption");
    QCOMPARE(h.screen->findChild<QPushButton *>("Command3")->text(), QStringLiteral("Exit"));
    QStringList stems;
    // Also finds the pictures of the container not shown, as findChildren() ignores visibility;
    // that is why Metallic stems such as "omc" are expected on a screen opened as Solid. Labels
    // without a "file" property are plain texts and are skipped.
    for (QLabel *l : h.screen->findChildren<QLabel *>()) {
        const QString file = l->property("file").toString();
        if (file.isEmpty())
            continue;
        QVERIFY2(file.endsWith(suffix), qPrintable(file));
        // A null pixmap means that the picture was not loaded, which the file name alone would not
        // reveal.
        QVERIFY2(!l->pixmap().isNull(), qPrintable(file));
        stems << l->objectName();
    }
    for (const char *stem : {"color", "scc", "oscc", "lscc", "nscc", "ar", "silverpearl", "mc",
                             "omc", "lmc", "nmc", "ka", "fillpowerder", "ofc"})
        QVERIFY2(stems.contains(QString::fromLatin1(stem)), stem);
}

// Every panel's pictures: its title in the container, the concentration
// row, the adjusted, limit and desired columns and the main-resin row, each
// as <stem>_en.gif in English and <stem>_ch.gif otherwise.
void TestConcentrationScreen::panelPictures_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("stems");
    QTest::newRow("C1/c1") << "04"
                           << "C1/c1"
                           << "color" << QStringList{"oscc", "lscc", "nscc", "scc", "ar"};
    QTest::newRow("C1/c2") << "04"
                           << "C1/c2"
                           << "matting" << QStringList{"osmac", "lsmac", "nsmac", "smac", "ar"};
    QTest::newRow("C1/c3") << "04"
                           << "C1/c3"
                           << "fillpowerder" << QStringList{"osfc", "lsfc", "nsfc", "sfc", "ar"};
    QTest::newRow("C2/c1") << "04"
                           << "C2/c1"
                           << "color" << QStringList{"occ", "lcc", "ncc", "sc", "ka"};
    QTest::newRow("C2/c2") << "04"
                           << "C2/c2"
                           << "silver" << QStringList{"osic", "lsic", "nsic", "sic", "ka"};
    QTest::newRow("C2/c3") << "04"
                           << "C2/c3"
                           << "pearl" << QStringList{"oprc", "lprc", "nprc", "prc", "ka"};
    QTest::newRow("C2/c4") << "04"
                           << "C2/c4"
                           << "silverpearl" << QStringList{"omc", "lmc", "nmc", "mc", "ka"};
    QTest::newRow("C2/c5") << "04"
                           << "C2/c5"
                           << "matting" << QStringList{"omac", "lmac", "nmac", "mac", "ka"};
    QTest::newRow("C2/c6") << "04"
                           << "C2/c6"
                           << "fillpowerder" << QStringList{"ofc", "lfc", "nfc", "fc", "ka"};
    QTest::newRow("06 C2/C1") << "06"
                              << "C2/C1"
                              << "color" << QStringList{"occ", "lcc", "ncc", "sc", "ka"};
    QTest::newRow("10 C2/C4") << "10"
                              << "C2/C4"
                              << "silverpearl" << QStringList{"omc", "lmc", "nmc", "mc", "ka"};
    QTest::newRow("10 C1/c3") << "10"
                              << "C1/c3"
                              << "fillpowerder" << QStringList{"osfc", "lsfc", "nsfc", "sfc", "ar"};
}

void TestConcentrationScreen::panelPictures() {
    QFETCH(QString, line);
    QFETCH(QString, panel);
    QFETCH(QString, title);
    QFETCH(QStringList, stems);
    for (int language : {0, 1}) {
        const QString suffix = language == 0 ? "_en.gif" : "_ch.gif";
        Harness h(language, panel.startsWith("C1") ? 1 : 2, line);
        QWidget *container = h.screen->findChild<QWidget *>(panel.left(2));
        const int index = panel.right(1).toInt() - 1;
        // Direct children only: this leaves out the labels inside the panels, so that title number
        // i belongs to panel number i. "C2/C4" gives index 3 and the title "silverpearl".
        const QList<QLabel *> titles =
            container->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(index < titles.size());
        QCOMPARE(titles[index]->objectName(), title);
        QCOMPARE(titles[index]->property("file").toString(), title + suffix);
        QVERIFY(!titles[index]->pixmap().isNull());
        QStringList seen;
        for (QLabel *l : h.panel(panel)->findChildren<QLabel *>()) {
            QCOMPARE(l->property("file").toString(), l->objectName() + suffix);
            QVERIFY2(!l->pixmap().isNull(), qPrintable(l->objectName() + suffix));
            seen << l->objectName();
        }
        QCOMPARE(seen, stems);
    }
}

void TestConcentrationScreen::registered() {
    ScreenRegistry registry;
    Session session;
    registerScreens(registry, session);
    for (const char *name : {"density04", "density05", "density06", "density07", "density08",
                             "density09", "density10"})
        QVERIFY2(registry.has(QString::fromLatin1(name)), name);
}

// A coefficient the server did not return: the screen names it, and no
// desired value yields an amount or a report.
void TestConcentrationScreen::missingCoefficient_data() {
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QString>("text");
    QTest::newRow("English")
        << false
        << "No coefficient value from the server for PEP2, PEP5: no resin amount can be computed "
           "for a desired concentration.";
    QTest::newRow("Chinese") << true
                             << "服务器未返回系数 PEP2, PEP5 的值:无法为所需浓度计算树脂用量。";
}

void TestConcentrationScreen::missingCoefficient() {
    QFETCH(bool, chinese);
    QFETCH(QString, text);
    translation::apply(chinese);
    // The empty braces leave the finish option as the line sets it; the list after them is what
    // the fake returns from missingCoefficients(). With an empty list the same notice stays
    // hidden, as opening() checks.
    Harness h(chinese ? 1 : 0, 2, "10", {}, {"PEP2", "PEP5"});
    QVERIFY(h.show());
    auto *notice = h.screen->findChild<QLabel *>("notice");
    QVERIFY(notice->isVisible());
    QCOMPARE(notice->text(), text);
}

// Line 09's screen is outside the correction: it shows the five values it was
// opened with, says so in the user's language, and Exit closes it.
void TestConcentrationScreen::line09Screen_data() {
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("exit");
    QTest::newRow("English") << false << "The concentration correction of line 09 is not part"
                             << "Exit";
    QTest::newRow("Chinese") << true << "09 产品线的浓度修正不属于本程序"
                             << "离开";
}

void TestConcentrationScreen::line09Screen() {
    QFETCH(bool, chinese);
    QFETCH(QString, note);
    QFETCH(QString, exit);
    QVERIFY(translation::apply(chinese));
    ScreenRegistry registry;
    Session session;
    registerScreens(registry, session);
    QStringList seen;
    bool closed = false;
    // Queued before open(), which blocks until the screen is closed; the timer fires inside that
    // inner event loop. The captured locals stay valid because open() returns before they go out
    // of scope.
    QTimer::singleShot(0, [&] {
        QWidget *w = QApplication::activeModalWidget();
        // With no modal window nothing is recorded, and the size check below fails before an entry
        // is read by its index.
        if (!w)
            return;
        seen << w->objectName() << w->findChild<QLabel *>("note")->text();
        for (const char *box : {"mno", "sno", "sname", "sm", "formula"})
            seen << w->findChild<QLineEdit *>(box)->text();
        auto *button = w->findChild<QPushButton *>("CmdExit");
        seen << button->text();
        button->click();
        closed = !w->isVisible();
    });
    registry.open("density09", nullptr, {"09", "09A1", "EP floor coating", 2, "Grey"});
    // Eight entries: the window's name, the note, five boxes and the caption of Exit. The boxes
    // show the finish 2 as "Metallic" in both languages.
    QCOMPARE(seen.size(), 8);
    QCOMPARE(seen[0], QStringLiteral("density09"));
    QVERIFY2(seen[1].startsWith(note), qPrintable(seen[1]));
    QCOMPARE(seen.mid(2, 5), (QStringList{"09", "09A1", "EP floor coating", "Metallic", "Grey"}));
    QCOMPARE(seen[7], exit);
    QVERIFY(closed);
}

// Run as the program runs it (maximised by `run`), the window stays where it
// opened while the finish is switched back and forth, and Exit stays on the
// screen.
void TestConcentrationScreen::finishSwitchKeepsExitOnScreen_data() {
    QTest::addColumn<int>("opening");
    QTest::newRow("opened Solid") << 1;
    QTest::newRow("opened Metallic") << 2;
}

// The checks run inside run() and collect their findings in a list. A QVERIFY there would merely
// return from the lambda, so finish() would not be reached and run() would not end; the list is
// therefore judged after run() has returned.
void TestConcentrationScreen::finishSwitchKeepsExitOnScreen() {
    QFETCH(int, opening);
    Harness h(0, opening);
    QStringList faults;
    QTimer::singleShot(0, h.screen.get(), [&] {
        ConcentrationScreen *s = h.screen.get();
        if (!QTest::qWaitForWindowExposed(s))
            faults << "not shown";
        const QRect area = s->screen()->availableGeometry();
        const QRect opened = s->geometry();
        auto *exit = s->findChild<QPushButton *>("Command3");
        ShowWatcher watcher;
        // The containers are watched because switching the finish shows one of them, and that is
        // the moment at which the window's minimum size could exceed the screen.
        for (const char *c : {"C1", "C2"})
            s->findChild<QWidget *>(c)->installEventFilter(&watcher);
        const auto look = [&](const QString &step) {
            QApplication::processEvents();
            // exchange() takes the recorded sizes and leaves the list empty, so that a size is
            // charged to the step that caused it and not again to the later ones.
            for (const QSize &least : std::exchange(watcher.leastSizes, {}))
                if (least.height() > area.height() || least.width() > area.width())
                    faults << QStringLiteral("%1: the window must grow to %2x%3")
                                  .arg(step)
                                  .arg(least.width())
                                  .arg(least.height());
            // Mapped to global coordinates, as the available area is given in those; the button's
            // own position is relative to its parent.
            const QRect exitRect(exit->mapToGlobal(QPoint(0, 0)), exit->size());
            if (!area.contains(s->frameGeometry()))
                faults << QStringLiteral("%1: window %2,%3 %4x%5 leaves the screen")
                              .arg(step)
                              .arg(s->x())
                              .arg(s->y())
                              .arg(s->width())
                              .arg(s->height());
            if (s->geometry() != opened)
                faults << step + ": the window changed its size";
            if (!exit->isVisible() || !area.contains(exitRect))
                faults << step + ": Exit is off the screen";
        };
        look("opening");
        // Switches there and back twice, so a size that grows with each change has a chance to
        // show. Opened as Metallic, the first click chooses the finish that is already set.
        for (const char *option : {"Option2", "Option1", "Option2", "Option1"}) {
            s->findChild<QGroupBox *>("sm")->findChild<QRadioButton *>(option)->click();
            look(QString::fromLatin1(option));
        }
        // Ends run(); without it the test would stay in the event loop.
        s->finish();
    });
    h.screen->run();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
}

// Run as the program runs it, on a screen of 1280x800 (registered a second
// time so), every button of the container shown lies whole on the screen,
// without scrolling, also after the finish is switched.
void TestConcentrationScreen::everyButtonOnTheScreen_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("finish");
    for (const char *line : {"04", "06", "10", "21"})
        for (int finish : {1, 2})
            QTest::addRow("%s %s", line, finish == 1 ? "Solid" : "Metallic") << line << finish;
}

void TestConcentrationScreen::everyButtonOnTheScreen() {
    QFETCH(QString, line);
    QFETCH(int, finish);
    Session session;
    ScreenRegistry registry;
    Calls calls;
    const bool line21 = line == "21";
    ConcentrationScreen screen(
        session, registry, line21 ? line21Layout() : layoutOf(*lineConfig(line)),
        line21 || lineConfig(line)->finishSelectable, std::make_unique<FakeModel>(calls),
        QVariantList{line, line + "A1", "Series", finish, "Walnut"});
    QStringList faults;
    QTimer::singleShot(0, &screen, [&] {
        if (!QTest::qWaitForWindowExposed(&screen))
            faults << "not shown";
        const QRect area = screen.screen()->availableGeometry();
        const auto look = [&](const QString &step) {
            QApplication::processEvents();
            for (QPushButton *b : screen.findChildren<QPushButton *>()) {
                // Skips the buttons of the container that is not shown. Visibility alone proves
                // little, because a button scrolled out of view still counts as visible; hence the
                // rectangles below.
                if (!b->isVisible())
                    continue;
                // What of the button its parents show, on the screen.
                QRect shown(b->mapToGlobal(QPoint(0, 0)), b->size());
                // Cuts the button's rectangle by that of each ancestor, such as the viewport of a
                // scroll area, and then by the screen. A button 80 pixels wide at x = 1240 on a
                // screen 1280 wide keeps 40, so its size differs and it is recorded. With no
                // overlap the rectangle is empty and stays so.
                for (QWidget *w = b->parentWidget(); w; w = w->parentWidget())
                    shown &= QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
                shown &= area;
                if (shown.size() != b->size())
                    faults << QStringLiteral("%1: %2 shows %3 of %4 pixels wide")
                                  .arg(step, b->objectName())
                                  .arg(shown.width())
                                  .arg(b->width());
            }
        };
        look(QStringLiteral("opening"));
        auto *sm = screen.findChild<QGroupBox *>("sm");
        if (sm->isEnabled()) {
            sm->findChild<QRadioButton *>(finish == 1 ? "Option2" : "Option1")->click();
            look(QStringLiteral("other finish"));
        }
        screen.finish();
    });
    screen.run();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
}

// A desired box left with a half-typed text that is no number ("1,5" typed
// after Home into "0.0000" reads "1,50.0000") keeps the value it had before
// the edit: one notice, and no check, amount or message about a value nobody
// typed.
void TestConcentrationScreen::halfTypedValueChangesNothing_data() {
    QTest::addColumn<double>("before");
    QTest::addColumn<QString>("amount"); // a23 before and after
    QTest::newRow("box at 0") << 0.0 << "0.0000";
    QTest::newRow("box at 0.2") << 0.2 << "20.0000";
}

void TestConcentrationScreen::halfTypedValueChangesNothing() {
    QFETCH(double, before);
    QFETCH(QString, amount);
    Harness h(0, 1, QStringLiteral("06"));
    QVERIFY(h.show());
    if (before != 0)
        h.enter("C1/c1", before, "C1/c3");
    QDoubleSpinBox *box = h.desired("C1/c1");
    box->setFocus();
    QApplication::processEvents();
    h.messages.clear();
    // Home drops the selection and puts the cursor in front, so the typed keys join the old text:
    // "1,5" before "0.2000" makes "1,50.2000".
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClicks(box, "1,5");
    QTest::keyClick(box, Qt::Key_Tab);
    QApplication::processEvents();
    QCOMPARE(h.messages.size(), 1);
    const QString shown = QString::number(before, 'f', 4);
    // The notice quotes the whole text as it stood in the box, the typed part followed by the old
    // value, and not just the keys pressed.
    QCOMPARE(h.messages[0].lines.value(0),
             QStringLiteral("\"1,5%1\" is not taken as a number.").arg(shown));
    QCOMPARE(box->value(), before);
    QCOMPARE(box->findChild<QLineEdit *>()->text(), shown);
    QCOMPARE(h.box("C1/c1", "a23"), amount);
    // Report stays as it was before the edit: enabled for 0.2, whose amount of 20.0000 is still
    // valid, and disabled for 0.
    QCOMPARE(h.report("C1", "cc13")->isEnabled(), before != 0);
    QVERIFY(h.calls.reports.isEmpty());
}

// A click into the desired box that has the focus, with no edit under way,
// selects its value as a click from elsewhere does: typing 0.05 gives 0.05,
// not "0.050.0000".
void TestConcentrationScreen::clickSelectsInTheFocusedBox_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("focusedBy");
    for (const char *line : {"06", "10"}) {
        QTest::addRow("%s after Tab", line) << line << "tab";
        QTest::addRow("%s after the over-limit message", line) << line << "message";
    }
}

void TestConcentrationScreen::clickSelectsInTheFocusedBox() {
    QFETCH(QString, line);
    QFETCH(QString, focusedBy);
    Harness h(0, 1, line);
    QVERIFY(h.show());
    // From the matting panel (limit 0) on to the filler panel.
    QDoubleSpinBox *from = h.desired("C1/c2");
    QDoubleSpinBox *box = h.desired("C1/c3");
    from->setFocus();
    QApplication::processEvents();
    // In the message case 0.5 is over the matting limit of 0, so Tab brings up the over-limit
    // message and the focus still has to arrive in the filler box. In the other case the box is
    // left at 0 and no message appears.
    if (focusedBy == "message")
        QTest::keyClicks(from, "0.5");
    QTest::keyClick(from, Qt::Key_Tab);
    QApplication::processEvents();
    QCOMPARE(QApplication::focusWidget(), box);
    QCOMPARE(h.messages.size(), focusedBy == "message" ? 1 : 0);
    QLineEdit *edit = box->findChild<QLineEdit *>();
    // The box already has the focus, so this click causes no change of focus; the selection has to
    // come from the click itself.
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, edit->rect().center());
    QCOMPARE(edit->selectedText(), edit->text());
    QTest::keyClicks(edit, "0.05");
    QTest::keyClick(box, Qt::Key_Tab);
    QApplication::processEvents();
    QCOMPARE(box->value(), 0.05);
    // The count is the same as before the click: 0.05 is within the filler limit of 0.3741 and
    // reads as a number, so it adds neither an over-limit message nor a notice.
    QCOMPARE(h.messages.size(), focusedBy == "message" ? 1 : 0);
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(TestConcentrationScreen)
#include "test_concentration_screen.moc"

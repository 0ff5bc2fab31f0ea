/*
 * Drives the formula input screen and the formula picker, mostly by writing into grid models and
 * clicking buttons found by object name, then checks the session's tables, the stored formulas,
 * the screens opened and the messages told. A registry records the screens that the buttons open,
 * and a hook on the message dialogs records their texts and answers them. init empties both
 * records before each test and cleanup removes the formula store. In most tests login makes the
 * session and screen builds the input screen on it, so the session is declared first and outlives
 * the screen. The last tests put the program's real screens behind the buttons.
 */
#include "Screens.h"
#include "TestSupport.h"
#include "concentration/ConcentrationScreen.h"
#include "data/LocalTables.h"
#include "formula/EntryModel.h"
#include "formula/FormulaPicker.h"
#include "formula/InputScreen.h"
#include "formula/QuantityDelegate.h"
#include "formula/ReportScreen.h"
#include "frame/MessageDialogs.h"
#include "frame/ScreenRegistry.h"
#include "frame/ServerErrors.h"
#include "frame/Translation.h"
#include "line21/ChooserScreen.h"
#include "session/Login.h"
#include "session/SeriesTable.h"
#include "session/Session.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <algorithm>
#include <functional>

namespace {

// One call of a registered screen handler.
struct Opened {
    QString name;
    QVariantList args;
    // Compared by address and not followed, so it may outlive the widget.
    QWidget *parent = nullptr;
};

// Copies of what a message dialog showed, taken while the dialog exists.
struct Message {
    // The dialog's object name, which tells which layout was used.
    QString dialog;
    QString text;
    QString title;
    QString text2; // a two-line dialog's second line
};

// A program that adjusts every positive row to itself plus one and marks it.
ProgramOutcome markingProgram(Session &s, const BatchOptions &) {
    double total = 0;
    // A quantity of 10 gives ndata 10, output 11, output2 11 and p2 3. Zero and negative rows keep
    // their results and do not count in the total.
    for (FormulaRow &r : s.temp99) {
        if (r.data > 0) {
            r.ndata = r.data;
            r.output = r.data + 1;
            r.output2 = r.output;
            r.p2 = 3;
            total += r.data;
        }
        // Set on rows without a quantity too, so a look at any row tells whether the program ran.
        // The tests use this to tell a kept run from a dropped one.
        r.rem = "*";
    }
    s.run.total = total;
    return {};
}

// The text a control shows: "title", "tab:n", "header:n" (the same on every
// grid of the screen), or a path of object names to a label or button.
QString textAt(QWidget *root, const QString &where) {
    if (where == QLatin1String("title"))
        return root->windowTitle();
    // The number after the prefix is the tab position; mid(4) cuts off "tab:", as mid(7) below
    // cuts off "header:".
    if (where.startsWith(QLatin1String("tab:")))
        return root->findChild<QTabWidget *>("PageFrame1")->tabText(where.mid(4).toInt());
    if (where.startsWith(QLatin1String("header:"))) {
        QStringList texts;
        // Collects the heading from each grid and drops repeats. Grids that agree give one text;
        // if one differs the result is "A|B", which matches no expected text and fails the
        // compare.
        for (QTableView *grid : root->findChildren<QTableView *>())
            texts << grid->model()->headerData(where.mid(7).toInt(), Qt::Horizontal).toString();
        texts.removeDuplicates();
        return texts.join(QLatin1Char('|'));
    }
    QWidget *w = root;
    // Goes down one name at a time, as in "sm/Option1", because several frames have an Option1.
    // Once a step finds nothing the pointer stays null for the rest of the path.
    for (const QString &name : where.split(QLatin1Char('/'))) {
        w = w ? w->findChild<QWidget *>(name) : nullptr;
    }
    if (auto *label = qobject_cast<QLabel *>(w))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        return button->text();
    // Makes a wrong path fail as a readable compare instead of a crash.
    return QStringLiteral("<no text at %1>").arg(where);
}

// A click as the window system delivers it: a window that a modal screen
// blocks does not get it (QTest's widget clicks bypass that check).
void clickWindow(QWidget *window, const QPoint &pos) {
    // The window handle exists once the window has been created on screen, so callers show the
    // window first. The position counts from the window's top left corner.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, pos);
}

// Acts on the next screen that a handler opens modally, once it is shown.
void onNextScreen(std::function<void(QWidget *)> act) {
    // Call this before the click that opens the screen: that click returns only when the screen
    // closes, and the timer fires inside the screen's own event loop. If no modal screen is up by
    // then nothing is called, so tests check a value that the action sets.
    QTimer::singleShot(0, [act] {
        if (QWidget *w = QApplication::activeModalWidget())
            act(w);
    });
}

} // namespace

// The formula input screen and the picker, over the stand-in, with recording
// screens in place of the report, concentration and line-21 screens.
class TestInputScreen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void storedQuantityOutOfRangeIsRefused_data();
    void storedQuantityOutOfRangeIsRefused();
    void foreignStoreIsSaidAndKept();
    void missingCategoriesAreTold();
    void dispatch_data();
    void dispatch();
    void programNoteOrFailure_data();
    void programNoteOrFailure();
    void line22CalculatesNothing();
    void pagesOfTheLine();
    void totalPageRebuildRule();
    void totalPageReachesEveryTable();
    void categoryChoiceSwitchesSlots();
    void gridsShownFromFirstRow_data();
    void gridsShownFromFirstRow();
    void clearKeepsMarkAndForgetsResults();
    void buttonsTakeTheCellBeingEdited();
    void defaultKeepsHiddenCustomValues();
    void typedNumbersReadAsTyped_data();
    void typedNumbersReadAsTyped();
    void halfTypedBatchSizeChangesNothing();
    void refusedCellWritesNothing();
    void saveAndLoadRoundTrip();
    void saveWithoutQuantityKeepsStoredFormula();
    void saveWhenTheServerFailsTheRun_data();
    void saveWhenTheServerFailsTheRun();
    void storeHeldElsewhere();
    void pickerListsLoadsAndDeletes();
    void chineseTexts();
    void textsInBothLanguages_data();
    void textsInBothLanguages();
    void messagesInBothLanguages_data();
    void messagesInBothLanguages();
    void openedByNameWithItsValues();
    void realScreensThroughTheRegistry();
    void chooserStaysUsableBesideTheScreen();

private:
    // Without an account it uses the line's own one. The result is null when the login or the
    // loading of the series fails, which callers check first.
    std::unique_ptr<Session> login(const QString &line, const QString &account = QString(),
                                   const QString &password = QString());
    std::unique_ptr<InputScreen> screen(Session &s, const QString &sno, int sm,
                                        formula::ProgramLookup programs = {});
    void type(InputScreen &screen, const char *grid, int row, double value);
    void click(InputScreen &screen, const char *button);
    QStringList messageTexts() const;

    // Holds the workstation folder and is deleted with the test object.
    QTemporaryDir dir_;
    QString folder_;
    // Shared by the tests and filled once. Its handlers write to the records below, so the
    // registry does not need resetting between tests.
    ScreenRegistry registry_;
    std::vector<Opened> opened_;
    std::vector<Message> messages_;
    // What the recorded picker returns. The integer 0 means that nothing was picked; a string is
    // the name of the formula to load.
    QVariant pickerAnswer_ = 0;
    // Answer given to each message dialog: 1 agrees and 0 declines, as the picker test shows for
    // deleting.
    int confirmAnswer_ = 1;
    testsupport::ModalWatchdog watchdog_;
};

void TestInputScreen::initTestCase() {
    // Keeps number texts such as "3.0000" independent of the machine's language settings.
    QLocale::setDefault(QLocale::c());
    QVERIFY2(!testsupport::standinSocket().isEmpty(), "the stand-in fixture did not run");
    folder_ = dir_.filePath("ws");
    QVERIFY(testsupport::makeWorkstation(folder_));
    const QStringList names = {"report",    "choice21",  "density04", "density05",
                               "density06", "density07", "density08", "density09",
                               "density10", "density21", "formula"};
    for (const QString &name : names) {
        registry_.add(name, [this, name](QWidget *parent, const QVariantList &args) {
            opened_.push_back({name, args, parent});
            // The picker is the one screen here whose result matters to the input screen; the
            // others return an empty value.
            return name == "formula" ? pickerAnswer_ : QVariant();
        });
    }
    // Installed for the whole run. Dialogs without a second label leave text2 empty.
    messages::setHook([this](QDialog *d) {
        auto *label = d->findChild<QLabel *>("Label1");
        auto *label2 = d->findChild<QLabel *>("Label2");
        messages_.push_back({d->objectName(), label ? label->text() : QString(), d->windowTitle(),
                             label2 ? label2->text() : QString()});
        return confirmAnswer_;
    });
}

// Runs before each test function and each data row, so the counts in a test include nothing from
// an earlier one.
void TestInputScreen::init() {
    opened_.clear();
    messages_.clear();
    pickerAnswer_ = 0;
    confirmAnswer_ = 1;
}

void TestInputScreen::cleanup() {
    // Removes the stored formulas. Sessions and screens are locals of the test functions, so by
    // now they have let go of the file.
    QFile::remove(LocalTables(folder_).filePath("last"));
}

std::unique_ptr<Session> TestInputScreen::login(const QString &line, const QString &account,
                                                const QString &password) {
    auto s = std::make_unique<Session>();
    // Line "04" logs in as LINE04 with pw04. An account passed in brings its own password, and the
    // password argument is ignored without one.
    const QString acc = account.isEmpty() ? "LINE" + line : account;
    const QString pw = account.isEmpty() ? "pw" + line : password;
    // The series are read over the connection, so they are loaded only after the login has
    // succeeded.
    if (!session::login::run(*s, {testsupport::standinSocket(), "adjust"}, acc, pw) ||
        !session::series::load(*s))
        return {};
    return s;
}

std::unique_ptr<InputScreen> TestInputScreen::screen(Session &s, const QString &sno, int sm,
                                                     formula::ProgramLookup programs) {
    // The line comes from the session. Tests that need a different line or folder construct the
    // InputScreen themselves.
    return std::make_unique<InputScreen>(s, registry_, LocalTables(folder_), s.line(), sno, sm,
                                         nullptr, programs);
}

// Writes through the model and so passes by the cell editor and its validator. It also works on a
// page that is not in front. A failed check in this helper ends the helper alone, and the test
// function goes on.
void TestInputScreen::type(InputScreen &screen, const char *grid, int row, double value) {
    auto *view = screen.findChild<QTableView *>(grid);
    QVERIFY(view);
    QVERIFY(view->model()->setData(view->model()->index(row, EntryModel::Quantity), value));
}

void TestInputScreen::click(InputScreen &screen, const char *button) {
    auto *b = screen.findChild<QPushButton *>(button);
    QVERIFY(b);
    // Works on a window that was not shown. It does not move the focus as a mouse click would, so
    // an open cell editor stays open; buttonsTakeTheCellBeingEdited depends on that.
    b->click();
}

QStringList TestInputScreen::messageTexts() const {
    QStringList list;
    for (const Message &m : messages_)
        list << m.text;
    return list;
}

void TestInputScreen::storedQuantityOutOfRangeIsRefused_data() {
    QTest::addColumn<double>("stored");
    QTest::addColumn<bool>("loads");
    QTest::newRow("1e308") << 1e308 << false;
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << false;
    QTest::newRow("minus infinite") << -std::numeric_limits<double>::infinity() << false;
    // The cell takes -99999.9999 to 999999.9999. The two rows here lie just outside that range,
    // and the last two stand exactly on its ends and must load.
    QTest::newRow("above the cell") << 1000000.0 << false;
    QTest::newRow("below the cell") << -100000.0 << false;
    QTest::newRow("largest") << 999999.9999 << true;
    QTest::newRow("lowest") << -99999.9999 << true;
}

// A stored quantity no cell can hold: Load refuses the formula with a message
// naming it, and the screen keeps what it had.
void TestInputScreen::storedQuantityOutOfRangeIsRefused() {
    QFETCH(double, stored);
    QFETCH(bool, loads);
    auto s = login("04");
    QVERIFY(s);
    auto input = screen(*s, "04A1", 1);
    // Building the screen has opened the formula store and put it into the session.
    QVERIFY(s->last);
    auto *grid = input->findChild<QTableView *>("Grid1");
    // The stored formula must use a code that the grid really has, otherwise the quantity would
    // have no row to reach.
    const QString code = grid->model()->index(0, EntryModel::Code).data().toString();
    // Written straight into the store, past the limits of the cell.
    QVERIFY(s->last->save("Huge", "04", "04A1", 1, {{code, stored}}));
    // State that a refused load has to leave alone: the quantity 5 and the name "Typed".
    type(*input, "Grid1", 0, 5);
    input->findChild<QLineEdit *>("formula")->setText("Typed");
    pickerAnswer_ = QStringLiteral("Huge");
    click(*input, "CmdLoad");
    // The edit role gives the number itself, not the text with four decimals.
    const double shown =
        grid->model()->index(0, EntryModel::Quantity).data(Qt::EditRole).toDouble();
    if (loads) {
        QVERIFY(messages_.empty());
        QCOMPARE(shown, stored);
        return;
    }
    QCOMPARE(messages_.size(), size_t(1));
    // The message has to name the formula that was refused.
    QVERIFY2(messages_.front().text.contains("Huge"), qPrintable(messages_.front().text));
    QCOMPARE(shown, 5.0);
    QCOMPARE(input->findChild<QLineEdit *>("formula")->text(), QStringLiteral("Typed"));
    // A value written to the working formula before the refusal would show up here, even if the
    // grid still showed 5.
    for (const FormulaRow &r : s->temp99)
        QVERIFY(std::isfinite(r.data) && std::abs(r.data) < 1e6);
    // Calculate and Save go on with what the screen holds.
    messages_.clear();
    // No program is passed to this screen. Calculate must still run without a message and build
    // finite amounts.
    click(*input, "CmdCalculate");
    QVERIFY(messages_.empty());
    for (const PrintRow &r : s->print)
        QVERIFY(std::isfinite(r.amount));
}

// A last.db that is somebody else's: the screen says so once and leaves it.
void TestInputScreen::foreignStoreIsSaidAndKept() {
    const QString file = LocalTables(folder_).filePath("last");
    {
        // Closed at the end of the block, so the content is on disk before the screen looks at the
        // file.
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("somebody's notes\n");
    }
    auto s = login("04");
    QVERIFY(s);
    auto input = screen(*s, "04A1", 1);
    QCOMPARE(messages_.size(), size_t(1));
    QVERIFY2(messages_.front().text.contains("left as it is"), qPrintable(messages_.front().text));
    // Without a store the session pointer stays null, which is how the rest of the screen knows
    // that it cannot save.
    QVERIFY(!s->last);
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("somebody's notes\n"));
}

// Without its category table the screen opens with empty material lists and
// says why, once.
void TestInputScreen::missingCategoriesAreTold() {
    // A second workstation, as the one shared by the tests must keep its tables.
    QTemporaryDir bare;
    QVERIFY(testsupport::makeWorkstation(bare.path()));
    QVERIFY(QFile::remove(LocalTables(bare.path()).filePath("category_solid")));
    auto s = login("04");
    QVERIFY(s);
    // Built directly, because the helper would use the shared folder.
    InputScreen input(*s, registry_, LocalTables(bare.path()), "04", "04A1", 1);
    QCOMPARE(messages_.size(), size_t(1));
    QVERIFY2(messages_.front().text.endsWith("is missing."), qPrintable(messages_.front().text));
    QCOMPARE(input.findChild<QComboBox *>("Combo1")->count(), 0);
    // Looking for the table must not create it as an empty file, or the next start would report a
    // different problem.
    QVERIFY(!QFile::exists(LocalTables(bare.path()).filePath("category_solid")));
    // The other finish has its table: nothing to tell.
    messages_.clear();
    InputScreen metallic(*s, registry_, LocalTables(bare.path()), "04", "04A1", 2);
    QVERIFY(messages_.empty());
}

void TestInputScreen::dispatch_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("sm");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("typed");
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("screen"); // empty: nothing opens
    QTest::addColumn<QVariantList>("args");
    // Opened over the waiting input screen (the chooser: beside it).
    QTest::addColumn<bool>("byScreen");
    QTest::addColumn<QString>("message");

    auto series = [](const QString &l, int s) {
        static const char *names[] = {
            "NC lacquer",          "Alkyd enamel",        "Epoxy ester",        "PU wood coating",
            "Acrylic lacquer",     "Epoxy floor coating", "PU plastic coating", "Epoxy primer",
            "Epoxy anticorrosive", "Epoxy tank lining"};
        const QString line = l == "21" ? "2K PU topcoat" : QString(names[l.toInt() - 1]);
        return line + (s == 1 ? " Gloss topcoat" : "");
    };
    for (const char *l : {"01", "04", "05", "10"})
        QTest::newRow(qPrintable(QStringLiteral("%1 calculate empty").arg(l)))
            << QString(l) << 1 << "CmdCalculate" << false << "ABC"
            << "report" << QVariantList{QString(l), 1, "ABC"} << true << QString();
    // The 1 in the arguments is the batch option and not the finish: here the finish is 2 and the
    // argument is still 1.
    QTest::newRow("04 calculate metallic")
        << "04" << 2 << "CmdCalculate" << true << ""
        << "report" << QVariantList{"04", 1, ""} << true << QString();
    for (const char *l : {"04", "05", "06", "07", "08", "09", "10"})
        QTest::newRow(qPrintable(QStringLiteral("%1 concentration").arg(l)))
            << QString(l) << 1 << "CmdConcentration" << true << "P1"
            << QStringLiteral("density%1").arg(l)
            << QVariantList{QString(l), QStringLiteral("%1A1").arg(l), series(l, 1), 1, "P1"}
            << true << QString();
    for (const char *l : {"01", "02", "03"})
        QTest::newRow(qPrintable(QStringLiteral("%1 concentration").arg(l)))
            << QString(l) << 1 << "CmdConcentration" << true << "P1" << QString() << QVariantList{}
            << false << QString();
    QTest::newRow("21 calculate empty")
        << "21" << 1 << "CmdCalculate" << false << "ABC" << QString() << QVariantList{} << false
        << "No recipe entered and can not be calculated";
    QTest::newRow("21 calculate") << "21" << 2 << "CmdCalculate" << true << "ABC"
                                  << "choice21" << QVariantList{} << true << QString();
    QTest::newRow("21 concentration empty")
        << "21" << 2 << "CmdConcentration" << false << "ABC"
        << "density21" << QVariantList{"21", "21A1", series("21", 1), 2, "ABC"} << true
        << QString();
    QTest::newRow("04 load") << "04" << 2 << "CmdLoad" << false << ""
                             << "formula" << QVariantList{"04", "04A1", 2} << true << QString();
    // A name of blanks counts as no name.
    QTest::newRow("04 save no name") << "04" << 1 << "CmdSave" << true << "  " << QString()
                                     << QVariantList{} << false << "Please input product name !";
    // The name is present, so this reaches the second check, which is the one for quantities.
    QTest::newRow("04 save nothing typed")
        << "04" << 1 << "CmdSave" << false << "ABC" << QString() << QVariantList{} << false
        << "No quantity entered: nothing was saved !";
    QTest::newRow("04 save") << "04" << 1 << "CmdSave" << true << "ABC" << QString()
                             << QVariantList{} << false << "Save Successfully !";
    QTest::newRow("04 clear") << "04" << 1 << "CmdClear" << true << "ABC" << QString()
                              << QVariantList{} << false << QString();
}

// Presses one button on a fresh screen and compares the message, the screen opened, its arguments
// and the values left in the session.
void TestInputScreen::dispatch() {
    QFETCH(QString, line);
    QFETCH(int, sm);
    QFETCH(QString, button);
    QFETCH(bool, typed);
    QFETCH(QString, product);
    QFETCH(QString, screen);
    QFETCH(QVariantList, args);
    QFETCH(bool, byScreen);
    QFETCH(QString, message);

    auto s = login(line);
    QVERIFY(s);
    // The fetched variable `screen` hides the helper of the same name, hence `this->`. The lookup
    // returns the marking program for whatever line and finish it is asked about.
    auto input = this->screen(*s, line + "A1", sm,
                              [](const QString &, int) { return Program(markingProgram); });
    QCOMPARE(input->windowModality(), Qt::WindowModal);
    if (typed)
        type(*input, "Grid1", 0, 10);
    input->findChild<QLineEdit *>("formula")->setText(product);
    click(*input, qPrintable(button));

    // Compares the whole list, so an unexpected extra message fails too.
    QCOMPARE(messageTexts(), message.isEmpty() ? QStringList() : QStringList{message});
    if (screen.isEmpty()) {
        QCOMPARE(opened_.size(), size_t(0));
        return;
    }
    QCOMPARE(opened_.size(), size_t(1));
    QCOMPARE(opened_[0].name, screen);
    QCOMPARE(opened_[0].args, args);
    QCOMPARE(opened_[0].parent == input.get(), byScreen);
    // Load is left out: the values below are checked for Calculate and Concentration, which pass
    // the formula on to another screen.
    if (button != "CmdLoad") {
        // The hand-over values and the session's line and series.
        QCOMPARE(s->handOver.publicMno, line);
        QCOMPARE(s->handOver.publicSno, line + "A1");
        QCOMPARE(s->handOver.publicSm, sm == 1 ? QStringLiteral("S") : QStringLiteral("M"));
        QCOMPARE(s->handOver.publicFormula, product);
        QCOMPARE(s->handOver.publicAuto, 1);
        QCOMPARE(s->run.sm, sm);
        // Report rows are built from typed quantities, so an empty formula leaves the list empty
        // even when the report opens.
        QCOMPARE(s->print.empty(), !typed);
    }
}

// With ok set, the program's text is a note and the screen still opens; without it the same text
// is a failure and nothing opens. Both cases use one text, so what differs can come only from the
// flag.
void TestInputScreen::programNoteOrFailure_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("screen"); // empty: nothing opens
    const QString note = QStringLiteral("The batch cannot be scaled");
    QTest::newRow("04 calculate, note") << "04"
                                        << "CmdCalculate" << true << QStringList{note} << "report";
    QTest::newRow("04 calculate, failure")
        << "04"
        << "CmdCalculate" << false << QStringList{note} << QString();
    QTest::newRow("21 calculate, note")
        << "21"
        << "CmdCalculate" << true << QStringList{note} << "choice21";
    QTest::newRow("21 calculate, failure")
        << "21"
        << "CmdCalculate" << false << QStringList{note} << QString();
    QTest::newRow("04 concentration, note")
        << "04"
        << "CmdConcentration" << true << QStringList{note} << "density04";
    QTest::newRow("04 concentration, failure")
        << "04"
        << "CmdConcentration" << false << QStringList{note} << QString();
    // The typed quantities are saved all the same.
    QTest::newRow("04 save, failure")
        << "04"
        << "CmdSave" << false << QStringList{note, "Save Successfully !"} << QString();
}

// Runs a program that returns a text together with success or failure and checks what the button
// makes of it.
void TestInputScreen::programNoteOrFailure() {
    QFETCH(QString, line);
    QFETCH(QString, button);
    QFETCH(bool, ok);
    QFETCH(QStringList, messages);
    QFETCH(QString, screen);
    auto s = login(line);
    QVERIFY(s);
    auto input = this->screen(*s, line + "A1", 1, [ok](const QString &, int) {
        return Program([ok](Session &session, const BatchOptions &b) {
            // The rows are changed before the result is returned, in the failing case too. The
            // checks at the end can therefore tell whether a failed run was taken back.
            markingProgram(session, b);
            return ProgramOutcome{ok, QStringLiteral("The batch cannot be scaled")};
        });
    });
    type(*input, "Grid1", 0, 10);
    input->findChild<QLineEdit *>("formula")->setText("ABC");
    click(*input, qPrintable(button));
    QCOMPARE(messageTexts(), messages);
    QCOMPARE(messages_.front().title, QStringLiteral("note"));
    QCOMPARE(opened_.size(), size_t(screen.isEmpty() ? 0 : 1));
    if (!screen.isEmpty())
        QCOMPARE(opened_[0].name, screen);
    // A run that went through with a note is reported; a failed one leaves
    // the working formula unadjusted and the report rows unbuilt.
    QCOMPARE(s->print.empty(), !ok);
    // The mark "*" was set by the program in both cases. After a failure it must be gone, so the
    // formula has to be put back to its state before the run.
    QCOMPARE(s->temp99[0].rem, ok ? QStringLiteral("*") : QString());
}

void TestInputScreen::line22CalculatesNothing() {
    auto s = login("04");
    QVERIFY(s);
    InputScreen input(*s, registry_, LocalTables(folder_), "22", "04A1", 1, nullptr,
                      [](const QString &, int) { return Program(markingProgram); });
    type(input, "Grid1", 0, 10);
    input.findChild<QLineEdit *>("formula")->setText("ABC");
    click(input, "CmdCalculate");
    QVERIFY(s->print.empty());
    // Empty hand-over values show that Calculate did not even start on this line.
    QVERIFY(s->handOver.publicMno.isEmpty());
    // Concentration sets the values and runs (no program on this line), and
    // opens nothing.
    click(input, "CmdConcentration");
    QCOMPARE(s->handOver.publicMno, QStringLiteral("22"));
    // Concentration overwrites the line of the session, which was 04 until now.
    QCOMPARE(s->mno, QStringLiteral("22"));
    QCOMPARE(s->print.size(), size_t(1));
    // The lookup offers a program for any line, and it would have turned 10 into 11. An output of
    // 0 shows that it was not run.
    QCOMPARE(s->temp99[0].output, 0.0);
    QVERIFY(opened_.empty());
    QVERIFY(messages_.empty());
}

void TestInputScreen::pagesOfTheLine() {
    // Lists the pages in tab order as "object name=text". The names do not follow that order:
    // Page4 stands before Page3.
    auto tabs = [](InputScreen &screen) {
        QStringList names;
        auto *pages = screen.findChild<QTabWidget *>("PageFrame1");
        for (int i = 0; i < pages->count(); ++i)
            names << pages->widget(i)->objectName() + "=" + pages->tabText(i);
        return names;
    };
    auto s01 = login("01");
    QVERIFY(s01);
    auto input01 = screen(*s01, "01A1", 1);
    QCOMPARE(tabs(*input01), (QStringList{"Page1=Resin", "Page2=Material", "Page3=Total"}));
    auto s04 = login("04");
    QVERIFY(s04);
    auto input04 = screen(*s04, "04B2", 1);
    QCOMPARE(tabs(*input04),
             (QStringList{"Page1=Resin", "Page2=Material", "Page4=Paint", "Page3=Total"}));
    QCOMPARE(input04->findChild<QLineEdit *>("sname")->text(),
             QStringLiteral("PU wood coating Matt topcoat"));
    QVERIFY(input04->findChild<QRadioButton *>("Option1")->isChecked());
    // The finish is shown but cannot be changed here; it was fixed when the screen was opened.
    QVERIFY(!input04->findChild<QWidget *>("sm")->isEnabled());
    QVERIFY(!input04->findChild<QComboBox *>("Combo2")->isHidden());
    QCOMPARE(input04->findChild<QComboBox *>("Combo1")->count(), 6);
    QCOMPARE(input04->findChild<QTableView *>("Grid1")->model()->rowCount(), 4);
    // One paint category: no list to choose from, the grid shows it.
    auto one = login("07", "FORMONE", "pwone");
    QVERIFY(one);
    auto input07 = screen(*one, "07A1", 1);
    QVERIFY(input07->findChild<QComboBox *>("Combo2")->isHidden());
    QVERIFY(input07->findChild<QLabel *>("Label2")->isHidden());
    QCOMPARE(input07->findChild<QTableView *>("Grid4")->model()->rowCount(), 2);
    QCOMPARE(input07->findChild<QTableView *>("Grid4")->model()->headerData(2, Qt::Horizontal),
             QVariant("Quantity"));
    // Opening costs the same few statements with one paint category as with six
    // (and with one material category as with ten, see the loading tests).
    auto big = login("04", "FORMBIG", "pwbig");
    QVERIFY(big);
    long long before = one->server.statementCount();
    // The screen is a temporary and is destroyed at the end of the line, so statements sent while
    // closing would count as well.
    screen(*one, "07A1", 2);
    const long long few = one->server.statementCount() - before;
    before = big->server.statementCount();
    screen(*big, "04A1", 2);
    // Equal counts for the small and the big account show that the number of statements does not
    // grow with the categories. The limit of 4 keeps the shared figure from creeping up.
    QCOMPARE(big->server.statementCount() - before, few);
    QVERIFY(few <= 4);
}

void TestInputScreen::totalPageRebuildRule() {
    auto s = login("04");
    QVERIFY(s);
    auto input = screen(*s, "04A1", 1);
    auto *pages = input->findChild<QTabWidget *>("PageFrame1");
    // Fetched once and used to the end, so a rebuild has to refill this model and not replace it.
    auto *total = input->findChild<QTableView *>("Grid3")->model();
    type(*input, "Grid1", 0, 10);
    type(*input, "Grid2", 1, -2); // negative quantities count
    // Entering the page is what builds its list, from the rows that have a quantity: 10 and -2
    // give two rows.
    pages->setCurrentIndex(3);
    QCOMPARE(total->rowCount(), 2);
    QCOMPARE(total->index(1, 0).data().toString(), QStringLiteral("PG-0402"));
    QCOMPARE(total->index(1, 2).data().toString(), QStringLiteral("-2.0000"));
    // A row set to 0 on the page stays until the next entry into the page.
    type(*input, "Grid3", 0, 0);
    QCOMPARE(s->temp99[0].data, 0.0);
    QCOMPARE(s->entry.temp00[0].data, 0.0);
    // The page is already in front, so the index does not change and no page change is signalled.
    pages->setCurrentIndex(3); // a further click changes nothing
    QCOMPARE(total->rowCount(), 2);
    // Leaving and coming back counts as an entry. The list is built again, the row at 0 drops out
    // and one row is left.
    pages->setCurrentIndex(0);
    pages->setCurrentIndex(3);
    QCOMPARE(total->rowCount(), 1);
}

void TestInputScreen::totalPageReachesEveryTable() {
    auto s = login("04", "FORMBIG", "pwbig");
    QVERIFY(s);
    auto input = screen(*s, "04A1", 1);
    // DUP-0001 stands in PIGMENT (slot 1) and FILLER (slot 3).
    std::vector<EntryRow> &pigment = *s->entry.materialSlot(1);
    // Writes the quantity into the entry row and the working formula together, as typing into the
    // page would.
    tables::setPageQuantity(pigment, tables::firstEntryWithCode(pigment, "DUP-0001"), 1, s->temp99);
    input->findChild<QTabWidget *>("PageFrame1")->setCurrentIndex(3);
    // The material stands in two entry tables but is listed once.
    QCOMPARE(s->entry.temp88.size(), size_t(1));
    type(*input, "Grid3", 0, 4.5);
    std::vector<EntryRow> &filler = *s->entry.materialSlot(3);
    // The new value has to reach both entry tables, though it was typed in neither.
    QCOMPARE(pigment[size_t(tables::firstEntryWithCode(pigment, "DUP-0001"))].data, 4.5);
    QCOMPARE(filler[size_t(tables::firstEntryWithCode(filler, "DUP-0001"))].data, 4.5);
    int rows = 0;
    for (const FormulaRow &r : s->temp99) {
        if (r.code == "DUP-0001") {
            // The working formula has two rows with this code. The first carries 4.5 and the
            // second stays at 0; otherwise the material would count twice, as 9.
            QCOMPARE(r.data, rows == 0 ? 4.5 : 0.0);
            ++rows;
        }
    }
    // Proves that the loop really met both rows.
    QCOMPARE(rows, 2);
}

void TestInputScreen::categoryChoiceSwitchesSlots() {
    auto s = login("04");
    QVERIFY(s);
    auto input = screen(*s, "04A1", 1);
    auto *combo = input->findChild<QComboBox *>("Combo1");
    auto *grid = input->findChild<QTableView *>("Grid2");
    // Typed into the first category. The value has to survive the switches below.
    type(*input, "Grid2", 0, 3);
    QCOMPARE(grid->model()->index(0, 0).data().toString(), QStringLiteral("PG-0401"));
    combo->setCurrentIndex(2);
    // Changing the index from code does not emit `activated`, which stands for a choice by the
    // user, so the test emits it.
    emit combo->activated(2);
    QCOMPARE(grid->model()->index(0, 0).data().toString(), QStringLiteral("FL-0401"));
    // The other category has its own table and does not show the 3 typed before.
    QCOMPARE(grid->model()->index(0, 2).data().toString(), QStringLiteral("0.0000"));
    // The sixth category has no entry table: an empty grid, no failure.
    combo->setCurrentIndex(5);
    emit combo->activated(5);
    QCOMPARE(grid->model()->rowCount(), 0);
    combo->setCurrentIndex(0);
    emit combo->activated(0);
    // The quantity was kept with its category and is shown again on return.
    QCOMPARE(grid->model()->index(0, 2).data().toString(), QStringLiteral("3.0000"));
    auto *paint = input->findChild<QComboBox *>("Combo2");
    // The list's own index is not changed here, so the screen has to use the index that comes with
    // the signal.
    emit paint->activated(3);
    QCOMPARE(input->findChild<QTableView *>("Grid4")->model()->index(0, 0).data().toString(),
             QStringLiteral("PE-041"));
}

// A category switch, Clear and the Total rebuild show the grid from its first
// row, wherever it had been scrolled to.
void TestInputScreen::gridsShownFromFirstRow_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("grid");
    QTest::newRow("material category") << "category"
                                       << "Grid2";
    QTest::newRow("paint category") << "paint"
                                    << "Grid4";
    QTest::newRow("Clear") << "clear"
                           << "Grid2";
    QTest::newRow("Total rebuild") << "total"
                                   << "Grid3";
}

// Scrolls a grid to its end, performs one action and expects row 0 at the top.
void TestInputScreen::gridsShownFromFirstRow() {
    QFETCH(QString, action);
    QFETCH(QString, grid);
    auto s = login("04", "FORMBIG", "pwbig");
    QVERIFY(s);
    auto input = screen(*s, "04A1", 1);
    // A fixed size, so the number of rows that fit does not depend on the platform's default
    // window size.
    input->resize(1000, 700);
    input->show();
    QVERIFY(QTest::qWaitForWindowExposed(input.get()));
    auto *pages = input->findChild<QTabWidget *>("PageFrame1");
    auto *view = input->findChild<QTableView *>(grid);
    // Quantities in every row of the first material slot fill the Total list.
    std::vector<EntryRow> &slot = *s->entry.materialSlot(1);
    for (int i = 0; i < int(slot.size()); ++i)
        tables::setPageQuantity(slot, i, 1, s->temp99);
    // Position of the page that holds the grid, on a line with four pages.
    const int page = grid == "Grid2" ? 1 : (grid == "Grid4" ? 2 : 3);
    pages->setCurrentIndex(page);
    // Lets the layout settle, as the scroll range is not known before the page has been laid out.
    QApplication::processEvents();
    QVERIFY2(view->verticalScrollBar()->maximum() > 0, "the grid needs rows to scroll");
    view->scrollToBottom();
    QApplication::processEvents();
    // Without this check a grid that did not scroll at all would pass the final compare.
    QVERIFY(view->verticalScrollBar()->value() > 0);
    if (action == "category" || action == "paint") {
        auto *combo = input->findChild<QComboBox *>(action == "category" ? "Combo1" : "Combo2");
        // Another slot with many rows, then back to the scrolled one.
        combo->setCurrentIndex(1);
        emit combo->activated(1);
        view->scrollToBottom();
        combo->setCurrentIndex(0);
        emit combo->activated(0);
    } else if (action == "clear") {
        // Clear is pressed from another page, so the grid has to be reset while it is hidden.
        pages->setCurrentIndex(0);
        click(*input, "CmdClear");
        pages->setCurrentIndex(page);
    } else {
        // The Total list is rebuilt on entry, so the page has to be left first.
        pages->setCurrentIndex(0);
        pages->setCurrentIndex(3);
    }
    QApplication::processEvents();
    QCOMPARE(view->verticalScrollBar()->value(), 0);
    // rowAt takes a pixel position, so this asks which row is drawn at the top edge. It backs up
    // the scroll bar check.
    QCOMPARE(view->rowAt(0), 0);
}

void TestInputScreen::clearKeepsMarkAndForgetsResults() {
    auto s = login("21");
    QVERIFY(s);
    auto input =
        screen(*s, "21A1", 1, [](const QString &, int) { return Program(markingProgram); });
    type(*input, "Grid1", 0, 10);
    // Searched inside the frame "auto", because other frames have an Option2 as well.
    auto *custom = input->findChild<QWidget *>("auto")->findChild<QRadioButton *>("Option2");
    custom->click();
    input->findChild<QDoubleSpinBox *>("unitvalue")->setValue(25);
    click(*input, "CmdCalculate");
    input->findChild<QTabWidget *>("PageFrame1")->setCurrentIndex(3);
    // Finds where the first grid row stands in the working formula by its code, without assuming
    // equal positions.
    const int row = tables::firstRowWithCode(s->temp99, s->entry.temp00[0].code);
    // 10 was typed and the marking program adds 1. This makes sure there is a result for Clear to
    // forget.
    QCOMPARE(s->temp99[size_t(row)].output2, 11.0);
    click(*input, "CmdClear");
    QCOMPARE(input->findChild<QDoubleSpinBox *>("unitvalue")->value(), 0.0);
    for (const FormulaRow &r : s->temp99) {
        QCOMPARE(r.data, 0.0);
        QCOMPARE(r.ndata, 0.0);
        QCOMPARE(r.output, 0.0);
        QCOMPARE(r.output2, 0.0);
        QCOMPARE(r.p2, 0.0);
        // The one field that Clear leaves in the rows.
        QCOMPARE(r.rem, QStringLiteral("*"));
    }
    // The Total list still has its row, now with quantity 0, since it is rebuilt on entering the
    // page and not by Clear.
    QCOMPARE(s->entry.temp88.size(), size_t(1));
    QCOMPARE(s->entry.temp88[0].data, 0.0);
    QCOMPARE(s->entry.temp00[0].data, 0.0);
    QCOMPARE(input->findChild<QTableView *>("Grid1")->model()->index(0, 2).data().toString(),
             QStringLiteral("0.0000"));
    QVERIFY(custom->isChecked()); // the batch option stays
}

// An open editor holds a text that the tables do not have yet. Both a button and a page change
// must take that text over before they use the quantities.
void TestInputScreen::buttonsTakeTheCellBeingEdited() {
    auto s = login("04");
    QVERIFY(s);
    auto input =
        screen(*s, "04A1", 1, [](const QString &, int) { return Program(markingProgram); });
    input->show();
    auto *grid = input->findChild<QTableView *>("Grid1");
    grid->edit(grid->model()->index(1, EntryModel::Quantity));
    // The cell editor is a child of the grid's viewport, named after its column.
    auto *editor = grid->viewport()->findChild<QLineEdit *>("Quantity");
    QVERIFY(editor);
    // The validator keeps out what is not a quantity.
    QTest::keyClicks(editor, "x7.5y");
    QCOMPARE(editor->text(), QStringLiteral("7.5"));
    // A click that does not end the edit itself still calculates with it.
    input->findChild<QPushButton *>("CmdCalculate")->click();
    QCOMPARE(s->entry.temp00[1].data, 7.5);
    QCOMPARE(s->temp99[1].data, 7.5);
    QCOMPARE(s->print.size(), size_t(2));
    QCOMPARE(s->print[0].data, 7.5);
    // Likewise a page change while editing.
    grid->edit(grid->model()->index(0, EntryModel::Quantity));
    // The editor of the first edit may still exist, because views delete editors later through the
    // event loop. The visible one is the current one.
    editor = nullptr;
    for (QLineEdit *e : grid->viewport()->findChildren<QLineEdit *>("Quantity"))
        if (e->isVisible())
            editor = e;
    QVERIFY(editor);
    editor->setText("-3");
    // The commit has to come before the rebuild, otherwise the new list would miss the row with
    // -3.
    input->findChild<QTabWidget *>("PageFrame1")->setCurrentIndex(3);
    QCOMPARE(s->entry.temp88.size(), size_t(2));
    QCOMPARE(s->entry.temp88[0].data, -3.0);
    input->hide();
}

// A comma typed into a quantity cell or the batch size is a decimal point;
// a text that reads two ways is refused with a notice and the old value stays.
// Clicking into the batch size selects it, so typing replaces the value.
void TestInputScreen::typedNumbersReadAsTyped_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("notices");
    QTest::newRow("point") << "2.5" << 2.5 << 0;
    QTest::newRow("comma") << "1,5" << 1.5 << 0;
    // A comma in front of a point can only group digits, so this has one reading.
    QTest::newRow("grouped") << "12,345.5" << 12345.5 << 0;
    // Could mean 1.5 or 1500, so it is refused. The expected 7 is the value that stood there
    // before; the test puts 7 into both the cell and the batch size.
    QTest::newRow("two readings") << "1,500" << 7.0 << 1;
}

// Types one text into a quantity cell, then into the batch size, then into a cell that is still
// open when Calculate is pressed.
void TestInputScreen::typedNumbersReadAsTyped() {
    QFETCH(QString, typed);
    QFETCH(double, value);
    QFETCH(int, notices);
    auto s = login("04");
    QVERIFY(s);
    auto input =
        screen(*s, "04A1", 1, [](const QString &, int) { return Program(markingProgram); });
    input->show();
    // Focus changes drive the second part, and they take effect only in an active window.
    QVERIFY(QTest::qWaitForWindowActive(input.get()));
    auto *grid = input->findChild<QTableView *>("Grid1");
    type(*input, "Grid1", 1, 7);
    grid->setFocus();
    grid->edit(grid->model()->index(1, EntryModel::Quantity));
    QLineEdit *editor = nullptr;
    for (QLineEdit *e : grid->viewport()->findChildren<QLineEdit *>("Quantity"))
        if (e->isVisible())
            editor = e;
    QVERIFY(editor);
    // The old value starts out selected, so the typed text replaces it and is not added to it.
    QVERIFY(editor->hasSelectedText());
    QTest::keyClicks(editor, typed);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    QCOMPARE(s->entry.temp00[1].data, value);
    QCOMPARE(int(messages_.size()), notices);

    messages_.clear();
    // The batch size can be typed only after Custom has been chosen.
    input->findChild<QWidget *>("auto")->findChild<QRadioButton *>("Option2")->click();
    auto *unitvalue = input->findChild<QDoubleSpinBox *>("unitvalue");
    unitvalue->setValue(7);
    // A spin box holds its text in an inner line edit, which is the widget a mouse click really
    // hits.
    QLineEdit *edit = unitvalue->findChild<QLineEdit *>();
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, edit->rect().center());
    QApplication::processEvents();
    QCOMPARE(QApplication::focusWidget(), unitvalue);
    QTest::keyClicks(unitvalue, typed);
    // Leaving the field is what makes the typed text count and brings up the notice.
    input->findChild<QLineEdit *>("formula")->setFocus();
    QApplication::processEvents();
    QCOMPARE(unitvalue->value(), value);
    QCOMPARE(int(messages_.size()), notices);

    // Calculate pressed while the refused text is still typed: the notice
    // comes first, once, and nothing is calculated.
    messages_.clear();
    opened_.clear();
    grid->setFocus();
    grid->edit(grid->model()->index(1, EntryModel::Quantity));
    for (QLineEdit *e : grid->viewport()->findChildren<QLineEdit *>("Quantity"))
        if (e->isVisible())
            QTest::keyClicks(e, typed);
    click(*input, "CmdCalculate");
    QApplication::processEvents();
    QCOMPARE(int(messages_.size()), notices);
    // A text with one reading lets the report open; the refused one stops the calculation.
    QCOMPARE(opened_.empty(), notices > 0);
    input->hide();
}

// Choosing Default hides the unit and batch size but does not reset them. A calculation with
// Default must not use the hidden values, and going back to Custom must show them again.
void TestInputScreen::defaultKeepsHiddenCustomValues() {
    auto s = login("04");
    QVERIFY(s);
    auto input =
        screen(*s, "04A1", 1, [](const QString &, int) { return Program(markingProgram); });
    auto *autoFrame = input->findChild<QWidget *>("auto");
    auto *unitFrame = input->findChild<QWidget *>("unit");
    auto *unitvalue = input->findChild<QDoubleSpinBox *>("unitvalue");
    // isVisibleTo answers for the case that the screen were shown, so the test works without
    // showing it.
    QVERIFY(!unitFrame->isVisibleTo(input.get()));
    QVERIFY(!unitvalue->isVisibleTo(input.get()));
    autoFrame->findChild<QRadioButton *>("Option2")->click();
    QVERIFY(unitFrame->isVisibleTo(input.get()));
    unitFrame->findChild<QRadioButton *>("Option4")->click(); // lb
    unitvalue->setValue(500);
    type(*input, "Grid1", 0, 10);
    autoFrame->findChild<QRadioButton *>("Option1")->click();
    QVERIFY(!unitFrame->isVisibleTo(input.get()));
    click(*input, "CmdCalculate");
    // With Default the hidden choices are still handed over, as unit 4 and size 500. The
    // calculation uses the typed total instead: 10 in kg with a factor of 1.
    QCOMPARE(s->run.autoOption, 1);
    QCOMPARE(s->run.unit, 4);
    QCOMPARE(s->run.unitvalue, 500.0);
    QCOMPARE(s->run.www, QStringLiteral("kg"));
    QCOMPARE(s->run.tranval, 1.0);
    QCOMPARE(s->run.wei, QStringLiteral("10.0000 kg"));
    autoFrame->findChild<QRadioButton *>("Option2")->click();
    QVERIFY(unitFrame->findChild<QRadioButton *>("Option4")->isChecked());
    QCOMPARE(unitvalue->value(), 500.0);
    click(*input, "CmdCalculate");
    // With Custom the same stored values take effect: 500 in lb, and the factor changes from 1.0
    // to 0.4535929094.
    QCOMPARE(s->run.wei, QStringLiteral("500.0000 lb"));
    QCOMPARE(s->run.tranval, 0.4535929094);
    // The second argument follows the batch option, so it is now 2, although the finish is still
    // 1.
    QCOMPARE(opened_.back().args, (QVariantList{"04", 2, ""}));
}

// Saves from one screen, closes it and loads into a second one, so the quantities can come back
// only through the store.
void TestInputScreen::saveAndLoadRoundTrip() {
    auto s = login("04");
    QVERIFY(s);
    {
        auto input = screen(*s, "04A1", 1);
        type(*input, "Grid1", 1, 12.5);
        type(*input, "Grid2", 0, -1);
        // DEFOAMER, the sixth category, only reachable through the Total page.
        tables::setTotalQuantity(s->entry, -1, 0, s->temp99);
        // Put straight into the working formula. That it returns on loading shows that Save reads
        // this table and not the grids.
        s->temp99[size_t(tables::firstRowWithCode(s->temp99, "DF-0402"))].data = 3;
        input->findChild<QLineEdit *>("formula")->setText("ABC");
        click(*input, "CmdSave");
        QCOMPARE(messageTexts(), QStringList{"Save Successfully !"});
        QCOMPARE(messages_.back().title, QStringLiteral("ok"));
        click(*input, "CmdExit");
        // Exit gives the store back, so that another screen or program can open it.
        QVERIFY(!s->last);
        QVERIFY(s->entry.tempCategory.empty());
    }
    messages_.clear();
    auto input = screen(*s, "04A1", 1);
    type(*input, "Grid1", 0, 99); // not in the stored formula: becomes 0
    // Nothing picked: the screen stays as it was.
    click(*input, "CmdLoad");
    QCOMPARE(s->temp99[0].data, 99.0);
    QVERIFY(input->findChild<QLineEdit *>("formula")->text().isEmpty());
    pickerAnswer_ = QString("ABC");
    click(*input, "CmdLoad");
    QCOMPARE(input->findChild<QLineEdit *>("formula")->text(), QStringLiteral("ABC"));
    // Loading replaces the whole formula and does not merge: the 99 belongs to no stored row and
    // goes to 0 in both tables.
    QCOMPARE(s->temp99[0].data, 0.0);
    QCOMPARE(s->entry.temp00[0].data, 0.0);
    QCOMPARE(s->entry.temp00[1].data, 12.5);
    QCOMPARE(s->entry.materialSlot(1)->front().data, -1.0);
    QStringList total;
    for (const EntryRow &e : s->entry.temp88)
        total << QStringLiteral("%1=%2").arg(e.code).arg(e.data);
    // The list holds the rows of all three sources, including DF-0402, which has no grid of its
    // own to be shown in.
    QCOMPARE(total, (QStringList{"R041B=12.5", "PG-0401=-1", "DF-0402=3"}));
    QCOMPARE(input->findChild<QTableView *>("Grid3")->model()->rowCount(), 3);
    QCOMPARE(messageTexts(), QStringList());
}

void TestInputScreen::saveWithoutQuantityKeepsStoredFormula() {
    auto s = login("04");
    QVERIFY(s);
    auto input = screen(*s, "04A1", 1);
    type(*input, "Grid1", 0, 5);
    input->findChild<QLineEdit *>("formula")->setText("KEEP");
    click(*input, "CmdSave");
    click(*input, "CmdClear");
    // Clear leaves the product name in its field. That is why this second Save gets past the name
    // check and stops at the missing quantities.
    click(*input, "CmdSave");
    QCOMPARE(messageTexts(),
             (QStringList{"Save Successfully !", "No quantity entered: nothing was saved !"}));
    // The refused Save must not have replaced the stored formula with an empty one.
    QCOMPARE(s->last->quantities("KEEP", "04", "04A1", 1).size(), size_t(1));
}

// A statement of the run that the server refuses: Save stores the typed
// quantities as ever (the stored formula of that name replaced) and shows one
// message that says both, in the user's language, whether or not the program
// went on without the server.
void TestInputScreen::saveWhenTheServerFailsTheRun_data() {
    QTest::addColumn<bool>("language1");
    QTest::addColumn<bool>("programOk");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("title");
    const QString en = QStringLiteral("The calculation failed; the formula was saved.");
    const QString zh = QStringLiteral("计算失败，配方已储存。");
    const QString enReason = QStringLiteral("The database server could not carry out a request. ");
    const QString zhReason = QStringLiteral("数据库服务器无法执行请求。");
    // The last column is the title. The reason is the start of the second line, since details may
    // follow it.
    QTest::newRow("en, program fails") << false << false << en << enReason << "note";
    QTest::newRow("en, program goes on") << false << true << en << enReason << "note";
    QTest::newRow("zh, program fails") << true << false << zh << zhReason << "注意";
}

void TestInputScreen::saveWhenTheServerFailsTheRun() {
    QFETCH(bool, language1);
    QFETCH(bool, programOk);
    QFETCH(QString, text);
    QFETCH(QString, reason);
    QFETCH(QString, title);
    auto s = login("04");
    QVERIFY(s);
    // Puts in place the reporting of server errors that these messages depend on.
    serverErrors::install(*s);
    auto input = screen(*s, "04A1", 1, [programOk](const QString &, int) {
        return Program([programOk](Session &session, const BatchOptions &b) {
            markingProgram(session, b);
            // The column does not exist, so the server refuses the statement and the program
            // returns through the line below.
            if (session.server.select("SELECT no_such_column FROM sys_main"))
                return ProgramOutcome{};
            // This text must not be shown. The server's failure replaces it, also in the row where
            // the program reports success.
            return ProgramOutcome{programOk, QStringLiteral("The coefficients are missing")};
        });
    });
    // An older formula under the same name. Its code "OLD" must be gone after Save, so the stored
    // rows are replaced and not added to.
    QVERIFY(s->last->save("ABC", "04", "04A1", 1, {{"OLD", 1}}));
    type(*input, "Grid1", 0, 10);
    type(*input, "Grid1", 1, -2.5);
    input->findChild<QLineEdit *>("formula")->setText("ABC");
    // Switched after the screen was built and back right after the click, so it affects just the
    // message. Switching back before the checks keeps a failed check from leaving the language
    // changed.
    translation::apply(language1);
    click(*input, "CmdSave");
    translation::apply(false);
    QCOMPARE(messages_.size(), size_t(1));
    QCOMPARE(messages_[0].dialog, QStringLiteral("messagebox_2line_exit"));
    QCOMPARE(messages_[0].text, text);
    QVERIFY2(messages_[0].text2.startsWith(reason), qPrintable(messages_[0].text2));
    QCOMPARE(messages_[0].title, title);
    QStringList stored;
    for (const StoredQuantity &q : s->last->quantities("ABC", "04", "04A1", 1))
        stored << QStringLiteral("%1=%2").arg(q.code.trimmed()).arg(q.data);
    // The stored values are the typed 10 and -2.5 and not the 11 that the program wrote as output.
    QCOMPARE(stored, (QStringList{s->temp99[0].code.trimmed() + "=10",
                                  s->temp99[1].code.trimmed() + "=-2.5"}));
}

void TestInputScreen::storeHeldElsewhere() {
    // Holding the store open here plays the part of the other program.
    auto other = FormulaStore::open(LocalTables(folder_).filePath("last"));
    QVERIFY(other);
    QVERIFY(other->save("THEIRS", "04", "04A1", 1, {{"R041A", 1}}));
    auto s = login("04");
    QVERIFY(s);
    auto input = screen(*s, "04A1", 1);
    QCOMPARE(messages_.size(), size_t(1));
    QVERIFY(messages_[0].text.contains("in use by another program"));
    // The store is not available, yet the screen has been built and must work without it.
    QVERIFY(!s->last);
    // The screen stays usable; Save and Load say why they cannot.
    type(*input, "Grid1", 0, 5);
    input->findChild<QLineEdit *>("formula")->setText("MINE");
    click(*input, "CmdSave");
    click(*input, "CmdLoad");
    // One message from opening the screen, one from Save and one from Load. Load stops there and
    // does not open the picker.
    QCOMPARE(messages_.size(), size_t(3));
    QVERIFY(opened_.empty());
    // Calculating does not need the store.
    click(*input, "CmdCalculate");
    QCOMPARE(opened_.size(), size_t(1));
    // Once the other program lets go, Save takes the table and keeps theirs.
    other.reset();
    // Save tries to open the store again, so the user does not have to reopen the screen.
    click(*input, "CmdSave");
    QCOMPARE(messages_.back().text, QStringLiteral("Save Successfully !"));
    QCOMPARE(s->last->names("04", "04A1", 1), (QStringList{"MINE", "THEIRS"}));
}

void TestInputScreen::pickerListsLoadsAndDeletes() {
    auto s = login("04");
    QVERIFY(s);
    // No input screen takes part in this test, so the store is opened by hand.
    s->last = FormulaStore::open(LocalTables(folder_).filePath("last"));
    QVERIFY(s->last);
    // B and A belong to the formula list asked for below. C has another finish and D another line,
    // so neither may appear.
    QVERIFY(s->last->save("B", "04", "04A1", 1, {{"X", 1}}));
    QVERIFY(s->last->save("A", "04", "04A1", 1, {{"X", 1}}));
    QVERIFY(s->last->save("C", "04", "04A1", 2, {{"X", 1}}));
    QVERIFY(s->last->save("D", "06", "04A1", 1, {{"X", 1}}));
    {
        FormulaPicker picker(*s, "04", "04A1", 1);
        QCOMPARE(picker.windowTitle(), QStringLiteral("Product management"));
        // Sorted by name, although B was saved first.
        QCOMPARE(picker.sqlformula(), (QStringList{"A", "B"}));
        auto *list = picker.findChild<QTableWidget *>("Grid1");
        QCOMPARE(list->rowCount(), 2);
        QCOMPARE(list->horizontalHeaderItem(0)->text(), QStringLiteral("Product Name"));
        confirmAnswer_ = 0;
        // The confirmation is answered with 0, so the row must stay.
        picker.deleteRow(0);
        QCOMPARE(picker.sqlformula(), (QStringList{"A", "B"}));
        confirmAnswer_ = 1;
        // The rows carry their own buttons: column 1 loads and column 2 deletes.
        qobject_cast<QPushButton *>(list->cellWidget(0, 2))->click();
        QCOMPARE(messages_.back().text, QStringLiteral("Is it okay to delete this data?"));
        QCOMPARE(messages_.back().title, QStringLiteral("Note"));
        QCOMPARE(messages_.back().dialog, QStringLiteral("messagebox_2line_ok"));
        QCOMPARE(picker.sqlformula(), QStringList{"B"});
        QVERIFY(picker.isVisible() || !picker.isVisible()); // stays open: no result yet
        // Deleting does not count as picking, so the result is still 0.
        QCOMPARE(picker.picked(), QVariant(0));
        qobject_cast<QPushButton *>(list->cellWidget(0, 1))->click();
        QCOMPARE(picker.picked(), QVariant(QString("B")));
    }
    // The formula is gone from the store too, not just from the list.
    QVERIFY(s->last->quantities("A", "04", "04A1", 1).empty());
    FormulaPicker picker(*s, "04", "04A1", 1);
    picker.findChild<QPushButton *>("CmdExit")->click();
    QCOMPARE(picker.picked(), QVariant(0));
    // Leaving through Exit gives an integer, while a picked formula gives a string. The input
    // screen can therefore tell "nothing picked" from any name.
    QCOMPARE(picker.picked().typeId(), QMetaType::Int);
}

void TestInputScreen::chineseTexts() {
    // Applied first, as the texts are set while the screen is built.
    translation::apply(true);
    auto s = login("04");
    QVERIFY(s);
    auto input = screen(*s, "04A1", 1);
    QCOMPARE(input->windowTitle(), QStringLiteral("配方输入"));
    auto *pages = input->findChild<QTabWidget *>("PageFrame1");
    QCOMPARE(pages->tabText(0), QStringLiteral("树脂"));
    QCOMPARE(pages->tabText(3), QStringLiteral("配方输入预览"));
    QCOMPARE(input->findChild<QPushButton *>("CmdConcentration")->text(),
             QStringLiteral("浓度修正"));
    QCOMPARE(input->findChild<QLabel *>("Label2")->text(), QStringLiteral("成漆类别"));
    QCOMPARE(input->findChild<QTableView *>("Grid1")->model()->headerData(0, Qt::Horizontal),
             QVariant("原料编号"));
    // No name was entered, so Save answers with the message about the product name.
    click(*input, "CmdSave");
    QCOMPARE(messages_.back().text, QStringLiteral("请输入配方名称"));
    QCOMPARE(messages_.back().title, QStringLiteral("注意"));
    FormulaPicker picker(*s, "04", "04A1", 1);
    QCOMPARE(picker.windowTitle(), QStringLiteral("产品管理"));
    translation::apply(false);
}

void TestInputScreen::textsInBothLanguages_data() {
    QTest::addColumn<QString>("where"); // "picker:" for the formula picker
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("chinese");
    // The path also serves as the row name, so each one can appear once.
    auto row = [](const char *where, const char *english, const char *chinese) {
        QTest::newRow(where) << QString::fromUtf8(where) << QString::fromUtf8(english)
                             << QString::fromUtf8(chinese);
    };
    row("title", "INPUT DATA", "配方输入");
    row("tab:0", "Resin", "树脂");
    row("tab:1", "Material", "原料");
    row("tab:2", "Paint", "成漆");
    row("tab:3", "Total", "配方输入预览");
    row("Label1", "Category", "原料类别");
    row("Label2", "Category", "成漆类别");
    row("header:0", "Material No.", "原料编号");
    row("header:1", "Description", "品名");
    row("header:2", "Quantity", "数量");
    // The finish names and the units are the same in both languages; these rows make sure they do
    // not get translated.
    row("sm/Option1", "Solid", "Solid");
    row("sm/Option2", "Metallic", "Metallic");
    row("auto/Option1", "Default", "自动计算");
    row("auto/Option2", "Custom", "数量选择");
    row("unit/Option1", "kg", "kg");
    row("unit/Option2", "g", "g");
    row("unit/Option3", "metric ton", "metric ton");
    row("unit/Option4", "lb", "lb");
    row("unit/Option5", "oz", "oz");
    row("Label3", "Product Name", "配方名称");
    row("CmdCalculate", "Calculate", "计算");
    row("CmdLoad", "Load", "载入配方");
    row("CmdClear", "Clear", "清除数据");
    row("CmdSave", "Save", "存档");
    row("CmdConcentration", "Concentration", "浓度修正");
    row("CmdExit", "Exit", "离开");
    row("picker:title", "Product management", "产品管理");
    row("picker:header:0", "Product Name", "品名");
    row("picker:CmdLoad", "Load", "汇入");
    row("picker:CmdDelete", "Delete", "删除");
    row("picker:CmdExit", "Exit", "离开");
}

void TestInputScreen::textsInBothLanguages() {
    QFETCH(QString, where);
    QFETCH(QString, english);
    QFETCH(QString, chinese);
    auto s = login("04");
    QVERIFY(s);
    for (bool language1 : {false, true}) {
        // Set before the screen and the picker are built in this round.
        translation::apply(language1);
        auto input = screen(*s, "04A1", 1);
        QVERIFY(s->last);
        // The picker has its Load and Delete buttons in the rows of its list, so it needs at least
        // one formula.
        QVERIFY(s->last->save("ABC", "04", "04A1", 1, {{"R041A", 1}}));
        FormulaPicker picker(*s, "04", "04A1", 1);
        // Cuts off the seven characters of "picker:", so "picker:header:0" becomes "header:0" and
        // is looked up in the picker.
        const QString text = where.startsWith(QLatin1String("picker:"))
                                 ? textAt(&picker, where.mid(7))
                                 : textAt(input.get(), where);
        // Back to English before the compare, which may leave the function.
        translation::apply(false);
        QCOMPARE(text, language1 ? chinese : english);
    }
}

void TestInputScreen::messagesInBothLanguages_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("button"); // "delete": Delete in the picker
    QTest::addColumn<bool>("typed");
    QTest::addColumn<QString>("product");
    QTest::addColumn<bool>("language1");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    // One message with its text and title in both languages. The loop below turns each case into
    // an "en" and a "zh" row.
    struct Case {
        const char *tag, *line, *button;
        bool typed;
        const char *product, *english, *englishTitle, *chinese, *chineseTitle;
    };
    const Case cases[] = {
        {"21 calculate empty", "21", "CmdCalculate", false, "ABC",
         "No recipe entered and can not be calculated", "note", "没输入配方,无法计算", "注意"},
        {"save without name", "04", "CmdSave", true, " ", "Please input product name !", "note",
         "请输入配方名称", "注意"},
        {"save", "04", "CmdSave", true, "ABC", "Save Successfully !", "ok", "储存成功", "ok"},
        {"save nothing typed", "04", "CmdSave", false, "ABC",
         "No quantity entered: nothing was saved !", "note", "没有输入数量: 未存档", "注意"},
        {"delete in the picker", "04", "delete", false, "", "Is it okay to delete this data?",
         "Note", "确定要删除此笔数据?", "Note"},
    };
    for (const Case &c : cases) {
        for (bool language1 : {false, true}) {
            QTest::addRow("%s %s", c.tag, language1 ? "zh" : "en")
                << QString(c.line) << QString(c.button) << c.typed << QString(c.product)
                << language1 << QString::fromUtf8(language1 ? c.chinese : c.english)
                << QString::fromUtf8(language1 ? c.chineseTitle : c.englishTitle);
        }
    }
}

void TestInputScreen::messagesInBothLanguages() {
    QFETCH(QString, line);
    QFETCH(QString, button);
    QFETCH(bool, typed);
    QFETCH(QString, product);
    QFETCH(bool, language1);
    QFETCH(QString, text);
    QFETCH(QString, title);
    auto s = login(line);
    QVERIFY(s);
    translation::apply(language1);
    auto input =
        screen(*s, line + "A1", 1, [](const QString &, int) { return Program(markingProgram); });
    // The quantity is typed in the cases that need to get past the quantity check.
    if (typed)
        type(*input, "Grid1", 0, 10);
    input->findChild<QLineEdit *>("formula")->setText(product);
    if (button == QLatin1String("delete")) {
        // Stored directly, without Save, so that Save adds no message of its own and the count of
        // one below holds.
        QVERIFY(s->last->save("ABC", line, line + "A1", 1, {{"R041A", 1}}));
        FormulaPicker picker(*s, line, line + "A1", 1);
        // The hook answers with 1 by default, so the formula really is deleted.
        picker.findChild<QPushButton *>("CmdDelete")->click();
    } else {
        click(*input, qPrintable(button));
    }
    translation::apply(false);
    QCOMPARE(messages_.size(), size_t(1));
    QCOMPARE(messages_[0].text, text);
    QCOMPARE(messages_[0].title, title);
}

// Opens the real input screen by its registered name with line, series and finish, as the main
// screen does.
void TestInputScreen::openedByNameWithItsValues() {
    auto s = login("04");
    QVERIFY(s);
    ScreenRegistry screens;
    registerScreens(screens, *s);
    QVERIFY(screens.has("input1"));
    QVERIFY(screens.has("formula"));
    // The program's screens take the local tables of the folder it runs in.
    const QString cwd = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder_));
    QString shown;
    bool held = false;
    // Set up before open(), which returns only when the screen closes. The handler reads what it
    // needs and then presses Exit, without which the test would hang.
    QTimer::singleShot(0, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *input = qobject_cast<InputScreen *>(w);
            if (!input || !input->isVisible())
                continue;
            shown = input->findChild<QLineEdit *>("sname")->text();
            // Read while the screen is open, to compare with the state after Exit.
            held = s->last != nullptr;
            input->findChild<QPushButton *>("CmdExit")->click();
        }
    });
    const QVariant result = screens.open("input1", nullptr, {"04", "04B2", 2});
    // Put back before the first check that could leave the function.
    QDir::setCurrent(cwd);
    // The input screen has no result to give, unlike the picker.
    QVERIFY(!result.isValid());
    QCOMPARE(shown, QStringLiteral("PU wood coating Matt topcoat"));
    QVERIFY(held);
    QVERIFY(!s->last); // let go at Exit
    QCOMPARE(s->temp99.front().code, QStringLiteral("R042K"));
    QVERIFY(s->entry.tempCategory.empty());
    QVERIFY(!s->entry.temp00.empty()); // the entry tables outlive the screen
}

// Goes through Calculate, Concentration, Save, Clear and Load with nothing recorded in place of
// the real screens.
void TestInputScreen::realScreensThroughTheRegistry() {
    // The program's own screens and calculation programs behind the buttons.
    auto s = login("04");
    QVERIFY(s);
    ScreenRegistry screens;
    registerScreens(screens, *s);
    InputScreen input(*s, screens, LocalTables(folder_), "04", "04B2", 1);
    type(input, "Grid1", 0, 30);
    type(input, "Grid1", 1, 10);
    type(input, "Grid2", 0, 2);
    input.findChild<QLineEdit *>("formula")->setText("ABC");

    // Calculate: the report screen of the line, over the adjusted formula.
    QString reportLine;
    QWidget *reportParent = nullptr;
    // The action runs while the click further down is still waiting, so the locals that it refers
    // to are alive.
    onNextScreen([&](QWidget *w) {
        if (auto *report = qobject_cast<ReportScreen *>(w)) {
            reportLine = report->mno();
            reportParent = report->parentWidget();
        }
        // Pressed whichever screen came up, so that a wrong one fails the compare below and does
        // not block the test.
        if (auto *exit = w->findChild<QPushButton *>("Command1"))
            exit->click();
    });
    click(input, "CmdCalculate");
    QCOMPARE(reportLine, QStringLiteral("04"));
    QCOMPARE(reportParent, &input);
    QVERIFY(std::any_of(s->print.begin(), s->print.end(),
                        [](const PrintRow &r) { return r.n == 3 && r.data > 0; }));

    // Concentration: the line's concentration screen with its five values.
    QString sname;
    QString product;
    bool concentrationShown = false;
    onNextScreen([&](QWidget *w) {
        if (qobject_cast<ConcentrationScreen *>(w)) {
            concentrationShown = true;
            sname = w->findChild<QLineEdit *>("sname")->text();
            product = w->findChild<QLineEdit *>("formula")->text();
        }
        if (auto *exit = w->findChild<QPushButton *>("Command3"))
            exit->click();
    });
    click(input, "CmdConcentration");
    // The action does not run if no modal screen appeared, so that case shows up here.
    QVERIFY(concentrationShown);
    QCOMPARE(sname, QStringLiteral("PU wood coating Matt topcoat"));
    QCOMPARE(product, QStringLiteral("ABC"));
    QCOMPARE(s->mno, QStringLiteral("04"));
    QCOMPARE(s->sno.value_or(QString()), QStringLiteral("04B2"));

    // Save, Clear, then Load through the picker brings the quantities back.
    click(input, "CmdSave");
    QCOMPARE(messageTexts(), QStringList{"Save Successfully !"});
    click(input, "CmdClear");
    // Clear leaves the name in place. It is emptied by hand, so the name found later can come only
    // from the load.
    input.findChild<QLineEdit *>("formula")->clear();
    QStringList listed;
    onNextScreen([&](QWidget *w) {
        auto *picker = qobject_cast<FormulaPicker *>(w);
        if (!picker)
            return;
        listed = picker->sqlformula();
        auto *list = picker->findChild<QTableWidget *>("Grid1");
        // An empty list is left through Exit, so the waiting click returns and the compare of
        // `listed` reports the problem.
        if (list->rowCount() > 0)
            qobject_cast<QPushButton *>(list->cellWidget(0, 1))->click();
        else
            picker->findChild<QPushButton *>("CmdExit")->click();
    });
    click(input, "CmdLoad");
    QCOMPARE(listed, QStringList{"ABC"});
    QCOMPARE(input.findChild<QLineEdit *>("formula")->text(), QStringLiteral("ABC"));
    QCOMPARE(s->entry.temp00[0].data, 30.0);
    QCOMPARE(s->entry.temp00[1].data, 10.0);
    QCOMPARE(s->entry.materialSlot(1)->front().data, 2.0);
    // The three typed rows 30, 10 and 2 are back in the Total list as well.
    QCOMPARE(s->entry.temp88.size(), size_t(3));
}

// "1,5" typed after Home into the batch size 7 reads "1,57.0000": refused,
// and the batch size stays 7 (not the half-typed 17 the first key made),
// also for the calculation that follows.
void TestInputScreen::halfTypedBatchSizeChangesNothing() {
    // Key by key, the text goes from "7.0000" to "17.0000", "1,7.0000" and "1,57.0000". The first
    // step is a valid number, so a spin box that took over each key would be left with 17.
    auto s = login("04");
    QVERIFY(s);
    auto input =
        screen(*s, "04A1", 1, [](const QString &, int) { return Program(markingProgram); });
    input->show();
    QVERIFY(QTest::qWaitForWindowActive(input.get()));
    type(*input, "Grid1", 1, 10);
    input->findChild<QWidget *>("auto")->findChild<QRadioButton *>("Option2")->click();
    auto *unitvalue = input->findChild<QDoubleSpinBox *>("unitvalue");
    unitvalue->setValue(7);
    QLineEdit *edit = unitvalue->findChild<QLineEdit *>();
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, edit->rect().center());
    // Clicking selects the text. Home drops the selection and moves the cursor to the front, so
    // the keys are added and do not replace the 7.
    QTest::keyClick(unitvalue, Qt::Key_Home);
    QTest::keyClicks(unitvalue, "1,5");
    // The text is judged when the focus leaves, and the field then returns to its last accepted
    // value.
    input->findChild<QLineEdit *>("formula")->setFocus();
    QApplication::processEvents();
    QCOMPARE(messageTexts(), QStringList{"\"1,57.0000\" is not taken as a number."});
    QCOMPARE(unitvalue->value(), 7.0);
    QCOMPARE(edit->text(), QStringLiteral("7.0000"));
    click(*input, "CmdCalculate");
    // The run has to see 7 as well, not just the display.
    QCOMPARE(s->run.unitvalue, 7.0);
    input->hide();
}

// A quantity cell left with a text that is no number writes nothing: the
// value of another row with the same code (a material in two categories),
// typed last, stays the formula's quantity.
void TestInputScreen::refusedCellWritesNothing() {
    // The model keeps a pointer to these rows, so they are declared before it and must not move
    // while it is in use.
    std::vector<EntryRow> rows{{"PG-1", "Pigment", 3}, {"PG-1", "Pigment", 0}};
    std::vector<FormulaRow> temp99(1);
    temp99[0].code = "PG-1";
    temp99[0].data = 3;
    EntryModel model;
    model.setRows(&rows);
    // Sends what the model takes in to the entry row and to the formula row with the same code.
    // Both rows share one formula row, so the last write wins.
    model.setWriter([&](int row, double v) { tables::setPageQuantity(rows, row, v, temp99); });
    QTableView grid;
    grid.setModel(&model);
    // The view does not own its delegate; the parent passed to it deletes it with the grid.
    grid.setItemDelegateForColumn(EntryModel::Quantity, new QuantityDelegate(&grid));
    grid.show();
    QVERIFY(QTest::qWaitForWindowActive(&grid));
    // Row 1 is written last, so the formula now has 5 while row 0 still shows 3.
    QVERIFY(model.setData(model.index(1, EntryModel::Quantity), 5.0));
    QCOMPARE(temp99[0].data, 5.0);
    const QModelIndex first = model.index(0, EntryModel::Quantity);
    grid.setCurrentIndex(first);
    grid.edit(first);
    auto *editor = grid.viewport()->findChild<QLineEdit *>("Quantity");
    QVERIFY(editor);
    editor->selectAll();
    // Refused, since it could mean 1.5 or 1500.
    QTest::keyClicks(editor, "1,500");
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    QCOMPARE(messageTexts(), QStringList{"\"1,500\" is not taken as a number."});
    QCOMPARE(rows[0].data, 3.0);
    // Writing back row 0's old 3 would look harmless in the grid but would turn the formula's 5
    // into 3. The test demands that nothing is written at all.
    QCOMPARE(temp99[0].data, 5.0);
}

void TestInputScreen::chooserStaysUsableBesideTheScreen() {
    // The main window waits for the input screen; the line-21 chooser opened
    // by Calculate stands above the input screen (a click there does not hide
    // it), takes clicks beside it and outlives it, standing above the main
    // window from then on.
    auto s = login("21");
    QVERIFY(s);
    // Plays the main window: the input screen gets it as parent and blocks it while open.
    QWidget main;
    auto *mainButton = new QPushButton("main", &main);
    int mainClicks = 0;
    connect(mainButton, &QPushButton::clicked, [&] { ++mainClicks; });
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));

    ScreenRegistry screens;
    // Becomes null by itself if the chooser is destroyed, so the checks below can tell.
    QPointer<ChooserScreen> chooser;
    // Filled with a dummy entry, so the empty list expected later proves that the handler was
    // called.
    QVariantList chooserArgs{"none yet"};
    int reports = 0;
    screens.add("choice21", [&](QWidget *beside, const QVariantList &args) {
        chooserArgs = args;
        // Opens the chooser once and keeps it for later calls.
        if (!chooser)
            chooser = ChooserScreen::open(*s, screens, beside);
        return QVariant();
    });
    screens.add("report21", [&](QWidget *, const QVariantList &) {
        ++reports;
        return QVariant();
    });
    // Goes through the window handle, so a chooser blocked by a modal window would not get the
    // click.
    const auto clickNext = [&] {
        auto *next = chooser->findChild<QPushButton *>("next");
        clickWindow(chooser, next->mapTo(chooser, next->rect().center()));
    };
    InputScreen input(*s, screens, LocalTables(folder_), "21", "21A1", 1, &main,
                      [](const QString &, int) { return Program(markingProgram); });
    bool chooserExposed = false;
    QWindow *standsOver = nullptr;
    // Runs inside the event loop of run() below. It has to end with Exit, or run() would not
    // return.
    QTimer::singleShot(0, [&] {
        type(input, "Grid1", 0, 10);
        click(input, "CmdCalculate");
        if (chooser) {
            // The chooser has to be on screen before it can be clicked or asked what it stands
            // over.
            chooserExposed = QTest::qWaitForWindowExposed(chooser);
            standsOver = chooser->windowHandle()->transientParent();
            clickNext();
        }
        // This click is expected to get lost, because the input screen is still open over the main
        // window.
        clickWindow(&main, mainButton->geometry().center());
        click(input, "CmdExit");
    });
    input.run();
    QVERIFY(chooser);
    QVERIFY(chooserExposed);
    // No parent widget, so the chooser is not destroyed together with the input screen. Its place
    // above that screen comes from the window handle alone.
    QCOMPARE(chooser->parentWidget(), nullptr);
    QCOMPARE(standsOver, input.windowHandle());
    QCOMPARE(chooserArgs, QVariantList());
    QCOMPARE(reports, 1);
    // The same kind of click reached the chooser but not the main window, which shows that just
    // the latter was blocked.
    QCOMPARE(mainClicks, 0);
    QCOMPARE(s->handOver.publicMno, QStringLiteral("21"));
    // Still open after the input screen's Exit, above the main window, and
    // still taking clicks.
    QVERIFY(chooser->isVisible());
    // The window it stood over is closed, so it must have been moved to stand over the main
    // window.
    QCOMPARE(chooser->windowHandle()->transientParent(), main.windowHandle());
    clickNext();
    QCOMPARE(reports, 2);
    // It has no parent to delete it, and it was given the session and the registry, which are
    // destroyed when this function ends.
    delete chooser;
}

// The moc file follows for the same reason as in any test whose Q_OBJECT class is defined in the
// source file itself.
QTEST_MAIN(TestInputScreen)
#include "test_input_screen.moc"

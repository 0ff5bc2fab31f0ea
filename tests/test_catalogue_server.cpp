/*
 * Runs the material and paint catalogue lists against a test server, logging in as different
 * accounts and comparing the grids, choices and buttons with fixed expectations. A test fills a
 * Session through logIn(), builds a MaterialList or PaintList on it directly or through a
 * ScreenRegistry, and then drives its category box and buttons as a user would. Material lists
 * also read local tables from a workstation folder, which most tests share and the ones that alter
 * a table replace with their own. Message dialogs are caught by one hook and collected for the
 * whole run. The translation setting and the current directory outlive a single test, so a test
 * that changes them has to put them back.
 */
#include "Screens.h"
#include "TestSupport.h"
#include "catalogue/Edits.h"
#include "catalogue/MaterialList.h"
#include "catalogue/PaintList.h"
#include "catalogue/RowButtonDelegate.h"
#include "data/LocalDb.h"
#include "data/LocalTables.h"
#include "frame/MainScreen.h"
#include "frame/MessageDialogs.h"
#include "frame/ScreenRegistry.h"
#include "frame/Translation.h"
#include "session/Login.h"
#include "session/Session.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

// The catalogue lists over the stand-in: what each account sees, category by
// category, with the member's columns.
class TestCatalogueServer : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this slot first and the others in the order declared here, each test once per
    // row of its _data slot. The order matters because shown_ carries over from one test to the
    // next.
    void initTestCase();
    void materialsOfChosenCategory_data();
    void materialsOfChosenCategory();
    void materialCategoryWithoutRows();
    void emptyLocalCategoryTable();
    void chineseMaterialList();
    void paintCategoryChoice_data();
    void paintCategoryChoice();
    void pickingPaintCategories();
    void paintValueColumns();
    void controlsAndExit_data();
    void controlsAndExit();
    void maintenanceDialogsChangeTheGrid();
    void rowButtonsAfterPicks_data();
    void rowButtonsAfterPicks();
    void tilesOpenTheListsOfTheLine_data();
    void tilesOpenTheListsOfTheLine();

private:
    // Texts of the message dialogs raised so far, in order. No test clears it, so a check on its
    // size counts messages from earlier tests too.
    QStringList shown_;
    bool logIn(Session &session, const QString &account, const QString &password);
    // The shared workstation folder, with the category table as makeWorkstation() leaves it. A
    // test that edits or empties a table must work in a QTemporaryDir of its own, or the category
    // indexes used elsewhere shift.
    QString folder() const { return workstation_.path(); }
    // Exists as long as the test object and is deleted with it, so the folder path stays valid
    // through all tests.
    QTemporaryDir workstation_;
    testsupport::ModalWatchdog watchdog_;
};

namespace {

// Column `column` of every grid row.
QStringList columnTexts(const CatalogueList &list, int column) {
    QStringList out;
    const QAbstractItemModel *model = list.grid()->model();
    for (int r = 0; r < model->rowCount(); ++r)
        out << model->index(r, column).data().toString();
    return out;
}

// Gives the entries in box order. A test can therefore check the indexes it later hands to pick().
QStringList choiceTexts(const QComboBox *box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

// The text in column `column` of the row with code `code`.
QString cell(const CatalogueList &list, const QString &code, int column) {
    const QAbstractItemModel *model = list.grid()->model();
    for (int r = 0; r < model->rowCount(); ++r) {
        if (model->index(r, 0).data().toString() == code)
            return model->index(r, column).data().toString();
    }
    return QStringLiteral("<no row %1>").arg(code);
}

// Imitates a user's choice. QComboBox emits activated only on user interaction, so
// setCurrentIndex() alone would not reach a slot connected to it. Emitting it here also makes a
// pick of the index already chosen count as a pick, where setCurrentIndex() would change nothing.
void pick(QComboBox *box, int index) {
    box->setCurrentIndex(index);
    emit box->activated(index);
}

// Runs one statement on the file of a single local table. The result of exec() goes back to the
// caller because a QVERIFY inside a helper would end only the helper, not the test.
bool execLocal(const QString &folder, const QString &table, const QString &sql) {
    LocalDb db(LocalTables(folder).filePath(table));
    // Declared after db and so destroyed before it: the query is gone by the time the connection
    // object goes.
    QSqlQuery q(db.database());
    return q.exec(sql);
}

} // namespace

void TestCatalogueServer::initTestCase() {
    // Sets the default locale, so texts formatted through it do not vary with the machine's
    // regional settings.
    QLocale::setDefault(QLocale::c());
    // Without the server's socket no login can work. Failing here makes Qt Test skip the test
    // functions instead of reporting a login failure for each.
    QVERIFY2(!testsupport::standinSocket().isEmpty(), "the stand-in fixture did not run");
    QVERIFY(workstation_.isValid());
    QVERIFY(testsupport::makeWorkstation(folder()));
    // The hook stays set for the whole run. It keeps the text of the dialog's Label1, or the
    // dialog's object name when there is no such label, so that an unexpected dialog still leaves
    // a trace in shown_.
    messages::setHook([this](QDialog *d) {
        auto *label = d->findChild<QLabel *>(QStringLiteral("Label1"));
        shown_ << (label ? label->text() : d->objectName());
        return 0;
    });
}

// Passes on the result of the login, so that callers can put the call in QVERIFY and stop before
// they build a list on a session that is not logged in.
bool TestCatalogueServer::logIn(Session &session, const QString &account, const QString &password) {
    return session::login::run(session, {testsupport::standinSocket(), QStringLiteral("adjust")},
                               account, password);
}

// The codes are given in the order the grid must show them. Index 1 picks ALUMINUM PASTE and index
// 3 MATTING AGENT, so a change in the record order of the local category table breaks these rows.
void TestCatalogueServer::materialsOfChosenCategory_data() {
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("pickIndex"); // -1: the category shown at opening
    QTest::addColumn<QString>("category");
    QTest::addColumn<QStringList>("codes");
    // Demo categories in record order: PIGMENT, ALUMINUM PASTE, PEARL, MATTING AGENT, ...
    QTest::newRow("first category at opening")
        << "LINE04"
        << "pw04"
        << "prod01a" << -1 << "PIGMENT" << QStringList{"PG-0401", "PG-0402", "PG-0403"};
    QTest::newRow("picked category")
        << "LINE04"
        << "pw04"
        << "prod01a" << 1 << "ALUMINUM PASTE" << QStringList{"AL-0401", "AL-0402", "AL-0403"};
    QTest::newRow("same codes, other account")
        << "LINE04CN"
        << "pw04cn"
        << "prod01a" << 3 << "MATTING AGENT" << QStringList{"MA-0401", "MA-0402", "MA-0403"};
    QTest::newRow("line 05") << "LINE05"
                             << "pw05"
                             << "prod0105" << 2 << "PEARL"
                             << QStringList{"PR-0501", "PR-0502", "PR-0503"};
    // Code order; a row stored under the account in lower case belongs to it;
    // "PIGMENTS", "pigment", a blank category and another account's pigment stay out.
    QTest::newRow("code order, own rows only")
        << "CATMANY"
        << "catmany"
        << "prod01b" << -1 << "PIGMENT" << QStringList{"CM-PG-1", "CM-PG-10", "CM-PG-2"};
    // Together with the row before, this proves the separation both ways: both accounts have
    // materials under PIGMENT, and CATONE sees its single one and none of CATMANY's.
    QTest::newRow("other account's pigments")
        << "CATONE"
        << "catone"
        << "prod01a" << -1 << "PIGMENT" << QStringList{"CO-PG-1"};
}

void TestCatalogueServer::materialsOfChosenCategory() {
    QFETCH(QString, account);
    QFETCH(QString, password);
    QFETCH(QString, screen);
    QFETCH(int, pickIndex);
    QFETCH(QString, category);
    QFETCH(QStringList, codes);
    Session session;
    QVERIFY(logIn(session, account, password));
    ScreenRegistry screens;
    MaterialList list(session, screens, screen, nullptr, folder());
    // With -1 nothing is picked, which tests the category and rows the constructor itself has put
    // up.
    if (pickIndex >= 0)
        pick(list.categoryChoice(), pickIndex);
    QCOMPARE(list.categoryChoice()->currentText(), category);
    // Codes sort as text, not by number: CM-PG-10 comes before CM-PG-2, because the character 1 is
    // less than 2.
    QCOMPARE(columnTexts(list, 0), codes);
    // After a read the first row is current, so actions that work on the current row have one to
    // work on.
    QCOMPARE(list.grid()->currentIndex().row(), 0);
    // Picking the chosen category again reads anew and lists the same rows.
    pick(list.categoryChoice(), list.categoryChoice()->currentIndex());
    QCOMPARE(columnTexts(list, 0), codes);
}

// A category may exist locally while the account has no material in it. Picking it must give an
// empty grid and leave the choice itself intact.
void TestCatalogueServer::materialCategoryWithoutRows() {
    QTemporaryDir dir;
    QVERIFY(testsupport::makeWorkstation(dir.path()));
    // Has to run before the list is built below, since the expected choice already holds the new
    // row. In record order WAX comes after the seven categories of the workstation and so gets
    // index 7.
    QVERIFY(execLocal(dir.path(), QStringLiteral("category"),
                      QStringLiteral("INSERT INTO category VALUES ('WAX', 'Waxes')")));
    Session session;
    QVERIFY(logIn(session, QStringLiteral("LINE04"), QStringLiteral("pw04")));
    ScreenRegistry screens;
    MaterialList list(session, screens, QStringLiteral("prod01a"), nullptr, dir.path());
    QComboBox *choice = list.categoryChoice();
    QCOMPARE(choiceTexts(choice),
             (QStringList{"PIGMENT", "ALUMINUM PASTE", "PEARL", "MATTING AGENT", "FILLER",
                          "ADDITIVE", "SOLVENT", "WAX"}));
    pick(choice, 7);
    QCOMPARE(list.grid()->model()->rowCount(), 0);
    // The empty result neither drops WAX from the box nor moves the choice back to a category with
    // rows.
    QCOMPARE(choice->count(), 8);
    QCOMPARE(choice->currentText(), QStringLiteral("WAX"));
    // Back to a category with materials.
    pick(choice, 4);
    QCOMPARE(columnTexts(list, 0), (QStringList{"FL-0401", "FL-0402", "FL-0403"}));
}

// With no category to choose from, the list still opens and shows the materials that have no
// category. That holds for a category table without rows and for a folder without the table.
void TestCatalogueServer::emptyLocalCategoryTable() {
    QTemporaryDir dir;
    QVERIFY(testsupport::makeWorkstation(dir.path()));
    QVERIFY(
        execLocal(dir.path(), QStringLiteral("category"), QStringLiteral("DELETE FROM category")));
    Session session;
    QVERIFY(logIn(session, QStringLiteral("CATMANY"), QStringLiteral("catmany")));
    session.language = 1; // shows name1
    ScreenRegistry screens;
    MaterialList list(session, screens, QStringLiteral("prod01b"), nullptr, dir.path());
    QCOMPARE(list.categoryChoice()->count(), 0);
    // There is no chosen category whose name could be shown, so the field is empty.
    QCOMPARE(list.findChild<QLineEdit *>(QStringLiteral("name1"))->text(), QString());
    // Only the material without a category is left.
    QCOMPARE(columnTexts(list, 0), QStringList{"CM-NONE-1"});

    // As shown_ is never cleared, this also requires that the tests declared before this one
    // raised no message.
    QVERIFY(shown_.isEmpty()); // an empty table is no fault
    // No category file at all: the same, said once, and no file is made.
    QTemporaryDir bare;
    MaterialList none(session, screens, QStringLiteral("prod01b"), nullptr, bare.path());
    // Counts from the empty shown_ checked above, so exactly one message belongs to this list. The
    // entry remains in shown_, and a later check on the size has to allow for it.
    QCOMPARE(shown_.size(), 1);
    QVERIFY2(shown_.first().endsWith(QStringLiteral("is missing.")), qPrintable(shown_.first()));
    QCOMPARE(none.categoryChoice()->count(), 0);
    QCOMPARE(columnTexts(none, 0), QStringList{"CM-NONE-1"});
    QVERIFY(QDir(bare.path()).entryList(QDir::Files).isEmpty());
}

// Checks the Chinese captions and the name1 field, which goes with the language of the session.
void TestCatalogueServer::chineseMaterialList() {
    Session session;
    QVERIFY(logIn(session, QStringLiteral("LINE04CN"), QStringLiteral("pw04cn")));
    ScreenRegistry screens;
    // Must come before the list is built, since the captions are read from it without a further
    // call to translate it.
    translation::apply(session.chinese());
    MaterialList list(session, screens, QStringLiteral("prod01a"), nullptr, folder());
    const QString caption = list.windowTitle();
    const QString label = list.findChild<QLabel *>(QStringLiteral("category_l"))->text();
    QStringList buttons;
    for (const char *name : {"ADD", "Price", "Exit"})
        buttons << list.findChild<QPushButton *>(QString::fromLatin1(name))->text();
    const QAbstractItemModel *model = list.grid()->model();
    // The last two columns hold the row buttons, UPDATE and then DELETE. Their captions come from
    // the column's delegate and not from the model's data.
    for (int column : {model->columnCount() - 2, model->columnCount() - 1})
        buttons << qobject_cast<RowButtonDelegate *>(
                       list.grid()->itemDelegateForIndex(model->index(0, column)))
                       ->text();
    // The texts are copied first and compared only after the translation is off. A failing
    // QCOMPARE returns at once, and would otherwise leave Chinese captions switched on for the
    // tests that follow.
    translation::apply(false);
    QCOMPARE(caption, QStringLiteral("原料编辑"));
    QCOMPARE(label, QStringLiteral("原料类别"));
    QCOMPARE(buttons, (QStringList{"新增", "单价", "离开", "修改", "删除"}));
    auto *name1 = list.findChild<QLineEdit *>(QStringLiteral("name1"));
    // The list is never shown here, so isVisible() would be false in either case. isHidden() tells
    // whether the field itself was hidden.
    QVERIFY(!name1->isHidden());
    QVERIFY(!name1->isEnabled());
    QCOMPARE(name1->text(), QStringLiteral("Pigments"));
    // The choice shows the category text, name1 its name.
    QCOMPARE(list.categoryChoice()->currentText(), QStringLiteral("PIGMENT"));
    // Index 2 is PEARL. The name must follow the pick and not stay at the first category's
    // Pigments.
    pick(list.categoryChoice(), 2);
    QCOMPARE(name1->text(), QStringLiteral("Pearl pigments"));

    // English: name1 stays hidden.
    Session english;
    QVERIFY(logIn(english, QStringLiteral("LINE04"), QStringLiteral("pw04")));
    MaterialList en(english, screens, QStringLiteral("prod01a"), nullptr, folder());
    QVERIFY(en.findChild<QLineEdit *>(QStringLiteral("name1"))->isHidden());
}

// The category box is only worth showing when there is something to choose: the rows with no
// category or one expect it hidden, those with three and six expect it shown. The codes are those
// listed at opening.
void TestCatalogueServer::paintCategoryChoice_data() {
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("choice");
    // Whether the category box and its label are visible; the test compares isHidden() with the
    // opposite.
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QStringList>("codes");
    // No category: only a paint without category can show.
    QTest::newRow("none") << "CATNONE"
                          << "catnone"
                          << "prod101a" << QStringList{} << false << QStringList{"CN-0-1"};
    // One category: its paints, never another account's of another category.
    QTest::newRow("one") << "CATONE"
                         << "catone"
                         << "prod101c" << QStringList{"Base colour pastes"} << false
                         << QStringList{"COBC-1", "COBC-2"};
    QTest::newRow("several") << "CATMANY"
                             << "catmany"
                             << "prod101b"
                             << QStringList{"Epoxy pastes", "Epoxy special pastes",
                                            "Pastes to come"}
                             << true << QStringList{"CME-1", "CME-2"};
    QTest::newRow("demo line 04") << "LINE04"
                                  << "pw04"
                                  << "prod101a"
                                  << QStringList{"Base colour pastes",   "Acrylic pastes",
                                                 "Acrylic pearl pastes", "Epoxy pastes",
                                                 "Black pastes",         "Clear pastes"}
                                  << true << QStringList{"PBC-041", "PBC-042", "PBC-043"};
}

void TestCatalogueServer::paintCategoryChoice() {
    QFETCH(QString, account);
    QFETCH(QString, password);
    QFETCH(QString, screen);
    QFETCH(QStringList, choice);
    QFETCH(bool, shown);
    QFETCH(QStringList, codes);
    Session session;
    QVERIFY(logIn(session, account, password));
    ScreenRegistry screens;
    // Unlike a material list, a paint list is given no folder here, so these tests need no local
    // tables.
    PaintList list(session, screens, screen);
    QCOMPARE(choiceTexts(list.categoryChoice()), choice);
    QCOMPARE(list.categoryChoice()->isHidden(), !shown);
    QCOMPARE(list.findChild<QLabel *>(QStringLiteral("category_l"))->isHidden(), !shown);
    // An empty QComboBox has the current index -1, so the check for 0 applies only when there are
    // categories.
    if (!choice.isEmpty())
        QCOMPARE(list.categoryChoice()->currentIndex(), 0);
    QCOMPARE(columnTexts(list, 0), codes);
}

// The indexes follow the choice checked in paintCategoryChoice: 0 is Epoxy pastes, 1 Epoxy special
// pastes and 2 Pastes to come.
void TestCatalogueServer::pickingPaintCategories() {
    Session session;
    QVERIFY(logIn(session, QStringLiteral("CATMANY"), QStringLiteral("catmany")));
    ScreenRegistry screens;
    PaintList list(session, screens, QStringLiteral("prod101b"));
    QComboBox *choice = list.categoryChoice();
    // "EX" is not among the paints of "E", nor "E" among those of "EX".
    pick(choice, 1);
    QCOMPARE(columnTexts(list, 0), QStringList{"CMEX-1"});
    // A category without paints: empty grid, still offered.
    pick(choice, 2);
    QCOMPARE(list.grid()->model()->rowCount(), 0);
    QCOMPARE(choice->count(), 3);
    // Returning from the empty category and then picking the same one again must give two rows
    // both times. Four rows after the second pick would mean that reading adds to the old rows
    // instead of replacing them.
    pick(choice, 0);
    QCOMPARE(columnTexts(list, 0), (QStringList{"CME-1", "CME-2"}));
    pick(choice, 0);
    QCOMPARE(columnTexts(list, 0), (QStringList{"CME-1", "CME-2"}));

    // Line 04's "A" pastes are not the "AP" ones.
    Session demo;
    QVERIFY(logIn(demo, QStringLiteral("LINE04"), QStringLiteral("pw04")));
    PaintList line04(demo, screens, QStringLiteral("prod101a"));
    // Index 1 is Acrylic pastes and index 2 Acrylic pearl pastes. Because one category code is the
    // beginning of the other, a match on the start of the code would mix their paints.
    pick(line04.categoryChoice(), 1);
    QCOMPARE(columnTexts(line04, 0), (QStringList{"PA-041", "PA-042", "PA-043"}));
    pick(line04.categoryChoice(), 2);
    QCOMPARE(columnTexts(line04, 0), (QStringList{"PAP-041", "PAP-042", "PAP-043"}));
}

// Checks how numbers appear in the grid: four decimals, commas between thousands, and a zero whose
// text depends on the line. Cells are found by paint or material code, so the row order plays no
// part.
void TestCatalogueServer::paintValueColumns() {
    ScreenRegistry screens;
    // Line 21: OH value 0 is a number; a paint without PAHD shows 0.
    Session one;
    QVERIFY(logIn(one, QStringLiteral("CATONE"), QStringLiteral("catone")));
    PaintList c(one, screens, QStringLiteral("prod101c"));
    QCOMPARE(cell(c, QStringLiteral("COBC-1"), 1), QStringLiteral("White base paste"));
    QCOMPARE(cell(c, QStringLiteral("COBC-1"), 2), QStringLiteral("0.5000"));
    // Column 8 holds the OH value on this line, and zero is printed as a number. In the prod101b
    // list below the same column prints zero as INF.
    QCOMPARE(cell(c, QStringLiteral("COBC-1"), 8), QStringLiteral("0.0000"));
    QCOMPARE(cell(c, QStringLiteral("COBC-1"), 9), QStringLiteral("2.5000"));
    QCOMPARE(cell(c, QStringLiteral("COBC-2"), 8), QStringLiteral("12.2500"));
    QCOMPARE(cell(c, QStringLiteral("COBC-2"), 9), QStringLiteral("0.0000"));

    // The demo's NULL PAHD pastes (the second of each category) read as 0.
    Session line21;
    QVERIFY(logIn(line21, QStringLiteral("LINE21"), QStringLiteral("pw21")));
    PaintList demo(line21, screens, QStringLiteral("prod101c"));
    // One value for each of the three pastes of the opening category; the second is the NULL one
    // and must not come out as an empty text.
    QCOMPARE(columnTexts(demo, 9), (QStringList{"3.5000", "0.0000", "4.5000"}));

    // EEW lines: 0 is infinite.
    Session many;
    QVERIFY(logIn(many, QStringLiteral("CATMANY"), QStringLiteral("catmany")));
    PaintList b(many, screens, QStringLiteral("prod101b"));
    QCOMPARE(cell(b, QStringLiteral("CME-1"), 8), QStringLiteral("1,250.7500"));
    // The three leading spaces belong to the expected text, as QCOMPARE compares strings exactly.
    QCOMPARE(cell(b, QStringLiteral("CME-2"), 8), QStringLiteral("   INF"));
    MaterialList m(many, screens, QStringLiteral("prod01b"), nullptr, folder());
    // In the material list the column that can read INF is 9, not 8 as in the paint list.
    QCOMPARE(cell(m, QStringLiteral("CM-PG-1"), 9), QStringLiteral("175.0000"));
    QCOMPARE(cell(m, QStringLiteral("CM-PG-10"), 9), QStringLiteral("1,234.5000"));
    QCOMPARE(cell(m, QStringLiteral("CM-PG-2"), 9), QStringLiteral("   INF"));
    QCOMPARE(cell(m, QStringLiteral("CM-PG-2"), 2), QStringLiteral("0.9200"));
}

// One row for each of the seven list screens, with an account of a line that uses it.
void TestCatalogueServer::controlsAndExit_data() {
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("screen");
    QTest::newRow("prod01a") << "LINE04"
                             << "pw04"
                             << "prod01a";
    QTest::newRow("prod01b") << "LINE06"
                             << "pw06"
                             << "prod01b";
    QTest::newRow("prod0105") << "LINE05"
                              << "pw05"
                              << "prod0105";
    QTest::newRow("prod101a") << "LINE07"
                              << "pw07"
                              << "prod101a";
    QTest::newRow("prod101b") << "LINE10"
                              << "pw10"
                              << "prod101b";
    QTest::newRow("prod101c") << "LINE21"
                              << "pw21"
                              << "prod101c";
    QTest::newRow("prod10105") << "LINE05"
                               << "pw05"
                               << "prod10105";
}

// Opens each list through the registry as the program does and checks it from inside its own modal
// loop. The row buttons and ADD must start disabled, and Exit must be the way out.
void TestCatalogueServer::controlsAndExit() {
    QFETCH(QString, account);
    QFETCH(QString, password);
    QFETCH(QString, screen);
    Session session;
    QVERIFY(logIn(session, account, password));
    ScreenRegistry screens;
    registerScreens(screens, session);
    const QString cwd = QDir::currentPath();
    // The registered screens are not handed a folder by this test, so the material lists find
    // their tables through the current directory. It is set back right after open() returns and
    // before the first check, so a failure cannot carry it into later tests.
    QDir::setCurrent(folder()); // the workstation folder of the material lists

    // The main screen's dispatch opens the registered list modally.
    bool checked = false;
    // open() returns only when the list is closed, so the checks are queued beforehand. The timer
    // fires once the modal loop runs, when the list is the active modal widget.
    QTimer::singleShot(0, [&] {
        auto *list = qobject_cast<CatalogueList *>(QApplication::activeModalWidget());
        if (!list)
            return;
        // The checks run in their own function so that a failure still reaches Exit.
        [&] {
            QCOMPARE(list->objectName(), screen);
            QVERIFY(list->isModal());
            QVERIFY(list->windowState() & Qt::WindowMaximized);
            QVERIFY(!(list->windowFlags() & Qt::WindowCloseButtonHint));
            QVERIFY(!list->findChild<QPushButton *>(QStringLiteral("ADD"))->isEnabled());
            QVERIFY(list->findChild<QPushButton *>(QStringLiteral("Price"))->isHidden());
            const QAbstractItemModel *model = list->grid()->model();
            QVERIFY(model->rowCount() > 0);
            // DELETE is in the last column and UPDATE in the one before it. Counting from the end
            // makes the loop fit both the material and the paint grids.
            const int last = model->columnCount() - 1;
            for (int r = 0; r < model->rowCount(); ++r) {
                auto *update = qobject_cast<RowButtonDelegate *>(
                    list->grid()->itemDelegateForIndex(model->index(r, last - 1)));
                auto *remove = qobject_cast<RowButtonDelegate *>(
                    list->grid()->itemDelegateForIndex(model->index(r, last)));
                QVERIFY(update && remove);
                QCOMPARE(update->text(), QStringLiteral("UPDATE"));
                QCOMPARE(remove->text(), QStringLiteral("DELETE"));
                QVERIFY(!update->isEnabled());
                QVERIFY(!remove->isEnabled());
            }
            // Esc does not close it; Exit does.
            QTest::keyClick(list, Qt::Key_Escape);
            QVERIFY(list->isVisible());
            // Reached only if no check above has returned early. The flag therefore turns a
            // failure inside the timer, or a list that never appeared, into a failure of the test
            // itself.
            checked = true;
        }();
        list->findChild<QPushButton *>(QStringLiteral("Exit"))->click();
    });
    const QVariant result = screens.open(screen, nullptr);
    QDir::setCurrent(cwd);
    QVERIFY(checked);
    // Leaving by Exit hands back no value, which the registry passes on as an invalid QVariant.
    QVERIFY(!result.isValid());
    QVERIFY(!QApplication::activeModalWidget());
}

// Follows an edit from the button to the grid: the list opens the registered dialog with a mode,
// the category and, for an existing row, its code, and then applies the edit that comes back.
void TestCatalogueServer::maintenanceDialogsChangeTheGrid() {
    Session session;
    QVERIFY(logIn(session, QStringLiteral("LINE04"), QStringLiteral("pw04")));
    ScreenRegistry screens;
    // Stand-ins for the maintenance dialogs: they record what they were given
    // and hand back what they wrote, as the real ones do.
    QVariantList given;
    int currentAtOpen = -1;
    // Takes the place of the material dialog. The cast relies on the list passing itself as the
    // parent. The current row is noted at this moment, to prove that the list selects the clicked
    // row before it opens the dialog.
    screens.add(QStringLiteral("prod01_edit"), [&](QWidget *parent, const QVariantList &args) {
        given = args;
        auto *list = static_cast<MaterialList *>(parent);
        currentAtOpen = list->currentRow();
        // Works on a copy of the row and changes only the name. The new name can thus reach the
        // grid only through the returned edit.
        MaterialRow row = list->temp()[currentAtOpen];
        row.name = QStringLiteral("Changed name");
        return QVariant::fromValue(MaterialEdit{catalogue::maintenance::Mode::Change, row});
    });
    // Registered under prod101c_edit although the paint list below is prod101a: its ADD button
    // opens this dialog as well.
    screens.add(QStringLiteral("prod101c_edit"), [&](QWidget *, const QVariantList &args) {
        given = args;
        PaintRow row;
        row.code = QStringLiteral("NEW-1");
        return QVariant::fromValue(PaintEdit{catalogue::maintenance::Mode::Add, row});
    });

    MaterialList materials(session, screens, QStringLiteral("prod01a"), nullptr, folder());
    QTableView *grid = materials.grid();
    auto *update = qobject_cast<RowButtonDelegate *>(
        grid->itemDelegateForIndex(grid->model()->index(1, grid->model()->columnCount() - 2)));
    QVERIFY(update);
    // The row buttons are disabled when a list opens, so the test enables them before it clicks.
    update->setEnabled(true);
    update->click(1);
    // Mode 2 is a change. Row 1 of the opening category is PG-0402, so the click must hand over
    // that code and not the one of the first row.
    QCOMPARE(given, (QVariantList{2, QStringLiteral("PIGMENT"), QStringLiteral("PG-0402")}));
    QCOMPARE(currentAtOpen, 1);
    QCOMPARE(cell(materials, QStringLiteral("PG-0402"), 1), QStringLiteral("Changed name"));
    QCOMPARE(materials.currentRow(), 1);

    PaintList paints(session, screens, QStringLiteral("prod101a"));
    auto *add = paints.findChild<QPushButton *>(QStringLiteral("ADD"));
    add->setEnabled(true);
    add->click();
    // Mode 1 is an addition and carries no paint code. The category goes over as its code BC and
    // not as the Base colour pastes shown in the box.
    QCOMPARE(given, (QVariantList{1, QStringLiteral("BC")}));
    // The new row is put at the end and the grid is not sorted again; in text order NEW-1 would
    // come before PBC-041.
    QCOMPARE(columnTexts(paints, 0), (QStringList{"PBC-041", "PBC-042", "PBC-043", "NEW-1"}));
    // The new row has its buttons too.
    const QAbstractItemModel *model = paints.grid()->model();
    QVERIFY(qobject_cast<RowButtonDelegate *>(
        paints.grid()->itemDelegateForIndex(model->index(3, model->columnCount() - 1))));
}

// The Chinese row is there because the button captions, and with them the width a column needs,
// change with the language.
void TestCatalogueServer::rowButtonsAfterPicks_data() {
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("chinese");
    QTest::newRow("materials") << "LINE04"
                               << "pw04"
                               << "prod01a" << false;
    QTest::newRow("materials, Chinese") << "LINE04CN"
                                        << "pw04cn"
                                        << "prod01a" << true;
    QTest::newRow("paints") << "LINE04"
                            << "pw04"
                            << "prod101a" << false;
}

// On a shown list, after picks of other categories, every row's UPDATE and
// DELETE button is whole and a click on one runs its row's action.
void TestCatalogueServer::rowButtonsAfterPicks() {
    QFETCH(QString, account);
    QFETCH(QString, password);
    QFETCH(QString, screen);
    QFETCH(bool, chinese);
    Session session;
    QVERIFY(logIn(session, account, password));
    ScreenRegistry screens;
    QVariantList given;
    // Both dialogs only record their arguments and return an invalid QVariant, so no edit comes
    // back and the rows stay as they are for the following clicks.
    for (const char *dialog : {"prod01_edit", "prod101c_edit"})
        screens.add(QString::fromLatin1(dialog), [&given](QWidget *, const QVariantList &args) {
            given = args;
            return QVariant();
        });
    translation::apply(chinese);
    std::unique_ptr<CatalogueList> list;
    // The paint screens are the ones whose names start with prod101; prod01a does not and becomes
    // a material list.
    if (screen.startsWith(QLatin1String("prod101")))
        list = std::make_unique<PaintList>(session, screens, screen);
    else
        list = std::make_unique<MaterialList>(session, screens, screen, nullptr, folder());
    list->show();
    // The clicks further down aim at positions on the screen, so the window has to be exposed and
    // laid out first.
    QVERIFY(QTest::qWaitForWindowExposed(list.get()));
    QTableView *grid = list->grid();
    const QAbstractItemModel *model = grid->model();
    const int updateColumn = model->columnCount() - 2, deleteColumn = model->columnCount() - 1;
    // Ends on 0, so the clicks after the loop work on the rows of the first category.
    for (int index : {1, 2, 0}) {
        pick(list->categoryChoice(), index);
        // Lets posted layout and resize events run before the column widths are measured.
        QApplication::processEvents();
        QVERIFY(model->rowCount() > 0);
        for (int column : {updateColumn, deleteColumn}) {
            auto *buttons = qobject_cast<RowButtonDelegate *>(
                grid->itemDelegateForIndex(model->index(0, column)));
            QVERIFY(buttons);
            // As wide as a button widget with that caption wants to be.
            QPushButton probe(buttons->text(), grid->viewport());
            QVERIFY2(grid->columnWidth(column) >= probe.sizeHint().width(),
                     qPrintable(QStringLiteral("%1 of category %2: %3 < %4")
                                    .arg(buttons->objectName())
                                    .arg(index)
                                    .arg(grid->columnWidth(column))
                                    .arg(probe.sizeHint().width())));
        }
    }
    translation::apply(false);
    // A table view takes its mouse events on the viewport, and visualRect() gives positions in the
    // viewport's coordinates, so the click goes there and not to the view itself.
    const auto clickAt = [grid, model](int row, int column) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(model->index(row, column)).center());
    };
    const int last = model->rowCount() - 1;
    const QString lastCode = model->index(last, 0).data().toString();
    // Disabled, as the lists open: a click only selects the row.
    clickAt(last, deleteColumn);
    QVERIFY(given.isEmpty());
    QCOMPARE(list->grid()->currentIndex().row(), last);
    // Moves the current row back to the first. Otherwise the later check that a button click
    // selects the last row would pass without the click having done so.
    clickAt(0, 0);
    // Enabled: the row's action, with the row made current first.
    list->deleteButtons()->setEnabled(true);
    clickAt(last, deleteColumn);
    // Mode 3 is a deletion. The arguments are mode, category and code, and value() gives an
    // invalid QVariant rather than failing when the click opened nothing.
    QCOMPARE(given.value(0).toInt(), 3);
    QCOMPARE(given.value(2).toString(), lastCode);
    QCOMPARE(list->grid()->currentIndex().row(), last);
    // Emptied before each further click, so that arguments left from the last action cannot
    // satisfy the next check.
    given.clear();
    list->updateButtons()->setEnabled(true);
    clickAt(0, updateColumn);
    QCOMPARE(given.value(0).toInt(), 2);
    QCOMPARE(given.value(2).toString(), model->index(0, 0).data().toString());
    // A press on one button and a release on another clicks neither.
    given.clear();
    // Pressed on DELETE in the first row and released on DELETE in the last: the column is the
    // same, so the row has to be compared too.
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(model->index(0, deleteColumn)).center());
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {},
                        grid->visualRect(model->index(last, deleteColumn)).center());
    QVERIFY(given.isEmpty());
    // Nor is a button let go of outside the buttons still held down.
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(model->index(0, deleteColumn)).center());
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {},
                        grid->visualRect(model->index(0, 0)).center());
    // A release without a press of its own. If the press before were still remembered after the
    // release outside, this would count as a click on the first row.
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {},
                        grid->visualRect(model->index(0, deleteColumn)).center());
    QVERIFY(given.isEmpty());
}

// Each line gives two rows, one for the materials tile c101 and one for the paints tile C102. The
// names keep their different capitals because findChild() matches object names exactly.
void TestCatalogueServer::tilesOpenTheListsOfTheLine_data() {
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("tile");
    QTest::addColumn<QString>("screen"); // empty: the tile opens nothing
    QTest::addColumn<QString>("caption");
    // Which screens belong to which line. LINE01 has neither, so its two rows expect an empty
    // screen name; their caption is not compared, since the test returns before that.
    const struct {
        const char *account, *password, *materials, *paints;
    } lines[] = {{"LINE01", "pw01", "", ""},
                 {"LINE04", "pw04", "prod01a", "prod101a"},
                 {"LINE05", "pw05", "prod0105", "prod10105"},
                 {"LINE06", "pw06", "prod01b", "prod101b"},
                 {"LINE10", "pw10", "prod01b", "prod101b"},
                 {"LINE21", "pw21", "prod01a", "prod101c"}};
    for (const auto &l : lines) {
        QTest::addRow("%s materials", l.account)
            << l.account << l.password << "c101" << l.materials << "Materials management";
        QTest::addRow("%s paints", l.account)
            << l.account << l.password << "C102" << l.paints << "Paint management";
    }
    QTest::newRow("LINE04CN materials") << "LINE04CN"
                                        << "pw04cn"
                                        << "c101"
                                        << "prod01a"
                                        << "原料编辑";
    QTest::newRow("LINE04CN paints") << "LINE04CN"
                                     << "pw04cn"
                                     << "C102"
                                     << "prod101a"
                                     << "成漆编辑";
}

// The real main screen with every screen registered: a click on a tile's
// caption opens the line's list modally over it; the list reads its rows and
// leaves the chosen series (`temp_secondary` and its current row) as it was.
void TestCatalogueServer::tilesOpenTheListsOfTheLine() {
    QFETCH(QString, account);
    QFETCH(QString, password);
    QFETCH(QString, tile);
    QFETCH(QString, screen);
    QFETCH(QString, caption);
    Session session;
    QVERIFY(logIn(session, account, password));
    translation::apply(session.chinese());
    ScreenRegistry screens;
    registerScreens(screens, session);
    const QString cwd = QDir::currentPath();
    QDir::setCurrent(folder()); // the workstation folder of the material lists

    MainScreen main(session, screens);
    main.show();
    auto *series = main.findChild<QComboBox *>(QStringLiteral("secondary"));
    QCOMPARE(series->count(), 3);
    // The last of the three series is chosen rather than the first, so that a list which resets
    // the choice to 0 would be noticed.
    series->setCurrentIndex(2);
    QCOMPARE(session.currentSeries, 2);
    QStringList before;
    // Flattens each series row to one string, so that the content and order before and after can
    // be compared as two string lists.
    for (const SeriesRow &s : session.tempSecondary)
        before << s.sno + QLatin1Char('|') + s.sname + QLatin1Char('|') + s.code;

    QString opened;
    QString title;
    // Stays -1 when no list opened, which is distinct from 0 for a list without rows.
    int rows = -1;
    bool overMain = false;
    // Queued before the click, because the click returns only after an opened list has been
    // closed. The lambda notes what it finds and leaves the comparing to the test, then clicks
    // Exit to end the modal loop.
    QTimer::singleShot(0, [&] {
        auto *list = qobject_cast<CatalogueList *>(QApplication::activeModalWidget());
        // Nothing modal is open when the tile has no screen. Then opened remains empty, which is
        // just what those rows expect.
        if (!list)
            return;
        opened = list->objectName();
        title = list->windowTitle();
        rows = list->grid()->model()->rowCount();
        overMain = list->parentWidget() == &main && list->isModal();
        list->findChild<QPushButton *>(QStringLiteral("Exit"))->click();
    });
    // The click goes to the caption label inside the tile, so it also proves that the label does
    // not swallow it.
    QLabel *label = main.findChild<QWidget *>(tile)->findChild<QLabel *>(QStringLiteral("caption"));
    QTest::mouseClick(label, Qt::LeftButton);
    // The directory and the translation are restored before the first comparison, since a failing
    // one would leave the function with both still changed.
    QDir::setCurrent(cwd);
    translation::apply(false);

    QCOMPARE(opened, screen);
    QVERIFY(!QApplication::activeModalWidget());
    // The tile's number is the last three characters of its name: both c101 and C102 give a
    // number, 101 and 102. A tile that opens nothing must still become the selected one.
    QCOMPARE(main.selectedTile(), tile.right(3).toInt());
    if (screen.isEmpty())
        return;
    QVERIFY(overMain);
    QCOMPARE(title, caption);
    QVERIFY(rows > 0); // the first category's rows of the account
    QStringList after;
    for (const SeriesRow &s : session.tempSecondary)
        after << s.sno + QLatin1Char('|') + s.sname + QLatin1Char('|') + s.code;
    // Opening and leaving the list may not touch the rows of the session, its current series or
    // the box on the main screen; the three checks cover one each.
    QCOMPARE(after, before);
    QCOMPARE(session.currentSeries, 2);
    QCOMPARE(series->currentIndex(), 2);
}

// Supplies main(), with the application object that widgets need. The moc file is included after
// it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestCatalogueServer)
#include "test_catalogue_server.moc"

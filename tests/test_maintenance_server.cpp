#include "Screens.h"
#include "TestSupport.h"
#include "calc/ProgramSteps.h"
#include "catalogue/CatalogueReads.h"
#include "catalogue/Edits.h"
#include "catalogue/Maintenance.h"
#include "catalogue/MaintenanceDialog.h"
#include "catalogue/MaterialDialog.h"
#include "catalogue/MaterialList.h"
#include "catalogue/PaintDialog.h"
#include "catalogue/PaintList.h"
#include "catalogue/PriceForm.h"
#include "catalogue/Prices.h"
#include "catalogue/RowButtonDelegate.h"
#include "data/LocalTables.h"
#include "formula/AdjustmentRun.h"
#include "formula/FormulaLoader.h"
#include "frame/MessageDialogs.h"
#include "frame/ScreenRegistry.h"
#include "frame/ServerErrors.h"
#include "frame/Translation.h"
#include "session/Login.h"
#include "session/SeriesTable.h"
#include "session/Session.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <QDeadlineTimer>

#include <atomic>
#include <cmath>
#include <deque>
#include <limits>
#include <memory>
#include <thread>

// The maintenance dialogs and price forms over the stand-in, with two
// accounts: EDITA writes, EDITB holds some of the same codes and must never
// change. Each test leaves EDITA's rows as the demo data holds them, or uses
// codes of its own.
class TestMaintenanceServer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    // Qt Test calls init before and cleanup after each data row, not just once per test function,
    // so the recorded messages and queued answers start empty for every row of a table.
    void init();
    void cleanup();
    void cleanupTestCase();

    void writesAndTransactions();
    void commitFailure_data();
    void commitFailure();
    void commitFailureInTheDialog_data();
    void commitFailureInTheDialog();
    void rightsOutsideTheProgram_data();
    void rightsOutsideTheProgram();
    void serverRefusesCodes_data();
    void serverRefusesCodes();
    void serverGuardReadsNoOldSnapshot_data();
    void serverGuardReadsNoOldSnapshot();
    void serverGuardTakesNoLockOfAnAccount();
    void serverGuardTakesBulkInserts();
    void codeLookupsUseTheIndex_data();
    void codeLookupsUseTheIndex();

    void addChangeDeleteMaterialThroughTheList();
    void duplicateCodes_data();
    void duplicateCodes();
    void duplicateRefusedBeforeAnyWrite_data();
    void duplicateRefusedBeforeAnyWrite();
    void otherAccountsCodesDoNotBlock();
    void rowAddressedByCategoryAndCode();
    void changeKeepingTheCodeRunsNoCheck();
    void emptyAndPaddedCodes();
    void failedWriteKeepsTheDialog();
    void raceForACodeIsRefusedByTheServer();
    void twoProgramsAddOneCode_data();
    void twoProgramsAddOneCode();
    void letterCaseAndTabsTellCodesApart();
    void categoryWrittenAsGiven();
    void untouchedValuesAreKept();
    void valuesNoColumnHolds();
    void nationalTextBinding();
    void calculateNamesAStoredNaN_data();
    void calculateNamesAStoredNaN();
    void valueColumnOfTheLine_data();
    void valueColumnOfTheLine();
    void eachColumnIsReadIntoItsOwnValue();
    void eachBoxWritesItsOwnColumn_data();
    void eachBoxWritesItsOwnColumn();

    void paintAddChangeDelete();
    void pahdBound_data();
    void pahdBound();
    void pahdBoundOfTheSeries();
    void chineseTexts();

    void resinPriceWrittenEverywhereOnlyWhenChanged();
    void refusedPrices();
    void questionWhileLeavingACellAsksOnce();
    void solventPriceReachesTheSeriesTable();
    void priceFormPages_data();
    void priceFormPages();
    void materialPricePage();
    void priceListsKeepLetterCase();

private:
    // What a message dialog showed, copied when it was about to open. A dialog without a Label1 or
    // Label2 leaves that line empty, so the one-line and two-line dialogs are recorded alike.
    struct Message {
        QString name, title, line1, line2;
    };
    // Gives an empty pointer when the login or the loading of the series fails, so callers verify
    // the result before they use it. The caller owns the session, and its connection lasts as long
    // as the test holds it.
    std::unique_ptr<Session> logIn(const QString &account, const QString &password);
    // Message dialogs are answered from `answers_` and recorded in `messages_`.
    void installHook();
    // EDITB on a connection of its own, beside the session's.
    std::unique_ptr<ServerLink> otherAccount();
    // psql as an account; the exit code and everything it wrote.
    std::pair<int, QString> psql(const QString &account, const QString &password,
                                 const QStringList &statements,
                                 const QString &database = QStringLiteral("adjust"),
                                 const QStringList &files = {});
    // psql as the stand-in's superuser.
    std::pair<int, QString> psqlAdmin(const QStringList &statements,
                                      const QString &database = QStringLiteral("adjust"),
                                      const QStringList &files = {});
    // A database of this test's own on the stand-in, with the tables, rights
    // and guard of the server scripts (and the stand-in's variant) and no
    // rows: the test may drop the guard there.
    bool makeOwnDatabase(const QString &name);
    // Instruments of the test's own on the stand-in's prod and prod1: a count
    // of the write statements EDITA sends (in a sequence, which no rollback
    // turns back), and a check deferred to the commit that refuses a new row
    // of the code COMMIT-REFUSED and drops the connection of one of
    // COMMIT-LOST.
    bool makeInstruments();
    // Each drop says IF EXISTS, so this can run when there is nothing to remove, as at the start
    // of makeInstruments.
    void removeInstruments();
    // INSERT, UPDATE and DELETE statements EDITA sent to prod and prod1 since
    // the instruments were made, kept or not (-1 when it cannot be read).
    long long writesSent();
    // Rows of EDITA's materials with this code, as another connection sees them.
    QString materialsWithCode(const QString &code);
    // One text per row, its cells joined by a bar: a row of PG-1 and 12.5 reads "PG-1|12.5". A
    // read that fails gives the single entry "<read failed>", so it cannot be taken for a result
    // without rows. A null cell comes out as an empty text.
    QStringList serverRows(ServerLink &link, const QString &sql, const QVariantList &params = {});
    // Reads over the session's own connection, so inside an open transaction it also sees what
    // that transaction has not committed yet; use the observer to see what others see.
    QStringList serverRows(Session &session, const QString &sql, const QVariantList &params = {}) {
        return serverRows(session.server, sql, params);
    }
    QString folder() const { return workstation_.path(); }

    // Shared by all tests of the class and deleted with the test object. It holds the local files
    // that the material list and the loading of a formula read.
    QTemporaryDir workstation_;
    // Emptied by init, and by a test itself between two steps whose messages it counts separately.
    std::vector<Message> messages_;
    std::deque<int> answers_; // answers to OK/Cancel questions; 1 when empty
    testsupport::ModalWatchdog watchdog_;
    std::unique_ptr<ServerLink> observer_; // EDITA on a connection of its own
};

namespace {

// The logins are written in the same letter case as the account column holds them, since the tests
// also put the names into SQL texts as plain values.
const QString editA = QStringLiteral("EDITA");
const QString editB = QStringLiteral("EDITB");

// Searches all levels below the parent for an object of this type and name, and gives null when
// there is none. Tests use the null as well: a dialog without the INF box is recognised by
// child<QCheckBox>(d, "max") being null.
template <class T> T *child(QObject *parent, const char *name) {
    return parent->findChild<T *>(QString::fromLatin1(name));
}

// Sends key events, so the text passes through whatever the box does to typed input: "pg-new"
// arrives as "PG-NEW" in a code box. The old content is cleared first, otherwise the keys would be
// added to it. A box that is not there fails the test, but the macro returns from this helper only
// and the caller goes on.
void typeInto(QObject *dialog, const char *name, const QString &text) {
    auto *box = child<QLineEdit>(dialog, name);
    QVERIFY2(box, name);
    box->clear();
    QTest::keyClicks(box, text);
}

// Sets the value without key events. A QDoubleSpinBox moves a value outside its range to the
// nearest end and rounds it to its number of decimals, so the values used by the tests have to fit
// the box to arrive as given.
void setNumber(QObject *dialog, const char *name, double value) {
    auto *box = child<QDoubleSpinBox>(dialog, name);
    QVERIFY2(box, name);
    box->setValue(value);
}

// Runs `act` once a window of type W is the active modal one. A statement
// that takes longer than a moment runs an event loop of its own (with the
// server's waiting notice up), so a screen is looked for until it is there,
// not at the first turn of the event loop.
template <class W> void whenOpen(std::function<void(W *)> act) {
    // Must be called before the click that opens the window: a modal dialog keeps that click from
    // returning, and the timer then fires inside the dialog's own event loop. The call itself
    // returns at once.
    auto *timer = new QTimer;
    timer->setInterval(10);
    auto tries = std::make_shared<int>(0);
    // The counter sits behind a shared pointer because the lambda's own copies are constant. At
    // one look every 10 ms, 2000 looks are about 20 seconds; after that the timer gives up without
    // calling `act`. Tests therefore set a flag inside `act` and verify it afterwards, or check
    // something only `act` could have done.
    QObject::connect(timer, &QTimer::timeout, [timer, act, tries] {
        auto *w = qobject_cast<W *>(QApplication::activeModalWidget());
        if (!w && ++*tries < 2000)
            return;
        // Stopped before `act` runs, since `act` may start an event loop of its own, such as a
        // question or a waiting notice, in which a further tick would call it a second time. The
        // timer is deleted later rather than here because it is still in the middle of emitting
        // its signal.
        timer->stop();
        timer->deleteLater();
        if (w)
            act(w);
    });
    timer->start();
}

// The stand-in whose code columns compare without letter case (the test
// runs over both).
bool caseInsensitiveStandin() {
    return qEnvironmentVariable("ADJUST_STANDIN_VARIANT") == QLatin1String("case-insensitive");
}

// Null when the form has no grid of this name, as for the solvent grid on the form with two pages
// only; callers that expect the page verify the result first.
QAbstractItemModel *pageModel(QObject *form, const char *grid) {
    auto *view = child<QTableView>(form, grid);
    return view ? view->model() : nullptr;
}

// Compares the text of column 0 exactly, letter case and a trailing tab included, so "cs-1" and
// "CS-1" are different rows. Gives -1 when the code is not listed, which makes any index built
// from it invalid.
int rowWithCode(QAbstractItemModel *model, const QString &code) {
    for (int r = 0; r < model->rowCount(); ++r) {
        if (model->index(r, 0).data().toString() == code)
            return r;
    }
    return -1;
}

// One line a helper process wrote, waiting for it up to `ms`.
QString lineFrom(QProcess &p, int ms) {
    // The loop goes on until a whole line is buffered, since a pipe may deliver it in pieces. The
    // deadline covers all waits together: each wait gets only the time that remains.
    QDeadlineTimer deadline(ms);
    while (!p.canReadLine()) {
        // A failed wait can also mean that the process has ended, so a last complete line is still
        // taken if there is one. Otherwise the answer is "<no answer>", which equals no expected
        // outcome and makes the comparison in the test fail with a readable text.
        if (deadline.hasExpired() || !p.waitForReadyRead(int(deadline.remainingTime())))
            return p.canReadLine() ? QString::fromUtf8(p.readLine()).trimmed()
                                   : QStringLiteral("<no answer>");
    }
    return QString::fromUtf8(p.readLine()).trimmed();
}

// click() returns only after the dialog has handled it, the server's writes and any message
// included, so a test can check the outcome on the next line. On a disabled button it does
// nothing.
void clickSave(QObject *dialog) {
    child<QPushButton>(dialog, "save")->click();
}

// Takes the text as displayed, not the value behind it: a price of 5 comes out as "5.0000".
QStringList gridColumn(const QTableView *grid, int column) {
    QStringList out;
    const QAbstractItemModel *model = grid->model();
    for (int r = 0; r < model->rowCount(); ++r)
        out << model->index(r, column).data().toString();
    return out;
}

// The first row whose code matches exactly, or -1 when the list does not show it.
int rowOf(const QTableView *grid, const QString &code) {
    return static_cast<int>(gridColumn(grid, 0).indexOf(code));
}

// Clicks the UPDATE or DELETE button of the grid row with `code`, enabled
// for the test.
void clickRowButton(CatalogueList &list, const QString &code, bool update) {
    // A code that is not listed fails here before any click, so no dialog opens. When a dialog
    // does open, click() comes back only once it has closed, which is why the callers arm whenOpen
    // first.
    const int row = rowOf(list.grid(), code);
    QVERIFY2(row >= 0, qPrintable(code));
    RowButtonDelegate *buttons = update ? list.updateButtons() : list.deleteButtons();
    buttons->setEnabled(true);
    buttons->click(row);
}

// A catalogue row with a value of its own in every server column, column by
// column in the order given.
using Columns = QList<std::pair<QString, QVariant>>;

// The numbers all differ, so two exchanged columns cannot go unnoticed. They are multiples of
// 0.125, which a double holds exactly, so they can be compared with == after a round trip. The
// order counts: category stands at 0, code at 1, and the numbers begin at 3, which putRow and
// mid(3) rely on.
const Columns materialRow = {{"category", "PIGMENT"},
                             {"code", "COL-1"},
                             {"name", "Base name"},
                             {"c", 0.125},
                             {"alsp", 0.25},
                             {"prsp", 0.375},
                             {"F", 0.5},
                             {"ma", 0.625},
                             {"re", 0.75},
                             {"resc", 0.875},
                             {"price", 1.125},
                             {"ohvalue", 1.25},
                             {"eew", 1.375}};
// Laid out like materialRow. The pahd of 1.25 is chosen within the dialog's limits:
// eachBoxWritesItsOwnColumn raises each number by 1, and 2.25 is still above 0 and not above the
// series' bound of 2.5, so Save accepts both values.
const Columns paintRow = {{"category", "BC"}, {"code", "COLP-1"},    {"name", "Base paste"},
                          {"price", 1.125},   {"csp", 0.125},        {"sisp", 0.25},
                          {"prsp", 0.375},    {"masp", 0.5},         {"fsp", 0.625},
                          {"pa_resc", 0.75},  {"pa_ohvalue", 0.875}, {"pa_eew", 1.0},
                          {"pahd", 1.25}};

// PostgreSQL turns unquoted names into lower case, so without the quotes the column "F" would be
// looked for as f and not be found.
QString quotedNames(const Columns &row) {
    QStringList names;
    for (const auto &[column, value] : row)
        names << QLatin1Char('"') + column + QLatin1Char('"');
    return names.join(QStringLiteral(", "));
}

// Puts `row` on the server as the account's only row of its code and of
// `otherCode` (a code a test may move it to).
bool putRow(ServerLink &link, const QString &table, const Columns &row,
            const QString &otherCode = QString()) {
    // The code is taken from the second entry of the row, whatever it is called, so a row passed
    // here must keep category and code in front.
    const QString code = row.at(1).second.toString();
    // Both codes are cleared first; a row left from an earlier round would make the insert a
    // duplicate for the server's guard. The test is on .ok and not on the result itself, because a
    // write that changes no row counts as false and there is often nothing to delete.
    if (!link.write(QStringLiteral("DELETE FROM %1 WHERE %2 AND code IN (?, ?)")
                        .arg(table, link.accountFilter()),
                    {code, otherCode})
             .ok)
        return false;
    QVariantList values;
    QStringList marks;
    for (const auto &[column, value] : row) {
        values << value;
        marks << QStringLiteral("?");
    }
    // Here the result itself is used: it is true only when the insert was accepted and a row was
    // stored. The column names and the question marks come from the same loop order, so each value
    // meets its own column.
    return bool(link.write(QStringLiteral("INSERT INTO %1 (account, %2) VALUES (upper(%3), %4)")
                               .arg(table, quotedNames(row), link.dialect().accountValue(),
                                    marks.join(QStringLiteral(", "))),
                           values));
}

// The outcome is not looked at: the helper is used for cleaning up, where a row that is already
// gone is as good as one deleted now. The account filter keeps it to the rows of the link's own
// account.
void dropRows(ServerLink &link, const QString &table, const QStringList &codes) {
    for (const QString &code : codes)
        link.write(
            QStringLiteral("DELETE FROM %1 WHERE %2 AND code = ?").arg(table, link.accountFilter()),
            {code});
}

// The account's row of `code`, read column by column as `like` names them.
Columns serverRow(ServerLink &link, const QString &table, const Columns &like,
                  const QString &code) {
    // Stays empty unless exactly one row has the code. differences then answers "0 columns, 13
    // expected" for a material, so a row that is missing or stored twice shows up as a failure and
    // not as equal.
    Columns out;
    const auto rs = link.select(QStringLiteral("SELECT %1 FROM %2 WHERE %3 AND code = ?")
                                    .arg(quotedNames(like), table, link.accountFilter()),
                                {code});
    if (!rs || rs->size() != 1)
        return out;
    for (const auto &[column, value] : like)
        out.push_back({column, rs->value(0, column)});
    return out;
}

// Where `actual` differs from `expected`: numbers compare as numbers, texts
// without the padding of a fixed-width column.
QStringList differences(const Columns &actual, const Columns &expected) {
    // An empty list means that the two rows agree. The sizes are checked first because the loop
    // below reads both rows at the same positions.
    if (actual.size() != expected.size())
        return {QStringLiteral("%1 columns, %2 expected").arg(actual.size()).arg(expected.size())};
    QStringList out;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const auto &[column, want] = expected.at(i);
        const QVariant &got = actual.at(i).second;
        // The type of the expected value decides how to compare, since the driver may return a
        // number in another type than double. Numbers have to be exactly equal, and only the
        // server's text is trimmed, so an expected text must be written without padding.
        const bool same = want.metaType().id() == QMetaType::Double
                              ? got.toDouble() == want.toDouble()
                              : got.toString().trimmed() == want.toString();
        // The column names have to agree at each position too, so a row built in another order is
        // reported instead of being compared crosswise.
        if (actual.at(i).first != column || !same)
            out << QStringLiteral("%1: %2, expected %3")
                       .arg(actual.at(i).first, got.toString(), want.toString());
    }
    return out;
}

// Works on a copy, so the caller's row, often the shared base row, stays as it is. A column the
// row does not have changes nothing and adds nothing.
Columns with(Columns row, const QString &column, const QVariant &value) {
    for (auto &[name, v] : row) {
        if (name == column)
            v = value;
    }
    return row;
}

// The boxes a user can type into: enabled and not hidden, by object name.
QStringList typableBoxes(QWidget *dialog) {
    // A spin box contains a line edit of its own, which findChildren also finds; it is left out by
    // its parent, or each number box would be listed twice. isHidden asks whether the box was
    // hidden on purpose, so the answer also holds for a dialog that was never shown.
    QStringList names;
    for (QLineEdit *box : dialog->findChildren<QLineEdit *>()) {
        if (!qobject_cast<QAbstractSpinBox *>(box->parentWidget()) && box->isEnabled() &&
            !box->isHidden())
            names << box->objectName();
    }
    for (QDoubleSpinBox *box : dialog->findChildren<QDoubleSpinBox *>()) {
        if (box->isEnabled() && !box->isHidden())
            names << box->objectName();
    }
    // findChildren follows the order in which the boxes were created; sorting makes the result
    // comparable with a sorted list of expected names.
    names.sort();
    return names;
}

} // namespace

// The steps build on one another: the workstation folder and the hook come first, then the
// instruments, then the observer. A failed check here makes Qt Test skip all tests of the class,
// so they need not check the fixture again.
void TestMaintenanceServer::initTestCase() {
    QLocale::setDefault(QLocale::c());
    QVERIFY2(!testsupport::standinSocket().isEmpty(), "the stand-in fixture did not run");
    QVERIFY(workstation_.isValid());
    QVERIFY(testsupport::makeWorkstation(folder()));
    installHook();
    QVERIFY(makeInstruments());
    // A separate connection, because the session's own would also see its uncommitted rows. Its
    // reads are not part of the session's statement count either, so writesSent can be called
    // between two readings of that count.
    observer_ = std::make_unique<ServerLink>(QStringLiteral("observer"));
    QVERIFY(observer_->connect(testsupport::standinSocket(), QStringLiteral("adjust"), editA,
                               QStringLiteral("edita")) > 0);
}

void TestMaintenanceServer::cleanupTestCase() {
    // The observer's connection is closed before the sequence it reads is dropped.
    observer_.reset();
    removeInstruments();
}

void TestMaintenanceServer::installHook() {
    // The returned number stands for the button: 1 for OK, 0 for Cancel. Each dialog that is shown
    // takes the next queued answer, a plain notice as well, so a test queues its answers in the
    // order in which the dialogs come.
    messages::setHook([this](QDialog *d) {
        auto *l1 = d->findChild<QLabel *>(QStringLiteral("Label1"));
        auto *l2 = d->findChild<QLabel *>(QStringLiteral("Label2"));
        // Recorded before the answer is given, while the dialog and its labels still exist; the
        // texts are copies and stay readable after it is gone.
        messages_.push_back({d->objectName(), d->windowTitle(), l1 ? l1->text() : QString(),
                             l2 ? l2->text() : QString()});
        if (answers_.empty())
            return 1;
        const int a = answers_.front();
        answers_.pop_front();
        return a;
    });
}

// The language is set back as well, since the tests of the Chinese texts switch the translation
// for the whole process and a row after them would otherwise find Chinese captions.
void TestMaintenanceServer::init() {
    messages_.clear();
    answers_.clear();
    translation::apply(false);
}

// QTRY_VERIFY processes events while it waits and by default gives up after five seconds, so a
// notice that is just closing passes and a dialog left open fails the test that left it.
void TestMaintenanceServer::cleanup() {
    // No dialog of a test may be left open (the server's waiting notice goes
    // once events are processed).
    QTRY_VERIFY(!QApplication::activeModalWidget());
}

std::unique_ptr<Session> TestMaintenanceServer::logIn(const QString &account,
                                                      const QString &password) {
    // The series have to be loaded as the program does after a login: the bound of a paint's PAHD
    // and the prices of the special solvents are taken from session.tempSecondary.
    auto s = std::make_unique<Session>();
    if (!session::login::run(*s, {testsupport::standinSocket(), QStringLiteral("adjust")}, account,
                             password))
        return {};
    if (!session::series::load(*s))
        return {};
    // Installed last: from here on a failed statement outside a transaction is shown as a message,
    // which the hook records. Tests that count messages rely on this link between the two.
    serverErrors::install(*s);
    return s;
}

// A result of connect that is not above 0 is a failure and gives an empty pointer, which the
// callers check.
std::unique_ptr<ServerLink> TestMaintenanceServer::otherAccount() {
    auto link = std::make_unique<ServerLink>(QStringLiteral("other"));
    if (link->connect(testsupport::standinSocket(), QStringLiteral("adjust"), editB,
                      QStringLiteral("editb")) <= 0)
        return {};
    return link;
}

std::pair<int, QString> TestMaintenanceServer::psql(const QString &account, const QString &password,
                                                    const QStringList &statements,
                                                    const QString &database,
                                                    const QStringList &files) {
    // The password goes in through the environment, so psql does not stop to ask for it. Standard
    // output and errors are merged, which lets a test look for an error text and a printed value
    // in the same string.
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PGPASSWORD"), password);
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    // -X leaves out the user's start-up file and -q the tags such as "UPDATE 1". With
    // ON_ERROR_STOP psql ends at the first error with a code other than 0; without it a refused
    // statement in the middle could still end in 0.
    QStringList args{QStringLiteral("-X"), QStringLiteral("-q"),
                     QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"),
                     QStringLiteral("-h"), testsupport::standinSocket(),
                     QStringLiteral("-U"), account,
                     QStringLiteral("-d"), database};
    // Each statement gets a -c of its own. psql runs them in order over one connection, so a BEGIN
    // in the first holds for those after it until the ROLLBACK, while each one outside such a
    // block is committed by itself.
    for (const QString &s : statements)
        args << QStringLiteral("-c") << s;
    for (const QString &f : files)
        args << QStringLiteral("-f") << f;
    p.start(QStringLiteral("psql"), args);
    // A hanging psql gives -1 with a text of its own. Tests that expect an error also look for the
    // server's words, so a timeout does not pass for a refusal.
    if (!p.waitForFinished(20000))
        return {-1, QStringLiteral("psql did not finish")};
    return {p.exitCode(), QString::fromUtf8(p.readAll())};
}

std::pair<int, QString> TestMaintenanceServer::psqlAdmin(const QStringList &statements,
                                                         const QString &database,
                                                         const QStringList &files) {
    QFile pw(qEnvironmentVariable("ADJUST_STANDIN") + QStringLiteral("/superuser.pw"));
    if (!pw.open(QIODevice::ReadOnly))
        return {-1, QStringLiteral("no superuser password")};
    return psql(QStringLiteral("postgres"), QString::fromUtf8(pw.readAll()).trimmed(), statements,
                database, files);
}

bool TestMaintenanceServer::makeOwnDatabase(const QString &name) {
    const QString scripts =
        qEnvironmentVariable("ADJUST_SOURCE_DIR") + QStringLiteral("/data/server/");
    // The order of the files counts: the tables come first, then the variant that alters their
    // code columns, and only then the guard and the rights, which refer to those tables.
    QStringList files{scripts + QStringLiteral("10_tables.sql")};
    if (caseInsensitiveStandin())
        files << scripts + QStringLiteral("variants/case_insensitive_codes.sql");
    files << scripts + QStringLiteral("60_maintenance.sql")
          << scripts + QStringLiteral("60_rights.sql");
    // PostgreSQL runs neither DROP DATABASE nor CREATE DATABASE inside a transaction, so each is a
    // statement of its own, sent from the postgres database because the connected one cannot be
    // dropped. The drop clears what an interrupted run left. template0 is the template that allows
    // an encoding to be chosen freely.
    const auto made = psqlAdmin({QStringLiteral("DROP DATABASE IF EXISTS %1").arg(name),
                                 QStringLiteral("CREATE DATABASE %1 ENCODING 'UTF8' TEMPLATE "
                                                "template0")
                                     .arg(name)},
                                QStringLiteral("postgres"));
    if (made.first != 0) {
        qWarning("%s", qPrintable(made.second));
        return false;
    }
    // A second call, since the scripts have to run inside the new database and psql connects to
    // one database at the start.
    const auto loaded = psqlAdmin({}, name, files);
    if (loaded.first != 0)
        qWarning("%s", qPrintable(loaded.second));
    return loaded.first == 0;
}

// The failing check is a constraint trigger that is initially deferred: the INSERT itself
// succeeds, and the function runs only at COMMIT. That is what lets a test tell a refused commit
// from a refused statement. Rows with other codes do not reach it, because of its WHEN condition.
bool TestMaintenanceServer::makeInstruments() {
    // Clears what an earlier run left if it was stopped before its clean-up; the CREATE statements
    // below would fail on names that exist.
    removeInstruments();
    // The counter is a BEFORE trigger per statement, so it fires once however many rows are
    // touched, and also when none is or when the statement is refused later. SECURITY DEFINER
    // spares EDITA any right to advance the sequence. Inside such a function current_user is the
    // owner, so the check uses session_user, which is still the login; writes by EDITB or the
    // superuser are not counted.
    const auto made = psqlAdmin(
        {QStringLiteral("CREATE SEQUENCE test_writes"),
         QStringLiteral("CREATE FUNCTION test_count_write() RETURNS trigger LANGUAGE plpgsql "
                        "SECURITY DEFINER SET search_path = pg_catalog, public AS $$ BEGIN "
                        "IF session_user = 'EDITA' THEN PERFORM nextval('test_writes'); END IF; "
                        "RETURN NULL; END $$"),
         QStringLiteral("CREATE TRIGGER test_count_write BEFORE INSERT OR UPDATE OR DELETE ON "
                        "prod FOR EACH STATEMENT EXECUTE FUNCTION test_count_write()"),
         QStringLiteral("CREATE TRIGGER test_count_write BEFORE INSERT OR UPDATE OR DELETE ON "
                        "prod1 FOR EACH STATEMENT EXECUTE FUNCTION test_count_write()"),
         // pg_sleep lets the termination end the backend before it answers.
         QStringLiteral("CREATE FUNCTION test_fail_at_commit() RETURNS trigger LANGUAGE plpgsql "
                        "SECURITY DEFINER SET search_path = pg_catalog AS $$ BEGIN "
                        "IF NEW.code = 'COMMIT-LOST' THEN "
                        "PERFORM pg_terminate_backend(pg_backend_pid()); PERFORM pg_sleep(10); "
                        "END IF; "
                        "RAISE EXCEPTION 'refused at commit: %', NEW.code; END $$"),
         QStringLiteral("CREATE CONSTRAINT TRIGGER test_fail_at_commit AFTER INSERT ON prod "
                        "DEFERRABLE INITIALLY DEFERRED FOR EACH ROW "
                        "WHEN (NEW.code IN ('COMMIT-REFUSED', 'COMMIT-LOST')) "
                        "EXECUTE FUNCTION test_fail_at_commit()"),
         QStringLiteral("GRANT SELECT ON SEQUENCE test_writes TO PUBLIC")});
    if (made.first != 0)
        qWarning("%s", qPrintable(made.second));
    return made.first == 0;
}

void TestMaintenanceServer::removeInstruments() {
    // The triggers go before the functions, because PostgreSQL does not drop a function that a
    // trigger still uses.
    psqlAdmin({QStringLiteral("DROP TRIGGER IF EXISTS test_count_write ON prod"),
               QStringLiteral("DROP TRIGGER IF EXISTS test_count_write ON prod1"),
               QStringLiteral("DROP TRIGGER IF EXISTS test_fail_at_commit ON prod"),
               QStringLiteral("DROP FUNCTION IF EXISTS test_count_write()"),
               QStringLiteral("DROP FUNCTION IF EXISTS test_fail_at_commit()"),
               QStringLiteral("DROP SEQUENCE IF EXISTS test_writes")});
}

long long TestMaintenanceServer::writesSent() {
    // A new sequence already shows a last_value of 1, with is_called false, and after the first
    // nextval it shows 1 with is_called true. The CASE tells the two apart: 0 for no write, 1 for
    // one.
    const QStringList n = serverRows(
        *observer_,
        QStringLiteral("SELECT CASE WHEN is_called THEN last_value ELSE 0 END FROM test_writes"));
    // A failed read gives the text "<read failed>", which does not convert to a number and so ends
    // as -1. Tests check for a value of at least 0 before they use it as a starting point.
    bool ok = false;
    const long long sent = n.size() == 1 ? n[0].toLongLong(&ok) : -1;
    return ok ? sent : -1;
}

// The count comes back as text, so a failed read shows as "<read failed>" in a comparison and
// cannot pass for "0". Through the observer a row counts only once it is committed.
QString TestMaintenanceServer::materialsWithCode(const QString &code) {
    return serverRows(*observer_, QStringLiteral("SELECT count(*) FROM prod WHERE code = ?"),
                      {code})
        .join(QLatin1Char(','));
}

QStringList TestMaintenanceServer::serverRows(ServerLink &link, const QString &sql,
                                              const QVariantList &params) {
    QStringList out;
    const auto rs = link.select(sql, params);
    // Told apart from an empty result, because tests that expect no rows would otherwise pass when
    // the statement itself failed.
    if (!rs)
        return {QStringLiteral("<read failed>")};
    for (const QVariantList &row : rs->rows) {
        QStringList cells;
        for (const QVariant &v : row)
            cells << v.toString();
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

// --- The server link's writes ---------------------------------------------

// A write says how many rows it changed, and none counts as not done; a
// transaction left without commit changes nothing; a failure inside one is
// held for the caller, ends the transaction at once and keeps the rest of it
// off the server.
void TestMaintenanceServer::writesAndTransactions() {
    auto session = logIn(editA, QStringLiteral("edita"));
    QVERIFY(session);
    ServerLink &server = session->server;
    // Takes the place of the handler that logIn installed, so failures here are counted and show
    // no message.
    int handled = 0;
    server.setErrorHandler([&handled](const ServerError &) { ++handled; });
    const QString name = QStringLiteral("SELECT name FROM prod WHERE code = 'PG-1'");
    const QString rename = QStringLiteral("UPDATE prod SET name = ? WHERE %1 AND code = ?")
                               .arg(server.accountFilter());

    // Three things are told apart: the statement ran (ok), it changed 0 rows, and the result as a
    // whole is false. Code that only asks whether a write was done can test the result; code for
    // which no row is fine has to ask for ok.
    ServerLink::Written none = server.write(rename, {QStringLiteral("x"), QStringLiteral("NONE")});
    QVERIFY(none.ok);
    QCOMPARE(none.rows, 0LL);
    QVERIFY(!none);
    {
        // Inside the scope the link reads its own uncommitted name back; leaving the scope without
        // commit() rolls it back, so the read after the brace finds "Titanium white" again. The
        // braces are what ends the transaction.
        ServerLink::Transaction t(server);
        QVERIFY(t.isOpen());
        const ServerLink::Written w =
            server.write(rename, {QStringLiteral("Changed"), QStringLiteral("PG-1")});
        QVERIFY(w);
        QCOMPARE(w.rows, 1LL);
        QCOMPARE(serverRows(server, name), QStringList{"Changed"});
    }
    QCOMPARE(serverRows(server, name), QStringList{"Titanium white"});
    {
        // The overlong category makes the server refuse the first statement. After that the scope
        // is broken: the second write, correct in itself, is turned down without being sent, which
        // the unchanged statement count shows, and commit() answers false.
        ServerLink::Transaction t(server);
        QVERIFY(!server.write(
            QStringLiteral("UPDATE prod SET category = ? WHERE %1").arg(server.accountFilter()),
            {QStringLiteral("A CATEGORY TEXT FAR WIDER THAN THE FIELD OF THE SERVER")}));
        QCOMPARE(t.error().kind, ServerError::Kind::Statement);
        const long long sent = server.statementCount();
        QVERIFY(!server.write(rename, {QStringLiteral("Changed"), QStringLiteral("PG-1")}));
        QCOMPARE(server.statementCount(), sent);
        QVERIFY(!t.commit());
    }
    // Neither the refused statement nor the failed commit called the handler. Within a scope the
    // error is for the caller to fetch with error().
    QCOMPARE(handled, 0);
    QCOMPARE(serverRows(server, name), QStringList{"Titanium white"});
    {
        ServerLink::Transaction t(server);
        QVERIFY(server.write(rename, {QStringLiteral("Committed"), QStringLiteral("PG-1")}));
        QVERIFY(t.commit());
    }
    // The renamed row is read back and then renamed again in a write outside a transaction, which
    // both checks that such a write is kept and restores the demo name.
    QCOMPARE(serverRows(server, name), QStringList{"Committed"});
    QVERIFY(server.write(rename, {QStringLiteral("Titanium white"), QStringLiteral("PG-1")}));
    // Outside a transaction a failure goes to the handler as before.
    QVERIFY(!server.write(QStringLiteral("UPDATE no_such_table SET x = 1")));
    QCOMPARE(handled, 1);
}

void TestMaintenanceServer::commitFailure_data() {
    // The codes are the two that the deferred trigger of makeInstruments looks for; another code
    // would simply be committed.
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("lost"); // the connection goes at the commit
    QTest::newRow("refused") << "COMMIT-REFUSED" << false;
    QTest::newRow("connection lost") << "COMMIT-LOST" << true;
}

// A commit that fails keeps nothing of the transaction: its write reached the
// server and went with it. The failure is held for the caller, shown neither
// while the scope is open nor when the commit fails, and shown once when the
// caller reports it. After a refused commit the link works on, and a write
// outside a transaction is kept again.
void TestMaintenanceServer::commitFailure() {
    QFETCH(QString, code);
    QFETCH(bool, lost);
    // A user action of its own: the last one's message has been handled.
    QCoreApplication::processEvents();
    // A new login for each row, because the row with the lost connection leaves its link unusable.
    auto session = logIn(editA, QStringLiteral("edita"));
    QVERIFY(session);
    ServerLink &server = session->server;
    const QString insert = QStringLiteral("INSERT INTO prod (account, category, code) "
                                          "VALUES (%1, 'PIGMENT', ?)")
                               .arg(server.dialect().accountValue());
    // Taken before the insert, so the difference below counts this test's write only.
    const long long writes = writesSent();
    QVERIFY(writes >= 0);
    ServerError error;
    {
        ServerLink::Transaction t(server);
        QVERIFY(server.write(insert, {code}));
        // The failed commit also ends the scope: isOpen() is false before the brace is reached.
        // The error has to be copied out here, since the transaction object is gone after it.
        QVERIFY(!t.commit());
        QVERIFY(!t.isOpen());
        error = t.error();
    }
    // The write was sent and counted, though no row stayed: the sequence keeps its step through a
    // rollback. This rules out that the insert was held back on the program's side, where the row
    // count would be 0 as well.
    QCOMPARE(writesSent() - writes, 1LL);
    QCOMPARE(materialsWithCode(code), QStringLiteral("0"));
    QCOMPARE(error.kind, lost ? ServerError::Kind::ConnectionLost : ServerError::Kind::Statement);
    if (!lost)
        QVERIFY2(error.detail.contains(QStringLiteral("refused at commit: ") + code),
                 qPrintable(error.detail));
    QVERIFY(messages_.empty());
    // Up to here no message was recorded; this one call produces exactly one, whose first line
    // depends on the kind of the error.
    server.report(error);
    QCOMPARE(messages_.size(), size_t(1));
    QCOMPARE(messages_[0].line1,
             lost ? QStringLiteral("The connection to the database server was lost.")
                  : QStringLiteral("The database server could not carry out a request."));
    if (lost)
        return;

    const QString after = QStringLiteral("AFTER-COMMIT");
    // The link is used again at once, without a new login. The observer seeing the row shows that
    // this write was committed by itself and did not end up in a left-over transaction.
    QVERIFY(server.write(insert, {after}));
    QCOMPARE(materialsWithCode(after), QStringLiteral("1"));
    QVERIFY(server.write(
        QStringLiteral("DELETE FROM prod WHERE %1 AND code = ?").arg(server.accountFilter()),
        {after}));
    QCOMPARE(messages_.size(), size_t(1));
}

void TestMaintenanceServer::commitFailureInTheDialog_data() {
    // Uses the same table, so both tests always cover the same two ways a commit can fail.
    commitFailure_data();
}

// The same through the material dialog: Save shows the one message of the
// failure and keeps the dialog with what was typed; nothing is kept.
void TestMaintenanceServer::commitFailureInTheDialog() {
    QFETCH(QString, code);
    QFETCH(bool, lost);
    // A user action of its own: the last one's message has been handled.
    QCoreApplication::processEvents();
    auto session = logIn(editA, QStringLiteral("edita"));
    QVERIFY(session);
    // Opened for an add, as the trigger fires only on inserted materials. The typed code does not
    // exist yet, so the program's own check lets it through and the failure comes from the commit
    // alone.
    MaterialDialog d(*session, QStringLiteral("prod01_edit"), catalogue::maintenance::Mode::Add,
                     QStringLiteral("PIGMENT"));
    d.show();
    typeInto(&d, "code", code);
    typeInto(&d, "name1", QStringLiteral("Typed name"));
    clickSave(&d);
    QVERIFY(d.isVisible());
    // edit() holds the accepted change and is invalid while nothing was saved; a list relies on it
    // to decide whether it has to alter its rows.
    QVERIFY(!d.edit().isValid());
    QCOMPARE(messages_.size(), size_t(1));
    if (lost) {
        QCOMPARE(messages_[0].line1,
                 QStringLiteral("The connection to the database server was lost."));
    } else {
        QCOMPARE(messages_[0].line1,
                 QStringLiteral("The database server could not carry out a request."));
        QVERIFY2(messages_[0].line2.contains(QStringLiteral("refused at commit")),
                 qPrintable(messages_[0].line2));
    }
    QCOMPARE(child<QLineEdit>(&d, "name1")->text(), QStringLiteral("Typed name"));
    QCOMPARE(materialsWithCode(code), QStringLiteral("0"));
    d.finish();
}

// --- Rights on the server -------------------------------------------------

void TestMaintenanceServer::rightsOutsideTheProgram_data() {
    // The answer column takes two forms. "UPDATE n" or "DELETE n" means that the statement is
    // accepted and touches n rows; any other text is part of the error that psql must report.
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QString>("answer"); // what psql must say
    // Own rows of prod and prod1 can be written (each in a transaction that is
    // rolled back here), but never moved to another account.
    QTest::newRow("own material") << "UPDATE prod SET name = 'x' WHERE code = 'PG-1'"
                                  << "UPDATE 1";
    // Rows of another account are not refused but invisible: the statement succeeds and finds
    // nothing, hence "UPDATE 0". Only an attempt to store a row for another account is an error,
    // as in the insert below.
    QTest::newRow("other account's material") << "UPDATE prod SET name = 'x' WHERE code = 'B-ONLY'"
                                              << "UPDATE 0";
    QTest::newRow("delete other account's paint") << "DELETE FROM prod1 WHERE account = 'EDITB'"
                                                  << "DELETE 0";
    QTest::newRow("insert for another account")
        << "INSERT INTO prod (account, category, code) VALUES ('EDITB', 'PIGMENT', 'X-9')"
        << "violates row-level security";
    // Fails for lack of a right on the column, before any row is looked at, so the message differs
    // from that of the insert for another account.
    QTest::newRow("give a row away") << "UPDATE prod SET account = 'EDITB' WHERE code = 'PG-1'"
                                     << "permission denied";
    QTest::newRow("resin price") << "UPDATE sys_resin SET price = 1 WHERE code = 'R-MAIN'"
                                 << "UPDATE 1";
    QTest::newRow("other account's resin price")
        << "UPDATE sys_resin SET price = 1 WHERE account = 'EDITB'"
        << "UPDATE 0";
    QTest::newRow("resin name") << "UPDATE sys_resin SET name = 'x'"
                                << "permission denied";
    QTest::newRow("series name") << "UPDATE sys_secondary SET sname = 'x'"
                                 << "permission denied";
    QTest::newRow("delete a resin") << "DELETE FROM sys_resin"
                                    << "permission denied";
    QTest::newRow("insert a series")
        << "INSERT INTO sys_secondary (account, mno, sno) VALUES ('EDITA', '21', 'X')"
        << "permission denied";
    QTest::newRow("account record") << "UPDATE sys_main SET l = 1"
                                    << "permission denied";
    QTest::newRow("paint categories")
        << "INSERT INTO paint_category (account, category) VALUES ('EDITA', 'ZZ')"
        << "permission denied";
    QTest::newRow("server results") << "DELETE FROM c2"
                                    << "permission denied";
}

// psql as EDITA, outside the program: only its own materials, paints and the
// prices of its resins and series can change.
void TestMaintenanceServer::rightsOutsideTheProgram() {
    QFETCH(QString, statement);
    QFETCH(QString, answer);
    // ROW_COUNT is psql's variable for the rows touched by the last statement; it is printed
    // because -q hides the usual tag. It has to be printed before the ROLLBACK, and in a -c of its
    // own, since one -c cannot mix SQL with a backslash command.
    const auto [code, out] =
        psql(editA, QStringLiteral("edita"),
             {QStringLiteral("BEGIN"), statement, QStringLiteral("\\echo :ROW_COUNT"),
              QStringLiteral("ROLLBACK")});
    // For an accepted statement the part after the blank is compared: "UPDATE 1" gives "1", which
    // must be all that psql wrote.
    if (answer.startsWith(QLatin1String("UPDATE")) || answer.startsWith(QLatin1String("DELETE"))) {
        QCOMPARE(code, 0);
        QCOMPARE(out.trimmed(), answer.section(QLatin1Char(' '), 1));
    } else {
        QVERIFY2(code != 0, qPrintable(out));
        QVERIFY2(out.contains(answer), qPrintable(out));
    }
}

void TestMaintenanceServer::serverRefusesCodes_data() {
    // Each statement runs in a transaction that is rolled back, so the rows do not influence one
    // another and the demo data stays as it is. They go through psql, without the program's own
    // check, and so test the server's guard alone.
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QString>("answer"); // empty: accepted
    QTest::newRow("material code in use")
        << "INSERT INTO prod (account, category, code) VALUES ('EDITA', 'FILLER', 'PG-1')"
        << "duplicate code PG-1";
    QTest::newRow("with trailing blanks")
        << "INSERT INTO prod (account, category, code) VALUES ('EDITA', 'FILLER', 'PG-1   ')"
        << "duplicate code PG-1";
    QTest::newRow("paint code of a material")
        << "INSERT INTO prod1 (account, category, code) VALUES ('EDITA', 'BC', 'FL-1')"
        << "duplicate code FL-1";
    QTest::newRow("material code of a paint")
        << "INSERT INTO prod (account, category, code) VALUES ('EDITA', 'PIGMENT', 'PE-1')"
        << "duplicate code PE-1";
    QTest::newRow("changed to a code in use") << "UPDATE prod SET code = 'PG-2' WHERE code = 'PG-1'"
                                              << "duplicate code PG-2";
    QTest::newRow("empty code")
        << "INSERT INTO prod (account, category, code) VALUES ('EDITA', 'PIGMENT', '  ')"
        << "";
    // Both rows come in one statement, so the guard has to notice duplicates among the new rows
    // themselves as well as against stored ones. One code is empty and the other a blank, which
    // count as the same once trailing blanks are dropped.
    QTest::newRow("two empty codes")
        << "INSERT INTO prod (account, category, code) VALUES ('EDITA', 'PIGMENT', ''), "
           "('EDITA', 'FILLER', ' ')"
        << "duplicate code";
    // Only blanks are trailing padding; letter case counts, whatever the
    // columns' collation.
    QTest::newRow("trailing tab")
        << "INSERT INTO prod (account, category, code) VALUES ('EDITA', 'FILLER', E'PG-1\\t')"
        << "";
    QTest::newRow("other letter case")
        << "INSERT INTO prod1 (account, category, code) VALUES ('EDITA', 'BC', 'pg-1')"
        << "";
    // DUP-1 stands twice in the demo data. That is tolerated for the rows already there, yet a
    // further insert of the code is refused like any other duplicate.
    QTest::newRow("demo duplicate gets no third row")
        << "INSERT INTO prod (account, category, code) VALUES ('EDITA', 'ADDITIVE', 'DUP-1')"
        << "duplicate code DUP-1";
    QTest::newRow("other account's code")
        << "INSERT INTO prod (account, category, code) VALUES ('EDITA', 'PIGMENT', 'B-ONLY')"
        << "";
    // The whole code is compared: PG-1 is a beginning of PG-10 but does not block it.
    QTest::newRow("only begins like a code")
        << "INSERT INTO prod1 (account, category, code) VALUES ('EDITA', 'BC', 'PG-10')"
        << "";
    // Rows stored before the check keep working while their code stays, and
    // can leave it and be deleted.
    QTest::newRow("demo duplicate keeps its code")
        << "UPDATE prod SET code = 'DUP-1', name = 'x' WHERE code = 'DUP-1'"
        << "";
    // The new codes are DUP-1-PIGMENT and DUP-1-FILLER, so the two rows part in a single
    // statement.
    QTest::newRow("demo duplicates move away")
        << "UPDATE prod SET code = code || '-' || category WHERE code = 'DUP-1'"
        << "";
    QTest::newRow("demo duplicate deleted, the other kept")
        << "DELETE FROM prod WHERE code = 'DUP-1' AND category = 'FILLER'; "
           "UPDATE prod SET name = 'x' WHERE code = 'DUP-1'"
        << "";
    // The deletion and the insert share one transaction and touch two tables, so the guard has to
    // release a code at once, and for paints as well as materials.
    QTest::newRow("code freed by a deletion")
        << "DELETE FROM prod WHERE code = 'PG-2'; "
           "INSERT INTO prod1 (account, category, code) VALUES ('EDITA', 'BC', 'PG-2')"
        << "";
}

void TestMaintenanceServer::serverRefusesCodes() {
    QFETCH(QString, statement);
    QFETCH(QString, answer);
    // When the statement is refused psql stops before the ROLLBACK; the server then rolls back
    // because the connection closes. Either way nothing is kept.
    const auto [code, out] = psql(editA, QStringLiteral("edita"),
                                  {QStringLiteral("BEGIN"), statement, QStringLiteral("ROLLBACK")});
    if (answer.isEmpty()) {
        QVERIFY2(code == 0, qPrintable(out));
    } else {
        QVERIFY(code != 0);
        QVERIFY2(out.contains(answer), qPrintable(out));
    }
}

// --- The stand-in's own guard ----------------------------------------------

void TestMaintenanceServer::serverGuardReadsNoOldSnapshot_data() {
    QTest::addColumn<QString>("level");
    // These are the two levels at which PostgreSQL keeps one snapshot for the whole transaction.
    // At its default level each statement sees newly committed rows anyway, and the case under
    // test could not arise.
    QTest::newRow("repeatable read") << "REPEATABLE READ";
    QTest::newRow("serializable") << "SERIALIZABLE";
}

// A client whose transaction read before another one stored a code cannot
// store it too: the guard does not look at the old snapshot.
void TestMaintenanceServer::serverGuardReadsNoOldSnapshot() {
    QFETCH(QString, level);
    // Two connections of the same account, since codes have to be unique within one account only.
    ServerLink late(QStringLiteral("late"));
    ServerLink quick(QStringLiteral("quick"));
    for (ServerLink *link : {&late, &quick})
        QVERIFY(link->connect(testsupport::standinSocket(), QStringLiteral("adjust"), editA,
                              QStringLiteral("edita")) > 0);
    // Applies to transactions begun afterwards, so it has to be sent before the scope below opens.
    QVERIFY(late.execute(QStringLiteral("SET SESSION CHARACTERISTICS AS TRANSACTION ISOLATION "
                                        "LEVEL ") +
                         level));
    const QString insert =
        QStringLiteral("INSERT INTO prod (account, category, code) VALUES ('EDITA', ?, 'SNAP-1')");
    {
        // The order is the point. The count fixes the snapshot of `late` with no SNAP-1 in it;
        // `quick` then stores the code and commits at once, being outside a transaction; only then
        // does `late` try. The other category shows that the code alone is compared.
        ServerLink::Transaction t(late);
        QCOMPARE(
            serverRows(late, QStringLiteral("SELECT count(*) FROM prod WHERE code = 'SNAP-1'")),
            QStringList{"0"});
        QVERIFY(quick.write(insert, {QStringLiteral("PIGMENT")}));
        QVERIFY(!late.write(insert, {QStringLiteral("FILLER")}));
        QCOMPARE(t.error().kind, ServerError::Kind::Statement);
    }
    // Read after the scope has ended: only the row of `quick` is there, and it is deleted so that
    // the second data row starts from the same state.
    QCOMPARE(serverRows(quick, QStringLiteral("SELECT category FROM prod WHERE code = 'SNAP-1'")),
             QStringList{"PIGMENT"});
    QVERIFY(quick.write(QStringLiteral("DELETE FROM prod WHERE code = 'SNAP-1'")));
}

// The guard takes no lock that another account could take first: EDITB
// holding the lock key an account-and-code guard would use does not hold up
// EDITA's insert, and EDITA's insert holds no advisory lock at all.
void TestMaintenanceServer::serverGuardTakesNoLockOfAnAccount() {
    auto other = otherAccount();
    QVERIFY(other);
    // pg_advisory_xact_lock lasts until its transaction ends, so the scope has to stay open while
    // psql runs below.
    ServerLink::Transaction t(*other);
    QVERIFY(other->select(QStringLiteral(
        "SELECT pg_advisory_xact_lock(hashtextextended('EDITA' || chr(1) || 'HOLD-1', 0))::text")));
    // With lock_timeout a statement that waits more than two seconds ends in an error, so a guard
    // that did wait would give a code other than 0 and not a hanging test. The locks are counted
    // before the ROLLBACK, as the transaction's own locks are gone after it.
    const auto [code, out] = psql(
        editA, QStringLiteral("edita"),
        {QStringLiteral("SET lock_timeout = '2s'"), QStringLiteral("BEGIN"),
         QStringLiteral("INSERT INTO prod (account, category, code) VALUES ('EDITA', 'PIGMENT', "
                        "'HOLD-1')"),
         QStringLiteral("SELECT 'advisory=' || count(*) FROM pg_locks WHERE locktype = "
                        "'advisory' AND pid = pg_backend_pid()"),
         QStringLiteral("ROLLBACK")});
    QVERIFY2(code == 0, qPrintable(out));
    QVERIFY2(out.contains(QLatin1String("advisory=0")), qPrintable(out));
}

// A bulk insert of 15,000 rows in one statement: one register entry per row,
// no lock table entry per row.
void TestMaintenanceServer::serverGuardTakesBulkInserts() {
    // The paint repeats the last of the 15,000 codes, so its refusal shows that the guard had
    // taken in the bulk insert to its end and not only the first rows.
    const auto [code, out] = psql(
        editA, QStringLiteral("edita"),
        {QStringLiteral("BEGIN"),
         QStringLiteral("INSERT INTO prod (account, category, code) SELECT 'EDITA', 'PIGMENT', "
                        "'BULK-' || i FROM generate_series(1, 15000) AS i"),
         QStringLiteral("INSERT INTO prod1 (account, category, code) VALUES ('EDITA', 'BC', "
                        "'BULK-15000')"),
         QStringLiteral("ROLLBACK")});
    QVERIFY(code != 0);
    QVERIFY2(out.contains(QLatin1String("duplicate code BULK-15000")), qPrintable(out));
    // "shared memory" is part of what PostgreSQL reports when its lock table is full, which a lock
    // per row would lead to.
    QVERIFY2(!out.contains(QLatin1String("shared memory")), qPrintable(out));
    // The same insert without the clashing paint has to go through, which ties the failure above
    // to the duplicate and not to the number of rows.
    const auto [ok, text] = psql(editA, QStringLiteral("edita"),
                                 {QStringLiteral("BEGIN"),
                                  QStringLiteral("INSERT INTO prod (account, category, code) "
                                                 "SELECT 'EDITA', 'PIGMENT', 'BULK-' || i FROM "
                                                 "generate_series(1, 15000) AS i"),
                                  QStringLiteral("ROLLBACK")});
    QVERIFY2(ok == 0, qPrintable(text));
}

void TestMaintenanceServer::codeLookupsUseTheIndex_data() {
    // The second column lists the indexes whose names have to appear in the plan. The code check
    // needs two, because it looks among materials and paints in one statement.
    QTest::addColumn<QString>("lookup");
    QTest::addColumn<QStringList>("indexes");
    QTest::newRow("code check") << "check" << QStringList{"prod_code", "prod1_code"};
    QTest::newRow("a dialog's row") << "row" << QStringList{"prod_code"};
    QTest::newRow("prices of a code") << "prices" << QStringList{"sys_resin_code"};
    QTest::newRow("price write") << "price" << QStringList{"prod1_code"};
}

// What the program sends to find the rows of a code, with its own values, can
// be served by the code indexes: the server plans no scan of the table even
// where it would rather scan a small one.
void TestMaintenanceServer::codeLookupsUseTheIndex() {
    QFETCH(QString, lookup);
    QFETCH(QStringList, indexes);
    auto session = logIn(editA, QStringLiteral("edita"));
    QVERIFY(session);
    ServerLink &server = session->server;
    // Each branch calls the function the program itself uses, so the statement examined below is
    // the real one with its real parameters. The price write has to change exactly one row; 8 is
    // also the price that refusedPrices puts back for PE-1.
    if (lookup == "check")
        QVERIFY(catalogue::maintenance::codeTaken(server, QStringLiteral("PG-1")).has_value());
    else if (lookup == "row")
        QVERIFY(catalogue::maintenance::findMaterial(server, QStringLiteral("PIGMENT"),
                                                     QStringLiteral("PG-1")));
    else if (lookup == "prices")
        QVERIFY(catalogue::prices::distinctPrices(server, catalogue::prices::Table::Resin,
                                                  QStringLiteral("R-SHARED")));
    else
        QCOMPARE(catalogue::prices::setPrice(server, catalogue::prices::Table::Paint,
                                             QStringLiteral("PE-1"), 8),
                 std::optional<long long>(1));
    // Copied before anything else is sent: the statements below would take its place as the last
    // one sent.
    const SqlPart sent = server.lastSent();
    ServerLink::Transaction t(server);
    // This makes PostgreSQL avoid a table scan wherever another plan exists, so a "Seq Scan" left
    // in the plan means that no index can serve the condition. SET LOCAL lasts only for the
    // transaction, which is why the scope is opened first. EXPLAIN without ANALYZE only plans, so
    // the price write is not run again.
    QVERIFY(server.execute(QStringLiteral("SET LOCAL enable_seqscan = off")));
    const QStringList plan = serverRows(server, QStringLiteral("EXPLAIN ") + sent.sql, sent.params);
    const QString text = plan.join(QLatin1Char('\n'));
    QVERIFY2(!text.contains(QLatin1String("Seq Scan")), qPrintable(text));
    for (const QString &index : indexes)
        QVERIFY2(text.contains(index), qPrintable(text));
}

// --- Material dialogs -------------------------------------------------------

// The material list of line 21 with the dialogs enabled: ADD, UPDATE with a
// change of code, DELETE with Cancel then OK. The list changes only after the
// server took the write; EDITB's rows stay as they were.
void TestMaintenanceServer::addChangeDeleteMaterialThroughTheList() {
    auto session = logIn(editA, QStringLiteral("edita"));
    QVERIFY(session);
    auto other = otherAccount();
    QVERIFY(other);
    const QString bRows = QStringLiteral("SELECT category, code, name, c, ohvalue, eew, price "
                                         "FROM prod ORDER BY code");
    // Read through EDITB's own connection before anything happens and compared with the same read
    // at the very end.
    const QStringList bBefore = serverRows(*other, bRows);
    // The list opens its dialogs through the registry, so the screens have to be registered before
    // a button is clicked.
    ScreenRegistry screens;
    registerScreens(screens, *session);
    MaterialList list(*session, screens, QStringLiteral("prod01a"), nullptr, folder());
    // The list opens on the PIGMENT category; FL-1 belongs to FILLER and is not shown, while DUP-1
    // appears for its PIGMENT row.
    QCOMPARE(gridColumn(list.grid(), 0), (QStringList{"DUP-1", "PG-1", "PG-2"}));

    // ADD opens prod01_edit in mode 1 with the chosen category.
    bool seen = false;
    // A failed check in the lambda leaves the lambda only. `seen` is set near its end, just before
    // Save, so verifying it outside shows that the dialog came up and that the checks before Save
    // held.
    whenOpen<MaterialDialog>([&](MaterialDialog *d) {
        QCOMPARE(d->objectName(), QStringLiteral("prod01_edit"));
        QCOMPARE(d->windowTitle(), QStringLiteral("Field of raw materials"));
        QCOMPARE(child<QLineEdit>(d, "category")->text(), QStringLiteral("PIGMENT"));
        QVERIFY(!child<QLineEdit>(d, "category")->isEnabled());
        QVERIFY(!child<QCheckBox>(d, "max"));
        QCOMPARE(child<QLabel>(d, "ohvalue_l")->text(), QStringLiteral("OHvalue"));
        // Typed in lower case on purpose: the code box turns it into upper case, and PG-NEW is
        // what the list and the server hold later.
        typeInto(d, "code", QStringLiteral("pg-new"));
        QCOMPARE(child<QLineEdit>(d, "code")->text(), QStringLiteral("PG-NEW"));
        typeInto(d, "name1", QStringLiteral("Iron oxide"));
        setNumber(d, "c", 0.875);
        setNumber(d, "ohvalue", 1234.5);
        // Set before Save, because Save closes the dialog and ends the modal loop this runs in.
        seen = true;
        clickSave(d);
    });
    auto *add = child<QPushButton>(&list, "ADD");
    // Enabled by the test itself, so the case does not depend on when the list offers the button.
    add->setEnabled(true);
    add->click();
    QVERIFY(seen);
    QVERIFY(messages_.empty());
    QCOMPARE(gridColumn(list.grid(), 0), (QStringList{"DUP-1", "PG-1", "PG-2", "PG-NEW"}));
    // The columns without a box in this dialog, eew and price, were written as 0. The row carries
    // the account of the login, which nobody typed.
    QCOMPARE(serverRows(*session,
                        QStringLiteral("SELECT account, category, name, c, ohvalue, eew, price "
                                       "FROM prod WHERE code = 'PG-NEW'")),
             (QStringList{"EDITA|PIGMENT|Iron oxide|0.875|1234.5|0|0"}));

    // UPDATE on line 21 opens prod01_edit_eew, whose box edits the OH value.
    seen = false;
    whenOpen<MaterialDialog>([&](MaterialDialog *d) {
        QCOMPARE(d->objectName(), QStringLiteral("prod01_edit_eew"));
        QCOMPARE(child<QLineEdit>(d, "code")->text(), QStringLiteral("PG-NEW"));
        QCOMPARE(child<QDoubleSpinBox>(d, "ohvalue")->value(), 1234.5);
        auto *inf = child<QCheckBox>(d, "max");
        QVERIFY(inf && !inf->isChecked());
        inf->setChecked(true); // INF: the OH value becomes 0
        QVERIFY(child<QDoubleSpinBox>(d, "ohvalue")->isHidden());
        // The code changes together with the value, so the row has to be found by the old code and
        // written with the new one in the same update.
        typeInto(d, "code", QStringLiteral("PG-MOVED"));
        seen = true;
        clickSave(d);
    });
    clickRowButton(list, QStringLiteral("PG-NEW"), true);
    QVERIFY(seen);
    QCOMPARE(gridColumn(list.grid(), 0), (QStringList{"DUP-1", "PG-1", "PG-2", "PG-MOVED"}));
    // Row 3 is the moved row and column 9 shows its OH value. The list shows 0.0000 where 1234.5
    // was added, so the edit reached the value columns too and not only the code.
    QCOMPARE(list.grid()->model()->index(3, 9).data().toString(), QStringLiteral("0.0000"));
    // PG-1 still has its 12.5, which shows that the update met the edited row alone.
    QCOMPARE(serverRows(*session, QStringLiteral("SELECT code, ohvalue FROM prod "
                                                 "WHERE code IN ('PG-1', 'PG-2', 'PG-MOVED') "
                                                 "ORDER BY code")),
             (QStringList{"PG-1|12.5", "PG-2|0", "PG-MOVED|0"}));

    // DELETE asks first: Cancel keeps the dialog open and changes nothing; a
    // second Delete asks again.
    answers_ = {0, 1};
    seen = false;
    // Both clicks on Save happen in the same dialog: the first question is answered with 0 and the
    // second with 1, in the order queued above. The server is read between them, while the dialog
    // is open, to show that Cancel really left the row.
    whenOpen<MaterialDialog>([&](MaterialDialog *d) {
        QVERIFY(!child<QLineEdit>(d, "code")->isEnabled());
        QVERIFY(!child<QDoubleSpinBox>(d, "resc")->isEnabled());
        auto *save = child<QPushButton>(d, "save");
        QCOMPARE(save->text(), QStringLiteral("Delete"));
        clickSave(d);
        QVERIFY(d->isVisible());
        QCOMPARE(save->text(), QStringLiteral("Delete"));
        QCOMPARE(serverRows(*session,
                            QStringLiteral("SELECT count(*) FROM prod WHERE code = 'PG-MOVED'")),
                 QStringList{"1"});
        seen = true;
        clickSave(d);
    });
    clickRowButton(list, QStringLiteral("PG-MOVED"), false);
    QVERIFY(seen);
    // Two clicks gave two questions, both with the same texts; none of them was a failure message.
    QCOMPARE(messages_.size(), size_t(2));
    for (const Message &m : messages_) {
        QCOMPARE(m.name, QStringLiteral("messagebox_2line_ok"));
        QCOMPARE(m.title, QStringLiteral("Note"));
        QCOMPARE(m.line1, QStringLiteral("You are going to delete this raw material."));
        QCOMPARE(m.line2, QStringLiteral("Are you sure?"));
    }
    QCOMPARE(gridColumn(list.grid(), 0), (QStringList{"DUP-1", "PG-1", "PG-2"}));
    QCOMPARE(
        serverRows(*session, QStringLiteral("SELECT count(*) FROM prod WHERE code = 'PG-MOVED'")),
        QStringList{"0"});

    // Cancel closes without a change in every mode.
    whenOpen<MaintenanceDialog>([&](MaintenanceDialog *d) {
        // Command1 is the dialog's Cancel button. The name is typed first, so that there is
        // something that must not be saved.
        typeInto(d, "name1", QStringLiteral("Not saved"));
        child<QPushButton>(d, "Command1")->click();
    });
    clickRowButton(list, QStringLiteral("PG-1"), true);
    QCOMPARE(serverRows(*session, QStringLiteral("SELECT name FROM prod WHERE code = 'PG-1'")),
             QStringList{"Titanium white"});

    QCOMPARE(serverRows(*other, bRows), bBefore);
}

void TestMaintenanceServer::duplicateCodes_data() {
    // The mode is kept as a number because it is cast to the Mode type below: 1 adds and 2
    // changes. The old code is empty for an add, which has no row to start from.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("oldCode");
    QTest::addColumn<QString>("typed");
    QTest::newRow("add, same category") << 1 << "PIGMENT"
                                        << ""
                                        << "PG-2";
    QTest::newRow("add, other category") << 1 << "FILLER"
                                         << ""
                                         << "PG-2";
    QTest::newRow("add, a paint's code") << 1 << "PIGMENT"
                                         << ""
                                         << "PBC-1";
    QTest::newRow("add, trailing blanks") << 1 << "PIGMENT"
                                          << ""
                                          << "PG-2   ";
    QTest::newRow("change to a material's code") << 2 << "PIGMENT"
                                                 << "PG-1"
                                                 << "FL-1";
    QTest::newRow("change to a paint's code") << 2 << "PIGMENT"
                                              << "PG-1"
                                              << "PE-1";
}

// A taken code is refused with the dialog's message; nothing is written, the
// dialog stays open with what was typed.
void TestMaintenanceServer::duplicateCodes() {
    QFETCH(int, mode);
    QFETCH(QString, category);
    QFETCH(QString, oldCode);
    QFETCH(QString, typed);
    auto session = logIn(editA, QStringLiteral("edita"));
    QVERIFY(session);
    const QString all = QStringLiteral("SELECT category, code, name FROM prod ORDER BY 1, 2");
    // The whole table as the account sees it, not only the row in question, so a write to any
    // other material would be noticed as well.
    const QStringList before = serverRows(*session, all);
    // For a change the dialog first loads the row of category and old code; for an add the empty
    // old code leaves it blank.
    MaterialDialog d(*session, QStringLiteral("prod01_edit"), catalogue::maintenance::Mode(mode),
                     category, oldCode);
    d.show();
    typeInto(&d, "code", typed);
    typeInto(&d, "name1", QStringLiteral("Typed name"));
    clickSave(&d);
    QVERIFY(d.isVisible());
    QVERIFY(!d.edit().isValid());
    QCOMPARE(messages_.size(), size_t(1));
    QCOMPARE(messages_[0].name, QStringLiteral("messagebox_2line_exit"));
    QCOMPARE(messages_[0].line1, QStringLiteral("The raw numbers are duplicated"));
    QCOMPARE(messages_[0].line2, QStringLiteral("can not be archived"));
    QCOMPARE(messages_[0].title, QStringLiteral("Note"));
    QCOMPARE(child<QLineEdit>(&d, "name1")->text(), QStringLiteral("Typed name"));
    // Compared after the message was shown: the refused save left the stored materials as they
    // were, in number, category, code and name.
    QCOMPARE(serverRows(*session, all), before);
    d.finish();
}

void TestMaintenanceServer::duplicateRefusedBeforeAnyWrite_data() {
    // Here the functions behind the dialogs are called directly, so the table covers materials and
    // paints, each for an add and a change, with codes taken in either table.
    QTest::addColumn<bool>("paint");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("oldCode"); // empty: an add
    QTest::addColumn<QString>("code");
    QTest::newRow("add a material, a material's code") << false << "FILLER"
                                                       << ""
                                                       << "PG-2";
    QTest::newRow("add a material, a paint's code") << false << "PIGMENT"
                                                    << ""
                                                    << "PBC-1";
    QTest::newRow("add a material, trailing blanks") << false << "PIGMENT"
                                                     << ""
                                                     << "FL-1   ";
    QTest::newRow("change a material to a paint's code") << false << "PIGMENT"
                                                         << "PG-1"
                                                         << "PE-1";
    QTest::newRow("add a paint, a material's code") << true << "BC"
                                                    << ""
                                                    << "FL-1";
    QTest::newRow("change a paint to a material's code") << true << "E"
                                                         << "PE-1"
                                                         << "PG-2";
}

// A taken code is refused by the check, before any write: no INSERT, UPDATE
// or DELETE reaches the server, no row changes, and nothing is shown (the
// dialog says it, see duplicateCodes).
void TestMaintenanceServer::duplicateRefusedBeforeAnyWrite() {
    QFETCH(bool, paint);
    QFETCH(QString, category);
    QFETCH(QString, oldCode);
    QFETCH(QString, code);
    // A user action of its own: the last one's message has been handled.
    QCoreApplication::processEvents();
    auto session = logIn(editA, QStringLiteral("edita"));
    QVERIFY(session);
    ServerLink &server = session->server;
    const QString materials = QStringLiteral("SELECT * FROM prod ORDER BY category, code");
    const QString paints = QStringLiteral("SELECT * FROM prod1 ORDER BY category, code");
    // All columns of both tables are kept, since a wrong write could land in the other table or in
    // a column that the dialogs do not show.
    const QStringList materialsBefore = serverRows(server, materials);
    const QStringList paintsBefore = serverRows(server, paints);
    const bool change = !oldCode.isEmpty();
    std::optional<MaterialRow> oldMaterial;
    std::optional<PaintRow> oldPaint;
    // The assignment inside the check is intended: it stores the row and verifies that it was
    // found. A change needs this old row, because its category and code address the row on the
    // server.
    if (change && paint)
        QVERIFY(oldPaint = catalogue::maintenance::findPaint(server, category, oldCode));
    else if (change)
        QVERIFY(oldMaterial = catalogue::maintenance::findMaterial(server, category, oldCode));

    const long long writes = writesSent();
    QVERIFY(writes >= 0);
    // Read after the finds and the table reads, all of which go over the same link and would
    // otherwise be counted.
    const long long sent = server.statementCount();
    catalogue::maintenance::Result result;
    if (paint) {
        // A change starts from the stored row and replaces only its code, so the code is the one
        // reason the write could be refused. An add starts from a row holding nothing but its
        // category.
        PaintRow row = change ? *oldPaint : PaintRow{.category = category};
        row.code = code;
        result = change ? catalogue::maintenance::changePaint(server, *oldPaint, row)
                        : catalogue::maintenance::addPaint(server, row);
    } else {
        MaterialRow row = change ? *oldMaterial : MaterialRow{.category = category};
        row.code = code;
        const auto column = catalogue::maintenance::ValueColumn::OhValue;
        result = change ? catalogue::maintenance::changeMaterial(server, *oldMaterial, row, column)
                        : catalogue::maintenance::addMaterial(server, row, column);
    }
    QCOMPARE(result.outcome, catalogue::maintenance::Outcome::Duplicate);
    // The check is all that ran: the transaction's begin, the account's lock
    // on the code (taken before the count, so that two workstations adding
    // one code take turns), the count of the materials and paints holding
    // it, and the rollback.
    QCOMPARE(server.statementCount() - sent, 4LL);
    // The two counts complement each other: the statements were counted on the program's side, and
    // the writes by a trigger on the server's side.
    QCOMPARE(writesSent(), writes);
    QCOMPARE(serverRows(server, materials), materialsBefore);
    QCOMPARE(serverRows(server, paints), paintsBefore);
    QVERIFY(messages_.empty());
}

// EDITB's codes are no business of EDITA: adding one is accepted, and EDITB's
// row stays as it was.
void TestMaintenanceServer::otherAccountsCodesDoNotBlock() {
    auto session = logIn(editA, QStringLiteral("edita"));
    auto other = otherAccount();
    QVERIFY(session && other);
    const QString bRows = QStringLiteral("SELECT * FROM prod ORDER BY code");
    const QStringList bBefore = serverRows(*other, bRows);
    MaterialDialog d(*session, QStringLiteral("prod01_edit"), catalogue::maintenance::Mode::Add,
                     QStringLiteral("PIGMENT"));
    // The dialog is never shown; Save works all the same, which keeps the test short where
    // visibility is not in question.
    typeInto(&d, "code", QStringLiteral("B-ONLY"));
    clickSave(&d);
    QVERIFY(messages_.empty());
    // edit() is a QVariant holding what was saved: the mode and the row with its final code. A
    // list uses the same value to alter its own rows.
    const MaterialEdit e = d.edit().value<MaterialEdit>();
    QCOMPARE(e.mode, catalogue::maintenance::Mode::Add);
    QCOMPARE(e.row.code, QStringLiteral("B-ONLY"));
    QCOMPARE(serverRows(*other, bRows), bBefore);

    // And deleting EDITA's row leaves EDITB's of the same code.
    MaterialDialog del(*session, QStringLiteral("prod01_edit"),
                       catalogue::maintenance::Mode::Delete, QStringLiteral("PIGMENT"),
                       QStringLiteral("B-ONLY"));
    // No answer is queued, so the hook returns 1 and the question of the deletion is confirmed.
    clickSave(&del);
    QCOMPARE(del.edit().value<MaterialEdit>().mode, catalogue::maintenance::Mode::Delete);
    QCOMPARE(
        serverRows(*session, QStringLiteral("SELECT count(*) FROM prod WHERE code = 'B-ONLY'")),
        QStringList{"0"});
    QCOMPARE(serverRows(*other, bRows), bBefore);
}

// DUP-1 stands in PIGMENT and FILLER: a change or deletion addresses the row
// of the list's category, never the other one.
void TestMaintenanceServer::rowAddressedByCategoryAndCode() {
    auto session = logIn(editA, QStringLiteral("edita"));
    QVERIFY(session);
    const QString dup = QStringLiteral("SELECT category, name, c FROM prod WHERE code = 'DUP-1' "
                                       "ORDER BY category");
    // The two rows can be told apart by their value of c, 0 in FILLER and 0.8 in PIGMENT, although
    // both have the same name.
    QCOMPARE(serverRows(*session, dup),
             (QStringList{"FILLER|Listed twice|0", "PIGMENT|Listed twice|0.8"}));
    {
        MaterialDialog d(*session, QStringLiteral("prod01_edit"),
                         catalogue::maintenance::Mode::Change, QStringLiteral("FILLER"),
                         QStringLiteral("DUP-1"));
        // These values show which row was loaded before anything is written: with the row of
        // PIGMENT the first would be 0.8.
        QCOMPARE(child<QDoubleSpinBox>(&d, "c")->value(), 0.0);
        QCOMPARE(child<QDoubleSpinBox>(&d, "f")->value(), 1.0);
        typeInto(&d, "name1", QStringLiteral("Filler grade"));
        clickSave(&d);
        QVERIFY(d.edit().isValid());
    }
    QCOMPARE(serverRows(*session, dup),
             (QStringList{"FILLER|Filler grade|0", "PIGMENT|Listed twice|0.8"}));
    {
        MaterialDialog d(*session, QStringLiteral("prod01_edit"),
                         catalogue::maintenance::Mode::Change, QStringLiteral("FILLER"),
                         QStringLiteral("DUP-1"));
        // Renames the row back through the dialog, which also shows that the same row is found
        // again after its change.
        typeInto(&d, "name1", QStringLiteral("Listed twice"));
        clickSave(&d);
        QVERIFY(d.edit().isValid());
    }
    QCOMPARE(serverRows(*session, dup),
             (QStringList{"FILLER|Listed twice|0", "PIGMENT|Listed twice|0.8"}));
    QVERIFY(messages_.empty());

    // Both rows in one category (a change of category alone keeps the code,
    // which the server allows): the row cannot be told apart, so a change is
    // refused and rolled back rather than made on both.
    QVERIFY(psql(editA, QStringLiteral("edita"),
                 {QStringLiteral("UPDATE prod SET category = 'PIGMENT' WHERE code = 'DUP-1'")})
                .first == 0);
    {
        MaterialDialog d(*session, QStringLiteral("prod01_edit"),
                         catalogue::maintenance::Mode::Change, QStringLiteral("PIGMENT"),
                         QStringLiteral("DUP-1"));
        typeInto(&d, "name1", QStringLiteral("Both?"));
        // The update would meet two rows. The transaction is rolled back instead of committed, so
        // the edit stays invalid and the read below finds both names unchanged.
        clickSave(&d);
        QVERIFY(!d.edit().isValid());
    }
    QCOMPARE(messages_.size(), size_t(1));
    QCOMPARE(messages_[0].line1,
             QStringLiteral("This Material No. stands more than once in this category."));
    QCOMPARE(serverRows(*session, QStringLiteral("SELECT name FROM prod WHERE code = 'DUP-1'")),
             (QStringList{"Listed twice", "Listed twice"}));
    // With both rows in PIGMENT the category no longer tells them apart, so the one to move back
    // is picked by c = 0.
    QVERIFY(psql(editA, QStringLiteral("edita"),
                 {QStringLiteral("UPDATE prod SET category = 'FILLER' WHERE code = 'DUP-1' AND "
                                 "c = 0")})
                .first == 0);
    QCOMPARE(serverRows(*session, dup),
             (QStringList{"FILLER|Listed twice|0", "PIGMENT|Listed twice|0.8"}));
}

// A change that keeps the code sends no code check: the transaction and the
// update only. A change of code to a free one takes the code's lock, checks
// and moves the row.
void TestMaintenanceServer::changeKeepingTheCodeRunsNoCheck() {
    auto session = logIn(editA, QStringLiteral("edita"));
    QVERIFY(session);
    ServerLink &server = session->server;
    {
        MaterialDialog d(*session, QStringLiteral("prod01_edit"),
                         catalogue::maintenance::Mode::Change, QStringLiteral("FILLER"),
                         QStringLiteral("FL-1"));
        typeInto(&d, "name1", QStringLiteral("Talc, fine"));
        // Read after the dialog was opened and filled, so that the loading of the row is not
        // counted and the difference is what Save sent.
        const long long before = server.statementCount();
        clickSave(&d);
        QCOMPARE(server.statementCount() - before, 3LL); // begin, update, commit
        QCOMPARE(d.edit().value<MaterialEdit>().row.name, QStringLiteral("Talc, fine"));
    }
    {
        MaterialDialog d(*session, QStringLiteral("prod01_edit"),
                         catalogue::maintenance::Mode::Change, QStringLiteral("FILLER"),
                         QStringLiteral("FL-1"));
        typeInto(&d, "code", QStringLiteral("FL-9"));
        typeInto(&d, "name1", QStringLiteral("Talc"));
        const long long before = server.statementCount();
        clickSave(&d);
        // Begin, lock, check, update and commit make five. The name is typed back to "Talc" in the
        // same step, so one update changes both code and name.
        QCOMPARE(server.statementCount() - before, 5LL); // and the lock and the code check
        QVERIFY(d.edit().isValid());
    }
    QCOMPARE(serverRows(*session, QStringLiteral("SELECT code, name FROM prod WHERE category = "
                                                 "'FILLER' ORDER BY code")),
             (QStringList{"DUP-1|Listed twice", "FL-9|Talc"}));
    // Moves the row back to FL-1, which is free again because the code left it; later tests look
    // for FL-1.
    MaterialDialog back(*session, QStringLiteral("prod01_edit"),
                        catalogue::maintenance::Mode::Change, QStringLiteral("FILLER"),
                        QStringLiteral("FL-9"));
    typeInto(&back, "code", QStringLiteral("FL-1"));
    clickSave(&back);
    QVERIFY(back.edit().isValid());
    QVERIFY(messages_.empty());
}

// An empty code is a code like any other: stored, then refused as a
// duplicate; a code typed with trailing blanks is stored without them and
// then blocks the same code.
void TestMaintenanceServer::emptyAndPaddedCodes() {
    auto session = logIn(editA, QStringLiteral("edita"));
    QVERIFY(session);
    MaterialDialog empty(*session, QStringLiteral("prod01_edit"), catalogue::maintenance::Mode::Add,
                         QStringLiteral("PIGMENT"));
    // Three blanks are typed and an empty code is stored, since trailing blanks are cut off even
    // if nothing remains.
    typeInto(&empty, "code", QStringLiteral("   "));
    clickSave(&empty);
    QVERIFY(messages_.empty());
    QCOMPARE(empty.edit().value<MaterialEdit>().row.code, QString());
    QCOMPARE(serverRows(*session,
                        QStringLiteral("SELECT category FROM prod WHERE code = '' ORDER BY 1")),
             QStringList{"PIGMENT"});
    MaterialDialog second(*session, QStringLiteral("prod01_edit"),
                          catalogue::maintenance::Mode::Add, QStringLiteral("FILLER"));
    second.show();
    // Nothing is typed into the code box this time. An untouched box and one with blanks mean the
    // same code, so the second add is refused, in another category too.
    clickSave(&second);
    QVERIFY(second.isVisible());
    QCOMPARE(messages_.size(), size_t(1));
    QCOMPARE(messages_[0].line1, QStringLiteral("The raw numbers are duplicated"));
    second.finish();
    // The empty row can be addressed like any other: here the empty code is a real one and does
    // not mean that no row was chosen.
    MaterialDialog delEmpty(*session, QStringLiteral("prod01_edit"),
                            catalogue::maintenance::Mode::Delete, QStringLiteral("PIGMENT"),
                            QString());
    clickSave(&delEmpty);
    QVERIFY(delEmpty.edit().isValid());

    messages_.clear();
    MaterialDialog padded(*session, QStringLiteral("prod01_edit"),
                          catalogue::maintenance::Mode::Add, QStringLiteral("PIGMENT"));
    typeInto(&padded, "code", QStringLiteral("PAD-1     "));
    clickSave(&padded);
    QCOMPARE(padded.edit().value<MaterialEdit>().row.code, QStringLiteral("PAD-1"));
    // The length is asked for on the server: 5 characters for PAD-1, so the five typed blanks were
    // cut before the write and not merely hidden by trimming after a read.
    QCOMPARE(
        serverRows(*session, QStringLiteral("SELECT length(code) FROM prod WHERE code = 'PAD-1'")),
        QStringList{"5"});
    MaterialDialog again(*session, QStringLiteral("prod01_edit"), catalogue::maintenance::Mode::Add,
                         QStringLiteral("FILLER"));
    typeInto(&again, "code", QStringLiteral("PAD-1"));
    clickSave(&again);
    QVERIFY(!again.edit().isValid());
    QCOMPARE(messages_.back().line1, QStringLiteral("The raw numbers are duplicated"));
    MaterialDialog del(*session, QStringLiteral("prod01_edit"),
                       catalogue::maintenance::Mode::Delete, QStringLiteral("PIGMENT"),
                       QStringLiteral("PAD-1"));
    clickSave(&del);
    QVERIFY(del.edit().isValid());
}

// Writes the server refuses or cannot do leave the dialog open with what was
// typed, the list and the server as they were, and say why.
void TestMaintenanceServer::failedWriteKeepsTheDialog() {
    auto session = logIn(editA, QStringLiteral("edita"));
    QVERIFY(session);
    ScreenRegistry screens;
    registerScreens(screens, *session);
    MaterialList list(*session, screens, QStringLiteral("prod01a"), nullptr, folder());
    // Column 1 holds the names. Comparing it later shows that the list did not take over the new
    // name from a save that failed.
    const QStringList listed = gridColumn(list.grid(), 1);

    // The row leaves the list's category behind the open dialog's back (a
    // psql session of the same account moves it).
    whenOpen<MaintenanceDialog>([&](MaintenanceDialog *d) {
        // The row is moved after the dialog has loaded it. Save then looks for PG-2 in PIGMENT,
        // meets no row and has to report that, since an update of 0 rows is no error for the
        // server.
        typeInto(d, "name1", QStringLiteral("Carbon black, new"));
        QVERIFY(psql(editA, QStringLiteral("edita"),
                     {QStringLiteral("UPDATE prod SET category = 'ADDITIVE' WHERE code = 'PG-2'")})
                    .first == 0);
        clickSave(d);
        QVERIFY(d->isVisible());
        QCOMPARE(child<QLineEdit>(d, "name1")->text(), QStringLiteral("Carbon black, new"));
        // The dialog stays open after the failure, so it has to be closed here; otherwise the
        // click that opened it would not return.
        child<QPushButton>(d, "Command1")->click();
    });
    clickRowButton(list, QStringLiteral("PG-2"), true);
    QCOMPARE(messages_.size(), size_t(1));
    QCOMPARE(messages_[0].line1, QStringLiteral("This item is no longer on the server."));
    QCOMPARE(gridColumn(list.grid(), 1), listed);
    QVERIFY(psql(editA, QStringLiteral("edita"),
                 {QStringLiteral("UPDATE prod SET category = 'PIGMENT' WHERE code = 'PG-2'")})
                .first == 0);

    // A category wider than the server's column: the server refuses the
    // statement, and the dialog says that a text is too long and keeps it.
    messages_.clear();
    // The category comes from the caller and not from a box the user types into, so the long text
    // reaches the server, whose refusal is the case wanted here.
    const QString wide = QStringLiteral("A CATEGORY TEXT FAR WIDER THAN THE FIELD OF THE SERVER");
    MaterialDialog d(*session, QStringLiteral("prod01_edit"), catalogue::maintenance::Mode::Add,
                     wide);
    d.show();
    typeInto(&d, "code", QStringLiteral("WIDE-1"));
    clickSave(&d);
    QVERIFY(d.isVisible());
    QVERIFY(!d.edit().isValid());
    QCOMPARE(messages_.size(), size_t(1));
    QCOMPARE(messages_[0].line1, QStringLiteral("A text is longer than the server can hold."));
    QCOMPARE(messages_[0].line2, QStringLiteral("Nothing was saved."));
    QCOMPARE(child<QLineEdit>(&d, "category")->text(), wide);
    QCOMPARE(
        serverRows(*session, QStringLiteral("SELECT count(*) FROM prod WHERE code = 'WIDE-1'")),
        QStringList{"0"});
    // The link is still usable afterwards: the failed transaction was ended.
    typeInto(&d, "code", QStringLiteral("WIDE-1"));
    // A connection left inside a failed PostgreSQL transaction refuses every statement until a
    // rollback. This plain read would fail then.
    QVERIFY(session->server.select(QStringLiteral("SELECT 1")).has_value());
    d.finish();
}

// Two sessions add the same code at once: the dialog's own check finds the
// code free (the other session has not committed yet), the server's check
// makes its insert wait and then refuses it, and the dialog shows the
// duplicate message.
void TestMaintenanceServer::raceForACodeIsRefusedByTheServer() {
    auto session = logIn(editA, QStringLiteral("edita"));
    QVERIFY(session);
    // Tells the main thread how far the rival is: 0 not ready, 1 row inserted but not committed, 2
    // finished, 3 no connection. Both variables are atomic because two threads use them.
    std::atomic<int> stage{0};
    std::atomic<bool> ok{false};
    std::thread rival([&] {
        // The link is created, used and closed inside the thread, so the connection stays with one
        // thread throughout.
        ServerLink link(QStringLiteral("rival"));
        if (link.connect(testsupport::standinSocket(), QStringLiteral("adjust"), editA,
                         QStringLiteral("edita")) <= 0) {
            stage = 3;
            return;
        }
        {
            ServerLink::Transaction t(link);
            MaterialRow row;
            row.category = QStringLiteral("PIGMENT");
            row.code = QStringLiteral("RACE-1");
            // `ok` is set before `stage`, so once the main thread sees stage 1 the outcome of the
            // insert is already there.
            ok = static_cast<bool>(link.write(
                QStringLiteral(
                    "INSERT INTO prod (account, category, code) VALUES (upper(%1), ?, ?)")
                    .arg(link.loginNameFunction()),
                {row.category, row.code}));
            stage = 1;
            // Hold the uncommitted row until the dialog's insert is waiting.
            std::this_thread::sleep_for(std::chrono::milliseconds(600));
            // The commit is part of the result: had the rival's row not been kept, the dialog's
            // refusal would prove nothing.
            ok = ok && t.commit();
        }
        stage = 2;
        link.disconnectAll();
    });
    // Waits until the rival's row exists. Starting the dialog earlier could let its insert come
    // first, and then the rival would be the one refused.
    while (stage == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    QVERIFY(stage == 1);
    MaterialDialog d(*session, QStringLiteral("prod01_edit"), catalogue::maintenance::Mode::Add,
                     QStringLiteral("PIGMENT"));
    typeInto(&d, "code", QStringLiteral("RACE-1"));
    // Blocks until the rival commits, because the server makes the second insert of the code wait
    // for the outcome of the first.
    clickSave(&d);
    // Joined before `ok` is read, so that the value is final, and before the row is counted, so
    // that the commit has happened.
    rival.join();
    // The waiting notice the insert showed while it waited goes away.
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QVERIFY(ok);
    QVERIFY(!d.edit().isValid());
    QCOMPARE(messages_.size(), size_t(1));
    QCOMPARE(messages_[0].line1, QStringLiteral("The raw numbers are duplicated"));
    QCOMPARE(
        serverRows(*session, QStringLiteral("SELECT count(*) FROM prod WHERE code = 'RACE-1'")),
        QStringList{"1"});
    MaterialDialog del(*session, QStringLiteral("prod01_edit"),
                       catalogue::maintenance::Mode::Delete, QStringLiteral("PIGMENT"),
                       QStringLiteral("RACE-1"));
    clickSave(&del);
    QVERIFY(del.edit().isValid());
}

void TestMaintenanceServer::twoProgramsAddOneCode_data() {
    QTest::addColumn<bool>("guard");
    QTest::newRow("with the server's guard") << true;
    QTest::newRow("the program's check alone") << false;
}

// Two programs on two workstations add the same code at the same moment,
// round after round: each time one of them stores it and the other is told
// it is taken. Without the stand-in's guard (as on SQL Server, which has
// none) the program's own lock and check hold alone. In a database of the
// test's own, where the guard can be dropped.
void TestMaintenanceServer::twoProgramsAddOneCode() {
    QFETCH(bool, guard);
    const QString db = QStringLiteral("adjust_race");
    // Made anew for each data row, so the run without the guard does not influence the one with
    // it, and both start with no rows.
    QVERIFY(makeOwnDatabase(db));
    if (!guard) {
        const auto dropped = psqlAdmin({QStringLiteral("DROP TRIGGER maintained_code ON prod"),
                                        QStringLiteral("DROP TRIGGER maintained_code ON prod1")},
                                       db);
        QVERIFY2(dropped.first == 0, qPrintable(dropped.second));
    }
    // Held by pointer because a QProcess can be neither copied nor moved, which the vector's
    // growth would need.
    std::vector<std::unique_ptr<QProcess>> programs;
    for (int i = 0; i < 2; ++i) {
        auto &p = programs.emplace_back(std::make_unique<QProcess>());
        // Standard output carries the helpers' answers, one per line, and must stay free of
        // anything else; their error output goes straight to that of the test.
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QStringLiteral(CODE_RACE),
                 {testsupport::standinSocket(), db, editA, QStringLiteral("edita")});
    }
    // Each helper reports "ready" before the first round, so the time it takes to start does not
    // count against the waits below.
    for (auto &p : programs)
        QCOMPARE(lineFrom(*p, 10000), QStringLiteral("ready"));
    // The barrier the programs wait at before each add.
    ServerLink gate(QStringLiteral("gate"));
    QVERIFY(gate.connect(testsupport::standinSocket(), db, editA, QStringLiteral("edita")) > 0);
    const QString waiting = QStringLiteral(
        "SELECT count(*) AS n FROM pg_locks WHERE locktype = 'advisory' AND NOT granted");
    // One round could come out right by chance; each further one with a new code gives the two
    // programs another chance to collide.
    const int rounds = 30;
    QStringList outcomes;
    for (int round = 0; round < rounds; ++round) {
        // The gate takes the lock before the codes are sent, so neither helper can run ahead of
        // the other.
        QVERIFY(gate.select(QStringLiteral("SELECT pg_advisory_lock(1)::text")));
        const QByteArray code = "RACE-" + QByteArray::number(round) + "\n";
        for (auto &p : programs) {
            p->write(code);
            QVERIFY(p->waitForBytesWritten(5000));
        }
        QDeadlineTimer patience(10000);
        // Counts advisory locks that are asked for and not granted. At 2 both helpers stand at the
        // barrier; releasing it earlier would let one of them finish alone and the round would
        // test nothing.
        while (gate.select(waiting)->number(0, "n") < 2)
            QVERIFY2(!patience.hasExpired(), "the programs do not reach the barrier");
        QVERIFY(gate.select(QStringLiteral("SELECT pg_advisory_unlock(1)")));
        QStringList answers;
        for (auto &p : programs)
            answers << lineFrom(*p, 10000);
        // Which program wins differs from round to round. After sorting, "done" stands before
        // "duplicate", so a good round reads "done+duplicate" either way, while two successes
        // would read "done+done".
        answers.sort();
        outcomes << answers.join(QLatin1Char('+'));
    }
    for (auto &p : programs) {
        // The end of their input is the sign for the helpers to stop, and they are waited for,
        // because their connections have to be closed before the database can be dropped.
        p->closeWriteChannel();
        QVERIFY(p->waitForFinished(10000));
    }
    // PostgreSQL does not drop a database that someone is still connected to, so the gate goes
    // too.
    gate.disconnectAll();
    QCOMPARE(outcomes, QStringList(rounds, QStringLiteral("done+duplicate")));
    const auto [code, out] =
        psql(editA, QStringLiteral("edita"),
             {QStringLiteral("SELECT 'rows=' || count(*) || ' codes=' || count(DISTINCT code) "
                             "FROM prod")},
             db);
    // Both places of %1 get the same number: 30 rows and 30 different codes. A code stored twice
    // would make the first number greater than the second.
    QVERIFY2(out.contains(QStringLiteral("rows=%1 codes=%1").arg(rounds)), qPrintable(out));
    QCOMPARE(
        psqlAdmin({QStringLiteral("DROP DATABASE %1").arg(db)}, QStringLiteral("postgres")).first,
        0);
}

// Codes differ by letter case and by any trailing character but a blank, on
// every server: "CS-1" stands beside "cs-1", "cs-2" becomes "CS-2", and a
// material "PG-1" followed by a tab (which any client can store) is never
// taken for PG-1 by the list, its dialogs or the price form.
// A dialog writes its category as the list gave it, letter case included:
// the paint's category sits in a hidden box that upper-cases what is typed.
void TestMaintenanceServer::categoryWrittenAsGiven() {
    auto session = logIn(editA, QStringLiteral("edita"));
    QVERIFY(session);
    // Runs however the test ends: a failed check returns early, and rows left behind would appear
    // in the lists that other tests compare.
    auto cleanUp = qScopeGuard([&] {
        psql(editA, QStringLiteral("edita"),
             {QStringLiteral("DELETE FROM prod1 WHERE code = 'CAT-AB'"),
              QStringLiteral("DELETE FROM prod WHERE code = 'CAT-PG'")});
    });
    {
        // The lower-case category is the point of the test. PAHD is set because the paint dialog
        // refuses a value of 0.
        PaintDialog add(*session, catalogue::maintenance::Mode::Add, QStringLiteral("ab"));
        typeInto(&add, "code", QStringLiteral("CAT-AB"));
        setNumber(&add, "pahd", 1);
        clickSave(&add);
        QVERIFY(add.edit().isValid());
    }
    {
        MaterialDialog add(*session, QStringLiteral("prod01_edit"),
                           catalogue::maintenance::Mode::Add, QStringLiteral("pigment"));
        typeInto(&add, "code", QStringLiteral("CAT-PG"));
        clickSave(&add);
        QVERIFY(add.edit().isValid());
    }
    {
        // The row is found again by its lower-case category, so the dialog uses the text as given
        // for the search and not just for the write.
        PaintDialog change(*session, catalogue::maintenance::Mode::Change, QStringLiteral("ab"),
                           QStringLiteral("CAT-AB"));
        typeInto(&change, "name1", QStringLiteral("Renamed"));
        clickSave(&change);
        QVERIFY(change.edit().isValid());
    }
    QVERIFY(messages_.empty());
    // The two tables are joined into one result. The material was added without a name, hence the
    // empty last cell in "pigment|CAT-PG|".
    QCOMPARE(
        serverRows(*session,
                   QStringLiteral("SELECT category, code, name FROM prod1 WHERE code = 'CAT-AB' "
                                  "UNION ALL SELECT category, code, name FROM prod "
                                  "WHERE code = 'CAT-PG'")),
        (QStringList{"ab|CAT-AB|Renamed", "pigment|CAT-PG|"}));
}

void TestMaintenanceServer::letterCaseAndTabsTellCodesApart() {
    auto session = logIn(editA, QStringLiteral("edita"));
    QVERIFY(session);
    // Stored through psql because the dialogs could not do it: their code box turns letters into
    // upper case, and the twin needs a tab at its end.
    QVERIFY(
        psql(editA, QStringLiteral("edita"),
             {QStringLiteral("INSERT INTO prod (account, category, code, name, c, price) VALUES "
                             "('EDITA', 'PIGMENT', 'cs-1', 'Lower one', 0.1, 1), "
                             "('EDITA', 'PIGMENT', 'cs-2', 'Lower two', 0.2, 2), "
                             "('EDITA', 'PIGMENT', E'PG-1\\t', 'Tab twin', 0.5, 9)")})
            .first == 0);
    auto cleanUp = qScopeGuard([&] {
        psql(editA, QStringLiteral("edita"),
             {QStringLiteral("DELETE FROM prod WHERE code COLLATE \"C\" IN ('cs-1', 'CS-1', "
                             "'cs-2', 'CS-2', E'PG-1\\t')")});
    });
    const QString codes = QStringLiteral(
        "SELECT code, name FROM prod WHERE code COLLATE \"C\" IN ('cs-1', 'CS-1', 'cs-2', "
        "'CS-2') ORDER BY code COLLATE \"C\"");
    {
        MaterialDialog add(*session, QStringLiteral("prod01_edit"),
                           catalogue::maintenance::Mode::Add, QStringLiteral("PIGMENT"));
        typeInto(&add, "code", QStringLiteral("CS-1"));
        typeInto(&add, "name1", QStringLiteral("Upper one"));
        clickSave(&add);
        QVERIFY(add.edit().isValid());
    }
    {
        MaterialDialog change(*session, QStringLiteral("prod01_edit"),
                              catalogue::maintenance::Mode::Change, QStringLiteral("PIGMENT"),
                              QStringLiteral("cs-2"));
        // Shown as stored; what is typed goes in upper case.
        QCOMPARE(child<QLineEdit>(&change, "code")->text(), QStringLiteral("cs-2"));
        QCOMPARE(child<QLineEdit>(&change, "name1")->text(), QStringLiteral("Lower two"));
        // The typed text differs from the stored code in letter case only, and that counts as a
        // change of code: the row becomes CS-2.
        typeInto(&change, "code", QStringLiteral("cs-2"));
        QCOMPARE(child<QLineEdit>(&change, "code")->text(), QStringLiteral("CS-2"));
        clickSave(&change);
        QVERIFY(change.edit().isValid());
    }
    QVERIFY(messages_.empty());
    // In the order of the "C" collation capitals come before small letters, so CS-1 and CS-2 stand
    // before cs-1. Three rows are left of four codes because cs-2 was renamed and not copied.
    QCOMPARE(serverRows(*session, codes),
             (QStringList{"CS-1|Upper one", "CS-2|Lower two", "cs-1|Lower one"}));
    {
        MaterialDialog again(*session, QStringLiteral("prod01_edit"),
                             catalogue::maintenance::Mode::Add, QStringLiteral("FILLER"));
        again.show();
        typeInto(&again, "code", QStringLiteral("CS-2"));
        clickSave(&again);
        // CS-2 was free before the change above and is taken now, so the renamed row blocks its
        // new code like any stored one.
        QVERIFY(!again.edit().isValid());
        QCOMPARE(messages_.size(), size_t(1));
        QCOMPARE(messages_[0].line1, QStringLiteral("The raw numbers are duplicated"));
        again.finish();
        messages_.clear();
    }

    // The list shows PG-1 and its tab twin as two rows; each row's dialogs
    // address that row only.
    ScreenRegistry screens;
    registerScreens(screens, *session);
    MaterialList list(*session, screens, QStringLiteral("prod01a"), nullptr, folder());
    const QString twin = QStringLiteral("PG-1\t");
    QVERIFY(rowOf(list.grid(), twin) >= 0 && rowOf(list.grid(), QStringLiteral("PG-1")) >= 0);
    bool seen = false;
    whenOpen<MaterialDialog>([&](MaterialDialog *d) {
        // The name and the 0.5 belong to the twin; the dialog of PG-1 would show Titanium white
        // and 0.95.
        QCOMPARE(child<QLineEdit>(d, "name1")->text(), QStringLiteral("Tab twin"));
        QCOMPARE(child<QDoubleSpinBox>(d, "c")->value(), 0.5);
        typeInto(d, "name1", QStringLiteral("Tab twin, changed"));
        seen = true;
        clickSave(d);
    });
    clickRowButton(list, twin, true);
    QVERIFY(seen);
    // The first column says whether the code is exactly PG-1 and arrives as 1 or 0, since a tab
    // would be hard to see in a text. Sorting it downwards puts PG-1 first.
    const QString pg1 = QStringLiteral(
        "SELECT code = 'PG-1', name, c, price FROM prod WHERE code COLLATE \"C\" IN ('PG-1', "
        "E'PG-1\\t') ORDER BY 1 DESC");
    QCOMPARE(serverRows(*session, pg1),
             (QStringList{"1|Titanium white|0.95|3.5", "0|Tab twin, changed|0.5|9"}));

    // The price form lists both and sets the price of the row it shows.
    {
        PriceForm form(*session, QStringLiteral("prod_price"),
                       {{QStringLiteral("PIGMENT"), QString(), 0}});
        // Column 0 of the grid holds the code and column 2 the price. The form opens on the first
        // category it is given, here PIGMENT, whose materials include the twin and cs-1.
        QAbstractItemModel *materials = child<QTableView>(&form, "grid_material")->model();
        const int row = rowWithCode(materials, twin);
        QVERIFY(row >= 0 && rowWithCode(materials, QStringLiteral("PG-1")) >= 0);
        QVERIFY(materials->setData(materials->index(row, 2), 9.5, Qt::EditRole));
        const int lower = rowWithCode(materials, QStringLiteral("cs-1"));
        QVERIFY(materials->setData(materials->index(lower, 2), 1.25, Qt::EditRole));
    }
    QVERIFY(messages_.empty());
    QCOMPARE(serverRows(*session, pg1),
             (QStringList{"1|Titanium white|0.95|3.5", "0|Tab twin, changed|0.5|9.5"}));
    // CS-1 keeps the 0 that an add writes as price, while cs-1 gets 1.25. Had letter case been
    // ignored, both would show 1.25.
    QCOMPARE(
        serverRows(*session, QStringLiteral("SELECT price FROM prod WHERE code COLLATE \"C\" "
                                            "IN ('cs-1', 'CS-1') ORDER BY code COLLATE \"C\"")),
        (QStringList{"0", "1.25"}));

    // Deleting the twin leaves PG-1.
    whenOpen<MaterialDialog>([&](MaterialDialog *d) { clickSave(d); });
    // The lambda only clicks Save; the question of the deletion finds no queued answer and is
    // taken as OK.
    clickRowButton(list, twin, false);
    QCOMPARE(rowOf(list.grid(), twin), -1);
    QCOMPARE(serverRows(*session, pg1), QStringList{"1|Titanium white|0.95|3.5"});
}

// Values another client stored that the boxes cannot show as they are (a
// negative one, one beyond a box's range) go back unchanged when nobody
// touched their box; a sign can be typed like a digit.
void TestMaintenanceServer::untouchedValuesAreKept() {
    auto session = logIn(editA, QStringLiteral("edita"));
    QVERIFY(session);
    // Set through psql, as another client would. resc is the value beyond its box's range: the box
    // cannot show 1500.125.
    QVERIFY(psql(editA, QStringLiteral("edita"),
                 {QStringLiteral("UPDATE prod SET c = -1.25, ohvalue = -2000.5, resc = 1500.125 "
                                 "WHERE code = 'PG-2'"),
                  QStringLiteral("UPDATE prod1 SET csp = -0.5 WHERE code = 'PBC-1'")})
                .first == 0);
    // Puts back the name as well, because the steps below rename the material on the way.
    auto restore = qScopeGuard([&] {
        psql(editA, QStringLiteral("edita"),
             {QStringLiteral("UPDATE prod SET c = 0.9, ohvalue = 0, resc = 0, name = 'Carbon "
                             "black' WHERE code = 'PG-2'"),
              QStringLiteral("UPDATE prod1 SET csp = 0.5 WHERE code = 'PBC-1'")});
    });
    const QString values =
        QStringLiteral("SELECT c, ohvalue, resc, name FROM prod WHERE code = 'PG-2'");
    {
        MaterialDialog d(*session, QStringLiteral("prod01_edit"),
                         catalogue::maintenance::Mode::Change, QStringLiteral("PIGMENT"),
                         QStringLiteral("PG-2"));
        QCOMPARE(child<QDoubleSpinBox>(&d, "c")->value(), -1.25);
        QCOMPARE(child<QDoubleSpinBox>(&d, "ohvalue")->value(), -2000.5);
        typeInto(&d, "name1", QStringLiteral("Carbon black, renamed"));
        clickSave(&d);
        QVERIFY(d.edit().isValid());
        // The edit carries 1500.125, not what the box shows, so a list that takes the edit over
        // shows the stored value too.
        QCOMPARE(d.edit().value<MaterialEdit>().row.resc, 1500.125);
    }
    QCOMPARE(serverRows(*session, values),
             QStringList{"-1.25|-2000.5|1500.125|Carbon black, renamed"});
    {
        MaterialDialog d(*session, QStringLiteral("prod01_edit"),
                         catalogue::maintenance::Mode::Change, QStringLiteral("PIGMENT"),
                         QStringLiteral("PG-2"));
        d.show();
        // Keys and focus behave as for a user only in an active window, so the test waits for that
        // before it gives the box the focus.
        QVERIFY(QTest::qWaitForWindowActive(&d));
        auto *c = child<QDoubleSpinBox>(&d, "c");
        c->setFocus();
        QApplication::processEvents();
        // The minus sign is typed first, followed by the digits; Tab then leaves the box, as a
        // user would before saving. Only c was touched, so -2000.5 and 1500.125 must come back
        // unchanged below.
        QTest::keyClicks(c, QStringLiteral("-3.5"));
        QTest::keyClick(c, Qt::Key_Tab);
        clickSave(&d);
        QVERIFY(d.edit().isValid());
    }
    QVERIFY(messages_.empty());
    QCOMPARE(serverRows(*session, values),
             QStringList{"-3.5|-2000.5|1500.125|Carbon black, renamed"});
    {
        PaintDialog d(*session, catalogue::maintenance::Mode::Change, QStringLiteral("BC"),
                      QStringLiteral("PBC-1"));
        QCOMPARE(child<QDoubleSpinBox>(&d, "csp")->value(), -0.5);
        // Saved without touching anything: even then the negative csp has to be written back as it
        // was and not as a 0.
        clickSave(&d);
        QVERIFY(d.edit().isValid());
    }
    QCOMPARE(serverRows(*session, QStringLiteral("SELECT csp FROM prod1 WHERE code = 'PBC-1'")),
             QStringList{"-0.5"});
}

// A number that is not finite or a text holding a NUL character never reaches
// the server, whoever asks: the maintenance core refuses it with its own
// outcome, the server link whatever the statement, and the dialog says so
// and keeps what was typed.
void TestMaintenanceServer::valuesNoColumnHolds() {
    auto session = logIn(editA, QStringLiteral("edita"));
    QVERIFY(session);
    ServerLink &server = session->server;
    // Put together from three parts so that the NUL stands in the middle; a text cut at it would
    // read "ab" and show up in the comparisons below.
    const QString nul = QStringLiteral("ab") + QChar(0) + QStringLiteral("cd");
    // All calls up to the next comparison have to leave this count alone, so the core refuses the
    // values before it even begins a transaction.
    const long long before = server.statementCount();
    MaterialRow row;
    row.category = QStringLiteral("PIGMENT");
    row.code = QStringLiteral("NAN-1");
    row.c = std::numeric_limits<double>::quiet_NaN();
    QCOMPARE(catalogue::maintenance::addMaterial(server, row,
                                                 catalogue::maintenance::ValueColumn::OhValue)
                 .outcome,
             catalogue::maintenance::Outcome::NotANumber);
    // Each bad value is set back before the next is tried, so every outcome belongs to one cause.
    row.c = 0;
    row.ohvalue = std::numeric_limits<double>::infinity();
    QCOMPARE(catalogue::maintenance::addMaterial(server, row,
                                                 catalogue::maintenance::ValueColumn::OhValue)
                 .outcome,
             catalogue::maintenance::Outcome::NotANumber);
    row.ohvalue = 0;
    row.name = nul;
    QCOMPARE(catalogue::maintenance::addMaterial(server, row,
                                                 catalogue::maintenance::ValueColumn::OhValue)
                 .outcome,
             catalogue::maintenance::Outcome::NulCharacter);
    PaintRow paint;
    paint.code = QStringLiteral("PBC-1");
    paint.pahd = std::numeric_limits<double>::quiet_NaN();
    // The paint passed as old and new row is the same; the check of the values comes before any
    // search for the row.
    QCOMPARE(catalogue::maintenance::changePaint(server, paint, paint).outcome,
             catalogue::maintenance::Outcome::NotANumber);
    QCOMPARE(server.statementCount(), before);

    const QString update = QStringLiteral("UPDATE prod SET name = ?, c = ? WHERE code = 'PG-1'");
    // The same values in a free statement: here the link itself turns them down, so code that
    // writes without the maintenance core is covered too. The failure is kept as a statement
    // error.
    QVERIFY(!server.write(update, {QStringLiteral("x"), std::numeric_limits<double>::quiet_NaN()}));
    QVERIFY(!server.write(update, {nul, 1.0}));
    QCOMPARE(server.statementCount(), before);
    QCOMPARE(server.lastError().kind, ServerError::Kind::Statement);
    messages_.clear();

    MaterialDialog d(*session, QStringLiteral("prod01_edit"), catalogue::maintenance::Mode::Add,
                     QStringLiteral("PIGMENT"));
    d.show();
    typeInto(&d, "code", QStringLiteral("NUL-1"));
    // Set directly because a NUL cannot be typed as a key here; the next line makes sure that the
    // box did not shorten the text.
    child<QLineEdit>(&d, "name1")->setText(nul);
    QCOMPARE(child<QLineEdit>(&d, "name1")->text(), nul);
    clickSave(&d);
    QVERIFY(d.isVisible());
    QCOMPARE(messages_.size(), size_t(1));
    QCOMPARE(messages_[0].line1,
             QStringLiteral("A text holds a NUL character, which cannot be stored."));
    QCOMPARE(child<QLineEdit>(&d, "name1")->text(), nul);
    d.finish();
    QCOMPARE(serverRows(*session, QStringLiteral("SELECT count(*) FROM prod WHERE code IN "
                                                 "('NAN-1', 'NUL-1')")),
             QStringList{"0"});
}

// The binding the link uses on SQL Server (every value bound by the program,
// texts as national text), here over psqlODBC: Chinese codes and names, the
// other kinds of value and a missing one go and come back as they are.
void TestMaintenanceServer::nationalTextBinding() {
    // A link of its own, since the way values are bound is a property of the link and the other
    // tests have to go on with the usual one.
    ServerLink link(QStringLiteral("national"));
    QVERIFY(link.connect(testsupport::standinSocket(), QStringLiteral("adjust"), editA,
                         QStringLiteral("edita")) > 0);
    QVERIFY(!link.bindsNationalText());
    link.setNationalBinding(true);
    const QString code = QStringLiteral("钛白-1");
    MaterialRow row;
    row.category = QStringLiteral("PIGMENT");
    row.code = code;
    row.name = QStringLiteral("钛白粉 金红石型");
    row.c = 0.75;
    row.ohvalue = 12.5;
    QCOMPARE(
        catalogue::maintenance::addMaterial(link, row, catalogue::maintenance::ValueColumn::OhValue)
            .outcome,
        catalogue::maintenance::Outcome::Done);
    // The answer is optional: an empty one means that the check could not be made. Comparing with
    // true therefore rules out both a free code and a failed read.
    QCOMPARE(catalogue::maintenance::codeTaken(link, code), std::optional<bool>(true));
    const std::optional<MaterialRow> read =
        catalogue::maintenance::findMaterial(link, QStringLiteral("PIGMENT"), code);
    QVERIFY(read);
    QCOMPARE(read->code, code);
    QCOMPARE(read->name, row.name);
    QCOMPARE(read->c, 0.75);
    QCOMPARE(read->ohvalue, 12.5);
    QCOMPARE(catalogue::prices::setPrice(link, catalogue::prices::Table::Material, code, 4.25),
             std::optional<long long>(1));
    // A name longer than the column: told as such.
    MaterialRow longer = *read;
    // 41 characters are more than the column takes. The outcome is TooLong, so the server's
    // refusal is recognised with this binding as well.
    longer.name = QString(41, QChar(0x6F06));
    QCOMPARE(catalogue::maintenance::changeMaterial(link, *read, longer,
                                                    catalogue::maintenance::ValueColumn::OhValue)
                 .outcome,
             catalogue::maintenance::Outcome::TooLong);
    // The casts give each parameter a type, which the server could not work out from a bare
    // question mark. A null variant and an empty text are sent side by side: the first has to
    // arrive as NULL, the second as a text of length 0.
    const auto kinds = link.select(
        QStringLiteral("SELECT CAST(? AS text) IS NULL AS none, CAST(? AS integer) + 1 "
                       "AS i, CAST(? AS bigint) AS b, CAST(? AS boolean) AS t, "
                       "length(CAST(? AS text)) AS n, CAST(? AS bytea) AS bytes"),
        {QVariant(QMetaType::fromType<QString>()), 41, 7LL, true, QString(), QByteArray("ab")});
    QVERIFY(kinds);
    QCOMPARE(kinds->text(0, "none"), QStringLiteral("1"));
    // 41 was sent and the server added 1, so the value travelled as a number and was not just
    // echoed.
    QCOMPARE(kinds->number(0, "i"), 42.0);
    QCOMPARE(kinds->number(0, "b"), 7.0);
    QCOMPARE(kinds->text(0, "t"), QStringLiteral("1"));
    QCOMPARE(kinds->number(0, "n"), 0.0);
    QCOMPARE(kinds->value(0, "bytes").toByteArray(), QByteArray("ab"));
    // The row is found by its category and code, both Chinese or plain texts bound the new way,
    // and the code counts as free afterwards.
    QCOMPARE(catalogue::maintenance::deleteMaterial(link, *read).outcome,
             catalogue::maintenance::Outcome::Done);
    QCOMPARE(catalogue::maintenance::codeTaken(link, code), std::optional<bool>(false));
}

void TestMaintenanceServer::calculateNamesAStoredNaN_data() {
    // Both statements run as the superuser, since an account has no right to change hdresc of a
    // series. The last column is the part of the message that names the place.
    QTest::addColumn<QString>("store"); // as the site's superuser
    QTest::addColumn<QString>("restore");
    QTest::addColumn<QString>("named");
    QTest::newRow("a raw material's price")
        << "UPDATE prod SET price = 'NaN' WHERE account = 'EDITA' AND code = 'PG-1'"
        << "UPDATE prod SET price = 3.5 WHERE account = 'EDITA' AND code = 'PG-1'"
        << "raw material PG-1 Titanium white";
    QTest::newRow("a paint's value")
        << "UPDATE prod1 SET pa_resc = 'NaN' WHERE account = 'EDITA' AND code = 'PBC-1'"
        << "UPDATE prod1 SET pa_resc = 0.45 WHERE account = 'EDITA' AND code = 'PBC-1'"
        << "paint PBC-1 White paste";
    QTest::newRow("the series' curing agent")
        << "UPDATE sys_secondary SET hdresc = 'NaN' WHERE account = 'EDITA' AND sno = '21A1'"
        << "UPDATE sys_secondary SET hdresc = 0.6 WHERE account = 'EDITA' AND sno = '21A1'"
        << "series 21A1";
}

// A value that is not a number, stored by another client, makes Calculate
// fail; its message names what holds the value.
void TestMaintenanceServer::calculateNamesAStoredNaN() {
    QFETCH(QString, store);
    QFETCH(QString, restore);
    QFETCH(QString, named);
    // Stored before the login, because the series are read while logging in; a later change of the
    // series would not reach this session.
    QVERIFY(psqlAdmin({store}).first == 0);
    auto back = qScopeGuard([&] { psqlAdmin({restore}); });
    auto session = logIn(editA, QStringLiteral("edita"));
    QVERIFY(session);
    // The series is looked up by its number, and its index in tempSecondary becomes the current
    // one. The comparison below fails if 21A1 is not there.
    for (size_t i = 0; i < session->tempSecondary.size(); ++i)
        if (session->tempSecondary[i].sno == QLatin1String("21A1"))
            session->currentSeries = static_cast<int>(i);
    QCOMPARE(session->series()->sno, QStringLiteral("21A1"));
    QVERIFY(formula::load(*session, LocalTables(folder()), QStringLiteral("21"),
                          QStringLiteral("21A1"), 1));
    // Loading brings the rows of the formula without the quantities needed here. The resin, the
    // material and the paint each get 10, so the row holding the bad value takes part in the
    // calculation.
    for (FormulaRow &row : session->temp99) {
        if (row.code == QLatin1String("R-SHARED") || row.code == QLatin1String("PG-1") ||
            row.code == QLatin1String("PBC-1"))
            row.data = 10;
    }
    formula::RunInput in;
    in.mno = QStringLiteral("21");
    in.sno = QStringLiteral("21A1");
    in.sm = 1;
    in.autoOption = 1;
    in.unit = 1;
    in.unitvalue = 100;
    const ProgramOutcome outcome = formula::adjustCompute(*session, in);
    QVERIFY(!outcome.ok);
    // The whole message is compared: the general text of the calculation comes first, followed by
    // the sentence that names the row or the series.
    QCOMPARE(outcome.message, calc::text::notANumber() + QStringLiteral(" A stored value of ") +
                                  named + QStringLiteral(" is not a number."));
}

void TestMaintenanceServer::valueColumnOfTheLine_data() {
    QTest::addColumn<QString>("mno");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("tickInf");
    QTest::addColumn<QString>("label");  // empty: no box
    QTest::addColumn<QString>("stored"); // ohvalue|eew of the added row
    QTest::newRow("OH value line") << "04"
                                   << "prod01_edit" << false << "OHvalue"
                                   << "77.5|0";
    QTest::newRow("line 05") << "05"
                             << "prod01_edit" << false << ""
                             << "0|0";
    QTest::newRow("EEW line") << "06"
                              << "prod01_edit_eew" << false << "EEW"
                              << "0|77.5";
    QTest::newRow("EEW line, INF") << "10"
                                   << "prod01_edit_eew" << true << "EEW"
                                   << "0|0";
}

// The OH/EEW box stands for the column of the session's line; an add writes
// 0 into the other one, and price 0.
void TestMaintenanceServer::valueColumnOfTheLine() {
    QFETCH(QString, mno);
    QFETCH(QString, screen);
    QFETCH(bool, tickInf);
    QFETCH(QString, label);
    QFETCH(QString, stored);
    auto session = logIn(editA, QStringLiteral("edita"));
    QVERIFY(session);
    session->mno = mno;
    {
        MaterialDialog d(*session, screen, catalogue::maintenance::Mode::Add,
                         QStringLiteral("PIGMENT"));
        auto *box = child<QDoubleSpinBox>(&d, "ohvalue");
        QCOMPARE(box != nullptr, !label.isEmpty());
        if (box) {
            QCOMPARE(child<QLabel>(&d, "ohvalue_l")->text(), label);
            box->setValue(77.5);
        }
        if (tickInf)
            child<QCheckBox>(&d, "max")->setChecked(true);
        typeInto(&d, "code", QStringLiteral("LINE-1"));
        clickSave(&d);
        QVERIFY(d.edit().isValid());
    }
    QCOMPARE(
        serverRows(*session,
                   QStringLiteral("SELECT ohvalue, eew, price FROM prod WHERE code = 'LINE-1'")),
        QStringList{stored + QStringLiteral("|0")});
    // A change on line 05 leaves both columns as they are.
    if (mno == QLatin1String("05")) {
        // The two columns get different values behind the dialog's back, so the change that
        // follows shows whether either was overwritten or the two were exchanged.
        QVERIFY(psql(editA, QStringLiteral("edita"),
                     {QStringLiteral("UPDATE prod SET ohvalue = 5, eew = 6 WHERE code = 'LINE-1'")})
                    .first == 0);
        MaterialDialog d(*session, screen, catalogue::maintenance::Mode::Change,
                         QStringLiteral("PIGMENT"), QStringLiteral("LINE-1"));
        typeInto(&d, "name1", QStringLiteral("x"));
        clickSave(&d);
        QVERIFY(d.edit().isValid());
        QCOMPARE(serverRows(*session,
                            QStringLiteral("SELECT ohvalue, eew FROM prod WHERE code = 'LINE-1'")),
                 QStringList{"5|6"});
    }
    // Removes the row through the dialog of the same line, so that the code is free for the next
    // data row.
    MaterialDialog del(*session, screen, catalogue::maintenance::Mode::Delete,
                       QStringLiteral("PIGMENT"), QStringLiteral("LINE-1"));
    clickSave(&del);
    QVERIFY(del.edit().isValid());
}

// What the server holds of a material or a paint reaches every reader in the
// member of its own column: the lists, the dialogs' finds and the loading of
// a formula (which takes a material's OH value or EEW by the line).
void TestMaintenanceServer::eachColumnIsReadIntoItsOwnValue() {
    auto session = logIn(editA, QStringLiteral("edita"));
    QVERIFY(session);
    ServerLink &server = session->server;
    // Both rows are put directly on the server, so that reading is tested without relying on the
    // dialogs that write.
    QVERIFY(putRow(server, QStringLiteral("prod"), materialRow));
    QVERIFY(putRow(server, QStringLiteral("prod1"), paintRow));
    auto restore = qScopeGuard([&] {
        dropRows(server, QStringLiteral("prod"), {QStringLiteral("COL-1")});
        dropRows(server, QStringLiteral("prod1"), {QStringLiteral("COLP-1")});
    });
    // Names each member next to the column it should come from, in the order of materialRow, since
    // differences compares position by position. A member filled from the wrong column shows up
    // with the two values.
    auto material = [](const MaterialRow &m) -> Columns {
        return {{"category", m.category},
                {"code", m.code},
                {"name", m.name},
                {"c", m.c},
                {"alsp", m.alsp},
                {"prsp", m.prsp},
                {"F", m.F},
                {"ma", m.ma},
                {"re", m.re},
                {"resc", m.resc},
                {"price", m.price},
                {"ohvalue", m.ohvalue},
                {"eew", m.eew}};
    };
    // The same for a paint; several members are named differently from their columns, such as
    // paResc for pa_resc.
    auto paint = [](const PaintRow &p) -> Columns {
        return {{"category", p.category},
                {"code", p.code},
                {"name", p.name},
                {"price", p.price},
                {"csp", p.csp},
                {"sisp", p.sisp},
                {"prsp", p.prsp},
                {"masp", p.masp},
                {"fsp", p.fsp},
                {"pa_resc", p.paResc},
                {"pa_ohvalue", p.paOhvalue},
                {"pa_eew", p.paEew},
                {"pahd", p.pahd}};
    };

    const std::vector<MaterialRow> materials = catalogue::readMaterials(server);
    // The list has to contain the row before it can be compared; the iterator is checked against
    // the end first because it is used right after.
    const auto m = std::find_if(materials.begin(), materials.end(),
                                [](const MaterialRow &r) { return r.code == "COL-1"; });
    QVERIFY(m != materials.end());
    QCOMPARE(differences(material(*m), materialRow), QStringList());
    const auto found = catalogue::maintenance::findMaterial(server, QStringLiteral("PIGMENT"),
                                                            QStringLiteral("COL-1"));
    QVERIFY(found);
    QCOMPARE(differences(material(*found), materialRow), QStringList());

    const std::vector<PaintRow> paints = catalogue::readPaints(server, QStringLiteral("BC"));
    const auto p = std::find_if(paints.begin(), paints.end(),
                                [](const PaintRow &r) { return r.code == "COLP-1"; });
    QVERIFY(p != paints.end());
    QCOMPARE(differences(paint(*p), paintRow), QStringList());
    const auto foundPaint =
        catalogue::maintenance::findPaint(server, QStringLiteral("BC"), QStringLiteral("COLP-1"));
    QVERIFY(foundPaint);
    QCOMPARE(differences(paint(*foundPaint), paintRow), QStringList());

    // Loading: an OH-value line and an EEW line.
    for (const QString &line : {QStringLiteral("04"), QStringLiteral("06")}) {
        const bool eewLine = line == QLatin1String("06");
        // Both lines are loaded into the same session, one after the other; each load fills temp99
        // afresh with what belongs to its line.
        QVERIFY(formula::load(*session, LocalTables(folder()), line, QStringLiteral("21A1"), 2));
        // -1 when the code was not loaded, so both are checked before they are used as positions.
        const int mi = tables::firstRowWithCode(session->temp99, QStringLiteral("COL-1"));
        const int pi = tables::firstRowWithCode(session->temp99, QStringLiteral("COLP-1"));
        QVERIFY(mi >= 0 && pi >= 0);
        const FormulaRow &r = session->temp99[size_t(mi)];
        const Columns loaded = {{"c", r.c},       {"alsp", r.alsp},   {"prsp", r.prsp},
                                {"F", r.F},       {"ma", r.ma},       {"re", r.re},
                                {"resc", r.resc}, {"price", r.price}, {"ohvalue", r.ohvalue},
                                {"eew", r.eew}};
        // Leaves out category, code and name and keeps the ten numbers.
        Columns expected = materialRow.mid(3);
        expected = with(expected, eewLine ? "ohvalue" : "eew", 0.0);
        QCOMPARE(differences(loaded, expected), QStringList());
        const FormulaRow &q = session->temp99[size_t(pi)];
        // A loaded paint uses the same members for its OH value and EEW as a material does, but
        // gets both on either line, so its expected values need no change.
        const Columns loadedPaste = {
            {"price", q.price}, {"csp", q.csp},  {"sisp", q.sisp},      {"prsp", q.prsp},
            {"masp", q.masp},   {"fsp", q.fsp},  {"pa_resc", q.paResc}, {"pa_ohvalue", q.ohvalue},
            {"pa_eew", q.eew},  {"pahd", q.pahd}};
        QCOMPARE(differences(loadedPaste, paintRow.mid(3)), QStringList());
    }
}

void TestMaintenanceServer::eachBoxWritesItsOwnColumn_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("mno");
    QTest::addColumn<bool>("add");
    QTest::addColumn<QString>("valueColumn"); // the material's OH/EEW box; empty: none
    // Each line with the dialog its list opens for the write.
    const struct {
        const char *mno, *addScreen, *changeScreen, *valueColumn;
    } lines[] = {
        {"04", "prod01_edit", "prod01_edit", "ohvalue"},
        {"05", "prod01_edit", "prod01_edit", ""},
        {"06", "prod01_edit_eew", "prod01_edit_eew", "eew"},
        {"07", "prod01_edit", "prod01_edit", "ohvalue"},
        {"08", "prod01_edit_eew", "prod01_edit_eew", "eew"},
        {"09", "prod01_edit_eew", "prod01_edit_eew", "eew"},
        {"10", "prod01_edit_eew", "prod01_edit_eew", "eew"},
        {"21", "prod01_edit", "prod01_edit_eew", "ohvalue"},
    };
    for (const auto &l : lines) {
        // Two rows for each of the eight lines, named by the line so that a failure tells where it
        // belongs.
        QTest::addRow("%s, add", l.mno) << l.addScreen << l.mno << true << l.valueColumn;
        QTest::addRow("%s, change", l.mno) << l.changeScreen << l.mno << false << l.valueColumn;
    }
    // A paint's fields are the same on every line.
    QTest::newRow("paint, add") << "prod101c_edit"
                                << "21" << true << "";
    QTest::newRow("paint, change") << "prod101c_edit"
                                   << "21" << false << "";
}

// A typed value lands in its own column and nowhere else, on every line and
// in every write: a change of one box changes its column alone; an add
// writes each box's value into its column, the dialog's category, and 0 into
// every other column (the price, the other value column, a paint's EEW).
void TestMaintenanceServer::eachBoxWritesItsOwnColumn() {
    QFETCH(QString, screen);
    QFETCH(QString, mno);
    QFETCH(bool, add);
    QFETCH(QString, valueColumn);
    auto session = logIn(editA, QStringLiteral("edita"));
    QVERIFY(session);
    session->mno = mno;
    ServerLink &server = session->server;
    const bool paints = screen == QLatin1String("prod101c_edit");
    const QString table = paints ? QStringLiteral("prod1") : QStringLiteral("prod");
    // The base row supplies the values to type and, at the same time, the content expected in the
    // columns that are not touched.
    const Columns &base = paints ? paintRow : materialRow;
    const QString category = base.at(0).second.toString();
    const QString code = base.at(1).second.toString();
    const QString newCode = code + QStringLiteral("-2");
    // Drops both codes, since a failure can leave the row under either of them.
    auto restore = qScopeGuard([&] { dropRows(server, table, {code, newCode}); });

    // Box -> the column it stands for.
    QList<std::pair<QString, QString>> boxes{{"code", "code"}, {"name1", "name"}};
    if (paints) {
        for (const char *b :
             {"csp", "sisp", "prsp", "masp", "fsp", "pa_resc", "pa_ohvalue", "pahd"})
            boxes.push_back({b, b});
    } else {
        for (const char *b : {"c", "alsp", "prsp", "ma", "re", "resc"})
            boxes.push_back({b, b});
        // The box is called f while the column is a capital F, so the pair has to be given by
        // hand.
        boxes.push_back({"f", "F"});
        if (!valueColumn.isEmpty())
            boxes.push_back({"ohvalue", valueColumn});
    }
    QStringList boxNames;
    for (const auto &[box, column] : boxes)
        boxNames << box;
    boxNames.sort();

    // An add gets an empty code, because the dialog takes a given code as the row to load.
    auto open = [&](catalogue::maintenance::Mode mode) -> std::unique_ptr<MaintenanceDialog> {
        const QString rowCode = mode == catalogue::maintenance::Mode::Add ? QString() : code;
        if (paints)
            return std::make_unique<PaintDialog>(*session, mode, category, rowCode);
        return std::make_unique<MaterialDialog>(*session, screen, mode, category, rowCode);
    };
    auto type = [](QWidget *d, const QString &box, const QVariant &value) {
        if (value.metaType().id() == QMetaType::Double)
            setNumber(d, qPrintable(box), value.toDouble());
        else
            typeInto(d, qPrintable(box), value.toString());
    };
    // An invalid value comes back for a column the base row does not have; a wrong pair in `boxes`
    // thus fails in the comparison with the server.
    auto valueOf = [&](const QString &column) {
        for (const auto &[c, v] : base) {
            if (c == column)
                return v;
        }
        return QVariant();
    };

    if (add) {
        // Every box typed with the value its column holds in `base`, the code
        // aside; what has no box is 0.
        dropRows(server, table, {code, newCode});
        auto d = open(catalogue::maintenance::Mode::Add);
        // The boxes a user can reach have to be exactly the ones listed above. A new box without
        // an entry there fails here and does not stay untested.
        QCOMPARE(typableBoxes(d.get()), boxNames);
        // Starts with zeros and empty texts in all columns but the category; the loop below then
        // enters what is typed. Columns without a box keep their 0 and so are checked too.
        Columns expected;
        for (const auto &[column, value] : base)
            expected.push_back({column, value.metaType().id() == QMetaType::Double
                                            ? QVariant(0.0)
                                            : QVariant(column == "category" ? category : "")});
        for (const auto &[box, column] : boxes) {
            const QVariant value = column == "code" ? QVariant(newCode) : valueOf(column);
            type(d.get(), box, value);
            expected = with(expected, column, value);
        }
        clickSave(d.get());
        QVERIFY(d->edit().isValid());
        QCOMPARE(differences(serverRow(server, table, base, newCode), expected), QStringList());
        return;
    }
    // A change of one box at a time, on the row as `base` holds it.
    for (const auto &[box, column] : boxes) {
        // The row is put back before every round, so each change starts from the same values. The
        // second code is cleared as well, because the round that changes the code leaves the row
        // there.
        QVERIFY(putRow(server, table, base, newCode));
        auto d = open(catalogue::maintenance::Mode::Change);
        QCOMPARE(typableBoxes(d.get()), boxNames);
        const QVariant shown = valueOf(column);
        // A number goes up by 1, for example c from 0.125 to 1.125, which no other column of the
        // row needs to hold for the check: all columns are compared afterwards.
        const QVariant changed = shown.metaType().id() == QMetaType::Double
                                     ? QVariant(shown.toDouble() + 1)
                                     : QVariant(column == "code" ? newCode : "Changed text");
        // Checked before typing: the box has to show the value of its own column. A box that read
        // one column and wrote another would otherwise only be noticed after Save.
        if (shown.metaType().id() == QMetaType::Double)
            QCOMPARE(child<QDoubleSpinBox>(d.get(), qPrintable(box))->value(), shown.toDouble());
        else
            QCOMPARE(child<QLineEdit>(d.get(), qPrintable(box))->text(), shown.toString());
        type(d.get(), box, changed);
        clickSave(d.get());
        QVERIFY2(d->edit().isValid(), qPrintable(box));
        // After the round that changes the code, the row has to be looked for under the new one.
        const QString now = column == "code" ? newCode : code;
        const QStringList wrong =
            differences(serverRow(server, table, base, now), with(base, column, changed));
        QVERIFY2(wrong.isEmpty(), qPrintable(box + QStringLiteral(": ") + wrong.join("; ")));
    }
}

// --- Paint dialog -------------------------------------------------------------

void TestMaintenanceServer::paintAddChangeDelete() {
    auto session = logIn(editA, QStringLiteral("edita"));
    auto other = otherAccount();
    QVERIFY(session && other);
    const QString bRows = QStringLiteral("SELECT * FROM prod1 ORDER BY code");
    const QStringList bBefore = serverRows(*other, bRows);
    ScreenRegistry screens;
    registerScreens(screens, *session);
    PaintList list(*session, screens, QStringLiteral("prod101c"));
    // Only paints of category BC are listed; PE-1 belongs to another category.
    QCOMPARE(gridColumn(list.grid(), 0), (QStringList{"PBC-1", "PBC-2", "PBC-3"}));

    whenOpen<MaintenanceDialog>([&](MaintenanceDialog *d) {
        QCOMPARE(d->objectName(), QStringLiteral("prod101c_edit"));
        QVERIFY(testsupport::showsEmptyTitle(d));
        QVERIFY(child<QLineEdit>(d, "category")->isHidden());
        typeInto(d, "code", QStringLiteral("PBC-9"));
        typeInto(d, "name1", QStringLiteral("Blue paste"));
        setNumber(d, "csp", 0.3);
        setNumber(d, "pa_ohvalue", 1500);
        // 2.5 is the greatest ratio among the series of the line and is still accepted, so the add
        // also covers the upper limit.
        setNumber(d, "pahd", 2.5);
        clickSave(d);
    });
    auto *add = child<QPushButton>(&list, "ADD");
    add->setEnabled(true);
    add->click();
    QVERIFY(messages_.empty());
    QCOMPARE(gridColumn(list.grid(), 0), (QStringList{"PBC-1", "PBC-2", "PBC-3", "PBC-9"}));
    QCOMPARE(serverRows(*session, QStringLiteral("SELECT account, category, name, csp, pa_ohvalue, "
                                                 "pahd, price FROM prod1 WHERE code = 'PBC-9'")),
             QStringList{"EDITA|BC|Blue paste|0.3|1500|2.5|0"});

    // A code of a raw material is refused like a paint's.
    whenOpen<MaintenanceDialog>([&](MaintenanceDialog *d) {
        // One dialog, two attempts: the first is refused because PG-1 is a material, the dialog
        // stays open, and the second with a free code is saved. One recorded message is therefore
        // the right number.
        typeInto(d, "code", QStringLiteral("PG-1"));
        clickSave(d);
        QVERIFY(d->isVisible());
        typeInto(d, "code", QStringLiteral("PBC-8"));
        clickSave(d);
    });
    clickRowButton(list, QStringLiteral("PBC-9"), true);
    QCOMPARE(messages_.size(), size_t(1));
    QCOMPARE(messages_[0].line1, QStringLiteral("This Material No. is already existed!"));
    QCOMPARE(gridColumn(list.grid(), 0), (QStringList{"PBC-1", "PBC-2", "PBC-3", "PBC-8"}));

    // PBC-3's stored PAHD (9) is above the bound and PBC-2 has none: the
    // PAHD checks run before every mode's work, so neither can be changed nor
    // deleted as it stands (the disabled box of a deletion cannot be mended).
    for (const char *code : {"PBC-3", "PBC-2"}) {
        // Update and deletion give the same message for the same paint, as the value is checked
        // first in both.
        for (bool update : {true, false}) {
            messages_.clear();
            whenOpen<MaintenanceDialog>([&](MaintenanceDialog *d) {
                clickSave(d);
                QVERIFY(d->isVisible());
                // The refusal left the dialog open, so it is closed with Cancel; the click on the
                // row's button returns only then.
                child<QPushButton>(d, "Command1")->click();
            });
            clickRowButton(list, QString::fromLatin1(code), update);
            QCOMPARE(messages_.size(), size_t(1));
            QCOMPARE(messages_[0].line1,
                     qstrcmp(code, "PBC-3") == 0
                         ? QStringLiteral("PAHD value of Red paste should be less than 2.5")
                         : QStringLiteral(" PAHD value should be greater than 0"));
        }
    }
    QCOMPARE(gridColumn(list.grid(), 0), (QStringList{"PBC-1", "PBC-2", "PBC-3", "PBC-8"}));

    // A paint within the bound is deleted after the question; Cancel there
    // keeps the dialog with "Delete".
    messages_.clear();
    // Cancel for the first question, OK for the second; both come from the same dialog.
    answers_ = {0, 1};
    whenOpen<MaintenanceDialog>([&](MaintenanceDialog *d) {
        QCOMPARE(child<QPushButton>(d, "save")->text(), QStringLiteral("Delete"));
        clickSave(d);
        QVERIFY(d->isVisible());
        QCOMPARE(child<QPushButton>(d, "save")->text(), QStringLiteral("Delete"));
        clickSave(d);
    });
    clickRowButton(list, QStringLiteral("PBC-8"), false);
    QCOMPARE(messages_.size(), size_t(2));
    QCOMPARE(messages_[0].line1, QStringLiteral("Is it okay to delete this data?"));
    QVERIFY(messages_[0].line2.isEmpty());
    QCOMPARE(gridColumn(list.grid(), 0), (QStringList{"PBC-1", "PBC-2", "PBC-3"}));
    // Of the three codes two are left: PBC-2 and PBC-3 could not be deleted, and PBC-8 is gone.
    QCOMPARE(serverRows(*session, QStringLiteral("SELECT count(*) FROM prod1 WHERE code IN "
                                                 "('PBC-2', 'PBC-3', 'PBC-8')")),
             QStringList{"2"});
    QCOMPARE(serverRows(*other, bRows), bBefore);
}

void TestMaintenanceServer::pahdBound_data() {
    // The bound itself is allowed although the message says "less than": 2.5 passes at a bound of
    // 2.5 and 2.5001 does not. The message writes the bound without needless decimals, so 3.0
    // appears as 3. At the lower end 0 is refused and 0.0001 accepted.
    QTest::addColumn<double>("bound");
    QTest::addColumn<double>("pahd");
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QString>("message"); // empty: accepted
    QTest::newRow("equal to the bound") << 2.5 << 2.5 << false << "";
    QTest::newRow("just above") << 2.5 << 2.5001 << false
                                << "PAHD value of White paste should be less than 2.5";
    QTest::newRow("whole bound") << 3.0 << 3.0001 << false
                                 << "PAHD value of White paste should be less than 3";
    QTest::newRow("just above, Chinese") << 2.5 << 2.5001 << true << "White paste的PAHD不可超过2.5";
    QTest::newRow("zero") << 2.5 << 0.0 << false << " PAHD value should be greater than 0";
    QTest::newRow("zero, Chinese") << 2.5 << 0.0 << true << " PAHD不可小于0";
    QTest::newRow("smallest above zero") << 2.5 << 0.0001 << false << "";
}

// The bound comes from the series table: here every series' ratio is set to
// `bound`.
void TestMaintenanceServer::pahdBound() {
    QFETCH(double, bound);
    QFETCH(double, pahd);
    QFETCH(bool, chinese);
    QFETCH(QString, message);
    auto session = logIn(editA, QStringLiteral("edita"));
    QVERIFY(session);
    // Changed in the session only, and before the dialog is built, because the dialog fixes its
    // bound when it opens. With the same ratio in every series the greatest one is `bound`.
    for (SeriesRow &s : session->tempSecondary)
        s.hPuhd = bound;
    // The language of the session and the translation of the process are two settings; both have
    // to agree, or captions and messages could come in different languages.
    session->language = chinese ? 1 : 0;
    translation::apply(chinese);
    PaintDialog d(*session, catalogue::maintenance::Mode::Change, QStringLiteral("BC"),
                  QStringLiteral("PBC-1"));
    QCOMPARE(d.pahdMax(), bound);
    // value(0) gives an empty text when no row came back, where indexing would go out of range.
    const QString before = serverRows(*session, QStringLiteral("SELECT pahd FROM prod1 WHERE "
                                                               "code = 'PBC-1'"))
                               .value(0);
    setNumber(&d, "pahd", pahd);
    clickSave(&d);
    if (message.isEmpty()) {
        QVERIFY(messages_.empty());
        QVERIFY(d.edit().isValid());
        // Back to the demo value.
        PaintDialog back(*session, catalogue::maintenance::Mode::Change, QStringLiteral("BC"),
                         QStringLiteral("PBC-1"));
        // 2 is the stored value of PBC-1 in the demo data and lies within both bounds used in the
        // table.
        setNumber(&back, "pahd", 2);
        clickSave(&back);
        QVERIFY(back.edit().isValid());
    } else {
        QCOMPARE(messages_.size(), size_t(1));
        QCOMPARE(messages_[0].line1, message);
        QVERIFY(messages_[0].line2.isEmpty());
        QCOMPARE(messages_[0].title, QStringLiteral("Note"));
        QVERIFY(!d.edit().isValid());
        QCOMPARE(serverRows(*session, QStringLiteral("SELECT pahd FROM prod1 WHERE code = 'PBC-1'"))
                     .value(0),
                 before);
    }
}

// The bound the dialog fixes: the greatest ratio of the line's series, or the
// box's largest value when no series has one.
void TestMaintenanceServer::pahdBoundOfTheSeries() {
    auto session = logIn(editA, QStringLiteral("edita"));
    QVERIFY(session);
    QCOMPARE(session->tempSecondary.size(), size_t(3)); // the line-21 series
    QCOMPARE(
        PaintDialog(*session, catalogue::maintenance::Mode::Add, QStringLiteral("BC")).pahdMax(),
        2.5);
    // Without any series there is no ratio to compare, so the limit falls back to the largest
    // value the box itself takes. A bound of 0 in this case would refuse every paint.
    session->tempSecondary.clear();
    QCOMPARE(
        PaintDialog(*session, catalogue::maintenance::Mode::Add, QStringLiteral("BC")).pahdMax(),
        catalogue::maintenance::pahdFieldMax);
}

// Captions and messages of the dialogs and forms in language 1.
void TestMaintenanceServer::chineseTexts() {
    auto session = logIn(editA, QStringLiteral("edita"));
    QVERIFY(session);
    session->language = 1;
    translation::apply(true);
    {
        MaterialDialog d(*session, QStringLiteral("prod01_edit_eew"),
                         catalogue::maintenance::Mode::Delete, QStringLiteral("PIGMENT"),
                         QStringLiteral("PG-1"));
        QCOMPARE(d.windowTitle(), QStringLiteral("原料参数设定"));
        QCOMPARE(child<QLabel>(&d, "code_l")->text(), QStringLiteral("原料编号"));
        QCOMPARE(child<QLabel>(&d, "ohvalue_l")->text(), QStringLiteral("OH 值"));
        QCOMPARE(child<QCheckBox>(&d, "max")->text(), QStringLiteral("INF"));
        QCOMPARE(child<QPushButton>(&d, "save")->text(), QStringLiteral("删除"));
        QCOMPARE(child<QPushButton>(&d, "Command1")->text(), QStringLiteral("取消"));
        // Cancel, so the dialog asks its question in Chinese and PG-1 stays on the server for the
        // tests after this one.
        answers_ = {0};
        clickSave(&d);
        QCOMPARE(messages_.back().line1, QStringLiteral("您确定要删除此笔原料吗？"));
        QVERIFY(messages_.back().line2.isEmpty());
    }
    {
        MaterialDialog d(*session, QStringLiteral("prod01_edit"), catalogue::maintenance::Mode::Add,
                         QStringLiteral("PIGMENT"));
        QCOMPARE(child<QPushButton>(&d, "save")->text(), QStringLiteral("存档"));
        typeInto(&d, "code", QStringLiteral("PG-1"));
        // A taken code is the quickest way to the duplicate message; nothing is written by it.
        clickSave(&d);
        // The duplicate message is the same in both languages.
        QCOMPARE(messages_.back().line1, QStringLiteral("The raw numbers are duplicated"));
    }
    {
        PaintDialog d(*session, catalogue::maintenance::Mode::Delete, QStringLiteral("BC"),
                      QStringLiteral("PBC-1"));
        QCOMPARE(child<QLabel>(&d, "code_l")->text(), QStringLiteral("成漆编号"));
        QCOMPARE(child<QLabel>(&d, "pahd_l")->text(), QStringLiteral("PAHD 值"));
        // The deletion of the paint is cancelled too, after its question has been recorded.
        answers_ = {0};
        clickSave(&d);
        QCOMPARE(messages_.back().line1, QStringLiteral("您确定要删除此笔成漆吗？"));
    }
    {
        PriceForm form(*session, QStringLiteral("prod1_price"));
        QCOMPARE(form.windowTitle(), QStringLiteral("单价设定"));
        QTabWidget *pages = form.pages();
        QCOMPARE(pages->count(), 3);
        QCOMPARE(pages->tabText(0), QStringLiteral("树脂"));
        QCOMPARE(pages->tabText(1), QStringLiteral("溶剂"));
        // The caption has a leading blank on this form and none on the form with two pages, as the
        // check below shows; the two texts must not be merged into one.
        QCOMPARE(pages->tabText(2), QStringLiteral(" 成漆"));
        auto *grid = child<QTableView>(&form, "grid_resin");
        QCOMPARE(grid->model()->headerData(2, Qt::Horizontal).toString(),
                 QStringLiteral("单价(currency/KG)"));
        QCOMPARE(PriceForm(*session, QStringLiteral("prod1_price_2_5")).pages()->tabText(1),
                 QStringLiteral("成漆"));
    }
}

// --- Price forms ----------------------------------------------------------

// R-SHARED stands in two series at 4 and 4.5: listed once at 4.5; the same
// price sends nothing; a new one asks first (the rows differ), then goes to
// every R-SHARED row of EDITA and to no other code or account.
void TestMaintenanceServer::resinPriceWrittenEverywhereOnlyWhenChanged() {
    auto session = logIn(editA, QStringLiteral("edita"));
    auto other = otherAccount();
    QVERIFY(session && other);
    const QString bRows = QStringLiteral("SELECT code, price FROM sys_resin ORDER BY code");
    const QStringList bBefore = serverRows(*other, bRows);
    PriceForm form(*session, QStringLiteral("prod_price"));
    QAbstractItemModel *resins = pageModel(&form, "grid_resin");
    QVERIFY(resins);
    // The displayed prices are taken with their codes, so the order, the single entry for R-SHARED
    // and the four decimals are checked in one comparison. Of 4 and 4.5 the greater is shown.
    QStringList listed;
    for (int r = 0; r < resins->rowCount(); ++r)
        listed << resins->index(r, 0).data().toString() + "=" +
                      resins->index(r, 2).data().toString();
    QCOMPARE(listed, (QStringList{"R-MAIN=4.0000", "R-SHARED=4.5000", "R-SHARED2=6.0000"}));
    // The index is kept and read again after each step to see what the cell shows. Only the price
    // column may be edited; code and name are fixed.
    const QModelIndex shared = resins->index(rowWithCode(resins, "R-SHARED"), 2);
    QVERIFY(resins->flags(shared) & Qt::ItemIsEditable);
    QVERIFY(!(resins->flags(resins->index(shared.row(), 0)) & Qt::ItemIsEditable));

    ServerLink &server = session->server;
    long long before = server.statementCount();
    // The price equals the one displayed, so the call succeeds without a statement, although one
    // of the two rows holds 4. Merely passing through a cell must not level the prices.
    QVERIFY(resins->setData(shared, 4.5, Qt::EditRole));
    QCOMPARE(server.statementCount(), before);

    // The editor of the cell, left unchanged, sends nothing either.
    auto *view = child<QTableView>(&form, "grid_resin");
    form.show();
    view->setCurrentIndex(shared);
    // Opens the cell's editor as a user would; moving the current cell away then commits it.
    view->edit(shared);
    QWidget *editor = view->indexWidget(shared);
    QVERIFY(editor);
    view->setCurrentIndex(resins->index(0, 2)); // leaves the cell
    QCOMPARE(server.statementCount(), before);

    // Leaving it changed asks first, since the rows hold different prices.
    answers_ = {0}; // Cancel on the warning
    view->setCurrentIndex(shared);
    view->edit(shared);
    auto *box = qobject_cast<QDoubleSpinBox *>(view->indexWidget(shared));
    QVERIFY(box);
    box->setValue(5.25);
    view->setCurrentIndex(resins->index(0, 2));
    // The form is hidden after the editor steps; the rest works on the model and needs no window.
    form.hide();
    QCOMPARE(messages_.size(), size_t(1));
    QCOMPARE(messages_[0].name, QStringLiteral("messagebox_2line_ok"));
    QCOMPARE(messages_[0].line1, QStringLiteral("The rows of R-SHARED hold different prices."));
    QCOMPARE(messages_[0].line2, QStringLiteral("Set every one of them to 5.25?"));
    // After Cancel the cell shows the old price again, and the read below finds both rows with
    // their own.
    QCOMPARE(shared.data().toString(), QStringLiteral("4.5000"));
    QCOMPARE(serverRows(*session, QStringLiteral("SELECT price FROM sys_resin WHERE code = "
                                                 "'R-SHARED' ORDER BY price")),
             (QStringList{"4", "4.5"}));

    messages_.clear();
    before = server.statementCount();
    // No answer is queued now, so the question that comes again counts as confirmed.
    QVERIFY(resins->setData(shared, 5.25, Qt::EditRole));
    // A single update covers both rows of the code, so the number of statements does not grow with
    // the number of series.
    QCOMPARE(server.statementCount() - before, 2LL); // the price check, the update
    QCOMPARE(messages_.size(), size_t(1));
    QCOMPARE(shared.data().toString(), QStringLiteral("5.2500"));
    QCOMPARE(serverRows(*session, QStringLiteral(
                                      "SELECT code, sno, price FROM sys_resin ORDER BY code, sno")),
             (QStringList{"R-MAIN|21A1|4", "R-SHARED|21A1|5.25", "R-SHARED|21B2|5.25",
                          "R-SHARED2|21B2|6"}));
    // Now the rows agree: a further change asks nothing.
    messages_.clear();
    // The prices are equal by now, so the reason for the question is gone and the hook records
    // nothing.
    QVERIFY(resins->setData(shared, 5.5, Qt::EditRole));
    QVERIFY(messages_.empty());
    QCOMPARE(serverRows(*other, bRows), bBefore);
    // The rows carry the same price and code, so each gets its old price back by its series
    // number.
    QVERIFY(psql(editA, QStringLiteral("edita"),
                 {QStringLiteral("UPDATE sys_resin SET price = 4 WHERE code = 'R-SHARED' AND "
                                 "sno = '21A1'"),
                  QStringLiteral("UPDATE sys_resin SET price = 4.5 WHERE code = 'R-SHARED' AND "
                                 "sno = '21B2'")})
                .first == 0);
}

// A negative price is written like any other; a price that is not a number
// is refused and nothing is sent, by the form and by the core's price
// setter; a code gone from the server is reported, not taken as written.
void TestMaintenanceServer::refusedPrices() {
    auto session = logIn(editA, QStringLiteral("edita"));
    QVERIFY(session);
    ServerLink &server = session->server;
    const QString price = QStringLiteral("SELECT price FROM prod1 WHERE code = 'PE-1'");
    PriceForm form(*session, QStringLiteral("prod1_price"));
    QAbstractItemModel *paints = pageModel(&form, "grid_paint");
    QVERIFY(paints);
    const QModelIndex cell = paints->index(rowWithCode(paints, "PE-1"), 2);
    // The dialogs and the form impose no lower limit on a price; the minus sign is shown and
    // stored.
    QVERIFY(paints->setData(cell, -1.5, Qt::EditRole));
    QVERIFY(messages_.empty());
    QCOMPARE(cell.data().toString(), QStringLiteral("-1.5000"));
    QCOMPARE(serverRows(*session, price), QStringList{"-1.5"});
    // Sets the price that the checks further down expect to find unchanged.
    QVERIFY(paints->setData(cell, 8, Qt::EditRole));

    const double nan = std::numeric_limits<double>::quiet_NaN();
    long long before = server.statementCount();
    QVERIFY(!paints->setData(cell, nan, Qt::EditRole));
    QCOMPARE(messages_.size(), size_t(1));
    QCOMPARE(messages_[0].line1, QStringLiteral("A unit price must be a number."));
    // The core is called directly as well, with infinity in addition. Its answer is optional, and
    // an empty one means that nothing was written.
    for (double v : {nan, std::numeric_limits<double>::infinity()})
        QVERIFY(!catalogue::prices::setPrice(server, catalogue::prices::Table::Paint,
                                             QStringLiteral("PE-1"), v));
    // None of the three refused prices caused a statement, not even the read of the present
    // prices.
    QCOMPARE(server.statementCount(), before);
    QCOMPARE(cell.data().toString(), QStringLiteral("8.0000"));
    QCOMPARE(serverRows(*session, price), QStringList{"8"});

    messages_.clear();
    // The code is renamed behind the form, which still lists PE-1. The update then meets no row,
    // and the form has to keep showing 8.
    QVERIFY(psql(editA, QStringLiteral("edita"),
                 {QStringLiteral("UPDATE prod1 SET code = 'PE-X' WHERE code = 'PE-1'")})
                .first == 0);
    QVERIFY(!paints->setData(cell, 9, Qt::EditRole));
    QCOMPARE(messages_.size(), size_t(1));
    QCOMPARE(messages_[0].line1, QStringLiteral("This item is no longer on the server."));
    QCOMPARE(cell.data().toString(), QStringLiteral("8.0000"));
    QVERIFY(psql(editA, QStringLiteral("edita"),
                 {QStringLiteral("UPDATE prod1 SET code = 'PE-1' WHERE code = 'PE-X'")})
                .first == 0);
}

// The real question dialog takes the focus from the cell's editor while its
// price is being committed: the form still asks once and writes nothing on
// Cancel.
void TestMaintenanceServer::questionWhileLeavingACellAsksOnce() {
    auto session = logIn(editA, QStringLiteral("edita"));
    QVERIFY(session);
    PriceForm form(*session, QStringLiteral("prod1_price"));
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto *view = child<QTableView>(&form, "grid_resin");
    QAbstractItemModel *resins = view->model();
    const QModelIndex shared = resins->index(rowWithCode(resins, "R-SHARED"), 2);
    view->setFocus();
    view->setCurrentIndex(shared);
    view->edit(shared);
    // The editor of an open cell is a spin box placed in the view; it is fetched to change its
    // value without leaving the cell.
    auto *box = qobject_cast<QDoubleSpinBox *>(view->indexWidget(shared));
    QVERIFY(box);
    box->setFocus();
    box->setValue(7);

    // Without the hook the dialog really opens and takes the focus, which the recorded answers of
    // the other tests never do. Messages are not recorded in the meantime.
    messages::setHook({}); // real dialogs
    int asked = 0;
    QTimer answer;
    answer.setInterval(20);
    // Looks every 20 ms for the question and answers it with Cancel. Counting in the same place
    // shows how often it came up; any other modal window is left alone.
    connect(&answer, &QTimer::timeout, [&] {
        if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            d && d->objectName() == QLatin1String("messagebox_2line_ok")) {
            ++asked;
            child<QPushButton>(d, "CmdCancel")->click();
        }
    });
    answer.start();
    view->setCurrentIndex(resins->index(0, 2)); // leaves the cell
    // Long enough for about ten looks, so that a second question, set off by the editor losing its
    // focus, would still be counted.
    QTest::qWait(200);
    answer.stop();
    // Put back before the comparisons, because a failed one returns at once and the next test
    // would then meet real dialogs that nobody answers.
    installHook();
    QCOMPARE(asked, 1);
    QCOMPARE(shared.data().toString(), QStringLiteral("4.5000"));
    QCOMPARE(serverRows(*session, QStringLiteral("SELECT price FROM sys_resin WHERE code = "
                                                 "'R-SHARED' ORDER BY price")),
             (QStringList{"4", "4.5"}));
}

// The special solvent W-SHARED: its new price goes to every series of the
// account that has it, in every line, and into the session's series table, so
// that a later price form and the formula input screen show it.
void TestMaintenanceServer::solventPriceReachesTheSeriesTable() {
    auto session = logIn(editA, QStringLiteral("edita"));
    auto other = otherAccount();
    QVERIFY(session && other);
    const QString bRows = QStringLiteral("SELECT sno, price FROM sys_secondary ORDER BY sno");
    const QStringList bBefore = serverRows(*other, bRows);
    {
        PriceForm form(*session, QStringLiteral("prod_price"));
        QAbstractItemModel *solvents = pageModel(&form, "grid_solvent");
        QVERIFY(solvents);
        // Only the series of the user's line; the blank code is not listed.
        QCOMPARE(solvents->rowCount(), 1);
        QCOMPARE(solvents->index(0, 0).data().toString(), QStringLiteral("W-SHARED"));
        QCOMPARE(solvents->headerData(2, Qt::Horizontal).toString(),
                 QStringLiteral("Unit Price(currenct/KG)"));
        answers_ = {1}; // line 04's series holds another price
        QVERIFY(solvents->setData(solvents->index(0, 2), 2.75, Qt::EditRole));
        QCOMPARE(messages_.size(), size_t(1));
    }
    QCOMPARE(serverRows(*session, QStringLiteral("SELECT mno, sno, price FROM sys_secondary "
                                                 "WHERE code = 'W-SHARED' ORDER BY sno")),
             (QStringList{"04|04A1|2.75", "21|21A1|2.75", "21|21B2|2.75"}));
    // Series with another code, or none, must keep their 0. The session's table is changed by the
    // form itself, without a new login.
    for (const SeriesRow &s : session->tempSecondary)
        QCOMPARE(s.price, s.code == QLatin1String("W-SHARED") ? 2.75 : 0.0);
    {
        PriceForm again(*session, QStringLiteral("prod_price"));
        QCOMPARE(pageModel(&again, "grid_solvent")->index(0, 2).data().toString(),
                 QStringLiteral("2.7500"));
    }
    QVERIFY(formula::load(*session, LocalTables(folder()), QStringLiteral("21"),
                          QStringLiteral("21A1"), 1));
    bool found = false;
    // `found` makes sure that there was a solvent row to compare; without it a formula loaded with
    // no such row would pass.
    for (const FormulaRow &row : session->temp99) {
        if (row.category == QLatin1String("W")) {
            QCOMPARE(row.price, 2.75);
            found = true;
        }
    }
    QVERIFY(found);
    QCOMPARE(serverRows(*other, bRows), bBefore);
    QVERIFY(psql(editA, QStringLiteral("edita"),
                 {QStringLiteral("UPDATE sys_secondary SET price = 2.5 WHERE mno = '21' AND "
                                 "code = 'W-SHARED'"),
                  QStringLiteral("UPDATE sys_secondary SET price = 3 WHERE mno = '04'")})
                .first == 0);
}

void TestMaintenanceServer::priceFormPages_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("pages");
    QTest::addColumn<QStringList>("solvents"); // codes on the Special solvents page
    // The two forms list different solvents: W-OTHER appears only on prod1_price. The form with
    // two pages has no solvent page, for which an empty list stands.
    QTest::newRow("prod_price") << "prod_price"
                                << QStringList{"Resin", "Special solvents", "Materials"}
                                << QStringList{"W-SHARED"};
    QTest::newRow("prod1_price") << "prod1_price"
                                 << QStringList{"Resin", "Special solvents", "Paint"}
                                 << QStringList{"W-OTHER", "W-SHARED"};
    QTest::newRow("prod1_price_2_5")
        << "prod1_price_2_5" << QStringList{"Resin", "Paint"} << QStringList{};
}

void TestMaintenanceServer::priceFormPages() {
    QFETCH(QString, screen);
    QFETCH(QStringList, pages);
    QFETCH(QStringList, solvents);
    auto session = logIn(editA, QStringLiteral("edita"));
    QVERIFY(session);
    ScreenRegistry screens;
    registerScreens(screens, *session);
    // Opened through the registry, the form is given no folder and is to find its local files in
    // the current one. The old directory is restored as soon as the form has closed.
    const QString cwd = QDir::currentPath();
    QDir::setCurrent(folder());
    bool checked = false;
    whenOpen<PriceForm>([&](PriceForm *form) {
        // A failed check returns from the inner function only, so the Exit button below is still
        // clicked. Without this nesting a failure would leave the form open and the test waiting
        // inside open().
        [&] {
            QCOMPARE(form->objectName(), screen);
            QCOMPARE(form->windowTitle(), QStringLiteral("Price setup"));
            QVERIFY(!(form->windowState() & Qt::WindowMaximized));
            QVERIFY(!(form->windowFlags() & Qt::WindowCloseButtonHint));
            QStringList captions;
            for (int i = 0; i < form->pages()->count(); ++i)
                captions << form->pages()->tabText(i);
            QCOMPARE(captions, pages);
            QCOMPARE(form->pages()->currentIndex(), 0);
            QStringList listed;
            // With no such page the list stays empty, which is what the table expects for that
            // form.
            if (QAbstractItemModel *m = pageModel(form, "grid_solvent"))
                for (int r = 0; r < m->rowCount(); ++r)
                    listed << m->index(r, 0).data().toString();
            QCOMPARE(listed, solvents);
            if (QAbstractItemModel *m = pageModel(form, "grid_paint")) {
                // PBC-1, PBC-2 and PBC-3 of category BC and PE-1 of category E make four, so the
                // page is not limited to one category as the paint list is.
                QCOMPARE(m->rowCount(), 4); // every category
                QCOMPARE(m->headerData(0, Qt::Horizontal).toString(),
                         QStringLiteral("Material No."));
            }
            // Escape normally closes a dialog. Here the form has no close button either, so Exit
            // is the way out.
            QTest::keyClick(form, Qt::Key_Escape);
            QVERIFY(form->isVisible());
            checked = true;
        }();
        child<QPushButton>(form, "Exit")->click();
    });
    // Returns only after the form has been left through Exit, which the lambda above does; it has
    // to be armed before this line.
    screens.open(screen, nullptr);
    QDir::setCurrent(cwd);
    QVERIFY(checked);
}

// The Materials page lists the materials of the chosen local category: the
// first five categories have price lists, later ones an empty one. A price
// set there goes to every row of the code (DUP-1 in two categories).
void TestMaintenanceServer::materialPricePage() {
    auto session = logIn(editA, QStringLiteral("edita"));
    QVERIFY(session);
    // The sixth record repeats the category of the first. It shows that the position in the list
    // decides about a price list: the first PIGMENT has three materials to show, the sixth none.
    const std::vector<MaterialCategory> categories{
        {QStringLiteral("PIGMENT"), QStringLiteral("Pigments"), 0},
        {QStringLiteral("ALUMINUM PASTE"), QString(), 0},
        {QStringLiteral("PEARL"), QString(), 0},
        {QStringLiteral("MATTING AGENT"), QString(), 0},
        {QStringLiteral("FILLER"), QString(), 0},
        {QStringLiteral("PIGMENT"), QStringLiteral("a sixth record"), 0}};
    PriceForm form(*session, QStringLiteral("prod_price"), categories);
    auto *choice = child<QComboBox>(&form, "category");
    QVERIFY(choice);
    QCOMPARE(choice->count(), 6);
    auto *grid = child<QTableView>(&form, "grid_material");
    QCOMPARE(gridColumn(grid, 0), (QStringList{"DUP-1", "PG-1", "PG-2"}));
    QCOMPARE(gridColumn(grid, 2), (QStringList{"5.0000", "3.5000", "7.0000"}));
    // setCurrentIndex does not emit activated, which stands for a choice made by the user, so the
    // test emits it itself after each change.
    choice->setCurrentIndex(4);
    emit choice->activated(4);
    QCOMPARE(gridColumn(grid, 0), (QStringList{"DUP-1", "FL-1"}));
    choice->setCurrentIndex(1);
    emit choice->activated(1);
    QCOMPARE(grid->model()->rowCount(), 0);
    choice->setCurrentIndex(5);
    emit choice->activated(5);
    QCOMPARE(grid->model()->rowCount(), 0);

    choice->setCurrentIndex(4);
    emit choice->activated(4);
    answers_ = {1};
    // Row 0 of the FILLER page is DUP-1. The new price goes to the row in PIGMENT as well, because
    // prices are addressed by the code without its category.
    QVERIFY(grid->model()->setData(grid->model()->index(0, 2), 6, Qt::EditRole));
    QCOMPARE(messages_.size(), size_t(1)); // 5 and 5.5 before
    QCOMPARE(serverRows(*session, QStringLiteral("SELECT category, price FROM prod WHERE code = "
                                                 "'DUP-1' ORDER BY category")),
             (QStringList{"FILLER|6", "PIGMENT|6"}));
    // The rows are told apart by category, as their prices have just become the same.
    QVERIFY(psql(editA, QStringLiteral("edita"),
                 {QStringLiteral("UPDATE prod SET price = 5 WHERE code = 'DUP-1' AND category = "
                                 "'PIGMENT'"),
                  QStringLiteral("UPDATE prod SET price = 5.5 WHERE code = 'DUP-1' AND category = "
                                 "'FILLER'")})
                .first == 0);
}

// Resins "R-CASE" and "r-case" (stored by the site outside the program) are
// two resins: listed apart, each with its own price, and a price set on one
// leaves the other, whatever the columns' collation.
void TestMaintenanceServer::priceListsKeepLetterCase() {
    // Inserted as the superuser, since an account may not add resins. The idx of 9 marks the two
    // rows, which makes them easy to read and to delete again.
    QVERIFY(
        psqlAdmin(
            {QStringLiteral(
                "INSERT INTO sys_resin (account, mno, sno, sm, idx, code, name, cc1, price) VALUES "
                "('EDITA', '21', '21A1', 'S', 9, 'R-CASE', 'Upper resin', 'AR', 2), "
                "('EDITA', '21', '21B2', 'M', 9, 'r-case', 'Lower resin', 'KA', 1)")})
            .first == 0);
    auto cleanUp =
        qScopeGuard([&] { psqlAdmin({QStringLiteral("DELETE FROM sys_resin WHERE idx = 9")}); });
    // The login and the form come after the insert, so that the lists are read with the two rows
    // in place.
    auto session = logIn(editA, QStringLiteral("edita"));
    QVERIFY(session);
    PriceForm form(*session, QStringLiteral("prod1_price"));
    QAbstractItemModel *resins = pageModel(&form, "grid_resin");
    QStringList listed;
    for (int r = 0; r < resins->rowCount(); ++r)
        listed << resins->index(r, 0).data().toString() + "=" +
                      resins->index(r, 2).data().toString();
    // Capitals come before small letters in the list, so r-case stands last and not beside R-CASE.
    // Row 0, used below, is therefore R-CASE.
    QCOMPARE(listed, (QStringList{"R-CASE=2.0000", "R-MAIN=4.0000", "R-SHARED=4.5000",
                                  "R-SHARED2=6.0000", "r-case=1.0000"}));
    QVERIFY(resins->setData(resins->index(0, 2), 2.5, Qt::EditRole));
    QVERIFY(messages_.empty()); // one price among the rows of R-CASE: no question
    QCOMPARE(serverRows(*session, QStringLiteral("SELECT code, price FROM sys_resin WHERE idx = 9 "
                                                 "ORDER BY code COLLATE \"C\"")),
             (QStringList{"R-CASE|2.5", "r-case|1"}));
}

// Generates the main function with a QApplication, which the widgets of this test need.
QTEST_MAIN(TestMaintenanceServer)
#include "test_maintenance_server.moc"

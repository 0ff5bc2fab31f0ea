#include "Screens.h"
#include "TestSupport.h"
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
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <deque>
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
    void init();
    void cleanup();

    void writesAndTransactions();
    void rightsOutsideTheProgram_data();
    void rightsOutsideTheProgram();
    void serverRefusesCodes_data();
    void serverRefusesCodes();

    void addChangeDeleteMaterialThroughTheList();
    void duplicateCodes_data();
    void duplicateCodes();
    void otherAccountsCodesDoNotBlock();
    void rowAddressedByCategoryAndCode();
    void changeKeepingTheCodeRunsNoCheck();
    void emptyAndPaddedCodes();
    void failedWriteKeepsTheDialog();
    void raceForACodeIsRefusedByTheServer();
    void valueColumnOfTheLine_data();
    void valueColumnOfTheLine();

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

private:
    struct Message {
        QString name, title, line1, line2;
    };
    std::unique_ptr<Session> logIn(const QString &account, const QString &password);
    // Message dialogs are answered from `answers_` and recorded in `messages_`.
    void installHook();
    // EDITB on a connection of its own, beside the session's.
    std::unique_ptr<ServerLink> otherAccount();
    // psql as an account; the exit code and everything it wrote.
    std::pair<int, QString> psql(const QString &account, const QString &password,
                                 const QStringList &statements);
    QStringList serverRows(ServerLink &link, const QString &sql, const QVariantList &params = {});
    QStringList serverRows(Session &session, const QString &sql, const QVariantList &params = {}) {
        return serverRows(session.server, sql, params);
    }
    QString folder() const { return workstation_.path(); }

    QTemporaryDir workstation_;
    std::vector<Message> messages_;
    std::deque<int> answers_; // answers to OK/Cancel questions; 1 when empty
    testsupport::ModalWatchdog watchdog_;
};

namespace {

const QString editA = QStringLiteral("EDITA");
const QString editB = QStringLiteral("EDITB");

template <class T> T *child(QObject *parent, const char *name) {
    return parent->findChild<T *>(QString::fromLatin1(name));
}

void typeInto(QObject *dialog, const char *name, const QString &text) {
    auto *box = child<QLineEdit>(dialog, name);
    QVERIFY2(box, name);
    box->clear();
    QTest::keyClicks(box, text);
}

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
    auto *timer = new QTimer;
    timer->setInterval(10);
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, act, tries] {
        auto *w = qobject_cast<W *>(QApplication::activeModalWidget());
        if (!w && ++*tries < 2000)
            return;
        timer->stop();
        timer->deleteLater();
        if (w)
            act(w);
    });
    timer->start();
}

void clickSave(QObject *dialog) {
    child<QPushButton>(dialog, "save")->click();
}

QStringList gridColumn(const QTableView *grid, int column) {
    QStringList out;
    const QAbstractItemModel *model = grid->model();
    for (int r = 0; r < model->rowCount(); ++r)
        out << model->index(r, column).data().toString();
    return out;
}

int rowOf(const QTableView *grid, const QString &code) {
    return static_cast<int>(gridColumn(grid, 0).indexOf(code));
}

// Clicks the UPDATE or DELETE button of the grid row with `code`, enabled
// for the test.
void clickRowButton(CatalogueList &list, const QString &code, bool update) {
    const int row = rowOf(list.grid(), code);
    QVERIFY2(row >= 0, qPrintable(code));
    RowButtonDelegate *buttons = update ? list.updateButtons() : list.deleteButtons();
    buttons->setEnabled(true);
    buttons->click(row);
}

} // namespace

void TestMaintenanceServer::initTestCase() {
    QLocale::setDefault(QLocale::c());
    QVERIFY2(!testsupport::standinSocket().isEmpty(), "the stand-in fixture did not run");
    QVERIFY(workstation_.isValid());
    QVERIFY(testsupport::makeWorkstation(folder()));
    installHook();
}

void TestMaintenanceServer::installHook() {
    messages::setHook([this](QDialog *d) {
        auto *l1 = d->findChild<QLabel *>(QStringLiteral("Label1"));
        auto *l2 = d->findChild<QLabel *>(QStringLiteral("Label2"));
        messages_.push_back({d->objectName(), d->windowTitle(), l1 ? l1->text() : QString(),
                             l2 ? l2->text() : QString()});
        if (answers_.empty())
            return 1;
        const int a = answers_.front();
        answers_.pop_front();
        return a;
    });
}

void TestMaintenanceServer::init() {
    messages_.clear();
    answers_.clear();
    translation::apply(false);
}

void TestMaintenanceServer::cleanup() {
    // No dialog of a test may be left open (the server's waiting notice goes
    // once events are processed).
    QTRY_VERIFY(!QApplication::activeModalWidget());
}

std::unique_ptr<Session> TestMaintenanceServer::logIn(const QString &account,
                                                      const QString &password) {
    auto s = std::make_unique<Session>();
    if (!login::run(*s, {testsupport::standinSocket(), QStringLiteral("adjust")}, account,
                    password))
        return {};
    if (!series::load(*s))
        return {};
    serverErrors::install(*s);
    return s;
}

std::unique_ptr<ServerLink> TestMaintenanceServer::otherAccount() {
    auto link = std::make_unique<ServerLink>(QStringLiteral("other"));
    if (link->connect(testsupport::standinSocket(), QStringLiteral("adjust"), editB,
                      QStringLiteral("editb")) <= 0)
        return {};
    return link;
}

std::pair<int, QString> TestMaintenanceServer::psql(const QString &account, const QString &password,
                                                    const QStringList &statements) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PGPASSWORD"), password);
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    QStringList args{QStringLiteral("-X"), QStringLiteral("-q"),
                     QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"),
                     QStringLiteral("-h"), testsupport::standinSocket(),
                     QStringLiteral("-U"), account,
                     QStringLiteral("-d"), QStringLiteral("adjust")};
    for (const QString &s : statements)
        args << QStringLiteral("-c") << s;
    p.start(QStringLiteral("psql"), args);
    if (!p.waitForFinished(20000))
        return {-1, QStringLiteral("psql did not finish")};
    return {p.exitCode(), QString::fromUtf8(p.readAll())};
}

QStringList TestMaintenanceServer::serverRows(ServerLink &link, const QString &sql,
                                              const QVariantList &params) {
    QStringList out;
    const auto rs = link.select(sql, params);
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
    int handled = 0;
    server.setErrorHandler([&handled](const ServerError &) { ++handled; });
    const QString name = QStringLiteral("SELECT name FROM prod WHERE code = 'PG-1'");
    const QString rename = QStringLiteral("UPDATE prod SET name = ? WHERE %1 AND code = ?")
                               .arg(server.accountFilter());

    ServerLink::Written none = server.write(rename, {QStringLiteral("x"), QStringLiteral("NONE")});
    QVERIFY(none.ok);
    QCOMPARE(none.rows, 0LL);
    QVERIFY(!none);
    {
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
    QCOMPARE(handled, 0);
    QCOMPARE(serverRows(server, name), QStringList{"Titanium white"});
    {
        ServerLink::Transaction t(server);
        QVERIFY(server.write(rename, {QStringLiteral("Committed"), QStringLiteral("PG-1")}));
        QVERIFY(t.commit());
    }
    QCOMPARE(serverRows(server, name), QStringList{"Committed"});
    QVERIFY(server.write(rename, {QStringLiteral("Titanium white"), QStringLiteral("PG-1")}));
    // Outside a transaction a failure goes to the handler as before.
    QVERIFY(!server.write(QStringLiteral("UPDATE no_such_table SET x = 1")));
    QCOMPARE(handled, 1);
}

// --- Rights on the server -------------------------------------------------

void TestMaintenanceServer::rightsOutsideTheProgram_data() {
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QString>("answer"); // what psql must say
    // Own rows of prod and prod1 can be written (each in a transaction that is
    // rolled back here), but never moved to another account.
    QTest::newRow("own material") << "UPDATE prod SET name = 'x' WHERE code = 'PG-1'"
                                  << "UPDATE 1";
    QTest::newRow("other account's material") << "UPDATE prod SET name = 'x' WHERE code = 'B-ONLY'"
                                              << "UPDATE 0";
    QTest::newRow("delete other account's paint") << "DELETE FROM prod1 WHERE account = 'EDITB'"
                                                  << "DELETE 0";
    QTest::newRow("insert for another account")
        << "INSERT INTO prod (account, category, code) VALUES ('EDITB', 'PIGMENT', 'X-9')"
        << "violates row-level security";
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
    const auto [code, out] =
        psql(editA, QStringLiteral("edita"),
             {QStringLiteral("BEGIN"), statement, QStringLiteral("\\echo :ROW_COUNT"),
              QStringLiteral("ROLLBACK")});
    if (answer.startsWith(QLatin1String("UPDATE")) || answer.startsWith(QLatin1String("DELETE"))) {
        QCOMPARE(code, 0);
        QCOMPARE(out.trimmed(), answer.section(QLatin1Char(' '), 1));
    } else {
        QVERIFY2(code != 0, qPrintable(out));
        QVERIFY2(out.contains(answer), qPrintable(out));
    }
}

void TestMaintenanceServer::serverRefusesCodes_data() {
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
        << "empty code";
    QTest::newRow("other account's code")
        << "INSERT INTO prod (account, category, code) VALUES ('EDITA', 'PIGMENT', 'B-ONLY')"
        << "";
    QTest::newRow("only begins like a code")
        << "INSERT INTO prod1 (account, category, code) VALUES ('EDITA', 'BC', 'PG-10')"
        << "";
    // Rows stored before the check keep working while their code stays.
    QTest::newRow("demo duplicate keeps its code")
        << "UPDATE prod SET code = 'DUP-1', name = 'x' WHERE code = 'DUP-1'"
        << "";
}

void TestMaintenanceServer::serverRefusesCodes() {
    QFETCH(QString, statement);
    QFETCH(QString, answer);
    const auto [code, out] = psql(editA, QStringLiteral("edita"),
                                  {QStringLiteral("BEGIN"), statement, QStringLiteral("ROLLBACK")});
    if (answer.isEmpty()) {
        QVERIFY2(code == 0, qPrintable(out));
    } else {
        QVERIFY(code != 0);
        QVERIFY2(out.contains(answer), qPrintable(out));
    }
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
    const QStringList bBefore = serverRows(*other, bRows);
    ScreenRegistry screens;
    registerScreens(screens, *session);
    MaterialList list(*session, screens, QStringLiteral("prod01a"), nullptr, folder());
    QCOMPARE(gridColumn(list.grid(), 0), (QStringList{"DUP-1", "PG-1", "PG-2"}));

    // ADD opens prod01_edit in mode 1 with the chosen category.
    bool seen = false;
    whenOpen<MaterialDialog>([&](MaterialDialog *d) {
        QCOMPARE(d->objectName(), QStringLiteral("prod01_edit"));
        QCOMPARE(d->windowTitle(), QStringLiteral("Field of raw materials"));
        QCOMPARE(child<QLineEdit>(d, "category")->text(), QStringLiteral("PIGMENT"));
        QVERIFY(!child<QLineEdit>(d, "category")->isEnabled());
        QVERIFY(!child<QCheckBox>(d, "max"));
        QCOMPARE(child<QLabel>(d, "ohvalue_l")->text(), QStringLiteral("OHvalue"));
        typeInto(d, "code", QStringLiteral("pg-new"));
        QCOMPARE(child<QLineEdit>(d, "code")->text(), QStringLiteral("PG-NEW"));
        typeInto(d, "name1", QStringLiteral("Iron oxide"));
        setNumber(d, "c", 0.875);
        setNumber(d, "ohvalue", 1234.5);
        seen = true;
        clickSave(d);
    });
    auto *add = child<QPushButton>(&list, "ADD");
    add->setEnabled(true);
    add->click();
    QVERIFY(seen);
    QVERIFY(messages_.empty());
    QCOMPARE(gridColumn(list.grid(), 0), (QStringList{"DUP-1", "PG-1", "PG-2", "PG-NEW"}));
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
        typeInto(d, "code", QStringLiteral("PG-MOVED"));
        seen = true;
        clickSave(d);
    });
    clickRowButton(list, QStringLiteral("PG-NEW"), true);
    QVERIFY(seen);
    QCOMPARE(gridColumn(list.grid(), 0), (QStringList{"DUP-1", "PG-1", "PG-2", "PG-MOVED"}));
    QCOMPARE(list.grid()->model()->index(3, 9).data().toString(), QStringLiteral("0.0000"));
    QCOMPARE(serverRows(*session, QStringLiteral("SELECT code, ohvalue FROM prod "
                                                 "WHERE code LIKE 'PG-%' ORDER BY code")),
             (QStringList{"PG-1|12.5", "PG-2|0", "PG-MOVED|0"}));

    // DELETE asks first: Cancel keeps the dialog open and changes nothing; a
    // second Delete asks again.
    answers_ = {0, 1};
    seen = false;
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
        typeInto(d, "name1", QStringLiteral("Not saved"));
        child<QPushButton>(d, "Command1")->click();
    });
    clickRowButton(list, QStringLiteral("PG-1"), true);
    QCOMPARE(serverRows(*session, QStringLiteral("SELECT name FROM prod WHERE code = 'PG-1'")),
             QStringList{"Titanium white"});

    QCOMPARE(serverRows(*other, bRows), bBefore);
}

void TestMaintenanceServer::duplicateCodes_data() {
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
    const QStringList before = serverRows(*session, all);
    MaterialDialog d(*session, QStringLiteral("prod01_edit"), mode, category, oldCode);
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
    QCOMPARE(serverRows(*session, all), before);
    d.finish();
}

// EDITB's codes are no business of EDITA: adding one is accepted, and EDITB's
// row stays as it was.
void TestMaintenanceServer::otherAccountsCodesDoNotBlock() {
    auto session = logIn(editA, QStringLiteral("edita"));
    auto other = otherAccount();
    QVERIFY(session && other);
    const QString bRows = QStringLiteral("SELECT * FROM prod ORDER BY code");
    const QStringList bBefore = serverRows(*other, bRows);
    MaterialDialog d(*session, QStringLiteral("prod01_edit"), 1, QStringLiteral("PIGMENT"));
    typeInto(&d, "code", QStringLiteral("B-ONLY"));
    clickSave(&d);
    QVERIFY(messages_.empty());
    const MaterialEdit e = d.edit().value<MaterialEdit>();
    QCOMPARE(e.mode, 1);
    QCOMPARE(e.row.code, QStringLiteral("B-ONLY"));
    QCOMPARE(serverRows(*other, bRows), bBefore);

    // And deleting EDITA's row leaves EDITB's of the same code.
    MaterialDialog del(*session, QStringLiteral("prod01_edit"), 3, QStringLiteral("PIGMENT"),
                       QStringLiteral("B-ONLY"));
    clickSave(&del);
    QCOMPARE(del.edit().value<MaterialEdit>().mode, 3);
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
    QCOMPARE(serverRows(*session, dup),
             (QStringList{"FILLER|Listed twice|0", "PIGMENT|Listed twice|0.8"}));
    {
        MaterialDialog d(*session, QStringLiteral("prod01_edit"), 2, QStringLiteral("FILLER"),
                         QStringLiteral("DUP-1"));
        QCOMPARE(child<QDoubleSpinBox>(&d, "c")->value(), 0.0);
        QCOMPARE(child<QDoubleSpinBox>(&d, "f")->value(), 1.0);
        typeInto(&d, "name1", QStringLiteral("Filler grade"));
        clickSave(&d);
        QVERIFY(d.edit().isValid());
    }
    QCOMPARE(serverRows(*session, dup),
             (QStringList{"FILLER|Filler grade|0", "PIGMENT|Listed twice|0.8"}));
    {
        MaterialDialog d(*session, QStringLiteral("prod01_edit"), 2, QStringLiteral("FILLER"),
                         QStringLiteral("DUP-1"));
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
        MaterialDialog d(*session, QStringLiteral("prod01_edit"), 2, QStringLiteral("PIGMENT"),
                         QStringLiteral("DUP-1"));
        typeInto(&d, "name1", QStringLiteral("Both?"));
        clickSave(&d);
        QVERIFY(!d.edit().isValid());
    }
    QCOMPARE(messages_.size(), size_t(1));
    QCOMPARE(messages_[0].line1,
             QStringLiteral("This Material No. stands more than once in this category."));
    QCOMPARE(serverRows(*session, QStringLiteral("SELECT name FROM prod WHERE code = 'DUP-1'")),
             (QStringList{"Listed twice", "Listed twice"}));
    QVERIFY(psql(editA, QStringLiteral("edita"),
                 {QStringLiteral("UPDATE prod SET category = 'FILLER' WHERE code = 'DUP-1' AND "
                                 "c = 0")})
                .first == 0);
    QCOMPARE(serverRows(*session, dup),
             (QStringList{"FILLER|Listed twice|0", "PIGMENT|Listed twice|0.8"}));
}

// A change that keeps the code sends no code check: the transaction and the
// update only. A change of code to a free one moves the row.
void TestMaintenanceServer::changeKeepingTheCodeRunsNoCheck() {
    auto session = logIn(editA, QStringLiteral("edita"));
    QVERIFY(session);
    ServerLink &server = session->server;
    {
        MaterialDialog d(*session, QStringLiteral("prod01_edit"), 2, QStringLiteral("FILLER"),
                         QStringLiteral("FL-1"));
        typeInto(&d, "name1", QStringLiteral("Talc, fine"));
        const long long before = server.statementCount();
        clickSave(&d);
        QCOMPARE(server.statementCount() - before, 3LL); // begin, update, commit
        QCOMPARE(d.edit().value<MaterialEdit>().row.name, QStringLiteral("Talc, fine"));
    }
    {
        MaterialDialog d(*session, QStringLiteral("prod01_edit"), 2, QStringLiteral("FILLER"),
                         QStringLiteral("FL-1"));
        typeInto(&d, "code", QStringLiteral("FL-9"));
        typeInto(&d, "name1", QStringLiteral("Talc"));
        const long long before = server.statementCount();
        clickSave(&d);
        QCOMPARE(server.statementCount() - before, 4LL); // and the code check
        QVERIFY(d.edit().isValid());
    }
    QCOMPARE(serverRows(*session, QStringLiteral("SELECT code, name FROM prod WHERE category = "
                                                 "'FILLER' ORDER BY code")),
             (QStringList{"DUP-1|Listed twice", "FL-9|Talc"}));
    MaterialDialog back(*session, QStringLiteral("prod01_edit"), 2, QStringLiteral("FILLER"),
                        QStringLiteral("FL-9"));
    typeInto(&back, "code", QStringLiteral("FL-1"));
    clickSave(&back);
    QVERIFY(back.edit().isValid());
    QVERIFY(messages_.empty());
}

// An empty code is refused before anything is sent; a code typed with
// trailing blanks is stored without them and then blocks the same code.
void TestMaintenanceServer::emptyAndPaddedCodes() {
    auto session = logIn(editA, QStringLiteral("edita"));
    QVERIFY(session);
    ServerLink &server = session->server;
    MaterialDialog empty(*session, QStringLiteral("prod01_edit"), 1, QStringLiteral("PIGMENT"));
    empty.show();
    typeInto(&empty, "code", QStringLiteral("   "));
    const long long before = server.statementCount();
    clickSave(&empty);
    QCOMPARE(server.statementCount(), before);
    QVERIFY(empty.isVisible());
    QCOMPARE(messages_.size(), size_t(1));
    QCOMPARE(messages_[0].line1, QStringLiteral("The Material No. must not be empty."));
    empty.finish();

    MaterialDialog padded(*session, QStringLiteral("prod01_edit"), 1, QStringLiteral("PIGMENT"));
    typeInto(&padded, "code", QStringLiteral("PAD-1     "));
    clickSave(&padded);
    QCOMPARE(padded.edit().value<MaterialEdit>().row.code, QStringLiteral("PAD-1"));
    QCOMPARE(
        serverRows(*session, QStringLiteral("SELECT length(code) FROM prod WHERE code = 'PAD-1'")),
        QStringList{"5"});
    MaterialDialog again(*session, QStringLiteral("prod01_edit"), 1, QStringLiteral("FILLER"));
    typeInto(&again, "code", QStringLiteral("PAD-1"));
    clickSave(&again);
    QVERIFY(!again.edit().isValid());
    QCOMPARE(messages_.back().line1, QStringLiteral("The raw numbers are duplicated"));
    MaterialDialog del(*session, QStringLiteral("prod01_edit"), 3, QStringLiteral("PIGMENT"),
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
    const QStringList listed = gridColumn(list.grid(), 1);

    // The row leaves the list's category behind the open dialog's back (a
    // psql session of the same account moves it).
    whenOpen<MaintenanceDialog>([&](MaintenanceDialog *d) {
        typeInto(d, "name1", QStringLiteral("Carbon black, new"));
        QVERIFY(psql(editA, QStringLiteral("edita"),
                     {QStringLiteral("UPDATE prod SET category = 'ADDITIVE' WHERE code = 'PG-2'")})
                    .first == 0);
        clickSave(d);
        QVERIFY(d->isVisible());
        QCOMPARE(child<QLineEdit>(d, "name1")->text(), QStringLiteral("Carbon black, new"));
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
    // statement and the program's server message is shown.
    messages_.clear();
    const QString wide = QStringLiteral("A CATEGORY TEXT FAR WIDER THAN THE FIELD OF THE SERVER");
    MaterialDialog d(*session, QStringLiteral("prod01_edit"), 1, wide);
    d.show();
    typeInto(&d, "code", QStringLiteral("WIDE-1"));
    clickSave(&d);
    QVERIFY(d.isVisible());
    QVERIFY(!d.edit().isValid());
    QCOMPARE(messages_.size(), size_t(1));
    QCOMPARE(messages_[0].line1,
             QStringLiteral("The database server could not carry out a request."));
    QCOMPARE(
        serverRows(*session, QStringLiteral("SELECT count(*) FROM prod WHERE code = 'WIDE-1'")),
        QStringList{"0"});
    // The link is still usable afterwards: the failed transaction was ended.
    typeInto(&d, "code", QStringLiteral("WIDE-1"));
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
    std::atomic<int> stage{0};
    std::atomic<bool> ok{false};
    std::thread rival([&] {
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
            ok = static_cast<bool>(link.write(
                QStringLiteral(
                    "INSERT INTO prod (account, category, code) VALUES (upper(%1), ?, ?)")
                    .arg(link.loginNameFunction()),
                {row.category, row.code}));
            stage = 1;
            // Hold the uncommitted row until the dialog's insert is waiting.
            std::this_thread::sleep_for(std::chrono::milliseconds(600));
            ok = ok && t.commit();
        }
        stage = 2;
        link.disconnectAll();
    });
    while (stage == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    QVERIFY(stage == 1);
    MaterialDialog d(*session, QStringLiteral("prod01_edit"), 1, QStringLiteral("PIGMENT"));
    typeInto(&d, "code", QStringLiteral("RACE-1"));
    clickSave(&d);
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
    MaterialDialog del(*session, QStringLiteral("prod01_edit"), 3, QStringLiteral("PIGMENT"),
                       QStringLiteral("RACE-1"));
    clickSave(&del);
    QVERIFY(del.edit().isValid());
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
        MaterialDialog d(*session, screen, 1, QStringLiteral("PIGMENT"));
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
        QVERIFY(psql(editA, QStringLiteral("edita"),
                     {QStringLiteral("UPDATE prod SET ohvalue = 5, eew = 6 WHERE code = 'LINE-1'")})
                    .first == 0);
        MaterialDialog d(*session, screen, 2, QStringLiteral("PIGMENT"), QStringLiteral("LINE-1"));
        typeInto(&d, "name1", QStringLiteral("x"));
        clickSave(&d);
        QVERIFY(d.edit().isValid());
        QCOMPARE(serverRows(*session,
                            QStringLiteral("SELECT ohvalue, eew FROM prod WHERE code = 'LINE-1'")),
                 QStringList{"5|6"});
    }
    MaterialDialog del(*session, screen, 3, QStringLiteral("PIGMENT"), QStringLiteral("LINE-1"));
    clickSave(&del);
    QVERIFY(del.edit().isValid());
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
    QCOMPARE(gridColumn(list.grid(), 0), (QStringList{"PBC-1", "PBC-2", "PBC-3"}));

    whenOpen<MaintenanceDialog>([&](MaintenanceDialog *d) {
        QCOMPARE(d->objectName(), QStringLiteral("prod101c_edit"));
        QVERIFY(testsupport::showsEmptyTitle(d));
        QVERIFY(child<QLineEdit>(d, "category")->isHidden());
        typeInto(d, "code", QStringLiteral("PBC-9"));
        typeInto(d, "name1", QStringLiteral("Blue paste"));
        setNumber(d, "csp", 0.3);
        setNumber(d, "pa_ohvalue", 1500);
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

    // PBC-3's stored PAHD (9) is above the bound and PBC-2 has none: neither
    // can be changed as it stands, both can be deleted.
    messages_.clear();
    whenOpen<MaintenanceDialog>([&](MaintenanceDialog *d) {
        clickSave(d);
        QVERIFY(d->isVisible());
        child<QPushButton>(d, "Command1")->click();
    });
    clickRowButton(list, QStringLiteral("PBC-3"), true);
    QCOMPARE(messages_.size(), size_t(1));
    QCOMPARE(messages_[0].line1, QStringLiteral("PAHD value of Red paste should be less than 2.5"));
    messages_.clear();
    answers_ = {0, 1};
    whenOpen<MaintenanceDialog>([&](MaintenanceDialog *d) {
        QCOMPARE(child<QPushButton>(d, "save")->text(), QStringLiteral("Delete"));
        clickSave(d);
        QVERIFY(d->isVisible());
        clickSave(d);
    });
    clickRowButton(list, QStringLiteral("PBC-3"), false);
    QCOMPARE(messages_.size(), size_t(2));
    QCOMPARE(messages_[0].line1, QStringLiteral("Is it okay to delete this data?"));
    QVERIFY(messages_[0].line2.isEmpty());
    QCOMPARE(gridColumn(list.grid(), 0), (QStringList{"PBC-1", "PBC-2", "PBC-8"}));

    whenOpen<MaintenanceDialog>([&](MaintenanceDialog *d) { clickSave(d); });
    clickRowButton(list, QStringLiteral("PBC-8"), false);
    QCOMPARE(gridColumn(list.grid(), 0), (QStringList{"PBC-1", "PBC-2"}));
    QCOMPARE(serverRows(*other, bRows), bBefore);
    // Put PBC-3 back for the other tests.
    QVERIFY(psql(editA, QStringLiteral("edita"),
                 {QStringLiteral("INSERT INTO prod1 (account, category, code, name, price, csp, "
                                 "pa_resc, pa_ohvalue, pahd) VALUES ('EDITA', 'BC', 'PBC-3', "
                                 "'Red paste', 8.1, 0.4, 0.45, 12, 9)")})
                .first == 0);
}

void TestMaintenanceServer::pahdBound_data() {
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
    for (SeriesRow &s : session->tempSecondary)
        s.hPuhd = bound;
    session->language = chinese ? 1 : 0;
    translation::apply(chinese);
    PaintDialog d(*session, 2, QStringLiteral("BC"), QStringLiteral("PBC-1"));
    QCOMPARE(d.pahdMax(), bound);
    const QString before = serverRows(*session, QStringLiteral("SELECT pahd FROM prod1 WHERE "
                                                               "code = 'PBC-1'"))
                               .value(0);
    setNumber(&d, "pahd", pahd);
    clickSave(&d);
    if (message.isEmpty()) {
        QVERIFY(messages_.empty());
        QVERIFY(d.edit().isValid());
        // Back to the demo value.
        PaintDialog back(*session, 2, QStringLiteral("BC"), QStringLiteral("PBC-1"));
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
    QCOMPARE(PaintDialog(*session, 1, QStringLiteral("BC")).pahdMax(), 2.5);
    session->tempSecondary.clear();
    QCOMPARE(PaintDialog(*session, 1, QStringLiteral("BC")).pahdMax(), maintenance::pahdFieldMax);
}

// Captions and messages of the dialogs and forms in language 1.
void TestMaintenanceServer::chineseTexts() {
    auto session = logIn(editA, QStringLiteral("edita"));
    QVERIFY(session);
    session->language = 1;
    translation::apply(true);
    {
        MaterialDialog d(*session, QStringLiteral("prod01_edit_eew"), 3, QStringLiteral("PIGMENT"),
                         QStringLiteral("PG-1"));
        QCOMPARE(d.windowTitle(), QStringLiteral("原料参数设定"));
        QCOMPARE(child<QLabel>(&d, "code_l")->text(), QStringLiteral("原料编号"));
        QCOMPARE(child<QLabel>(&d, "ohvalue_l")->text(), QStringLiteral("OH 值"));
        QCOMPARE(child<QCheckBox>(&d, "max")->text(), QStringLiteral("INF"));
        QCOMPARE(child<QPushButton>(&d, "save")->text(), QStringLiteral("删除"));
        QCOMPARE(child<QPushButton>(&d, "Command1")->text(), QStringLiteral("取消"));
        answers_ = {0};
        clickSave(&d);
        QCOMPARE(messages_.back().line1, QStringLiteral("您确定要删除此笔原料吗？"));
        QVERIFY(messages_.back().line2.isEmpty());
    }
    {
        MaterialDialog d(*session, QStringLiteral("prod01_edit"), 1, QStringLiteral("PIGMENT"));
        QCOMPARE(child<QPushButton>(&d, "save")->text(), QStringLiteral("存档"));
        typeInto(&d, "code", QStringLiteral("PG-1"));
        clickSave(&d);
        // The duplicate message is the same in both languages.
        QCOMPARE(messages_.back().line1, QStringLiteral("The raw numbers are duplicated"));
    }
    {
        PaintDialog d(*session, 3, QStringLiteral("BC"), QStringLiteral("PBC-1"));
        QCOMPARE(child<QLabel>(&d, "code_l")->text(), QStringLiteral("成漆编号"));
        QCOMPARE(child<QLabel>(&d, "pahd_l")->text(), QStringLiteral("PAHD 值"));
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
        QCOMPARE(pages->tabText(2), QStringLiteral(" 成漆"));
        auto *grid = child<QTableView>(&form, "grid_resin");
        QCOMPARE(grid->model()->headerData(2, Qt::Horizontal).toString(),
                 QStringLiteral("单价(currency/KG)"));
        QCOMPARE(PriceForm(*session, QStringLiteral("prod1_price_2_5")).pages()->tabText(1),
                 QStringLiteral("成漆"));
    }
}

// --- Price forms ----------------------------------------------------------

namespace {

QAbstractItemModel *pageModel(QObject *form, const char *grid) {
    auto *view = child<QTableView>(form, grid);
    return view ? view->model() : nullptr;
}

int rowWithCode(QAbstractItemModel *model, const QString &code) {
    for (int r = 0; r < model->rowCount(); ++r) {
        if (model->index(r, 0).data().toString() == code)
            return r;
    }
    return -1;
}

} // namespace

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
    QStringList listed;
    for (int r = 0; r < resins->rowCount(); ++r)
        listed << resins->index(r, 0).data().toString() + "=" +
                      resins->index(r, 2).data().toString();
    QCOMPARE(listed, (QStringList{"R-MAIN=4.0000", "R-SHARED=4.5000", "R-SHARED2=6.0000"}));
    const QModelIndex shared = resins->index(rowWithCode(resins, "R-SHARED"), 2);
    QVERIFY(resins->flags(shared) & Qt::ItemIsEditable);
    QVERIFY(!(resins->flags(resins->index(shared.row(), 0)) & Qt::ItemIsEditable));

    ServerLink &server = session->server;
    long long before = server.statementCount();
    QVERIFY(resins->setData(shared, 4.5, Qt::EditRole));
    QCOMPARE(server.statementCount(), before);

    // The editor of the cell, left unchanged, sends nothing either.
    auto *view = child<QTableView>(&form, "grid_resin");
    form.show();
    view->setCurrentIndex(shared);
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
    form.hide();
    QCOMPARE(messages_.size(), size_t(1));
    QCOMPARE(messages_[0].name, QStringLiteral("messagebox_2line_ok"));
    QCOMPARE(messages_[0].line1, QStringLiteral("The rows of R-SHARED hold different prices."));
    QCOMPARE(messages_[0].line2, QStringLiteral("Set every one of them to 5.25?"));
    QCOMPARE(shared.data().toString(), QStringLiteral("4.5000"));
    QCOMPARE(serverRows(*session, QStringLiteral("SELECT price FROM sys_resin WHERE code = "
                                                 "'R-SHARED' ORDER BY price")),
             (QStringList{"4", "4.5"}));

    messages_.clear();
    before = server.statementCount();
    QVERIFY(resins->setData(shared, 5.25, Qt::EditRole));
    QCOMPARE(server.statementCount() - before, 2LL); // the price check, the update
    QCOMPARE(messages_.size(), size_t(1));
    QCOMPARE(shared.data().toString(), QStringLiteral("5.2500"));
    QCOMPARE(serverRows(*session, QStringLiteral(
                                      "SELECT code, sno, price FROM sys_resin ORDER BY code, sno")),
             (QStringList{"R-MAIN|21A1|4", "R-SHARED|21A1|5.25", "R-SHARED|21B2|5.25",
                          "R-SHARED2|21B2|6"}));
    // Now the rows agree: a further change asks nothing.
    messages_.clear();
    QVERIFY(resins->setData(shared, 5.5, Qt::EditRole));
    QVERIFY(messages_.empty());
    QCOMPARE(serverRows(*other, bRows), bBefore);
    QVERIFY(psql(editA, QStringLiteral("edita"),
                 {QStringLiteral("UPDATE sys_resin SET price = 4 WHERE code = 'R-SHARED' AND "
                                 "sno = '21A1'"),
                  QStringLiteral("UPDATE sys_resin SET price = 4.5 WHERE code = 'R-SHARED' AND "
                                 "sno = '21B2'")})
                .first == 0);
}

// A negative price is refused with a message; a code gone from the server is
// reported, not taken as written.
void TestMaintenanceServer::refusedPrices() {
    auto session = logIn(editA, QStringLiteral("edita"));
    QVERIFY(session);
    PriceForm form(*session, QStringLiteral("prod1_price"));
    QAbstractItemModel *paints = pageModel(&form, "grid_paint");
    QVERIFY(paints);
    const QModelIndex cell = paints->index(rowWithCode(paints, "PE-1"), 2);
    const long long before = session->server.statementCount();
    QVERIFY(!paints->setData(cell, -1.5, Qt::EditRole));
    QCOMPARE(session->server.statementCount(), before);
    QCOMPARE(messages_.size(), size_t(1));
    QCOMPARE(messages_[0].line1, QStringLiteral("A unit price cannot be negative."));
    QCOMPARE(cell.data().toString(), QStringLiteral("8.0000"));

    messages_.clear();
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
    auto *box = qobject_cast<QDoubleSpinBox *>(view->indexWidget(shared));
    QVERIFY(box);
    box->setFocus();
    box->setValue(7);

    messages::setHook({}); // real dialogs
    int asked = 0;
    QTimer answer;
    answer.setInterval(20);
    connect(&answer, &QTimer::timeout, [&] {
        if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            d && d->objectName() == QLatin1String("messagebox_2line_ok")) {
            ++asked;
            child<QPushButton>(d, "CmdCancel")->click();
        }
    });
    answer.start();
    view->setCurrentIndex(resins->index(0, 2)); // leaves the cell
    QTest::qWait(200);
    answer.stop();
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
    const QString cwd = QDir::currentPath();
    QDir::setCurrent(folder());
    bool checked = false;
    whenOpen<PriceForm>([&](PriceForm *form) {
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
            if (QAbstractItemModel *m = pageModel(form, "grid_solvent"))
                for (int r = 0; r < m->rowCount(); ++r)
                    listed << m->index(r, 0).data().toString();
            QCOMPARE(listed, solvents);
            if (QAbstractItemModel *m = pageModel(form, "grid_paint")) {
                QCOMPARE(m->rowCount(), 4); // every category
                QCOMPARE(m->headerData(0, Qt::Horizontal).toString(),
                         QStringLiteral("Material No."));
            }
            QTest::keyClick(form, Qt::Key_Escape);
            QVERIFY(form->isVisible());
            checked = true;
        }();
        child<QPushButton>(form, "Exit")->click();
    });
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
    QVERIFY(grid->model()->setData(grid->model()->index(0, 2), 6, Qt::EditRole));
    QCOMPARE(messages_.size(), size_t(1)); // 5 and 5.5 before
    QCOMPARE(serverRows(*session, QStringLiteral("SELECT category, price FROM prod WHERE code = "
                                                 "'DUP-1' ORDER BY category")),
             (QStringList{"FILLER|6", "PIGMENT|6"}));
    QVERIFY(psql(editA, QStringLiteral("edita"),
                 {QStringLiteral("UPDATE prod SET price = 5 WHERE code = 'DUP-1' AND category = "
                                 "'PIGMENT'"),
                  QStringLiteral("UPDATE prod SET price = 5.5 WHERE code = 'DUP-1' AND category = "
                                 "'FILLER'")})
                .first == 0);
}

QTEST_MAIN(TestMaintenanceServer)
#include "test_maintenance_server.moc"

#include "TestSupport.h"
#include "catalogue/MaterialList.h"
#include "catalogue/PaintList.h"
#include "concentration/ConcentrationScreen.h"
#include "concentration/LineConcentration.h"
#include "concentration/LineConfig.h"
#include "concentration/PanelLayout.h"
#include "data/FormulaStore.h"
#include "data/LocalDb.h"
#include "data/LocalTables.h"
#include "formula/EntryModel.h"
#include "formula/InputScreen.h"
#include "frame/LoginWindow.h"
#include "frame/MainScreen.h"
#include "frame/MessageDialogs.h"
#include "frame/ScreenRegistry.h"
#include "frame/ServerErrors.h"
#include "session/Login.h"
#include "session/SeriesTable.h"
#include "session/Session.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

// A server that does not answer: every screen that reads from it returns
// within the statement time limit with one message, keeps what was typed and
// leaves the saved formulas alone. The server is held by a side connection
// that locks every table, as another program's long transaction would.
class TestServerWait : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void callSitesReturnWithinTheLimit_data();
    void callSitesReturnWithinTheLimit();
    void userCanStopWaiting();
    void slowStatementEndsTheWaitWhenDone();
    void oneActionAcrossAModalDialog_data();
    void oneActionAcrossAModalDialog();
    void pausedServerIsGivenUp();
    void loginToAPausedServerReturns();

private:
    bool standin(const QString &command) {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral("bash"),
                {qEnvironmentVariable("ADJUST_STANDIN_SCRIPT"), command, standinDir_});
        const bool ok = p.waitForFinished(120000) && p.exitCode() == 0;
        if (!ok)
            qWarning("%s", p.readAll().constData());
        return ok;
    }
    // Takes every table of the stand-in for a transaction of the side
    // connection, until `release`.
    void lock();
    void release();
    std::unique_ptr<Session> session(const QString &account = QStringLiteral("LINE04"),
                                     const QString &password = QStringLiteral("pw04"));
    QByteArray lastDigest() const;

    static constexpr int limitMs = 600;
    // The limit and the cancel's grace: the bound by design (a cancelled
    // statement comes back at once; the checks after each case tell that the
    // connection was kept, not given up).
    static constexpr int withinMs = limitMs + ServerLimits{}.cancelGraceMs;

    QString standinDir_;
    QTemporaryDir dir_;
    QString folder_;
    QStringList shown_;
    bool locked_ = false;
};

void TestServerWait::initTestCase() {
    QLocale::setDefault(QLocale::c());
    // A stand-in of its own: the locks taken here would hold up the other
    // server tests running beside this one.
    QVERIFY(!qEnvironmentVariable("ADJUST_STANDIN_SCRIPT").isEmpty());
    standinDir_ = qEnvironmentVariable("ADJUST_STANDIN") + QStringLiteral("-wait");
    QVERIFY(standin(QStringLiteral("start")));
    qputenv("ADJUST_STANDIN", standinDir_.toLocal8Bit());
    qputenv("ODBCSYSINI", (standinDir_ + QStringLiteral("/odbc")).toLocal8Bit());
    QVERIFY(!testsupport::standinSocket().isEmpty());
    folder_ = dir_.filePath(QStringLiteral("ws"));
    QVERIFY(testsupport::makeWorkstation(folder_));
    {
        // The site's limit for the stand-in, as the login window reads it.
        LocalDb db(LocalTables(folder_).filePath(QStringLiteral("ip")));
        QSqlQuery q(db.database());
        QVERIFY(
            q.exec(QStringLiteral("UPDATE ip SET statement_seconds = %1").arg(limitMs / 1000.0)));
    }
    QFile pw(qEnvironmentVariable("ADJUST_STANDIN") + QStringLiteral("/superuser.pw"));
    QVERIFY(pw.open(QIODevice::ReadOnly));
    QSqlDatabase side = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), QStringLiteral("side"));
    side.setDatabaseName(ServerLink::connectionString(
        testsupport::standinSocket(), QStringLiteral("adjust"), QStringLiteral("postgres"),
        QString::fromLatin1(pw.readAll().trimmed())));
    side.setConnectOptions(QStringLiteral("SQL_ATTR_ODBC_VERSION=SQL_OV_ODBC3"));
    QVERIFY2(side.open(), qPrintable(side.lastError().text()));
    messages::setHook([this](QDialog *d) {
        auto *label = d->findChild<QLabel *>(QStringLiteral("Label1"));
        shown_ << (label ? label->text() : d->objectName());
        return 0;
    });
}

void TestServerWait::cleanupTestCase() {
    {
        QSqlDatabase side = QSqlDatabase::database(QStringLiteral("side"), false);
        side.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("side"));
    standin(QStringLiteral("stop"));
}

void TestServerWait::cleanup() {
    release();
    shown_.clear();
    QFile::remove(LocalTables(folder_).filePath(QStringLiteral("last")));
    QCoreApplication::processEvents();
}

void TestServerWait::lock() {
    QSqlDatabase side = QSqlDatabase::database(QStringLiteral("side"));
    QVERIFY(side.transaction());
    QSqlQuery q(side);
    QVERIFY2(q.exec(QStringLiteral(
                 "DO $$ DECLARE t record; BEGIN FOR t IN SELECT schemaname, tablename FROM "
                 "pg_tables WHERE schemaname IN ('public', 'dbo') LOOP EXECUTE "
                 "format('LOCK TABLE %I.%I IN ACCESS EXCLUSIVE MODE', t.schemaname, "
                 "t.tablename); END LOOP; END $$")),
             qPrintable(q.lastError().text()));
    locked_ = true;
}

void TestServerWait::release() {
    if (!locked_)
        return;
    QSqlDatabase::database(QStringLiteral("side")).rollback();
    locked_ = false;
}

std::unique_ptr<Session> TestServerWait::session(const QString &account, const QString &password) {
    auto s = std::make_unique<Session>();
    serverErrors::install(*s);
    auto choice = LocalTables(folder_).serverChoice(1);
    if (!choice || !session::login::run(*s, *choice, account, password) ||
        !session::series::load(*s))
        return {};
    return s;
}

QByteArray TestServerWait::lastDigest() const {
    QFile f(LocalTables(folder_).filePath(QStringLiteral("last")));
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("none");
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

void TestServerWait::callSitesReturnWithinTheLimit_data() {
    QTest::addColumn<QString>("site");
    for (const char *site : {"login", "main screen", "input screen", "Calculate", "Save",
                             "concentration", "material list", "paint list"})
        QTest::newRow(site) << QString::fromLatin1(site);
}

void TestServerWait::callSitesReturnWithinTheLimit() {
    QFETCH(QString, site);
    std::unique_ptr<Session> s;
    if (site != QLatin1String("login")) {
        s = session();
        QVERIFY(s);
        QCOMPARE(s->server.limits().statementMs, limitMs);
    }
    ScreenRegistry screens;
    QStringList opened;
    for (const char *name : {"report", "input1", "prod01a", "prod101a"})
        screens.add(QString::fromLatin1(name), [&opened, name](QWidget *, const QVariantList &) {
            opened << QString::fromLatin1(name);
            return QVariant();
        });
    QElapsedTimer clock;
    qint64 elapsed = -1;
    // The input screen's sites: a typed quantity and a name, then the action.
    std::unique_ptr<InputScreen> input;
    QTableView *grid = nullptr;
    auto quantity = [&grid] {
        return grid->model()->index(0, EntryModel::Quantity).data(Qt::EditRole).toDouble();
    };
    if (site == QLatin1String("Calculate") || site == QLatin1String("Save") ||
        site == QLatin1String("concentration")) {
        input = std::make_unique<InputScreen>(*s, screens, LocalTables(folder_),
                                              QStringLiteral("04"), QStringLiteral("04A1"), 1);
        grid = input->findChild<QTableView *>(QStringLiteral("Grid1"));
        QVERIFY(grid->model()->setData(grid->model()->index(0, EntryModel::Quantity), 10.0));
        input->findChild<QLineEdit *>(QStringLiteral("formula"))->setText(QStringLiteral("Oak"));
        // Something saved before, that must stay as it is.
        input->findChild<QPushButton *>(QStringLiteral("CmdSave"))->click();
        QCOMPARE(shown_, QStringList{QStringLiteral("Save Successfully !")});
        shown_.clear();
        QCoreApplication::processEvents();
    }
    if (!input) // the saved formulas as a store of the program, empty
        QVERIFY(FormulaStore::open(LocalTables(folder_).filePath(QStringLiteral("last"))));
    const QByteArray lastBefore = lastDigest();

    if (site == QLatin1String("concentration")) {
        // The run before the screen is served; the lock takes the server as
        // the screen opens.
        screens.add(QStringLiteral("density04"), [&](QWidget *parent, const QVariantList &args) {
            lock();
            clock.start();
            const concentration::LineConfig *config = concentration::lineConfig("04");
            ConcentrationScreen screen(
                *s, screens, concentration::standardLayout(), config->finishSelectable,
                std::make_unique<concentration::LineConcentration>(*config), args, parent);
            elapsed = clock.elapsed();
            return QVariant();
        });
        input->findChild<QPushButton *>(QStringLiteral("CmdConcentration"))->click();
    } else {
        lock();
        clock.start();
        if (site == QLatin1String("login")) {
            Session fresh;
            serverErrors::install(fresh);
            LoginWindow window(fresh, LocalTables(folder_));
            window.findChild<QLineEdit *>(QStringLiteral("uid"))->setText(QStringLiteral("LINE04"));
            auto *pwd = window.findChild<QLineEdit *>(QStringLiteral("pwd"));
            pwd->setText(QStringLiteral("PW04"));
            bool loggedIn = false;
            window.onLoggedIn = [&loggedIn] { loggedIn = true; };
            window.login();
            elapsed = clock.elapsed();
            // Connected; the account's row could not be read in time.
            QVERIFY(loggedIn);
            QVERIFY(pwd->text().isEmpty());
        } else if (site == QLatin1String("main screen")) {
            MainScreen screen(*s, screens);
            elapsed = clock.elapsed();
        } else if (site == QLatin1String("input screen")) {
            // Opening reads several tables: one limit for all of them.
            InputScreen screen(*s, screens, LocalTables(folder_), QStringLiteral("04"),
                               QStringLiteral("04A1"), 1);
            elapsed = clock.elapsed();
        } else if (site == QLatin1String("Calculate") || site == QLatin1String("Save")) {
            if (site == QLatin1String("Save")) // typed since the last save
                QVERIFY(
                    grid->model()->setData(grid->model()->index(0, EntryModel::Quantity), 12.0));
            input->findChild<QPushButton *>(QStringLiteral("Cmd") + site)->click();
            elapsed = clock.elapsed();
        } else if (site == QLatin1String("material list")) {
            MaterialList list(*s, screens, QStringLiteral("prod01a"), nullptr, folder_);
            elapsed = clock.elapsed();
        } else if (site == QLatin1String("paint list")) {
            PaintList list(*s, screens, QStringLiteral("prod101a"));
            elapsed = clock.elapsed();
        }
    }
    qInfo("%s: returned after %lld ms, messages: %s", qPrintable(site), elapsed,
          qPrintable(shown_.join(QLatin1Char('/'))));
    QVERIFY2(elapsed >= limitMs && elapsed < withinMs, qPrintable(QString::number(elapsed)));
    // Save stores the typed formula all the same, and says both in its message.
    const bool save = site == QLatin1String("Save");
    QCOMPARE(shown_,
             QStringList{save ? QStringLiteral("The calculation failed; the formula was saved.")
                              : QStringLiteral("The database server could not carry out a "
                                               "request.")});
    QVERIFY(!opened.contains(QStringLiteral("report")));
    if (grid)
        QCOMPARE(quantity(), save ? 12.0 : 10.0);
    if (save) {
        const std::vector<StoredQuantity> stored = s->last->quantities(
            QStringLiteral("Oak"), QStringLiteral("04"), QStringLiteral("04A1"), 1);
        QCOMPARE(stored.size(), size_t(1));
        QCOMPARE(stored[0].data, 12.0);
    } else {
        QCOMPARE(lastDigest(), lastBefore);
    }

    // The statement was cancelled, not the connection: once the server is
    // free again the session goes on.
    release();
    QCoreApplication::processEvents();
    if (s) {
        QVERIFY(s->server.select(QStringLiteral("SELECT 1 AS one")).has_value());
        QVERIFY(session::series::load(*s));
    }
}

// The notice shows while the statement waits; its Stop waiting ends the wait
// before the limit, as the limit would.
void TestServerWait::userCanStopWaiting() {
    auto s = session();
    QVERIFY(s);
    ServerLimits limits = s->server.limits();
    limits.statementMs = 20000;
    s->server.setLimits(limits);
    lock();
    QString noticeSeen;
    QTimer::singleShot(limits.momentMs + 300, this, [&noticeSeen] {
        QWidget *notice = QApplication::activeModalWidget();
        if (!notice)
            return;
        noticeSeen = notice->objectName() + QLatin1Char('|') +
                     notice->findChild<QLabel *>(QStringLiteral("Label1"))->text();
        notice->findChild<QPushButton *>(QStringLiteral("CmdStop"))->click();
    });
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!session::series::load(*s));
    QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(noticeSeen, QStringLiteral("serverWait|Waiting for the database server..."));
    QVERIFY(s->server.lastError().timedOut);
    QCOMPARE(s->server.lastError().kind, ServerError::Kind::Statement);
    QCOMPARE(shown_.size(), 1);
    QTRY_VERIFY(!QApplication::activeModalWidget());
}

// A statement longer than a moment but within its limit: the notice shows
// while it runs, and the wait ends as soon as the statement is done, with its
// rows.
void TestServerWait::slowStatementEndsTheWaitWhenDone() {
    auto s = session();
    QVERIFY(s);
    ServerLimits limits = s->server.limits();
    limits.statementMs = 20000;
    s->server.setLimits(limits);
    QString noticeSeen;
    QTimer::singleShot(limits.momentMs + 300, this, [&noticeSeen] {
        if (QWidget *notice = QApplication::activeModalWidget())
            noticeSeen = notice->objectName();
    });
    QElapsedTimer clock;
    clock.start();
    const auto rs = s->server.select(QStringLiteral("SELECT 7 AS n FROM pg_sleep(1)"));
    const qint64 elapsed = clock.elapsed();
    QVERIFY(rs.has_value());
    QCOMPARE(rs->number(0, QStringLiteral("n")), 7.0);
    QVERIFY2(elapsed >= 1000 && elapsed < 1500, qPrintable(QString::number(elapsed)));
    QCOMPARE(noticeSeen, QStringLiteral("serverWait"));
    QVERIFY(!s->server.isWaiting());
    QVERIFY(shown_.isEmpty());
    QTRY_VERIFY(!QApplication::activeModalWidget());
}

void TestServerWait::oneActionAcrossAModalDialog_data() {
    QTest::addColumn<bool>("timeOut");
    QTest::newRow("refused") << false;
    QTest::newRow("timed out") << true;
}

// A modal dialog shown in the middle of an action runs an event loop of its
// own, where zero-time timers fire: the action goes on across it. After the
// dialog its statements fail quietly, and after a time-out at once. A handler
// run from the dialog's loop is a user action of its own, and so is the next
// one: each tells its failure and waits for the server again.
void TestServerWait::oneActionAcrossAModalDialog() {
    QFETCH(bool, timeOut);
    auto s = session();
    QVERIFY(s);
    ServerLink &server = s->server;
    const QString sql = timeOut ? QStringLiteral("SELECT count(*) AS n FROM sys_secondary")
                                : QStringLiteral("SELECT * FROM no_such_table");
    if (timeOut)
        lock();
    // How long a failing statement took, -1 when it did not fail.
    auto failing = [&server, &sql] {
        QElapsedTimer clock;
        clock.start();
        return server.select(sql) ? qint64(-1) : clock.elapsed();
    };
    const qint64 waited = timeOut ? limitMs : 0; // what a statement that waits takes at least
    {
        const ServerLink::Action action(server);
        QVERIFY(failing() >= waited);
        QCOMPARE(shown_.size(), 1);

        QDialog dialog;
        dialog.setModal(true);
        bool zeroTimerRan = false;
        qint64 inDialog = -1;
        qsizetype shownInDialog = -1;
        QTimer::singleShot(0, &dialog, [&] {
            zeroTimerRan = true;
            {
                const ServerLink::Action click(server); // a handler of the dialog
                inDialog = failing();
            }
            shownInDialog = shown_.size();
            dialog.accept();
        });
        QTimer::singleShot(5000, &dialog, &QDialog::reject); // watchdog
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QVERIFY(zeroTimerRan);
        QVERIFY2(inDialog >= waited, qPrintable(QString::number(inDialog)));
        QCOMPARE(shownInDialog, 2);

        const qint64 after = failing();
        QVERIFY2(after >= 0 && (!timeOut || after < limitMs / 2),
                 qPrintable(QString::number(after)));
        QCOMPARE(shown_.size(), 2);
        // A transaction's begin is held to the same rule.
        const long long sent = server.statementCount();
        const ServerLink::Transaction t(server);
        QCOMPARE(t.isOpen(), !timeOut);
        QCOMPARE(server.statementCount(), sent + (timeOut ? 0 : 1));
    }
    {
        const ServerLink::Action next(server);
        QVERIFY(failing() >= waited);
        QCOMPARE(shown_.size(), 3);
    }
    release();
    QVERIFY(server.select(QStringLiteral("SELECT 1 AS one")).has_value());
}

// A server process that is stopped does not even answer the cancel: the
// statement fails at the limit and the grace after it, the connection is
// given up as lost, and later statements fail at once.
void TestServerWait::pausedServerIsGivenUp() {
    auto s = session();
    QVERIFY(s);
    const auto pid = s->server.select(QStringLiteral("SELECT pg_backend_pid() AS pid"));
    QVERIFY(pid);
    const int backend = static_cast<int>(pid->number(0, QStringLiteral("pid")));
    QVERIFY(backend > 0);
    ServerLimits shortGrace = s->server.limits();
    shortGrace.cancelGraceMs = 800;
    s->server.setLimits(shortGrace);
    QCOMPARE(::kill(backend, SIGSTOP), 0);
    const auto resume = qScopeGuard([backend] { ::kill(backend, SIGCONT); });
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!s->server.select(QStringLiteral("SELECT 1 AS one")).has_value());
    const qint64 elapsed = clock.elapsed();
    const ServerLimits &limits = s->server.limits();
    QVERIFY2(elapsed < limits.statementMs + limits.cancelGraceMs + 1000,
             qPrintable(QString::number(elapsed)));
    QCOMPARE(s->server.lastError().kind, ServerError::Kind::ConnectionLost);
    QVERIFY(s->server.lastError().timedOut);
    QCOMPARE(shown_.size(), 1);
    QVERIFY(shown_.first().endsWith(QStringLiteral("was lost.")));
    QCoreApplication::processEvents();
    clock.restart();
    QVERIFY(!s->server.select(QStringLiteral("SELECT 1 AS one")).has_value());
    QVERIFY(clock.elapsed() < 100);
    QCOMPARE(shown_.size(), 2);
}

// A server that takes the connection but never answers: the login gives up
// within the connection limit and its grace, silently as for any connection
// that could not be made.
void TestServerWait::loginToAPausedServerReturns() {
    QFile pidFile(standinDir_ + QStringLiteral("/data/postmaster.pid"));
    QVERIFY(pidFile.open(QIODevice::ReadOnly));
    const int postmaster = pidFile.readLine().trimmed().toInt();
    QVERIFY(postmaster > 0);
    QCOMPARE(::kill(postmaster, SIGSTOP), 0);
    const auto resume = qScopeGuard([postmaster] { ::kill(postmaster, SIGCONT); });
    Session s;
    serverErrors::install(s);
    auto choice = LocalTables(folder_).serverChoice(1);
    QVERIFY(choice);
    choice->limits.connectMs = 1000;
    choice->limits.cancelGraceMs = 800;
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!session::login::run(s, *choice, QStringLiteral("LINE04"), QStringLiteral("pw04")));
    const qint64 elapsed = clock.elapsed();
    QVERIFY2(elapsed < choice->limits.connectMs + choice->limits.cancelGraceMs + 1000,
             qPrintable(QString::number(elapsed)));
    QVERIFY(s.xconn.value_or(0) < 0);
    QVERIFY(!s.server.isConnected());
    QVERIFY(shown_.isEmpty());
}

QTEST_MAIN(TestServerWait)
#include "test_server_wait.moc"

/*
 * Runs the server link and the login over ODBC against a test server reached through a socket
 * path. Logging in fills the optional fields of a Session and opens its server link; loading the
 * series then fills the list of rows and picks the current one. The tests of error reports put
 * their own handler on the link after logging in, since they check what reaches it. They show how
 * Action, HeldErrors and Transaction scopes decide which failures are passed on, and how the event
 * loop ends an action that no scope opened.
 */
#include "TestSupport.h"
#include "session/Login.h"
#include "session/SeriesTable.h"
#include "session/Session.h"

#include <QtTest>

// The server link and the login over real ODBC against the stand-in.
class TestServer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void connectionStringBracesReservedValues_data();
    void connectionStringBracesReservedValues();
    void loginFillsSession();
    void loginFailures_data();
    void loginFailures();
    void reservedCharactersCannotAddAttributes_data();
    void reservedCharactersCannotAddAttributes();
    void accountsSeeOnlyTheirOwnRows();
    void accountWithoutMainRow();
    void failedStatementIsReported();
    void heldFailuresAreLeftToTheCaller();
    void scopesOfOneAction();
    void unscopedWorkIsOneActionUntilItsLoop();

private:
    ServerChoice standin() const {
        return {testsupport::standinSocket(), QStringLiteral("adjust")};
    }
};

void TestServer::initTestCase() {
    QVERIFY2(!testsupport::standinSocket().isEmpty(), "the stand-in fixture did not run");
}

void TestServer::connectionStringBracesReservedValues_data() {
    QTest::addColumn<QString>("uid");
    QTest::addColumn<QString>("pwd");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "LINE04"
                           << "pw04"
                           << "Driver={SQL Server};Server=srv;Database=adjust;Uid=LINE04;Pwd=pw04;";
    QTest::newRow("trimmed")
        << "  LINE04 "
        << " pw04  "
        << "Driver={SQL Server};Server=srv;Database=adjust;Uid=LINE04;Pwd=pw04;";
    // A value with a semicolon is wrapped in braces, so ;Database=x stays part of the account name
    // and adds no attribute.
    QTest::newRow("semicolon braced") << "A;Database=x"
                                      << "p"
                                      << "Driver={SQL Server};Server=srv;Database=adjust;"
                                         "Uid={A;Database=x};Pwd=p;";
    // Inside the braces a closing brace is written twice: x};Uid=B becomes {x}};Uid=B}. Only the
    // last, single brace ends the value.
    QTest::newRow("closing brace doubled") << "A"
                                           << "x};Uid=B"
                                           << "Driver={SQL Server};Server=srv;Database=adjust;"
                                              "Uid=A;Pwd={x}};Uid=B};";
    // An opening brace forces the wrapping too, as ODBC would take it for the start of a braced
    // value, but it is not doubled.
    QTest::newRow("opening brace braced") << "{A"
                                          << "p"
                                          << "Driver={SQL Server};Server=srv;Database=adjust;"
                                             "Uid={{A};Pwd=p;";
}

void TestServer::connectionStringBracesReservedValues() {
    QFETCH(QString, uid);
    QFETCH(QString, pwd);
    QFETCH(QString, expected);
    QCOMPARE(
        ServerLink::connectionString(QStringLiteral(" srv "), QStringLiteral("adjust "), uid, pwd),
        expected);
}

void TestServer::loginFillsSession() {
    Session session;
    QVERIFY(
        session::login::run(session, standin(), QStringLiteral("LINE04"), QStringLiteral("pw04")));
    QVERIFY(*session.xconn > 0);
    QCOMPARE(*session.systemUser, QStringLiteral("LINE04"));
    QCOMPARE(*session.language, 0);
    QCOMPARE(*session.mno, QStringLiteral("04"));
    QCOMPARE(*session.mname, QStringLiteral("PU wood coating"));
    QVERIFY(!session.sno.has_value());
    QCOMPARE(session.server.loginNameFunction(), QStringLiteral("session_user"));

    // A second login closes the first connection and takes a new handle.
    const int first = *session.xconn;
    QVERIFY(session::login::run(session, standin(), QStringLiteral("LINE04CN"),
                                QStringLiteral("pw04cn")));
    QVERIFY(*session.xconn > first);
    QCOMPARE(*session.language, 1);
    QCOMPARE(*session.systemUser, QStringLiteral("LINE04CN"));
}

void TestServer::loginFailures_data() {
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("password");
    const QString sock = testsupport::standinSocket();
    QTest::newRow("wrong password") << sock << "LINE04"
                                    << "wrong";
    // Account and password are sent as typed: PW04 fails for pw04, and line04 fails in the next
    // row for LINE04.
    QTest::newRow("password not lower-cased") << sock << "LINE04"
                                              << "PW04";
    QTest::newRow("account not upper-cased") << sock << "line04"
                                             << "pw04";
    QTest::newRow("unknown account") << sock << "NOBODY"
                                     << "pw04";
    QTest::newRow("unknown server") << "/nonexistent/socket"
                                    << "LINE04"
                                    << "pw04";
    QTest::newRow("empty account") << sock << ""
                                   << "";
}

void TestServer::loginFailures() {
    QFETCH(QString, server);
    QFETCH(QString, account);
    QFETCH(QString, password);
    Session session;
    QVERIFY(!session::login::run(session, {server, QStringLiteral("adjust")}, account, password));
    // The fields are optionals: after a failure xconn is set, to a negative number, while language
    // and mno stay unset.
    QVERIFY(*session.xconn < 0);
    QVERIFY(!session.language.has_value());
    QVERIFY(!session.mno.has_value());
    QVERIFY(!session.server.isConnected());
}

void TestServer::reservedCharactersCannotAddAttributes_data() {
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("password");
    const QString sock = testsupport::standinSocket();
    // Each tries to smuggle the right account or password in through another value.
    QTest::newRow("account adds password") << sock << "LINE04;PWD=pw04"
                                           << "x";
    // Without braces this would read Uid=LINE04 followed by the right password; braced, the whole
    // text is one account name that the server does not know.
    QTest::newRow("password adds account") << sock << "NOBODY"
                                           << "x;UID=LINE04;PWD=pw04";
    // The doubled closing brace keeps this as one wrong password, {x}};PWD=pw04}.
    QTest::newRow("closing brace in password") << sock << "LINE04"
                                               << "x};PWD=pw04";
    QTest::newRow("braced account") << sock << "{LINE04}"
                                    << "pw04x";
    // Account and password are right here, so a login would mean that the second Server attribute,
    // with the real socket, had taken effect.
    QTest::newRow("server adds attributes")
        << QStringLiteral("/nonexistent;Server=") + sock << "LINE04"
        << "pw04";
}

void TestServer::reservedCharactersCannotAddAttributes() {
    QFETCH(QString, server);
    QFETCH(QString, account);
    QFETCH(QString, password);
    Session session;
    QVERIFY(!session::login::run(session, {server, QStringLiteral("adjust")}, account, password));
}

void TestServer::accountsSeeOnlyTheirOwnRows() {
    Session a;
    QVERIFY(session::login::run(a, standin(), QStringLiteral("LINE04"), QStringLiteral("pw04")));
    // load works on the session's open link, so it has to follow a login.
    QVERIFY(session::series::load(a));
    QCOMPARE(a.tempSecondary.size(), size_t(3));
    // The first row becomes the current series; with no rows, as in accountWithoutMainRow, the
    // index is -1.
    QCOMPARE(a.currentSeries, 0);
    QCOMPARE(a.tempSecondary[0].sno, QStringLiteral("04A1"));
    QCOMPARE(a.tempSecondary[0].code, QStringLiteral("W041"));
    QCOMPARE(a.tempSecondary[0].hHdnco, 13.5);
    QVERIFY(a.tempSecondary[2].code.isEmpty());
    for (const SeriesRow &s : a.tempSecondary)
        QCOMPARE(s.account, QStringLiteral("LINE04"));

    // The second account of the same line sees its own series only.
    Session b;
    QVERIFY(
        session::login::run(b, standin(), QStringLiteral("LINE04CN"), QStringLiteral("pw04cn")));
    QVERIFY(session::series::load(b));
    QCOMPARE(b.tempSecondary.size(), size_t(3));
    for (const SeriesRow &s : b.tempSecondary)
        QCOMPARE(s.account, QStringLiteral("LINE04CN"));

    // Even without the program's filter the server returns only own rows.
    const auto all = b.server.select(QStringLiteral("SELECT account FROM sys_secondary"));
    QVERIFY(all.has_value());
    // No WHERE clause is sent, so these 3 rows are the server's own limit to LINE04CN; LINE04 has
    // 3 more on the same line.
    QCOMPARE(all->size(), 3);
    const auto mainRows = b.server.select(QStringLiteral("SELECT account FROM sys_main"));
    QCOMPARE(mainRows->size(), 1);
}

void TestServer::accountWithoutMainRow() {
    Session session;
    QVERIFY(session::login::run(session, standin(), QStringLiteral("NOMAIN"),
                                QStringLiteral("nomain")));
    QCOMPARE(*session.language, 0);
    // Set but empty, unlike after a failed login, where mno has no value. An account without a
    // main row is still logged in.
    QCOMPARE(*session.mno, QString());
    QCOMPARE(*session.mname, QString());
    QVERIFY(session::series::load(session));
    QVERIFY(session.tempSecondary.empty());
    QCOMPARE(session.currentSeries, -1);
}

void TestServer::failedStatementIsReported() {
    Session session;
    QVERIFY(
        session::login::run(session, standin(), QStringLiteral("LINE04"), QStringLiteral("pw04")));
    QList<ServerError> errors;
    session.server.setErrorHandler([&errors](const ServerError &e) { errors << e; });
    QVERIFY(!session.server.select(QStringLiteral("SELECT * FROM no_such_table")).has_value());
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors[0].kind, ServerError::Kind::Statement);
    QVERIFY(!errors[0].detail.isEmpty());
    // The connection is still good after a refused statement.
    QVERIFY(session.server.select(QStringLiteral("SELECT 1 AS one")).has_value());
    QCOMPARE(errors.size(), 1);

    // Bound values never become part of the statement.
    const auto rs = session.server.select(
        QStringLiteral("SELECT count(*) AS n FROM sys_secondary WHERE sno = ? AND %1")
            .arg(session.server.accountFilter()),
        {QStringLiteral("x' OR '1'='1")});
    QVERIFY(rs.has_value());
    // The quotes stay part of the value sought, and no series has that name. Put into the
    // statement text between quotes, the value would have matched all 3 series of the account.
    QCOMPARE(rs->number(0, QStringLiteral("n")), 0.0);
}

// Inside a held scope no failure reaches the handler, whether a statement's,
// one reported after a transaction or one of a scope within; the scope keeps
// the first. Once it closes, failures are reported again.
void TestServer::heldFailuresAreLeftToTheCaller() {
    Session session;
    QVERIFY(
        session::login::run(session, standin(), QStringLiteral("LINE04"), QStringLiteral("pw04")));
    QStringList errors;
    session.server.setErrorHandler([&errors](const ServerError &e) { errors << e.statement; });
    const QString first = QStringLiteral("SELECT * FROM no_such_table");
    {
        ServerLink::HeldErrors held(session.server);
        {
            ServerLink::HeldErrors inner(session.server);
            QVERIFY(!session.server.select(first).has_value());
            // The inner scope keeps its own first failure, and the outer one gets the same failure
            // as its first, as held.error() shows at the end.
            QCOMPARE(inner.error().statement, first);
        }
        // A second, different failure: it must not replace the first one kept by held.
        QVERIFY(!session.server.execute(QStringLiteral("UPDATE no_such_table SET a = 1")));
        {
            ServerLink::Transaction t(session.server);
            QVERIFY(!session.server.select(QStringLiteral("SELECT * FROM nor_this")).has_value());
            // A statement failed inside the transaction, so commit refuses. The transaction keeps
            // the error for its owner, who passes it on with report(); held catches that as well.
            QVERIFY(!t.commit());
            session.server.report(t.error());
        }
        QVERIFY(session.server.select(QStringLiteral("SELECT 1 AS one")).has_value());
        QCOMPARE(errors, QStringList());
        QCOMPARE(held.error().kind, ServerError::Kind::Statement);
        QCOMPARE(held.error().statement, first);
    }
    // The same statement again, now outside the scope: it is reported although held had already
    // seen it.
    QVERIFY(!session.server.select(first).has_value());
    QCOMPARE(errors, QStringList{first});
}

// Scopes opened inside an open one, on the same event loop, are part of its
// action (a handler calling another): one failure reaches the handler. A held
// piece keeps its failures for the caller's own message, which is then the
// action's one message.
void TestServer::scopesOfOneAction() {
    Session session;
    QVERIFY(
        session::login::run(session, standin(), QStringLiteral("LINE04"), QStringLiteral("pw04")));
    QStringList errors;
    session.server.setErrorHandler([&errors](const ServerError &e) { errors << e.statement; });
    const QString bad = QStringLiteral("SELECT * FROM no_such_table");
    {
        const ServerLink::Action handler(session.server);
        {
            const ServerLink::Action called(session.server);
            QVERIFY(!session.server.select(bad).has_value());
            QCOMPARE(called.error().statement, bad);
        }
        // The called scope has closed, but handler is still open, so this second failure belongs
        // to the same action and goes unreported.
        QVERIFY(!session.server.execute(QStringLiteral("UPDATE no_such_table SET a = 1")));
        QCOMPARE(errors, QStringList{bad});
        // The outer scope keeps the first failure too, though it happened in the scope within.
        QCOMPARE(handler.error().statement, bad);
    }
    errors.clear();
    {
        const ServerLink::Action save(session.server);
        {
            const ServerLink::HeldErrors held(session.server);
            QVERIFY(!session.server.select(bad).has_value());
            QCOMPARE(held.error().statement, bad);
        }
        // This one is outside held and still not reported: the held failure already counts as the
        // action's one message, left to the caller.
        QVERIFY(!session.server.select(bad).has_value());
        QCOMPARE(errors, QStringList());
    }
    // Opened after save has closed, so it is an action of its own and its first failure is
    // reported again.
    const ServerLink::Action next(session.server);
    QVERIFY(!session.server.select(bad).has_value());
    QCOMPARE(errors, QStringList{bad});
}

// Statements outside every scope are one action until the event loop runs
// again at their level: a deeper loop, a dialog's, does not end it.
void TestServer::unscopedWorkIsOneActionUntilItsLoop() {
    Session session;
    QVERIFY(
        session::login::run(session, standin(), QStringLiteral("LINE04"), QStringLiteral("pw04")));
    int errors = 0;
    session.server.setErrorHandler([&errors](const ServerError &) { ++errors; });
    const QString bad = QStringLiteral("SELECT * FROM no_such_table");
    QVERIFY(!session.server.select(bad).has_value());
    QCOMPARE(errors, 1);
    QEventLoop dialog;
    // Ends the inner loop with 0 as soon as it runs; if it did not, the 5 second timer would end
    // it with 1 and fail the check on exec().
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.exit(0); });
    QTimer::singleShot(5000, &dialog, [&dialog] { dialog.exit(1); }); // watchdog
    QCOMPARE(dialog.exec(), 0);
    // The inner loop ran one level below this function, so the action goes on and this failure is
    // not reported.
    QVERIFY(!session.server.select(bad).has_value());
    QCOMPARE(errors, 1);
    // Handles pending events at the level of the statements themselves, which ends their action,
    // so the next failure is reported and the count goes from 1 to 2.
    QCoreApplication::processEvents();
    QVERIFY(!session.server.select(bad).has_value());
    QCOMPARE(errors, 2);
}

// No widgets are used, but event loops and timers need the QCoreApplication this main creates.
QTEST_GUILESS_MAIN(TestServer)
#include "test_server.moc"

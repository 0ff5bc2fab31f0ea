#pragma once

#include "ResultSet.h"
#include "ServerDialect.h"

#include <QMetaObject>
#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>

class QSqlDatabase;
class QSqlQuery;

namespace serverlink {
class ConnectionWorker;
class Job;
} // namespace serverlink

// What went wrong with a server statement, for the screen to show.
struct ServerError {
    enum class Kind { None, NotConnected, Statement, ConnectionLost };
    Kind kind = Kind::None;
    QString statement; // the statement text (never holds values: they are bound)
    QString detail;    // the driver's message
    // The statement did not finish within its time limit (or the user stopped
    // waiting for it); `kind` says whether the connection survived.
    bool timedOut = false;
    QString sqlState; // the driver's SQLSTATE of the failure, when it gave one
    // The server refused a text longer than its column holds.
    bool textTooLong() const { return sqlState == QLatin1String("22001"); }
};

// How long the program waits for the server. The site sets them per server in
// the workstation's `ip` table; a value that is missing or not positive keeps
// the default.
struct ServerLimits {
    int connectMs = 10000;   // making the connection
    int statementMs = 30000; // each statement
    // A statement that still runs after this long shows the waiting notice.
    int momentMs = 400;
    // After a time limit the statement is cancelled; a connection that does
    // not give the statement back within this time is given up.
    int cancelGraceMs = 2000;
};

// The session's one server connection (`xconn`) and the one place that runs
// statements on it.
//
// Every value goes into a statement as a bound parameter. Reads of account-owned
// tables add `accountFilter()`, which compares against the server's own login
// name function so the row belongs to the login that is actually connected.
// Failures are values: a statement that fails returns nothing and is handed to
// the error handler, which the screens set to show a message, one per user
// action (see Action).
//
// The connection lives on a thread of its own (serverlink::ConnectionWorker).
// The caller's thread waits for each statement up to its time limit: at once
// for a moment, then in an event loop with the waiting notice up, so the
// windows are redrawn and the user can stop waiting, until the worker wakes it.
// A statement past its limit is cancelled through the driver and fails like
// any other; a connection that does not even answer the cancel is given up
// (reported as lost) and left to its thread.
class ServerLink {
public:
    explicit ServerLink(QString connectionName = QStringLiteral("xconn"));
    ~ServerLink();
    ServerLink(const ServerLink &) = delete;
    ServerLink &operator=(const ServerLink &) = delete;

    // The connection string of the login: driver, server, database, account
    // and password, each value trimmed and braced where it holds a character
    // the connection-string syntax reserves, so no value can add an attribute.
    static QString connectionString(const QString &server, const QString &database,
                                    const QString &uid, const QString &pwd);
    static QString attributeValue(const QString &value);

    // Closes any open connection and connects anew. Returns a positive handle on
    // success and a negative number on failure; no driver prompt is ever shown.
    int connect(const QString &server, const QString &database, const QString &uid,
                const QString &pwd);
    void disconnectAll();
    bool isConnected() const;
    int handle() const { return handle_; }

    void setLimits(const ServerLimits &limits) { limits_ = limits; }
    const ServerLimits &limits() const { return limits_; }

    // The statement texts of the connected server (SQL Server until a
    // connection to another one is made).
    const ServerDialect &dialect() const { return dialect_; }
    // Why values cannot go to the server, which then sends nothing: a number
    // that is not finite, which no column holds, or a text with a NUL
    // character, which a driver takes for its end and stores cut.
    enum class Unsendable { None, NotFinite, NulCharacter };
    static Unsendable unsendable(const QVariantList &values);

    // The server's function for the login name of the connection:
    // `system_user` on SQL Server, `session_user` on PostgreSQL.
    QString loginNameFunction() const { return dialect_.loginNameFunction(); }
    // `upper(account) = upper(<login name function>)`, for every table read.
    QString accountFilter() const { return dialect_.accountFilter(); }
    // The SQL type to cast a bound text of up to `length` characters to:
    // national text on SQL Server, varchar elsewhere.
    QString textType(int length) const { return dialect_.textType(length); }
    // `column` matches `key` by the code rule (see ServerDialect::sameCode).
    SqlPart sameCode(const QString &column, const QString &key) const {
        return dialect_.sameCode(column, key);
    }

    // Whether the link binds every value itself (texts as national text)
    // rather than through the Qt driver: the dialect decides, and a test can
    // switch it on to run that binding over any driver.
    bool bindsNationalText() const { return nationalBinding_ || dialect_.bindsNationalText(); }
    void setNationalBinding(bool on) { nationalBinding_ = on; }

    // Runs a statement that returns rows. Nothing on failure.
    std::optional<ResultSet> select(const QString &sql, const QVariantList &params = {});
    // Runs a statement for its effect. False on failure.
    bool execute(const QString &sql, const QVariantList &params = {});
    // Calls a server procedure through the ODBC `{call name(?, ...)}` escape and
    // returns its result rows (empty when it has none). Nothing on failure.
    std::optional<ResultSet> call(const QString &procedure, const QVariantList &params = {});

    // --- Writes (the catalogue's maintenance screens) ---
    // An insert, update or delete and the number of rows it changed. It counts
    // as done only when the statement succeeded and changed at least one row.
    // A server that does not say how many rows it changed gives -1: the
    // write may have been kept, so it is neither done nor missing.
    struct Written {
        bool ok = false;    // the statement ran
        long long rows = 0; // rows it changed; -1 when the server did not say
        bool countKnown() const { return rows >= 0; }
        explicit operator bool() const { return ok && rows > 0; }
    };
    // On SQL Server row counts are switched on before each write.
    Written write(const QString &sql, const QVariantList &params = {});

    // Inside a transaction: waits for the account's lock on the code `key`
    // (see ServerDialect::codeLock), held until the transaction ends. False
    // when the server refused it or the wait ran out.
    bool lockCode(const QString &key);

    // One user action: what one click (or other input) sets off, from its
    // handler's start to its return. Every handler that may run statements
    // opens one. Within an action
    //  - at most one failure reaches the error handler, the first: those that
    //    follow, most often for the same cause, fail quietly (a screen that
    //    reads several tables shows one message);
    //  - once a statement ran out of time, the further statements fail at
    //    once instead of each waiting for the server again (a rollback is
    //    still sent).
    // A scope opened while another is open, from the same event loop, is part
    // of its action (a handler calling another). One opened from a deeper
    // event loop, that of a modal screen or dialog the action shows, is the
    // handler of a new user action: it begins an action of its own, and the
    // outer one goes on when it closes. So no dialog shown in the middle of
    // an action ends it early.
    // Statements outside every scope (work no handler started: a test driving
    // the core, a timer) make an action of their own, which ends when an
    // event loop of the thread runs again at the level where it began or an
    // outer one (work outside every event loop: at the next processEvents
    // there); a scope opened meanwhile begins an action of its own.
    //
    // A scope with held failures is a piece of an action whose failures the
    // caller shows itself, in the one message that also tells how the rest of
    // the action went: no failure inside it reaches the error handler, not
    // even one passed to `report`, and the first of them is the action's one
    // message.
    class Action {
    public:
        enum class Failures { Reported, Held };
        explicit Action(ServerLink &link, Failures failures = Failures::Reported);
        ~Action();
        Action(const Action &) = delete;
        Action &operator=(const Action &) = delete;
        // The first failure inside the scope (kind None when there was none).
        const ServerError &error() const { return error_; }

    private:
        friend class ServerLink;
        struct State {
            bool told = false; // a failure was handed on (or held for the caller)
            bool late = false; // a statement ran out of time
        };
        ServerLink &link_;
        Action *outer_;
        bool holds_;
        int loopLevel_;
        State own_;    // when the scope begins the action
        State *state_; // the action the scope is part of
        ServerError error_;
    };
    // A piece of an action whose failures the caller shows itself (see
    // Action). Unlike a Transaction it sends nothing to the server.
    class HeldErrors : public Action {
    public:
        explicit HeldErrors(ServerLink &link) : Action(link, Failures::Held) {}
    };

    // One user action as one transaction. Opening the scope begins it; `commit`
    // ends it; leaving the scope without a commit rolls it back. While a scope
    // is open a failure is not handed to the error handler (the caller decides
    // what to show, see `error()` and `report()`), and a failed statement rolls
    // the transaction back at once, so the server never holds a broken one.
    // One scope at a time per link.
    class Transaction {
    public:
        explicit Transaction(ServerLink &link);
        ~Transaction();
        Transaction(const Transaction &) = delete;
        Transaction &operator=(const Transaction &) = delete;
        bool isOpen() const { return link_.inTransaction_; }
        // False (and rolled back) when the transaction failed or could not end.
        bool commit();
        // The first failure inside the scope (kind None when there was none).
        const ServerError &error() const { return link_.held_; }

    private:
        ServerLink &link_;
    };
    // Hands an error to the error handler, as a failed statement outside a
    // transaction would have (one message per action still).
    void report(const ServerError &error);

    void setErrorHandler(std::function<void(const ServerError &)> handler);
    const ServerError &lastError() const { return lastError_; }
    // Failed statements so far: a caller compares it before and after a piece
    // of work to learn whether the server failed it (and was reported).
    long long failureCount() const { return failures_; }

    // Told `true` when a statement runs longer than a moment and `false` when
    // the wait ends; the screens show that the program waits for the server.
    void setWaitHandler(std::function<void(bool waiting)> handler);
    // Gives up waiting for the running statement now, as at its time limit.
    void stopWaiting();
    bool isWaiting() const { return waiting_; }

    // Statements sent to the server so far (round trips; connection probes not
    // counted), for tests and measurements of a screen's server traffic.
    long long statementCount() const { return statements_; }
    // The last statement sent and its values, for tests that look at what a
    // piece of work sends (its plan on the server, say).
    const SqlPart &lastSent() const { return lastSent_; }

    // The outcome of work run on the connection's thread.
    enum class Wait { Done, TimedOut, Abandoned };
    // Runs `work` with the open connection on the connection's thread and waits
    // for it up to `limitMs`. `work` must keep what it produces in state it
    // owns (a shared pointer), as it may outlive a caller that gave up on it.
    // A statement in `work` can be cancelled at the limit once `work` has shown
    // it to `watchStatement`. Every statement of the link goes through here.
    Wait onConnection(std::function<void(QSqlDatabase &db)> work, int limitMs);
    // Inside `work`: the prepared query about to run (nullptr once it is done),
    // so that a time limit can cancel it through the driver.
    static void watchStatement(const QSqlQuery *query);

    // What a statement gives back.
    enum class Want { Nothing, Rows, RowsAffected };
    struct Outcome {
        bool ok = false;
        ResultSet rows;
        int rowsAffected = -1;
    };

private:
    // What goes to the server: a statement, or one of the driver's own
    // transaction calls.
    enum class Request { Statement, Begin, Commit, Rollback };
    // The one way to the server: the checks before anything is sent, the
    // wait, and what its outcome means.
    Outcome send(Request request, const QString &sql, const QVariantList &params = {},
                 Want want = Want::Nothing);
    // Fails what must not go to the server now (no connection, an action
    // past a time-out, a statement still running, a failed transaction, a
    // value no column holds).
    bool mayGo(Request request, const QString &sql, const QVariantList &params);
    bool control(Request call);
    void fail(ServerError::Kind kind, const QString &sql, const QString &detail,
              bool timedOut = false, const QString &sqlState = QString());
    // Hands a failure to the open action, which tells it or keeps it quiet.
    void tell(const ServerError &error);
    // The action a statement now belongs to; `begin` starts the implicit one
    // when no scope is open (null when the thread has no event loop to end
    // it).
    Action::State *currentAction(bool begin);
    void endImplicitAction();
    void abandon();
    void stopWorker(bool join);
    Wait waitFor(const std::shared_ptr<serverlink::Job> &job, int limitMs);

    QString name_;
    ServerDialect dialect_;
    bool nationalBinding_ = false;
    int handle_ = 0;
    int nextHandle_ = 1;
    long long statements_ = 0;
    SqlPart lastSent_;
    long long failures_ = 0;
    bool lost_ = false;
    bool open_ = false;
    bool waiting_ = false;
    bool busy_ = false;
    std::function<void()> stopWait_; // gives up the wait in progress
    ServerLimits limits_;
    ServerError lastError_;
    bool inTransaction_ = false;
    ServerError held_;         // first failure inside the open transaction
    Action *action_ = nullptr; // the innermost open action scope
    // The action of statements outside every scope, and what ends it.
    std::optional<Action::State> implicit_;
    QMetaObject::Connection implicitEnd_;
    std::function<void(const ServerError &)> handler_;
    std::function<void(bool)> waitHandler_;
    std::shared_ptr<serverlink::ConnectionWorker> worker_;
};

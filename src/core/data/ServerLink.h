#pragma once

#include "ResultSet.h"

#include <QString>
#include <QVariantList>

#include <functional>
#include <optional>

// What went wrong with a server statement, for the screen to show.
struct ServerError {
    enum class Kind { None, NotConnected, Statement, ConnectionLost };
    Kind kind = Kind::None;
    QString statement; // the statement text (never holds values: they are bound)
    QString detail;    // the driver's message
};

// The session's one server connection (`xconn`) and the one place that runs
// statements on it.
//
// Every value goes into a statement as a bound parameter. Reads of account-owned
// tables add `accountFilter()`, which compares against the server's own login
// name function so the row belongs to the login that is actually connected.
// Failures are values: a statement that fails returns nothing and is handed to
// the error handler, which the screens set to show a message.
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

    // The server's function for the login name of the connection:
    // `system_user` on SQL Server, `session_user` on PostgreSQL.
    QString loginNameFunction() const { return loginFunction_; }
    // `upper(account) = upper(<login name function>)`, for every table read.
    QString accountFilter() const;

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
    struct Written {
        bool ok = false;    // the statement ran
        long long rows = 0; // rows it changed
        explicit operator bool() const { return ok && rows > 0; }
    };
    Written write(const QString &sql, const QVariantList &params = {});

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
    // transaction would have.
    void report(const ServerError &error);

    void setErrorHandler(std::function<void(const ServerError &)> handler);
    const ServerError &lastError() const { return lastError_; }

    // Statements sent to the server so far (round trips; connection probes not
    // counted), for tests and measurements of a screen's server traffic.
    long long statementCount() const { return statements_; }

private:
    std::optional<ResultSet> run(const QString &sql, const QVariantList &params, bool wantRows);
    void fail(ServerError::Kind kind, const QString &sql, const QString &detail);
    void failStatement(const QString &sql, const QString &detail);
    bool connectionAlive();
    enum class Control { Begin, Commit, Rollback };
    bool control(Control what);

    QString name_;
    QString loginFunction_ = QStringLiteral("system_user");
    int handle_ = 0;
    int nextHandle_ = 1;
    long long statements_ = 0;
    bool lost_ = false;
    ServerError lastError_;
    long long rowsChanged_ = 0;
    bool inTransaction_ = false;
    ServerError held_; // first failure inside the open transaction
    std::function<void(const ServerError &)> handler_;
};

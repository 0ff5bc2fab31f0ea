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
    // The SQL type to cast a bound text of up to `length` characters to:
    // national text on SQL Server, whose varchar lengths count bytes of the
    // code page (a Chinese text would be cut or lost), varchar elsewhere.
    QString textType(int length) const;

    // Runs a statement that returns rows. Nothing on failure.
    std::optional<ResultSet> select(const QString &sql, const QVariantList &params = {});
    // Runs a statement for its effect. False on failure.
    bool execute(const QString &sql, const QVariantList &params = {});
    // Calls a server procedure through the ODBC `{call name(?, ...)}` escape and
    // returns its result rows (empty when it has none). Nothing on failure.
    std::optional<ResultSet> call(const QString &procedure, const QVariantList &params = {});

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

    QString name_;
    QString loginFunction_ = QStringLiteral("system_user");
    bool nationalText_ = true;
    int handle_ = 0;
    int nextHandle_ = 1;
    long long statements_ = 0;
    bool lost_ = false;
    ServerError lastError_;
    std::function<void(const ServerError &)> handler_;
};

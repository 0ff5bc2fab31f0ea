#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

// A piece of a statement and the values of its markers, in order.
struct SqlPart {
    QString sql;
    QVariantList params;
};

// What differs between the database servers the program works with: SQL
// Server in production, the PostgreSQL stand-in elsewhere. The server link
// chooses one when it connects, from the DBMS the driver names, and every
// statement text that differs comes from here, so the SQL Server texts can be
// checked where no SQL Server runs.
class ServerDialect {
public:
    enum class Server { SqlServer, PostgreSql };
    explicit ServerDialect(Server server = Server::SqlServer) : server_(server) {}

    Server server() const { return server_; }
    bool isSqlServer() const { return server_ == Server::SqlServer; }

    // The server's function for the login name of the connection.
    QString loginNameFunction() const;
    // `upper(account) = upper(<login name>)`, evaluated on the server.
    QString accountFilter() const;
    // The account of a new row: the login name in upper case, on the server.
    QString accountValue() const;
    // The SQL type to cast a bound text of up to `length` characters to.
    QString textType(int length) const;

    // `column` compared with `key` by the program's code rule: exactly,
    // letter case included, trailing blanks (U+0020) aside and nothing else,
    // whatever the column's collation; written so that an index on the
    // column serves it. `key` is the code without its trailing blanks.
    //  SQL Server: `=` ignores trailing blanks in every collation and can
    //    seek; the binary collation adds letter case.
    //  PostgreSQL: a byte-order range that holds the key followed by any
    //    blanks (an index in the "C" collation serves it) and the exact test.
    SqlPart sameCode(const QString &column, const QString &key) const;

    // A lock on the account's `key` held until the transaction ends, so two
    // workstations checking and writing one code take turns. One row with a
    // column `status`: the lock is held when it is 0 or more.
    SqlPart codeLock(const QString &key, int timeoutMs) const;

    // Sent once a connection is made, so that the server reports the rows
    // each write changes, whatever a site set as the connections' default;
    // empty when nothing needs sending.
    QString rowCountsOn() const;

    // Whether the program binds every value itself, texts as national text:
    // the packaged Qt ODBC driver binds texts as VARCHAR in the server's code
    // page when it does not take the driver (FreeTDS) for a Unicode one.
    bool bindsNationalText() const { return isSqlServer(); }

private:
    Server server_;
};

// How the program binds one value when it binds them itself: the ODBC C and
// SQL types, the column size and the decimal digits. Texts go as national
// text (SQL_C_WCHAR to SQL_WVARCHAR).
struct OdbcBinding {
    short cType = 0;
    short sqlType = 0;
    unsigned long columnSize = 0;
    short decimalDigits = 0;
};
OdbcBinding odbcBinding(const QVariant &value);

#pragma once

#include <QByteArray>
#include <QString>

class Installer;
class Notices;

// Writes the data source "adjust" (database "adjust" on a typed server) for
// the current user: reconfigures it when it exists, adds it otherwise.
class DataSourceSetup {
public:
    enum class Outcome { Reconfigured, Added, Failed };

    static const char *driverName() { return "SQL Server"; }
    static const char *dataSourceName() { return "adjust"; }

    // The server as written: the typed text without surrounding spaces and
    // without control characters (a line break would start a new entry in the
    // data-source file, a NUL would end the attribute list early).
    static QString serverFrom(const QString &typed);
    // DSN, Description, Server and Database, in this order, each ended by a
    // NUL, with a further NUL at the end.
    static QByteArray attributeList(const QString &typed);

    DataSourceSetup(Installer &installer, Notices &notices);

    // Configure first; when that fails, add, telling the user the outcome of
    // the add. A successful reconfiguration shows nothing.
    Outcome run(const QString &typed);

private:
    Installer &installer_;
    Notices &notices_;
};

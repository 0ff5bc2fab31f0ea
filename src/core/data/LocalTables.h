#pragma once

#include "ServerLink.h"

#include <QString>
#include <QStringList>

#include <optional>

// The server and database of one login choice (a record of the local table `ip`),
// with the time limits the site set for that server.
struct ServerChoice {
    QString server;
    QString database;
    ServerLimits limits = {};
};

// The workstation's local tables: one SQLite file per table in the workstation
// data folder (the folder the program is started in). Tables are opened for
// the duration of one use and closed again, as the screens expect.
class LocalTables {
public:
    explicit LocalTables(QString folder = QString());

    const QString &folder() const { return folder_; }
    QString filePath(const QString &table) const;
    bool exists(const QString &table) const;

    // Whether a local table can be read: its file is there, is an SQLite file
    // holding the table with these columns and, when asked, has a row. Opens
    // the file read-only: a check never creates or changes a file.
    enum class State { Readable, Missing, Unreadable, Empty };
    State check(const QString &table, const QStringList &columns, bool needRows = false) const;

    // Record `number` (1 for "Line1", 2 for "Line2") of `ip`, trimmed, with the
    // time limits of that server (the optional fields `connect_seconds` and
    // `statement_seconds`; missing, empty or not positive: the defaults).
    // Nothing when the table or the record is missing; `problem` then says so
    // plainly (in English: the login window is English only).
    std::optional<ServerChoice> serverChoice(int number, QString *problem = nullptr) const;
    // Writes the login choice into the field `default` of every record of `ip`.
    bool setDefaultChoice(int number) const;

    // Creates every local table that is missing, empty, from the schema shipped
    // with the program (used by the workstation set-up and by tests).
    bool createMissing() const;

private:
    QString folder_;
};

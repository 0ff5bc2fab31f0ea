#pragma once

#include "frame/Login.h"

#include <QString>

#include <optional>

// The workstation's local tables: one SQLite file per table in the workstation
// data folder (the folder the program is started in). Tables are opened for
// the duration of one use and closed again, as the screens expect.
class LocalTables {
public:
    explicit LocalTables(QString folder = QString());

    const QString &folder() const { return folder_; }
    QString filePath(const QString &table) const;
    bool exists(const QString &table) const;

    // Record `number` (1 for "Line1", 2 for "Line2") of `ip`, trimmed; nothing
    // when the table or the record is missing.
    std::optional<ServerChoice> serverChoice(int number) const;
    // Writes the login choice into the field `default` of every record of `ip`.
    bool setDefaultChoice(int number) const;

    // Creates every local table that is missing, empty, from the schema shipped
    // with the program (used by the workstation set-up and by tests).
    bool createMissing() const;

private:
    QString folder_;
};

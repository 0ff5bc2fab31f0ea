#pragma once

#include <QSqlDatabase>
#include <QString>

#include <memory>

// A local table file held for exclusive use: an SQLite connection in exclusive
// locking mode that has taken the exclusive lock, which it keeps until the
// object goes. Taking it never waits: when another program holds the file the
// attempt fails at once and says so.
//
// The lock is a POSIX file lock: nothing else in the program may open the file
// while it is held (closing any other descriptor of the file drops the
// process's locks).
class ExclusiveTable {
public:
    // Opens `file` (SQLite creates it when missing) and takes its lock.
    // Nothing when the file cannot be opened, is no SQLite file or another
    // program holds it; `error` then tells why. The file's contents are never
    // changed.
    static std::unique_ptr<ExclusiveTable> take(const QString &file, QString *error = nullptr);
    ~ExclusiveTable();
    ExclusiveTable(const ExclusiveTable &) = delete;
    ExclusiveTable &operator=(const ExclusiveTable &) = delete;

    const QString &connectionName() const { return connection_; }
    QSqlDatabase database() const;

private:
    explicit ExclusiveTable(QString connection);

    QString connection_;
};

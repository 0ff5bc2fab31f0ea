#pragma once

#include <QSqlDatabase>
#include <QString>

// One open SQLite file under a connection name of its own, closed again when
// the object goes. Local tables are opened for one use at a time.
class LocalDb {
public:
    enum Mode { ReadWrite, ReadOnly };
    // Read-only never creates the file.
    explicit LocalDb(const QString &file, Mode mode = ReadWrite);
    ~LocalDb();
    LocalDb(const LocalDb &) = delete;
    LocalDb &operator=(const LocalDb &) = delete;

    bool isOpen() const;
    QSqlDatabase database() const;
    const QString &connectionName() const { return name_; }

private:
    QString name_;
};

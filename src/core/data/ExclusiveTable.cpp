#include "ExclusiveTable.h"

#include <QSqlError>
#include <QSqlQuery>

#include <atomic>

namespace {
std::atomic<int> counter{0};
}

ExclusiveTable::ExclusiveTable(QString connection) : connection_(std::move(connection)) {}

ExclusiveTable::~ExclusiveTable() {
    {
        QSqlDatabase db = QSqlDatabase::database(connection_, false);
        db.close(); // releases the lock
    }
    QSqlDatabase::removeDatabase(connection_);
}

QSqlDatabase ExclusiveTable::database() const {
    return QSqlDatabase::database(connection_, false);
}

std::unique_ptr<ExclusiveTable> ExclusiveTable::take(const QString &file, QString *error) {
    std::unique_ptr<ExclusiveTable> table(
        new ExclusiveTable(QStringLiteral("exclusive-%1").arg(counter.fetch_add(1))));
    bool ok = false;
    QString why;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), table->connection_);
        db.setDatabaseName(file);
        // Fail at once rather than wait for a lock another program holds.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        if (db.open()) {
            // In exclusive locking mode the lock that BEGIN EXCLUSIVE takes is
            // kept after COMMIT, until the connection closes.
            QSqlQuery q(db);
            ok = q.exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE")) &&
                 q.exec(QStringLiteral("BEGIN EXCLUSIVE")) && q.exec(QStringLiteral("COMMIT"));
            if (!ok)
                why = q.lastError().text();
        } else {
            why = db.lastError().text();
        }
    }
    if (ok)
        return table;
    if (error)
        *error = why.isEmpty() ? QStringLiteral("the table could not be opened") : why;
    return nullptr;
}

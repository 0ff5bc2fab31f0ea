/*
 * Registers a Qt SQLite connection under a name unique in the process, opens it, and closes and
 * unregisters it on destruction; the object keeps just the name and looks the connection up by it.
 */
#include "LocalDb.h"

#include <atomic>

namespace {
std::atomic<int> counter{0};
}

LocalDb::LocalDb(const QString &file, Mode mode)
    : name_(QStringLiteral("local-%1").arg(counter.fetch_add(1))) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    db.setDatabaseName(file);
    if (mode == ReadOnly)
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    db.open();
}

LocalDb::~LocalDb() {
    {
        // This handle must leave scope before removeDatabase, which expects no handle to be still
        // in use.
        QSqlDatabase db = QSqlDatabase::database(name_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(name_);
}

bool LocalDb::isOpen() const {
    return QSqlDatabase::database(name_, false).isOpen();
}

QSqlDatabase LocalDb::database() const {
    return QSqlDatabase::database(name_, false);
}

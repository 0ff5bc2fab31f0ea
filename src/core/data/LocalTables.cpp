#include "LocalTables.h"

#include "LocalDb.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>

LocalTables::LocalTables(QString folder)
    : folder_(folder.isEmpty() ? QDir::currentPath() : std::move(folder)) {}

QString LocalTables::filePath(const QString &table) const {
    return QDir(folder_).filePath(table + QStringLiteral(".db"));
}

bool LocalTables::exists(const QString &table) const {
    return QFile::exists(filePath(table));
}

std::optional<ServerChoice> LocalTables::serverChoice(int number) const {
    if (number < 1 || !exists(QStringLiteral("ip")))
        return std::nullopt;
    LocalDb db(filePath(QStringLiteral("ip")));
    if (!db.isOpen())
        return std::nullopt;
    QSqlQuery q(db.database());
    q.prepare(QStringLiteral("SELECT server, database FROM ip ORDER BY rowid LIMIT 1 OFFSET ?"));
    q.addBindValue(number - 1);
    if (!q.exec() || !q.next())
        return std::nullopt;
    return ServerChoice{q.value(0).toString().trimmed(), q.value(1).toString().trimmed()};
}

bool LocalTables::setDefaultChoice(int number) const {
    if (!exists(QStringLiteral("ip")))
        return false;
    LocalDb db(filePath(QStringLiteral("ip")));
    if (!db.isOpen())
        return false;
    QSqlQuery q(db.database());
    q.prepare(QStringLiteral("UPDATE ip SET \"default\" = ?"));
    q.addBindValue(number);
    return q.exec();
}

bool LocalTables::createMissing() const {
    static const char *const tables[] = {"ip", "category", "category_solid", "last"};
    bool ok = true;
    for (const char *table : tables) {
        const QString name = QString::fromLatin1(table);
        QFile schema(QStringLiteral(":/adjust/local/%1.sql").arg(name));
        if (!schema.open(QIODevice::ReadOnly)) {
            ok = false;
            continue;
        }
        LocalDb db(filePath(name));
        QSqlQuery q(db.database());
        ok = db.isOpen() && q.exec(QString::fromUtf8(schema.readAll())) && ok;
    }
    return ok;
}

/*
 * Reads and sets up single-table SQLite files in one folder, opening a LocalDb for each use and
 * letting it close at the end of the scope. A table's name gives both its file name and the name
 * used in the SQL. Reading a server record first runs the general table check, so each kind of
 * failure gets its own message, and then opens the file again for the record itself. Each query is
 * declared after its LocalDb and so is destroyed before the connection is removed.
 */
#include "LocalTables.h"

#include "LocalDb.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cmath>

LocalTables::LocalTables(QString folder)
    : folder_(folder.isEmpty() ? QDir::currentPath() : std::move(folder)) {}

QString LocalTables::filePath(const QString &table) const {
    return QDir(folder_).filePath(table + QStringLiteral(".db"));
}

bool LocalTables::exists(const QString &table) const {
    return QFile::exists(filePath(table));
}

LocalTables::State LocalTables::check(const QString &table, const QStringList &columns,
                                      bool needRows) const {
    if (!exists(table))
        return State::Missing;
    LocalDb db(filePath(table), LocalDb::ReadOnly);
    if (!db.isOpen())
        return State::Unreadable;
    QSqlQuery q(db.database());
    const QString list =
        columns.isEmpty() ? QStringLiteral("*") : columns.join(QStringLiteral(", "));
    // SQLite reads the file's content lazily, so a file of another format can open without error
    // and fails here, as do a missing table or column. One row is enough to tell.
    if (!q.exec(QStringLiteral("SELECT %1 FROM %2 LIMIT 1").arg(list, table)))
        return State::Unreadable;
    if (needRows && !q.next())
        return State::Empty;
    return State::Readable;
}

namespace {

// A limit in seconds from `ip`, as milliseconds; the default when the field
// is missing, empty, not a number or not positive. At most an hour.
int limitMs(const QSqlRecord &record, const QString &field, int fallback) {
    const int i = record.indexOf(field);
    if (i < 0 || record.isNull(i))
        return fallback;
    bool ok = false;
    const double seconds = record.value(i).toDouble(&ok);
    if (!ok || !std::isfinite(seconds) || seconds <= 0)
        return fallback;
    // Capping before the multiplication keeps the result within int: 2.5 gives 2500 and 7200 gives
    // 3600000.
    return static_cast<int>(std::min(seconds, 3600.0) * 1000);
}

} // namespace

std::optional<ServerChoice> LocalTables::serverChoice(int number, QString *problem) const {
    auto fail = [problem](const QString &why) -> std::optional<ServerChoice> {
        if (problem)
            *problem = why;
        return std::nullopt;
    };
    const QString file = QDir::toNativeSeparators(filePath(QStringLiteral("ip")));
    switch (
        check(QStringLiteral("ip"), {QStringLiteral("server"), QStringLiteral("database")}, true)) {
    case State::Missing:
        return fail(QStringLiteral("The workstation's server list %1 is missing.").arg(file));
    case State::Unreadable:
        return fail(QStringLiteral("The workstation's server list %1 cannot be read.").arg(file));
    case State::Empty:
        return fail(QStringLiteral("The workstation's server list %1 is empty.").arg(file));
    case State::Readable:
        break;
    }
    LocalDb db(filePath(QStringLiteral("ip")), LocalDb::ReadOnly);
    QSqlQuery q(db.database());
    // Records count in rowid order and every field is fetched, since the time limits are optional
    // and naming an absent column would fail the statement. Number 2 becomes offset 1, the second
    // record.
    q.prepare(QStringLiteral("SELECT * FROM ip ORDER BY rowid LIMIT 1 OFFSET ?"));
    q.addBindValue(std::max(number, 1) - 1);
    if (!q.exec())
        return fail(QStringLiteral("The workstation's server list %1 cannot be read.").arg(file));
    // A number below 1 was clamped to offset 0 for the query, so it is refused here rather than
    // answered with the first record.
    if (number < 1 || !q.next())
        return fail(QStringLiteral("The workstation's server list %1 has no server for Line%2.")
                        .arg(file)
                        .arg(number));
    const QSqlRecord record = q.record();
    ServerChoice choice{record.value(QStringLiteral("server")).toString().trimmed(),
                        record.value(QStringLiteral("database")).toString().trimmed()};
    // The limit's own default goes in as the fallback, so an unusable field leaves it unchanged.
    choice.limits.connectMs =
        limitMs(record, QStringLiteral("connect_seconds"), choice.limits.connectMs);
    choice.limits.statementMs =
        limitMs(record, QStringLiteral("statement_seconds"), choice.limits.statementMs);
    return choice;
}

bool LocalTables::setDefaultChoice(int number) const {
    // A read-write open would create an absent file, so its existence is tested first.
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
        // The earlier result comes last in the chain so that this table's schema still runs after
        // another one failed, while a single failure keeps the final answer false.
        ok = db.isOpen() && q.exec(QString::fromUtf8(schema.readAll())) && ok;
    }
    return ok;
}

/*
 * Keeps formulas as rows of one SQLite table, reached through the connection that the held
 * ExclusiveTable owns. Opening takes the lock, classifies the file by its schema and then, inside
 * a transaction, creates the table or adds the deletion mark where needed. Reads pass over marked
 * rows; remove only sets the mark, while save marks, purges and inserts as one transaction.
 * Statements that write go through exec, which records the outcome in error_.
 */
#include "FormulaStore.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <cmath>

namespace {

// Keys compare without their trailing blanks.
const char *const formulaKey = "rtrim(Name, ' ') = rtrim(?, ' ') AND rtrim(mno, ' ') = "
                               "rtrim(?, ' ') AND rtrim(sno, ' ') = rtrim(?, ' ') AND sm = ?";

// The order must follow the placeholders in formulaKey. The name is cut just as save cuts it, so a
// 25-character name still finds the rows stored under its first 20 characters; two names that
// agree in those 20 are the same formula.
QVariantList keyParams(const QString &name, const QString &mno, const QString &sno, int sm) {
    return {name.left(FormulaStore::nameWidth), mno, sno, sm};
}

} // namespace

// table_ is declared before connection_ and so is initialised first; the name has to come from
// table_, as the parameter is already moved from.
FormulaStore::FormulaStore(std::unique_ptr<ExclusiveTable> table)
    : table_(std::move(table)), connection_(table_->connectionName()) {}

FormulaStore::~FormulaStore() = default;

// Decides from the schema alone, without reading rows or changing anything. A new file has no
// entries in sqlite_master and counts as Empty.
FormulaStore::Shape FormulaStore::shape() {
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    if (!q.exec(QStringLiteral("SELECT type, name FROM sqlite_master"))) {
        error_ = q.lastError().text();
        return Shape::Unreadable;
    }
    QStringList objects;
    while (q.next())
        objects << q.value(0).toString() + QLatin1Char(' ') + q.value(1).toString().toLower();
    if (objects.isEmpty())
        return Shape::Empty;
    // Exact equality means that one more table, index or view beside last makes the file Foreign.
    if (objects != QStringList{QStringLiteral("table last")})
        return Shape::Foreign;
    if (!q.exec(QStringLiteral("PRAGMA table_info(last)"))) {
        error_ = q.lastError().text();
        return Shape::Unreadable;
    }
    QStringList fields;
    while (q.next())
        fields << q.value(1).toString().toLower();
    // Sorting both lists makes the column order irrelevant, and lower case matches SQLite's
    // case-insensitive names. Column types are not compared.
    fields.sort();
    const QStringList older = {QStringLiteral("code"), QStringLiteral("data"),
                               QStringLiteral("mno"),  QStringLiteral("name"),
                               QStringLiteral("sm"),   QStringLiteral("sno")};
    QStringList current = older;
    current << QStringLiteral("deleted");
    current.sort();
    if (fields == current)
        return Shape::Store;
    if (fields == older)
        return Shape::Unmarked;
    return Shape::Foreign;
}

std::unique_ptr<FormulaStore> FormulaStore::open(const QString &file, QString *error,
                                                 bool *foreign) {
    if (foreign)
        *foreign = false;
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return std::unique_ptr<FormulaStore>();
    };
    QString lockError;
    auto table = ExclusiveTable::take(file, &lockError);
    if (!table) {
        // A file with content that is no SQLite file at all is not ours either.
        QFile f(file);
        // An empty file is not called foreign, and neither is one with the SQLite header: there
        // the failure has another cause, such as a lock held elsewhere.
        if (foreign && f.open(QIODevice::ReadOnly) && f.size() > 0 &&
            !f.read(16).startsWith(QByteArrayLiteral("SQLite format 3")))
            *foreign = true;
        return fail(lockError);
    }
    std::unique_ptr<FormulaStore> store(new FormulaStore(std::move(table)));
    // Only a file that is the store changes: a new (empty) file, or one whose
    // only content is the table `last` with the store's fields. Anything else
    // is somebody else's file and stays exactly as it is.
    const Shape shape = store->shape();
    if (shape == Shape::Foreign) {
        if (foreign)
            *foreign = true;
        return fail(QStringLiteral("the file is not a store of saved formulas"));
    }
    if (shape == Shape::Unreadable)
        return fail(store->error_);
    // For a file already in the current shape this transaction stays empty; otherwise it lets a
    // failed creation or column change be rolled back.
    if (!store->exec(QStringLiteral("BEGIN")))
        return fail(store->error_);
    bool ok = true;
    if (shape == Shape::Empty) {
        QFile schema(QStringLiteral(":/adjust/local/last.sql"));
        ok = schema.open(QIODevice::ReadOnly) &&
             store->exec(QString::fromUtf8(schema.readAll()).trimmed());
    } else if (shape == Shape::Unmarked) {
        // A table written before rows were deleted by marking gets the mark.
        ok = store->exec(
            QStringLiteral("ALTER TABLE last ADD COLUMN deleted INTEGER NOT NULL DEFAULT 0"));
    }
    if (!ok) {
        const QString why = store->error_;
        store->exec(QStringLiteral("ROLLBACK"));
        return fail(why);
    }
    if (!store->exec(QStringLiteral("COMMIT")))
        return fail(store->error_);
    return store;
}

bool FormulaStore::exec(const QString &sql, const QVariantList &params) {
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    bool ok = q.prepare(sql);
    for (const QVariant &p : params)
        q.addBindValue(p);
    ok = ok && q.exec();
    // Success clears the message, so open and save copy it before their ROLLBACK, which would
    // otherwise wipe the reason for the failure.
    error_ = ok ? QString() : q.lastError().text();
    return ok;
}

QStringList FormulaStore::names(const QString &mno, const QString &sno, int sm) const {
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    // DISTINCT works on the trimmed name, so a formula of many rows, or one stored with trailing
    // blanks, is listed once.
    q.prepare(QStringLiteral("SELECT DISTINCT rtrim(Name, ' ') FROM last WHERE deleted = 0 AND "
                             "rtrim(mno, ' ') = rtrim(?, ' ') AND rtrim(sno, ' ') = rtrim(?, ' ') "
                             "AND sm = ? ORDER BY 1"));
    q.addBindValue(mno);
    q.addBindValue(sno);
    q.addBindValue(sm);
    QStringList list;
    if (q.exec()) {
        while (q.next())
            list << q.value(0).toString();
    }
    return list;
}

std::vector<StoredQuantity> FormulaStore::quantities(const QString &name, const QString &mno,
                                                     const QString &sno, int sm) const {
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    // save inserts in the caller's order, and ordering by rowid gives the rows back in that order.
    q.prepare(QStringLiteral("SELECT Code, Data FROM last WHERE deleted = 0 AND %1 ORDER BY rowid")
                  .arg(QLatin1String(formulaKey)));
    for (const QVariant &p : keyParams(name, mno, sno, sm))
        q.addBindValue(p);
    std::vector<StoredQuantity> rows;
    if (q.exec()) {
        while (q.next()) {
            // A value that is no number reads as NaN, so the caller refuses it.
            bool ok = false;
            const double data = q.value(1).toDouble(&ok);
            rows.push_back({q.value(0).toString(), ok ? data : std::nan("")});
        }
    }
    return rows;
}

bool FormulaStore::save(const QString &name, const QString &mno, const QString &sno, int sm,
                        const std::vector<StoredQuantity> &rows) {
    if (!exec(QStringLiteral("BEGIN")))
        return false;
    // The DELETE has no key, so it also clears rows that earlier remove calls marked: three old
    // rows of this formula and two marked ones of another make five deleted. With no new rows to
    // insert, the formula simply disappears.
    bool ok =
        exec(QStringLiteral("UPDATE last SET deleted = 1 WHERE %1").arg(QLatin1String(formulaKey)),
             keyParams(name, mno, sno, sm)) &&
        exec(QStringLiteral("DELETE FROM last WHERE deleted <> 0"));
    for (const StoredQuantity &row : rows) {
        if (!ok)
            break;
        // Codes are stored with at most 16 characters, so a longer one reads back shortened.
        ok = exec(QStringLiteral("INSERT INTO last (Name, mno, sno, sm, Code, Data, deleted) "
                                 "VALUES (?, ?, ?, ?, ?, ?, 0)"),
                  {name.left(nameWidth), mno, sno, sm, row.code.left(16), row.data});
    }
    if (!ok) {
        const QString why = error_;
        exec(QStringLiteral("ROLLBACK"));
        error_ = why;
        return false;
    }
    return exec(QStringLiteral("COMMIT"));
}

// A single statement, so it needs no explicit transaction. Matching no rows still counts as
// success.
bool FormulaStore::remove(const QString &name, const QString &mno, const QString &sno, int sm) {
    return exec(QStringLiteral("UPDATE last SET deleted = 1 WHERE deleted = 0 AND %1")
                    .arg(QLatin1String(formulaKey)),
                keyParams(name, mno, sno, sm));
}

/*
 * Keeps named formulas as rows of the local table `last`, one row per code and quantity. The store
 * owns the exclusive hold on the table file for its whole life, and its statements run on that
 * hold's connection. Opening prepares the table in one transaction, and saving replaces a formula
 * in another, so a failure leaves the earlier rows in place. Removing only marks rows as deleted;
 * the reading methods skip marked rows, and the next save purges them.
 */
#include "FormulaStore.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// Keys compare without their trailing blanks.
const char *const formulaKey = "rtrim(Name, ' ') = rtrim(?, ' ') AND rtrim(mno, ' ') = "
                               "rtrim(?, ' ') AND rtrim(sno, ' ') = rtrim(?, ' ') AND sm = ?";

// The order must match the four placeholders of `formulaKey`. The name is cut to the width that
// `save` stores, so an overlong name still finds its own rows.
QVariantList keyParams(const QString &name, const QString &mno, const QString &sno, int sm) {
    return {name.left(FormulaStore::nameWidth), mno, sno, sm};
}

} // namespace

// `connection_` is read through `table_` because the parameter is already moved from, so the class
// has to declare `table_` first.
FormulaStore::FormulaStore(std::unique_ptr<ExclusiveTable> table)
    : table_(std::move(table)), connection_(table_->connectionName()) {}

FormulaStore::~FormulaStore() = default;

std::unique_ptr<FormulaStore> FormulaStore::open(const QString &file, QString *error) {
    // Callers may pass no `error`; a null result alone then tells of the failure.
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return std::unique_ptr<FormulaStore>();
    };
    QString lockError;
    auto table = ExclusiveTable::take(file, &lockError);
    if (!table)
        return fail(lockError);
    std::unique_ptr<FormulaStore> store(new FormulaStore(std::move(table)));
    if (!store->exec(QStringLiteral("BEGIN")))
        return fail(store->error_);
    QFile schema(QStringLiteral(":/adjust/local/last.sql"));
    bool ok = schema.open(QIODevice::ReadOnly) &&
              store->exec(QString::fromUtf8(schema.readAll()).trimmed());
    if (ok) {
        // A table written before rows were deleted by marking gets the mark.
        QSqlQuery q(QSqlDatabase::database(store->connection_, false));
        bool marked = false;
        ok = q.exec(QStringLiteral("PRAGMA table_info(last)"));
        while (ok && q.next())
            marked = marked || q.value(1).toString().compare(QLatin1String("deleted"),
                                                             Qt::CaseInsensitive) == 0;
        if (ok && !marked)
            ok = store->exec(
                QStringLiteral("ALTER TABLE last ADD COLUMN deleted INTEGER NOT NULL DEFAULT 0"));
    }
    if (!ok) {
        // Copied first, because the ROLLBACK goes through `exec` too and would overwrite `error_`.
        const QString why = store->error_;
        store->exec(QStringLiteral("ROLLBACK"));
        return fail(why);
    }
    if (!store->exec(QStringLiteral("COMMIT")))
        return fail(store->error_);
    return store;
}

// A failed prepare skips the execution, so `error_` then holds the prepare error. Success empties
// `error_`.
bool FormulaStore::exec(const QString &sql, const QVariantList &params) {
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    bool ok = q.prepare(sql);
    for (const QVariant &p : params)
        q.addBindValue(p);
    ok = ok && q.exec();
    error_ = ok ? QString() : q.lastError().text();
    return ok;
}

// Names differing only in trailing blanks come back as one entry. A failed query gives an empty
// list, just as having no formulas does.
QStringList FormulaStore::names(const QString &mno, const QString &sno, int sm) const {
    QSqlQuery q(QSqlDatabase::database(connection_, false));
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

// Rows come back in rowid order, the order in which `save` inserted them. An empty result can mean
// an unknown formula or a failed query.
std::vector<formula::StoredQuantity> FormulaStore::quantities(const QString &name,
                                                              const QString &mno,
                                                              const QString &sno, int sm) const {
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.prepare(QStringLiteral("SELECT Code, Data FROM last WHERE deleted = 0 AND %1 ORDER BY rowid")
                  .arg(QLatin1String(formulaKey)));
    for (const QVariant &p : keyParams(name, mno, sno, sm))
        q.addBindValue(p);
    std::vector<formula::StoredQuantity> rows;
    if (q.exec()) {
        while (q.next())
            rows.push_back({q.value(0).toString(), q.value(1).toDouble()});
    }
    return rows;
}

// Replaces the whole formula: saving three rows over five leaves three. With empty `rows` the old
// ones still go, and `names` no longer lists the formula.
bool FormulaStore::save(const QString &name, const QString &mno, const QString &sno, int sm,
                        const std::vector<formula::StoredQuantity> &rows) {
    if (!exec(QStringLiteral("BEGIN")))
        return false;
    // The DELETE has no key, so it also clears rows that `remove` marked earlier for other
    // formulas.
    bool ok =
        exec(QStringLiteral("UPDATE last SET deleted = 1 WHERE %1").arg(QLatin1String(formulaKey)),
             keyParams(name, mno, sno, sm)) &&
        exec(QStringLiteral("DELETE FROM last WHERE deleted <> 0"));
    for (const formula::StoredQuantity &row : rows) {
        if (!ok)
            break;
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

// Marked rows stay in the file until the next successful `save`. A formula that doesn't exist also
// gives true, since an UPDATE matching no rows succeeds.
bool FormulaStore::remove(const QString &name, const QString &mno, const QString &sno, int sm) {
    return exec(QStringLiteral("UPDATE last SET deleted = 1 WHERE deleted = 0 AND %1")
                    .arg(QLatin1String(formulaKey)),
                keyParams(name, mno, sno, sm));
}

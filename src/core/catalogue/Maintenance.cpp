#include "Maintenance.h"

#include "base/Numeric.h"
#include "session/Session.h"

#include <cmath>
#include <functional>

namespace catalogue::maintenance {

namespace {

// Numbers go to the server with the four decimals of their columns.
QVariant n4(double v) {
    return num::r4(v);
}

// The account's row of `category` and `code`: the code first, which an index
// serves, then the account and the category.
SqlPart rowFilter(const ServerLink &server, const QString &category, const QString &code) {
    const SqlPart c = server.sameCode(QStringLiteral("code"), withoutTrailingBlanks(code));
    const SqlPart k = server.sameCode(QStringLiteral("category"), withoutTrailingBlanks(category));
    return {QStringLiteral("%1 AND %2 AND %3").arg(c.sql, server.accountFilter(), k.sql),
            c.params + k.params};
}

Result failed(const ServerError &error) {
    Result r;
    r.outcome = Outcome::Failed;
    r.error = error;
    return r;
}

Result outcome(Outcome o) {
    Result r;
    r.outcome = o;
    return r;
}

// A value no write may carry, refused before anything is sent.
std::optional<Outcome> unstorable(const QVariantList &values) {
    switch (ServerLink::unsendable(values)) {
    case ServerLink::Unsendable::NotFinite:
        return Outcome::NotANumber;
    case ServerLink::Unsendable::NulCharacter:
        return Outcome::NulCharacter;
    case ServerLink::Unsendable::None:
        break;
    }
    return std::nullopt;
}

// Runs one user action in a transaction. With a `newCode` (an add, or a
// change that alters the code) the account's lock on that code is taken
// first and the action is refused as a duplicate when a material or paint
// holds it; then `write` must change exactly one row. A write the server
// refused is looked at once more: when the code has been taken meanwhile
// (the server's own check refused ours) the outcome is Duplicate.
Result transact(ServerLink &server, const std::optional<QString> &newCode,
                const std::function<ServerLink::Written()> &write) {
    ServerError error;
    long long rows = -2; // the write failed
    {
        ServerLink::Transaction t(server);
        if (!t.isOpen())
            return failed(t.error());
        if (newCode) {
            if (!server.lockCode(*newCode))
                return failed(t.error());
            const std::optional<bool> taken = codeTaken(server, *newCode);
            if (t.error().kind != ServerError::Kind::None || !taken)
                return failed(t.error());
            if (*taken)
                return outcome(Outcome::Duplicate);
        }
        const ServerLink::Written w = write();
        if (w.ok && w.rows == 1) {
            if (t.commit())
                return outcome(Outcome::Done);
            return failed(t.error());
        }
        // Leaving the scope rolls back whatever the write did.
        rows = w.ok ? w.rows : -2;
        error = t.error();
    }
    if (rows == 0)
        return outcome(Outcome::Missing);
    if (rows > 1)
        return outcome(Outcome::Ambiguous);
    if (rows == -1) {
        // The server did not say which rows it changed: rolled back, so that
        // nothing is kept that the dialog reports as not saved.
        error.kind = ServerError::Kind::Statement;
        error.detail = QStringLiteral("The server did not report how many rows the change "
                                      "touched, so it was not kept.");
        return failed(error);
    }
    if (error.textTooLong())
        return outcome(Outcome::TooLong);
    if (newCode && error.kind == ServerError::Kind::Statement && !error.timedOut &&
        codeTaken(server, *newCode).value_or(false))
        return outcome(Outcome::Duplicate);
    return failed(error);
}

// Refuses unstorable values before anything is sent, then runs the action.
Result transactValues(ServerLink &server, const QVariantList &values,
                      const std::optional<QString> &newCode,
                      const std::function<ServerLink::Written()> &write) {
    if (const std::optional<Outcome> refused = unstorable(values))
        return outcome(*refused);
    return transact(server, newCode, write);
}

} // namespace

ValueColumn materialValueColumn(const QString &mno) {
    return productline::of(mno).materialValue;
}

QString storedCode(const QString &typed) {
    return withoutTrailingBlanks(typed);
}

std::optional<bool> codeTaken(ServerLink &server, const QString &code) {
    const SqlPart c = server.sameCode(QStringLiteral("code"), storedCode(code));
    const QString filter = server.accountFilter();
    const auto rs =
        server.select(QStringLiteral("SELECT (SELECT count(*) FROM prod WHERE %1 AND %2)"
                                     " + (SELECT count(*) FROM prod1 WHERE %1 AND %2) AS n")
                          .arg(c.sql, filter),
                      c.params + c.params);
    if (!rs || rs->isEmpty())
        return std::nullopt;
    return rs->number(0, QStringLiteral("n")) > 0;
}

namespace {

using catalogue::Field;
using catalogue::sqlName;
using catalogue::takenFor;

const QString materials = QStringLiteral("prod");
const QString paints = QStringLiteral("prod1");

template <class Row>
std::optional<Row> find(ServerLink &server, const QString &table,
                        const std::vector<Field<Row>> &fields, const QString &category,
                        const QString &code) {
    const SqlPart row = rowFilter(server, category, code);
    const auto rs =
        server.select(QStringLiteral("SELECT * FROM %1 WHERE %2").arg(table, row.sql), row.params);
    if (!rs || rs->isEmpty())
        return std::nullopt;
    return catalogue::readRow(fields, *rs, 0);
}

// What a write binds for a field: a text without its trailing blanks, a
// number with the four decimals of its column.
template <class Row> QVariant bound(const Field<Row> &field, const Row &row) {
    if (field.text)
        return withoutTrailingBlanks(row.*(field.text));
    return n4(row.*(field.number));
}

struct Statement {
    QString sql;
    QVariantList values;
};

// The INSERT of `row`: every field an add carries, a value column of other
// lines (the line's value column being `column`) as 0.
template <class Row>
Statement insertOf(const ServerLink &server, const QString &table,
                   const std::vector<Field<Row>> &fields, const Row &row, ValueColumn column) {
    QStringList names{QStringLiteral("account")};
    QStringList marks{server.dialect().accountValue()};
    QVariantList values;
    for (const Field<Row> &f : fields) {
        switch (f.onAdd) {
        case catalogue::OnAdd::Omitted:
            continue;
        case catalogue::OnAdd::Zero:
            marks << QStringLiteral("0");
            break;
        case catalogue::OnAdd::Bound:
            marks << QStringLiteral("?");
            values << (takenFor(f, column) ? bound(f, row) : n4(0));
            break;
        }
        names << sqlName(f.column);
    }
    const QString comma = QStringLiteral(", ");
    return {QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(table, names.join(comma), marks.join(comma)),
            values};
}

// The UPDATE of the one row `where` addresses to `row`: every field a change
// writes, a value column only for its own lines.
template <class Row>
Statement updateOf(const QString &table, const std::vector<Field<Row>> &fields, const Row &row,
                   ValueColumn column, const SqlPart &where) {
    QStringList set;
    QVariantList values;
    for (const Field<Row> &f : fields) {
        if (!f.onChange || !takenFor(f, column))
            continue;
        set << sqlName(f.column) + QStringLiteral(" = ?");
        values << bound(f, row);
    }
    return {QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                .arg(table, set.join(QStringLiteral(", ")), where.sql),
            values + where.params};
}

template <class Row>
Result add(ServerLink &server, const QString &table, const std::vector<Field<Row>> &fields,
           const Row &row, ValueColumn column) {
    const Statement s = insertOf(server, table, fields, row, column);
    return transactValues(server, s.values, storedCode(row.code),
                          [&] { return server.write(s.sql, s.values); });
}

template <class Row>
Result change(ServerLink &server, const QString &table, const std::vector<Field<Row>> &fields,
              const Row &old, const Row &row, ValueColumn column) {
    const QString code = storedCode(row.code);
    const bool codeChanges = code != storedCode(old.code);
    const Statement s =
        updateOf(table, fields, row, column, rowFilter(server, old.category, old.code));
    return transactValues(server, s.values, codeChanges ? std::optional(code) : std::nullopt,
                          [&] { return server.write(s.sql, s.values); });
}

template <class Row> Result remove(ServerLink &server, const QString &table, const Row &old) {
    const SqlPart where = rowFilter(server, old.category, old.code);
    return transactValues(server, where.params, std::nullopt, [&] {
        return server.write(QStringLiteral("DELETE FROM %1 WHERE %2").arg(table, where.sql),
                            where.params);
    });
}

} // namespace

std::optional<MaterialRow> findMaterial(ServerLink &server, const QString &category,
                                        const QString &code) {
    return find(server, materials, catalogue::materialFields(), category, code);
}

std::optional<PaintRow> findPaint(ServerLink &server, const QString &category,
                                  const QString &code) {
    return find(server, paints, catalogue::paintFields(), category, code);
}

Result addMaterial(ServerLink &server, const MaterialRow &row, ValueColumn column) {
    return add(server, materials, catalogue::materialFields(), row, column);
}

Result changeMaterial(ServerLink &server, const MaterialRow &old, const MaterialRow &row,
                      ValueColumn column) {
    return change(server, materials, catalogue::materialFields(), old, row, column);
}

Result deleteMaterial(ServerLink &server, const MaterialRow &old) {
    return remove(server, materials, old);
}

// A paint's fields are the same on every line.
Result addPaint(ServerLink &server, const PaintRow &row) {
    return add(server, paints, catalogue::paintFields(), row, ValueColumn::None);
}

Result changePaint(ServerLink &server, const PaintRow &old, const PaintRow &row) {
    return change(server, paints, catalogue::paintFields(), old, row, ValueColumn::None);
}

Result deletePaint(ServerLink &server, const PaintRow &old) {
    return remove(server, paints, old);
}

PahdCheck checkPahd(double pahd, double bound) {
    // The bound itself is accepted: with a bound of 6.5, 6.5 is `Ok`, 6.6 is `AboveBound` and 0 is
    // `NotPositive`.
    if (num::compare(pahd, 0) <= 0)
        return PahdCheck::NotPositive;
    if (num::compare(pahd, bound) > 0)
        return PahdCheck::AboveBound;
    return PahdCheck::Ok;
}

double pahdBound(const std::vector<SeriesRow> &series) {
    // Starting from 0 means that zero or negative ratios never set the bound. Ratios of 0, 4 and
    // 6.5 give 6.5; an empty list, or one with zeros only, gives `pahdFieldMax`.
    double bound = 0;
    for (const SeriesRow &s : series)
        bound = std::max(bound, num::r4(s.hPuhd));
    return bound > 0 ? bound : pahdFieldMax;
}

} // namespace catalogue::maintenance

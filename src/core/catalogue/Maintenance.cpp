#include "Maintenance.h"

#include "base/Numeric.h"
#include "session/Session.h"

#include <cmath>
#include <functional>

namespace maintenance {

namespace {

QString key(const QString &text) {
    return catalogue::withoutTrailingBlanks(text);
}

// Numbers go to the server with the four decimals of their columns.
QVariant n4(double v) {
    return num::r4(v);
}

// The account's row of `category` and `code`: the code first, which an index
// serves, then the account and the category.
SqlPart rowFilter(const ServerLink &server, const QString &category, const QString &code) {
    const SqlPart c = server.sameCode(QStringLiteral("code"), key(code));
    const SqlPart k = server.sameCode(QStringLiteral("category"), key(category));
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

// A value no write may carry: a number that is not finite, a text with a NUL
// character (a driver would store it cut at the NUL).
std::optional<Outcome> unstorable(const QVariantList &values) {
    for (const QVariant &v : values) {
        if (v.metaType().id() == QMetaType::Double && !std::isfinite(v.toDouble()))
            return Outcome::NotANumber;
        if (v.metaType().id() == QMetaType::QString && v.toString().contains(QChar(0)))
            return Outcome::NulCharacter;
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
    return key(typed);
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

std::optional<MaterialRow> findMaterial(ServerLink &server, const QString &category,
                                        const QString &code) {
    const SqlPart row = rowFilter(server, category, code);
    const auto rs =
        server.select(QStringLiteral("SELECT * FROM prod WHERE %1").arg(row.sql), row.params);
    if (!rs || rs->isEmpty())
        return std::nullopt;
    MaterialRow m;
    m.category = rs->text(0, QStringLiteral("category"));
    m.code = rs->text(0, QStringLiteral("code"));
    m.name = rs->text(0, QStringLiteral("name"));
    m.c = rs->number(0, QStringLiteral("c"));
    m.alsp = rs->number(0, QStringLiteral("alsp"));
    m.prsp = rs->number(0, QStringLiteral("prsp"));
    m.ma = rs->number(0, QStringLiteral("ma"));
    m.F = rs->number(0, QStringLiteral("f"));
    m.re = rs->number(0, QStringLiteral("re"));
    m.resc = rs->number(0, QStringLiteral("resc"));
    m.ohvalue = rs->number(0, QStringLiteral("ohvalue"));
    m.eew = rs->number(0, QStringLiteral("eew"));
    m.price = rs->number(0, QStringLiteral("price"));
    return m;
}

std::optional<PaintRow> findPaint(ServerLink &server, const QString &category,
                                  const QString &code) {
    const SqlPart row = rowFilter(server, category, code);
    const auto rs =
        server.select(QStringLiteral("SELECT * FROM prod1 WHERE %1").arg(row.sql), row.params);
    if (!rs || rs->isEmpty())
        return std::nullopt;
    PaintRow p;
    p.category = rs->text(0, QStringLiteral("category"));
    p.code = rs->text(0, QStringLiteral("code"));
    p.name = rs->text(0, QStringLiteral("name"));
    p.price = rs->number(0, QStringLiteral("price"));
    p.csp = rs->number(0, QStringLiteral("csp"));
    p.sisp = rs->number(0, QStringLiteral("sisp"));
    p.prsp = rs->number(0, QStringLiteral("prsp"));
    p.masp = rs->number(0, QStringLiteral("masp"));
    p.fsp = rs->number(0, QStringLiteral("fsp"));
    p.paResc = rs->number(0, QStringLiteral("pa_resc"));
    p.paOhvalue = rs->number(0, QStringLiteral("pa_ohvalue"));
    p.paEew = rs->number(0, QStringLiteral("pa_eew"));
    p.pahd = rs->number(0, QStringLiteral("pahd"));
    return p;
}

Result addMaterial(ServerLink &server, const MaterialRow &row, ValueColumn column) {
    const QString code = storedCode(row.code);
    const double ohvalue = column == ValueColumn::OhValue ? row.ohvalue : 0;
    const double eew = column == ValueColumn::Eew ? row.eew : 0;
    const QVariantList values{key(row.category), code,         key(row.name), n4(row.c),
                              n4(row.alsp),      n4(row.prsp), n4(row.F),     n4(row.ma),
                              n4(row.re),        n4(row.resc), n4(ohvalue),   n4(eew)};
    return transactValues(server, values, code, [&] {
        return server.write(
            QStringLiteral("INSERT INTO prod (account, category, code, name, c, alsp, prsp, "
                           "\"F\", ma, re, resc, price, ohvalue, eew) "
                           "VALUES (%1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?)")
                .arg(server.dialect().accountValue()),
            values);
    });
}

Result changeMaterial(ServerLink &server, const MaterialRow &old, const MaterialRow &row,
                      ValueColumn column) {
    const QString code = storedCode(row.code);
    const bool codeChanges = code != storedCode(old.code);
    QString set = QStringLiteral("category = ?, code = ?, name = ?, c = ?, alsp = ?, prsp = ?, "
                                 "\"F\" = ?, ma = ?, re = ?, resc = ?");
    QVariantList values{key(row.category), code,      key(row.name), n4(row.c),  n4(row.alsp),
                        n4(row.prsp),      n4(row.F), n4(row.ma),    n4(row.re), n4(row.resc)};
    if (column == ValueColumn::OhValue) {
        set += QStringLiteral(", ohvalue = ?");
        values << n4(row.ohvalue);
    } else if (column == ValueColumn::Eew) {
        set += QStringLiteral(", eew = ?");
        values << n4(row.eew);
    }
    const SqlPart where = rowFilter(server, old.category, old.code);
    values += where.params;
    return transactValues(server, values, codeChanges ? std::optional(code) : std::nullopt, [&] {
        return server.write(QStringLiteral("UPDATE prod SET %1 WHERE %2").arg(set, where.sql),
                            values);
    });
}

Result deleteMaterial(ServerLink &server, const MaterialRow &old) {
    const SqlPart where = rowFilter(server, old.category, old.code);
    return transactValues(server, where.params, std::nullopt, [&] {
        return server.write(QStringLiteral("DELETE FROM prod WHERE %1").arg(where.sql),
                            where.params);
    });
}

namespace {

QVariantList paintValues(const PaintRow &row, const QString &code) {
    return {key(row.category), code,         key(row.name), n4(row.csp),    n4(row.sisp),
            n4(row.prsp),      n4(row.masp), n4(row.fsp),   n4(row.paResc), n4(row.paOhvalue),
            n4(row.pahd)};
}

} // namespace

Result addPaint(ServerLink &server, const PaintRow &row) {
    const QString code = storedCode(row.code);
    const QVariantList values = paintValues(row, code);
    return transactValues(server, values, code, [&] {
        return server.write(
            QStringLiteral("INSERT INTO prod1 (account, category, code, name, csp, sisp, prsp, "
                           "masp, fsp, pa_resc, pa_ohvalue, pahd) "
                           "VALUES (%1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                .arg(server.dialect().accountValue()),
            values);
    });
}

Result changePaint(ServerLink &server, const PaintRow &old, const PaintRow &row) {
    const QString code = storedCode(row.code);
    const bool codeChanges = code != storedCode(old.code);
    QVariantList values = paintValues(row, code);
    const SqlPart where = rowFilter(server, old.category, old.code);
    values += where.params;
    return transactValues(server, values, codeChanges ? std::optional(code) : std::nullopt, [&] {
        return server.write(
            QStringLiteral("UPDATE prod1 SET category = ?, code = ?, name = ?, csp = ?, "
                           "sisp = ?, prsp = ?, masp = ?, fsp = ?, pa_resc = ?, "
                           "pa_ohvalue = ?, pahd = ? WHERE %1")
                .arg(where.sql),
            values);
    });
}

Result deletePaint(ServerLink &server, const PaintRow &old) {
    const SqlPart where = rowFilter(server, old.category, old.code);
    return transactValues(server, where.params, std::nullopt, [&] {
        return server.write(QStringLiteral("DELETE FROM prod1 WHERE %1").arg(where.sql),
                            where.params);
    });
}

PahdCheck checkPahd(double pahd, double bound) {
    if (num::compare(pahd, 0) <= 0)
        return PahdCheck::NotPositive;
    if (num::compare(pahd, bound) > 0)
        return PahdCheck::AboveBound;
    return PahdCheck::Ok;
}

double pahdBound(const std::vector<SeriesRow> &series) {
    double bound = 0;
    for (const SeriesRow &s : series)
        bound = std::max(bound, num::r4(s.hPuhd));
    return bound > 0 ? bound : pahdFieldMax;
}

} // namespace maintenance

#include "Maintenance.h"

#include "base/Numeric.h"
#include "session/Session.h"

#include <functional>

namespace maintenance {

namespace {

QString rightTrimmed(const QString &text) {
    return catalogue::withoutTrailingSpace(text);
}

// Numbers go to the server with the four decimals of their columns.
QVariant n4(double v) {
    return num::r4(v);
}

QString rowFilter(const ServerLink &server) {
    return QStringLiteral("%1 AND rtrim(category) = ? AND rtrim(code) = ?")
        .arg(server.accountFilter());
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

// Runs one user action in a transaction: `check` may refuse it before the
// write (its outcome is returned, nothing is written), `write` must change
// exactly one row. A write the server refused is looked at once more: when the
// code has been taken meanwhile (another session was quicker, and the server's
// own check refused ours) the outcome is Duplicate.
Result transact(ServerLink &server, const std::function<std::optional<Outcome>()> &check,
                const std::function<ServerLink::Written()> &write, const QString &newCode) {
    ServerError error;
    long long rows = -1;
    {
        ServerLink::Transaction t(server);
        if (!t.isOpen())
            return failed(t.error());
        if (check) {
            const std::optional<Outcome> refused = check();
            if (t.error().kind != ServerError::Kind::None)
                return failed(t.error());
            if (refused)
                return outcome(*refused);
        }
        const ServerLink::Written w = write();
        if (w.ok && w.rows == 1) {
            if (t.commit())
                return outcome(Outcome::Done);
            return failed(t.error());
        }
        // Leaving the scope rolls back whatever the write did.
        rows = w.ok ? w.rows : -1;
        error = t.error();
    }
    if (rows == 0)
        return outcome(Outcome::Missing);
    if (rows > 1)
        return outcome(Outcome::Ambiguous);
    if (!newCode.isEmpty() && error.kind == ServerError::Kind::Statement && !error.timedOut &&
        codeTaken(server, newCode).value_or(false))
        return outcome(Outcome::Duplicate);
    return failed(error);
}

// The duplicate check of an add, or of a change that alters the code.
std::function<std::optional<Outcome>()> duplicateCheck(ServerLink &server, const QString &code) {
    return [&server, code]() -> std::optional<Outcome> {
        const std::optional<bool> taken = codeTaken(server, code);
        if (taken.value_or(false))
            return Outcome::Duplicate;
        return std::nullopt;
    };
}

} // namespace

ValueColumn materialValueColumn(const QString &mno) {
    if (mno == QLatin1String("05"))
        return ValueColumn::None;
    if (mno == QLatin1String("06") || mno == QLatin1String("08") || mno == QLatin1String("09") ||
        mno == QLatin1String("10"))
        return ValueColumn::Eew;
    return ValueColumn::OhValue;
}

QString storedCode(const QString &typed) {
    return rightTrimmed(typed);
}

std::optional<bool> codeTaken(ServerLink &server, const QString &code) {
    const QString filter = server.accountFilter();
    const auto rs = server.select(
        QStringLiteral("SELECT (SELECT count(*) FROM prod WHERE %1 AND rtrim(code) = ?)"
                       " + (SELECT count(*) FROM prod1 WHERE %1 AND rtrim(code) = ?) AS n")
            .arg(filter),
        {storedCode(code), storedCode(code)});
    if (!rs || rs->isEmpty())
        return std::nullopt;
    return rs->number(0, QStringLiteral("n")) > 0;
}

std::optional<MaterialRow> findMaterial(ServerLink &server, const QString &category,
                                        const QString &code) {
    const auto rs =
        server.select(QStringLiteral("SELECT * FROM prod WHERE %1").arg(rowFilter(server)),
                      {rightTrimmed(category), storedCode(code)});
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
    const auto rs =
        server.select(QStringLiteral("SELECT * FROM prod1 WHERE %1").arg(rowFilter(server)),
                      {rightTrimmed(category), storedCode(code)});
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
    if (code.isEmpty())
        return outcome(Outcome::EmptyCode);
    const double ohvalue = column == ValueColumn::OhValue ? row.ohvalue : 0;
    const double eew = column == ValueColumn::Eew ? row.eew : 0;
    return transact(
        server, duplicateCheck(server, code),
        [&] {
            return server.write(
                QStringLiteral("INSERT INTO prod (account, category, code, name, c, alsp, prsp, "
                               "\"F\", ma, re, resc, price, ohvalue, eew) "
                               "VALUES (upper(%1), ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?)")
                    .arg(server.loginNameFunction()),
                {rightTrimmed(row.category), code, rightTrimmed(row.name), n4(row.c), n4(row.alsp),
                 n4(row.prsp), n4(row.F), n4(row.ma), n4(row.re), n4(row.resc), n4(ohvalue),
                 n4(eew)});
        },
        code);
}

Result changeMaterial(ServerLink &server, const MaterialRow &old, const MaterialRow &row,
                      ValueColumn column) {
    const QString code = storedCode(row.code);
    if (code.isEmpty())
        return outcome(Outcome::EmptyCode);
    const bool codeChanges = code != storedCode(old.code);
    QString set = QStringLiteral("category = ?, code = ?, name = ?, c = ?, alsp = ?, prsp = ?, "
                                 "\"F\" = ?, ma = ?, re = ?, resc = ?");
    QVariantList values{rightTrimmed(row.category),
                        code,
                        rightTrimmed(row.name),
                        n4(row.c),
                        n4(row.alsp),
                        n4(row.prsp),
                        n4(row.F),
                        n4(row.ma),
                        n4(row.re),
                        n4(row.resc)};
    if (column == ValueColumn::OhValue) {
        set += QStringLiteral(", ohvalue = ?");
        values << n4(row.ohvalue);
    } else if (column == ValueColumn::Eew) {
        set += QStringLiteral(", eew = ?");
        values << n4(row.eew);
    }
    values << rightTrimmed(old.category) << storedCode(old.code);
    return transact(
        server, codeChanges ? duplicateCheck(server, code) : nullptr,
        [&] {
            return server.write(
                QStringLiteral("UPDATE prod SET %1 WHERE %2").arg(set, rowFilter(server)), values);
        },
        codeChanges ? code : QString());
}

Result deleteMaterial(ServerLink &server, const MaterialRow &old) {
    return transact(
        server, nullptr,
        [&] {
            return server.write(QStringLiteral("DELETE FROM prod WHERE %1").arg(rowFilter(server)),
                                {rightTrimmed(old.category), storedCode(old.code)});
        },
        QString());
}

namespace {

QVariantList paintValues(const PaintRow &row, const QString &code) {
    return {rightTrimmed(row.category),
            code,
            rightTrimmed(row.name),
            n4(row.csp),
            n4(row.sisp),
            n4(row.prsp),
            n4(row.masp),
            n4(row.fsp),
            n4(row.paResc),
            n4(row.paOhvalue),
            n4(row.pahd)};
}

} // namespace

Result addPaint(ServerLink &server, const PaintRow &row) {
    const QString code = storedCode(row.code);
    if (code.isEmpty())
        return outcome(Outcome::EmptyCode);
    return transact(
        server, duplicateCheck(server, code),
        [&] {
            return server.write(
                QStringLiteral("INSERT INTO prod1 (account, category, code, name, csp, sisp, prsp, "
                               "masp, fsp, pa_resc, pa_ohvalue, pahd) "
                               "VALUES (upper(%1), ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                    .arg(server.loginNameFunction()),
                paintValues(row, code));
        },
        code);
}

Result changePaint(ServerLink &server, const PaintRow &old, const PaintRow &row) {
    const QString code = storedCode(row.code);
    if (code.isEmpty())
        return outcome(Outcome::EmptyCode);
    const bool codeChanges = code != storedCode(old.code);
    QVariantList values = paintValues(row, code);
    values << rightTrimmed(old.category) << storedCode(old.code);
    return transact(
        server, codeChanges ? duplicateCheck(server, code) : nullptr,
        [&] {
            return server.write(
                QStringLiteral("UPDATE prod1 SET category = ?, code = ?, name = ?, csp = ?, "
                               "sisp = ?, prsp = ?, masp = ?, fsp = ?, pa_resc = ?, "
                               "pa_ohvalue = ?, pahd = ? WHERE %1")
                    .arg(rowFilter(server)),
                values);
        },
        codeChanges ? code : QString());
}

Result deletePaint(ServerLink &server, const PaintRow &old) {
    return transact(
        server, nullptr,
        [&] {
            return server.write(QStringLiteral("DELETE FROM prod1 WHERE %1").arg(rowFilter(server)),
                                {rightTrimmed(old.category), storedCode(old.code)});
        },
        QString());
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

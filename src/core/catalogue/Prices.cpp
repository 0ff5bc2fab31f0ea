/*
 * Lists the prices of the account's resins, solvents, materials and paints, and writes a new price
 * to the rows of one code. Each statement is limited by the server's account filter. Resins and
 * solvents pass through ByCode, which merges rows of one code, while materials and paints keep one
 * entry per stored row. A list read that fails comes back without rows, so callers cannot tell it
 * from an account that has none; distinctPrices() and setPrice() return nothing instead.
 */
#include "Prices.h"

#include "base/Numeric.h"
#include "data/ServerLink.h"
#include "session/Session.h"
#include "tables/WorkingFormula.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace catalogue::prices {

namespace {

QString tableName(Table table) {
    switch (table) {
    case Table::Resin:
        return QStringLiteral("sys_resin");
    case Table::Solvent:
        return QStringLiteral("sys_secondary");
    case Table::Material:
        return QStringLiteral("prod");
    case Table::Paint:
        return QStringLiteral("prod1");
    }
    return {};
}

std::vector<PriceRow> rowsOf(const std::optional<ResultSet> &rs) {
    std::vector<PriceRow> out;
    if (!rs)
        return out;
    out.reserve(rs->size());
    for (int i = 0; i < rs->size(); ++i)
        out.push_back({rs->text(i, QStringLiteral("code")), rs->text(i, QStringLiteral("name")),
                       rs->number(i, QStringLiteral("price"))});
    return out;
}

// Rows grouped by code with the greatest name and price, the blank code left
// out, in code order. They are grouped here by the program's code rule, not
// by the server, whose collation may take "ab" and "AB" for one code.
class ByCode {
public:
    void add(const QString &code, const QString &name, double price) {
        const QString key = withoutTrailingBlanks(code);
        if (key.isEmpty())
            return;
        // Name and price are maximised separately, so a merged row need not match a stored one:
        // ("R1", "Alpha", 4) and ("R1 ", "Beta", 3) become ("R1", "Beta", 4). The row is built
        // from the key, so its code has lost its trailing blanks.
        auto [it, fresh] = rows_.try_emplace(key, PriceRow{key, name, price});
        if (!fresh) {
            it->second.name = std::max(it->second.name, name);
            it->second.price = std::max(it->second.price, price);
        }
    }
    std::vector<PriceRow> rows() const {
        std::vector<PriceRow> out;
        out.reserve(rows_.size());
        // The map iterates by QString order, which is case-sensitive: "AB" comes before "ab".
        // Lists sorted by the server follow its collation instead.
        for (const auto &[key, row] : rows_)
            out.push_back(row);
        return out;
    }

private:
    std::map<QString, PriceRow> rows_;
};

std::vector<PriceRow> grouped(const QString &table, ServerLink &server) {
    const auto rs = server.select(QStringLiteral("SELECT code, name, price FROM %1 WHERE %2")
                                      .arg(table, server.accountFilter()));
    ByCode byCode;
    for (int i = 0; rs && i < rs->size(); ++i)
        byCode.add(rs->text(i, QStringLiteral("code")), rs->text(i, QStringLiteral("name")),
                   rs->number(i, QStringLiteral("price")));
    return byCode.rows();
}

// The account's rows of `code` by the code rule, as a filter and its values.
SqlPart codeFilter(const ServerLink &server, const QString &code) {
    const SqlPart c = server.sameCode(QStringLiteral("code"), withoutTrailingBlanks(code));
    // The parameters are those of the code comparison alone; the account filter goes in as text
    // and brings no bound value.
    return {QStringLiteral("%1 AND %2").arg(c.sql, server.accountFilter()), c.params};
}

} // namespace

std::vector<PriceRow> readResins(ServerLink &server) {
    return grouped(tableName(Table::Resin), server);
}

std::vector<PriceRow> readSolvents(ServerLink &server) {
    return grouped(tableName(Table::Solvent), server);
}

std::vector<PriceRow> solventsOf(const std::vector<SeriesRow> &series) {
    ByCode byCode;
    for (const SeriesRow &s : series)
        byCode.add(s.code, s.name, s.price);
    return byCode.rows();
}

std::vector<std::vector<PriceRow>>
readMaterials(ServerLink &server, const std::vector<MaterialCategory> &categories, int slotCount) {
    // Categories beyond slotCount are dropped: seven categories with five slots give five lists.
    // slotCount must not be negative, because n becomes the size of the vector.
    const int n = std::min<int>(slotCount, static_cast<int>(categories.size()));
    std::vector<std::vector<PriceRow>> out(static_cast<size_t>(n));
    if (n == 0)
        return out;
    const auto rs = server.select(
        QStringLiteral("SELECT category, code, name, price FROM prod WHERE %1 ORDER BY code")
            .arg(server.accountFilter()));
    // A failed read still returns n lists, all empty, so a caller can index them by slot.
    if (!rs)
        return out;
    for (int i = 0; i < rs->size(); ++i) {
        const QString category = withoutTrailingBlanks(rs->text(i, QStringLiteral("category")));
        // One read serves all slots, and appending in read order keeps the server's code order
        // within each. The loop does not stop at a match, so a category entered in two slots fills
        // both.
        for (int k = 0; k < n; ++k) {
            if (category == withoutTrailingBlanks(categories[static_cast<size_t>(k)].category))
                out[static_cast<size_t>(k)].push_back({rs->text(i, QStringLiteral("code")),
                                                       rs->text(i, QStringLiteral("name")),
                                                       rs->number(i, QStringLiteral("price"))});
        }
    }
    return out;
}

std::vector<PriceRow> readPaints(ServerLink &server) {
    return rowsOf(
        server.select(QStringLiteral("SELECT code, name, price FROM prod1 WHERE %1 ORDER BY code")
                          .arg(server.accountFilter())));
}

std::optional<int> distinctPrices(ServerLink &server, Table table, const QString &code) {
    // More than one means the rows of the code disagree: prices 4, 4 and 5 give 2. A code without
    // rows gives 0, and NULL prices are not counted by count(DISTINCT).
    const SqlPart where = codeFilter(server, code);
    const auto rs =
        server.select(QStringLiteral("SELECT count(DISTINCT price) AS n FROM %1 WHERE %2")
                          .arg(tableName(table), where.sql),
                      where.params);
    if (!rs || rs->isEmpty())
        return std::nullopt;
    return static_cast<int>(rs->number(0, QStringLiteral("n")));
}

std::optional<long long> setPrice(ServerLink &server, Table table, const QString &code,
                                  double price, std::vector<SeriesRow> *tempSecondary) {
    // No column holds a number that is not finite.
    if (!std::isfinite(price))
        return std::nullopt;
    const QString key = withoutTrailingBlanks(code);
    const SqlPart where = codeFilter(server, key);
    // Parameters bind by position: the price comes first because its placeholder stands in SET,
    // ahead of those in WHERE.
    const ServerLink::Written w = server.write(
        QStringLiteral("UPDATE %1 SET price = ? WHERE %2").arg(tableName(table), where.sql),
        QVariantList{num::r4(price)} + where.params);
    if (!w.ok)
        return std::nullopt;
    long long rows = w.rows;
    if (!w.countKnown()) {
        // The server did not say how many rows it changed: the rows of the
        // code now hold the price if there are any, and a write the server
        // kept is never reported as lost.
        const auto rs = server.select(QStringLiteral("SELECT count(*) AS n FROM %1 WHERE %2")
                                          .arg(tableName(table), where.sql),
                                      where.params);
        if (!rs || rs->isEmpty())
            return std::nullopt;
        rows = static_cast<long long>(rs->number(0, QStringLiteral("n")));
    }
    // The rows in memory change only after the server has accepted the price for at least one row.
    // They take the same num::r4 value as the UPDATE, so both agree without another read. The
    // default null pointer skips this step.
    if (rows > 0 && table == Table::Solvent && tempSecondary) {
        for (SeriesRow &s : *tempSecondary) {
            if (tables::sameKey(s.code, key))
                s.price = num::r4(price);
        }
    }
    // Zero differs from nothing: the statement ran, but no row was counted for the code.
    return rows;
}

} // namespace catalogue::prices

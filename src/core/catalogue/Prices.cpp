#include "Prices.h"

#include "base/Numeric.h"
#include "data/ServerLink.h"
#include "session/Session.h"

#include <algorithm>
#include <map>

namespace prices {

namespace {

QString rightTrimmed(const QString &text) {
    return catalogue::withoutTrailingSpace(text);
}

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

// One row per code, greatest name and price, the blank code left out.
std::vector<PriceRow> grouped(const QString &table, ServerLink &server) {
    return rowsOf(server.select(
        QStringLiteral("SELECT rtrim(code) AS code, max(name) AS name, max(price) AS price "
                       "FROM %1 WHERE %2 AND rtrim(code) <> '' GROUP BY rtrim(code) "
                       "ORDER BY rtrim(code)")
            .arg(table, server.accountFilter())));
}

} // namespace

std::vector<PriceRow> readResins(ServerLink &server) {
    return grouped(tableName(Table::Resin), server);
}

std::vector<PriceRow> readSolvents(ServerLink &server) {
    return grouped(tableName(Table::Solvent), server);
}

std::vector<PriceRow> solventsOf(const std::vector<SeriesRow> &series) {
    std::map<QString, PriceRow> byCode;
    for (const SeriesRow &s : series) {
        const QString code = rightTrimmed(s.code);
        if (code.isEmpty())
            continue;
        auto [it, fresh] = byCode.try_emplace(code, PriceRow{code, s.name, s.price});
        if (!fresh) {
            it->second.name = std::max(it->second.name, s.name);
            it->second.price = std::max(it->second.price, s.price);
        }
    }
    std::vector<PriceRow> out;
    for (auto &[code, row] : byCode)
        out.push_back(row);
    return out;
}

std::vector<std::vector<PriceRow>>
readMaterials(ServerLink &server, const std::vector<MaterialCategory> &categories, int slotCount) {
    const int n = std::min<int>(slotCount, static_cast<int>(categories.size()));
    std::vector<std::vector<PriceRow>> out(static_cast<size_t>(n));
    if (n == 0)
        return out;
    const auto rs = server.select(
        QStringLiteral("SELECT category, code, name, price FROM prod WHERE %1 ORDER BY code")
            .arg(server.accountFilter()));
    if (!rs)
        return out;
    for (int i = 0; i < rs->size(); ++i) {
        const QString category = rightTrimmed(rs->text(i, QStringLiteral("category")));
        for (int k = 0; k < n; ++k) {
            if (category == rightTrimmed(categories[static_cast<size_t>(k)].category))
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
    const auto rs = server.select(
        QStringLiteral("SELECT count(DISTINCT price) AS n FROM %1 WHERE %2 AND rtrim(code) = ?")
            .arg(tableName(table), server.accountFilter()),
        {rightTrimmed(code)});
    if (!rs || rs->isEmpty())
        return std::nullopt;
    return static_cast<int>(rs->number(0, QStringLiteral("n")));
}

std::optional<long long> setPrice(ServerLink &server, Table table, const QString &code,
                                  double price, std::vector<SeriesRow> *tempSecondary) {
    const QString key = rightTrimmed(code);
    const ServerLink::Written w =
        server.write(QStringLiteral("UPDATE %1 SET price = ? WHERE %2 AND rtrim(code) = ?")
                         .arg(tableName(table), server.accountFilter()),
                     {num::r4(price), key});
    if (!w.ok)
        return std::nullopt;
    if (w.rows > 0 && table == Table::Solvent && tempSecondary) {
        for (SeriesRow &s : *tempSecondary) {
            if (rightTrimmed(s.code) == key)
                s.price = num::r4(price);
        }
    }
    return w.rows;
}

} // namespace prices

#pragma once

#include "CatalogueRows.h"

#include <QString>

#include <optional>
#include <vector>

class ServerLink;
struct SeriesRow;

// What the price setup forms list and write. A code's price is set on every
// row of the account that carries the code, compared exactly (letter case
// included) but for trailing blanks, whatever the server's collation.
namespace catalogue::prices {

enum class Table { Resin, Solvent, Material, Paint };

// One row of a price list (`temp01`, `temp02`, `temp31` ... `temp35`, `temp3`).
struct PriceRow {
    QString code;
    QString name;
    double price = 0;
};

// The account's resins, one row per code with its greatest name and price.
std::vector<PriceRow> readResins(ServerLink &server);
// The special solvents of `series` (the series table of the user's line), one
// row per code that is not blank, with the greatest name and price.
std::vector<PriceRow> solventsOf(const std::vector<SeriesRow> &series);
// The special solvents of every series of the account, grouped likewise.
std::vector<PriceRow> readSolvents(ServerLink &server);
// The account's raw materials of each category, at most `slotCount` categories,
// each in code order; a category is matched without trailing blanks.
std::vector<std::vector<PriceRow>> readMaterials(ServerLink &server,
                                                 const std::vector<MaterialCategory> &categories,
                                                 int slotCount = 5);
// Every paint of the account, in code order.
std::vector<PriceRow> readPaints(ServerLink &server);

// How many different prices the account's rows of `code` hold; nothing when
// the read failed.
std::optional<int> distinctPrices(ServerLink &server, Table table, const QString &code);

// Sets the price on every row of `code`; the number of rows changed, nothing
// when the statement failed or the price is not a finite number (nothing is
// sent then). A solvent's new price also goes into the rows of
// `tempSecondary` with that code.
std::optional<long long> setPrice(ServerLink &server, Table table, const QString &code,
                                  double price, std::vector<SeriesRow> *tempSecondary = nullptr);

} // namespace catalogue::prices

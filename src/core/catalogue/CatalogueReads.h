#pragma once

#include "CatalogueRows.h"

#include <QString>

#include <vector>

class QSqlDatabase;
class ServerLink;

// What the catalogue lists read, from the server (always scoped to the logged-in
// account, values bound) and from the local category table.
namespace catalogue {

// Widths of the category fields: a chosen category is compared with its
// trailing blanks up to this width.
inline constexpr int materialCategoryWidth = 15;
inline constexpr int paintCategoryWidth = 2;

// Every record of the local table `category` in an open local file, in record
// order. A file without the table gives none.
std::vector<MaterialCategory> readMaterialCategories(const QSqlDatabase &db);

// Every raw material of the account (`prod`), in code order. None when the
// read fails (the server link reports the failure).
std::vector<MaterialRow> readMaterials(ServerLink &server);

// A material category text as every match of categories compares it: the
// full text without its trailing blanks, letter case significant.
QString categoryKey(const QString &category);
// Whether a material of category `materialCategory` belongs to the chosen
// category (the lists and the loading of a formula match alike): the same
// key, however long the texts.
bool inMaterialCategory(const QString &materialCategory, const QString &chosen);
// The materials of the chosen category, in the order given.
std::vector<MaterialRow> materialsOfCategory(const std::vector<MaterialRow> &materials,
                                             const QString &chosen);

// The paint categories of the account (`paint_category`), in the order the
// server returns them.
std::vector<PaintCategory> readPaintCategories(ServerLink &server);

// The paints of the account whose category is `category` (`prod1`), in code
// order; the server's match is narrowed on the workstation to categories that
// begin with `category` at its width, letter case significant. A paint
// without `pahd` reads 0.
std::vector<PaintRow> readPaints(ServerLink &server, const QString &category);

} // namespace catalogue

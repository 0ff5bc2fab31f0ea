/*
 * Turns query results into row vectors for the catalogue lists: one read goes to a local database,
 * the others through the server link with the account filter in the WHERE clause. A failed read
 * gives an empty vector, so the result alone does not tell it from an empty table. Materials are
 * read whole and narrowed by category in memory, while paints are narrowed by the query and then
 * again row by row.
 */
#include "CatalogueReads.h"

#include "CatalogueFields.h"
#include "data/ServerLink.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

namespace catalogue {

namespace {

// A fixed-width text field as the working tables hold it: cut to the width,
// padded with blanks.
QString atWidth(const QString &text, int width) {
    return text.left(width).leftJustified(width, QLatin1Char(' '));
}

// Wider texts keep their tail: only padding is added.
QString paddedTo(const QString &text, int width) {
    return text.leftJustified(width, QLatin1Char(' '));
}

} // namespace

std::vector<MaterialCategory> readMaterialCategories(const QSqlDatabase &db) {
    std::vector<MaterialCategory> out;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT category, name FROM category ORDER BY rowid")))
        return out;
    while (q.next())
        out.push_back({q.value(0).toString(), q.value(1).toString()});
    return out;
}

std::vector<MaterialRow> readMaterials(ServerLink &server) {
    std::vector<MaterialRow> out;
    const auto rs = server.select(
        QStringLiteral("SELECT * FROM prod WHERE %1 ORDER BY code").arg(server.accountFilter()));
    if (!rs)
        return out;
    out.reserve(rs->size());
    for (int i = 0; i < rs->size(); ++i)
        out.push_back(readRow(materialFields(), *rs, i));
    return out;
}

QString categoryKey(const QString &category) {
    // Only blanks at the end are dropped: "RESIN  " and "RESIN" give one key, while "RESIN" and
    // "Resin" stay two.
    return withoutTrailingBlanks(category);
}

bool inMaterialCategory(const QString &materialCategory, const QString &chosen) {
    return categoryKey(materialCategory) == categoryKey(chosen);
}

std::vector<MaterialRow> materialsOfCategory(const std::vector<MaterialRow> &materials,
                                             const QString &chosen) {
    std::vector<MaterialRow> out;
    for (const MaterialRow &m : materials) {
        if (inMaterialCategory(m.category, chosen))
            out.push_back(m);
    }
    return out;
}

std::vector<PaintCategory> readPaintCategories(ServerLink &server) {
    std::vector<PaintCategory> out;
    const auto rs = server.select(
        QStringLiteral("SELECT * FROM paint_category WHERE %1").arg(server.accountFilter()));
    if (!rs)
        return out;
    for (int i = 0; i < rs->size(); ++i)
        out.push_back(
            {rs->text(i, QStringLiteral("category")), rs->text(i, QStringLiteral("name"))});
    return out;
}

std::vector<PaintRow> readPaints(ServerLink &server, const QString &category) {
    std::vector<PaintRow> out;
    // The prefix test below needs the full width: "A" becomes "A ", which a row of "AB" does not
    // begin with, while "ABC" is cut to "AB".
    const QString chosen = atWidth(category, paintCategoryWidth);
    const auto rs =
        server.select(QStringLiteral("SELECT * FROM prod1 WHERE %1 AND category = ? ORDER BY code")
                          .arg(server.accountFilter()),
                      {withoutTrailingBlanks(chosen)});
    if (!rs)
        return out;
    for (int i = 0; i < rs->size(); ++i) {
        const QString rowCategory = rs->text(i, QStringLiteral("category"));
        // The server's match may ignore letter case, depending on its collation; `startsWith` does
        // not, so a row "a" returned for "A" is dropped here. Padding the row lets a stored "A"
        // still match "A ".
        if (paddedTo(rowCategory, paintCategoryWidth).startsWith(chosen))
            out.push_back(readRow(paintFields(), *rs, i));
    }
    return out;
}

} // namespace catalogue

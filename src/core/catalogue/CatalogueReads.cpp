#include "CatalogueReads.h"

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

// Trailing blanks never count on the server (SQL Server ignores them, and a
// PostgreSQL `char` column drops them when compared with text).
QString rightTrimmed(const QString &text) {
    return withoutTrailingBlanks(text);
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
    for (int i = 0; i < rs->size(); ++i) {
        MaterialRow m;
        m.category = rs->text(i, QStringLiteral("category"));
        m.code = rs->text(i, QStringLiteral("code"));
        m.name = rs->text(i, QStringLiteral("name"));
        m.c = rs->number(i, QStringLiteral("c"));
        m.alsp = rs->number(i, QStringLiteral("alsp"));
        m.prsp = rs->number(i, QStringLiteral("prsp"));
        m.ma = rs->number(i, QStringLiteral("ma"));
        m.F = rs->number(i, QStringLiteral("f"));
        m.re = rs->number(i, QStringLiteral("re"));
        m.resc = rs->number(i, QStringLiteral("resc"));
        m.ohvalue = rs->number(i, QStringLiteral("ohvalue"));
        m.eew = rs->number(i, QStringLiteral("eew"));
        m.price = rs->number(i, QStringLiteral("price"));
        out.push_back(std::move(m));
    }
    return out;
}

QString categoryKey(const QString &category) {
    return rightTrimmed(category);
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
    const QString chosen = atWidth(category, paintCategoryWidth);
    const auto rs =
        server.select(QStringLiteral("SELECT * FROM prod1 WHERE %1 AND category = ? ORDER BY code")
                          .arg(server.accountFilter()),
                      {rightTrimmed(chosen)});
    if (!rs)
        return out;
    for (int i = 0; i < rs->size(); ++i) {
        const QString rowCategory = rs->text(i, QStringLiteral("category"));
        if (!paddedTo(rowCategory, paintCategoryWidth).startsWith(chosen))
            continue;
        PaintRow p;
        p.category = rowCategory;
        p.code = rs->text(i, QStringLiteral("code"));
        p.name = rs->text(i, QStringLiteral("name"));
        p.price = rs->number(i, QStringLiteral("price"));
        p.csp = rs->number(i, QStringLiteral("csp"));
        p.sisp = rs->number(i, QStringLiteral("sisp"));
        p.prsp = rs->number(i, QStringLiteral("prsp"));
        p.masp = rs->number(i, QStringLiteral("masp"));
        p.fsp = rs->number(i, QStringLiteral("fsp"));
        p.paResc = rs->number(i, QStringLiteral("pa_resc"));
        p.paOhvalue = rs->number(i, QStringLiteral("pa_ohvalue"));
        p.paEew = rs->number(i, QStringLiteral("pa_eew"));
        p.pahd = rs->number(i, QStringLiteral("pahd"));
        out.push_back(std::move(p));
    }
    return out;
}

} // namespace catalogue

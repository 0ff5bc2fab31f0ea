#include "FormulaLoader.h"

#include "base/ProductLine.h"
#include "catalogue/CatalogueFields.h"
#include "catalogue/CatalogueReads.h"
#include "data/LocalDb.h"
#include "data/LocalTables.h"
#include "session/Session.h"

#include <QHash>
#include <QSqlQuery>
#include <QStringList>

namespace formula {

namespace {

// Widths in characters to which texts are cut before they enter a row. A code of 20 characters
// keeps its first 16, and its entry row gets the same cut code, so the two can still be matched.
constexpr int codeWidth = 16;
constexpr int nameWidth = 40;
constexpr int categoryWidth = 15;

// The records of a local category table in record order, each with its slot.
std::vector<MaterialCategory> readCategories(const LocalTables &local, int sm) {
    // Both names are fixed here, so placing the table name in the statement text below carries no
    // outside input; SQL cannot bind a table name as a parameter.
    const QString table = sm == 1 ? QStringLiteral("category_solid") : QStringLiteral("category");
    std::vector<MaterialCategory> list;
    if (!local.exists(table))
        return list;
    // Declared before the query so that it is destroyed after it: the query must not outlive its
    // connection. A missing table, a failed open and a failed query all give an empty list, and
    // load then skips the raw materials without returning false for that reason.
    LocalDb db(local.filePath(table));
    if (!db.isOpen())
        return list;
    QSqlQuery q(db.database());
    if (!q.exec(QStringLiteral("SELECT category, name FROM %1 ORDER BY rowid").arg(table)))
        return list;
    while (q.next()) {
        MaterialCategory c;
        c.category = q.value(0).toString();
        c.name = q.value(1).toString();
        // Slots count from 1. Records A, B, A get 1, 2, 1 for Solid and 1, 2, 3 for Metallic,
        // since only Solid looks back for an earlier record of the same text.
        c.rrr = static_cast<int>(list.size()) + 1;
        // A Solid category listed twice keeps the slot of its first record.
        if (sm == 1) {
            for (const MaterialCategory &earlier : list) {
                if (earlier.category == c.category) {
                    c.rrr = earlier.rrr;
                    break;
                }
            }
        }
        list.push_back(std::move(c));
    }
    return list;
}

// `(VALUES (1, CAST(? AS type)), (2, ...)) AS v(slot, cat)`: the slots are
// numbers made here, the category texts are bound.
QString slotTable(int count, const QString &type) {
    // For a count of 2 the result is (VALUES (1, CAST(? AS type)), (2, CAST(? AS type))) AS
    // v(slot, cat). The caller must bind exactly one text for each slot, in slot order. A count of
    // 0 would give an empty VALUES list, which is no valid SQL, so load calls this only with
    // categories at hand.
    QStringList rows;
    for (int n = 1; n <= count; ++n)
        rows << QStringLiteral("(%1, CAST(? AS %2))").arg(n).arg(type);
    return QStringLiteral("(VALUES %1) AS v(slot, cat)").arg(rows.join(QStringLiteral(", ")));
}

// The numbers of result row `i` that loading takes, into `row`.
template <class Row>
void loadNumbers(const std::vector<catalogue::Field<Row>> &fields, const ResultSet &rs, int i,
                 catalogue::ValueColumn valueColumn, FormulaRow &row) {
    for (const catalogue::Field<Row> &f : fields) {
        if (f.loadsInto && catalogue::takenFor(f, valueColumn))
            row.*(f.loadsInto) = rs.number(i, f.column);
    }
}

} // namespace

bool takesEew(const QString &mno) {
    return productline::of(mno).materialsCarryEew();
}

bool load(Session &session, const LocalTables &local, const QString &mno, const QString &sno,
          int sm) {
    ServerLink &server = session.server;
    FormulaTables &t = session.entry;
    bool ok = true;

    // 1. Material categories of the finish.
    t.tempCategory = readCategories(local, sm);

    // 2. Paint categories, in the order the server returns them.
    t.temp1Category.clear();
    if (auto rs = server.select(QStringLiteral("SELECT category, name FROM paint_category WHERE %1")
                                    .arg(server.accountFilter()))) {
        for (int i = 0; i < rs->size(); ++i)
            t.temp1Category.push_back(
                {rs->text(i, QStringLiteral("category")), rs->text(i, QStringLiteral("name"))});
    } else {
        ok = false;
    }

    // 3. The series.
    const SeriesRow *series = nullptr;
    for (size_t i = 0; i < session.tempSecondary.size(); ++i) {
        if (tables::sameKey(session.tempSecondary[i].sno, sno)) {
            session.currentSeries = static_cast<int>(i);
            series = &session.tempSecondary[i];
            break;
        }
    }

    // 4. Fresh tables.
    t.temp00.clear();
    for (auto &e : t.temp01)
        e.clear();
    for (auto &e : t.temp101)
        e.clear();
    t.temp88.clear();
    std::vector<FormulaRow> &temp99 = session.temp99;
    temp99.clear();

    // 5. Resins in load order; line 21 keeps its main resins off the Resin page.
    const bool twoComponent = productline::of(mno).twoComponent;
    if (auto rs = server.select(
            QStringLiteral("SELECT code, name, cc1, price, resc, ohvalue, eew, hd, total "
                           "FROM sys_resin WHERE mno = ? AND sno = ? AND sm = ? AND %1 "
                           "ORDER BY idx")
                .arg(server.accountFilter()),
            {mno, sno, sm == 1 ? QStringLiteral("S") : QStringLiteral("M")})) {
        for (int i = 0; i < rs->size(); ++i) {
            FormulaRow row;
            row.code = rs->text(i, QStringLiteral("code")).left(codeWidth);
            row.name = rs->text(i, QStringLiteral("name")).left(nameWidth);
            row.category = rs->text(i, QStringLiteral("cc1")).left(categoryWidth);
            row.kind = RowKind::Resin;
            row.price = rs->number(i, QStringLiteral("price"));
            row.resc = rs->number(i, QStringLiteral("resc"));
            row.ohvalue = rs->number(i, QStringLiteral("ohvalue"));
            row.eew = rs->number(i, QStringLiteral("eew"));
            row.hd = rs->number(i, QStringLiteral("hd"));
            row.total = rs->number(i, QStringLiteral("total"));
            const QString role = row.category.toUpper();
            const bool hidden = twoComponent && (role.startsWith(QLatin1String("AR")) ||
                                                 role.startsWith(QLatin1String("KA")));
            if (!hidden)
                t.temp00.push_back({row.code, row.name, 0});
            temp99.push_back(std::move(row));
        }
    } else {
        ok = false;
    }

    // 6. The series' special solvent.
    if (series && !series->code.trimmed().isEmpty()) {
        FormulaRow row;
        row.code = series->code.left(codeWidth);
        row.name = series->name.left(nameWidth);
        row.category = QStringLiteral("W");
        row.kind = RowKind::Solvent;
        row.price = series->price;
        row.ohvalue = series->wohvalue;
        t.temp00.push_back({row.code, row.name, 0});
        temp99.push_back(std::move(row));
    }

    // 7. Raw materials, category by category in record order, by code within.
    // The account's materials are read once and matched to the categories
    // here, as the material lists match them: the full category text, letter
    // case significant, trailing blanks ignored, whatever the server's
    // collation, and no category text is bound (a Chinese one cannot be
    // narrowed on its way).
    // An EEW line takes the materials' EEW, every other line their OH value.
    const catalogue::ValueColumn valueColumn =
        takesEew(mno) ? catalogue::ValueColumn::Eew : catalogue::ValueColumn::OhValue;
    if (!t.tempCategory.empty()) {
        const auto rs = server.select(
            QStringLiteral("SELECT %1 FROM prod p WHERE %2 ORDER BY p.code")
                .arg(catalogue::columnList(catalogue::materialFields(), QStringLiteral("p.")),
                     server.accountFilter()));
        if (rs) {
            QHash<QString, std::vector<int>> byCategory;
            for (int i = 0; i < rs->size(); ++i)
                byCategory[catalogue::categoryKey(rs->text(i, QStringLiteral("category")))]
                    .push_back(i);
            for (size_t slot = 0; slot < t.tempCategory.size(); ++slot) {
                const int n = static_cast<int>(slot) + 1;
                const MaterialCategory &category = t.tempCategory[slot];
                const auto found = byCategory.constFind(catalogue::categoryKey(category.category));
                if (found == byCategory.constEnd())
                    continue;
                for (int i : *found) {
                    FormulaRow row;
                    row.code = rs->text(i, QStringLiteral("code")).left(codeWidth);
                    row.name = rs->text(i, QStringLiteral("name")).left(nameWidth);
                    // Only the working formula's copy is cut to its width.
                    row.category = category.category.left(categoryWidth);
                    row.kind = RowKind::Material;
                    loadNumbers(catalogue::materialFields(), *rs, i, valueColumn, row);
                    if (std::vector<EntryRow> *entries = t.materialSlot(n))
                        entries->push_back({row.code, row.name, 0});
                    temp99.push_back(std::move(row));
                }
            }
        } else {
            ok = false;
        }
    }

    // 8. Pastes, paint category by paint category; Solid takes none with
    // aluminium or pearl.
    if (!t.temp1Category.empty()) {
        QVariantList params;
        for (const PaintCategory &c : t.temp1Category)
            params << catalogue::withoutTrailingBlanks(c.category);
        const auto rs = server.select(
            QStringLiteral("SELECT v.slot, %1 FROM prod1 p JOIN %2 ON p.category = v.cat "
                           "WHERE %3%4 ORDER BY v.slot, p.code")
                .arg(catalogue::columnList(catalogue::paintFields(), QStringLiteral("p.")),
                     slotTable(static_cast<int>(t.temp1Category.size()), server.textType(2)),
                     server.accountFilter(),
                     sm == 1 ? QStringLiteral(" AND p.sisp = 0 AND p.prsp = 0") : QString()),
            params);
        if (rs) {
            for (int i = 0; i < rs->size(); ++i) {
                const int n = static_cast<int>(rs->number(i, QStringLiteral("slot")));
                if (n < 1 || n > static_cast<int>(t.temp1Category.size()))
                    continue;
                FormulaRow row;
                row.code = rs->text(i, QStringLiteral("code")).left(codeWidth);
                row.name = rs->text(i, QStringLiteral("name")).left(nameWidth);
                row.category =
                    tables::pasteCategory(t.temp1Category[static_cast<size_t>(n - 1)].category);
                row.kind = RowKind::Paste;
                // A NULL PAHD reads as 0.
                loadNumbers(catalogue::paintFields(), *rs, i, catalogue::ValueColumn::None, row);
                if (std::vector<EntryRow> *slot = t.paintSlot(n))
                    slot->push_back({row.code, row.name, 0});
                temp99.push_back(std::move(row));
            }
        } else {
            ok = false;
        }
    }
    return ok;
}

} // namespace formula

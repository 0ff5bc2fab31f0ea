#pragma once

#include <QHash>
#include <QString>

#include <vector>

// What a row of the working formula is. Loading sets it by where the row
// comes from: the series' resins, the series' own special solvent, a raw
// material of a chosen category, a paste of a chosen paint category. A raw
// material stays a raw material whatever its category text ("WHITE PIGMENT",
// "WAX", "PASTE THINNER").
enum class RowKind : unsigned char { Unset, Resin, Solvent, Material, Paste };

// One ingredient of the working formula `temp99`: a resin, the series' special
// solvent, a raw material or a paste, with its typed quantity and the
// calculation's outputs.
struct FormulaRow {
    QString code;     // text of 16; the key linking the entry tables to temp99
    QString name;     // text of 40
    double data = 0;  // typed quantity
    double ndata = 0; // quantity as the calculation used it
    // Resin role (AR, BS, CT, KA, KB, KC), "W" for the special solvent, "PA" +
    // the two-character paint category for a paste ("PAA ", "PAAP"), or the
    // material category text (cut to 15 characters).
    QString category;
    double c = 0;
    double alsp = 0;
    double F = 0;
    double ma = 0;
    double re = 0;
    double resc = 0;
    double output = 0;  // adjusted quantity
    double output2 = 0; // line 21: second adjusted quantity
    double p2 = 0;      // line 21: mixing ratio of the row
    QString rem;        // limit mark "*" or blank
    double price = 0;   // per kilogram
    double ohvalue = 0;
    double eew = 0; // 0 means none
    double csp = 0;
    double sisp = 0;
    double prsp = 0;
    double masp = 0;
    double fsp = 0;
    double paResc = 0; // pa_resc
    double hd = 0;
    double pahd = 0;
    double total = 0;
    double tmpoutput = 0;
    RowKind kind = RowKind::Unset; // set by loading; see tables::kindOf
};

// A row of an entry table (`temp00`, `temp01`..`temp05`, `temp101`..`temp105`,
// `temp88`): what one grid of the input screen shows.
struct EntryRow {
    QString code;
    QString name;
    double data = 0;
};

namespace tables {

// Codes, names and series codes compare exactly except for trailing blanks.
bool sameKey(const QString &a, const QString &b);
// The text a key compares by: without its trailing blanks.
QStringView keyText(const QString &s);

// The one classifier of working-formula rows: the kind loading gave the row.
// A row built without one (by hand, in a test) is taken by its category as
// loading makes it: a resin role (AR, BS, CT, KA, KB, KC, in any case), "W"
// alone for the special solvent, "PA" and a paint code of up to two
// characters for a paste, anything else a raw material.
RowKind kindOf(RowKind kind, const QString &category);
inline RowKind kindOf(const FormulaRow &row) {
    return kindOf(row.kind, row.category);
}
// A resin row whose role begins with `role` (line 21 ignores the case).
bool hasRole(RowKind kind, const QString &category, const QString &role,
             Qt::CaseSensitivity cs = Qt::CaseSensitive);
inline bool hasRole(const FormulaRow &row, const QString &role,
                    Qt::CaseSensitivity cs = Qt::CaseSensitive) {
    return hasRole(row.kind, row.category, role, cs);
}

// Categories compare as case-sensitive prefixes: "PAA " is not "PAAP".
inline bool inCategory(const FormulaRow &row, const QString &prefix) {
    return row.category.startsWith(prefix);
}

// The additive whose content a raw material's category counts: matting agent
// (`ma`), filler (`F`), aluminium paste (`alsp`) or pearl (`prsp`), by the
// category's prefix; None for every other category. The one place the
// calculations and the concentration screens tell them.
enum class MaterialAdditive : unsigned char { None, Matting, Filler, Aluminium, Pearl };
MaterialAdditive materialAdditive(const QString &category);

// The first row of `rows` with this code (the row that holds a typed
// quantity), or -1. Every lookup by code goes through here, or through a
// `CodeIndex` when one operation looks up many codes.
int firstRowWithCode(const std::vector<FormulaRow> &rows, const QString &code);

// The same for any table of rows with a `code`.
template <class Rows> int firstWithCode(const Rows &rows, const QString &code) {
    const QStringView key = keyText(code);
    for (size_t i = 0; i < rows.size(); ++i) {
        if (keyText(rows[i].code) == key)
            return static_cast<int>(i);
    }
    return -1;
}

// The rows of one table by code, built once for an operation that looks up
// many codes: `find` answers what `firstRowWithCode` answers (the same key
// rule, the first row of a code), without a scan per code. The table must not
// change while the index is used.
class CodeIndex {
public:
    template <class Rows> explicit CodeIndex(const Rows &rows) {
        first_.reserve(static_cast<qsizetype>(rows.size()));
        // Backwards, so the first row of a code is the one left.
        for (size_t i = rows.size(); i-- > 0;)
            first_.insert(keyText(rows[i].code), static_cast<int>(i));
    }
    int find(const QString &code) const { return first_.value(keyText(code), -1); }

private:
    // The views point into the rows' codes.
    QHash<QStringView, int> first_;
};

// "PA" followed by the paint category code padded to two characters.
QString pasteCategory(const QString &paintCategory);

} // namespace tables

/*
 * Decides what a row of the working formula is and which row a code points at. Code lookups and
 * key comparisons share one key that ignores trailing blanks, and every question about a row's
 * kind ends in the same classifier, so callers cannot disagree about either.
 */
#include "WorkingFormula.h"

namespace tables {

QStringView keyText(const QString &s) {
    // Only the space character is cut, and a text of nothing but blanks gives an empty key. The
    // result is a view into `s`, so it must not outlive that string.
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == QLatin1Char(' '))
        --n;
    return QStringView(s).left(n);
}

bool sameKey(const QString &a, const QString &b) {
    return keyText(a) == keyText(b);
}

int firstRowWithCode(const std::vector<FormulaRow> &rows, const QString &code) {
    return firstWithCode(rows, code);
}

RowKind kindOf(RowKind kind, const QString &category) {
    if (kind != RowKind::Unset)
        return kind;
    if (category == QLatin1String("W"))
        return RowKind::Solvent;
    // The length limit tells pastes from materials: "PAAP" has 4 characters and is a paste, "PASTE
    // THINNER" has 13 and falls through to Material.
    if (category.startsWith(QLatin1String("PA")) && category.size() <= 4)
        return RowKind::Paste;
    static const QLatin1String roles[] = {QLatin1String("AR"), QLatin1String("BS"),
                                          QLatin1String("CT"), QLatin1String("KA"),
                                          QLatin1String("KB"), QLatin1String("KC")};
    // Prefix match, so "ar1" is a resin too. A row loaded with its own kind has already returned
    // above and cannot be caught here by its text.
    for (const QLatin1String &role : roles)
        if (category.startsWith(role, Qt::CaseInsensitive))
            return RowKind::Resin;
    return RowKind::Material;
}

bool hasRole(RowKind kind, const QString &category, const QString &role, Qt::CaseSensitivity cs) {
    return kindOf(kind, category) == RowKind::Resin && category.startsWith(role, cs);
}

MaterialAdditive materialAdditive(const QString &category) {
    if (category.startsWith(QLatin1String("MATTING AGENT")))
        return MaterialAdditive::Matting;
    if (category.startsWith(QLatin1String("FILLER")))
        return MaterialAdditive::Filler;
    if (category.startsWith(QLatin1String("ALUMINUM PASTE")))
        return MaterialAdditive::Aluminium;
    if (category.startsWith(QLatin1String("PEARL")))
        return MaterialAdditive::Pearl;
    return MaterialAdditive::None;
}

QString pasteCategory(const QString &paintCategory) {
    // "A" gives "PAA ", "APX" gives "PAAP" and an empty category gives "PA" with two blanks, so
    // the result has 4 characters whatever the input.
    return QStringLiteral("PA") + paintCategory.left(2).leftJustified(2, QLatin1Char(' '));
}

} // namespace tables

/*
 * Holds the key comparison and category text used for formula rows.
 */
#include "WorkingFormula.h"

namespace formula {

QStringView keyText(const QString &s) {
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == QLatin1Char(' '))
        --n;
    // The view points into `s`, which must outlive it.
    return QStringView(s).left(n);
}

bool sameKey(const QString &a, const QString &b) {
    return keyText(a) == keyText(b);
}

int firstRowWithCode(const std::vector<FormulaRow> &rows, const QString &code) {
    return firstWithCode(rows, code);
}

QString pasteCategory(const QString &paintCategory) {
    // Longer codes are cut: "ABC" gives "PAAB".
    return QStringLiteral("PA") + paintCategory.left(2).leftJustified(2, QLatin1Char(' '));
}

} // namespace formula

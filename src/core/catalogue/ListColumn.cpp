/*
 * Formats a number for a grid cell: the infinite marker is decided first, then four fixed
 * decimals, then thousands commas for wide columns.
 */
#include "ListColumn.h"

#include "base/Numeric.h"

namespace catalogue {

namespace {

// "1234567.5000" -> "1,234,567.5000"; the sign stays in front.
QString groupThousands(const QString &text) {
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    const qsizetype end = point < 0 ? text.size() : point;
    const qsizetype start = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    QString out = text;
    // Going right to left keeps the lower positions valid after each insert; for "-123.0000" `i`
    // begins at 1, equal to `start`, so no comma follows the sign.
    for (qsizetype i = end - 3; i > start; i -= 3)
        out.insert(i, QLatin1Char(','));
    return out;
}

} // namespace

QString numberText(double value, CellFormat format, bool infiniteAtZero) {
    if (infiniteAtZero && num::equal(value, 0))
        return QStringLiteral("   INF");
    const QString text = num::fixed(value, 0, 4);
    switch (format) {
    case CellFormat::Wide:
        return groupThousands(text);
    case CellFormat::Short:
    case CellFormat::Full:
    case CellFormat::Text:
        break;
    }
    return text;
}

} // namespace catalogue

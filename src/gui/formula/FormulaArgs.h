#pragma once

#include <QString>
#include <QVariantList>

// What the formula screens are opened with. The registry hands a screen its
// values as a positional list; these structs are the one place that knows the
// order, so callers and screens use the names. An empty list reads as a
// default-constructed struct.

// `input1`, the formula picker `formula` and the series change `change`: a
// line, a series and a finish (1 Solid, 2 Metallic).
struct FormulaArgs {
    QString mno;
    QString sno;
    int sm = 0;

    static FormulaArgs fromList(const QVariantList &list);
    QVariantList toList() const;
    bool operator==(const FormulaArgs &) const = default;
};

// The report screen, `report` and `report21`: the line code, the batch option
// (1 or 2) and the product name.
struct ReportArgs {
    QString mno;
    int batch = 0;
    QString product;

    static ReportArgs fromList(const QVariantList &list);
    QVariantList toList() const;
    bool operator==(const ReportArgs &) const = default;
};

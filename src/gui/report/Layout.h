#pragma once

#include <QByteArray>
#include <QMarginsF>
#include <QSizeF>
#include <QString>

#include <optional>
#include <vector>

namespace report {

// One text of a band. `text` is a template: `{name}` is a row column or a
// session value, `{name|fmt}` formats it (n0..n7 fixed decimals, dz the short
// number text, t trimmed text), `{sum:name|fmt}` sums a column over the band's
// rows (the group in group bands, every row elsewhere), `{page}` and `{pages}`
// number the pages. A CR in a value is a line break.
struct Field {
    double x = 0; // mm from the left margin
    double y = 0; // mm from the band's top
    double w = 0; // mm; 0 reaches the right margin
    QString text;
    double size = 0; // points; 0 takes the layout's size
    bool bold = false;
    QString align;      // "left", "right", "center"
    QString when;       // shown only when this name holds a non-empty, non-zero value
    bool after = false; // `y` counts from the bottom of the band's previous text
};

struct Band {
    double height = 0; // least height in mm; grows with its texts
    bool ruleAbove = false;
    bool ruleBelow = false;
    std::vector<Field> fields;
    bool empty() const { return fields.empty() && height <= 0; }
};

// A banded layout: the title on the first page, the page header and footer on
// every page, a header and footer per group of rows (rows with the same value
// in `groupBy`, in their order), the detail band per row, the report footer
// after the last row.
struct Layout {
    QString name;
    QSizeF pageSize{210, 297}; // mm
    bool landscape = false;
    QMarginsF margins{15, 12, 15, 12};
    QString fontFamily = QStringLiteral("WenQuanYi Micro Hei");
    double fontSize = 9;
    QString groupBy;
    Band title, pageHeader, groupHeader, detail, groupFooter, reportFooter, pageFooter;

    // Reads a layout from its JSON text; nothing (and the reason) when it is
    // not a layout.
    static std::optional<Layout> fromJson(const QByteArray &json, QString *error = nullptr);
    // The layout of that name among the program's layouts.
    static std::optional<Layout> load(const QString &name, QString *error = nullptr);
    QByteArray toJson() const;
};

} // namespace report

#pragma once

#include <QByteArray>
#include <QMarginsF>
#include <QSizeF>
#include <QString>
#include <QStringList>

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
    // The layout of that name: the file `<name>.json` of the layouts folder
    // when there is one (a layout the designer saved), else the program's
    // built-in layout. Read anew at each call, so a saved layout is used by
    // the next report without a rebuild.
    static std::optional<Layout> load(const QString &name, QString *error = nullptr);
    // The program's own layout of that name, whatever the folder holds.
    static std::optional<Layout> builtIn(const QString &name, QString *error = nullptr);
    // The names of the built-in layouts.
    static QStringList builtInNames();
    // The layouts folder: `layouts` in the workstation folder (the folder the
    // program runs in, which also holds its local tables).
    static QString folder();
    // Writes a copy of every built-in layout into `<folder>/built-in`, for the
    // designer to open and start from; false (and the reason) when it cannot.
    static bool writeBuiltInCopies(QString *error = nullptr);
    QByteArray toJson() const;
};

} // namespace report

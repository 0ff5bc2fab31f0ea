#pragma once

#include "CatalogueRows.h"
#include "base/ProductLine.h"
#include "data/ResultSet.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The fields of the catalogue rows: for every server column of `prod`
// (MaterialRow) and `prod1` (PaintRow), the member that holds it, the box of
// the maintenance dialog that edits it, the writes that carry it and where
// loading a formula puts it. The list reads, the finds, the maintenance
// writes, the dialogs' boxes and the loading of a formula all walk these
// tables, so that a column is named in one place. The grid columns of the
// lists (ListColumn) show the members these tables fill.
namespace catalogue {

// Which column the material dialogs' OH/EEW box stands for, decided by the
// user's line: `ohvalue`, none (the box is left out) or `eew`.
using ValueColumn = productline::MaterialValue;

// Translation contexts of the dialogs' captions.
inline constexpr char materialDialogContext[] = "MaterialDialog";
inline constexpr char paintDialogContext[] = "PaintDialog";

// The box of a maintenance dialog that edits a field.
struct Box {
    enum class Kind { None, Text, Code, Number }; // Code: typed in upper case
    enum class Shown { Editable, Disabled, Hidden };
    Kind kind = Kind::None;
    const char *name = "";         // object name; the caption's is name + "_l"
    const char *caption = nullptr; // English, in the dialog's context; none: no text
    double limit = 0;              // texts: the most characters; numbers: the largest magnitude
    int row = 0;                   // place in the dialog's form, top to bottom
    Shown shown = Shown::Editable;
};

// How an add writes a field: bound like a change, as a 0 the statement
// writes itself, or not at all (the server's default stands).
enum class OnAdd { Bound, Zero, Omitted };

template <class Row> struct Field {
    QString column;               // as the server names it
    QString Row::*text = nullptr; // exactly one of `text` and `number` is set
    double Row::*number = nullptr;
    OnAdd onAdd = OnAdd::Bound;
    bool onChange = true; // whether a change writes it
    // A value column of some lines only (`ohvalue`, `eew`): the OH/EEW box
    // edits it and a change writes it only where the line's value column is
    // this one; an add writes 0 into it elsewhere. Loading a formula decides
    // by its own rule which of the two it takes.
    std::optional<ValueColumn> only;
    Box box;
    // Where loading a formula puts the number; none: loading leaves it.
    double FormulaRow::*loadsInto = nullptr;
};

// Server columns in the order the statements name them.
const std::vector<Field<MaterialRow>> &materialFields();
const std::vector<Field<PaintRow>> &paintFields();

// Whether `field` counts where the line's value column is `column`.
template <class Row> bool takenFor(const Field<Row> &field, ValueColumn column) {
    return !field.only || *field.only == column;
}

// A column as a statement names it: one with upper-case letters (`F`) is
// quoted, since the server keeps its case and would fold an unquoted name.
QString sqlName(const QString &column);

// The columns of `fields`, each behind `prefix` ("p."), comma-separated.
template <class Row>
QString columnList(const std::vector<Field<Row>> &fields, const QString &prefix = QString()) {
    QStringList names;
    for (const Field<Row> &f : fields)
        names << prefix + sqlName(f.column);
    return names.join(QStringLiteral(", "));
}

// Row `i` of `rs`, every field from its column (NULL reads as blank or 0).
template <class Row>
Row readRow(const std::vector<Field<Row>> &fields, const ResultSet &rs, int i) {
    Row row;
    for (const Field<Row> &f : fields) {
        if (f.text)
            row.*(f.text) = rs.text(i, f.column);
        else
            row.*(f.number) = rs.number(i, f.column);
    }
    return row;
}

} // namespace catalogue

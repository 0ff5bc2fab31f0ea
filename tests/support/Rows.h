#pragma once

// Rows of the working tables for tests, written with designated initialisers
// in the order the row declares its members, so that a fixture says which
// value is which and leaves everything else at the row's defaults:
//
//     formulaRow({.code = "R1", .data = 10, .category = "AR", .resc = 0.5})
//     printRow({.rtitle = "Adjusted formula", .n = 3, .code = "R1", .data = 10})
//
// A row given no name is named after its code ("R1 name"), so a test can
// tell a shown name from a shown code. Other rows (SeriesRow, MaterialRow,
// ...) are written the same way as the struct itself.
// The tests build with -Wno-missing-field-initializers: GCC 12 warns about
// every member without a default member initialiser that a designated
// initialiser leaves out.

#include "tables/ReportRows.h"
#include "tables/WorkingFormula.h"

#include <QString>

#include <utility>

// The name a row given none takes.
inline QString nameOfCode(const QString &code) {
    return code + QStringLiteral(" name");
}

// Any row with a code and a name: namedRow<line21::enq21::Row>({.code = "P", .ndata = 50}).
template <class Row> Row namedRow(Row r) {
    if (r.name.isNull())
        r.name = nameOfCode(r.code);
    return r;
}

inline FormulaRow formulaRow(FormulaRow r) {
    return namedRow(std::move(r));
}

inline PrintRow printRow(PrintRow r) {
    return namedRow(std::move(r));
}

#pragma once

#include "Coefficients.h"
#include "Program.h"
#include "tables/RunValues.h"
#include "tables/WorkingFormula.h"

#include <QString>
#include <QStringList>

#include <vector>

// Line 05's programs `c05_s` and `c05_m`: no special-solvent balance, four
// paste buckets and limits without deficit terms.
namespace calc::line05 {

// Procedures as called.
inline const QString solidProcedure = QStringLiteral("c05s");
inline const QString metallicProcedure = QStringLiteral("c05M");

// The coefficient columns of a finish (1 Solid, 2 Metallic).
QStringList requiredColumns(int sm);

// One run on the working formula, given the coefficient row. Writes `ndata`,
// `output` (Solid: not on the special-solvent rows) and `rem` of the rows and
// the results, `total` and `rname` of `run`; on a failure changes nothing but
// the nine results (0).
ProgramOutcome adjust(int sm, std::vector<FormulaRow> &rows, const Coefficients &k,
                      const BatchOptions &batch, RunValues &run, const QString &sno = QString());

} // namespace calc::line05

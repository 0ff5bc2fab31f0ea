#pragma once

#include "Coefficients.h"
#include "Program.h"
#include "tables/RunValues.h"
#include "tables/WorkingFormula.h"

#include <QString>
#include <QStringList>

#include <vector>

// Line 21's programs `c21_s` and `c21_m`: the balance of the two-component PU
// paint, then the special solvent lowered to a whole-number mixing ratio of
// paint and curing agent.
namespace calc::line21 {

inline const QString solidProcedure = QStringLiteral("c21s");
inline const QString metallicProcedure = QStringLiteral("c21m");

// What the programs take from the chosen series.
struct SeriesValues {
    double puhd = 0;   // paint : curing-agent ratio (h_puhd)
    double hdresc = 0; // resin factor of the curing agent
};

// The coefficient columns that enter the formulas of a finish (1 Solid, 2 Metallic).
QStringList requiredColumns(int sm);

// One run on the working formula. Writes `ndata`, `output` (not on the main
// resin rows), `output2`, `p2` and `rem` of the rows and the results, `total`,
// `puhd`, `puhdin`, `wpa`, the resin values and (Solid) `rname` of `run`. On
// a failure changes nothing but the nine results (0).
ProgramOutcome adjust(int sm, std::vector<FormulaRow> &rows, const Coefficients &k,
                      const BatchOptions &batch, const SeriesValues &series, RunValues &run,
                      const QString &sno = QString());

// The whole-number mixing ratio: `puhd` less the whole number of times the
// curing-agent amount total / puhd fits into the special-solvent total; 0 when
// that is not a finite number or too large to change by adding 100.
double mixingRatio(double puhd, double total, double wtotal);

} // namespace calc::line21

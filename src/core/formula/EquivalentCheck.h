#pragma once

#include "base/ProductLine.h"
#include "tables/WorkingFormula.h"

#include <QString>

#include <optional>
#include <vector>

class Session;
struct SeriesRow;

// The curing-agent equivalent check of an adjusted formula: what the formula
// demands of the series' curing agent against the series' nominal
// paint : curing-agent ratio: PU (OH value against NCO content) or EP (EEW
// against the curing agent's equivalent weight). Which line has which check,
// if any, is the line table's `check`.
namespace formula::equivalent {

using Kind = productline::Check;

// The check of a line (the line table's `check`).
Kind kindOf(const QString &mno);

// The series' curing agent, copied from the current series row.
struct CuringAgent {
    QString hCode;
    QString hName;
    double hdnco = 0; // NCO content (per cent)
    double puhd = 0;  // PU paint : curing agent
    double ephd = 0;  // EP paint : curing agent
    double hdew = 0;  // equivalent weight
    double er = 0;    // equivalent ratio
};

// The curing agent of the session's current series (all zero and blank
// without one). Every check takes its values from here just before it runs.
CuringAgent curingAgent(const Session &session);
// The curing agent of `series` (all zero and blank for none).
CuringAgent curingAgent(const SeriesRow *series);

struct Result {
    Kind kind = Kind::None;
    double total = 0; // sum of the adjusted amounts
    double hh = 0;
    double x = 0;
    // Signed deviation of the computed ratio from the series' ratio; empty
    // when a divisor is 0.
    std::optional<double> chk;
    QString ffvalue1, ffvalue2, ffvalue3;
    // What the report shows for `chk`: the number with four decimals, or why
    // it cannot be computed.
    QString chkText;
};

// PU check; `roundFractions` rounds each weight fraction to 4 decimals before
// it multiplies (line 07).
Result pu(const std::vector<FormulaRow> &rows, const CuringAgent &agent, bool roundFractions);
// EP check of lines 06 to 10; texts in the installed language.
Result ep(const std::vector<FormulaRow> &rows, const CuringAgent &agent);
// Line 03's EP check: rounded quotients, no rows without EEW, English texts.
Result ep03(const std::vector<FormulaRow> &rows, const CuringAgent &agent);
// The check of a line, or a result of kind None for lines without one.
Result check(const QString &mno, const std::vector<FormulaRow> &rows, const CuringAgent &agent);

} // namespace formula::equivalent

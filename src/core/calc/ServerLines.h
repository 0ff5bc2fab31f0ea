#pragma once

#include "Program.h"
#include "tables/RunValues.h"
#include "tables/WorkingFormula.h"

#include <QString>

#include <vector>

class ResultSet;

// Lines 01 to 03, balanced on the server: the line's procedure brings the
// account's row of `c2` up to date, and a copy program writes the server's
// amounts into the working formula.
namespace calc::serverlines {

// The server's results for a line, series and finish, as read from `c2`.
struct ServerResult {
    FormulaResults values;
    QString mark = QStringLiteral(" ");
};

// The columns of a `c2` row that a program takes (NULL read as 0 or a blank);
// the others stay 0.
ServerResult fromC2(const QString &program, const ResultSet &rs);

// The procedure of a line and finish ("c01s" ... "c03m"), and its copy
// program ("c01_s" ... "c03_m"); empty for other lines.
QString procedureFor(const QString &mno, int sm);
QString copyProgramFor(const QString &mno, int sm);

// Copy program: the server's amounts for the resin and special-solvent rows,
// the typed quantity for every other row, the server's mark on every row, all
// scaled to a Custom batch. Writes `ndata`, `output` and `rem` of the rows and
// the server's results, `total` and `rname` of `run` (the results only when
// something positive was typed and every value is a number).
ProgramOutcome copy(const QString &program, std::vector<FormulaRow> &rows,
                    const ServerResult &server, const BatchOptions &batch, RunValues &run);

} // namespace calc::serverlines

#pragma once

#include "Coefficients.h"
#include "Program.h"
#include "ProgramSteps.h"
#include "tables/RunValues.h"
#include "tables/WorkingFormula.h"

#include <QString>
#include <QStringList>

#include <vector>

// The Solid and Metallic programs of lines 04, 06, 07, 08, 09 and 10. They
// share one sequence of steps; a member differs from another only by the
// entries of its row in the member table.
namespace calc {

// The standard model balances a special-solvent deficit with the second resin,
// the third-resin model with the third resin.
enum class Model { Standard, ThirdResin };

// Which main-resin row names `rname`.
enum class NameRule {
    None,      // rname stays as the run set it
    TypedMain, // the last main-resin row with a quantity, during the scan
    EveryMain, // the last main-resin row, whatever its quantity
};

// A member's table entry: the procedure, roles, results and limit families of
// every program, and what a member of this family chooses besides. The third
// resin is named on third-resin members only.
struct FamilyMember : ProgramTable {
    Model model;
    // Names of the scalar coefficients.
    QString w1, n1, d1, cd1, a12, a32, a42;
    NameRule names;
    // Line 09 Metallic has a filler limit of its own.
    bool ownFillerLimit = false;
};

// Every member, Solid first, by line.
const std::vector<FamilyMember> &familyMembers();
// The member of a program name ("c04_s"), or nullptr.
const FamilyMember *familyMember(const QString &program);

// The coefficient columns that enter the member's formulas.
QStringList requiredColumns(const FamilyMember &member);

// One run of the member on the working formula, given its coefficient row.
// Writes `ndata`, `output` and `rem` of the rows and the results, `total` and
// `rname` of `run`; on a failure changes nothing but the nine results (0).
ProgramOutcome adjustFamily(const FamilyMember &member, std::vector<FormulaRow> &rows,
                            const Coefficients &k, const BatchOptions &batch, RunValues &run,
                            const QString &sno = QString());

} // namespace calc

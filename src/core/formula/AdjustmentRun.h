#pragma once

#include "calc/Program.h"
#include "tables/ReportRows.h"
#include "tables/RunValues.h"
#include "tables/WorkingFormula.h"

#include <QString>

#include <functional>
#include <vector>

class Session;

// The adjustment run `adjust_compute` of the input screen, as functions of the
// session: no screen, no message, no query of its own (the calculation
// program may query the server).
namespace formula {

// The screen's choices one run takes.
struct RunInput {
    QString mno;
    QString sno;
    int sm = 1;         // 1 Solid, 2 Metallic
    int autoOption = 1; // 1 Default, 2 Custom
    int unit = 1;       // 1..5
    double unitvalue = 0;
    QString formula; // product name
};

// The calculation program of a line and finish; production passes
// calc::programFor, tests a table of their own.
using ProgramLookup = std::function<Program(const QString &mno, int sm)>;

// Whether the line has a calculation program (every line of the line table).
bool hasProgram(const QString &mno);

// `wei`: the batch-size text of the reports. Line 21 writes "kg" right after
// a Default batch's total, the other lines put a blank between.
QString batchText(bool line21, int autoOption, int unit, double total, double unitvalue);
// `www`: the batch unit's name; kg for a Default batch.
QString batchUnit(int autoOption, int unit);
// `tranval`: 1 for a Default batch (whatever unit the hidden option holds),
// the unit's factor for a Custom one.
double priceFactor(int autoOption, int unit);

// Group titles of the report rows. Line 21's adjusted group names the row's
// mixing ratio on a second line (after a carriage return).
QString inputtedTitle(bool chinese);
QString adjustedTitle(bool chinese);
QString adjustedTitle21(bool chinese, double p);

// A report row of working-formula row `f` in group `n` at quantity `data`:
// the unit price in the batch unit (price factor `tranval`) and the amount
// taken from that rounded price.
PrintRow reportRow(const FormulaRow &f, int n, double data, double tranval);

// The report rows `Print`: group 1 the typed quantities, group 3 the adjusted
// ones (layout A: `output`; layout B, line 21: `output2` with the row's ratio).
// `adjusted` false leaves group 3 out (the run had nothing to adjust).
std::vector<PrintRow> reportRows(const std::vector<FormulaRow> &temp99, double tranval,
                                 bool layoutB, bool chinese, bool adjusted = true);

// The results scaled to the batch: R4(numerator x result / total), all 0 when
// total is 0. `limits` false copies sr and r unscaled (lines other than 21).
FormulaResults scaled(const FormulaResults &results, double numerator, double total, bool limits);

// The hand-over values of the screen's choices.
HandOver handOverFor(const RunInput &input);

// One run. When the program reports that it could not compute, the run stops
// there: the working formula, the report rows and the session values stay as
// they were, and the outcome carries the program's message. A program that
// went through with a note (a batch it could not scale) returns that note too.
ProgramOutcome adjustCompute(Session &session, const RunInput &input,
                             const ProgramLookup &programs = calc::programFor);

} // namespace formula

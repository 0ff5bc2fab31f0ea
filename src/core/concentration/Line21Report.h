#pragma once

#include "ConcentrationReport.h"
#include "Line21Pass.h"

#include "formula/ReportRows.h"
#include "formula/WorkingFormula.h"

#include <QString>

#include <vector>

class Session;

// Line 21's concentration report: the inputted formula (group 1), the
// adjusted one (3), the formula at the maximum limit (4) and at the desired
// concentration (5). Each of the last three carries the whole-number mixing
// ratio of PU paint to curing agent that its quantities give.
namespace concentration::line21 {

// "The minimum integer ratio of PU paint :PU curing agent =" and its Chinese
// text.
QString ratioLabel(bool chinese);
// A group title: the title, a carriage return, the ratio label, the ratio as
// a whole number and ":1".
QString ratioTitle(const QString &title, bool chinese, double ratio);

// One variant of the formula at main-resin amount x.
struct VariantAmounts {
    double second = 0;  // B: the second resin that delivers x
    double solvent = 0; // Wt: the special solvent before the trim
    double total = 0;   // Q: the paint with Wt
    double ratio = 0;   // n: 0 when it cannot be formed
    double trimmed = 0; // W2: the special solvent at the ratio, never negative
};
// `tmpoutput` receives the variant's quantities, row by row of `temp99`, held at 4
// decimals as the working column holds them.
VariantAmounts variantAt(const Pass &pass, const std::vector<FormulaRow> &temp99, double x,
                         std::vector<double> &tmpoutput);

struct Report {
    std::vector<PrintRow> rows; // titles kept in rtitle, ratio in p, temp99 row in source
    ReportValues values;        // total is the sum of temp_data's ndata
    double ppp1 = 0, ppp2 = 0, ppp3 = 0;
    // temp99's tmpoutput after the call: group 5 before the trim.
    std::vector<double> tmpoutput;
};

// Builds the report for main-resin amount `amount` (the desired
// concentration's A, negative allowed), with `limit` the batch-scaled limit
// pubsr / pubr for group 4.
Report buildReport(const Pass &pass, const std::vector<Line21Row> &tempData,
                   const std::vector<FormulaRow> &temp99, double limit, double amount,
                   const ReportTitles &titles, bool chinese);

// Puts the report into the session: `Print`, temp99's tmpoutput, st1 to st4,
// ppp1 to ppp3 and the batch values.
void applyReport(Session &session, const Report &report, const ReportTitles &titles);

// Concentration_CH21 for language 1, Concentration_EN21 otherwise.
QString layoutName(const Session &session);

} // namespace concentration::line21

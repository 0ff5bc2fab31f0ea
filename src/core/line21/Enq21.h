#pragma once

#include "tables/CheckValues.h"
#include "tables/WorkingFormula.h"

#include <QString>

#include <optional>
#include <vector>

// The NCO/OH equivalent check of a line-21 formula: how much of the series'
// PU curing agent one part of paint calls for, from the OH values of the
// paint's ingredients, the curing agent's NCO content and the series'
// equivalent ratio, and how far the formula's whole-number mixing ratio lies
// from the ratio the equivalents give.
//
// Three screens run it (the weight report, the equivalent balance screen and
// the concentration screen's equivalent-check window); each builds the rows
// and hands in the series' values and the mixing ratio current at the time.
namespace line21::enq21 {

// The OH equivalent weight is 56100 / OH value and the NCO one 4200 / NCO
// content: the check uses their ratio as this decimal (the double nearest to
// 4200 / 56100).
inline constexpr double ncoPerOh = 0.0748663101604278;

// The largest relative deviation of the mixing ratio at which a formula is in
// equivalent balance.
inline constexpr double balanceLimit = 0.01;

// One row of the working table `enq`.
struct Row {
    QString code;       // text of 16
    QString name;       // text of 40
    double ndata = 0;   // inputted quantity
    double output2 = 0; // quantity of the formula that is checked
    double ohvalue = 0; // 0 for an ingredient without OH groups
};

// The check's results, kept by the session after the screen that ran it.
using Result = Enq21Values;

// Runs the check over the rows of `enq`, in their order. `er` is the series'
// equivalent ratio, `hdnco` the curing agent's NCO content in per cent,
// `puhdin` the mixing ratio n of paint : curing agent = n : 1.
Result run(const std::vector<Row> &enq, double er, double hdnco, double puhdin);

// In equivalent balance: the deviation exists and is at most 0.01.
bool balanced(const Result &result);

// `enq` of the whole working formula: every row, in its order, with code,
// name, ndata, output2 and OH value copied (the weight report and the
// equivalent balance screen).
std::vector<Row> rowsOf(const std::vector<FormulaRow> &temp99);

// The rows a check report lists: those with an inputted or a checked quantity.
std::vector<Row> listed(const std::vector<Row> &enq);

} // namespace line21::enq21

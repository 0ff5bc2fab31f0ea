#pragma once

#include "line21/Enq21.h"
#include "tables/ReportRows.h"
#include "tables/RunValues.h"
#include "tables/WorkingFormula.h"

#include <array>
#include <vector>

// What the equivalent-check window of line 21's concentration screen works
// on: the original (adjusted), maximum-limit and desired variant of the
// formula, as the concentration report rows hold them (groups 3, 4 and 5 with
// the mixing ratios ppp1 to ppp3).
namespace line21 {

// The choices of the window, 1 original, 2 limit, 3 desired.
struct Choices {
    std::array<bool, 3> enabled{}; // a variant whose concentration is 0 cannot be checked
    int selected = 1;              // the first that can be, 1 when none can
    bool check = false;            // whether the check can run at all
};
Choices choicesFor(double original, double limit, double desired);

// The report group of a choice (3, 4, 5) and its mixing ratio (ppp1 to ppp3).
int groupOf(int choice);
double ratioOf(const RunValues &run, int choice);

// `enq` for a choice: one row per working-formula row but the main resin (AR,
// KA), in its order, with the typed quantity and OH value, and in output2 the
// row's quantity in the variant (0 when the variant does not hold it). Each
// report row fills the row it was made from, so an ingredient listed twice
// keeps both quantities; a report row without that link fills the first row
// with its code.
std::vector<line21::enq21::Row> enqFor(const std::vector<FormulaRow> &temp99,
                                       const std::vector<PrintRow> &print, int choice);

} // namespace line21

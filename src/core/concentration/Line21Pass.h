#pragma once

#include "Additive.h"
#include "Line21Row.h"
#include "Passes.h"

#include "formula/ReportRows.h"
#include "formula/RunValues.h"
#include "formula/WorkingFormula.h"

#include <optional>
#include <vector>

// The concentration calculation of line 21, the two-component PU line.
//
// Its adjusted formula holds no main resin of its own: the main resin is
// delivered through the second resin (BS, KB) at the ratio of the two resin
// rows' own `total` values, and the solids of the curing agent that goes with
// the paint enter every resin-solids sum. So the amounts shown are second-resin
// amounts, and a desired concentration is solved for the main-resin amount A
// first and then turned into second resin.
namespace concentration::line21 {

// `temp_data` of line 21: one row per `temp99` row, in its order.
std::vector<Line21Row> fillTempData(const std::vector<FormulaRow> &temp99, const RunValues &run);

struct PassInput {
    bool solid = true;
    const std::vector<FormulaRow> *temp99 = nullptr;
    const std::vector<Line21Row> *tempData = nullptr;
    const std::vector<PrintRow> *print = nullptr; // the adjustment's group 3 (Solid)
    double runPuhd = 0; // the ratio the adjustment left (the pastes' special solvent)
    // Of the chosen series: h_puhd and the curing agent's resin solids.
    double hPuhd = 0;
    double hdresc = 0;
};

// What the opening pass leaves for the desired values and the report.
struct Pass {
    bool solid = true;
    // The resin rows' own `total` values (artotal_def/bstotal_def or
    // katotal_def/kbtotal_def) and the second resin's `hd` (bshd, kbhd).
    double mainTotal = 0, secondTotal = 0, secondHd = 0;
    double bvalue = 0; // the second resin's output2
    double wpa = 0;    // special solvent of the pastes' own ratios, from output2
    double cnw = 0;    // pubnw, may be negative
    double limit = 0;  // sr / r of the first temp_data row, 0 when negative
    double puhd = 0;   // the series' h_puhd
    double hdresc = 0;
    double mainResc = 0, secondResc = 0;
    double main = 0, second = 0; // pubnar/pubnbs or pubnka/pubnkb
    Sums sums;
    double paPahd = 0; // curing agent of the pastes at their own ratios
    double paSum = 0;  // its resin solids
    double nw3 = 0;    // special solvent that enters the curing-agent share
    // The resin-solids sums of the adjusted formula and at the limit (4
    // decimals); nothing when puhd is 0.
    std::optional<double> ccc2, ddd2;
};

Pass process(const PassInput &in);

// The second-resin amount that delivers the main-resin amount x (solid_nbs,
// metallic_nkb): a negative x counts as 0; nothing is added while the main
// resin's total is 0.
double secondFor(const Pass &pass, double x);
// The special-solvent amount of the formula at main-resin amount x (solid_nw,
// metallic_nw).
double solventFor(const Pass &pass, double x);

// Whether a desired concentration can be turned into an amount at all: the
// sums and the ratio are defined and the curing-agent share of A is not 0. A
// panel that cannot shows 0 and neither prints nor checks.
bool solvable(const Pass &pass);
// Whether the amounts can also be printed and checked: the main resin can be
// delivered, its total is not 0. Without it the second resin stays at its base
// amount, and the report's special solvent of the main resin (which divides by
// that total) has no value.
bool deliverable(const Pass &pass);

// The boxes of a panel: a11, a12 (0 for a zero or missing sum), a21 the
// second resin's adjusted quantity and a22 the second resin at the limit.
PanelValues panelValues(const Pass &pass, Additive additive);

// The main-resin amount A for desired concentration n: 0 for n = 0, otherwise
// the 4-decimal solution, negative values included. Nothing when the pass is
// not solvable or the result is not a finite number.
std::optional<double> mainResinFor(const Pass &pass, Additive additive, double n);

// Whether a panel's Equivalent button stays usable after the opening: not
// when a11, a12 and the second resin's adjusted quantity are all 0, nor when
// the amounts are not deliverable.
bool equivalentUsable(const Pass &pass, const PanelValues &values);

} // namespace concentration::line21

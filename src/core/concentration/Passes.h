#pragma once

#include "Additive.h"
#include "ConcentrationRow.h"
#include "LineConfig.h"

#include "base/Numeric.h"
#include "tables/ReportRows.h"
#include "tables/RunValues.h"
#include "tables/WorkingFormula.h"

#include <optional>
#include <vector>

// The two passes of the concentration screens of lines 04 to 08 and 10.
//
// The first pass sums the adjusted formula by ingredient kind and forms the
// binders; the second turns a desired concentration into a main-resin amount.
// Both are pure: rows and values in, values out.
namespace concentration {

// `temp_data`: one row per `temp99` row, in its order, each carrying the
// batch-scaled results and the batch options.
std::vector<ConcentrationRow> fillTempData(const std::vector<FormulaRow> &temp99,
                                           const RunValues &run);

// One `temp_data` row of either row type: the `temp99` row `f` with the run's
// batch-scaled results and batch options, and `ndata` the quantity the line
// keeps there.
template <class Row> Row tempDataRow(const FormulaRow &f, const RunValues &run, double ndata) {
    Row r;
    r.nar = run.pub.nar;
    r.nbs = run.pub.nbs;
    r.nw = run.pub.nw;
    r.sr = run.pub.sr;
    r.nka = run.pub.nka;
    r.nkb = run.pub.nkb;
    r.nkc = run.pub.nkc;
    r.r = run.pub.r;
    r.autoOption = run.autoOption;
    r.unit = run.unit;
    r.unitvalue = run.unitvalue;
    r.code = f.code;
    r.proname = f.name;
    r.data = f.data;
    r.ndata = ndata;
    r.output = f.output;
    r.category = f.category;
    r.kind = f.kind;
    r.c = f.c;
    r.alsp = f.alsp;
    r.f = f.F;
    r.ma = f.ma;
    r.re = f.re;
    r.resc = f.resc;
    r.csp = f.csp;
    r.sisp = f.sisp;
    r.prsp = f.prsp;
    r.masp = f.masp;
    r.fsp = f.fsp;
    r.paResc = f.paResc;
    r.price = f.price;
    r.hd = f.hd;
    return r;
}

// What the first pass reads.
struct PassInput {
    bool solid = true;
    const std::vector<FormulaRow> *temp99 = nullptr;
    const std::vector<ConcentrationRow> *tempData = nullptr;
    const std::vector<PrintRow> *print = nullptr; // group 3 rows are read
    FormulaResults pub;                           // the batch-scaled results (pubnar ... pubr)
    int autoOption = 1;
    double unitvalue = 0;
    double total = 0;
    // Of the chosen series: the curing agent's resin-solids factor, the PU
    // ratio and the EP ratio.
    double hdresc = 0;
    double hPuhd = 0;
    double ephd = 0;
};

// Additive contents and quantities of the adjusted formula.
struct Sums {
    double c = 0, y = 0, p = 0, ma = 0, f = 0, al = 0, pr = 0;
    double pa = 0, paCsp = 0, paMasp = 0, paFsp = 0, paResc = 0, paSisp = 0, paPrsp = 0;
};

// Adds a paste row (category "PA...") at quantity q: its colour, matting,
// filler and resin-solids contents, and for Metallic its aluminium and pearl.
// Each product is rounded to 7 decimals. Works on any `temp_data` row type.
template <class Row> void addPaste(Sums &s, const Row &row, double q, bool solid) {
    s.pa += q;
    s.paCsp += num::r7(q * row.csp);
    s.paMasp += num::r7(q * row.masp);
    s.paFsp += num::r7(q * row.fsp);
    s.paResc += num::r7(q * row.paResc);
    if (!solid) {
        s.paPrsp += num::r7(q * row.prsp);
        s.paSisp += num::r7(q * row.sisp);
    }
}

// Adds a raw-material row (any row that is no resin, special solvent or
// paste; a third resin that no formula term names counts here) at quantity q:
// its content of the category's additive (tables::materialAdditive: matting
// agent, filler, for Metallic aluminium paste and pearl), its colour and resin
// solids, and q itself.
template <class Row> void addRawMaterial(Sums &s, const Row &row, double q, bool solid) {
    switch (tables::materialAdditive(row.category)) {
    case tables::MaterialAdditive::Matting:
        s.ma += num::r7(q * row.ma);
        break;
    case tables::MaterialAdditive::Filler:
        s.f += num::r7(q * row.f);
        break;
    case tables::MaterialAdditive::Aluminium:
        if (!solid)
            s.al += num::r7(q * row.alsp);
        break;
    case tables::MaterialAdditive::Pearl:
        if (!solid)
            s.pr += num::r7(q * row.prsp);
        break;
    case tables::MaterialAdditive::None:
        break;
    }
    s.c += num::r7(q * row.c);
    s.y += num::r7(q * row.resc);
    s.p += q;
}

// Calls f(row, q) for each row of the adjusted formula (group 3 of the report
// rows), in their order, with q its quantity and row the first `temp_data`
// row with its code. A report row whose code is not in `temp_data` is passed
// over.
template <class Row, class F>
void forEachAdjusted(const std::vector<PrintRow> &print, const std::vector<Row> &data, F f) {
    const tables::CodeIndex byCode(data);
    for (const PrintRow &pr : print) {
        if (pr.n != 3)
            continue;
        const int i = byCode.find(pr.code);
        if (i >= 0)
            f(data[static_cast<size_t>(i)], pr.data);
    }
}

// The calculation values the first pass leaves for the second.
struct FirstPass {
    bool solid = true;
    Variant variant = Variant::CuringAgent;
    double nw = 0;        // special solvent, never negative
    double limit = 0;     // sr / r in the batch scale
    double shownMain = 0; // a21: the main resin's adjusted amount (batch scale)
    double main = 0;      // nar / nka when the resin is in the adjusted formula
    double second = 0;    // nbs / nkb
    double third = 0;     // nct / nkc (line 07)
    double mainResc = 0, secondResc = 0, thirdResc = 0;
    double mainHd = 0; // line 07
    bool hasMainRow = false;
    Sums sums;
    // The binders; nothing when a curing-agent ratio they divide by is 0.
    std::optional<double> ccc2;
    std::optional<double> ddd2;
    bool limitKnown = true; // false for a Custom batch over a total of 0
};

FirstPass firstPass(Variant variant, SeriesRatio ratio, const PassInput &in);

// The boxes of one panel that the first pass fills.
struct PanelValues {
    double a11 = 0; // original concentration
    double a12 = 0; // maximum limit
    double a21 = 0; // main resin, adjusted formula
    double a22 = 0; // main resin at its limit
};

PanelValues panelValues(const FirstPass &pass, Additive additive);

// A panel's additive content X1 + X2 (raw materials plus pastes).
double additiveContent(const Sums &sums, Additive additive);

// Whether a desired concentration can be turned into an amount at all: the
// binders exist and are not 0, the formula has a main resin, the limit is
// known and every coefficient of the finish came back.
bool solvable(const FirstPass &pass, const std::vector<std::optional<double>> &k);

// The main-resin amount for a desired concentration `t` by the line's
// formula, without the exact-match rule. Nothing when it cannot be computed.
std::optional<double> amountFor(const FirstPass &pass, const std::vector<double> &k,
                                Additive additive, double t);

// The second pass for one panel: 0 for a desired 0, the formula otherwise,
// then the exact matches (original gives a21, then limit gives a22). Nothing
// when the panel cannot be solved, which the screen shows as 0 with Report
// disabled.
std::optional<double> desiredAmount(const FirstPass &pass,
                                    const std::vector<std::optional<double>> &k, Additive additive,
                                    double t, const PanelValues &boxes);

// A desired value at most at the panel's limit. A value or limit that is not
// a finite number is never within it.
bool withinLimit(double t, double limit);

// Whether a panel's Report button is enabled: a desired value above 0 and
// within the limit, with an amount computed for it.
bool reportAllowed(double t, const std::optional<double> &amount, const PanelValues &boxes);

} // namespace concentration

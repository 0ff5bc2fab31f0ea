#pragma once

#include "formula/WorkingFormula.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

// The volume flow of a line-21 formula: the adjusted formula split into the
// PU paint side (every ingredient with its OH value) and the series' PU curing
// agent (with its NCO content), the weight ratio x of the two by equivalents,
// the volume ratio that two specific gravities make of it, and the thinner
// that brings the mixture to a new volume ratio.
//
// Every value of one run of the flow lives in a `Flow`, which the screens of
// the flow hand down to each other; nothing of it is session-wide.
namespace volume {

// 4200 / 56100: the NCO equivalent weight per OH equivalent weight.
inline constexpr double ncoPerOh = 0.0748663101604278;
// 1 / 33 (1700 / 56100): an OH value as OH per cent.
inline constexpr double ohPercentFactor = 0.030303030303030304;

// The largest relative deviation at which a new volume ratio is verified.
inline constexpr double accuracyLimit = 0.01;

// A row of `vm_print` and `vm_newprint`.
struct VmRow {
    QString savename; // the product name
    int mode = 0;     // 1 paint side, 2 curing side
    QString proname;  // the side's name (blank on a thinner row)
    QString desc;     // the ingredient's name
    double quantity = 0;
    double ohvalue = 0; // paint rows
    double oh = 0;
    double ohew = 0;
    double nco = 0; // curing rows
    double ncoew = 0;
    double tquantity = 0; // the side's totals
    double tohvalue = 0;
    double toh = 0;
    double tohew = 0;
    double tnco = 0;
    double tncoew = 0;
    QString p1; // formula text of the equivalence
    QString p2; // paint name : curing agent name
    double x = 0;
    bool infsw = false; // OH value or NCO content 0, or a thinner row
    bool initsw1 = false;
    bool initsw2 = false;
    int appmode = 0; // 1 on a suggested-thinner row
};

// What a side's total equivalent weight is (`ccc1`, `ccc2`).
enum class TotalState { Number = 1, None = 2, Infinite = 3 };

// The totals of one side of the formula: the mean OH value (or NCO per cent)
// weighted by quantity, and its equivalent weight. `value` is empty when the
// side's quantities sum to 0; `equivalent` is empty then and when `value` is
// 0 (infinite).
struct SideTotals {
    double quantity = 0;
    std::optional<double> value;
    std::optional<double> equivalent;
    TotalState state() const;
};

// OH per cent and OH equivalent weight of an OH value (0 for OH value 0).
double ohPercent(double ohvalue);
double ohEquivalent(double ohvalue);
// NCO equivalent weight of an NCO content in per cent (0 for 0).
double ncoEquivalent(double nco);

// The series' curing agent as the flow takes it.
struct CuringSide {
    QString name;   // h_name
    double nco = 0; // h_hdnco, per cent
};

// One run of the flow, from the Volume Ratio button to the end of the chain
// of screens.
struct Flow {
    QString product; // the product name shown on the reports ("PU paint" when blank)
    std::vector<VmRow> vmPrint;
    std::vector<VmRow> vmNewprint;
    SideTotals paint;  // of `temp1`
    SideTotals curing; // of `temp2`
    double publicTohvalue = 0;
    double publicTnco = 0;
    int ccc1 = 1;
    int ccc2 = 1;
    bool returnexit = false;
    double vmX = 0;
    double aa = 0, bb = 0, cc = 0;
    std::array<QString, 10> pstr; // pstr[1] .. pstr[9]
    QString chkok;
    // The specific gravities: paint, curing agent, paint-side thinner,
    // curing-side thinner (public_p, public_h, public_s, public_ha).
    double p = 0, h = 0, s = 0, ha = 0;
};

// The Volume Ratio button: the paint side from the working formula's own rows
// with an adjusted quantity (their names and OH values as the calculation
// used them), the curing side of quantity T / `puhdin` (0 when `puhdin` is 0),
// their totals and `vm_print`. Resets the specific gravities and `returnexit`;
// then runs `perprocess` and `original(0, 0, 0, er)`.
Flow start(const std::vector<FormulaRow> &temp99, const CuringSide &curing, double puhdin,
           const QString &product, double er);

// `perprocess(er)`: `vm_newprint` anew from `vm_print`, with the totals of
// each side, the equivalence text `p1`, the names `p2` and the weight ratio x.
void perprocess(Flow &flow, double er);

// `original(p1qty, p, h, er)`: `vm_x` from `vm_newprint`, the volumes `aa` and
// `bb`, the ratio `cc` and the texts pstr2 to pstr5 and pstr7 to pstr9.
void original(Flow &flow, double p1qty, double p, double h, double er);

// 1 / x as the texts write it: "INF" when x is 0.
QString inverseText(double x);

// Which specific gravity Next refuses first (0 P, 1 H, 2 S, 3 Ha): one of 0
// or below; nothing when all four can be used.
std::optional<int> missingGravity(double p, double h, double s, double ha);
// The message for a refused box, in the installed language.
QString missingGravityText(int box);
// The specific-gravity screen's explanation of the weight ratio.
QString explanation(double vmX);

// What the volume ratio and thinner screen works with from its opening on.
struct Mixing {
    double er = 0, p = 0, h = 0, s = 0, ha = 0;
    double qp = 0;       // p1qty: the paint side's quantity
    double qh = 0;       // p2qty: the curing side's quantity
    double original = 0; // O, the original volume ratio shown
};

// The opening of the thinner screen: `perprocess`, Qp and Qh, `vm_x`, `aa`,
// `bb`, `cc` (without texts).
Mixing openMixing(Flow &flow, double er, double p, double h, double s, double ha);

// The suggested thinner for a new volume ratio: on the paint side when the
// new ratio is above the original one, on the curing side when it is not
// above it. Nothing when the new ratio is 0 or below, when the original ratio
// is 0, or when the figures would make it negative.
std::optional<double> suggestedThinner(const Mixing &m, double newRatio);

// Whether Exit on the thinner screen ends the flow (`returnexit`): it does,
// except when the original ratio is 0 while a new ratio is typed; then the
// user goes back to the specific gravities.
bool exitEndsFlow(const Mixing &m, double newRatio);

// The first Report: `vm_newprint` without thinner rows, `original`, a blank
// verdict and the titles. Texts in the installed language.
void firstReport(Flow &flow, const Mixing &m);
// The second Report: `vm_newprint` with the suggested thinner row, the new
// totals and ratios, the texts and the verdict.
void secondReport(Flow &flow, const Mixing &m, double newRatio);

// Whether a new ratio and the ratio the thinner gives agree: the new ratio is
// above 0 and deviates from it by at most 1 per cent.
bool verified(double newRatio, double cc);

} // namespace volume

/*
 * Computes additive concentrations for the lines that share this calculation, and solves them
 * backwards for a main-resin amount. firstPass condenses the formula into sums, resin amounts and
 * two resin-solids totals, one as adjusted and one at the limit. panelValues divides an additive's
 * content by those totals, while desiredAmount starts from a wanted concentration and uses the
 * coefficients to find the resin. The boxes from panelValues are fed back into desiredAmount and
 * reportAllowed, so they must come from the same pass and additive.
 */
#include "Passes.h"

#include "base/Numeric.h"

#include <algorithm>
#include <cmath>

namespace concentration {

namespace {

// A resin row of this role, for rows of either table.
template <typename Row> bool isRole(const Row &row, const char *role) {
    return tables::hasRole(row.kind, row.category, QLatin1String(role));
}

// X1 (raw materials) and X2 (pastes) of a panel.
double rawPart(const Sums &s, Additive a) {
    // There is no default label; the return after the switch covers a value outside the
    // enumeration.
    switch (a) {
    case Additive::Colour:
        return s.c;
    case Additive::Matting:
        return s.ma;
    case Additive::Filler:
        return s.f;
    case Additive::Aluminium:
        return s.al;
    case Additive::Pearl:
        return s.pr;
    case Additive::AluminiumPearl:
        return s.al + s.pr;
    }
    return 0;
}

double pastePart(const Sums &s, Additive a) {
    switch (a) {
    case Additive::Colour:
        return s.paCsp;
    case Additive::Matting:
        return s.paMasp;
    case Additive::Filler:
        return s.paFsp;
    case Additive::Aluminium:
        return s.paSisp;
    case Additive::Pearl:
        return s.paPrsp;
    case Additive::AluminiumPearl:
        return s.paSisp + s.paPrsp;
    }
    return 0;
}

// R4(x / d), or 0 when the divisor is missing or 0.
double concentrationOf(double x, const std::optional<double> &d) {
    // The quotient is also replaced by 0 when it is not finite, so a panel box never shows
    // infinity or NaN.
    if (!d || *d == 0)
        return 0;
    const double v = num::r4(x / *d);
    return std::isfinite(v) ? v : 0;
}

} // namespace

std::vector<ConcentrationRow> fillTempData(const std::vector<FormulaRow> &temp99,
                                           const RunValues &run) {
    std::vector<ConcentrationRow> out;
    out.reserve(temp99.size());
    for (const FormulaRow &f : temp99)
        out.push_back(tempDataRow<ConcentrationRow>(f, run, f.ndata));
    return out;
}

// Reads three views of the formula: temp99 for the resin factors, tempData for the solvent and
// limit, and the print rows for what was actually adjusted. The totals stay empty when a needed
// ratio is 0, which later shows as 0 in the boxes and makes solvable refuse.
FirstPass firstPass(Variant variant, SeriesRatio ratio, const PassInput &in) {
    FirstPass fp;
    fp.solid = in.solid;
    fp.variant = variant;
    const bool solid = in.solid;
    const char *mainRole = solid ? "AR" : "KA";
    const char *secondRole = solid ? "BS" : "KB";
    const char *thirdRole = solid ? "CT" : "KC";
    const std::vector<ConcentrationRow> &data = *in.tempData;

    // Special solvent and limit, from the first row; a Custom batch scales the
    // limit, which the adjustment run hands on unscaled.
    if (!data.empty()) {
        const ConcentrationRow &first = data.front();
        // Negative solvent and limit count as 0, but shownMain is kept as it is, sign included.
        fp.nw = std::max(0.0, first.nw);
        fp.limit = std::max(0.0, solid ? first.sr : first.r);
        fp.shownMain = solid ? first.nar : first.nka;
    }
    if (in.autoOption != 1) {
        if (in.total == 0) {
            fp.limit = 0;
            fp.limitKnown = false;
        } else {
            // With a limit of 50, a unitvalue of 200 and a total of 1000, the scaled limit is 10.
            // A total of 0 cannot be scaled, so limitKnown is cleared and solvable turns the pass
            // down.
            fp.limit = num::r4(fp.limit * in.unitvalue / in.total);
        }
    }

    // Resin factors from the working formula, so a resin absent from the
    // adjusted formula still has its factor for the binder at the limit.
    bool seenMain = false, seenSecond = false, seenThird = false;
    // The first row of each role wins; later rows of the same role are ignored here.
    for (const FormulaRow &row : *in.temp99) {
        if (!seenMain && isRole(row, mainRole)) {
            seenMain = true;
            fp.mainResc = row.resc;
            fp.mainHd = row.hd;
        }
        if (!seenSecond && isRole(row, secondRole)) {
            seenSecond = true;
            fp.secondResc = row.resc;
        }
        if (variant == Variant::ThirdResin && !seenThird && isRole(row, thirdRole)) {
            seenThird = true;
            fp.thirdResc = row.resc;
        }
    }
    fp.hasMainRow = seenMain;

    // The adjusted formula, row by row of the report's group 3.
    Sums &s = fp.sums;
    const FormulaResults &pub = in.pub;
    forEachAdjusted(*in.print, data, [&](const ConcentrationRow &row, double q) {
        const QString &cat = row.category;
        const RowKind kind = tables::kindOf(row.kind, cat);
        // Resin roles are tested before the row kinds, so resins enter through A, B and B3 and not
        // through the helper sums. Their amounts come from the adjustment's results instead of q
        // and are assigned, not added, so a repeated role is not counted twice.
        if (isRole(row, mainRole)) {
            fp.mainResc = row.resc;
            fp.main = solid ? pub.nar : pub.nka;
            if (variant == Variant::ThirdResin)
                fp.mainHd = row.hd;
        } else if (isRole(row, secondRole)) {
            fp.secondResc = row.resc;
            fp.second = solid ? pub.nbs : pub.nkb;
        } else if (variant == Variant::ThirdResin && isRole(row, thirdRole)) {
            fp.thirdResc = row.resc;
            fp.third = solid ? pub.nct : pub.nkc;
        } else if (variant == Variant::ResinOnly && !solid && isRole(row, "KC")) {
            // Line 05 leaves the third Metallic resin out of every sum.
        } else if (kind == RowKind::Solvent) {
            // The special solvent enters through nw.
        } else if (kind == RowKind::Paste) {
            addPaste(s, row, q, solid);
        } else {
            addRawMaterial(s, row, q, solid);
        }
    });

    const double A = fp.main, B = fp.second, B3 = fp.third, L = fp.limit;
    const double ra = fp.mainResc, rb = fp.secondResc, rc = fp.thirdResc;
    // In each variant ddd2 is ccc2 with the main resin A replaced by the limit L, everything else
    // unchanged. A change to one formula therefore has to be made in the other, and in amountFor,
    // which inverts it.
    switch (variant) {
    case Variant::CuringAgent: {
        const double H = ratio == SeriesRatio::Pu ? in.hPuhd : in.ephd;
        if (H == 0)
            break;
        const double hr = in.hdresc;
        // The paint part divided by H is its curing agent, and hr turns that into solids: 80 of
        // paint at H = 4 and hr = 0.5 adds 10. The pastes' share s.pa is handled the same way.
        fp.ccc2 = num::r7(s.y + A * ra + B * rb + ((A + B + fp.nw + s.p) / H) * hr + s.paResc +
                          (s.pa / H) * hr);
        fp.ddd2 = num::r7(s.y + B * rb + ((B + fp.nw + s.p) / H) * hr + L * ra + (L / H) * hr +
                          s.paResc + (s.pa / H) * hr);
        break;
    }
    case Variant::ResinOnly:
        fp.ccc2 = num::r7(s.y + A * ra + B * rb + s.paResc);
        fp.ddd2 = num::r7(s.y + B * rb + L * ra + s.paResc);
        break;
    case Variant::ThirdResin: {
        // The pastes bring curing agent at the series' ratio, everything else at
        // the main resin's own.
        // Without pastes the series' ratio plays no part, so a series without
        // one still has its concentrations.
        const double hd = fp.mainHd, hp = ratio == SeriesRatio::Pu ? in.hPuhd : in.ephd;
        const double hr = in.hdresc;
        if (hd == 0 || (hp == 0 && s.pa != 0))
            break;
        const double pastes = s.pa == 0 ? 0.0 : (s.pa / hp) * hr;
        fp.ccc2 = num::r7(s.y + A * ra + B * rb + B3 * rc + ((A + B + B3 + fp.nw + s.p) / hd) * hr +
                          s.paResc + pastes);
        fp.ddd2 = num::r7(B3 * rc + s.y + B * rb + ((B + fp.nw + s.p + B3) / hd) * hr + L * ra +
                          (L / hd) * hr + s.paResc + pastes);
        break;
    }
    }
    return fp;
}

double additiveContent(const Sums &sums, Additive additive) {
    return rawPart(sums, additive) + pastePart(sums, additive);
}

// For a content of 12, a ccc2 of 60 gives a11 = 0.2 and a ddd2 of 48 gives a12 = 0.25. a21 is the
// main resin from the first temp data row, not the amount the sums were built with.
PanelValues panelValues(const FirstPass &pass, Additive additive) {
    const double x = rawPart(pass.sums, additive) + pastePart(pass.sums, additive);
    PanelValues v;
    v.a11 = concentrationOf(x, pass.ccc2);
    v.a12 = concentrationOf(x, pass.ddd2);
    v.a21 = pass.shownMain;
    v.a22 = pass.limit;
    return v;
}

// Passing this check guarantees that both totals are finite and not 0 and that every coefficient
// has a value, which is what lets desiredAmount dereference them. An empty coefficient list is
// refused too.
bool solvable(const FirstPass &pass, const std::vector<std::optional<double>> &k) {
    if (!pass.ccc2 || !pass.ddd2 || *pass.ccc2 == 0 || *pass.ddd2 == 0)
        return false;
    if (!std::isfinite(*pass.ccc2) || !std::isfinite(*pass.ddd2))
        return false;
    if (!pass.hasMainRow || !pass.limitKnown)
        return false;
    for (const auto &v : k)
        if (!v || !std::isfinite(*v))
            return false;
    return !k.empty();
}

// Content divided by t is the resin-solids total the wanted concentration needs; taking off all
// contributions other than the main resin leaves A. On a ResinOnly line with content 12, t = 0.2,
// k = {2, 1}, s.y = 10, B = 5 and no paste solids, that is 120 - 20 - 5 = 95.
std::optional<double> amountFor(const FirstPass &pass, const std::vector<double> &k,
                                Additive additive, double t) {
    // Leaves before the divisions by t below.
    if (t == 0)
        return 0.0;
    const Sums &s = pass.sums;
    const double B = pass.second;
    double r = 0;
    switch (pass.variant) {
    case Variant::CuringAgent:
    case Variant::ThirdResin: {
        const size_t need = pass.variant == Variant::CuringAgent ? 3 : 5;
        if (k.size() < need)
            return std::nullopt;
        double additiveTerm;
        // Equal in exact arithmetic to the other branch, but the terms are divided and added one
        // by one; regrouping them can shift the last bits and so, rarely, the rounded fourth
        // decimal.
        if (additive == Additive::AluminiumPearl)
            additiveTerm = k[0] * (s.al / t) + k[0] * (s.pr / t) + k[0] * (s.paSisp / t) +
                           k[0] * (s.paPrsp / t);
        else
            additiveTerm = k[0] * (rawPart(s, additive) / t) + k[0] * (pastePart(s, additive) / t);
        // CuringAgent uses k[2] for both the solvent part and the pastes, since one ratio covers
        // the whole binder. ThirdResin needs a separate k[4], because its pastes follow the
        // series' ratio.
        if (pass.variant == Variant::CuringAgent)
            r = additiveTerm - k[0] * s.y - k[1] * B - k[2] * (pass.nw + s.p) - k[0] * s.paResc -
                k[2] * s.pa;
        else
            r = additiveTerm - k[0] * s.y - k[1] * B - k[2] * pass.third - k[3] * (pass.nw + s.p) -
                k[0] * s.paResc - k[4] * s.pa;
        break;
    }
    case Variant::ResinOnly: {
        if (k.size() < 2)
            return std::nullopt;
        const double x = additive == Additive::AluminiumPearl
                             ? s.al + s.paSisp + s.pr + s.paPrsp
                             : rawPart(s, additive) + pastePart(s, additive);
        r = k[0] * (x / t) - k[0] * s.y - k[1] * B - k[0] * s.paResc;
        break;
    }
    }
    if (!std::isfinite(r))
        return std::nullopt;
    // Checked again after rounding, so no non-finite amount gets out. Negative amounts are passed
    // on.
    const double rounded = num::r4(r);
    if (!std::isfinite(rounded))
        return std::nullopt;
    return rounded;
}

std::optional<double> desiredAmount(const FirstPass &pass,
                                    const std::vector<std::optional<double>> &k, Additive additive,
                                    double t, const PanelValues &boxes) {
    if (!solvable(pass, k))
        return std::nullopt;
    if (num::equal(t, 0))
        return 0.0;
    std::vector<double> values;
    for (const auto &v : k)
        values.push_back(*v);
    std::optional<double> r = amountFor(pass, values, additive, t);
    if (!r)
        return std::nullopt;
    // A concentration equal to a box returns the amount shown beside it, because solving from a
    // 4-decimal figure drifts: content 10 over a total of 30 shows 0.3333, and 10 / 0.3333 leads
    // back to 30.003. When both boxes match, the limit's amount wins, as it is tested last.
    if (num::equal(t, boxes.a11))
        r = boxes.a21;
    if (num::equal(t, boxes.a12))
        r = boxes.a22;
    return r;
}

// A concentration exactly at the limit passes; a non-finite value on either side does not.
bool withinLimit(double t, double limit) {
    if (!std::isfinite(t) || !std::isfinite(limit))
        return false;
    return num::compare(t, limit) <= 0;
}

// A concentration of 0 is refused although desiredAmount answers it with 0. The sign of the amount
// is not tested, and with a12 at 0 no positive concentration gets through.
bool reportAllowed(double t, const std::optional<double> &amount, const PanelValues &boxes) {
    return amount && std::isfinite(*amount) && std::isfinite(t) && !num::equal(t, 0) &&
           withinLimit(t, boxes.a12);
}

} // namespace concentration

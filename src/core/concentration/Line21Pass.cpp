#include "Line21Pass.h"

#include "calc/ProgramSteps.h"
#include "frame/Numeric.h"

#include <algorithm>
#include <cmath>

namespace concentration::line21 {

namespace {

// Line 21's resin roles are recognised in any letter case.
template <typename Row> bool role(const Row &row, const char *prefix) {
    return formula::hasRole(row.kind, row.category, QLatin1String(prefix), Qt::CaseInsensitive);
}

double finiteOr0(double v) {
    return std::isfinite(v) ? v : 0;
}

} // namespace

std::vector<Line21Row> fillTempData(const std::vector<FormulaRow> &temp99, const RunValues &run) {
    std::vector<Line21Row> out;
    out.reserve(temp99.size());
    for (const FormulaRow &f : temp99) {
        Line21Row r = tempDataRow<Line21Row>(f, run, f.output2);
        r.pahd = f.pahd;
        out.push_back(r);
    }
    return out;
}

// temp99 and tempData must be set. print is read for Solid only.
Pass process(const PassInput &in) {
    Pass ps;
    const bool solid = in.solid;
    ps.solid = solid;
    const char *mainRole = solid ? "AR" : "KA";
    const char *secondRole = solid ? "BS" : "KB";
    const std::vector<Line21Row> &data = *in.tempData;

    // The resin rows' own totals and factors, the second resin's adjusted
    // quantity and the special solvent that the pastes' own ratios call for.
    for (const FormulaRow &row : *in.temp99) {
        // The values are assigned, not summed, so the last row of a role counts.
        if (role(row, mainRole)) {
            ps.mainTotal = row.total;
            ps.mainResc = row.resc;
        } else if (role(row, secondRole)) {
            ps.secondHd = row.hd;
            ps.secondTotal = row.total;
            ps.secondResc = row.resc;
            ps.bvalue = row.output2;
        } else if (formula::kindOf(row) == RowKind::Paste && row.pahd != 0) {
            // With runPuhd 60, a paste of pahd 50 and quantity 10 adds (60 - 50) / 50 * 10 = 2. A
            // pahd above runPuhd gives a negative share, and zero is excluded because it is the
            // divisor.
            calc::addProduct(ps.wpa, ((in.runPuhd - row.pahd) / row.pahd) * row.output2);
        }
    }
    if (!data.empty()) {
        // The batch values are repeated on every row, so the first is enough. A negative limit
        // counts as 0.
        const Line21Row &first = data.front();
        ps.cnw = first.nw;
        ps.limit = std::max(0.0, solid ? first.sr : first.r);
        ps.main = solid ? first.nar : first.nka;
        ps.second = solid ? first.nbs : first.nkb;
    }
    ps.puhd = in.hPuhd;
    // Must be set before the rows are summed, because add uses it for paSum.
    ps.hdresc = in.hdresc;

    // Solid sums the adjusted formula of the report rows, Metallic every
    // temp_data row at its quantity in the batch.
    Sums &s = ps.sums;
    const auto add = [&](const Line21Row &row, double q) {
        const RowKind kind = formula::kindOf(row.kind, row.category);
        // The resins are left out here because they enter the sums below with their own terms;
        // adding them would count them twice.
        if (role(row, mainRole) || role(row, secondRole) || kind == RowKind::Solvent)
            return; // the special solvent enters through nw3
        if (kind == RowKind::Paste) {
            addPaste(s, row, q, solid);
            if (row.pahd != 0) {
                calc::addProduct(ps.paPahd, row.ndata / row.pahd);
                calc::addProduct(ps.paSum, row.ndata / row.pahd * ps.hdresc);
            }
            return;
        }
        addRawMaterial(s, row, q, solid);
    };
    if (solid) {
        forEachAdjusted(*in.print, data, add);
    } else {
        for (const Line21Row &row : data)
            add(row, row.ndata);
    }

    // A negative cnw is held at -wpa, so that it takes away no more than the pastes call for. With
    // wpa 5, a cnw of -2 stays -2, but -6 becomes -5.
    ps.nw3 = (ps.cnw >= 0 || ps.cnw + ps.wpa >= 0) ? ps.cnw : -ps.wpa;

    if (ps.puhd != 0) {
        const double pu = ps.puhd, hr = ps.hdresc, L = ps.limit;
        const double A = ps.main, B = ps.second;
        // cc and dd are the same sum, with the main resin at its present amount A in cc and at the
        // limit L in dd; the second resin stays at B in both. A result that is not finite leaves
        // its optional empty, and solvable() then refuses the pass.
        const double cc = num::r4(
            calc::decimalSum({s.y, A * ps.mainResc, B * ps.secondResc,
                              ((A + B + ps.nw3 + s.p) / pu) * hr, s.paResc, ps.paPahd * hr}));
        const double dd =
            num::r4(calc::decimalSum({s.y, B * ps.secondResc, ((B + ps.nw3 + s.p) / pu) * hr,
                                      L * ps.mainResc, (L / pu) * hr, s.paResc, ps.paPahd * hr}));
        if (std::isfinite(cc))
            ps.ccc2 = cc;
        if (std::isfinite(dd))
            ps.ddd2 = dd;
    }
    return ps;
}

double secondFor(const Pass &pass, double x) {
    if (x < 0)
        x = 0;
    if (pass.mainTotal == 0)
        return pass.second;
    // The second resin grows in the ratio of the two totals, on top of its base. With base 20,
    // totals 30 and 60 and x = 100, the result is 20 + 100 * 30 / 60 = 70.
    return num::r4(pass.second + finiteOr0(num::r4(x * (pass.secondTotal / pass.mainTotal))));
}

double solventFor(const Pass &pass, double x) {
    if (x < 0)
        x = 0;
    double wab = 0;
    if (pass.secondHd != 0 && pass.mainTotal != 0)
        wab = finiteOr0(
            num::r4(x * (pass.secondTotal * ((pass.puhd - pass.secondHd) / pass.secondHd) /
                         pass.mainTotal)));
    // Matches the case in process() where nw3 is -wpa: the two cancel, and only the second resin's
    // share remains.
    if (pass.cnw < 0 && pass.cnw + pass.wpa < 0)
        return wab;
    return pass.cnw + pass.wpa + wab;
}

bool solvable(const Pass &pass) {
    if (!pass.ccc2 || !pass.ddd2 || pass.puhd == 0)
        return false;
    // This is what one unit of main resin adds to the sum. At zero, no amount could change the
    // concentration, and mainResinFor() would divide by zero.
    const double share = pass.mainResc + pass.hdresc / pass.puhd;
    return std::isfinite(share) && share != 0;
}

bool deliverable(const Pass &pass) {
    // secondFor() scales by the main resin's total, so without it a solved amount cannot be turned
    // into second resin.
    return solvable(pass) && pass.mainTotal != 0;
}

PanelValues panelValues(const Pass &pass, Additive additive) {
    const double x = additiveContent(pass.sums, additive);
    const auto of = [x](const std::optional<double> &d) {
        // An absent or zero sum shows as 0 instead of an infinite concentration.
        if (!d || *d == 0)
            return 0.0;
        return finiteOr0(num::r4(x / *d));
    };
    PanelValues v;
    v.a11 = of(pass.ccc2);
    v.a12 = of(pass.ddd2);
    v.a21 = pass.bvalue;
    v.a22 = secondFor(pass, pass.limit);
    return v;
}

std::optional<double> mainResinFor(const Pass &pass, Additive additive, double n) {
    if (!solvable(pass))
        return std::nullopt;
    // Zero means no desired value; it returns 0 here because n is a divisor below.
    if (n == 0)
        return 0.0;
    const Sums &s = pass.sums;
    const double pu = pass.puhd, hr = pass.hdresc;
    const double base =
        calc::decimalSum({s.y, pass.second * pass.secondResc,
                          ((pass.second + pass.nw3 + s.p) / pu) * hr, s.paResc, pass.paSum});
    // Solves content = n * (base + a * share) for a, where base is the sum without main resin.
    // With content 27, n = 0.25, base 54 and share 0.54, a = (27 - 13.5) / 0.135 = 100. The result
    // is negative when n cannot be reached even without main resin, and it is returned as it is.
    const double a =
        num::r4((additiveContent(s, additive) - n * base) / (n * (pass.mainResc + hr / pu)));
    if (!std::isfinite(a))
        return std::nullopt;
    return a;
}

bool equivalentUsable(const Pass &pass, const PanelValues &values) {
    if (!deliverable(pass))
        return false;
    return !(values.a11 == 0 && values.a12 == 0 && pass.bvalue == 0);
}

} // namespace concentration::line21

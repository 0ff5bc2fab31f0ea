#include "Line21Report.h"

#include "calc/Line21.h"
#include "formula/AdjustmentRun.h"
#include "frame/Numeric.h"
#include "frame/Session.h"

#include <cmath>

namespace concentration::line21 {

namespace {

// Accepts the second resin of either finish, so callers need not know whether the pass is Solid or
// Metallic.
bool isSecond(const FormulaRow &row) {
    return formula::hasRole(row, QStringLiteral("BS"), Qt::CaseInsensitive) ||
           formula::hasRole(row, QStringLiteral("KB"), Qt::CaseInsensitive);
}

bool isSolvent(const FormulaRow &row) {
    return formula::kindOf(row) == RowKind::Solvent;
}

} // namespace

QString ratioLabel(bool chinese) {
    return chinese ? QStringLiteral("最小整数比值  PU色漆:PU硬化剂=")
                   : QStringLiteral("The minimum integer ratio of PU paint :PU curing agent =");
}

// trimmed() drops any padding from the 15-wide number, so a ratio of 4 ends the title with "=4:1".
QString ratioTitle(const QString &title, bool chinese, double ratio) {
    return title + QChar(13) + ratioLabel(chinese) + num::fixed(ratio, 15, 0).trimmed() +
           QStringLiteral(":1");
}

// Only the second resin and the special solvent depend on x; the other rows keep their adjusted
// output2.
VariantAmounts variantAt(const Pass &pass, const std::vector<FormulaRow> &temp99, double x,
                         std::vector<double> &tmpoutput) {
    VariantAmounts v;
    v.second = secondFor(pass, x);
    v.solvent = solventFor(pass, x);
    // The working column holds 4 decimals: the paint total Q sums the rounded
    // quantities, while the ratio and the trim below take Wt as it came.
    tmpoutput.assign(temp99.size(), 0);
    for (size_t i = 0; i < temp99.size(); ++i) {
        const FormulaRow &f = temp99[i];
        tmpoutput[i] = num::r4(isSecond(f) ? v.second : isSolvent(f) ? v.solvent : f.output2);
        v.total += tmpoutput[i];
    }
    v.total = num::decimal(v.total);
    // A paint of nothing, or a series without a ratio, has no mixing ratio and
    // no trimmed solvent.
    if (pass.puhd == 0 || v.total == 0)
        return v;
    // h is the curing agent that goes with the paint total. Whatever paint n * h has room for
    // beyond the non-solvent part becomes W2: with puhd 4.5, a total of 90 and 12 of solvent, h is
    // 20, and a ratio of 4 gives 80 - 78 = 2.
    const double h = v.total / pass.puhd;
    v.ratio = calc::line21::mixingRatio(pass.puhd, v.total, v.solvent);
    const double w2 = num::r4(v.ratio * h - (v.total - v.solvent));
    // A negative or non-finite result means there is no room for solvent at this ratio, so the row
    // gets 0.
    v.trimmed = std::isfinite(w2) && w2 > 0 ? w2 : 0;
    return v;
}

Report buildReport(const Pass &pass, const std::vector<Line21Row> &tempData,
                   const std::vector<FormulaRow> &temp99, double limit, double amount,
                   const ReportTitles &titles, bool chinese) {
    Report rep;
    ReportValues &v = rep.values;
    const Batch batch = batchOf(tempData);
    v.total = num::decimal(batch.total);
    v.autoOption = batch.autoOption;
    v.publicsm = pass.solid ? QStringLiteral("Solid") : QStringLiteral("Metallic");
    v.www = formula::batchUnit(v.autoOption, batch.unit);
    v.wei = formula::batchText(true, v.autoOption, batch.unit, v.total, batch.unitvalue);
    v.tranval = formula::priceFactor(v.autoOption, batch.unit);

    // Both the title and the ratio are stored on each row, and source keeps the temp99 index, so a
    // printed row can be traced back although empty rows are skipped.
    const auto add = [&](size_t i, int n, const QString &title, double data, double ratio) {
        PrintRow p = formula::reportRow(temp99[i], n, data, v.tranval);
        p.rtitle = title;
        p.p = ratio;
        p.source = static_cast<int>(i);
        rep.rows.push_back(p);
    };
    for (size_t i = 0; i < temp99.size(); ++i)
        if (temp99[i].data != 0)
            add(i, 1, titles.st1, temp99[i].data, 0);
    // The adjusted formula's ratio; a formula with nothing adjusted has none.
    for (size_t i = 0; i < temp99.size(); ++i) {
        const FormulaRow &f = temp99[i];
        // A row that was inputted but adjusted down to 0 still appears in group 3; it is dropped
        // only when both quantities are 0.
        if (f.data == 0 && f.output2 == 0)
            continue;
        add(i, 3, ratioTitle(titles.st2, chinese, f.p2), f.output2, f.p2);
        // Overwritten by each kept row, so ppp1 ends up as the p2 of the last one and stays 0 when
        // none is kept.
        rep.ppp1 = f.p2;
    }
    // Group 5 has to come last: variantAt resets tmpoutput each time, and the session receives
    // what the final call left there.
    for (int group : {4, 5}) {
        const VariantAmounts va =
            variantAt(pass, temp99, group == 4 ? limit : amount, rep.tmpoutput);
        const QString title = ratioTitle(group == 4 ? titles.st3 : titles.st4, chinese, va.ratio);
        for (size_t i = 0; i < temp99.size(); ++i) {
            const FormulaRow &f = temp99[i];
            // The test looks at the rounded quantity before the trim, so a solvent row trimmed to
            // 0 is still listed when its untrimmed amount was not 0.
            if (f.data == 0 && rep.tmpoutput[i] == 0)
                continue;
            const double q = isSecond(f) ? va.second : isSolvent(f) ? va.trimmed : f.output2;
            add(i, group, title, q, va.ratio);
        }
        (group == 4 ? rep.ppp2 : rep.ppp3) = va.ratio;
    }
    return rep;
}

void applyReport(Session &session, const Report &report, const ReportTitles &titles) {
    applyRowsAndValues(session, report.rows, report.values, titles);
    // Bounded by both sizes, because the report may have been built from a formula of another
    // length; surplus session rows keep their old value.
    for (size_t i = 0; i < session.temp99.size() && i < report.tmpoutput.size(); ++i)
        session.temp99[i].tmpoutput = report.tmpoutput[i];
    RunValues &run = session.run;
    run.ppp1 = report.ppp1;
    run.ppp2 = report.ppp2;
    run.ppp3 = report.ppp3;
}

QString layoutName(const Session &session) {
    return session.chinese() ? QStringLiteral("Concentration_CH21")
                             : QStringLiteral("Concentration_EN21");
}

} // namespace concentration::line21

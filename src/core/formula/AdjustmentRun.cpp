#include "AdjustmentRun.h"

#include "UnitTable.h"
#include "base/Numeric.h"
#include "base/ProductLine.h"
#include "calc/ProgramSteps.h"
#include "session/Session.h"

#include <cmath>

namespace formula {

bool hasProgram(const QString &mno) {
    return productline::of(mno).calculation != productline::Calculation::None;
}

QString batchUnit(int autoOption, int unit) {
    return autoOption == 2 ? formula::units::name(unit) : QStringLiteral("kg");
}

double priceFactor(int autoOption, int unit) {
    return autoOption == 2 ? formula::units::factor(unit) : 1;
}

QString batchText(bool line21, int autoOption, int unit, double total, double unitvalue) {
    if (autoOption == 2)
        return num::fixed(unitvalue, 12, 4).trimmed() + QLatin1Char(' ') +
               formula::units::name(unit);
    return num::fixed(total, 12, 4).trimmed() +
           (line21 ? QStringLiteral("kg") : QStringLiteral(" kg"));
}

QString inputtedTitle(bool chinese) {
    return chinese ? QStringLiteral("请核对您所输入的配方") : QStringLiteral("Inputted formula");
}

QString adjustedTitle(bool chinese) {
    return chinese ? QStringLiteral("请调配系统修正后配方") : QStringLiteral("Adjusted formula");
}

QString adjustedTitle21(bool chinese, double p) {
    const QString ratio = num::fixed(p, 15, 0).trimmed();
    const QChar cr(13);
    if (chinese)
        return adjustedTitle(true) + cr + QStringLiteral("最小整数比值  PU色漆:PU硬化剂=") + ratio +
               QStringLiteral(":1");
    return adjustedTitle(false) + cr +
           QStringLiteral("The minimum integer ratio of PU paint :PU curing agent=") + ratio +
           QStringLiteral(":1");
}

// Leaves `rtitle` and `p` to the caller, since they depend on the group and the layout.
PrintRow reportRow(const FormulaRow &f, int n, double data, double tranval) {
    PrintRow r;
    r.n = n;
    r.code = f.code;
    r.name = f.name;
    r.data = data;
    r.rem = f.rem;
    // The amount is taken from the stored, rounded unit price.
    r.price = num::r4(f.price * tranval);
    // With price 1.23456, factor 1 and quantity 10, the stored price is 1.2346 and the amount
    // 12.346; the unrounded price would give 12.3456, which does not match the printed price.
    r.amount = num::r4(r.price * r.data);
    return r;
}

// Two passes over the same rows keep the whole of group 1 ahead of group 3.
std::vector<PrintRow> reportRows(const std::vector<FormulaRow> &temp99, double tranval,
                                 bool layoutB, bool chinese, bool adjusted) {
    std::vector<PrintRow> rows;
    for (const FormulaRow &f : temp99) {
        if (f.data == 0)
            continue;
        PrintRow r = reportRow(f, 1, f.data, tranval);
        r.rtitle = inputtedTitle(chinese);
        rows.push_back(std::move(r));
    }
    if (!adjusted)
        return rows;
    for (const FormulaRow &f : temp99) {
        if (layoutB) {
            // Layout B keeps a row when either quantity is set: one typed as 5 and adjusted to 0
            // is still listed, with quantity 0. Layout A below drops it, as it looks at `output`
            // alone.
            if (f.data == 0 && f.output2 == 0)
                continue;
            PrintRow r = reportRow(f, 3, f.output2, tranval);
            r.p = f.p2;
            // The title holds the row's own ratio, so rows with different ratios get different
            // titles.
            r.rtitle = adjustedTitle21(chinese, r.p);
            rows.push_back(std::move(r));
        } else {
            if (f.output == 0)
                continue;
            PrintRow r = reportRow(f, 3, f.output, tranval);
            r.rtitle = adjustedTitle(chinese);
            rows.push_back(std::move(r));
        }
    }
    return rows;
}

// With numerator 50 and total 200, a result of 12 becomes 3. For a Default batch numerator and
// total are equal, so values are merely rounded to 4 places. The zero check avoids a division by
// 0; sr and r are still copied then if `limits` is false.
FormulaResults scaled(const FormulaResults &in, double numerator, double total, bool limits) {
    FormulaResults out;
    if (total != 0) {
        auto s = [&](double v) { return num::r4(numerator * v / total); };
        out.nar = s(in.nar);
        out.nbs = s(in.nbs);
        out.nct = s(in.nct);
        out.nka = s(in.nka);
        out.nkb = s(in.nkb);
        out.nkc = s(in.nkc);
        out.nw = s(in.nw);
        if (limits) {
            out.sr = s(in.sr);
            out.r = s(in.r);
        }
    }
    if (!limits) {
        out.sr = in.sr;
        out.r = in.r;
    }
    return out;
}

HandOver handOverFor(const RunInput &input) {
    HandOver h;
    h.publicAuto = input.autoOption;
    h.publicFormula = input.formula;
    h.publicMno = input.mno;
    h.publicSno = input.sno;
    h.publicSm = input.sm == 1 ? QStringLiteral("S") : QStringLiteral("M");
    return h;
}

namespace {

// A formula without a positive quantity is not adjusted: the results of an
// earlier formula must not be reported as this one's.
void forgetAdjustment(std::vector<FormulaRow> &temp99) {
    for (FormulaRow &row : temp99) {
        row.ndata = 0;
        row.output = 0;
        row.output2 = 0;
        row.p2 = 0;
        row.rem.clear();
    }
}

} // namespace

namespace {

bool finiteRun(const Session &session) {
    auto results = [](const FormulaResults &r) {
        return num::allFinite({r.nar, r.nbs, r.nct, r.nka, r.nkb, r.nkc, r.nw, r.sr, r.r});
    };
    const RunValues &run = session.run;
    if (!results(run.results) || !results(run.pub) ||
        !num::allFinite({run.total, run.tranval, run.unitvalue, run.puhd, run.puhdin}))
        return false;
    for (const FormulaRow &row : session.temp99) {
        if (!num::allFinite({row.data, row.ndata, row.output, row.output2, row.p2}))
            return false;
    }
    for (const PrintRow &row : session.print) {
        if (!num::allFinite({row.data, row.price, row.amount, row.p}))
            return false;
    }
    return true;
}

// The ingredient or series whose values, as read from the server, hold one
// that is not a number (another client may store a NaN): the first such row
// with a typed quantity, else any such row, else the series; empty when none.
QString storedNotANumber(const std::vector<FormulaRow> &rows, const SeriesRow *series) {
    const auto bad = [](std::initializer_list<double> values) { return !num::allFinite(values); };
    auto badRow = [&bad](const FormulaRow &r) {
        return bad({r.c, r.alsp, r.F, r.ma, r.re, r.resc, r.price, r.ohvalue, r.eew, r.csp, r.sisp,
                    r.prsp, r.masp, r.fsp, r.paResc, r.hd, r.pahd, r.total});
    };
    for (bool typedOnly : {true, false}) {
        for (const FormulaRow &r : rows) {
            if ((!typedOnly || r.data != 0) && badRow(r))
                return calc::text::storedItem(tables::kindOf(r), r.code, r.name);
        }
    }
    if (series && bad({series->price, series->wohvalue, series->hHdnco, series->hPuhd, series->ephd,
                       series->hdew, series->er, series->hdresc}))
        return calc::text::storedSeries(series->sno);
    return {};
}

// A run that gave a value that is not a number says which stored value made it.
ProgramOutcome named(ProgramOutcome outcome, const std::vector<FormulaRow> &rows,
                     const SeriesRow *series) {
    if (!outcome.notANumber)
        return outcome;
    if (const QString what = storedNotANumber(rows, series); !what.isEmpty())
        outcome.message += QLatin1Char(' ') + calc::text::storedNotANumber(what);
    return outcome;
}

} // namespace

ProgramOutcome adjustCompute(Session &session, const RunInput &input,
                             const ProgramLookup &programs) {
    const bool line21 = productline::of(input.mno).twoComponent;
    RunValues &run = session.run;
    const std::vector<FormulaRow> formulaBefore = session.temp99;
    const RunValues runBefore = run;
    const std::optional<QString> snoBefore = session.sno;
    const std::vector<PrintRow> printBefore = session.print;

    // Steps 1 and 2: the screen's choices.
    if (line21) {
        run.pub = FormulaResults();
    } else {
        session.sno = input.sno;
        const double r = run.results.r; // the Metallic limit is not reset here
        run.results = FormulaResults();
        run.results.r = r;
    }
    run.autoOption = input.autoOption;
    run.unit = input.unit;
    run.unitvalue = input.unitvalue;
    run.formula = input.formula;
    run.sm = input.sm;
    run.rname = QString(10, QLatin1Char(' '));
    run.publicsm = input.sm == 1 ? QStringLiteral("Solid") : QStringLiteral("Metallic");

    // Step 3: the line's program.
    const bool adjusted = tables::anyPositiveQuantity(session.temp99);
    if (!adjusted)
        forgetAdjustment(session.temp99);
    run.total = 0;
    // A program may succeed with a note (a Custom batch it could not scale).
    ProgramOutcome outcome;
    if (hasProgram(input.mno) && programs) {
        if (const Program program = programs(input.mno, input.sm)) {
            outcome = program(session, {input.autoOption, input.unit, input.unitvalue});
            if (!outcome.ok) {
                session.temp99 = formulaBefore;
                run = runBefore;
                session.sno = snoBefore;
                return named(outcome, formulaBefore, session.series());
            }
        }
    }
    const double total = run.total;

    // Steps 4 and 5: batch texts and price factor.
    run.www = batchUnit(input.autoOption, input.unit);
    run.wei = batchText(line21, input.autoOption, input.unit, total, input.unitvalue);
    const double tranval = priceFactor(input.autoOption, input.unit);

    // Step 6: report rows.
    session.print = reportRows(session.temp99, tranval, line21, session.chinese(), adjusted);

    // Step 7: scaling (line 21 scales the limits too and writes everything back).
    const double numerator = input.autoOption == 2 ? input.unitvalue : total;
    run.pub = scaled(run.results, numerator, total, line21);
    if (line21) {
        run.results = run.pub;
        // The batch reference and the price factor of line 21 are the run's own.
        run.total = runBefore.total;
    } else {
        run.tranval = tranval;
    }
    // Huge quantities can overflow the sums, the scaling or the prices even
    // where the program's own results were finite: such a run leaves nothing.
    if (!finiteRun(session)) {
        session.temp99 = formulaBefore;
        session.print = printBefore;
        run = runBefore;
        session.sno = snoBefore;
        return named({false, calc::text::notANumber(), true}, formulaBefore, session.series());
    }
    return outcome;
}

} // namespace formula

#include "Line21.h"

#include "ProgramSteps.h"
#include "base/Numeric.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace calc::line21 {

namespace {

// A finish's table entry (its resin roles in any letter case), its scalar
// coefficients and the run values it leaves.
struct Finish : ProgramTable {
    QString w1, n1, d1, a12, a32, a42, a52, a62, a7;
    double RunValues::*mainTotal;
    double RunValues::*secondTotal;
    double RunValues::*secondHd;
    bool setsName;
};

const Finish &finish(int sm) {
    static const Finish solid = {
        {QStringLiteral("c21_s"),
         solidProcedure,
         {QStringLiteral("AR"), QStringLiteral("BS"), QString(), Qt::CaseInsensitive},
         &FormulaResults::nar,
         &FormulaResults::nbs,
         nullptr,
         &FormulaResults::sr,
         {{Additive::Matting, QStringLiteral("sma")}, {Additive::Filler, QStringLiteral("sf")}}},
        QStringLiteral("w1"),
        QStringLiteral("n1"),
        QStringLiteral("d1"),
        QStringLiteral("a12"),
        QStringLiteral("a32"),
        QStringLiteral("a42"),
        QStringLiteral("a52"),
        QStringLiteral("a62"),
        QStringLiteral("a7"),
        &RunValues::artotal,
        &RunValues::bstotal,
        &RunValues::bshd,
        true};
    static const Finish metallic = {
        {QStringLiteral("c21_m"),
         metallicProcedure,
         {QStringLiteral("KA"), QStringLiteral("KB"), QString(), Qt::CaseInsensitive},
         &FormulaResults::nka,
         &FormulaResults::nkb,
         nullptr,
         &FormulaResults::r,
         {{Additive::Aluminium, QStringLiteral("s")},
          {Additive::Pearl, QStringLiteral("p")},
          {Additive::AluminiumPearl, QStringLiteral("m")},
          {Additive::Matting, QStringLiteral("ma")},
          {Additive::Filler, QStringLiteral("f")}}},
        QStringLiteral("kw1"),
        QStringLiteral("kn1"),
        QStringLiteral("kd1"),
        QStringLiteral("k12"),
        QStringLiteral("k32"),
        QStringLiteral("k42"),
        QStringLiteral("k52"),
        QStringLiteral("k62"),
        QStringLiteral("k7"),
        &RunValues::katotal,
        &RunValues::kbtotal,
        &RunValues::kbhd,
        false};
    return sm == 1 ? solid : metallic;
}

// Buckets by the whole paint code, so that A and AP, B and BC are told apart.
int bucketOf(const QString &category) {
    // Drops the first two characters and the outer blanks: "PAA " and "PAA" both give A, "PAAP"
    // gives AP. The match is exact, so "PABC1" has no bucket, and a category of two characters or
    // fewer leaves an empty code and gives -1.
    const QString code = QStringView(category).mid(2).trimmed().toString();
    static const std::array<QString, 5> codes = {QStringLiteral("BC"), QStringLiteral("A"),
                                                 QStringLiteral("AP"), QStringLiteral("E"),
                                                 QStringLiteral("B")};
    for (int i = 0; i < 5; ++i) {
        if (code == codes[i])
            return i;
    }
    return -1;
}

// A value that did not come out as a usable number counts as 0: a division by
// zero, or a value so large that adding 100 does not change it.
double usable(double v) {
    // Near 1.2e18 neighbouring doubles lie 256 apart, so adding 100 rounds back to the same value.
    // NaN needs the finite test, because it never equals itself and would get past the second one.
    if (!std::isfinite(v) || v + 100 == v)
        return 0;
    return v;
}

} // namespace

QStringList requiredColumns(int sm) {
    const Finish &f = finish(sm);
    QStringList names = {f.w1, f.n1, f.d1, f.a12, f.a32, f.a42, f.a52, f.a62, f.a7};
    for (const LimitFamily &l : f.limits) {
        for (int n : {5, 6, 7, 8, 10, 11, 12, 13, 14, 15})
            names << column(l.prefix, n);
    }
    return names;
}

double mixingRatio(double puhd, double total, double wtotal) {
    // total / puhd is the size of one part. With puhd 10, total 200 and wtotal 50 a part is 20,
    // the solvent makes 2.5 parts, the fraction is dropped and the ratio is 10 - 2 = 8. If no
    // whole number comes out, the ratio is 0.
    const auto whole = num::truncate(wtotal / (total / puhd));
    if (!whole)
        return 0;
    return usable(puhd - static_cast<double>(*whole));
}

ProgramOutcome adjust(int sm, std::vector<FormulaRow> &rows, const Coefficients &k,
                      const BatchOptions &batch, const SeriesValues &series, RunValues &run,
                      const QString &sno) {
    const Finish &fin = finish(sm);
    run.results = {};
    const ProgramOutcome check = checkCoefficients(k, requiredColumns(sm), fin.procedure, sno);
    if (!check.ok)
        return check;

    // 1-3: the series values, the typed total; nothing positive typed ends the run.
    const double puhd = series.puhd;
    const double hdresc = series.hdresc;
    run.puhd = puhd;
    // Unlike startRun, line 21 rounds the typed quantities into the working
    // formula itself, before the total is looked at: its `ndata` holds them
    // after an empty run too.
    double total = typedTotal(rows);
    for (FormulaRow &row : rows)
        row.ndata = num::r4(row.data);
    run.wpa = 0;
    run.*fin.mainTotal = 0;
    run.*fin.secondTotal = 0;
    run.*fin.secondHd = 0;
    if (total == 0) {
        run.total = 0;
        return {};
    }

    Draft draft{rows, total, run.rname};
    std::vector<FormulaRow> &out = draft.rows;

    // 4: first pass, over every row.
    double main = 0, second = 0, w = 0;
    double mainTotal = 0, secondTotal = 0, secondHd = 0;
    double z = 0, y = 0, p = 0;
    AdditiveTotals additives;
    double pasteResin = 0; // pa_a42_pahd / pa_k42_pahd
    double wpa = 0;
    std::array<double, 5> bucket = {0, 0, 0, 0, 0};
    for (const FormulaRow &row : out) {
        const double q = row.ndata;
        switch (roleOf(fin.roles, row)) {
        case Role::Main:
            main = q;
            mainTotal = row.total;
            if (fin.setsName)
                draft.rname = row.name;
            break;
        case Role::Second:
            second = q;
            secondHd = row.hd;
            secondTotal = row.total;
            break;
        case Role::Solvent:
            w = q;
            break;
        case Role::Paste:
            additives.addPaste(row, q);
            if (row.pahd != 0) {
                addProduct(pasteResin, q * (k[fin.a42] - k[fin.a7] / row.pahd));
                addProduct(wpa, ((puhd - row.pahd) / row.pahd) * q);
                const int b = bucketOf(row.category);
                if (b >= 0)
                    addProduct(bucket[b], q * (row.paResc + hdresc / row.pahd));
            }
            break;
        case Role::Third: // this line names no third resin
        case Role::Raw:
            additives.addRaw(row, q);
            addProduct(z, q * row.re);
            addProduct(y, q * row.resc);
            addProduct(p, q);
            break;
        }
    }
    // Solid has no aluminium or pearl limit: those sums enter no formula there.

    // 5-6: special solvent in three cases, second resin.
    const double nw = num::r4(decimalSum({z * k[fin.w1], -p, z}));
    wpa = num::r7(wpa);
    const double nw2 = num::r7(nw + wpa);
    const int solventCase = nw >= 0 ? 1 : (nw2 >= 0 ? 2 : 3);
    const double deficit = solventCase == 3 ? std::fabs(nw2) : 0.0;
    const double nb = num::r4(decimalSum({z * k[fin.n1], deficit * k[fin.d1]}));

    // 7: balancing main resin; the paste resin term counts only when positive.
    const double solventTerm = solventCase == 3 ? k[fin.a32] * wpa : -k[fin.a32] * nw;
    const double balancing = num::r4(decimalSum(
        {main * k[fin.a52], second * k[fin.a62], w * k[fin.a42], p * (k[fin.a42] - k[fin.a32]),
         -nb * k[fin.a12], solventTerm, std::max(pasteResin, 0.0)}));

    // 8: the limit.
    double limit = 0;
    for (size_t j = 0; j < fin.limits.size(); ++j) {
        const LimitFamily &l = fin.limits[j];
        const auto X = [&](int n) { return k[column(l.prefix, n)]; };
        const double sum = additives.sum(l.additive);
        const bool counts = additives.counts(l.additive);
        const double candidate =
            counts
                ? num::r4(decimalSum({X(5) * sum, -X(6) * y, -X(7) * z * k[fin.n1],
                                      -X(8) * (p + nw), -X(14) * deficit * k[fin.d1],
                                      -X(15) * deficit, -X(6) * bucket[0], -X(10) * bucket[1],
                                      -X(11) * bucket[2], -X(12) * bucket[3], -X(13) * bucket[4]}))
                : 0.0;
        limit = j == 0 ? candidate : std::max(limit, candidate);
    }

    // 9-12: main resin, expressed as second resin and special solvent; the mark.
    const MainResin chosen = chooseMainResin(balancing, limit);
    const double asSecond = mainTotal != 0 ? num::r7(chosen.amount * secondTotal / mainTotal) : 0.0;
    const double asSolvent =
        (mainTotal != 0 && secondHd != 0)
            ? num::r7(chosen.amount * secondTotal * ((puhd - secondHd) / secondHd) / mainTotal)
            : 0.0;
    secondTotal = num::r7(nb + asSecond);
    double wtotal = asSolvent;
    if (solventCase == 1)
        wtotal = nw + wpa + asSolvent;
    else if (solventCase == 2)
        wtotal = nw2 + asSolvent;
    wtotal = num::r7(wtotal);

    // 13-14: first adjusted amounts; the main resin rows are left alone.
    double outputTotal = 0;
    for (FormulaRow &row : out) {
        switch (roleOf(fin.roles, row)) {
        case Role::Main:
            break;
        case Role::Second:
            row.output = num::r4(secondTotal);
            break;
        case Role::Solvent:
            row.output = num::r4(wtotal);
            break;
        case Role::Paste:
        case Role::Third:
        case Role::Raw:
            row.output = num::r4(row.ndata);
            break;
        }
        row.rem = chosen.mark();
        outputTotal = num::r4(outputTotal + row.output);
    }
    total = outputTotal;
    draft.total = total;

    // 15-17: the whole-number mixing ratio and the special solvent that gives it.
    const double puhdin = mixingRatio(puhd, total, wtotal);
    double w2 = usable(num::r7(puhdin * (total / puhd) - (total - wtotal)));
    if (w2 < 0)
        w2 = 0;
    for (FormulaRow &row : out) {
        row.output2 = roleOf(fin.roles, row) == Role::Solvent ? num::r4(w2) : num::r4(row.output);
        row.p2 = num::r4(puhdin);
    }

    // 18-19: a Custom batch scales the second adjusted amounts; the results.
    const ProgramOutcome outcome =
        finishRun(fin, std::move(draft),
                  fin.results({.main = chosen.amount, .second = nb, .nw = nw, .limit = limit}),
                  &FormulaRow::output2, batch, k, sno, rows, run, {wpa, secondTotal});
    if (outcome.ok) {
        run.puhdin = puhdin;
        run.wpa = wpa;
        run.*fin.mainTotal = mainTotal;
        run.*fin.secondTotal = secondTotal;
        run.*fin.secondHd = secondHd;
    }
    return outcome;
}

} // namespace calc::line21

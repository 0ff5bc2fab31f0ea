/*
 * Works out new amounts for the main and second resin of a working formula and writes them to its
 * rows. The finish's table entry supplies resin names, coefficient names, limit families and
 * result fields, so one routine serves both finishes. A first pass over a draft copy gathers resin
 * amounts, additive totals and paste buckets; the formulas then give the second resin, a balancing
 * main resin and a lower limit for it. A second pass writes the outputs, and finishRun scales,
 * checks and commits the draft. The coefficient check must come first, because an absent
 * coefficient reads as 0.
 */
#include "Line05.h"

#include "ProgramSteps.h"
#include "base/Numeric.h"

#include <algorithm>
#include <array>

namespace calc::line05 {

namespace {

// A finish's table entry, its second-resin factor and the weight of the
// second-resin difference.
struct Finish : ProgramTable {
    QString n1, a;
    bool solventOutput; // Metallic carries the typed special solvent over
};

const Finish &finish(int sm) {
    // Built once, on the first call, so the returned reference stays valid between calls. The
    // initializers follow the member order of ProgramTable; the nullptr stands for the third-resin
    // result, which results() then skips.
    static const Finish solid = {
        {QStringLiteral("c05_s"),
         solidProcedure,
         {QStringLiteral("AR"), QStringLiteral("BS"), QString()},
         &FormulaResults::nar,
         &FormulaResults::nbs,
         nullptr,
         &FormulaResults::sr,
         {{Additive::Matting, QStringLiteral("sbma")}, {Additive::Filler, QStringLiteral("sbf")}}},
        QStringLiteral("bn1"),
        QStringLiteral("ba"),
        false};
    static const Finish metallic = {{QStringLiteral("c05_m"),
                                     metallicProcedure,
                                     {QStringLiteral("KA"), QStringLiteral("KB"), QString()},
                                     &FormulaResults::nka,
                                     &FormulaResults::nkb,
                                     nullptr,
                                     &FormulaResults::r,
                                     {{Additive::Aluminium, QStringLiteral("bs")},
                                      {Additive::Pearl, QStringLiteral("bp")},
                                      {Additive::AluminiumPearl, QStringLiteral("bm")},
                                      {Additive::Matting, QStringLiteral("bma")},
                                      {Additive::Filler, QStringLiteral("bf")}}},
                                    QStringLiteral("kbn1"),
                                    QStringLiteral("kba"),
                                    true};
    // Every value other than 1 selects Metallic.
    return sm == 1 ? solid : metallic;
}

// Buckets BC, A, AP and E; the one-letter codes carry their blank.
int bucketOf(const QString &category) {
    // The order here is the bucket index, and the limit formula pairs index 0 to 3 with
    // coefficients 2, 4, 5 and 6, so both must change together. The blank in "PAA " keeps "PAAP"
    // out of bucket 1.
    static const std::array<QString, 4> tests = {QStringLiteral("PABC"), QStringLiteral("PAA "),
                                                 QStringLiteral("PAAP"), QStringLiteral("PAE ")};
    for (int i = 0; i < 4; ++i) {
        if (category.startsWith(tests[i]))
            return i;
    }
    return -1;
}

} // namespace

QStringList requiredColumns(int sm) {
    const Finish &f = finish(sm);
    QStringList names = {f.n1, f.a};
    // Each family adds six names, such as sbma1 to sbma6: Solid needs 2 + 2 * 6 = 14 columns,
    // Metallic 2 + 5 * 6 = 32.
    for (const LimitFamily &limit : f.limits) {
        for (int n = 1; n <= 6; ++n)
            names << column(limit.prefix, n);
    }
    return names;
}

ProgramOutcome adjust(int sm, std::vector<FormulaRow> &rows, const Coefficients &k,
                      const BatchOptions &batch, RunValues &run, const QString &sno) {
    const Finish &fin = finish(sm);
    // Cleared before any check, so a run that stops early leaves zeros rather than the previous
    // run's results.
    run.results = {};
    const ProgramOutcome check = checkCoefficients(k, requiredColumns(sm), fin.procedure, sno);
    if (!check.ok)
        return check;

    // With nothing positive typed the run ends as a success: the rows stay as they were and the
    // total becomes 0.
    std::optional<Draft> draft = startRun(rows, run);
    if (!draft)
        return {};
    std::vector<FormulaRow> &out = draft->rows;

    double main = 0, second = 0;
    double z = 0, y = 0;
    AdditiveTotals additives;
    std::array<double, 4> bucket = {0, 0, 0, 0};
    for (const FormulaRow &row : out) {
        // A resin row without a quantity must not replace the amount or name taken from an earlier
        // row, since the last row of a role wins.
        if (row.ndata == 0)
            continue;
        const double q = row.ndata;
        switch (roleOf(fin.roles, row)) {
        case Role::Main:
            main = q;
            draft->rname = row.name;
            break;
        case Role::Second:
            second = q;
            break;
        case Role::Solvent:
            // No special-solvent balance on this line.
            break;
        case Role::Paste: {
            additives.addPaste(row, q);
            const int b = bucketOf(row.category);
            // A paste outside the four buckets still counts through its additives, but its resin
            // lowers no limit.
            if (b >= 0)
                addProduct(bucket[b], q * row.paResc);
            break;
        }
        case Role::Third: // this line names no third resin
        case Role::Raw:
            additives.addRaw(row, q);
            addProduct(z, q * row.re);
            addProduct(y, q * row.resc);
            break;
        }
    }

    const double nb = num::r4(z * k[fin.n1]);
    // The second resin's change is made up in main resin. With main 50, second 20, nb 12 and a
    // factor of 0.5 the result is 50 + 8 * 0.5 = 54; an nb above 20 would lower it instead.
    const double balancing = num::r4(decimalSum({main, (second - nb) * k[fin.a]}));

    double limit = 0;
    for (size_t j = 0; j < fin.limits.size(); ++j) {
        const LimitFamily &l = fin.limits[j];
        const auto X = [&](int n) { return k[column(l.prefix, n)]; };
        const double sum = additives.sum(l.additive);
        const bool counts = additives.counts(l.additive);
        const double candidate =
            counts ? num::r4(decimalSum({X(1) * sum, -X(2) * y, -X(3) * nb, -X(2) * bucket[0],
                                         -X(4) * bucket[1], -X(5) * bucket[2], -X(6) * bucket[3]}))
                   : 0.0;
        // The first candidate is taken as it is, so the limit can stay negative: -3 and -5 give
        // -3, not 0.
        limit = j == 0 ? candidate : std::max(limit, candidate);
    }

    const MainResin chosen = chooseMainResin(balancing, limit);

    // Rows typed as 0 are not skipped here, so a second-resin row without a quantity still
    // receives nb.
    for (FormulaRow &row : out) {
        switch (roleOf(fin.roles, row)) {
        case Role::Main:
            row.output = chosen.amount;
            break;
        case Role::Second:
            row.output = nb;
            break;
        case Role::Solvent:
            // Solid leaves the special solvent out of the adjusted formula.
            if (fin.solventOutput)
                row.output = row.ndata;
            break;
        case Role::Paste:
        case Role::Third:
        case Role::Raw:
            row.output = row.ndata;
            break;
        }
        row.rem = chosen.mark();
    }

    // The results take the amounts before scaling; a Custom batch changes only the rows' output
    // and the total.
    return finishRun(fin, std::move(*draft),
                     fin.results({.main = chosen.amount, .second = nb, .limit = limit}),
                     &FormulaRow::output, batch, k, sno, rows, run);
}

} // namespace calc::line05

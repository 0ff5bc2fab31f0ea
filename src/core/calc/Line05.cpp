#include "Line05.h"

#include "ProgramSteps.h"
#include "base/Numeric.h"

#include <algorithm>
#include <array>

namespace calc::line05 {

namespace {

struct Finish {
    QString procedure;
    QString mainRole, secondRole;
    QString n1, a; // second-resin factor, weight of the second-resin difference
    std::vector<LimitFamily> limits;
    double FormulaResults::*mainResult;
    double FormulaResults::*secondResult;
    double FormulaResults::*limitResult;
    bool solventOutput; // Metallic carries the typed special solvent over
};

const Finish &finish(int sm) {
    static const Finish solid = {
        solidProcedure,
        QStringLiteral("AR"),
        QStringLiteral("BS"),
        QStringLiteral("bn1"),
        QStringLiteral("ba"),
        {{Additive::Matting, QStringLiteral("sbma")}, {Additive::Filler, QStringLiteral("sbf")}},
        &FormulaResults::nar,
        &FormulaResults::nbs,
        &FormulaResults::sr,
        false};
    static const Finish metallic = {metallicProcedure,
                                    QStringLiteral("KA"),
                                    QStringLiteral("KB"),
                                    QStringLiteral("kbn1"),
                                    QStringLiteral("kba"),
                                    {{Additive::Aluminium, QStringLiteral("bs")},
                                     {Additive::Pearl, QStringLiteral("bp")},
                                     {Additive::AluminiumPearl, QStringLiteral("bm")},
                                     {Additive::Matting, QStringLiteral("bma")},
                                     {Additive::Filler, QStringLiteral("bf")}},
                                    &FormulaResults::nka,
                                    &FormulaResults::nkb,
                                    &FormulaResults::r,
                                    true};
    return sm == 1 ? solid : metallic;
}

enum class Kind { Main, Second, Solvent, Paste, Raw };

Kind kindOf(const Finish &f, const FormulaRow &row) {
    switch (tables::kindOf(row)) {
    case RowKind::Solvent:
        return Kind::Solvent;
    case RowKind::Paste:
        return Kind::Paste;
    case RowKind::Resin:
        if (tables::hasRole(row, f.mainRole))
            return Kind::Main;
        if (tables::hasRole(row, f.secondRole))
            return Kind::Second;
        return Kind::Raw;
    case RowKind::Material:
    case RowKind::Unset:
        break;
    }
    return Kind::Raw;
}

// Buckets BC, A, AP and E; the one-letter codes carry their blank.
int bucketOf(const QString &category) {
    static const std::array<QString, 4> tests = {QStringLiteral("PABC"), QStringLiteral("PAA "),
                                                 QStringLiteral("PAAP"), QStringLiteral("PAE ")};
    for (int i = 0; i < 4; ++i) {
        if (category.startsWith(tests[i]))
            return i;
    }
    return -1;
}

QString col(const QString &prefix, int n) {
    return prefix + QString::number(n);
}

} // namespace

QStringList requiredColumns(int sm) {
    const Finish &f = finish(sm);
    QStringList names = {f.n1, f.a};
    for (const LimitFamily &limit : f.limits) {
        for (int n = 1; n <= 6; ++n)
            names << col(limit.prefix, n);
    }
    return names;
}

ProgramOutcome adjust(int sm, std::vector<FormulaRow> &rows, const Coefficients &k,
                      const BatchOptions &batch, RunValues &run, const QString &sno) {
    const Finish &fin = finish(sm);
    run.results = {};
    const ProgramOutcome check = checkCoefficients(k, requiredColumns(sm), fin.procedure, sno);
    if (!check.ok)
        return check;

    double total = typedTotal(rows);
    if (total == 0) {
        run.total = 0;
        return {};
    }

    std::vector<FormulaRow> out = rows;
    QString rname = run.rname;
    for (FormulaRow &row : out)
        row.ndata = num::r4(row.data);

    double main = 0, second = 0;
    double z = 0, y = 0;
    AdditiveTotals additives;
    std::array<double, 4> bucket = {0, 0, 0, 0};
    for (const FormulaRow &row : out) {
        if (row.ndata == 0)
            continue;
        const double q = row.ndata;
        switch (kindOf(fin, row)) {
        case Kind::Main:
            main = q;
            rname = row.name;
            break;
        case Kind::Second:
            second = q;
            break;
        case Kind::Solvent:
            // No special-solvent balance on this line.
            break;
        case Kind::Paste: {
            additives.addPaste(row, q);
            const int b = bucketOf(row.category);
            if (b >= 0)
                addProduct(bucket[b], q * row.paResc);
            break;
        }
        case Kind::Raw:
            additives.addRaw(row, q);
            addProduct(z, q * row.re);
            addProduct(y, q * row.resc);
            break;
        }
    }

    const double nb = num::r4(z * k[fin.n1]);
    const double balancing = num::r4(decimalSum({main, (second - nb) * k[fin.a]}));

    double limit = 0;
    for (size_t j = 0; j < fin.limits.size(); ++j) {
        const LimitFamily &l = fin.limits[j];
        const auto X = [&](int n) { return k[col(l.prefix, n)]; };
        const double sum = additives.sum(l.additive);
        const bool counts = additives.counts(l.additive);
        const double candidate =
            counts ? num::r4(decimalSum({X(1) * sum, -X(2) * y, -X(3) * nb, -X(2) * bucket[0],
                                         -X(4) * bucket[1], -X(5) * bucket[2], -X(6) * bucket[3]}))
                   : 0.0;
        limit = j == 0 ? candidate : std::max(limit, candidate);
    }

    const MainResin chosen = chooseMainResin(balancing, limit);

    for (FormulaRow &row : out) {
        switch (kindOf(fin, row)) {
        case Kind::Main:
            row.output = chosen.amount;
            break;
        case Kind::Second:
            row.output = nb;
            break;
        case Kind::Solvent:
            // Solid leaves the special solvent out of the adjusted formula.
            if (fin.solventOutput)
                row.output = row.ndata;
            break;
        case Kind::Paste:
        case Kind::Raw:
            row.output = row.ndata;
            break;
        }
        row.rem = chosen.mark();
    }

    QString message;
    if (batch.autoOption != 1)
        message = scaleToBatch(out, &FormulaRow::output, batch.unitvalue, total);

    FormulaResults results;
    results.*fin.mainResult = chosen.amount;
    results.*fin.secondResult = nb;
    results.*fin.limitResult = limit;
    if (const auto refused = rejection(k, fin.procedure, sno, out, results))
        return *refused;

    rows = std::move(out);
    run.results = results;
    run.total = total;
    run.rname = rname;
    return {true, message};
}

} // namespace calc::line05

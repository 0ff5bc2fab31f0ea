/*
 * Adjusts the formulas of the Solid and Metallic balance programs with one routine driven by a
 * table. A table entry names the program's row roles, coefficient columns, result fields and
 * additive limits, and adjustFamily() reads its differences from there. A run checks the
 * coefficients, takes a draft of the rows, sums it, derives solvent and resins, picks the main
 * resin from a balancing amount and a limit, and hands the filled draft to finishRun().
 * requiredColumns() has to name the coefficients adjustFamily() reads, so the two must change
 * together.
 */
#include "BalanceFamily.h"

#include "ProgramSteps.h"
#include "base/Numeric.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace calc {

namespace {

using R = FormulaResults;

// The prefix and a number together name a coefficient through column(). A family's place in this
// list is also its index j in the x4 and bucket arrays of a run.
const std::vector<LimitFamily> solidLimits = {{Additive::Matting, QStringLiteral("sma")},
                                              {Additive::Filler, QStringLiteral("sf")}};
const std::vector<LimitFamily> metallicLimits = {{Additive::Aluminium, QStringLiteral("s")},
                                                 {Additive::Pearl, QStringLiteral("p")},
                                                 {Additive::AluminiumPearl, QStringLiteral("m")},
                                                 {Additive::Matting, QStringLiteral("ma")},
                                                 {Additive::Filler, QStringLiteral("f")}};

// The Standard model gets an empty third name, since its calculation has no third resin and leaves
// that amount at 0.
ResinRoles roles(const char *main, const char *second, const char *third, Model model) {
    return {QString::fromLatin1(main), QString::fromLatin1(second),
            model == Model::ThirdResin ? QString::fromLatin1(third) : QString()};
}

FamilyMember solid(const char *program, const char *procedure, Model model) {
    return {{QString::fromLatin1(program), QString::fromLatin1(procedure),
             roles("AR", "BS", "CT", model), &R::nar, &R::nbs, &R::nct, &R::sr, solidLimits},
            model,
            QStringLiteral("w1"),
            QStringLiteral("n1"),
            QStringLiteral("d1"),
            QStringLiteral("cd1"),
            QStringLiteral("a12"),
            QStringLiteral("a32"),
            QStringLiteral("a42"),
            NameRule::TypedMain,
            false};
}

// The coefficient columns are those of the solid programs under other names ("kw1" for "w1", "k12"
// for "a12"), so the same formulas serve both.
FamilyMember metallic(const char *program, const char *procedure, Model model, NameRule names,
                      bool ownFillerLimit = false) {
    return {{QString::fromLatin1(program), QString::fromLatin1(procedure),
             roles("KA", "KB", "KC", model), &R::nka, &R::nkb, &R::nkc, &R::r, metallicLimits},
            model,
            QStringLiteral("kw1"),
            QStringLiteral("kn1"),
            QStringLiteral("kd1"),
            QStringLiteral("kcd1"),
            QStringLiteral("k12"),
            QStringLiteral("k32"),
            QStringLiteral("k42"),
            names,
            ownFillerLimit};
}

// Paste buckets BC, A, AP, E and the model's fifth (B or C); -1 for none. The
// one-letter codes carry their blank, so "PAAP" is not the A bucket.
constexpr int bucketCount = 5;
// The index returned is the position in `common`, and the limit formulas rely on that order. The
// fifth bucket depends on the model: "PAB " gives 4 for Standard but -1 for ThirdResin, and "PAC "
// the reverse. A category whose trailing blank was trimmed matches none of the one-letter codes.
int bucketOf(Model model, const QString &category) {
    static const std::array<QString, 4> common = {QStringLiteral("PABC"), QStringLiteral("PAA "),
                                                  QStringLiteral("PAAP"), QStringLiteral("PAE ")};
    for (int i = 0; i < 4; ++i) {
        if (category.startsWith(common[i]))
            return i;
    }
    const QString fifth =
        model == Model::Standard ? QStringLiteral("PAB ") : QStringLiteral("PAC ");
    return category.startsWith(fifth) ? 4 : -1;
}

// ar, bs, ct and w hold the typed quantity of a role and are overwritten, so the last such row
// counts. z, y and p add up over the raw rows: quantity times re, quantity times resc, and plain
// quantity.
struct Sums : AdditiveTotals {
    double ar = 0, bs = 0, ct = 0, w = 0;
    double z = 0, y = 0, p = 0;
    // bucket[j][b]: limit family j, paste bucket b.
    std::vector<std::array<double, bucketCount>> bucket;
};

// Both the column check and the limit formula ask this, so they agree on which coefficients a
// filler limit needs.
bool usesOwnFillerLimit(const FamilyMember &m, const LimitFamily &family) {
    return m.ownFillerLimit && family.additive == Additive::Filler;
}

} // namespace

const std::vector<FamilyMember> &familyMembers() {
    static const std::vector<FamilyMember> members = {
        solid("c04_s", "c04S", Model::Standard),
        solid("c06_s", "c06s", Model::ThirdResin),
        solid("c07_s", "c07s", Model::ThirdResin),
        solid("c08_s", "c08s", Model::Standard),
        solid("c09_s", "c09s", Model::Standard),
        solid("c10_s", "c10s", Model::ThirdResin),
        metallic("c04_m", "c04M", Model::Standard, NameRule::EveryMain),
        metallic("c06_m", "c06M", Model::ThirdResin, NameRule::None),
        metallic("c07_m", "c07M", Model::ThirdResin, NameRule::TypedMain),
        metallic("c08_m", "c08M", Model::Standard, NameRule::EveryMain),
        metallic("c09_m", "c09M", Model::Standard, NameRule::EveryMain, true),
        metallic("c10_m", "c10M", Model::ThirdResin, NameRule::None),
    };
    return members;
}

// The pointer goes into the static table and stays valid; null means the program is not of this
// family.
const FamilyMember *familyMember(const QString &program) {
    for (const FamilyMember &m : familyMembers()) {
        if (m.program == program)
            return &m;
    }
    return nullptr;
}

QStringList requiredColumns(const FamilyMember &m) {
    QStringList names = {m.w1, m.n1, m.a12, m.a32};
    if (m.model == Model::Standard)
        names << m.d1;
    else
        names << m.cd1 << m.a42;
    // These numbers are the X(n) of the matching limit formula, plus X4 for the paste buckets. For
    // c04_s that makes 5 general columns and 2 x 11 limit columns, 27 in all.
    for (const LimitFamily &family : m.limits) {
        QList<int> numbers;
        if (usesOwnFillerLimit(m, family))
            numbers = {4, 5, 6, 7, 8, 10, 11, 12};
        else if (m.model == Model::Standard)
            numbers = {4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15};
        else
            numbers = {4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
        for (int n : numbers)
            names << column(family.prefix, n);
    }
    return names;
}

ProgramOutcome adjustFamily(const FamilyMember &m, std::vector<FormulaRow> &rows,
                            const Coefficients &k, const BatchOptions &batch, RunValues &run,
                            const QString &sno) {
    // 1-2: the results start at 0; the coefficients must all be there.
    run.results = {};
    const ProgramOutcome check = checkCoefficients(k, requiredColumns(m), m.procedure, sno);
    if (!check.ok)
        return check;

    // 3: nothing positive typed, nothing to adjust.
    std::optional<Draft> draft = startRun(rows, run);
    if (!draft)
        return {};
    // These references point into the draft, which is moved away in the final call, so nothing may
    // use them after that.
    std::vector<FormulaRow> &out = draft->rows;
    QString &rname = draft->rname;

    // 5: the scan of the rows with a quantity.
    const int families = static_cast<int>(m.limits.size());
    Sums s;
    s.bucket.assign(families, {});
    // Each family's X4, which every paste in a bucket adds to its resin value.
    std::vector<double> x4(families);
    for (int j = 0; j < families; ++j)
        x4[j] = k[column(m.limits[j].prefix, 4)];
    for (const FormulaRow &row : out) {
        // A role without a quantity keeps its 0 in the sums. Such a row is still given an output
        // in the second loop.
        if (row.ndata == 0)
            continue;
        const double q = row.ndata;
        switch (roleOf(m.roles, row)) {
        case Role::Main:
            s.ar = q;
            if (m.names == NameRule::TypedMain)
                rname = row.name;
            break;
        case Role::Second:
            s.bs = q;
            break;
        case Role::Third:
            s.ct = q;
            break;
        case Role::Solvent:
            s.w = q;
            break;
        case Role::Paste: {
            // A paste stays out of z, y and p; its resin reaches the limit through its bucket
            // only. With paResc 30 and X4 5, a quantity of 10 adds 350. A paste outside the
            // buckets still counts in the additive totals.
            s.addPaste(row, q);
            const int b = bucketOf(m.model, row.category);
            if (b >= 0) {
                for (int j = 0; j < families; ++j)
                    addProduct(s.bucket[j][b], q * (row.paResc + x4[j]));
            }
            break;
        }
        case Role::Raw:
            s.addRaw(row, q);
            addProduct(s.z, q * row.re);
            addProduct(s.y, q * row.resc);
            addProduct(s.p, q);
            break;
        }
    }

    // 6-8: special solvent, second (and third) resin, balancing main resin.
    const double nw = num::r4(decimalSum({s.z * k[m.w1], -s.p, s.z}));
    // nw is z x w1 + z - p, and its sign splits the case, so deficit and positiveNw are never both
    // above 0. With z 100 and w1 0.4, p 120 gives nw 20 and no deficit; p 150 gives nw -10, a
    // deficit of 10 and no solvent.
    const double deficit = nw < 0 ? -nw : 0;
    const double positiveNw = std::max(nw, 0.0);
    double second = 0;
    double third = 0;
    double balancing = 0;
    if (m.model == Model::Standard) {
        // Here the second resin also covers the deficit: z 100, n1 0.2, deficit 10 and d1 0.5 give
        // 20 + 5 = 25.
        second = num::r4(decimalSum({s.z * k[m.n1], deficit * k[m.d1]}));
        balancing =
            num::r4(decimalSum({s.ar, (s.bs - second) * k[m.a12], (s.w - positiveNw) * k[m.a32]}));
    } else {
        // In this model the deficit goes to the third resin instead, so the second depends on z
        // alone. With nw -10 and cd1 0.5 the third is 5.
        second = num::r4(s.z * k[m.n1]);
        third = nw >= 0 ? 0 : num::r4(std::fabs(nw) * k[m.cd1]);
        balancing = num::r4(decimalSum({s.ar, (s.bs - second) * k[m.a12], (s.ct - third) * k[m.a42],
                                        (s.w - positiveNw) * k[m.a32]}));
    }

    // 9-11: a limit candidate per additive family; the limit is the largest.
    double limit = 0;
    for (int j = 0; j < families; ++j) {
        const LimitFamily &family = m.limits[j];
        const auto X = [&](int n) { return k[column(family.prefix, n)]; };
        const auto &b = s.bucket[j];
        const double sum = s.sum(family.additive);
        double candidate = 0;
        if (usesOwnFillerLimit(m, family)) {
            // This variant takes the clamped solvent: with p 150 and nw -10 its X8 term uses 150,
            // where the other two formulas use 140. It has no term for the fifth bucket.
            candidate =
                decimalSum({X(5) * sum, -X(6) * s.y, -X(7) * second, -X(8) * (s.p + positiveNw),
                            -X(6) * b[0], -X(10) * b[1], -X(11) * b[2], -X(12) * b[3]});
        } else if (m.model == Model::Standard) {
            // The second resin enters as its two unrounded parts, each with its own coefficient
            // (X7 and X14), instead of the rounded `second`.
            candidate =
                decimalSum({X(5) * sum, -X(6) * s.y, -X(7) * s.z * k[m.n1], -X(8) * (s.p + nw),
                            -X(14) * deficit * k[m.d1], -X(15) * deficit, -X(6) * b[0],
                            -X(10) * b[1], -X(11) * b[2], -X(12) * b[3], -X(13) * b[4]});
        } else {
            candidate = decimalSum({X(5) * sum, -X(6) * s.y, -X(7) * second, -X(8) * (s.p + nw),
                                    -X(9) * third, -X(6) * b[0], -X(10) * b[1], -X(11) * b[2],
                                    -X(12) * b[3], -X(13) * b[4]});
        }
        candidate = s.counts(family.additive) ? num::r4(candidate) : 0.0;
        // Starting from the first candidate rather than from 0 lets the limit be negative: -3 and
        // -1 give -1. A family that does not count contributes 0 and so lifts a negative limit to
        // 0.
        limit = j == 0 ? candidate : std::max(limit, candidate);
    }

    // 12-13: the main resin and the mark.
    const MainResin main = chooseMainResin(balancing, limit);

    // 14-15: every row's adjusted quantity and the mark.
    for (FormulaRow &row : out) {
        switch (roleOf(m.roles, row)) {
        case Role::Main:
            row.output = main.amount;
            // Rows with quantity 0 pass here too, so this rule names a main resin nobody typed an
            // amount for, unlike TypedMain in the scan. With several main rows the last name
            // stays.
            if (m.names == NameRule::EveryMain)
                rname = row.name;
            break;
        case Role::Second:
            row.output = second;
            break;
        case Role::Third:
            row.output = third;
            break;
        case Role::Solvent:
            // The row gets the clamped amount, so no negative solvent is written, while the
            // results below receive the signed nw.
            row.output = positiveNw;
            break;
        case Role::Paste:
        case Role::Raw:
            row.output = row.ndata;
            break;
        }
        row.rem = main.mark();
    }

    // 16-17: a Custom batch; the results.
    return finishRun(
        m, std::move(*draft),
        m.results(
            {.main = main.amount, .second = second, .third = third, .nw = nw, .limit = limit}),
        &FormulaRow::output, batch, k, sno, rows, run);
}

} // namespace calc

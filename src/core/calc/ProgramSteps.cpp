/*
 * Holds the steps that the calculation programs share, from checking coefficients to committing a
 * finished run. A program calls checkCoefficients, lets startRun make a draft copy, sums its rows
 * by roleOf and AdditiveTotals, picks the main resin with chooseMainResin and ends in finishRun.
 * Until finishRun accepts the draft, the caller's rows are untouched, which is how a failed run
 * leaves the formula as it was. Sums are rounded at each step or added in decimal units, so the
 * order and place of rounding are part of the result.
 */
#include "ProgramSteps.h"

#include "Coefficients.h"
#include "base/Numeric.h"

#include <QCoreApplication>

#include <cmath>
#include <optional>
#include <string>

namespace calc {

namespace {

// A term in units of 10^-10, from its 15 significant digits; nothing when it
// is too large for the units.
std::optional<long long> decimalUnits(double v) {
    // For 1.5 the mantissa is 150000000000000 and exp is 0, so shift is -4 and the result is
    // 15000000000 units.
    const num::Digits15 d = num::digits15(v);
    const bool negative = d.negative;
    const long long mantissa = d.mantissa; // the 15 digits d0.d1...d14
    const int exp = d.exp;
    // v = mantissa * 10^(exp - 14); in units of 10^-10: mantissa * 10^(exp - 4).
    int shift = exp - 4;
    // The mantissa is below 10^15, so three more powers of ten keep it below 10^18, within a long
    // long. Values from 10^8 upwards are therefore refused.
    if (shift > 3)
        return std::nullopt;
    long long units = mantissa;
    for (; shift > 0; --shift)
        units *= 10;
    // A divisor of 10^19 would overflow a long long, and a term this small rounds to 0 units
    // anyway.
    if (shift < -18)
        units = 0;
    else if (shift < 0) {
        long long divisor = 1;
        for (; shift < 0; ++shift)
            divisor *= 10;
        units = (units + divisor / 2) / divisor; // half away from zero
    }
    // The sign returns only after rounding, so a negative term rounds as the mirror image of its
    // positive one.
    return negative ? -units : units;
}

} // namespace

// Adds in whole decimal units so that terms which cancel on paper cancel here too: 0.1, 0.2 and
// -0.3 give exactly 0, where plain doubles leave about 5.6e-17. That matters where a caller rounds
// the sum or tests its sign.
double decimalSum(std::initializer_list<double> terms) {
    // Each term is below 10^18 units, so a sum within this limit can take one more without
    // overflowing.
    constexpr long long limit = 4'000'000'000'000'000'000LL;
    long long units = 0;
    bool exact = true;
    double plain = 0;
    for (double t : terms) {
        plain += t;
        // A NaN or infinity is handed back at once: it has no decimal digits to convert, and the
        // caller's finite check can then see it.
        if (!std::isfinite(t))
            return t;
        if (!exact)
            continue;
        const std::optional<long long> u = decimalUnits(t);
        if (!u || units > limit || units < -limit)
            exact = false;
        else
            units += *u;
    }
    // The last term was added after its own limit check, so the sum is tested once more. The plain
    // sum, kept alongside, is the answer when the units cannot hold the values.
    if (!exact || units > limit || units < -limit)
        return plain;
    return num::scaled(units, 10);
}

double typedTotal(const std::vector<FormulaRow> &rows) {
    double total = 0;
    for (const FormulaRow &row : rows) {
        // Zero and negative quantities do not count, so a total of 0 tells the programs that
        // nothing usable was typed.
        if (row.data > 0)
            total = num::r4(total + num::r4(row.data));
    }
    return total;
}

// Rounds the product and then the running sum, at every row. Rounding just once at the end could
// give a different last digit.
void addProduct(double &sum, double product) {
    sum = num::r7(sum + num::r7(product));
}

// A paste can carry all four additives at once, whereas a raw row adds to at most one total,
// chosen by its category.
void AdditiveTotals::addPaste(const FormulaRow &row, double q) {
    addProduct(paFsp, q * row.fsp);
    addProduct(paMasp, q * row.masp);
    addProduct(paSisp, q * row.sisp);
    addProduct(paPrsp, q * row.prsp);
}

void AdditiveTotals::addRaw(const FormulaRow &row, double q) {
    switch (tables::materialAdditive(row.category)) {
    case tables::MaterialAdditive::Matting:
        addProduct(ma, q * row.ma);
        break;
    case tables::MaterialAdditive::Filler:
        addProduct(f, q * row.F);
        break;
    case tables::MaterialAdditive::Aluminium:
        addProduct(al, q * row.alsp);
        break;
    case tables::MaterialAdditive::Pearl:
        addProduct(pr, q * row.prsp);
        break;
    case tables::MaterialAdditive::None:
        break;
    }
}

double AdditiveTotals::sum(Additive a) const {
    switch (a) {
    case Additive::Aluminium:
        return al + paSisp;
    case Additive::Pearl:
        return pr + paPrsp;
    case Additive::AluminiumPearl:
        return al + pr + paSisp + paPrsp;
    case Additive::Matting:
        return ma + paMasp;
    case Additive::Filler:
        return f + paFsp;
    }
    return 0;
}

// Tells whether an additive's limit takes part; the programs use 0 as the candidate when it does
// not. The combined aluminium and pearl limit needs both to be present, from raw rows or pastes
// alike. Matting and filler take part even with a sum of 0, so their candidates can be negative.
bool AdditiveTotals::counts(Additive a) const {
    const bool aluminium = al != 0 || paSisp != 0;
    const bool pearl = pr != 0 || paPrsp != 0;
    switch (a) {
    case Additive::Aluminium:
        return aluminium;
    case Additive::Pearl:
        return pearl;
    case Additive::AluminiumPearl:
        return aluminium && pearl;
    case Additive::Matting:
    case Additive::Filler:
        return true;
    }
    return true;
}

// The kind of row decides first, and only resin rows are compared by name. The first match wins,
// in the order main, second, third; a resin that matches none is treated like a raw material.
Role roleOf(const ResinRoles &roles, const FormulaRow &row) {
    switch (tables::kindOf(row)) {
    case RowKind::Solvent:
        return Role::Solvent;
    case RowKind::Paste:
        return Role::Paste;
    case RowKind::Resin:
        if (tables::hasRole(row, roles.main, roles.cs))
            return Role::Main;
        if (tables::hasRole(row, roles.second, roles.cs))
            return Role::Second;
        // Tables without a third resin leave this name empty, and the comparison is then skipped.
        if (!roles.third.isEmpty() && tables::hasRole(row, roles.third, roles.cs))
            return Role::Third;
        return Role::Raw;
    case RowKind::Material:
    case RowKind::Unset:
        break;
    }
    return Role::Raw;
}

// The member pointers let one function fill nar for one table and nka for another. Fields the
// table does not point to keep their defaults.
FormulaResults ProgramTable::results(const Amounts &a) const {
    FormulaResults r;
    r.*mainResult = a.main;
    r.*secondResult = a.second;
    // Reading through a null member pointer is undefined, so the optional results are tested
    // first.
    if (thirdResult)
        r.*thirdResult = a.third;
    r.nw = a.nw;
    if (limitResult)
        r.*limitResult = a.limit;
    return r;
}

QString column(const QString &prefix, int n) {
    return prefix + QString::number(n);
}

std::optional<Draft> startRun(const std::vector<FormulaRow> &rows, RunValues &run) {
    const double total = typedTotal(rows);
    if (total == 0) {
        run.total = 0;
        return std::nullopt;
    }
    // The name starts as the run's present one, so a program that finds no naming row commits it
    // unchanged.
    Draft draft{rows, total, run.rname};
    for (FormulaRow &row : draft.rows)
        row.ndata = num::r4(row.data);
    return draft;
}

// The order matters: scaling comes before the checks so that scaled values are checked too, and
// the caller's rows and run are written only after both checks pass.
ProgramOutcome finishRun(const ProgramTable &table, Draft &&draft, const FormulaResults &results,
                         double FormulaRow::*scaled, const BatchOptions &batch,
                         const Coefficients &k, const QString &sno, std::vector<FormulaRow> &rows,
                         RunValues &run, std::initializer_list<double> alsoFinite) {
    QString message;
    // Under option 1 the total stays as the draft has it; otherwise scaling replaces it.
    if (batch.autoOption != 1)
        message = scaleToBatch(draft.rows, scaled, batch.unitvalue, draft.total);
    if (const auto refused = rejection(k, table.procedure, sno, draft.rows, results))
        return *refused;
    if (!num::allFinite(alsoFinite))
        return {false, text::notANumber(), true};
    rows = std::move(draft.rows);
    run.results = results;
    run.total = draft.total;
    run.rname = draft.rname;
    // A successful run can still carry a message, namely that the formula could not be scaled.
    return {true, message};
}

// Takes the larger of the two amounts, but never less than 0. Balancing 54 with limit 60 gives 60,
// raised; 54 with 40 gives 54, not raised; -5 with -2 gives 0, raised.
MainResin chooseMainResin(double balancing, double limit) {
    MainResin m;
    if (balancing >= 0 && balancing >= limit)
        m.amount = balancing;
    else if (balancing >= 0)
        m.amount = limit;
    else if (limit > 0)
        m.amount = limit;
    else
        m.amount = 0;
    // Exact comparison works because the amount is a copy of one of the inputs or 0. A balancing
    // amount of exactly 0 that is kept does not count as raised.
    m.raised = (m.amount == 0 && balancing != 0) || (m.amount == limit && m.amount != balancing);
    return m;
}

QString scaleToBatch(std::vector<FormulaRow> &rows, double FormulaRow::*column, double unitvalue,
                     double &total) {
    double sum = 0;
    for (const FormulaRow &row : rows)
        sum = num::r4(sum + row.*column);
    // Stops a division by zero and a batch with reversed signs. The rows keep their unscaled
    // amounts, and only the total is set to 0.
    if (sum <= 0) {
        total = 0;
        return text::notScaled(sum);
    }
    // The total is the sum before scaling, not the batch size. With a sum of 200 and a batch of
    // 500, a row of 50 becomes 500 * 50 / 200 = 125.
    total = sum;
    for (FormulaRow &row : rows)
        row.*column = num::r4(unitvalue * (row.*column) / total);
    return QString();
}

bool allFinite(const std::vector<FormulaRow> &rows, const FormulaResults &results) {
    for (const FormulaRow &row : rows) {
        if (!num::allFinite({row.ndata, row.output, row.output2, row.p2}))
            return false;
    }
    // All nine results are tested, whichever of them the program's table fills.
    return num::allFinite({results.nar, results.nbs, results.nct, results.nka, results.nkb,
                           results.nkc, results.nw, results.sr, results.r});
}

std::optional<ProgramOutcome> rejection(const Coefficients &k, const QString &procedure,
                                        const QString &sno, const std::vector<FormulaRow> &rows,
                                        const FormulaResults &results) {
    // Lookups are recorded while the formulas run, so this belongs after the last of them. It
    // comes first because an absent coefficient reads as 0 and can give finite but wrong amounts
    // that the next test would pass.
    if (!k.failedLookups().isEmpty())
        return ProgramOutcome{false, text::absentCoefficients(procedure, sno, k.failedLookups())};
    if (!allFinite(rows, results))
        return ProgramOutcome{false, text::notANumber(), true};
    return std::nullopt;
}

namespace text {

// Each text is a literal inside translate so that Qt's lupdate can collect it; values are put in
// afterwards by arg.
QString noSeries() {
    return QCoreApplication::translate("calc",
                                       "No series is chosen: the formula was not adjusted.");
}

QString callFailed(const QString &procedure) {
    return QCoreApplication::translate(
               "calc", "The server procedure %1 failed: the formula was not adjusted.")
        .arg(procedure);
}

QString noCoefficients(const QString &procedure, const QString &sno) {
    return QCoreApplication::translate("calc", "The server procedure %1 returned no coefficients "
                                               "for series %2: the formula was not adjusted.")
        .arg(procedure, sno);
}

// The sentence names the series before the procedure, so arg takes them in the reverse of the
// parameter order.
QString absentCoefficients(const QString &procedure, const QString &sno, const QStringList &names) {
    return QCoreApplication::translate("calc", "The coefficients of series %1 from %2 lack a value "
                                               "for %3: the formula was not adjusted.")
        .arg(sno, procedure, names.join(QStringLiteral(", ")));
}

QString noServerResult(const QString &mno, const QString &sno) {
    return QCoreApplication::translate("calc", "The server left no result for line %1, series "
                                               "%2: the formula was not adjusted.")
        .arg(mno, sno);
}

QString readFailed() {
    return QCoreApplication::translate(
        "calc", "The server's result could not be read: the formula was not adjusted.");
}

QString notANumber() {
    return QCoreApplication::translate(
        "calc", "The calculation gave a value that is not a number: the formula was not adjusted.");
}

QString storedNotANumber(const QString &what) {
    return QCoreApplication::translate("calc", "A stored value of %1 is not a number.").arg(what);
}

QString storedItem(RowKind kind, const QString &code, const QString &name) {
    const QString item = tables::keyText(code).toString() + QLatin1Char(' ') + name.trimmed();
    switch (kind) {
    case RowKind::Resin:
        return QCoreApplication::translate("calc", "resin %1").arg(item);
    case RowKind::Solvent:
        return QCoreApplication::translate("calc", "special solvent %1").arg(item);
    case RowKind::Paste:
        return QCoreApplication::translate("calc", "paint %1").arg(item);
    case RowKind::Material:
    case RowKind::Unset:
        break;
    }
    // Material and unset rows share this wording, just as roleOf treats both as raw.
    return QCoreApplication::translate("calc", "raw material %1").arg(item);
}

QString storedSeries(const QString &sno) {
    return QCoreApplication::translate("calc", "series %1").arg(sno);
}

QString notScaled(double sum) {
    return QCoreApplication::translate("calc",
                                       "The adjusted formula adds up to %1, so it cannot be "
                                       "scaled to the batch size: it is shown unscaled.")
        .arg(num::deletezero(sum));
}

} // namespace text

// An empty row gets its own message, since listing every column would hide the real cause.
// Otherwise all missing names are reported together.
ProgramOutcome checkCoefficients(const Coefficients &k, const QStringList &required,
                                 const QString &procedure, const QString &sno) {
    if (k.isEmpty())
        return {false, text::noCoefficients(procedure, sno)};
    const QStringList missing = k.absent(required);
    if (!missing.isEmpty())
        return {false, text::absentCoefficients(procedure, sno, missing)};
    return {};
}

} // namespace calc

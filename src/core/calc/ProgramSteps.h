#pragma once

#include "Program.h"
#include "tables/RunValues.h"
#include "tables/WorkingFormula.h"

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>
#include <vector>

class Coefficients;

// Steps that every calculation program shares: the typed total, the sums of
// rounded products, the choice of the main resin, the Custom batch scaling and
// the texts of the programs' outcomes.
namespace calc {

// The formula's mark: "*" when the main resin was raised, a blank otherwise.
inline const QString markRaised = QStringLiteral("*");
inline const QString markNone = QStringLiteral(" ");

// Sum of the positive typed quantities, as the decimal value.
double typedTotal(const std::vector<FormulaRow> &rows);

// Adds a per-row product, rounded to 7 decimals, to a sum. The sum of values
// with 7 decimals has 7 decimals itself, so it is kept at its decimal value.
void addProduct(double &sum, double product);

// Sum of the terms of a formula, each taken at its decimal value (15
// significant digits) and added exactly to 10 decimals. Adding doubles would
// let the binary error of large terms that cancel tip a result that lies on a
// rounding tie (6.2727 - 96.338 + 91.38815 = 1.32285 must round to 1.3229).
// Terms of 10^8 and more are added as doubles; a term that is not a finite
// number makes the sum not finite.
double decimalSum(std::initializer_list<double> terms);

// The additive whose concentration limits the main resin.
enum class Additive { Aluminium, Pearl, AluminiumPearl, Matting, Filler };

// A limit family: its additive and the prefix X of its coefficients X1, X2, ...
struct LimitFamily {
    Additive additive;
    QString prefix;
};

// The additive content of a formula, raw materials and pastes apart: each
// row's quantity times its value, added with addProduct.
struct AdditiveTotals {
    double al = 0, pr = 0, ma = 0, f = 0;                 // raw materials
    double paSisp = 0, paPrsp = 0, paMasp = 0, paFsp = 0; // pastes

    // A paste's aluminium, pearl, matting and filler values.
    void addPaste(const FormulaRow &row, double q);
    // A raw material's value of its category's additive
    // (tables::materialAdditive).
    void addRaw(const FormulaRow &row, double q);
    double sum(Additive a) const;
    // An aluminium or pearl family's limit candidate counts only when the
    // formula holds that pigment.
    bool counts(Additive a) const;
};

// What a row of the working formula is to a program: one of its resins, the
// special solvent, a paste or a raw material. A resin of a role the program
// does not name counts as a raw material.
enum class Role { Main, Second, Third, Solvent, Paste, Raw };

// The role prefixes of a program's main, second and third resin; an empty
// prefix names none (a program without a third resin). Line 21 compares them
// in any letter case.
struct ResinRoles {
    QString main, second, third;
    Qt::CaseSensitivity cs = Qt::CaseSensitive;
};

// The one classifier of the programs, over tables::kindOf and
// tables::hasRole: main, second and third resin are tested in that order.
Role roleOf(const ResinRoles &roles, const FormulaRow &row);

// The amounts a program found for its resins and the special solvent, and
// the main resin's limit.
struct Amounts {
    double main = 0, second = 0, third = 0, nw = 0, limit = 0;
};

// The table entry of a program of one finish: its names, its resin roles, the
// result fields that take its amounts and its limit families.
struct ProgramTable {
    QString program;   // "c04_s"
    QString procedure; // as called
    ResinRoles roles;
    double FormulaResults::*mainResult = nullptr;
    double FormulaResults::*secondResult = nullptr;
    double FormulaResults::*thirdResult = nullptr; // none without a third resin
    double FormulaResults::*limitResult = nullptr; // none without a limit
    std::vector<LimitFamily> limits = {};          // none on a copy program

    // The results of a run: each amount in its field, `nw` in `nw`.
    FormulaResults results(const Amounts &a) const;
};

// The name of coefficient X<n> of a limit family or a table: prefix + n.
QString column(const QString &prefix, int n);

// A run in the making: the copy of the working formula it adjusts, the batch
// reference and `rname`.
struct Draft {
    std::vector<FormulaRow> rows;
    double total = 0; // the typed total; a Custom batch replaces it
    QString rname;
};

// The first step of a run: with nothing positive typed the run ends here,
// `total` 0 and the rows untouched (nothing returned); else a copy of the
// rows with each typed quantity rounded into `ndata`.
std::optional<Draft> startRun(const std::vector<FormulaRow> &rows, RunValues &run);

// The final step of every program. A Custom batch scales the column `scaled`
// to the batch size (the total becomes the sum it scaled). A coefficient the
// formulas read that was absent, or a row value, result or one of
// `alsoFinite` that is not a finite number, refuses the run: the rows and
// `run` stay as they are. Otherwise the rows, `results`, the batch reference
// and `rname` are taken; the outcome carries the scaling's note.
ProgramOutcome finishRun(const ProgramTable &table, Draft &&draft, const FormulaResults &results,
                         double FormulaRow::*scaled, const BatchOptions &batch,
                         const Coefficients &k, const QString &sno, std::vector<FormulaRow> &rows,
                         RunValues &run, std::initializer_list<double> alsoFinite = {});

// The main-resin amount: the largest of the balancing amount, the limit and 0
// (the balancing amount when it equals the limit); marked when it differs
// from the balancing amount. All three are 4-decimal values.
struct MainResin {
    double amount = 0;
    bool raised = false;
    QString mark() const { return raised ? markRaised : markNone; }
};
MainResin chooseMainResin(double balancing, double limit);

// Custom batch: sets `total` to the sum of `column` over every row and scales
// each row's value to `unitvalue` over that sum, rounded to 4 decimals. A sum
// that is 0 or negative cannot be scaled: the values stay unscaled, `total`
// becomes 0 (no batch reference, so nothing is scaled after the run either)
// and the returned text says why. Empty text when the batch was scaled.
QString scaleToBatch(std::vector<FormulaRow> &rows, double FormulaRow::*column, double unitvalue,
                     double &total);

// Whether every output column and result is a finite number.
bool allFinite(const std::vector<FormulaRow> &rows, const FormulaResults &results);

// Why a computed formula must not be taken: a coefficient the formulas used
// was absent, or a value is not finite. Nothing when it may be taken.
std::optional<ProgramOutcome> rejection(const Coefficients &k, const QString &procedure,
                                        const QString &sno, const std::vector<FormulaRow> &rows,
                                        const FormulaResults &results);

// Texts of the outcomes, in the user's language.
namespace text {
QString noSeries();
QString callFailed(const QString &procedure);
QString noCoefficients(const QString &procedure, const QString &sno);
QString absentCoefficients(const QString &procedure, const QString &sno, const QStringList &names);
QString noServerResult(const QString &mno, const QString &sno);
QString readFailed();
QString notANumber();
// Added to notANumber() when a value read from the server is not a number:
// `what` is the ingredient or series that holds it (storedItem).
QString storedNotANumber(const QString &what);
// An ingredient of the formula, by its kind, code and name.
QString storedItem(RowKind kind, const QString &code, const QString &name);
// A series, by its code.
QString storedSeries(const QString &sno);
QString notScaled(double sum);
} // namespace text

// Outcome of a coefficient row that lacks a column the program reads, or ok.
ProgramOutcome checkCoefficients(const Coefficients &k, const QStringList &required,
                                 const QString &procedure, const QString &sno);

} // namespace calc

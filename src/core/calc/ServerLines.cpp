#include "ServerLines.h"

#include "Coefficients.h"
#include "ProgramSteps.h"
#include "base/Numeric.h"
#include "base/ProductLine.h"
#include "data/ResultSet.h"

#include <algorithm>

namespace calc::serverlines {

namespace {

using R = FormulaResults;

// How a copy program treats the special-solvent row.
enum class Solvent { PositiveBalance, NotWritten };

// A copy program's table entry: the procedure before it, the roles of its
// resins and the results that give their amounts (main, second and, on line
// 03, third), and what it takes from `c2` besides.
struct CopyProgram : ProgramTable {
    Solvent solvent;
    bool setsName; // the last main-resin row names `rname`
    std::vector<double FormulaResults::*> taken;
};

CopyProgram solid(const char *program, const char *procedure, bool third, Solvent solvent,
                  bool setsName, std::vector<double FormulaResults::*> taken) {
    return {{QString::fromLatin1(program),
             QString::fromLatin1(procedure),
             {QStringLiteral("AR"), QStringLiteral("BS"), third ? QStringLiteral("CT") : QString()},
             &R::nar,
             &R::nbs,
             &R::nct},
            solvent,
            setsName,
            std::move(taken)};
}

CopyProgram metallic(const char *program, const char *procedure, bool third, Solvent solvent,
                     bool setsName, std::vector<double FormulaResults::*> taken) {
    return {{QString::fromLatin1(program),
             QString::fromLatin1(procedure),
             {QStringLiteral("KA"), QStringLiteral("KB"), third ? QStringLiteral("KC") : QString()},
             &R::nka,
             &R::nkb,
             &R::nkc},
            solvent,
            setsName,
            std::move(taken)};
}

const std::vector<CopyProgram> &copyPrograms() {
    static const std::vector<CopyProgram> programs = {
        solid("c01_s", "c01s", false, Solvent::PositiveBalance, false,
              {&R::nar, &R::nbs, &R::nkb, &R::nw, &R::sr, &R::r}),
        metallic("c01_m", "c01m", false, Solvent::PositiveBalance, false,
                 {&R::nar, &R::nbs, &R::nka, &R::nkb, &R::nw, &R::sr, &R::r}),
        solid("c02_s", "c02s", false, Solvent::NotWritten, false,
              {&R::nar, &R::nbs, &R::nw, &R::sr, &R::r}),
        metallic("c02_m", "c02m", false, Solvent::NotWritten, true,
                 {&R::nar, &R::nbs, &R::nka, &R::nkb, &R::nw, &R::sr, &R::r}),
        solid("c03_s", "c03s", true, Solvent::PositiveBalance, false,
              {&R::nar, &R::nbs, &R::nct, &R::nw, &R::sr, &R::r}),
        metallic("c03_m", "c03m", true, Solvent::PositiveBalance, true,
                 {&R::nar, &R::nbs, &R::nka, &R::nkb, &R::nkc, &R::nw, &R::sr, &R::r}),
    };
    return programs;
}

const CopyProgram *copyProgram(const QString &program) {
    for (const CopyProgram &p : copyPrograms()) {
        if (p.program == program)
            return &p;
    }
    return nullptr;
}

// Pointers to members cannot be used in a switch but do compare with ==, hence the search. A
// result added to `taken` needs its column name here, otherwise the name comes back empty.
QString columnOf(double FormulaResults::*member) {
    static const std::vector<std::pair<double FormulaResults::*, QString>> names = {
        {&R::nar, QStringLiteral("nar")}, {&R::nbs, QStringLiteral("nbs")},
        {&R::nct, QStringLiteral("nct")}, {&R::nka, QStringLiteral("nka")},
        {&R::nkb, QStringLiteral("nkb")}, {&R::nkc, QStringLiteral("nkc")},
        {&R::nw, QStringLiteral("nw")},   {&R::sr, QStringLiteral("sr")},
        {&R::r, QStringLiteral("r")}};
    for (const auto &[m, name] : names) {
        if (m == member)
            return name;
    }
    return QString();
}

bool isLine(const QString &mno) {
    return productline::of(mno).calculation == productline::Calculation::Server;
}

} // namespace

// Line "02" with finish 2 gives the procedure "c02m"; its copy program, "c02_m", differs by the
// underscore.
QString procedureFor(const QString &mno, int sm) {
    if (!isLine(mno))
        return QString();
    return QLatin1Char('c') + mno + (sm == 1 ? QLatin1Char('s') : QLatin1Char('m'));
}

QString copyProgramFor(const QString &mno, int sm) {
    if (!isLine(mno))
        return QString();
    return QLatin1Char('c') + mno + (sm == 1 ? QStringLiteral("_s") : QStringLiteral("_m"));
}

ServerResult fromC2(const QString &program, const ResultSet &rs) {
    ServerResult result;
    const CopyProgram *p = copyProgram(program);
    // An unknown program or an empty result set gives zeros and a blank mark.
    if (!p || rs.isEmpty())
        return result;
    for (double FormulaResults::*member : p->taken)
        result.values.*member = num::r4(rs.number(0, columnOf(member)));
    const QString mark = rs.text(0, QStringLiteral("rem")).trimmed();
    // Anything but a star, blanks around it ignored, becomes the blank mark, so rows carry only
    // these two values.
    result.mark = mark == markRaised ? markRaised : markNone;
    return result;
}

ProgramOutcome copy(const QString &program, std::vector<FormulaRow> &rows,
                    const ServerResult &server, const BatchOptions &batch, RunValues &run) {
    const CopyProgram *p = copyProgram(program);
    if (!p)
        return {};
    std::optional<Draft> draft = startRun(rows, run);
    if (!draft)
        return {};

    const FormulaResults &values = server.values;
    const double positiveNw = std::max(values.nw, 0.0);
    for (FormulaRow &row : draft->rows) {
        switch (roleOf(p->roles, row)) {
        case Role::Main:
            row.output = values.*p->mainResult;
            if (p->setsName)
                draft->rname = row.name;
            break;
        case Role::Second:
            row.output = values.*p->secondResult;
            break;
        case Role::Third:
            row.output = values.*p->thirdResult;
            break;
        case Role::Solvent:
            if (p->solvent == Solvent::PositiveBalance)
                row.output = positiveNw;
            break;
        case Role::Paste:
        case Role::Raw:
            row.output = row.ndata;
            break;
        }
        row.rem = server.mark;
    }
    // The server's results are the run's: no coefficient row is read here.
    return finishRun(*p, std::move(*draft), values, &FormulaRow::output, batch, Coefficients(),
                     QString(), rows, run);
}

} // namespace calc::serverlines

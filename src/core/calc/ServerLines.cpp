#include "ServerLines.h"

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

struct Role {
    QString prefix;
    double FormulaResults::*amount;
};

struct CopyProgram {
    QString program;
    QString procedure;
    std::vector<Role> resins; // main, second, third, tested in this order
    Solvent solvent;
    bool setsName; // the last main-resin row names `rname`
    std::vector<double FormulaResults::*> taken;
};

const std::vector<CopyProgram> &copyPrograms() {
    const Role ar{QStringLiteral("AR"), &R::nar}, bs{QStringLiteral("BS"), &R::nbs},
        ct{QStringLiteral("CT"), &R::nct}, ka{QStringLiteral("KA"), &R::nka},
        kb{QStringLiteral("KB"), &R::nkb}, kc{QStringLiteral("KC"), &R::nkc};
    static const std::vector<CopyProgram> programs = {
        {QStringLiteral("c01_s"),
         QStringLiteral("c01s"),
         {ar, bs},
         Solvent::PositiveBalance,
         false,
         {&R::nar, &R::nbs, &R::nkb, &R::nw, &R::sr, &R::r}},
        {QStringLiteral("c01_m"),
         QStringLiteral("c01m"),
         {ka, kb},
         Solvent::PositiveBalance,
         false,
         {&R::nar, &R::nbs, &R::nka, &R::nkb, &R::nw, &R::sr, &R::r}},
        {QStringLiteral("c02_s"),
         QStringLiteral("c02s"),
         {ar, bs},
         Solvent::NotWritten,
         false,
         {&R::nar, &R::nbs, &R::nw, &R::sr, &R::r}},
        {QStringLiteral("c02_m"),
         QStringLiteral("c02m"),
         {ka, kb},
         Solvent::NotWritten,
         true,
         {&R::nar, &R::nbs, &R::nka, &R::nkb, &R::nw, &R::sr, &R::r}},
        {QStringLiteral("c03_s"),
         QStringLiteral("c03s"),
         {ar, bs, ct},
         Solvent::PositiveBalance,
         false,
         {&R::nar, &R::nbs, &R::nct, &R::nw, &R::sr, &R::r}},
        {QStringLiteral("c03_m"),
         QStringLiteral("c03m"),
         {ka, kb, kc},
         Solvent::PositiveBalance,
         true,
         {&R::nar, &R::nbs, &R::nka, &R::nkb, &R::nkc, &R::nw, &R::sr, &R::r}},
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
    if (!p || rs.isEmpty())
        return result;
    for (double FormulaResults::*member : p->taken)
        result.values.*member = num::r4(rs.number(0, columnOf(member)));
    const QString mark = rs.text(0, QStringLiteral("rem")).trimmed();
    result.mark = mark == markRaised ? markRaised : markNone;
    return result;
}

ProgramOutcome copy(const QString &program, std::vector<FormulaRow> &rows,
                    const ServerResult &server, const BatchOptions &batch, RunValues &run) {
    const CopyProgram *p = copyProgram(program);
    if (!p)
        return {};
    double total = typedTotal(rows);
    if (total == 0) {
        run.total = 0;
        return {};
    }

    std::vector<FormulaRow> out = rows;
    QString rname = run.rname;
    const double positiveNw = std::max(server.values.nw, 0.0);
    for (FormulaRow &row : out) {
        row.ndata = num::r4(row.data);
        bool written = false;
        for (size_t i = 0; i < p->resins.size() && !written; ++i) {
            if (tables::hasRole(row, p->resins[i].prefix)) {
                row.output = server.values.*(p->resins[i].amount);
                if (i == 0 && p->setsName)
                    rname = row.name;
                written = true;
            }
        }
        if (!written && tables::kindOf(row) == RowKind::Solvent) {
            if (p->solvent == Solvent::PositiveBalance)
                row.output = positiveNw;
            written = true;
        }
        if (!written)
            row.output = row.ndata;
        row.rem = server.mark;
    }

    QString message;
    if (batch.autoOption != 1)
        message = scaleToBatch(out, &FormulaRow::output, batch.unitvalue, total);
    if (!allFinite(out, server.values))
        return {false, text::notANumber()};

    rows = std::move(out);
    run.total = total;
    run.rname = rname;
    return {true, message};
}

} // namespace calc::serverlines

/*
 * Works out how much curing agent an adjusted formula needs and how far the resulting mixing ratio
 * lies from the series' own, as printable formula texts plus numbers. check() picks the
 * calculation from the product line and hands it the working rows and a CuringAgent copied from
 * the series. Each calculation sums the adjusted outputs, derives the dosage, and writes its steps
 * into ffvalue1 to ffvalue3. The deviation goes to chk and chkText; where a divisor is zero,
 * chkText holds the reason instead and chk is not assigned.
 */
#include "EquivalentCheck.h"

#include "base/Numeric.h"
#include "session/Session.h"

#include <QCoreApplication>

#include <cmath>

namespace formula::equivalent {

namespace {

// Ends a line inside the printed texts. It is a single character, which withoutLast() relies on
// when it drops the final separator.
const QChar cr(13);

// Amounts, contents and ratios are 4-decimal values: zero is zero at 4 places.
bool isZero(double v) {
    return num::round(v, 4) == 0.0;
}

QString four(double v) {
    return num::fixed(v, 14, 4).trimmed();
}

// Rounds once, after adding, so the rounding errors of single rows do not pile up in the total.
double sumOfOutput(const std::vector<FormulaRow> &rows) {
    double total = 0;
    for (const FormulaRow &row : rows)
        total += row.output;
    return num::r4(total);
}

// A text of the check: translated, or English as it stands (line 03 prints
// English in both languages, messages included).
QString text(const char *source, bool english = false) {
    // The source arrives in a variable, so callers mark their literals with QT_TRANSLATE_NOOP for
    // lupdate to find them. The context there must match the one used here, or the lookup falls
    // back to the English source.
    return english ? QString::fromLatin1(source)
                   : QCoreApplication::translate("EquivalentCheck", source);
}

QString emptyFormula(bool english = false) {
    return text(QT_TRANSLATE_NOOP("EquivalentCheck",
                                  "Not computable: the adjusted formula is empty (total 0)"),
                english);
}

// The whole-number form of the ratio is printed when the computed ratio is
// at most `threshold` below the series' ratio or anywhere above it: `chk` is
// signed, so a ratio above the series' gives a negative `chk`. Compared on
// the decimal value, so a deviation of exactly 0.001 is 0.001.
bool wholeNumberRatio(double chk, double threshold) {
    return num::decimal(chk) <= threshold;
}

// Paint : curing agent text and deviation shared by both EP variants. Only
// the dosage `hh` and the series' ratio divide: adjusted amounts that add up
// to 0 give the ratio 0.
void epRatio(Result &r, const CuringAgent &agent, bool anyRow, double threshold, bool english) {
    // `anyRow` only selects the reason given for a zero dosage: rows were there but yielded
    // nothing, or the formula had no output at all.
    const QString prefix =
        text(QT_TRANSLATE_NOOP("EquivalentCheck", "EP paint:EP Curing agent="), english);
    const QString amounts = prefix + num::deletezero(r.total) + ":" + num::deletezero(r.hh);
    if (isZero(r.hh)) {
        const QString why =
            anyRow ? text(QT_TRANSLATE_NOOP("EquivalentCheck",
                                            "Not computable: the curing agent dosage is 0"),
                          english)
                   : emptyFormula(english);
        r.ffvalue3 = amounts + cr + why;
        r.chkText = why;
        return;
    }
    // The deviation below is taken from this rounded ratio, the same value that is printed.
    r.x = num::r4(r.total / r.hh);
    if (isZero(agent.ephd)) {
        r.ffvalue3 = amounts + "=" + num::deletezero(r.x) + ":1";
        r.chkText =
            text(QT_TRANSLATE_NOOP(
                     "EquivalentCheck",
                     "Not computable: the EP paint : curing agent ratio of the series is 0"),
                 english);
        return;
    }
    r.chk = (agent.ephd - r.x) / agent.ephd;
    // With a series ratio of 4, x = 3.99 gives chk = 0.0025: threshold 0.001 prints 3.99,
    // threshold 0.01 prints 4. Only the printed ratio changes; r.x and chk keep the computed
    // values.
    const double shown = wholeNumberRatio(*r.chk, threshold) ? num::round(r.x, 0) : r.x;
    r.ffvalue3 = amounts + "=" + num::deletezero(shown) + ":1";
    r.chkText = four(*r.chk);
}

// Drops the separator left after the last term. Chopping an empty text leaves it empty, so a
// formula without terms needs no special case.
QString withoutLast(QString text) {
    text.chop(1);
    return text;
}

} // namespace

CuringAgent curingAgent(const Session &session) {
    return curingAgent(session.series());
}

// Without a series the agent keeps its default values.
CuringAgent curingAgent(const SeriesRow *s) {
    CuringAgent agent;
    if (s) {
        agent.hCode = s->hCode;
        agent.hName = s->hName;
        agent.hdnco = s->hHdnco;
        agent.puhd = s->hPuhd;
        agent.ephd = s->ephd;
        agent.hdew = s->hdew;
        agent.er = s->er;
    }
    return agent;
}

Kind kindOf(const QString &mno) {
    return productline::of(mno).check;
}

Result pu(const std::vector<FormulaRow> &rows, const CuringAgent &agent, bool roundFractions) {
    Result r;
    r.kind = Kind::Pu;
    r.total = sumOfOutput(rows);
    QString terms;
    double hh = 0;
    // Skips the division for an empty formula; hh then stays 0 and the terms stay empty.
    if (!isZero(r.total)) {
        for (const FormulaRow &row : rows) {
            if (row.output == 0)
                continue;
            const double fraction = row.output / r.total;
            // With 10 of 30 and an ohvalue of 100, the rounded fraction 0.3333 adds 33.33, the
            // unrounded one 33.3333.
            hh += row.ohvalue * (roundFractions ? num::r4(fraction) : fraction);
            if (row.ohvalue != 0)
                terms += num::deletezero(row.ohvalue) + "*(" + num::deletezero(row.output) + "/" +
                         num::deletezero(r.total) + ")+";
        }
    }
    r.hh = num::r4(4200.0 / 56100.0 * hh);
    r.ffvalue1 = "(4200/56100)*[" + withoutLast(terms) + "]";
    r.ffvalue2 = "=" + four(agent.hdnco) + " x X";
    if (isZero(agent.hdnco)) {
        r.ffvalue3 = QCoreApplication::translate(
            "EquivalentCheck", "X = ? (Not computable: the NCO content of the curing agent is 0)");
        // The empty formula is named first, here and below, because it is the more basic cause: a
        // zero total also makes X zero.
        r.chkText = isZero(r.total)
                        ? emptyFormula()
                        : QCoreApplication::translate(
                              "EquivalentCheck",
                              "Not computable: the NCO content of the curing agent is 0");
        return r;
    }
    r.x = num::r4(r.hh / agent.hdnco);
    r.ffvalue3 = "X = " + four(r.x);
    if (isZero(r.total))
        r.chkText = emptyFormula();
    else if (isZero(r.x))
        r.chkText = QCoreApplication::translate("EquivalentCheck", "Not computable: X is 0");
    else if (isZero(agent.puhd))
        r.chkText = QCoreApplication::translate(
            "EquivalentCheck",
            "Not computable: the PU paint : curing agent ratio of the series is 0");
    else {
        // The ratio is the inverse of X: X = 0.2 means 5:1, and against a puhd of 4 the deviation
        // is |4 - 5| / 4 = 0.25. Unlike the EP check this one is unsigned. The branches above keep
        // both divisors from being zero.
        r.chk = std::abs((agent.puhd - 1 / r.x) / agent.puhd);
        r.chkText = four(*r.chk);
    }
    return r;
}

Result ep(const std::vector<FormulaRow> &rows, const CuringAgent &agent) {
    Result r;
    r.kind = Kind::Ep;
    r.total = sumOfOutput(rows);
    QString texts;
    QString sums;
    double hh = 0;
    for (const FormulaRow &row : rows) {
        if (row.output == 0)
            continue;
        const QString name = row.name.trimmed();
        const QString head =
            QCoreApplication::translate("EquivalentCheck", "The Curing agent dosage of %1")
                .arg(name) +
            cr + "=" + num::deletezero(agent.hdew) + "x" + num::deletezero(agent.er) + "x(" +
            num::deletezero(row.output) + "/";
        // A row without an eew is still printed, with INF as divisor and a dosage of 0, so it is
        // not divided and adds nothing to hh.
        if (row.eew == 0) {
            texts += head + "INF)=0" + cr;
            sums += "0+";
            continue;
        }
        // Each dosage is rounded before it is added, so the printed terms add up to the printed
        // sum.
        const double hhtemp = num::r4(agent.hdew * agent.er * (row.output / row.eew));
        hh += hhtemp;
        texts += head + num::deletezero(row.eew) + ")=" + num::deletezero(hhtemp) + cr;
        sums += num::deletezero(hhtemp) + "+";
    }
    r.hh = num::r4(hh);
    r.ffvalue1 = withoutLast(texts);
    r.ffvalue2 = "=" + withoutLast(sums) + cr + "=" + num::deletezero(r.hh);
    epRatio(r, agent, !texts.isEmpty(), 0.001, false);
    return r;
}

Result ep03(const std::vector<FormulaRow> &rows, const CuringAgent &agent) {
    Result r;
    r.kind = Kind::Ep03;
    r.total = sumOfOutput(rows);
    QString texts;
    QString sums;
    double hh = 0;
    bool anyRow = false;
    for (const FormulaRow &row : rows) {
        // Set before the skip below, so a formula whose rows all lack an eew reports a zero
        // dosage, not an empty formula.
        anyRow = anyRow || row.output != 0;
        if (row.output == 0 || row.eew == 0)
            continue;
        // The quotient is rounded before multiplying, unlike in ep(): with hdew 100, er 1 and
        // 10/300 this gives 3.33, where ep() gives 3.3333.
        const double hhtemp = num::r4(agent.hdew * agent.er * num::r4(row.output / row.eew));
        hh += hhtemp;
        texts += "The Curing agent dosage of " + row.name.trimmed() + "=" +
                 num::deletezero(agent.hdew) + "x" + num::deletezero(agent.er) + "x(" +
                 num::deletezero(row.output) + "/" + num::deletezero(row.eew) +
                 ")=" + num::deletezero(hhtemp) + cr;
        sums += num::deletezero(hhtemp) + "+";
    }
    r.hh = num::r4(hh);
    r.ffvalue1 = withoutLast(texts);
    r.ffvalue2 = "=" + withoutLast(sums) + cr + "=" + num::deletezero(r.hh);
    epRatio(r, agent, anyRow, 0.01, true);
    return r;
}

Result check(const QString &mno, const std::vector<FormulaRow> &rows, const CuringAgent &agent) {
    const productline::ProductLine &line = productline::of(mno);
    switch (line.check) {
    case Kind::Pu:
        return pu(rows, agent, line.roundedPuFractions);
    case Kind::Ep:
        return ep(rows, agent);
    case Kind::Ep03:
        return ep03(rows, agent);
    case Kind::None:
        break;
    }
    // Reached for a line without a check: a default Result, with nothing computed.
    return Result{};
}

} // namespace formula::equivalent

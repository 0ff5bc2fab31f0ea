/*
 * Turns an adjusted formula and its curing agent into weight and volume mixing ratios, and works
 * out the thinner that brings the volume ratio to a wanted value. start fills vmPrint with the
 * base rows; perprocess copies them to vmNewprint and adds totals, texts and the weight ratio x;
 * original and secondReport derive the volume figures aa, bb and cc and the lines in pstr. start
 * must run first, then openMixing, whose Mixing carries quantities and gravities into
 * suggestedThinner, firstReport and secondReport.
 */
#include "VolumeRatio.h"

#include "base/Numeric.h"

#include <QCoreApplication>

#include <cmath>

namespace line21::volume {

namespace {

QString D(double v) {
    return num::deletezero(v);
}

// A number written right-aligned in `width` characters with 4 decimals and
// trimmed; `width` blanks for 0.
QString fixedOrBlank(double v, int width) {
    return v == 0 ? QString(width, u' ') : num::fixed(v, width, 4).trimmed();
}

// 1 / x rounded to 4 decimals; nothing when x is 0.
std::optional<double> inverse(double x) {
    if (x == 0)
        return std::nullopt;
    return num::r4(1.0 / x);
}

// q ÷ (1 ÷ x) ÷ h: the curing-agent volume of a paint quantity q; 0 when h or
// x is 0 (no curing agent, or none that can be computed).
double curingVolume(double q, double x, double h) {
    // With q 100, x 0.5 and h 1.25 the paint needs 100 / 2 = 50 by weight, which fills a volume of
    // 40. 1 / x is not rounded here.
    if (h == 0 || x == 0)
        return 0;
    return num::r4(q / (1.0 / x) / h);
}

double quotient(double a, double b) {
    return b == 0 ? 0 : num::r4(a / b);
}

// Totals over the rows of one side with a nonzero quantity.
SideTotals totalsOf(const std::vector<double> &quantities, const std::vector<double> &values,
                    double equivalentFactor) {
    // quantities and values must run in parallel. Quantities of 60 and 40 with values 100 and 50
    // give a mean of 8000 / 100 = 80, and with a factor of 56100 an equivalent of 701.25. value
    // stays empty without a quantity, equivalent also when the mean is 0.
    SideTotals t;
    double weighted = 0;
    for (size_t i = 0; i < quantities.size(); ++i) {
        if (quantities[i] == 0)
            continue;
        t.quantity += quantities[i];
        weighted += values[i] * quantities[i];
    }
    if (num::decimal(t.quantity) == 0)
        return t;
    t.value = num::r4(weighted / t.quantity);
    if (*t.value != 0)
        t.equivalent = num::r4(equivalentFactor / *t.value);
    return t;
}

// The row of a side whose quantity is its only nonzero one, or null.
const VmRow *onlyRow(const std::vector<VmRow> &rows, int mode) {
    const VmRow *only = nullptr;
    for (const VmRow &r : rows) {
        if (r.mode != mode || r.quantity == 0)
            continue;
        if (only)
            return nullptr;
        only = &r;
    }
    return only;
}

const VmRow *firstOf(const std::vector<VmRow> &rows, int mode) {
    for (const VmRow &r : rows) {
        if (r.mode == mode)
            return &r;
    }
    return nullptr;
}

QString sideName(const std::vector<VmRow> &rows, int mode) {
    const VmRow *r = firstOf(rows, mode);
    return r ? r->proname.trimmed() : QString();
}

// Sets the paint totals (mean OH value `oht`) on every paint row, copying
// them from the only row when the side has just one.
void setPaintTotals(std::vector<VmRow> &rows, double qp, double oht) {
    // With a single ingredient the totals take over that row's own figures instead of working them
    // out again from the mean. Rows of quantity 0 get the totals as well.
    const VmRow *only = onlyRow(rows, 1);
    const VmRow copy = only ? *only : VmRow();
    for (VmRow &r : rows) {
        if (r.mode != 1)
            continue;
        r.tquantity = qp;
        if (only) {
            r.tohvalue = copy.ohvalue;
            r.toh = copy.oh;
            r.tohew = copy.ohew;
        } else {
            r.tohvalue = oht;
            r.toh = num::r4(oht * ohPercentFactor);
            r.tohew = oht == 0 ? 0 : num::r4(56100.0 / oht);
        }
    }
}

void setCuringTotals(std::vector<VmRow> &rows, double qh, double ncot) {
    const VmRow *only = onlyRow(rows, 2);
    const VmRow copy = only ? *only : VmRow();
    for (VmRow &r : rows) {
        if (r.mode != 2)
            continue;
        r.tquantity = qh;
        if (only) {
            r.tnco = copy.nco;
            r.tncoew = copy.ncoew;
        } else {
            r.tnco = ncot;
            r.tncoew = ncot == 0 ? 0 : num::r4(4200.0 / ncot);
        }
    }
}

double sideQuantity(const std::vector<VmRow> &rows, int mode) {
    double q = 0;
    for (const VmRow &r : rows) {
        if (r.mode == mode && r.quantity != 0)
            q += r.quantity;
    }
    return num::decimal(q);
}

double weightRatio(double er, double oht, double ncot) {
    // er 1, oht 100 and ncot 15 give 0.4991 parts of curing agent per part of paint. Only the
    // final result is rounded, whereas enq21::run rounds hh first, so the last decimal can differ.
    return ncot == 0 ? 0 : num::r4(er * ncoPerOh * oht / ncot);
}

void setTitles(Flow &flow) {
    // Only entries 1 and 6 are titles; original and secondReport write 2 to 5 for the weight ratio
    // and 7 to 9 for the volume ratio.
    flow.pstr[1] =
        QCoreApplication::translate("volume", "Weight Ratio of PU paint to PU curing agent");
    flow.pstr[6] =
        QCoreApplication::translate("volume", "Volume Ratio of PU paint to PU curing agent");
}

VmRow thinnerRow(const QString &product, int mode, double quantity) {
    VmRow r;
    r.savename = product;
    r.mode = mode;
    r.desc = QCoreApplication::translate("volume", "Suggested thinner");
    r.quantity = quantity;
    r.infsw = true;
    r.appmode = 1;
    return r;
}

} // namespace

TotalState SideTotals::state() const {
    // Infinite is a side that has a quantity but a mean value of 0, where the equivalent would
    // need a division by 0.
    if (!value)
        return TotalState::None;
    return equivalent ? TotalState::Number : TotalState::Infinite;
}

double ohPercent(double ohvalue) {
    return num::r4(0.0303030303 * ohvalue);
}

double ohEquivalent(double ohvalue) {
    // An ohvalue of 100 gives 561. The result 0 stands for an infinite equivalent, which start
    // marks with infsw.
    return ohvalue == 0 ? 0 : num::r4(56100.0 / ohvalue);
}

double ncoEquivalent(double nco) {
    return nco == 0 ? 0 : num::r4(4200.0 / nco);
}

// Lays the base for the later steps. The paint rows are collected first because each must carry
// totals known only after the last one, and they go into vmPrint ahead of the curing agent;
// original relies on that order when it reads the first row.
Flow start(const std::vector<FormulaRow> &temp99, const CuringSide &curing, double puhdin,
           const QString &product, double er) {
    Flow flow;
    flow.product = product;

    // The paint side: the rows with an adjusted quantity, with the names and
    // OH values the calculation worked with.
    std::vector<double> paintQ, paintOh;
    double total = 0;
    std::vector<VmRow> paintRows;
    for (const FormulaRow &f : temp99) {
        if (f.output2 == 0)
            continue;
        total += f.output2;
        VmRow r;
        r.savename = product;
        r.mode = 1;
        r.proname = product;
        r.desc = f.name;
        r.quantity = f.output2;
        r.ohvalue = f.ohvalue;
        r.oh = ohPercent(f.ohvalue);
        r.ohew = ohEquivalent(f.ohvalue);
        r.infsw = f.ohvalue == 0;
        paintRows.push_back(r);
        paintQ.push_back(f.output2);
        paintOh.push_back(f.ohvalue);
    }
    // The curing agent for the formula total at the mixing ratio; without a
    // ratio there is no quantity to give it.
    VmRow agent;
    agent.savename = product;
    agent.mode = 2;
    agent.proname = curing.name;
    agent.desc = curing.name;
    agent.quantity = puhdin == 0 ? 0 : num::r4(num::decimal(total) / puhdin);
    agent.nco = curing.nco;
    agent.ncoew = ncoEquivalent(curing.nco);

    flow.paint = totalsOf(paintQ, paintOh, 56100.0);
    flow.curing = totalsOf({agent.quantity}, {agent.nco}, 4200.0);
    // The totals below write 0 for a missing and for an infinite equivalent alike; ccc1 and ccc2
    // keep the difference.
    flow.ccc1 = static_cast<int>(flow.paint.state());
    flow.ccc2 = static_cast<int>(flow.curing.state());
    flow.returnexit = false;

    for (VmRow &r : paintRows) {
        r.tohvalue = flow.paint.value.value_or(0);
        r.tohew = flow.paint.equivalent.value_or(0);
        flow.vmPrint.push_back(r);
    }
    agent.tnco = flow.curing.value.value_or(0);
    agent.tncoew = flow.curing.equivalent.value_or(0);
    flow.vmPrint.push_back(agent);

    flow.publicTohvalue = flow.paint.value.value_or(0);
    flow.publicTnco = flow.curing.value.value_or(0);
    perprocess(flow, er);
    // With p1qty, p and h at 0 the volume figures come out as 0, and the call serves to set vmX
    // and the weight ratio texts.
    original(flow, 0, 0, 0, er);
    return flow;
}

void perprocess(Flow &flow, double er) {
    // Starting again from vmPrint drops thinner rows left by secondReport, so the step can be
    // repeated with the same result.
    flow.vmNewprint = flow.vmPrint;
    std::vector<VmRow> &rows = flow.vmNewprint;

    double oht = 0;
    for (const VmRow &r : rows) {
        if (r.mode == 1 && r.quantity != 0) {
            oht = r.tohvalue;
            break;
        }
    }
    setPaintTotals(rows, sideQuantity(rows, 1), oht);

    const double qh = sideQuantity(rows, 2);
    double weighted = 0;
    for (const VmRow &r : rows) {
        if (r.mode == 2 && r.quantity != 0)
            weighted += r.nco * r.quantity;
    }
    const double ncot = qh == 0 ? 0 : num::r4(weighted / qh);
    setCuringTotals(rows, qh, ncot);

    // Only a total of 0 turns into blanks; er is always written.
    const QString p1 = num::fixed(er, 12, 4).trimmed() + QStringLiteral(" * [(4200/56100)*") +
                       fixedOrBlank(oht, 16) + QStringLiteral("]=") + fixedOrBlank(ncot, 14) +
                       QStringLiteral(" * X");
    const QString p2 = sideName(rows, 1) + QStringLiteral(" : ") + sideName(rows, 2);
    const double x = weightRatio(er, oht, ncot);
    for (VmRow &r : rows) {
        r.p1 = p1;
        r.p2 = p2;
        r.x = x;
    }
}

// perprocess must have run, as x, oht and ncot come from the rows it prepared. With p1qty 100, p
// 1.25, h 1 and x 0.5, aa is 80, bb is 100 / 2 / 1 = 50 and cc is 1.6.
void original(Flow &flow, double p1qty, double p, double h, double er) {
    const std::vector<VmRow> &rows = flow.vmNewprint;
    flow.vmX = rows.empty() ? 0 : rows.front().x;
    flow.aa = quotient(p1qty, p);
    flow.bb = curingVolume(p1qty, flow.vmX, h);
    flow.cc = quotient(flow.aa, flow.bb);

    const double oht = !rows.empty() && rows.front().mode == 1 ? rows.front().tohvalue : 0;
    const VmRow *agent = firstOf(rows, 2);
    const double ncot = agent ? agent->tnco : 0;
    const std::optional<double> inv = inverse(flow.vmX);
    flow.pstr[2] = D(er) + QStringLiteral("*[(4200/56100)*") + D(oht) + QStringLiteral("]=") +
                   D(ncot) + QStringLiteral(" * X");
    flow.pstr[3] = sideName(rows, 1) + QStringLiteral(" : ") + sideName(rows, 2);
    flow.pstr[4] = QStringLiteral("=1 : ") + D(flow.vmX);
    flow.pstr[5] = QStringLiteral("=") + inverseText(flow.vmX) + QStringLiteral(" :  1");
    flow.pstr[7] = QStringLiteral("=(") + D(p1qty) + QStringLiteral(" / ") + D(p) +
                   QStringLiteral("):[(") + D(p1qty) + QStringLiteral("/") +
                   (inv ? D(*inv) : QStringLiteral("INF")) + QStringLiteral(")/") + D(h) +
                   QStringLiteral("]");
    flow.pstr[8] = QStringLiteral("=") + D(flow.aa) + QStringLiteral(" : ") + D(flow.bb);
    flow.pstr[9] = QStringLiteral("=") + D(flow.cc) + QStringLiteral(" : 1");
}

QString inverseText(double x) {
    return x == 0 ? QStringLiteral("INF") : D(1.0 / x);
}

std::optional<int> missingGravity(double p, double h, double s, double ha) {
    // The order P, H, S, Ha fixes the index returned, which missingGravityText takes as its box
    // number.
    const double values[] = {p, h, s, ha};
    for (int i = 0; i < 4; ++i) {
        if (num::decimal(values[i]) <= 0)
            return i;
    }
    return std::nullopt;
}

QString missingGravityText(int box) {
    // One English text for every box; the Chinese ones name the box.
    switch (box) {
    case 1:
        return QCoreApplication::translate("volume", "All feilds must be filled", "H");
    case 2:
        return QCoreApplication::translate("volume", "All feilds must be filled", "S");
    case 3:
        return QCoreApplication::translate("volume", "All feilds must be filled", "Ha");
    default:
        return QCoreApplication::translate("volume", "All feilds must be filled", "P");
    }
}

QString explanation(double vmX) {
    return QCoreApplication::translate(
               "volume",
               "Using the weight ratio %1:1 of PU paint to PU curing agent to calculate the "
               "volume ratio ,please input the SG(Specific Gravity) of PU paint,PU curing agent "
               "and Suggested thinner.")
        .arg(inverseText(vmX));
}

// Keeps the gravities and quantities and stores the volume ratio at equivalence as original. bb
// follows from the weight ratio x and not from qh, so original is the ratio the equivalents ask
// for.
Mixing openMixing(Flow &flow, double er, double p, double h, double s, double ha) {
    Mixing m;
    m.er = er;
    m.p = p;
    m.h = h;
    m.s = s;
    m.ha = ha;
    perprocess(flow, er);
    m.qp = sideQuantity(flow.vmNewprint, 1);
    m.qh = sideQuantity(flow.vmNewprint, 2);
    flow.vmX = flow.vmNewprint.empty() ? 0 : flow.vmNewprint.front().x;
    flow.aa = quotient(m.qp, p);
    flow.bb = curingVolume(m.qp, flow.vmX, h);
    flow.cc = quotient(flow.aa, flow.bb);
    m.original = flow.cc;
    return m;
}

// Both ratios are paint volume per unit of curing volume, so a higher wish adds thinner to the
// paint and a lower one to the curing agent. With original 1.6, a wish of 2, qp 100, p 1.25 and s
// 0.8 it is (1.25 - 1) * 80 * 0.8 = 16.
std::optional<double> suggestedThinner(const Mixing &m, double newRatio) {
    const double o = m.original;
    if (num::decimal(newRatio) <= 0 || o == 0)
        return std::nullopt;
    double ts = 0;
    if (num::compare(newRatio, o) > 0) {
        const double paintVolume = m.p == 0 ? 0 : m.qp / m.p;
        ts = num::r4((newRatio / o - 1) * paintVolume * m.s);
    } else {
        // For a wish of 1.28 with qh 50, h 1 and ha 0.8 this gives (1.25 - 1) * 50 * 0.8 = 10.
        const double curingVolume = m.h == 0 ? 0 : m.qh / m.h;
        ts = num::r4((o / newRatio - 1) * curingVolume * m.ha);
    }
    // A wish of 1.60004 equals 1.6 at 4 places but can give a slightly negative amount, which
    // means no suggestion.
    if (ts < 0)
        return std::nullopt;
    return ts;
}

bool exitEndsFlow(const Mixing &m, double newRatio) {
    return !num::equal(m.original, 0) || num::equal(newRatio, 0);
}

// perprocess has to come before original, which reads its rows. chkok is emptied because a verdict
// belongs to a wished ratio only.
void firstReport(Flow &flow, const Mixing &m) {
    perprocess(flow, m.er);
    original(flow, m.qp, m.p, m.h, m.er);
    flow.chkok.clear();
    setTitles(flow);
}

// Rebuilds the rows with the suggested thinner and recomputes totals, x and volumes from them, so
// the check at the end tests the result and does not just repeat the wish.
void secondReport(Flow &flow, const Mixing &m, double newRatio) {
    const double o = m.original;
    const std::optional<double> suggestion = suggestedThinner(m, newRatio);
    const double ts = suggestion.value_or(0);
    const bool paintSide = num::compare(newRatio, o) >= 0;

    std::vector<VmRow> &rows = flow.vmNewprint;
    rows.clear();
    for (const VmRow &r : flow.vmPrint) {
        if (r.mode == 1)
            rows.push_back(r);
    }
    // The thinner follows the rows of its own side, so the side keeps its name and paint rows stay
    // ahead of curing rows.
    if (suggestion && num::compare(newRatio, o) > 0)
        rows.push_back(thinnerRow(flow.product, 1, ts));
    for (const VmRow &r : flow.vmPrint) {
        if (r.mode == 2)
            rows.push_back(r);
    }
    if (suggestion && num::compare(newRatio, o) < 0)
        rows.push_back(thinnerRow(flow.product, 2, ts));

    std::vector<double> q1, oh1, q2, nco2;
    for (const VmRow &r : rows) {
        if (r.mode == 1) {
            q1.push_back(r.quantity);
            oh1.push_back(r.ohvalue);
        } else {
            q2.push_back(r.quantity);
            nco2.push_back(r.nco);
        }
    }
    const SideTotals paint = totalsOf(q1, oh1, 56100.0);
    const SideTotals curing = totalsOf(q2, nco2, 4200.0);
    const double oht = paint.value.value_or(0);
    const double ncot = curing.value.value_or(0);
    // A lone ingredient plus a nonzero thinner row makes two nonzero rows, so onlyRow finds none
    // and the new mean is used.
    setPaintTotals(rows, num::decimal(paint.quantity), oht);
    setCuringTotals(rows, num::decimal(curing.quantity), ncot);
    const double x = weightRatio(m.er, oht, ncot);
    for (VmRow &r : rows)
        r.x = x;

    const std::optional<double> inv = inverse(x);
    const QString invText = inv ? D(*inv) : QStringLiteral("INF");
    flow.pstr[2] = D(m.er) + QStringLiteral("*[(4200/56100)*") + D(oht) + QStringLiteral("]=") +
                   D(ncot) + QStringLiteral(" * X");
    flow.pstr[3] = sideName(rows, 1) + QStringLiteral(" : ") + sideName(rows, 2);
    flow.pstr[4] = QStringLiteral("=1 : ") + D(x);
    flow.pstr[5] = QStringLiteral("=") + inverseText(x) + QStringLiteral(" :  1");
    if (paintSide) {
        // Volumes are added separately: qp 100 at p 1.25 and ts 16 at s 0.8 fill 80 + 20 = 100.
        // The curing volume follows from the thinned weight qp + ts and the new x.
        flow.aa = m.p == 0 ? 0 : num::r4(m.qp / m.p + (m.s == 0 ? 0 : ts / m.s));
        flow.bb = curingVolume(m.qp + ts, x, m.h);
        flow.pstr[7] = QStringLiteral("=[(") + D(m.qp) + QStringLiteral(" / ") + D(m.p) +
                       QStringLiteral(")+(") + D(ts) + QStringLiteral("/") + D(m.s) +
                       QStringLiteral(")]:{[(") + D(m.qp) + QStringLiteral("+") + D(ts) +
                       QStringLiteral(")/") + invText + QStringLiteral("]/") + D(m.h) +
                       QStringLiteral("}");
    } else {
        // Here the curing weight is the known one, so the paint volume is worked back from it
        // through 1 / x. qh 50 at h 1 and ts 10 at ha 0.8 fill 50 + 12.5 = 62.5.
        flow.aa = m.p == 0 || !inv ? 0 : num::r4((m.qh + ts) * *inv / m.p);
        flow.bb =
            num::r4((m.h == 0 ? 0 : num::r4(m.qh / m.h)) + (m.ha == 0 ? 0 : num::r4(ts / m.ha)));
        flow.pstr[7] = QStringLiteral("={[(") + D(m.qh) + QStringLiteral("+") + D(ts) +
                       QStringLiteral(")*") + invText + QStringLiteral("]/") + D(m.p) +
                       QStringLiteral("}:[(") + D(m.qh) + QStringLiteral("/") + D(m.h) +
                       QStringLiteral(")+(") + D(ts) + QStringLiteral("/") + D(m.ha) +
                       QStringLiteral(")]");
    }
    flow.cc = quotient(flow.aa, flow.bb);
    flow.pstr[8] = QStringLiteral("=") + D(flow.aa) + QStringLiteral(" : ") + D(flow.bb);
    flow.pstr[9] = QStringLiteral("=") + D(flow.cc) + QStringLiteral(" : 1");
    flow.chkok = verified(newRatio, flow.cc)
                     ? QCoreApplication::translate("volume", "Accuracy verified.")
                     : QCoreApplication::translate("volume", "Error in equivalent balance");
    setTitles(flow);
}

bool verified(double newRatio, double cc) {
    // The deviation is relative to the wish, so a wish of 0 or less has none and fails.
    if (num::decimal(newRatio) <= 0)
        return false;
    return num::decimal(std::fabs(newRatio - cc) / newRatio) <= accuracyLimit;
}

} // namespace line21::volume

/*
 * Computes how much curing agent the OH content of a formula calls for and compares that with the
 * mixing ratio in use. run builds the numbers together with the texts that show them, balanced
 * judges the deviation, and rowsOf and listed prepare the rows. No state is kept between calls.
 */
#include "Enq21.h"

#include "base/Numeric.h"

#include <QCoreApplication>

#include <cmath>

namespace line21::enq21 {

namespace {

// Quantities and contents are 4-decimal values: zero is zero at 4 places.
bool isZero(double v) {
    return num::round(v, 4) == 0.0;
}

QString four(double v) {
    return num::fixed(v, 14, 4).trimmed();
}

} // namespace

Result run(const std::vector<Row> &enq, double er, double hdnco, double puhdin) {
    Result r;
    double total = 0;
    for (const Row &row : enq)
        total += row.output2;
    // With a total of 0 every term counts 0; its text still shows the divisor.
    const bool noTotal = isZero(total);
    double s = 0;
    for (const Row &row : enq) {
        if (row.ndata == 0 && row.output2 == 0)
            continue;
        if (!noTotal)
            s += row.ohvalue * (row.output2 / total);
        if (row.ohvalue != 0)
            r.ffvalue += num::deletezero(row.ohvalue) + "*(" + num::deletezero(row.output2) + "/" +
                         num::deletezero(total) + ")+";
    }
    r.puhdR = puhdin;
    // With er 1, a weighted OH value s of 100 and hdnco 15, hh is 7.4866 and x is 0.4991; a ratio
    // puhdin of 2 then deviates from 1 / 0.4991 = 2.0036 by 0.0018, within the limit.
    r.hh = num::r4(er * (ncoPerOh * s));
    QString terms = r.ffvalue;
    // Each term ends in a plus sign; only this copy loses the last one, ffvalue keeps it.
    terms.chop(1);
    r.ffvalue1 = num::deletezero(er) + "*{(4200/56100)*[" + terms + "]}";
    r.ffvalue2 = "=" + four(hdnco) + " * X";
    r.x = isZero(hdnco) ? 0.0 : num::r4(r.hh / hdnco);
    r.ffvalue3 = "X = " + four(r.x);
    if (isZero(r.x))
        r.chkText = QCoreApplication::translate("Enq21", "Not computable: X is 0");
    else if (isZero(puhdin))
        r.chkText = QCoreApplication::translate("Enq21", "Not computable: the mixing ratio is 0");
    else {
        r.chk = std::abs(puhdin - 1 / r.x) / puhdin;
        r.chkText = four(*r.chk);
    }
    return r;
}

bool balanced(const Result &result) {
    // chk is empty when x or the ratio is 0, and that counts as out of balance.
    return result.chk && num::decimal(*result.chk) <= balanceLimit;
}

std::vector<Row> rowsOf(const std::vector<FormulaRow> &temp99) {
    std::vector<Row> out;
    out.reserve(temp99.size());
    for (const FormulaRow &f : temp99)
        out.push_back(Row{f.code, f.name, f.ndata, f.output2, f.ohvalue});
    return out;
}

std::vector<Row> listed(const std::vector<Row> &enq) {
    std::vector<Row> out;
    for (const Row &row : enq) {
        if (row.ndata != 0 || row.output2 != 0)
            out.push_back(row);
    }
    return out;
}

} // namespace line21::enq21

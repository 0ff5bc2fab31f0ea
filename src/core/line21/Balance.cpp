/*
 * Builds everything the equivalent balance screen shows from the working formula. The rows are
 * copied once with rowsOf; run computes the NCO/OH check on all of them, and listed picks those
 * that fill both grids and both totals. The check's puhdR and x then go into the ratio texts, and
 * its deviation decides the verdict.
 */
#include "Balance.h"

#include "base/Numeric.h"
#include "line21/VolumeRatio.h"

#include <QCoreApplication>

namespace line21 {

Balance balance(const std::vector<FormulaRow> &temp99, const std::vector<PrintRow> &print,
                double puhdin, const formula::equivalent::CuringAgent &agent,
                const QString &product) {
    Balance b;
    const std::vector<line21::enq21::Row> enq = line21::enq21::rowsOf(temp99);
    b.check = line21::enq21::run(enq, agent.er, agent.hdnco, puhdin);
    b.balanced = line21::enq21::balanced(b.check);

    double total = 0;
    for (const line21::enq21::Row &r : line21::enq21::listed(enq)) {
        b.v1.push_back({r.code, r.name, r.ohvalue, r.ndata});
        b.v2.push_back({r.code, r.name, r.ohvalue, r.output2});
        b.tqty1 += r.ndata;
        total += r.output2;
    }
    b.tqty1 = num::decimal(b.tqty1);
    // The sum goes back to 15 significant digits before use, so that binary noise from adding does
    // not reach the division below.
    b.tqty2 = num::decimal(total);
    // Without a mixing ratio there is no curing-agent quantity to show.
    b.v3 = {agent.hCode, agent.hName, agent.hdnco, puhdin == 0 ? 0 : num::r4(b.tqty2 / puhdin)};

    const QString pair = product.trimmed() + QStringLiteral(" : ") + agent.hName.trimmed();
    b.puHPer = QCoreApplication::translate("volume", "The minimum integer ratio of ") + pair +
               QStringLiteral(" = ") + num::deletezero(b.check.puhdR) + QStringLiteral(":1");
    // Out of balance the line gives the ratio the equivalents call for.
    b.p1 = pair + QStringLiteral(" =  1:") + num::deletezero(b.check.x) + QStringLiteral(" = ") +
           (b.balanced ? num::deletezero(puhdin) : line21::volume::inverseText(b.check.x)) +
           QStringLiteral(":1");
    b.verdict = b.balanced ? QCoreApplication::translate("volume", "Equivalent balance")
                           : QCoreApplication::translate("volume", "Equivalent not balance");

    // The mark is read from the last report row alone; with no rows there is no mark and note
    // stays empty.
    b.marked = !print.empty() && print.back().rem.trimmed() == QLatin1String("*");
    if (b.marked)
        b.note = QCoreApplication::translate(
            "volume", "NOTE:The color will remain the same while the revised toner concentration "
                      "is lower.");
    return b;
}

} // namespace line21

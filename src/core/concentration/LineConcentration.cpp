/*
 * Runs the concentration screen of one configured line. open loads the coefficients, builds the
 * temp data and computes the first pass, and keeps them as members; the const methods only read
 * that state, so open has to run before them and again whenever the formula or finish changes.
 */
#include "LineConcentration.h"

#include "ConcentrationReport.h"

#include "session/Session.h"

#include <cmath>

namespace concentration {

void LineConcentration::open(Session &session, const QString &mno, const QString &sno, int finish) {
    // Any finish other than 1 is treated as 2, Metallic.
    finish_ = finish == 1 ? 1 : 2;
    const bool solid = finish_ == 1;
    fetchCoefficients(session.server, line_, mno, sno, values_);
    k_ = finishCoefficients(line_, solid, values_);
    tempData_ = fillTempData(session.temp99, session.run);

    PassInput in;
    in.solid = solid;
    in.temp99 = &session.temp99;
    in.tempData = &tempData_;
    in.print = &session.print;
    in.pub = session.run.pub;
    in.autoOption = session.run.autoOption;
    in.unitvalue = session.run.unitvalue;
    in.total = session.run.total;
    // Without a series, these three inputs stay at the defaults of PassInput.
    if (const SeriesRow *s = session.series()) {
        in.hdresc = s->hdresc;
        in.hPuhd = s->hPuhd;
        in.ephd = s->ephd;
    }
    pass_ = firstPass(line_.variant, line_.ratio, in);
}

PanelValues LineConcentration::panel(Additive additive) const {
    return panelValues(pass_, additive);
}

std::optional<double> LineConcentration::desired(Additive additive, double t,
                                                 const PanelValues &boxes) const {
    return desiredAmount(pass_, k_, additive, t, boxes);
}

void LineConcentration::report(Session &session, Additive additive, double newAmount,
                               double limitAmount) const {
    const ReportTitles titles = reportTitles(additive);
    applyReport(session, buildReport(tempData_, finish_, newAmount, limitAmount, titles), titles);
}

// Pairs k_ with the codes of the finish chosen in open by position, and reports both absent and
// non-finite coefficients.
QStringList LineConcentration::missingCoefficients() const {
    QStringList missing;
    const QStringList &codes = line_.codes(finish_ == 1);
    for (size_t i = 0; i < k_.size() && i < size_t(codes.size()); ++i)
        if (!k_[i] || !std::isfinite(*k_[i]))
            missing << codes.at(static_cast<qsizetype>(i));
    return missing;
}

} // namespace concentration

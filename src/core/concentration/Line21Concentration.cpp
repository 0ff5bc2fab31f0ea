#include "Line21Concentration.h"

#include "Line21Report.h"

#include "frame/Session.h"

namespace concentration {

void Line21Concentration::open(Session &session, const QString &, const QString &, int finish) {
    // The rows must be filled before process(), which reads them through the pointer set below.
    // The line and series arguments are not used.
    tempData_ = line21::fillTempData(session.temp99, session.run);
    line21::PassInput in;
    in.solid = finish == 1;
    in.temp99 = &session.temp99;
    in.tempData = &tempData_;
    in.print = &session.print;
    in.runPuhd = session.run.puhd;
    // Without a series row both values keep the defaults of PassInput.
    if (const SeriesRow *s = session.series()) {
        in.hPuhd = s->hPuhd;
        in.hdresc = s->hdresc;
    }
    pass_ = line21::process(in);
}

PanelValues Line21Concentration::panel(Additive additive) const {
    return line21::panelValues(pass_, additive);
}

std::optional<double> Line21Concentration::desired(Additive additive, double t,
                                                   const PanelValues &) const {
    return line21::mainResinFor(pass_, additive, t);
}

void Line21Concentration::build(Session &session, double amount, const ReportTitles &titles) const {
    // The limit and temp99 are read from the session at report time, while pass_ and tempData_
    // date from open(). After a new adjustment run, open() has to be called again so that they
    // match.
    const double limit = pass_.solid ? session.run.pub.sr : session.run.pub.r;
    const line21::Report rep = line21::buildReport(pass_, tempData_, session.temp99, limit, amount,
                                                   titles, session.chinese());
    line21::applyReport(session, rep, titles);
}

void Line21Concentration::report(Session &session, Additive additive, double newAmount,
                                 double) const {
    build(session, newAmount, reportTitles(additive));
}

QString Line21Concentration::layout(const Session &session) const {
    return line21::layoutName(session);
}

double Line21Concentration::shown(double t, double amount) const {
    // No desired value shows no amount, not the second resin's base.
    return t == 0 ? 0 : line21::secondFor(pass_, amount);
}

bool Line21Concentration::reportUsable(Additive) const {
    return line21::deliverable(pass_);
}

bool Line21Concentration::equivalentUsable(Additive, const PanelValues &values) const {
    return line21::equivalentUsable(pass_, values);
}

void Line21Concentration::equivalentRows(Session &session, Additive, double amount) const {
    build(session, amount, ReportTitles{});
}

} // namespace concentration

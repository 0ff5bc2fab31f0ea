/*
 * Turns the rows of a concentration calculation into a printable report of four groups and puts it
 * into the session. buildReport() settles the batch values and the unit factor first, then appends
 * the rows group by group, without touching the session. applyReport() stores the result, using
 * applyRowsAndValues() for everything but the total. The titles are passed in separately, so the
 * same rows can be built with or without them.
 */
#include "ConcentrationReport.h"

#include "base/Numeric.h"
#include "formula/UnitTable.h"
#include "session/Session.h"

#include <QCoreApplication>

namespace concentration {

namespace {

// A number with four decimals in 12 characters, trimmed (500 -> 500.0000).
QString fourDecimals(double v) {
    return num::fixed(v, 12, 4).trimmed();
}

} // namespace

ReportTitles reportTitles(Additive additive) {
    ReportTitles t;
    // The texts are translated at the time of the call, so titles built before a language change
    // keep the old language. The first two are the same for every panel; the switch supplies the
    // other two.
    t.st1 = QCoreApplication::translate("ConcentrationReport", "Inputted formula");
    t.st2 = QCoreApplication::translate("ConcentrationReport", "Adjusted formula");
    switch (additive) {
    case Additive::Colour:
        t.st3 = QCoreApplication::translate("ConcentrationReport",
                                            "Maximum limits of color concentration");
        t.st4 = QCoreApplication::translate("ConcentrationReport",
                                            "Formula with desired color concentration");
        break;
    case Additive::Matting:
        t.st3 = QCoreApplication::translate("ConcentrationReport",
                                            "Maximum limits of matting agent concentration");
        t.st4 = QCoreApplication::translate("ConcentrationReport",
                                            "Formula with desired matting agent concentration");
        break;
    case Additive::Filler:
        t.st3 = QCoreApplication::translate("ConcentrationReport",
                                            "Maximum limits of filler concentration");
        t.st4 = QCoreApplication::translate("ConcentrationReport",
                                            "Formula with desired filler concentration");
        break;
    case Additive::Aluminium:
        t.st3 = QCoreApplication::translate("ConcentrationReport",
                                            "Maximum limits of aluminum concentration");
        t.st4 = QCoreApplication::translate("ConcentrationReport",
                                            "Formula with desired aluminum concentration");
        break;
    case Additive::Pearl:
        t.st3 = QCoreApplication::translate("ConcentrationReport",
                                            "Maximum limits of pearl concentration");
        t.st4 = QCoreApplication::translate("ConcentrationReport",
                                            "Formula with desired pearl concentration");
        break;
    case Additive::AluminiumPearl:
        t.st3 = QCoreApplication::translate("ConcentrationReport",
                                            "Maximum limits of aluminum plus pearl concentration");
        t.st4 = QCoreApplication::translate(
            "ConcentrationReport", "Formula with desired aluminum plus pearl concentration");
        break;
    }
    return t;
}

Report buildReport(const std::vector<ConcentrationRow> &tempData, int finish, double newar,
                   double maxar, const ReportTitles &titles) {
    Report rep;
    ReportValues &v = rep.values;
    const Batch batch = batchOf(tempData);
    v.total = batch.total;
    v.autoOption = batch.autoOption;
    v.publicsm = finish == 1 ? QStringLiteral("Solid") : QStringLiteral("Metallic");
    // Option 1 describes the batch by its summed quantity in kg and leaves prices unscaled: a
    // total of 500 gives "500.0000kg" and factor 1. Otherwise the first row's unit and unit value
    // are used, so 2.5 gives "2.5000", a blank and the unit name. Note that www carries a leading
    // blank only in the kg case.
    if (v.autoOption == 1) {
        v.wei = fourDecimals(v.total) + QStringLiteral("kg");
        v.www = QStringLiteral(" kg");
        v.tranval = 1;
    } else {
        v.www = formula::units::name(batch.unit);
        v.wei = fourDecimals(batch.unitvalue) + QLatin1Char(' ') + v.www;
        v.tranval = formula::units::factor(batch.unit);
    }

    const QLatin1String resinRole(finish == 1 ? "AR" : "KA");
    // The lambda reads v.tranval by reference, so the batch values above must be settled before
    // the first row is added.
    const auto add = [&](int n, const QString &title, const ConcentrationRow &row, double data) {
        PrintRow p;
        p.rtitle = title;
        p.n = n;
        p.code = row.code;
        p.name = row.proname;
        p.data = data;
        p.price = num::r4(row.price * v.tranval);
        // The amount is taken from the rounded price, so it agrees with the price stored beside
        // it. With price 3, factor 0.5 and quantity 20, the row holds price 1.5 and amount 30.
        p.amount = num::r4(p.price * data);
        rep.rows.push_back(p);
    };
    // Groups 1 and 2 leave out rows with a zero quantity, the main resin's included.
    for (const ConcentrationRow &row : tempData)
        if (row.ndata != 0)
            add(1, titles.st1, row, row.ndata);
    for (const ConcentrationRow &row : tempData)
        if (row.output != 0)
            add(2, titles.st2, row, row.output);
    // Groups 3 and 4 repeat the adjusted formula with only the main resin replaced. With an output
    // of 300, maxar 350 and newar 320, the resin shows 350 in group 3 and 320 in group 4, while
    // the other rows keep their output in both. The resin is added even when its amount is zero.
    for (int group : {3, 4}) {
        for (const ConcentrationRow &row : tempData) {
            const bool resin = tables::hasRole(row.kind, row.category, resinRole);
            if (resin)
                add(group, group == 3 ? titles.st3 : titles.st4, row, group == 3 ? maxar : newar);
            else if (row.output != 0)
                add(group, group == 3 ? titles.st3 : titles.st4, row, row.output);
        }
    }
    return rep;
}

void applyRowsAndValues(Session &session, const std::vector<PrintRow> &rows,
                        const ReportValues &values, const ReportTitles &titles) {
    // The assignment replaces the rows of an earlier report. run.total is left as it was, so a
    // caller that needs another total must set it itself.
    session.print = rows;
    RunValues &run = session.run;
    run.st1 = titles.st1;
    run.st2 = titles.st2;
    run.st3 = titles.st3;
    run.st4 = titles.st4;
    run.autoOption = values.autoOption;
    run.publicsm = values.publicsm;
    run.wei = values.wei;
    run.www = values.www;
    run.tranval = values.tranval;
}

void applyReport(Session &session, const Report &report, const ReportTitles &titles) {
    applyRowsAndValues(session, report.rows, report.values, titles);
    session.run.total = report.values.total;
}

QString layoutName(const Session &session) {
    // Any language other than Chinese takes the English layout.
    return session.chinese() ? QStringLiteral("Concentration_CH")
                             : QStringLiteral("Concentration_EN");
}

} // namespace concentration

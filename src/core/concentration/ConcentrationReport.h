#pragma once

#include "Additive.h"
#include "ConcentrationRow.h"

#include "formula/ReportRows.h"

#include <QString>

#include <vector>

class Session;

// The four-group concentration report: inputted, adjusted, maximum-limit and
// desired formula, with prices in the report's unit.
namespace concentration {

struct ReportTitles {
    QString st1, st2, st3, st4;
};

// The group titles of a panel's report in the current translation.
ReportTitles reportTitles(Additive additive);

// The session values a report sets beside its rows.
struct ReportValues {
    double total = 0; // sum of ndata over every row
    int autoOption = 1;
    QString publicsm;
    QString wei;
    QString www;
    double tranval = 1;
};

struct Report {
    std::vector<PrintRow> rows; // `title` kept in rtitle, group in n
    ReportValues values;
};

// Builds the report for `finish` (1 Solid, else Metallic) with the resin
// row at `maxar` in group 3 and at `newar` in group 4.
Report buildReport(const std::vector<ConcentrationRow> &tempData, int finish, double newar,
                   double maxar, const ReportTitles &titles);

// Puts the report into the session: `Print`, st1 to st4 and the values.
void applyReport(Session &session, const Report &report, const ReportTitles &titles);

// The layout name for the session's language.
QString layoutName(const Session &session);

} // namespace concentration

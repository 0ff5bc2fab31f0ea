#pragma once

#include "Additive.h"
#include "ConcentrationRow.h"

#include "tables/ReportRows.h"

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

// The batch a `temp_data` table of either row type describes: the sum of its
// `ndata` and the first row's batch options (the defaults when it is empty).
struct Batch {
    double total = 0;
    int autoOption = 1;
    int unit = 1;
    double unitvalue = 0;
};
template <class Row> Batch batchOf(const std::vector<Row> &tempData) {
    Batch b;
    for (const Row &row : tempData)
        b.total += row.ndata;
    if (!tempData.empty()) {
        b.autoOption = tempData.front().autoOption;
        b.unit = tempData.front().unit;
        b.unitvalue = tempData.front().unitvalue;
    }
    return b;
}

// Builds the report for `finish` (1 Solid, else Metallic) with the resin
// row at `maxar` in group 3 and at `newar` in group 4.
Report buildReport(const std::vector<ConcentrationRow> &tempData, int finish, double newar,
                   double maxar, const ReportTitles &titles);

// Puts the report into the session: `Print`, st1 to st4 and the values.
void applyReport(Session &session, const Report &report, const ReportTitles &titles);
// What every concentration report puts into the session: `Print`, st1 to st4
// and the values but `total`.
void applyRowsAndValues(Session &session, const std::vector<PrintRow> &rows,
                        const ReportValues &values, const ReportTitles &titles);

// The layout name for the session's language.
QString layoutName(const Session &session);

} // namespace concentration

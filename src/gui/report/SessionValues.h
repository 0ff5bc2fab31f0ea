#pragma once

#include "base/Numeric.h"
#include "formula/EquivalentCheck.h"
#include "line21/Enq21.h"
#include "report/ReportData.h"
#include "tables/ReportRows.h"
#include "tables/WorkingFormula.h"

#include <QList>
#include <QVariantMap>

#include <vector>

class Session;

// The working tables and session values a report layout is fed with, under
// the names the layouts use.
namespace report {

// The session-wide values of the adjustment run and the concentration
// reports, the line and series, line 21's last equivalent check (when one has
// run) and today's date (`date`, yyyy/mm/dd).
QVariantMap sessionValues(const Session &session);
// A report's title: what it is and for which product, "Adjusted Formula -
// Walnut"; the series name stands for a product that was given no name.
QString reportTitle(const QString &report, const QString &product, const Session &session);
// Report rows `Print`: rtitle, N, Code, Name, Data, rem, price, amount, p.
// The group title is also given as `title`, the name the concentration
// reports' rows carry it under.
Rows rowsOf(const std::vector<PrintRow> &rows);
// The columns of working-formula rows (Code, Name, category, Data, ndata,
// Output, output2, p2, rem, price, ohvalue, eew and the other technical
// values) and a row's values in their order.
const QStringList &formulaColumns();
QList<QVariant> formulaValues(const FormulaRow &row);

// The curing agent's values under the layouts' names: h_code, h_name, hdnco,
// puhd, ephd, hdew, er.
QVariantMap curingAgentValues(const formula::equivalent::CuringAgent &agent);

// What both curing-agent checks (`formula::equivalent::Result`, `line21::enq21::Result`) give
// under the layouts' names: hh, x, chk, ffvalue1..3, with xtext and chktext as
// the reports write them.
template <class CheckResult> void insertCheckValues(QVariantMap &values, const CheckResult &r) {
    values.insert("hh", r.hh);
    values.insert("x", r.x);
    values.insert("xtext", num::fixed(r.x, 14, 4).trimmed());
    values.insert("chk", r.chk ? QVariant(*r.chk) : QVariant());
    values.insert("chktext", r.chkText);
    values.insert("ffvalue1", r.ffvalue1);
    values.insert("ffvalue2", r.ffvalue2);
    values.insert("ffvalue3", r.ffvalue3);
}

// Line 21's check under the layouts' names: the values above with puhd_r and
// ffvalue.
void insertEnq21Values(QVariantMap &values, const line21::enq21::Result &r);

// The NCO/OH equivalent check report `chk21_ch` / `chk21_en` (by the
// session's language) over `enq`: the rows with an inputted or a checked
// quantity (Code, Name, ndata, output2, ohvalue), the session values, the
// curing agent and the check's results (hh, ffvalue, ffvalue1..3, x, chk,
// puhd_r, with xtext and chktext as the report writes them).
QString enq21Layout(const Session &session);
ReportData enq21Data(const Session &session, const std::vector<line21::enq21::Row> &enq,
                     const line21::enq21::Result &result,
                     const formula::equivalent::CuringAgent &agent);

} // namespace report

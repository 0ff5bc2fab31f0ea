#pragma once

#include "formula/EquivalentCheck.h"
#include "formula/ReportRows.h"
#include "formula/WorkingFormula.h"
#include "line21/Enq21.h"
#include "report/ReportData.h"

#include <QList>
#include <QVariantMap>

#include <vector>

class Session;

// The working tables and session values a report layout is fed with, under
// the names the layouts use.
namespace report {

// The session-wide values of the adjustment run and the concentration
// reports, the line and series, and today's date (`date`, yyyy/mm/dd).
QVariantMap sessionValues(const Session &session);
// Report rows `Print`: rtitle, N, Code, Name, Data, rem, price, amount, p.
// The group title is also given as `title`, the name the concentration
// reports' rows carry it under.
QList<QVariantMap> rowsOf(const std::vector<PrintRow> &rows);
// Working-formula rows: Code, Name, category, Data, ndata, Output, output2,
// p2, rem, price, ohvalue, eew and the other technical values.
QVariantMap rowOf(const FormulaRow &row);

// The curing agent's values under the layouts' names: h_code, h_name, hdnco,
// puhd, ephd, hdew, er.
QVariantMap curingAgentValues(const equivalent::CuringAgent &agent);

// The NCO/OH equivalent check report `chk21_ch` / `chk21_en` (by the
// session's language) over `enq`: the rows with an inputted or a checked
// quantity (Code, Name, ndata, output2, ohvalue), the session values, the
// curing agent and the check's results (hh, ffvalue, ffvalue1..3, x, chk,
// puhd_r, with xtext and chktext as the report writes them).
QString enq21Layout(const Session &session);
ReportData enq21Data(const Session &session, const std::vector<enq21::Row> &enq,
                     const enq21::Result &result, const equivalent::CuringAgent &agent);

} // namespace report

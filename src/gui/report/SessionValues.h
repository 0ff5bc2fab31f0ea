#pragma once

#include "formula/ReportRows.h"
#include "formula/WorkingFormula.h"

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
// A report's title: what it is and for which product, "Adjusted Formula -
// Walnut"; the series name stands for a product that was given no name.
QString reportTitle(const QString &report, const QString &product, const Session &session);
// Report rows `Print`: rtitle, N, Code, Name, Data, rem, price, amount, p.
// The group title is also given as `title`, the name the concentration
// reports' rows carry it under.
QList<QVariantMap> rowsOf(const std::vector<PrintRow> &rows);
// Working-formula rows: Code, Name, category, Data, ndata, Output, output2,
// p2, rem, price, ohvalue, eew and the other technical values.
QVariantMap rowOf(const FormulaRow &row);

} // namespace report

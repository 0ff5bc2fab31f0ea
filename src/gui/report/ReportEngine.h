#pragma once

#include "report/Layout.h"
#include "report/PageModel.h"
#include "report/ReportData.h"

namespace report {

// Lays out a report: the layout's bands filled from the rows and values,
// broken into pages. Text is measured in the layout's font (WenQuanYi Micro
// Hei, which also holds the Chinese characters).
Document render(const Layout &layout, const ReportData &data);

// A band text with its placeholders filled from a row (may be null), the
// session values and the rows a sum runs over.
QString expand(const QString &text, const QVariantMap *row, const QVariantMap &values,
               const QList<QVariantMap> &scope);

} // namespace report

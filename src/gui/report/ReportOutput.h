#pragma once

#include "report/PageModel.h"

#include <QString>

#include <functional>

class QPrintPreviewDialog;
class QWidget;

// Where a rendered report goes: the print preview, from which the user
// prints or exports a PDF. Tests take the report through a hook instead of
// the modal preview.
namespace report {

struct ReportData;

// A preview dialog on the report (not shown yet); it owns a copy of it and
// deletes itself when closed.
QPrintPreviewDialog *makePreview(const Document &doc, QWidget *parent);
// The file name the preview proposes for a PDF of the report: its caption.
QString pdfFileName(const Document &doc);
// Shows the report in a modal print preview and returns when it closes; with
// a hook set, hands the report to the hook instead.
void show(const Document &doc, QWidget *parent);
// Renders the named layout with the data and shows it under `title` (what
// the report is and for which product; the layout name when empty); false
// (and the reason) when there is no such layout.
bool showLayout(const QString &name, const ReportData &data, QWidget *parent,
                QString *error = nullptr, const QString &title = QString());

using Hook = std::function<void(const Document &doc)>;
void setHook(Hook hook);

} // namespace report

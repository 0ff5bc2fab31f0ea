#include "ReportOutput.h"

#include "report/ReportPainter.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

#include <memory>

namespace report {

namespace {

Hook &hook() {
    static Hook h;
    return h;
}

} // namespace

QPrintPreviewDialog *makePreview(const Document &doc, QWidget *parent) {
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    preparePrinter(doc, *printer);
    auto *dialog = new QPrintPreviewDialog(printer.get(), parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(doc.name);
    dialog->setWindowState(dialog->windowState() | Qt::WindowMaximized);
    // The printer and the report live as long as the dialog.
    auto copy = std::make_shared<const Document>(doc);
    QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, dialog,
                     [copy, printer](QPrinter *p) { print(*copy, p); });
    return dialog;
}

void show(const Document &doc, QWidget *parent) {
    if (hook()) {
        hook()(doc);
        return;
    }
    makePreview(doc, parent)->exec();
}

void setHook(Hook h) {
    hook() = std::move(h);
}

} // namespace report

#include "report/ReportEngine.h"

namespace report {

bool showLayout(const QString &name, const ReportData &data, QWidget *parent, QString *error) {
    const std::optional<Layout> layout = Layout::load(name, error);
    if (!layout)
        return false;
    show(render(*layout, data), parent);
    return true;
}

} // namespace report

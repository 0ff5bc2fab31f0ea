#include "ReportOutput.h"

#include "report/ReportEngine.h"
#include "report/ReportPainter.h"

#include "frame/MessageDialogs.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QToolBar>

#include <memory>

namespace report {

namespace {

Hook &hook() {
    static Hook h;
    return h;
}

} // namespace

// "A/B: 1" gives "A_B_ 1.pdf"; a blank caption gives "report.pdf".
QString pdfFileName(const Document &doc) {
    // Characters no file system takes (or that would name a folder) become "_".
    QString name = doc.caption().trimmed();
    for (QChar &c : name) {
        if (c.category() == QChar::Other_Control || QStringLiteral("/\\:*?\"<>|").contains(c))
            c = u'_';
    }
    return (name.isEmpty() ? QStringLiteral("report") : name) + QStringLiteral(".pdf");
}

QPrintPreviewDialog *makePreview(const Document &doc, QWidget *parent) {
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    preparePrinter(doc, *printer);
    auto *dialog = new QPrintPreviewDialog(printer.get(), parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(doc.caption());
    // Maximised; also where no window manager maximises windows.
    if (QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        dialog->setGeometry(screen->availableGeometry());
    dialog->setWindowState(dialog->windowState() | Qt::WindowMaximized);
    // The printer and the report live as long as the dialog: the report laid
    // out for the printer the preview paints on, and as it came for Export
    // PDF, which lays it out for its own resolution.
    auto copy = std::make_shared<const Document>(layOutFor(doc, *printer));
    auto original = std::make_shared<const Document>(doc);
    QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, dialog,
                     [copy, printer](QPrinter *p) { print(*copy, p); });
    // Printing offers a PDF file too; this saves one without the print dialog.
    if (auto *toolbar = dialog->findChild<QToolBar *>()) {
        toolbar->addSeparator();
        QAction *pdf =
            toolbar->addAction(QCoreApplication::translate("ReportOutput", "Export PDF..."));
        pdf->setObjectName(QStringLiteral("exportPdf"));
        QObject::connect(pdf, &QAction::triggered, dialog, [original, dialog] {
            const QString path = QFileDialog::getSaveFileName(
                dialog, QCoreApplication::translate("ReportOutput", "Export PDF"),
                pdfFileName(*original),
                QCoreApplication::translate("ReportOutput", "PDF files (*.pdf)"));
            if (!path.isEmpty() && !writePdf(*original, path))
                messages::oneLineExit(
                    QCoreApplication::translate("ReportOutput", "Cannot write %1").arg(path),
                    QCoreApplication::translate("ReportOutput", "Export PDF"), dialog);
        });
    }
    return dialog;
}

void show(const Document &doc, QWidget *parent) {
    if (hook()) {
        hook()(doc);
        return;
    }
    // The dialog deletes itself on closing, so its pointer is not used after exec.
    makePreview(doc, parent)->exec();
}

// An empty Hook brings the preview back, as show tests the function for being set.
void setHook(Hook h) {
    hook() = std::move(h);
}

bool showLayout(const QString &name, const ReportData &data, QWidget *parent, QString *error,
                const QString &title) {
    const std::optional<Layout> layout = Layout::load(name, error);
    if (!layout)
        return false;
    Document doc = render(*layout, data);
    // Set after rendering, because render fills in the layout's name but no title.
    doc.title = title;
    show(doc, parent);
    return true;
}

} // namespace report

/*
 * Turns a laid-out report into ink on a printer or in a PDF file. Both ways out meet in paintAll,
 * which has the report laid out again if it was measured at another resolution, then hands its
 * pages one by one to paintPage. The device's page size, orientation, margins and resolution have
 * to be set before that, since painting relies on the origin being the paper's corner.
 */
#include "ReportPainter.h"

#include "report/ReportEngine.h"

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <optional>

namespace report {

namespace {

// The report's page size is as the reader sees it, already turned for landscape, while the device
// wants upright paper plus an orientation. A landscape 297 x 210 mm page is given as 210 x 297
// here and turned back by the orientation.
QPageSize pageSizeOf(const Document &doc) {
    const QSizeF portrait = doc.landscape ? doc.pageSize.transposed() : doc.pageSize;
    return QPageSize(portrait, QPageSize::Millimeter);
}

template <typename Device> void paintAll(const Document &report, Device &device) {
    // Laid out with the metrics this device paints with; a report laid out
    // for them already is painted as it is.
    std::optional<Document> again;
    if (needsLayOut(report, device))
        again = layOutFor(report, device);
    const Document &doc = again ? *again : report;
    QPainter painter;
    if (!painter.begin(&device))
        return;
    for (size_t i = 0; i < doc.pages.size(); ++i) {
        // Beginning the painter already opens the first page, so a break before it would leave a
        // blank sheet.
        if (i > 0)
            device.newPage();
        paintPage(painter, doc, doc.pages[i]);
    }
    painter.end();
}

} // namespace

void paintPage(QPainter &painter, const Document &doc, const Page &page) {
    // Positions are in millimetres, fonts in points: fonts are left to the
    // device's resolution and only positions are scaled.
    const double dots = painter.device()->logicalDpiX() / 25.4;
    // Dots per millimetre: at 300 dpi this is about 11.81, so a position 20 mm down lands near dot
    // 236.
    const double dotsY = painter.device()->logicalDpiY() / 25.4;
    painter.save();
    painter.setPen(Qt::black);
    for (const RuleItem &rule : page.rules) {
        QPen pen(Qt::black);
        pen.setWidthF(rule.width * dotsY);
        painter.setPen(pen);
        painter.drawLine(QPointF(rule.x1 * dots, rule.y * dotsY),
                         QPointF(rule.x2 * dots, rule.y * dotsY));
    }
    painter.setPen(Qt::black);
    // One font for the page, changed only where a text's size or weight does.
    QFont font(doc.fontFamily);
    // Forces the first text's font onto the painter even when its size and weight match those the
    // new font starts with.
    bool fontSet = false;
    for (const TextItem &item : page.texts) {
        if (!fontSet || font.pointSizeF() != item.size || font.bold() != item.bold) {
            font.setPointSizeF(item.size);
            font.setBold(item.bold);
            painter.setFont(font);
            fontSet = true;
        }
        // Line by line at the places the layout gave them.
        const QStringList lines = item.text.split(u'\n');
        // A split gives at least one line, so the division is sound; a 12 mm box with three lines
        // gets 4 mm for each.
        const double lineHeight =
            item.lineHeight > 0 ? item.lineHeight : item.rect.height() / double(lines.size());
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // An empty line paints nothing but still counts in i, so the lines below keep their
            // places.
            if (lines[i].isEmpty())
                continue;
            const double top = item.rect.top() + double(i) * lineHeight;
            const QRectF rect(item.rect.left() * dots, top * dotsY, item.rect.width() * dots,
                              lineHeight * dotsY);
            // Without TextDontClip, text a little wider or taller than its box would lose its
            // edges.
            painter.drawText(rect, int(item.align | Qt::AlignTop | Qt::TextDontClip), lines[i]);
        }
    }
    painter.restore();
}

void preparePrinter(const Document &doc, QPrinter &printer) {
    printer.setFullPage(true);
    printer.setPageSize(pageSizeOf(doc));
    printer.setPageOrientation(doc.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    printer.setDocName(doc.caption());
}

void print(const Document &doc, QPrinter *printer) {
    if (printer)
        paintAll(doc, *printer);
}

bool writePdf(const Document &doc, const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The writer works on the open file, and paintAll ends the painter, which completes the PDF,
    // before the file is closed.
    QPdfWriter writer(&file);
    writer.setResolution(pdfResolution);
    writer.setPageSize(pageSizeOf(doc));
    writer.setPageOrientation(doc.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    writer.setTitle(doc.caption());
    paintAll(doc, writer);
    file.close();
    // Asked after closing, because closing flushes what is still buffered and that last write can
    // fail too.
    return file.error() == QFileDevice::NoError;
}

} // namespace report

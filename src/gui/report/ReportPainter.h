#pragma once

#include "report/PageModel.h"

#include <QString>

class QPainter;
class QPrinter;

namespace report {

// Paints one page of a rendered report laid out for the painter's device
// (`layOutFor`); the device is the paper, its origin the paper's top left
// corner.
void paintPage(QPainter &painter, const Document &doc, const Page &page);
// Paints every page onto a printer (or the print preview's printer), set up
// for the report's paper without margins; laid out again for the printer's
// resolution when it was measured at another.
void print(const Document &doc, QPrinter *printer);
// Sets a printer to the report's paper, full page.
void preparePrinter(const Document &doc, QPrinter &printer);
// Writes the report as a PDF file at `pdfResolution`; false when the file
// cannot be written.
bool writePdf(const Document &doc, const QString &path);

} // namespace report

#pragma once

#include "report/Layout.h"
#include "report/PageModel.h"
#include "report/ReportData.h"

class QPaintDevice;

namespace report {

// What a document is laid out from.
struct Source {
    Layout layout;
    ReportData data;
};

// The resolution of an exported PDF, and of a document laid out for no
// device in particular.
inline constexpr int pdfResolution = 300;

// Lays out a report: the layout's bands filled from the rows and values,
// broken into pages. Text is measured in the layout's font (WenQuanYi Micro
// Hei, which also holds the Chinese characters) with the metrics of the
// device that will paint it; without one, of an exported PDF. A font's size
// in pixels is rounded on some resolutions (9 points are 38 dots at 300 dpi,
// not 37.5), so text measured on one device can be wider on another.
Document render(const Layout &layout, const ReportData &data, const QPaintDevice *device = nullptr);

// The document as laid out for `device`: itself when it was measured at the
// device's resolution, else laid out again from its source (keeping its
// title).
Document layOutFor(const Document &doc, const QPaintDevice &device);
// Whether `doc` was measured at another resolution than the device's.
bool needsLayOut(const Document &doc, const QPaintDevice &device);

} // namespace report

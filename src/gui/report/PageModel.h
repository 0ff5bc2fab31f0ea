#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace report {

struct Source;

// A rendered report: pages of positioned texts and rules, in millimetres from
// the page's top left corner, laid out with the font metrics of one
// resolution. The same model feeds the preview, a PDF and the tests.
struct TextItem {
    QRectF rect;
    QString text;          // line breaks as '\n'
    double size = 9;       // points
    double lineHeight = 0; // mm, from one line's top to the next
    bool bold = false;
    Qt::Alignment align = Qt::AlignLeft;
};

struct RuleItem {
    double x1 = 0, y = 0, x2 = 0;
    double width = 0.2; // mm
};

struct Page {
    std::vector<TextItem> texts;
    std::vector<RuleItem> rules;

    // Every text of the page in reading order (top to bottom, left to right).
    QStringList lines() const;
};

struct Document {
    QString name;  // layout name
    QString title; // what the report is and for which product; empty: the layout name
    QString fontFamily;
    QSizeF pageSize; // mm
    bool landscape = false;
    std::vector<Page> pages;
    // The resolution the texts were measured at (dots per inch), and what the
    // report was laid out from: a device of another resolution lays it out
    // again (fonts do not scale exactly from one resolution to another).
    int dpiX = 0, dpiY = 0;
    std::shared_ptr<const Source> source;

    QString text() const; // all pages, one text per line
    // The title, or the layout name when the report has none: for window
    // titles, print jobs and file names.
    QString caption() const { return title.isEmpty() ? name : title; }
};

} // namespace report

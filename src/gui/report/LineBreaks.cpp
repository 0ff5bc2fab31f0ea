#include "LineBreaks.h"

#include <QTextBoundaryFinder>

#include <vector>

namespace report {

namespace {

bool inNumber(QChar c) {
    return c.isDigit() || c == u'.';
}

// How good a break before position `i` is: 0 between words or terms, 1 inside
// a term but not inside a number, 2 inside a number.
std::vector<int> breakClasses(const QString &text) {
    const qsizetype n = text.size();
    std::vector<int> cls(static_cast<size_t>(n) + 1, 1);
    for (qsizetype i = 1; i < n; ++i) {
        if (inNumber(text[i - 1]) && inNumber(text[i]))
            cls[static_cast<size_t>(i)] = 2;
        else if (text[i - 1] == u'+' || text[i - 1] == u'=' || text[i - 1].isSpace())
            cls[static_cast<size_t>(i)] = 0;
    }
    // The Unicode line breaks: after spaces and between Chinese characters.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    for (qsizetype p = finder.toNextBoundary(); p > 0 && p < n; p = finder.toNextBoundary()) {
        if (cls[static_cast<size_t>(p)] != 2 &&
            finder.boundaryReasons().testFlag(QTextBoundaryFinder::BreakOpportunity))
            cls[static_cast<size_t>(p)] = 0;
    }
    return cls;
}

QString trimmedEnd(QString s) {
    while (!s.isEmpty() && s.back().isSpace())
        s.chop(1);
    return s;
}

} // namespace

QStringList breakLines(const QString &paragraph, double width,
                       const std::function<double(const QString &)> &measure) {
    const std::vector<int> cls = breakClasses(paragraph);
    const qsizetype n = paragraph.size();
    QStringList lines;
    qsizetype start = 0;
    while (start < n) {
        // The farthest break of the best class that still fits; the end of
        // the text is a break of the best class.
        qsizetype end = -1;
        for (int wanted = 0; wanted <= 2 && end < 0; ++wanted) {
            for (qsizetype p = start + 1; p <= n; ++p) {
                if (p < n && cls[static_cast<size_t>(p)] > wanted)
                    continue;
                if (measure(trimmedEnd(paragraph.mid(start, p - start))) > width)
                    break;
                end = p;
            }
        }
        if (end < 0)
            end = start + 1; // not even one character fits: one a line
        lines << trimmedEnd(paragraph.mid(start, end - start));
        start = end;
        while (start < n && paragraph[start].isSpace())
            ++start;
    }
    return lines;
}

} // namespace report

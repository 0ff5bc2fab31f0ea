#include "ReportEngine.h"

#include "base/Numeric.h"
#include "report/LineBreaks.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QRegularExpression>

#include <algorithm>
#include <deque>
#include <optional>
#include <unordered_map>

namespace report {

namespace {

// Stands in for the page total while pages are still being made: measureBand puts it where {pages}
// was, and run swaps in the number at the end.
const QString pagesMark = QStringLiteral("\x01pages\x01");

// A session value by name: the value of that name, else the first whose name
// differs from it in letter case only.
QVariant sessionValue(const QString &name, const QVariantMap &values) {
    const auto exact = values.constFind(name);
    if (exact != values.constEnd())
        return exact.value();
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return it.value();
    }
    return {};
}

// What a name of the layout reads, found once per report: the row columns
// it stands for, best first, and the session value it falls back on where a
// row holds nothing under it (or where there is no row).
struct Binding {
    std::vector<int> columns;
    QVariant value;
};

bool isNumber(const QVariant &v) {
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

// An explicit format comes first, then the value's type decides. Only one digit is understood
// after the n, so "n2" works while "n10" falls through to the type's default, like an unknown
// format. Under "dz" or "n2", text that is no number becomes 0.
QString format(const QVariant &v, const QString &fmt) {
    if (!v.isValid())
        return {};
    if (fmt == QLatin1String("dz"))
        return num::deletezero(v.toDouble());
    if (fmt.size() == 2 && fmt[0] == u'n' && fmt[1].isDigit())
        return num::fixed(v.toDouble(), 1, fmt[1].digitValue()).trimmed();
    if (fmt == QLatin1String("t"))
        return v.toString().trimmed();
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
        return num::deletezero(v.toDouble());
    if (isNumber(v))
        return QString::number(v.toLongLong());
    return v.toString().trimmed();
}

// Decides whether a field with a `when` appears. A number must differ from 0 after rounding, while
// the text "0" counts as something, because text is only tested for being blank.
bool holdsSomething(const QVariant &v) {
    if (!v.isValid())
        return false;
    if (isNumber(v))
        return num::round(v.toDouble(), 7) != 0.0;
    return !v.toString().trimmed().isEmpty();
}

QString lineBreaks(QString text) {
    if (!text.contains(u'\r'))
        return text;
    // The pair goes first: replacing lone returns first would make two line breaks of each CR LF.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

Qt::Alignment alignmentOf(const QString &align) {
    if (align == QLatin1String("right"))
        return Qt::AlignRight;
    if (align == QLatin1String("center"))
        return Qt::AlignHCenter;
    return Qt::AlignLeft;
}

// A band text cut at its placeholders: literal text, then what fills one
// placeholder (nothing when `name` is empty).
struct Piece {
    QString literal;
    QString name;
    QString fmt;
    bool sum = false;
    Binding source; // of `name`
};
using Template = std::vector<Piece>;

Template parse(const QString &text) {
    static const QRegularExpression placeholder(
        QStringLiteral("\\{(sum:)?([A-Za-z_][A-Za-z0-9_]*)(?:\\|([a-z0-9]+))?\\}"));
    Template out;
    qsizetype last = 0;
    auto it = placeholder.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out.push_back({text.mid(last, m.capturedStart() - last),
                       m.captured(2),
                       m.captured(3),
                       !m.captured(1).isEmpty(),
                       {}});
        last = m.capturedEnd();
    }
    if (last < text.size() || out.empty())
        out.push_back({text.mid(last), QString(), QString(), false, {}});
    return out;
}

// Where a band is filled from: a row (none for the bands of the whole report
// and of a page), the rows a sum runs over and the page.
struct Context {
    qsizetype row = -1;
    qsizetype first = 0, end = 0; // the rows of the sums
    int page = 1;
};

class Renderer {
public:
    Renderer(const Layout &layout, const ReportData &data, const QPaintDevice &device)
        : layout_(layout), data_(data), device_(device), dpiX_(device.logicalDpiX()),
          dpiY_(device.logicalDpiY()) {
        paper_ = layout.landscape ? layout.pageSize.transposed() : layout.pageSize;
        left_ = layout.margins.left();
        width_ = paper_.width() - layout.margins.left() - layout.margins.right();
    }

    Document run() {
        doc_.name = layout_.name;
        doc_.fontFamily = layout_.fontFamily;
        doc_.pageSize = paper_;
        doc_.landscape = layout_.landscape;
        doc_.dpiX = dpiX_;
        doc_.dpiY = dpiY_;
        Context whole;
        whole.end = data_.rows.size();
        double footer = 0;
        measureBand(layout_.pageFooter, whole, footer);
        bottom_ = paper_.height() - layout_.margins.bottom() - footer;
        double header = 0;
        measureBand(layout_.pageHeader, whole, header);
        pageTop_ = layout_.margins.top() + header + 0.01;

        newPage();
        place(layout_.title, whole);
        place(layout_.pageHeader, whole);
        if (layout_.groupBy.isEmpty()) {
            // The report footer (the rows' total) never starts a page without
            // the last row above it.
            const double keep = keepHeight(layout_.reportFooter, whole);
            const qsizetype n = data_.rows.size();
            for (qsizetype i = 0; i < n; ++i)
                place(layout_.detail, rowContext(i, 0, n), i + 1 == n ? keep : 0);
        } else {
            runGroups();
        }
        place(layout_.reportFooter, whole);

        const int pages = static_cast<int>(doc_.pages.size());
        for (int i = 0; i < pages; ++i) {
            Page &page = doc_.pages[static_cast<size_t>(i)];
            if (!layout_.pageFooter.empty()) {
                Context c = whole;
                c.page = i + 1;
                double h = 0;
                auto items = measureBand(layout_.pageFooter, c, h);
                append(page, items, layout_.pageFooter,
                       paper_.height() - layout_.margins.bottom() - h, h);
            }
            for (TextItem &t : page.texts)
                t.text.replace(pagesMark, QString::number(pages));
        }
        return doc_;
    }

private:
    Context rowContext(qsizetype row, qsizetype first, qsizetype end) const {
        Context c;
        c.row = row;
        c.first = first;
        c.end = end;
        c.page = static_cast<int>(doc_.pages.size());
        return c;
    }

    void runGroups() {
        const std::vector<int> groupBy = data_.rows.columnsOf(layout_.groupBy);
        const auto keyOf = [&](qsizetype row) { return data_.rows.value(row, groupBy).toString(); };
        qsizetype i = 0;
        const qsizetype n = data_.rows.size();
        while (i < n) {
            const QString key = keyOf(i);
            qsizetype end = i;
            while (end < n && keyOf(end) == key)
                ++end;
            const qsizetype last = end - 1;
            // A group header is never left alone at the foot of a page, nor
            // its footer (the group's total) at the top of the next one.
            const double footer = keepHeight(layout_.groupFooter, rowContext(last, i, end));
            double first = 0;
            measureBand(layout_.detail, rowContext(i, i, end), first);
            place(layout_.groupHeader, rowContext(i, i, end), first + (end - i == 1 ? footer : 0));
            for (qsizetype k = i; k < end; ++k)
                place(layout_.detail, rowContext(k, i, end), k == last ? footer : 0);
            place(layout_.groupFooter, rowContext(last, i, end));
            i = end;
        }
    }

    // What a band laid out as `items` and `height` high needs on the page it
    // starts on: all of it, or its first line when it is higher than a page
    // holds (it then flows on line by line).
    double startHeight(const std::vector<TextItem> &items, double height) const {
        if (height <= bottom_ - pageTop_)
            return height;
        double first = height;
        for (const TextItem &item : items)
            first = std::min(first, item.rect.top() + item.lineHeight);
        return first;
    }

    // How much of a band must fit under the band placed before it.
    double keepHeight(const Band &band, const Context &c) {
        if (band.empty())
            return 0;
        double h = 0;
        const auto items = measureBand(band, c, h);
        return startHeight(items, h);
    }

    // A band's texts at their places in the band. A text that wraps onto more
    // lines than its first pushes every text that starts below its first line
    // down by as much as it grew, so that none prints over another; a text
    // marked `after` starts below the text before it.
    std::vector<TextItem> measureBand(const Band &band, const Context &c, double &height) {
        std::vector<TextItem> items;
        height = band.height;
        struct Placed {
            double nominalBottom; // where its first line ends, as laid out
            double bottom;        // where it ends
        };
        std::vector<Placed> placed;
        double previousBottom = 0, previousNominalBottom = 0;
        for (const Field &f : band.fields) {
            const Plan &plan = planOf(f);
            if (plan.when && !holdsSomething(lookup(*plan.when, c)))
                continue;
            QString text;
            if (plan.paged) {
                text = f.text;
                text.replace(QStringLiteral("{page}"), QString::number(c.page));
                text.replace(QStringLiteral("{pages}"), pagesMark);
                text = lineBreaks(fill(parsed(text), c));
            } else {
                text = lineBreaks(fill(plan.text, c));
            }
            TextItem item;
            item.size = f.size > 0 ? f.size : layout_.fontSize;
            item.bold = f.bold;
            item.align = alignmentOf(f.align);
            item.lineHeight = lineHeight(item.size, item.bold);
            const double w = f.w > 0 ? f.w : width_ - f.x;
            int lineCount = 0;
            item.text = wrap(text, item.size, item.bold, w, lineCount);
            const double h = lineCount * item.lineHeight;
            const double nominalTop = f.after ? previousNominalBottom + f.y : f.y;
            double top = previousBottom + f.y;
            if (!f.after) {
                double shift = 0;
                for (const Placed &p : placed) {
                    if (p.nominalBottom <= nominalTop + 0.01)
                        shift = std::max(shift, p.bottom - p.nominalBottom);
                }
                top = f.y + shift;
            }
            item.rect = QRectF(left_ + f.x, top, w, h);
            previousBottom = top + h;
            previousNominalBottom = nominalTop + item.lineHeight;
            placed.push_back({previousNominalBottom, previousBottom});
            height = std::max(height, top + h);
            if (!item.text.isEmpty())
                items.push_back(item);
        }
        if (band.ruleBelow)
            height += 1.0;
        return items;
    }

    // A font of the layout with its metrics on the device, made once per
    // layout and kept for every field of that size and weight: making them
    // per field costs more than measuring the text.
    struct Measure {
        double size = 0;
        bool bold = false;
        QFont font;
        QFontMetricsF metrics{QFont()};
        double lineHeight = 0;         // mm
        double maxWidth = 0;           // dots: the widest advance of any character
        QHash<QString, double> widths; // dots, of the paragraphs measured
    };

    Measure &measure(double size, bool bold) {
        for (Measure &m : measures_) {
            if (m.size == size && m.bold == bold)
                return m;
        }
        Measure m;
        m.size = size;
        m.bold = bold;
        m.font = QFont(layout_.fontFamily);
        m.font.setPointSizeF(size);
        m.font.setBold(bold);
        m.metrics = QFontMetricsF(m.font, &device_);
        m.lineHeight = m.metrics.lineSpacing() * 25.4 / dpiY_;
        m.maxWidth = m.metrics.maxWidth();
        measures_.push_back(std::move(m));
        return measures_.back();
    }

    double lineHeight(double size, bool bold) { return measure(size, bold).lineHeight; }

    // What a name reads in this report's rows and values.
    Binding bind(const QString &name) const {
        return {data_.rows.columnsOf(name), sessionValue(name, data_.values)};
    }

    QVariant lookup(const Binding &b, const Context &c) const {
        if (c.row >= 0) {
            QVariant v = data_.rows.value(c.row, b.columns);
            if (v.isValid())
                return v;
        }
        return b.value;
    }

    // A band text's placeholders with what they read, found once per report.
    const Template &parsed(const QString &text) {
        auto it = templates_.constFind(text);
        if (it == templates_.constEnd()) {
            Template pieces = parse(text);
            for (Piece &p : pieces) {
                if (!p.name.isEmpty())
                    p.source = bind(p.name);
            }
            it = templates_.insert(text, std::move(pieces));
        }
        return *it;
    }

    QString fill(const Template &pieces, const Context &c) const {
        QString out;
        for (const Piece &p : pieces) {
            out += p.literal;
            if (p.name.isEmpty())
                continue;
            if (p.sum) {
                double sum = 0;
                for (qsizetype r = c.first; r < c.end; ++r)
                    sum += data_.rows.value(r, p.source.columns).toDouble();
                out += format(num::decimal(sum), p.fmt.isEmpty() ? QStringLiteral("dz") : p.fmt);
            } else {
                out += format(lookup(p.source, c), p.fmt);
            }
        }
        return out;
    }

    // A field's text and condition as the report reads them, found once: a
    // text that numbers the pages is filled in anew for each page.
    struct Plan {
        bool paged = false;
        Template text;
        std::optional<Binding> when;
    };

    const Plan &planOf(const Field &f) {
        auto it = plans_.find(&f);
        if (it == plans_.end()) {
            Plan plan;
            plan.paged = f.text.contains(QLatin1String("{page"));
            if (!plan.paged)
                plan.text = parsed(f.text);
            if (!f.when.isEmpty())
                plan.when = bind(f.when);
            it = plans_.emplace(&f, std::move(plan)).first;
        }
        return it->second;
    }

    // Whether a paragraph is well inside `dots`, so that it is one line and
    // needs no layout: at once when it would be even with every character at
    // the font's widest advance, else by its width, measured once per text.
    bool fitsOneLine(Measure &m, const QString &paragraph, double dots) {
        const double room = dots - dpiX_ / 72.0; // a point to spare
        if (paragraph.contains(u'\t'))
            return false;
        if (double(paragraph.size()) * m.maxWidth < room)
            return true;
        auto it = m.widths.constFind(paragraph);
        if (it == m.widths.constEnd())
            it = m.widths.insert(paragraph, m.metrics.horizontalAdvance(paragraph));
        return *it < room;
    }

    // Breaks every paragraph into lines that fit `width` mm (between words,
    // between the terms of a formula, anywhere in Chinese text).
    QString wrap(const QString &text, double size, bool bold, double width, int &lineCount) {
        QStringList out;
        Measure &m = measure(size, bold);
        const double dots = width * dpiX_ / 25.4;
        const auto advance = [&m](const QString &s) { return m.metrics.horizontalAdvance(s); };
        for (const QString &paragraph : text.split(u'\n')) {
            if (paragraph.isEmpty()) {
                out << QString();
                continue;
            }
            // A paragraph well inside the width is one line: no breaking needed.
            if (fitsOneLine(m, paragraph, dots)) {
                QString part = paragraph;
                while (!part.isEmpty() && part.back().isSpace())
                    part.chop(1);
                out << part;
                continue;
            }
            out << breakLines(paragraph, dots, advance);
        }
        lineCount = static_cast<int>(out.size());
        if (text.isEmpty())
            lineCount = 1;
        while (!out.isEmpty() && out.back().isEmpty())
            out.removeLast();
        return out.join(u'\n');
    }

    void append(Page &page, const std::vector<TextItem> &items, const Band &band, double top,
                double height) {
        for (TextItem item : items) {
            item.rect.translate(0, top);
            page.texts.push_back(item);
        }
        if (band.ruleAbove)
            page.rules.push_back({left_, top, left_ + width_, 0.2});
        if (band.ruleBelow)
            page.rules.push_back({left_, top + height - 0.5, left_ + width_, 0.2});
    }

    void newPage() {
        doc_.pages.emplace_back();
        y_ = layout_.margins.top();
        if (doc_.pages.size() > 1) {
            Context c;
            c.end = data_.rows.size();
            place(layout_.pageHeader, c, 0, false);
        }
    }

    // Places a band under the last one, on a new page when it (and `keepWith`
    // mm after it) does not fit what is left of this one. A band higher than
    // a page holds (a long calculation text) starts where it is when its
    // first line fits, and flows on line by line.
    void place(const Band &band, Context c, double keepWith = 0, bool mayBreak = true) {
        if (band.empty())
            return;
        c.page = static_cast<int>(doc_.pages.size());
        double h = 0;
        auto items = measureBand(band, c, h);
        if (mayBreak && y_ + startHeight(items, h) + keepWith > bottom_ && y_ > pageTop_) {
            newPage();
            c.page = static_cast<int>(doc_.pages.size());
            items = measureBand(band, c, h);
        }
        if (mayBreak && y_ + h > bottom_) {
            flow(band, items, h);
            return;
        }
        append(doc_.pages.back(), items, band, y_, h);
        y_ += h;
    }

    void flow(const Band &band, const std::vector<TextItem> &items, double height) {
        std::vector<TextItem> lines;
        for (const TextItem &item : items) {
            const QStringList parts = item.text.split(u'\n');
            for (qsizetype i = 0; i < parts.size(); ++i) {
                if (parts[i].isEmpty())
                    continue;
                TextItem line = item;
                line.text = parts[i];
                line.rect = QRectF(item.rect.left(), item.rect.top() + double(i) * item.lineHeight,
                                   item.rect.width(), item.lineHeight);
                lines.push_back(line);
            }
        }
        std::stable_sort(lines.begin(), lines.end(), [](const TextItem &a, const TextItem &b) {
            return a.rect.top() < b.rect.top();
        });
        if (band.ruleAbove)
            doc_.pages.back().rules.push_back({left_, y_, left_ + width_, 0.2});
        double offset = 0; // the band's height already placed on earlier pages
        for (TextItem line : lines) {
            if (y_ + line.rect.bottom() - offset > bottom_ && line.rect.top() > offset) {
                newPage();
                offset = line.rect.top();
            }
            line.rect.translate(0, y_ - offset);
            doc_.pages.back().texts.push_back(line);
        }
        y_ += height - offset;
        if (band.ruleBelow)
            doc_.pages.back().rules.push_back({left_, y_ - 0.5, left_ + width_, 0.2});
    }

    const Layout &layout_;
    const ReportData &data_;
    const QPaintDevice &device_;
    const int dpiX_, dpiY_;
    std::deque<Measure> measures_; // stable references
    QHash<QString, Template> templates_;
    std::unordered_map<const Field *, Plan> plans_;
    QSizeF paper_;
    double left_ = 0, width_ = 0, bottom_ = 0, y_ = 0;
    // Where the first band of a page after the page header may start:
    // breaking there again would not win any room.
    double pageTop_ = 0;
    Document doc_;
};

} // namespace

namespace {

// Stands in for an exported PDF when a report is laid out for no device: the
// fonts' metrics depend on the resolution alone.
QImage pdfLikeDevice() {
    QImage image(8, 8, QImage::Format_RGB32);
    const int dotsPerMeter = qRound(pdfResolution / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
}

} // namespace

Document render(const Layout &layout, const ReportData &data, const QPaintDevice *device) {
    auto source = std::make_shared<const Source>(Source{layout, data});
    Document doc;
    if (device) {
        doc = Renderer(source->layout, source->data, *device).run();
    } else {
        static const QImage pdf = pdfLikeDevice();
        doc = Renderer(source->layout, source->data, pdf).run();
    }
    doc.source = std::move(source);
    return doc;
}

bool needsLayOut(const Document &doc, const QPaintDevice &device) {
    return doc.source && (doc.dpiX != device.logicalDpiX() || doc.dpiY != device.logicalDpiY());
}

Document layOutFor(const Document &doc, const QPaintDevice &device) {
    if (!needsLayOut(doc, device))
        return doc;
    Document again = render(doc.source->layout, doc.source->data, &device);
    again.title = doc.title;
    return again;
}

} // namespace report

/*
 * Turns a layout and its data into a Document of pages whose texts are filled, broken into lines
 * and positioned in millimetres. A band's placeholders are looked up, its text is wrapped and
 * measured, and the band goes under the previous one or on a new page. A Renderer serves a single
 * run: the vertical position, bottom limit and page list are shared by its steps, so the footer is
 * measured before the first band is placed. Page footers and the page total come last, when the
 * number of pages is known.
 */
#include "ReportEngine.h"

#include "frame/Numeric.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QRegularExpression>
#include <QTextLayout>

#include <algorithm>
#include <deque>

namespace report {

namespace {

constexpr double mmPerPoint = 25.4 / 72.0;
// Stands in for the page total while pages are still being made: measureBand puts it where {pages}
// was, and run swaps in the number at the end.
const QString pagesMark = QStringLiteral("\x01pages\x01");

// Within a map an exact key wins over one differing only in case, so {code} finds "Code" if there
// is no "code". A row entry holding an invalid QVariant counts as missing and the search goes on
// in the values. Nothing found gives an invalid QVariant, which prints as empty text.
QVariant lookup(const QString &name, const QVariantMap *row, const QVariantMap &values) {
    const auto find = [&name](const QVariantMap &map) -> QVariant {
        const auto exact = map.constFind(name);
        if (exact != map.constEnd())
            return exact.value();
        for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
            if (it.key().compare(name, Qt::CaseInsensitive) == 0)
                return it.value();
        }
        return {};
    };
    if (row) {
        const QVariant v = find(*row);
        if (v.isValid())
            return v;
    }
    return find(values);
}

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
};
using Template = std::vector<Piece>;

// "Total: {sum:amount|n2} kg" becomes two pieces: "Total: " with name amount, format n2 and sum
// set, then " kg" without a name. Braces that do not fit the pattern, such as {a b} or {x|N2},
// stay literal. Even empty text gives one piece.
Template parse(const QString &text) {
    static const QRegularExpression placeholder(
        QStringLiteral("\\{(sum:)?([A-Za-z_][A-Za-z0-9_]*)(?:\\|([a-z0-9]+))?\\}"));
    Template out;
    qsizetype last = 0;
    auto it = placeholder.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out.push_back({text.mid(last, m.capturedStart() - last), m.captured(2), m.captured(3),
                       !m.captured(1).isEmpty()});
        last = m.capturedEnd();
    }
    if (last < text.size() || out.empty())
        out.push_back({text.mid(last), QString(), QString(), false});
    return out;
}

QString fill(const Template &pieces, const QVariantMap *row, const QVariantMap &values,
             const QList<QVariantMap> &scope) {
    QString out;
    for (const Piece &p : pieces) {
        out += p.literal;
        if (p.name.isEmpty())
            continue;
        // A sum reads the scope's rows only, so a row without the column adds 0 and not a session
        // value of the same name.
        if (p.sum) {
            double sum = 0;
            for (const QVariantMap &r : scope)
                sum += lookup(p.name, &r, {}).toDouble();
            out += format(num::decimal(sum), p.fmt.isEmpty() ? QStringLiteral("dz") : p.fmt);
        } else {
            out += format(lookup(p.name, row, values), p.fmt);
        }
    }
    return out;
}

// What a band is filled from. The pointers are borrowed, so the row and the list must outlive each
// use of the Context.
struct Context {
    const QVariantMap *row = nullptr;
    const QList<QVariantMap> *scope = nullptr;
    int page = 1;
};

class Renderer {
public:
    Renderer(const Layout &layout, const ReportData &data)
        : layout_(layout), data_(data), measure_(8, 8, QImage::Format_RGB32) {
        // Text is measured at 72 dots per inch: one pixel is one point.
        measure_.setDotsPerMeterX(2835);
        measure_.setDotsPerMeterY(2835);
        paper_ = layout.landscape ? layout.pageSize.transposed() : layout.pageSize;
        left_ = layout.margins.left();
        width_ = paper_.width() - layout.margins.left() - layout.margins.right();
    }

    Document run() {
        doc_.name = layout_.name;
        doc_.fontFamily = layout_.fontFamily;
        doc_.pageSize = paper_;
        doc_.landscape = layout_.landscape;
        Context whole;
        whole.scope = &data_.rows;
        // The footer's height fixes bottom_, the limit that place and flow compare with. On 297 mm
        // paper with a 10 mm bottom margin and an 8 mm footer, bottom_ is 279. The height is taken
        // with page number 1.
        double footer = 0;
        measureBand(layout_.pageFooter, whole, footer);
        bottom_ = paper_.height() - layout_.margins.bottom() - footer;

        newPage();
        // On the first page the title stands above the page header; newPage adds the header to
        // later pages itself.
        place(layout_.title, whole);
        place(layout_.pageHeader, whole);
        if (layout_.groupBy.isEmpty()) {
            for (const QVariantMap &row : data_.rows)
                place(layout_.detail, rowContext(row, data_.rows));
        } else {
            runGroups();
        }
        place(layout_.reportFooter, whole);

        // The page count is final from here on. Each footer is measured again with its own page
        // number and set so that it ends at the bottom margin.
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
    Context rowContext(const QVariantMap &row, const QList<QVariantMap> &scope) const {
        Context c;
        c.row = &row;
        c.scope = &scope;
        c.page = static_cast<int>(doc_.pages.size());
        return c;
    }

    // Groups are runs of neighbouring rows with the same key text; nothing is sorted here, so keys
    // A, A, B, A give three groups. If no row has the column, all rows form one group. The header
    // is filled from the group's first row, the footer from its last, and sums cover the group
    // alone.
    void runGroups() {
        int i = 0;
        const int n = static_cast<int>(data_.rows.size());
        while (i < n) {
            const QString key = lookup(layout_.groupBy, &data_.rows[i], {}).toString();
            int end = i;
            while (end < n && lookup(layout_.groupBy, &data_.rows[end], {}).toString() == key)
                ++end;
            const QList<QVariantMap> group = data_.rows.mid(i, end - i);
            // A group header is never left alone at the foot of a page.
            double first = 0;
            // With y_ at 270, a header of 8 and a first row of 5, the end at 283 exceeds a bottom_
            // of 279, so the header moves to the next page with its row.
            measureBand(layout_.detail, rowContext(group.front(), group), first);
            place(layout_.groupHeader, rowContext(group.front(), group), first);
            for (const QVariantMap &row : group)
                place(layout_.detail, rowContext(row, group));
            place(layout_.groupFooter, rowContext(group.back(), group));
            i = end;
        }
    }

    // Fills and wraps a band's fields without placing them: x is already a position on the paper,
    // but tops count from the band's own top until append or flow shifts them. The height is at
    // least band.height.
    std::vector<TextItem> measureBand(const Band &band, const Context &c, double &height) {
        std::vector<TextItem> items;
        height = band.height;
        double previousBottom = 0;
        for (const Field &f : band.fields) {
            // A field left out does not touch previousBottom, so an `after` field that follows
            // closes the gap.
            if (!f.when.isEmpty() && !holdsSomething(lookup(f.when, c.row, data_.values)))
                continue;
            QString text = f.text;
            // Done before parsing, since {page} also fits the placeholder pattern and would be
            // looked up as a name.
            if (text.contains(QLatin1String("{page"))) {
                text.replace(QStringLiteral("{page}"), QString::number(c.page));
                text.replace(QStringLiteral("{pages}"), pagesMark);
            }
            text = lineBreaks(
                fill(parsed(text), c.row, data_.values, c.scope ? *c.scope : QList<QVariantMap>()));
            TextItem item;
            item.size = f.size > 0 ? f.size : layout_.fontSize;
            item.bold = f.bold;
            item.align = alignmentOf(f.align);
            const double w = f.w > 0 ? f.w : width_ - f.x;
            int lineCount = 0;
            item.text = wrap(text, item.size, item.bold, w, lineCount);
            const double h = lineCount * lineHeight(item.size, item.bold);
            const double top = f.after ? previousBottom + f.y : f.y;
            item.rect = QRectF(left_ + f.x, top, w, h);
            previousBottom = top + h;
            // Updated before the test for empty text: such a field draws nothing but still takes
            // up a line's height.
            height = std::max(height, top + h);
            if (!item.text.isEmpty())
                items.push_back(item);
        }
        if (band.ruleBelow)
            height += 1.0;
        return items;
    }

    // A font of the layout with its metrics, made once per layout and kept
    // for every field of that size and weight: making them per field costs
    // more than measuring the text.
    struct Measure {
        double size = 0;
        bool bold = false;
        QFont font;
        QFontMetricsF metrics{QFont()};
        double lineHeight = 0;         // mm
        double maxWidth = 0;           // points: the widest advance of any character
        QHash<QString, double> widths; // points, of the paragraphs measured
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
        m.metrics = QFontMetricsF(m.font, &measure_);
        m.lineHeight = m.metrics.lineSpacing() * mmPerPoint;
        m.maxWidth = m.metrics.maxWidth();
        measures_.push_back(std::move(m));
        return measures_.back();
    }

    double lineHeight(double size, bool bold) { return measure(size, bold).lineHeight; }

    // A band text's placeholders, found once per layout.
    const Template &parsed(const QString &text) {
        // The key is the text with {page} already filled in, so such a text gets an entry per page
        // number. The returned reference points into the hash and must not be kept past the next
        // call, which may insert.
        auto it = templates_.constFind(text);
        if (it == templates_.constEnd())
            it = templates_.insert(text, parse(text));
        return *it;
    }

    // Whether a paragraph is well inside `points`, so that it is one line and
    // needs no layout: at once when it would be even with every character at
    // the font's widest advance, else by its width, measured once per text.
    bool fitsOneLine(Measure &m, const QString &paragraph, double points) {
        // For 50 mm, `points` is 141.7 and the room 140.7; ten characters at a widest advance of
        // 12 points need at most 120 and pass without being measured.
        const double room = points - 1;
        // A tab's width depends on where it stands in the line, so such text is left to
        // QTextLayout.
        if (paragraph.contains(u'\t'))
            return false;
        if (double(paragraph.size()) * m.maxWidth < room)
            return true;
        auto it = m.widths.constFind(paragraph);
        if (it == m.widths.constEnd())
            it = m.widths.insert(paragraph, m.metrics.horizontalAdvance(paragraph));
        return *it < room;
    }

    // Breaks every paragraph into lines that fit `width` mm (at word
    // boundaries, anywhere in Chinese text).
    QString wrap(const QString &text, double size, bool bold, double width, int &lineCount) {
        QStringList out;
        Measure &m = measure(size, bold);
        const double points = width / mmPerPoint;
        for (const QString &paragraph : text.split(u'\n')) {
            if (paragraph.isEmpty()) {
                out << QString();
                continue;
            }
            // A paragraph well inside the width is one line: no layout needed.
            if (fitsOneLine(m, paragraph, points)) {
                QString part = paragraph;
                while (!part.isEmpty() && part.back().isSpace())
                    part.chop(1);
                out << part;
                continue;
            }
            QTextLayout tl(paragraph, m.font, &measure_);
            QTextOption option;
            option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            tl.setTextOption(option);
            tl.beginLayout();
            for (QTextLine line = tl.createLine(); line.isValid(); line = tl.createLine()) {
                line.setLineWidth(points);
                QString part = paragraph.mid(line.textStart(), line.textLength());
                while (!part.isEmpty() && part.back().isSpace())
                    part.chop(1);
                out << part;
            }
            tl.endLayout();
        }
        // Counted before trailing empty lines are dropped: "a" and a line break return just "a"
        // but count 2, so the field keeps its full height.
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

    // The header is placed with mayBreak false; otherwise place could call newPage again from
    // here, without end if the header never fits.
    void newPage() {
        doc_.pages.emplace_back();
        y_ = layout_.margins.top();
        if (doc_.pages.size() > 1) {
            Context c;
            c.scope = &data_.rows;
            place(layout_.pageHeader, c, 0, false);
        }
    }

    // Places a band under the last one, on a new page when it (and `keepWith`
    // mm after it) does not fit what is left of this one.
    void place(const Band &band, Context c, double keepWith = 0, bool mayBreak = true) {
        if (band.empty())
            return;
        c.page = static_cast<int>(doc_.pages.size());
        double h = 0;
        auto items = measureBand(band, c, h);
        // The pageTop test prevents a break when the band already stands first on its page. After
        // a break the band is measured again, because its text may contain the page number.
        if (mayBreak && y_ + h + keepWith > bottom_ && y_ > pageTop()) {
            newPage();
            c.page = static_cast<int>(doc_.pages.size());
            items = measureBand(band, c, h);
        }
        // A band taller than what a fresh page holds (a long calculation
        // text) would run off the paper: it flows on line by line instead.
        if (mayBreak && y_ + h > bottom_) {
            flow(band, items, h);
            return;
        }
        append(doc_.pages.back(), items, band, y_, h);
        y_ += h;
    }

    // Cuts the fields into single lines and puts each at y_ + top - offset. With y_ at 20 and
    // bottom_ at 279, a line from 255 to 260 would end at 280, so a new page starts, offset
    // becomes 255 and the line lands at the new y_. A band 300 high then moves y_ down by the
    // remaining 45.
    void flow(const Band &band, const std::vector<TextItem> &items, double height) {
        std::vector<TextItem> lines;
        for (const TextItem &item : items) {
            const double lh = lineHeight(item.size, item.bold);
            const QStringList parts = item.text.split(u'\n');
            for (qsizetype i = 0; i < parts.size(); ++i) {
                if (parts[i].isEmpty())
                    continue;
                TextItem line = item;
                line.text = parts[i];
                line.rect = QRectF(item.rect.left(), item.rect.top() + double(i) * lh,
                                   item.rect.width(), lh);
                lines.push_back(line);
            }
        }
        // Fields can stand side by side, so their lines are merged from top to bottom before pages
        // are cut; offset may only move downwards.
        std::stable_sort(lines.begin(), lines.end(), [](const TextItem &a, const TextItem &b) {
            return a.rect.top() < b.rect.top();
        });
        if (band.ruleAbove)
            doc_.pages.back().rules.push_back({left_, y_, left_ + width_, 0.2});
        double offset = 0; // the band's height already placed on earlier pages
        for (TextItem line : lines) {
            // The second test keeps a line at the top of the page started for it, even if it is
            // too tall to fit.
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

    // Where the first band of a page after the page header may start: breaking
    // there again would not win any room.
    double pageTop() {
        // The 0.01 mm absorbs rounding: with a top margin of 10 and a header of 8, a y_ of about
        // 18 is not greater than 18.01.
        Context c;
        c.scope = &data_.rows;
        double h = 0;
        measureBand(layout_.pageHeader, c, h);
        return layout_.margins.top() + h + 0.01;
    }

    const Layout &layout_;
    const ReportData &data_;
    QImage measure_;
    std::deque<Measure> measures_; // stable references
    QHash<QString, Template> templates_;
    QSizeF paper_;
    double left_ = 0, width_ = 0, bottom_ = 0, y_ = 0;
    Document doc_;
};

} // namespace

// {page} and {pages} have no special meaning here: they are looked up like other names.
QString expand(const QString &text, const QVariantMap *row, const QVariantMap &values,
               const QList<QVariantMap> &scope) {
    return fill(parse(text), row, values, scope);
}

Document render(const Layout &layout, const ReportData &data) {
    return Renderer(layout, data).run();
}

} // namespace report

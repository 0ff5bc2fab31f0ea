/*
 * Tests reports from layout to paper: a JSON layout and its data are rendered into a document of
 * pages, and the tests read the texts and boxes of that document or the words of the PDF written
 * from it. Helpers before the test class fill a session, invent values for the built-in layouts
 * and look for texts that collide or leave their field. The screen tests press real buttons and
 * catch the resulting document through report::setHook. Modal windows hold up the call that opens
 * them, so a zero timer set beforehand reads and closes them from inside their own event loop. The
 * cleanup slot resets the hook and the language after each test.
 */
#include "Rows.h"
#include "Screens.h"
#include "TestSupport.h"
#include "formula/ReportScreen.h"
#include "frame/MainScreen.h"
#include "frame/MainWindow.h"
#include "frame/ScreenRegistry.h"
#include "frame/Translation.h"
#include "report/Layout.h"
#include "report/LineBreaks.h"
#include "report/ReportDesigner.h"
#include "report/ReportEngine.h"
#include "report/ReportOutput.h"
#include "report/ReportPainter.h"
#include "report/SessionValues.h"
#include "session/Session.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <optional>

namespace {

// Separates the lines inside one text value. Rendering turns it into a line break, as bands()
// expects with "First\nsecond line".
const QString cr(QChar(13));

// An adjusted formula as the adjustment run leaves it: the typed formula in
// group 1, the adjusted one in group 3.
void fillSession(Session &s, bool chinese) {
    const QString inputted =
        chinese ? QString::fromUtf8("请核对您所输入的配方") : "Inputted formula";
    const QString adjusted =
        chinese ? QString::fromUtf8("请调配系统修正后配方") : "Adjusted formula";
    s.language = chinese ? 1 : 0;
    // Tests for another line set mno again after this call, as it would overwrite a value set
    // before.
    s.mno = "04";
    s.sno = "S1";
    s.tempSecondary = {SeriesRow{.sno = "S1",
                                 .sname = "Series one",
                                 .hCode = "H-100",
                                 .hName = "Hardener",
                                 .hHdnco = 12.5,
                                 .hPuhd = 3,
                                 .ephd = 4,
                                 .hdew = 100,
                                 .er = 1}};
    // An index into tempSecondary, so the series above is the current one, and its hardener values
    // enter the equivalent checks.
    s.currentSeries = 0;
    s.run.formula = "Grey topcoat";
    s.run.publicsm = "Solid";
    s.run.wei = "12.5000 kg";
    s.run.www = "kg";
    s.run.total = 12.5;
    const QString white = chinese ? QString::fromUtf8("钛白粉") : "Titanium white";
    // The amounts are data times price: 12.3456 at 2.5 gives 30.864, and 2.5 at 4 gives 10.
    // formulaPdf looks for their sum, 40.8640, as the total of the adjusted group. Changing a
    // number here changes the texts expected there.
    s.print = {printRow({.rtitle = inputted,
                         .n = 1,
                         .code = "A-001",
                         .name = "Acrylic resin",
                         .data = 10,
                         .rem = " ",
                         .price = 2.5,
                         .amount = 25}),
               printRow({.rtitle = inputted,
                         .n = 1,
                         .code = "TW-07",
                         .name = white,
                         .data = 2.5,
                         .rem = " ",
                         .price = 4,
                         .amount = 10}),
               printRow({.rtitle = adjusted,
                         .n = 3,
                         .code = "A-001",
                         .name = "Acrylic resin",
                         .data = 12.3456,
                         .rem = "*",
                         .price = 2.5,
                         .amount = 30.864}),
               printRow({.rtitle = adjusted,
                         .n = 3,
                         .code = "TW-07",
                         .name = white,
                         .data = 2.5,
                         .rem = "*",
                         .price = 4,
                         .amount = 10})};
    // The rows of the equivalent checks. Outputs of 60 and 40 add up to 100, which keeps the
    // expected fractions simple. The second row is given no EEW, so that the EP check has to print
    // INF, and the third no output, so that it has to be left out.
    s.temp99 = {
        formulaRow(
            {.code = "A-001", .name = "Acrylic resin", .output = 60, .ohvalue = 100, .eew = 200}),
        formulaRow({.code = "TW-07", .name = "Titanium white", .output = 40}),
        formulaRow({.code = "X-9", .name = "Not used"})};
}

// Broken JSON in a test's own layout is a mistake in the test, so qFatal ends the whole run with
// the parser's message. Callers can use the result without checking it.
report::Layout layoutOf(const char *json) {
    QString error;
    const auto layout = report::Layout::fromJson(json, &error);
    if (!layout)
        qFatal("bad test layout: %s", qPrintable(error));
    return *layout;
}

// Shared by several tests, which rely on its numbers: a bottom margin of 12 mm and a page footer
// of 6 mm. {missing} has no value in any of them and must print as nothing. The mark {rem} has a
// "when" condition and appears just in rows where rem holds something.
const char *groupedLayout = R"({
  "name": "grouped",
  "page": {"size": [210, 297], "margins": [15, 12, 15, 12]},
  "groupBy": "N",
  "title": {"fields": [{"x": 0, "y": 0, "w": 180, "text": "Report of {formula}", "size": 14}]},
  "pageHeader": {"height": 6, "fields": [{"x": 0, "y": 0, "w": 40, "text": "Code"}]},
  "groupHeader": {"fields": [{"x": 0, "y": 0, "w": 180, "text": "{Title}", "bold": true}]},
  "detail": {"fields": [{"x": 0, "y": 0, "w": 40, "text": "{Code}"},
                        {"x": 40, "y": 0, "w": 30, "text": "{Data|n4}", "align": "right"},
                        {"x": 70, "y": 0, "w": 30, "text": "{rem}", "when": "rem"}]},
  "groupFooter": {"fields": [{"x": 0, "y": 0, "w": 70, "text": "Sum {sum:Data|n4}"}]},
  "reportFooter": {"fields": [{"x": 0, "y": 0, "w": 180, "text": "All {sum:Data} {missing}."}]},
  "pageFooter": {"height": 6, "fields": [{"x": 0, "y": 0, "w": 180, "text": "Page {page} of {pages}"}]}
})";

// The keys differ in letter case from the names the layout asks for ("n" for N, "title" for
// {Title}), so each test using these rows also depends on the lookup that ignores case.
QVariantMap row(int group, const QString &title, const QString &code, double data,
                const QString &rem = QString()) {
    return {{"n", group}, {"title", title}, {"Code", code}, {"Data", data}, {"rem", rem}};
}

// Report fixtures fed to the program's layouts: every field with a typical
// value, or with the longest text (of the widest characters) and the largest
// number its source holds.
enum class Fill { Typical, Longest };

struct Fixture {
    Fill fill = Fill::Typical;
    bool chinese = false; // texts of Chinese characters (wider than any Latin one)
    bool ep = false;      // the EP check's texts, else the PU check's
    int rows = 3;
};

QString wide(int n, const Fixture &f) {
    return QString(n, f.chinese ? QChar(0x6F06) : QChar(u'W'));
}

// The calculation texts of the equivalent checks and the mixing report,
// shaped as the program writes them, one term (or one row text) a row.
QString calcText(const QString &name, const Fixture &f) {
    const bool longest = f.fill == Fill::Longest;
    // The long numbers are 11 and 12 characters wide. They are given as finished text because the
    // calculation texts reach the layout as strings, with nothing left to format.
    const QString n11 = longest ? "999999.9999" : "100";
    const QString n12 = longest ? "9999999.9999" : "89.068";
    const QString rowName = longest ? wide(40, f) : "Acrylic resin";
    QStringList parts;
    if (!f.ep) {
        if (name == "ffvalue1") {
            for (int i = 0; i < f.rows; ++i)
                parts << n11 + "*(" + n11 + "/" + n12 + ")";
            return "(4200/56100)*[" + parts.join('+') + "]";
        }
        if (name == "ffvalue2")
            return "=" + n11 + " x X";
        if (name == "ffvalue3")
            return "X = " + n11;
    }
    // The PU branch has already returned for the three ffvalue names, so these three serve the EP
    // check alone. The mixing report's names get past both groups to the table below.
    if (name == "ffvalue1") {
        for (int i = 0; i < f.rows; ++i)
            parts << "The Curing agent dosage of " + rowName + cr + "=" + n11 + "x" + n11 + "x(" +
                         n11 + "/" + n11 + ")=" + n11;
        return parts.join(cr);
    }
    if (name == "ffvalue2")
        return "=" + QStringList(f.rows, n11).join('+') + cr + "=" + n11;
    if (name == "ffvalue3")
        return "EP paint:EP Curing agent=" + n12 + ":" + n11 + "=" + n11 + ":1";
    const QString side = longest ? wide(40, f) : "Grey topcoat";
    const QHash<QString, QString> mix{
        {"pstr1", "Weight Ratio of PU paint to PU curing agent"},
        {"pstr2", n11 + "*[(4200/56100)*" + n11 + "]=" + n11 + " * X"},
        {"pstr3", side + " : " + side},
        {"pstr4", "=1 : " + n11},
        {"pstr5", "=" + n11 + " :  1"},
        {"pstr6", "Volume Ratio of PU paint to PU curing agent"},
        {"pstr7", "=[(" + n11 + " / " + n11 + ")+(" + n11 + "/" + n11 + ")]:{[(" + n11 + "+" + n11 +
                      ")/" + n11 + "]/" + n11 + "}"},
        {"pstr8", "=" + n11 + " : " + n11},
        {"pstr9", "=" + n11 + " : 1"}};
    // A name that is not in the table gives an empty string. fieldValue turns that into an invalid
    // value, and so a misspelt or new placeholder is reported by the tests.
    return mix.value(name);
}

// A field's value by its name; invalid for a name no fixture knows.
QVariant fieldValue(const QString &name, const Fixture &f) {
    const bool longest = f.fill == Fill::Longest;
    // Texts: a typical one and the width of the source. The product box takes
    // 20 characters; twice that makes the product line wrap onto the series
    // line's place.
    static const QHash<QString, std::pair<const char *, int>> texts{
        {"formula", {"Grey topcoat", 40}},
        {"product", {"Grey topcoat", 40}},
        {"sname", {"Gloss topcoat", 40}},
        {"sno", {"04A1", 20}},
        {"h_code", {"H-100", 16}},
        {"h_name", {"Hardener", 40}},
        {"Code", {"A-001", 16}},
        {"Name", {"Acrylic resin", 40}},
        {"desc", {"Acrylic resin", 40}},
        {"proname", {"Grey topcoat", 40}},
        {"rtitle", {"Adjusted formula", 200}},
        {"title", {"Adjusted formula", 200}}};
    // Numbers: a typical one and the largest of the source's width.
    static const QHash<QString, std::pair<double, double>> numbers{
        {"hdnco", {12.5, 999999.9999}},    {"puhd", {2.5, 999999.9999}},
        {"ephd", {4, 999999.9999}},        {"hdew", {100, 999999.9999}},
        {"er", {1, 999999.9999}},          {"hh", {4.492, 999999.9999}},
        {"puhd_r", {3, 999999.9999}},      {"total", {100, 9999999.9999}},
        {"Data", {12.3456, 9999999.9999}}, {"ndata", {10, 999999.9999}},
        {"Output", {60, 999999.9999}},     {"output2", {60, 999999.9999}},
        {"quantity", {60, 999999.9999}},   {"value", {112.2, 999999.9999}},
        {"tquantity", {100, 999999.9999}}, {"tvalue", {112.2, 999999.9999}},
        {"price", {2.5, 99999.9999}},      {"amount", {30.864, 9999999.9999}},
        {"ohvalue", {100, 999999.9999}}};
    if (auto t = texts.constFind(name); t != texts.constEnd())
        return longest ? wide(t->second, f) : QString(t->first);
    // Numbers go out as doubles, so the format in the layout's placeholder is put to work too. The
    // names further down hold text that is already formatted.
    if (auto n = numbers.constFind(name); n != numbers.constEnd())
        return longest ? n->second : n->first;
    const QString number = longest ? "999999.9999" : "0.3594";
    if (QStringList{"eewtext", "ewtext", "tewtext", "percent", "tpercent", "xtext", "chktext"}
            .contains(name))
        return number;
    if (name == "mno")
        return "21";
    if (name == "date")
        return "2024/05/17";
    if (name == "publicsm")
        return longest ? "Metallic" : "Solid";
    if (name == "www")
        return longest ? "metric ton" : "kg";
    if (name == "wei")
        return longest ? "9999999.9999 metric ton" : "12.5000 kg";
    if (name == "rem")
        return "*";
    if (name == "chkok")
        return longest ? "Error in equivalent balance" : "Accuracy verified.";
    const QString calc = calcText(name, f);
    return calc.isEmpty() ? QVariant() : QVariant(calc);
}

// Every name a layout's texts and conditions read, by band (rows or values).
struct LayoutNames {
    QStringList rowNames, valueNames;
};

LayoutNames namesOf(const report::Layout &layout) {
    // Finds {name}, {sum:name} and {name|format} and captures just the name: "{sum:Data|n4}" gives
    // Data. A text may hold several, hence the global match below.
    static const QRegularExpression placeholder(
        "\\{(?:sum:)?([A-Za-z_][A-Za-z0-9_]*)(?:\\|[a-z0-9]+)?\\}");
    LayoutNames out;
    const auto collect = [&](const report::Band &band, QStringList &into) {
        for (const report::Field &field : band.fields) {
            for (auto it = placeholder.globalMatch(field.text); it.hasNext();) {
                const QString name = it.next().captured(1);
                // The page number and page count are filled in by the engine, so they need no
                // fixture value. Each other name is listed once, however many fields use it.
                if (name != "page" && name != "pages" && !into.contains(name))
                    into << name;
            }
            if (!field.when.isEmpty() && !into.contains(field.when))
                into << field.when;
        }
    };
    // Bands of groups and details take their names from the rows, the other four from the session
    // values. A name used in both kinds lands in both lists and gets a value in each place.
    for (const report::Band *band : {&layout.groupHeader, &layout.detail, &layout.groupFooter})
        collect(*band, out.rowNames);
    for (const report::Band *band :
         {&layout.title, &layout.pageHeader, &layout.reportFooter, &layout.pageFooter})
        collect(*band, out.valueNames);
    return out;
}

// The name of the first text of a layout's rows.
QString rowKey(const report::Layout &layout) {
    // There is no closing brace in the pattern, so a format after the name does not matter: both
    // {Code} and {Code|n4} give Code.
    static const QRegularExpression name("\\{([A-Za-z_][A-Za-z0-9_]*)");
    return layout.detail.fields.empty() ? QString()
                                        : name.match(layout.detail.fields.front().text).captured(1);
}

// A layout's data for a fixture: `rows` rows in two groups (when it groups
// them), every name filled; a name no fixture knows is reported in `unknown`.
report::ReportData fixtureData(const report::Layout &layout, const Fixture &f,
                               QStringList *unknown) {
    const LayoutNames names = namesOf(layout);
    report::ReportData data;
    for (const QString &name : names.valueNames) {
        const QVariant v = fieldValue(name, f);
        if (!v.isValid())
            *unknown << name;
        data.values.insert(name, v);
    }
    for (int i = 0; i < f.rows; ++i) {
        QVariantMap row;
        for (const QString &name : names.rowNames) {
            const QVariant v = fieldValue(name, f);
            // The check for a name already listed keeps one missing name from being repeated for
            // each row, up to 300 times in the largest case.
            if (!v.isValid() && !unknown->contains(name))
                *unknown << name;
            row.insert(name, v);
        }
        // Integer division splits the rows: of 3 rows one goes to group 1 and two to group 3, of 4
        // rows two to each. The numbers 1 and 3 are those of the typed and the adjusted formula in
        // fillSession.
        if (!layout.groupBy.isEmpty())
            row.insert(layout.groupBy, i < f.rows / 2 ? 1 : 3);
        // The row's first text (its code, or its name on the mixing report)
        // tells the rows apart.
        const QString first = rowKey(layout);
        // Replaces the value set in the loop above, so it must come after it. Typical rows get
        // exactly R and three digits, such as R007, which totalsStayWithTheirRows searches for.
        // Longest rows add twelve wide characters and would not match that pattern.
        row.insert(first, QString("R%1").arg(i, 3, 10, QChar('0')) +
                              (f.fill == Fill::Longest ? wide(12, f) : QString()));
        data.rows.append(row);
    }
    return data;
}

constexpr double tolerance = 0.01; // mm

// The box each line of a text covers on the page, measured with the metrics
// of the resolution the report was laid out for.
struct LineBox {
    QRectF box;
    size_t item;
};

std::vector<LineBox> lineBoxes(const report::Document &doc, const report::Page &page) {
    // The image is never painted on. It only lends its resolution to the font metrics: 300 dpi is
    // 300 / 0.0254, about 11811 dots per metre. With the screen's resolution the widths would
    // differ from those used for the layout.
    QImage device(8, 8, QImage::Format_RGB32);
    device.setDotsPerMeterX(qRound(doc.dpiX / 0.0254));
    device.setDotsPerMeterY(qRound(doc.dpiY / 0.0254));
    std::vector<LineBox> out;
    for (size_t i = 0; i < page.texts.size(); ++i) {
        const report::TextItem &t = page.texts[i];
        QFont font(doc.fontFamily);
        font.setPointSizeF(t.size);
        font.setBold(t.bold);
        const QFontMetricsF m(font, &device);
        // The metrics count device dots while the page model is in millimetres, so each length is
        // multiplied by 25.4 and divided by the resolution of its own direction.
        const double lineHeight = m.lineSpacing() * 25.4 / doc.dpiY;
        const QStringList lines = t.text.split('\n');
        for (qsizetype k = 0; k < lines.size(); ++k) {
            // An empty line covers no paper and gets no box, but k still counts it, so the lines
            // after it keep their true height on the page.
            if (lines[k].isEmpty())
                continue;
            const double w = m.horizontalAdvance(lines[k]) * 25.4 / doc.dpiX;
            // The page model stores the field's rectangle, not where the ink starts. The start is
            // worked out from the alignment: a right-aligned line ends at the right edge, a
            // centred one has half its width on each side of the middle.
            double x = t.rect.left();
            if (t.align & Qt::AlignRight)
                x = t.rect.right() - w;
            else if (t.align & Qt::AlignHCenter)
                x = t.rect.center().x() - w / 2;
            // The index of the text is kept with the box, so that a caller can tell two lines of
            // one text from lines of two texts.
            out.push_back({QRectF(x, t.rect.top() + double(k) * lineHeight, w, lineHeight), i});
        }
    }
    return out;
}

bool overlaps(const QRectF &a, const QRectF &b, double by) {
    const QRectF common = a.intersected(b);
    // The common area must be larger than the allowance in both directions. Boxes that share an
    // edge, or cross it by a rounding error, do not count as overlapping. Boxes that are apart
    // have an empty intersection and give false.
    return common.width() > by && common.height() > by;
}

QRectF grown(const QRectF &r, double by) {
    return r.adjusted(-by, -by, by, by);
}

QString describe(const report::TextItem &t) {
    return QString("\"%1\"").arg(t.text.left(40).replace('\n', "|"));
}

// What prints over another text, past its field or off the page's margins,
// in the page model.
QStringList modelFaults(const report::Document &doc, const report::Layout &layout) {
    QStringList faults;
    const QRectF paper(QPointF(0, 0), doc.pageSize);
    const QRectF printable = paper.marginsRemoved(layout.margins);
    for (size_t p = 0; p < doc.pages.size(); ++p) {
        const report::Page &page = doc.pages[p];
        const std::vector<LineBox> boxes = lineBoxes(doc, page);
        for (const report::TextItem &t : page.texts) {
            // Here the whole field must lie within the margins, even where its text is short. The
            // text's own lines are held against the field in the next loop.
            if (!grown(printable, tolerance).contains(t.rect))
                faults << QString("page %1: %2 off the page").arg(p + 1).arg(describe(t));
        }
        for (size_t i = 0; i < boxes.size(); ++i) {
            const report::TextItem &t = page.texts[boxes[i].item];
            // The box has the line's height as well as its width, so a text with too many lines
            // for its field is reported just like a line that is too wide.
            if (!grown(t.rect, tolerance).contains(boxes[i].box))
                faults << QString("page %1: %2 runs past its field").arg(p + 1).arg(describe(t));
            // Starting after i looks at each pair once. Pairs from the same text are passed over,
            // since its lines follow one another at the font's line spacing.
            for (size_t k = i + 1; k < boxes.size(); ++k) {
                if (boxes[k].item != boxes[i].item &&
                    overlaps(boxes[i].box, boxes[k].box, tolerance))
                    faults << QString("page %1: %2 prints over %3")
                                  .arg(p + 1)
                                  .arg(describe(t), describe(page.texts[boxes[k].item]));
            }
        }
    }
    return faults;
}

// Texts of two fields that meet with no space between them ("12.3456" and a
// mark "*") read as one word: the word cut where the first text ends, as
// wide as the font makes that part.
std::vector<testsupport::PdfWord> splitAtFields(const report::Document &doc,
                                                const report::Page &page,
                                                const std::vector<testsupport::PdfWord> &words) {
    QImage device(8, 8, QImage::Format_RGB32);
    device.setDotsPerMeterX(qRound(doc.dpiX / 0.0254));
    device.setDotsPerMeterY(qRound(doc.dpiY / 0.0254));
    std::vector<testsupport::PdfWord> out;
    for (const testsupport::PdfWord &word : words) {
        bool split = false;
        for (const report::TextItem &left : page.texts) {
            const QRectF box = word.box;
            // A candidate for cutting begins in this field and ends more than 0.1 mm to the right
            // of it. The start is probed 0.05 mm inside the word, so that a word beginning exactly
            // on the field's edge is still found in it.
            if (split || box.right() <= left.rect.right() + 0.1 ||
                !left.rect.contains(QPointF(box.left() + 0.05, box.center().y())))
                continue;
            const QStringList heads = left.text.split('\n');
            for (const report::TextItem &right : page.texts) {
                if (&right == &left ||
                    !right.rect.contains(QPointF(box.right() - 0.05, box.center().y())))
                    continue;
                const QStringList tails = right.text.split('\n');
                // Tries each cut that leaves at least one character on both sides. For "12.3456*"
                // the cut after seven characters works: "12.3456" ends a line of the left text and
                // "*" starts a line of the right one. Both conditions are needed, or a word that
                // really runs past its field could be cut and pass.
                for (qsizetype k = 1; k < word.text.size() && !split; ++k) {
                    const QString head = word.text.left(k), tail = word.text.mid(k);
                    if (std::none_of(heads.begin(), heads.end(),
                                     [&head](const QString &l) { return l.endsWith(head); }) ||
                        std::none_of(tails.begin(), tails.end(),
                                     [&tail](const QString &l) { return l.startsWith(tail); }))
                        continue;
                    QFont font(doc.fontFamily);
                    font.setPointSizeF(left.size);
                    font.setBold(left.bold);
                    // The PDF gives a box for the whole word only, so the cut's position has to be
                    // measured in the left text's font and size. Using the field's edge would hide
                    // a head that is too wide.
                    const double w =
                        QFontMetricsF(font, &device).horizontalAdvance(head) * 25.4 / doc.dpiX;
                    out.push_back({QRectF(box.left(), box.top(), w, box.height()), head});
                    out.push_back(
                        {QRectF(box.left() + w, box.top(), box.width() - w, box.height()), tail});
                    split = true;
                }
            }
        }
        // A word for which no cut fits is passed on whole, and pdfFaults judges it as it was
        // printed.
        if (!split)
            out.push_back(word);
    }
    return out;
}

// The same in the PDF that Export PDF writes: every word inside the field
// of the text it belongs to and the page's margins, no two texts' words over
// each other.
QStringList pdfFaults(const report::Document &doc, const report::Layout &layout,
                      const QString &path) {
    const auto pages = testsupport::pdfWords(path);
    // A PDF from which no words can be read counts as a failure. An empty list would look like a
    // clean page to the caller.
    if (!pages)
        return {"no words read from " + path};
    // Pages are paired by their index below, so with different counts the comparison would be
    // meaningless, or reach past the last page.
    if (pages->size() != doc.pages.size())
        return {
            QString("%1 pages in the PDF, %2 laid out").arg(pages->size()).arg(doc.pages.size())};
    constexpr double slack = 0.1; // mm: the PDF's coordinates are rounded
    QStringList faults;
    const QRectF printable = QRectF(QPointF(0, 0), doc.pageSize).marginsRemoved(layout.margins);
    for (size_t p = 0; p < pages->size(); ++p) {
        const report::Page &page = doc.pages[p];
        const std::vector<testsupport::PdfWord> words = splitAtFields(doc, page, (*pages)[p]);
        // One past the last text stands for "no owner yet". It is tested as such in the search
        // below and again before the owner is used as an index.
        std::vector<size_t> owner(words.size(), page.texts.size());
        for (size_t w = 0; w < words.size(); ++w) {
            // The text the word belongs to: the one whose field holds its
            // middle, the one with that word where fields meet.
            const QPointF middle = words[w].box.center();
            for (size_t i = 0; i < page.texts.size(); ++i) {
                const report::TextItem &t = page.texts[i];
                if (grown(t.rect, slack).contains(middle) &&
                    (owner[w] == page.texts.size() || t.text.contains(words[w].text)))
                    owner[w] = i;
            }
            if (owner[w] == page.texts.size()) {
                faults
                    << QString("page %1: \"%2\" outside every field").arg(p + 1).arg(words[w].text);
                // A word without an owner has no field to be held against. Its owner keeps the
                // value one past the end, so two such words count as one text in the overlap check
                // and are not reported a second time there.
                continue;
            }
            const report::TextItem &t = page.texts[owner[w]];
            if (!grown(t.rect, slack).contains(words[w].box))
                faults << QString("page %1: \"%2\" of %3 runs past its field")
                              .arg(p + 1)
                              .arg(words[w].text, describe(t));
            if (!grown(printable, slack).contains(words[w].box))
                faults << QString("page %1: \"%2\" off the page").arg(p + 1).arg(words[w].text);
        }
        for (size_t a = 0; a < words.size(); ++a) {
            for (size_t b = a + 1; b < words.size(); ++b) {
                // Neighbouring words of the same text may touch, so only words with different
                // owners are compared.
                if (owner[a] != owner[b] && overlaps(words[a].box, words[b].box, slack))
                    faults << QString("page %1: \"%2\" prints over \"%3\"")
                                  .arg(p + 1)
                                  .arg(words[a].text, words[b].text);
            }
        }
    }
    return faults;
}

} // namespace

class TestReport : public QObject {
    Q_OBJECT
private slots:
    // Default-constructed QLocale objects take this locale, so the numbers expected here do not
    // depend on the settings of the machine.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    // QtTest calls this after each test, also after a failed one. The hooks set below hold
    // references to local variables of their test and would dangle if they outlived it. A
    // translation left on would turn the next test's English texts into Chinese ones.
    void cleanup() {
        report::setHook({});
        translation::apply(false);
    }
    void bands();
    void rowsByName();
    void pageBreaks();
    void longText();
    void lineBreaks_data();
    void lineBreaks();
    void formulaBreaksBetweenTerms();
    void textsNearTheirWidth_data();
    void textsNearTheirWidth();
    void badLayouts_data();
    void badLayouts();
    void pagesKeepTextsApart_data();
    void pagesKeepTextsApart();
    void totalsStayWithTheirRows_data();
    void totalsStayWithTheirRows();
    void programLayouts_data();
    void programLayouts();
    void formulaPdf_data();
    void formulaPdf();
    void checkPdf();
    void enq21Report_data();
    void enq21Report();
    void previewOffscreen();
    void screenChoice_data();
    void screenChoice();
    void screenTexts();
    void reportPress_data();
    void reportPress();
    void registeredScreens();
    void reportCaptions_data();
    void reportCaptions();
    void designer();
    void designerFromMainScreen();
    void designerSavedLayoutIsUsedNext();
};

void TestReport::bands() {
    report::ReportData data;
    // Group 1 adds up to 1.5 + 2 = 3.5 and group 3 to 4, together 7.5. The title "ignored" must
    // not show, as the header reads the group's first row only. Row B has no mark.
    data.rows = {row(1, "First" + cr + "second line", "A", 1.5, "*"), row(1, "ignored", "B", 2),
                 row(3, "Third", "C", 4)};
    data.values.insert("formula", "  Paint  ");
    const report::Document doc = report::render(layoutOf(groupedLayout), data);
    QCOMPARE(doc.pages.size(), size_t(1));
    const QStringList lines = doc.pages[0].lines();
    // Values are looked up without regard to case, texts trimmed, a CR breaks
    // the line, a group header takes its group's first row, sums run over the
    // group in group bands and over all rows in the report footer.
    const QStringList expected{"Report of Paint",
                               "Code",
                               "First\nsecond line",
                               "A",
                               "1.5000",
                               "*",
                               "B",
                               "2.0000",
                               "Sum 3.5000",
                               "Third",
                               "C",
                               "4.0000",
                               "Sum 4.0000",
                               "All 7.5 .",
                               "Page 1 of 1"};
    // Comparing the whole list pins the order and number of texts. A blank item printed for B's
    // missing mark would fail here, as would a second header for group 1.
    QCOMPARE(lines, expected);
    // The two-line title is twice as high as a one-line one.
    const auto &texts = doc.pages[0].texts;
    // Gives 0 for a text that is not on the page, and twice 0 would still be 0. The comparison of
    // all texts above has to come first, as it proves that both titles are there.
    const auto height = [&texts](const QString &text) {
        for (const auto &t : texts)
            if (t.text == text)
                return t.rect.height();
        return 0.0;
    };
    QCOMPARE(height("First\nsecond line"), 2 * height("Third"));
    // Every text lies inside the page.
    for (const auto &t : texts)
        QVERIFY(QRectF(QPointF(0, 0), doc.pageSize).contains(t.rect));
}

// Rows given by name may differ in their names: a name a row does not hold
// reads the session value of that name, and of columns whose names differ in
// letter case only, the one named as asked reads first, then the others by
// name. Rows given by column hold nothing in the columns left out.
void TestReport::rowsByName() {
    report::Rows rows;
    rows.append(QVariantMap{{"Code", "A"}, {"Data", 1.5}});
    rows.append(QVariantMap{{"Code", "B"}, {"rem", "*"}});
    rows.append(QVariantMap{{"CODE", "C"}});
    QCOMPARE(rows.size(), 3);
    // Columns stand in the order in which the rows first name them. "CODE" is a column of its own
    // beside "Code", because merging is left to the lookup.
    QCOMPARE(rows.columns(), (QStringList{"Code", "Data", "rem", "CODE"}));
    // No column is spelt "code", so the order by name decides: "CODE" (3) sorts before "Code" (0),
    // as capitals come first. Asking for "Code" puts the exact match, 0, in front.
    QCOMPARE(rows.columnsOf("code"), (std::vector<int>{3, 0}));
    QCOMPARE(rows.columnsOf("Code"), (std::vector<int>{0, 3}));
    QCOMPARE(rows.value(0, "rem"), QVariant());
    // Column 3 comes first for "code" but holds nothing in this row, so the lookup moves on to
    // column 0 and finds B. The next check goes the other way, from an empty column 0 to C in
    // column 3.
    QCOMPARE(rows.value(1, "code"), QVariant("B"));
    QCOMPARE(rows.value(2, "Code"), QVariant("C"));

    report::Rows byColumn(QStringList{"Code", "Data"});
    byColumn.appendValues({"A"});
    QCOMPARE(byColumn.size(), 1);
    QCOMPARE(byColumn.value(0, "Code"), QVariant("A"));
    QCOMPARE(byColumn.value(0, "Data"), QVariant());

    // The session values step in where a row lacks the column: B and C have no Data and print 9.0,
    // A and C have no rem and print "-". A's own 1.5 and B's own "*" win over them.
    const report::ReportData data{rows, {{"Data", 9}, {"rem", "-"}}};
    const report::Document doc = report::render(layoutOf(R"({"name": "rows", "detail": {"fields": [
        {"x": 0, "y": 0, "w": 30, "text": "{code}"},
        {"x": 30, "y": 0, "w": 30, "text": "{Data|n1}"},
        {"x": 60, "y": 0, "w": 30, "text": "{rem}"}]}})"),
                                                data);
    QCOMPARE(doc.pages.size(), size_t(1));
    QCOMPARE(doc.pages[0].lines(),
             (QStringList{"A", "1.5", "-", "B", "9.0", "*", "C", "9.0", "-"}));
}

void TestReport::pageBreaks() {
    report::ReportData data;
    // Sixty rows in each group, so that a page break falls inside a group and the change of group
    // falls somewhere in the middle of the report.
    for (int i = 0; i < 120; ++i)
        data.rows.append(row(i < 60 ? 1 : 3, i < 60 ? "One" : "Three", QString("R%1").arg(i), i));
    const report::Document doc = report::render(layoutOf(groupedLayout), data);
    QVERIFY(doc.pages.size() >= 2);
    const int pages = static_cast<int>(doc.pages.size());
    int details = 0;
    for (int i = 0; i < pages; ++i) {
        const QStringList lines = doc.pages[size_t(i)].lines();
        // The page header on every page, the title on the first only, the
        // numbered footer at the foot of each.
        QCOMPARE(lines.count("Code"), 1);
        // There is no value for {formula} here, so the title is "Report of " with its end trimmed.
        // The list's contains() matches whole texts, so the exact wording matters.
        QCOMPARE(lines.contains("Report of"), i == 0);
        QCOMPARE(lines.last(), QString("Page %1 of %2").arg(i + 1).arg(pages));
        for (const auto &t : doc.pages[size_t(i)].texts) {
            // The bottom margin of the layout is 12 mm, and 0.01 mm allows for rounding. The page
            // footer is held to this limit too.
            QVERIFY(t.rect.bottom() <= doc.pageSize.height() - 12 + 0.01);
            if (QRegularExpression("^R\\d+$").match(t.text).hasMatch())
                ++details;
        }
        // A group header never stands last before the page footer.
        QVERIFY(lines.size() < 2 ||
                (lines[lines.size() - 2] != "One" && lines[lines.size() - 2] != "Three"));
    }
    // Together with the pattern above this shows that no row is lost at a page break and none is
    // printed twice.
    QCOMPARE(details, 120);
}

void TestReport::longText() {
    // A formula text longer than a page flows over the next pages instead of
    // running off the paper.
    QStringList steps;
    // One single value of 150 lines. A band that could only move to the next page as a whole would
    // never fit on any.
    for (int i = 0; i < 150; ++i)
        steps << QString("Step %1").arg(i);
    report::ReportData data;
    data.rows = {row(1, "One", "A", 1)};
    data.values.insert("formula", "Paint");
    data.values.insert("calc", steps.join(cr));
    report::Layout layout = layoutOf(groupedLayout);
    // The second layout is parsed only to get a band out of JSON: its detail band takes the place
    // of the report footer. The calculation text stands in its second field, next to a one-line
    // label.
    layout.reportFooter = layoutOf(R"({"name": "f", "detail": {"rule": "above", "fields": [
        {"x": 0, "y": 1, "w": 40, "text": "Calculation"},
        {"x": 40, "y": 1, "w": 140, "text": "{calc}"}]}})")
                              .detail;
    const report::Document doc = report::render(layout, data);
    QVERIFY(doc.pages.size() >= 3);
    QStringList seen;
    for (const report::Page &page : doc.pages) {
        for (const auto &t : page.texts) {
            // Body texts must end above the page footer, which takes 6 mm over the 12 mm margin.
            // Only the footer's own text, starting with "Page ", may stand lower.
            QVERIFY2(t.rect.bottom() <= doc.pageSize.height() - 12 - 6 + 0.01 ||
                         t.text.startsWith("Page "),
                     qPrintable(t.text));
            if (t.text.startsWith("Step "))
                seen << t.text;
        }
        QCOMPARE(page.lines().count("Code"), 1);
    }
    // Each line of the long text must arrive as an item of its own, in order, with none missing or
    // repeated where the pages change.
    QCOMPARE(seen, steps);
}

// Where long texts break, measured one unit a character.
void TestReport::lineBreaks_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("width");
    QTest::addColumn<QStringList>("lines");
    // The first line, with its plus, is exactly 30 characters long, so a line that just fills the
    // width must be accepted.
    QTest::newRow("formula between its terms")
        << "(4200/56100)*[100*(60/89.068)+200*(40/89.068)]" << 30.0
        << QStringList{"(4200/56100)*[100*(60/89.068)+", "200*(40/89.068)]"};
    // "=37.5+0+" would be 8 characters, one too many, so the break comes after the first plus. The
    // rest is exactly 7.
    QTest::newRow("sum after its plus signs")
        << "=37.5+0+12.25" << 7.0 << QStringList{"=37.5+", "0+12.25"};
    // With no plus to break at, the line ends after the slash, the last operator that fits in 10
    // characters. Filling the line up to the tenth character would cut 89.068 in two.
    QTest::newRow("a term wider than the line, not inside its numbers")
        << "100*(60/89.068)" << 10.0 << QStringList{"100*(60/", "89.068)"};
    // The last resort: a number that fits on no line is cut by width into 3, 3 and 1 digits, so
    // that breaking still comes to an end.
    QTest::newRow("a number wider than the line")
        << "1234567" << 3.0 << QStringList{"123", "456", "7"};
    // "The Curing agent" would need 16 characters, and "agent dosage" fits with exactly 12. The
    // space at a break belongs to neither line.
    QTest::newRow("words") << "The Curing agent dosage of A" << 12.0
                           << QStringList{"The Curing", "agent dosage", "of A"};
    QTest::newRow("Chinese") << QString::fromUtf8("的硬化剂使用量") << 3.0
                             << QStringList{QString::fromUtf8("的硬化"),
                                            QString::fromUtf8("剂使用"), QString::fromUtf8("量")};
    QTest::newRow("fits") << "X = 0.3594" << 20.0 << QStringList{"X = 0.3594"};
}

void TestReport::lineBreaks() {
    QFETCH(QString, text);
    QFETCH(double, width);
    // Counting characters in place of measuring a font keeps the expected breaks the same on each
    // machine. breakLines takes the measure as a function for this reason.
    QTEST(report::breakLines(text, width, [](const QString &s) { return double(s.size()); }),
          "lines");
}

// A PU check formula of many terms, printed in a narrow column: every line
// but the last ends a term, and every number stays whole on one line.
void TestReport::formulaBreaksBetweenTerms() {
    QStringList terms;
    QStringList numbers;
    // The terms look like 100*(10.5000/89.0681). The numbers grow with i, so the terms differ and
    // a lost or repeated one changes the joined text.
    for (int i = 0; i < 40; ++i) {
        const QString oh = QString::number(100 + i * 7);
        const QString amount = QString::number(10.5 + i, 'f', 4);
        terms << oh + "*(" + amount + "/89.0681)";
        numbers << oh << amount;
    }
    const QString formula = "(4200/56100)*[" + terms.join('+') + "]";
    report::ReportData data;
    data.values.insert("ffvalue1", formula);
    const report::Document doc = report::render(layoutOf(R"({"name": "f", "title": {"fields": [
        {"x": 0, "y": 0, "w": 70, "text": "{ffvalue1}"}]}})"),
                                                data);
    const QStringList lines = doc.text().split('\n', Qt::SkipEmptyParts);
    QVERIFY(lines.size() > 5);
    // Put together with nothing between them, the lines must give the formula again: breaking may
    // neither drop nor add a character.
    QCOMPARE(lines.join(QString()), formula);
    // The last line is left out, as it ends with the closing bracket and not with a plus.
    for (int i = 0; i + 1 < lines.size(); ++i)
        QVERIFY2(lines[i].endsWith('+'), qPrintable(lines[i]));
    for (const QString &number : numbers)
        QVERIFY2(std::any_of(lines.begin(), lines.end(),
                             [&number](const QString &l) { return l.contains(number); }),
                 qPrintable(number));
}

void TestReport::textsNearTheirWidth_data() {
    QTest::addColumn<QString>("unit"); // repeated to make texts of every length
    QTest::addColumn<bool>("bold");
    QTest::newRow("wide letters") << "W" << false;
    QTest::newRow("digits, bold") << "8" << true;
    QTest::newRow("narrow letters") << "il" << false;
    QTest::newRow("Chinese") << "漆" << false;
    QTest::newRow("words") << "ab " << false;
}

// Texts from one character to several lines long in a narrow field: every
// line fits the field and, put together again, the lines are the text.
void TestReport::textsNearTheirWidth() {
    QFETCH(QString, unit);
    QFETCH(bool, bold);
    report::Layout layout = layoutOf(R"({"name": "narrow", "detail": {"fields": [
        {"x": 0, "y": 0, "w": 20, "text": "{Code}"}]}})");
    // Bold is set on the parsed layout, so one JSON text serves both cases. Bold letters are wider
    // in many fonts, so the breaks must be measured with the same weight that is printed.
    layout.detail.fields[0].bold = bold;
    report::ReportData data;
    QStringList texts;
    // Lengths from 1 to 40 repeats pass over the point where a text just fits and just does not,
    // whatever the font's exact widths. The text is trimmed because printing trims it as well.
    for (int n = 1; n <= 40; ++n) {
        texts << unit.repeated(n).trimmed();
        data.rows.append(QVariantMap{{"Code", texts.back()}});
    }
    const report::Document doc = report::render(layout, data);
    // Measured at the resolution the report was laid out for.
    QCOMPARE(doc.dpiX, report::pdfResolution);
    QImage device(8, 8, QImage::Format_RGB32);
    device.setDotsPerMeterX(qRound(doc.dpiX / 0.0254));
    device.setDotsPerMeterY(qRound(doc.dpiY / 0.0254));
    QFont font(layout.fontFamily);
    font.setPointSizeF(layout.fontSize);
    font.setBold(bold);
    const QFontMetricsF metrics(font, &device);
    // The 20 mm of the field in dots of the layout's resolution, the unit in which the metrics
    // answer.
    const double width = 20 * doc.dpiX / 25.4;
    QStringList joined;
    int multiLine = 0;
    for (const report::Page &page : doc.pages) {
        for (const report::TextItem &t : page.texts) {
            const QStringList lines = t.text.split(u'\n');
            multiLine += lines.size() > 1;
            for (const QString &line : lines)
                QVERIFY2(metrics.horizontalAdvance(line) <= width, qPrintable(line));
            // A break between words swallows the space, so it is put back here for the unit that
            // ends in one. The other units break between characters and are joined with nothing.
            joined << lines.join(unit.endsWith(u' ') ? " " : "");
        }
    }
    QCOMPARE(joined, texts);
    // Without this the test would also pass if no text had been broken at all.
    QVERIFY(multiLine > 0);
}

void TestReport::badLayouts_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::newRow("not JSON") << QByteArray("{\"name\": ");
    QTest::newRow("not an object") << QByteArray("[1, 2]");
    // The left and right margins, 50 + 50, use up the whole width of 100, so no room for fields
    // remains.
    QTest::newRow("margins fill the page")
        << QByteArray(R"({"page": {"size": [100, 100], "margins": [50, 0, 50, 0]}})");
}

void TestReport::badLayouts() {
    QFETCH(QByteArray, json);
    QString error;
    QVERIFY(!report::Layout::fromJson(json, &error));
    // A refusal must come with a reason. This is checked before the next call, which writes to the
    // same string.
    QVERIFY(!error.isEmpty());
    QVERIFY(!report::Layout::load("no_such_layout", &error));
}

// Every layout of the program, with typical values and with the longest and
// largest ones its fields' sources hold: no text prints over another, past
// its field or off the page, neither on the laid-out pages nor in the PDF
// that Export PDF writes (at 300 dpi, where fonts come out larger than at
// other resolutions).
void TestReport::pagesKeepTextsApart_data() {
    QTest::addColumn<QString>("layout");
    QTest::addColumn<bool>("longest");
    QTest::addColumn<int>("rows");
    // The names come from the program itself, so a layout added later is tested without a change
    // here, provided the fixtures know its names. Four rows in the longest case put two rows into
    // each group.
    for (const QString &name : report::Layout::builtInNames()) {
        QTest::addRow("%s typical", qPrintable(name)) << name << false << 3;
        QTest::addRow("%s longest", qPrintable(name)) << name << true << 4;
    }
    // Calculation texts of a term per row, many lines long.
    QTest::newRow("chk01_en 300 rows") << "chk01_en" << false << 300;
    // With 300 rows the formula text has 300 terms, which must flow over lines and pages without
    // touching what follows.
    QTest::newRow("chk21_ch 300 rows") << "chk21_ch" << false << 300;
}

void TestReport::pagesKeepTextsApart() {
    QFETCH(QString, layout);
    QFETCH(bool, longest);
    QFETCH(int, rows);
    const std::optional<report::Layout> l = report::Layout::builtIn(layout);
    QVERIFY(l);
    Fixture f;
    f.fill = longest ? Fill::Longest : Fill::Typical;
    f.chinese = layout.contains("_ch", Qt::CaseInsensitive);
    // These check layouts print the EP calculation, whose texts have another shape and length than
    // the PU ones. The wrong kind would still fill the fields but test texts that the layout never
    // shows.
    f.ep = QRegularExpression("^chk(03|06|08|09|10)_").match(layout).hasMatch();
    f.rows = rows;
    QStringList unknown;
    const report::ReportData data = fixtureData(*l, f, &unknown);
    // A name without a value would print as nothing, and nothing cannot overlap. An unknown name
    // therefore fails the test before the pages are looked at.
    QVERIFY2(unknown.isEmpty(), qPrintable("no fixture value for " + unknown.join(", ")));
    const report::Document doc = report::render(*l, data);
    QCOMPARE(doc.dpiX, report::pdfResolution);
    const QStringList model = modelFaults(doc, *l);
    // The message shows the first eight findings at most, as one misplaced field can produce
    // hundreds of them.
    QVERIFY2(model.isEmpty(), qPrintable(model.mid(0, 8).join('\n')));
    // The preview lays the report out for its printer (1200 dpi), and
    // exports the PDF from that copy.
    QImage printer(8, 8, QImage::Format_RGB32);
    printer.setDotsPerMeterX(qRound(1200 / 0.0254));
    printer.setDotsPerMeterY(qRound(1200 / 0.0254));
    // The same report is laid out again for another resolution. Font widths do not scale exactly,
    // so breaks that are right at one resolution may be wrong at the other, and the model is
    // checked a second time.
    const report::Document previewed = report::layOutFor(doc, printer);
    QCOMPARE(previewed.dpiX, 1200);
    const QStringList preview = modelFaults(previewed, *l);
    QVERIFY2(preview.isEmpty(), qPrintable(preview.mid(0, 8).join('\n')));
    QTemporaryDir dir;
    const QString path = dir.filePath("report.pdf");
    QVERIFY(report::writePdf(previewed, path));
    // The PDF comes from the 1200 dpi copy but is held against the document laid out at the PDF's
    // resolution. Its pages and fields must match that one, not the preview.
    const QStringList pdf = pdfFaults(doc, *l, path);
    QVERIFY2(pdf.isEmpty(), qPrintable(pdf.mid(0, 8).join('\n')));
}

void TestReport::totalsStayWithTheirRows_data() {
    QTest::addColumn<QString>("layout");
    // The layouts of each kind of rows and totals.
    for (const char *name :
         {"report_en", "report_ch", "report21_en", "Concentration_EN", "Concentration_CH21",
          "mix_en_vm21", "mix_ch_vm21", "chk01_en", "chk08_en", "chk21_ch"})
        QTest::newRow(name) << QString(name);
}

void TestReport::totalsStayWithTheirRows() {
    QFETCH(QString, layout);
    const std::optional<report::Layout> l = report::Layout::builtIn(layout);
    QVERIFY(l);
    // A layout with groups prints its totals under each group, one without groups at the end of
    // the report. The rule tested is the same for both.
    const report::Band &footer = l->groupBy.isEmpty() ? l->reportFooter : l->groupFooter;
    QVERIFY(!footer.fields.empty());
    // The text is compared with what was printed, so the first field of the footer must be a plain
    // label without placeholders.
    const QString total = footer.fields.front().text;
    static const QRegularExpression rowCode("^R\\d{3}$");
    Fixture f;
    f.ep = QRegularExpression("^chk(03|06|08|09|10)_").match(layout).hasMatch();
    // Two pages and more of rows, in two groups.
    for (f.rows = 40; f.rows <= 130; ++f.rows) {
        QStringList unknown;
        const report::Document doc = report::render(*l, fixtureData(*l, f, &unknown));
        QVERIFY(unknown.isEmpty());
        int totals = 0;
        for (size_t p = 0; p < doc.pages.size(); ++p) {
            const auto &texts = doc.pages[p].texts;
            for (const report::TextItem &t : texts) {
                if (t.text != total)
                    continue;
                ++totals;
                // At least one row code must stand above the total on the same page. The 0.5 mm
                // let a row's box reach slightly into the total's line.
                const bool rowAbove = std::any_of(texts.begin(), texts.end(), [&t](const auto &r) {
                    return rowCode.match(r.text).hasMatch() &&
                           r.rect.bottom() <= t.rect.top() + 0.5;
                });
                QVERIFY2(rowAbove, qPrintable(QString("%1 rows: \"%2\" alone at the top of page %3")
                                                  .arg(f.rows)
                                                  .arg(total)
                                                  .arg(p + 1)));
            }
        }
        // Ensures that totals were found at all, or the loop above would prove nothing. Grouped
        // fixtures have two groups at each of these counts, so there are two totals.
        QCOMPARE(totals, l->groupBy.isEmpty() ? 1 : 2);
    }
}

void TestReport::programLayouts_data() {
    QTest::addColumn<QString>("name");
    for (const char *base : {"report", "chk01", "chk03", "chk04", "chk06", "chk07", "chk08",
                             "chk09", "chk10", "chk21"}) {
        for (const char *language : {"_ch", "_en"}) {
            const QString name = QString(base) + language;
            QTest::newRow(qPrintable(name)) << name;
        }
    }
}

void TestReport::programLayouts() {
    QFETCH(QString, name);
    QString error;
    const auto layout = report::Layout::load(name, &error);
    QVERIFY2(layout, qPrintable(error));
    // A document is later recognised by its layout's name, as in reportPress, so the name inside
    // the JSON must agree with the name it is loaded by.
    QCOMPARE(layout->name, name);
    QCOMPARE(layout->fontFamily, QString("WenQuanYi Micro Hei"));
    QVERIFY(!layout->title.empty() && !layout->detail.empty());
}

void TestReport::formulaPdf_data() {
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QStringList>("expected");
    // Texts that do not depend on the language. The numbers are those of fillSession as printed
    // with four decimals.
    const QStringList common{"A-001",   "TW-07",        "10.0000",    "12.3456",   "2.5000",
                             "30.8640", "Grey topcoat", "12.5000 kg", "Series one"};
    QTest::newRow("English") << false
                             << (common + QStringList{"Inputted formula", "Adjusted formula",
                                                      "Titanium white", "Total", "40.8640"});
    QTest::newRow("Chinese") << true
                             << (common + QStringList{QString::fromUtf8("请核对您所输入的配方"),
                                                      QString::fromUtf8("请调配系统修正后配方"),
                                                      QString::fromUtf8("钛白粉"),
                                                      QString::fromUtf8("合计"), "40.8640"});
}

void TestReport::formulaPdf() {
    QFETCH(bool, chinese);
    QFETCH(QStringList, expected);
    Session session;
    fillSession(session, chinese);
    ReportScreen screen(session, "04", 1, "Grey topcoat");
    // prepare() gives the layout's name and the data without opening a preview, so the test can
    // write the PDF itself.
    const ReportScreen::Print p = screen.prepare();
    QCOMPARE(p.layout, chinese ? QString("report_ch") : QString("report_en"));
    const auto layout = report::Layout::load(p.layout);
    QVERIFY(layout);
    const report::Document doc = report::render(*layout, p.data);
    QTemporaryDir dir;
    const QString path = dir.filePath("formula.pdf");
    QVERIFY(report::writePdf(doc, path));
    const QString text = testsupport::pdfText(path);
    for (const QString &e : expected) {
        // The text is looked for in the PDF first and then in the page model. If only the PDF
        // lacks it, the loss happened in writing and not in the layout or its data.
        QVERIFY2(text.contains(e), qPrintable(e + " missing in:\n" + text));
        QVERIFY2(doc.text().contains(e), qPrintable(e));
    }
}

void TestReport::checkPdf() {
    // The EP check of line 06 on its layout: formula texts over several
    // lines, EEW 0 shown as INF, the unused row left out.
    Session session;
    fillSession(session, false);
    session.mno = "06";
    ReportScreen screen(session, "06", 1, "Grey topcoat");
    // Option2 is the Equivalent choice. It must be set before prepare(), which picks the layout by
    // it.
    screen.findChild<QRadioButton *>("Option2")->setChecked(true);
    const ReportScreen::Print p = screen.prepare();
    QCOMPARE(p.layout, QString("chk06_en"));
    const report::Document doc = report::render(*report::Layout::load(p.layout), p.data);
    QTemporaryDir dir;
    QVERIFY(report::writePdf(doc, dir.filePath("chk.pdf")));
    const QString text = testsupport::pdfText(dir.filePath("chk.pdf"));
    // The hardener's 100 and the ratio 1 enter each row: 100 x 1 x (60/200) = 30. The second row
    // has no EEW, so it divides by INF and adds 0. The sum is 30, and 100:30 is 3.3333:1.
    for (const char *e :
         {"The Curing agent dosage of Acrylic resin", "=100x1x(60/200)=30", "=100x1x(40/INF)=0",
          "=30+0", "EP paint:EP Curing agent=100:30=3.3333:1", "INF", "H-100", "100.0000"})
        QVERIFY2(text.contains(e), qPrintable(QString(e) + " missing in:\n" + text));
    QVERIFY(!text.contains("Not used"));
}

void TestReport::enq21Report_data() {
    QTest::addColumn<bool>("chinese");
    QTest::newRow("English") << false;
    QTest::newRow("Chinese") << true;
}

void TestReport::enq21Report() {
    // The NCO/OH check's report over its rows: the worked example's texts,
    // the rows with a quantity, the curing agent of the current series.
    QFETCH(bool, chinese);
    Session session;
    fillSession(session, chinese);
    session.mno = "21";
    // With 42 the example comes out even: 112.2 x 50/100 is 56.1, times 4200/56100 is 4.2, and
    // 4.2/42 is X = 0.1. That is a ratio of 10 : 1, the same as the 10 passed to run(), hence a
    // deviation of 0.0000.
    session.tempSecondary[0].hHdnco = 42;
    const std::vector<line21::enq21::Row> enq{{"P-1", "Polyol", 50, 50, 112.2},
                                              {"TW-07", "Titanium white", 50, 50, 0},
                                              {"UNUSED", "Not used", 0, 0, 80}};
    const formula::equivalent::CuringAgent agent = formula::equivalent::curingAgent(session);
    const line21::enq21::Result r = line21::enq21::run(enq, agent.er, agent.hdnco, 10);
    const QString name = report::enq21Layout(session);
    QCOMPARE(name, chinese ? QString("chk21_ch") : QString("chk21_en"));
    const report::ReportData data = report::enq21Data(session, enq, r, agent);
    // The third row has no quantity and must be gone from the data already, not just from the
    // printed page.
    QCOMPARE(data.rows.size(), 2);
    const report::Document doc = report::render(*report::Layout::load(name), data);
    const QString text = doc.text();
    for (const QString &e :
         {QString("1*{(4200/56100)*[112.2*(50/100)]}"), QString("=42.0000 * X"),
          QString("X = 0.1000"), QString("P-1"), QString("TW-07"), QString("112.2000"),
          QString("H-100 Hardener"), QString("42.0000"), QString("4.2000"),
          QString(chinese ? "与混合比的偏差: 0.0000" : "Deviation from the mixing ratio: 0.0000"),
          QString("= 10 : 1")})
        QVERIFY2(text.contains(e), qPrintable(e + " missing in:\n" + text));
    QVERIFY(!text.contains("UNUSED"));
}

void TestReport::previewOffscreen() {
    report::ReportData data;
    for (int i = 0; i < 120; ++i)
        data.rows.append(row(1, "One", QString("R%1").arg(i), i));
    const report::Document doc = report::render(layoutOf(groupedLayout), data);
    QPrintPreviewDialog *dialog = report::makePreview(doc, nullptr);
    // The pointer turns null when the dialog is deleted, which is the only way to see at the end
    // that it was freed. The plain pointer would dangle by then.
    QPointer<QPrintPreviewDialog> guard(dialog);
    // open() returns at once where exec() would wait for the dialog to be closed. The events are
    // then processed by hand, so that the preview can lay out its pages.
    dialog->open();
    QCoreApplication::processEvents();
    auto *widget = dialog->findChild<QPrintPreviewWidget *>();
    QVERIFY(widget);
    QVERIFY(dialog->findChild<QAction *>("exportPdf"));
    QTRY_COMPARE(widget->pageCount(), static_cast<int>(doc.pages.size()));
    dialog->close();
    // The dialog frees itself (and its printer) once closed.
    QTRY_VERIFY(guard.isNull());
}

void TestReport::screenChoice_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("choiceShown");
    for (const char *line : {"01", "03", "04", "06", "07", "08", "09", "10"})
        QTest::newRow(line) << QString(line) << true;
    QTest::newRow("02") << "02" << false;
    QTest::newRow("05") << "05" << false;
}

void TestReport::screenChoice() {
    QFETCH(QString, line);
    QFETCH(bool, choiceShown);
    Session session;
    ReportScreen screen(session, line, 2, "Paint");
    QCOMPARE(screen.property("mno").toString(), line);
    // The screen itself is never shown, so isVisible() would be false for all lines. isHidden()
    // tells whether the group was hidden on purpose.
    QCOMPARE(!screen.findChild<QGroupBox *>("choice")->isHidden(), choiceShown);
    // The choice starts at 1, the adjusted formula, also on lines that show no choice. The 2
    // passed to the screen is another value.
    QCOMPARE(screen.choice(), 1);
    QCOMPARE(screen.windowTitle(), QString("Report"));
    QVERIFY(!screen.windowFlags().testFlag(Qt::WindowCloseButtonHint));
}

void TestReport::screenTexts() {
    Session session;
    {
        ReportScreen screen(session, "04", 1, "Paint");
        QCOMPARE(screen.findChild<QRadioButton *>("Option1")->text(), QString("Adjusted Formula"));
        QCOMPARE(screen.findChild<QRadioButton *>("Option2")->text(), QString("Equivalent"));
        QCOMPARE(screen.findChild<QPushButton *>("REPORT")->text(), QString("Report"));
        QCOMPARE(screen.findChild<QPushButton *>("Command1")->text(), QString("Exit"));
    }
    // The language is switched between two screens: the first is gone by now, and the second is
    // built under the translation and must show it from the start. Its window title stays English,
    // as checked at the end.
    QVERIFY(translation::apply(true));
    ReportScreen screen(session, "04", 1, "Paint");
    QCOMPARE(screen.findChild<QRadioButton *>("Option1")->text(), QString::fromUtf8("调整配方"));
    QCOMPARE(screen.findChild<QRadioButton *>("Option2")->text(), QString::fromUtf8("当量验算"));
    QCOMPARE(screen.findChild<QPushButton *>("REPORT")->text(), QString::fromUtf8("列印"));
    QCOMPARE(screen.findChild<QPushButton *>("Command1")->text(), QString::fromUtf8("离开"));
    QCOMPARE(screen.windowTitle(), QString("Report"));
}

void TestReport::reportPress_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("choice");
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("formula") << "04" << 1 << false << "report_en"
                             << QStringList{"Adjusted formula", "12.3456"};
    QTest::newRow("formula Chinese") << "06" << 1 << true << "report_ch"
                                     << QStringList{QString::fromUtf8("请调配系统修正后配方")};
    // The example by hand: 100 x 60/100 = 60, times 4200/56100 gives 4.492, and divided by the
    // hardener's 12.5 that is 0.3594. The second row has no OH value and adds no term.
    QTest::newRow("PU line 01") << "01" << 2 << false << "chk01_en"
                                << QStringList{"(4200/56100)*[100*(60/100)]", "=12.5000 x X",
                                               "X = 0.3594", "0.0725"};
    QTest::newRow("PU line 07 Chinese") << "07" << 2 << true << "chk07_ch"
                                        << QStringList{"X = 0.3594", QString::fromUtf8("硬化剂")};
    QTest::newRow("EP line 08 Chinese")
        << "08" << 2 << true << "chk08_ch"
        << QStringList{QString::fromUtf8("Acrylic resin 的硬化剂使用量"),
                       QString::fromUtf8("EP 色漆:EP 硬化剂=100:30=3.3333:1")};
    // On this layout the name and its calculation follow each other without a line break, so they
    // are expected as one text.
    QTest::newRow("EP line 03")
        << "03" << 2 << false << "chk03_en"
        << QStringList{"The Curing agent dosage of Acrylic resin=100x1x(60/200)=30"};
    // An empty layout name means that the press must show nothing at all.
    QTest::newRow("no check on another line") << "05" << 2 << false << "" << QStringList{};
}

void TestReport::reportPress() {
    QFETCH(QString, line);
    QFETCH(int, choice);
    QFETCH(bool, chinese);
    QFETCH(QString, layout);
    QFETCH(QStringList, texts);
    if (chinese)
        QVERIFY(translation::apply(true));
    Session session;
    fillSession(session, chinese);
    session.mno = line;
    session.run.total = 12.5;
    std::optional<report::Document> shown;
    report::setHook([&shown](const report::Document &doc) { shown = doc; });
    ReportScreen screen(session, line, 1, "Grey topcoat");
    screen.findChild<QRadioButton *>(choice == 1 ? "Option1" : "Option2")->setChecked(true);
    QTest::mouseClick(screen.findChild<QPushButton *>("REPORT"), Qt::LeftButton);
    if (layout.isEmpty()) {
        QVERIFY(!shown);
        QCOMPARE(session.run.total, 12.5);
        return;
    }
    QVERIFY(shown);
    QCOMPARE(shown->name, layout);
    const QString text = shown->text();
    for (const QString &t : texts)
        QVERIFY2(text.contains(t), qPrintable(t + " missing in:\n" + text));
    // An Equivalent press leaves the sum of the adjusted amounts in `total`.
    QCOMPARE(session.run.total, choice == 2 ? 100.0 : 12.5);
}

// Preview windows and proposed PDF files are named after the report and the
// product, not after layout files.
void TestReport::reportCaptions_data() {
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<int>("choice"); // 0: a concentration report, 21: line 21's formula
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("pdf");
    QTest::newRow("formula") << false << 1 << "Grey topcoat"
                             << "Adjusted Formula - Grey topcoat"
                             << "Adjusted Formula - Grey topcoat.pdf";
    QTest::newRow("equivalent, Chinese")
        << true << 2 << "Grey topcoat" << QString::fromUtf8("当量验算 - Grey topcoat")
        << QString::fromUtf8("当量验算 - Grey topcoat.pdf");
    // A product of blanks counts as no name, and the name of the current series from fillSession
    // takes its place.
    QTest::newRow("no product name: the series") << false << 2 << "  "
                                                 << "Equivalent check - Series one"
                                                 << "Equivalent check - Series one.pdf";
    // The window may show any character, but a file name may not. Slash and colon become
    // underscores in the proposed file only.
    QTest::newRow("a name that is no file name") << false << 1 << "Grey/top:coat"
                                                 << "Adjusted Formula - Grey/top:coat"
                                                 << "Adjusted Formula - Grey_top_coat.pdf";
    QTest::newRow("line 21 weight report") << false << 21 << "Grey topcoat"
                                           << "Adjusted Formula - Grey topcoat"
                                           << "Adjusted Formula - Grey topcoat.pdf";
    QTest::newRow("concentration") << false << 0 << "Walnut"
                                   << "Concentration report - Walnut"
                                   << "Concentration report - Walnut.pdf";
}

void TestReport::reportCaptions() {
    QFETCH(bool, chinese);
    QFETCH(int, choice);
    QFETCH(QString, product);
    // Called for both languages. The captions are translated texts, so the language must be set
    // before the report is made.
    QVERIFY(translation::apply(chinese));
    Session session;
    fillSession(session, chinese);
    session.mno = "04";
    std::optional<report::Document> shown;
    report::setHook([&shown](const report::Document &doc) { shown = doc; });
    // The concentration report has no ReportScreen. It is opened by its layout's name through the
    // registry, and the product comes from the session's handOver, so that must be filled first.
    if (choice == 0) {
        session.handOver.publicFormula = product;
        ScreenRegistry screens;
        registerScreens(screens, session);
        screens.open("print_preview", nullptr, {"Concentration_EN"});
    } else {
        const QString line = choice == 21 ? "21" : "04";
        session.mno = line;
        ReportScreen screen(session, line, 1, product);
        // Only 2 means Equivalent. Both 1 and 21 take the adjusted formula, and for 21 the line
        // passed to the screen makes the difference.
        screen.findChild<QRadioButton *>(choice == 2 ? "Option2" : "Option1")->setChecked(true);
        QTest::mouseClick(screen.findChild<QPushButton *>("REPORT"), Qt::LeftButton);
    }
    QVERIFY(shown);
    QTEST(shown->caption(), "caption");
    QTEST(report::pdfFileName(*shown), "pdf");
    QPrintPreviewDialog *dialog = report::makePreview(*shown, nullptr);
    QTEST(dialog->windowTitle(), "caption");
    dialog->close();
}

void TestReport::registeredScreens() {
    Session session;
    fillSession(session, false);
    ScreenRegistry screens;
    registerScreens(screens, session);
    QVERIFY(screens.has("report"));
    QVERIFY(screens.has("report_designer"));

    // The report screen opens modally with its three values; Report then Exit.
    std::optional<report::Document> shown;
    report::setHook([&shown](const report::Document &doc) { shown = doc; });
    QString line;
    // The timer must be set before open(), which does not return while the screen is up. It fires
    // inside the modal loop, presses Report and then Exit, and with that lets open() return.
    QTimer::singleShot(0, [&line] {
        auto *screen = qobject_cast<ReportScreen *>(QApplication::activeModalWidget());
        if (!screen)
            return;
        line = screen->mno();
        screen->findChild<QPushButton *>("REPORT")->click();
        screen->findChild<QPushButton *>("Command1")->click();
    });
    screens.open("report", nullptr, {QString("05"), 2, QString("Grey topcoat")});
    // The variable is filled by the timer only, so this also proves that the screen really was up.
    QCOMPARE(line, QString("05"));
    QVERIFY(shown);
    // The second value handed over is 2, yet the adjusted formula is printed: the choice starts at
    // 1 whatever that value is.
    QCOMPARE(shown->name, QString("report_en"));

    // The designer keeps its opener waiting until it is closed.
    bool designerSeen = false;
    QTimer::singleShot(0, [&designerSeen] {
        auto *designer = qobject_cast<ReportDesigner *>(QApplication::activeModalWidget());
        if (!designer)
            return;
        designerSeen = true;
        designer->findChild<QPushButton *>("CmdExit")->click();
    });
    screens.open("report_designer", nullptr);
    QVERIFY(designerSeen);
}

void TestReport::designer() {
    Session session;
    fillSession(session, false);
    ReportDesigner designer(session);
    auto *editor = designer.findChild<QPlainTextEdit *>("layoutText");
    QVERIFY(editor);
    // A new, empty layout: valid, with no bands.
    const auto empty = report::Layout::fromJson(editor->toPlainText().toUtf8());
    QVERIFY(empty);
    QVERIFY(empty->title.empty() && empty->detail.empty());
    // A layout without bands still makes one page, an empty one, so the preview has something to
    // show.
    QCOMPARE(designer.document().pages.size(), size_t(1));
    QVERIFY(designer.document().text().isEmpty());

    // An edited layout previews the session's report rows.
    editor->setPlainText(groupedLayout);
    // refresh() reads the editor's text and answers whether it was a valid layout. Calling it
    // directly means that the test need not wait for any automatic update.
    QVERIFY(designer.refresh());
    QVERIFY(designer.document().text().contains("Report of Grey topcoat"));
    QVERIFY(designer.document().text().contains("A-001"));
    auto *preview = designer.findChild<QPrintPreviewWidget *>("preview");
    QVERIFY(preview);
    designer.show();
    // The preview counts its pages only after it has been shown and laid out, so the check is
    // repeated until the count is right or the time runs out.
    QTRY_COMPARE(preview->pageCount(), 1);

    // Text that is no layout keeps the last preview and says why.
    editor->setPlainText("{ not a layout");
    // The failed parse must leave the old document in place, so someone in the middle of typing
    // keeps seeing the last good preview.
    QVERIFY(!designer.refresh());
    QVERIFY(designer.document().text().contains("A-001"));
    QVERIFY(!designer.findChild<QLabel *>("status")->text().isEmpty());
    designer.finish();
}

void TestReport::designerFromMainScreen() {
    // A right click on the blank label opens the designer with its menu bar
    // and waits for it; afterwards no window of the program has a menu bar.
    Session session; // not connected: the series list stays empty
    ScreenRegistry screens;
    registerScreens(screens, session);
    MainWindow window;
    auto *main = new MainScreen(session, screens);
    window.showScreen(main);
    window.show();
    // Asks for menuWidget() because QMainWindow's menuBar() creates an empty bar when there is
    // none, and the check itself would then change the window.
    const auto noMenuBar = [&window] {
        return !window.menuWidget() || !window.menuWidget()->isVisible();
    };
    QVERIFY(noMenuBar());
    QStringList menus;
    bool mainWithoutMenus = false;
    // Runs while the mouse click below is still waiting for the designer. What it sees is copied
    // into local variables and compared afterwards, as a failed check inside the timer would only
    // leave the lambda.
    QTimer::singleShot(0, [&] {
        auto *designer = qobject_cast<ReportDesigner *>(QApplication::activeModalWidget());
        if (!designer)
            return;
        auto *bar = designer->findChild<QMenuBar *>("menubar");
        if (bar && bar->isVisible())
            for (QAction *a : bar->actions())
                menus << a->text();
        // Taken while the designer is open: its menus must sit in its own window and not in the
        // main one behind it.
        mainWithoutMenus = noMenuBar();
        designer->findChild<QPushButton *>("CmdExit")->click();
    });
    QTest::mouseClick(main->findChild<QLabel *>("Label9"), Qt::RightButton);
    // An empty list would mean that the designer did not open or that its menu bar was not
    // visible.
    QCOMPARE(menus, (QStringList{"File", "View"}));
    QVERIFY(mainWithoutMenus);
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(noMenuBar());
    // A left click opens nothing.
    bool opened = false;
    // If a window does open by mistake, the timer closes it, so the test fails and does not hang.
    QTimer::singleShot(0, [&opened] {
        if (QWidget *w = QApplication::activeModalWidget()) {
            opened = true;
            w->close();
        }
    });
    QTest::mouseClick(main->findChild<QLabel *>("Label9"), Qt::LeftButton);
    // Lets the timer fire now, while the variable it refers to still exists, and before the result
    // is read.
    QCoreApplication::processEvents();
    QVERIFY(!opened);
}

// The designer opens and saves in the layouts folder of the workstation; a
// layout saved there under a program layout's name is what the next report of
// that name shows, with no rebuild; a broken one is reported, not passed over.
void TestReport::designerSavedLayoutIsUsedNext() {
    QTemporaryDir workstation;
    const QString previous = QDir::currentPath();
    // The layouts folder is looked for under the current directory, so changing it gives the test
    // an empty workstation of its own.
    QVERIFY(QDir::setCurrent(workstation.path()));
    // Goes back also when a check fails and leaves the test early. Being declared after the
    // temporary directory, it runs before that one is deleted, so the directory is no longer the
    // current one by then.
    const auto back = qScopeGuard([&previous] { QDir::setCurrent(previous); });
    const QString folder = QDir(workstation.path()).filePath("layouts");
    QCOMPARE(report::Layout::folder(), folder);

    Session session;
    fillSession(session, false);
    std::optional<report::Document> shown;
    report::setHook([&shown](const report::Document &doc) { shown = doc; });
    // Each press clears the last document and builds a new screen, so nothing carries over from
    // the press before. The marker text makes a missing report fail the checks and shows up in
    // their message.
    const auto press = [&] {
        shown.reset();
        ReportScreen screen(session, "04", 1, "Grey topcoat");
        QTest::mouseClick(screen.findChild<QPushButton *>("REPORT"), Qt::LeftButton);
        return shown ? shown->text() : QStringLiteral("<no report>");
    };
    QVERIFY(press().contains("Adjusted formula"));

    ReportDesigner designer(session);
    // Open starts in the folder, which now holds the built-in layouts to start from.
    QString openedIn;
    // Reads the folder from the file dialog and rejects it, so nothing is opened and the editor
    // keeps its text.
    QTimer::singleShot(0, [&openedIn] {
        if (auto *d = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
            openedIn = d->directory().absolutePath();
            d->reject();
        }
    });
    designer.findChild<QPushButton *>("CmdOpen")->click();
    QCOMPARE(openedIn, folder);
    // The copies lie in a subfolder of their own. A layout counts as changed only when it is saved
    // one level higher, where the next steps put it.
    QVERIFY(QFileInfo::exists(folder + "/built-in/report_en.json"));

    report::Layout edited = *report::Layout::builtIn("report_en");
    // The text is one that no built-in layout contains, so finding it in a report proves which
    // file was used. The placeholder shows that the saved layout is still filled with data.
    edited.title.fields.front().text = "Saved by the designer for {formula}";
    designer.findChild<QPlainTextEdit *>("layoutText")->setPlainText(edited.toJson());
    QStringList proposed;
    QTimer::singleShot(0, [&proposed] {
        if (auto *d = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
            proposed = d->selectedFiles();
            // accept() is protected in QFileDialog, but it is a slot, so it can be called by its
            // name.
            QMetaObject::invokeMethod(d, "accept");
        }
    });
    designer.findChild<QPushButton *>("CmdSave")->click();
    // The proposed name comes from the name inside the layout. Accepting it unchanged is enough to
    // replace the built-in report.
    QCOMPARE(proposed, QStringList{folder + "/report_en.json"});
    QVERIFY(QFileInfo::exists(folder + "/report_en.json"));
    designer.finish();

    // A screen made after saving must pick up the new file in the same run of the program, so the
    // layout may not be kept from the first press.
    QVERIFY2(press().contains("Saved by the designer for Grey topcoat"), qPrintable(press()));
    // Other layouts are still the built-in ones.
    QVERIFY(report::Layout::load("chk04_en"));

    QFile broken(folder + "/report_en.json");
    QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("{ not a layout");
    // Closing writes out what is still buffered. Without it the load below could find an empty
    // file.
    broken.close();
    QString error;
    QVERIFY(!report::Layout::load("report_en", &error));
    QVERIFY2(error.contains("report_en.json"), qPrintable(error));
}

QTEST_MAIN(TestReport)
#include "test_report.moc"

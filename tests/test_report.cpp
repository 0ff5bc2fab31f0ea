/*
 * Builds small sessions or plain row lists, renders them through report layouts, and compares the
 * resulting pages, texts and PDF output with worked-out values. Session-based tests follow one
 * path: `fillSession` sets the data, a screen or the report functions choose a layout name and
 * gather report data, and `report::render` turns both into a document of positioned texts. The
 * layout tests skip the session and use `row` with `groupedLayout`. Tests that press Report catch
 * the document through a global hook, which `cleanup` removes again together with the chosen
 * language.
 */
#include "Screens.h"
#include "TestSupport.h"
#include "formula/ReportScreen.h"
#include "frame/MainScreen.h"
#include "frame/MainWindow.h"
#include "frame/ScreenRegistry.h"
#include "frame/Session.h"
#include "frame/Translation.h"
#include "report/Layout.h"
#include "report/ReportDesigner.h"
#include "report/ReportEngine.h"
#include "report/ReportOutput.h"
#include "report/ReportPainter.h"
#include "report/SessionValues.h"

#include <QAction>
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

#include <optional>

namespace {

// Carriage return, used in these tests as the line separator inside a single value; rendered text
// shows it as "\n".
const QString cr(QChar(13));

// Builds one report row. `n` is the group number, and group 3 rows carry the "*" mark while others
// hold a single blank.
PrintRow printRow(const QString &title, int n, const QString &code, const QString &name,
                  double data, double price) {
    PrintRow r;
    r.rtitle = title;
    r.n = n;
    r.code = code;
    r.name = name;
    r.data = data;
    r.rem = n == 3 ? "*" : " ";
    r.price = price;
    // Rounds the amount to four decimals: 12.3456 x 2.5 gives 30.864, printed as 30.8640. With the
    // other adjusted row's 2.5 x 4 = 10 this makes the 40.8640 total that `formulaPdf` expects.
    r.amount = std::round(price * data * 10000) / 10000;
    return r;
}

// An adjusted formula as the adjustment run leaves it: the typed formula in
// group 1, the adjusted one in group 3.
void fillSession(Session &s, bool chinese) {
    const QString inputted =
        chinese ? QString::fromUtf8("请核对您所输入的配方") : "Inputted formula";
    const QString adjusted =
        chinese ? QString::fromUtf8("请调配系统修正后配方") : "Adjusted formula";
    s.language = chinese ? 1 : 0;
    s.mno = "04";
    s.sno = "S1";
    SeriesRow series;
    series.sno = "S1";
    series.sname = "Series one";
    series.hCode = "H-100";
    series.hName = "Hardener";
    series.hHdnco = 12.5;
    series.hPuhd = 3;
    series.ephd = 4;
    series.hdew = 100;
    series.er = 1;
    // One series, made current by index 0; its curing agent values, such as 12.5 and H-100, turn
    // up in the printed checks.
    s.tempSecondary = {series};
    s.currentSeries = 0;
    s.run.formula = "Grey topcoat";
    s.run.publicsm = "Solid";
    s.run.wei = "12.5000 kg";
    s.run.www = "kg";
    // Differs from the 100 that the outputs in `temp99` add up to, which lets `reportPress` tell
    // whether a press has overwritten the total.
    s.run.total = 12.5;
    s.print = {printRow(inputted, 1, "A-001", "Acrylic resin", 10, 2.5),
               printRow(inputted, 1, "TW-07",
                        chinese ? QString::fromUtf8("钛白粉") : "Titanium white", 2.5, 4),
               printRow(adjusted, 3, "A-001", "Acrylic resin", 12.3456, 2.5),
               printRow(adjusted, 3, "TW-07",
                        chinese ? QString::fromUtf8("钛白粉") : "Titanium white", 2.5, 4)};
    // The checks work on these rows. Outputs 60 and 40 add up to 100. The first row has an
    // equivalent weight of 200, giving 100x1x(60/200)=30, while the second sets none and counts as
    // INF, giving 0.
    FormulaRow a;
    a.code = "A-001";
    a.name = "Acrylic resin";
    a.output = 60;
    a.ohvalue = 100;
    a.eew = 200;
    FormulaRow b;
    b.code = "TW-07";
    b.name = "Titanium white";
    b.output = 40;
    // Has no output set, so the check report has to leave it out; `checkPdf` looks for its name to
    // prove that.
    FormulaRow none;
    none.code = "X-9";
    none.name = "Not used";
    s.temp99 = {a, b, none};
}

// Parses a layout written in the test itself. A parse error ends the whole run through `qFatal`,
// because QVERIFY returns without a value and so cannot be used in a function that returns a
// layout.
report::Layout layoutOf(const char *json) {
    QString error;
    const auto layout = report::Layout::fromJson(json, &error);
    if (!layout)
        qFatal("bad test layout: %s", qPrintable(error));
    return *layout;
}

// Has one band of each kind, so a single render exercises them all. "n4" prints four decimals, and
// `when` drops the field if the named value is empty. Rows sharing the same N form a group. The
// bottom margin of 12 and the footer height of 6 are the numbers that the page limit checks below
// subtract.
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

// The keys "n" and "title" differ in case from the layout's "N" and "{Title}", so every test using
// these rows with `groupedLayout` also depends on the lookup ignoring case.
QVariantMap row(int group, const QString &title, const QString &code, double data,
                const QString &rem = QString()) {
    return {{"n", group}, {"title", title}, {"Code", code}, {"Data", data}, {"rem", rem}};
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in `_data` supplies the rows for the
// test of the same name. `initTestCase` runs once before them all, `cleanup` after each test and
// each data row.
class TestReport : public QObject {
    Q_OBJECT
private slots:
    // Fixes the default locale, so that number formatting which follows it uses a decimal point
    // whatever machine runs the tests.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void cleanup() {
        // Hooks set by the tests hold references to local variables, so one left in place would
        // write to a dead variable. Cleanup also runs when a check has failed and left the test
        // early. The language is reset for the same reason: a Chinese row must not affect the next
        // one.
        report::setHook({});
        translation::apply(false);
    }
    void bands();
    void pageBreaks();
    void longText();
    void textsNearTheirWidth_data();
    void textsNearTheirWidth();
    void badLayouts_data();
    void badLayouts();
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
    void designer();
    void designerFromMainScreen();
};

void TestReport::bands() {
    report::ReportData data;
    // Group 1 sums to 1.5 + 2 = 3.5 and group 3 to 4, with 7.5 over all rows. Just the first row
    // has a mark, so "*" appears once and the other rows yield no text for that field.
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
    // In the last body line, `{sum:Data}` without a format prints 7.5 rather than 7.5000, and the
    // unknown name `{missing}` becomes empty text instead of an error.
    QCOMPARE(lines, expected);
    // The two-line title is twice as high as a one-line one.
    const auto &texts = doc.pages[0].texts;
    // Returns the height of the first text that matches, or 0 if there is none. The line
    // comparison above has already proved that both texts exist, so the check below cannot pass by
    // comparing 0 with 0.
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

void TestReport::pageBreaks() {
    report::ReportData data;
    // Rows R0 to R59 form group 1 and R60 to R119 group 3, so the run has page breaks as well as a
    // group change. No formula value is set, which is why the title comes out as the trimmed
    // "Report of".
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
        QCOMPARE(lines.contains("Report of"), i == 0);
        QCOMPARE(lines.last(), QString("Page %1 of %2").arg(i + 1).arg(pages));
        for (const auto &t : doc.pages[size_t(i)].texts) {
            // The lower limit is the page height less the bottom margin of 12: 297 - 12 = 285. The
            // 0.01 absorbs floating-point error.
            QVERIFY(t.rect.bottom() <= doc.pageSize.height() - 12 + 0.01);
            if (QRegularExpression("^R\\d+$").match(t.text).hasMatch())
                ++details;
        }
        // A group header never stands last before the page footer.
        QVERIFY(lines.size() < 2 ||
                (lines[lines.size() - 2] != "One" && lines[lines.size() - 2] != "Three"));
    }
    // Counting over all pages shows that no row got lost at a page break.
    QCOMPARE(details, 120);
}

void TestReport::longText() {
    // A formula text longer than a page flows over the next pages instead of
    // running off the paper.
    QStringList steps;
    for (int i = 0; i < 150; ++i)
        steps << QString("Step %1").arg(i);
    report::ReportData data;
    data.rows = {row(1, "One", "A", 1)};
    data.values.insert("formula", "Paint");
    data.values.insert("calc", steps.join(cr));
    report::Layout layout = layoutOf(groupedLayout);
    // Borrows a band from a second layout: the JSON is parsed as a detail band and then assigned
    // as the report footer of this local copy. The rest of the grouped layout stays as it is, so
    // page header and footer still have to appear around the long text.
    layout.reportFooter = layoutOf(R"({"name": "f", "detail": {"rule": "above", "fields": [
        {"x": 0, "y": 1, "w": 40, "text": "Calculation"},
        {"x": 40, "y": 1, "w": 140, "text": "{calc}"}]}})")
                              .detail;
    const report::Document doc = report::render(layout, data);
    QVERIFY(doc.pages.size() >= 3);
    QStringList seen;
    for (const report::Page &page : doc.pages) {
        for (const auto &t : page.texts) {
            // Body texts must also stay clear of the page footer, so its height of 6 comes off in
            // addition to the margin: 297 - 12 - 6 = 279. The footer's own text lies below that
            // line and is exempt.
            QVERIFY2(t.rect.bottom() <= doc.pageSize.height() - 12 - 6 + 0.01 ||
                         t.text.startsWith("Page "),
                     qPrintable(t.text));
            if (t.text.startsWith("Step "))
                seen << t.text;
        }
        QCOMPARE(page.lines().count("Code"), 1);
    }
    // Equality of the whole lists shows that each step arrives as a text of its own, in order,
    // with none lost or repeated at a page break.
    QCOMPARE(seen, steps);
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
    layout.detail.fields[0].bold = bold;
    report::ReportData data;
    QStringList texts;
    for (int n = 1; n <= 40; ++n) {
        // The report trims texts, so the expected ones are trimmed too; otherwise the unit "ab "
        // would leave a trailing blank that never comes back.
        texts << unit.repeated(n).trimmed();
        data.rows.append(QVariantMap{{"Code", texts.back()}});
    }
    const report::Document doc = report::render(layout, data);
    // The metrics need a device with the layout's resolution, since advances depend on the dots
    // per inch. 2835 dots per metre x 0.0254 gives about 72 per inch, so one dot equals one point.
    QImage device(8, 8, QImage::Format_RGB32);
    device.setDotsPerMeterX(2835); // 72 dots per inch, as the layout measures
    device.setDotsPerMeterY(2835);
    QFont font(layout.fontFamily);
    font.setPointSizeF(layout.fontSize);
    font.setBold(bold);
    const QFontMetricsF metrics(font, &device);
    // Converts the field width from millimetres to points: one point is 25.4/72 mm, so 20 mm are
    // about 56.7 points.
    const double width = 20 / (25.4 / 72);
    QStringList joined;
    int multiLine = 0;
    for (const report::Page &page : doc.pages) {
        for (const report::TextItem &t : page.texts) {
            const QStringList lines = t.text.split(u'\n');
            multiLine += lines.size() > 1;
            for (const QString &line : lines)
                QVERIFY2(metrics.horizontalAdvance(line) <= width, qPrintable(line));
            // A break between words replaces the blank, so the lines of the "words" row are joined
            // with one. The other units have no blanks and break between characters, so their
            // lines are joined directly.
            joined << lines.join(unit.endsWith(u' ') ? " " : "");
        }
    }
    QCOMPARE(joined, texts);
    // Guards the test itself: if no text had wrapped, the width and joining checks would say
    // nothing about line breaking.
    QVERIFY(multiLine > 0);
}

void TestReport::badLayouts_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::newRow("not JSON") << QByteArray("{\"name\": ");
    QTest::newRow("not an object") << QByteArray("[1, 2]");
    // Two margins of 50 use up a page side of 100 and leave no room for content, so well-formed
    // JSON is refused as well.
    QTest::newRow("margins fill the page")
        << QByteArray(R"({"page": {"size": [100, 100], "margins": [50, 0, 50, 0]}})");
}

void TestReport::badLayouts() {
    QFETCH(QByteArray, json);
    QString error;
    QVERIFY(!report::Layout::fromJson(json, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!report::Layout::load("no_such_layout", &error));
}

void TestReport::programLayouts_data() {
    QTest::addColumn<QString>("name");
    // Each base name is combined with both language suffixes, so every listed report must have a
    // Chinese and an English layout. `newRow` copies the row's name, so the temporary string
    // behind `qPrintable` need not live longer.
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
    QCOMPARE(layout->name, name);
    QCOMPARE(layout->fontFamily, QString("WenQuanYi Micro Hei"));
    QVERIFY(!layout->title.empty() && !layout->detail.empty());
}

void TestReport::formulaPdf_data() {
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QStringList>("expected");
    // Texts expected in both languages. 10.0000 is a typed quantity and 12.3456 the adjusted one;
    // 30.8640 is that quantity times its price of 2.5.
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
    // Gives the layout name and the data without opening a preview, so the test can render them
    // and write the PDF itself.
    const ReportScreen::Print p = screen.prepare();
    QCOMPARE(p.layout, chinese ? QString("report_ch") : QString("report_en"));
    const auto layout = report::Layout::load(p.layout);
    QVERIFY(layout);
    const report::Document doc = report::render(*layout, p.data);
    QTemporaryDir dir;
    const QString path = dir.filePath("formula.pdf");
    QVERIFY(report::writePdf(doc, path));
    const QString text = testsupport::pdfText(path);
    // Each text is looked for in the PDF and in the rendered document, so a failure shows whether
    // it got lost in rendering or in writing the file.
    for (const QString &e : expected) {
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
    // Selects the equivalent check; a new screen starts with Option1, the formula report.
    screen.findChild<QRadioButton *>("Option2")->setChecked(true);
    const ReportScreen::Print p = screen.prepare();
    QCOMPARE(p.layout, QString("chk06_en"));
    const report::Document doc = report::render(*report::Layout::load(p.layout), p.data);
    QTemporaryDir dir;
    QVERIFY(report::writePdf(doc, dir.filePath("chk.pdf")));
    const QString text = testsupport::pdfText(dir.filePath("chk.pdf"));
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
    // Replaces the 12.5 from `fillSession`, so that the example comes out even. 4200/56100 x 112.2
    // x 50/100 = 4.2, and 4.2 / 42 gives X = 0.1, which is 10 : 1. The mixing ratio of 10 passed
    // to `run` then deviates by 0.
    session.tempSecondary[0].hHdnco = 42;
    const std::vector<enq21::Row> enq{{"P-1", "Polyol", 50, 50, 112.2},
                                      {"TW-07", "Titanium white", 50, 50, 0},
                                      {"UNUSED", "Not used", 0, 0, 80}};
    const equivalent::CuringAgent agent = equivalent::curingAgent(session);
    const enq21::Result r = enq21::run(enq, agent.er, agent.hdnco, 10);
    const QString name = report::enq21Layout(session);
    QCOMPARE(name, chinese ? QString("chk21_ch") : QString("chk21_en"));
    const report::ReportData data = report::enq21Data(session, enq, r, agent);
    // The third row has quantity 0 and is dropped, although its last value is 80.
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
    // A QPointer turns null when its object is deleted, which lets the test watch the dialog's end
    // without touching freed memory.
    QPointer<QPrintPreviewDialog> guard(dialog);
    // `open` returns at once, whereas `exec` would block here until somebody closed the dialog.
    dialog->open();
    QCoreApplication::processEvents();
    auto *widget = dialog->findChild<QPrintPreviewWidget *>();
    QVERIFY(widget);
    QVERIFY(dialog->findChild<QAction *>("exportPdf"));
    // The preview lays out its pages while events are processed, so the count is polled instead of
    // read once. The same holds for the dialog's deletion below.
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
    // The screen is never shown, so `isVisible` would be false for all its children. `isHidden`
    // tells whether the group box itself was hidden.
    QCOMPARE(!screen.findChild<QGroupBox *>("choice")->isHidden(), choiceShown);
    // The screen was built with 2 as its third argument, yet the choice starts at 1: that argument
    // does not preselect an option.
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
    QVERIFY(translation::apply(true));
    ReportScreen screen(session, "04", 1, "Paint");
    QCOMPARE(screen.findChild<QRadioButton *>("Option1")->text(), QString::fromUtf8("调整配方"));
    QCOMPARE(screen.findChild<QRadioButton *>("Option2")->text(), QString::fromUtf8("当量验算"));
    QCOMPARE(screen.findChild<QPushButton *>("REPORT")->text(), QString::fromUtf8("列印"));
    QCOMPARE(screen.findChild<QPushButton *>("Command1")->text(), QString::fromUtf8("离开"));
    // The window title stays "Report" in Chinese, unlike the button texts.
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
    // X follows from the first row of `temp99`: 4200/56100 x 100 x 60/100 = 4.492, and divided by
    // the series' 12.5 this is 0.3594.
    QTest::newRow("PU line 01") << "01" << 2 << false << "chk01_en"
                                << QStringList{"(4200/56100)*[100*(60/100)]", "=12.5000 x X",
                                               "X = 0.3594", "0.0725"};
    QTest::newRow("PU line 07 Chinese") << "07" << 2 << true << "chk07_ch"
                                        << QStringList{"X = 0.3594", QString::fromUtf8("硬化剂")};
    QTest::newRow("EP line 08 Chinese")
        << "08" << 2 << true << "chk08_ch"
        << QStringList{QString::fromUtf8("Acrylic resin 的硬化剂使用量"),
                       QString::fromUtf8("EP 色漆:EP 硬化剂=100:30=3.3333:1")};
    QTest::newRow("EP line 03")
        << "03" << 2 << false << "chk03_en"
        << QStringList{"The Curing agent dosage of Acrylic resin=100x1x(60/200)=30"};
    // An empty layout name means that the press must produce no report. The option buttons are
    // hidden on this line, but the test can still check Option2 from code.
    QTest::newRow("no check on another line") << "05" << 2 << false << "" << QStringList{};
}

void TestReport::reportPress() {
    QFETCH(QString, line);
    QFETCH(int, choice);
    QFETCH(bool, chinese);
    QFETCH(QString, layout);
    QFETCH(QStringList, texts);
    // The translation has to be in force before the screen is built, as in `screenTexts`.
    if (chinese)
        QVERIFY(translation::apply(true));
    Session session;
    fillSession(session, chinese);
    session.mno = line;
    session.run.total = 12.5;
    std::optional<report::Document> shown;
    // The hook receives the document that the button produces, and `shown` stays empty if there
    // was none. It refers to a local variable, so it must not outlive this test.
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
    // Must be queued before `open`, which blocks until the screen closes. The timer fires inside
    // the modal event loop and presses the buttons there; Exit comes last because it ends that
    // loop and lets `open` return.
    QTimer::singleShot(0, [&line] {
        auto *screen = qobject_cast<ReportScreen *>(QApplication::activeModalWidget());
        if (!screen)
            return;
        line = screen->mno();
        screen->findChild<QPushButton *>("REPORT")->click();
        screen->findChild<QPushButton *>("Command1")->click();
    });
    screens.open("report", nullptr, {QString("05"), 2, QString("Grey topcoat")});
    QCOMPARE(line, QString("05"));
    QVERIFY(shown);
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
    // A layout without bands still renders one page, with no text on it.
    QCOMPARE(designer.document().pages.size(), size_t(1));
    QVERIFY(designer.document().text().isEmpty());

    // An edited layout previews the session's report rows.
    editor->setPlainText(groupedLayout);
    // `refresh` parses the editor's text and renders it, and returns false if it is no valid
    // layout. Calling it directly makes the result available at once.
    QVERIFY(designer.refresh());
    QVERIFY(designer.document().text().contains("Report of Grey topcoat"));
    QVERIFY(designer.document().text().contains("A-001"));
    auto *preview = designer.findChild<QPrintPreviewWidget *>("preview");
    QVERIFY(preview);
    designer.show();
    QTRY_COMPARE(preview->pageCount(), 1);

    // Text that is no layout keeps the last preview and says why.
    editor->setPlainText("{ not a layout");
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
    // No menu bar at all and a hidden one both count. The check runs before the designer opens,
    // while it is open and after it has closed.
    const auto noMenuBar = [&window] {
        return !window.menuWidget() || !window.menuWidget()->isVisible();
    };
    QVERIFY(noMenuBar());
    QStringList menus;
    bool mainWithoutMenus = false;
    // Queued before the click, because the click handler blocks while the designer is open. What
    // the menus look like has to be recorded here, as the designer is closed again by the last
    // line.
    QTimer::singleShot(0, [&] {
        auto *designer = qobject_cast<ReportDesigner *>(QApplication::activeModalWidget());
        if (!designer)
            return;
        auto *bar = designer->findChild<QMenuBar *>("menubar");
        if (bar && bar->isVisible())
            for (QAction *a : bar->actions())
                menus << a->text();
        mainWithoutMenus = noMenuBar();
        designer->findChild<QPushButton *>("CmdExit")->click();
    });
    QTest::mouseClick(main->findChild<QLabel *>("Label9"), Qt::RightButton);
    // The extra parentheses keep the macro from splitting the braced list at its comma.
    QCOMPARE(menus, (QStringList{"File", "View"}));
    QVERIFY(mainWithoutMenus);
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(noMenuBar());
    // A left click opens nothing.
    bool opened = false;
    // Closes whatever the click might have opened, so a wrong result fails the test instead of
    // leaving it stuck in a modal loop.
    QTimer::singleShot(0, [&opened] {
        if (QWidget *w = QApplication::activeModalWidget()) {
            opened = true;
            w->close();
        }
    });
    QTest::mouseClick(main->findChild<QLabel *>("Label9"), Qt::LeftButton);
    // With no modal loop running, the timer has not fired yet. Handling events here runs it before
    // `opened` is checked and goes out of scope.
    QCoreApplication::processEvents();
    QVERIFY(!opened);
}

// Supplies `main` with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT class is declared in this source file rather than in a header.
QTEST_MAIN(TestReport)
#include "test_report.moc"

#include "Screens.h"
#include "base/ProductLine.h"
#include "calc/Program.h"
#include "calc/ServerLines.h"
#include "catalogue/Maintenance.h"
#include "catalogue/PaintLists.h"
#include "concentration/LineConfig.h"
#include "formula/AdjustmentRun.h"
#include "formula/EquivalentCheck.h"
#include "formula/FormulaLoader.h"
#include "formula/InputScreen.h"
#include "formula/ReportScreen.h"
#include "frame/ScreenRegistry.h"
#include "session/Dispatch.h"
#include "session/Session.h"

#include <QGroupBox>
#include <QtTest>

using Check = productline::Check;
using Value = productline::MaterialValue;
Q_DECLARE_METATYPE(Check)
Q_DECLARE_METATYPE(Value)

// The line table as the rest of the program reads it: one row per line code
// pins what each reader answers, and a code outside the table.
class TestProductLines : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void eachLine_data();
    void eachLine();
    void namedScreensAreRegistered();
};

void TestProductLines::initTestCase() {
    QLocale::setDefault(QLocale::c());
}

namespace {

struct Expected {
    const char *mno;
    bool program;        // a Solid and a Metallic program
    bool server;         // balanced on the server
    bool paintPage;      // the input screen's Paint page
    const char *density; // the Concentration button's screen
    bool configured;     // a concentration calculation of lines 04 to 10
    bool twoComponent;   // the line-21 run, Resin page, chooser and weight report
    Check check;         // the report's equivalent check
    bool rounded;        // PU fractions rounded to 4 decimals
    bool choice;         // the report offers Equivalent
    bool eew;            // loading gives raw materials their EEW
    const char *materials;
    const char *paints;
    Value value; // the materials' value column in the catalogue
    const char *paintPrice;
};

// clang-format off
const Expected expected[] = {
    // mno  prog   server paint  density      conf   2K     check       round  choice eew
    //      materials   paints       value         paint price
    {"01",  true,  true,  false, "",          false, false, Check::Pu,   false, true,  false,
            "",         "",          Value::OhValue, "prod1_price"},
    {"02",  true,  true,  false, "",          false, false, Check::None, false, false, false,
            "",         "",          Value::OhValue, "prod1_price_2_5"},
    {"03",  true,  true,  false, "",          false, false, Check::Ep03, false, true,  true,
            "",         "",          Value::OhValue, "prod1_price"},
    {"04",  true,  false, true,  "density04", true,  false, Check::Pu,   false, true,  false,
            "prod01a",  "prod101a",  Value::OhValue, "prod1_price"},
    {"05",  true,  false, true,  "density05", true,  false, Check::None, false, false, false,
            "prod0105", "prod10105", Value::None,    "prod1_price_2_5"},
    {"06",  true,  false, true,  "density06", true,  false, Check::Ep,   false, true,  true,
            "prod01b",  "prod101b",  Value::Eew,     "prod1_price"},
    {"07",  true,  false, true,  "density07", true,  false, Check::Pu,   true,  true,  false,
            "prod01a",  "prod101a",  Value::OhValue, "prod1_price"},
    {"08",  true,  false, true,  "density08", true,  false, Check::Ep,   false, true,  true,
            "prod01b",  "prod101b",  Value::Eew,     "prod1_price"},
    {"09",  true,  false, true,  "density09", false, false, Check::Ep,   false, true,  true,
            "prod01b",  "prod101b",  Value::Eew,     "prod1_price"},
    {"10",  true,  false, true,  "density10", true,  false, Check::Ep,   false, true,  true,
            "prod01b",  "prod101b",  Value::Eew,     "prod1_price"},
    {"21",  true,  false, true,  "density21", false, true,  Check::None, false, true,  false,
            "prod01a",  "prod101c",  Value::OhValue, "prod1_price"},
    // Codes outside the table: no program, list or check, but a Paint page
    // and the Equivalent choice. Codes compare exactly.
    {"",    false, false, true,  "",          false, false, Check::None, false, true,  false,
            "",         "",          Value::OhValue, "prod1_price"},
    {"11",  false, false, true,  "",          false, false, Check::None, false, true,  false,
            "",         "",          Value::OhValue, "prod1_price"},
    {"04 ", false, false, true,  "",          false, false, Check::None, false, true,  false,
            "",         "",          Value::OhValue, "prod1_price"},
};
// clang-format on

} // namespace

void TestProductLines::eachLine_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(expected)); ++i)
        QTest::newRow(*expected[i].mno ? expected[i].mno : "empty code") << i;
}

void TestProductLines::eachLine() {
    QFETCH(int, index);
    const Expected &e = expected[index];
    const QString mno = QString::fromLatin1(e.mno);
    const productline::ProductLine &line = productline::of(mno);

    // Formula input and calculation.
    QCOMPARE(formula::hasProgram(mno), e.program);
    QCOMPARE(bool(calc::programFor(mno, 1)), e.program);
    QCOMPARE(bool(calc::programFor(mno, 2)), e.program);
    QCOMPARE(!calc::serverlines::procedureFor(mno, 1).isEmpty(), e.server);
    QCOMPARE(!calc::serverlines::copyProgramFor(mno, 2).isEmpty(), e.server);
    QCOMPARE(line.paintPage, e.paintPage);
    QCOMPARE(InputScreen::concentrationScreen(mno), QString::fromLatin1(e.density));
    const concentration::LineConfig *config = concentration::lineConfig(mno);
    QCOMPARE(config != nullptr, e.configured);
    if (config)
        QCOMPARE(config->screen, QString::fromLatin1(e.density));
    QCOMPARE(line.twoComponent, e.twoComponent);
    QCOMPARE(formula::takesEew(mno), e.eew);

    // The report screen.
    QCOMPARE(formula::equivalent::kindOf(mno), e.check);
    QCOMPARE(line.roundedPuFractions, e.rounded);
    Session session;
    ReportScreen report(session, mno, 1, QString());
    QCOMPARE(report.objectName(),
             e.twoComponent ? QStringLiteral("report21") : QStringLiteral("report"));
    auto *choice = report.findChild<QGroupBox *>(QStringLiteral("choice"));
    QVERIFY(choice);
    QCOMPARE(!choice->isHidden(), e.choice);

    // The catalogue.
    QCOMPARE(session::dispatch::mainScreenTarget(session::dispatch::Materials, mno),
             QString::fromLatin1(e.materials));
    QCOMPARE(session::dispatch::mainScreenTarget(session::dispatch::Paints, mno),
             QString::fromLatin1(e.paints));
    QCOMPARE(catalogue::maintenance::materialValueColumn(mno), e.value);
    const auto paints = catalogue::paintList(QStringLiteral("prod101a"), mno);
    QVERIFY(paints);
    QCOMPARE(paints->priceScreen, QString::fromLatin1(e.paintPrice));
}

// Every screen a line names opens: a misspelt name in the table would make a
// tile or button do nothing.
void TestProductLines::namedScreensAreRegistered() {
    Session session;
    ScreenRegistry screens;
    registerScreens(screens, session);
    for (const productline::ProductLine &line : productline::all()) {
        for (const QLatin1String name :
             {line.concentrationScreen, line.materialList, line.paintList, line.paintPriceForm}) {
            if (!name.isEmpty())
                QVERIFY2(screens.has(name), qPrintable(line.code + QLatin1Char(' ') + name));
        }
    }
}

QTEST_MAIN(TestProductLines)
#include "test_product_lines.moc"

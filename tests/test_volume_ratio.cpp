/*
 * Checks the conversion of a paint's weight mixing ratio into a volume ratio, and the thinner
 * suggested to reach another ratio. `start` builds a Flow from the formula rows, the curing agent
 * and the mixing ratio; `openMixing` adds the specific gravities and returns a Mixing, from which
 * `suggestedThinner` works. `secondReport` and `firstReport` then rewrite that same Flow, so its
 * tables and texts show the last call made. Expected figures carry at most four decimals and
 * QCOMPARE on doubles tolerates only a tiny relative difference, so the places where the code
 * rounds are under test too.
 */
#include "Rows.h"
#include "frame/Translation.h"
#include "line21/VolumeRatio.h"

#include <QtTest>

#include <cmath>

namespace {

// Paint 60 at OH 150 and 40 at OH 75; at a mixing ratio of 4 the curing agent
// (NCO 16 %) weighs 25.
std::vector<FormulaRow> example() {
    // The weighted OH value of these rows is (60*150 + 40*75) / 100 = 120, the figure that many
    // expected values below start from. The third row has neither `ndata` nor `output2` and must
    // not reach the tables.
    return {formulaRow({.code = "A", .name = "A", .ndata = 1, .output2 = 60, .ohvalue = 150}),
            formulaRow({.code = "B", .name = "B", .ndata = 1, .output2 = 40, .ohvalue = 75}),
            formulaRow({.code = "UNUSED", .name = "UNUSED", .ohvalue = 300})};
}

// The defaults give 100 / 4 = 25 of curing agent. The last argument is the equivalent ratio; at 1
// it drops out of the arithmetic, so the expected values can be worked out from the OH value and
// the NCO content alone.
line21::volume::Flow exampleFlow(double puhdin = 4, double nco = 16) {
    return line21::volume::start(example(), {QStringLiteral("Hardener H"), nco}, puhdin,
                                 QStringLiteral("P"), 1);
}

// Tells whether a division by zero has leaked into the printed table, the flow's figures or its
// texts. An infinity or NaN would pass silently through later sums, so each number is tested by
// itself.
bool finite(const line21::volume::Flow &f) {
    for (double v : {f.vmX, f.aa, f.bb, f.cc})
        if (!std::isfinite(v))
            return false;
    for (const line21::volume::VmRow &r : f.vmNewprint)
        for (double v :
             {r.quantity, r.oh, r.ohew, r.ncoew, r.tohvalue, r.toh, r.tohew, r.tnco, r.tncoew, r.x})
            if (!std::isfinite(v))
                return false;
    // "inf" is matched with its case because the flow writes "INF" on purpose where a ratio cannot
    // be formed; only the lower-case form comes from printing an infinite double. NaN has no
    // wanted spelling, so its case is ignored.
    for (const QString &t : f.pstr)
        if (t.contains("inf", Qt::CaseSensitive) || t.contains("nan", Qt::CaseInsensitive))
            return false;
    return true;
}

} // namespace

// No Flow or Mixing is kept between the slots. What outlives a slot is process-wide: the default
// locale and the chosen translation.
class TestVolumeRatio : public QObject {
    Q_OBJECT
private slots:
    // Number texts are compared character by character, so the default locale must not bring in a
    // decimal comma or group separators from the machine's settings.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    // Runs after each test function, even one that failed. A failing QCOMPARE returns at once, so
    // `chineseTexts` could otherwise leave its translation on for the tests after it, which
    // compare English texts.
    void cleanup() { translation::apply(false); }
    void tablesOfTheExample();
    void originalRatioTexts();
    void equivalenceText_data();
    void equivalenceText();
    void sidesWithoutFigures_data();
    void sidesWithoutFigures();
    void workingFormulaValuesAreUsed();
    void thinner_data();
    void thinner();
    void thinnerNeverNegativeOrWithoutRatio_data();
    void thinnerNeverNegativeOrWithoutRatio();
    void secondReport_data();
    void secondReport();
    void firstReportDropsTheThinner();
    void verdict_data();
    void verdict();
    void exitEndsFlow_data();
    void exitEndsFlow();
    void gravities_data();
    void gravities();
    void chineseTexts();
};

// Follows `start` alone, before any gravity is known. `vmPrint` holds the figures of each row,
// `vmNewprint` the same rows once the totals, the texts and the ratio have been put on them.
void TestVolumeRatio::tablesOfTheExample() {
    const line21::volume::Flow f = exampleFlow();
    QCOMPARE(f.vmPrint.size(), size_t(3)); // two paint rows (the unused one left out), the agent
    const line21::volume::VmRow &a = f.vmPrint[0];
    const line21::volume::VmRow &b = f.vmPrint[1];
    const line21::volume::VmRow &h = f.vmPrint[2];
    QCOMPARE(a.mode, 1);
    // The OH per cent is the OH value divided by 33: 150 / 33 = 4.5455 and 75 / 33 = 2.2727. The
    // equivalent weights are 56100 / 150 = 374 and 56100 / 75 = 748.
    QCOMPARE(a.oh, 4.5455);
    QCOMPARE(b.oh, 2.2727);
    QCOMPARE(a.ohew, 374.0);
    QCOMPARE(b.ohew, 748.0);
    QCOMPARE(a.tohvalue, 120.0);
    QCOMPARE(a.toh, 0.0); // vm_print leaves the OH per cent to perprocess
    // The side's equivalent weight comes from its weighted OH value, 56100 / 120 = 467.5, and is
    // not the mean of 374 and 748.
    QCOMPARE(a.tohew, 467.5);
    QCOMPARE(a.savename, QStringLiteral("P"));
    QCOMPARE(a.proname, QStringLiteral("P"));
    QCOMPARE(h.mode, 2);
    QCOMPARE(h.proname, QStringLiteral("Hardener H"));
    QCOMPARE(h.quantity, 25.0);
    // 4200 / 16 = 262.5, the equivalent weight of the curing agent.
    QCOMPARE(h.ncoew, 262.5);
    QCOMPARE(h.tnco, 16.0);
    QCOMPARE(f.ccc1, 1);
    QCOMPARE(f.ccc2, 1);
    QCOMPARE(f.publicTohvalue, 120.0);
    QCOMPARE(f.publicTnco, 16.0);

    // perprocess: the totals on every row of each side, the texts and x.
    for (const line21::volume::VmRow &r : f.vmNewprint) {
        // 262.5 / 467.5 = 0.561497, kept as 0.5615. Later steps go on from the rounded value, so
        // more decimals here would shift their last digits.
        QCOMPARE(r.x, 0.5615);
        // This text pads its figures to four decimals, while the texts checked in
        // `originalRatioTexts` drop trailing zeros ("120", not "120.0000"). The two formats must
        // stay apart.
        QCOMPARE(r.p1, QStringLiteral("1.0000 * [(4200/56100)*120.0000]=16.0000 * X"));
        QCOMPARE(r.p2, QStringLiteral("P : Hardener H"));
        if (r.mode == 1) {
            QCOMPARE(r.tquantity, 100.0);
            QCOMPARE(r.toh, 3.6364);
            QCOMPARE(r.tohew, 467.5);
        } else {
            QCOMPARE(r.tquantity, 25.0);
            QCOMPARE(r.tncoew, 262.5);
        }
    }
    // original(0, 0, 0, er) only sets x.
    QCOMPARE(f.vmX, 0.5615);
    QCOMPARE(f.aa, 0.0);
    QCOMPARE(f.bb, 0.0);
    QCOMPARE(f.cc, 0.0);
}

// The volume figures at a paint quantity of 100: 100 / 1.2 = 83.3333 for the paint, 100 * 0.5615 /
// 1.05 = 53.4762 for the curing agent, and 83.3333 / 53.4762 = 1.5583.
void TestVolumeRatio::originalRatioTexts() {
    line21::volume::Flow f = exampleFlow();
    line21::volume::original(f, 100, 1.2, 1.05, 1);
    QCOMPARE(f.aa, 83.3333);
    QCOMPARE(f.bb, 53.4762);
    QCOMPARE(f.cc, 1.5583);
    QCOMPARE(f.pstr[2], QStringLiteral("1*[(4200/56100)*120]=16 * X"));
    QCOMPARE(f.pstr[3], QStringLiteral("P : Hardener H"));
    QCOMPARE(f.pstr[4], QStringLiteral("=1 : 0.5615"));
    QCOMPARE(f.pstr[5], QStringLiteral("=1.7809 :  1"));
    // The text shows a division by 1.7809, the rounded inverse of 0.5615, but the figure is not
    // computed that way: 100 / 1.7809 / 1.05 would give 53.4775 instead of the 53.4762 expected
    // below.
    QCOMPARE(f.pstr[7], QStringLiteral("=(100 / 1.2):[(100/1.7809)/1.05]"));
    QCOMPARE(f.pstr[8], QStringLiteral("=83.3333 : 53.4762"));
    QCOMPARE(f.pstr[9], QStringLiteral("=1.5583 : 1"));
}

// The equivalence text `p1`: a total of 0 turns into blanks (16 for the OH
// value, 14 for the NCO content), the equivalent ratio is always written.
void TestVolumeRatio::equivalenceText_data() {
    QTest::addColumn<double>("ohvalue");
    QTest::addColumn<double>("nco");
    QTest::addColumn<double>("er");
    QTest::addColumn<QString>("p1");
    QTest::newRow("totals 0") << 0.0 << 0.0 << 1.0
                              << "1.0000 * [(4200/56100)*" + QString(16, ' ') +
                                     "]=" + QString(14, ' ') + " * X";
    QTest::newRow("equivalent ratio 0")
        << 120.0 << 16.0 << 0.0 << "0.0000 * [(4200/56100)*120.0000]=16.0000 * X";
    QTest::newRow("equivalent ratio 1.05")
        << 120.0 << 16.0 << 1.05 << "1.0500 * [(4200/56100)*120.0000]=16.0000 * X";
}

void TestVolumeRatio::equivalenceText() {
    QFETCH(double, ohvalue);
    QFETCH(double, nco);
    QFETCH(double, er);
    const line21::volume::Flow f = line21::volume::start(
        {formulaRow({.code = "A", .name = "A", .ndata = 1, .output2 = 50, .ohvalue = ohvalue})},
        {QStringLiteral("H"), nco}, 10, QStringLiteral("P"), er);
    for (const line21::volume::VmRow &r : f.vmNewprint)
        QTEST(r.p1, "p1");
    // With a quantity present but a total of 0, both sides report code 3 and the paint row is
    // flagged through `infsw`.
    if (ohvalue == 0) {
        QCOMPARE(f.ccc1, 3);
        QCOMPARE(f.ccc2, 3);
        QVERIFY(f.vmPrint.front().infsw);
    }
    if (er == 0)
        QCOMPARE(f.vmX, 0.0);
}

// The codes tell why a side has no figures: 1 means it has them, 2 that its quantities add up to
// 0, 3 that there is a quantity but its OH value or NCO content is 0.
void TestVolumeRatio::sidesWithoutFigures_data() {
    QTest::addColumn<std::vector<FormulaRow>>("rows");
    QTest::addColumn<double>("nco");
    QTest::addColumn<double>("puhdin");
    QTest::addColumn<int>("ccc1");
    QTest::addColumn<int>("ccc2");
    QTest::addColumn<double>("curingQuantity");
    using Rows = std::vector<FormulaRow>;
    const Rows noOh = {formulaRow({.code = "A", .name = "A", .ndata = 1, .output2 = 50})};
    // 10 and -10 add up to 0 although both rows are present, so the weighted OH value would be 500
    // / 0. The side must count as one without quantity, just like an empty formula.
    const Rows cancel = {
        formulaRow({.code = "A", .name = "A", .ndata = 1, .output2 = 10, .ohvalue = 100}),
        formulaRow({.code = "B", .name = "B", .ndata = 1, .output2 = -10, .ohvalue = 50})};
    QTest::newRow("no paint row") << Rows{} << 16.0 << 4.0 << 2 << 2 << 0.0;
    // The curing quantity depends on the paint quantity and the mixing ratio only: 50 / 5 = 10,
    // even though no OH value is there to react with.
    QTest::newRow("OH values 0") << noOh << 16.0 << 5.0 << 3 << 1 << 10.0;
    QTest::newRow("NCO content 0") << example() << 0.0 << 4.0 << 1 << 3 << 25.0;
    // The calculation could not form a mixing ratio: no curing quantity.
    QTest::newRow("mixing ratio 0") << example() << 16.0 << 0.0 << 1 << 2 << 0.0;
    QTest::newRow("quantities cancel") << cancel << 16.0 << 4.0 << 2 << 2 << 0.0;
}

void TestVolumeRatio::sidesWithoutFigures() {
    QFETCH(std::vector<FormulaRow>, rows);
    QFETCH(double, nco);
    QFETCH(double, puhdin);
    line21::volume::Flow f =
        line21::volume::start(rows, {QStringLiteral("H"), nco}, puhdin, "P", 1);
    QTEST(f.ccc1, "ccc1");
    // The agent's row is the last one of `vmPrint` and is there even when no paint row is, so
    // `back()` is valid in each of these cases.
    QTEST(f.ccc2, "ccc2");
    QTEST(f.vmPrint.back().quantity, "curingQuantity");
    QCOMPARE(f.vmX, 0.0);
    // The rest of the flow goes on with zeros and "INF", never with inf or NaN.
    line21::volume::original(f, 100, 1.2, 1.05, 1);
    QCOMPARE(f.bb, 0.0);
    QCOMPARE(f.cc, 0.0);
    QCOMPARE(f.pstr[5], QStringLiteral("=INF :  1"));
    QVERIFY(finite(f));
    const line21::volume::Mixing m = line21::volume::openMixing(f, 1, 1.2, 1.05, 0.9, 0.87);
    QCOMPARE(m.original, 0.0);
    // An original ratio of 0 leaves nothing to scale the new ratio against, so no suggestion comes
    // back; `secondReport` must still cope with that and print an error verdict.
    QVERIFY(!line21::volume::suggestedThinner(m, 2));
    line21::volume::secondReport(f, m, 2);
    QVERIFY(finite(f));
    QCOMPARE(f.chkok, QStringLiteral("Error in equivalent balance"));
    QCOMPARE(line21::volume::explanation(f.vmX).left(29),
             QStringLiteral("Using the weight ratio INF:1 "));
}

void TestVolumeRatio::workingFormulaValuesAreUsed() {
    // A paste whose code a raw material also carries, and the special
    // solvent: each counts with the name and OH value of its own row.
    const FormulaRow paste = formulaRow({.code = "SAME",
                                         .name = "Paste",
                                         .ndata = 1,
                                         .category = "PAA ",
                                         .output2 = 30,
                                         .ohvalue = 40});
    const FormulaRow material = formulaRow({.code = "SAME", .name = "Material", .ohvalue = 999});
    const FormulaRow solvent = formulaRow(
        {.code = "W1", .name = "W1", .ndata = 1, .category = "W", .output2 = 20, .ohvalue = 10});
    const line21::volume::Flow f =
        line21::volume::start({material, paste, solvent}, {QStringLiteral("H"), 16}, 5, "P", 1);
    QCOMPARE(f.vmPrint.size(), size_t(3));
    QCOMPARE(f.vmPrint[0].desc, QStringLiteral("Paste"));
    QCOMPARE(f.vmPrint[0].ohvalue, 40.0);
    QCOMPARE(f.vmPrint[1].ohvalue, 10.0);
    QCOMPARE(f.vmPrint[0].tohvalue, 28.0); // (30*40 + 20*10) / 50
    QCOMPARE(f.vmPrint[2].quantity, 10.0);
}

// Above the original ratio the paint gets the thinner: 100 * 0.9 / 1.2 * (2 / 1.5583 - 1) =
// 21.2587. Below it the curing agent does: 25 * 0.87 / 1.05 * (1.5583 / 1.2 - 1) = 6.1849. The
// quotient of the ratios is not rounded first; 1.2834 would give 21.255.
void TestVolumeRatio::thinner_data() {
    QTest::addColumn<double>("newRatio");
    QTest::addColumn<double>("ts");
    QTest::newRow("paint side") << 2.0 << 21.2587;
    QTest::newRow("curing side") << 1.2 << 6.1849;
    // A thinner of 0 is a valid answer and differs from an empty optional, which means that no
    // suggestion can be made.
    QTest::newRow("equal to the original") << 1.5583 << 0.0;
}

void TestVolumeRatio::thinner() {
    QFETCH(double, newRatio);
    QFETCH(double, ts);
    line21::volume::Flow f = exampleFlow();
    const line21::volume::Mixing m = line21::volume::openMixing(f, 1, 1.2, 1.05, 0.9, 0.87);
    QCOMPARE(m.qp, 100.0);
    QCOMPARE(m.qh, 25.0);
    QCOMPARE(m.original, 1.5583);
    QCOMPARE(f.aa, 83.3333);
    QCOMPARE(f.bb, 53.4762);
    QCOMPARE(line21::volume::suggestedThinner(m, newRatio), std::optional<double>(ts));
}

void TestVolumeRatio::thinnerNeverNegativeOrWithoutRatio_data() {
    QTest::addColumn<double>("original");
    QTest::addColumn<double>("qp");
    QTest::addColumn<double>("newRatio");
    QTest::newRow("new 0") << 1.5 << 100.0 << 0.0;
    QTest::newRow("new negative") << 1.5 << 100.0 << -1.0;
    // New ÷ O would count as 0 and give a negative thinner.
    QTest::newRow("original 0") << 0.0 << 100.0 << 2.0;
    QTest::newRow("negative paint quantity") << 1.5 << -100.0 << 2.0;
}

void TestVolumeRatio::thinnerNeverNegativeOrWithoutRatio() {
    QFETCH(double, original);
    QFETCH(double, qp);
    QFETCH(double, newRatio);
    // The Mixing is filled by hand because `openMixing` on the example would not yield these
    // originals and quantities. The order is equivalent ratio, gravities of paint, curing agent
    // and their two thinners, the two quantities, original ratio.
    line21::volume::Mixing m{1, 1.2, 1.05, 0.9, 0.87, qp, 25, original};
    QVERIFY(!line21::volume::suggestedThinner(m, newRatio));
}

void TestVolumeRatio::secondReport_data() {
    QTest::addColumn<double>("newRatio");
    QTest::addColumn<QStringList>("descs"); // the rows of vm_newprint
    QTest::addColumn<double>("tquantity");  // of the side that got the thinner
    QTest::addColumn<double>("total");      // OHt' or NCOt'
    QTest::addColumn<double>("equivalent"); // its equivalent weight
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("aa");
    QTest::addColumn<double>("bb");
    QTest::addColumn<double>("cc");
    QTest::addColumn<QString>("pstr2");
    QTest::addColumn<QString>("pstr5");
    QTest::addColumn<QString>("pstr7");
    QTest::addColumn<QString>("verdict");
    // The thinner dilutes the paint: 12000 / 121.2587 = 98.962, then 56100 / 98.962 = 566.8843 and
    // 262.5 / 566.8843 = 0.4631. The volumes are 83.3333 + 21.2587 / 0.9 = 106.9541 and 121.2587 *
    // 0.4631 / 1.05 = 53.4809.
    QTest::newRow("new 2, paint thinner")
        << 2.0 << QStringList{"A", "B", "Suggested thinner", "Hardener H"} << 121.2587 << 98.962
        << 566.8843 << 0.4631 << 106.9541 << 53.4809 << 1.9999 << "1*[(4200/56100)*98.962]=16 * X"
        << "=2.1594 :  1"
        << "=[(100 / 1.2)+(21.2587/0.9)]:{[(100+21.2587)/2.1594]/1.05}"
        << "Accuracy verified.";
    // Here the NCO content is diluted: 16 * 25 / 31.1849 = 12.8267. Unlike the paint side, the
    // first volume uses the rounded inverse shown in the text: 31.1849 * 1.4278 / 1.2 = 37.1048,
    // where dividing by 0.7004 would give 37.1037.
    QTest::newRow("new 1.2, curing thinner")
        << 1.2 << QStringList{"A", "B", "Hardener H", "Suggested thinner"} << 31.1849 << 12.8267
        << 327.442 << 0.7004 << 37.1048 << 30.9186 << 1.2001 << "1*[(4200/56100)*120]=12.8267 * X"
        << "=1.4278 :  1"
        << "={[(25+6.1849)*1.4278]/1.2}:[(25/1.05)+(6.1849/0.87)]"
        << "Accuracy verified.";
    // At equality the report takes the paint side's form of the text, with a thinner of 0, and
    // adds no thinner row.
    QTest::newRow("new equal to the original")
        << 1.5583 << QStringList{"A", "B", "Hardener H"} << 25.0 << 16.0 << 262.5 << 0.5615
        << 83.3333 << 53.4762 << 1.5583 << "1*[(4200/56100)*120]=16 * X"
        << "=1.7809 :  1"
        << "=[(100 / 1.2)+(0/0.9)]:{[(100+0)/1.7809]/1.05}"
        << "Accuracy verified.";
    // No thinner to add: the tables as they are, and never a verified ratio.
    QTest::newRow("new negative") << -1.0 << QStringList{"A", "B", "Hardener H"} << 25.0 << 16.0
                                  << 262.5 << 0.5615 << 37.1021 << 23.8095 << 1.5583
                                  << "1*[(4200/56100)*120]=16 * X"
                                  << "=1.7809 :  1"
                                  << "={[(25+0)*1.7809]/1.2}:[(25/1.05)+(0/0.87)]"
                                  << "Error in equivalent balance";
}

void TestVolumeRatio::secondReport() {
    QFETCH(double, newRatio);
    QFETCH(QStringList, descs);
    line21::volume::Flow f = exampleFlow();
    const line21::volume::Mixing m = line21::volume::openMixing(f, 1, 1.2, 1.05, 0.9, 0.87);
    line21::volume::secondReport(f, m, newRatio);
    QStringList got;
    for (const line21::volume::VmRow &r : f.vmNewprint)
        got << r.desc;
    QCOMPARE(got, descs);
    const int thinnerAt = static_cast<int>(descs.indexOf("Suggested thinner"));
    // Equality counts as side 2 here, so that case reads its totals from the curing agent's row.
    // This picks only the row to look at; the wording of the report is checked through the texts.
    const int side = newRatio > m.original ? 1 : 2;
    // The totals stand on each row of a side, so one row is enough. The agent's position is looked
    // up because a thinner of the curing side follows it, while one of the paint side comes before
    // it.
    const line21::volume::VmRow &probe =
        f.vmNewprint[size_t(side == 1 ? 0 : descs.indexOf("Hardener H"))];
    QTEST(probe.tquantity, "tquantity");
    if (side == 1) {
        QTEST(probe.tohvalue, "total");
        QTEST(probe.tohew, "equivalent");
    } else {
        QTEST(probe.tnco, "total");
        QTEST(probe.tncoew, "equivalent");
    }
    // `indexOf` gives -1 when no thinner was added, and then there is no such row to check.
    if (thinnerAt >= 0) {
        const line21::volume::VmRow &t = f.vmNewprint[size_t(thinnerAt)];
        QCOMPARE(t.mode, side);
        QCOMPARE(t.appmode, 1);
        QVERIFY(t.infsw);
        QCOMPARE(t.proname, QString());
        QCOMPARE(t.savename, QStringLiteral("P"));
    }
    // 98.962 / 33 = 2.9988: the OH per cent of the paint falls along with its diluted OH value.
    if (newRatio == 2.0)
        QCOMPARE(f.vmNewprint.front().toh, 2.9988);
    for (const line21::volume::VmRow &r : f.vmNewprint)
        QTEST(r.x, "x");
    QTEST(f.aa, "aa");
    QTEST(f.bb, "bb");
    QTEST(f.cc, "cc");
    QTEST(f.pstr[2], "pstr2");
    QTEST(f.pstr[5], "pstr5");
    QTEST(f.pstr[7], "pstr7");
    QTEST(f.chkok, "verdict");
    QCOMPARE(f.pstr[1], QStringLiteral("Weight Ratio of PU paint to PU curing agent"));
    QCOMPARE(f.pstr[6], QStringLiteral("Volume Ratio of PU paint to PU curing agent"));
    QCOMPARE(f.vmX, 0.5615); // the second report leaves vm_x
}

// Going back from the second report to the first must undo all that the second one wrote: the
// thinner row, the verdict, the volume ratio and the texts. The Mixing is only read again, so it
// need not be opened anew.
void TestVolumeRatio::firstReportDropsTheThinner() {
    line21::volume::Flow f = exampleFlow();
    const line21::volume::Mixing m = line21::volume::openMixing(f, 1, 1.2, 1.05, 0.9, 0.87);
    line21::volume::secondReport(f, m, 2);
    QCOMPARE(f.vmNewprint.size(), size_t(4));
    line21::volume::firstReport(f, m);
    QCOMPARE(f.vmNewprint.size(), size_t(3));
    QCOMPARE(f.chkok, QString());
    QCOMPARE(f.cc, 1.5583);
    QCOMPARE(f.pstr[7], QStringLiteral("=(100 / 1.2):[(100/1.7809)/1.05]"));
    QCOMPARE(f.pstr[1], QStringLiteral("Weight Ratio of PU paint to PU curing agent"));
}

// The tolerance is one per cent of the new ratio, limit included: at 2 the difference may be 0.02,
// so 1.98 passes and 1.9798 does not. A new ratio of 0 or below is never verified, even where both
// numbers are equal.
void TestVolumeRatio::verdict_data() {
    QTest::addColumn<double>("newRatio");
    QTest::addColumn<double>("cc");
    QTest::addColumn<bool>("ok");
    QTest::newRow("1 per cent") << 2.0 << 1.98 << true;
    QTest::newRow("just above") << 2.0 << 1.9798 << false;
    QTest::newRow("new 0") << 0.0 << 0.0 << false;
    QTest::newRow("new negative, same cc") << -1.0 << -1.0 << false;
}

void TestVolumeRatio::verdict() {
    QFETCH(double, newRatio);
    QFETCH(double, cc);
    QTEST(line21::volume::verified(newRatio, cc), "ok");
}

// Exit on the thinner screen ends the flow, except when the original ratio is
// 0 while a new ratio is typed: then it goes back to the specific gravities.
void TestVolumeRatio::exitEndsFlow_data() {
    QTest::addColumn<double>("original");
    QTest::addColumn<double>("newRatio");
    QTest::addColumn<bool>("ends");
    QTest::newRow("original and new") << 1.5583 << 2.0 << true;
    QTest::newRow("nothing typed") << 1.5583 << 0.0 << true;
    QTest::newRow("original 0, nothing typed") << 0.0 << 0.0 << true;
    QTest::newRow("original 0, new typed") << 0.0 << 2.0 << false;
    QTest::newRow("original 0, negative typed") << 0.0 << -1.0 << false;
}

void TestVolumeRatio::exitEndsFlow() {
    QFETCH(double, original);
    QFETCH(double, newRatio);
    const line21::volume::Mixing m{1, 1.2, 1.05, 0.9, 0.87, 100, 25, original};
    QTEST(line21::volume::exitEndsFlow(m, newRatio), "ends");
}

// The result is the index of the first gravity that is not above 0, in the order paint, curing
// agent, paint thinner, curing agent thinner. With several missing, only the first is told, so
// {1.2, 0, 0, 0} gives 1.
void TestVolumeRatio::gravities_data() {
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<int>("refused"); // -1 none
    QTest::newRow("all 0") << QList<double>{0, 0, 0, 0} << 0;
    QTest::newRow("paint typed") << QList<double>{1.2, 0, 0, 0} << 1;
    QTest::newRow("last missing") << QList<double>{1.2, 1.05, 0.9, 0} << 3;
    QTest::newRow("negative like 0") << QList<double>{1.2, -1, 0.9, 0.87} << 1;
    QTest::newRow("all typed") << QList<double>{1.2, 1.05, 0.9, 0.87} << -1;
}

void TestVolumeRatio::gravities() {
    QFETCH(QList<double>, values);
    QFETCH(int, refused);
    const std::optional<int> got =
        line21::volume::missingGravity(values[0], values[1], values[2], values[3]);
    QCOMPARE(got.value_or(-1), refused);
}

void TestVolumeRatio::chineseTexts() {
    QVERIFY(translation::apply(true));
    QCOMPARE(line21::volume::missingGravityText(0), QStringLiteral("请输入混合原料(PU色漆 )比重"));
    QCOMPARE(line21::volume::missingGravityText(3), QStringLiteral("请输入固化剂稀释剂比重"));
    QCOMPARE(line21::volume::explanation(0.5615),
             QStringLiteral("依据PU色漆:PU固化剂之重量比为1.7809:1的情况下,转换成体积比,"
                            "必须输入PU色漆比重、PU固化剂比重及稀释剂比重"));
    // The flow is built after the switch because its texts are stored in it as they are made; a
    // flow built earlier would keep its English ones.
    line21::volume::Flow f = exampleFlow();
    const line21::volume::Mixing m = line21::volume::openMixing(f, 1, 1.2, 1.05, 0.9, 0.87);
    line21::volume::secondReport(f, m, 2);
    QCOMPARE(f.chkok, QStringLiteral("验算合格"));
    QCOMPARE(f.pstr[1], QStringLiteral("PU色漆 : 硬化剂之重量比"));
    QCOMPARE(f.pstr[6], QStringLiteral("PU色漆 : 硬化剂之体积比"));
    // The paint's thinner follows the two paint rows, hence index 2, ahead of the curing agent.
    QCOMPARE(f.vmNewprint[2].desc, QStringLiteral("建议增加稀释剂"));
    translation::apply(false);
    // This text is looked up at the call, so switching the translation off takes effect at once.
    QCOMPARE(line21::volume::missingGravityText(3), QStringLiteral("All feilds must be filled"));
}

QTEST_MAIN(TestVolumeRatio)
#include "test_volume_ratio.moc"

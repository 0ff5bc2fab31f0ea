/*
 * Checks the concentration arithmetic and the report built from it against numbers that can be
 * followed by hand, with no screen and no connected server. A fixture supplies one adjusted
 * formula; firstPass turns it into the sums and the two binders, panelValues into the shown
 * concentrations, and desiredAmount solves back for the main resin at a desired concentration.
 * Tests alter one input at a time and compare passes, or remove an input and expect no amount. The
 * later tests cover report rows, batch texts, titles and how a raw material is recognised.
 */
#include "Rows.h"
#include "base/Numeric.h"
#include "concentration/ConcentrationReport.h"
#include "concentration/LineConcentration.h"
#include "concentration/Passes.h"
#include "frame/Translation.h"
#include "session/Session.h"

#include <QtTest>

#include <limits>

using namespace concentration;

namespace {

// An adjusted formula with nice numbers. Solid: main resin 40, second 10,
// special solvent -3, pigment 10 (c 0.8, resc 0.2), matting agent 5, filler 5,
// a paste 10 (csp 0.5, pa_resc 0.4), limit 30. Metallic uses the K roles and
// adds aluminium and pearl. The third resin (5, resc 0.6) only when asked.
struct Fixture {
    // temp99 holds the rows with their factors, print the adjusted amounts by code. Tests change
    // one without the other: with R3 dropped from print alone, its amount is 0 while its resc of
    // 0.6 is still found.
    std::vector<FormulaRow> temp99;
    std::vector<PrintRow> print;
    RunValues run;
    // An amount divided by its ratio and multiplied by hdresc is what its curing agent adds to the
    // binder: 40 / 4 x 0.5 = 5. The ratios are equal here, so a test that has to tell them apart
    // changes one.
    double hdresc = 0.5, hPuhd = 4, ephd = 4;

    // The order of the rows matters: tests reach the main resin as temp99[0] and, without a third
    // resin, the pigment as temp99[3].
    explicit Fixture(bool solid, bool third = false) {
        auto add = [&](FormulaRow r) { temp99.push_back(formulaRow(r)); };
        add({.code = "R1", .category = solid ? "AR" : "KA", .resc = 0.5, .output = 40, .hd = 4});
        add({.code = "R2", .category = solid ? "BS" : "KB", .resc = 0.5, .output = 10});
        if (third)
            add({.code = "R3", .category = solid ? "CT" : "KC", .resc = 0.6, .output = 5});
        // The solvent row has no output, so it gets no print row; its amount reaches the pass
        // through pub.nw.
        add({.code = "W1", .category = "W"});
        add({.code = "PG-1", .category = "PIGMENT", .c = 0.8, .resc = 0.2, .output = 10});
        add({.code = "MA-1", .category = "MATTING AGENT", .ma = 1, .output = 5});
        add({.code = "FL-1", .category = "FILLER", .F = 1, .output = 5});
        if (!solid) {
            add({.code = "AL-1", .category = "ALUMINUM PASTE", .alsp = 0.6, .output = 10});
            add({.code = "PR-1", .category = "PEARL", .output = 10, .prsp = 0.9});
        }
        add({.code = "P1",
             .category = solid ? "PABC" : "PAAP",
             .output = 10,
             .csp = 0.5,
             .sisp = solid ? 0 : 0.4,
             .prsp = solid ? 0 : 0.2,
             .paResc = 0.4});
        // Group 3 of print takes the rows with a non-zero output, in the order of temp99, so the
        // main resin comes first there too.
        for (const FormulaRow &r : temp99) {
            if (r.output == 0)
                continue;
            PrintRow p;
            p.n = 3;
            p.code = r.code;
            p.data = r.output;
            print.push_back(p);
        }
        FormulaResults &pub = run.pub;
        (solid ? pub.nar : pub.nka) = 40;
        (solid ? pub.nbs : pub.nkb) = 10;
        (solid ? pub.nct : pub.nkc) = third ? 5 : 0;
        pub.nw = -3;
        (solid ? pub.sr : pub.r) = 30;
        // Equal to the sum of no particular rows; it matters only as the divisor for a custom
        // batch.
        run.total = 100;
    }

    // Takes the fixture as it stands at the call, so a test can change a field and call again to
    // compare the two passes.
    FirstPass pass(Variant v, SeriesRatio ratio, bool solid,
                   std::vector<ConcentrationRow> *keep = nullptr) const {
        // PassInput takes the rows by pointer, so they are kept beyond the call. There is one
        // vector for all fixtures, and the next call overwrites it.
        static std::vector<ConcentrationRow> data;
        data = fillTempData(temp99, run);
        if (keep)
            *keep = data;
        PassInput in;
        in.solid = solid;
        in.temp99 = &temp99;
        in.tempData = &data;
        in.print = &print;
        in.pub = run.pub;
        in.autoOption = run.autoOption;
        in.unitvalue = run.unitvalue;
        in.total = run.total;
        in.hdresc = hdresc;
        in.hPuhd = hPuhd;
        in.ephd = ephd;
        return firstPass(v, ratio, in);
    }
};

// Wraps numbers as coefficients that are all present; a missing one is an empty optional, as
// zeroDivisors makes it.
std::vector<std::optional<double>> ks(std::initializer_list<double> v) {
    std::vector<std::optional<double>> out;
    for (double d : v)
        out.emplace_back(d);
    return out;
}

// amountFor takes bare numbers, so each coefficient has to be present before it is unwrapped here.
std::vector<double> plain(const std::vector<std::optional<double>> &k) {
    std::vector<double> out;
    for (const auto &v : k)
        out.push_back(*v);
    return out;
}

} // namespace

class TestConcentrationCalc : public QObject {
    Q_OBJECT
private slots:
    void variants_data();
    void variants();
    void customLimit_data();
    void customLimit();
    void exactMatches();
    void lineFiveIgnoresSolventAndCuringAgent();
    void lineSevenThirdResin();
    void metallicAluminiumPlusPearl();
    void workedExample_data();
    void workedExample();
    void epRatioOnlyThroughPastes();
    void limitCheck_data();
    void limitCheck();
    void zeroDivisors_data();
    void zeroDivisors();
    void withoutCoefficients();
    void reportRows();
    void reportBatchTexts_data();
    void reportBatchTexts();
    void reportTitles_data();
    void reportTitles();
    void rawMaterialBeginningWithW();
};

// Binders, concentrations and the amount for a desired colour concentration
// of 0.25 on the Solid fixture (worked out by hand).
void TestConcentrationCalc::variants_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("ratio");
    QTest::addColumn<bool>("third");
    // Coefficients in the order of the line's codes. With 0.5 + 0.5 / 4 = 0.625 per unit of main
    // resin, 1.6 is 1 / 0.625 and 0.2 is 0.125 / 0.625. For a third resin, 1.16 is (0.6 + 0.125) /
    // 0.625; the last value, 0.4, is the pastes' 0.5 / 2 over 0.625.
    QTest::addColumn<QList<double>>("k");
    QTest::addColumn<double>("ccc2");
    QTest::addColumn<double>("ddd2");
    QTest::addColumn<double>("colour11");
    QTest::addColumn<double>("colour12");
    QTest::addColumn<double>("matting11");
    QTest::addColumn<double>("amount");
    // Binder: resins 50 x 0.625 = 31.25, raw materials 2 + 20 x 0.125 = 4.5, paste 4 + 1.25,
    // together 41. The limit of 30 takes off 10 x 0.625, leaving 34.75. Colour is 8 + 5 = 13, and
    // 13 / 41 = 0.3171. For 0.25 the binder must be 52: 1.6 x (52 - 2 - 4) - 10 - 0.2 x 30 = 57.6.
    QTest::newRow("line 04, PU ratio")
        << int(Variant::CuringAgent) << int(SeriesRatio::Pu) << false << QList<double>{1.6, 1, 0.2}
        << 41.0 << 34.75 << 0.3171 << 0.3741 << 0.1220 << 57.6;
    // Without any curing agent the binder is 20 + 5 + 2 + 4 = 31, and the amount is 2 x (52 - 2 -
    // 4) - 10 = 82.
    QTest::newRow("line 05, resin solids only")
        << int(Variant::ResinOnly) << int(SeriesRatio::Pu) << false << QList<double>{2, 1} << 31.0
        << 26.0 << 0.4194 << 0.5 << 0.1613 << 82.0;
    QTest::newRow("line 07, third resin and the main resin's hd")
        << int(Variant::ThirdResin) << int(SeriesRatio::Pu) << true
        << QList<double>{1.6, 1, 1.16, 0.2, 0.4} << 45.875 << 39.625 << 0.2834 << 0.3281 << 0.109
        << 49.8;
    // Line 07's calculation with the pastes' curing agent at ephd (4), not at
    // h_puhd (2): 10 / 4 x 0.5 in place of 10 / 2 x 0.5 in both binders.
    for (const char *line : {"06", "10"}) {
        const LineConfig *c = lineConfig(line);
        // The amount stays 49.8 although the binders differ, because solving back sees the ratios
        // only through the coefficients, and those are the same as in the row above.
        QTest::addRow("line %s, pastes at the EP ratio", line)
            << int(c->variant) << int(c->ratio) << true << QList<double>{1.6, 1, 1.16, 0.2, 0.4}
            << 44.625 << 38.375 << 0.2913 << 0.3388 << 0.112 << 49.8;
    }
}

void TestConcentrationCalc::variants() {
    QFETCH(int, variant);
    QFETCH(int, ratio);
    QFETCH(bool, third);
    QFETCH(QList<double>, k);
    Fixture fx(true, third);
    if (variant == int(Variant::ThirdResin))
        fx.hPuhd = 2; // the pastes' ratio, apart from the main resin's hd of 4
    const FirstPass fp = fx.pass(Variant(variant), SeriesRatio(ratio), true);
    // Both are dereferenced next; a pass that cannot divide leaves them empty.
    QVERIFY(fp.ccc2 && fp.ddd2);
    QTEST(*fp.ccc2, "ccc2");
    QTEST(*fp.ddd2, "ddd2");
    const PanelValues colour = panelValues(fp, Additive::Colour);
    QTEST(colour.a11, "colour11");
    QTEST(colour.a12, "colour12");
    // The amounts shown are the main resin itself, adjusted and at the limit, and do not depend on
    // the line.
    QCOMPARE(colour.a21, 40.0);
    QCOMPARE(colour.a22, 30.0);
    QTEST(panelValues(fp, Additive::Matting).a11, "matting11");
    std::vector<std::optional<double>> coeff;
    for (double v : k)
        coeff.emplace_back(v);
    const auto r = desiredAmount(fp, coeff, Additive::Colour, 0.25, colour);
    QVERIFY(r);
    QTEST(*r, "amount");
    // A desired 0 gives 0 without dividing.
    QCOMPARE(*desiredAmount(fp, coeff, Additive::Colour, 0, colour), 0.0);
}

// Only autoOption 2 scales the limit, by unitvalue / total: 12.3456 x 50 / 100 = 6.1728.
void TestConcentrationCalc::customLimit_data() {
    QTest::addColumn<int>("autoOption");
    QTest::addColumn<double>("limit");
    QTest::addColumn<double>("shown");
    QTest::newRow("custom 50 of 100") << 2 << 12.3456 << 6.1728;
    QTest::newRow("default unscaled") << 1 << 12.3456 << 12.3456;
    QTest::newRow("negative reads 0") << 2 << -4.0 << 0.0;
}

void TestConcentrationCalc::customLimit() {
    QFETCH(int, autoOption);
    QFETCH(double, limit);
    // The limit lives in pub.sr for Solid and in pub.r for Metallic, so both paths are run.
    for (bool solid : {true, false}) {
        Fixture fx(solid);
        fx.run.autoOption = autoOption;
        fx.run.unitvalue = 50;
        fx.run.total = 100;
        (solid ? fx.run.pub.sr : fx.run.pub.r) = limit;
        const FirstPass fp = fx.pass(Variant::CuringAgent, SeriesRatio::Pu, solid);
        QTEST(panelValues(fp, Additive::Colour).a22, "shown");
    }
}

// A desired value equal to a shown concentration returns the shown amount itself. Solving back
// from the rounded 0.3171 would give about 39.994 where the screen shows 40.
void TestConcentrationCalc::exactMatches() {
    Fixture fx(true);
    const FirstPass fp = fx.pass(Variant::CuringAgent, SeriesRatio::Pu, true);
    const auto k = ks({1.6, 1, 0.2});
    PanelValues v = panelValues(fp, Additive::Colour);
    QCOMPARE(*desiredAmount(fp, k, Additive::Colour, v.a11, v), v.a21);
    QCOMPARE(*desiredAmount(fp, k, Additive::Colour, v.a12, v), v.a22);
    // The formula alone lands near, not on, the shown amounts (rounded a11).
    QVERIFY(*amountFor(fp, plain(k), Additive::Colour, v.a11) != v.a21);
    // Original and limit alike: the limit amount wins.
    v.a12 = v.a11;
    QCOMPARE(*desiredAmount(fp, k, Additive::Colour, v.a11, v), v.a22);
}

void TestConcentrationCalc::lineFiveIgnoresSolventAndCuringAgent() {
    Fixture fx(true);
    const auto k = ks({2, 1});
    const FirstPass base = fx.pass(Variant::ResinOnly, SeriesRatio::Pu, true);
    fx.run.pub.nw = 7;
    fx.hPuhd = 0;
    fx.hdresc = 9;
    const FirstPass other = fx.pass(Variant::ResinOnly, SeriesRatio::Pu, true);
    QCOMPARE(*other.ccc2, *base.ccc2);
    QCOMPARE(*other.ddd2, *base.ddd2);
    const PanelValues v = panelValues(other, Additive::Colour);
    QCOMPARE(*desiredAmount(other, k, Additive::Colour, 0.25, v), 82.0);
    // Line 04 on the same formula does feel the solvent and the ratio.
    QVERIFY(!fx.pass(Variant::CuringAgent, SeriesRatio::Pu, true).ccc2);

    // A Metallic third resin adds to no sum on line 05 ...
    Fixture withKc(false, true);
    Fixture withoutKc(false, false);
    QCOMPARE(*withKc.pass(Variant::ResinOnly, SeriesRatio::Pu, false).ccc2,
             *withoutKc.pass(Variant::ResinOnly, SeriesRatio::Pu, false).ccc2);
    // ... while lines 04 and 08 count it as a raw material.
    QVERIFY(*withKc.pass(Variant::CuringAgent, SeriesRatio::Ep, false).ccc2 !=
            *withoutKc.pass(Variant::CuringAgent, SeriesRatio::Ep, false).ccc2);
}

void TestConcentrationCalc::lineSevenThirdResin() {
    Fixture fx(true, true);
    fx.hPuhd = 2;
    const auto k = ks({1.6, 1, 1.16, 0.2, 0.4});
    const FirstPass fp = fx.pass(Variant::ThirdResin, SeriesRatio::Pu, true);
    // The third resin is kept apart from the raw-material sums because it has its own coefficient.
    // Counted in both places, it would be taken off twice when solving back. y is the pigment's 10
    // x 0.2, and p is 10 + 5 + 5.
    QCOMPARE(fp.third, 5.0);
    QCOMPARE(fp.thirdResc, 0.6);
    QCOMPARE(fp.sums.y, 2.0); // the third resin adds to no sum
    QCOMPARE(fp.sums.p, 20.0);
    // The pastes' curing agent follows h_puhd only.
    fx.hPuhd = 4;
    const FirstPass puMoved = fx.pass(Variant::ThirdResin, SeriesRatio::Pu, true);
    // Only the paste's 10 moves with the ratio: 2.5 - 1.25 = 1.25. The resins and raw materials
    // stay at the main resin's hd of 4.
    QCOMPARE(*fp.ccc2 - *puMoved.ccc2, 10 / 2.0 * 0.5 - 10 / 4.0 * 0.5);
    // Without the third resin in the adjusted formula its amount is 0 in both
    // binders, and its factor still comes from the working formula.
    Fixture absent(true, true);
    absent.hPuhd = 2;
    absent.print.erase(std::remove_if(absent.print.begin(), absent.print.end(),
                                      [](const PrintRow &p) { return p.code == "R3"; }),
                       absent.print.end());
    const FirstPass none = absent.pass(Variant::ThirdResin, SeriesRatio::Pu, true);
    QCOMPARE(none.third, 0.0);
    QCOMPARE(none.thirdResc, 0.6);
    // The missing 5 take their own solids, 5 x 0.6 = 3, and their curing agent, 0.625, out of the
    // binder: 42.25 is left.
    QCOMPARE(*none.ccc2, 45.875 - 3 - 5 / 4.0 * 0.5);
    // Line 07 with no curing-agent ratio for the main resin cannot solve.
    Fixture noHd(true, true);
    // The ratio is read from the main resin's row in temp99. The amounts in print are untouched,
    // so the 0 divisor alone has to stop the calculation.
    noHd.temp99[0].hd = 0;
    const FirstPass z = noHd.pass(Variant::ThirdResin, SeriesRatio::Pu, true);
    QVERIFY(!desiredAmount(z, k, Additive::Colour, 0.25, panelValues(z, Additive::Colour)));
}

void TestConcentrationCalc::metallicAluminiumPlusPearl() {
    Fixture fx(false);
    const FirstPass fp = fx.pass(Variant::CuringAgent, SeriesRatio::Ep, false);
    // Each paste's solids factor times its 10: aluminium 0.6, pearl 0.9, and the mixed paste P1
    // with 0.4 and 0.2. The combined panel adds the four: 6 + 9 + 4 + 2 = 21.
    QCOMPARE(fp.sums.al, 6.0);
    QCOMPARE(fp.sums.pr, 9.0);
    QCOMPARE(fp.sums.paSisp, 4.0);
    QCOMPARE(fp.sums.paPrsp, 2.0);
    QCOMPARE(additiveContent(fp.sums, Additive::AluminiumPearl), 21.0);
    // Solve back: the unrounded original concentration gives the adjusted
    // main resin, the limit concentration the limit amount.
    const double q = 0.5 / 4;
    // The coefficients that belong to this fixture, 1.6, 1 and 0.2, derived from resc and q so
    // that solving back is the exact inverse of the pass.
    const std::vector<double> k{1 / (0.5 + q), 1, q / (0.5 + q)};
    for (Additive a : panelsOf(false)) {
        const double x = additiveContent(fp.sums, a);
        QVERIFY(x > 0);
        // The unrounded x / ccc2 is used because a concentration cut to four decimals would miss
        // 40 by more than the tolerance on some panels.
        QVERIFY(qAbs(*amountFor(fp, k, a, x / *fp.ccc2) - 40) < 1e-3);
        QVERIFY(qAbs(*amountFor(fp, k, a, x / *fp.ddd2) - 30) < 1e-3);
    }
}

// Lines 06 and 10, Solid, Default batch: main resin 100 (resc 0.5, hd 2,
// limit 80), special solvent 10, one raw material 20 (c 0.8, resc 0.1), ephd
// 2, hdresc 1; coefficients 1 and 0.5 where they meet non-zero terms.
void TestConcentrationCalc::workedExample_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<double>("desired");
    QTest::addColumn<double>("amount");
    QTest::addColumn<bool>("report");
    for (const char *line : {"06", "10"}) {
        const QString l = QString::fromLatin1(line);
        QTest::addRow("%s 0.16", line) << l << 0.16 << 83.0 << true;
        QTest::addRow("%s original", line) << l << 0.1368 << 100.0 << true;
        QTest::addRow("%s limit", line) << l << 0.1649 << 80.0 << true;
        // One step of 0.0001 above the shown limit: 16 / 0.165 - 2 - 15 = 79.9697. An amount is
        // still computed, but the report is refused.
        QTest::addRow("%s above the limit", line) << l << 0.165 << 79.9697 << false;
        QTest::addRow("%s zero", line) << l << 0.0 << 0.0 << false;
    }
}

void TestConcentrationCalc::workedExample() {
    QFETCH(QString, line);
    QFETCH(double, desired);
    const LineConfig *config = lineConfig(line);
    QVERIFY(config);
    // The coefficients are passed by position, so the order of these codes decides which term each
    // one multiplies.
    QCOMPARE(config->codes(true), (QStringList{"SPEP1", "SPEP2", "SPEP3", "SPEP4", "SPEP5"}));
    QCOMPARE(config->codes(false), (QStringList{"PEP1", "PEP2", "PEP3", "PEP4", "PEP5"}));
    const std::vector<FormulaRow> temp99{
        formulaRow({.code = "AR-1", .category = "AR", .resc = 0.5, .output = 100, .hd = 2}),
        formulaRow({.code = "W-1", .category = "W", .output = 10}),
        formulaRow({.code = "AD-1", .category = "ADDITIVE", .c = 0.8, .resc = 0.1, .output = 20})};
    std::vector<PrintRow> print;
    for (const FormulaRow &r : temp99) {
        PrintRow p;
        p.n = 3;
        p.code = r.code;
        p.data = r.output;
        print.push_back(p);
    }
    RunValues run;
    run.pub.nar = 100;
    // The solvent is also a row in temp99 and print. It must enter through pub.nw alone, which is
    // why p is expected to be 20 and not 30.
    run.pub.nw = 10;
    run.pub.sr = 80;
    run.total = 130;
    const std::vector<ConcentrationRow> data = fillTempData(temp99, run);
    PassInput in;
    in.temp99 = &temp99;
    in.tempData = &data;
    in.print = &print;
    in.pub = run.pub;
    in.total = run.total;
    in.ephd = 2;
    in.hdresc = 1;
    in.hPuhd = 5; // PU ratio: no part in lines 06 and 10
    const FirstPass fp = firstPass(config->variant, config->ratio, in);
    QCOMPARE(fp.sums.y, 2.0);
    QCOMPARE(fp.sums.c, 16.0);
    QCOMPARE(fp.sums.p, 20.0);
    // 100 x (0.5 + 1 / 2) + 2 + (20 + 10) x 1 / 2 = 117. At the limit the first term is 80, which
    // gives 97.
    QCOMPARE(*fp.ccc2, 117.0);
    QCOMPARE(*fp.ddd2, 97.0);
    const PanelValues colour = panelValues(fp, Additive::Colour);
    // 16 / 117 and 16 / 97, rounded to the four decimals that the screen shows.
    QCOMPARE(colour.a11, 0.1368);
    QCOMPARE(colour.a12, 0.1649);
    QCOMPARE(colour.a21, 100.0);
    QCOMPARE(colour.a22, 80.0);
    // The formula has no matting agent or filler: their concentrations are 0, while the limit
    // amount is shown on those panels as well.
    for (Additive a : {Additive::Matting, Additive::Filler}) {
        const PanelValues v = panelValues(fp, a);
        QCOMPARE(v.a11, 0.0);
        QCOMPARE(v.a12, 0.0);
        QCOMPARE(v.a22, 80.0);
    }
    // spep2, spep3 and spep5 meet only zero terms: any value leaves the result.
    const auto k = ks({1, 7, 7, 0.5, 7});
    const auto r = desiredAmount(fp, k, Additive::Colour, desired, colour);
    QVERIFY(r);
    QTEST(*r, "amount");
    QTEST(reportAllowed(desired, r, colour), "report");
    // The formula alone, without the exact-match rule.
    if (num::equal(desired, colour.a11))
        QCOMPARE(*amountFor(fp, plain(k), Additive::Colour, desired), 99.9591);
    if (num::equal(desired, colour.a12))
        QCOMPARE(*amountFor(fp, plain(k), Additive::Colour, desired), 80.0285);
}

// On lines 06 and 10 the series' EP ratio is the pastes' curing agent alone:
// it moves the binders by the pastes' share only, and the PU ratio not at all.
void TestConcentrationCalc::epRatioOnlyThroughPastes() {
    const LineConfig &line = *lineConfig("06");
    for (bool solid : {true, false}) {
        Fixture fx(solid, true);
        const FirstPass base = fx.pass(line.variant, line.ratio, solid);
        const double pa = base.sums.pa;
        QCOMPARE(pa, 10.0);
        fx.ephd = 2;
        const FirstPass ep = fx.pass(line.variant, line.ratio, solid);
        // Halving the ratio raises the paste's curing agent from 1.25 to 2.5. The limit binder
        // moves by the same 1.25, since the limit replaces only the main resin.
        QCOMPARE(*ep.ccc2 - *base.ccc2, pa / 2 * 0.5 - pa / 4 * 0.5);
        QCOMPARE(*ep.ddd2 - *base.ddd2, pa / 2 * 0.5 - pa / 4 * 0.5);
        // Back to the starting ratio, so that the next pass differs from base in the PU ratio
        // alone.
        fx.ephd = 4;
        fx.hPuhd = 0.7;
        const FirstPass pu = fx.pass(line.variant, line.ratio, solid);
        QCOMPARE(*pu.ccc2, *base.ccc2);
        QCOMPARE(*pu.ddd2, *base.ddd2);
        for (Additive a : panelsOf(solid))
            QCOMPARE(panelValues(pu, a).a11, panelValues(base, a).a11);

        // Without pastes the ratio plays no part, 0 included.
        fx.print.erase(std::remove_if(fx.print.begin(), fx.print.end(),
                                      [](const PrintRow &p) { return p.code == "P1"; }),
                       fx.print.end());
        const FirstPass noPaste = fx.pass(line.variant, line.ratio, solid);
        // With no paste there is nothing to divide by the ratio, so a 0 must not empty the binders
        // as it does in zeroDivisors, where a paste is present.
        fx.ephd = 0;
        const FirstPass noRatio = fx.pass(line.variant, line.ratio, solid);
        QVERIFY(noPaste.ccc2 && noRatio.ccc2);
        QCOMPARE(*noRatio.ccc2, *noPaste.ccc2);
        QCOMPARE(*noRatio.ddd2, *noPaste.ddd2);
    }
}

// The over-limit check and the Report rule: the limit itself passes, 0.0001
// above does not, and a value that is not a number never passes.
void TestConcentrationCalc::limitCheck_data() {
    QTest::addColumn<double>("desired");
    QTest::addColumn<double>("limit");
    QTest::addColumn<bool>("within");
    QTest::addColumn<bool>("report");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("equal to the limit") << 0.1649 << 0.1649 << true << true;
    QTest::newRow("0.0001 above") << 0.165 << 0.1649 << false << false;
    QTest::newRow("below") << 0.1 << 0.1649 << true << true;
    // Zero is within the limit, yet there is nothing to report for it; this is the row where the
    // two rules part.
    QTest::newRow("zero") << 0.0 << 0.1649 << true << false;
    QTest::newRow("limit 0, any positive value") << 0.0001 << 0.0 << false << false;
    QTest::newRow("limit NaN") << 0.1 << nan << false << false;
    QTest::newRow("limit infinite") << 0.1 << inf << false << false;
    QTest::newRow("desired NaN") << nan << 0.1649 << false << false;
}

void TestConcentrationCalc::limitCheck() {
    QFETCH(double, desired);
    QFETCH(double, limit);
    QTEST(withinLimit(desired, limit), "within");
    // Only the limit box is filled, because the rule compares the desired value with a12. The 50
    // passed below is just some finite amount.
    PanelValues boxes;
    boxes.a12 = limit;
    QTEST(reportAllowed(desired, 50.0, boxes), "report");
    // No amount, or one that is not a number, allows no report.
    QVERIFY(!reportAllowed(desired, std::nullopt, boxes));
    QVERIFY(!reportAllowed(desired, std::numeric_limits<double>::quiet_NaN(), boxes));
}

void TestConcentrationCalc::zeroDivisors_data() {
    // The name of a fault picks the change that zeroDivisors makes to an otherwise solvable
    // fixture.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("line");
    QTest::newRow("no curing-agent ratio") << "ratio"
                                           << "04";
    QTest::newRow("no main resin") << "nomain"
                                   << "04";
    QTest::newRow("no resin solids (line 05)") << "binder"
                                               << "05";
    QTest::newRow("custom batch over a total of 0") << "total"
                                                    << "04";
    QTest::newRow("coefficient missing") << "coefficient"
                                         << "04";
    QTest::newRow("06 no EP ratio for the pastes") << "ratio"
                                                   << "06";
    QTest::newRow("06 main resin without hd") << "hd"
                                              << "06";
    QTest::newRow("10 no main resin") << "nomain"
                                      << "10";
    QTest::newRow("10 no resin solids") << "binder"
                                        << "10";
    QTest::newRow("06 custom batch over a total of 0") << "total"
                                                       << "06";
    QTest::newRow("10 coefficient missing") << "coefficient"
                                            << "10";
}

void TestConcentrationCalc::zeroDivisors() {
    QFETCH(QString, fault);
    QFETCH(QString, line);
    const LineConfig &config = *lineConfig(line);
    // The third resin is present only where the line has a coefficient for it.
    Fixture fx(true, config.variant == Variant::ThirdResin);
    std::vector<std::optional<double>> k;
    // One non-zero coefficient per code, 1.0, 0.9, 0.8 and so on, so that a missing amount comes
    // from the fault and not from the coefficients.
    for (int i = 0; i < config.codes(true).size(); ++i)
        k.emplace_back(1.0 - 0.1 * i);
    // Both ratios go to 0, so the row works for a line that uses either one.
    if (fault == "ratio")
        fx.hPuhd = fx.ephd = 0;
    if (fault == "hd")
        fx.temp99[0].hd = 0;
    if (fault == "nomain") {
        // The main resin is the first row in both lists. It has to leave the rows, the amounts and
        // pub together, or the pass would still find part of it.
        fx.temp99.erase(fx.temp99.begin());
        fx.print.erase(fx.print.begin());
        fx.run.pub.nar = 0;
    }
    if (fault == "binder") {
        // With no solids in resins, raw materials, pastes or curing agent the binder itself is 0,
        // and the concentration would divide by it.
        for (FormulaRow &r : fx.temp99)
            r.resc = r.paResc = 0;
        fx.hdresc = 0;
    }
    if (fault == "total") {
        // A custom batch scales by unitvalue / total, here 50 / 0.
        fx.run.autoOption = 2;
        fx.run.unitvalue = 50;
        fx.run.total = 0;
    }
    if (fault == "coefficient")
        k[1].reset();
    const FirstPass fp = fx.pass(config.variant, config.ratio, true);
    for (Additive a : panelsOf(true)) {
        const PanelValues v = panelValues(fp, a);
        // The boxes go on the screen even when nothing can be solved, so they must hold plain
        // numbers and never an infinity or NaN.
        for (double box : {v.a11, v.a12, v.a21, v.a22})
            QVERIFY(std::isfinite(box));
        const auto r = desiredAmount(fp, k, a, 0.1, v);
        QVERIFY(!r);
        QVERIFY(!reportAllowed(0.1, r, v));
    }
}

// A failed coefficient statement: the concentrations still show, no amount
// is computed for a desired value.
void TestConcentrationCalc::withoutCoefficients() {
    for (const char *line : {"04", "06"}) {
        for (int finish : {1, 2}) {
            const bool solid = finish == 1;
            Fixture fx(solid);
            Session session; // never connected: every statement fails
            session.temp99 = fx.temp99;
            session.print = fx.print;
            session.run = fx.run;
            // The series row supplies the ratios that Fixture::pass fills in by hand elsewhere;
            // currentSeries then points at it.
            session.tempSecondary.push_back(SeriesRow());
            session.tempSecondary[0].hdresc = 0.5;
            session.tempSecondary[0].hPuhd = 4;
            session.tempSecondary[0].ephd = 4;
            session.currentSeries = 0;
            const LineConfig &config = *lineConfig(line);
            LineConcentration model(config);
            model.open(session, line, QString::fromLatin1(line) + "A1", finish);
            QVERIFY(model.coefficients().isEmpty());
            // The screen names every code of the finish.
            QCOMPARE(model.missingCoefficients(), config.codes(solid));
            QCOMPARE(model.tempData().size(), fx.temp99.size());
            const PanelValues v = model.panel(Additive::Colour);
            // The value from the variants table, which shows that the model fills its pass from
            // the session just as the fixture does.
            if (solid && config.mno == "04")
                QCOMPARE(v.a11, 0.3171);
            QVERIFY(v.a11 > 0);
            QVERIFY(!model.desired(Additive::Colour, 0.25, v));
        }
    }
}

void TestConcentrationCalc::reportRows() {
    Fixture fx(true);
    fx.temp99[0].output = 0; // the main resin left out of the adjusted formula
    fx.temp99[0].price = 4;
    // ndata is the typed amount. Only the pigment has one, so group 1 has a single row and the
    // total is 8.
    fx.temp99[3].ndata = 8; // typed pigment
    fx.temp99[3].price = 1.2345;
    fx.run.autoOption = 2;
    fx.run.unit = 4; // lb
    fx.run.unitvalue = 100;
    const std::vector<ConcentrationRow> data = fillTempData(fx.temp99, fx.run);
    const ReportTitles titles{"one", "two", "three", "four"};
    // The desired amount 55.5 comes before the limit 30, while the rows come out the other way
    // round: group 3 holds the limit, group 4 the desired formula.
    const Report rep = buildReport(data, 1, 55.5, 30, titles);
    QCOMPARE(rep.values.wei, QStringLiteral("100.0000 lb"));
    QCOMPARE(rep.values.www, QStringLiteral("lb"));
    QCOMPARE(rep.values.tranval, 0.4535929094);
    QCOMPARE(rep.values.publicsm, QStringLiteral("Solid"));
    QCOMPARE(rep.values.total, 8.0);
    QStringList seen;
    for (const PrintRow &r : rep.rows)
        seen << QStringLiteral("%1 %2 %3").arg(r.n).arg(r.code).arg(r.data);
    // Groups 2 to 4 repeat the adjusted formula, and groups 3 and 4 put the main resin at their
    // own amount. So R1 is absent from group 2, where its output is 0, but present in the other
    // two. The solvent row with no amount appears nowhere.
    QCOMPARE(seen,
             QStringList({"1 PG-1 8", "2 R2 10", "2 PG-1 10", "2 MA-1 5", "2 FL-1 5", "2 P1 10",
                          "3 R1 30", "3 R2 10", "3 PG-1 10", "3 MA-1 5", "3 FL-1 5", "3 P1 10",
                          "4 R1 55.5", "4 R2 10", "4 PG-1 10", "4 MA-1 5", "4 FL-1 5", "4 P1 10"}));
    for (const PrintRow &r : rep.rows) {
        QCOMPARE(r.rtitle, QStringList({"one", "two", "three", "four"}).at(r.n - 1));
        QVERIFY(r.rem.isEmpty());
        // 1.2345 x 0.4535929094 is 0.55996, which rounds to 0.56, times 10 gives 5.6. Multiplying
        // first would give 5.5996.
        if (r.code == "PG-1" && r.n == 2) {
            // 1.2345/kg in lb: the price is rounded before the amount.
            QCOMPARE(r.price, 0.56);
            QCOMPARE(r.amount, 5.6);
        }
        if (r.code == "R1")
            QCOMPARE(r.amount, num::r4(num::r4(4 * 0.4535929094) * r.data));
    }

    Session session;
    // The printed report is driven from the session, so the rows, titles and batch values all have
    // to arrive there.
    applyReport(session, rep, titles);
    QCOMPARE(session.print.size(), rep.rows.size());
    QCOMPARE(session.run.st3, QStringLiteral("three"));
    QCOMPARE(session.run.wei, QStringLiteral("100.0000 lb"));
    QCOMPARE(session.run.autoOption, 2);
    QCOMPARE(session.run.total, 8.0);
}

void TestConcentrationCalc::reportBatchTexts_data() {
    QTest::addColumn<int>("autoOption");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("wei");
    QTest::addColumn<QString>("www");
    QTest::addColumn<double>("tranval");
    // The default batch is the sum of the typed amounts, 10 + 2.5, in kg; the unit and the
    // unitvalue of 20 left in the rows are ignored. The texts differ in their spacing, and the
    // comparison is exact.
    QTest::newRow("default with g left in the unit") << 1 << 2 << "12.5000kg"
                                                     << " kg" << 1.0;
    QTest::newRow("custom metric ton") << 2 << 3 << "20.0000 metric ton"
                                       << "metric ton" << 1000.0;
    QTest::newRow("custom oz") << 2 << 5 << "20.0000 oz"
                               << "oz" << 0.0283495568;
}

void TestConcentrationCalc::reportBatchTexts() {
    QFETCH(int, autoOption);
    QFETCH(int, unit);
    ConcentrationRow a;
    a.ndata = 10;
    a.autoOption = autoOption;
    a.unit = unit;
    a.unitvalue = 20;
    ConcentrationRow b = a;
    // The copy shares the batch settings, as rows of one formula do; only the typed amounts
    // differ.
    b.ndata = 2.5;
    const Report rep = buildReport({a, b}, 2, 0, 0, {});
    QTEST(rep.values.wei, "wei");
    QTEST(rep.values.www, "www");
    QTEST(rep.values.tranval, "tranval");
    QCOMPARE(rep.values.publicsm, QStringLiteral("Metallic"));
}

void TestConcentrationCalc::reportTitles_data() {
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<int>("additive");
    QTest::addColumn<QStringList>("titles");
    struct Titles {
        Additive additive;
        const char *name;
        const char *st3, *st4, *st3zh, *st4zh;
    };
    const Titles titles[] = {
        {Additive::Colour, "colour", "Maximum limits of color concentration",
         "Formula with desired color concentration", "最大极限色浓度配方", "新色浓度配方"},
        {Additive::Matting, "matting agent", "Maximum limits of matting agent concentration",
         "Formula with desired matting agent concentration", "最大极限消光粉浓度配方",
         "新消光粉浓度配方"},
        {Additive::Filler, "filler", "Maximum limits of filler concentration",
         "Formula with desired filler concentration", "最大极限填充粉浓度配方", "新填充粉浓度配方"},
        {Additive::Aluminium, "aluminium", "Maximum limits of aluminum concentration",
         "Formula with desired aluminum concentration", "最大极限银浓度配方", "新银浓度配方"},
        {Additive::Pearl, "pearl", "Maximum limits of pearl concentration",
         "Formula with desired pearl concentration", "最大极限珍珠浓度配方", "新珍珠浓度配方"},
        {Additive::AluminiumPearl, "aluminium plus pearl",
         "Maximum limits of aluminum plus pearl concentration",
         "Formula with desired aluminum plus pearl concentration", "最大极限银+珍珠浓度配方",
         "新银+珍珠浓度配方"},
    };
    for (const Titles &t : titles) {
        QTest::addRow("%s en", t.name)
            << false << int(t.additive)
            << QStringList{"Inputted formula", "Adjusted formula", t.st3, t.st4};
        // The Chinese literals are UTF-8 bytes behind a const char pointer, so they are decoded
        // explicitly. The first two titles are the same for each additive.
        QTest::addRow("%s zh", t.name)
            << true << int(t.additive)
            << QStringList{"您所输入的配方", "微调系统修正后的配方", QString::fromUtf8(t.st3zh),
                           QString::fromUtf8(t.st4zh)};
    }
}

void TestConcentrationCalc::reportTitles() {
    QFETCH(bool, chinese);
    QFETCH(int, additive);
    translation::apply(chinese);
    // The namespace is needed because the test slot of the same name hides the function. The
    // translation is switched back before the comparison, since a failing QTEST returns at once
    // and would leave Chinese on for later tests.
    const ReportTitles t = concentration::reportTitles(Additive(additive));
    translation::apply(false);
    QTEST((QStringList{t.st1, t.st2, t.st3, t.st4}), "titles");
    Session s;
    s.language = chinese ? 1 : 0;
    QCOMPARE(layoutName(s),
             chinese ? QStringLiteral("Concentration_CH") : QStringLiteral("Concentration_EN"));
}

// A raw material whose category begins with W is a raw material: its colour
// counts as that of any pigment, and the special solvent stays the series' row.
void TestConcentrationCalc::rawMaterialBeginningWithW() {
    for (bool solid : {true, false}) {
        Fixture plain(solid);
        Fixture white(solid);
        for (FormulaRow &r : white.temp99) {
            if (r.code == QLatin1String("PG-1")) {
                r.category = QStringLiteral("WHITE PIGMENT");
                // The kind is set along with the category: formulaRow has already run, so changing
                // the text alone would not update it.
                r.kind = RowKind::Material;
            }
        }
        const FirstPass a = plain.pass(Variant::CuringAgent, SeriesRatio::Pu, solid);
        const FirstPass b = white.pass(Variant::CuringAgent, SeriesRatio::Pu, solid);
        // Rules out that the two passes agree only because both count no colour.
        QVERIFY(a.sums.c > 0);
        QCOMPARE(b.sums.c, a.sums.c);
        QCOMPARE(b.sums.y, a.sums.y);
        QCOMPARE(b.nw, a.nw);
        QCOMPARE(panelValues(b, Additive::Colour).a11, panelValues(a, Additive::Colour).a11);
    }
}

// The moc file is included here because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestConcentrationCalc)
#include "test_concentration_calc.moc"

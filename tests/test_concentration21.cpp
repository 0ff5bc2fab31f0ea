#include "Line21Fixture.h"
#include "base/Numeric.h"
#include "formula/AdjustmentRun.h"
#include "frame/Translation.h"
#include "line21/Line21Concentration.h"
#include "line21/Line21Report.h"
#include "session/Session.h"

#include <QtTest>

using namespace concentration;
using line21::Line21Concentration;

using namespace line21fixture;

class TestConcentration21 : public QObject {
    Q_OBJECT
private slots:
    void init() { translation::apply(false); }
    void cleanup() { translation::apply(false); }
    void opening_data();
    void opening();
    void customBatch();
    void invariants_data();
    void invariants();
    void desiredAmounts_data();
    void desiredAmounts();
    void equivalentRule();
    void reportGroups();
    void reportBatchTexts_data();
    void reportBatchTexts();
    void ratioTitles_data();
    void ratioTitles();
    void undefinedDivisions_data();
    void undefinedDivisions();
    void emptyAdjustedGroup();
    void solventFunction_data();
    void solventFunction();
    void curingShareSolvent_data();
    void curingShareSolvent();
    void mainResinWithoutTotal();
    void variantQuantities_data();
    void variantQuantities();
    void limitAndDesiredRatios();
};

void TestConcentration21::opening_data() {
    QTest::addColumn<bool>("solid");
    QTest::addColumn<double>("ccc2");
    QTest::addColumn<double>("ddd2");
    QTest::addColumn<double>("colour11");
    QTest::addColumn<double>("colour12");
    QTest::addColumn<double>("a21");
    QTest::addColumn<double>("a22");
    QTest::addColumn<double>("nw3");
    QTest::newRow("Solid") << true << 28.0 << 25.0 << 0.25 << 0.28 << 17.5 << 15.0 << 10.0;
    // nw -10 with the pastes' 10: the curing-agent share takes -10.
    QTest::newRow("Metallic") << false << 40.0 << 25.0 << 0.25 << 0.4 << 27.5 << 15.0 << -10.0;
}

void TestConcentration21::opening() {
    QFETCH(bool, solid);
    Fixture fx(solid);
    fx.adjust();
    const Line21Concentration m = fx.open();
    const line21::Pass &p = m.pass();
    QTEST(*p.ccc2, "ccc2");
    QTEST(*p.ddd2, "ddd2");
    QTEST(p.nw3, "nw3");
    // The resin rows' own totals, not the adjustment's second-resin amount.
    QCOMPARE(p.mainTotal, 50.0);
    QCOMPARE(p.secondTotal, 25.0);
    QCOMPARE(p.wpa, 10.0);
    const PanelValues colour = m.panel(Additive::Colour);
    QTEST(colour.a11, "colour11");
    QTEST(colour.a12, "colour12");
    QTEST(colour.a21, "a21");
    QTEST(colour.a22, "a22");
    // temp_data's ndata is the quantity in the batch, output2.
    for (size_t i = 0; i < m.tempData().size(); ++i)
        QCOMPARE(m.tempData()[i].ndata, fx.session.temp99[i].output2);
    // Aluminium and pearl only count in Metallic.
    if (!solid) {
        QCOMPARE(m.panel(Additive::Aluminium).a11, num::r4((6 + 4) / 40.0));
        QCOMPARE(m.panel(Additive::AluminiumPearl).a12, num::r4((6 + 9 + 4 + 2) / 25.0));
    }
}

// A Custom batch of twice the paint: every quantity in the batch doubles,
// the pastes' special solvent too (taken from output2, not from the typed
// quantity), and the concentrations stay.
void TestConcentration21::customBatch() {
    Fixture fx(true);
    fx.adjust(2, 1, 127.5);
    QCOMPARE(fx.session.run.pub.nar, 30.0);
    QCOMPARE(fx.session.run.pub.sr, 20.0);
    const Line21Concentration m = fx.open();
    QCOMPARE(m.pass().wpa, 20.0);
    QCOMPARE(*m.pass().ccc2, 56.0);
    const PanelValues colour = m.panel(Additive::Colour);
    QCOMPARE(colour.a11, 0.25);
    QCOMPARE(colour.a12, 0.28);
    QCOMPARE(colour.a21, 35.0);
    QCOMPARE(colour.a22, 30.0);
    QCOMPARE(*m.desired(Additive::Colour, 0.25, colour), 30.0);
}

// What every line-21 formula must satisfy, whatever its numbers: the desired
// amount for the original concentration is the adjusted main resin, the
// limit group's second resin is a22, and the desired formula at the original
// concentration is the adjusted formula with its ratio.
void TestConcentration21::invariants_data() {
    QTest::addColumn<bool>("solid");
    QTest::newRow("Solid") << true;
    QTest::newRow("Metallic") << false;
}

void TestConcentration21::invariants() {
    QFETCH(bool, solid);
    Fixture fx(solid);
    fx.adjust();
    const double nar = solid ? fx.session.run.pub.nar : fx.session.run.pub.nka;
    QVERIFY(nar > 0);
    const Line21Concentration m = fx.open();
    const PanelValues colour = m.panel(Additive::Colour);
    const std::optional<double> a = m.desired(Additive::Colour, colour.a11, colour);
    QVERIFY(a);
    QVERIFY(qAbs(*a - nar) <= 0.0001);
    QCOMPARE(m.shown(colour.a11, *a), colour.a21);

    m.report(fx.session, Additive::Colour, *a, colour.a22);
    const Session &s = fx.session;
    const char *second = "R2";
    QCOMPARE(quantityOf(s, 4, second), colour.a22);
    const auto g3 = group(s, 3);
    const auto g5 = group(s, 5);
    QCOMPARE(g5.size(), g3.size());
    for (size_t i = 0; i < g3.size(); ++i) {
        QCOMPARE(g5[i]->code, g3[i]->code);
        QCOMPARE(g5[i]->data, g3[i]->data);
    }
    QVERIFY(s.run.puhdin > 0);
    QCOMPARE(s.run.ppp1, s.run.puhdin);
    QCOMPARE(s.run.ppp3, s.run.ppp1);
    // The special solvent was trimmed (Solid: 27.5 to 6.25).
    if (solid) {
        QCOMPARE(quantityOf(s, 3, "W1"), 6.25);
        QCOMPARE(s.run.puhdin, 3.0);
    }
}

void TestConcentration21::desiredAmounts_data() {
    QTest::addColumn<double>("desired");
    QTest::addColumn<double>("amount");
    QTest::addColumn<double>("shown");
    QTest::newRow("zero") << 0.0 << 0.0 << 0.0;
    QTest::newRow("original") << 0.25 << 15.0 << 17.5;
    QTest::newRow("limit") << 0.28 << 10.0 << 15.0;
    // More than the formula reaches without main resin: A is negative, the
    // second resin stays at its base amount.
    QTest::newRow("negative amount") << 0.5 << -8.3333 << 10.0;
}

void TestConcentration21::desiredAmounts() {
    QFETCH(double, desired);
    Fixture fx(true);
    fx.adjust();
    const Line21Concentration m = fx.open();
    const std::optional<double> a = m.desired(Additive::Colour, desired, m.panel(Additive::Colour));
    QVERIFY(a);
    QTEST(*a, "amount");
    QTEST(m.shown(desired, *a), "shown");
}

void TestConcentration21::equivalentRule() {
    // Nothing of a panel's component, but second resin: still usable.
    Fixture fx(true);
    fx.session.temp99[4].data = 0; // no matting agent
    fx.adjust();
    const Line21Concentration m = fx.open();
    const PanelValues matting = m.panel(Additive::Matting);
    QCOMPARE(matting.a11, 0.0);
    QCOMPARE(matting.a12, 0.0);
    QVERIFY(m.equivalentUsable(Additive::Matting, matting));

    // Nothing of it and no second resin either: not usable.
    Fixture none(true);
    none.session.temp99[4].data = 0;
    none.adjust();
    none.session.temp99[1].output2 = 0;
    const Line21Concentration n = none.open();
    QCOMPARE(n.pass().bvalue, 0.0);
    const PanelValues v = n.panel(Additive::Matting);
    QVERIFY(!n.equivalentUsable(Additive::Matting, v));
    QVERIFY(n.equivalentUsable(Additive::Colour, n.panel(Additive::Colour)));
}

void TestConcentration21::reportGroups() {
    Fixture fx(true);
    fx.adjust();
    const Line21Concentration m = fx.open();
    m.report(fx.session, Additive::Colour, 10, 0);
    const Session &s = fx.session;
    // Group 1: typed rows; 3: typed or adjusted; 4 and 5 the variants. The
    // main resin (nothing typed or adjusted) and PG-2 are in none.
    QStringList order;
    for (const PrintRow &r : s.print)
        order << QString::number(r.n) + QLatin1Char(':') + r.code;
    const QStringList body = {"R2", "W1", "PG-1", "MA-1", "FL-1", "P1"};
    QStringList expected;
    for (const char *c : {"R2", "PG-1", "MA-1", "FL-1", "P1"})
        expected << QStringLiteral("1:") + QLatin1String(c);
    for (int n : {3, 4, 5})
        for (const QString &c : body)
            expected << QString::number(n) + QLatin1Char(':') + c;
    QCOMPARE(order, expected);
    // Limit x = pubsr 10: second resin 15, special solvent 25 of a paint of
    // 80, curing agent 20: ratio 3, solvent trimmed to 5.
    QCOMPARE(quantityOf(s, 4, "R2"), 15.0);
    QCOMPARE(quantityOf(s, 4, "W1"), 5.0);
    QCOMPARE(s.run.ppp2, 3.0);
    // Every row carries its group's ratio; group 1 carries 0.
    for (const PrintRow &r : s.print)
        QCOMPARE(r.p, r.n == 1 ? 0.0 : 3.0);
    // Each row points at its own working-formula row.
    for (const PrintRow &r : s.print)
        QCOMPARE(s.temp99[static_cast<size_t>(r.source)].code, r.code);
    // tmpoutput keeps group 5 before the trim: special solvent 10 + 10 + 5.
    QCOMPARE(s.temp99[2].tmpoutput, 25.0);
    QCOMPARE(s.temp99[1].tmpoutput, 15.0);
    QCOMPARE(s.run.st3, QStringLiteral("Maximum limits of color concentration"));
}

void TestConcentration21::reportBatchTexts_data() {
    QTest::addColumn<int>("autoOption");
    QTest::addColumn<int>("unit");
    QTest::addColumn<double>("unitvalue");
    QTest::addColumn<QString>("wei");
    QTest::addColumn<QString>("www");
    QTest::addColumn<double>("tranval");
    QTest::addColumn<double>("price");
    // Line 21 writes kg right after a Default batch's total.
    QTest::newRow("Default") << 1 << 4 << 0.0 << "63.7500kg"
                             << "kg" << 1.0 << 2.0;
    QTest::newRow("Custom lb") << 2 << 4 << 200.0 << "200.0000 lb"
                               << "lb" << 0.4535929094 << 0.9072;
    QTest::newRow("Custom g") << 2 << 2 << 500.0 << "500.0000 g"
                              << "g" << 0.001 << 0.002;
}

void TestConcentration21::reportBatchTexts() {
    QFETCH(int, autoOption);
    QFETCH(int, unit);
    QFETCH(double, unitvalue);
    Fixture fx(true);
    fx.adjust(autoOption, unit, unitvalue);
    const Line21Concentration m = fx.open();
    m.report(fx.session, Additive::Colour, 0, 0);
    QTEST(fx.session.run.wei, "wei");
    QTEST(fx.session.run.www, "www");
    QTEST(fx.session.run.tranval, "tranval");
    QCOMPARE(fx.session.run.publicsm, QStringLiteral("Solid"));
    const PrintRow &first = fx.session.print.front();
    QTEST(first.price, "price");
    QCOMPARE(first.amount, num::r4(first.price * first.data));
}

void TestConcentration21::ratioTitles_data() {
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QString>("adjusted");
    QTest::addColumn<QString>("equivalent");
    const QChar cr(13);
    QTest::newRow("English")
        << false
        << QStringLiteral("Adjusted formula") + cr +
               "The minimum integer ratio of PU paint :PU curing agent =3:1"
        << cr + QStringLiteral("The minimum integer ratio of PU paint :PU curing agent =3:1");
    QTest::newRow("Chinese") << true
                             << QStringLiteral("微调系统修正后的配方") + cr +
                                    QStringLiteral("最小整数比值  PU色漆:PU硬化剂=3:1")
                             << cr + QStringLiteral("最小整数比值  PU色漆:PU硬化剂=3:1");
}

void TestConcentration21::ratioTitles() {
    QFETCH(bool, chinese);
    translation::apply(chinese);
    Fixture fx(true);
    fx.session.language = chinese ? 1 : 0;
    fx.adjust();
    const Line21Concentration m = fx.open();
    m.report(fx.session, Additive::Colour, 15, 0);
    QTEST(group(fx.session, 3).front()->rtitle, "adjusted");
    QCOMPARE(m.layout(fx.session),
             chinese ? QStringLiteral("Concentration_CH21") : QStringLiteral("Concentration_EN21"));
    // The equivalent check's rows: no titles but the ratio lines.
    m.equivalentRows(fx.session, Additive::Colour, 15);
    QCOMPARE(group(fx.session, 1).front()->rtitle, QString());
    QTEST(group(fx.session, 5).front()->rtitle, "equivalent");
    QCOMPARE(fx.session.run.st1, QString());
}

// Master data that makes the formulas divide by zero: nothing infinite is
// shown, and such a panel neither solves, prints nor checks.
void TestConcentration21::undefinedDivisions_data() {
    QTest::addColumn<double>("hPuhd");
    QTest::addColumn<double>("mainTotal");
    QTest::addColumn<double>("mainResc");
    QTest::addColumn<double>("hdresc");
    // Whether a desired value still gives an amount.
    QTest::addColumn<bool>("solvable");
    QTest::newRow("series ratio 0") << 0.0 << 50.0 << 0.5 << 0.4 << false;
    // The amount is defined; the report's special solvent is not.
    QTest::newRow("main-resin total 0") << 4.0 << 0.0 << 0.5 << 0.4 << true;
    QTest::newRow("no solids of the main resin") << 4.0 << 50.0 << 0.0 << 0.0 << false;
}

void TestConcentration21::undefinedDivisions() {
    QFETCH(double, hPuhd);
    QFETCH(double, mainTotal);
    QFETCH(double, mainResc);
    QFETCH(double, hdresc);
    QFETCH(bool, solvable);
    Fixture fx(true, hPuhd, mainTotal);
    fx.session.temp99[0].resc = mainResc;
    fx.session.tempSecondary[0].hdresc = hdresc;
    fx.adjust();
    const Line21Concentration m = fx.open();
    for (Additive a : panelsOf(true)) {
        const PanelValues v = m.panel(a);
        for (double x : {v.a11, v.a12, v.a21, v.a22})
            QVERIFY(std::isfinite(x));
        const std::optional<double> amount = m.desired(a, 0.1, v);
        QCOMPARE(bool(amount), solvable);
        if (amount)
            QVERIFY(std::isfinite(*amount));
        QVERIFY(!m.reportUsable(a));
        QVERIFY(!m.equivalentUsable(a, v));
    }
    m.equivalentRows(fx.session, Additive::Colour, 0);
    for (const PrintRow &r : fx.session.print) {
        QVERIFY(std::isfinite(r.data));
        QVERIFY(std::isfinite(r.p));
    }
    if (hPuhd == 0) {
        QCOMPARE(m.panel(Additive::Colour).a11, 0.0);
        QCOMPARE(fx.session.run.ppp2, 0.0);
        QCOMPARE(fx.session.run.ppp3, 0.0);
    }
}

void TestConcentration21::emptyAdjustedGroup() {
    // A formula with nothing adjusted: no group 3, so the adjusted formula's
    // ratio is 0, whatever an earlier report left.
    Fixture fx(true);
    fx.adjust();
    fx.session.run.ppp1 = 7;
    for (FormulaRow &r : fx.session.temp99) {
        r.data = 0;
        r.output2 = 0;
    }
    const Line21Concentration m = fx.open();
    m.equivalentRows(fx.session, Additive::Colour, 0);
    QVERIFY(group(fx.session, 3).empty());
    QCOMPARE(fx.session.run.ppp1, 0.0);
    // The second resin and the special solvent of the variants remain (B 10,
    // Wt 20 of a paint of 30): ratio 4 - 2.
    QCOMPARE(fx.session.run.ppp3, 2.0);
    QCOMPARE(quantityOf(fx.session, 5, "R2"), 10.0);
    // A variant whose amounts are all 0 has the ratio 0.
    Line21Concentration z = fx.open();
    std::vector<double> tmp;
    line21::Pass nothing = z.pass();
    nothing.second = 0;
    nothing.cnw = 0;
    nothing.wpa = 0;
    const line21::VariantAmounts v = line21::variantAt(nothing, fx.session.temp99, 0, tmp);
    QCOMPARE(v.total, 0.0);
    QCOMPARE(v.ratio, 0.0);
    QCOMPARE(v.trimmed, 0.0);
}

void TestConcentration21::solventFunction_data() {
    QTest::addColumn<double>("pubnw");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("solvent");
    QTest::newRow("positive") << 10.0 << 15.0 << 27.5;
    QTest::newRow("negative x counts 0") << 10.0 << -4.0 << 20.0;
    QTest::newRow("deficit made up by the pastes") << -10.0 << 15.0 << 7.5;
    QTest::newRow("deficit left") << -12.0 << 15.0 << 7.5;
}

void TestConcentration21::solventFunction() {
    QFETCH(double, pubnw);
    Fixture fx(true);
    fx.adjust();
    fx.session.run.pub.nw = pubnw;
    const Line21Concentration m = fx.open();
    QFETCH(double, x);
    QTEST(line21::solventFor(m.pass(), x), "solvent");
}

// The special solvent that enters the curing-agent share: the adjustment's
// amount while it or its sum with the pastes' share (wpa 10) is not negative,
// else the pastes' share turned round. Each 1 of it moves ccc2 by 0.1
// (a quarter of it is curing agent of resin solids 0.4).
void TestConcentration21::curingShareSolvent_data() {
    QTest::addColumn<double>("pubnw");
    QTest::addColumn<double>("nw3");
    QTest::addColumn<double>("ccc2");
    QTest::newRow("positive") << 10.0 << 10.0 << 28.0;
    QTest::newRow("negative, made up by the pastes") << -5.0 << -5.0 << 26.5;
    QTest::newRow("negative, exactly made up") << -10.0 << -10.0 << 26.0;
    QTest::newRow("deficit beyond the pastes") << -12.0 << -10.0 << 26.0;
}

void TestConcentration21::curingShareSolvent() {
    QFETCH(double, pubnw);
    Fixture fx(true);
    fx.adjust();
    fx.session.run.pub.nw = pubnw;
    const Line21Concentration m = fx.open();
    QCOMPARE(m.pass().wpa, 10.0);
    QTEST(m.pass().nw3, "nw3");
    QTEST(*m.pass().ccc2, "ccc2");
}

// A main resin whose total is 0 delivers nothing through the second resin:
// every second-resin amount is the base amount nbs, while the main-resin
// amounts are computed as ever. Nothing of it can be printed or checked.
void TestConcentration21::mainResinWithoutTotal() {
    Fixture fx(true, 4, 0);
    fx.adjust();
    QCOMPARE(fx.session.run.pub.nbs, 10.0);
    QCOMPARE(fx.session.run.pub.nar, 15.0);
    const Line21Concentration m = fx.open();
    QCOMPARE(line21::secondFor(m.pass(), 15), 10.0);
    const PanelValues colour = m.panel(Additive::Colour);
    QCOMPARE(colour.a11, 0.25);
    QCOMPARE(colour.a12, 0.28);
    QCOMPARE(colour.a21, 10.0);
    QCOMPARE(colour.a22, 10.0);
    for (const auto &[desired, amount] : {std::pair{0.25, 15.0}, std::pair{0.28, 10.0}}) {
        const std::optional<double> a = m.desired(Additive::Colour, desired, colour);
        QVERIFY(a);
        QCOMPARE(*a, amount);
        QCOMPARE(m.shown(desired, *a), 10.0);
    }
    QVERIFY(!m.reportUsable(Additive::Colour));
    QVERIFY(!m.equivalentUsable(Additive::Colour, colour));
}

// A variant's quantities are held at 4 decimals, as the working column holds
// them: the paint total Q sums the special solvent Wt rounded, while the
// ratio n and the trimmed solvent W2 take Wt as it came. The pastes' share
// wpa sums 7-decimal products, so Wt carries more than 4 decimals.
void TestConcentration21::variantQuantities_data() {
    QTest::addColumn<double>("puhd");
    QTest::addColumn<double>("cnw");
    QTest::addColumn<double>("wpa");
    QTest::addColumn<double>("pigment");
    QTest::addColumn<double>("total");   // Q
    QTest::addColumn<double>("ratio");   // n
    QTest::addColumn<double>("trimmed"); // W2
    QTest::addColumn<double>("held");    // the special solvent's tmpoutput
    // Wt 20.0000222 is one whole curing-agent amount of a paint of 100.0001
    // (5 x 20.0000222 >= 100.0001): 5 - 1. Summed unrounded, the paint weighs
    // 100.0001222 and Wt falls short of one amount: 5:1 and W2 20.
    QTest::newRow("ratio at a whole curing-agent amount")
        << 5.0 << 10.0 << 10.0000222 << 70.0001 << 100.0001 << 4.0 << 0.0 << 20.0;
    // 3 x 59.9999 / 4 - (59.9999 - 20.00003) = 5.000055; from the unrounded
    // total 5.0000475.
    QTest::newRow("trim at a rounding edge")
        << 4.0 << 10.0 << 10.00003 << 29.9999 << 59.9999 << 3.0 << 5.0001 << 20.0;
    // The pastes' own ratios above the series' make the solvent negative:
    // never trimmed below 0, though the row stays listed.
    QTest::newRow("negative solvent trimmed to 0")
        << 4.0 << 5.0 << -8.0 << 30.0 << 37.0 << 4.0 << 0.0 << -3.0;
}

void TestConcentration21::variantQuantities() {
    QFETCH(double, puhd);
    QFETCH(double, cnw);
    QFETCH(double, wpa);
    QFETCH(double, pigment);
    const std::vector<FormulaRow> temp99 = {
        formulaRow({.code = "R1", .category = "AR", .price = 2}),
        formulaRow({.code = "R2", .data = 10, .category = "BS", .output2 = 10, .price = 2}),
        formulaRow({.code = "W1", .category = "W", .price = 2}),
        formulaRow({.code = "PG-1",
                    .data = pigment,
                    .category = "PIGMENT",
                    .output2 = pigment,
                    .price = 2})};
    line21::Pass pass;
    pass.mainTotal = 50;
    pass.secondTotal = 25;
    pass.secondHd = 2;
    pass.second = 10;
    pass.cnw = cnw;
    pass.wpa = wpa;
    pass.puhd = puhd;
    // At a main-resin amount of 0: the second resin at its base 10, the
    // special solvent cnw + wpa.
    std::vector<double> tmp;
    const line21::VariantAmounts v = line21::variantAt(pass, temp99, 0, tmp);
    QCOMPARE(v.solvent, cnw + wpa);
    QTEST(v.total, "total");
    QTEST(v.ratio, "ratio");
    QTEST(v.trimmed, "trimmed");
    QTEST(tmp[2], "held");

    // The report prints that ratio and that trim in both variants' groups.
    const line21::Report rep = line21::buildReport(pass, {}, temp99, 0, 0, {}, false);
    QFETCH(double, ratio);
    QFETCH(double, trimmed);
    const QString line = line21::ratioLabel(false) + QString::number(ratio) + QStringLiteral(":1");
    for (int n : {4, 5}) {
        bool solventListed = false;
        for (const PrintRow &r : rep.rows) {
            if (r.n != n)
                continue;
            QVERIFY2(r.rtitle.endsWith(line), qPrintable(r.rtitle));
            QCOMPARE(r.p, ratio);
            if (r.code == QLatin1String("W1")) {
                solventListed = true;
                QCOMPARE(r.data, trimmed);
            }
        }
        QVERIFY(solventListed);
    }
    QCOMPARE(rep.ppp2, ratio);
    QCOMPARE(rep.ppp3, ratio);
    QTEST(rep.tmpoutput[2], "held");
}

// A series ratio of 6: the special solvent grows with the main resin
// (w_ab = x beside a second resin of x / 2), so the limit and the desired
// variants mix at different whole ratios.
void TestConcentration21::limitAndDesiredRatios() {
    Fixture fx(true, 6);
    fx.adjust();
    QCOMPARE(fx.session.run.pub.sr, 10.0);
    const Line21Concentration m = fx.open();
    QCOMPARE(m.pass().wpa, 20.0);
    // Limit x 10: B 15, Wt 40 of a paint of 95, 6 x 40 / 95 = 2.53: ratio 4,
    // W2 = 4 x 95 / 6 - 55. Desired x 50: B 35, Wt 80 of 155, 3.10: ratio 3,
    // W2 = 3 x 155 / 6 - 75.
    m.report(fx.session, Additive::Colour, 50, 0);
    const Session &s = fx.session;
    QCOMPARE(s.run.ppp2, 4.0);
    QCOMPARE(s.run.ppp3, 3.0);
    QCOMPARE(quantityOf(s, 4, "R2"), 15.0);
    QCOMPARE(quantityOf(s, 4, "W1"), 8.3333);
    QCOMPARE(quantityOf(s, 5, "R2"), 35.0);
    QCOMPARE(quantityOf(s, 5, "W1"), 2.5);
    for (const PrintRow *r : group(s, 4))
        QVERIFY2(r->rtitle.endsWith("=4:1") && r->p == 4, qPrintable(r->rtitle));
    for (const PrintRow *r : group(s, 5))
        QVERIFY2(r->rtitle.endsWith("=3:1") && r->p == 3, qPrintable(r->rtitle));
}

QTEST_MAIN(TestConcentration21)
#include "test_concentration21.moc"

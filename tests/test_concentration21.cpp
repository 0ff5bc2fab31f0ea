#include "calc/Coefficients.h"
#include "calc/Line21.h"
#include "concentration/Line21Concentration.h"
#include "concentration/Line21Report.h"
#include "formula/AdjustmentRun.h"
#include "frame/Numeric.h"
#include "frame/Session.h"
#include "frame/Translation.h"

#include <QtTest>

using namespace concentration;

namespace {

FormulaRow ingredient(const char *code, const QString &category, double typed) {
    FormulaRow r;
    r.code = QString::fromLatin1(code);
    r.name = r.code + QStringLiteral(" name");
    r.category = category;
    r.data = typed;
    r.price = 2;
    return r;
}

// A line-21 formula adjusted by the real line-21 program, with numbers that
// come out whole: the main resin (total 50) is delivered through the second
// resin (total 25, hd 2) at half its amount, the paste's own ratio 2 against
// the series' 4 calls for extra special solvent, and the special solvent is
// trimmed to a whole-number mixing ratio.
//
// Solid: nar 15 (limit 10), nbs 10, nw 10, wpa 10; second resin 17.5,
// special solvent 27.5 cut to 6.25 at ratio 3 (paint 85, curing agent
// 21.25). Resin-solids sums 28 (adjusted) and 25 (limit); colour 7.
//
// Metallic adds aluminium and pearl: nka 35 (limit 10), nkb 10, nw -10 (the
// pastes' special solvent makes up for it), second resin 27.5, special solvent
// 17.5 at ratio 4; sums 40 and 25; colour 10.
struct Fixture {
    Session session;
    bool solid;

    explicit Fixture(bool isSolid, double hPuhd = 4, double mainTotal = 50) : solid(isSolid) {
        SeriesRow s;
        s.sno = QStringLiteral("S1");
        s.sname = QStringLiteral("Series one");
        s.hPuhd = hPuhd;
        s.hdresc = 0.4;
        s.hCode = QStringLiteral("H1");
        s.er = 1;
        s.hHdnco = 42;
        session.tempSecondary = {s};
        session.currentSeries = 0;
        session.language = 0;

        auto &t = session.temp99;
        FormulaRow a = ingredient("R1", solid ? "AR" : "KA", 0);
        a.total = mainTotal;
        a.resc = 0.5;
        t.push_back(a);
        FormulaRow b = ingredient("R2", solid ? "BS" : "KB", 10);
        b.total = 25;
        b.hd = 2;
        b.resc = 0.4;
        t.push_back(b);
        t.push_back(ingredient("W1", "W", 0));
        FormulaRow pg = ingredient("PG-1", "PIGMENT", 20);
        pg.re = 0.5;
        pg.resc = 0.2;
        pg.c = solid ? 0.1 : 0.25;
        t.push_back(pg);
        FormulaRow ma = ingredient("MA-1", "MATTING AGENT", 5);
        ma.ma = 1;
        t.push_back(ma);
        FormulaRow fl = ingredient("FL-1", "FILLER", 5);
        fl.F = 1;
        t.push_back(fl);
        if (!solid) {
            FormulaRow al = ingredient("AL-1", "ALUMINUM PASTE", 10);
            al.alsp = 0.6;
            t.push_back(al);
            FormulaRow pr = ingredient("PR-1", "PEARL", 10);
            pr.prsp = 0.9;
            t.push_back(pr);
        }
        FormulaRow pa = ingredient("P1", solid ? "PABC" : "PAAP", 10);
        pa.csp = 0.5;
        pa.paResc = 0.4;
        pa.pahd = 2;
        pa.sisp = 0.4;
        pa.prsp = 0.2;
        t.push_back(pa);
        // Left out of every group: nothing typed, nothing adjusted.
        t.push_back(ingredient("PG-2", "PIGMENT", 0));
    }

    Coefficients coefficients() const {
        const int sm = solid ? 1 : 2;
        Coefficients k = Coefficients::zeros(calc::line21::requiredColumns(sm));
        const auto set = [&](const char *name, double v) {
            k.set((solid ? QString() : QStringLiteral("k")) + QString::fromLatin1(name), v);
        };
        set("w1", 3);
        set("n1", 1);
        set(solid ? "a62" : "62", 1);
        set(solid ? "a42" : "42", 1);
        set(solid ? "a32" : "32", 0.5);
        set(solid ? "a12" : "12", 0.5);
        set(solid ? "a7" : "7", 2);
        k.set(solid ? QStringLiteral("sma5") : QStringLiteral("ma5"), 2);
        k.set(solid ? QStringLiteral("sf5") : QStringLiteral("f5"), 1);
        return k;
    }

    void adjust(int autoOption = 1, int unit = 1, double unitvalue = 0) {
        const Coefficients k = coefficients();
        const int sm = solid ? 1 : 2;
        const calc::line21::SeriesValues series{session.series()->hPuhd, session.series()->hdresc};
        formula::RunInput in;
        in.mno = QStringLiteral("21");
        in.sno = QStringLiteral("S1");
        in.sm = sm;
        in.autoOption = autoOption;
        in.unit = unit;
        in.unitvalue = unitvalue;
        const auto programs = [k, sm, series](const QString &, int) -> Program {
            return [k, sm, series](Session &s, const BatchOptions &batch) {
                return calc::line21::adjust(sm, s.temp99, k, batch, series, s.run,
                                            QStringLiteral("S1"));
            };
        };
        const ProgramOutcome out = formula::adjustCompute(session, in, programs);
        QVERIFY2(out.ok, qPrintable(out.message));
    }

    Line21Concentration open() {
        Line21Concentration m;
        m.open(session, QStringLiteral("21"), QStringLiteral("S1"), solid ? 1 : 2);
        return m;
    }
};

std::vector<const PrintRow *> group(const Session &s, int n) {
    std::vector<const PrintRow *> out;
    for (const PrintRow &r : s.print)
        if (r.n == n)
            out.push_back(&r);
    return out;
}

double quantityOf(const Session &s, int n, const char *code) {
    for (const PrintRow *r : group(s, n))
        if (r->code == QLatin1String(code))
            return r->data;
    return -1;
}

} // namespace

class TestConcentration21 : public QObject {
    Q_OBJECT
private slots:
    void init() { translation::apply(false); }
    void cleanup() { translation::apply(false); }
    void opening_data();
    void opening();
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
    QTest::newRow("series ratio 0") << 0.0 << 50.0 << 0.5 << 0.4;
    QTest::newRow("main-resin total 0") << 4.0 << 0.0 << 0.5 << 0.4;
    QTest::newRow("no solids of the main resin") << 4.0 << 50.0 << 0.0 << 0.0;
}

void TestConcentration21::undefinedDivisions() {
    QFETCH(double, hPuhd);
    QFETCH(double, mainTotal);
    QFETCH(double, mainResc);
    QFETCH(double, hdresc);
    Fixture fx(true, hPuhd, mainTotal);
    fx.session.temp99[0].resc = mainResc;
    fx.session.tempSecondary[0].hdresc = hdresc;
    fx.adjust();
    const Line21Concentration m = fx.open();
    for (Additive a : panelsOf(true)) {
        const PanelValues v = m.panel(a);
        for (double x : {v.a11, v.a12, v.a21, v.a22})
            QVERIFY(std::isfinite(x));
        QVERIFY(!m.desired(a, 0.1, v));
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

QTEST_MAIN(TestConcentration21)
#include "test_concentration21.moc"

#include "concentration/ConcentrationReport.h"
#include "concentration/LineConcentration.h"
#include "concentration/Passes.h"
#include "frame/Numeric.h"
#include "frame/Session.h"
#include "frame/Translation.h"

#include <QtTest>

using namespace concentration;

namespace {

FormulaRow ingredient(const char *code, const char *category, double output) {
    FormulaRow r;
    r.code = QString::fromLatin1(code);
    r.name = r.code + QStringLiteral(" name");
    r.category = QString::fromLatin1(category);
    r.output = output;
    return r;
}

// An adjusted formula with nice numbers. Solid: main resin 40, second 10,
// special solvent -3, pigment 10 (c 0.8, resc 0.2), matting agent 5, filler 5,
// a paste 10 (csp 0.5, pa_resc 0.4), limit 30. Metallic uses the K roles and
// adds aluminium and pearl. The third resin (5, resc 0.6) only when asked.
struct Fixture {
    std::vector<FormulaRow> temp99;
    std::vector<PrintRow> print;
    RunValues run;
    double hdresc = 0.5, hPuhd = 4, ephd = 4;

    explicit Fixture(bool solid, bool third = false) {
        auto add = [&](FormulaRow r) { temp99.push_back(r); };
        FormulaRow a = ingredient("R1", solid ? "AR" : "KA", 40);
        a.resc = 0.5;
        a.hd = 4;
        add(a);
        FormulaRow b = ingredient("R2", solid ? "BS" : "KB", 10);
        b.resc = 0.5;
        add(b);
        if (third) {
            FormulaRow c = ingredient("R3", solid ? "CT" : "KC", 5);
            c.resc = 0.6;
            add(c);
        }
        add(ingredient("W1", "W", 0));
        FormulaRow pg = ingredient("PG-1", "PIGMENT", 10);
        pg.c = 0.8;
        pg.resc = 0.2;
        add(pg);
        FormulaRow ma = ingredient("MA-1", "MATTING AGENT", 5);
        ma.ma = 1;
        add(ma);
        FormulaRow fl = ingredient("FL-1", "FILLER", 5);
        fl.F = 1;
        add(fl);
        if (!solid) {
            FormulaRow al = ingredient("AL-1", "ALUMINUM PASTE", 10);
            al.alsp = 0.6;
            add(al);
            FormulaRow pr = ingredient("PR-1", "PEARL", 10);
            pr.prsp = 0.9;
            add(pr);
        }
        FormulaRow pa = ingredient("P1", solid ? "PABC" : "PAAP", 10);
        pa.csp = 0.5;
        pa.paResc = 0.4;
        if (!solid) {
            pa.sisp = 0.4;
            pa.prsp = 0.2;
        }
        add(pa);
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
        run.total = 100;
    }

    FirstPass pass(Variant v, SeriesRatio ratio, bool solid,
                   std::vector<ConcentrationRow> *keep = nullptr) const {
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

std::vector<std::optional<double>> ks(std::initializer_list<double> v) {
    std::vector<std::optional<double>> out;
    for (double d : v)
        out.emplace_back(d);
    return out;
}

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
    QTest::addColumn<QList<double>>("k");
    QTest::addColumn<double>("ccc2");
    QTest::addColumn<double>("ddd2");
    QTest::addColumn<double>("colour11");
    QTest::addColumn<double>("colour12");
    QTest::addColumn<double>("matting11");
    QTest::addColumn<double>("amount");
    QTest::newRow("line 04, PU ratio")
        << int(Variant::CuringAgent) << int(SeriesRatio::Pu) << false << QList<double>{1.6, 1, 0.2}
        << 41.0 << 34.75 << 0.3171 << 0.3741 << 0.1220 << 57.6;
    QTest::newRow("line 05, resin solids only")
        << int(Variant::ResinOnly) << int(SeriesRatio::Pu) << false << QList<double>{2, 1} << 31.0
        << 26.0 << 0.4194 << 0.5 << 0.1613 << 82.0;
    QTest::newRow("line 07, third resin and the main resin's hd")
        << int(Variant::ThirdResin) << int(SeriesRatio::Pu) << true
        << QList<double>{1.6, 1, 1.16, 0.2, 0.4} << 45.875 << 39.625 << 0.2834 << 0.3281 << 0.109
        << 49.8;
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
    QVERIFY(fp.ccc2 && fp.ddd2);
    QTEST(*fp.ccc2, "ccc2");
    QTEST(*fp.ddd2, "ddd2");
    const PanelValues colour = panelValues(fp, Additive::Colour);
    QTEST(colour.a11, "colour11");
    QTEST(colour.a12, "colour12");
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
    QCOMPARE(fp.third, 5.0);
    QCOMPARE(fp.thirdResc, 0.6);
    QCOMPARE(fp.sums.y, 2.0); // the third resin adds to no sum
    QCOMPARE(fp.sums.p, 20.0);
    // The pastes' curing agent follows h_puhd only.
    fx.hPuhd = 4;
    const FirstPass puMoved = fx.pass(Variant::ThirdResin, SeriesRatio::Pu, true);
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
    QCOMPARE(*none.ccc2, 45.875 - 3 - 5 / 4.0 * 0.5);
    // Line 07 with no curing-agent ratio for the main resin cannot solve.
    Fixture noHd(true, true);
    noHd.temp99[0].hd = 0;
    const FirstPass z = noHd.pass(Variant::ThirdResin, SeriesRatio::Pu, true);
    QVERIFY(!desiredAmount(z, k, Additive::Colour, 0.25, panelValues(z, Additive::Colour)));
}

void TestConcentrationCalc::metallicAluminiumPlusPearl() {
    Fixture fx(false);
    const FirstPass fp = fx.pass(Variant::CuringAgent, SeriesRatio::Ep, false);
    QCOMPARE(fp.sums.al, 6.0);
    QCOMPARE(fp.sums.pr, 9.0);
    QCOMPARE(fp.sums.paSisp, 4.0);
    QCOMPARE(fp.sums.paPrsp, 2.0);
    QCOMPARE(additiveContent(fp.sums, Additive::AluminiumPearl), 21.0);
    // Solve back: the unrounded original concentration gives the adjusted
    // main resin, the limit concentration the limit amount.
    const double q = 0.5 / 4;
    const std::vector<double> k{1 / (0.5 + q), 1, q / (0.5 + q)};
    for (Additive a : panelsOf(false)) {
        const double x = additiveContent(fp.sums, a);
        QVERIFY(x > 0);
        QVERIFY(qAbs(*amountFor(fp, k, a, x / *fp.ccc2) - 40) < 1e-3);
        QVERIFY(qAbs(*amountFor(fp, k, a, x / *fp.ddd2) - 30) < 1e-3);
    }
}

void TestConcentrationCalc::zeroDivisors_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("variant");
    QTest::newRow("no curing-agent ratio") << "ratio" << int(Variant::CuringAgent);
    QTest::newRow("no main resin") << "nomain" << int(Variant::CuringAgent);
    QTest::newRow("no resin solids (line 05)") << "binder" << int(Variant::ResinOnly);
    QTest::newRow("custom batch over a total of 0") << "total" << int(Variant::CuringAgent);
    QTest::newRow("coefficient missing") << "coefficient" << int(Variant::CuringAgent);
}

void TestConcentrationCalc::zeroDivisors() {
    QFETCH(QString, fault);
    QFETCH(int, variant);
    Fixture fx(true);
    std::vector<std::optional<double>> k =
        variant == int(Variant::ResinOnly) ? ks({2, 1}) : ks({1.6, 1, 0.2});
    if (fault == "ratio")
        fx.hPuhd = 0;
    if (fault == "nomain") {
        fx.temp99.erase(fx.temp99.begin());
        fx.print.erase(fx.print.begin());
        fx.run.pub.nar = 0;
    }
    if (fault == "binder") {
        for (FormulaRow &r : fx.temp99)
            r.resc = r.paResc = 0;
    }
    if (fault == "total") {
        fx.run.autoOption = 2;
        fx.run.unitvalue = 50;
        fx.run.total = 0;
    }
    if (fault == "coefficient")
        k[1].reset();
    const FirstPass fp = fx.pass(Variant(variant), SeriesRatio::Pu, true);
    for (Additive a : panelsOf(true)) {
        const PanelValues v = panelValues(fp, a);
        for (double box : {v.a11, v.a12, v.a21, v.a22})
            QVERIFY(std::isfinite(box));
        QVERIFY(!desiredAmount(fp, k, a, 0.1, v));
    }
}

// A failed coefficient statement: the concentrations still show, no amount
// is computed for a desired value.
void TestConcentrationCalc::withoutCoefficients() {
    Fixture fx(true);
    Session session; // never connected: every statement fails
    session.temp99 = fx.temp99;
    session.print = fx.print;
    session.run = fx.run;
    session.tempSecondary.push_back(SeriesRow());
    session.tempSecondary[0].hdresc = 0.5;
    session.tempSecondary[0].hPuhd = 4;
    session.currentSeries = 0;
    LineConcentration model(*lineConfig("04"));
    model.open(session, "04", "04A1", 1);
    QVERIFY(model.coefficients().isEmpty());
    QCOMPARE(model.tempData().size(), fx.temp99.size());
    const PanelValues v = model.panel(Additive::Colour);
    QCOMPARE(v.a11, 0.3171);
    QVERIFY(!model.desired(Additive::Colour, 0.25, v));
}

void TestConcentrationCalc::reportRows() {
    Fixture fx(true);
    fx.temp99[0].output = 0; // the main resin left out of the adjusted formula
    fx.temp99[0].price = 4;
    fx.temp99[3].ndata = 8; // typed pigment
    fx.temp99[3].price = 1.2345;
    fx.run.autoOption = 2;
    fx.run.unit = 4; // lb
    fx.run.unitvalue = 100;
    const std::vector<ConcentrationRow> data = fillTempData(fx.temp99, fx.run);
    const ReportTitles titles{"one", "two", "three", "four"};
    const Report rep = buildReport(data, 1, 55.5, 30, titles);
    QCOMPARE(rep.values.wei, QStringLiteral("100.0000 lb"));
    QCOMPARE(rep.values.www, QStringLiteral("lb"));
    QCOMPARE(rep.values.tranval, 0.4535929094);
    QCOMPARE(rep.values.publicsm, QStringLiteral("Solid"));
    QCOMPARE(rep.values.total, 8.0);
    QStringList seen;
    for (const PrintRow &r : rep.rows)
        seen << QStringLiteral("%1 %2 %3").arg(r.n).arg(r.code).arg(r.data);
    QCOMPARE(seen,
             QStringList({"1 PG-1 8", "2 R2 10", "2 PG-1 10", "2 MA-1 5", "2 FL-1 5", "2 P1 10",
                          "3 R1 30", "3 R2 10", "3 PG-1 10", "3 MA-1 5", "3 FL-1 5", "3 P1 10",
                          "4 R1 55.5", "4 R2 10", "4 PG-1 10", "4 MA-1 5", "4 FL-1 5", "4 P1 10"}));
    for (const PrintRow &r : rep.rows) {
        QCOMPARE(r.rtitle, QStringList({"one", "two", "three", "four"}).at(r.n - 1));
        QVERIFY(r.rem.isEmpty());
        if (r.code == "PG-1" && r.n == 2) {
            // 1.2345/kg in lb: the price is rounded before the amount.
            QCOMPARE(r.price, 0.56);
            QCOMPARE(r.amount, 5.6);
        }
        if (r.code == "R1")
            QCOMPARE(r.amount, num::r4(num::r4(4 * 0.4535929094) * r.data));
    }

    Session session;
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
                r.kind = RowKind::Material;
            }
        }
        const FirstPass a = plain.pass(Variant::CuringAgent, SeriesRatio::Pu, solid);
        const FirstPass b = white.pass(Variant::CuringAgent, SeriesRatio::Pu, solid);
        QVERIFY(a.sums.c > 0);
        QCOMPARE(b.sums.c, a.sums.c);
        QCOMPARE(b.sums.y, a.sums.y);
        QCOMPARE(b.nw, a.nw);
        QCOMPARE(panelValues(b, Additive::Colour).a11, panelValues(a, Additive::Colour).a11);
    }
}

QTEST_MAIN(TestConcentrationCalc)
#include "test_concentration_calc.moc"

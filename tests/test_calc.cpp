#include "Rows.h"
#include "calc/BalanceFamily.h"
#include "calc/Coefficients.h"
#include "calc/Line05.h"
#include "calc/Line21.h"
#include "calc/ProgramSteps.h"
#include "calc/ServerLines.h"
#include "data/ResultSet.h"
#include "frame/Translation.h"

#include <QtTest>

#include <cmath>

// The calculation programs as pure functions over small working formulas and
// coefficient rows of the tests' own.

namespace {

const QString blanks10 = QString(10, QLatin1Char(' '));

bool isSolid(const QString &program) {
    return program.endsWith(QLatin1String("_s"));
}

// Main, second and third resin role of a program's finish.
QString role(const QString &program, int n) {
    static const QStringList solid = {"AR", "BS", "CT"}, metallic = {"KA", "KB", "KC"};
    return (isSolid(program) ? solid : metallic).at(n);
}

QStringList required(const QString &program) {
    if (const calc::FamilyMember *m = calc::familyMember(program))
        return calc::requiredColumns(*m);
    const int sm = isSolid(program) ? 1 : 2;
    if (program.startsWith(QLatin1String("c05")))
        return calc::line05::requiredColumns(sm);
    return calc::line21::requiredColumns(sm);
}

// Every coefficient the program reads, at 0.
Coefficients zeros(const QString &program) {
    return Coefficients::zeros(required(program));
}

// The coefficient of a limit family ("ma", "f", "al", "pr", "alpr") in one role:
// 'a' the weight of the additive sum, 'y' the weight of y (and of the BC bucket).
QString limitCoefficient(const QString &program, const QString &family, char roleOf) {
    const bool line05 = program.startsWith(QLatin1String("c05"));
    QString prefix;
    if (isSolid(program)) {
        prefix =
            family == QLatin1String("ma") ? (line05 ? "sbma" : "sma") : (line05 ? "sbf" : "sf");
    } else {
        static const QHash<QString, QString> families = {
            {"al", "s"}, {"pr", "p"}, {"alpr", "m"}, {"ma", "ma"}, {"f", "f"}};
        prefix = (line05 ? "b" : "") + families.value(family);
    }
    const int n = roleOf == 'a' ? (line05 ? 1 : 5) : (line05 ? 2 : 6);
    return prefix + QString::number(n);
}

ProgramOutcome run(const QString &program, std::vector<FormulaRow> &rows, const Coefficients &k,
                   RunValues &values, const BatchOptions &batch = {},
                   calc::line21::SeriesValues series = {4, 0}) {
    const int sm = isSolid(program) ? 1 : 2;
    if (const calc::FamilyMember *m = calc::familyMember(program))
        return calc::adjustFamily(*m, rows, k, batch, values, QStringLiteral("S1"));
    if (program.startsWith(QLatin1String("c05")))
        return calc::line05::adjust(sm, rows, k, batch, values, QStringLiteral("S1"));
    return calc::line21::adjust(sm, rows, k, batch, series, values, QStringLiteral("S1"));
}

double mainResult(const QString &program, const RunValues &v) {
    return isSolid(program) ? v.results.nar : v.results.nka;
}
double limitResult(const QString &program, const RunValues &v) {
    return isSolid(program) ? v.results.sr : v.results.r;
}

RunValues freshRun() {
    RunValues v;
    v.rname = blanks10;
    return v;
}

const QStringList familyPrograms = {"c04_s", "c06_s", "c07_s", "c08_s", "c09_s", "c10_s",
                                    "c04_m", "c06_m", "c07_m", "c08_m", "c09_m", "c10_m"};
const QStringList allPrograms = familyPrograms + QStringList{"c05_s", "c05_m", "c21_s", "c21_m"};

} // namespace

class TestCalc : public QObject {
    Q_OBJECT
private slots:
    void mainResinAgainstLimit_data();
    void mainResinAgainstLimit();
    void deficit_data();
    void deficit();
    void pasteBuckets_data();
    void pasteBuckets();
    void aluminiumAndPearlCandidates_data();
    void aluminiumAndPearlCandidates();
    void ownFillerLimitOfLine09();
    void line05_data();
    void line05();
    void line21SpecialSolventCases_data();
    void line21SpecialSolventCases();
    void line21Pastes_data();
    void line21Pastes();
    void line21MixingRatio_data();
    void line21MixingRatio();
    void line21CustomBatch();
    void line21NothingInfinite_data();
    void line21NothingInfinite();
    void serverLinesReadC2_data();
    void serverLinesReadC2();
    void customBatch_data();
    void customBatch();
    void customBatchThatCannotBeScaled_data();
    void customBatchThatCannotBeScaled();
    void roundingTies();
    void mainResinName_data();
    void mainResinName();
    void noPositiveQuantity_data();
    void noPositiveQuantity();
    void coefficientsMissing_data();
    void coefficientsMissing();
    void coefficientsReadByName();
    void chineseMessages();
    void rawMaterialWhateverItsCategory_data();
    void rawMaterialWhateverItsCategory();
};

// Main resin `car` typed, one matting agent whose content sets the matting
// limit and whose resin value (with the weight of y) pulls both limits down.
void TestCalc::mainResinAgainstLimit_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<double>("typedMain");
    QTest::addColumn<double>("mattingContent");
    QTest::addColumn<double>("resinValue");
    QTest::addColumn<double>("expectedLimit");
    QTest::addColumn<double>("expectedMain");
    QTest::addColumn<QString>("mark");
    struct Case {
        const char *name;
        double main, content, resin, limit, amount;
        const char *mark;
    };
    const Case cases[] = {
        {"car -2.5 sr 1.2", -2.5, 1.2, 0, 1.2, 1.2, "*"},
        {"car -2.5 sr -0.3", -2.5, 0, 1, -0.3, 0, "*"},
        {"car 4 sr 4", 4, 4, 0, 4, 4, " "},
        {"car 0 sr 0", 0, 0, 0, 0, 0, " "},
        {"car 3 sr 5", 3, 5, 0, 5, 5, "*"},
        {"car 5 sr 3", 5, 3, 0, 3, 5, " "},
    };
    for (const QString &program : familyPrograms + QStringList{"c05_s", "c05_m"}) {
        for (const Case &c : cases) {
            // Metallic limits below 0 show only where no aluminium/pearl
            // candidate was set to 0, which needs those pigments: skip.
            if (!isSolid(program) && c.limit < 0)
                continue;
            QTest::addRow("%s %s", qPrintable(program), c.name)
                << program << c.main << c.content << c.resin << c.limit << c.amount
                << QString::fromLatin1(c.mark);
        }
    }
}

void TestCalc::mainResinAgainstLimit() {
    QFETCH(QString, program);
    QFETCH(double, typedMain);
    QFETCH(double, mattingContent);
    QFETCH(double, resinValue);
    QFETCH(double, expectedLimit);
    QFETCH(double, expectedMain);
    QFETCH(QString, mark);
    // re 1 makes z = p, so the special solvent balances to 0 and car = the typed main resin.
    std::vector<FormulaRow> rows = {
        formulaRow({.code = "R1", .data = typedMain, .category = role(program, 0)}),
        formulaRow({.code = "R2", .category = role(program, 1)}),
        formulaRow({.code = "M1",
                    .data = 1,
                    .category = "MATTING AGENT",
                    .ma = mattingContent,
                    .re = 1,
                    .resc = resinValue})};
    Coefficients k = zeros(program);
    k.set(limitCoefficient(program, "ma", 'a'), 1);
    k.set(limitCoefficient(program, "ma", 'y'), 0.3);
    k.set(limitCoefficient(program, "f", 'y'), 0.3);
    RunValues v = freshRun();
    const ProgramOutcome outcome = run(program, rows, k, v);
    QVERIFY2(outcome.ok, qPrintable(outcome.message));
    QCOMPARE(limitResult(program, v), expectedLimit);
    QCOMPARE(mainResult(program, v), expectedMain);
    QCOMPARE(v.results.nw, 0.0);
    QCOMPARE(rows[0].output, expectedMain);
    QCOMPARE(rows[1].output, 0.0); // the second resin row, untyped, gets nbs
    QCOMPARE(rows[2].output, 1.0);
    for (const FormulaRow &r : rows)
        QCOMPARE(r.rem, mark);
    QCOMPARE(v.total, std::max(typedMain, 0.0) + 1);
}

// A special-solvent deficit: pigment 10 with re 0.1 gives z 1, p 10, and with
// w1 2 nw = 2 - 9 = -7. The standard model makes it up with second resin
// (z n1 + 7 d1), the third-resin model with third resin (7 cd1).
void TestCalc::deficit_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<double>("second");
    QTest::addColumn<double>("third");
    QTest::addColumn<double>("balancing");
    QTest::addColumn<double>("limit");
    // car = 20 + (0 - nbs) + (0 - nct) + (2 - 0), every weight 1.
    QTest::newRow("c04_s") << "c04_s" << 6.5 << 0.0 << 15.5 << -1.75;
    QTest::newRow("c08_s") << "c08_s" << 6.5 << 0.0 << 15.5 << -1.75;
    QTest::newRow("c06_s") << "c06_s" << 3.0 << 2.8 << 16.2 << -1.4;
    QTest::newRow("c04_m") << "c04_m" << 6.5 << 0.0 << 15.5 << 0.0;
    QTest::newRow("c07_m") << "c07_m" << 3.0 << 2.8 << 16.2 << 0.0;
}

void TestCalc::deficit() {
    QFETCH(QString, program);
    QFETCH(double, second);
    QFETCH(double, third);
    QFETCH(double, balancing);
    QFETCH(double, limit);
    const calc::FamilyMember &m = *calc::familyMember(program);
    std::vector<FormulaRow> rows = {
        formulaRow({.code = "R1", .data = 20, .category = role(program, 0)}),
        formulaRow({.code = "R2", .category = role(program, 1)}),
        formulaRow({.code = "R3", .category = role(program, 2)}),
        formulaRow({.code = "W1", .data = 2, .category = "W"}),
        formulaRow({.code = "P1", .data = 10, .category = "PIGMENT", .re = 0.1})};
    Coefficients k = zeros(program);
    k.set(m.w1, 2);
    k.set(m.n1, 3);
    k.set(m.a12, 1);
    k.set(m.a32, 1);
    if (m.model == calc::Model::Standard) {
        k.set(m.d1, 0.5);
        // Deficit terms: -0.1 x 7 x 0.5 - 0.2 x 7 = -1.75 (matting), -7 (filler).
        k.set(limitCoefficient(program, "ma", 'a').chopped(1) + "14", 0.1);
        k.set(limitCoefficient(program, "ma", 'a').chopped(1) + "15", 0.2);
        k.set(limitCoefficient(program, "f", 'a').chopped(1) + "15", 1);
    } else {
        k.set(m.cd1, 0.4);
        k.set(m.a42, 1);
        // Third-resin terms: -0.5 x 2.8 = -1.4 (matting), -2.8 (filler).
        k.set(limitCoefficient(program, "ma", 'a').chopped(1) + "9", 0.5);
        k.set(limitCoefficient(program, "f", 'a').chopped(1) + "9", 1);
    }
    RunValues v = freshRun();
    QVERIFY(run(program, rows, k, v).ok);
    const FormulaResults &r = v.results;
    QCOMPARE(r.nw, -7.0);
    QCOMPARE(r.*m.secondResult, second);
    QCOMPARE(r.*m.thirdResult, third);
    QCOMPARE(r.*m.limitResult, limit);
    QCOMPARE(r.*m.mainResult, balancing);
    QCOMPARE(rows[0].output, balancing);
    QCOMPARE(rows[1].output, second);
    // In the standard model the untyped third-resin row is a raw material: its own 0.
    QCOMPARE(rows[2].output, third);
    QCOMPARE(rows[3].output, 0.0); // the special solvent in deficit
    QCOMPARE(rows[4].output, 10.0);
    QCOMPARE(rows[0].rem, QStringLiteral(" "));
}

// One paste of each paint category, alone: its bucket weight (negative here,
// so the limit comes out positive) shows which bucket it joined.
void TestCalc::pasteBuckets_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("category");
    QTest::addColumn<double>("limit");
    // Weights: BC 1 (shared with y), A 2, AP 3, E 4, B/C 5; bucket sum 1 x (0.5 + X4 0.5).
    const QList<QPair<QString, QList<double>>> programs = {
        // BC, A, AP, E, B, C, other
        {"c04_s", {1, 2, 3, 4, 5, 0, 0}},
        {"c09_s", {1, 2, 3, 4, 5, 0, 0}},
        {"c06_s", {1, 2, 3, 4, 0, 5, 0}},
        {"c04_m", {1, 2, 3, 4, 5, 0, 0}},
        {"c10_m", {1, 2, 3, 4, 0, 5, 0}},
        // Line 05: four buckets, no X4 added (bucket sum 0.5).
        {"c05_s", {0.5, 1, 1.5, 2, 0, 0, 0}},
        {"c05_m", {0.5, 1, 1.5, 2, 0, 0, 0}}};
    const QStringList categories = {"PABC", "PAA ", "PAAP", "PAE ", "PAB ", "PAC ", "PAX "};
    for (const auto &[program, limits] : programs) {
        for (int i = 0; i < categories.size(); ++i)
            QTest::addRow("%s %s", qPrintable(program), qPrintable(categories[i].trimmed()))
                << program << categories[i] << limits[i];
    }
}

void TestCalc::pasteBuckets() {
    QFETCH(QString, program);
    QFETCH(QString, category);
    QFETCH(double, limit);
    std::vector<FormulaRow> rows = {
        formulaRow({.code = "R1", .category = role(program, 0)}),
        formulaRow({.code = "P1", .data = 1, .category = category, .paResc = 0.5})};
    Coefficients k = zeros(program);
    const QString base = limitCoefficient(program, "ma", 'a').chopped(1);
    if (program.startsWith(QLatin1String("c05"))) {
        k.set(base + "2", -1);
        k.set(base + "4", -2);
        k.set(base + "5", -3);
        k.set(base + "6", -4);
    } else {
        k.set(base + "4", 0.5);
        k.set(base + "6", -1);
        k.set(base + "10", -2);
        k.set(base + "11", -3);
        k.set(base + "12", -4);
        k.set(base + "13", -5);
    }
    RunValues v = freshRun();
    QVERIFY(run(program, rows, k, v).ok);
    QCOMPARE(limitResult(program, v), limit);
    // No main resin typed: it is raised to the limit, marked when the limit is above 0.
    QCOMPARE(rows[0].output, limit);
    QCOMPARE(rows[0].rem, limit > 0 ? QStringLiteral("*") : QStringLiteral(" "));
    QCOMPARE(rows[1].output, 1.0);
}

// Aluminium weight 1, pearl 1, aluminium and pearl 3; y weighs 1 in every
// family. A candidate without its pigment is 0, whatever its terms.
void TestCalc::aluminiumAndPearlCandidates_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<double>("limit");
    const QList<QPair<QString, double>> fixtures = {
        {"neither", 0},             // every candidate would be -2
        {"aluminium raw", 4},       // ral 4; rm would be 12
        {"aluminium paste", 4},     // al 0 but pa_sisp 4: ral counts
        {"pearl paste", 2},         // rpr 2; rm would be 6
        {"aluminium and pearl", 18} // rm 3 x 6
    };
    for (const QString &program : QStringList{"c04_m", "c06_m", "c09_m", "c05_m", "c21_m"}) {
        for (const auto &[fixture, limit] : fixtures)
            QTest::addRow("%s %s", qPrintable(program), qPrintable(fixture))
                << program << fixture << limit;
    }
}

void TestCalc::aluminiumAndPearlCandidates() {
    QFETCH(QString, program);
    QFETCH(QString, fixture);
    QFETCH(double, limit);
    std::vector<FormulaRow> rows = {formulaRow({.code = "K1", .category = "KA"}),
                                    formulaRow({.code = "K2", .category = "KB"})};
    if (fixture == "neither")
        rows.push_back(formulaRow({.code = "P1", .data = 1, .category = "PIGMENT", .resc = 2}));
    if (fixture == "aluminium raw" || fixture == "aluminium and pearl") {
        rows.push_back(
            formulaRow({.code = "A1", .data = 1, .category = "ALUMINUM PASTE", .alsp = 4}));
    }
    if (fixture == "aluminium paste") {
        rows.push_back(formulaRow({.code = "S1", .data = 1, .category = "PAX ", .sisp = 4}));
    }
    if (fixture == "pearl paste" || fixture == "aluminium and pearl") {
        rows.push_back(formulaRow({.code = "S2", .data = 1, .category = "PAX ", .prsp = 2}));
    }
    Coefficients k = zeros(program);
    for (const QString family : {"al", "pr", "alpr", "ma", "f"})
        k.set(limitCoefficient(program, family, 'y'), fixture == "neither" ? 1 : 0);
    k.set(limitCoefficient(program, "al", 'a'), 1);
    k.set(limitCoefficient(program, "pr", 'a'), 1);
    k.set(limitCoefficient(program, "alpr", 'a'), 3);
    RunValues v = freshRun();
    QVERIFY(run(program, rows, k, v).ok);
    QCOMPARE(v.results.r, limit);
    QCOMPARE(v.results.nka, limit);
}

// Line 09 Metallic weighs the rounded second resin (deficit included), adds
// only a positive special solvent to p, and has no deficit and no B bucket terms.
void TestCalc::ownFillerLimitOfLine09() {
    std::vector<FormulaRow> rows = {
        formulaRow({.code = "K1", .category = "KA"}),
        formulaRow({.code = "F1", .data = 10, .category = "FILLER", .F = 1}),
        formulaRow({.code = "B1", .data = 1, .category = "PAB ", .paResc = 1})};
    auto coefficients = [](const QString &program) {
        Coefficients k = zeros(program);
        k.set("kd1", 0.5);
        k.set("f5", 1);
        k.set("f7", 0.2);
        k.set("f8", 0.1);
        k.set("f13", 1);
        k.set("f14", 0.05);
        k.set("f15", 0.03);
        return k;
    };
    // z 0, p 10, nw -10, nkb 5.
    std::vector<FormulaRow> standard = rows;
    RunValues v4 = freshRun();
    QVERIFY(run("c04_m", standard, coefficients("c04_m"), v4).ok);
    QCOMPARE(v4.results.nkb, 5.0);
    QCOMPARE(v4.results.r, 8.45); // 10 - 0.1 x 0 - 0.05 x 10 x 0.5 - 0.03 x 10 - 1 x 1
    RunValues v9 = freshRun();
    QVERIFY(run("c09_m", rows, coefficients("c09_m"), v9).ok);
    QCOMPARE(v9.results.nkb, 5.0);
    QCOMPARE(v9.results.r, 8.0); // 10 - 0.2 x 5 - 0.1 x (10 + 0)
    QCOMPARE(rows[0].output, 8.0);
    QCOMPARE(rows[0].rem, QStringLiteral("*"));
}

// Line 05 has no special-solvent balance: Solid leaves the special solvent out
// of the adjusted formula, Metallic carries the typed quantity over.
void TestCalc::line05_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<double>("solventOutput");
    QTest::addColumn<double>("limit");
    // The matting limit wins: Solid sr, Metallic r (aluminium and pearl candidates 0).
    QTest::newRow("c05_s") << "c05_s" << 0.0 << 21.64;
    QTest::newRow("c05_m") << "c05_m" << 5.0 << 21.64;
}

void TestCalc::line05() {
    QFETCH(QString, program);
    QFETCH(double, solventOutput);
    QFETCH(double, limit);
    std::vector<FormulaRow> rows = {
        formulaRow({.code = "R1", .name = "R1", .data = 50, .category = role(program, 0)}),
        formulaRow({.code = "R2", .data = 10, .category = role(program, 1)}),
        formulaRow({.code = "W1", .data = 5, .category = "W"}),
        formulaRow({.code = "M1", .data = 3, .category = "MATTING AGENT", .ma = 1, .re = 0.2}),
        formulaRow({.code = "P1", .data = 20, .category = "PIGMENT", .re = 0.1, .resc = 0.2}),
        formulaRow({.code = "A1", .data = 2, .category = "PAA ", .masp = 0.1, .paResc = 0.5})};
    const bool solid = isSolid(program);
    const QString ma = solid ? "sbma" : "bma", f = solid ? "sbf" : "bf";
    Coefficients k = zeros(program);
    k.set(solid ? "bn1" : "kbn1", 3);
    k.set(solid ? "ba" : "kba", 0.9);
    const double maWeights[] = {8, 0.5, 0.2, 0.4, 0.4, 0.3},
                 fWeights[] = {3, 0.4, 0.2, 0.3, 0.3, 0.2};
    for (int n = 1; n <= 6; ++n) {
        k.set(ma + QString::number(n), maWeights[n - 1]);
        k.set(f + QString::number(n), fWeights[n - 1]);
    }
    RunValues v = freshRun();
    QVERIFY(run(program, rows, k, v).ok);
    // z = 0.6 + 2 = 2.6, y = 4, nbs = 7.8, car = 50 + 2.2 x 0.9 = 51.98;
    // srma = 8 x 3.2 - 0.5 x 4 - 0.2 x 7.8 - 0.4 x 1 = 21.64; srf = -3.46.
    QCOMPARE(mainResult(program, v), 51.98);
    QCOMPARE(solid ? v.results.nbs : v.results.nkb, 7.8);
    QCOMPARE(limitResult(program, v), limit);
    QCOMPARE(v.results.nw, 0.0);
    QCOMPARE(v.total, 90.0); // the special solvent counts in the typed total
    QCOMPARE(v.rname, QStringLiteral("R1"));
    const double expected[] = {51.98, 7.8, solventOutput, 3, 20, 2};
    for (size_t i = 0; i < rows.size(); ++i)
        QCOMPARE(rows[i].output, expected[i]);
    QCOMPARE(rows[0].rem, QStringLiteral(" "));
}

// The three special-solvent cases of line 21. Main resin row untyped (total
// 100), second resin 50 (total 100, hd = puhd, so the main resin comes back as
// second resin one to one and calls for no extra solvent), pigment 10,
// one E paste with its own ratio 2 against the series' 4 (wpa = q).
void TestCalc::line21SpecialSolventCases_data() {
    QTest::addColumn<double>("re");
    QTest::addColumn<double>("w1");
    QTest::addColumn<double>("paste");
    QTest::addColumn<double>("nw");
    QTest::addColumn<double>("wpa");
    QTest::addColumn<double>("second");  // nbs
    QTest::addColumn<double>("mainAmt"); // nar
    QTest::addColumn<double>("wtotal");
    QTest::addColumn<double>("total");
    QTest::addColumn<double>("puhdin");
    QTest::addColumn<double>("w2");
    QTest::addColumn<double>("pahd"); // the paste's own ratio (the series' is 4)
    // car = 50 + 10 x (0 - 0.5) - 0.5 nw (cases 1, 2) or + 0.5 wpa (case 3).
    QTest::newRow("case 1: nw >= 0")
        << 1.0 << 3.0 << 0.0 << 30.0 << 0.0 << 0.0 << 30.0 << 30.0 << 70.0 << 3.0 << 12.5 << 2.0;
    QTest::newRow("case 2: nw < 0, nw + wpa >= 0")
        << 0.5 << 0.2 << 10.0 << -4.0 << 10.0 << 0.0 << 47.0 << 6.0 << 73.0 << 4.0 << 6.0 << 2.0;
    QTest::newRow("case 3: nw + wpa < 0")
        << 0.5 << 0.2 << 2.0 << -4.0 << 2.0 << 3.0 << 46.0 << 0.0 << 61.0 << 4.0 << 0.0 << 2.0;
    // A paste whose own ratio is above the series' calls for less solvent:
    // the total -5 is less than one curing-agent amount (15), the ratio stays
    // 4 and the solvent that gives it, -5, becomes 0.
    QTest::newRow("case 1, negative total: w2 clamped to 0")
        << 1.0 << 0.0 << 10.0 << 0.0 << -5.0 << 0.0 << 45.0 << -5.0 << 60.0 << 4.0 << 0.0 << 8.0;
}

void TestCalc::line21SpecialSolventCases() {
    QFETCH(double, re);
    QFETCH(double, w1);
    QFETCH(double, paste);
    QFETCH(double, nw);
    QFETCH(double, wpa);
    QFETCH(double, second);
    QFETCH(double, mainAmt);
    QFETCH(double, wtotal);
    QFETCH(double, total);
    QFETCH(double, puhdin);
    QFETCH(double, w2);
    QFETCH(double, pahd);
    std::vector<FormulaRow> rows = {
        formulaRow({.code = "R1", .category = "AR"}),
        formulaRow({.code = "R2", .data = 50, .category = "BS"}),
        formulaRow({.code = "W1", .category = "W"}),
        formulaRow({.code = "P1", .data = 10, .category = "PIGMENT", .re = re}),
        formulaRow({.code = "E1", .data = paste, .category = "PAE "})};
    rows[0].name = "Main resin";
    rows[0].total = 100;
    rows[1].total = 100;
    rows[1].hd = 4;
    rows[4].pahd = pahd;
    Coefficients k = zeros("c21_s");
    k.set("w1", w1);
    k.set("a62", 1);
    k.set("a32", 0.5);
    k.set("d1", 1.5);
    RunValues v = freshRun();
    QVERIFY(run("c21_s", rows, k, v).ok);
    QCOMPARE(v.results.nw, nw);
    QCOMPARE(v.wpa, wpa);
    QCOMPARE(v.results.nbs, second);
    QCOMPARE(v.results.nar, mainAmt);
    QCOMPARE(v.results.sr, 0.0);
    QCOMPARE(v.bstotal, second + mainAmt);
    QCOMPARE(v.artotal, 100.0);
    QCOMPARE(v.bshd, 4.0);
    QCOMPARE(v.rname, QStringLiteral("Main resin"));
    QCOMPARE(v.puhd, 4.0);
    QCOMPARE(v.puhdin, puhdin);
    QCOMPARE(v.total, total);
    QCOMPARE(rows[0].output, 0.0); // never written
    QCOMPARE(rows[1].output, second + mainAmt);
    QCOMPARE(rows[2].output, wtotal);
    QCOMPARE(rows[2].output2, w2);
    QCOMPARE(rows[1].output2, second + mainAmt);
    QCOMPARE(rows[4].output2, paste);
    for (const FormulaRow &r : rows) {
        QCOMPARE(r.p2, puhdin);
        QCOMPARE(r.rem, QStringLiteral(" "));
    }
}

// A paste with its own ratio: extra special solvent, the paste resin term and
// its bucket by the whole paint code; a paste without one only adds its
// matting and filler values.
void TestCalc::line21Pastes_data() {
    QTest::addColumn<QString>("category");
    QTest::addColumn<double>("pahd");
    QTest::addColumn<double>("a7");
    QTest::addColumn<double>("wpa");
    QTest::addColumn<double>("limit");
    QTest::addColumn<double>("mainAmt");
    QTest::addColumn<QString>("mark");
    // Paste 2 with masp 1 (matting sum 2); bucket sum 2 x (0.5 + 1 / 2) = 2
    // weighted BC 1, A 2, AP 3, E 4, B 5 (negative weights: the limit rises).
    // Paste resin term 2 x (1 - a7 / 2): 1 with a7 1, below every limit.
    QTest::newRow("BC") << "PABC" << 2.0 << 1.0 << 2.0 << 4.0 << 4.0 << "*";
    QTest::newRow("A") << "PAA " << 2.0 << 1.0 << 2.0 << 6.0 << 6.0 << "*";
    QTest::newRow("AP") << "PAAP" << 2.0 << 1.0 << 2.0 << 8.0 << 8.0 << "*";
    QTest::newRow("E") << "PAE " << 2.0 << 1.0 << 2.0 << 10.0 << 10.0 << "*";
    QTest::newRow("B") << "PAB " << 2.0 << 1.0 << 2.0 << 12.0 << 12.0 << "*";
    QTest::newRow("C joins no bucket") << "PAC " << 2.0 << 1.0 << 2.0 << 2.0 << 2.0 << "*";
    QTest::newRow("paste resin term above the limit")
        << "PAC " << 2.0 << -9.0 << 2.0 << 2.0 << 11.0 << " ";
    QTest::newRow("BC without own ratio") << "PABC" << 0.0 << -9.0 << 0.0 << 2.0 << 2.0 << "*";
}

void TestCalc::line21Pastes() {
    QFETCH(QString, category);
    QFETCH(double, pahd);
    QFETCH(double, a7);
    QFETCH(double, wpa);
    QFETCH(double, limit);
    QFETCH(double, mainAmt);
    QFETCH(QString, mark);
    std::vector<FormulaRow> rows = {formulaRow({.code = "R1", .category = "ar"}),
                                    formulaRow({.code = "R2", .category = "bs"}),
                                    formulaRow({.code = "P1", .data = 2, .category = category})};
    rows[0].total = 100;
    rows[1].total = 100;
    rows[1].hd = 4;
    rows[2].pahd = pahd;
    rows[2].paResc = 0.5;
    rows[2].masp = 1;
    Coefficients k = zeros("c21_s");
    k.set("a42", 1);
    k.set("a7", a7);
    k.set("sma5", 1);
    k.set("sma6", -1);
    k.set("sma10", -2);
    k.set("sma11", -3);
    k.set("sma12", -4);
    k.set("sma13", -5);
    RunValues v = freshRun();
    QVERIFY(run("c21_s", rows, k, v, {}, {4, 1}).ok);
    QCOMPARE(v.wpa, wpa);
    QCOMPARE(v.results.sr, limit);
    QCOMPARE(v.results.nar, mainAmt);
    QCOMPARE(rows[0].rem, mark);
    // The main resin comes back one to one as second resin (lower-case roles count).
    QCOMPARE(rows[1].output, mainAmt);
    QCOMPARE(rows[1].output2, mainAmt);
}

// puhd 4: the curing agent for a formula of 100 is 25.
void TestCalc::line21MixingRatio_data() {
    QTest::addColumn<double>("puhd");
    QTest::addColumn<double>("total");
    QTest::addColumn<double>("wtotal");
    QTest::addColumn<double>("puhdin");
    QTest::newRow("30 in 100: 4 - 1") << 4.0 << 100.0 << 30.0 << 3.0;
    QTest::newRow("exactly one curing-agent amount") << 4.0 << 100.0 << 25.0 << 3.0;
    QTest::newRow("ratio 1 in decimals, 0.999... in binary") << 3.0 << 0.033 << 0.011 << 2.0;
    QTest::newRow("below one amount") << 4.0 << 100.0 << 10.0 << 4.0;
    QTest::newRow("negative, smaller than one amount") << 4.0 << 100.0 << -10.0 << 4.0;
    QTest::newRow("puhd 0") << 0.0 << 100.0 << 30.0 << 0.0;
    QTest::newRow("total 0") << 4.0 << 0.0 << 30.0 << 0.0;
    QTest::newRow("total and solvent 0") << 4.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("overflowing ratio") << 4.0 << 1e-300 << 1e300 << 0.0;
}

void TestCalc::line21MixingRatio() {
    QFETCH(double, puhd);
    QFETCH(double, total);
    QFETCH(double, wtotal);
    QFETCH(double, puhdin);
    QCOMPARE(calc::line21::mixingRatio(puhd, total, wtotal), puhdin);
}

// The worked example through the program, Custom batch 200: output2 is
// scaled, output is not.
void TestCalc::line21CustomBatch() {
    // Pigment 10 with re 1 and w1 3: nw 30; second resin 60 comes back as 60.
    std::vector<FormulaRow> rows = {
        formulaRow({.code = "R1", .category = "AR"}),
        formulaRow({.code = "R2", .data = 60, .category = "BS"}),
        formulaRow({.code = "W1", .data = 5, .category = "W"}),
        formulaRow({.code = "P1", .data = 10, .category = "PIGMENT", .re = 1})};
    rows[0].total = 100;
    rows[1].total = 100;
    rows[1].hd = 4;
    Coefficients k = zeros("c21_s");
    k.set("w1", 3);
    k.set("a62", 1);
    RunValues v = freshRun();
    std::vector<FormulaRow> byDefault = rows;
    QVERIFY(run("c21_s", byDefault, k, v).ok);
    QCOMPARE(v.total, 100.0);
    QCOMPARE(v.puhdin, 3.0);
    QCOMPARE(byDefault[2].output, 30.0);
    QCOMPARE(byDefault[2].output2, 5.0);

    const ProgramOutcome outcome = run("c21_s", rows, k, v, {2, 1, 200});
    QVERIFY(outcome.ok);
    QVERIFY(outcome.message.isEmpty());
    QCOMPARE(v.total, 75.0); // 60 + 5 + 10, before scaling
    QCOMPARE(rows[1].output2, 160.0);
    QCOMPARE(rows[2].output2, 13.3333);
    QCOMPARE(rows[3].output2, 26.6667);
    QCOMPARE(rows[2].output, 30.0);
}

// Zero ratios and totals never reach the user as infinities or NaN.
void TestCalc::line21NothingInfinite_data() {
    QTest::addColumn<double>("puhd");
    QTest::addColumn<double>("pahd");
    QTest::addColumn<double>("secondTotal");
    QTest::addColumn<double>("secondHd");
    QTest::addColumn<int>("batch");
    QTest::newRow("series ratio 0") << 0.0 << 2.0 << 100.0 << 4.0 << 1;
    QTest::newRow("paste ratio 0") << 4.0 << 0.0 << 100.0 << 4.0 << 1;
    QTest::newRow("main resin total 0") << 4.0 << 2.0 << 0.0 << 0.0 << 1;
    QTest::newRow("second resin hd 0") << 4.0 << 2.0 << 100.0 << 0.0 << 1;
    QTest::newRow("series ratio 0, Custom") << 0.0 << 2.0 << 100.0 << 4.0 << 2;
}

void TestCalc::line21NothingInfinite() {
    QFETCH(double, puhd);
    QFETCH(double, pahd);
    QFETCH(double, secondTotal);
    QFETCH(double, secondHd);
    QFETCH(int, batch);
    std::vector<FormulaRow> rows = {
        formulaRow({.code = "R1", .category = "AR"}),
        formulaRow({.code = "R2", .data = 40, .category = "BS"}),
        formulaRow({.code = "W1", .data = 5, .category = "W"}),
        formulaRow({.code = "P1", .data = 10, .category = "PIGMENT", .re = 1}),
        formulaRow({.code = "E1", .data = 3, .category = "PAE "})};
    rows[0].total = secondTotal == 0 ? 0 : 100;
    rows[1].total = secondTotal;
    rows[1].hd = secondHd;
    rows[4].pahd = pahd;
    rows[4].paResc = 0.5;
    Coefficients k = zeros("c21_s");
    k.set("w1", 3);
    k.set("a62", 1);
    k.set("a7", 0.3);
    RunValues v = freshRun();
    const ProgramOutcome outcome = run("c21_s", rows, k, v, {batch, 1, 50}, {puhd, 0.6});
    QVERIFY2(outcome.ok, qPrintable(outcome.message));
    for (const FormulaRow &r : rows) {
        QVERIFY(std::isfinite(r.output) && std::isfinite(r.output2) && std::isfinite(r.p2));
        if (puhd == 0)
            QCOMPARE(r.p2, 0.0);
    }
    QVERIFY(std::isfinite(v.total) && std::isfinite(v.puhdin) && std::isfinite(v.wpa) &&
            std::isfinite(v.bstotal) && std::isfinite(v.results.nar));
    if (puhd == 0)
        QCOMPARE(rows[2].output2, 0.0);
}

// Lines 01 to 03: the c2 row (NULL as 0 or blank) and the copy programs.
void TestCalc::serverLinesReadC2_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<double>("nw");
    QTest::addColumn<QVariant>("rem");
    // Outputs of AR, BS, CT, KA, KA (second), KB, KC, W, pigment.
    QTest::addColumn<QList<double>>("outputs");
    QTest::addColumn<QList<double>>("results"); // nar nbs nct nka nkb nkc nw sr r
    QTest::addColumn<QString>("rname");
    QTest::addColumn<QString>("mark");
    const QVariant star("*"), null;
    QTest::newRow("c01_s") << "c01_s" << 7.0 << star << QList<double>{1, 2, 0.5, 0, 0, 0, 0, 7, 10}
                           << QList<double>{1, 2, 0, 0, 5, 0, 7, 8, 9} << blanks10 << "*";
    QTest::newRow("c01_m NULL nka and mark")
        << "c01_m" << 7.0 << null << QList<double>{0, 0, 0.5, 0, 0, 5, 0, 7, 10}
        << QList<double>{1, 2, 0, 0, 5, 0, 7, 8, 9} << blanks10 << " ";
    QTest::newRow("c02_s keeps the special solvent")
        << "c02_s" << 7.0 << star << QList<double>{1, 2, 0.5, 0, 0, 0, 0, 9, 10}
        << QList<double>{1, 2, 0, 0, 0, 0, 7, 8, 9} << blanks10 << "*";
    QTest::newRow("c02_m") << "c02_m" << 7.0 << star << QList<double>{0, 0, 0.5, 0, 0, 5, 0, 9, 10}
                           << QList<double>{1, 2, 0, 0, 5, 0, 7, 8, 9} << "KA two"
                           << "*";
    QTest::newRow("c03_s deficit")
        << "c03_s" << -7.0 << star << QList<double>{1, 2, 3, 0, 0, 0, 0, 0, 10}
        << QList<double>{1, 2, 3, 0, 0, 0, -7, 8, 9} << blanks10 << "*";
    QTest::newRow("c03_m") << "c03_m" << 7.0 << null << QList<double>{0, 0, 0.5, 0, 0, 5, 6, 7, 10}
                           << QList<double>{1, 2, 0, 0, 5, 6, 7, 8, 9} << "KA two"
                           << " ";
}

void TestCalc::serverLinesReadC2() {
    QFETCH(QString, program);
    QFETCH(double, nw);
    QFETCH(QVariant, rem);
    QFETCH(QList<double>, outputs);
    QFETCH(QList<double>, results);
    QFETCH(QString, rname);
    QFETCH(QString, mark);
    ResultSet c2;
    c2.columns = QStringList{"account", "mno", "sno", "sm", "NAR", "nbs", "nct",
                             "nka",     "nkb", "nkc", "nw", "sr",  "r",   "rem"};
    // nka is NULL: 0; every value the program does not take stays 0.
    c2.rows.push_back(
        {"LINE01", "01", "01A1", 1, 1.0, 2.0, 3.0, QVariant(), 5.0, 6.0, nw, 8.0, 9.0, rem});
    const calc::serverlines::ServerResult server = calc::serverlines::fromC2(program, c2);
    const FormulaResults &s = server.values;
    const QList<double> got = {s.nar, s.nbs, s.nct, s.nka, s.nkb, s.nkc, s.nw, s.sr, s.r};
    QCOMPARE(got, results);
    QCOMPARE(server.mark, mark);

    std::vector<FormulaRow> rows = {formulaRow({.code = "A", .category = "AR"}),
                                    formulaRow({.code = "B", .category = "BS"}),
                                    formulaRow({.code = "C", .data = 0.5, .category = "CT"}),
                                    formulaRow({.code = "K", .category = "KA"}),
                                    formulaRow({.code = "K2", .category = "KA"}),
                                    formulaRow({.code = "L", .category = "KB"}),
                                    formulaRow({.code = "M", .category = "KC"}),
                                    formulaRow({.code = "W", .data = 4, .category = "W"}),
                                    formulaRow({.code = "P", .data = 10, .category = "PIGMENT"})};
    rows[4].name = "KA two";
    rows[7].output = 9; // left from an earlier run
    RunValues v = freshRun();
    v.results = s;
    QVERIFY(calc::serverlines::copy(program, rows, server, {}, v).ok);
    for (int i = 0; i < outputs.size(); ++i)
        QCOMPARE(rows[i].output, outputs[i]);
    for (const FormulaRow &r : rows)
        QCOMPARE(r.rem, mark);
    QCOMPARE(v.total, 14.5);
    QCOMPARE(v.rname, rname);
}

// Custom batch of 5 with unscaled outputs 30, 50 and 20: total 100, outputs
// 1.5, 2.5 and 1.
void TestCalc::customBatch_data() {
    QTest::addColumn<QString>("program");
    for (const QString &program : QStringList{"c04_s", "c06_m", "c09_m", "c05_s", "c05_m", "c01_s"})
        QTest::newRow(qPrintable(program)) << program;
}

void TestCalc::customBatch() {
    QFETCH(QString, program);
    // With every coefficient 0 the main resin keeps its typed 30.
    std::vector<FormulaRow> rows = {
        formulaRow({.code = "R1", .data = 30, .category = role(program, 0)}),
        formulaRow({.code = "R2", .category = role(program, 1)}),
        formulaRow({.code = "M1", .data = 50, .category = "PIGMENT"}),
        formulaRow({.code = "M2", .data = 20, .category = "ADDITIVE"})};
    RunValues v = freshRun();
    ProgramOutcome outcome;
    const BatchOptions batch{2, 3, 5};
    if (program == "c01_s") {
        calc::serverlines::ServerResult server;
        server.values.nar = 30;
        v.results = server.values;
        outcome = calc::serverlines::copy(program, rows, server, batch, v);
    } else {
        outcome = run(program, rows, zeros(program), v, batch);
    }
    QVERIFY(outcome.ok);
    QVERIFY(outcome.message.isEmpty());
    QCOMPARE(v.total, 100.0);
    QCOMPARE(rows[0].output, 1.5);
    QCOMPARE(rows[1].output, 0.0);
    QCOMPARE(rows[2].output, 2.5);
    QCOMPARE(rows[3].output, 1.0);
    QCOMPARE(mainResult(program, v), 30.0); // results stay unscaled
}

// An adjusted formula that adds up to 0 or less is not divided by its sum: it
// stays unscaled, the batch reference is 0 and the outcome says why.
void TestCalc::customBatchThatCannotBeScaled_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QList<double>>("outputs");
    QTest::newRow("line 05 Solid, only the special solvent") << "c05_s"
                                                             << "solvent" << QList<double>{0, 0, 0};
    QTest::newRow("line 04 Solid, negative sum") << "c04_s"
                                                 << "negative" << QList<double>{0, -10, 3};
    QTest::newRow("line 21, nothing adjusted") << "c21_s"
                                               << "solvent" << QList<double>{0, 0, 0};
}

void TestCalc::customBatchThatCannotBeScaled() {
    QFETCH(QString, program);
    QFETCH(QString, fixture);
    QFETCH(QList<double>, outputs);
    std::vector<FormulaRow> rows = {formulaRow({.code = "R1", .category = role(program, 0)})};
    if (fixture == "solvent") {
        rows.push_back(formulaRow({.code = "R2", .category = role(program, 1)}));
        rows.push_back(formulaRow({.code = "W1", .data = 10, .category = "W"}));
    } else {
        rows.push_back(formulaRow({.code = "P1", .data = -10, .category = "PIGMENT"}));
        rows.push_back(formulaRow({.code = "M1", .data = 3, .category = "MATTING AGENT"}));
    }
    RunValues v = freshRun();
    const ProgramOutcome outcome = run(program, rows, zeros(program), v, {2, 1, 5});
    QVERIFY(outcome.ok);
    QVERIFY(!outcome.message.isEmpty());
    QCOMPARE(v.total, 0.0);
    for (int i = 0; i < outputs.size(); ++i) {
        const double got = program == "c21_s" ? rows[i].output2 : rows[i].output;
        QVERIFY(std::isfinite(got));
        QCOMPARE(got, outputs[i]);
    }
}

// Ties are rounded on the decimal value: 0.0005 x 1.0005 = 0.00050025 is
// 0.0005002499... in binary, and 1.0001 x 0.5 = 0.50005 is 0.50004999...
void TestCalc::roundingTies() {
    // Per-row product at 7 decimals: z = 0.0005003 (not 0.0005002), and with
    // w1 1000, nw = R4(0.5003 + 0.0000003) = 0.5003.
    std::vector<FormulaRow> rows = {
        formulaRow({.code = "R1", .data = 1, .category = "AR"}),
        formulaRow({.code = "P1", .data = 0.0005, .category = "PIGMENT", .re = 1.0005})};
    Coefficients k = zeros("c04_s");
    k.set("w1", 1000);
    RunValues v = freshRun();
    QVERIFY(run("c04_s", rows, k, v).ok);
    QCOMPARE(v.results.nw, 0.5003);

    // A tie reached through terms that largely cancel: a pigment 1.1261 with
    // no re is a deficit, nbs = R4(1.1261 x 11.8) = 13.288, and
    // car = 6.2727 - 13.288 x 7.25 + 52.2218 x 1.75 = 1.32285, so 1.3229.
    for (const QString program : {"c04_s", "c10_m"}) {
        const calc::FamilyMember &m = *calc::familyMember(program);
        const bool standard = m.model == calc::Model::Standard;
        std::vector<FormulaRow> cancel = {
            formulaRow({.code = "R1", .data = 6.2727, .category = role(program, 0)}),
            formulaRow({.code = "W1", .data = 52.2218, .category = "W"}),
            formulaRow({.code = "P1", .data = 1.1261, .category = "PIGMENT"})};
        k = zeros(program);
        k.set(standard ? m.d1 : m.cd1, 11.8);
        k.set(standard ? m.a12 : m.a42, 7.25);
        k.set(m.a32, 1.75);
        RunValues tie = freshRun();
        QVERIFY(run(program, cancel, k, tie).ok);
        QCOMPARE(tie.results.*m.mainResult, 1.3229);
        QCOMPARE(cancel[0].output, 1.3229);
    }

    // Custom scaling at 4 decimals: each half of a batch of 1.0001 is 0.5001.
    std::vector<FormulaRow> halves = {
        formulaRow({.code = "R1", .data = 0.5, .category = "AR"}),
        formulaRow({.code = "P1", .data = 0.5, .category = "PIGMENT", .re = 1})};
    k = zeros("c04_s");
    k.set("w1", 0); // z = p: nw 0
    QVERIFY(run("c04_s", halves, k, v, {2, 1, 1.0001}).ok);
    QCOMPARE(halves[0].output, 0.5001);
    QCOMPARE(halves[1].output, 0.5001);
}

// Two main-resin rows, the first typed ("First"), the second not ("Second").
void TestCalc::mainResinName_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("rname");
    QTest::newRow("c04_s typed") << "c04_s"
                                 << "First";
    QTest::newRow("c10_s typed") << "c10_s"
                                 << "First";
    QTest::newRow("c04_m every row") << "c04_m"
                                     << "Second";
    QTest::newRow("c09_m every row") << "c09_m"
                                     << "Second";
    QTest::newRow("c06_m none") << "c06_m" << blanks10;
    QTest::newRow("c07_m typed") << "c07_m"
                                 << "First";
    QTest::newRow("c10_m none") << "c10_m" << blanks10;
    QTest::newRow("c05_s typed") << "c05_s"
                                 << "First";
    QTest::newRow("c05_m typed") << "c05_m"
                                 << "First";
    QTest::newRow("c21_s whatever the quantity") << "c21_s"
                                                 << "Second";
    QTest::newRow("c21_m none") << "c21_m" << blanks10;
}

void TestCalc::mainResinName() {
    QFETCH(QString, program);
    QFETCH(QString, rname);
    std::vector<FormulaRow> rows = {
        formulaRow({.code = "R1", .data = 5, .category = role(program, 0)}),
        formulaRow({.code = "R2", .category = role(program, 0)}),
        formulaRow({.code = "R3", .data = 3, .category = role(program, 1)})};
    rows[0].name = "First";
    rows[1].name = "Second";
    RunValues v = freshRun();
    QVERIFY(run(program, rows, zeros(program), v).ok);
    QCOMPARE(v.rname, rname);
    if (!program.startsWith(QLatin1String("c21"))) {
        // Every main-resin row gets the main resin amount.
        QCOMPARE(rows[0].output, 5.0);
        QCOMPARE(rows[1].output, 5.0);
    }
}

// Nothing positive typed: the run ends after the total and the working formula
// keeps the previous adjusted amounts and mark.
void TestCalc::noPositiveQuantity_data() {
    QTest::addColumn<QString>("program");
    for (const QString &program : allPrograms)
        QTest::newRow(qPrintable(program)) << program;
}

void TestCalc::noPositiveQuantity() {
    QFETCH(QString, program);
    std::vector<FormulaRow> rows = {formulaRow({.code = "R1", .category = role(program, 0)}),
                                    formulaRow({.code = "P1", .data = -4, .category = "PIGMENT"})};
    for (FormulaRow &r : rows) {
        r.ndata = r.data;
        r.output = 7;
        r.output2 = 6;
        r.p2 = 3;
        r.rem = "*";
    }
    const std::vector<FormulaRow> before = rows;
    RunValues v = freshRun();
    v.results.nar = v.results.nka = 11;
    v.total = 5;
    v.puhdin = 3;
    const ProgramOutcome outcome = run(program, rows, zeros(program), v);
    QVERIFY(outcome.ok);
    QCOMPARE(v.total, 0.0);
    QCOMPARE(v.results.nar, 0.0);
    QCOMPARE(v.results.nka, 0.0);
    QCOMPARE(v.rname, blanks10);
    QCOMPARE(v.puhdin, 3.0);
    for (size_t i = 0; i < rows.size(); ++i) {
        QCOMPARE(rows[i].output, before[i].output);
        QCOMPARE(rows[i].output2, before[i].output2);
        QCOMPARE(rows[i].p2, before[i].p2);
        QCOMPARE(rows[i].rem, before[i].rem);
    }
}

// A missing coefficient row or a NULL coefficient gives no formula: the
// outcome fails with a message and the working formula stays as it was.
void TestCalc::coefficientsMissing_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("missing"); // empty: no row at all
    for (const QString &program : allPrograms) {
        const QStringList names = required(program);
        QTest::addRow("%s no row", qPrintable(program)) << program << QString();
        QTest::addRow("%s NULL %s", qPrintable(program), qPrintable(names.first()))
            << program << names.first();
        QTest::addRow("%s NULL %s", qPrintable(program), qPrintable(names.last()))
            << program << names.last();
    }
}

void TestCalc::coefficientsMissing() {
    QFETCH(QString, program);
    QFETCH(QString, missing);
    Coefficients k;
    if (!missing.isEmpty()) {
        k = zeros(program);
        k.setNull(missing.toUpper()); // names match without regard to case
    }
    std::vector<FormulaRow> rows = {
        formulaRow({.code = "R1", .data = 10, .category = role(program, 0)}),
        formulaRow({.code = "R2", .data = 5, .category = role(program, 1)}),
        formulaRow({.code = "P1", .data = 20, .category = "PIGMENT", .re = 0.1, .resc = 0.2})};
    rows[0].output = 3;
    rows[0].rem = "*";
    const std::vector<FormulaRow> before = rows;
    RunValues v = freshRun();
    const ProgramOutcome outcome = run(program, rows, k, v);
    QVERIFY(!outcome.ok);
    QVERIFY(outcome.message.contains(QLatin1String("S1")));
    if (!missing.isEmpty())
        QVERIFY2(outcome.message.contains(missing), qPrintable(outcome.message));
    for (size_t i = 0; i < rows.size(); ++i) {
        QCOMPARE(rows[i].ndata, before[i].ndata);
        QCOMPARE(rows[i].output, before[i].output);
        QCOMPARE(rows[i].rem, before[i].rem);
    }
    QCOMPARE(v.rname, blanks10);
}

void TestCalc::coefficientsReadByName() {
    ResultSet rs;
    rs.columns = QStringList{"W1", "n1", "d1", "Sma4", "nan"};
    rs.rows.push_back({QString("2.5"), 3, QVariant(), 0.25, std::nan("")});
    const Coefficients k = Coefficients::fromFirstRow(rs);
    QCOMPARE(k["w1"], 2.5);
    QCOMPARE(k["N1"], 3.0);
    QCOMPARE(k["sma4"], 0.25);
    QCOMPARE(k.absent({"w1", "d1", "nan", "x"}), QStringList({"d1", "nan", "x"}));
    QVERIFY(Coefficients::fromFirstRow(ResultSet()).isEmpty());
}

void TestCalc::chineseMessages() {
    QVERIFY(translation::apply(true));
    const QString chinese = calc::text::noCoefficients("c04S", "04A1");
    const QString notScaled = calc::text::notScaled(12.5);
    QVERIFY(translation::apply(false));
    QVERIFY(chinese != calc::text::noCoefficients("c04S", "04A1"));
    QVERIFY(chinese.contains("04A1") && chinese.contains("c04S"));
    QVERIFY(notScaled.contains("12.5"));
    QVERIFY(calc::text::noSeries().startsWith(QLatin1String("No series")));
}

// The special solvent is the series' own row that loading adds: a raw
// material of a category such as "WHITE PIGMENT" is computed as a raw
// material, exactly as one of category "PIGMENT", in every family.
void TestCalc::rawMaterialWhateverItsCategory_data() {
    QTest::addColumn<QString>("program");
    for (const char *program : {"c04_s", "c06_m", "c05_s", "c21_s", "c21_m", "c01_s", "c03_s"})
        QTest::newRow(program) << program;
}

void TestCalc::rawMaterialWhateverItsCategory() {
    QFETCH(QString, program);
    const auto adjust = [&program](const QString &category, RunValues &v) {
        const FormulaRow solvent =
            formulaRow({.code = "W1", .data = 2, .category = "W", .kind = RowKind::Solvent});
        const FormulaRow white = formulaRow({.code = "P1",
                                             .data = 10,
                                             .category = category,
                                             .re = 0.1,
                                             .resc = 0.2,
                                             .kind = RowKind::Material});
        std::vector<FormulaRow> rows = {
            formulaRow({.code = "R1", .data = 20, .category = role(program, 0)}),
            formulaRow({.code = "R2", .data = 5, .category = role(program, 1)}), solvent, white,
            formulaRow({.code = "P2", .data = 3, .category = "PIGMENT", .re = 0.1})};
        v = freshRun();
        if (program.startsWith("c0") && !calc::familyMember(program) &&
            !program.startsWith("c05")) {
            calc::serverlines::ServerResult server;
            server.values.nar = 21;
            server.values.nw = 3;
            v.results = server.values;
            calc::serverlines::copy(program, rows, server, {}, v);
        } else {
            Coefficients k = zeros(program);
            run(program, rows, k, v);
        }
        return rows;
    };
    RunValues plainRun, whiteRun;
    const std::vector<FormulaRow> plain = adjust("PIGMENT", plainRun);
    for (const char *category : {"WHITE PIGMENT", "WAX", "WETTING AGENT", "W"}) {
        const std::vector<FormulaRow> white = adjust(category, whiteRun);
        for (size_t i = 0; i < plain.size(); ++i) {
            QCOMPARE(white[i].output, plain[i].output);
            QCOMPARE(white[i].output2, plain[i].output2);
            QCOMPARE(white[i].rem, plain[i].rem);
        }
        QCOMPARE(whiteRun.results.nw, plainRun.results.nw);
        QCOMPARE(whiteRun.total, plainRun.total);
    }
    QCOMPARE(plain[3].ndata, 10.0);
}

QTEST_GUILESS_MAIN(TestCalc)
#include "test_calc.moc"

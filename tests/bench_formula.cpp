// Measures opening the formula input screen and one calculation for the large
// demo account (1,000 ingredients in 10 material and 6 paint categories), then
// how the steps that walk every row grow with the formula: the accounts
// BENCH14 ... BENCH10004 (Load, the concentration screen) and lists,
// reports and line 21's balance screen of as many rows.
// Not a test: run it by hand against a running stand-in, e.g.
//   scripts/standin.sh start /tmp/standin
//   ADJUST_STANDIN=/tmp/standin ODBCSYSINI=/tmp/standin/odbc
//     ODBCINI=/tmp/standin/odbc/odbc.ini QT_QPA_PLATFORM=offscreen build/tests/bench_formula
#include "Line21Fixture.h"
#include "TestSupport.h"
#include "calc/BalanceFamily.h"
#include "calc/Coefficients.h"
#include "catalogue/CatalogueReads.h"
#include "catalogue/MaterialList.h"
#include "concentration/ConcentrationScreen.h"
#include "concentration/LineConcentration.h"
#include "concentration/LineConfig.h"
#include "data/FormulaStore.h"
#include "data/LocalDb.h"
#include "data/LocalTables.h"
#include "formula/AdjustmentRun.h"
#include "formula/FormulaLoader.h"
#include "formula/InputScreen.h"
#include "frame/ScreenRegistry.h"
#include "line21/VolumeScreen.h"
#include "report/Layout.h"
#include "report/ReportData.h"
#include "report/ReportEngine.h"
#include "report/SessionValues.h"
#include "session/Login.h"
#include "session/SeriesTable.h"
#include "session/Session.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Each size names an account, as in BENCH1004, and sets the row count of the generated lists.
// printScaling reads entries 2 and 3 by index, so the array needs at least four sizes, with the
// two largest last.
constexpr int scaleSizes[] = {14, 104, 1004, 10004};

// Takes its own copy because sorting reorders the values. An even count gives the mean of the
// middle two, so {1, 3, 5, 9} gives 4, and an empty vector gives 0 instead of reading past its
// end.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Median milliseconds of `runs` runs of `step`; `before` runs untimed first.
double medianMs(int runs, const std::function<void()> &step,
                const std::function<void()> &before = {}) {
    // The timer restarts after `before` has returned, so preparation never counts. One sample is
    // kept per run, and the median keeps a single slow run, such as a first one filling caches,
    // from shifting the figure.
    std::vector<double> ms;
    QElapsedTimer timer;
    for (int i = 0; i < runs; ++i) {
        if (before)
            before();
        timer.restart();
        step();
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return median(ms);
}

// One line of the table: the medians per size and the growth exponent
// between the two largest sizes (1 is linear, 2 quadratic).
void printScaling(const char *step, const std::vector<double> &ms) {
    // Expects the medians in the order of scaleSizes, and at least two of them, since the
    // next-to-last is read without a check. A step taking 2 ms at 1004 rows and 20 ms at 10004
    // prints 1.00, as ln 10 / ln 9.96 is about 1.
    std::printf("%-34s", step);
    for (double m : ms)
        std::printf(" %10.2f", m);
    const double a = ms[ms.size() - 2], b = ms.back();
    const double sizes = std::log(double(scaleSizes[3]) / scaleSizes[2]);
    // A zero median has no usable logarithm, so the exponent column shows a dash instead of an
    // infinity.
    if (a > 0 && b > 0)
        std::printf(" %8.2f\n", std::log(b / a) / sizes);
    else
        std::printf(" %8s\n", "-");
}

// A stored formula of every third working-formula row, as a technician's
// formula of that size would be.
std::vector<StoredQuantity> everyThird(const std::vector<FormulaRow> &temp99) {
    std::vector<StoredQuantity> out;
    for (size_t i = 0; i < temp99.size(); i += 3)
        out.push_back({temp99[i].code, 1 + double(i % 7)});
    return out;
}

std::vector<MaterialRow> materialRows(int n) {
    // The index is padded to five digits, which keeps the codes distinct and equally long even at
    // 10004 rows. The other values cycle with the index, so every run gets the same rows.
    std::vector<MaterialRow> rows(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        MaterialRow &r = rows[static_cast<size_t>(i)];
        r.code = QStringLiteral("PG-%1").arg(i, 5, 10, QLatin1Char('0'));
        r.name = QStringLiteral("Material %1").arg(i);
        r.c = 0.8;
        r.resc = 0.1 * (i % 3);
        r.ohvalue = 5 * (i % 4);
    }
    return rows;
}

std::vector<PrintRow> printRows(int n) {
    // The first half forms group 1 and the rest group 3, each in one unbroken block as a real
    // report has them. Row 8 of 104 has quantity 2 and price 5.5, so its amount is 11.
    std::vector<PrintRow> rows(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        PrintRow &r = rows[static_cast<size_t>(i)];
        r.n = i < n / 2 ? 1 : 3;
        r.rtitle =
            r.n == 1 ? QStringLiteral("Inputted formula") : QStringLiteral("Adjusted formula");
        r.code = QStringLiteral("PG-%1").arg(i, 5, 10, QLatin1Char('0'));
        r.name = QStringLiteral("Material %1").arg(i);
        r.data = 1 + i % 7;
        r.price = 3.5 + (i % 10) * 0.25;
        r.amount = r.price * r.data;
    }
    return rows;
}

// A line-21 formula of `n` ingredients after Calculate, in memory (the bench
// accounts are line 04): the adjusted example formula, then fillers and one
// resin in a hundred with typed and adjusted quantities, every row listed by
// the balance screen. Only the resins carry an OH value, as in a real
// formula (the check's equation has a term for each of them).
std::unique_ptr<line21fixture::Fixture> line21Formula(int n) {
    auto fx = std::make_unique<line21fixture::Fixture>(true);
    fx->adjust();
    std::vector<FormulaRow> &temp99 = fx->session.temp99;
    for (int i = static_cast<int>(temp99.size()); i < n; ++i) {
        const bool resin = i % 100 == 0;
        const double typed = 1 + i % 7;
        const FormulaRow r{
            .code = (resin ? QStringLiteral("RS-%1") : QStringLiteral("FL-%1"))
                        .arg(i, 5, 10, QLatin1Char('0')),
            .name = (resin ? QStringLiteral("Resin %1") : QStringLiteral("Filler %1")).arg(i),
            .data = typed,
            .ndata = typed,
            .category = resin ? QStringLiteral("BS") : QStringLiteral("FILLER"),
            .output2 = typed + 0.5 * (i % 3),
            .price = 2,
            .ohvalue = resin ? 112.2 : 0};
        temp99.push_back(r);
    }
    return fx;
}

// The steps that walk every row, for the accounts of growing size: Load of a
// stored formula, the concentration screen's opening, a material list, the
// input screen's report and line 21's balance screen of as many rows.
bool measureScaling(const QString &folder) {
    const int runs = 7;
    std::vector<double> read, load, concentrationOpen, listRead, listOpen, pageDown, reportData,
        layout, volumeOpen;
    QTemporaryDir storeDir;
    const std::optional<report::Layout> reportLayout =
        report::Layout::load(QStringLiteral("report_en"));
    const concentration::LineConfig *line04 = concentration::lineConfig(QStringLiteral("04"));
    if (!reportLayout || !line04) {
        std::fprintf(stderr, "no report layout or line 04 concentration\n");
        return false;
    }
    for (int size : scaleSizes) {
        Session session;
        const QString account = QStringLiteral("BENCH%1").arg(size);
        if (!session::login::run(session, {testsupport::standinSocket(), QStringLiteral("adjust")},
                                 account, QStringLiteral("bench")) ||
            !session::series::load(session)) {
            std::fprintf(stderr, "login of %s failed\n", qPrintable(account));
            return false;
        }
        const QString mno = QStringLiteral("04"), sno = QStringLiteral("04A1");
        const int sm = 2;
        const LocalTables local(folder);
        read.push_back(medianMs(3, [&] { formula::load(session, local, mno, sno, sm); }));

        auto store = FormulaStore::open(storeDir.filePath(account + QStringLiteral(".db")));
        if (!store ||
            !store->save(QStringLiteral("Bench"), mno, sno, sm, everyThird(session.temp99))) {
            std::fprintf(stderr, "saving the formula of %s failed\n", qPrintable(account));
            return false;
        }
        load.push_back(medianMs(runs, [&] {
            tables::applyStored(session.entry, session.temp99,
                                store->quantities(QStringLiteral("Bench"), mno, sno, sm));
        }));

        formula::RunInput in;
        in.mno = mno;
        in.sno = sno;
        in.sm = sm;
        in.autoOption = 1;
        in.unit = 1;
        formula::adjustCompute(session, in);
        ScreenRegistry screens;
        const QVariantList args{mno, sno, session.series() ? session.series()->sname : QString(),
                                sm, QStringLiteral("Bench")};
        concentrationOpen.push_back(medianMs(runs, [&] {
            ConcentrationScreen screen(
                session, screens, concentration::standardLayout(), line04->finishSelectable,
                std::make_unique<concentration::LineConcentration>(*line04), args);
            screen.show();
            QApplication::processEvents();
        }));

        // The list reads the account's whole material table (four fifths of
        // its ingredients) on every pick; the view is measured apart, on a
        // working table of `size` rows, as a pick or a maintenance dialog
        // leaves it.
        listRead.push_back(medianMs(runs, [&] { catalogue::readMaterials(session.server); }));
        const std::vector<MaterialRow> rows = materialRows(size);
        std::unique_ptr<MaterialList> list;
        listOpen.push_back(medianMs(
            runs,
            [&] {
                list->temp() = rows;
                list->repaintGrid();
                list->show();
                QApplication::processEvents();
            },
            [&] {
                list.reset();
                list = std::make_unique<MaterialList>(session, screens, QStringLiteral("prod01a"),
                                                      nullptr, folder);
            }));
        pageDown.push_back(medianMs(runs, [&] {
            QTest::keyClick(list->grid(), Qt::Key_PageDown);
            QApplication::processEvents();
        }));
        list.reset();

        // The formula report's data (its rows and the session values) as the
        // report screen builds it, then its layout.
        const std::vector<PrintRow> print = printRows(size);
        reportData.push_back(medianMs(runs, [&] {
            const report::ReportData data{report::rowsOf(print), report::sessionValues(session)};
        }));
        const report::ReportData data{report::rowsOf(print), report::sessionValues(session)};
        layout.push_back(medianMs(runs, [&] { report::render(*reportLayout, data); }));

        // The balance screen of a line-21 formula of as many ingredients,
        // opened and shown (closing it is not timed).
        const std::unique_ptr<line21fixture::Fixture> line21 = line21Formula(size);
        std::unique_ptr<VolumeScreen> volume;
        volumeOpen.push_back(medianMs(
            runs,
            [&] {
                volume = std::make_unique<VolumeScreen>(line21->session);
                volume->show();
                QApplication::processEvents();
            },
            [&] { volume.reset(); }));
        volume.reset();
    }
    std::printf("\nmedian ms by size (rows)           ");
    for (int size : scaleSizes)
        std::printf(" %10d", size);
    std::printf(" exponent\n");
    printScaling("read the working formula", read);
    printScaling("Load of a stored formula", load);
    printScaling("concentration screen opening", concentrationOpen);
    printScaling("material list: server read", listRead);
    printScaling("material list open (view)", listOpen);
    printScaling("material list PageDown", pageDown);
    printScaling("formula report data", reportData);
    printScaling("report layout", layout);
    printScaling("volume21 open (balance screen)", volumeOpen);
    return true;
}

} // namespace

// ---- Engine and report rows, without the server ------------------------------
// One adjustment run of the loaded formula (line 04 Metallic) whose calculation
// program takes coefficients fetched once beforehand: the program over every
// row plus the report rows, no statement. Prints microseconds per run.
static void benchEngineAndReportRows(Session &session) {
    const calc::FamilyMember &member = *calc::familyMember(QStringLiteral("c04_m"));
    const auto rs = session.server.call(member.procedure, {QStringLiteral("04A1")});
    if (!rs || rs->isEmpty()) {
        std::fprintf(stderr, "no coefficients for 04A1\n");
        return;
    }
    const Coefficients k = Coefficients::fromFirstRow(*rs);
    const Program program = [&member, &k](Session &s, const BatchOptions &batch) {
        s.run.results = {};
        return calc::adjustFamily(member, s.temp99, k, batch, s.run, QStringLiteral("04A1"));
    };
    const formula::ProgramLookup lookup = [&program](const QString &, int) { return program; };
    for (int autoOption : {1, 2}) {
        formula::RunInput in;
        in.mno = QStringLiteral("04");
        in.sno = QStringLiteral("04A1");
        in.sm = 2;
        in.autoOption = autoOption;
        in.unit = autoOption == 2 ? 4 : 1;
        in.unitvalue = autoOption == 2 ? 500 : 0;
        for (int i = 0; i < 20; ++i)
            formula::adjustCompute(session, in, lookup);
        const int rounds = 500;
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < rounds; ++i)
            formula::adjustCompute(session, in, lookup);
        const double us = double(timer.nsecsElapsed()) / 1e3 / rounds;
        std::printf("engine + report rows, %s:   %.1f us per run (%zu rows, %zu report rows)\n",
                    autoOption == 2 ? "Custom 500 lb" : "Default      ", us, session.temp99.size(),
                    session.print.size());
    }
}
// ---- end of engine and report rows -------------------------------------------

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale::c());
    if (testsupport::standinSocket().isEmpty()) {
        std::fprintf(stderr, "ADJUST_STANDIN is not set (start scripts/standin.sh first)\n");
        return 2;
    }
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("ws"));
    if (!testsupport::makeWorkstation(folder))
        return 1;
    {
        LocalDb db(LocalTables(folder).filePath(QStringLiteral("category")));
        QSqlQuery q(db.database());
        q.exec(QStringLiteral("DELETE FROM category"));
        for (const char *c : {"PIGMENT", "MATTING AGENT", "FILLER", "ALUMINUM PASTE", "PEARL",
                              "ADDITIVE", "SOLVENT", "DEFOAMER", "WAX", "DISPERSANT"}) {
            q.prepare(QStringLiteral("INSERT INTO category (category, name) VALUES (?, ?)"));
            q.addBindValue(QString::fromLatin1(c));
            q.addBindValue(QString::fromLatin1(c));
            q.exec();
        }
    }
    Session session;
    if (!session::login::run(session, {testsupport::standinSocket(), QStringLiteral("adjust")},
                             QStringLiteral("FORMBIG"), QStringLiteral("pwbig")) ||
        !session::series::load(session)) {
        std::fprintf(stderr, "login to the stand-in failed\n");
        return 1;
    }
    const int rounds = 10;
    ScreenRegistry screens;
    long long statements = 0;
    size_t materials = 0, paints = 0;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < rounds; ++i) {
        const long long before = session.server.statementCount();
        InputScreen screen(session, screens, LocalTables(folder), QStringLiteral("04"),
                           QStringLiteral("04A1"), 2);
        statements = session.server.statementCount() - before;
        materials = session.entry.tempCategory.size();
        paints = session.entry.temp1Category.size();
        screen.exit();
    }
    const double openMs = double(timer.nsecsElapsed()) / 1e6 / rounds;

    for (size_t i = 0; i < session.temp99.size(); i += 3)
        session.temp99[i].data = 1 + double(i % 7);
    formula::RunInput in;
    in.mno = QStringLiteral("04");
    in.sno = QStringLiteral("04A1");
    in.sm = 2;
    in.autoOption = 2;
    in.unit = 4;
    in.unitvalue = 500;
    const long long before = session.server.statementCount();
    timer.restart();
    for (int i = 0; i < rounds; ++i)
        formula::adjustCompute(session, in);
    const double calcMs = double(timer.nsecsElapsed()) / 1e6 / rounds;
    std::printf("ingredients in temp99:       %zu\n", session.temp99.size());
    std::printf("material / paint categories: %zu / %zu\n", materials, paints);
    std::printf("statements to open input1:   %lld\n", statements);
    std::printf("time to open input1:         %.2f ms\n", openMs);
    std::printf("statements per calculation:  %lld\n",
                (session.server.statementCount() - before) / rounds);
    std::printf("time to calculate:           %.2f ms (with the line programs registered so far)\n",
                calcMs);
    benchEngineAndReportRows(session);
    return measureScaling(folder) ? 0 : 1;
}

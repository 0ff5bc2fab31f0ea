// Measures opening the formula input screen and one calculation for the large
// demo account (1,000 ingredients in 10 material and 6 paint categories).
// Not a test: run it by hand against a running stand-in, e.g.
//   scripts/standin.sh start /tmp/standin
//   ADJUST_STANDIN=/tmp/standin ODBCSYSINI=/tmp/standin/odbc
//     ODBCINI=/tmp/standin/odbc/odbc.ini QT_QPA_PLATFORM=offscreen build/tests/bench_formula
#include "TestSupport.h"
#include "calc/BalanceFamily.h"
#include "calc/Coefficients.h"
#include "data/LocalDb.h"
#include "data/LocalTables.h"
#include "formula/AdjustmentRun.h"
#include "formula/FormulaLoader.h"
#include "formula/InputScreen.h"
#include "frame/Login.h"
#include "frame/ScreenRegistry.h"
#include "frame/SeriesTable.h"
#include "frame/Session.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>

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
    if (!login::run(session, {testsupport::standinSocket(), QStringLiteral("adjust")},
                    QStringLiteral("FORMBIG"), QStringLiteral("pwbig")) ||
        !series::load(session)) {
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
    return 0;
}

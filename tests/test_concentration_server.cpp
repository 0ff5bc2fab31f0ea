#include "Screens.h"
#include "TestSupport.h"
#include "base/Numeric.h"
#include "concentration/Coefficients.h"
#include "concentration/ConcentrationScreen.h"
#include "concentration/LineConcentration.h"
#include "data/LocalTables.h"
#include "formula/AdjustmentRun.h"
#include "formula/EntryModel.h"
#include "formula/FormulaLoader.h"
#include "formula/InputScreen.h"
#include "frame/ScreenRegistry.h"
#include "frame/Translation.h"
#include "session/Login.h"
#include "session/SeriesTable.h"
#include "session/Session.h"

#include "report/Layout.h"
#include "report/ReportEngine.h"
#include "report/SessionValues.h"
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <QtTest>

using namespace concentration;

namespace {

ServerChoice standin() {
    return {testsupport::standinSocket(), QStringLiteral("adjust")};
}

// An adjusted formula made of the demo account's own ingredients, as the
// adjustment run would leave it: main resin 40, second 10, third 5, special
// solvent 2, limit 30, and one ingredient of each kind.
bool loadFormula(Session &s, const QString &line, const QString &sno, bool solid) {
    // Needs a logged-in session with its series loaded and the wanted one current: the solvent's
    // code comes from s.series(), while the resins are selected by the sno argument, so the two
    // must name the same series. A false return can leave the session half filled.
    ServerLink &db = s.server;
    s.temp99.clear();
    s.print.clear();
    // A fresh RunValues also zeroes the total, which the end of this function builds up by
    // addition; without the reset a second load would count the first one too.
    s.run = RunValues();
    FormulaResults &pub = s.run.pub;
    const auto rs = db.select(QStringLiteral("select code, name, cc1, resc, hd, price from "
                                             "sys_resin where mno = ? and sno = ? and sm = ? "
                                             "and ") +
                                  db.accountFilter() + QStringLiteral(" order by idx"),
                              {line, sno, solid ? QStringLiteral("S") : QStringLiteral("M")});
    // The fixed amounts need a main, a second and a third resin, so fewer than three rows cannot
    // make the formula.
    if (!rs || rs->size() < 3)
        return false;
    // Sets the amount as output, ndata and data alike, as if the adjustment had changed nothing.
    // Only a nonzero amount also gets a print row, in group 3, the group in which the run's
    // adjusted amounts are looked up elsewhere in these tests.
    const auto add = [&](FormulaRow r, double output) {
        r.output = output;
        r.ndata = output;
        r.data = output;
        s.temp99.push_back(r);
        if (output != 0) {
            PrintRow p;
            p.n = 3;
            p.code = r.code;
            p.data = output;
            s.print.push_back(p);
        }
    };
    for (int i = 0; i < rs->size(); ++i) {
        FormulaRow r;
        r.code = rs->text(i, "code");
        r.name = rs->text(i, "name");
        r.category = rs->text(i, "cc1");
        r.resc = rs->number(i, "resc");
        r.hd = rs->number(i, "hd");
        r.price = rs->number(i, "price");
        // The last letter of the category gives the resin's role in both finishes: AR and KA end
        // in R and A and get 40, BS and KB end in S and B and get 10, anything else, such as CT or
        // KC, gets 5.
        const QString role = r.category.right(1);
        const double amount = role == "R" || role == "A" ? 40 : role == "S" || role == "B" ? 10 : 5;
        add(r, amount);
    }
    // The amounts are stored under the Solid and the Metallic names together, so the same values
    // serve either finish. The same goes for the limit: sr is read for Solid, r for Metallic. They
    // must agree with the amounts given to the resin rows above.
    pub.nar = pub.nka = 40;
    pub.nbs = pub.nkb = 10;
    pub.nct = pub.nkc = 5;
    pub.nw = 2;
    pub.sr = pub.r = 30;
    const SeriesRow *series = s.series();
    if (!series || series->code.isEmpty())
        return false;
    FormulaRow w;
    w.code = series->code;
    w.category = QStringLiteral("W");
    // The same 2 as pub.nw; change both together.
    add(w, 2);

    QStringList categories{"PIGMENT", "MATTING AGENT", "FILLER", "ADDITIVE"};
    // Runs parallel to categories, matched by index: PIGMENT gets 8, MATTING AGENT 3. A category
    // appended without its amount would make the loop below read past the end of this list.
    QList<double> amounts{8, 3, 4, 1.5};
    if (!solid) {
        categories << "ALUMINUM PASTE"
                   << "PEARL";
        amounts << 6 << 5;
    }
    for (int k = 0; k < categories.size(); ++k) {
        const auto m = db.select(QStringLiteral("select code, c, alsp, prsp, \"F\", ma, re, resc, "
                                                "price from prod where category = ? and ") +
                                     db.accountFilter() + QStringLiteral(" order by code"),
                                 {categories[k]});
        // A category without a product fails the whole load, since a panel whose additive is
        // absent would have no content to solve for.
        if (!m || m->isEmpty())
            return false;
        FormulaRow r;
        r.code = m->text(0, "code");
        r.category = categories[k];
        r.c = m->number(0, "c");
        r.alsp = m->number(0, "alsp");
        r.prsp = m->number(0, "prsp");
        r.F = m->number(0, "F");
        r.ma = m->number(0, "ma");
        r.re = m->number(0, "re");
        r.resc = m->number(0, "resc");
        r.price = m->number(0, "price");
        add(r, amounts[k]);
    }
    // Pastes: the last of each category (Metallic: with aluminium and pearl).
    const QStringList pastes = solid ? QStringList{"BC", "C"} : QStringList{"A", "AP"};
    // The descending order by code makes row 0 the last paste of its category. The row stores the
    // category translated by pasteCategory, not the short code used in the query.
    for (const QString &cat : pastes) {
        const auto p = db.select(QStringLiteral("select code, csp, sisp, prsp, masp, fsp, pa_resc, "
                                                "price from prod1 where category = ? and ") +
                                     db.accountFilter() + QStringLiteral(" order by code desc"),
                                 {cat});
        if (!p || p->isEmpty())
            return false;
        FormulaRow r;
        r.code = p->text(0, "code");
        r.category = tables::pasteCategory(cat);
        r.csp = p->number(0, "csp");
        r.sisp = p->number(0, "sisp");
        r.prsp = p->number(0, "prsp");
        r.masp = p->number(0, "masp");
        r.fsp = p->number(0, "fsp");
        r.paResc = p->number(0, "pa_resc");
        r.price = p->number(0, "price");
        add(r, 7);
    }
    // Sums the rows, not the print list. With exactly three resins a Solid formula gives 40 + 10 +
    // 5 + 2 + 16.5 + 14 = 87.5; Metallic adds 6 and 5 for 98.5.
    for (const FormulaRow &r : s.temp99)
        s.run.total += r.data;
    return true;
}

} // namespace

// Qt Test calls initTestCase first and then the other slots in the order declared, running each
// test once per row of the _data slot that shares its name. Every test builds its own Session, so
// a formula or series choice does not carry over; only the two members below are shared.
class TestConcentrationServer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void afterTheAdjustmentRun_data();
    void afterTheAdjustmentRun();
    void fromTheInputScreen_data();
    void fromTheInputScreen();
    void roundTrip_data();
    void roundTrip();
    void functionContract();
    void screenReportsTheDesiredFormula_data();
    void screenReportsTheDesiredFormula();

private:
    // Holds the workstation files that initTestCase writes and LocalTables reads. It has to live
    // as long as the test object, because QTemporaryDir deletes the directory when destroyed.
    QTemporaryDir dir_;
    testsupport::ModalWatchdog watchdog_;
};

void TestConcentrationServer::initTestCase() {
    // Widgets take the default locale when they are created, so this must come before the first
    // screen. Otherwise a spin box could use a decimal comma while the tests compare text with a
    // point.
    QLocale::setDefault(QLocale::c());
    QVERIFY(testsupport::makeWorkstation(dir_.path()));
}

void TestConcentrationServer::afterTheAdjustmentRun_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("finish");
    QTest::addColumn<int>("autoOption");
    // Six lines by two finishes give twelve rows with autoOption 1. The rows added below use
    // autoOption 2, where the expected limit is rescaled to the batch.
    for (const char *line : {"04", "05", "06", "07", "08", "10"})
        for (int finish : {1, 2})
            QTest::addRow("line %s %s", line, finish == 1 ? "Solid" : "Metallic")
                << QString::fromLatin1(line) << finish << 1;
    QTest::newRow("line 04 Solid, Custom 50 kg") << "04" << 1 << 2;
    QTest::newRow("line 07 Metallic, Custom 50 kg") << "07" << 2 << 2;
    QTest::newRow("line 06 Metallic, Custom 50 kg") << "06" << 2 << 2;
    QTest::newRow("line 10 Solid, Custom 50 kg") << "10" << 1 << 2;
}

// From the demo account's login to the line's screen opened by name: the
// working formula loaded, quantities typed, the production program run over
// the server's procedures. The screen shows the run's main-resin amount and
// limit, and the server's coefficients turn each panel's original
// concentration back into the adjusted amount and its maximum limit into the
// limit amount.
void TestConcentrationServer::afterTheAdjustmentRun() {
    QFETCH(QString, line);
    QFETCH(int, finish);
    QFETCH(int, autoOption);
    const bool solid = finish == 1;
    Session session;
    QVERIFY(session::login::run(session, standin(), "LINE" + line, "pw" + line));
    QList<ServerError> errors;
    // Installed after login, so the list gathers server errors from here on. It is checked once
    // the screen has been worked through, which also covers errors raised while the screen loads
    // its coefficients.
    session.server.setErrorHandler([&errors](const ServerError &e) { errors << e; });
    QVERIFY(session::series::load(session));
    // The second series: its PU and EP paint : curing-agent ratios differ, so
    // a line that took the wrong one would not solve back.
    const SeriesRow &chosen = session.tempSecondary.at(1);
    QVERIFY(chosen.hPuhd != chosen.ephd);
    const QString sno = chosen.sno;
    QVERIFY(formula::load(session, LocalTables(dir_.path()), line, sno, finish));

    // The main and second resin (lines 06, 07 and 10 also their third), the
    // special solvent and the first ingredient of every material and paste
    // category, so that every panel has its additive.
    const LineConfig &config = *lineConfig(line);
    // The position in this list picks the amount from resinAmounts, so the order main, second,
    // third must match. The third amount is 0 on lines whose variant has no third resin.
    const QStringList resins =
        solid ? QStringList{"AR", "BS", "CT"} : QStringList{"KA", "KB", "KC"};
    const QList<double> resinAmounts{30, 10, config.variant == Variant::ThirdResin ? 5.0 : 0.0};
    QSet<QString> typed;
    // Resin rows get their amount by category and the solvent 5. Of every other category only the
    // first row met is filled, 4 for a paste (category starting with PA) and 2 for a material; the
    // set remembers which categories are done.
    for (FormulaRow &row : session.temp99) {
        if (resins.contains(row.category))
            row.data = resinAmounts[resins.indexOf(row.category)];
        else if (row.category == QLatin1String("W"))
            row.data = 5;
        else if (!typed.contains(row.category)) {
            typed.insert(row.category);
            row.data = row.category.startsWith(QLatin1String("PA")) ? 4 : 2;
        }
    }
    formula::RunInput in;
    in.mno = line;
    in.sno = sno;
    in.sm = finish;
    in.autoOption = autoOption;
    in.unit = 1;
    in.unitvalue = 50;
    in.formula = QStringLiteral("Demo");
    // Works on the session itself: the print rows and run values read below are its result.
    const ProgramOutcome outcome = formula::adjustCompute(session, in);
    QVERIFY2(outcome.ok, qPrintable(outcome.message));

    // What the run left for the screen: the main resin's adjusted amount and
    // the limit in the batch scale.
    const QString mainRole = solid ? "AR" : "KA";
    // Print rows carry a code but no category, so each is looked up in temp99, where a negative
    // index means no such code. The first group 3 row whose category starts with the main role
    // supplies the amount; 0 means none was found and fails the check below.
    double adjustedMain = 0;
    for (const PrintRow &p : session.print) {
        const int i = tables::firstRowWithCode(session.temp99, p.code);
        if (p.n == 3 && i >= 0 &&
            session.temp99[static_cast<size_t>(i)].category.startsWith(mainRole)) {
            adjustedMain = p.data;
            break;
        }
    }
    QVERIFY(adjustedMain > 0);
    // The run leaves the limit in the scale of the whole formula. With autoOption 2 the screen
    // shows it for the batch, so it is multiplied by unitvalue / total: a limit of 30 in a total
    // of 100 becomes 15 for a batch of 50.
    double limit = solid ? session.run.pub.sr : session.run.pub.r;
    if (autoOption == 2)
        limit = num::r4(limit * session.run.unitvalue / session.run.total);
    QVERIFY(limit > 0);

    // Filled inside the modal screen and compared after it. A failing QVERIFY only returns from
    // the function it stands in, so within the timer's lambda it would not end the test; the
    // lambda records and the test body judges.
    struct Seen {
        bool opened = false;
        FirstPass pass;
        std::vector<double> k;
        QList<PanelValues> panels;
        QStringList shown;               // a21, a22 as the boxes read
        QStringList atOriginal, atLimit; // a23 for a11 and for a12
        QList<bool> reportAtLimit;
    } seen;
    ScreenRegistry registry;
    registerScreens(registry, session);
    // Queued before the screen is opened, because registry.open does not return while the modal
    // screen runs. The timer fires inside that screen's event loop. If another window or none is
    // active the lambda returns early, opened stays false and the test fails after the call.
    QTimer::singleShot(0, [&] {
        auto *screen = qobject_cast<ConcentrationScreen *>(QApplication::activeModalWidget());
        if (!screen)
            return;
        seen.opened = true;
        const auto *model = dynamic_cast<const LineConcentration *>(&screen->model());
        if (model) {
            seen.pass = model->pass();
            // A coefficient without a value is recorded as NaN, which the isfinite check later
            // reports as a failure.
            for (const auto &v :
                 finishCoefficients(*lineConfig(line), solid, model->coefficients()))
                seen.k.push_back(v.value_or(qQNaN()));
        }
        QWidget *container = screen->findChild<QWidget *>(solid ? "C1" : "C2");
        int n = 0;
        // Child widgets are numbered from 1 in the order of panelsOf: the third Solid panel is c3
        // and its report button cc33. Metallic panels take their prefix from the line's
        // configuration.
        for (Additive a : panelsOf(solid)) {
            ++n;
            if (model)
                seen.panels << model->panel(a);
            QWidget *panel = container->findChild<QWidget *>(
                (solid ? QStringLiteral("c") : config.metallicPanelPrefix) + QString::number(n));
            const auto box = [panel](const char *name) {
                return panel->findChild<QLineEdit *>(QString::fromLatin1(name))->text();
            };
            auto *a13 = panel->findChild<QDoubleSpinBox *>("a13");
            seen.shown << box("a21") + " " + box("a22");
            // The original concentration is typed and checked first, then the limit. Each check
            // overwrites a23, so it must be read before the next value goes in. The report
            // button's state is therefore the one that belongs to the limit.
            a13->setValue(box("a11").toDouble());
            screen->checkDesired(a13);
            seen.atOriginal << box("a23");
            a13->setValue(box("a12").toDouble());
            screen->checkDesired(a13);
            seen.atLimit << box("a23");
            // The closing 3 is appended separately because QString::arg would read "%13" as place
            // marker 13.
            seen.reportAtLimit << container
                                      ->findChild<QPushButton *>(QStringLiteral("cc%1").arg(n) +
                                                                 "3")
                                      ->isEnabled();
        }
        // Has to stay the last step: the comparisons below wait for registry.open to return.
        screen->findChild<QPushButton *>("Command3")->click();
    });
    registry.open("density" + line, nullptr,
                  {line, sno, session.series()->sname, finish, QStringLiteral("Demo")});
    QVERIFY(seen.opened);
    QVERIFY2(errors.isEmpty(), qPrintable(errors.value(0).detail));

    // The boxes show four decimals without padding, so the expected text is built the same way: 30
    // becomes "30.0000".
    const QString main = num::fixed(adjustedMain, 12, 4).trimmed();
    const QString lim = num::fixed(limit, 12, 4).trimmed();
    const FirstPass &fp = seen.pass;
    QVERIFY(fp.ccc2 && fp.ddd2);
    QCOMPARE(seen.k.size(), size_t(lineConfig(line)->codes(solid).size()));
    for (double k : seen.k)
        QVERIFY(std::isfinite(k));
    // Steps through the recorded lists, which were filled in this same panelsOf order.
    int i = 0;
    for (Additive a : panelsOf(solid)) {
        const QString panel = QString::number(i + 1);
        QCOMPARE(seen.shown[i], main + " " + lim);
        const PanelValues &v = seen.panels[i];
        // The additive's content divided by ccc2 gives the original concentration and divided by
        // ddd2 the maximum one. Less resin means a higher concentration, hence a11 may not exceed
        // a12.
        const double x = additiveContent(fp.sums, a);
        QVERIFY2(x > 0, qPrintable(panel));
        QVERIFY2(v.a12 > 0 && v.a11 <= v.a12, qPrintable(panel));
        // The formula itself, without the exact-match rule: the unrounded
        // concentrations give the amounts back to the last decimal; the shown
        // four-decimal ones within what half a unit of the fourth decimal
        // moves the amount (dR/dT = -K1 X / T^2).
        const double original = x / *fp.ccc2, atLimit = x / *fp.ddd2;
        QVERIFY2(qAbs(*amountFor(fp, seen.k, a, original) - adjustedMain) <= 0.0001,
                 qPrintable(panel));
        QVERIFY2(qAbs(*amountFor(fp, seen.k, a, atLimit) - limit) <= 0.0001, qPrintable(panel));
        // The first term is the error from rounding the concentration, the second the tolerance of
        // the unrounded check. With K1 = 1, X = 20 and T = 0.4 it is 20 / 0.16 * 0.00005 + 0.0001
        // = 0.00635; at T = 0.2 it grows to 0.0251, so small concentrations need more room.
        const auto slack = [&](double t) {
            return qAbs(seen.k[0]) * x / (t * t) * 0.00005 + 0.0001;
        };
        QVERIFY2(qAbs(*amountFor(fp, seen.k, a, v.a11) - adjustedMain) <= slack(v.a11),
                 qPrintable(panel));
        QVERIFY2(qAbs(*amountFor(fp, seen.k, a, v.a12) - limit) <= slack(v.a12), qPrintable(panel));
        // On the screen the shown concentrations give the amounts exactly.
        if (v.a11 != v.a12)
            QCOMPARE(seen.atOriginal[i], main);
        // Checked even when both concentrations are shown as the same number. One typed value
        // cannot then stand for two amounts, which is why the original amount is compared only if
        // they differ.
        QCOMPARE(seen.atLimit[i], lim);
        QVERIFY(seen.reportAtLimit[i]);
        ++i;
    }
}

// The input screen's Concentration button adjusts the typed formula and opens
// the line's screen, which shows the adjusted main resin and solves the limit.
void TestConcentrationServer::fromTheInputScreen_data() {
    QTest::addColumn<QString>("line");
    for (const char *line : {"04", "06", "10"})
        QTest::newRow(line) << QString::fromLatin1(line);
}

void TestConcentrationServer::fromTheInputScreen() {
    QFETCH(QString, line);
    Session session;
    QVERIFY(session::login::run(session, standin(), "LINE" + line, "pw" + line));
    QVERIFY(session::series::load(session));
    ScreenRegistry registry;
    registerScreens(registry, session);
    // Shares the session and the registry with the test, so quantities typed into its grids can be
    // read back from temp99 and its button opens the registered screen. The final 1 selects Solid.
    InputScreen input(session, registry, LocalTables(dir_.path()), line, line + "A1", 1);
    // Writes through the grid's model and returns whether it accepted the value. Rows are
    // addressed by position, so the calls below depend on the order in which the formula was
    // loaded; row 2 of Grid1 is left untouched.
    const auto type = [&input](const char *grid, int row, double value) {
        QAbstractItemModel *m = input.findChild<QTableView *>(grid)->model();
        return m->setData(m->index(row, EntryModel::Quantity), value);
    };
    QVERIFY(type("Grid1", 0, 30)); // main resin
    QVERIFY(type("Grid1", 1, 10)); // second resin
    QVERIFY(type("Grid1", 3, 5));  // special solvent
    // A pigment, a matting agent and a filler, from their category pages.
    auto *category = input.findChild<QComboBox *>("Combo1");
    // Setting the index from code does not emit activated, which Qt reserves for a user's choice,
    // so the signal is sent by hand. Each new page puts its own first product in row 0 of Grid2.
    for (int c : {0, 1, 2}) {
        category->setCurrentIndex(c);
        emit category->activated(c);
        QVERIFY(type("Grid2", 0, 2));
    }
    input.findChild<QLineEdit *>("formula")->setText("Walnut");
    QStringList typed;
    // Proves that exactly the six typed rows carry a quantity, in formula order, before the
    // adjustment works on them.
    for (const FormulaRow &r : session.temp99)
        if (r.data != 0)
            typed << r.category;
    QCOMPARE(typed, (QStringList{"AR", "BS", "W", "PIGMENT", "MATTING AGENT", "FILLER"}));

    QStringList seen;
    // Must be queued before CmdConcentration is clicked, since the click holds control for as long
    // as the modal screen is open.
    QTimer::singleShot(0, [&] {
        auto *screen = qobject_cast<ConcentrationScreen *>(QApplication::activeModalWidget());
        if (!screen)
            return;
        seen << screen->objectName();
        QWidget *panel = screen->findChild<QWidget *>("C1")->findChild<QWidget *>("c1");
        const auto box = [panel](const char *name) {
            return panel->findChild<QLineEdit *>(QString::fromLatin1(name))->text();
        };
        auto *a13 = panel->findChild<QDoubleSpinBox *>("a13");
        a13->setValue(box("a12").toDouble());
        screen->checkDesired(a13);
        seen << screen->findChild<QLineEdit *>("formula")->text() << box("a11") << box("a21")
             << box("a22") << box("a23")
             << (screen->findChild<QWidget *>("C1")->findChild<QPushButton *>("cc13")->isEnabled()
                     ? "Report"
                     : "no Report");
        screen->findChild<QPushButton *>("Command3")->click();
    });
    input.findChild<QPushButton *>("CmdConcentration")->click();
    // One object name plus six values; a screen that never opened leaves the list empty and fails
    // here. Once takeFirst has removed the name, the indices are 0 formula, 1 a11, 2 a21, 3 a22, 4
    // a23 and 5 the report button's state.
    QCOMPARE(seen.size(), 7);
    QCOMPARE(seen.takeFirst(), "density" + line);
    QCOMPARE(seen[0], QStringLiteral("Walnut"));
    QVERIFY(seen[1].toDouble() > 0);
    QCOMPARE(seen[2], num::fixed(session.run.pub.nar, 12, 4).trimmed());
    QVERIFY(session.run.pub.nar > 0);
    QVERIFY(session.run.pub.sr > 0);
    QCOMPARE(seen[3], num::fixed(session.run.pub.sr, 12, 4).trimmed());
    // The limit concentration was typed, so the solved amount must read the same as the limit box.
    QCOMPARE(seen[4], seen[3]);
    QCOMPARE(seen[5], QStringLiteral("Report"));
}

void TestConcentrationServer::roundTrip_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("finish");
    for (const char *line : {"04", "05", "06", "07", "08", "10"})
        for (int finish : {1, 2})
            QTest::addRow("line %s %s", line, finish == 1 ? "Solid" : "Metallic")
                << QString::fromLatin1(line) << finish;
}

// The coefficients of density_refn invert each line's binder: the original
// concentration gives back the adjusted main resin, the maximum limit the
// limit amount.
void TestConcentrationServer::roundTrip() {
    QFETCH(QString, line);
    QFETCH(int, finish);
    const bool solid = finish == 1;
    Session session;
    QVERIFY(session::login::run(session, standin(), "LINE" + line, "pw" + line));
    QVERIFY(session::series::load(session));
    // The second series, whose PU and EP ratios differ.
    session.currentSeries = 1;
    // The current series has to be switched before loadFormula, which takes the solvent's code
    // from it. The index counts from 0, so 1 is the series ending in B2.
    const QString sno = session.series()->sno;
    QCOMPARE(sno, line + "B2");
    QVERIFY(session.series()->hPuhd != session.series()->ephd);
    QVERIFY(loadFormula(session, line, sno, solid));

    const LineConfig *config = lineConfig(line);
    QVERIFY(config);
    // Uses the model without a screen or an adjustment run. The formula's amounts are fixed, so
    // the expected results are simply 40 for the adjusted resin and 30 for the limit.
    LineConcentration model(*config);
    model.open(session, line, sno, finish);
    // The model keeps one coefficient per code over all the line's statements; finishCoefficients
    // then picks those that belong to the finish under test.
    int codes = 0;
    for (const QStringList &statement : config->statements)
        codes += statement.size();
    QCOMPARE(model.coefficients().size(), codes);
    std::vector<double> k;
    for (const auto &v : finishCoefficients(*config, solid, model.coefficients()))
        k.push_back(*v);

    const FirstPass &fp = model.pass();
    QVERIFY(fp.ccc2 && fp.ddd2);
    for (Additive a : panelsOf(solid)) {
        const double x = additiveContent(fp.sums, a);
        QVERIFY(x > 0);
        // Unrounded concentrations go straight into the formula, so this checks the coefficients
        // themselves. The calls to desired further down use the rounded concentrations and still
        // expect exactly 40 and 30, because a value equal to a shown concentration returns the
        // amount shown with it.
        const double original = *amountFor(fp, k, a, x / *fp.ccc2);
        const double limit = *amountFor(fp, k, a, x / *fp.ddd2);
        QVERIFY2(qAbs(original - 40) <= 0.0002, qPrintable(QString::number(original, 'f', 6)));
        QVERIFY2(qAbs(limit - 30) <= 0.0002, qPrintable(QString::number(limit, 'f', 6)));
        const PanelValues v = model.panel(a);
        QCOMPARE(v.a21, 40.0);
        QCOMPARE(v.a22, 30.0);
        QCOMPARE(*model.desired(a, v.a11, v), 40.0);
        QCOMPARE(*model.desired(a, v.a12, v), 30.0);
        // Between the two, more resin dilutes: the amount falls as the
        // desired concentration rises.
        const double mid = (v.a11 + v.a12) / 2;
        // The strict bounds need a visible gap between a11 and a12: if both were equal, the
        // midpoint would match one of them and return 40 or 30 itself.
        const double r = *model.desired(a, num::r4(mid), v);
        QVERIFY(r < 40 && r > 30);
    }
}

// Codes of another line, series of another account and unknown codes give
// no value; the arguments are only ever bound.
void TestConcentrationServer::functionContract() {
    Session session;
    QVERIFY(session::login::run(session, standin(), "LINE04", "pw04"));
    const auto rs = session.server.select(
        QStringLiteral("select dbo.density_refn(?, ?, ?) as \"A\", dbo.density_refn(?, ?, ?) as "
                       "\"B\", dbo.density_refn(?, ?, ?) as \"C\", dbo.density_refn(?, ?, ?) as "
                       "\"D\""),
        {"04", "04A1", "SPH1", "04", "04A1", "SEP1", "05", "05A1", "A1", "04",
         "04A1'; drop table sys_main; --", "SPH1"});
    QVERIFY(rs);
    QVERIFY(rs->number(0, "A") > 0);
    QVERIFY(rs->isNull(0, "B"));
    QVERIFY(rs->isNull(0, "C"));
    QVERIFY(rs->isNull(0, "D"));
    // The query still succeeds, so the table survived the text passed in D.
    QVERIFY(session.server.select(QStringLiteral("select count(*) as n from sys_main")));

    // Line 06 knows its own codes only; the pastes' coefficient follows the
    // series' EP ratio.
    Session six;
    QVERIFY(session::login::run(six, standin(), "LINE06", "pw06"));
    const auto codes = six.server.select(
        QStringLiteral("select dbo.density_refn(?, ?, ?) as \"A\", dbo.density_refn(?, ?, ?) as "
                       "\"B\", dbo.density_refn(?, ?, ?) as \"C\", dbo.density_refn(?, ?, ?) as "
                       "\"D\""),
        {"06", "06A1", "SPEP5", "06", "06A1", "PEP1", "06", "06A1", "SPPU1", "10", "06A1",
         "SPEP1"});
    QVERIFY(codes);
    QVERIFY(codes->number(0, "A") > 0);
    QVERIFY(codes->number(0, "B") > 0);
    QVERIFY(codes->isNull(0, "C"));
    QVERIFY(codes->isNull(0, "D"));
}

// The line-04 screen on the demo data: a desired colour concentration at the
// limit prints the formula with the limit amount in groups 3 and 4.
void TestConcentrationServer::screenReportsTheDesiredFormula_data() {
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("finish");
    // Written as container/panel and split at the slash by the test. The button must belong to the
    // same panel: C1/c3 goes with cc33, C2/C4 with cc43.
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("layoutName");
    // The title expected for group 3, which depends on the chosen panel and on the account's
    // language.
    QTest::addColumn<QString>("st3");
    QTest::newRow("English") << "LINE04"
                             << "pw04"
                             << "04" << 1 << "C1/c1"
                             << "cc13"
                             << "Concentration_EN"
                             << "Maximum limits of color concentration";
    QTest::newRow("Chinese") << "LINE04CN"
                             << "pw04cn"
                             << "04" << 1 << "C1/c1"
                             << "cc13"
                             << "Concentration_CH"
                             << "最大极限色浓度配方";
    QTest::newRow("line 06 Solid filler") << "LINE06"
                                          << "pw06"
                                          << "06" << 1 << "C1/c3"
                                          << "cc33"
                                          << "Concentration_EN"
                                          << "Maximum limits of filler concentration";
    QTest::newRow("line 10 Metallic aluminium plus pearl")
        << "LINE10"
        << "pw10"
        << "10" << 2 << "C2/C4"
        << "cc43"
        << "Concentration_EN"
        << "Maximum limits of aluminum plus pearl concentration";
}

void TestConcentrationServer::screenReportsTheDesiredFormula() {
    QFETCH(QString, account);
    QFETCH(QString, password);
    QFETCH(QString, line);
    QFETCH(int, finish);
    QFETCH(QString, panel);
    QFETCH(QString, button);
    QFETCH(QString, layoutName);
    const bool solid = finish == 1;
    Session session;
    QVERIFY(session::login::run(session, standin(), account, password));
    translation::apply(session.chinese());
    // The translation outlives the session, so it is switched back on every way out, including the
    // early return of a failed check. Without the guard, the rows after the Chinese one would
    // start out translated.
    const auto english = qScopeGuard([] { translation::apply(false); });
    QVERIFY(session::series::load(session));
    QVERIFY(loadFormula(session, line, line + "A1", solid));
    ScreenRegistry registry;
    QStringList previews;
    // Takes the place of the preview window and records the first argument, the layout's name, so
    // the report button returns at once and no modal window has to be driven.
    registry.add(QStringLiteral("print_preview"), [&](QWidget *, const QVariantList &a) {
        previews << a.value(0).toString();
        return QVariant();
    });
    const LineConfig &config = *lineConfig(line);
    // Constructed directly and never shown, so it needs no timer. The arguments are line, series,
    // series name, finish and formula name, in the order registry.open passes them elsewhere.
    ConcentrationScreen screen(session, registry, layoutOf(config), config.finishSelectable,
                               std::make_unique<LineConcentration>(config),
                               {line, line + "A1", "Gloss topcoat", finish, "Walnut"});
    QWidget *container = screen.findChild<QWidget *>(panel.section('/', 0, 0));
    QWidget *box = container->findChild<QWidget *>(panel.section('/', 1));
    QVERIFY(box);
    // The screen itself is not on display, so isVisible would be false in any case; isVisibleTo
    // tells whether the notice would appear along with it.
    QVERIFY(!screen.findChild<QLabel *>("notice")->isVisibleTo(&screen));
    auto *a13 = box->findChild<QDoubleSpinBox *>("a13");
    const double limit = box->findChild<QLineEdit *>("a12")->text().toDouble();
    QVERIFY(limit > 0);
    a13->setValue(limit);
    screen.checkDesired(a13);
    // The limit concentration leads back to the limit of 30 that loadFormula stored.
    QCOMPARE(box->findChild<QLineEdit *>("a23")->text(), QStringLiteral("30.0000"));
    container->findChild<QPushButton *>(button)->click();
    QCOMPARE(previews, QStringList{layoutName});
    QTEST(session.run.st3, "st3");
    QCOMPARE(session.run.publicsm, solid ? QStringLiteral("Solid") : QStringLiteral("Metallic"));
    QCOMPARE(session.run.wei, num::fixed(session.run.total, 12, 4).trimmed() + "kg");
    // loadFormula wrote group 3 only, with 40 for the main resin. After the click groups 1 to 4
    // must exist, and the main resin, the first row of temp99, must stand at 30 in groups 3 and 4.
    // QMap keeps its keys sorted, so they can be compared as a list.
    QMap<int, int> groups;
    for (const PrintRow &r : session.print) {
        ++groups[r.n];
        if (r.code == session.temp99.front().code && r.n >= 3)
            QCOMPARE(r.data, 30.0);
    }
    QCOMPARE(groups.keys(), (QList<int>{1, 2, 3, 4}));
    // Both groups must list the same number of ingredients.
    QCOMPARE(groups[3], groups[2]);

    // Rendered with the concentration layout, the report holds the four
    // group titles and the limit amount.
    const auto layout = report::Layout::load(previews.first());
    QVERIFY(layout.has_value());
    // Renders with the layout the screen asked for, using the rows and values the click left in
    // the session, so screen, session and layout are checked together.
    const report::Document doc =
        report::render(*layout, {report::rowsOf(session.print), report::sessionValues(session)});
    const QString text = doc.text();
    for (const QString &title :
         {session.run.st1, session.run.st2, session.run.st3, session.run.st4}) {
        // Tested first because every text contains the empty string, so a blank title would pass
        // the search.
        QVERIFY(!title.isEmpty());
        QVERIFY2(text.contains(title), qPrintable(title));
    }
    QVERIFY(text.contains(QStringLiteral("30.0000")));
}

// Supplies main with a QApplication, which the widgets need. The class with Q_OBJECT is defined in
// a source file, so its generated moc code has to be included here, after the definition.
QTEST_MAIN(TestConcentrationServer)
#include "test_concentration_server.moc"

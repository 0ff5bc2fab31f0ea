#include "Screens.h"
#include "TestSupport.h"
#include "base/Numeric.h"
#include "concentration/ConcentrationScreen.h"
#include "data/LocalTables.h"
#include "formula/EntryModel.h"
#include "formula/InputScreen.h"
#include "frame/MessageDialogs.h"
#include "frame/ScreenRegistry.h"
#include "line21/Line21Concentration.h"
#include "line21/Line21Report.h"
#include "report/ReportOutput.h"
#include "session/Login.h"
#include "session/SeriesTable.h"
#include "session/Session.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace concentration;
using line21::Line21Concentration;

namespace {

// Call this before the click that opens the screen. The zero timer fires as soon as an event loop
// runs, and while the click blocks that is the modal screen's own loop, so act receives the new
// screen. If no modal widget is active at that moment, act is not called.
void onNextScreen(std::function<void(QWidget *)> act) {
    QTimer::singleShot(0, [act] {
        if (QWidget *w = QApplication::activeModalWidget())
            act(w);
    });
}

} // namespace

// Line 21 from the input screen over the stand-in: the formula typed, the
// Concentration button runs the real line-21 adjustment and opens density21,
// whose panels give back the adjusted main resin, print the four groups and
// open the equivalent check of each variant.
class TestConcentration21Server : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void fromTheInputScreen_data();
    void fromTheInputScreen();

private:
    QTemporaryDir dir_;
};

void TestConcentration21Server::initTestCase() {
    QLocale::setDefault(QLocale::c());
    QVERIFY(testsupport::makeWorkstation(dir_.path()));
}

void TestConcentration21Server::fromTheInputScreen_data() {
    QTest::addColumn<int>("sm");
    QTest::newRow("Solid") << 1;
    QTest::newRow("Metallic") << 2;
}

void TestConcentration21Server::fromTheInputScreen() {
    QFETCH(int, sm);
    const bool solid = sm == 1;
    Session session;
    QVERIFY(
        session::login::run(session, {testsupport::standinSocket(), "adjust"}, "LINE21", "pw21"));
    QList<ServerError> errors;
    // Set after the login, so the list holds what is reported from the series load onwards. It has
    // to be empty at the end.
    session.server.setErrorHandler([&errors](const ServerError &e) { errors << e; });
    QVERIFY(session::series::load(session));
    ScreenRegistry registry;
    registerScreens(registry, session);
    std::vector<report::Document> docs;
    report::setHook([&docs](const report::Document &d) { docs.push_back(d); });
    QStringList messages;
    // Records the text instead of failing at once, because the hook runs deep inside the screens.
    // A dialog without a Label1 is recorded by its object name, so it still shows up in the
    // failure text.
    messages::setHook([&messages](QDialog *d) {
        auto *l = d->findChild<QLabel *>("Label1");
        messages << (l ? l->text() : d->objectName());
        return 0;
    });

    const QString sno = session.tempSecondary.front().sno;
    InputScreen input(session, registry, LocalTables(dir_.path()), "21", sno, sm);
    // Writes through the grid's model, without an editor, and returns whether the model took the
    // value.
    const auto type = [&input](const char *grid, int row, double value) {
        QAbstractItemModel *m = input.findChild<QTableView *>(grid)->model();
        return m->setData(m->index(row, EntryModel::Quantity), value);
    };
    QAbstractItemModel *resins = input.findChild<QTableView *>("Grid1")->model();
    for (int r = 0; r < resins->rowCount(); ++r)
        type("Grid1", r, 20);
    // A pigment, a matting agent and a filler (Metallic: and aluminium and
    // pearl), and a paste with its own ratio.
    auto *category = input.findChild<QComboBox *>("Combo1");
    const int kinds = solid ? 3 : 5; // pigment ... filler in the demo's category order
    for (int c = 0; c < kinds; ++c) {
        // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so the
        // signal is emitted by hand for the screen to react to the category.
        category->setCurrentIndex(c);
        emit category->activated(c);
        QVERIFY(type("Grid2", 0, 3));
    }
    QVERIFY(type("Grid4", 0, 4));
    input.findChild<QLineEdit *>("formula")->setText("Walnut");

    // Filled inside the modal screens and checked after they have closed: a failing QVERIFY in a
    // lambda would return from the lambda only and leave the screen open. The -1 and false
    // defaults cannot pass for real results.
    struct Seen {
        QString name;
        line21::Pass pass;
        QList<PanelValues> panels;
        QStringList a23AtOriginal;
        QString a21;
        bool reportEnabled = false;
        QVariantList window; // o1..o3 enabled, then puhdin after o1 and o2
        double ppp1 = -1, ppp2 = -1, ppp3 = -1;
    } seen;
    onNextScreen([&](QWidget *w) {
        auto *screen = qobject_cast<ConcentrationScreen *>(w);
        if (!screen)
            return;
        seen.name = screen->objectName();
        const auto *model = dynamic_cast<const Line21Concentration *>(&screen->model());
        if (!model)
            return;
        seen.pass = model->pass();
        // The Metallic panels inside C2 are themselves named C1, C2 and so on, so the search for
        // the container stays with the direct children.
        QWidget *container =
            screen->findChild<QWidget *>("containers")
                ->findChild<QWidget *>(solid ? "C1" : "C2", Qt::FindDirectChildrenOnly);
        int n = 0;
        for (Additive a : panelsOf(solid)) {
            ++n;
            seen.panels << model->panel(a);
            QWidget *panel =
                container->findChild<QWidget *>((solid ? "c" : "C") + QString::number(n));
            // Setting the spin box does not stand for the user's confirmation here; checkDesired
            // is called directly, and a23 is read after it.
            auto *a13 = panel->findChild<QDoubleSpinBox *>("a13");
            a13->setValue(panel->findChild<QLineEdit *>("a11")->text().toDouble());
            screen->checkDesired(a13);
            seen.a23AtOriginal << panel->findChild<QLineEdit *>("a23")->text();
            if (n == 1)
                seen.a21 = panel->findChild<QLineEdit *>("a21")->text();
        }
        // The colour panel at its limit: printed, then checked.
        const QString code = QString::number(solid ? 11 : 21);
        QWidget *colour = container->findChild<QWidget *>(solid ? "c1" : "C1");
        auto *a13 = colour->findChild<QDoubleSpinBox *>("a13");
        a13->setValue(colour->findChild<QLineEdit *>("a12")->text().toDouble());
        screen->checkDesired(a13);
        auto *report = container->findChild<QPushButton *>("c" + code);
        // Read before the click, since click() does nothing on a disabled button and a missing
        // document would then be hard to explain.
        seen.reportEnabled = report->isEnabled();
        report->click();
        // Queued from within the outer handler, just before the click on the e button that opens
        // the window. The captures stay valid because the test function is still waiting in its
        // own click.
        onNextScreen([&](QWidget *win) {
            seen.ppp1 = session.run.ppp1;
            seen.ppp2 = session.run.ppp2;
            seen.ppp3 = session.run.ppp3;
            for (const char *o : {"o1", "o2", "o3"})
                seen.window << win->findChild<QRadioButton *>(o)->isEnabled();
            // The first print uses the choice the window opens with, which has to be o1: puhdin is
            // compared with ppp1 below. The second follows the click on o2 and is compared with
            // ppp2.
            win->findChild<QPushButton *>("printer")->click();
            seen.window << session.run.puhdin;
            win->findChild<QRadioButton *>("o2")->click();
            win->findChild<QPushButton *>("printer")->click();
            seen.window << session.run.puhdin;
            win->findChild<QPushButton *>("Command1")->click();
        });
        container->findChild<QPushButton *>("e" + code)->click();
        screen->findChild<QPushButton *>("Command3")->click();
    });
    // Everything queued above runs inside this click.
    input.findChild<QPushButton *>("CmdConcentration")->click();
    // The hooks hold references to docs and messages, which end with this function, so both are
    // taken out before the checks can return early.
    report::setHook({});
    messages::setHook({});

    QCOMPARE(seen.name, QStringLiteral("density21"));
    QVERIFY2(errors.isEmpty(), qPrintable(errors.value(0).detail));
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join("; ")));
    const double nar = solid ? session.run.pub.nar : session.run.pub.nka;
    QVERIFY2(nar > 0, "the demo formula delivers main resin through the second resin");
    const line21::Pass &p = seen.pass;
    // Both binders are optional values and are dereferenced below, so they have to be present
    // first.
    QVERIFY(p.ccc2 && p.ddd2);
    QVERIFY(p.wpa != 0); // the paste's own ratio differs from the series'
    // The second resin's adjusted quantity, shown in a21.
    for (const FormulaRow &r : session.temp99)
        if (r.category.startsWith(solid ? "BS" : "KB"))
            QCOMPARE(seen.a21, num::fixed(r.output2, 12, 4).trimmed());
    // Each panel's original concentration gives back the adjusted main resin,
    // as far as the four decimals of the shown concentration allow.
    const double share = p.mainResc + p.hdresc / p.puhd;
    int i = 0;
    for (Additive a : panelsOf(solid)) {
        const PanelValues &v = seen.panels[i];
        const double x = additiveContent(p.sums, a);
        if (x > 0) {
            QVERIFY(v.a11 > 0 && v.a12 > v.a11);
            // With the unrounded concentration only small rounding is left: 0.00005 in the binder
            // becomes 0.00005 / share in the resin, because the resin is the binder's remainder
            // divided by share.
            const double unrounded = *line21::mainResinFor(p, a, x / *p.ccc2);
            QVERIFY2(qAbs(unrounded - nar) <= 0.0001 + 0.00005 / share,
                     qPrintable(QString::number(i)));
            // Half a unit in the fourth decimal of a11 shifts x / a11 by about x / a11² x 0.00005,
            // and dividing by share turns that into resin. With x 10, a11 0.25 and share 0.5 this
            // is 320 x 0.00005 = 0.016, plus 0.0002.
            const double slack = x / (v.a11 * v.a11 * share) * 0.00005 + 0.0002;
            QVERIFY2(qAbs(*line21::mainResinFor(p, a, v.a11) - nar) <= slack,
                     qPrintable(QString::number(i)));
        }
        ++i;
    }
    QCOMPARE(seen.a23AtOriginal.size(), int(panelsOf(solid).size()));
    QVERIFY(seen.reportEnabled);

    // The report, then the check of the original and of the limit variant.
    QCOMPARE(docs.size(), size_t(3));
    // The documents come in click order: the report, the check printed with o1, then the one
    // printed with o2.
    QCOMPARE(docs[0].name, QStringLiteral("Concentration_EN21"));
    const QString printed = docs[0].text();
    // puhdin is read as the window left it, which is ppp2, though this page was printed before the
    // window opened. The report and the limit check therefore have to agree on the ratio.
    QVERIFY(printed.contains("The minimum integer ratio of PU paint :PU curing agent =" +
                             QString::number(session.run.puhdin) + ":1"));
    QVERIFY(printed.contains("Maximum limits of color concentration"));
    QVERIFY(!printed.contains("inf") && !printed.contains("nan"));
    QCOMPARE(docs[1].name, QStringLiteral("chk21_en"));
    // The limit variant's check lists its second resin, at the limit group's
    // amount, and never the main resin.
    QString mainCode, secondCode;
    for (const FormulaRow &r : session.temp99) {
        if (r.category.startsWith(solid ? "AR" : "KA"))
            mainCode = r.code;
        else if (r.category.startsWith(solid ? "BS" : "KB"))
            secondCode = r.code;
    }
    const QString limitCheck = docs[2].text();
    QVERIFY(!limitCheck.contains(mainCode));
    QVERIFY(limitCheck.contains(secondCode));
    // Stays -1, and fails below, when no row of group 4 carries the second resin's code.
    double limitSecond = -1;
    for (const PrintRow &r : session.print)
        if (r.n == 4 && r.code == secondCode)
            limitSecond = r.data;
    QVERIFY(limitSecond > 0);
    // The slash closes the number, so 2.5 is not found in 2.55/.
    QVERIFY2(limitCheck.contains(num::deletezero(limitSecond) + "/"), qPrintable(limitCheck));
    QCOMPARE(seen.window.mid(0, 3), (QVariantList{true, true, true}));
    QCOMPARE(seen.window[3].toDouble(), seen.ppp1);
    QCOMPARE(seen.window[4].toDouble(), seen.ppp2);
    // What the window leaves for the later line-21 screens.
    QCOMPARE(session.run.puhdin, seen.ppp2);
    // The desired value is the limit: the desired group is the limit group.
    QCOMPARE(seen.ppp3, seen.ppp2);
    QVERIFY(seen.ppp1 > 0);
}

// The widgets and their modal loops need the QApplication that QTEST_MAIN creates. The moc file is
// included because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestConcentration21Server)
#include "test_concentration21_server.moc"

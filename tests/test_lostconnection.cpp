#include "Screens.h"
#include "TestSupport.h"
#include "catalogue/MaterialDialog.h"
#include "data/LocalTables.h"
#include "formula/EntryModel.h"
#include "formula/InputScreen.h"
#include "frame/MainScreen.h"
#include "frame/MessageDialogs.h"
#include "frame/ScreenRegistry.h"
#include "frame/ServerErrors.h"
#include "session/Login.h"
#include "session/SeriesTable.h"
#include "session/Session.h"

#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

// The server goes away while the main screen is open: the user gets a clear
// message on the next action, and nothing crashes. Runs a stand-in of its
// own, since it stops it.
class TestLostConnection : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void actionsOnTheInputScreen();
    void lostConnectionIsReported();

private:
    static QString lost() {
        return QStringLiteral("messagebox_2line_exit|The connection to the database server was "
                              "lost.");
    }
    bool standin(const QString &command) {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral("bash"),
                {qEnvironmentVariable("ADJUST_STANDIN_SCRIPT"), command, dir_});
        const bool ok = p.waitForFinished(120000) && p.exitCode() == 0;
        if (!ok)
            qWarning("%s", p.readAll().constData());
        return ok;
    }
    QString dir_;
};

void TestLostConnection::initTestCase() {
    QVERIFY(!qEnvironmentVariable("ADJUST_STANDIN_SCRIPT").isEmpty());
    dir_ = qEnvironmentVariable("ADJUST_STANDIN") + QStringLiteral("-lost");
    QVERIFY(standin(QStringLiteral("start")));
    // This test's own ODBC configuration names the same driver.
    qputenv("ODBCSYSINI", (dir_ + QStringLiteral("/odbc")).toLocal8Bit());
}

void TestLostConnection::cleanupTestCase() {
    standin(QStringLiteral("stop"));
}

// The server goes while the input screen is open: each action on it shows one
// message and the typed quantity stays. Save stores the typed formula all the
// same, and its one message says so beside the server's failure; without a
// product name it stops before it runs anything.
void TestLostConnection::actionsOnTheInputScreen() {
    Session session;
    serverErrors::install(session);
    QStringList shown;
    messages::setHook([&shown](QDialog *d) {
        QStringList texts{d->objectName()};
        for (const char *label : {"Label1", "Label2"})
            if (auto *l = d->findChild<QLabel *>(QString::fromLatin1(label)))
                texts << l->text();
        shown << texts.join(QLatin1Char('|'));
        return 0;
    });
    const auto unhook = qScopeGuard([] { messages::setHook({}); });
    QVERIFY(session::login::run(session, {dir_ + QStringLiteral("/sock"), QStringLiteral("adjust")},
                                QStringLiteral("LINE04"), QStringLiteral("pw04")));
    QVERIFY(session::series::load(session));
    QTemporaryDir workstation;
    QVERIFY(testsupport::makeWorkstation(workstation.path()));
    ScreenRegistry screens;
    InputScreen input(session, screens, LocalTables(workstation.path()), QStringLiteral("04"),
                      QStringLiteral("04A1"), 1);
    QVERIFY(shown.isEmpty());
    auto *grid = input.findChild<QTableView *>(QStringLiteral("Grid1"));
    const QModelIndex cell = grid->model()->index(0, EntryModel::Quantity);
    const QString code = grid->model()->index(0, EntryModel::Code).data().toString();
    QVERIFY(grid->model()->setData(cell, 10.0));
    auto *name = input.findChild<QLineEdit *>(QStringLiteral("formula"));
    QVERIFY(session.last);
    QVERIFY(session.last->save(QStringLiteral("Walnut"), QStringLiteral("04"),
                               QStringLiteral("04A1"), 1, {{code, 3}, {QStringLiteral("OLD"), 1}}));

    auto stored = [&session] {
        QStringList rows;
        for (const StoredQuantity &q : session.last->quantities(
                 QStringLiteral("Walnut"), QStringLiteral("04"), QStringLiteral("04A1"), 1))
            rows << q.code.trimmed() + QLatin1Char('=') + QString::number(q.data);
        return rows;
    };
    const QStringList before{code + QStringLiteral("=3"), QStringLiteral("OLD=1")};
    QCOMPARE(stored(), before);

    QVERIFY(standin(QStringLiteral("stop")));
    const QString lost1 = QStringLiteral("The connection to the database server was lost.");
    const QString lost2 = QStringLiteral("Exit the program and log in again. Saved formulas are "
                                         "kept.");
    const QString lostMessage = lost() + '|' + lost2;
    struct Action {
        const char *button;
        QString product;
        QString message;
        QStringList stored; // Walnut afterwards
    };
    const Action actions[] = {
        {"CmdCalculate", QStringLiteral("Walnut"), lostMessage, before},
        {"CmdCalculate", QStringLiteral("Walnut"), lostMessage, before},
        {"CmdSave", QStringLiteral("  "),
         QStringLiteral("messagebox_1line_exit|Please input product name !"), before},
        {"CmdSave",
         QStringLiteral("Walnut"),
         QStringLiteral("messagebox_2line_exit|The calculation failed; the formula was saved.|") +
             lost1 + ' ' + lost2,
         {code + QStringLiteral("=10")}},
        {"CmdConcentration", QStringLiteral("Walnut"), lostMessage, {code + QStringLiteral("=10")}},
    };
    for (const Action &a : actions) {
        shown.clear();
        QCoreApplication::processEvents(); // each click is an action of its own
        name->setText(a.product);
        const long long failures = session.server.failureCount();
        input.findChild<QPushButton *>(QString::fromLatin1(a.button))->click();
        QVERIFY2(shown == QStringList{a.message},
                 qPrintable(a.button + shown.join(QLatin1Char('/'))));
        QCOMPARE(cell.data(Qt::EditRole).toDouble(), 10.0);
        QCOMPARE(stored(), a.stored);
        // Without a name nothing runs.
        if (a.product.trimmed().isEmpty())
            QCOMPARE(session.server.failureCount(), failures);
    }
    input.findChild<QPushButton *>(QStringLiteral("CmdExit"))->click();
}

void TestLostConnection::lostConnectionIsReported() {
    // The stand-in of this test was stopped by the one before.
    QVERIFY(standin(QStringLiteral("start")));
    Session session;
    serverErrors::install(session);
    QStringList shown;
    messages::setHook([&shown](QDialog *d) {
        shown << d->objectName() + QLatin1Char('|') +
                     d->findChild<QLabel *>(QStringLiteral("Label1"))->text();
        return 0;
    });
    QVERIFY(session::login::run(session, {dir_ + QStringLiteral("/sock"), QStringLiteral("adjust")},
                                QStringLiteral("LINE04"), QStringLiteral("pw04")));
    // The program's own screens, in a workstation folder of the test.
    QTemporaryDir workstation;
    QVERIFY(testsupport::makeWorkstation(workstation.path()));
    QVERIFY(QDir::setCurrent(workstation.path()));
    ScreenRegistry screens;
    registerScreens(screens, session);
    MainScreen screen(session, screens);
    screen.show();
    QCOMPARE(session.tempSecondary.size(), size_t(3));
    QVERIFY(shown.isEmpty());

    QVERIFY(standin(QStringLiteral("stop")));
    QCoreApplication::processEvents();

    // The next statement finds the connection gone.
    QVERIFY(!session::series::load(session));
    QCOMPARE(session.server.lastError().kind, ServerError::Kind::ConnectionLost);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first(), lost());
    // Later statements fail at once, never with zeros read as data: quietly
    // within the same action, with the same message in the next one.
    QVERIFY(!session.server.select(QStringLiteral("SELECT 1 AS one")).has_value());
    QCOMPARE(shown.size(), 1);
    QCoreApplication::processEvents();
    QVERIFY(!session.server.select(QStringLiteral("SELECT 1 AS one")).has_value());
    QCOMPARE(shown.size(), 2);
    QVERIFY(shown.last().endsWith(QStringLiteral("was lost.")));
    QCoreApplication::processEvents();

    // Acting on the main screen: Input Data opens the input screen, whose
    // loading meets the lost connection: one message for the action, and the
    // screen still opens and closes.
    shown.clear();
    bool inputOpened = false;
    QStringList onOpening;
    QTimer::singleShot(0, this, [&] {
        QWidget *input = QApplication::activeModalWidget();
        inputOpened = input && input->objectName() == QLatin1String("input1");
        onOpening = shown;
        if (input)
            input->findChild<QPushButton *>(QStringLiteral("CmdExit"))->click();
    });
    QTest::mouseClick(screen.findChild<QWidget *>(QStringLiteral("C201"))
                          ->findChild<QLabel *>(QStringLiteral("caption")),
                      Qt::LeftButton);
    QVERIFY(inputOpened);
    QCOMPARE(onOpening, QStringList{lost()});

    // The screen is still there and usable: Exit still works.
    bool exited = false;
    connect(&screen, &MainScreen::exitRequested, this, [&exited] { exited = true; });
    screen.findChild<QPushButton *>(QStringLiteral("CmdExit"))->click();
    QVERIFY(exited);

    // A maintenance dialog's write says the connection is lost, once, and
    // stays open with what was typed.
    shown.clear();
    MaterialDialog dialog(session, QStringLiteral("prod01_edit"), catalogue::maintenance::Mode::Add,
                          QStringLiteral("PIGMENT"));
    dialog.show();
    dialog.findChild<QLineEdit *>(QStringLiteral("code"))->setText(QStringLiteral("PG-NEW"));
    dialog.findChild<QPushButton *>(QStringLiteral("save"))->click();
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown.first().endsWith(QStringLiteral("was lost.")));
    QVERIFY(dialog.isVisible());
    QVERIFY(!dialog.edit().isValid());
    QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("code"))->text(),
             QStringLiteral("PG-NEW"));
    dialog.finish();
    messages::setHook({});
}

QTEST_MAIN(TestLostConnection)
#include "test_lostconnection.moc"

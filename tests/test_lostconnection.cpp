#include "Screens.h"
#include "TestSupport.h"
#include "catalogue/MaterialDialog.h"
#include "data/LocalTables.h"
#include "formula/EntryModel.h"
#include "formula/InputScreen.h"
#include "frame/Login.h"
#include "frame/MainScreen.h"
#include "frame/MessageDialogs.h"
#include "frame/ScreenRegistry.h"
#include "frame/SeriesTable.h"
#include "frame/ServerErrors.h"
#include "frame/Session.h"

#include <QCryptographicHash>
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
// message, the typed quantity stays and Save stores nothing.
void TestLostConnection::actionsOnTheInputScreen() {
    Session session;
    serverErrors::install(session);
    QStringList shown;
    messages::setHook([&shown](QDialog *d) {
        shown << d->objectName() + QLatin1Char('|') +
                     d->findChild<QLabel *>(QStringLiteral("Label1"))->text();
        return 0;
    });
    const auto unhook = qScopeGuard([] { messages::setHook({}); });
    QVERIFY(login::run(session, {dir_ + QStringLiteral("/sock"), QStringLiteral("adjust")},
                       QStringLiteral("LINE04"), QStringLiteral("pw04")));
    QVERIFY(series::load(session));
    QTemporaryDir workstation;
    QVERIFY(testsupport::makeWorkstation(workstation.path()));
    ScreenRegistry screens;
    InputScreen input(session, screens, LocalTables(workstation.path()), QStringLiteral("04"),
                      QStringLiteral("04A1"), 1);
    QVERIFY(shown.isEmpty());
    auto *grid = input.findChild<QTableView *>(QStringLiteral("Grid1"));
    QVERIFY(grid->model()->setData(grid->model()->index(0, EntryModel::Quantity), 10.0));
    input.findChild<QLineEdit *>(QStringLiteral("formula"))->setText(QStringLiteral("Walnut"));
    const QString last = LocalTables(workstation.path()).filePath(QStringLiteral("last"));
    auto digest = [&last] {
        QFile f(last);
        return f.open(QIODevice::ReadOnly)
                   ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                   : QByteArray();
    };
    const QByteArray before = digest();

    QVERIFY(standin(QStringLiteral("stop")));
    for (const char *button : {"CmdCalculate", "CmdCalculate", "CmdSave", "CmdConcentration"}) {
        shown.clear();
        QCoreApplication::processEvents(); // each click is an action of its own
        input.findChild<QPushButton *>(QString::fromLatin1(button))->click();
        QVERIFY2(shown == QStringList{lost()}, qPrintable(button + shown.join(QLatin1Char('/'))));
        QCOMPARE(grid->model()->index(0, EntryModel::Quantity).data(Qt::EditRole).toDouble(), 10.0);
    }
    QCOMPARE(digest(), before);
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
    QVERIFY(login::run(session, {dir_ + QStringLiteral("/sock"), QStringLiteral("adjust")},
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
    QVERIFY(!series::load(session));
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
    MaterialDialog dialog(session, QStringLiteral("prod01_edit"), 1, QStringLiteral("PIGMENT"));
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

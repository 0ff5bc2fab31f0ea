/*
 * Checks the tool that sets up the "adjust" ODBC data source, from the attribute list up to the
 * window and its messages. DataSourceSetup asks an Installer to configure the source, asks it to
 * add the source if that fails, and reports through Notices. Some tests run it with the real
 * OdbcInstaller against unixODBC files in temporary folders and read the result back with the
 * odbcinst tool. Others use a fake installer and recorded notices, so they touch no configuration.
 * An OdbcConfig has to exist before the real installer is used, because it points unixODBC's
 * environment variables at those folders.
 */
#include "DataSourceSetup.h"
#include "Installer.h"
#include "Notices.h"
#include "OdbcInstaller.h"
#include "SetupWindow.h"
#include "WindowNotices.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Each call becomes one joined string, so a single list comparison covers the arguments, the
// number of calls and their order.
struct Recorded {
    QStringList stops;   // "title|text"
    QStringList notices; // "text|msec"
};

// Returns at once and opens no window, so tests need neither wait out a timed notice nor close a
// message box.
class RecordingNotices : public Notices {
public:
    Recorded calls;
    void stop(const QString &text, const QString &title) override {
        calls.stops << title + QLatin1Char('|') + text;
    }
    void notice(const QString &text, int msec) override {
        calls.notices << text + QLatin1Char('|') + QString::number(msec);
    }
};

// Answers from two switches instead of ODBC. The request list grows with each call, while driver
// and attributes hold those of the last call only.
class FakeInstaller : public Installer {
public:
    bool configureOk = true;
    bool addOk = true;
    QList<int> requests;
    QByteArray driver;
    QByteArray attributes;
    bool configDataSource(Request request, const QByteArray &d, const QByteArray &a) override {
        requests << request;
        driver = d;
        attributes = a;
        // The two answers are separate so that a test can let configuring fail and adding succeed,
        // which is the path for a data source that does not exist yet.
        return request == Configure ? configureOk : addOk;
    }
};

// A private unixODBC configuration: its own odbcinst.ini and the user's data
// source file in a fake home folder, chosen through unixODBC's variables.
// unixODBC keeps the first ODBCSYSINI it reads for the life of the process, so
// the driver file lies in one folder for the whole test and is rewritten.
class OdbcConfig {
public:
    // The folder is made at the first call and outlives each OdbcConfig, so whatever one test
    // leaves in it is there for the next.
    static QString systemFolder() {
        static QTemporaryDir dir;
        return dir.path();
    }

    // Sets the environment and writes the driver file, but no user file: until writeUserFile is
    // called the user has no data sources.
    explicit OdbcConfig(bool driverRegistered, const QByteArray &setupLibrary = QByteArray()) {
        QDir(dir_.path()).mkpath(QStringLiteral("home"));
        qputenv("ODBCSYSINI", QFile::encodeName(systemFolder()));
        // A value inherited from the caller's environment could lead unixODBC to a driver file
        // other than the one written below.
        qunsetenv("ODBCINSTINI");
        qputenv("HOME", QFile::encodeName(home()));
        qputenv("ODBCINI", QFile::encodeName(userFile()));
        QFile drivers(QDir(systemFolder()).filePath(QStringLiteral("odbcinst.ini")));
        drivers.open(QIODevice::WriteOnly | QIODevice::Truncate);
        drivers.write("[PostgreSQL]\nDriver=psqlodbcw.so\n");
        if (driverRegistered)
            drivers.write("[SQL Server]\nDescription=FreeTDS\nDriver=libtdsodbc.so\n");
        // Must follow the [SQL Server] lines directly, as a key in an ini file belongs to the
        // section opened last.
        if (driverRegistered && !setupLibrary.isEmpty())
            drivers.write("Setup=" + setupLibrary + "\n");
        // The system folder is shared between tests, so a file left by an earlier one would spoil
        // the later check that no system data source was written.
        QFile::remove(QDir(systemFolder()).filePath(QStringLiteral("odbc.ini")));
    }
    QString folder() const { return dir_.path(); }
    QString home() const { return QDir(dir_.path()).filePath(QStringLiteral("home")); }
    QString userFile() const { return QDir(home()).filePath(QStringLiteral(".odbc.ini")); }
    void writeUserFile(const QByteArray &text) const {
        QFile f(userFile());
        f.open(QIODevice::WriteOnly);
        f.write(text);
    }
    // The data source "adjust" as unixODBC's own tool reads it back; empty
    // when it has none.
    QMap<QString, QString> readBack() const {
        // A separate process inherits the environment set above and reads the files afresh, so the
        // result does not depend on anything unixODBC has cached in the test process.
        QProcess p;
        p.start(QStandardPaths::findExecutable(QStringLiteral("odbcinst")),
                {QStringLiteral("-q"), QStringLiteral("-s"), QStringLiteral("-n"),
                 QStringLiteral("adjust")});
        p.waitForFinished();
        QMap<QString, QString> values;
        if (p.exitCode() != 0)
            return values;
        for (const QString &line : QString::fromUtf8(p.readAllStandardOutput()).split('\n')) {
            const qsizetype eq = line.indexOf(QLatin1Char('='));
            // Skips the [adjust] header and blank lines, which have no key before an equals sign.
            // The value is not trimmed, so stray spaces around a server name would show up in the
            // comparison.
            if (eq > 0)
                values.insert(line.left(eq).trimmed(), line.mid(eq + 1));
        }
        return values;
    }

private:
    // Deleted together with the object, so an OdbcConfig must stay in scope until its files have
    // been read back.
    QTemporaryDir dir_;
};

} // namespace

class TestOdbcSetup : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void attributeList_data();
    void attributeList();
    void setUpAgainstUnixOdbc_data();
    void setUpAgainstUnixOdbc();
    void driverSetupLibrary_data();
    void driverSetupLibrary();
    void sequence_data();
    void sequence();
    void twinCaptions_data();
    void twinCaptions();
    void boxTakesFortyCharacters();
    void setupButtonWritesAndCloses();
    void exitClosesWithoutWriting();
    void noticeGoesAfterOneSecond();
    void stopMessage();
};

void TestOdbcSetup::initTestCase() {
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("odbcinst")).isEmpty(),
             "unixODBC's odbcinst tool is needed to read the data source back");
    // Before anything asks unixODBC for its files.
    qputenv("ODBCSYSINI", QFile::encodeName(OdbcConfig::systemFolder()));
}

void TestOdbcSetup::attributeList_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("list");
    // The length is given because the text contains NULs and would otherwise end at the first one:
    // 11 bytes for the DSN entry, 24 for the description and 7 for "Server=" make 42.
    const QByteArray head("DSN=adjust\0Description=Shared Data\0Server=", 42);
    // The NUL in front ends the server entry. Of the two at the end, one closes the database entry
    // and one the whole list.
    const QByteArray tail("\0Database=adjust\0\0", 18);
    QTest::newRow("address") << "10.0.0.5" << head + "10.0.0.5" + tail;
    QTest::newRow("surrounding spaces") << "  db host  " << head + "db host" + tail;
    // The Server entry stays in the list with nothing after the equals sign; it is not dropped.
    QTest::newRow("empty") << "" << head + tail;
    // A line break or NUL would add an entry of its own to the data source.
    QTest::newRow("control characters")
        << QStringLiteral("srv\nDriver=x\r\t") + QChar(0) + QStringLiteral("1")
        << head + "srvDriver=x1" + tail;
    // The name has to be passed on as UTF-8, here nine bytes for three characters.
    QTest::newRow("non-ASCII") << QStringLiteral("伺服器") << head + "伺服器" + tail;
}

void TestOdbcSetup::attributeList() {
    QFETCH(QString, typed);
    QFETCH(QByteArray, list);
    QCOMPARE(DataSourceSetup::attributeList(typed), list);
}

void TestOdbcSetup::setUpAgainstUnixOdbc_data() {
    QTest::addColumn<bool>("driverRegistered");
    QTest::addColumn<QByteArray>("userFile"); // before the set-up
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QStringList>("notices");
    QTest::addColumn<QStringList>("stops");
    QTest::addColumn<QString>("server"); // read back; null: no data source

    const int added = int(DataSourceSetup::Outcome::Added);
    const int reconfigured = int(DataSourceSetup::Outcome::Reconfigured);
    const int failed = int(DataSourceSetup::Outcome::Failed);
    const QStringList shown{QStringLiteral("ODBC 已產生|1000")};
    const QStringList stop{QStringLiteral("注意|產生ODBC DSN 失敗!!")};
    // Description=Old shows whether the source was rewritten, Port whether foreign keys survive,
    // and [other] whether a neighbouring source does.
    const QByteArray existing("[adjust]\nDriver=SQL Server\nDescription=Old\nServer=old-host\n"
                              "Database=adjust\nPort=1433\n\n[other]\nDriver=PostgreSQL\n");

    QTest::newRow("missing: added with notice")
        << true << QByteArray() << "10.0.0.5" << added << shown << QStringList() << "10.0.0.5";
    QTest::newRow("missing, other sources kept: added")
        << true << QByteArray("[other]\nDriver=PostgreSQL\n") << "db1" << added << shown
        << QStringList() << "db1";
    QTest::newRow("missing, spaces: trimmed")
        << true << QByteArray() << "  db.example.lan  " << added << shown << QStringList()
        << "db.example.lan";
    // The expected server is empty but not null: the data source must exist and carry a blank
    // Server entry. A null string, as in the "no driver" row, means no data source at all.
    QTest::newRow("missing, empty box: empty server")
        << true << QByteArray() << "" << added << shown << QStringList() << "";
    QTest::newRow("exists: reconfigured silently") << true << existing << "new-host" << reconfigured
                                                   << QStringList() << QStringList() << "new-host";
    QTest::newRow("exists, spaces: trimmed") << true << existing << " 10.1.1.1   " << reconfigured
                                             << QStringList() << QStringList() << "10.1.1.1";
    QTest::newRow("no driver: stop message, nothing written")
        << false << QByteArray() << "host" << failed << QStringList() << stop << QString();
    // The server read back is the old one, not "host": a failed set-up must not leave the source
    // half changed.
    QTest::newRow("no driver, source exists: stop message, left alone")
        << false << existing << "host" << failed << QStringList() << stop << "old-host";
}

void TestOdbcSetup::setUpAgainstUnixOdbc() {
    QFETCH(bool, driverRegistered);
    QFETCH(QByteArray, userFile);
    QFETCH(QString, typed);
    QFETCH(int, outcome);
    QFETCH(QStringList, notices);
    QFETCH(QStringList, stops);
    QFETCH(QString, server);

    OdbcConfig config(driverRegistered);
    if (!userFile.isEmpty())
        config.writeUserFile(userFile);
    // A file that holds nothing but [other] does not count as existing, so no Port is expected
    // after that row.
    const bool existed = !userFile.isEmpty() && userFile.contains("[adjust]");

    OdbcInstaller installer;
    RecordingNotices shown;
    // run() is synchronous: when it returns, the notices are recorded and the files are ready to
    // be read back.
    QCOMPARE(int(DataSourceSetup(installer, shown).run(typed)), outcome);
    QCOMPARE(shown.calls.notices, notices);
    QCOMPARE(shown.calls.stops, stops);

    const QMap<QString, QString> dsn = config.readBack();
    if (server.isNull()) {
        QVERIFY2(dsn.isEmpty(), qPrintable(QStringList(dsn.keys()).join(',')));
        return;
    }
    // The default tells a missing Server key from one that is present but empty, which the
    // empty-box row expects.
    QCOMPARE(dsn.value(QStringLiteral("Server"), QStringLiteral("<none>")), server);
    QCOMPARE(dsn.value(QStringLiteral("Driver")), QStringLiteral("SQL Server"));
    QCOMPARE(dsn.value(QStringLiteral("Database")), QStringLiteral("adjust"));
    // This point is reached after a failure only if the source existed before, so its old
    // description must still be there.
    if (outcome == int(DataSourceSetup::Outcome::Failed)) {
        QCOMPARE(dsn.value(QStringLiteral("Description")), QStringLiteral("Old"));
        return;
    }
    QCOMPARE(dsn.value(QStringLiteral("Description")), QStringLiteral("Shared Data"));
    // Reconfiguring keeps what else the user put into the data source.
    QCOMPARE(dsn.value(QStringLiteral("Port")), existed ? QStringLiteral("1433") : QString());
    // Data sources of the current user only.
    QVERIFY(OdbcInstaller::userDataSourceExists("adjust"));
    // Adding must go to the user's file. A system-wide odbc.ini appearing in the folder would mean
    // that the source was written for all users.
    QVERIFY(!QFile::exists(QDir(qEnvironmentVariable("ODBCSYSINI")).filePath("odbc.ini")));
    if (userFile.contains("[other]")) {
        QFile f(config.userFile());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().contains("[other]"));
    }
}

void TestOdbcSetup::driverSetupLibrary_data() {
    QTest::addColumn<bool>("exists");
    // The log holds one request number per line, 1 for add and 2 for configure, so a single line
    // also proves that there was no second request.
    QTest::addColumn<QByteArray>("handedOn"); // requests the setup library received
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("notices");
    QTest::newRow("missing: added, not configured")
        << false << QByteArray("1\n") << int(DataSourceSetup::Outcome::Added) << 1;
    QTest::newRow("exists: configured")
        << true << QByteArray("2\n") << int(DataSourceSetup::Outcome::Reconfigured) << 0;
}

// A driver that names a setup library gets the requests through the
// installer's SQLConfigDataSource, but never "configure" for a data source
// the user does not have.
void TestOdbcSetup::driverSetupLibrary() {
    QFETCH(bool, exists);
    QFETCH(QByteArray, handedOn);
    QFETCH(int, outcome);
    QFETCH(int, notices);
    // The Setup entry makes unixODBC load this library and pass the requests to it instead of
    // handling them alone.
    OdbcConfig config(true, QByteArray(FAKE_DRIVER_SETUP));
    if (exists)
        config.writeUserFile("[adjust]\nDriver=SQL Server\nServer=old\n");
    const QString log = QDir(config.folder()).filePath(QStringLiteral("setup.log"));
    // Set before the run, since the library is called from within it and the log is the test's
    // sole view of what it received.
    qputenv("FAKE_SETUP_LOG", QFile::encodeName(log));
    OdbcInstaller installer;
    RecordingNotices shown;
    const int result = int(DataSourceSetup(installer, shown).run(QStringLiteral("h")));
    // Cleared before the first check: a failing QCOMPARE leaves the function at once and would
    // leave the variable set for later tests.
    qunsetenv("FAKE_SETUP_LOG");
    QCOMPARE(result, outcome);
    QCOMPARE(shown.calls.notices.size(), notices);
    QFile f(log);
    // Opening fails if the library was never called, so this also proves that the request got as
    // far as the driver's library.
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), handedOn);
}

void TestOdbcSetup::sequence_data() {
    QTest::addColumn<bool>("configureOk");
    QTest::addColumn<bool>("addOk");
    QTest::addColumn<QList<int>>("requests");
    QTest::addColumn<int>("stops");
    QTest::addColumn<int>("notices");
    // Configure (2) is tried first, and its success ends the run silently. Add (1) follows only a
    // failed configure, and then either the notice or the stop message appears, not both.
    QTest::newRow("configured") << true << true << QList<int>{2} << 0 << 0;
    QTest::newRow("added") << false << true << QList<int>{2, 1} << 0 << 1;
    QTest::newRow("add failed") << false << false << QList<int>{2, 1} << 1 << 0;
}

void TestOdbcSetup::sequence() {
    QFETCH(bool, configureOk);
    QFETCH(bool, addOk);
    QFETCH(QList<int>, requests);
    QFETCH(int, stops);
    QFETCH(int, notices);
    FakeInstaller installer;
    installer.configureOk = configureOk;
    installer.addOk = addOk;
    RecordingNotices shown;
    DataSourceSetup(installer, shown).run(QStringLiteral("h"));
    QCOMPARE(installer.requests, requests);
    // In the rows with two requests this is the driver name given with the second one, the add.
    QCOMPARE(installer.driver, QByteArray("SQL Server"));
    QCOMPARE(shown.calls.stops.size(), stops);
    QCOMPARE(shown.calls.notices.size(), notices);
}

void TestOdbcSetup::twinCaptions_data() {
    QTest::addColumn<int>("twin");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("texts"); // title, heading, note, prompt, hint, setup, exit
    // The English window has no text for heading and note. The lookup in twinCaptions() gives an
    // empty string for a missing label too, so the labels may be absent or blank.
    QTest::newRow("odbc_setup") << int(SetupWindow::Twin::English) << "odbc_setup"
                                << QStringList{"ODBC SETUP",        "",      "",    "Enter IP",
                                               "(Host name or IP)", "Setup", "Exit"};
    QTest::newRow("odbc_setup1111")
        << int(SetupWindow::Twin::TraditionalChinese) << "odbc_setup1111"
        << QStringList{"ODBC 設定",
                       "設定ODBC Driver",
                       "如本機第1次安裝本系統，程式將會自動",
                       "請輸入伺服器位置",
                       "(主機名稱或是IP )",
                       "產生",
                       "離開"};
}

void TestOdbcSetup::twinCaptions() {
    QFETCH(int, twin);
    QFETCH(QString, name);
    QFETCH(QStringList, texts);
    FakeInstaller installer;
    RecordingNotices shown;
    SetupWindow w(SetupWindow::Twin(twin), installer, shown);
    const auto text = [&w](const char *label) {
        auto *l = w.findChild<QLabel *>(QLatin1String(label));
        return l ? l->text() : QString();
    };
    QCOMPARE(w.objectName(), name);
    QCOMPARE(w.windowTitle(), texts.at(0));
    QCOMPARE(text("heading"), texts.at(1));
    QCOMPARE(text("note"), texts.at(2));
    QCOMPARE(text("prompt"), texts.at(3));
    QCOMPARE(text("hint"), texts.at(4));
    QCOMPARE(w.findChild<QPushButton *>("CmdSetup")->text(), texts.at(5));
    QCOMPARE(w.findChild<QPushButton *>("CmdExit")->text(), texts.at(6));
    // With neither a system menu nor a close button in the title bar, the user is left with the
    // window's own buttons to close it.
    QVERIFY(!(w.windowFlags() & Qt::WindowSystemMenuHint));
    QVERIFY(!(w.windowFlags() & Qt::WindowCloseButtonHint));
}

void TestOdbcSetup::boxTakesFortyCharacters() {
    FakeInstaller installer;
    RecordingNotices shown;
    SetupWindow w(SetupWindow::Twin::English, installer, shown);
    w.show();
    auto *ip = w.findChild<QLineEdit *>("ip");
    QVERIFY(ip);
    // Five characters more than the box takes: the surplus is dropped while typing, and the first
    // forty stay.
    QTest::keyClicks(ip, QString(45, QLatin1Char('a')));
    QCOMPARE(ip->text(), QString(40, QLatin1Char('a')));
}

void TestOdbcSetup::setupButtonWritesAndCloses() {
    FakeInstaller installer;
    RecordingNotices shown;
    SetupWindow w(SetupWindow::Twin::TraditionalChinese, installer, shown);
    // Returns while the window is still shown, so the test can go on to type and click in it.
    w.open();
    QTest::keyClicks(w.findChild<QLineEdit *>("ip"), QStringLiteral("  server-2 "));
    // Esc and a close request leave the window open.
    QTest::keyClick(&w, Qt::Key_Escape);
    w.close();
    QVERIFY(w.isVisible());
    QTest::mouseClick(w.findChild<QPushButton *>("CmdSetup"), Qt::LeftButton);
    QVERIFY(!w.isVisible());
    // The fake lets configure succeed by default, so one click must produce this single request
    // and no add.
    QCOMPARE(installer.requests, QList<int>{Installer::Configure});
    // The 17 bytes are "Server=server-2" with a NUL on each side, so the typed spaces must be gone
    // and nothing may follow the name. Without the length the pattern would end at its leading NUL
    // and match any list.
    QVERIFY(installer.attributes.contains(QByteArray("\0Server=server-2\0", 17)));
}

void TestOdbcSetup::exitClosesWithoutWriting() {
    FakeInstaller installer;
    RecordingNotices shown;
    SetupWindow w(SetupWindow::Twin::English, installer, shown);
    w.open();
    QTest::keyClicks(w.findChild<QLineEdit *>("ip"), QStringLiteral("host"));
    QTest::mouseClick(w.findChild<QPushButton *>("CmdExit"), Qt::LeftButton);
    QVERIFY(!w.isVisible());
    // A typed host alone must not reach the installer; that takes a click on CmdSetup.
    QVERIFY(installer.requests.isEmpty());
    QVERIFY(shown.calls.notices.isEmpty());
}

void TestOdbcSetup::noticeGoesAfterOneSecond() {
    WindowNotices notices;
    QString seen;
    // notice() does not return until its time is up, so the label has to be looked at from a timer
    // that fires inside that wait, here at 300 of 1000 ms.
    QTimer::singleShot(300, [&seen] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *l = qobject_cast<QLabel *>(w);
            if (l && l->objectName() == QLatin1String("notice") && l->isVisible())
                seen = l->text();
        }
    });
    QElapsedTimer clock;
    clock.start();
    notices.notice(QStringLiteral("ODBC 已產生"), 1000);
    // The 50 ms of slack allow for Qt's coarse timers, which may fire up to five percent early.
    QVERIFY(clock.elapsed() >= 950);
    QCOMPARE(seen, QStringLiteral("ODBC 已產生"));
    // The label must be gone as soon as notice() returns, or it would still stand on the screen
    // when the caller goes on.
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY(!(w->objectName() == QLatin1String("notice") && w->isVisible()));
}

void TestOdbcSetup::stopMessage() {
    WindowNotices notices;
    QString text, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    // Queued before stop() is called, because stop() blocks in the message box. The timer fires in
    // the box's own event loop, when the box is the active modal widget.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        text = box->text();
        title = box->windowTitle();
        icon = box->icon();
        buttons = int(box->standardButtons());
        // The click comes last: it ends the box and lets stop() return, so the properties are
        // copied out before it.
        box->button(QMessageBox::Ok)->click();
    });
    notices.stop(QStringLiteral("產生ODBC DSN 失敗!!"), QStringLiteral("注意"));
    QCOMPARE(text, QStringLiteral("產生ODBC DSN 失敗!!"));
    QCOMPARE(title, QStringLiteral("注意"));
    QCOMPARE(icon, QMessageBox::Critical);
    // Ok is the sole button, since the message leaves the user nothing to choose.
    QCOMPARE(buttons, int(QMessageBox::Ok));
}

// Creates a QApplication, which the windows and the message box need, so the test must have a
// display or an offscreen platform plugin.
QTEST_MAIN(TestOdbcSetup)
#include "test_odbc_setup.moc"

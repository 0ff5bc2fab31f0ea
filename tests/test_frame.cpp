/*
 * Qt Test program that drives the login window and the main screen through their child widgets,
 * which it finds by object name. initTestCase builds one workstation folder and installs a log
 * collector; the tests then build a Session and a window of their own on top of it. A slot whose
 * name ends in _data fills a table, and Qt Test runs the slot of the same name once per row.
 * Screens that the main screen would open end in a recording registry, so a test can compare names
 * and arguments. The log list and the chosen translation are process-wide state that outlives a
 * single test.
 */
#include "TestSupport.h"
#include "data/LocalDb.h"
#include "frame/LoginWindow.h"
#include "frame/MainScreen.h"
#include "frame/MessageDialogs.h"
#include "frame/ScreenRegistry.h"
#include "frame/Translation.h"
#include "session/Login.h"
#include "session/Session.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QDialog>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Every message the program logs while a test runs.
QStringList &logged() {
    // A function static is created on the first call, so the handler below can use it whenever a
    // message arrives. The reference lets callers append to the list and clear it.
    static QStringList lines;
    return lines;
}
// Keeps the text alone and passes nothing on, so once this handler is installed, messages no
// longer reach the test output. passwordIsNeverWrittenOrLogged searches the collected lines.
void collect(QtMsgType, const QMessageLogContext &, const QString &text) {
    logged() << text;
}

// A registry that records what was opened instead of opening it.
struct Recorder {
    // The handlers stored here capture the address of the Recorder, so it must not be copied or
    // moved and has to outlive the screen that uses the registry. The tests declare it before the
    // MainScreen for that reason.
    ScreenRegistry registry;
    QStringList opened;
    // Entry i belongs to entry i of `opened`, as one handler call appends to both.
    // mainScreenDispatch clears `opened` alone, after it has read the arguments.
    QList<QVariantList> args;
    Recorder() {
        for (const char *name : {"prod01a", "prod0105", "prod01b", "prod101a", "prod10105",
                                 "prod101b", "prod101c", "input1", "report_designer"}) {
            const QString n = QString::fromLatin1(name);
            // The name is captured by value because the loop variable is gone by the time a tile
            // is clicked.
            registry.add(n, [this, n](QWidget *, const QVariantList &a) {
                opened << n;
                args << a;
                return QVariant();
            });
        }
    }
};

// Looks up the tile first and the label inside it, since the tiles use the same child names. The
// tile must exist under this exact spelling: names are case-sensitive, as in "c101" but "C102",
// and the result is used without a null check.
QLabel *caption(MainScreen &screen, const QString &tile) {
    return screen.findChild<QWidget *>(tile)->findChild<QLabel *>(QStringLiteral("caption"));
}
QLabel *picture(MainScreen &screen, const QString &tile) {
    return screen.findChild<QWidget *>(tile)->findChild<QLabel *>(QStringLiteral("picture"));
}

} // namespace

// The login window and the main screen against the stand-in.
class TestFrame : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void loginSucceedsWithTypedCase();
    void failedLoginsStayOnTheWindow_data();
    void failedLoginsStayOnTheWindow();
    void serverChoiceIsWrittenButNotPreset();
    void brokenServerListIsTold_data();
    void brokenServerListIsTold();
    void limitsComeFromTheServerList();
    void passwordIsNeverWrittenOrLogged();
    void mainScreenDispatch_data();
    void mainScreenDispatch();
    void seriesChoiceReachesInputData();
    void tileSelection();
    void chineseTexts();
    void clockAndDate();

private:
    // Removed with its content when the test object is destroyed. The workstation is a subfolder
    // of it.
    QTemporaryDir dir_;
    QString workstation_;
};

void TestFrame::initTestCase() {
    // A failed check in initTestCase makes Qt Test skip the test functions, so they can rely on
    // the server socket and the folder.
    QVERIFY(!testsupport::standinSocket().isEmpty());
    workstation_ = dir_.filePath(QStringLiteral("ws"));
    QVERIFY(testsupport::makeWorkstation(workstation_));
    // Stays installed for the rest of the run. It comes last, so the list starts without messages
    // from the setup above.
    qInstallMessageHandler(collect);
}

// Runs after every test function and data row, also after one that stopped at a failed check.
// Without it a failure in the middle of chineseTexts would leave the later tests with Chinese
// texts.
void TestFrame::cleanup() {
    translation::apply(false);
}

// Types in mixed case and expects the window to show upper case, while the login still goes
// through with a password that the other tests give as "pw04".
void TestFrame::loginSucceedsWithTypedCase() {
    Session session;
    LoginWindow window(session, LocalTables(workstation_));
    window.show();
    bool opened = false;
    // Set before the click and checked right after it, so the callback has to run within the click
    // and not from a later event.
    window.onLoggedIn = [&opened] { opened = true; };
    auto *uid = window.findChild<QLineEdit *>(QStringLiteral("uid"));
    auto *pwd = window.findChild<QLineEdit *>(QStringLiteral("pwd"));
    // 17 characters are typed; the box keeps the first 10 of them, in upper case.
    QTest::keyClicks(uid, QStringLiteral("line04toolongname"));
    QCOMPARE(uid->text(), QStringLiteral("LINE04TOOL")); // upper case, at most 10
    uid->clear();
    QTest::keyClicks(uid, QStringLiteral("line04"));
    QTest::keyClicks(pwd, QStringLiteral("Pw04"));
    QCOMPARE(pwd->text(), QStringLiteral("PW04"));
    QCOMPARE(pwd->echoMode(), QLineEdit::Password);
    // The style is asked about this very widget, so a style or hint set on the box itself counts.
    // The answer is the character code used for masking.
    QCOMPARE(pwd->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, pwd),
             int('#'));
    QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("CmdLogin")), Qt::LeftButton);
    QVERIFY(opened);
    // The lower-cased password reached the server; the box keeps no copy.
    QVERIFY(pwd->text().isEmpty());
    // A line edit has an undo history. One undo step must not bring the password back, so emptying
    // the box has to leave nothing to undo.
    pwd->undo();
    QVERIFY(pwd->text().isEmpty());
    QCOMPARE(session.systemUser.value_or(QString()), QStringLiteral("LINE04"));
    QCOMPARE(session.line(), QStringLiteral("04"));
    // Polls while events are handled, because the window may close after the click has returned.
    QTRY_VERIFY(!window.isVisible());
}

void TestFrame::failedLoginsStayOnTheWindow_data() {
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("password");
    QTest::newRow("wrong password") << 1 << "LINE04"
                                    << "nope";
    QTest::newRow("unknown account") << 1 << "NOBODY"
                                     << "pw04";
    QTest::newRow("unknown server") << 2 << "LINE04"
                                    << "pw04";
}

void TestFrame::failedLoginsStayOnTheWindow() {
    QFETCH(int, line);
    QFETCH(QString, account);
    QFETCH(QString, password);
    Session session;
    LoginWindow window(session, LocalTables(workstation_));
    window.show();
    // The checks below read visibility and focus, which mean something only once the window is
    // really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    bool opened = false;
    window.onLoggedIn = [&opened] { opened = true; };
    // The radio buttons are named by line: 2 gives "Option2".
    window.findChild<QRadioButton *>(QStringLiteral("Option%1").arg(line))->click();
    auto *uid = window.findChild<QLineEdit *>(QStringLiteral("uid"));
    auto *pwd = window.findChild<QLineEdit *>(QStringLiteral("pwd"));
    QTest::keyClicks(uid, account);
    QTest::keyClicks(pwd, password);
    auto *login = window.findChild<QPushButton *>(QStringLiteral("CmdLogin"));
    // The second round presses Login again without retyping. It shows that a failure leaves the
    // account, password and server choice ready for a retry.
    for (int attempt = 0; attempt < 2; ++attempt) {
        QTest::mouseClick(login, Qt::LeftButton);
        // Gives queued events a chance to run, so a late close or a late callback would be seen by
        // the checks that follow.
        QTest::qWait(20);
        QVERIFY(!opened);
        QVERIFY(window.isVisible());
        // An unset value counts as 0 here and fails the check. A failed login therefore has to
        // store a negative number, not just leave the field empty.
        QVERIFY(session.xconn.value_or(0) < 0);
        // The language is a result of a successful login, so it must still be unset.
        QVERIFY(!session.language.has_value());
        QCOMPARE(QApplication::focusWidget(), uid);
        // Typing turns "nope" into "NOPE", and the login attempt puts the lower-case form back
        // into the box. After a failure the box therefore shows "nope", which is also what the
        // retry starts from.
        QCOMPARE(pwd->text(), password.toUpper().toLower());
        QCOMPARE(window.serverChoice(), line); // a retry uses the same record
    }
    // No message dialog was shown for the failure.
    QVERIFY(!QApplication::activeModalWidget() || QApplication::activeModalWidget() == &window);
}

void TestFrame::serverChoiceIsWrittenButNotPreset() {
    {
        // No login happens in this block: the click on the option alone has to write the choice.
        // The block ends the window before the table is opened below.
        Session session;
        LoginWindow window(session, LocalTables(workstation_));
        window.findChild<QRadioButton *>(QStringLiteral("Option2"))->click();
    }
    {
        LocalDb db(LocalTables(workstation_).filePath(QStringLiteral("ip")));
        QSqlQuery q(db.database());
        // The column name is quoted because DEFAULT is an SQL keyword. One distinct value of 2
        // means that the choice was written to all records, not just to the second.
        QVERIFY(q.exec(QStringLiteral("SELECT DISTINCT \"default\" FROM ip")));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 2);
        QVERIFY(!q.next());
    }
    // The table now says 2, yet a new window over the same folder starts at 1: the stored value is
    // not read back as a preset.
    Session session;
    LoginWindow again(session, LocalTables(workstation_));
    QCOMPARE(again.serverChoice(), 1);
}

void TestFrame::brokenServerListIsTold_data() {
    QTest::addColumn<QByteArray>("content"); // the file `ip.db`; "-" for none
    QTest::addColumn<QString>("sql");        // run on it when not empty
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("said");
    // "-" means that no file is made, whereas an empty byte array makes a file of zero length.
    // These are told apart as "is missing." and "cannot be read."
    QTest::newRow("missing") << QByteArray("-") << QString() << 1 << "is missing.";
    QTest::newRow("empty file") << QByteArray() << QString() << 1 << "cannot be read.";
    QTest::newRow("not a table file")
        << QByteArray("server,database\n") << QString() << 1 << "cannot be read.";
    QTest::newRow("another table")
        << QByteArray() << "CREATE TABLE servers (name TEXT)" << 1 << "cannot be read.";
    // Rows with SQL start from the empty file, so the statements make up the whole content of the
    // table file.
    QTest::newRow("no records") << QByteArray() << "CREATE TABLE ip (server TEXT, database TEXT)"
                                << 1 << "is empty.";
    QTest::newRow("no record 2") << QByteArray()
                                 << "CREATE TABLE ip (server TEXT, database TEXT);"
                                    "INSERT INTO ip VALUES ('nowhere', 'adjust')"
                                 << 2 << "has no server for Line2.";
}

// A server list that cannot be used: Login says so once, plainly, connects
// nowhere, and leaves the file as it is.
void TestFrame::brokenServerListIsTold() {
    QFETCH(QByteArray, content);
    QFETCH(QString, sql);
    QFETCH(int, line);
    QFETCH(QString, said);
    // A folder of its own, because the shared workstation has to stay usable for the other tests.
    QTemporaryDir ws;
    const QString file = ws.filePath(QStringLiteral("ip.db"));
    if (content != "-") {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    if (!sql.isEmpty()) {
        // Lives in this block so the table file is closed before its digest is taken.
        LocalDb db(file);
        QSqlQuery q(db.database());
        // One exec call takes one statement, so the text is split at semicolons. This works as
        // long as no quoted value in the rows contains one.
        for (const QString &statement : sql.split(QLatin1Char(';')))
            QVERIFY(q.exec(statement));
    }
    // Fingerprint of the file, or "none" when it cannot be opened. A file that was missing and
    // stays missing compares equal, while one created by the login shows up as a change.
    auto digest = [&file] {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return QByteArray("none");
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    };
    const QByteArray before = digest();
    QStringList shown;
    // Takes the text from each message dialog and answers 0 for the user, so no one has to press a
    // button.
    messages::setHook([&shown](QDialog *d) {
        shown << d->findChild<QLabel *>(QStringLiteral("Label1"))->text();
        return 0;
    });
    // The hook refers to the local list `shown`. The guard is declared after that list and so runs
    // before the list is destroyed, also when a failed check leaves the function early.
    const auto unhook = qScopeGuard([] { messages::setHook({}); });
    Session session;
    LoginWindow window(session, LocalTables(ws.path()));
    bool opened = false;
    window.onLoggedIn = [&opened] { opened = true; };
    window.findChild<QRadioButton *>(QStringLiteral("Option%1").arg(line))->click();
    window.findChild<QLineEdit *>(QStringLiteral("uid"))->setText(QStringLiteral("LINE04"));
    window.findChild<QLineEdit *>(QStringLiteral("pwd"))->setText(QStringLiteral("PW04"));
    window.login();
    QVERIFY(!opened);
    // The count covers both the click on the option and the login, so telling the problem at both
    // points would fail.
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown.first().endsWith(said), qPrintable(shown.first()));
    QVERIFY(session.xconn.value_or(0) < 0);
    QVERIFY(!session.server.isConnected());
    // Picking the line writes `default` where it can; the checks change nothing.
    if (content == "-" || sql.isEmpty())
        QCOMPARE(digest(), before);
}

// The site's limits per server, from the optional fields of `ip`; bad values
// keep the defaults.
void TestFrame::limitsComeFromTheServerList() {
    QTemporaryDir ws;
    {
        // The block closes the table before serverChoice reads it.
        LocalDb db(LocalTables(ws.path()).filePath(QStringLiteral("ip")));
        QSqlQuery q(db.database());
        QVERIFY(q.exec(QStringLiteral("CREATE TABLE ip (server TEXT, database TEXT, \"default\" "
                                      "INTEGER, connect_seconds REAL, statement_seconds REAL)")));
        // Record 1 has padded names and limits in seconds: ' a ' is read as "a", 4 becomes 4000 ms
        // and 2.5 becomes 2500 ms. Record 2 has a negative number and a word. The REAL column
        // accepts the word, so the reader has to fall back to the default.
        QVERIFY(q.exec(QStringLiteral("INSERT INTO ip VALUES (' a ', ' b ', 1, 4, 2.5), "
                                      "('c', 'd', 1, -1, 'soon')")));
    }
    const ServerLimits defaults;
    // Records are counted from 1, in the order they were inserted.
    const auto one = LocalTables(ws.path()).serverChoice(1);
    QVERIFY(one);
    QCOMPARE(one->server, QStringLiteral("a"));
    QCOMPARE(one->limits.connectMs, 4000);
    QCOMPARE(one->limits.statementMs, 2500);
    const auto two = LocalTables(ws.path()).serverChoice(2);
    QVERIFY(two);
    QCOMPARE(two->limits.connectMs, defaults.connectMs);
    QCOMPARE(two->limits.statementMs, defaults.statementMs);
    // Fields left empty: the defaults.
    const auto plain = LocalTables(workstation_).serverChoice(1);
    QVERIFY(plain);
    QCOMPARE(plain->limits.statementMs, defaults.statementMs);
}

void TestFrame::passwordIsNeverWrittenOrLogged() {
    // A failed and a successful login, then no file of the workstation and no
    // logged line holds either password.
    logged().clear();
    // An unusual text, so that a hit in a log line or a file is unlikely to be chance.
    const QString wrong = QStringLiteral("zq7secretx");
    for (const QString &pw : {wrong, QStringLiteral("pw04")}) {
        Session session;
        LoginWindow window(session, LocalTables(workstation_));
        window.findChild<QLineEdit *>(QStringLiteral("uid"))->setText(QStringLiteral("LINE04"));
        // setText does not type key by key, so the test supplies the upper-case form that typing
        // would have produced.
        window.findChild<QLineEdit *>(QStringLiteral("pwd"))->setText(pw.toUpper());
        window.login();
        // A statement error after the login must not echo it either.
        session.server.select(QStringLiteral("SELECT * FROM no_such_table"));
    }
    // The password passes through the window in upper and lower case, hence the search that
    // ignores case.
    for (const QString &line : logged()) {
        QVERIFY2(!line.contains(wrong, Qt::CaseInsensitive), qPrintable(line));
        QVERIFY2(!line.contains(QStringLiteral("pw04"), Qt::CaseInsensitive), qPrintable(line));
    }
    QDirIterator it(workstation_, QDir::Files, QDirIterator::Subdirectories);
    int files = 0;
    while (it.hasNext()) {
        QFile f(it.next());
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Lower-casing the whole content lets one search find both forms, in binary table files
        // too.
        const QByteArray content = f.readAll().toLower();
        QVERIFY2(!content.contains(wrong.toLatin1()), qPrintable(f.fileName()));
        QVERIFY2(!content.contains("pw04"), qPrintable(f.fileName()));
        ++files;
    }
    // Guards against passing without having searched: a wrong or empty folder would give no files
    // and no hits.
    QVERIFY(files >= 4);
}

void TestFrame::mainScreenDispatch_data() {
    QTest::addColumn<QString>("mno");
    QTest::addColumn<QString>("tile");
    QTest::addColumn<QString>("expected");
    const QString lines[] = {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "21", ""};
    for (const QString &l : lines) {
        // Two-digit codes compare as text in number order, so "01" to "03" count as low, as does a
        // blank line. For these the materials and paints tiles open nothing, and the expected name
        // stays empty.
        const bool low = l.isEmpty() || l <= QLatin1String("03");
        QString materials, paints;
        if (!low) {
            if (l == "04" || l == "07" || l == "21")
                materials = "prod01a";
            else if (l == "05")
                materials = "prod0105";
            else
                materials = "prod01b";
            // The two tiles group the lines differently. Line "21" shares prod01a with "04" and
            // "07" for materials but has prod101c for paints; line "08" gets prod01b and prod101b.
            if (l == "04" || l == "07")
                paints = "prod101a";
            else if (l == "05")
                paints = "prod10105";
            else if (l == "21")
                paints = "prod101c";
            else
                paints = "prod101b";
        }
        // A blank line would leave a gap in the row name, so it gets a word. Twelve lines with
        // three tiles make 36 rows.
        const QString tag = l.isEmpty() ? QStringLiteral("blank") : l;
        QTest::addRow("%s materials", qPrintable(tag)) << l << "c101" << materials;
        QTest::addRow("%s paints", qPrintable(tag)) << l << "C102" << paints;
        QTest::addRow("%s input", qPrintable(tag)) << l << "C201"
                                                   << "input1";
    }
}

void TestFrame::mainScreenDispatch() {
    QFETCH(QString, mno);
    QFETCH(QString, tile);
    QFETCH(QString, expected);
    Session session; // not connected: the series list stays empty
    session.language = 0;
    session.mno = mno;
    Recorder rec;
    MainScreen screen(session, rec.registry);
    QTest::mouseClick(caption(screen, tile), Qt::LeftButton);
    // Compares the whole list, so a tile that opened its screen twice would fail as well.
    QCOMPARE(rec.opened, expected.isEmpty() ? QStringList() : QStringList{expected});
    if (expected == QLatin1String("input1"))
        QCOMPARE(rec.args.first(), (QVariantList{mno, QString(), 1}));
    // A click on the picture opens nothing.
    rec.opened.clear();
    QTest::mouseClick(picture(screen, tile), Qt::LeftButton);
    QVERIFY(rec.opened.isEmpty());
}

void TestFrame::seriesChoiceReachesInputData() {
    Session session;
    // Logs in without the window. The series list of the main screen is filled from a connected
    // session.
    QVERIFY(session::login::run(session, {testsupport::standinSocket(), QStringLiteral("adjust")},
                                QStringLiteral("LINE04"), QStringLiteral("pw04")));
    Recorder rec;
    MainScreen screen(session, rec.registry);
    auto *list = screen.findChild<QComboBox *>(QStringLiteral("secondary"));
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->currentText(), QStringLiteral("PU wood coating Gloss topcoat"));
    QCOMPARE(list->model()->columnCount(), 2);
    // The list shows the name from column 0 and keeps the series code in column 1. The third entry
    // carries "04C3", which is what has to reach the input screen.
    QCOMPARE(list->model()->index(2, 1).data().toString(), QStringLiteral("04C3"));
    list->setCurrentIndex(2);
    screen.findChild<QRadioButton *>(QStringLiteral("Option2"))->click();
    QTest::mouseClick(caption(screen, QStringLiteral("C201")), Qt::LeftButton);
    QCOMPARE(rec.opened, QStringList{QStringLiteral("input1")});
    // The arguments are line, series code and finish; Option2 makes the finish 2.
    QCOMPARE(rec.args.first(), (QVariantList{QStringLiteral("04"), QStringLiteral("04C3"), 2}));
    // The choice stays after the screen returns.
    QCOMPARE(list->currentIndex(), 2);
    QCOMPARE(session.series()->sno, QStringLiteral("04C3"));
    QCOMPARE(screen.finish(), 2);
}

void TestFrame::tileSelection() {
    Session session;
    session.language = 0;
    session.mno = QStringLiteral("04");
    Recorder rec;
    MainScreen screen(session, rec.registry);
    screen.show();
    const auto colour = [&](const QString &tile) {
        return caption(screen, tile)->palette().color(QPalette::WindowText);
    };
    // A pixmap cannot tell which file it came from, so the label's "picture" property with the
    // file name is compared.
    const auto pic = [&](const QString &tile) {
        return picture(screen, tile)->property("picture").toString();
    };
    QCOMPARE(screen.selectedTile(), 101);
    QCOMPARE(pic("c101"), QStringLiteral("tt1.jpg"));
    QCOMPARE(colour("c101"), QColor(0, 255, 255));
    QCOMPARE(colour("C201"), QColor(128, 0, 0));

    // Pointer from tile 101 over tile 201, then off the tiles.
    QTest::mouseMove(picture(screen, QStringLiteral("C201")));
    // The move and leave events are sent straight to the label, so the result does not depend on
    // the window system delivering pointer events.
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(picture(screen, QStringLiteral("C201")), &move);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(picture(screen, QStringLiteral("C201")), &leave);
    // Leaving the tile does not undo the selection: 201 stays selected and 101 is remembered as
    // the one before it.
    QCOMPARE(screen.selectedTile(), 201);
    QCOMPARE(screen.previousTile(), 101);
    QCOMPARE(pic("C201"), QStringLiteral("tt1.jpg"));
    QCOMPARE(pic("c101"), QStringLiteral("tt.jpg"));
    QCOMPARE(colour("C201"), QColor(0, 255, 255));
    QCOMPARE(colour("c101"), QColor(128, 0, 0));
    // The property proves just the name; a pixmap that is not null shows that the image was
    // loaded.
    QVERIFY(!picture(screen, QStringLiteral("C201"))->pixmap().isNull());
}

void TestFrame::chineseTexts() {
    // Applied before the screen is built, as the screen takes its texts from the translation in
    // force at that time.
    QVERIFY(translation::apply(true));
    Session session;
    session.language = 1;
    session.mno = QStringLiteral("04");
    Recorder rec;
    MainScreen screen(session, rec.registry);
    QCOMPARE(caption(screen, QStringLiteral("c101"))->text(), QStringLiteral("原料编辑"));
    QCOMPARE(caption(screen, QStringLiteral("C102"))->text(), QStringLiteral("成漆编辑"));
    QCOMPARE(caption(screen, QStringLiteral("C201"))->text(), QStringLiteral("配方输入"));
    QCOMPARE(screen.findChild<QPushButton *>(QStringLiteral("CmdExit"))->text(),
             QStringLiteral("离开"));
    auto *box2 = screen.findChild<QWidget *>(QStringLiteral("box2"));
    QCOMPARE(box2->findChild<QLabel *>(QStringLiteral("Label1"))->text(),
             QStringLiteral("Quillore 涂料技术软件"));
    QCOMPARE(box2->findChild<QLabel *>(QStringLiteral("Label2"))->text(),
             QStringLiteral("Quillore 涂料技术软件"));
    // These stay English.
    QCOMPARE(screen.findChild<QRadioButton *>(QStringLiteral("Option1"))->text(),
             QStringLiteral("Solid"));
    QCOMPARE(screen.findChild<QRadioButton *>(QStringLiteral("Option2"))->text(),
             QStringLiteral("Metallic"));
    QCOMPARE(screen.findChild<QLabel *>(QStringLiteral("Label3"))->text(), QStringLiteral("TIME:"));

    translation::apply(false);
    // The session still has language 1 here. The English texts therefore show that the screen
    // follows translation::apply and not the session's language number.
    MainScreen english(session, rec.registry);
    QCOMPARE(caption(english, QStringLiteral("c101"))->text(),
             QStringLiteral("Materials management"));
    QCOMPARE(english.findChild<QPushButton *>(QStringLiteral("CmdExit"))->text(),
             QStringLiteral("Exit"));
}

void TestFrame::clockAndDate() {
    Session session;
    session.language = 0;
    session.mno = QStringLiteral("04");
    Recorder rec;
    MainScreen screen(session, rec.registry);
    auto *time = screen.findChild<QLineEdit *>(QStringLiteral("time"));
    QVERIFY(time->text().isEmpty()); // until the first tick
    screen.show();
    const QDate today = QDate::currentDate();
    QCOMPARE(screen.findChild<QLineEdit *>(QStringLiteral("yy"))->text(),
             QString::number(today.year()));
    // Month and day are padded to two digits, so March gives "03".
    QCOMPARE(screen.findChild<QLineEdit *>(QStringLiteral("mm"))->text(),
             QStringLiteral("%1").arg(today.month(), 2, 10, QLatin1Char('0')));
    QCOMPARE(screen.findChild<QLineEdit *>(QStringLiteral("dd"))->text(),
             QStringLiteral("%1").arg(today.day(), 2, 10, QLatin1Char('0')));
    // The C locale gives English day names whatever the machine is set to.
    QCOMPARE(screen.findChild<QLineEdit *>(QStringLiteral("week"))->text(),
             QLocale::c().dayName(today.dayOfWeek()));
    QTRY_VERIFY_WITH_TIMEOUT(!time->text().isEmpty(), 2500);
    QVERIFY(QTime::fromString(time->text(), QStringLiteral("hh:mm:ss")).isValid());
    // A screen opened from it stops the clock while it is open.
    bool ranWhileOpen = true;
    // Takes the place of the Recorder's handler for the same name.
    rec.registry.add(QStringLiteral("input1"), [&](QWidget *, const QVariantList &) {
        time->clear();
        // Longer than one second, so a clock that ticks each second and was still running would
        // have filled the field again.
        QTest::qWait(1300);
        ranWhileOpen = !time->text().isEmpty();
        return QVariant();
    });
    QTest::mouseClick(caption(screen, QStringLiteral("C201")), Qt::LeftButton);
    QVERIFY(!ranWhileOpen);
}

// The moc file is included after it because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(TestFrame)
#include "test_frame.moc"

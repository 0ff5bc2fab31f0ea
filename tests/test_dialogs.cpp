/*
 * Exercises the message boxes and the window frames: names, texts, answers, size, window flags and
 * position. Tests that only need the built dialog install a hook through messages::setHook, call a
 * messages function and compare what the hook copied out of the QDialog. Tests of the running
 * dialog queue a timer first, because the messages call blocks until a button is clicked. The hook
 * and the language are shared by the whole program, so cleanup() resets both between tests.
 */
#include "TestSupport.h"
#include "frame/MainWindow.h"
#include "frame/MessageDialogs.h"
#include "frame/Screen.h"
#include "frame/Translation.h"

#include <QDialog>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <cstdlib>

// The message dialogs: buttons, answers, languages, and that only the buttons
// close them.
class TestDialogs : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void buttonsByLanguage_data();
    void buttonsByLanguage();
    void questionAnswers_data();
    void questionAnswers();
    void emptySecondLineKeepsSize();
    void realDialogIgnoresEscape();
    void textShownAsItStands_data();
    void textShownAsItStands();
    void noControlBox();
    void centredOnTheScreen_data();
    void centredOnTheScreen();
    void mainWindowShowsNoTitle();
    void watchdogEndsForgottenScreens();

private:
    // Plain copies of what a dialog shows, taken inside the hook so that the comparisons after the
    // messages call need no dialog pointer.
    struct Seen {
        QString name;
        QString title;
        QStringList lines;
        QStringList buttons;
        QSize size;
    };
    static Seen inspect(QDialog *d) {
        Seen s;
        s.name = d->objectName();
        s.title = d->windowTitle();
        for (int i = 1; i <= 2; ++i) {
            // Labels are looked up by object name, Label1 then Label2, so the lines keep their
            // order. A label that is not found adds no entry.
            if (auto *l = d->findChild<QLabel *>(QStringLiteral("Label%1").arg(i)))
                s.lines << l->text();
        }
        for (auto *b : d->findChildren<QPushButton *>())
            s.buttons << b->text();
        // The size hint is what the layout asks for, so it can be compared for a dialog that was
        // never shown.
        s.size = d->sizeHint();
        return s;
    }
};

// QtTest runs this after each test function and each data row, also after a failed one. The hooks
// capture locals of the test by reference, so one left installed would write to dead variables in
// the next message. Tests that need the real modal dialog also rely on the hook being gone.
void TestDialogs::cleanup() {
    messages::setHook({});
    translation::apply(false);
}

void TestDialogs::buttonsByLanguage_data() {
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("one line, English")
        << false << 1 << "messagebox_1line_exit" << QStringList{"Exit"};
    QTest::newRow("one line, Chinese")
        << true << 1 << "messagebox_1line_exit" << QStringList{"离开"};
    QTest::newRow("two lines, English")
        << false << 2 << "messagebox_2line_exit" << QStringList{"Exit"};
    // Only the one-line box changes its button with the language. The two-line box keeps "Exit"
    // and the question keeps "OK" and "Cancel" in Chinese.
    QTest::newRow("two lines, Chinese")
        << true << 2 << "messagebox_2line_exit" << QStringList{"Exit"};
    QTest::newRow("question, Chinese")
        << true << 3 << "messagebox_2line_ok" << QStringList{"OK", "Cancel"};
}

void TestDialogs::buttonsByLanguage() {
    QFETCH(bool, chinese);
    QFETCH(int, kind);
    QFETCH(QString, name);
    QFETCH(QStringList, buttons);
    QVERIFY(translation::apply(chinese));
    Seen seen;
    messages::setHook([&seen](QDialog *d) {
        seen = inspect(d);
        return 0;
    });
    if (kind == 1)
        messages::oneLineExit(QStringLiteral("配方名称不能空白"), QStringLiteral("注意"));
    else if (kind == 2)
        messages::twoLineExit(QStringLiteral("Line one"), QStringLiteral("Line two"),
                              QStringLiteral("Note"));
    else
        messages::twoLineOk(QStringLiteral("Delete?"), QString(), QStringLiteral("Note"));
    // The name is compared first on purpose: had the hook not run, the name would be empty and the
    // test would stop here, before lines.first() is called on an empty list.
    QCOMPARE(seen.name, name);
    QCOMPARE(seen.buttons, buttons);
    // Texts and title come through unchanged.
    QCOMPARE(seen.lines.first(),
             kind == 1 ? QStringLiteral("配方名称不能空白")
                       : (kind == 2 ? QStringLiteral("Line one") : QStringLiteral("Delete?")));
    QCOMPARE(seen.title, kind == 1 ? QStringLiteral("注意") : QStringLiteral("Note"));
}

void TestDialogs::questionAnswers_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("answer");
    QTest::newRow("OK") << "CmdOk" << 1;
    QTest::newRow("Cancel") << "CmdCancel" << 0;
}

void TestDialogs::questionAnswers() {
    QFETCH(QString, button);
    QFETCH(int, answer);
    QVariant whileOpen;
    messages::setHook([&](QDialog *d) {
        // Read before the click, because the click is what stores the answer: the property must
        // hold false while the question is still open.
        whileOpen = d->property("return");
        d->findChild<QPushButton *>(button)->click();
        // The hook's result is what twoLineOk() hands back. A true property converts to 1 for
        // CmdOk, a false one to 0 for CmdCancel.
        return d->property("return").toInt();
    });
    QCOMPARE(
        messages::twoLineOk(QStringLiteral("Delete formula?"), QString(), QStringLiteral("Note")),
        answer);
    QCOMPARE(whileOpen, QVariant(false));
}

void TestDialogs::emptySecondLineKeepsSize() {
    QList<Seen> seen;
    messages::setHook([&seen](QDialog *d) {
        seen << inspect(d);
        return 0;
    });
    messages::twoLineExit(QStringLiteral("Value over the limit"), QStringLiteral("Limit: 12.5"),
                          QStringLiteral("Note"));
    messages::twoLineExit(QStringLiteral("Value over the limit"), QString(),
                          QStringLiteral("Note"));
    QCOMPARE(seen.size(), 2);
    // value(1) gives an empty string when there is no second entry, where operator[] would assert.
    // The height comparison below is what shows that the empty line still takes its room.
    QCOMPARE(seen[1].lines.value(1), QString());
    QCOMPARE(seen[1].size.height(), seen[0].size.height());
}

void TestDialogs::realDialogIgnoresEscape() {
    // Without a hook the dialog runs modally: Esc leaves it open, its button
    // closes it with the answer.
    bool stillOpenAfterEscape = false;
    // Queued before the call below, since twoLineOk() does not return while the dialog is open;
    // the timer fires inside the dialog's own event loop.
    QTimer::singleShot(50, [&] {
        auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        QVERIFY(d);
        QTest::keyClick(d, Qt::Key_Escape);
        // Must be recorded before the click, which closes the dialog. The verdict is checked after
        // the call, in the test function itself.
        stillOpenAfterEscape = d->isVisible();
        d->findChild<QPushButton *>(QStringLiteral("CmdOk"))->click();
    });
    QCOMPARE(messages::twoLineOk(QStringLiteral("Go on?"), QString(), QStringLiteral("Note")), 1);
    QVERIFY(stillOpenAfterEscape);
}

void TestDialogs::textShownAsItStands_data() {
    QTest::addColumn<int>("kind");
    QTest::newRow("one line") << 1;
    QTest::newRow("two lines") << 2;
    QTest::newRow("question") << 3;
    QTest::newRow("long line") << 4;
}

// A message that holds markup (a driver's error text) shows the markup as
// text; the dialog keeps its normal size, so it cannot be maximised either.
void TestDialogs::textShownAsItStands() {
    QFETCH(int, kind);
    const QString text = QStringLiteral("ERROR: <b>relation</b> &amp; <i>x</i>");
    QList<Qt::TextFormat> formats;
    QStringList texts;
    QSize least, most;
    Qt::WindowFlags flags;
    messages::setHook([&](QDialog *d) {
        // A layout passes its size constraint to the widget's minimum and maximum size only when
        // it is activated, which normally waits for the dialog to be shown. Without this call the
        // two sizes could still be the defaults.
        d->layout()->activate();
        least = d->minimumSize();
        most = d->maximumSize();
        flags = d->windowFlags();
        for (auto *l : d->findChildren<QLabel *>()) {
            // text() returns the stored string whatever the format, so only the format tells
            // whether the markup would be rendered or shown as characters.
            formats << l->textFormat();
            texts << l->text();
        }
        return 0;
    });
    if (kind == 1)
        messages::oneLineExit(text, QStringLiteral("note"));
    else if (kind == 2)
        messages::twoLineExit(text, text, QStringLiteral("note"));
    else if (kind == 3)
        messages::twoLineOk(text, text, QStringLiteral("note"));
    else
        messages::longOneLineExit(text, QStringLiteral("Note"));
    // Without this guard the loop below would pass for a dialog in which no label was found.
    QVERIFY(!formats.isEmpty());
    for (Qt::TextFormat f : formats)
        QCOMPARE(f, Qt::PlainText);
    QCOMPARE(texts.first(), text);
    // Equal minimum and maximum mean a fixed size.
    QCOMPARE(least, most);
    QVERIFY(!(flags & (Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint |
                       Qt::WindowSystemMenuHint)));
}

// Screens and the main window ask the window manager for a title bar only.
void TestDialogs::noControlBox() {
    const Qt::WindowFlags buttons = Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint |
                                    Qt::WindowSystemMenuHint | Qt::WindowContextHelpButtonHint;
    Screen screen;
    // Without CustomizeWindowHint Qt adds the usual title bar buttons for the window type, so
    // missing button flags alone would not prove that the window has none.
    QVERIFY(screen.windowFlags() & Qt::CustomizeWindowHint);
    QCOMPARE(screen.windowFlags() & buttons, Qt::WindowFlags());
    MainWindow window;
    window.prepare();
    QVERIFY(window.windowFlags() & Qt::CustomizeWindowHint);
    QCOMPARE(window.windowFlags() & buttons, Qt::WindowFlags());
    window.end();
}

// A message is centred on the screen at a position the window manager is
// given, wherever its caller stands (a screen without a title bar at the
// top-left corner, say).
void TestDialogs::centredOnTheScreen_data() {
    QTest::addColumn<bool>("caller");
    QTest::newRow("no caller") << false;
    QTest::newRow("caller at the top-left corner") << true;
}

void TestDialogs::centredOnTheScreen() {
    QFETCH(bool, caller);
    // If a check in the timer callback fails, the callback returns before its click and the dialog
    // stays open. The watchdog then closes it so that the test run can go on.
    testsupport::ModalWatchdog watchdog;
    Screen screen(nullptr, Screen::Placement::Centred);
    screen.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    screen.resize(200, 100);
    if (caller) {
        screen.show();
        // The caller covers 200 x 100 pixels at the corner, so a message centred on it would sit
        // near (100, 50), well away from the middle of an ordinary screen.
        screen.move(0, 0);
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
    }
    QRect shown;
    bool placed = false;
    QTimer::singleShot(0, [&] {
        QWidget *d = QApplication::activeModalWidget();
        QVERIFY(d);
        shown = d->geometry();
        // Qt sets WA_Moved when a widget has been given an explicit position, which tells a chosen
        // place from one the window manager happened to pick.
        placed = d->testAttribute(Qt::WA_Moved);
        d->findChild<QPushButton *>(QStringLiteral("CmdExit"))->click();
    });
    messages::oneLineExit(QStringLiteral("All feilds must be filled"), QStringLiteral("Note"),
                          caller ? &screen : nullptr);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // A default QRect is invalid, so this fails if the timer callback never reached the dialog.
    QVERIFY(shown.isValid());
    // Two pixels of play absorb the integer rounding of QRect::center() on odd and even sizes.
    QVERIFY2(std::abs(shown.center().x() - area.center().x()) <= 2 &&
                 std::abs(shown.center().y() - area.center().y()) <= 2,
             qPrintable(QStringLiteral("at %1,%2").arg(shown.x()).arg(shown.y())));
    QVERIFY(placed);
}

// The main window has an empty title until the main screen gives it one, not
// the program's name.
void TestDialogs::mainWindowShowsNoTitle() {
    MainWindow window;
    QVERIFY(testsupport::showsEmptyTitle(&window));
}

// A modal screen that nothing closes (a regression in a test's callback, say)
// is closed by the watchdog within its limit, the screen inside it first, and
// the test is told which; the waiting handlers return.
void TestDialogs::watchdogEndsForgottenScreens() {
    QStringList reported;
    testsupport::ModalWatchdog watchdog(300, [&](const QString &w) { reported << w; });
    Screen outer(nullptr, Screen::Placement::Centred);
    outer.setObjectName(QStringLiteral("outer"));
    bool innerReturned = false;
    QTimer::singleShot(0, &outer, [&] {
        // The inner screen lives on the handler's stack and is a child of outer. It is destroyed
        // when the handler returns, before outer, so the parent never deletes it. run() blocks in
        // a nested event loop until the watchdog closes the screen.
        Screen inner(&outer, Screen::Placement::Centred);
        inner.setObjectName(QStringLiteral("inner"));
        inner.run();
        innerReturned = true;
    });
    QElapsedTimer clock;
    clock.start();
    outer.run();
    // The limit is 300 ms; the bound of 3000 ms leaves room for a slow machine and still catches a
    // screen that waits for its own full timeout many times over.
    QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(innerReturned);
    // One report is expected for the whole nest, naming the inner screen first, not one for each
    // screen closed.
    QCOMPARE(reported, QStringList{QStringLiteral("inner in outer")});
}

QTEST_MAIN(TestDialogs)
#include "test_dialogs.moc"

/*
 * Drives the Change Series dialog against small SQLite tables in a temporary folder: what it shows
 * for a received line, series and finish, what it returns when Change is clicked, and how it holds
 * last.db while open. initTestCase seeds the folder once and the later slots share it, so none of
 * them may alter the rows. The dialog is modal, so the actions on it are queued on a zero timer
 * first and run inside its own event loop. Two slots watch the hold on last.db from outside, and
 * the last opens the dialog through the screen registry.
 */
#include "Screens.h"
#include "TestSupport.h"
#include "data/LocalDb.h"
#include "formula/ChangeDialog.h"
#include "formula/ExclusiveTable.h"
#include "formula/SeriesChange.h"
#include "frame/MessageDialogs.h"
#include "frame/ScreenRegistry.h"
#include "frame/Session.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The data folder of the dialog: two lines (line 04 twice, the first one
// counts) and four series, one with a leading blank.
bool seed(const QString &folder) {
    if (!SeriesChange::createMissing(folder))
        return false;
    {
        LocalDb db(QDir(folder).filePath(QStringLiteral("sys_main.db")));
        QSqlQuery q(db.database());
        if (!q.exec(QStringLiteral("INSERT INTO sys_main (mno, mname) VALUES ('01', 'Line one'), "
                                   "('04', 'Line four'), ('04', 'Second four')")))
            return false;
    }
    LocalDb db(QDir(folder).filePath(QStringLiteral("sys_secondary.db")));
    QSqlQuery q(db.database());
    // Insertion order is the record order the tests count on: 0 is S1, 1 is S2 with two trailing
    // blanks, 2 is S3 with a leading blank, 3 is the second S2.
    return q.exec(QStringLiteral("INSERT INTO sys_secondary (mno, sno, sname) VALUES "
                                 "('04', 'S1', 'Series one'), ('04', 'S2  ', 'Series two'), "
                                 "('04', ' S3', 'Series three'), ('04', 'S2', 'Other two')"));
}

// Runs the modal dialog and lets `act` work on it before Change is clicked.
template <typename Act> int runAndChange(ChangeDialog &dialog, Act act) {
    // run() blocks, so the work is queued before it and fires once the dialog's event loop turns.
    // With the dialog as context the timer is dropped if the dialog goes first. The click on
    // Change comes after act and is what lets run() return.
    QTimer::singleShot(0, &dialog, [&dialog, act] {
        act(dialog);
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("CmdChange")),
                          Qt::LeftButton);
    });
    return dialog.run();
}

// The marker text keeps a missing box from passing as an empty one where a test expects no name.
QString boxText(const QWidget &w, const char *name) {
    auto *box = w.findChild<QLineEdit *>(QLatin1String(name));
    return box ? box->text() : QStringLiteral("<missing>");
}

// The groups sm and newsm both hold an Option1, so the search starts from the group's own frame.
// The result is null when the frame or the button is missing.
QRadioButton *option(const QWidget &w, const char *group, int n) {
    auto *frame = w.findChild<QWidget *>(QLatin1String(group));
    return frame ? frame->findChild<QRadioButton *>(QStringLiteral("Option%1").arg(n)) : nullptr;
}

} // namespace

class TestSeriesChange : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void opening_data();
    void opening();
    void changeUntouchedGivesSolid_data();
    void changeUntouchedGivesSolid();
    void pickedSeriesAndFinish();
    void unknownSeriesUntilPicked();
    void texts();
    void missingTables();
    void lastHeldWhileOpen();
    void lastHeldByAnotherProgram();
    void openedByName();

private:
    QTemporaryDir dir_;
    // Must be named data and lie directly in dir_, as openedByName puts the workstation folder
    // beside it and expects the default folder to resolve to this one.
    QString folder_;
    testsupport::ModalWatchdog watchdog_;
};

void TestSeriesChange::initTestCase() {
    QVERIFY(dir_.isValid());
    folder_ = QDir(dir_.path()).filePath(QStringLiteral("data"));
    QVERIFY(seed(folder_));
}

void TestSeriesChange::opening_data() {
    QTest::addColumn<QString>("mno");
    QTest::addColumn<QString>("sno");
    QTest::addColumn<QString>("mname");
    QTest::addColumn<QString>("sname");
    QTest::addColumn<int>("current"); // 4: past the last record
    // Records 1 and 3 both match S2 once trailing blanks are dropped; the first wins, so the name
    // is Series two and not Other two.
    QTest::newRow("found") << "04"
                           << "S2"
                           << "Line four"
                           << "Series two" << 1;
    QTest::newRow("first line of its code") << "04"
                                            << "S1"
                                            << "Line four"
                                            << "Series one" << 0;
    QTest::newRow("trailing blanks do not count") << "01  "
                                                  << "S2 "
                                                  << "Line one"
                                                  << "Series two" << 1;
    QTest::newRow("leading blanks count") << " 01"
                                          << " S3"
                                          << ""
                                          << "Series three" << 2;
    QTest::newRow("leading blank missing") << "01"
                                           << "S3"
                                           << "Line one"
                                           << "" << 4;
    QTest::newRow("case counts") << "01"
                                 << "s1"
                                 << "Line one"
                                 << "" << 4;
    QTest::newRow("unknown line") << "99"
                                  << "S1"
                                  << ""
                                  << "Series one" << 0;
    QTest::newRow("unknown series") << "04"
                                    << "ZZ"
                                    << "Line four"
                                    << "" << 4;
}

void TestSeriesChange::opening() {
    QFETCH(QString, mno);
    QFETCH(QString, sno);
    QFETCH(QString, mname);
    QFETCH(QString, sname);
    QFETCH(int, current);
    ChangeDialog dialog(folder_, mno, sno, 2);
    QCOMPARE(boxText(dialog, "mname"), mname);
    QCOMPARE(boxText(dialog, "sname"), sname);
    auto *list = dialog.findChild<QComboBox *>(QStringLiteral("Combo1"));
    QVERIFY(list);
    QCOMPARE(list->count(), 4);
    QCOMPARE(list->itemText(3), QStringLiteral("Other two"));
    // A combo box has no entry for 4: past the last record the index is -1, the text is empty and
    // no series is chosen.
    QCOMPARE(list->currentIndex(), current == 4 ? -1 : current);
    QCOMPARE(list->currentText(), sname);
    const auto chosen = dialog.chosenSeries();
    QCOMPARE(chosen.has_value(), current != 4);
    if (chosen)
        QCOMPARE(chosen->sname, sname);
}

void TestSeriesChange::changeUntouchedGivesSolid_data() {
    QTest::addColumn<int>("received");
    QTest::newRow("Solid received") << 1;
    // Metallic received is the telling case: the new finish still starts at 1, not at the received
    // 2.
    QTest::newRow("Metallic received") << 2;
}

void TestSeriesChange::changeUntouchedGivesSolid() {
    QFETCH(int, received);
    ChangeDialog dialog(folder_, QStringLiteral("04"), QStringLiteral("S1"), received);
    // The received finish is shown and cannot be changed.
    QVERIFY(option(dialog, "sm", received)->isChecked());
    QVERIFY(!option(dialog, "sm", 1)->isEnabled());
    QVERIFY(option(dialog, "newsm", 1)->isChecked());
    // The property is the boolean false until Change is clicked and then holds the new finish as a
    // number.
    QCOMPARE(dialog.property("return"), QVariant(false));
    QCOMPARE(runAndChange(dialog, [](ChangeDialog &) {}), 1);
    QCOMPARE(dialog.property("return").toInt(), 1);
    QVERIFY(dialog.chosenSeries());
    QCOMPARE(dialog.chosenSeries()->sno, QStringLiteral("S1"));
}

void TestSeriesChange::pickedSeriesAndFinish() {
    ChangeDialog dialog(folder_, QStringLiteral("04"), QStringLiteral("S1"), 1);
    const int result = runAndChange(dialog, [](ChangeDialog &d) {
        // Esc and a close request do not end the dialog.
        QTest::keyClick(&d, Qt::Key_Escape);
        d.close();
        // A QVERIFY in this lambda leaves only the lambda. The failure is recorded, and
        // runAndChange still clicks Change, so a failed check does not leave the dialog open.
        QVERIFY(d.isVisible());
        auto *list = d.findChild<QComboBox *>(QStringLiteral("Combo1"));
        list->setFocus();
        // Two steps down from S1 at 0 reach record 2, whose sno keeps its leading blank in the
        // result.
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Down);
        QTest::mouseClick(option(d, "newsm", 2), Qt::LeftButton);
    });
    QCOMPARE(result, 2);
    QCOMPARE(dialog.property("return").toInt(), 2);
    QVERIFY(dialog.chosenSeries());
    QCOMPARE(dialog.chosenSeries()->sno, QStringLiteral(" S3"));
    QCOMPARE(dialog.chosenSeries()->sname, QStringLiteral("Series three"));
}

void TestSeriesChange::unknownSeriesUntilPicked() {
    ChangeDialog dialog(folder_, QStringLiteral("04"), QStringLiteral("S9"), 1);
    QVERIFY(!dialog.chosenSeries());
    const int result = runAndChange(dialog, [](ChangeDialog &d) {
        QVERIFY(!d.chosenSeries());
        // The sno of records 1 and 3 differ only in trailing blanks, so it is sname that tells
        // them apart after run().
        d.findChild<QComboBox *>(QStringLiteral("Combo1"))->setCurrentIndex(3);
    });
    QCOMPARE(result, 1);
    QVERIFY(dialog.chosenSeries());
    QCOMPARE(dialog.chosenSeries()->sname, QStringLiteral("Other two"));
}

void TestSeriesChange::texts() {
    ChangeDialog dialog(folder_, QStringLiteral("04"), QStringLiteral("S1"), 1);
    QCOMPARE(dialog.objectName(), QStringLiteral("change"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Change Series"));
    QStringList labels;
    for (const char *name : {"Label1", "Label2", "Label3"})
        labels << dialog.findChild<QLabel *>(QLatin1String(name))->text();
    QCOMPARE(labels, (QStringList{"Change Series", "Main", "Secondry"}));
    QCOMPARE(option(dialog, "newsm", 1)->text(), QStringLiteral("Solid"));
    QCOMPARE(option(dialog, "newsm", 2)->text(), QStringLiteral("Metallic"));
    QCOMPARE(dialog.findChild<QPushButton *>(QStringLiteral("CmdChange"))->text(),
             QStringLiteral("Change"));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
}

void TestSeriesChange::missingTables() {
    QTemporaryDir empty;
    const QString folder = QDir(empty.path()).filePath(QStringLiteral("data"));
    ChangeDialog dialog(folder, QStringLiteral("04"), QStringLiteral("S1"), 1);
    QCOMPARE(boxText(dialog, "mname"), QString());
    QCOMPARE(boxText(dialog, "sname"), QString());
    QCOMPARE(dialog.findChild<QComboBox *>(QStringLiteral("Combo1"))->count(), 0);
    QVERIFY(!dialog.chosenSeries());
    QCOMPARE(runAndChange(dialog, [](ChangeDialog &) {}), 1);
    // Opening reads; it leaves no files behind.
    QVERIFY(!QDir(folder).exists());
}

void TestSeriesChange::lastHeldWhileOpen() {
    const auto otherReader = [this] {
        const QString name = QStringLiteral("other-reader");
        bool ok = false;
        {
            // A connection of its own, as a second program would have. It and the query must be
            // gone before removeDatabase, hence the inner block.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(QDir(folder_).filePath(QStringLiteral("last.db")));
            // With no busy timeout a locked database fails the read at once instead of waiting for
            // the lock.
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
            if (db.open()) {
                QSqlQuery q(db);
                ok = q.exec(QStringLiteral("SELECT count(*) FROM last"));
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        return ok;
    };
    // Shows that the file can be read beforehand, so the refusal below comes from the dialog.
    QVERIFY(otherReader());
    {
        ChangeDialog dialog(folder_, QStringLiteral("04"), QStringLiteral("S1"), 1);
        // The hold starts in the constructor: run() has not been called here. It ends with the
        // dialog, as the read after the block shows.
        QVERIFY(!otherReader());
    }
    QVERIFY(otherReader());
}

void TestSeriesChange::lastHeldByAnotherProgram() {
    // Another program holds the saved formulas, as the formula store does.
    auto other = ExclusiveTable::take(QDir(folder_).filePath(QStringLiteral("last.db")));
    QVERIFY(other);
    QStringList shown; // "title|text" of each message
    messages::setHook([&shown](QDialog *d) {
        auto *label = d->findChild<QLabel *>(QStringLiteral("Label1"));
        shown << d->windowTitle() + QLatin1Char('|') + (label ? label->text() : QString());
        return 1;
    });
    bool opened = false;
    QTimer::singleShot(0, [&opened] {
        // Reached only if the dialog shows; Change lets the test go on.
        if (auto *d = qobject_cast<ChangeDialog *>(QApplication::activeModalWidget())) {
            opened = true;
            d->findChild<QPushButton *>(QStringLiteral("CmdChange"))->click();
        }
    });
    QElapsedTimer clock;
    // Started before the constructor, since that is where the dialog tries to take the file.
    clock.start();
    ChangeDialog dialog(folder_, QStringLiteral("04"), QStringLiteral("S2"), 2);
    const int result = dialog.run();
    const qint64 took = clock.elapsed();
    // Cleared ahead of the checks: a failing check returns from the slot, and the hook would keep
    // a reference to the dead list.
    messages::setHook({});
    // Refused at once, with a message, instead of waiting and running unprotected.
    QVERIFY2(took < 2000, qPrintable(QString::number(took)));
    // Read before the second dialog runs an event loop, where the queued timer could still fire
    // and set it.
    QVERIFY(!opened);
    // 0 is neither finish, so a caller can tell a refusal from 1 or 2. The series was still looked
    // up, with its trailing blanks, as only last.db was held.
    QCOMPARE(result, 0);
    QCOMPARE(dialog.property("return"), QVariant(false));
    QCOMPARE(shown, QStringList{QStringLiteral("note|The saved formulas are in use by another "
                                               "program (or unreadable): the series cannot be "
                                               "changed now.")});
    QCOMPARE(dialog.chosenSeries()->sno, QStringLiteral("S2  "));

    // Once the other program lets go the dialog holds them itself.
    other.reset();
    ChangeDialog again(folder_, QStringLiteral("04"), QStringLiteral("S2"), 2);
    // take gives nothing while another holder has the file, so the new dialog has it; the refused
    // one, still alive, does not.
    QVERIFY(!ExclusiveTable::take(QDir(folder_).filePath(QStringLiteral("last.db"))));
    QCOMPARE(runAndChange(again, [](ChangeDialog &) {}), 1);
}

void TestSeriesChange::openedByName() {
    // The data folder lies beside the workstation folder the program runs in.
    const QString workstation = QDir(dir_.path()).filePath(QStringLiteral("station"));
    QVERIFY(QDir().mkpath(workstation));
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(workstation));
    QCOMPARE(QDir(SeriesChange::defaultFolder()), QDir(folder_));

    Session session;
    ScreenRegistry screens;
    registerScreens(screens, session);
    QString shown;
    QTimer::singleShot(0, [&shown] {
        auto *dialog = qobject_cast<ChangeDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        shown = boxText(*dialog, "sname");
        QTest::mouseClick(option(*dialog, "newsm", 2), Qt::LeftButton);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("CmdChange")),
                          Qt::LeftButton);
    });
    // The arguments are line, series and received finish; picking Metallic makes the value
    // returned 2.
    const QVariant result = screens.open(QStringLiteral("change"), nullptr,
                                         {QStringLiteral("04"), QStringLiteral("S2"), 1});
    // Put back before the comparisons, so a failing one does not leave later code in the station
    // folder.
    QDir::setCurrent(before);
    QCOMPARE(shown, QStringLiteral("Series two"));
    QCOMPARE(result.toInt(), 2);
}

QTEST_MAIN(TestSeriesChange)
#include "test_series_change.moc"

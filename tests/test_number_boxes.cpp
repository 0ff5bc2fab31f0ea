#include "Rows.h"
#include "TestSupport.h"
#include "catalogue/MaterialDialog.h"
#include "catalogue/PriceForm.h"
#include "frame/MessageDialogs.h"
#include "frame/NumberBox.h"
#include "frame/ServerErrors.h"
#include "frame/Translation.h"
#include "line21/MixGravityScreen.h"
#include "line21/MixThinnerScreen.h"
#include "line21/VolumeRatio.h"
#include "report/ReportOutput.h"
#include "session/Login.h"
#include "session/SeriesTable.h"
#include "session/Session.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtTest>

#include <memory>

// The number boxes of screens built on the shared number box, one box of
// each: the line-21 specific gravities and volume ratio, the material
// maintenance dialog and the price cell (over the stand-in, as account EDITA,
// whose PE-1 price of 8 is written and put back).
class TestNumberBoxes : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void typedNumbers_data();
    void typedNumbers();
    void buttonAfterARefusedText_data();
    void buttonAfterARefusedText();
    void priceCellAfterANotice_data();
    void priceCellAfterANotice();

private:
    // The screen with one of its number boxes (or, for the price form, the
    // cell whose editor is one), holding `start`.
    struct Subject {
        std::unique_ptr<QWidget> window;
        NumberBox *box = nullptr;
        QTableView *grid = nullptr;
        QPersistentModelIndex cell;
        QWidget *before = nullptr; // where Tab starts from
        double start = 0;

        double value() const { return grid ? cell.data(Qt::EditRole).toDouble() : box->value(); }
        // The box now: a cell's editor is opened for it.
        NumberBox *editor() const {
            if (!grid)
                return box;
            grid->setCurrentIndex(cell);
            grid->edit(cell);
            return qobject_cast<NumberBox *>(grid->indexWidget(cell));
        }
    };
    bool open(const QString &screen, Subject &s);
    int notices() const;

    QTemporaryDir workstation_;
    std::unique_ptr<Session> server_; // EDITA, for the price form
    Session local_;                   // the screens that need no server
    line21::volume::Flow flow_;
    QStringList messages_; // line 1 of every message
    int reports_ = 0;
    testsupport::ModalWatchdog watchdog_;
};

namespace {

template <class T> T *child(QObject *parent, const char *name) {
    return parent->findChild<T *>(QString::fromLatin1(name));
}

int rowWithCode(const QAbstractItemModel *model, const QString &code) {
    for (int r = 0; r < model->rowCount(); ++r)
        if (model->index(r, 0).data().toString() == code)
            return r;
    return -1;
}

} // namespace

void TestNumberBoxes::initTestCase() {
    QLocale::setDefault(QLocale::c());
    QVERIFY2(!testsupport::standinSocket().isEmpty(), "the stand-in fixture did not run");
    QVERIFY(workstation_.isValid());
    QVERIFY(testsupport::makeWorkstation(workstation_.path()));
    messages::setHook([this](QDialog *d) {
        auto *l1 = d->findChild<QLabel *>(QStringLiteral("Label1"));
        messages_ << (l1 ? l1->text() : d->objectName());
        return 1;
    });
    report::setHook([this](const report::Document &) { ++reports_; });
    server_ = std::make_unique<Session>();
    QVERIFY(session::login::run(*server_, {testsupport::standinSocket(), QStringLiteral("adjust")},
                                QStringLiteral("EDITA"), QStringLiteral("edita")));
    QVERIFY(session::series::load(*server_));
    serverErrors::install(*server_);
    local_.mno = QStringLiteral("21");
}

void TestNumberBoxes::init() {
    translation::apply(false);
    messages_.clear();
    reports_ = 0;
    flow_ = line21::volume::start(
        {formulaRow({.code = "A", .data = 60, .ndata = 60, .output2 = 60, .ohvalue = 150}),
         formulaRow({.code = "B", .data = 40, .ndata = 40, .output2 = 40, .ohvalue = 75})},
        {"Hardener H", 16}, 4, "P", 1);
}

void TestNumberBoxes::cleanupTestCase() {
    messages::setHook({});
    report::setHook({});
}

bool TestNumberBoxes::open(const QString &screen, Subject &s) {
    s.start = 2.25;
    if (screen == "gravity") {
        flow_.p = 1.2;
        flow_.h = s.start;
        auto *w = new MixGravityScreen(local_, flow_, 1);
        s.window.reset(w);
        s.box = child<NumberBox>(w, "H");
        s.before = child<QWidget>(w, "P");
    } else if (screen == "thinner") {
        auto *w = new MixThinnerScreen(local_, flow_, 1, 1.2, 1.05, 0.9, 0.87);
        s.window.reset(w);
        s.box = child<NumberBox>(w, "new");
        s.box->setValue(s.start);
        s.before = child<QWidget>(w, "exit");
    } else if (screen == "maintenance") {
        auto *w = new MaterialDialog(local_, QStringLiteral("prod01_edit"),
                                     catalogue::maintenance::Mode::Add, QStringLiteral("RESIN"));
        s.window.reset(w);
        s.box = child<NumberBox>(w, "c");
        s.box->setValue(s.start);
        s.before = child<QWidget>(w, "name1");
    } else {
        auto *w = new PriceForm(*server_, QStringLiteral("prod1_price"));
        s.window.reset(w);
        s.grid = child<QTableView>(w, "grid_paint");
        const int r = rowWithCode(s.grid->model(), QStringLiteral("PE-1"));
        if (r < 0)
            return false;
        s.cell = s.grid->model()->index(r, 2);
        s.start = 8;
        w->pages()->setCurrentWidget(s.grid->parentWidget());
    }
    s.window->show();
    return QTest::qWaitForWindowActive(s.window.get()) && (s.box || s.grid) && s.value() == s.start;
}

int TestNumberBoxes::notices() const {
    return static_cast<int>(messages_.filter(QStringLiteral("is not taken as a number.")).size());
}

// Entering a box by a click or by Tab, or clicking into the box that has the
// focus, selects its content, so what is typed replaces the value; a comma is
// the decimal point, and "1,500", which reads two ways, is refused with the
// notice while the box keeps its value. So is "1,5" typed after Home, which
// reads "1,52.2500": the value before the edit stands, not the half-typed
// "12.2500" the first key made. The wheel over the box and the arrow and page
// keys change nothing.
void TestNumberBoxes::typedNumbers_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("taken");
    for (const char *screen : {"gravity", "thinner", "maintenance", "price"}) {
        for (const char *entry : {"click", "tab", "focused click"}) {
            QTest::addRow("%s %s 1,5", screen, entry) << screen << entry << "1,5" << true;
            QTest::addRow("%s %s 1,500", screen, entry) << screen << entry << "1,500" << false;
        }
        QTest::addRow("%s home 1,5", screen) << screen << "home"
                                             << "1,5" << false;
    }
}

void TestNumberBoxes::typedNumbers() {
    QFETCH(QString, screen);
    QFETCH(QString, entry);
    QFETCH(QString, typed);
    QFETCH(bool, taken);
    Subject s;
    QVERIFY(open(screen, s));
    const double value = taken ? 1.5 : s.start;
    // The demo price comes back whatever the test finds.
    auto restore = qScopeGuard([&s] {
        if (s.grid)
            s.grid->model()->setData(s.cell, s.start, Qt::EditRole);
    });

    if (entry == "focused click" || entry == "home") {
        // The box (a cell's editor) has the focus, its value selected.
        NumberBox *box = s.editor();
        QVERIFY(box);
        box->setFocus();
        QApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), box);
        auto *edit = box->findChild<QLineEdit *>();
        if (entry == "home") {
            QTest::keyClick(box, Qt::Key_Home);
        } else {
            QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, edit->rect().center());
        }
    } else if (entry == "click") {
        if (s.grid) {
            const QPoint at = s.grid->visualRect(s.cell).center();
            QTest::mouseClick(s.grid->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            QTest::mouseDClick(s.grid->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        } else {
            // From elsewhere on the screen (a click in a box that has the
            // focus places the cursor, as anywhere).
            s.before->setFocus();
            QApplication::processEvents();
            auto *edit = s.box->findChild<QLineEdit *>();
            QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, edit->rect().center());
        }
    } else if (s.grid) {
        // Tab from the description to the price; typing opens the editor.
        s.grid->setFocus();
        s.grid->setCurrentIndex(s.cell.sibling(s.cell.row(), 1));
        QTest::keyClick(s.grid, Qt::Key_Tab);
        QCOMPARE(s.grid->currentIndex(), QModelIndex(s.cell));
    } else {
        s.before->setFocus();
        for (int i = 0; i < 20 && QApplication::focusWidget() != s.box; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QApplication::processEvents();
    if (auto *box = qobject_cast<NumberBox *>(QApplication::focusWidget())) {
        auto *edit = box->findChild<QLineEdit *>();
        QVERIFY(!edit->text().isEmpty());
        if (entry != "home")
            QCOMPARE(edit->selectedText(), edit->text());
    } else {
        QVERIFY2(s.grid && entry == "tab", "the box has no focus");
    }
    // Key by key to whatever has the focus: the first one opens a cell's editor.
    for (QChar c : typed)
        QTest::keyClicks(QApplication::focusWidget(), QString(c));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QApplication::processEvents();
    QCOMPARE(s.value(), value);
    QCOMPARE(notices(), taken ? 0 : 1);
    if (s.grid && !taken) {
        // The cell's edit went on with the refused text; Esc gives it up.
        QVERIFY(s.grid->indexWidget(s.cell));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QApplication::processEvents();
        QVERIFY(!s.grid->indexWidget(s.cell));
    }

    NumberBox *box = s.editor();
    QVERIFY(box);
    const QPoint at = box->rect().center();
    for (QWidget *target :
         {static_cast<QWidget *>(box), static_cast<QWidget *>(box->findChild<QLineEdit *>())})
        for (int delta : {120, 120, -120, 360}) {
            QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(target, &wheel);
        }
    QCOMPARE(box->value(), value);
    // Nor do the arrow and page keys (Down to go on to the next row).
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_PageUp, Qt::Key_Up})
        QTest::keyClick(box, key);
    QCOMPARE(box->value(), value);
    QTest::keyClick(box, Qt::Key_Tab);
    QApplication::processEvents();
    QCOMPARE(s.value(), value);
    QCOMPARE(notices(), taken ? 0 : 1);
}

// A button whose click ends an edit that was refused shows the notice once
// and does nothing: Next opens no thinner screen (and asks for no gravity),
// a report prints nothing, Save writes nothing and the dialog stays.
void TestNumberBoxes::buttonAfterARefusedText_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("button");
    QTest::newRow("gravity Next") << "gravity"
                                  << "next";
    QTest::newRow("thinner Report") << "thinner"
                                    << "Report2";
    QTest::newRow("maintenance Save") << "maintenance"
                                      << "save";
}

void TestNumberBoxes::buttonAfterARefusedText() {
    QFETCH(QString, screen);
    QFETCH(QString, button);
    Subject s;
    QVERIFY(open(screen, s));
    s.box->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(s.box, QStringLiteral("1,500"));
    auto *b = s.window->findChild<QPushButton *>(button);
    QVERIFY(b && b->isEnabled());
    QTest::mouseClick(b, Qt::LeftButton);
    QApplication::processEvents();
    QCOMPARE(messages_, QStringList{"\"1,500\" is not taken as a number."});
    QCOMPARE(reports_, 0);
    QVERIFY(s.window->isVisible());
    QCOMPARE(s.box->value(), s.start);
    QCOMPARE(QApplication::focusWidget(), s.box);
}

// A price cell that refused its text ("1,500" reads two ways), however the
// edit ended: one notice, the form stays open and the cell is edited again
// with the text as typed, all of it selected. Enter there is the cell's, never
// the form's: the same text again is refused again, a corrected one is written,
// and Enter outside an edit leaves the form open.
void TestNumberBoxes::priceCellAfterANotice_data() {
    QTest::addColumn<QString>("end");
    for (const char *end : {"Enter", "Tab", "other cell", "other page", "Exit"})
        QTest::newRow(end) << QString::fromLatin1(end);
}

void TestNumberBoxes::priceCellAfterANotice() {
    QFETCH(QString, end);
    Subject s;
    QVERIFY(open(QStringLiteral("price"), s));
    auto restore = qScopeGuard([&s] { s.grid->model()->setData(s.cell, s.start, Qt::EditRole); });
    auto *form = static_cast<PriceForm *>(s.window.get());
    auto editing = [&s]() -> QLineEdit * {
        auto *box = qobject_cast<NumberBox *>(s.grid->indexWidget(s.cell));
        return box && QApplication::focusWidget() == box ? box->findChild<QLineEdit *>() : nullptr;
    };
    auto typeIntoCell = [&s](const QString &text) {
        for (QChar c : text)
            QTest::keyClicks(QApplication::focusWidget(), QString(c));
    };

    s.grid->setFocus();
    s.grid->setCurrentIndex(s.cell);
    typeIntoCell(QStringLiteral("1,500"));
    QVERIFY(editing());
    if (end == "Enter" || end == "Tab") {
        QTest::keyClick(QApplication::focusWidget(), end == "Enter" ? Qt::Key_Return : Qt::Key_Tab);
    } else if (end == "other cell") {
        const QModelIndex other = s.cell.sibling(s.cell.row() == 0 ? 1 : 0, 2);
        QTest::mouseClick(s.grid->viewport(), Qt::LeftButton, Qt::NoModifier,
                          s.grid->visualRect(other).center());
    } else if (end == "other page") {
        form->pages()->setCurrentIndex(0);
    } else {
        QTest::mouseClick(child<QPushButton>(form, "Exit"), Qt::LeftButton);
    }
    QApplication::processEvents();
    QCOMPARE(notices(), 1);
    QVERIFY(form->isVisible());
    QCOMPARE(form->pages()->currentWidget(), s.grid->parentWidget());
    QCOMPARE(s.value(), s.start);
    QLineEdit *edit = editing();
    QVERIFY2(edit, "the cell is not edited again");
    QCOMPARE(edit->text(), QStringLiteral("1,500"));
    QCOMPARE(edit->selectedText(), edit->text());

    // Enter on the same text: refused again, and the cell is still edited.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    QCOMPARE(notices(), 2);
    QVERIFY(form->isVisible());
    QVERIFY(editing());
    QCOMPARE(editing()->text(), QStringLiteral("1,500"));

    // The corrected price replaces the selected text and is written.
    typeIntoCell(QStringLiteral("1.5"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    QCOMPARE(s.value(), 1.5);
    QCOMPARE(notices(), 2);
    QVERIFY(!s.grid->indexWidget(s.cell));
    QTest::keyClick(s.grid, Qt::Key_Return);
    QApplication::processEvents();
    QVERIFY(form->isVisible());
    QCOMPARE(notices(), 2);
    QCOMPARE(messages_.size(), 2);
}

QTEST_MAIN(TestNumberBoxes)
#include "test_number_boxes.moc"

/*
 * Checks the catalogue lists for materials and paints with a Session that never connects: the
 * screen each line opens, headers and cells, number texts, category matching and the arguments of
 * the maintenance dialogs. The list test sets line and language in the Session before it builds a
 * list, then reads the result back through the model of its grid. The translation belongs to the
 * whole application, so the test that switches it has to switch it back. The message hook set in
 * initTestCase stays in force for the tests after it.
 */
#include "Screens.h"
#include "TestSupport.h"
#include "catalogue/CatalogueReads.h"
#include "catalogue/ListColumn.h"
#include "catalogue/MaintenanceArgs.h"
#include "catalogue/MaterialList.h"
#include "catalogue/PaintList.h"
#include "frame/MessageDialogs.h"
#include "frame/ScreenRegistry.h"
#include "frame/Translation.h"
#include "session/Dispatch.h"
#include "session/Session.h"

#include <QDialog>
#include <QLabel>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

// The catalogue lists without a server: which list each line opens, each
// member's columns and headers, the number texts and the category match.
class TestCatalogue : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void lineOpensItsLists_data();
    void lineOpensItsLists();
    void memberColumns_data();
    void memberColumns();
    void numberTexts_data();
    void numberTexts();
    void materialCategoryMatch_data();
    void materialCategoryMatch();
    void maintenanceArgs_data();
    void maintenanceArgs();

private:
    QTemporaryDir emptyFolder_; // a workstation without local tables
    testsupport::ModalWatchdog watchdog_;
};

// Fixes the default locale so that number texts do not vary with the machine's regional settings,
// and answers message dialogs with 0 so that no test stops at one.
void TestCatalogue::initTestCase() {
    QLocale::setDefault(QLocale::c());
    QVERIFY(emptyFolder_.isValid());
    // The lists here run without local tables, which they tell: answered.
    messages::setHook([](QDialog *) { return 0; });
}

void TestCatalogue::lineOpensItsLists_data() {
    QTest::addColumn<QString>("mno");
    QTest::addColumn<QString>("materials");
    QTest::addColumn<QString>("paints");
    QTest::newRow("01") << "01"
                        << ""
                        << "";
    QTest::newRow("02") << "02"
                        << ""
                        << "";
    QTest::newRow("03") << "03"
                        << ""
                        << "";
    QTest::newRow("04") << "04"
                        << "prod01a"
                        << "prod101a";
    QTest::newRow("05") << "05"
                        << "prod0105"
                        << "prod10105";
    QTest::newRow("06") << "06"
                        << "prod01b"
                        << "prod101b";
    QTest::newRow("07") << "07"
                        << "prod01a"
                        << "prod101a";
    QTest::newRow("08") << "08"
                        << "prod01b"
                        << "prod101b";
    QTest::newRow("09") << "09"
                        << "prod01b"
                        << "prod101b";
    QTest::newRow("10") << "10"
                        << "prod01b"
                        << "prod101b";
    QTest::newRow("21") << "21"
                        << "prod01a"
                        << "prod101c";
    QTest::newRow("no line") << ""
                             << ""
                             << "";
}

void TestCatalogue::lineOpensItsLists() {
    QFETCH(QString, mno);
    QFETCH(QString, materials);
    QFETCH(QString, paints);
    QCOMPARE(session::dispatch::mainScreenTarget(session::dispatch::Materials, mno), materials);
    QCOMPARE(session::dispatch::mainScreenTarget(session::dispatch::Paints, mno), paints);
    // What the tiles name is registered, so the click opens it.
    Session session;
    ScreenRegistry screens;
    registerScreens(screens, session);
    for (const QString &target : {materials, paints}) {
        if (!target.isEmpty())
            QVERIFY2(screens.has(target), qPrintable(target));
    }
}

void TestCatalogue::memberColumns_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("mno");
    QTest::addColumn<QStringList>("english");
    QTest::addColumn<QStringList>("chinese");
    // The value cells of a row whose numbers are all 1234.5, and of one whose
    // numbers are all 0 (code "X-1", name "N" in both).
    QTest::addColumn<QStringList>("thousands");
    QTest::addColumn<QStringList>("zeros");

    const QStringList material{"Material No.", "Description", "C Value", "ALSP", "PRSP",
                               "MA Value",     "F Value",     "RE",      "RESC"};
    const QStringList materialCn{"原料编号", "原料品名", "C 值",  "ALSP 值", "PRSP 值",
                                 "MA 值",    "F 值",     "RE 值", "RESC 值"};
    const QStringList paint{"Material No.", "Description", "CSP", "ALSP",
                            "PRSP",         "MASP",        "FSP", "RESC"};
    const QStringList paintCn{"成漆编号", "成漆名称", "CSP 值", "ALSP 值",
                              "PRSP 值",  "MASP 值",  "FSP 值", "RESC 值"};
    const QStringList buttons{"", ""};

    const QStringList text{"X-1", "N"};
    const auto plain = [](int n) { return QStringList(n, QStringLiteral("1234.5000")); };
    const auto zero = [](int n) { return QStringList(n, QStringLiteral("0.0000")); };
    const QString wide = QStringLiteral("1,234.5000");
    const QString inf = QStringLiteral("   INF");

    QTest::newRow("prod01a line 04") << "prod01a"
                                     << "04" << material + QStringList{"OH value"} + buttons
                                     << materialCn + QStringList{"OH 值"} + buttons
                                     << text + plain(7) + QStringList{wide} << text + zero(8);
    QTest::newRow("prod01a line 07") << "prod01a"
                                     << "07" << material + QStringList{"OH value"} + buttons
                                     << materialCn + QStringList{"OH 值"} + buttons
                                     << text + plain(7) + QStringList{wide} << text + zero(8);
    QTest::newRow("prod01a line 21") << "prod01a"
                                     << "21" << material + QStringList{"OHvalue"} + buttons
                                     << materialCn + QStringList{"OHvalue"} + buttons
                                     << text + plain(7) + QStringList{wide} << text + zero(8);
    // An EEW of 0 is shown as infinite, while the other numbers in the same row stay 0.0000.
    QTest::newRow("prod01b") << "prod01b"
                             << "06" << material + QStringList{"EEW"} + buttons
                             << materialCn + QStringList{"EEW 值"} + buttons
                             << text + plain(7) + QStringList{wide}
                             << text + zero(7) + QStringList{inf};
    QTest::newRow("prod0105") << "prod0105"
                              << "05" << material + buttons << materialCn + buttons
                              << text + plain(7) << text + zero(7);
    QTest::newRow("prod101a") << "prod101a"
                              << "04" << paint + QStringList{"OHvalue"} + buttons
                              << paintCn + QStringList{"OH 值"} + buttons
                              << text + plain(6) + QStringList{wide} << text + zero(7);
    QTest::newRow("prod101b") << "prod101b"
                              << "08" << paint + QStringList{"EEW"} + buttons
                              << paintCn + QStringList{"EEW 值"} + buttons
                              << text + plain(6) + QStringList{wide}
                              << text + zero(6) + QStringList{inf};
    // Two extra columns with different formats: 1234.5 reads 1,234.5000 under OHvalue and
    // 1234.5000 under PAHD.
    QTest::newRow("prod101c") << "prod101c"
                              << "21" << paint + QStringList{"OHvalue", "PAHD"} + buttons
                              << paintCn + QStringList{"OH 值", "PAHD"} + buttons
                              << text + plain(6) + QStringList{wide, "1234.5000"} << text + zero(8);
    QTest::newRow("prod10105") << "prod10105"
                               << "05" << paint + buttons << paintCn + buttons << text + plain(6)
                               << text + zero(6);
}

namespace {

// Every number of a row set to `value`.
MaterialRow materialRow(double v) {
    MaterialRow m;
    m.code = QStringLiteral("X-1");
    m.name = QStringLiteral("N");
    m.c = m.alsp = m.prsp = m.ma = m.F = m.re = m.resc = m.ohvalue = m.eew = m.price = v;
    return m;
}

PaintRow paintRow(double v) {
    PaintRow p;
    p.code = QStringLiteral("X-1");
    p.name = QStringLiteral("N");
    p.price = p.csp = p.sisp = p.prsp = p.masp = p.fsp = p.paResc = p.paOhvalue = p.paEew = p.pahd =
        v;
    return p;
}

} // namespace

// Works in two passes: the first builds an empty list in English and in Chinese and compares its
// headers, title and category label; the second puts two rows into a new English list and compares
// the cells.
void TestCatalogue::memberColumns() {
    QFETCH(QString, screen);
    QFETCH(QString, mno);
    QFETCH(QStringList, english);
    QFETCH(QStringList, chinese);
    QFETCH(QStringList, thousands);
    QFETCH(QStringList, zeros);

    // A session that never connected: the lists open empty.
    Session session;
    session.mno = mno;
    ScreenRegistry screens;
    // The prefix tells the two kinds apart: prod01a and prod0105 begin with prod01, while prod101a
    // and prod10105 begin with prod10 and so become a PaintList.
    const bool materials = screen.startsWith(QLatin1String("prod01"));
    for (const bool cn : {false, true}) {
        // Translation and session language are set before the list is built, and a new list is
        // built for each language, so the test does not rely on an open list following a switch.
        translation::apply(cn);
        session.language = cn ? 1 : 0;
        std::unique_ptr<CatalogueList> list;
        if (materials)
            list = std::make_unique<MaterialList>(session, screens, screen, nullptr,
                                                  emptyFolder_.path());
        else
            list = std::make_unique<PaintList>(session, screens, screen);
        QAbstractItemModel *model = list->grid()->model();
        QStringList headers;
        for (int c = 0; c < model->columnCount(); ++c)
            headers << model->headerData(c, Qt::Horizontal).toString();
        // Back to English before the first comparison: a failing QCOMPARE returns from the
        // function at once and would leave the later tests with the Chinese texts. The title and
        // label compared below have to keep the texts they were built with.
        translation::apply(false);
        QCOMPARE(headers, cn ? chinese : english);
        QCOMPARE(list->windowTitle(),
                 materials
                     ? (cn ? QStringLiteral("原料编辑") : QStringLiteral("Materials management"))
                     : (cn ? QStringLiteral("成漆编辑") : QStringLiteral("Paint management")));
        QCOMPARE(list->findChild<QLabel *>(QStringLiteral("category_l"))->text(),
                 !cn ? QStringLiteral("Category")
                     : (materials ? QStringLiteral("原料类别") : QStringLiteral("成漆类别")));
    }
    // Building the lists must not create the missing file as a side effect, as opening a database
    // by file name can do.
    QVERIFY(!QFile::exists(QDir(emptyFolder_.path()).filePath(QStringLiteral("category.db"))));

    // The cells of the member's value columns, as the grid shows them.
    session.language = 0;
    // temp() and tempProd() are called on the concrete list types, so the rows go in before the
    // pointer is moved into the common base type, which is enough to read the grid.
    std::unique_ptr<CatalogueList> list;
    if (materials) {
        auto m =
            std::make_unique<MaterialList>(session, screens, screen, nullptr, emptyFolder_.path());
        m->temp() = {materialRow(1234.5), materialRow(0)};
        m->repaintGrid();
        list = std::move(m);
    } else {
        auto p = std::make_unique<PaintList>(session, screens, screen);
        p->tempProd() = {paintRow(1234.5), paintRow(0)};
        p->repaintGrid();
        list = std::move(p);
    }
    const QAbstractItemModel *model = list->grid()->model();
    QCOMPARE(model->rowCount(), 2);
    for (int r = 0; r < 2; ++r) {
        QStringList cells;
        // Leaves out the two button columns at the end; the remaining count must equal the length
        // of the expected list, since QCOMPARE also compares the sizes.
        for (int c = 0; c < model->columnCount() - 2; ++c)
            cells << model->index(r, c).data().toString();
        QCOMPARE(cells, r == 0 ? thousands : zeros);
    }
}

// The format travels as an int, which a test column can hold without registering another type, and
// numberTexts casts it back. Finite texts have four decimals; Wide adds group commas, and a number
// too long for its format is neither cut nor replaced.
void TestCatalogue::numberTexts_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("infinite");
    QTest::addColumn<QString>("text");
    const int shortF = int(CellFormat::Short);
    const int wide = int(CellFormat::Wide);
    const int full = int(CellFormat::Full);
    QTest::newRow("short") << 0.85 << shortF << false << "0.8500";
    // Half of the last shown digit goes up: 0.00005 becomes 0.0001, where rounding half to even
    // would give 0.0000.
    QTest::newRow("short rounds half away") << 0.00005 << shortF << false << "0.0001";
    QTest::newRow("short too wide shown in full") << 1234.5 << shortF << false << "1234.5000";
    QTest::newRow("full") << 12345.678 << full << false << "12345.6780";
    QTest::newRow("wide small") << 175.0 << wide << false << "175.0000";
    QTest::newRow("wide thousands") << 1234.5 << wide << false << "1,234.5000";
    QTest::newRow("wide six digits") << 123456.78 << wide << false << "123,456.7800";
    QTest::newRow("wide negative") << -1250.75 << wide << false << "-1,250.7500";
    QTest::newRow("wide too wide shown in full") << 1234567.0 << wide << false << "1,234,567.0000";
    QTest::newRow("zero as number") << 0.0 << wide << false << "0.0000";
    QTest::newRow("zero as infinite") << 0.0 << wide << true << "   INF";
    // Zero is judged after rounding to four decimals: 0.00004 would read 0.0000 and so becomes INF
    // when the infinite flag is set. The flag changes nothing for 150.
    QTest::newRow("below four decimals is zero") << 0.00004 << wide << true << "   INF";
    QTest::newRow("non-zero stays number") << 150.0 << wide << true << "150.0000";
}

void TestCatalogue::numberTexts() {
    QFETCH(double, value);
    QFETCH(int, format);
    QFETCH(bool, infinite);
    QFETCH(QString, text);
    QCOMPARE(catalogue::numberText(value, CellFormat(format), infinite), text);
}

// Blanks at the end do not count on either side; apart from that the two texts must be equal in
// full and in case. An empty chosen category therefore matches an empty material category but not
// PIGMENT.
void TestCatalogue::materialCategoryMatch_data() {
    QTest::addColumn<QString>("material");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("in");
    QTest::newRow("same") << "PIGMENT"
                          << "PIGMENT" << true;
    QTest::newRow("stored with blanks") << "PIGMENT   "
                                        << "PIGMENT" << true;
    QTest::newRow("chosen with blanks") << "PIGMENT"
                                        << "PIGMENT  " << true;
    QTest::newRow("longer text is another category") << "PIGMENTS"
                                                     << "PIGMENT" << false;
    QTest::newRow("shorter text") << "PIG"
                                  << "PIGMENT" << false;
    QTest::newRow("case counts") << "pigment"
                                 << "PIGMENT" << false;
    QTest::newRow("blank category, no record") << ""
                                               << "" << true;
    QTest::newRow("named category, no record") << "PIGMENT"
                                               << "" << false;
    QTest::newRow("fifteen characters") << "ALUMINIUM PASTE"
                                        << "ALUMINIUM PASTE" << true;
    // Longer texts compare in full, not by their first 15 characters.
    QTest::newRow("longer than fifteen") << "WATERBORNE ADDITIVES"
                                         << "WATERBORNE ADDITIVES   " << true;
    // Both texts begin with the same 15 characters, WATERBORNE ADDI, and differ only after them,
    // so a comparison cut at 15 would wrongly match.
    QTest::newRow("differs after fifteen") << "WATERBORNE ADDITION"
                                           << "WATERBORNE ADDITIVES" << false;
    QTest::newRow("cut to fifteen is another text") << "WATERBORNE ADDITIVES"
                                                    << "WATERBORNE ADDI" << false;
}

void TestCatalogue::materialCategoryMatch() {
    QFETCH(QString, material);
    QFETCH(QString, chosen);
    QFETCH(bool, in);
    QCOMPARE(catalogue::inMaterialCategory(material, chosen), in);
}

// The first value is the mode, and only 1, 2 and 3 are known. The canonical list is compared only
// for known arguments, so the empty ones in the last three rows are not looked at.
void TestCatalogue::maintenanceArgs_data() {
    QTest::addColumn<QVariantList>("args");
    QTest::addColumn<bool>("known");
    QTest::addColumn<QVariantList>("canonical"); // as a list hands them on
    QTest::newRow("add") << QVariantList{1, "PIGMENT"} << true << QVariantList{1, "PIGMENT"};
    QTest::newRow("add, a code is not the add's")
        << QVariantList{1, "BC", "X-1"} << true << QVariantList{1, "BC"};
    QTest::newRow("change") << QVariantList{2, "PIGMENT", "PG-1"} << true
                            << QVariantList{2, "PIGMENT", "PG-1"};
    QTest::newRow("delete") << QVariantList{3, "BC", "PBC-1"} << true
                            << QVariantList{3, "BC", "PBC-1"};
    // Mode 3 fills in an empty code, so that a reader of the list finds three values whether or
    // not a code was given.
    QTest::newRow("delete, no code") << QVariantList{3, "BC"} << true << QVariantList{3, "BC", ""};
    QTest::newRow("mode 0") << QVariantList{0, "PIGMENT"} << false << QVariantList{};
    QTest::newRow("mode 4") << QVariantList{4, "PIGMENT", "PG-1"} << false << QVariantList{};
    QTest::newRow("no values") << QVariantList{} << false << QVariantList{};
}

// The maintenance dialogs take the registry's (mode number, category[,
// code]); a mode they do not know opens nothing.
void TestCatalogue::maintenanceArgs() {
    QFETCH(QVariantList, args);
    QFETCH(bool, known);
    QFETCH(QVariantList, canonical);
    const std::optional<MaintenanceArgs> parsed = MaintenanceArgs::fromList(args);
    QCOMPARE(parsed.has_value(), known);
    if (parsed)
        QCOMPARE(parsed->toList(), canonical);
    // Known arguments stop here, because opening a dialog with them could show it and wait for a
    // user.
    if (known)
        return;
    Session session;
    ScreenRegistry screens;
    registerScreens(screens, session);
    // Each of the three dialogs has to refuse on its own: open returns an invalid QVariant and no
    // modal window is left.
    for (const char *dialog : {"prod01_edit", "prod01_edit_eew", "prod101c_edit"}) {
        QVERIFY(!screens.open(QString::fromLatin1(dialog), nullptr, args).isValid());
        QVERIFY(!QApplication::activeModalWidget());
    }
}

// QTEST_MAIN creates a QApplication, which the lists and dialogs need as widgets; the moc file is
// included because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestCatalogue)
#include "test_catalogue.moc"

#include "TestSupport.h"
#include "catalogue/CatalogueReads.h"
#include "data/LocalDb.h"
#include "data/LocalTables.h"
#include "formula/FormulaLoader.h"
#include "session/Login.h"
#include "session/SeriesTable.h"
#include "session/Session.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

// Loading the working formula and the entry tables from the stand-in.
class TestFormulaLoad : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void rowKindsAndOrder_data();
    void rowKindsAndOrder();
    void line21KeepsMainResinsOffTheResinPage();
    void solidSkipsAluminiumAndPearlPastes();
    void sixthCategoriesReachTheWorkingFormulaOnly();
    void epoxyLinesTakeEew_data();
    void epoxyLinesTakeEew();
    void pasteCategoriesAndNullRatio();
    void seriesWithoutSpecialSolvent();
    void sameCodeInTwoCategories();
    void reloadReplacesEverything();
    void oneReadPerTableGivesThePerCategoryRows();
    void roundTripsDoNotGrowWithCategories();
    void categoriesMatchAsTheListsDo();

private:
    // The two helpers that can fail return bool instead of checking inside: QVERIFY leaves only
    // the function it stands in, so the caller has to wrap the call for a failure to end the test.
    bool open(Session &session, const QString &account, const QString &password);
    bool writeCategories(const QString &table, const QStringList &categories);
    QStringList codes(const std::vector<FormulaRow> &rows) const;
    QStringList codes(const std::vector<EntryRow> &rows) const;

    // Lives as long as the test object and takes the workstation folder with it when destroyed.
    // What a test writes to the local tables is therefore still there for the next one.
    QTemporaryDir dir_;
    QString folder_;
};

// Qt Test runs no test function when this one fails, so the others can take the socket and folder_
// for granted.
void TestFormulaLoad::initTestCase() {
    QVERIFY2(!testsupport::standinSocket().isEmpty(), "the stand-in fixture did not run");
    folder_ = dir_.filePath(QStringLiteral("ws"));
    QVERIFY(testsupport::makeWorkstation(folder_));
}

// The order is fixed by &&: the series are read only over a login that worked, and a false from
// either step is what the caller sees. formula::load comes after both.
bool TestFormulaLoad::open(Session &session, const QString &account, const QString &password) {
    return session::login::run(session, {testsupport::standinSocket(), QStringLiteral("adjust")},
                               account, password) &&
           session::series::load(session);
}

// Replaces all rows of one local category table. The order of the list matters, because the load
// numbers the categories in it: the third entry becomes record 3 and material slot 3.
bool TestFormulaLoad::writeCategories(const QString &table, const QStringList &categories) {
    LocalDb db(LocalTables(folder_).filePath(table));
    QSqlQuery q(db.database());
    // A table name cannot be bound as an SQL parameter, so it is put into the text; the callers
    // pass literals. The category itself is bound, which keeps its blanks and Chinese text as
    // given.
    if (!q.exec(QStringLiteral("DELETE FROM %1").arg(table)))
        return false;
    for (const QString &c : categories) {
        q.prepare(QStringLiteral("INSERT INTO %1 (category, name) VALUES (?, ?)").arg(table));
        q.addBindValue(c);
        q.addBindValue(c.toLower());
        if (!q.exec())
            return false;
    }
    return true;
}

// Keeps order and repeated codes, so one comparison of lists also finds a missing, doubled or
// misplaced row.
QStringList TestFormulaLoad::codes(const std::vector<FormulaRow> &rows) const {
    QStringList list;
    for (const FormulaRow &r : rows)
        list << r.code;
    return list;
}

QStringList TestFormulaLoad::codes(const std::vector<EntryRow> &rows) const {
    QStringList list;
    for (const EntryRow &r : rows)
        list << r.code;
    return list;
}

// The two finishes differ in their resins and in the local table their categories come from. Solid
// has six categories and metallic seven, both more than the five material slots, so the loads also
// cover categories without a slot.
void TestFormulaLoad::rowKindsAndOrder_data() {
    QTest::addColumn<int>("sm");
    QTest::addColumn<QStringList>("resins");
    QTest::addColumn<QStringList>("categories");
    // Solid: category_solid of the demo workstation; Metallic: category.
    QTest::newRow("solid") << 1 << QStringList{"R041A", "R041B", "R041C"}
                           << QStringList{"PIGMENT",  "MATTING AGENT", "FILLER",
                                          "ADDITIVE", "SOLVENT",       "DEFOAMER"};
    QTest::newRow("metallic") << 2 << QStringList{"R041K", "R041L", "R041M"}
                              << QStringList{"PIGMENT", "ALUMINUM PASTE", "PEARL",  "MATTING AGENT",
                                             "FILLER",  "ADDITIVE",       "SOLVENT"};
}

// Builds the whole expected formula from the code pattern of the demo data and compares it in one
// go. Solid gives 3 resins + 1 solvent + 6 x 3 materials + 18 - 3 pastes = 37 rows, metallic 4 + 7
// x 3 + 18 = 43.
void TestFormulaLoad::rowKindsAndOrder() {
    QFETCH(int, sm);
    QFETCH(QStringList, resins);
    QFETCH(QStringList, categories);
    const QHash<QString, QString> prefix = {
        {"PIGMENT", "PG"}, {"MATTING AGENT", "MA"}, {"FILLER", "FL"},  {"ALUMINUM PASTE", "AL"},
        {"PEARL", "PR"},   {"ADDITIVE", "AD"},      {"SOLVENT", "SV"}, {"DEFOAMER", "DF"}};
    Session s;
    QVERIFY(open(s, "LINE04", "pw04"));
    QVERIFY(formula::load(s, LocalTables(folder_), "04", "04A1", sm));

    // The order is part of the check: resins, the special solvent, the materials category by
    // category, then the pastes. The indexes 0, 3 and 4 used further down rest on it.
    QStringList expected = resins;
    expected << "W041";
    for (const QString &c : categories)
        for (int n = 1; n <= 3; ++n)
            expected << QStringLiteral("%1-040%2").arg(prefix.value(c)).arg(n);
    // Paint categories come in this order, which is not alphabetical; paintSlot counts along it,
    // so AP is slot 3.
    for (const char *p : {"BC", "A", "AP", "E", "B", "C"})
        for (int n = 1; n <= 3; ++n) {
            const QString code = QStringLiteral("P%1-04%2").arg(p).arg(n);
            // Solid leaves out the pastes with aluminium or pearl values.
            if (sm == 1 && (code == "PA-043" || code == "PAP-042" || code == "PAP-043"))
                continue;
            expected << code;
        }
    QCOMPARE(codes(s.temp99), expected);
    // The resin page holds the resins and, as its last row, the special solvent, which has no page
    // of its own.
    QCOMPARE(codes(s.entry.temp00), resins + QStringList{"W041"});

    // Row kinds: what each kind carries.
    const FormulaRow &resin = s.temp99[0];
    QCOMPARE(resin.category, sm == 1 ? QStringLiteral("AR") : QStringLiteral("KA"));
    QCOMPARE(resin.price, sm == 1 ? 4.3 : 4.6);
    QCOMPARE(resin.ohvalue, sm == 1 ? 41.0 : 42.0);
    QCOMPARE(resin.hd, sm == 1 ? 1.2 : 1.25);
    QCOMPARE(resin.total, 100.0);
    QCOMPARE(resin.data, 0.0);
    // The three resins take rows 0 to 2, so the solvent is row 3 and the first pigment, PG-0401,
    // row 4 in both finishes.
    const FormulaRow &solvent = s.temp99[3];
    QCOMPARE(solvent.category, QStringLiteral("W"));
    QCOMPARE(solvent.name, QStringLiteral("Special thinner 1"));
    QCOMPARE(solvent.price, 2.55);
    QCOMPARE(solvent.ohvalue, 0.5);
    const FormulaRow &pigment = s.temp99[4];
    QCOMPARE(pigment.category, QStringLiteral("PIGMENT"));
    QCOMPARE(pigment.c, 0.85);
    QCOMPARE(pigment.price, 5.15);
    QCOMPARE(pigment.re, 0.1);
    QCOMPARE(pigment.resc, 0.2);
    QCOMPARE(pigment.ohvalue, 5.0);

    // Entry tables of the material slots follow the category records.
    QCOMPARE(s.entry.tempCategory.size(), size_t(categories.size()));
    // Slots and rrr count from 1 while the vector counts from 0, hence n - 1. The loop stops at 5
    // because there is no sixth slot, though the category records go on to 6 or 7.
    for (int n = 1; n <= 5; ++n) {
        const QString c = categories.at(n - 1);
        QCOMPARE(s.entry.tempCategory[size_t(n - 1)].category, c);
        QCOMPARE(s.entry.tempCategory[size_t(n - 1)].rrr, n);
        QCOMPARE(codes(*s.entry.materialSlot(n)),
                 (QStringList{prefix.value(c) + "-0401", prefix.value(c) + "-0402",
                              prefix.value(c) + "-0403"}));
    }
    // No quantity has been entered yet, so the table of totals starts empty.
    QVERIFY(s.entry.temp88.empty());
}

void TestFormulaLoad::line21KeepsMainResinsOffTheResinPage() {
    Session s;
    QVERIFY(open(s, "LINE21", "pw21"));
    for (int sm : {1, 2}) {
        QVERIFY(formula::load(s, LocalTables(folder_), "21", "21A1", sm));
        const QString main = sm == 1 ? "R211A" : "R211K";
        QCOMPARE(codes(s.entry.temp00), sm == 1 ? (QStringList{"R211B", "R211C", "W211"})
                                                : (QStringList{"R211L", "R211M", "W211"}));
        QCOMPARE(s.temp99.front().code, main);
        QCOMPARE(s.temp99.front().data, 0.0);
    }
    // Every other line offers all its resins.
    Session other;
    QVERIFY(open(other, "LINE07", "pw07"));
    QVERIFY(formula::load(other, LocalTables(folder_), "07", "07A1", 2));
    QCOMPARE(codes(other.entry.temp00), (QStringList{"R071K", "R071L", "R071M", "W071"}));
}

// A paste is left out only in solid and only for its own values: PAP-041 stays while PAP-042 and
// PAP-043 of the same category go. Metallic runs second in the same session, so it must bring the
// skipped rows back.
void TestFormulaLoad::solidSkipsAluminiumAndPearlPastes() {
    Session s;
    QVERIFY(open(s, "LINE04", "pw04"));
    for (int sm : {1, 2}) {
        QVERIFY(formula::load(s, LocalTables(folder_), "04", "04A1", sm));
        const bool metallic = sm == 2;
        QCOMPARE(tables::firstRowWithCode(s.temp99, "PA-043") >= 0, metallic);
        QCOMPARE(tables::firstRowWithCode(s.temp99, "PAP-042") >= 0, metallic);
        QCOMPARE(tables::firstRowWithCode(s.temp99, "PAP-041") >= 0, true);
        QCOMPARE(codes(*s.entry.paintSlot(3)), metallic
                                                   ? (QStringList{"PAP-041", "PAP-042", "PAP-043"})
                                                   : (QStringList{"PAP-041"}));
    }
}

// The working formula is not bound to the number of slots, the entry pages are. DF-0401 and PC-041
// must therefore have a row in temp99 and be found in none of the page tables.
void TestFormulaLoad::sixthCategoriesReachTheWorkingFormulaOnly() {
    Session s;
    QVERIFY(open(s, "LINE04", "pw04"));
    QVERIFY(formula::load(s, LocalTables(folder_), "04", "04A1", 1));
    // Sixth material category DEFOAMER and sixth paint category C.
    for (const char *code : {"DF-0401", "PC-041"}) {
        const int row = tables::firstRowWithCode(s.temp99, code);
        QVERIFY2(row >= 0, qPrintable(code));
        for (std::vector<EntryRow> *table : s.entry.pageTables())
            QCOMPARE(tables::firstEntryWithCode(*table, code), -1);
    }
    QCOMPARE(s.temp99[size_t(tables::firstRowWithCode(s.temp99, "DF-0401"))].category,
             QStringLiteral("DEFOAMER"));
    // The paint category records keep the sixth as well; only a slot for it is lacking, and asking
    // for material slot 6 gives a null pointer.
    QCOMPARE(s.entry.temp1Category.size(), size_t(6));
    QCOMPARE(s.entry.materialSlot(6), nullptr);
}

// The same pigment is looked up on each line. It carries either an eew or an OH value, and the
// other one has to be 0, so both columns are checked in every row.
void TestFormulaLoad::epoxyLinesTakeEew_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<double>("eew");
    QTest::addColumn<double>("ohvalue");
    // PIGMENT (k = 1): eew 160 on the EP lines, OH value 5 elsewhere.
    QTest::newRow("04") << "04" << 0.0 << 5.0;
    QTest::newRow("07") << "07" << 0.0 << 5.0;
    QTest::newRow("08") << "08" << 160.0 << 0.0;
    QTest::newRow("09") << "09" << 160.0 << 0.0;
    QTest::newRow("10") << "10" << 160.0 << 0.0;
    QTest::newRow("03") << "03" << 160.0 << 0.0;
}

void TestFormulaLoad::epoxyLinesTakeEew() {
    QFETCH(QString, line);
    QFETCH(double, eew);
    QFETCH(double, ohvalue);
    Session s;
    // Account, password, series and code are all made from the line number: for "08" they are
    // LINE08, pw08, 08A1 and PG-0801.
    QVERIFY(open(s, "LINE" + line, "pw" + line));
    QVERIFY(formula::load(s, LocalTables(folder_), line, line + "A1", 2));
    const int row = tables::firstRowWithCode(s.temp99, "PG-" + line + "01");
    QVERIFY(row >= 0);
    QCOMPARE(s.temp99[size_t(row)].eew, eew);
    QCOMPARE(s.temp99[size_t(row)].ohvalue, ohvalue);
}

void TestFormulaLoad::pasteCategoriesAndNullRatio() {
    Session s;
    QVERIFY(open(s, "LINE06", "pw06"));
    QVERIFY(formula::load(s, LocalTables(folder_), "06", "06A1", 2));
    // Gives a reference into temp99, good until the next load replaces the rows.
    auto row = [&](const char *code) -> const FormulaRow & {
        return s.temp99[size_t(tables::firstRowWithCode(s.temp99, code))];
    };
    // Paste categories are four characters wide, so the one for A ends in a blank. That blank
    // keeps it apart from PAAP: without it "PAA" would be the beginning of both.
    QCOMPARE(row("PA-061").category, QStringLiteral("PAA "));
    QCOMPARE(row("PAP-061").category, QStringLiteral("PAAP"));
    QCOMPARE(row("PBC-061").category, QStringLiteral("PABC"));
    QVERIFY(!tables::inCategory(row("PAP-061"), "PAA "));
    QCOMPARE(row("PA-061").pahd, 3.5);
    QCOMPARE(row("PA-062").pahd, 0.0); // NULL
    QCOMPARE(row("PE-061").ohvalue, 14.0);
    QCOMPARE(row("PE-061").eew, 204.0);
    QCOMPARE(row("PE-061").paResc, 0.45);
    QCOMPARE(row("PE-061").fsp, 0.15);
    QCOMPARE(row("PA-063").sisp, 0.4);
}

// A series may lack the special solvent: 05C3 gives its three resins and no row of category W. The
// series index counts from 0, so the third series is 2.
void TestFormulaLoad::seriesWithoutSpecialSolvent() {
    Session s;
    QVERIFY(open(s, "LINE05", "pw05"));
    QVERIFY(formula::load(s, LocalTables(folder_), "05", "05C3", 1));
    QCOMPARE(s.currentSeries, 2);
    QCOMPARE(codes(s.entry.temp00), (QStringList{"R053A", "R053B", "R053C"}));
    for (const FormulaRow &r : s.temp99)
        QVERIFY(r.category != "W");
    // An unknown series loads no resins and no solvent.
    QVERIFY(formula::load(s, LocalTables(folder_), "05", "05X9", 1));
    QVERIFY(s.entry.temp00.empty());
    QCOMPARE(s.temp99.front().category, QStringLiteral("PIGMENT"));
}

// One code can stand in two categories and so give two rows in temp99. A quantity typed on a page
// is carried over by code, not by category, and lands in the first row that has it.
void TestFormulaLoad::sameCodeInTwoCategories() {
    Session s;
    QVERIFY(open(s, "FORMBIG", "pwbig"));
    QVERIFY(formula::load(s, LocalTables(folder_), "04", "04A1", 1));
    int count = 0;
    for (const FormulaRow &r : s.temp99)
        count += r.code == "DUP-0001";
    QCOMPARE(count, 2);
    // Typed in the FILLER slot, it reaches the first temp99 row (PIGMENT) only.
    std::vector<EntryRow> &filler = *s.entry.materialSlot(3);
    const int entry = tables::firstEntryWithCode(filler, "DUP-0001");
    QVERIFY(entry >= 0);
    tables::setPageQuantity(filler, entry, 2.5, s.temp99);
    const int first = tables::firstRowWithCode(s.temp99, "DUP-0001");
    QCOMPARE(s.temp99[size_t(first)].category, QStringLiteral("PIGMENT"));
    QCOMPARE(s.temp99[size_t(first)].data, 2.5);
    for (size_t i = size_t(first) + 1; i < s.temp99.size(); ++i)
        if (s.temp99[i].code == "DUP-0001")
            QCOMPARE(s.temp99[i].data, 0.0);
}

// Leaves a trace in each place a user or a calculation can write to (a page quantity, an output, a
// total) and loads another series. Nothing of it may survive, or the new formula would start with
// amounts of the old one.
void TestFormulaLoad::reloadReplacesEverything() {
    Session s;
    QVERIFY(open(s, "LINE04", "pw04"));
    QVERIFY(formula::load(s, LocalTables(folder_), "04", "04A1", 1));
    tables::setPageQuantity(s.entry.temp00, 0, 10, s.temp99);
    s.temp99[0].output = 12;
    s.entry.temp88.push_back({"R041A", "x", 10});
    QVERIFY(formula::load(s, LocalTables(folder_), "04", "04B2", 1));
    QCOMPARE(s.temp99[0].code, QStringLiteral("R042A"));
    QCOMPARE(s.temp99[0].data, 0.0);
    QCOMPARE(s.temp99[0].output, 0.0);
    QCOMPARE(s.entry.temp00[0].data, 0.0);
    QVERIFY(s.entry.temp88.empty());
    QCOMPARE(s.currentSeries, 1);
}

void TestFormulaLoad::oneReadPerTableGivesThePerCategoryRows() {
    // Ten material categories on the workstation, one of them twice.
    const QStringList ten = {"PIGMENT", "MATTING AGENT", "FILLER",  "ALUMINUM PASTE",
                             "PEARL",   "ADDITIVE",      "SOLVENT", "DEFOAMER",
                             "WAX",     "DISPERSANT"};
    QVERIFY(writeCategories("category", ten));
    Session s;
    QVERIFY(open(s, "FORMBIG", "pwbig"));
    for (int sm : {1, 2}) {
        // Solid reads its categories from category_solid, so the ten go there too; the metallic
        // pass then uses the ones written to category above.
        if (sm == 1)
            QVERIFY(writeCategories("category_solid", ten));
        QVERIFY(formula::load(s, LocalTables(folder_), "04", "04A1", sm));
        // The same rows, one read per category, as a reference.
        QStringList expected;
        ServerLink &server = s.server;
        const auto resins = server.select(
            "SELECT code FROM sys_resin WHERE mno = '04' AND sno = '04A1' AND sm = ? AND " +
                server.accountFilter() + " ORDER BY idx",
            {sm == 1 ? "S" : "M"});
        QVERIFY(resins);
        for (int i = 0; i < resins->size(); ++i)
            expected << resins->text(i, "code");
        expected << "W041";
        // One read per category, in list order and sorted by code within each, gives the order the
        // load has to reproduce from fewer reads.
        for (const QString &c : ten) {
            const auto rs = server.select("SELECT code FROM prod WHERE category = ? AND " +
                                              server.accountFilter() + " ORDER BY code",
                                          {c});
            QVERIFY(rs);
            for (int i = 0; i < rs->size(); ++i)
                expected << rs->text(i, "code");
        }
        // The paint categories are taken from the loaded session, so this part checks the rows
        // under each category and not the list of categories itself.
        for (const PaintCategory &p : s.entry.temp1Category) {
            const auto rs = server.select(
                "SELECT code FROM prod1 WHERE category = ? AND " + server.accountFilter() +
                    (sm == 1 ? " AND sisp = 0 AND prsp = 0" : "") + " ORDER BY code",
                {p.category});
            QVERIFY(rs);
            for (int i = 0; i < rs->size(); ++i)
                expected << rs->text(i, "code");
        }
        QCOMPARE(codes(s.temp99), expected);
        // Makes sure the comparison ran over the large account; two short lists could agree by
        // chance.
        QVERIFY(s.temp99.size() > 900);
    }
    QVERIFY(testsupport::seedCategories(folder_));
}

// Counts the statements of a whole load with 1, 6 and 10 categories. With one read per category
// the count would rise by 5 and then by 4; here the first round sets the number and the others
// must equal it.
void TestFormulaLoad::roundTripsDoNotGrowWithCategories() {
    Session s;
    QVERIFY(open(s, "FORMBIG", "pwbig"));
    const QStringList all = {"PIGMENT", "MATTING AGENT", "FILLER",  "ALUMINUM PASTE",
                             "PEARL",   "ADDITIVE",      "SOLVENT", "DEFOAMER",
                             "WAX",     "DISPERSANT"};
    // -1 marks that no round has been counted yet.
    long long statements = -1;
    for (int count : {1, 6, 10}) {
        QVERIFY(writeCategories("category", all.mid(0, count)));
        const long long before = s.server.statementCount();
        QVERIFY(formula::load(s, LocalTables(folder_), "04", "04A1", 2));
        const long long used = s.server.statementCount() - before;
        if (statements < 0)
            statements = used;
        QCOMPARE(used, statements);
        // Shows that the categories written were really loaded; an equal count would prove nothing
        // if each round had read the same list.
        QCOMPARE(s.entry.tempCategory.size(), size_t(count));
    }
    QVERIFY(statements <= 4);
    QVERIFY(testsupport::seedCategories(folder_));
}

// Categories are matched as the material lists match them: the full text,
// however long, in any script, letter case significant, trailing blanks
// ignored, whatever the server's collation (the stand-in compares
// prod.category without regard to case). Only the working formula's copy is
// cut to 15 characters; a category beginning with W holds raw materials.
void TestFormulaLoad::categoriesMatchAsTheListsDo() {
    // These are 17 characters, so the working formula keeps the first 15 and loses two.
    // "WATERBORNE ADDITIVES" becomes "WATERBORNE ADDI" in the same way.
    const QString chinese = QString::fromUtf8("水性助剂与分散剂及其他特殊用途材料");
    const QStringList categories = {"PIGMENT", "WATERBORNE ADDITIVES  ", chinese, "WHITE PIGMENT"};
    QVERIFY(writeCategories("category", categories));
    Session s;
    QVERIFY(open(s, "CATMANY", "catmany"));
    QVERIFY(formula::load(s, LocalTables(folder_), "06", "", 2));
    QStringList materials, kept;
    for (const FormulaRow &r : s.temp99) {
        // Chosen by kind, not by category text: WHITE PIGMENT begins with W, the category of the
        // special solvent, and must still count as a material.
        if (r.kind == RowKind::Material) {
            materials << r.code;
            kept << r.category;
        }
    }
    // Codes sort as text, so CM-PG-10 comes before CM-PG-2. CM-WP-1 is last because its category
    // is last in the local table.
    QCOMPARE(materials, (QStringList{"CM-PG-1", "CM-PG-10", "CM-PG-2", "CM-WB-1", "CM-WB-2",
                                     "CM-ZH-1", "CM-WP-1"}));
    QCOMPARE(kept, (QStringList{"PIGMENT", "PIGMENT", "PIGMENT", "WATERBORNE ADDI",
                                "WATERBORNE ADDI", chinese.left(15), "WHITE PIGMENT"}));
    QCOMPARE(codes(*s.entry.materialSlot(2)), (QStringList{"CM-WB-1", "CM-WB-2"}));
    QCOMPARE(codes(*s.entry.materialSlot(3)), QStringList{"CM-ZH-1"});
    QCOMPARE(s.temp99[size_t(tables::firstRowWithCode(s.temp99, "CM-ZH-1"))].eew, 220.0);
    // The lists offer the same materials under each category.
    const std::vector<MaterialRow> all = catalogue::readMaterials(s.server);
    // The catalogue functions serve as a second opinion: for each of the four slots they are asked
    // with the category as written, trailing blanks included.
    for (int n = 1; n <= categories.size(); ++n) {
        QStringList listed;
        for (const MaterialRow &m : catalogue::materialsOfCategory(all, categories[n - 1]))
            listed << m.code;
        QCOMPARE(codes(*s.entry.materialSlot(n)), listed);
    }
    QVERIFY(testsupport::seedCategories(folder_));
}

// Nothing here needs a window, so the test runs on a QCoreApplication and without a display.
QTEST_GUILESS_MAIN(TestFormulaLoad)
#include "test_formula_load.moc"

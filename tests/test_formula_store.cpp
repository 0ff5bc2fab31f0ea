/*
 * Tests FormulaStore, which keeps saved formulas in an SQLite file, and the functions in tables::
 * that look rows up by code and put stored quantities back. Each test works on a file in a fresh
 * temporary folder. An open store holds its file exclusively, so the helpers that look at the raw
 * file are used after the store is let go, or to show that it is locked. The program has its own
 * main because it also starts itself as a second process that tries to open a held file.
 */
#include "data/FormulaStore.h"
#include "tables/FormulaTables.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

// The saved formulas `last` and putting a stored formula back into the tables.
class TestFormulaStore : public QObject {
    Q_OBJECT
private slots:
    void init();
    void saveReplacesOnlyThatFormula();
    void formulasAreKeyedByLineSeriesAndFinish();
    void namesMatchExactlyButForTrailingBlanks_data();
    void namesMatchExactlyButForTrailingBlanks();
    void deleteMarksAndSaveCompacts();
    void secondConnectionCannotTakeTheTable();
    void secondProcessCannotTakeTheTable();
    void foreignFileIsLeftAlone_data();
    void foreignFileIsLeftAlone();
    void olderTableGetsTheMark();
    void storedQuantitiesGoBackIntoTheTables();
    void codeLookups_data();
    void codeLookups();

private:
    // No file exists at this path when a test begins; the first open or the test itself creates
    // it.
    QString file() const { return dir_->filePath("last.db"); }
    // Counts rows past the store, marked ones included; the default condition "1" is true for
    // every row. The answer is -1 when the file cannot be read, which is how a test sees the lock.
    int rawRows(const QString &where = "1") const;
    QByteArray digest() const;

    // Held by pointer so that init() can replace it; the old folder is deleted with its files at
    // that moment.
    std::unique_ptr<QTemporaryDir> dir_;
};

namespace {
using Rows = std::vector<StoredQuantity>;

// Turns rows into texts such as "PG-0402=-1.25", so that one comparison covers code, quantity and
// order, and a failure prints readable values.
QStringList pairs(const Rows &rows) {
    QStringList list;
    for (const auto &r : rows)
        list << QStringLiteral("%1=%2").arg(r.code).arg(r.data);
    return list;
}
} // namespace

// Qt Test calls this before each test function and again before each data row, so no row finds a
// file left by the one before.
void TestFormulaStore::init() {
    dir_ = std::make_unique<QTemporaryDir>();
}

int TestFormulaStore::rawRows(const QString &where) const {
    // The inner block ends the query and the connection object before removeDatabase, which
    // complains and leaves queries unusable while either still exists.
    int n = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "raw");
        db.setDatabaseName(file());
        // No waiting for a lock: a held file is reported at once instead of after the driver's
        // default timeout.
        db.setConnectOptions("QSQLITE_BUSY_TIMEOUT=0");
        // SQLite takes its lock at the first read, not at opening, so a held file may fail only in
        // the query below. Either way n stays -1.
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec("SELECT count(*) FROM last WHERE " + where) && q.next())
                n = q.value(0).toInt();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("raw");
    return n;
}

// Compares the file as bytes rather than as rows, so that a rewrite which leaves the same content
// in the table is noticed too.
QByteArray TestFormulaStore::digest() const {
    QFile f(file());
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// ABC is a prefix of ABCD, so a loose match on the name would lose R041A=9 here. The second save
// of ABC must drop both of its earlier rows, not merge with them.
void TestFormulaStore::saveReplacesOnlyThatFormula() {
    auto store = FormulaStore::open(file());
    QVERIFY(store);
    QVERIFY(store->save("ABCD", "04", "04A1", 1, {{"R041A", 9}}));
    QVERIFY(store->save("ABC", "04", "04A1", 1, {{"R041A", 10}, {"PG-0401", 2.5}}));
    QVERIFY(store->save("ABC", "04", "04A1", 1, {{"R041B", 4}, {"PG-0402", -1.25}}));
    // ABCD was saved first, yet ABC is listed first: names come sorted and once each, however many
    // rows a formula has.
    QCOMPARE(store->names("04", "04A1", 1), (QStringList{"ABC", "ABCD"}));
    QCOMPARE(pairs(store->quantities("ABC", "04", "04A1", 1)),
             (QStringList{"R041B=4", "PG-0402=-1.25"}));
    QCOMPARE(pairs(store->quantities("ABCD", "04", "04A1", 1)), QStringList{"R041A=9"});
    // A name is held to 20 characters.
    QVERIFY(store->save("A name far longer than twenty", "04", "04A1", 1, {{"X", 1}}));
    QVERIFY(store->names("04", "04A1", 1).contains("A name far longer th"));
}

// The same name is used for both finishes of one series. Removing ABC in finish 1 must leave the
// ABC of finish 2 alone, so the key is the name together with line, series and sm.
void TestFormulaStore::formulasAreKeyedByLineSeriesAndFinish() {
    auto store = FormulaStore::open(file());
    QVERIFY(store);
    QVERIFY(store->save("ABC", "04", "04A1", 1, {{"S", 1}}));
    QVERIFY(store->save("ABC", "04", "04A1", 2, {{"M", 2}}));
    QVERIFY(store->save("XYZ", "04", "04A1", 2, {{"M", 3}}));
    QVERIFY(store->save("ONE", "04", "04B2", 1, {{"B", 1}}));
    QCOMPARE(store->names("04", "04A1", 1), QStringList{"ABC"});
    QCOMPARE(store->names("04", "04A1", 2), (QStringList{"ABC", "XYZ"}));
    QCOMPARE(store->names("06", "04A1", 1), QStringList());
    QCOMPARE(pairs(store->quantities("ABC", "04", "04A1", 2)), QStringList{"M=2"});
    QVERIFY(store->remove("ABC", "04", "04A1", 1));
    QCOMPARE(pairs(store->quantities("ABC", "04", "04A1", 2)), QStringList{"M=2"});
}

void TestFormulaStore::namesMatchExactlyButForTrailingBlanks_data() {
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<bool>("found");
    QTest::newRow("same") << "ABC"
                          << "ABC" << true;
    QTest::newRow("trailing blanks saved") << "ABC  "
                                           << "ABC" << true;
    QTest::newRow("trailing blanks asked") << "ABC"
                                           << "ABC   " << true;
    QTest::newRow("leading blank counts") << "ABC"
                                          << " ABC" << false;
    QTest::newRow("case counts") << "ABC"
                                 << "abc" << false;
    QTest::newRow("prefix is another name") << "ABCD"
                                            << "ABC" << false;
    QTest::newRow("chinese") << "木器漆 A"
                             << "木器漆 A " << true;
}

void TestFormulaStore::namesMatchExactlyButForTrailingBlanks() {
    QFETCH(QString, saved);
    QFETCH(QString, asked);
    QFETCH(bool, found);
    auto store = FormulaStore::open(file());
    QVERIFY(store);
    // The line is saved with a trailing blank and the series asked with two, so the blank rule is
    // tested on all text parts of the key and not just on the name.
    QVERIFY(store->save(saved, "04 ", "04A1", 1, {{"R041A", 1}}));
    QCOMPARE(store->quantities(asked, "04", "04A1  ", 1).size(), size_t(found ? 1 : 0));
    // Saving under the asked name replaces the saved one only when they match.
    QVERIFY(store->save(asked, "04", "04A1", 1, {{"R041A", 2}}));
    // For "case counts", ABC and abc are two names, so the second save adds one and the list has
    // 2. For "trailing blanks asked" it overwrites, and 1 remains.
    QCOMPARE(store->names("04", "04A1", 1).size(), found ? 1 : 2);
}

void TestFormulaStore::deleteMarksAndSaveCompacts() {
    {
        // The block closes the store before the raw count; while it was open, rawRows would give
        // -1.
        auto store = FormulaStore::open(file());
        QVERIFY(store);
        QVERIFY(store->save("ABC", "04", "04A1", 1, {{"A", 1}, {"B", 2}}));
        QVERIFY(store->save("DEF", "04", "04A1", 1, {{"A", 3}}));
        QVERIFY(store->remove("ABC", "04", "04A1", 1));
        QCOMPARE(store->names("04", "04A1", 1), QStringList{"DEF"});
        QVERIFY(store->quantities("ABC", "04", "04A1", 1).empty());
    }
    // Only marked, until the next save compacts.
    QCOMPARE(rawRows(), 3);
    // ABC had two rows and DEF one: all 3 are still in the file and the 2 of ABC carry the mark.
    QCOMPARE(rawRows("deleted <> 0"), 2);
    {
        auto store = FormulaStore::open(file());
        QVERIFY(store);
        QVERIFY(store->save("GHI", "04", "04A1", 1, {{"C", 1}}));
    }
    // The save of GHI took the 2 marked rows out and added 1, so 3 - 2 + 1 = 2 rows are left.
    QCOMPARE(rawRows("deleted <> 0"), 0);
    QCOMPARE(rawRows(), 2);
}

void TestFormulaStore::secondConnectionCannotTakeTheTable() {
    auto first = FormulaStore::open(file());
    QVERIFY(first);
    QVERIFY(first->save("ABC", "04", "04A1", 1, {{"A", 1}}));
    // The reason for a refusal comes back through this pointer, while the returned store is null.
    QString error;
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!FormulaStore::open(file(), &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(timer.elapsed() < 2000); // refused at once, not after a wait
    QCOMPARE(rawRows(), -1);         // nobody else reads it either
    // The holder goes on working; once it lets go the table opens again.
    QVERIFY(first->save("DEF", "04", "04A1", 1, {{"B", 2}}));
    // Destroying the store is what frees the file; there is no separate close call in these tests.
    first.reset();
    auto second = FormulaStore::open(file());
    QVERIFY(second);
    QCOMPARE(second->names("04", "04A1", 1), (QStringList{"ABC", "DEF"}));
}

// POSIX file locks belong to a process, so a second connection in this one cannot show that
// another program is kept out. That takes a real second process.
void TestFormulaStore::secondProcessCannotTakeTheTable() {
    {
        auto store = FormulaStore::open(file());
        QVERIFY(store);
        QVERIFY(store->save("ABC", "04", "04A1", 1, {{"A", 1}}));
    }
    // Read the file only while nobody holds it: closing any other descriptor
    // of the file would drop this process's POSIX locks.
    const QByteArray before = digest();
    auto holder = FormulaStore::open(file());
    QVERIFY(holder);
    // This test program started again as a probe that only tries to open.
    QProcess probe;
    // Starts from the full environment, since the probe needs the same library and plugin paths as
    // this run, and adds only the variable that main looks for. It stays set for the second start
    // below.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ADJUST_STORE_PROBE", file());
    probe.setProcessEnvironment(env);
    probe.start(QCoreApplication::applicationFilePath());
    QVERIFY(probe.waitForFinished(10000));
    // 3 is the code main returns when the table could not be taken. A crash or an ordinary test
    // run would not be mistaken for the refusal.
    QCOMPARE(probe.exitCode(), 3);
    QCOMPARE(holder->names("04", "04A1", 1), QStringList{"ABC"});
    holder.reset();
    // Neither the refused probe nor opening, reading and releasing the store may change a byte of
    // the file.
    QCOMPARE(digest(), before);
    probe.start(QCoreApplication::applicationFilePath());
    QVERIFY(probe.waitForFinished(10000));
    QCOMPARE(probe.exitCode(), 0);
}

// From plain text to a database that has the right table but a second one beside it. A table with
// a field too many is refused, whereas one that lacks only the deleted column is accepted, as
// olderTableGetsTheMark shows.
void TestFormulaStore::foreignFileIsLeftAlone_data() {
    QTest::addColumn<QByteArray>("text"); // written as the file, when not empty
    QTest::addColumn<QString>("sql");     // run on it as an SQLite file, when not empty
    QTest::newRow("no table file")
        << QByteArray("not a table of ours, but somebody's data\n") << QString();
    QTest::newRow("last of another shape") << QByteArray()
                                           << "CREATE TABLE last (id INTEGER, note TEXT);"
                                              "INSERT INTO last VALUES (1, 'kept')";
    QTest::newRow("last with a field more")
        << QByteArray()
        << "CREATE TABLE last (Name TEXT, mno TEXT, sno TEXT, sm INTEGER, "
           "Code TEXT, Data NUMERIC, deleted INTEGER, extra TEXT)";
    QTest::newRow("another database") << QByteArray()
                                      << "CREATE TABLE orders (id INTEGER);"
                                         "INSERT INTO orders VALUES (7)";
    QTest::newRow("the store beside another table")
        << QByteArray()
        << "CREATE TABLE last (Name TEXT, mno TEXT, sno TEXT, sm INTEGER, "
           "Code TEXT, Data NUMERIC, deleted INTEGER);"
           "CREATE TABLE orders (id INTEGER)";
}

// A file that is not the store: refused, said so, and left byte for byte.
void TestFormulaStore::foreignFileIsLeftAlone() {
    QFETCH(QByteArray, text);
    QFETCH(QString, sql);
    if (!text.isEmpty()) {
        QFile f(file());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    if (!sql.isEmpty()) {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "foreign");
            db.setDatabaseName(file());
            QVERIFY(db.open());
            QSqlQuery q(db);
            // The SQLite driver runs one statement per exec, so the text is cut at the semicolons.
            // The data rows have none at the end, because the empty piece after it would fail as a
            // query.
            for (const QString &statement : sql.split(';'))
                QVERIFY(q.exec(statement));
            db.close();
        }
        QSqlDatabase::removeDatabase("foreign");
    }
    // Taken once the connection that built the file is gone, so that only the attempt to open the
    // store lies between the two digests.
    const QByteArray before = digest();
    QString error;
    // Starts as false, so the check below proves that open() set it and told this case apart from
    // a file that is merely held.
    bool foreign = false;
    QVERIFY(!FormulaStore::open(file(), &error, &foreign));
    QVERIFY(!error.isEmpty());
    QVERIFY(foreign);
    QCOMPARE(digest(), before);
    // SQLite puts its rollback journal beside the file when it begins to write, so a leftover one
    // would show that a change had been started.
    QVERIFY(!QFile::exists(file() + "-journal"));
}

// A table without the deleted column must open with its rows intact, and removing a formula from
// it has to work although the mark had no place in the table as created.
void TestFormulaStore::olderTableGetsTheMark() {
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "old");
        db.setDatabaseName(file());
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec("CREATE TABLE last (Name VARCHAR(20), mno VARCHAR(2), sno VARCHAR(20), "
                       "sm INTEGER, Code VARCHAR(16), Data NUMERIC(11, 4))"));
        QVERIFY(q.exec("INSERT INTO last VALUES ('OLD', '04', '04A1', 1, 'A', 1.5)"));
        db.close();
    }
    QSqlDatabase::removeDatabase("old");
    auto store = FormulaStore::open(file());
    QVERIFY(store);
    QCOMPARE(pairs(store->quantities("OLD", "04", "04A1", 1)), QStringList{"A=1.5"});
    QVERIFY(store->remove("OLD", "04", "04A1", 1));
    QVERIFY(store->names("04", "04A1", 1).isEmpty());
}

void TestFormulaStore::storedQuantitiesGoBackIntoTheTables() {
    FormulaTables t;
    std::vector<FormulaRow> temp99;
    // M1 stands twice, as a code in two categories does. The 7 in every row shows afterwards which
    // quantities were really reset.
    for (const char *code : {"R1", "W", "M1", "M2", "SIX", "M1"}) {
        FormulaRow r;
        r.code = code;
        r.data = 7; // quantities typed before the load
        temp99.push_back(r);
    }
    t.temp00 = {{"R1", "", 7}, {"W", "", 7}};
    t.temp01[0] = {{"M1", "", 7}, {"M2", "", 7}};
    t.temp01[2] = {{"M1", "", 7}};
    t.temp88 = {{"R1", "", 7}};
    // SIX lies in a sixth category: no entry table holds it.
    tables::applyStored(t, temp99, {{"M1", 2.5}, {"SIX", 4}, {"GONE", 1}, {"W", -1}});
    QCOMPARE(t.temp00[0].data, 0.0);
    QCOMPARE(t.temp00[1].data, -1.0);
    QCOMPARE(t.temp01[0][0].data, 2.5);
    QCOMPARE(t.temp01[0][1].data, 0.0);
    // Both pages that hold M1 show 2.5, though temp99 takes the amount only in its first M1 row,
    // so it is counted once.
    QCOMPARE(t.temp01[2][0].data, 2.5);
    QCOMPARE(temp99[2].data, 2.5);
    QCOMPARE(temp99[5].data, 0.0); // only the first row with the code
    QCOMPARE(temp99[4].data, 4.0);
    QStringList total;
    for (const EntryRow &e : t.temp88)
        total << QStringLiteral("%1=%2").arg(e.code).arg(e.data);
    // The totals are built anew in the order of temp99, not of the stored list, and leave out rows
    // at 0. R1 disappears, while the negative W stays.
    QCOMPARE(total, (QStringList{"W=-1", "M1=2.5", "SIX=4"}));
}

// Trailing blanks are ignored on both sides: "A" finds row 0 and never reaches "A " at row 2, and
// two blanks match the empty code at row 4. Case and leading blanks count.
void TestFormulaStore::codeLookups_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("row");
    // Rows: "A", "B  ", "A ", "b", "", "C"
    QTest::newRow("first of two") << "A" << 0;
    QTest::newRow("asked with blanks") << "A  " << 0;
    QTest::newRow("stored with blanks") << "B" << 1;
    QTest::newRow("case counts") << "b" << 3;
    QTest::newRow("blank code") << "  " << 4;
    QTest::newRow("leading blank counts") << " A" << -1;
    QTest::newRow("missing") << "D" << -1;
}

// A lookup through the index built for a whole formula finds what a single
// lookup finds: the same key rule, the first row of a code.
void TestFormulaStore::codeLookups() {
    QFETCH(QString, code);
    QFETCH(int, row);
    std::vector<FormulaRow> temp99;
    std::vector<EntryRow> entries;
    // Both vectors get the same codes in the same order, so one expected row number serves all
    // four lookups.
    for (const char *c : {"A", "B  ", "A ", "b", "", "C"}) {
        FormulaRow r;
        r.code = c;
        temp99.push_back(r);
        entries.push_back({c, "", 0});
    }
    QCOMPARE(tables::firstRowWithCode(temp99, code), row);
    QCOMPARE(tables::firstEntryWithCode(entries, code), row);
    QCOMPARE(tables::CodeIndex(temp99).find(code), row);
    QCOMPARE(tables::CodeIndex(entries).find(code), row);
}

// Started with ADJUST_STORE_PROBE set, the program only tries to take the
// table: 0 when it could, 3 when it could not.
int main(int argc, char *argv[]) {
    // Read before anything else: a probe that went on to the tests would start further probes of
    // itself.
    const QString probe = qEnvironmentVariable("ADJUST_STORE_PROBE");
    if (!probe.isEmpty()) {
        // The SQL drivers are plugins and need an application object, so the probe makes one as
        // well before it opens the store.
        QCoreApplication app(argc, argv);
        return FormulaStore::open(probe) ? 0 : 3;
    }
    QCoreApplication app(argc, argv);
    TestFormulaStore test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_formula_store.moc"

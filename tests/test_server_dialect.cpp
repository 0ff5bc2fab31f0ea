#include "data/ServerDialect.h"

#include <QtTest>

#include <sql.h>
#include <sqlext.h>

// The statement texts the server link chooses for each server. No SQL Server
// runs here, so its texts are checked as text: what each one must hold for
// the server to do the right thing. The PostgreSQL texts run over the
// stand-in in the server tests.
class TestServerDialect : public QObject {
    Q_OBJECT
private slots:
    void sameCode_data();
    void sameCode();
    void codeLock();
    void rowCountsAndAccount();
    void bindings_data();
    void bindings();
};

namespace {

const ServerDialect sqlServer(ServerDialect::Server::SqlServer);
const ServerDialect postgres(ServerDialect::Server::PostgreSql);

} // namespace

void TestServerDialect::sameCode_data() {
    QTest::addColumn<bool>("onSqlServer");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QVariantList>("params");
    // SQL Server: the plain `=` lets an index seek and ignores trailing
    // blanks in every collation; the binary collation makes letter case
    // count whatever the column's collation.
    QTest::newRow("SQL Server") << true << "PG-1"
                                << "(code = ? AND code COLLATE Latin1_General_BIN2 = ?)"
                                << QVariantList{"PG-1", "PG-1"};
    QTest::newRow("SQL Server, tab kept") << true << "PG-1\t"
                                          << "(code = ? AND code COLLATE Latin1_General_BIN2 = ?)"
                                          << QVariantList{"PG-1\t", "PG-1\t"};
    // PostgreSQL: the key and the key with any blanks lie between the key and
    // the key followed by "!" in byte order; rtrim drops blanks only.
    QTest::newRow("PostgreSQL")
        << false << "PG-1"
        << "(code COLLATE \"C\" >= ? AND code COLLATE \"C\" < ? AND rtrim(code) COLLATE \"C\" = ?)"
        << QVariantList{"PG-1", "PG-1!", "PG-1"};
    QTest::newRow("PostgreSQL, empty code")
        << false << ""
        << "(code COLLATE \"C\" >= ? AND code COLLATE \"C\" < ? AND rtrim(code) COLLATE \"C\" = ?)"
        << QVariantList{"", "!", ""};
}

void TestServerDialect::sameCode() {
    QFETCH(bool, onSqlServer);
    QFETCH(QString, key);
    QFETCH(QString, sql);
    QFETCH(QVariantList, params);
    const SqlPart part = (onSqlServer ? sqlServer : postgres).sameCode("code", key);
    QCOMPARE(part.sql, sql);
    QCOMPARE(part.params, params);
    QCOMPARE(part.sql.count(QLatin1Char('?')), part.params.size());
    QVERIFY(!part.sql.contains(QLatin1String("rtrim(code) =")));
}

// The lock of an account's code, held by the transaction: on SQL Server an
// application lock whose status is read back (granted at 0 or 1), named by
// the server's own login name and the code, with a wait bounded by the
// statement's limit.
void TestServerDialect::codeLock() {
    const SqlPart ms = sqlServer.codeLock("CS-1", 27000);
    QCOMPARE(ms.params, (QVariantList{"CS-1", 27000}));
    QCOMPARE(ms.sql.count(QLatin1Char('?')), 2);
    for (const char *part : {"EXEC @status = sp_getapplock @Resource = @resource",
                             "@LockMode = 'Exclusive'", "@LockOwner = 'Transaction'",
                             "@LockTimeout = ?", "upper(system_user)", "SELECT @status AS status"})
        QVERIFY2(ms.sql.contains(QLatin1String(part)), part);
    // The implicit transaction of the driver is open before the lock asks for
    // one; counts are off until the status and on again after it.
    QVERIFY(ms.sql.indexOf("FROM prod") < ms.sql.indexOf("sp_getapplock"));
    QVERIFY(ms.sql.startsWith("SET NOCOUNT ON;"));
    QVERIFY(ms.sql.indexOf("SET NOCOUNT OFF") > ms.sql.indexOf("sp_getapplock"));
    QVERIFY(ms.sql.endsWith("SELECT @status AS status"));
    QCOMPARE(sqlServer.codeLock("X", -5).params.at(1), QVariant(0));

    const SqlPart pg = postgres.codeLock("CS-1", 27000);
    QCOMPARE(pg.params, QVariantList{"CS-1"});
    QVERIFY(pg.sql.contains("pg_advisory_xact_lock(hashtextextended("));
    QVERIFY(pg.sql.contains("upper(session_user)"));
    QVERIFY(pg.sql.contains("AS status"));
}

void TestServerDialect::rowCountsAndAccount() {
    QCOMPARE(sqlServer.rowCountsOn(), QStringLiteral("SET NOCOUNT OFF"));
    QVERIFY(postgres.rowCountsOn().isEmpty());
    QCOMPARE(sqlServer.accountFilter(), QStringLiteral("upper(account) = upper(system_user)"));
    QCOMPARE(postgres.accountFilter(), QStringLiteral("upper(account) = upper(session_user)"));
    QCOMPARE(sqlServer.accountValue(), QStringLiteral("upper(system_user)"));
    QCOMPARE(sqlServer.textType(40), QStringLiteral("nvarchar(40)"));
    QCOMPARE(postgres.textType(40), QStringLiteral("varchar(40)"));
    QVERIFY(sqlServer.bindsNationalText());
    QVERIFY(!postgres.bindsNationalText());
}

void TestServerDialect::bindings_data() {
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("cType");
    QTest::addColumn<int>("sqlType");
    QTest::addColumn<int>("columnSize");
    QTest::newRow("Chinese text") << QVariant(QStringLiteral("钛白粉")) << int(SQL_C_WCHAR)
                                  << int(SQL_WVARCHAR) << 3;
    QTest::newRow("empty text") << QVariant(QString("")) << int(SQL_C_WCHAR) << int(SQL_WVARCHAR)
                                << 1;
    QTest::newRow("long text") << QVariant(QString(4001, QLatin1Char('x'))) << int(SQL_C_WCHAR)
                               << int(SQL_WLONGVARCHAR) << 4001;
    QTest::newRow("null text") << QVariant(QMetaType::fromType<QString>()) << int(SQL_C_WCHAR)
                               << int(SQL_WVARCHAR) << 1;
    QTest::newRow("number") << QVariant(12.5) << int(SQL_C_DOUBLE) << int(SQL_DOUBLE) << 15;
    QTest::newRow("int") << QVariant(7) << int(SQL_C_SLONG) << int(SQL_INTEGER) << 10;
    QTest::newRow("long long") << QVariant(7LL) << int(SQL_C_SBIGINT) << int(SQL_BIGINT) << 19;
    QTest::newRow("bool") << QVariant(true) << int(SQL_C_BIT) << int(SQL_BIT) << 1;
    QTest::newRow("bytes") << QVariant(QByteArray("ab")) << int(SQL_C_BINARY) << int(SQL_VARBINARY)
                           << 2;
}

// How the link binds a value when it binds them itself: texts as national
// text, whatever the driver reports of itself.
void TestServerDialect::bindings() {
    QFETCH(QVariant, value);
    QFETCH(int, cType);
    QFETCH(int, sqlType);
    QFETCH(int, columnSize);
    const OdbcBinding b = odbcBinding(value);
    QCOMPARE(int(b.cType), cType);
    QCOMPARE(int(b.sqlType), sqlType);
    QCOMPARE(int(b.columnSize), columnSize);
}

QTEST_APPLESS_MAIN(TestServerDialect)
#include "test_server_dialect.moc"

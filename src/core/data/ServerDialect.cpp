#include "ServerDialect.h"

#include <sql.h>
#include <sqlext.h>

#include <algorithm>

QString ServerDialect::loginNameFunction() const {
    return isSqlServer() ? QStringLiteral("system_user") : QStringLiteral("session_user");
}

QString ServerDialect::accountFilter() const {
    return QStringLiteral("upper(account) = upper(%1)").arg(loginNameFunction());
}

QString ServerDialect::accountValue() const {
    return QStringLiteral("upper(%1)").arg(loginNameFunction());
}

QString ServerDialect::textType(int length) const {
    // SQL Server's varchar lengths count bytes of the code page: a Chinese
    // text would be cut or lost.
    return QStringLiteral("%1(%2)")
        .arg(isSqlServer() ? QStringLiteral("nvarchar") : QStringLiteral("varchar"))
        .arg(length);
}

SqlPart ServerDialect::sameCode(const QString &column, const QString &key) const {
    if (isSqlServer())
        return {QStringLiteral("(%1 = ? AND %1 COLLATE Latin1_General_BIN2 = ?)").arg(column),
                {key, key}};
    // Every text that is the key followed by blanks lies between the key and
    // the key followed by "!", the character after the blank.
    return {QStringLiteral("(%1 COLLATE \"C\" >= ? AND %1 COLLATE \"C\" < ? AND "
                           "rtrim(%1) COLLATE \"C\" = ?)")
                .arg(column),
            {key, key + QLatin1Char('!'), key}};
}

SqlPart ServerDialect::codeLock(const QString &key, int timeoutMs) const {
    if (isSqlServer()) {
        // The lock belongs to the transaction and goes with it. With
        // autocommit off the driver's transaction is an implicit one, which
        // only a statement reading a table opens (an EXEC does not): the
        // first SELECT opens it, so the lock has a transaction to belong to.
        // The lock's name is compared as binary, so letter case counts. No
        // row counts are sent before the status, and they are on again for
        // the writes after it.
        return {QStringLiteral(
                    "SET NOCOUNT ON; "
                    "DECLARE @status int; "
                    "SELECT @status = count(*) FROM prod WHERE 1 = 0; "
                    "DECLARE @resource nvarchar(255) = "
                    "N'adjust code ' + upper(system_user) + NCHAR(10) + CAST(? AS nvarchar(255)); "
                    "EXEC @status = sp_getapplock @Resource = @resource, @LockMode = 'Exclusive', "
                    "@LockOwner = 'Transaction', @LockTimeout = ?; "
                    "SET NOCOUNT OFF; "
                    "SELECT @status AS status"),
                {key, std::max(timeoutMs, 0)}};
    }
    // A transaction-level advisory lock; the statement's time limit bounds
    // the wait.
    return {QStringLiteral("SELECT 0 AS status, pg_advisory_xact_lock(hashtextextended("
                           "'adjust code ' || upper(session_user) || chr(10) || CAST(? AS text), "
                           "0))::text AS held"),
            {key}};
}

QString ServerDialect::rowCountsOn() const {
    // A site may switch row counts off for every connection (user options).
    return isSqlServer() ? QStringLiteral("SET NOCOUNT OFF") : QString();
}

OdbcBinding odbcBinding(const QVariant &value) {
    switch (value.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return {SQL_C_DOUBLE, SQL_DOUBLE, 15, 0};
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UShort:
        return {SQL_C_SLONG, SQL_INTEGER, 10, 0};
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
        return {SQL_C_SBIGINT, SQL_BIGINT, 19, 0};
    case QMetaType::Bool:
        return {SQL_C_BIT, SQL_BIT, 1, 0};
    case QMetaType::QByteArray: {
        const auto size = static_cast<unsigned long>(value.toByteArray().size());
        return {SQL_C_BINARY, short(size > 8000 ? SQL_LONGVARBINARY : SQL_VARBINARY),
                std::max(size, 1ul), 0};
    }
    default: {
        // Texts, and anything else as its text. A column size of 0 is
        // refused by some drivers: an empty text has size 1.
        const auto size = static_cast<unsigned long>(value.toString().size());
        return {SQL_C_WCHAR, short(size > 4000 ? SQL_WLONGVARCHAR : SQL_WVARCHAR),
                std::max(size, 1ul), 0};
    }
    }
}

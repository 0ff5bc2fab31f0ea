#include "StatementRun.h"

#include "ConnectionWorker.h"
#include "ServerDialect.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <sql.h>
#include <sqlext.h>

#include <deque>

namespace serverlink {

namespace {

QString driverMessage(const QSqlError &e) {
    QString text = e.driverText();
    const QString db = e.databaseText();
    if (!db.isEmpty() && db != text)
        text += (text.isEmpty() ? QString() : QStringLiteral(": ")) + db;
    return text.trimmed();
}

bool connectionAlive(QSqlDatabase &db) {
    QSqlQuery probe(db);
    probe.setForwardOnly(true);
    return probe.exec(QStringLiteral("SELECT 1")) && probe.next();
}

// The SQLSTATE of the first diagnostic of a failed statement.
QString sqlStateOf(SQLHANDLE statement) {
    if (!statement)
        return {};
    SQLWCHAR state[6] = {};
    SQLINTEGER native = 0;
    SQLWCHAR message[2];
    SQLSMALLINT length = 0;
    const SQLRETURN r =
        SQLGetDiagRecW(SQL_HANDLE_STMT, statement, 1, state, &native, message, 2, &length);
    if (!SQL_SUCCEEDED(r))
        return {};
    return QString::fromUtf16(reinterpret_cast<const char16_t *>(state), 5);
}

static_assert(sizeof(SQLWCHAR) == sizeof(char16_t), "national texts are bound as UTF-16");

// The values a statement binds itself, kept until it has run. Deques keep
// their elements in place as they grow.
struct BoundValues {
    std::deque<QString> texts;
    std::deque<QByteArray> bytes;
    std::deque<double> doubles;
    std::deque<SQLINTEGER> ints;
    std::deque<SQLBIGINT> bigints;
    std::deque<unsigned char> bits;
    std::deque<SQLLEN> lengths;
};

// Binds every value of `params` to the prepared `query` through the ODBC
// API, as odbcBinding() says (texts as national text); the query then runs
// with no values of Qt's own. False, with the driver's reason, on failure.
bool bindNational(const QSqlQuery &query, const QVariantList &params, BoundValues &bound,
                  QString *detail) {
    SQLHANDLE statement = statementHandle(query);
    if (!statement) {
        *detail = QStringLiteral("The driver gave no statement to bind values to.");
        return false;
    }
    for (qsizetype i = 0; i < params.size(); ++i) {
        const QVariant &v = params.at(i);
        const OdbcBinding b = odbcBinding(v);
        SQLLEN &length = bound.lengths.emplace_back(0);
        SQLPOINTER data = nullptr;
        SQLLEN size = 0;
        // A null text is NULL, as the Qt driver binds it.
        if (!v.isValid() || v.isNull() ||
            (v.metaType().id() == QMetaType::QString && v.toString().isNull())) {
            length = SQL_NULL_DATA;
        } else {
            switch (b.cType) {
            case SQL_C_DOUBLE:
                data = &bound.doubles.emplace_back(v.toDouble());
                break;
            case SQL_C_SLONG:
                data = &bound.ints.emplace_back(v.toInt());
                break;
            case SQL_C_SBIGINT:
                data = &bound.bigints.emplace_back(v.toLongLong());
                break;
            case SQL_C_BIT:
                data = &bound.bits.emplace_back(v.toBool() ? 1 : 0);
                break;
            case SQL_C_BINARY: {
                QByteArray &ba = bound.bytes.emplace_back(v.toByteArray());
                data = ba.data();
                size = length = ba.size();
                break;
            }
            default: {
                const QString &text = bound.texts.emplace_back(v.toString());
                data = const_cast<ushort *>(text.utf16());
                size = length = text.size() * SQLLEN(sizeof(SQLWCHAR));
                break;
            }
            }
        }
        const SQLRETURN r =
            SQLBindParameter(statement, static_cast<SQLUSMALLINT>(i + 1), SQL_PARAM_INPUT, b.cType,
                             b.sqlType, b.columnSize, b.decimalDigits, data, size, &length);
        if (!SQL_SUCCEEDED(r)) {
            *detail = QStringLiteral("The driver refused value %1 of the statement.").arg(i + 1);
            return false;
        }
    }
    return true;
}

// After a failure on the worker: the open transaction rolled back when asked
// (a failed statement may have broken it, and PostgreSQL then refuses every
// further statement of it), then whether the connection still answers. A
// failure on a connection that no longer does marks the link lost, so later
// statements fail at once instead of waiting on the driver.
void afterFailure(QSqlDatabase &db, bool rollback, StatementResult &result) {
    if (rollback)
        db.rollback();
    result.alive = connectionAlive(db);
}

} // namespace

// A statement, on the worker.
void runStatement(QSqlDatabase &db, const QString &sql, const QVariantList &params,
                  ServerLink::Want want, bool national, bool inTransaction,
                  StatementResult &result) {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    BoundValues bound;
    bool ok = q.prepare(sql);
    if (ok && national) {
        ok = bindNational(q, params, bound, &result.detail);
    } else if (ok) {
        for (const QVariant &p : params)
            q.addBindValue(p);
    }
    if (ok) {
        ConnectionWorker::watch(&q);
        ok = q.exec();
    }
    ServerLink::Outcome &out = result.outcome;
    if (ok && want == ServerLink::Want::Rows && q.isSelect()) {
        const QSqlRecord rec = q.record();
        for (int i = 0; i < rec.count(); ++i)
            out.rows.columns << rec.fieldName(i);
        while (q.next()) {
            QVariantList row;
            row.reserve(rec.count());
            for (int i = 0; i < rec.count(); ++i)
                row << q.value(i);
            out.rows.rows.push_back(std::move(row));
        }
        ok = !q.lastError().isValid();
    }
    ConnectionWorker::watch(nullptr);
    if (ok && want == ServerLink::Want::RowsAffected)
        out.rowsAffected = q.numRowsAffected();
    out.ok = ok;
    if (ok)
        return;
    if (result.detail.isEmpty())
        result.detail = driverMessage(q.lastError());
    result.sqlState = sqlStateOf(statementHandle(q));
    q.finish();
    afterFailure(db, inTransaction, result);
}

// The outcome of one of the driver's transaction calls, on the worker. A
// commit that failed is rolled back.
void endCall(QSqlDatabase &db, bool ok, bool rollbackOnFailure, StatementResult &result) {
    result.outcome.ok = ok;
    if (ok)
        return;
    result.detail = driverMessage(db.lastError());
    afterFailure(db, rollbackOnFailure, result);
}

} // namespace serverlink

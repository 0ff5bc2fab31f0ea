#include "ServerLink.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// Characters the ODBC connection-string grammar reserves in attribute values.
bool needsBraces(const QString &value) {
    static const QString reserved = QStringLiteral("[]{}(),;?*=!@");
    for (const QChar c : value) {
        if (reserved.contains(c))
            return true;
    }
    return false;
}

QString driverMessage(const QSqlError &e) {
    QString text = e.driverText();
    const QString db = e.databaseText();
    if (!db.isEmpty() && db != text)
        text += (text.isEmpty() ? QString() : QStringLiteral(": ")) + db;
    return text.trimmed();
}

} // namespace

ServerLink::ServerLink(QString connectionName) : name_(std::move(connectionName)) {}

ServerLink::~ServerLink() {
    disconnectAll();
}

QString ServerLink::attributeValue(const QString &value) {
    const QString v = value.trimmed();
    if (!needsBraces(v))
        return v;
    QString braced = v;
    braced.replace(QStringLiteral("}"), QStringLiteral("}}"));
    return QLatin1Char('{') + braced + QLatin1Char('}');
}

QString ServerLink::connectionString(const QString &server, const QString &database,
                                     const QString &uid, const QString &pwd) {
    // The packaged QODBC counts a terminating NUL into the string it hands over;
    // ending with ';' keeps that away from the last attribute.
    return QStringLiteral("Driver={SQL Server};Server=%1;Database=%2;Uid=%3;Pwd=%4;")
        .arg(attributeValue(server), attributeValue(database), attributeValue(uid),
             attributeValue(pwd));
}

int ServerLink::connect(const QString &server, const QString &database, const QString &uid,
                        const QString &pwd) {
    disconnectAll();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), name_);
        db.setDatabaseName(connectionString(server, database, uid, pwd));
        db.setConnectOptions(
            QStringLiteral("SQL_ATTR_ODBC_VERSION=SQL_OV_ODBC3;SQL_ATTR_LOGIN_TIMEOUT=5"));
        if (!db.open()) {
            handle_ = -1;
            // The error text may echo connection details; keep none of it.
            lastError_ = {ServerError::Kind::NotConnected, QString(), QString()};
            db.setDatabaseName(QString());
        } else {
            handle_ = nextHandle_++;
            lost_ = false;
            // The connection string holds the password: drop it from the
            // connection object now that it is open.
            db.setDatabaseName(QString());
            const bool postgres = db.driver()->dbmsType() == QSqlDriver::PostgreSQL;
            loginFunction_ =
                postgres ? QStringLiteral("session_user") : QStringLiteral("system_user");
            nationalText_ = !postgres;
        }
    }
    if (handle_ < 0)
        QSqlDatabase::removeDatabase(name_);
    return handle_;
}

void ServerLink::disconnectAll() {
    if (!QSqlDatabase::contains(name_))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(name_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(name_);
    if (handle_ > 0)
        handle_ = 0;
}

bool ServerLink::isConnected() const {
    return handle_ > 0 && QSqlDatabase::contains(name_) &&
           QSqlDatabase::database(name_, false).isOpen();
}

QString ServerLink::accountFilter() const {
    return QStringLiteral("upper(account) = upper(%1)").arg(loginFunction_);
}

QString ServerLink::textType(int length) const {
    return QStringLiteral("%1(%2)")
        .arg(nationalText_ ? QStringLiteral("nvarchar") : QStringLiteral("varchar"))
        .arg(length);
}

void ServerLink::setErrorHandler(std::function<void(const ServerError &)> handler) {
    handler_ = std::move(handler);
}

void ServerLink::fail(ServerError::Kind kind, const QString &sql, const QString &detail) {
    lastError_ = {kind, sql, detail};
    if (handler_)
        handler_(lastError_);
}

// A failed statement on a connection that no longer answers marks the link
// lost, so later statements fail at once instead of waiting on the driver.
void ServerLink::failStatement(const QString &sql, const QString &detail) {
    if (connectionAlive()) {
        fail(ServerError::Kind::Statement, sql, detail);
        return;
    }
    lost_ = true;
    fail(ServerError::Kind::ConnectionLost, sql, detail);
}

bool ServerLink::connectionAlive() {
    QSqlQuery probe(QSqlDatabase::database(name_, false));
    probe.setForwardOnly(true);
    return probe.exec(QStringLiteral("SELECT 1")) && probe.next();
}

std::optional<ResultSet> ServerLink::run(const QString &sql, const QVariantList &params,
                                         bool wantRows) {
    if (!isConnected()) {
        fail(ServerError::Kind::NotConnected, sql, QString());
        return std::nullopt;
    }
    if (lost_) {
        fail(ServerError::Kind::ConnectionLost, sql, QString());
        return std::nullopt;
    }
    ++statements_;
    QSqlQuery q(QSqlDatabase::database(name_, false));
    q.setForwardOnly(true);
    bool ok = q.prepare(sql);
    if (ok) {
        for (const QVariant &p : params)
            q.addBindValue(p);
        ok = q.exec();
    }
    if (!ok) {
        const QString detail = driverMessage(q.lastError());
        q.finish();
        failStatement(sql, detail);
        return std::nullopt;
    }
    ResultSet rs;
    if (wantRows && q.isSelect()) {
        const QSqlRecord rec = q.record();
        for (int i = 0; i < rec.count(); ++i)
            rs.columns << rec.fieldName(i);
        while (q.next()) {
            QVariantList row;
            row.reserve(rec.count());
            for (int i = 0; i < rec.count(); ++i)
                row << q.value(i);
            rs.rows.push_back(std::move(row));
        }
        if (q.lastError().isValid()) {
            const QString detail = driverMessage(q.lastError());
            failStatement(sql, detail);
            return std::nullopt;
        }
    }
    lastError_ = {};
    return rs;
}

std::optional<ResultSet> ServerLink::select(const QString &sql, const QVariantList &params) {
    return run(sql, params, true);
}

bool ServerLink::execute(const QString &sql, const QVariantList &params) {
    return run(sql, params, false).has_value();
}

std::optional<ResultSet> ServerLink::call(const QString &procedure, const QVariantList &params) {
    QStringList marks;
    for (qsizetype i = 0; i < params.size(); ++i)
        marks << QStringLiteral("?");
    return run(QStringLiteral("{call %1(%2)}").arg(procedure, marks.join(QStringLiteral(", "))),
               params, true);
}

#include "ServerLink.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>
#include <QThread>
#include <QTimer>

#include <sql.h>
#include <sqlext.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace serverlink {

// The thread that owns the connection, with its queue of work.
struct Worker {
    QString dbName;
    std::thread thread;
    std::mutex m;
    std::condition_variable cv;
    std::deque<std::function<void()>> jobs;
    bool stop = false;

    void post(std::function<void()> job) {
        {
            std::lock_guard lock(m);
            jobs.push_back(std::move(job));
        }
        cv.notify_one();
    }
    void loop() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(m);
                cv.wait(lock, [this] { return stop || !jobs.empty(); });
                if (jobs.empty())
                    break;
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            job();
        }
        // Whatever the connection's state, it goes with its thread.
        if (QSqlDatabase::contains(dbName)) {
            {
                QSqlDatabase db = QSqlDatabase::database(dbName, false);
                db.close();
            }
            QSqlDatabase::removeDatabase(dbName);
        }
    }
};

// One piece of work on its way through the worker, shared by the waiting side
// and the worker so that either may be gone first.
struct Pending {
    std::mutex m;
    std::condition_variable cv;
    bool done = false;
    SQLHANDLE statement = nullptr;

    bool isDone() {
        std::lock_guard lock(m);
        return done;
    }
    bool waitFor(int ms) {
        std::unique_lock lock(m);
        return cv.wait_for(lock, std::chrono::milliseconds(std::max(ms, 0)),
                           [this] { return done; });
    }
    void finish() {
        {
            std::lock_guard lock(m);
            done = true;
            statement = nullptr;
        }
        cv.notify_all();
    }
};

thread_local Pending *current = nullptr;

} // namespace serverlink

namespace {

using serverlink::Pending;
using serverlink::Worker;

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

bool connectionAlive(QSqlDatabase &db) {
    QSqlQuery probe(db);
    probe.setForwardOnly(true);
    return probe.exec(QStringLiteral("SELECT 1")) && probe.next();
}

// Asks the driver to cancel the statement that `job` is running. The request
// may itself wait on a server that does not answer, so it runs on a thread of
// its own, holding the job so the statement cannot go away under it.
void cancel(const std::shared_ptr<Pending> &job) {
    std::thread([job] {
        std::lock_guard lock(job->m);
        if (!job->done && job->statement)
            SQLCancel(job->statement);
    }).detach();
}

SQLHANDLE statementHandle(const QSqlQuery &query) {
    if (!query.result())
        return nullptr;
    const QVariant h = query.result()->handle();
    if (h.isValid() && h.metaType() == QMetaType::fromType<SQLHANDLE>())
        return *static_cast<const SQLHANDLE *>(h.constData());
    return nullptr;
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

// Why a value must not go to the server: a number that is not finite, which
// no column of ours can hold, or a text with a NUL character, which a driver
// takes for its end and so stores the text cut. Empty when all are fine.
QString refusedValue(const QVariantList &params) {
    for (const QVariant &p : params) {
        const int type = p.metaType().id();
        if ((type == QMetaType::Double || type == QMetaType::Float) && !std::isfinite(p.toDouble()))
            return QStringLiteral("A number that is not finite was not sent to the server.");
        if (type == QMetaType::QString && p.toString().contains(QChar(0)))
            return QStringLiteral("A text holding a NUL character was not sent to the server.");
    }
    return {};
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

// What a statement run on the worker gives back.
struct StatementResult {
    bool ok = false;
    bool alive = true;
    QString detail;
    QString sqlState;
    ServerLink::Outcome outcome;
};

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

void ServerLink::startWorker() {
    auto worker = std::make_shared<Worker>();
    // Names are unique in the process: a connection given up on may still be
    // registered under its old name.
    static std::atomic<int> workers{0};
    worker->dbName = QStringLiteral("%1-%2").arg(name_).arg(workers.fetch_add(1) + 1);
    // The thread holds the worker too: a worker given up on lives until its
    // thread comes back from the driver.
    worker->thread = std::thread([worker] { worker->loop(); });
    worker_ = std::move(worker);
}

void ServerLink::stopWorker(bool join) {
    if (!worker_)
        return;
    {
        std::lock_guard lock(worker_->m);
        worker_->stop = true;
    }
    worker_->cv.notify_one();
    if (join)
        worker_->thread.join();
    else
        worker_->thread.detach();
    worker_.reset();
}

int ServerLink::connect(const QString &server, const QString &database, const QString &uid,
                        const QString &pwd) {
    disconnectAll();
    startWorker();
    struct Connecting {
        QString connection;
        bool ok = false;
        bool postgres = false;
    };
    auto state = std::make_shared<Connecting>();
    state->connection = connectionString(server, database, uid, pwd);
    const QString dbName = worker_->dbName;
    const int loginSeconds = std::max(1, limits_.connectMs / 1000);
    const Wait wait = onConnection(
        [state, dbName, loginSeconds](QSqlDatabase &) {
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), dbName);
                db.setDatabaseName(state->connection);
                db.setConnectOptions(
                    QStringLiteral("SQL_ATTR_ODBC_VERSION=SQL_OV_ODBC3;SQL_ATTR_LOGIN_TIMEOUT=%1")
                        .arg(loginSeconds));
                state->ok = db.open();
                // The connection string holds the password: no copy of it is
                // kept once the connection is made (or refused).
                db.setDatabaseName(QString());
                state->connection.fill(QChar(0));
                state->connection.clear();
                if (state->ok)
                    state->postgres = db.driver()->dbmsType() == QSqlDriver::PostgreSQL;
            }
            if (!state->ok)
                QSqlDatabase::removeDatabase(dbName);
        },
        limits_.connectMs + limits_.cancelGraceMs);
    if (wait != Wait::Done || !state->ok) {
        handle_ = -1;
        open_ = false;
        // The error text may echo connection details; keep none of it.
        lastError_ = {ServerError::Kind::NotConnected, QString(), QString(), wait != Wait::Done,
                      QString()};
        stopWorker(wait == Wait::Done);
        return handle_;
    }
    handle_ = nextHandle_++;
    open_ = true;
    lost_ = false;
    dialect_ = ServerDialect(state->postgres ? ServerDialect::Server::PostgreSql
                                             : ServerDialect::Server::SqlServer);
    return handle_;
}

void ServerLink::disconnectAll() {
    open_ = false;
    if (handle_ > 0)
        handle_ = 0;
    if (!worker_)
        return;
    // Closing tells the server; a server that does not answer is not waited
    // for beyond the grace time.
    auto job = std::make_shared<Pending>();
    const QString dbName = worker_->dbName;
    worker_->post([job, dbName] {
        if (QSqlDatabase::contains(dbName)) {
            {
                QSqlDatabase db = QSqlDatabase::database(dbName, false);
                db.close();
            }
            QSqlDatabase::removeDatabase(dbName);
        }
        job->finish();
    });
    stopWorker(job->waitFor(limits_.cancelGraceMs));
}

bool ServerLink::isConnected() const {
    return handle_ > 0 && open_;
}

void ServerLink::setErrorHandler(std::function<void(const ServerError &)> handler) {
    handler_ = std::move(handler);
}

void ServerLink::setWaitHandler(std::function<void(bool)> handler) {
    waitHandler_ = std::move(handler);
}

void ServerLink::stopWaiting() {
    if (busy_)
        stopRequested_ = true;
}

void ServerLink::fail(ServerError::Kind kind, const QString &sql, const QString &detail,
                      bool timedOut, const QString &sqlState) {
    ++failures_;
    lastError_ = {kind, sql, detail, timedOut, sqlState};
    if (inTransaction_) {
        if (held_.kind == ServerError::Kind::None)
            held_ = lastError_;
        return;
    }
    if (holding_) {
        holding_->hold(lastError_);
        return;
    }
    if (handler_)
        handler_(lastError_);
}

void ServerLink::watchStatement(const QSqlQuery *query) {
    Pending *job = serverlink::current;
    if (!job)
        return;
    SQLHANDLE statement = query ? statementHandle(*query) : nullptr;
    std::lock_guard lock(job->m);
    job->statement = statement;
}

ServerLink::Wait ServerLink::waitFor(const std::shared_ptr<Pending> &job, int limitMs) {
    const QDeadlineTimer deadline(limitMs);
    if (job->waitFor(std::min(limits_.momentMs, limitMs)))
        return Wait::Done;
    QCoreApplication *app = QCoreApplication::instance();
    const bool eventThread = app && QThread::currentThread() == app->thread();
    bool cancelled = false;
    if (eventThread) {
        // Longer than a moment: the windows stay drawn and the notice lets the
        // user stop waiting.
        waiting_ = true;
        stopRequested_ = false;
        if (waitHandler_)
            waitHandler_(true);
        QEventLoop loop;
        QTimer tick;
        tick.setInterval(20);
        QDeadlineTimer grace;
        QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
            if (job->isDone()) {
                loop.quit();
                return;
            }
            if (!cancelled && (deadline.hasExpired() || stopRequested_)) {
                cancelled = true;
                cancel(job);
                grace.setRemainingTime(limits_.cancelGraceMs);
            }
            if (cancelled && grace.hasExpired())
                loop.quit();
        });
        tick.start();
        loop.exec();
        waiting_ = false;
        stopRequested_ = false;
        if (waitHandler_)
            waitHandler_(false);
        if (job->isDone())
            return cancelled ? Wait::TimedOut : Wait::Done;
        return Wait::Abandoned;
    }
    if (job->waitFor(int(deadline.remainingTime())))
        return Wait::Done;
    cancel(job);
    return job->waitFor(limits_.cancelGraceMs) ? Wait::TimedOut : Wait::Abandoned;
}

ServerLink::Wait ServerLink::onConnection(std::function<void(QSqlDatabase &db)> work, int limitMs) {
    if (!worker_)
        return Wait::Abandoned;
    auto job = std::make_shared<Pending>();
    const QString dbName = worker_->dbName;
    worker_->post([job, dbName, work = std::move(work)] {
        serverlink::current = job.get();
        QSqlDatabase db =
            QSqlDatabase::contains(dbName) ? QSqlDatabase::database(dbName, false) : QSqlDatabase();
        work(db);
        serverlink::current = nullptr;
        job->finish();
    });
    busy_ = true;
    const Wait wait = waitFor(job, limitMs);
    busy_ = false;
    return wait;
}

void ServerLink::lateUntilIdle() {
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    *late_ = true;
    QTimer::singleShot(0, app, [late = late_] { *late = false; });
}

// The connection is left to its thread, which closes it whenever the driver
// gives the thread back; later statements fail at once as a lost connection.
void ServerLink::abandon() {
    lost_ = true;
    stopWorker(false);
}

ServerLink::Outcome ServerLink::run(const QString &sql, const QVariantList &params, Want want) {
    if (!isConnected()) {
        fail(ServerError::Kind::NotConnected, sql, QString());
        return {};
    }
    if (lost_ || !worker_) {
        fail(ServerError::Kind::ConnectionLost, sql, QString());
        return {};
    }
    if (*late_) {
        // The server let a statement of this action run out of time: the
        // action's further statements fail at once instead of each waiting.
        fail(ServerError::Kind::Statement, sql, QStringLiteral("The server is not answering."),
             true);
        return {};
    }
    if (busy_) {
        // Asked from inside the wait for another statement (a timer firing).
        fail(ServerError::Kind::Statement, sql,
             QStringLiteral("Another statement is still running."));
        return {};
    }
    if (inTransaction_ && held_.kind != ServerError::Kind::None) {
        // The transaction already failed and was rolled back: nothing more of
        // it may reach the server, where it would run on its own.
        fail(held_.kind, sql, held_.detail, held_.timedOut);
        return {};
    }
    if (const QString refused = refusedValue(params); !refused.isEmpty()) {
        fail(ServerError::Kind::Statement, sql, refused);
        return {};
    }
    ++statements_;
    lastSent_ = {sql, params};
    auto result = std::make_shared<StatementResult>();
    const bool inTransaction = inTransaction_;
    const bool national = bindsNationalText();
    const Wait wait = onConnection(
        [result, sql, params, want, inTransaction, national](QSqlDatabase &db) {
            QSqlQuery q(db);
            q.setForwardOnly(true);
            BoundValues bound;
            bool ok = q.prepare(sql);
            if (ok && national) {
                ok = bindNational(q, params, bound, &result->detail);
            } else if (ok) {
                for (const QVariant &p : params)
                    q.addBindValue(p);
            }
            if (ok) {
                watchStatement(&q);
                ok = q.exec();
            }
            ServerLink::Outcome &out = result->outcome;
            if (ok && want == Want::Rows && q.isSelect()) {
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
            watchStatement(nullptr);
            if (ok && want == Want::RowsAffected)
                out.rowsAffected = q.numRowsAffected();
            if (!ok) {
                if (result->detail.isEmpty())
                    result->detail = driverMessage(q.lastError());
                result->sqlState = sqlStateOf(statementHandle(q));
                q.finish();
                // A failed statement may have broken the open transaction
                // (PostgreSQL then refuses every further statement of it):
                // roll it back at once, before the connection is probed.
                if (inTransaction)
                    db.rollback();
                // A failed statement on a connection that no longer answers
                // marks the link lost, so later statements fail at once
                // instead of waiting on the driver.
                result->alive = connectionAlive(db);
            }
            result->ok = ok;
            out.ok = ok;
        },
        limits_.statementMs);

    const QString late =
        QStringLiteral("No answer from the server within %1 s.").arg(limits_.statementMs / 1000.0);
    switch (wait) {
    case Wait::Done:
        if (result->ok) {
            lastError_ = {};
            return std::move(result->outcome);
        }
        if (!result->alive) {
            lost_ = true;
            fail(ServerError::Kind::ConnectionLost, sql, result->detail);
        } else {
            fail(ServerError::Kind::Statement, sql, result->detail, false, result->sqlState);
        }
        return {};
    case Wait::TimedOut:
        if (result->ok) {
            lastError_ = {};
            return std::move(result->outcome);
        }
        // Cancelled in time: the connection goes on serving, unless the cancel
        // came too late to keep it.
        if (!result->alive)
            lost_ = true;
        fail(result->alive ? ServerError::Kind::Statement : ServerError::Kind::ConnectionLost, sql,
             late, true);
        // After the message: a dialog's own event loop must not end the action.
        lateUntilIdle();
        return {};
    case Wait::Abandoned:
        abandon();
        fail(ServerError::Kind::ConnectionLost, sql, late, true);
        return {};
    }
    return {};
}

std::optional<ResultSet> ServerLink::select(const QString &sql, const QVariantList &params) {
    Outcome out = run(sql, params, Want::Rows);
    if (!out.ok)
        return std::nullopt;
    return std::move(out.rows);
}

bool ServerLink::execute(const QString &sql, const QVariantList &params) {
    return run(sql, params, Want::Nothing).ok;
}

std::optional<ResultSet> ServerLink::call(const QString &procedure, const QVariantList &params) {
    QStringList marks;
    for (qsizetype i = 0; i < params.size(); ++i)
        marks << QStringLiteral("?");
    Outcome out =
        run(QStringLiteral("{call %1(%2)}").arg(procedure, marks.join(QStringLiteral(", "))),
            params, Want::Rows);
    if (!out.ok)
        return std::nullopt;
    return std::move(out.rows);
}

ServerLink::Written ServerLink::write(const QString &sql, const QVariantList &params) {
    Written w;
    if (const QString counts = dialect_.rowCountsOn();
        !counts.isEmpty() && !run(counts, {}, Want::Nothing).ok)
        return w;
    const Outcome out = run(sql, params, Want::RowsAffected);
    w.ok = out.ok;
    w.rows = out.ok ? std::max(out.rowsAffected, -1) : 0;
    return w;
}

bool ServerLink::lockCode(const QString &key) {
    // The server gives up waiting a little before the link's own limit would
    // cancel the statement, so its answer is the one that is told.
    const SqlPart lock = dialect_.codeLock(key, limits_.statementMs * 9 / 10);
    const std::optional<ResultSet> rs = select(lock.sql, lock.params);
    if (!rs)
        return false;
    if (rs->isEmpty() || rs->number(0, QStringLiteral("status")) < 0) {
        // A failure inside a transaction leaves it rolled back.
        if (inTransaction_)
            control(Control::Rollback);
        fail(ServerError::Kind::Statement, lock.sql,
             QStringLiteral("The server did not grant the lock on the code in time."));
        return false;
    }
    return true;
}

void ServerLink::report(const ServerError &error) {
    if (error.kind == ServerError::Kind::None)
        return;
    if (holding_) {
        holding_->hold(error);
        return;
    }
    if (handler_)
        handler_(error);
}

ServerLink::HeldErrors::HeldErrors(ServerLink &link) : link_(link), outer_(link.holding_) {
    link_.holding_ = this;
}

ServerLink::HeldErrors::~HeldErrors() {
    link_.holding_ = outer_;
    if (outer_ && error_.kind != ServerError::Kind::None)
        outer_->hold(error_);
}

void ServerLink::HeldErrors::hold(const ServerError &error) {
    if (error_.kind == ServerError::Kind::None)
        error_ = error;
}

// Begins, commits or rolls back through the driver's own transaction calls,
// on the connection's thread and counted like a statement. (A BEGIN sent as
// statement text goes behind the ODBC driver's back: psqlODBC then loses
// track of its prepared statements after a failure inside the transaction.)
bool ServerLink::control(Control what) {
    static const QString names[] = {QStringLiteral("BEGIN TRANSACTION"),
                                    QStringLiteral("COMMIT TRANSACTION"),
                                    QStringLiteral("ROLLBACK TRANSACTION")};
    const QString &sql = names[static_cast<int>(what)];
    if (!isConnected()) {
        fail(ServerError::Kind::NotConnected, sql, QString());
        return false;
    }
    if (lost_ || !worker_) {
        fail(ServerError::Kind::ConnectionLost, sql, QString());
        return false;
    }
    if (busy_) {
        fail(ServerError::Kind::Statement, sql,
             QStringLiteral("Another statement is still running."));
        return false;
    }
    ++statements_;
    auto result = std::make_shared<StatementResult>();
    const Wait wait = onConnection(
        [result, what](QSqlDatabase &db) {
            bool ok = false;
            switch (what) {
            case Control::Begin:
                ok = db.transaction();
                break;
            case Control::Commit:
                ok = db.commit();
                break;
            case Control::Rollback:
                ok = db.rollback();
                break;
            }
            if (!ok) {
                result->detail = driverMessage(db.lastError());
                if (what == Control::Commit)
                    db.rollback();
                result->alive = connectionAlive(db);
            }
            result->ok = ok;
        },
        limits_.statementMs);
    if (wait != Wait::Abandoned && result->ok)
        return true;
    if (wait == Wait::Abandoned) {
        abandon();
        fail(ServerError::Kind::ConnectionLost, sql, QString(), true);
        return false;
    }
    if (!result->alive)
        lost_ = true;
    fail(result->alive ? ServerError::Kind::Statement : ServerError::Kind::ConnectionLost, sql,
         result->detail, wait == Wait::TimedOut);
    return false;
}

ServerLink::Transaction::Transaction(ServerLink &link) : link_(link) {
    link_.held_ = {};
    link_.inTransaction_ = true;
    if (!link_.control(Control::Begin))
        link_.inTransaction_ = false;
}

ServerLink::Transaction::~Transaction() {
    if (!link_.inTransaction_)
        return;
    // After a failure the transaction was rolled back already.
    if (link_.held_.kind == ServerError::Kind::None)
        link_.control(Control::Rollback);
    link_.inTransaction_ = false;
}

bool ServerLink::Transaction::commit() {
    if (!link_.inTransaction_)
        return false;
    bool ok = false;
    if (link_.held_.kind == ServerError::Kind::None)
        ok = link_.control(Control::Commit);
    link_.inTransaction_ = false;
    return ok;
}

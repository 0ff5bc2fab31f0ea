#include "ServerLink.h"

#include "ConnectionWorker.h"
#include "StatementRun.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QThread>
#include <QTimer>

#include <cmath>

namespace {

using serverlink::ConnectionWorker;
using serverlink::endCall;
using serverlink::Job;
using serverlink::runStatement;
using serverlink::StatementResult;

// Characters the ODBC connection-string grammar reserves in attribute values.
bool needsBraces(const QString &value) {
    static const QString reserved = QStringLiteral("[]{}(),;?*=!@");
    for (const QChar c : value) {
        if (reserved.contains(c))
            return true;
    }
    return false;
}

int loopLevel() {
    return QThread::currentThread()->loopLevel();
}

} // namespace

ServerLink::Unsendable ServerLink::unsendable(const QVariantList &values) {
    for (const QVariant &v : values) {
        const int type = v.metaType().id();
        if ((type == QMetaType::Double || type == QMetaType::Float) && !std::isfinite(v.toDouble()))
            return Unsendable::NotFinite;
        if (type == QMetaType::QString && v.toString().contains(QChar(0)))
            return Unsendable::NulCharacter;
    }
    return Unsendable::None;
}

ServerLink::ServerLink(QString connectionName) : name_(std::move(connectionName)) {}

ServerLink::~ServerLink() {
    endImplicitAction();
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

void ServerLink::stopWorker(bool join) {
    if (!worker_)
        return;
    worker_->stop(join);
    worker_.reset();
}

int ServerLink::connect(const QString &server, const QString &database, const QString &uid,
                        const QString &pwd) {
    disconnectAll();
    // Names are unique in the process: a connection given up on may still be
    // registered under its old name.
    static std::atomic<int> workers{0};
    worker_ =
        ConnectionWorker::start(QStringLiteral("%1-%2").arg(name_).arg(workers.fetch_add(1) + 1));
    struct Connecting {
        QString connection;
        bool ok = false;
        bool postgres = false;
    };
    auto state = std::make_shared<Connecting>();
    state->connection = connectionString(server, database, uid, pwd);
    const QString dbName = worker_->dbName();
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
    // Row counts on for the whole session, whatever the site set as the
    // connections' default: the writes rely on them.
    if (const QString counts = dialect_.rowCountsOn(); !counts.isEmpty())
        execute(counts);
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
    stopWorker(worker_->postClose()->waitFor(limits_.cancelGraceMs));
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
    if (stopWait_)
        stopWait_();
}

void ServerLink::watchStatement(const QSqlQuery *query) {
    ConnectionWorker::watch(query);
}

ServerLink::Wait ServerLink::waitFor(const std::shared_ptr<Job> &job, int limitMs) {
    const QDeadlineTimer deadline(limitMs);
    if (job->waitFor(std::min(limits_.momentMs, limitMs)))
        return Wait::Done;
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) {
        // No windows to keep drawn: the thread waits on the job.
        if (job->waitFor(int(deadline.remainingTime())))
            return Wait::Done;
        Job::cancel(job);
        return job->waitFor(limits_.cancelGraceMs) ? Wait::TimedOut : Wait::Abandoned;
    }
    // Longer than a moment: the windows stay drawn and the notice lets the
    // user stop waiting. The loop ends when the worker wakes it, or when the
    // grace after a cancel runs out.
    QEventLoop loop;
    QTimer limit;
    QTimer grace;
    for (QTimer *timer : {&limit, &grace}) {
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
    }
    bool cancelled = false;
    const auto giveUp = [&] {
        if (cancelled)
            return;
        cancelled = true;
        Job::cancel(job);
        grace.start(limits_.cancelGraceMs);
    };
    QObject::connect(&limit, &QTimer::timeout, &loop, [&] {
        if (deadline.hasExpired())
            giveUp();
        else
            limit.start(int(deadline.remainingTime()));
    });
    QObject::connect(&grace, &QTimer::timeout, &loop, &QEventLoop::quit);
    waiting_ = true;
    stopWait_ = giveUp;
    if (waitHandler_)
        waitHandler_(true);
    limit.start(int(std::max<qint64>(deadline.remainingTime(), 0)));
    if (job->wakeWhenDone(
            [&loop] { QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection); }))
        loop.exec();
    const bool done = job->stopWaking();
    stopWait_ = nullptr;
    waiting_ = false;
    if (waitHandler_)
        waitHandler_(false);
    if (done)
        return cancelled ? Wait::TimedOut : Wait::Done;
    return Wait::Abandoned;
}

ServerLink::Wait ServerLink::onConnection(std::function<void(QSqlDatabase &db)> work, int limitMs) {
    if (!worker_)
        return Wait::Abandoned;
    const std::shared_ptr<Job> job = worker_->post(std::move(work));
    busy_ = true;
    const Wait wait = waitFor(job, limitMs);
    busy_ = false;
    return wait;
}

// The connection is left to its thread, which closes it whenever the driver
// gives the thread back; later statements fail at once as a lost connection.
void ServerLink::abandon() {
    lost_ = true;
    stopWorker(false);
}

bool ServerLink::mayGo(Request request, const QString &sql, const QVariantList &params) {
    if (!isConnected()) {
        fail(ServerError::Kind::NotConnected, sql, QString());
        return false;
    }
    if (lost_ || !worker_) {
        fail(ServerError::Kind::ConnectionLost, sql, QString());
        return false;
    }
    if (const Action::State *action = currentAction(false);
        action && action->late && request != Request::Rollback) {
        // The server let a statement of this action run out of time: the
        // action's further statements fail at once instead of each waiting.
        // (A rollback only frees the server: it goes all the same.)
        fail(ServerError::Kind::Statement, sql, QStringLiteral("The server is not answering."),
             true);
        return false;
    }
    if (busy_) {
        // Asked from inside the wait for another statement (a timer firing).
        fail(ServerError::Kind::Statement, sql,
             QStringLiteral("Another statement is still running."));
        return false;
    }
    if (inTransaction_ && held_.kind != ServerError::Kind::None) {
        // The transaction already failed and was rolled back: nothing more of
        // it may reach the server, where it would run on its own.
        fail(held_.kind, sql, held_.detail, held_.timedOut);
        return false;
    }
    switch (unsendable(params)) {
    case Unsendable::None:
        break;
    case Unsendable::NotFinite:
        fail(ServerError::Kind::Statement, sql,
             QStringLiteral("A number that is not finite was not sent to the server."));
        return false;
    case Unsendable::NulCharacter:
        fail(ServerError::Kind::Statement, sql,
             QStringLiteral("A text holding a NUL character was not sent to the server."));
        return false;
    }
    return true;
}

ServerLink::Outcome ServerLink::send(Request request, const QString &sql,
                                     const QVariantList &params, Want want) {
    if (!mayGo(request, sql, params))
        return {};
    ++statements_;
    if (request == Request::Statement)
        lastSent_ = {sql, params};
    auto result = std::make_shared<StatementResult>();
    const bool inTransaction = inTransaction_;
    const bool national = bindsNationalText();
    // Begin, commit and rollback go through the driver's own transaction
    // calls. (A BEGIN sent as statement text goes behind the ODBC driver's
    // back: psqlODBC then loses track of its prepared statements after a
    // failure inside the transaction.)
    const Wait wait = onConnection(
        [result, request, sql, params, want, inTransaction, national](QSqlDatabase &db) {
            switch (request) {
            case Request::Statement:
                runStatement(db, sql, params, want, national, inTransaction, *result);
                break;
            case Request::Begin:
                endCall(db, db.transaction(), false, *result);
                break;
            case Request::Commit:
                endCall(db, db.commit(), true, *result);
                break;
            case Request::Rollback:
                endCall(db, db.rollback(), false, *result);
                break;
            }
        },
        limits_.statementMs);

    if (wait != Wait::Abandoned && result->outcome.ok) {
        lastError_ = {};
        return std::move(result->outcome);
    }
    const QString noAnswer =
        QStringLiteral("No answer from the server within %1 s.").arg(limits_.statementMs / 1000.0);
    if (wait == Wait::Abandoned) {
        abandon();
        fail(ServerError::Kind::ConnectionLost, sql, noAnswer, true);
        return {};
    }
    if (!result->alive)
        lost_ = true;
    const ServerError::Kind kind =
        result->alive ? ServerError::Kind::Statement : ServerError::Kind::ConnectionLost;
    if (wait == Wait::TimedOut) {
        // Cancelled in time: the connection goes on serving, unless the cancel
        // came too late to keep it.
        if (Action::State *action = currentAction(true))
            action->late = true;
        fail(kind, sql, noAnswer, true);
    } else {
        fail(kind, sql, result->detail, false, result->alive ? result->sqlState : QString());
    }
    return {};
}

bool ServerLink::control(Request call) {
    static const QString names[] = {QString(), QStringLiteral("BEGIN TRANSACTION"),
                                    QStringLiteral("COMMIT TRANSACTION"),
                                    QStringLiteral("ROLLBACK TRANSACTION")};
    return send(call, names[static_cast<int>(call)]).ok;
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
    tell(lastError_);
}

void ServerLink::report(const ServerError &error) {
    if (error.kind != ServerError::Kind::None)
        tell(error);
}

void ServerLink::tell(const ServerError &error) {
    bool held = false;
    // Each scope of the action keeps its first failure.
    for (Action *scope = action_; scope && scope->state_ == action_->state_;
         scope = scope->outer_) {
        if (scope->error_.kind == ServerError::Kind::None)
            scope->error_ = error;
        held = held || scope->holds_;
    }
    if (Action::State *action = currentAction(true)) {
        if (action->told)
            return;
        action->told = true;
    }
    if (!held && handler_)
        handler_(error);
}

ServerLink::Action::State *ServerLink::currentAction(bool begin) {
    if (action_)
        return action_->state_;
    if (!implicit_ && begin) {
        QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
        if (!dispatcher)
            return nullptr;
        implicit_.emplace();
        // The dispatcher is awake at the start (or the end) of each pass of an
        // event loop: at this level or an outer one, the work that began the
        // action has returned. A deeper loop, a dialog's, does not end it.
        implicitEnd_ = QObject::connect(dispatcher, &QAbstractEventDispatcher::awake,
                                        [this, level = loopLevel()] {
                                            if (loopLevel() <= level)
                                                endImplicitAction();
                                        });
    }
    return implicit_ ? &*implicit_ : nullptr;
}

void ServerLink::endImplicitAction() {
    QObject::disconnect(implicitEnd_);
    implicit_.reset();
}

ServerLink::Action::Action(ServerLink &link, Failures failures)
    : link_(link), outer_(link.action_), holds_(failures == Failures::Held),
      loopLevel_(loopLevel()),
      state_(outer_ && outer_->loopLevel_ == loopLevel_ ? outer_->state_ : &own_) {
    link_.action_ = this;
}

ServerLink::Action::~Action() {
    link_.action_ = outer_;
}

std::optional<ResultSet> ServerLink::select(const QString &sql, const QVariantList &params) {
    Outcome out = send(Request::Statement, sql, params, Want::Rows);
    if (!out.ok)
        return std::nullopt;
    return std::move(out.rows);
}

bool ServerLink::execute(const QString &sql, const QVariantList &params) {
    return send(Request::Statement, sql, params).ok;
}

std::optional<ResultSet> ServerLink::call(const QString &procedure, const QVariantList &params) {
    QStringList marks;
    for (qsizetype i = 0; i < params.size(); ++i)
        marks << QStringLiteral("?");
    Outcome out =
        send(Request::Statement,
             QStringLiteral("{call %1(%2)}").arg(procedure, marks.join(QStringLiteral(", "))),
             params, Want::Rows);
    if (!out.ok)
        return std::nullopt;
    return std::move(out.rows);
}

ServerLink::Written ServerLink::write(const QString &sql, const QVariantList &params) {
    Written w;
    const Outcome out = send(Request::Statement, sql, params, Want::RowsAffected);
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
            control(Request::Rollback);
        fail(ServerError::Kind::Statement, lock.sql,
             QStringLiteral("The server did not grant the lock on the code in time."));
        return false;
    }
    return true;
}

ServerLink::Transaction::Transaction(ServerLink &link) : link_(link) {
    link_.held_ = {};
    link_.inTransaction_ = true;
    if (!link_.control(Request::Begin))
        link_.inTransaction_ = false;
}

ServerLink::Transaction::~Transaction() {
    if (!link_.inTransaction_)
        return;
    // After a failure the transaction was rolled back already.
    if (link_.held_.kind == ServerError::Kind::None)
        link_.control(Request::Rollback);
    link_.inTransaction_ = false;
}

bool ServerLink::Transaction::commit() {
    if (!link_.inTransaction_)
        return false;
    bool ok = false;
    if (link_.held_.kind == ServerError::Kind::None)
        ok = link_.control(Request::Commit);
    link_.inTransaction_ = false;
    return ok;
}

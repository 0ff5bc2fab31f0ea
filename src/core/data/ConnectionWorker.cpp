/*
 * Runs queued work one piece at a time on a thread of its own, since Qt lets a database connection
 * be used only from the thread that created it. Each posted piece is wrapped in a closure that
 * ends in Job::finish, which releases waitFor and calls the wake-up. The thread-local current
 * links watch, called from inside the work, to the job whose statement cancel may reach.
 */
#include "ConnectionWorker.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlResult>
#include <QVariant>

#include <sql.h>

#include <algorithm>
#include <chrono>

namespace serverlink {

namespace {

// The job the worker of this thread is running.
thread_local Job *current = nullptr;

void closeAndRemove(const QString &dbName) {
    if (!QSqlDatabase::contains(dbName))
        return;
    {
        // The inner scope destroys this copy before removeDatabase, which needs every copy of the
        // connection gone. Passing false looks it up without reopening it.
        QSqlDatabase db = QSqlDatabase::database(dbName, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(dbName);
}

} // namespace

bool Job::waitFor(int ms) {
    std::unique_lock lock(m_);
    return cv_.wait_for(lock, std::chrono::milliseconds(std::max(ms, 0)), [this] { return done_; });
}

bool Job::wakeWhenDone(std::function<void()> wake) {
    std::lock_guard lock(wakeM_);
    // finish sets finished_ under the same lock, so a wake-up is either stored in time to be
    // called or refused here, never lost.
    if (finished_)
        return false;
    wake_ = std::move(wake);
    return true;
}

bool Job::stopWaking() {
    std::lock_guard lock(wakeM_);
    wake_ = nullptr;
    return finished_;
}

void Job::cancel(const std::shared_ptr<Job> &job) {
    std::thread([job] {
        // watch and finish take this lock too, so the worker cannot replace or clear the handle
        // while SQLCancel is using it.
        std::lock_guard lock(job->m_);
        if (!job->done_ && job->statement_)
            SQLCancel(static_cast<SQLHANDLE>(job->statement_));
    }).detach();
}

void Job::finish() {
    {
        std::lock_guard lock(m_);
        done_ = true;
        statement_ = nullptr;
    }
    cv_.notify_all();
    // Under the lock: once the waiter has stopped the wake-up, nothing is
    // posted to it any more.
    std::lock_guard lock(wakeM_);
    finished_ = true;
    if (wake_)
        wake_();
    wake_ = nullptr;
}

std::shared_ptr<ConnectionWorker> ConnectionWorker::start(const QString &dbName) {
    std::shared_ptr<ConnectionWorker> worker(new ConnectionWorker(dbName));
    worker->thread_ = std::thread([worker] { worker->loop(); });
    return worker;
}

void ConnectionWorker::queue(std::function<void()> job) {
    {
        std::lock_guard lock(m_);
        jobs_.push_back(std::move(job));
    }
    cv_.notify_one();
}

std::shared_ptr<Job> ConnectionWorker::post(std::function<void(QSqlDatabase &db)> work) {
    auto job = std::make_shared<Job>();
    queue([job, name = dbName_, work = std::move(work)] {
        current = job.get();
        {
            QSqlDatabase db =
                QSqlDatabase::contains(name) ? QSqlDatabase::database(name, false) : QSqlDatabase();
            work(db);
        }
        current = nullptr;
        job->finish();
    });
    return job;
}

std::shared_ptr<Job> ConnectionWorker::postClose() {
    auto job = std::make_shared<Job>();
    queue([job, name = dbName_] {
        closeAndRemove(name);
        job->finish();
    });
    return job;
}

void ConnectionWorker::stop(bool join) {
    {
        std::lock_guard lock(m_);
        stop_ = true;
    }
    cv_.notify_one();
    if (join)
        thread_.join();
    else
        thread_.detach();
}

void ConnectionWorker::loop() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(m_);
            cv_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
            // A stop alone does not end the loop: with two jobs still queued both run first, and a
            // postClose among them is honoured.
            if (jobs_.empty())
                break;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job();
    }
    // Whatever the connection's state, it goes with its thread.
    closeAndRemove(dbName_);
}

void ConnectionWorker::watch(const QSqlQuery *query) {
    Job *job = current;
    if (!job)
        return;
    void *statement = query ? statementHandle(*query) : nullptr;
    std::lock_guard lock(job->m_);
    job->statement_ = statement;
}

void *statementHandle(const QSqlQuery &query) {
    if (!query.result())
        return nullptr;
    const QVariant h = query.result()->handle();
    // Other drivers return handles of other types, so the type is checked before the cast; a
    // mismatch leaves nothing to cancel.
    if (h.isValid() && h.metaType() == QMetaType::fromType<SQLHANDLE>())
        return *static_cast<const SQLHANDLE *>(h.constData());
    return nullptr;
}

} // namespace serverlink

#pragma once

#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class QSqlDatabase;
class QSqlQuery;

namespace serverlink {

// One piece of work on its way through the worker, shared by the waiting side
// and the worker so that either may be gone first.
class Job {
public:
    // Blocks up to `ms` for the work to end; true once it has.
    bool waitFor(int ms);
    // Has `wake` called (on the worker's thread) when the work ends; false,
    // and nothing kept, when it has ended already. `wake` must only post to
    // the waiting thread: it runs under the job's lock.
    bool wakeWhenDone(std::function<void()> wake);
    // Forgets the wake-up, so that nothing is posted any more to a waiter
    // that is going; true when the work has ended.
    bool stopWaking();
    // Asks the driver to cancel the statement the work is running, if any.
    // The request may itself wait on a server that does not answer, so it
    // runs on a thread of its own, holding the job so the statement cannot go
    // away under it.
    static void cancel(const std::shared_ptr<Job> &job);

private:
    friend class ConnectionWorker;
    void finish();

    std::mutex m_; // guards done_ and statement_
    std::condition_variable cv_;
    bool done_ = false;
    void *statement_ = nullptr; // the ODBC statement handle being run
    // Apart from m_: a cancel holds m_ while the driver answers, and the
    // waiting thread must never wait on that.
    std::mutex wakeM_;
    bool finished_ = false;
    std::function<void()> wake_;
};

// The thread that owns the server connection, with its queue of work. The
// connection is registered under `dbName` on that thread only; when the
// thread ends it closes and removes the connection, whatever its state.
class ConnectionWorker {
public:
    // A worker with its thread running. The thread holds the worker too: one
    // given up on lives until its thread comes back from the driver.
    static std::shared_ptr<ConnectionWorker> start(const QString &dbName);

    const QString &dbName() const { return dbName_; }

    // Queues `work`, to run on the worker's thread with the connection (an
    // invalid one before it is added or after it is removed). `work` must
    // keep what it produces in state it owns, as it may outlive a caller that
    // gave up on it.
    std::shared_ptr<Job> post(std::function<void(QSqlDatabase &db)> work);
    // Queues the closing and removal of the connection.
    std::shared_ptr<Job> postClose();
    // Ends the thread once its queue is done: `join` waits for it, otherwise
    // it is left to end alone.
    void stop(bool join);

    // Inside work: the prepared query about to run (nullptr once it is done),
    // so that `Job::cancel` can cancel it through the driver.
    static void watch(const QSqlQuery *query);

private:
    explicit ConnectionWorker(QString dbName) : dbName_(std::move(dbName)) {}
    void queue(std::function<void()> job);
    void loop();

    QString dbName_;
    std::thread thread_;
    std::mutex m_;
    std::condition_variable cv_;
    std::deque<std::function<void()>> jobs_;
    bool stop_ = false;
};

// The ODBC statement handle of a prepared query (nullptr when it has none).
void *statementHandle(const QSqlQuery &query);

} // namespace serverlink

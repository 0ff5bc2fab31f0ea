#pragma once

#include "data/ExclusiveTable.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

// The local tables of the series change dialog: `sys_main`, `sys_secondary`
// and `last` in a data folder beside the workstation folder, one SQLite file
// per table as for the workstation's own tables. They are opened when the
// dialog opens and closed with it; `last` is held for exclusive use meanwhile,
// with the lock of the formula store (no waiting for another program).
class SeriesChange {
public:
    struct Series {
        QString sno;
        QString sname;
    };

    // `<workstation folder>/../data`.
    static QString defaultFolder();
    // Creates the three tables, empty, where they are missing.
    static bool createMissing(const QString &folder);

    explicit SeriesChange(QString folder);
    ~SeriesChange();
    SeriesChange(const SeriesChange &) = delete;
    SeriesChange &operator=(const SeriesChange &) = delete;

    // Reads the line name of the first `sys_main` record with the line code and
    // every series in record order, and makes the first series with the series
    // code current (past the last record when there is none).
    void open(const QString &mno, const QString &sno);

    const QString &lineName() const { return lineName_; }
    const std::vector<Series> &series() const { return series_; }
    // Index of the current record in `series()`; `series().size()` when the
    // current record is past the last.
    int current() const { return current_; }
    // The current record; nothing when it is past the last.
    std::optional<Series> currentSeries() const;
    // Makes a series current (an index outside the list puts it past the last).
    void choose(int index);
    // Why `last` could not be taken (another program holds it, or it is no
    // table file); empty when it is held or there is no such file.
    const QString &lastError() const { return lastError_; }

private:
    QString filePath(const QString &table) const;
    void holdLast();

    QString folder_;
    QString lineName_;
    std::vector<Series> series_;
    int current_ = 0;
    std::unique_ptr<ExclusiveTable> last_;
    QString lastError_;
};

/*
 * Reads the line name and the series list from local SQLite files and tracks which series is
 * current. `open` refills both, picks the current series and then tries to take `last`, which
 * stays held until the object is destroyed. The two lookup tables are open only while they are
 * read.
 */
#include "SeriesChange.h"

#include "data/LocalDb.h"
#include "tables/WorkingFormula.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>

// Resolved against the process's current directory at each call, so changing that directory
// changes the result.
QString SeriesChange::defaultFolder() {
    return QDir::cleanPath(QDir::current().filePath(QStringLiteral("../data")));
}

bool SeriesChange::createMissing(const QString &folder) {
    if (!QDir().mkpath(folder))
        return false;
    bool ok = true;
    for (const QString &table :
         {QStringLiteral("sys_main"), QStringLiteral("sys_secondary"), QStringLiteral("last")}) {
        QFile schema(QStringLiteral(":/adjust/local/%1.sql").arg(table));
        if (!schema.open(QIODevice::ReadOnly)) {
            ok = false;
            continue;
        }
        LocalDb db(QDir(folder).filePath(table + QStringLiteral(".db")));
        QSqlQuery q(db.database());
        // `ok` comes last so that an earlier failure is remembered without keeping the later
        // tables from being created.
        ok = db.isOpen() && q.exec(QString::fromUtf8(schema.readAll())) && ok;
    }
    return ok;
}

SeriesChange::SeriesChange(QString folder) : folder_(std::move(folder)) {}

SeriesChange::~SeriesChange() = default;

QString SeriesChange::filePath(const QString &table) const {
    return QDir(folder_).filePath(table + QStringLiteral(".db"));
}

void SeriesChange::open(const QString &mno, const QString &sno) {
    lineName_.clear();
    series_.clear();
    // A missing table reads as an empty one; opening must not create files.
    if (QFile::exists(filePath(QStringLiteral("sys_main")))) {
        LocalDb db(filePath(QStringLiteral("sys_main")));
        QSqlQuery q(db.database());
        if (q.exec(QStringLiteral("SELECT mno, mname FROM sys_main ORDER BY rowid"))) {
            while (q.next()) {
                if (tables::sameKey(q.value(0).toString(), mno)) {
                    lineName_ = q.value(1).toString();
                    break;
                }
            }
        }
    }
    if (QFile::exists(filePath(QStringLiteral("sys_secondary")))) {
        LocalDb db(filePath(QStringLiteral("sys_secondary")));
        QSqlQuery q(db.database());
        if (q.exec(QStringLiteral("SELECT sno, sname FROM sys_secondary ORDER BY rowid"))) {
            while (q.next())
                series_.push_back({q.value(0).toString(), q.value(1).toString()});
        }
    }
    // One past the end stands for no match: with three series, `current_` stays 3 unless a code
    // matches, and `currentSeries` then returns nothing.
    current_ = static_cast<int>(series_.size());
    for (size_t i = 0; i < series_.size(); ++i) {
        if (tables::sameKey(series_[i].sno, sno)) {
            current_ = static_cast<int>(i);
            break;
        }
    }
    holdLast();
}

std::optional<SeriesChange::Series> SeriesChange::currentSeries() const {
    if (current_ < 0 || current_ >= static_cast<int>(series_.size()))
        return std::nullopt;
    return series_[current_];
}

void SeriesChange::choose(int index) {
    current_ = index >= 0 && index < static_cast<int>(series_.size())
                   ? index
                   : static_cast<int>(series_.size());
}

// A hold already taken is kept when `open` runs again, while a failed attempt is retried. A
// missing file is left alone and sets no error.
void SeriesChange::holdLast() {
    if (last_ || !QFile::exists(filePath(QStringLiteral("last"))))
        return;
    lastError_.clear();
    last_ = ExclusiveTable::take(filePath(QStringLiteral("last")), &lastError_);
}

#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <initializer_list>
#include <vector>

namespace report {

// The rows of a working table as a report prints them: the column names
// once, then each row's values in column order. A row costs its values and
// nothing per name, and a layout finds the column a name stands for once per
// report instead of once per row. Copies share the values.
class Rows {
public:
    Rows() = default;
    explicit Rows(QStringList columns) : columns_(std::move(columns)) {}
    // Rows given by name, as `append` takes them.
    Rows(std::initializer_list<QVariantMap> rows);

    const QStringList &columns() const { return columns_; }
    qsizetype size() const { return count_; }
    bool isEmpty() const { return count_ == 0; }
    void reserve(qsizetype rows) { cells_.reserve(rows * columns_.size()); }

    // A row's values in column order; columns left out hold nothing.
    void appendValues(std::initializer_list<QVariant> values) {
        appendValues(values.begin(), qsizetype(values.size()));
    }
    void appendValues(const QList<QVariant> &values) {
        appendValues(values.constData(), values.size());
    }
    // A row by name; a name the rows have no column of yet adds one, which
    // the rows before hold nothing in.
    void append(const QVariantMap &row);

    // The columns a layout's name reads, best first: the column of that name,
    // then those whose names differ from it in letter case only, in the
    // order of their names.
    std::vector<int> columnsOf(const QString &name) const;
    // What a row holds under a name found so: its value in the first of
    // those columns where it holds one (an invalid value where none does).
    QVariant value(qsizetype row, const std::vector<int> &columns) const;
    QVariant value(qsizetype row, const QString &name) const { return value(row, columnsOf(name)); }

private:
    void appendValues(const QVariant *values, qsizetype n);

    QStringList columns_;
    QList<QVariant> cells_; // row after row, one value per column
    qsizetype count_ = 0;
};

// What a layout prints: the rows of a working table (any columns) and the
// named session values of the moment it opens. Names are looked up without
// regard to case, row columns before values.
struct ReportData {
    Rows rows;
    QVariantMap values;
};

} // namespace report

/*
 * Stores a table as one flat list of cells, where row r's value in column c sits at r * width + c.
 * Each way of adding a row keeps the cell count at rows times columns, which reading relies on. A
 * read takes two steps: columnsOf turns a name into column indexes, and value tries them in that
 * order on one row.
 */
#include "ReportData.h"

#include <algorithm>

namespace report {

Rows::Rows(std::initializer_list<QVariantMap> rows) {
    for (const QVariantMap &row : rows)
        append(row);
}

void Rows::appendValues(const QVariant *values, qsizetype n) {
    const qsizetype width = columns_.size();
    Q_ASSERT(n <= width);
    n = std::min(n, width);
    for (qsizetype i = 0; i < n; ++i)
        cells_.append(values[i]);
    // Pads a short row with invalid values: 3 values in 5 columns add 2, so the next row starts at
    // a multiple of the width.
    cells_.resize(cells_.size() + width - n);
    ++count_;
}

void Rows::append(const QVariantMap &row) {
    // Rows given by name mostly share their names: then the map's order is
    // the columns' order.
    const qsizetype width = columns_.size();
    bool same = row.size() == width;
    if (same) {
        qsizetype i = 0;
        for (auto it = row.constBegin(); same && it != row.constEnd(); ++it, ++i)
            same = it.key() == columns_.at(i);
    }
    if (same) {
        for (auto it = row.constBegin(); it != row.constEnd(); ++it)
            cells_.append(it.value());
        ++count_;
        return;
    }
    QStringList added;
    for (auto it = row.constBegin(); it != row.constEnd(); ++it) {
        if (!columns_.contains(it.key()))
            added << it.key();
    }
    if (!added.isEmpty()) {
        // Every row so far holds nothing in the new columns.
        QList<QVariant> widened;
        // Two rows of 3 columns gaining 1 grow from 6 cells to 8, with room for the 12 the new row
        // brings.
        widened.reserve((count_ + 1) * (width + added.size()));
        for (qsizetype r = 0; r < count_; ++r) {
            widened.append(cells_.mid(r * width, width));
            widened.resize(widened.size() + added.size());
        }
        cells_ = std::move(widened);
        // New columns go at the end, so indexes found earlier by columnsOf still point at the same
        // columns.
        columns_ << added;
    }
    const qsizetype start = cells_.size();
    cells_.resize(start + columns_.size());
    for (auto it = row.constBegin(); it != row.constEnd(); ++it)
        cells_[start + columns_.indexOf(it.key())] = it.value();
    ++count_;
}

std::vector<int> Rows::columnsOf(const QString &name) const {
    std::vector<int> out;
    const qsizetype exact = columns_.indexOf(name);
    if (exact >= 0)
        out.push_back(int(exact));
    std::vector<int> others;
    for (qsizetype i = 0; i < columns_.size(); ++i) {
        if (i != exact && columns_.at(i).compare(name, Qt::CaseInsensitive) == 0)
            others.push_back(int(i));
    }
    std::sort(others.begin(), others.end(),
              [this](int a, int b) { return columns_.at(a) < columns_.at(b); });
    out.insert(out.end(), others.begin(), others.end());
    return out;
}

QVariant Rows::value(qsizetype row, const std::vector<int> &columns) const {
    if (row < 0 || row >= count_)
        return {};
    const qsizetype base = row * columns_.size();
    for (int c : columns) {
        const QVariant &v = cells_.at(base + c);
        // A valid value ends the search even when it is an empty string; only an invalid one
        // passes on to the next column.
        if (v.isValid())
            return v;
    }
    return {};
}

} // namespace report

/*
 * Serves a vector of rows to a Qt view through column descriptors given at construction, so the
 * same template works for different row types. The model owns the rows. Callers either replace
 * them with setRows, or edit them in place through rows() and then call refresh. Both end in a
 * full model reset, which clears a view's current index, so the caller has to set the current row
 * again.
 */
#pragma once

#include "catalogue/ListColumn.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <vector>

// A catalogue list's working table as a read-only grid: one row per `Row`, the
// configured value columns, then two columns for the rows' UPDATE and DELETE
// buttons (empty headers; the screen paints the buttons).
template <class Row> class ListModel : public QAbstractTableModel {
public:
    ListModel(std::vector<ListColumn<Row>> columns, QStringList headers, QObject *parent = nullptr)
        : QAbstractTableModel(parent), columns_(std::move(columns)), headers_(std::move(headers)) {}

    int valueColumns() const { return static_cast<int>(columns_.size()); }
    // The buttons follow the values: with 9 value columns, 0 to 8 are values, 9 is update, 10 is
    // delete and columnCount gives 11.
    int updateColumn() const { return valueColumns(); }
    int deleteColumn() const { return valueColumns() + 1; }

    int rowCount(const QModelIndex &parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }
    int columnCount(const QModelIndex &parent = {}) const override {
        return parent.isValid() ? 0 : valueColumns() + 2;
    }

    QVariant data(const QModelIndex &index, int role) const override {
        // The button columns are valid indexes without an entry in columns_, so this test also
        // keeps the lookup below in range.
        if (!index.isValid() || index.row() >= rowCount() || index.column() >= valueColumns())
            return {};
        const ListColumn<Row> &column = columns_[index.column()];
        switch (role) {
        case Qt::DisplayRole:
            return catalogue::cellText(column, rows_[index.row()]);
        case Qt::TextAlignmentRole:
            return column.text ? int(Qt::AlignLeft | Qt::AlignVCenter)
                               : int(Qt::AlignRight | Qt::AlignVCenter);
        default:
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        // A section past the last caption gets an empty string; with one caption per value column,
        // those are the two button columns.
        return section < headers_.size() ? headers_.at(section) : QString();
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    const std::vector<ListColumn<Row>> &columns() const { return columns_; }
    // The rows themselves: maintenance dialogs change them, then the screen
    // calls `refresh`.
    std::vector<Row> &rows() { return rows_; }
    const std::vector<Row> &rows() const { return rows_; }

    void setRows(std::vector<Row> rows) {
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
    }
    // Edits through rows() emit no signals; the reset makes views read the row count and the cells
    // anew.
    void refresh() {
        beginResetModel();
        endResetModel();
    }

private:
    std::vector<ListColumn<Row>> columns_;
    QStringList headers_;
    std::vector<Row> rows_;
};

/*
 * Serves a fixed set of rows to a table view, which pulls texts, alignment and headers through the
 * overrides. Rows and headers are moved in at construction and not changed afterwards, so no
 * change signals are needed.
 */
#include "BalanceModel.h"

#include "base/Numeric.h"

BalanceModel::BalanceModel(std::vector<line21::BalanceRow> rows, QStringList headers,
                           QObject *parent)
    : QAbstractTableModel(parent), rows_(std::move(rows)), headers_(std::move(headers)) {}

int BalanceModel::rowCount(const QModelIndex &parent) const {
    // A valid parent is a cell, and cells of a table have no children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int BalanceModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : Columns;
}

QVariant BalanceModel::data(const QModelIndex &index, int role) const {
    // This check guards the unchecked vector access below and leaves Quantity as the one column
    // reaching `default`.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= Columns)
        return {};
    const line21::BalanceRow &r = rows_[static_cast<size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        switch (index.column()) {
        case Code:
            return r.code;
        case Name:
            return r.name;
        case Value:
            return num::fixed(r.value, 1, 4).trimmed();
        default:
            return num::fixed(r.quantity, 1, 4).trimmed();
        }
    case Qt::TextAlignmentRole:
        // Relies on the enum order: Value (2) and Quantity (3) align right, Code and Name keep the
        // view's default.
        if (index.column() >= Value)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default:
        return {};
    }
}

QVariant BalanceModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // A header list shorter than the columns gives an empty header; vertical headers fall through
    // to Qt's row numbers.
    if (orientation == Qt::Horizontal && (role == Qt::DisplayRole || role == Qt::EditRole))
        return section >= 0 && section < headers_.size() ? headers_.at(section) : QVariant();
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags BalanceModel::flags(const QModelIndex &index) const {
    // Without `ItemIsEditable`, the EditRole text cannot open an editor.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

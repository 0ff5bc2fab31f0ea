/*
 * Presents a vector of entry rows, owned elsewhere, as a three-column Qt table. data() reads
 * straight from that vector and setData() accepts only quantities, passing them to the writer if
 * one is set. Nothing is cached, so code that changes the vector from outside has to call
 * refresh() or setRows() for the views to follow.
 */
#include "EntryModel.h"

#include "base/Numeric.h"

EntryModel::EntryModel(QObject *parent) : QAbstractTableModel(parent) {}

// Keeps only the pointer, so the vector must outlive its use here. Null is allowed and gives a
// table without rows.
void EntryModel::setRows(std::vector<EntryRow> *rows) {
    beginResetModel();
    rows_ = rows;
    endResetModel();
}

void EntryModel::refresh() {
    // The row count may have changed too (the Total list is rebuilt).
    beginResetModel();
    endResetModel();
}

int EntryModel::rowCount(const QModelIndex &parent) const {
    // A valid parent means a cell, and cells of a flat table have no children, hence 0.
    return parent.isValid() || !rows_ ? 0 : static_cast<int>(rows_->size());
}

int EntryModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant EntryModel::data(const QModelIndex &index, int role) const {
    if (!rows_ || !index.isValid() || index.row() >= rowCount())
        return {};
    const EntryRow &row = (*rows_)[static_cast<size_t>(index.row())];
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case Code:
            return row.code;
        case Name:
            return row.name;
        case Quantity:
            // This text is for display; an editor asks for EditRole and starts from the
            // unformatted number instead.
            return num::fixed(row.data, 11, 4).trimmed();
        }
    } else if (role == Qt::EditRole && index.column() == Quantity) {
        return row.data;
    } else if (role == Qt::TextAlignmentRole && index.column() == Quantity) {
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    }
    return {};
}

bool EntryModel::setData(const QModelIndex &index, const QVariant &value, int role) {
    // An invalid index is refused here too, since its column is -1 and not Quantity.
    if (!rows_ || role != Qt::EditRole || index.column() != Quantity || index.row() >= rowCount())
        return false;
    bool ok = false;
    const double v = value.toDouble(&ok);
    if (!ok)
        return false;
    // With a writer set, the model does not touch the row itself; the writer must store the value
    // before the signal below makes views read it again. That signal covers this one cell, so
    // other rows changed by the writer need refresh().
    if (writer_)
        writer_(index.row(), v);
    else
        (*rows_)[static_cast<size_t>(index.row())].data = v;
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags EntryModel::flags(const QModelIndex &index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.column() == Quantity)
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant EntryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Code:
        return tr("Material No.");
    case Name:
        return tr("Description");
    case Quantity:
        return tr("Quantity");
    }
    return {};
}

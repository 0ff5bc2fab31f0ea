#pragma once

#include "tables/WorkingFormula.h"

#include <QAbstractTableModel>

#include <functional>
#include <vector>

// One grid of the input screen over an entry table: code and name read-only,
// the quantity editable. The table may change under the model (another slot
// chosen, another grid wrote into it): `setRows` and `refresh` tell the view.
class EntryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Code, Name, Quantity, ColumnCount };
    // Called with the row and the typed value when a quantity is left; it
    // writes the value wherever it belongs.
    using Writer = std::function<void(int row, double value)>;

    explicit EntryModel(QObject *parent = nullptr);

    void setRows(std::vector<EntryRow> *rows);
    std::vector<EntryRow> *rows() const { return rows_; }
    void setWriter(Writer writer) { writer_ = std::move(writer); }
    void refresh();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    std::vector<EntryRow> *rows_ = nullptr;
    Writer writer_;
};

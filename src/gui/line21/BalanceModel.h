#pragma once

#include "line21/Balance.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <vector>

// The rows of one of `volume21`'s grids, read-only: material number,
// description, the OH value (or the curing agent's NCO content) and the
// quantity, the numbers with four decimals and right-aligned. A cell's text
// is made when the grid asks for it, so a formula of thousands of rows costs
// no more to show than the rows in view.
class BalanceModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Code, Name, Value, Quantity, Columns };

    // `headers` gives the four column headers.
    BalanceModel(std::vector<line21::BalanceRow> rows, QStringList headers,
                 QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    std::vector<line21::BalanceRow> rows_;
    QStringList headers_;
};

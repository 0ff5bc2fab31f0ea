#pragma once

#include "formula/FormulaTables.h"

#include <QStyledItemDelegate>

// Editor of a Quantity cell: any number that fits 11 digits with 4 decimals,
// negative ones included, in the C locale whatever the desktop's.
class QuantityDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static constexpr double lowest = formula::quantityLowest;
    static constexpr double highest = formula::quantityHighest;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
};

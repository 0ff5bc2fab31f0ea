#pragma once

#include <QStyledItemDelegate>

// Editor of a Quantity cell: any number that fits 11 digits with 4 decimals,
// negative ones included, in the C locale whatever the desktop's.
class QuantityDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static constexpr double lowest = -99999.9999;
    static constexpr double highest = 999999.9999;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
};

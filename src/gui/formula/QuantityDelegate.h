#pragma once

#include "tables/FormulaTables.h"

#include <QStyledItemDelegate>

// Editor of a Quantity cell: any number that fits 11 digits with 4 decimals,
// negative ones included, read by num::readTyped whatever the desktop's
// locale ("1,5" is 1.5; "1,500" is refused with a notice).
class QuantityDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static constexpr double lowest = tables::quantityLowest;
    static constexpr double highest = tables::quantityHighest;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

    // The text a cell refused since the last call, whose notice has not been
    // shown yet, and no notice any more (see NumberBox::takeRefused).
    QString takeRefused();

protected:
    // Return on a text that is no number ends the edit like any other, so
    // the refusal shows rather than the key doing nothing.
    bool eventFilter(QObject *editor, QEvent *event) override;

private:
    mutable QString refused_; // its notice is queued
};

#include "QuantityDelegate.h"

#include "frame/Numeric.h"

#include <QDoubleValidator>
#include <QLineEdit>
#include <QLocale>

QWidget *QuantityDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                        const QModelIndex &) const {
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QStringLiteral("Quantity"));
    auto *validator = new QDoubleValidator(lowest, highest, 4, edit);
    validator->setNotation(QDoubleValidator::StandardNotation);
    validator->setLocale(QLocale::c());
    edit->setValidator(validator);
    edit->setAlignment(Qt::AlignRight);
    return edit;
}

void QuantityDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const {
    if (auto *edit = qobject_cast<QLineEdit *>(editor))
        edit->setText(num::deletezero(index.data(Qt::EditRole).toDouble()));
}

void QuantityDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                    const QModelIndex &index) const {
    auto *edit = qobject_cast<QLineEdit *>(editor);
    if (!edit)
        return;
    // Leaving the cell writes its value, changed or not; a blank reads as 0
    // and anything the validator let through half-typed ("-", ".") as well.
    bool ok = false;
    double v = QLocale::c().toDouble(edit->text().trimmed(), &ok);
    if (!ok || v < lowest || v > highest)
        v = ok ? index.data(Qt::EditRole).toDouble() : 0;
    model->setData(index, num::r4(v), Qt::EditRole);
}

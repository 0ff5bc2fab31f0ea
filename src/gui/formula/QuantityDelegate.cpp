#include "QuantityDelegate.h"

#include "frame/NumberBox.h"
#include "frame/NumberValidator.h"
#include "frame/Numeric.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include <utility>

QWidget *QuantityDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                        const QModelIndex &) const {
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QStringLiteral("Quantity"));
    edit->setValidator(new NumberValidator(lowest, highest, 4, edit));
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
    // and a lone sign or point as well. A text that is no number ("1,500"
    // reads two ways) writes nothing: the cell keeps its value and says so.
    const QString text = edit->text().trimmed();
    const num::Typed t = num::readTyped(text);
    double v = 0;
    if (t.isNumber() && t.value >= lowest && t.value <= highest) {
        v = t.value;
    } else if (t.state == num::Typed::State::Refused || t.isNumber()) {
        // The notice waits for the edit to end (it takes the focus), unless an
        // action takes it first.
        if (refused_.isEmpty()) {
            refused_ = text;
            auto *self = const_cast<QuantityDelegate *>(this);
            QPointer<QWidget> view = editor->parentWidget();
            QTimer::singleShot(0, self, [self, view] {
                const QString refused = self->takeRefused();
                if (!refused.isEmpty() && view && view->isVisible())
                    NumberBox::showRefused(refused, view);
            });
        }
        return;
    }
    model->setData(index, num::r4(v), Qt::EditRole);
}

QString QuantityDelegate::takeRefused() {
    return std::exchange(refused_, QString());
}

bool QuantityDelegate::eventFilter(QObject *object, QEvent *event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        auto *edit = qobject_cast<QLineEdit *>(object);
        if (edit && (key == Qt::Key_Return || key == Qt::Key_Enter) &&
            num::readTyped(edit->text()).state == num::Typed::State::Refused) {
            emit commitData(edit);
            emit closeEditor(edit, QAbstractItemDelegate::SubmitModelCache);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

/*
 * Paints a push button into every cell of one column and turns mouse events on it into
 * `clicked(row)`. A left press stores the cell in pressed_, the painting shows that cell sunken,
 * and a release on the same cell emits the signal. Changes of caption, enabled state or pressed_
 * go out through `changed`, which attach connects to the viewport's repaint.
 */
#include "RowButtonDelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

RowButtonDelegate::RowButtonDelegate(const QString &name, const QString &text, QObject *parent)
    : QStyledItemDelegate(parent), text_(text) {
    setObjectName(name);
}

// Mouse events reach the viewport and not the view itself, so the filter and the repaint are both
// tied to the viewport. view_ and column_ hold one view only: a second call replaces them.
void RowButtonDelegate::attach(QAbstractItemView *view, int column) {
    view_ = view;
    column_ = column;
    view->setItemDelegateForColumn(column, this);
    view->viewport()->installEventFilter(this);
    connect(this, &RowButtonDelegate::changed, view->viewport(), qOverload<>(&QWidget::update));
}

bool RowButtonDelegate::eventFilter(QObject *watched, QEvent *event) {
    // A button let go of outside its column is not held down any more.
    if (event->type() == QEvent::MouseButtonRelease && pressed_.isValid() && view_ &&
        watched == view_->viewport()) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // Empty space gives an invalid index with column -1, so a release there also lets the
        // button up.
        if (view_->indexAt(mouse->position().toPoint()).column() != column_) {
            pressed_ = QPersistentModelIndex();
            emit changed();
        }
    }
    // The viewport is no editor: nothing of it goes to the editors' filter.
    return false;
}

void RowButtonDelegate::setText(const QString &text) {
    text_ = text;
    emit changed();
}

void RowButtonDelegate::setEnabled(bool enabled) {
    enabled_ = enabled;
    // A button disabled while held must not come back sunken when it is enabled again.
    if (!enabled)
        pressed_ = QPersistentModelIndex();
    emit changed();
}

void RowButtonDelegate::click(int row) {
    if (enabled_)
        emit clicked(row);
}

QStyleOptionButton RowButtonDelegate::buttonOption(const QStyleOptionViewItem &option,
                                                   const QModelIndex &index) const {
    QStyleOptionButton button;
    button.initFrom(option.widget);
    button.rect = option.rect;
    button.text = text_;
    button.fontMetrics = option.fontMetrics;
    // Drops the state that initFrom took from the whole widget, such as its focus, which would
    // otherwise show on every button.
    button.state = QStyle::State_None;
    if (enabled_) {
        button.state |= QStyle::State_Enabled;
        button.state |=
            pressed_.isValid() && pressed_ == index ? QStyle::State_Sunken : QStyle::State_Raised;
    } else {
        button.palette.setCurrentColorGroup(QPalette::Disabled);
        button.state |= QStyle::State_Raised;
    }
    return button;
}

void RowButtonDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const {
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    const QStyleOptionButton button = buttonOption(option, index);
    // The button covers its cell, as a button widget placed in the cell does.
    style->drawControl(QStyle::CE_PushButton, &button, painter, widget);
}

QSize RowButtonDelegate::sizeHint(const QStyleOptionViewItem &option,
                                  const QModelIndex &index) const {
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    QStyleOptionButton button = buttonOption(option, index);
    // As QPushButton::sizeHint measures a caption.
    const QSize text = option.fontMetrics.size(Qt::TextShowMnemonic, text_);
    button.rect.setSize(text);
    return style->sizeFromContents(QStyle::CT_PushButton, &button, text, widget);
}

bool RowButtonDelegate::editorEvent(QEvent *event, QAbstractItemModel *,
                                    const QStyleOptionViewItem &option, const QModelIndex &index) {
    if (!enabled_)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // The second press of two quick clicks arrives as a double click; handled alike, each of the
    // two clicks counts.
    case QEvent::MouseButtonDblClick: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton || !option.rect.contains(mouse->position().toPoint()))
            return false;
        // A persistent index follows its row when rows are inserted or removed above it, and turns
        // invalid when the row goes.
        pressed_ = index;
        emit changed();
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton || !pressed_.isValid())
            return false;
        // Has to be worked out before pressed_ is cleared. The signal comes last, so a slot that
        // opens a dialog does not leave the button drawn as held down.
        const bool onIt = pressed_ == index && option.rect.contains(mouse->position().toPoint());
        pressed_ = QPersistentModelIndex();
        emit changed();
        if (onIt)
            emit clicked(index.row());
        return true;
    }
    default:
        return false;
    }
}

#pragma once

#include <QPersistentModelIndex>
#include <QStyledItemDelegate>

class QAbstractItemView;
class QStyleOptionButton;

// A grid column that holds a push button in every row (a list's UPDATE and
// DELETE), painted by the view instead of one widget per row, so a list of
// any length opens and scrolls at the cost of the rows in view.
//
// The delegate is the control: it carries the buttons' name (its objectName),
// caption and enabled state, which every row shows alike. A left click on a
// row's button, or `click(row)`, emits `clicked(row)` when the buttons are
// enabled; a disabled button lets the click through to the grid, as a
// disabled button widget does.
class RowButtonDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    RowButtonDelegate(const QString &name, const QString &text, QObject *parent = nullptr);

    // Paints the buttons in `column` of `view`, repainting it when they change.
    void attach(QAbstractItemView *view, int column);

    QString text() const { return text_; }
    void setText(const QString &text);
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // What a click on the button of `row` does.
    void click(int row);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

signals:
    void clicked(int row);
    // The caption or state changed: the views showing the buttons repaint.
    void changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

private:
    QStyleOptionButton buttonOption(const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const;

    QString text_;
    bool enabled_ = true;
    QPersistentModelIndex pressed_; // the row button held down, if any
    QAbstractItemView *view_ = nullptr;
    int column_ = -1;
};

/*
 * Works out column widths for a table view while measuring as few cells as it can.
 * sizeHintForColumn() asks measuredRows() for the row range, and calls measure() only if the
 * column's kept hint covers another range. measure() in turn asks a delegate only for texts not
 * yet in the width table, which several grids may hold together. Changes of model, font or style
 * go through forget(), which drops both stores.
 */
#include "FittedGrid.h"

#include <QAbstractItemDelegate>
#include <QEvent>
#include <QHeaderView>

#include <algorithm>

void FittedGrid::setModel(QAbstractItemModel *m) {
    // On the first call these connections are still empty, and disconnecting them does nothing.
    for (QMetaObject::Connection &c : watched_)
        disconnect(c);
    // Hints are matched by row range alone, so one left from the old model could pass for the new
    // model's.
    forget();
    QTableView::setModel(m);
    if (!m)
        return;
    const auto forget = [this] { this->forget(); };
    watched_ = {connect(m, &QAbstractItemModel::dataChanged, this, forget),
                connect(m, &QAbstractItemModel::layoutChanged, this, forget),
                connect(m, &QAbstractItemModel::modelReset, this, forget),
                connect(m, &QAbstractItemModel::rowsInserted, this, forget),
                connect(m, &QAbstractItemModel::rowsRemoved, this, forget),
                connect(m, &QAbstractItemModel::rowsMoved, this, forget),
                connect(m, &QAbstractItemModel::columnsInserted, this, forget),
                connect(m, &QAbstractItemModel::columnsRemoved, this, forget),
                connect(m, &QAbstractItemModel::columnsMoved, this, forget)};
}

// Forgets first, so that whatever the base class lays out in response is measured afresh.
void FittedGrid::changeEvent(QEvent *event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        forget();
    QTableView::changeEvent(event);
}

// The width table is replaced and not cleared, which also ends the sharing for this grid.
void FittedGrid::forget() {
    hints_.clear();
    // A grid it shares its widths with keeps them.
    widths_ = std::make_shared<TextWidths>();
}

// Both grids then hold the same table, and what either measures is written for both.
void FittedGrid::shareTextWidths(const FittedGrid &other) {
    hints_.clear();
    widths_ = other.widths_;
}

int FittedGrid::sizeHintForColumn(int column) const {
    if (!model() || column < 0)
        return -1;
    ensurePolished();
    int first = 0, last = -1;
    measuredRows(first, last);
    if (hints_.size() <= size_t(column))
        hints_.resize(size_t(column) + 1);
    Hint &hint = hints_[size_t(column)];
    // An empty range (last below first) is measured each time, which costs no cell and gives 0. A
    // fresh Hint has such a range too.
    if (hint.first != first || hint.last != last || last < first)
        hint = {first, last, measure(column, first, last)};
    // The pixel for the grid line is added outside the kept hint, so switching the grid lines
    // needs no new measuring.
    return showGrid() ? hint.width + 1 : hint.width;
}

void FittedGrid::measuredRows(int &first, int &last) const {
    const int rows = model()->rowCount(rootIndex());
    const QHeaderView *vertical = verticalHeader();
    const bool anyHidden = vertical->hiddenSectionCount() > 0;
    const auto hidden = [vertical, anyHidden](int visual) {
        return anyHidden && vertical->isSectionHidden(vertical->logicalIndex(visual));
    };
    const int precision = horizontalHeader()->resizeContentsPrecision();
    const int top = std::max(0, vertical->visualIndexAt(0));
    int bottom = vertical->visualIndexAt(viewport()->height());
    // No section at the viewport's lower edge means that the rows end above it, so the last row is
    // the bottom.
    if (!isVisible() || bottom == -1)
        bottom = rows - 1;
    // The rows in view first...
    int processed = 0;
    int row = top;
    for (; row <= bottom; ++row) {
        if (hidden(row))
            continue;
        // A precision of -1 or 0 never matches here, so all rows in view count.
        if (++processed == precision)
            break;
    }
    first = top;
    // Without a break, row stands one past bottom, hence the min. With top 10, bottom 40,
    // precision 5 and nothing hidden, the break comes at row 14.
    last = std::min(row, bottom);
    // ... then alternately below and above them.
    if (precision == 0)
        return;
    while (processed != precision && (first > 0 || last < rows - 1)) {
        bool found = false;
        // An odd count looks above, an even one below, until one side runs out. With rows 20 to 29
        // counted (10), row 30 comes next, then row 19.
        if ((processed % 2 && first > 0) || last == rows - 1) {
            while (first > 0 && !found)
                found = !hidden(--first);
        } else {
            while (last < rows - 1 && !found)
                found = !hidden(++last);
        }
        if (found)
            ++processed;
    }
}

int FittedGrid::measure(int column, int first, int last) const {
    const QAbstractItemModel *m = model();
    const QHeaderView *vertical = verticalHeader();
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    QHash<QString, int> &widths = (*widths_)[column];
    const bool anyHidden = vertical->hiddenSectionCount() > 0;
    int width = 0;
    for (int visual = first; visual <= last; ++visual) {
        const int logical = vertical->logicalIndex(visual);
        if (anyHidden && vertical->isSectionHidden(logical))
            continue;
        const QModelIndex index = m->index(logical, column, rootIndex());
        const QString text = index.data(Qt::DisplayRole).toString();
        auto known = widths.constFind(text);
        // Only a text new to this column reaches the delegate; repeats cost one lookup.
        if (known == widths.constEnd())
            known =
                widths.insert(text, itemDelegateForIndex(index)->sizeHint(option, index).width());
        width = std::max(width, *known);
    }
    return width;
}

/*
 * Finds a column's width hint by walking visual rows, from the top of the viewport on, and keeping
 * the widest size hint the delegate gives. Texts already measured are held in a set, so a repeated
 * cell skips the delegate but still counts towards the precision.
 */
#include "CatalogueGrid.h"

#include <QAbstractItemDelegate>
#include <QHeaderView>
#include <QSet>

#include <algorithm>

int CatalogueGrid::sizeHintForColumn(int column) const {
    const QAbstractItemModel *m = model();
    if (!m)
        return -1;
    ensurePolished();
    const int rows = m->rowCount(rootIndex());
    QHeaderView *vertical = verticalHeader();
    // The rows in view first (every row of a hidden grid), then alternately
    // above and below them up to the precision, as QTableView takes them.
    const int precision = horizontalHeader()->resizeContentsPrecision();
    const int top = std::max(0, vertical->visualIndexAt(0));
    int bottom = vertical->visualIndexAt(viewport()->height());
    // -1 means the rows end above the viewport's lower edge, so the last row closes the range.
    if (!isVisible() || bottom == -1)
        bottom = rows - 1;

    QStyleOptionViewItem option;
    initViewItemOption(&option);
    QSet<QString> measured;
    int hint = 0;
    const auto measure = [&](int visualRow) {
        const QModelIndex index = m->index(vertical->logicalIndex(visualRow), column, rootIndex());
        const QString text = index.data(Qt::DisplayRole).toString();
        if (measured.contains(text))
            return;
        measured.insert(text);
        hint = std::max(hint, itemDelegateForIndex(index)->sizeHint(option, index).width());
    };
    int processed = 0;
    int row = top;
    for (; row <= bottom; ++row) {
        measure(row);
        if (++processed == precision)
            break;
    }
    int above = top, below = row + 1;
    // With precision 0 the next loop ends at once; with -1 the count never matches, so only
    // running out of rows stops it.
    if (precision == 0)
        processed = 0;
    while (processed != precision && (above > 0 || below < rows)) {
        if ((processed % 2 && above > 0) || below >= rows)
            measure(--above);
        else
            measure(below++);
        ++processed;
    }
    // One more pixel for the grid line.
    return showGrid() ? hint + 1 : hint;
}

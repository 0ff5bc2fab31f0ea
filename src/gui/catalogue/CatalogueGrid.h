#pragma once

#include <QTableView>

// The read-only grid of a catalogue list. A column's width hint is the one
// QTableView gives (the widest cell of the rows in view and of as many more
// around them as the header's resize precision allows), found with one
// measure per distinct text of the column instead of one per cell: the cells
// of a column differ only in their text, and a number column holds a
// handful of texts over thousands of rows, a button column one.
class CatalogueGrid : public QTableView {
    Q_OBJECT
public:
    using QTableView::QTableView;

    int sizeHintForColumn(int column) const override;
};

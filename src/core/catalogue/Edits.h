#pragma once

#include "CatalogueRows.h"

#include <QMetaType>

#include <vector>

// What a maintenance dialog did, handed back to the list that opened it once
// the server has taken the write: the mode (1 added, 2 changed, 3 deleted)
// and the row as it now stands (the deleted row for mode 3). A dialog that
// was cancelled hands back nothing.
struct MaterialEdit {
    int mode = 0;
    MaterialRow row;
};
struct PaintEdit {
    int mode = 0;
    PaintRow row;
};

Q_DECLARE_METATYPE(MaterialEdit)
Q_DECLARE_METATYPE(PaintEdit)

// Changes a list's rows as the edit says: an added row goes to the end, a
// changed or deleted one is the list's current row `current` (none: -1).
template <class Edit, class Row>
void applyEdit(const Edit &e, std::vector<Row> &rows, int current) {
    const bool onRow = current >= 0 && current < static_cast<int>(rows.size());
    if (e.mode == 1)
        rows.push_back(e.row);
    else if (e.mode == 2 && onRow)
        rows[static_cast<size_t>(current)] = e.row;
    else if (e.mode == 3 && onRow)
        rows.erase(rows.begin() + current);
}

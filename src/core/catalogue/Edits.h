#pragma once

#include "CatalogueRows.h"

#include <QMetaType>

#include <optional>
#include <vector>

namespace catalogue::maintenance {

// What a maintenance dialog is opened to do. The screen registry carries it
// as its number.
enum class Mode { Add = 1, Change = 2, Delete = 3 };

// The mode of a number; nothing for any other number.
inline std::optional<Mode> modeOf(int number) {
    switch (number) {
    case 1:
        return Mode::Add;
    case 2:
        return Mode::Change;
    case 3:
        return Mode::Delete;
    default:
        return std::nullopt;
    }
}

inline int numberOf(Mode mode) {
    return static_cast<int>(mode);
}

} // namespace catalogue::maintenance

// What a maintenance dialog did, handed back to the list that opened it once
// the server has taken the write: the mode and the row as it now stands (the
// deleted row for a deletion). A dialog that was cancelled hands back nothing.
template <class Row> struct CatalogueEdit {
    catalogue::maintenance::Mode mode = catalogue::maintenance::Mode::Add;
    Row row;
};
using MaterialEdit = CatalogueEdit<MaterialRow>;
using PaintEdit = CatalogueEdit<PaintRow>;

Q_DECLARE_METATYPE(MaterialEdit)
Q_DECLARE_METATYPE(PaintEdit)

// Changes a list's rows as the edit says: an added row goes to the end, a
// changed or deleted one is the list's current row `current` (none: -1).
template <class Row>
void applyEdit(const CatalogueEdit<Row> &e, std::vector<Row> &rows, int current) {
    const bool onRow = current >= 0 && current < static_cast<int>(rows.size());
    switch (e.mode) {
    case catalogue::maintenance::Mode::Add:
        rows.push_back(e.row);
        break;
    case catalogue::maintenance::Mode::Change:
        if (onRow)
            rows[static_cast<size_t>(current)] = e.row;
        break;
    case catalogue::maintenance::Mode::Delete:
        if (onRow)
            rows.erase(rows.begin() + current);
        break;
    }
}

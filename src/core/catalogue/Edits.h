#pragma once

#include "CatalogueRows.h"

#include <QMetaType>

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

#pragma once

#include <QString>

// A record of the workstation's material category table (`category` for
// Metallic, `category_solid` for Solid), with its slot `rrr`: records 1 to 5
// have an entry table on the input screen's Material page.
struct MaterialCategory {
    QString category; // the text the raw materials carry in `prod.category`
    QString name;     // display name
    int rrr = 0;
};

// A paint category of the account (`paint_category`); its position (1, 2, ...)
// is its slot on the Paint page.
struct PaintCategory {
    QString category; // two-character code that `prod1.category` carries
    QString name;     // display name
};

#pragma once

#include "tables/Categories.h"
#include "tables/WorkingFormula.h"

#include <QString>

namespace catalogue {

// A code, name or category as the maintenance and price forms write and
// compare it: without its trailing blanks (U+0020), the one code rule of the
// program, so padding never tells two rows apart; a trailing tab or any other
// character does.
// Never a null string, which a statement would bind as NULL: the empty code
// is a code like any other.
inline QString withoutTrailingBlanks(const QString &text) {
    QString key = tables::keyText(text).toString();
    if (key.isNull())
        key = QLatin1String("");
    return key;
}

} // namespace catalogue

// The rows of the catalogue lists' working tables.

// A raw material of the server table `prod`; the material list's `prod` and
// `temp` hold these.
struct MaterialRow {
    QString category;
    QString code; // text of 16
    QString name; // text of 40
    double c = 0;
    double alsp = 0;
    double prsp = 0;
    double ma = 0;
    double F = 0;
    double re = 0;
    double resc = 0;
    double ohvalue = 0;
    double eew = 0; // 0 means infinite
    double price = 0;
};

// A paint of the server table `prod1`; the paint list's `temp_prod` holds these.
struct PaintRow {
    QString category; // text of 2
    QString code;     // text of 16
    QString name;     // text of 40
    double price = 0;
    double csp = 0;
    double sisp = 0;
    double prsp = 0;
    double masp = 0;
    double fsp = 0;
    double paResc = 0;
    double paOhvalue = 0;
    double paEew = 0; // 0 means infinite
    double pahd = 0;  // 0 where the server holds no value
};

#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

namespace report {

// What a layout prints: the rows of a working table (any columns) and the
// named session values of the moment it opens. Names are looked up without
// regard to case, row columns before values.
struct ReportData {
    QList<QVariantMap> rows;
    QVariantMap values;
};

} // namespace report

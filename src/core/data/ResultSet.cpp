/*
 * Looks values up by row number and column name in rows already fetched. The typed readers go
 * through value(), which finds the column and checks the bounds, so a bad row or name gives an
 * invalid QVariant that they turn into a blank or 0.
 */
#include "ResultSet.h"

int ResultSet::column(const QString &name) const {
    // The name as the server gave it first: a case-blind comparison costs more.
    for (int i = 0; i < columns.size(); ++i) {
        if (columns.at(i) == name)
            return i;
    }
    for (int i = 0; i < columns.size(); ++i) {
        if (columns.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QVariant ResultSet::value(int row, const QString &name) const {
    const int c = column(name);
    if (c < 0 || row < 0 || row >= size())
        return {};
    const QVariantList &r = rows[static_cast<size_t>(row)];
    // A row may hold fewer values than there are columns; the absent ones read as invalid.
    return c < r.size() ? r.at(c) : QVariant();
}

bool ResultSet::isNull(int row, const QString &name) const {
    const QVariant v = value(row, name);
    return !v.isValid() || v.isNull();
}

QString ResultSet::text(int row, const QString &name) const {
    const QVariant v = value(row, name);
    return !v.isValid() || v.isNull() ? QString() : v.toString();
}

double ResultSet::number(int row, const QString &name) const {
    const QVariant v = value(row, name);
    if (!v.isValid() || v.isNull())
        return 0.0;
    bool ok = false;
    const double d = v.toDouble(&ok);
    // Text that does not convert to a number also reads as 0.
    return ok ? d : 0.0;
}

/*
 * Keeps coefficients by lower-cased name and separates a real 0 from a value that is not there.
 * set() and setNull() store an empty optional for what cannot be used, and has(), absent() and
 * operator[] treat it like a name never stored.
 */
#include "Coefficients.h"

#include "data/ResultSet.h"

#include <cmath>

Coefficients::Coefficients(std::initializer_list<std::pair<QString, double>> values) {
    for (const auto &[name, value] : values)
        set(name, value);
}

Coefficients Coefficients::fromFirstRow(const ResultSet &rs) {
    Coefficients k;
    if (rs.isEmpty())
        return k;
    for (const QString &column : rs.columns) {
        const QVariant v = rs.value(0, column);
        bool ok = false;
        // A null QVariant of a numeric type converts to 0 with ok set, so NULL is tested first.
        // The column is still stored, so a row of NULLs is not isEmpty().
        const double d = (v.isValid() && !v.isNull()) ? v.toDouble(&ok) : 0.0;
        if (ok && std::isfinite(d))
            k.set(column, d);
        else
            k.setNull(column);
    }
    return k;
}

Coefficients Coefficients::zeros(const QStringList &names) {
    Coefficients k;
    for (const QString &name : names)
        k.set(name, 0.0);
    return k;
}

void Coefficients::set(const QString &name, double value) {
    values_.insert(name.toLower(),
                   std::isfinite(value) ? std::optional<double>(value) : std::nullopt);
}

void Coefficients::setNull(const QString &name) {
    values_.insert(name.toLower(), std::nullopt);
}

bool Coefficients::has(const QString &name) const {
    const auto it = values_.constFind(name.toLower());
    return it != values_.constEnd() && it->has_value();
}

QStringList Coefficients::absent(const QStringList &names) const {
    QStringList missing;
    for (const QString &name : names) {
        if (!has(name))
            missing << name;
    }
    return missing;
}

double Coefficients::operator[](const QString &name) const {
    const auto it = values_.constFind(name.toLower());
    if (it == values_.constEnd() || !it->has_value()) {
        // Noted once per spelling; failed_ is mutable because this read is const.
        if (!failed_.contains(name))
            failed_ << name;
        return 0.0;
    }
    return **it;
}

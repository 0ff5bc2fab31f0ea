#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>
#include <utility>

class ResultSet;

// One row of coefficients of a calculation program, read by column name
// without regard to case (SQL Server keeps the declared case, PostgreSQL
// lower-cases). A NULL or non-numeric value counts as absent: a program must
// refuse to compute with it rather than read it as 0.
class Coefficients {
public:
    Coefficients() = default;
    Coefficients(std::initializer_list<std::pair<QString, double>> values);

    // The first row of a procedure's result; an empty result gives no values.
    static Coefficients fromFirstRow(const ResultSet &rs);
    // Every name set to 0, for tests that then set the values they need.
    static Coefficients zeros(const QStringList &names);

    void set(const QString &name, double value);
    void setNull(const QString &name);

    bool isEmpty() const { return values_.isEmpty(); }
    bool has(const QString &name) const;
    // The names of `names` that are missing, NULL or not a finite number.
    QStringList absent(const QStringList &names) const;
    // The value; 0 for an absent name, which is remembered (see failedLookups).
    double operator[](const QString &name) const;
    // Names read through operator[] that were absent: a safety net for a
    // program whose own column list missed one.
    QStringList failedLookups() const { return failed_; }

private:
    QHash<QString, std::optional<double>> values_; // keys lower-cased
    mutable QStringList failed_;
};

#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

// The rows of one server statement, read by column name (case-insensitively,
// since SQL Server keeps the declared case and PostgreSQL lower-cases).
// A NULL reads as 0 or as a blank, as every screen of the program expects.
class ResultSet {
public:
    QStringList columns;
    std::vector<QVariantList> rows;

    int size() const { return static_cast<int>(rows.size()); }
    bool isEmpty() const { return rows.empty(); }

    // Index of the named column, or -1.
    int column(const QString &name) const;
    bool hasColumn(const QString &name) const { return column(name) >= 0; }

    bool isNull(int row, const QString &name) const;
    QVariant value(int row, const QString &name) const;
    // NULL, a missing column or a missing row read as a blank / 0.
    QString text(int row, const QString &name) const;
    double number(int row, const QString &name) const;
};

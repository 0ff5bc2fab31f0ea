#pragma once

#include "ExclusiveTable.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// One typed quantity of a stored formula.
struct StoredQuantity {
    QString code;
    double data = 0;
};

// The saved formulas `last`: a local table of the workstation shared by every
// login, one row per ingredient with a non-zero typed quantity. A formula is
// the rows of one name, line, series and finish; names and keys compare
// exactly except for trailing blanks.
//
// The table is held for exclusive use while the store is open (an
// `ExclusiveTable`, released by the destructor). Deleted rows are only marked,
// hidden from every read, and removed when a save compacts the table.
class FormulaStore {
public:
    static constexpr int nameWidth = 20;

    // Opens (creating it when missing) the table file for exclusive use.
    // Nothing when another program holds it or the file is not the store (a
    // file that is no SQLite file, or holds anything but the table `last` with
    // the store's fields: `foreign` is then set); `error` tells why. The file
    // is never changed in that case.
    static std::unique_ptr<FormulaStore> open(const QString &file, QString *error = nullptr,
                                              bool *foreign = nullptr);
    ~FormulaStore();
    FormulaStore(const FormulaStore &) = delete;
    FormulaStore &operator=(const FormulaStore &) = delete;

    // Distinct names of the formulas of a line, series and finish, in ascending
    // character-code order.
    QStringList names(const QString &mno, const QString &sno, int sm) const;
    // The stored quantities of one formula, in stored order.
    std::vector<StoredQuantity> quantities(const QString &name, const QString &mno,
                                           const QString &sno, int sm) const;
    // Replaces the formula of that name, line, series and finish by these
    // quantities and compacts the table, all in one transaction: on failure
    // the stored formulas stay as they were.
    bool save(const QString &name, const QString &mno, const QString &sno, int sm,
              const std::vector<StoredQuantity> &rows);
    // Marks the formula's rows deleted.
    bool remove(const QString &name, const QString &mno, const QString &sno, int sm);

    const QString &lastError() const { return error_; }

private:
    // What the file holds: nothing yet, the store, the store as written before
    // deletion by marking, something else, or nothing readable.
    enum class Shape { Empty, Store, Unmarked, Foreign, Unreadable };
    explicit FormulaStore(std::unique_ptr<ExclusiveTable> table);
    Shape shape();
    bool exec(const QString &sql, const QVariantList &params = {});

    std::unique_ptr<ExclusiveTable> table_;
    QString connection_;
    QString error_;
};

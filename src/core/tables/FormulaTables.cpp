/*
 * Keeps the typed quantities of the page tables, the Total list and the working formula in step.
 * Each holds its own copy of a quantity, and rows are matched by code. An edit on a page or in the
 * Total list is written through to temp99, from which rebuildTotal makes the Total list anew.
 * Loading a stored formula overwrites all three.
 */
#include "FormulaTables.h"

#include <cmath>
#include <utility>

std::vector<EntryRow> *FormulaTables::materialSlot(int n) {
    // Slots count from 1 and the array from 0: slot 5 is temp01[4], while 0 and 6 give null.
    return n >= 1 && n <= slotCount ? &temp01[static_cast<size_t>(n - 1)] : nullptr;
}

std::vector<EntryRow> *FormulaTables::paintSlot(int n) {
    return n >= 1 && n <= slotCount ? &temp101[static_cast<size_t>(n - 1)] : nullptr;
}

std::vector<std::vector<EntryRow> *> FormulaTables::pageTables() {
    // The pointers lead to this object's own vectors, so writing through them changes the tables,
    // and they must not outlive it.
    std::vector<std::vector<EntryRow> *> tables{&temp00};
    for (auto &t : temp01)
        tables.push_back(&t);
    for (auto &t : temp101)
        tables.push_back(&t);
    return tables;
}

namespace tables {

int firstEntryWithCode(const std::vector<EntryRow> &rows, const QString &code) {
    return firstWithCode(rows, code);
}

namespace {
void setFormulaQuantity(std::vector<FormulaRow> &temp99, const QString &code, double data) {
    const int i = firstRowWithCode(temp99, code);
    if (i >= 0)
        temp99[static_cast<size_t>(i)].data = data;
}
} // namespace

// temp88 is not touched here, so the Total list shows the new quantity only after rebuildTotal.
void setPageQuantity(std::vector<EntryRow> &table, int row, double data,
                     std::vector<FormulaRow> &temp99) {
    if (row < 0 || row >= static_cast<int>(table.size()))
        return;
    EntryRow &entry = table[static_cast<size_t>(row)];
    entry.data = data;
    setFormulaQuantity(temp99, entry.code, data);
}

void setTotalQuantity(FormulaTables &tables, int row, double data,
                      std::vector<FormulaRow> &temp99) {
    if (row < 0 || row >= static_cast<int>(tables.temp88.size()))
        return;
    EntryRow &entry = tables.temp88[static_cast<size_t>(row)];
    entry.data = data;
    for (std::vector<EntryRow> *table : tables.pageTables()) {
        const int i = firstEntryWithCode(*table, entry.code);
        if (i >= 0)
            (*table)[static_cast<size_t>(i)].data = data;
    }
    setFormulaQuantity(temp99, entry.code, data);
}

void rebuildTotal(FormulaTables &tables, const std::vector<FormulaRow> &temp99) {
    tables.temp88.clear();
    for (const FormulaRow &row : temp99) {
        // Only an exact 0 is left out; a negative quantity is listed too.
        if (row.data != 0)
            tables.temp88.push_back({row.code, row.name, row.data});
    }
}

void clearQuantities(FormulaTables &tables, std::vector<FormulaRow> &temp99) {
    for (std::vector<EntryRow> *table : tables.pageTables()) {
        for (EntryRow &e : *table)
            e.data = 0;
    }
    // temp88 is not among pageTables(), so its copies need their own pass.
    for (EntryRow &e : tables.temp88)
        e.data = 0;
    for (FormulaRow &row : temp99) {
        row.data = 0;
        row.ndata = 0;
        row.output = 0;
        row.output2 = 0;
        row.p2 = 0;
    }
}

void applyStored(FormulaTables &tables, std::vector<FormulaRow> &temp99,
                 const std::vector<StoredQuantity> &stored) {
    for (std::vector<EntryRow> *table : tables.pageTables()) {
        for (EntryRow &e : *table)
            e.data = 0;
    }
    for (FormulaRow &row : temp99)
        row.data = 0;
    // One index per table for the whole formula: a scan per stored code would
    // make a large formula's Load quadratic.
    std::vector<std::pair<std::vector<EntryRow> *, CodeIndex>> pages;
    // The indexes yield row positions, so the loop below may change quantities but must not add,
    // remove or reorder rows.
    for (std::vector<EntryRow> *table : tables.pageTables())
        pages.emplace_back(table, CodeIndex(*table));
    const CodeIndex formulaRows(temp99);
    // A code stored twice keeps its last quantity: 5 and then 7 leaves 7, not 12.
    for (const StoredQuantity &q : stored) {
        for (auto &[table, index] : pages) {
            const int i = index.find(q.code);
            if (i >= 0)
                (*table)[static_cast<size_t>(i)].data = q.data;
        }
        const int i = formulaRows.find(q.code);
        if (i >= 0)
            temp99[static_cast<size_t>(i)].data = q.data;
    }
    // Has to come last, since it reads the temp99 quantities set above.
    rebuildTotal(tables, temp99);
}

bool quantityFits(double value) {
    // Both ends belong to the range: 999999.9999 fits, 1000000 does not.
    return std::isfinite(value) && value >= quantityLowest && value <= quantityHighest;
}

const StoredQuantity *firstUnfit(const std::vector<StoredQuantity> &stored) {
    for (const StoredQuantity &q : stored) {
        if (!quantityFits(q.data))
            return &q;
    }
    return nullptr;
}

// Negative quantities count here but not in anyPositiveQuantity: a formula whose only quantity is
// -5 gives true here and false there.
bool anyQuantity(const std::vector<FormulaRow> &temp99) {
    for (const FormulaRow &row : temp99) {
        if (row.data != 0)
            return true;
    }
    return false;
}

bool anyPositiveQuantity(const std::vector<FormulaRow> &temp99) {
    for (const FormulaRow &row : temp99) {
        if (row.data > 0)
            return true;
    }
    return false;
}

} // namespace tables

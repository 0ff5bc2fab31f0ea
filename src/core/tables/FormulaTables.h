#pragma once

#include "Categories.h"
#include "WorkingFormula.h"
#include "data/FormulaStore.h"

#include <QString>

#include <array>
#include <vector>

// The entry tables of the input screen's grids and the two category lists,
// loaded with the working formula when the input screen opens. The entry
// tables outlive the screen; the category lists are emptied at its Exit.
struct FormulaTables {
    static constexpr int slotCount = 5;

    std::vector<MaterialCategory> tempCategory;          // `temp_category`
    std::vector<PaintCategory> temp1Category;            // `temp1_category`
    std::vector<EntryRow> temp00;                        // resins, then the special solvent
    std::array<std::vector<EntryRow>, slotCount> temp01; // material slotCount 1..5 (temp01..temp05)
    std::array<std::vector<EntryRow>, slotCount> temp101; // paint slotCount 1..5 (temp101..temp105)
    std::vector<EntryRow> temp88;                         // the Total list

    // The entry table of material / paint slot n (1..5); null for other slotCount.
    std::vector<EntryRow> *materialSlot(int n);
    std::vector<EntryRow> *paintSlot(int n);

    // temp00, temp01..temp05, temp101..temp105 (not temp88), in that order.
    std::vector<std::vector<EntryRow> *> pageTables();
};

namespace tables {

// The first entry row with this code, or -1 (same key rule as temp99).
int firstEntryWithCode(const std::vector<EntryRow> &rows, const QString &code);

// A quantity typed on the Resin, Material or Paint page: into that row of its
// table and into the first temp99 row with the row's code.
void setPageQuantity(std::vector<EntryRow> &table, int row, double data,
                     std::vector<FormulaRow> &temp99);

// A quantity typed on the Total page: into the temp88 row, into the first row
// with that code of every page table that holds it, and into the first temp99
// row with that code. temp88 itself is not rebuilt.
void setTotalQuantity(FormulaTables &tables, int row, double data, std::vector<FormulaRow> &temp99);

// Rebuilds temp88 from the temp99 rows whose quantity is not 0, in temp99 order.
void rebuildTotal(FormulaTables &tables, const std::vector<FormulaRow> &temp99);

// Clear: every typed quantity to 0, and the adjusted and line-21 results of
// temp99 with them, so nothing of the last run is shown as this formula's. The
// mark stays; the Total list keeps its rows.
void clearQuantities(FormulaTables &tables, std::vector<FormulaRow> &temp99);

// Puts the stored quantities of a formula into the tables: first every
// quantity to 0, then each stored code into the first row with that code of
// every page table and of temp99 (a code no longer held is dropped), then the
// Total list rebuilt.
void applyStored(FormulaTables &tables, std::vector<FormulaRow> &temp99,
                 const std::vector<StoredQuantity> &stored);

// The range of a typed quantity (11 places with 4 decimals, sign included).
constexpr double quantityLowest = -99999.9999;
constexpr double quantityHighest = 999999.9999;
bool quantityFits(double value);
// The first stored quantity that is not a finite number within that range;
// nothing when all fit. A formula holding one is not loaded.
const StoredQuantity *firstUnfit(const std::vector<StoredQuantity> &stored);

// Whether any temp99 row has a quantity other than 0 / greater than 0.
bool anyQuantity(const std::vector<FormulaRow> &temp99);
bool anyPositiveQuantity(const std::vector<FormulaRow> &temp99);

} // namespace tables

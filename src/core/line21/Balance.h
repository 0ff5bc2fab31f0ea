#pragma once

#include "formula/EquivalentCheck.h"
#include "line21/Enq21.h"
#include "tables/ReportRows.h"
#include "tables/WorkingFormula.h"

#include <QString>

#include <vector>

// What the equivalent balance screen of line 21 shows: the inputted and the
// adjusted formula with their OH values, the curing agent for the adjusted
// total at the mixing ratio, the NCO/OH check's equation and whether the
// formula is in equivalent balance.
namespace line21 {

struct BalanceRow {
    QString code;
    QString name;
    double value = 0; // OH value (formula grids) or NCO content (curing agent)
    double quantity = 0;
};

struct Balance {
    std::vector<BalanceRow> v1; // inputted formula
    std::vector<BalanceRow> v2; // adjusted formula
    BalanceRow v3;              // the curing agent
    double tqty1 = 0;
    double tqty2 = 0;
    line21::enq21::Result check;
    bool balanced = false;
    QString puHPer; // the minimum integer ratio line
    QString p1;     // the ratio line
    QString verdict;
    bool marked = false; // the adjusted formula carries the limit mark
    QString note;
};

// Texts in the installed language. `product` is the name to show (never
// blank); `puhdin` the mixing ratio as it stands.
Balance balance(const std::vector<FormulaRow> &temp99, const std::vector<PrintRow> &print,
                double puhdin, const formula::equivalent::CuringAgent &agent,
                const QString &product);

} // namespace line21

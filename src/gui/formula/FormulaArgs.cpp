/*
 * Converts both argument structs to and from positional lists; a missing position reads as an
 * empty string or 0, and toList() must keep the order fromList() reads.
 */
#include "FormulaArgs.h"

FormulaArgs FormulaArgs::fromList(const QVariantList &list) {
    return {.mno = list.value(0).toString(),
            .sno = list.value(1).toString(),
            .sm = list.value(2).toInt()};
}

QVariantList FormulaArgs::toList() const {
    return {mno, sno, sm};
}

ReportArgs ReportArgs::fromList(const QVariantList &list) {
    return {.mno = list.value(0).toString(),
            .batch = list.value(1).toInt(),
            .product = list.value(2).toString()};
}

QVariantList ReportArgs::toList() const {
    return {mno, batch, product};
}

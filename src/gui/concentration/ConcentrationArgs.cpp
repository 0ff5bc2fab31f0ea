/*
 * Converts the two argument structs to and from positional lists; each toList must write the order
 * its fromList reads.
 */
#include "ConcentrationArgs.h"

ConcentrationArgs ConcentrationArgs::fromList(const QVariantList &list) {
    // value() past the end yields an invalid QVariant, so a missing finish becomes 0, which
    // ConcentrationScreen opens as Metallic.
    return {.mno = list.value(0).toString(),
            .sno = list.value(1).toString(),
            .sname = list.value(2).toString(),
            .sm = list.value(3).toInt(),
            .product = list.value(4).toString()};
}

QVariantList ConcentrationArgs::toList() const {
    return {mno, sno, sname, sm, product};
}

EquivalentArgs EquivalentArgs::fromList(const QVariantList &list) {
    return {
        .variants = {list.value(0).toString(), list.value(1).toString(), list.value(2).toString()},
        .product = list.value(3).toString(),
        .concentrations = {list.value(4).toDouble(), list.value(5).toDouble(),
                           list.value(6).toDouble()},
        .panel = list.value(7).toInt()};
}

QVariantList EquivalentArgs::toList() const {
    // Both arrays are flattened around product: concentrations[1] lands at index 5, panel at 7.
    return {variants[0],       variants[1],       variants[2],       product,
            concentrations[0], concentrations[1], concentrations[2], panel};
}

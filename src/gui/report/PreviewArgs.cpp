/*
 * Converts the arguments by position; an empty list gives an empty layout name.
 */
#include "PreviewArgs.h"

PreviewArgs PreviewArgs::fromList(const QVariantList &list) {
    return {.layout = list.value(0).toString()};
}

QVariantList PreviewArgs::toList() const {
    return {layout};
}

/*
 * Packs a maintenance dialog's opening values into the registry's list and unpacks them again,
 * with position alone giving each value its meaning.
 */
#include "MaintenanceArgs.h"

std::optional<MaintenanceArgs> MaintenanceArgs::fromList(const QVariantList &list) {
    const std::optional<catalogue::maintenance::Mode> mode =
        catalogue::maintenance::modeOf(list.value(0).toInt());
    // An empty list or a first value that is no number reads as 0, which is not a mode, so nothing
    // is opened.
    if (!mode)
        return std::nullopt;
    return MaintenanceArgs{
        .mode = *mode, .category = list.value(1).toString(), .code = list.value(2).toString()};
}

QVariantList MaintenanceArgs::toList() const {
    QVariantList args{catalogue::maintenance::numberOf(mode), category};
    // ADD has no row, so the code is left out; `fromList` reads the absent third value back as an
    // empty text.
    if (mode != catalogue::maintenance::Mode::Add)
        args << code;
    return args;
}

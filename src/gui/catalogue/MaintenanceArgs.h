#pragma once

#include "catalogue/Edits.h"

#include <QString>
#include <QVariantList>

#include <optional>

// What a maintenance dialog opens with: the mode, the list's category and,
// for a change or a deletion, the code of the list's row. The screen registry
// carries them as (mode number, category[, code]).
struct MaintenanceArgs {
    catalogue::maintenance::Mode mode = catalogue::maintenance::Mode::Add;
    QString category;
    QString code;

    // The registry's values; nothing for a mode number other than 1, 2 or 3.
    static std::optional<MaintenanceArgs> fromList(const QVariantList &list);
    QVariantList toList() const;
    bool operator==(const MaintenanceArgs &) const = default;
};

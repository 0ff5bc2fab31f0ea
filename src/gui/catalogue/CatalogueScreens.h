#pragma once

#include "catalogue/Edits.h"

#include <QString>
#include <QVariantList>

#include <optional>

class ScreenRegistry;
class Session;

// What a maintenance dialog opens with: the mode, the list's category and,
// for a change or a deletion, the code of the list's row. The screen registry
// carries them as (mode number, category[, code]).
struct MaintenanceArgs {
    maintenance::Mode mode = maintenance::Mode::Add;
    QString category;
    QString code;

    // The registry's values; nothing for a mode number other than 1, 2 or 3.
    static std::optional<MaintenanceArgs> of(const QVariantList &args);
    QVariantList toList() const;
};

// Registers the catalogue's screens: the material and paint lists, their
// maintenance dialogs and the price setup forms.
void registerCatalogueScreens(ScreenRegistry &screens, Session &session);

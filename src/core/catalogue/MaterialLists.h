#pragma once

#include "CatalogueRows.h"
#include "ListColumn.h"

#include <QStringList>

#include <optional>
#include <vector>

// The members of the material list family (`prod01a`, `prod01b`, `prod0105`):
// one screen design that differs by member in its last value column and in the
// maintenance dialogs its controls open.
struct MaterialListConfig {
    QString screen;
    // Value columns left to right; the grid adds the UPDATE and DELETE columns.
    std::vector<ListColumn<MaterialRow>> columns;
    QString addDialog;
    QString updateDialog;
    QString deleteDialog;
    QString priceScreen;
};

namespace catalogue {

// Translation context of the material lists' texts.
inline constexpr char materialContext[] = "MaterialList";

const QStringList &materialListScreens();
// The member `screen` as it shows for the line `mno`; nothing for an unknown name.
std::optional<MaterialListConfig> materialList(const QString &screen, const QString &mno);

} // namespace catalogue

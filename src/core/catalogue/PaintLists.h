#pragma once

#include "CatalogueRows.h"
#include "ListColumn.h"

#include <QStringList>

#include <optional>
#include <vector>

// The members of the paint list family (`prod101a`, `prod101b`, `prod101c`,
// `prod10105`): one screen design that differs by member in its value columns
// after the eighth and in the price form it opens.
struct PaintListConfig {
    QString screen;
    // Value columns left to right; the grid adds the UPDATE and DELETE columns.
    std::vector<ListColumn<PaintRow>> columns;
    QString editDialog; // of ADD, UPDATE and DELETE
    QString priceScreen;
};

namespace catalogue {

// Translation context of the paint lists' texts.
inline constexpr char paintContext[] = "PaintList";

const QStringList &paintListScreens();
// The member `screen` as it shows for the line `mno`; nothing for an unknown name.
std::optional<PaintListConfig> paintList(const QString &screen, const QString &mno);

} // namespace catalogue

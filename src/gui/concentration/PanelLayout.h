#pragma once

#include "concentration/Additive.h"
#include "concentration/LineConfig.h"

#include <QString>
#include <QStringList>

#include <vector>

// The names and pictures of a concentration screen's containers and panels.
// The concentration screens of every line share one design and differ only in
// these names, so a screen is built from such a table.
struct PanelLayout {
    concentration::Additive additive;
    QString panel;       // object name of the panel inside its container
    QString button;      // its Report button, in the container
    QString titleStem;   // picture beside the panel
    QString rowStem;     // label of the concentration row
    QStringList columns; // labels of the adjusted, limit and desired columns
    QString resinStem;   // label of the main-resin row
    QString equivalent;  // its Equivalent button, in the container; none when empty
    int code = 0;        // panel code handed to the equivalent check (11 ... 26)
};

struct ContainerLayout {
    QString name; // C1 Solid, C2 Metallic
    bool solid = true;
    std::vector<PanelLayout> panels;
};

struct ScreenLayout {
    std::vector<ContainerLayout> containers;
    bool exitTranslated = false; // Exit reads "离开" in Chinese
    // The desired boxes of the other finish's container (which nothing
    // computed) take typing and are checked against their limit of 0;
    // otherwise they are disabled.
    bool otherFinishTyped = false;
};

namespace concentration {

// The layout of the screens of lines 04 to 08 and 10. `metallicPanelPrefix`
// names the Metallic panels ("c" gives c1 ... c6).
ScreenLayout standardLayout(const QString &metallicPanelPrefix = QStringLiteral("c"));
// The layout of a line's screen.
ScreenLayout layoutOf(const LineConfig &line);
// The layout of line 21's screen `density21`: Report buttons c11 ... c26 and
// Equivalent buttons e11 ... e26 beside the panels, second-resin rows.
ScreenLayout line21Layout();

} // namespace concentration

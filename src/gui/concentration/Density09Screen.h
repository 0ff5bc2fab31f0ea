#pragma once

#include "frame/Screen.h"

#include <QVariantList>

// `density09`: line 09's concentration screen. Line 09's concentration
// correction is not part of this program; the screen is opened with the same
// values as the other concentration screens (the registry's list of
// `ConcentrationArgs`), shows what it was given, says so plainly and returns
// nothing.
class Density09Screen : public Screen {
    Q_OBJECT
public:
    explicit Density09Screen(const QVariantList &args, QWidget *parent = nullptr);
};

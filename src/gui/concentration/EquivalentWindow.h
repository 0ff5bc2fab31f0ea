#pragma once

#include "frame/Screen.h"

#include <QVariantList>

class QButtonGroup;
class QPushButton;
class Session;

// `density_enq21`: the equivalent-check window of line 21's concentration
// screen. The user picks the original, maximum-limit or desired variant of
// the formula, whose rows and mixing ratio the screen has just left in
// `Print` and ppp1 to ppp3, and the window runs the NCO/OH equivalent check
// on it and previews the check report.
//
// Opened with the registry's list of `EquivalentArgs` (the three variant
// names, the product name, the original, limit and desired concentrations and
// the panel code); the product name and panel code are not used. Each check
// leaves its variant's ratio in the session's `puhdin`, on purpose: the later
// line-21 screens compare with it.
class EquivalentWindow : public Screen {
    Q_OBJECT
public:
    EquivalentWindow(Session &session, const QVariantList &args, QWidget *parent = nullptr);

    // The Equivalent button's action.
    void check();

private:
    Session &session_;
    QButtonGroup *choice_ = nullptr;
    QPushButton *printer_ = nullptr;
};

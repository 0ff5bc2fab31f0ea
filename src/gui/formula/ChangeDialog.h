#pragma once

#include "formula/SeriesChange.h"
#include "frame/Screen.h"

#include <optional>

class QButtonGroup;
class QComboBox;

// `change`: shows a line's name, a series and a finish from the local tables of
// the data folder, and takes another series and a new finish. Change is the
// only way out; the result is the new finish (1 Solid, 2 Metallic).
//
// The saved formulas `last` are held for exclusive use while the dialog is
// open. When another program holds them the dialog does not open: it says so
// and gives 0 (no new finish), the series found on opening staying current.
class ChangeDialog : public Screen {
    Q_OBJECT
public:
    ChangeDialog(const QString &folder, const QString &mno, const QString &sno, int sm,
                 QWidget *parent = nullptr);

    // Shows the dialog modally and returns the new finish; 0 without showing
    // it when `last` could not be taken.
    int run();
    int newFinish() const;
    // The current series record of the dialog's tables; nothing when it is
    // past the last record.
    std::optional<SeriesChange::Series> chosenSeries() const { return tables_.currentSeries(); }

private:
    SeriesChange tables_;
    QComboBox *list_;
    QButtonGroup *newsm_;
};

#pragma once

#include "formula/SeriesChange.h"
#include "frame/Screen.h"

#include <optional>

class QButtonGroup;
class QComboBox;

// `change`: shows a line's name, a series and a finish from the local tables of
// the data folder, and takes another series and a new finish. Change is the
// only way out; the result is the new finish (1 Solid, 2 Metallic).
class ChangeDialog : public Screen {
    Q_OBJECT
public:
    ChangeDialog(const QString &folder, const QString &mno, const QString &sno, int sm,
                 QWidget *parent = nullptr);

    // `run()` returns the new finish.
    int newFinish() const;
    // The current series record of the dialog's tables; nothing when it is
    // past the last record.
    std::optional<SeriesChange::Series> chosenSeries() const { return tables_.currentSeries(); }

private:
    SeriesChange tables_;
    QComboBox *list_;
    QButtonGroup *newsm_;
};

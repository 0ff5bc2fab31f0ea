#pragma once

#include "MaintenanceDialog.h"
#include "catalogue/CatalogueRows.h"

// The paint maintenance dialog `prod101c_edit` of every paint list: add
// (mode 1), change (2) or delete (3) one paint of the category `category`;
// modes 2 and 3 address the row of that category with the code `code`.
// A paint's PAHD must be above 0 and at most `pahdMax`, which the dialog fixes
// when it opens from the series table (see `maintenance::pahdBound`).
class PaintDialog : public MaintenanceDialog {
    Q_OBJECT
public:
    PaintDialog(Session &session, int mode, const QString &category,
                const QString &code = QString(), QWidget *parent = nullptr);

    double pahdMax() const { return pahdMax_; }

private:
    void save() override;
    PaintRow typed() const;
    bool pahdAccepted();

    double pahdMax_ = 0;
    PaintRow old_;
    QLineEdit *category_ = nullptr;
    QLineEdit *code_ = nullptr;
    QLineEdit *name1_ = nullptr;
    QDoubleSpinBox *csp_ = nullptr;
    QDoubleSpinBox *sisp_ = nullptr;
    QDoubleSpinBox *prsp_ = nullptr;
    QDoubleSpinBox *masp_ = nullptr;
    QDoubleSpinBox *fsp_ = nullptr;
    QDoubleSpinBox *paResc_ = nullptr;
    QDoubleSpinBox *paOhvalue_ = nullptr;
    QDoubleSpinBox *pahd_ = nullptr;
};

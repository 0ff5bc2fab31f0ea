#pragma once

#include "MaintenanceDialog.h"
#include "catalogue/CatalogueRows.h"

class QCheckBox;

// The material maintenance dialogs `prod01_edit` and `prod01_edit_eew` (the
// same dialog with the "INF" box `max` beside the OH/EEW box): add (mode 1),
// change (2) or delete (3) one raw material of the category `category`; modes
// 2 and 3 address the row of that category with the code `code`.
class MaterialDialog : public MaintenanceDialog {
    Q_OBJECT
public:
    MaterialDialog(Session &session, const QString &screen, int mode, const QString &category,
                   const QString &code = QString(), QWidget *parent = nullptr);

private:
    void save() override;
    MaterialRow typed() const;

    maintenance::ValueColumn column_;
    MaterialRow old_; // the row as read when the dialog opened (modes 2 and 3)
    QLineEdit *category_ = nullptr;
    QLineEdit *code_ = nullptr;
    QLineEdit *name1_ = nullptr;
    QDoubleSpinBox *c_ = nullptr;
    QDoubleSpinBox *alsp_ = nullptr;
    QDoubleSpinBox *prsp_ = nullptr;
    QDoubleSpinBox *ma_ = nullptr;
    QDoubleSpinBox *f_ = nullptr;
    QDoubleSpinBox *re_ = nullptr;
    QDoubleSpinBox *resc_ = nullptr;
    QDoubleSpinBox *ohvalue_ = nullptr; // none for line 05
    QCheckBox *max_ = nullptr;          // `prod01_edit_eew` only
};

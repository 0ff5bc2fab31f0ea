#pragma once

#include "MaintenanceDialog.h"
#include "catalogue/CatalogueRows.h"

class QCheckBox;

// The material maintenance dialogs `prod01_edit` and `prod01_edit_eew` (the
// same dialog with the "INF" box `max` beside the OH/EEW box): add, change or
// delete one raw material of the category `category`; a change or deletion
// addresses the row of that category with the code `code`.
class MaterialDialog : public MaintenanceDialog {
    Q_OBJECT
public:
    MaterialDialog(Session &session, const QString &screen, catalogue::maintenance::Mode mode,
                   const QString &category, const QString &code = QString(),
                   QWidget *parent = nullptr);

private:
    void save() override;
    MaterialRow typed() const;

    catalogue::maintenance::ValueColumn column_;
    MaterialRow old_; // the row as read when the dialog opened (change, deletion)
    FieldBoxes<MaterialRow> fields_;
    QCheckBox *max_ = nullptr; // `prod01_edit_eew` only
};

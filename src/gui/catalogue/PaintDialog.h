#pragma once

#include "MaintenanceDialog.h"
#include "catalogue/CatalogueRows.h"

// The paint maintenance dialog `prod101c_edit` of every paint list: add,
// change or delete one paint of the category `category`; a change or
// deletion addresses the row of that category with the code `code`.
// A paint's PAHD must be above 0 and at most `pahdMax`, which the dialog fixes
// when it opens from the series table (see `catalogue::maintenance::pahdBound`).
class PaintDialog : public MaintenanceDialog {
    Q_OBJECT
public:
    PaintDialog(Session &session, catalogue::maintenance::Mode mode, const QString &category,
                const QString &code = QString(), QWidget *parent = nullptr);

    double pahdMax() const { return pahdMax_; }

private:
    void save() override;
    PaintRow typed() const;
    bool pahdAccepted();

    double pahdMax_ = 0;
    PaintRow old_;
    FieldBoxes<PaintRow> fields_;
};

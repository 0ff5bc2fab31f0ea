/*
 * Builds the form for one raw material from the field table and writes the result to the server.
 * The constructor creates the boxes first, then fills them from the caller's category and, outside
 * Add, from the row it reads back. On saving, typed() lays the boxes over a copy of that row, and
 * a change passes both the old and the new row to the write, so old_ must stay as it was read.
 */
#include "MaterialDialog.h"

#include "catalogue/Edits.h"
#include "frame/MessageDialogs.h"
#include "frame/NumberBox.h"
#include "session/Session.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

using catalogue::maintenance::ValueColumn;

MaterialDialog::MaterialDialog(Session &session, const QString &screen,
                               catalogue::maintenance::Mode mode, const QString &category,
                               const QString &code, QWidget *parent)
    : MaintenanceDialog(session, mode, parent),
      column_(catalogue::maintenance::materialValueColumn(session.line())) {
    setObjectName(screen);
    setWindowTitle(tr("Field of raw materials"));

    // The OH/EEW box stands for the line's value column; line 05 has none.
    fields_ = addBoxes(catalogue::materialFields(), column_, catalogue::materialDialogContext);
    NumberBox *valueBox = column_ == ValueColumn::Eew       ? boxOf(fields_, &MaterialRow::eew)
                          : column_ == ValueColumn::OhValue ? boxOf(fields_, &MaterialRow::ohvalue)
                                                            : nullptr;
    // A line without a value column leaves valueBox null, and then there is no INF box, whatever
    // the screen's name.
    if (valueBox && screen == QLatin1String("prod01_edit_eew")) {
        // "INF" beside the box: ticked, the value is 0 (infinite) and the box hides.
        max_ = new QCheckBox(QStringLiteral("INF"), this);
        max_->setObjectName(QStringLiteral("max"));
        int row = -1;
        QFormLayout::ItemRole role = QFormLayout::FieldRole;
        // The position has to be read before removeWidget, since a widget that has left the layout
        // no longer has a row. The caption stays in that row, and the pair of widgets takes over
        // the field cell.
        form_->getWidgetPosition(valueBox, &row, &role);
        form_->removeWidget(valueBox);
        auto *beside = new QHBoxLayout;
        beside->addWidget(valueBox);
        beside->addWidget(max_);
        form_->setLayout(row, QFormLayout::FieldRole, beside);
        // The tick itself is not read on saving. typed() reads the hidden box, which is why
        // ticking has to set it to 0. Unticking brings the box back at 0, not at its earlier
        // value.
        connect(max_, &QCheckBox::toggled, this, [valueBox](bool on) {
            if (on)
                valueBox->setValue(0);
            valueBox->setVisible(!on);
        });
    }
    addButtons();

    // The category is written as the list gave it.
    showStored(boxOf(fields_, &MaterialRow::category), category);
    if (mode != catalogue::maintenance::Mode::Add) {
        // The key is set before the lookup, so old_ still names the category and code when no row
        // is found. The boxes other than the category then stay empty.
        old_.category = category;
        old_.code = code;
        if (const auto row = catalogue::maintenance::findMaterial(session.server, category, code)) {
            old_ = *row;
            showRow(fields_, *row);
        }
    }
    if (mode == catalogue::maintenance::Mode::Delete)
        disableBoxes();
}

MaterialRow MaterialDialog::typed() const {
    // A change keeps what the dialog does not edit (price, the other value column).
    MaterialRow row = mode() == catalogue::maintenance::Mode::Add ? MaterialRow{} : old_;
    takeBoxes(fields_, row);
    return row;
}

void MaterialDialog::save() {
    ServerLink &server = session_.server;
    const QString line1 = QStringLiteral("The raw numbers are duplicated");
    const QString line2 = QStringLiteral("can not be archived");
    if (mode() == catalogue::maintenance::Mode::Delete) {
        const bool chinese = session_.chinese();
        const int ok = messages::twoLineOk(
            chinese ? QStringLiteral("您确定要删除此笔原料吗？")
                    : QStringLiteral("You are going to delete this raw material."),
            chinese ? QString() : QStringLiteral("Are you sure?"), QStringLiteral("Note"), this);
        if (ok != 1)
            return;
        // The deletion works from old_, so nothing in the boxes affects which row is addressed.
        const catalogue::maintenance::Result result =
            catalogue::maintenance::deleteMaterial(server, old_);
        if (result.outcome != catalogue::maintenance::Outcome::Done) {
            showRefusal(result, line1, line2);
            return;
        }
        succeed(QVariant::fromValue(MaterialEdit{catalogue::maintenance::Mode::Delete, old_}));
        return;
    }
    // The row is collected once, so the edit handed over after success holds the same values that
    // were sent.
    const MaterialRow row = typed();
    const catalogue::maintenance::Result result =
        mode() == catalogue::maintenance::Mode::Add
            ? catalogue::maintenance::addMaterial(server, row, column_)
            : catalogue::maintenance::changeMaterial(server, old_, row, column_);
    if (result.outcome != catalogue::maintenance::Outcome::Done) {
        showRefusal(result, line1, line2);
        return;
    }
    succeed(QVariant::fromValue(MaterialEdit{mode(), row}));
}

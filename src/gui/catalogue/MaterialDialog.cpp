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

using maintenance::ValueColumn;

MaterialDialog::MaterialDialog(Session &session, const QString &screen, int mode,
                               const QString &category, const QString &code, QWidget *parent)
    : MaintenanceDialog(session, mode, parent),
      column_(maintenance::materialValueColumn(session.line())) {
    setObjectName(screen);
    setWindowTitle(tr("Field of raw materials"));

    // The list's category as it stands, never cut: a material category may be
    // longer than a code.
    category_ = addText(QStringLiteral("category"), tr("Category"), 255);
    category_->setEnabled(false);
    code_ = addCode(QStringLiteral("code"), tr("Material No."));
    name1_ = addText(QStringLiteral("name1"), tr("Description"), 40);
    c_ = addNumber(QStringLiteral("c"), tr("C Value"), 999.9999);
    alsp_ = addNumber(QStringLiteral("alsp"), tr("ALSP Value"), 999.9999);
    prsp_ = addNumber(QStringLiteral("prsp"), tr("PRSP Value"), 999.9999);
    ma_ = addNumber(QStringLiteral("ma"), tr("MA Value"), 999.9999);
    f_ = addNumber(QStringLiteral("f"), tr("F Value"), 999.9999);
    re_ = addNumber(QStringLiteral("re"), tr("RE"), 999.9999);
    resc_ = addNumber(QStringLiteral("resc"), tr("RESC"), 999.9999);
    if (column_ != ValueColumn::None) {
        ohvalue_ = addNumber(QStringLiteral("ohvalue"),
                             column_ == ValueColumn::Eew ? tr("EEW") : tr("OHvalue"), 999999.9999);
        if (screen == QLatin1String("prod01_edit_eew")) {
            // "INF" beside the box: ticked, the value is 0 (infinite) and the box hides.
            max_ = new QCheckBox(QStringLiteral("INF"), this);
            max_->setObjectName(QStringLiteral("max"));
            const int row = form_->rowCount() - 1;
            form_->removeWidget(ohvalue_);
            auto *beside = new QHBoxLayout;
            beside->addWidget(ohvalue_);
            beside->addWidget(max_);
            form_->setLayout(row, QFormLayout::FieldRole, beside);
            connect(max_, &QCheckBox::toggled, this, [this](bool on) {
                if (on)
                    ohvalue_->setValue(0);
                ohvalue_->setVisible(!on);
            });
        }
    }
    addButtons();

    category_->setText(category);
    if (mode == 2 || mode == 3) {
        old_.category = category;
        old_.code = code;
        if (const auto row = maintenance::findMaterial(session.server, category, code)) {
            old_ = *row;
            showStored(code_, maintenance::storedCode(row->code));
            showStored(name1_, row->name);
            showStored(c_, row->c);
            showStored(alsp_, row->alsp);
            showStored(prsp_, row->prsp);
            showStored(ma_, row->ma);
            showStored(f_, row->F);
            showStored(re_, row->re);
            showStored(resc_, row->resc);
            if (ohvalue_)
                showStored(ohvalue_, column_ == ValueColumn::Eew ? row->eew : row->ohvalue);
        }
    }
    if (mode == 3)
        disableBoxes();
}

MaterialRow MaterialDialog::typed() const {
    // A change keeps what the dialog does not edit (price, the other value column).
    MaterialRow row = mode() == 1 ? MaterialRow{} : old_;
    row.category = category_->text();
    row.code = maintenance::storedCode(textOf(code_));
    row.name = textOf(name1_);
    row.c = valueOf(c_);
    row.alsp = valueOf(alsp_);
    row.prsp = valueOf(prsp_);
    row.ma = valueOf(ma_);
    row.F = valueOf(f_);
    row.re = valueOf(re_);
    row.resc = valueOf(resc_);
    if (column_ == ValueColumn::OhValue)
        row.ohvalue = valueOf(ohvalue_);
    else if (column_ == ValueColumn::Eew)
        row.eew = valueOf(ohvalue_);
    if (mode() == 1)
        row.price = 0;
    return row;
}

void MaterialDialog::save() {
    ServerLink &server = session_.server;
    const QString line1 = QStringLiteral("The raw numbers are duplicated");
    const QString line2 = QStringLiteral("can not be archived");
    if (mode() == 3) {
        const bool chinese = session_.chinese();
        const int ok = messages::twoLineOk(
            chinese ? QStringLiteral("您确定要删除此笔原料吗？")
                    : QStringLiteral("You are going to delete this raw material."),
            chinese ? QString() : QStringLiteral("Are you sure?"), QStringLiteral("Note"), this);
        if (ok != 1)
            return;
        const maintenance::Result result = maintenance::deleteMaterial(server, old_);
        if (result.outcome != maintenance::Outcome::Done) {
            showRefusal(result, line1, line2);
            return;
        }
        succeed(QVariant::fromValue(MaterialEdit{3, old_}));
        return;
    }
    const MaterialRow row = typed();
    const maintenance::Result result =
        mode() == 1 ? maintenance::addMaterial(server, row, column_)
                    : maintenance::changeMaterial(server, old_, row, column_);
    if (result.outcome != maintenance::Outcome::Done) {
        showRefusal(result, line1, line2);
        return;
    }
    succeed(QVariant::fromValue(MaterialEdit{mode(), row}));
}

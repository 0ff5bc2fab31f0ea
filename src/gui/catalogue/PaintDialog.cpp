#include "PaintDialog.h"

#include "base/Numeric.h"
#include "catalogue/Edits.h"
#include "frame/MessageDialogs.h"
#include "frame/NumberBox.h"
#include "session/Session.h"

#include <QLabel>
#include <QLineEdit>

PaintDialog::PaintDialog(Session &session, int mode, const QString &category, const QString &code,
                         QWidget *parent)
    : MaintenanceDialog(session, mode, parent),
      pahdMax_(maintenance::pahdBound(session.tempSecondary)) {
    setObjectName(QStringLiteral("prod101c_edit"));
    setWindowTitle(emptyTitle());

    category_ = addCode(QStringLiteral("category"), QString());
    category_->setVisible(false);
    labelFor(category_)->setVisible(false);
    code_ = addCode(QStringLiteral("code"), tr("Material No."));
    name1_ = addText(QStringLiteral("name1"), tr("Description"), 40);
    csp_ = addNumber(QStringLiteral("csp"), tr("CSP  Value"), 999.9999);
    sisp_ = addNumber(QStringLiteral("sisp"), tr("ALSP Value"), 999.9999);
    prsp_ = addNumber(QStringLiteral("prsp"), tr("PRSP Value"), 999.9999);
    masp_ = addNumber(QStringLiteral("masp"), tr("MASP Value"), 999.9999);
    fsp_ = addNumber(QStringLiteral("fsp"), tr("FSP Value"), 999.9999);
    paResc_ = addNumber(QStringLiteral("pa_resc"), tr("RESC"), 999.9999);
    paOhvalue_ = addNumber(QStringLiteral("pa_ohvalue"), tr("OHvalue"), 999999.9999);
    pahd_ = addNumber(QStringLiteral("pahd"), tr("PAHD"), maintenance::pahdFieldMax);
    addButtons();

    category_->setText(category);
    if (mode == 2 || mode == 3) {
        old_.category = category;
        old_.code = code;
        if (const auto row = maintenance::findPaint(session.server, category, code)) {
            old_ = *row;
            code_->setText(maintenance::storedCode(row->code));
            name1_->setText(row->name);
            csp_->setValue(row->csp);
            sisp_->setValue(row->sisp);
            prsp_->setValue(row->prsp);
            masp_->setValue(row->masp);
            fsp_->setValue(row->fsp);
            paResc_->setValue(row->paResc);
            paOhvalue_->setValue(row->paOhvalue);
            pahd_->setValue(row->pahd);
        }
    }
    if (mode == 3)
        disableBoxes();
}

PaintRow PaintDialog::typed() const {
    // A change keeps what the dialog does not edit (price, EEW).
    PaintRow row = mode() == 1 ? PaintRow{} : old_;
    row.category = category_->text();
    row.code = maintenance::storedCode(code_->text());
    row.name = name1_->text();
    row.csp = csp_->value();
    row.sisp = sisp_->value();
    row.prsp = prsp_->value();
    row.masp = masp_->value();
    row.fsp = fsp_->value();
    row.paResc = paResc_->value();
    row.paOhvalue = paOhvalue_->value();
    row.pahd = pahd_->value();
    return row;
}

bool PaintDialog::pahdAccepted() {
    const QString note = QStringLiteral("Note");
    switch (maintenance::checkPahd(pahd_->value(), pahdMax_)) {
    case maintenance::PahdCheck::NotPositive:
        messages::twoLineExit(tr(" PAHD value should be greater than 0"), QString(), note, this);
        return false;
    case maintenance::PahdCheck::AboveBound:
        messages::twoLineExit(tr("PAHD value of %1 should be less than %2")
                                  .arg(name1_->text().trimmed(), num::deletezero(pahdMax_)),
                              QString(), note, this);
        return false;
    case maintenance::PahdCheck::Ok:
        break;
    }
    return true;
}

void PaintDialog::save() {
    ServerLink &server = session_.server;
    const QString duplicate = QStringLiteral("This Material No. is already existed!");
    if (mode() == 3) {
        // A deletion does not look at the PAHD: a paint whose stored PAHD is
        // out of bounds can still be removed.
        const int ok = messages::twoLineOk(session_.chinese()
                                               ? QStringLiteral("您确定要删除此笔成漆吗？")
                                               : QStringLiteral("Is it okay to delete this data?"),
                                           QString(), QStringLiteral("Note"), this);
        if (ok != 1)
            return;
        const maintenance::Result result = maintenance::deletePaint(server, old_);
        if (result.outcome != maintenance::Outcome::Done) {
            showRefusal(result, duplicate, QString());
            return;
        }
        succeed(QVariant::fromValue(PaintEdit{3, old_}));
        return;
    }
    if (!pahdAccepted())
        return;
    const PaintRow row = typed();
    const maintenance::Result result = mode() == 1 ? maintenance::addPaint(server, row)
                                                   : maintenance::changePaint(server, old_, row);
    if (result.outcome != maintenance::Outcome::Done) {
        showRefusal(result, duplicate, QString());
        return;
    }
    succeed(QVariant::fromValue(PaintEdit{mode(), row}));
}

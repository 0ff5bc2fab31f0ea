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
            showStored(code_, maintenance::storedCode(row->code));
            showStored(name1_, row->name);
            showStored(csp_, row->csp);
            showStored(sisp_, row->sisp);
            showStored(prsp_, row->prsp);
            showStored(masp_, row->masp);
            showStored(fsp_, row->fsp);
            showStored(paResc_, row->paResc);
            showStored(paOhvalue_, row->paOhvalue);
            showStored(pahd_, row->pahd);
        }
    }
    if (mode == 3)
        disableBoxes();
}

PaintRow PaintDialog::typed() const {
    // A change keeps what the dialog does not edit (price, EEW).
    PaintRow row = mode() == 1 ? PaintRow{} : old_;
    row.category = category_->text();
    row.code = maintenance::storedCode(textOf(code_));
    row.name = textOf(name1_);
    row.csp = valueOf(csp_);
    row.sisp = valueOf(sisp_);
    row.prsp = valueOf(prsp_);
    row.masp = valueOf(masp_);
    row.fsp = valueOf(fsp_);
    row.paResc = valueOf(paResc_);
    row.paOhvalue = valueOf(paOhvalue_);
    row.pahd = valueOf(pahd_);
    return row;
}

bool PaintDialog::pahdAccepted() {
    const QString note = QStringLiteral("Note");
    switch (maintenance::checkPahd(valueOf(pahd_), pahdMax_)) {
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
    // The PAHD is checked before every mode's work, a deletion's too.
    if (!pahdAccepted())
        return;
    if (mode() == 3) {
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
    const PaintRow row = typed();
    const maintenance::Result result = mode() == 1 ? maintenance::addPaint(server, row)
                                                   : maintenance::changePaint(server, old_, row);
    if (result.outcome != maintenance::Outcome::Done) {
        showRefusal(result, duplicate, QString());
        return;
    }
    succeed(QVariant::fromValue(PaintEdit{mode(), row}));
}

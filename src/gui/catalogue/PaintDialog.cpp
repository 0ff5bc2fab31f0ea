/*
 * Builds the form for one paint and writes the result to the server, after testing its PAHD
 * against a bound fixed in the constructor. Opening creates the boxes, sets the category and,
 * outside Add, reads the row into old_ and shows it. Saving runs the PAHD check first, then either
 * deletes old_ or sends the row that typed() assembles. Messages about a refused value leave the
 * dialog open.
 */
#include "PaintDialog.h"

#include "base/Numeric.h"
#include "catalogue/Edits.h"
#include "frame/MessageDialogs.h"
#include "frame/NumberBox.h"
#include "session/Session.h"

#include <QLabel>
#include <QLineEdit>

PaintDialog::PaintDialog(Session &session, catalogue::maintenance::Mode mode,
                         const QString &category, const QString &code, QWidget *parent)
    : MaintenanceDialog(session, mode, parent),
      pahdMax_(catalogue::maintenance::pahdBound(session.tempSecondary)) {
    setObjectName(QStringLiteral("prod101c_edit"));
    setWindowTitle(emptyTitle());

    // A paint's fields are the same on every line.
    fields_ = addBoxes(catalogue::paintFields(), catalogue::maintenance::ValueColumn::None,
                       catalogue::paintDialogContext);
    addButtons();

    // The category is written as the list gave it.
    showStored(boxOf(fields_, &PaintRow::category), category);
    if (mode != catalogue::maintenance::Mode::Add) {
        // With the key set before the lookup, old_ still addresses the right category and code if
        // the server returns no row.
        old_.category = category;
        old_.code = code;
        if (const auto row = catalogue::maintenance::findPaint(session.server, category, code)) {
            old_ = *row;
            showRow(fields_, *row);
        }
    }
    if (mode == catalogue::maintenance::Mode::Delete)
        disableBoxes();
}

PaintRow PaintDialog::typed() const {
    // A change keeps what the dialog does not edit (price, EEW).
    PaintRow row = mode() == catalogue::maintenance::Mode::Add ? PaintRow{} : old_;
    takeBoxes(fields_, row);
    return row;
}

// Shows the reason itself, so save() just stops on false. The number comes through valueOf, which
// means an untouched box is judged by its stored value: a stored 12.34567 is checked with all its
// decimals, although the box shows four.
bool PaintDialog::pahdAccepted() {
    const QString note = QStringLiteral("Note");
    switch (catalogue::maintenance::checkPahd(valueOf(boxOf(fields_, &PaintRow::pahd)), pahdMax_)) {
    case catalogue::maintenance::PahdCheck::NotPositive:
        messages::twoLineExit(tr(" PAHD value should be greater than 0"), QString(), note, this);
        return false;
    // The message names the paint as its box shows it now, which may differ from the name in old_.
    case catalogue::maintenance::PahdCheck::AboveBound:
        messages::twoLineExit(
            tr("PAHD value of %1 should be less than %2")
                .arg(boxOf(fields_, &PaintRow::name)->text().trimmed(), num::deletezero(pahdMax_)),
            QString(), note, this);
        return false;
    case catalogue::maintenance::PahdCheck::Ok:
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
    if (mode() == catalogue::maintenance::Mode::Delete) {
        const int ok = messages::twoLineOk(session_.chinese()
                                               ? QStringLiteral("您确定要删除此笔成漆吗？")
                                               : QStringLiteral("Is it okay to delete this data?"),
                                           QString(), QStringLiteral("Note"), this);
        if (ok != 1)
            return;
        // Only the answer 1 gets this far. The row deleted is the one read on opening, not what
        // the boxes hold.
        const catalogue::maintenance::Result result =
            catalogue::maintenance::deletePaint(server, old_);
        if (result.outcome != catalogue::maintenance::Outcome::Done) {
            showRefusal(result, duplicate, QString());
            return;
        }
        succeed(QVariant::fromValue(PaintEdit{catalogue::maintenance::Mode::Delete, old_}));
        return;
    }
    // For a change, old_ goes along with the new row because the code may itself have been edited,
    // and old_ still holds the one the row was read under.
    const PaintRow row = typed();
    const catalogue::maintenance::Result result =
        mode() == catalogue::maintenance::Mode::Add
            ? catalogue::maintenance::addPaint(server, row)
            : catalogue::maintenance::changePaint(server, old_, row);
    if (result.outcome != catalogue::maintenance::Outcome::Done) {
        showRefusal(result, duplicate, QString());
        return;
    }
    succeed(QVariant::fromValue(PaintEdit{mode(), row}));
}

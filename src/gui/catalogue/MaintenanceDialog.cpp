/*
 * Supplies the parts from which the material and paint dialogs are put together: captioned boxes,
 * the Save and Cancel buttons, and the handling of results. Boxes are added to one form and
 * remembered, so they can be checked or disabled together. Stored values go in through
 * `showStored` and come back through `valueOf` and `textOf`, which keep what the server held as
 * long as the user has not changed what is shown. A save ends in `succeed`, which keeps the edit
 * and closes the dialog, or in `showRefusal`, which gives the reason and leaves it open.
 */
#include "MaintenanceDialog.h"

#include "frame/MessageDialogs.h"
#include "frame/NumberBox.h"
#include "session/Session.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValidator>

namespace {

// Codes are typed in upper case.
class UpperCase : public QValidator {
public:
    using QValidator::QValidator;
    // Never refuses a text but rewrites it in place, so a typed "cs-2" becomes "CS-2" in the box.
    State validate(QString &input, int &) const override {
        input = input.toUpper();
        return Acceptable;
    }
};

} // namespace

MaintenanceDialog::MaintenanceDialog(Session &session, catalogue::maintenance::Mode mode,
                                     QWidget *parent)
    : Screen(parent, Placement::Centred), session_(session), mode_(mode) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 18, 24, 14);
    form_ = new QFormLayout;
    layout->addLayout(form_);
}

// The validator belongs to the box and is deleted with it. Apart from that the box is an ordinary
// text box, with the same label and length limit.
QLineEdit *MaintenanceDialog::addCode(const QString &name, const QString &caption, int maxLength) {
    QLineEdit *box = addText(name, caption, maxLength);
    box->setValidator(new UpperCase(box));
    return box;
}

QLineEdit *MaintenanceDialog::addText(const QString &name, const QString &caption, int maxLength) {
    auto *box = new QLineEdit(this);
    box->setObjectName(name);
    box->setMaxLength(maxLength);
    // Room for the longest text in wide letters, up to 24 of them: a limit of 10 gives 10 letters'
    // width, a limit of 40 gives 24.
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QLatin1Char('M')) *
                         std::min(maxLength, 24));
    auto *label = new QLabel(caption, this);
    label->setObjectName(name + QStringLiteral("_l"));
    form_->addRow(label, box);
    boxes_ << box;
    return box;
}

NumberBox *MaintenanceDialog::addNumber(const QString &name, const QString &caption, double max) {
    // `max` bounds the value on both sides, so negative numbers are accepted down to -max.
    auto *box = new NumberBox(-max, max, 4, this);
    box->setObjectName(name);
    // Decided by the limit and not by the value: a box that can hold 1000 or more has separators,
    // one limited to 999 has none.
    box->setGroupSeparatorShown(max >= 1000);
    // Kept apart from `boxes_` as well, because Save has to ask every number box for a text it
    // refused.
    numbers_ << box;
    auto *label = new QLabel(caption, this);
    label->setObjectName(name + QStringLiteral("_l"));
    form_->addRow(label, box);
    boxes_ << box;
    return box;
}

// Builds a box from its catalogue description. `limit` means the longest length for a text or a
// code, but the largest value for a number. The result is null for a box of kind None, so callers
// must be ready for that.
QWidget *MaintenanceDialog::addBox(const catalogue::Box &box, const QString &caption) {
    using Kind = catalogue::Box::Kind;
    const QString name = QString::fromLatin1(box.name);
    QWidget *added = nullptr;
    switch (box.kind) {
    case Kind::None:
        return nullptr;
    case Kind::Text:
        added = addText(name, caption, static_cast<int>(box.limit));
        break;
    case Kind::Code:
        added = addCode(name, caption, static_cast<int>(box.limit));
        break;
    case Kind::Number:
        added = addNumber(name, caption, box.limit);
        break;
    }
    switch (box.shown) {
    case catalogue::Box::Shown::Editable:
        break;
    case catalogue::Box::Shown::Disabled:
        added->setEnabled(false);
        break;
    case catalogue::Box::Shown::Hidden:
        added->setVisible(false);
        // The label is a separate widget of the form row; left visible, its caption would stand
        // there without a box.
        labelFor(added)->setVisible(false);
        break;
    }
    return added;
}

// Null when the form has no label for `box`, which does not happen for boxes made by `addText` or
// `addNumber`.
QLabel *MaintenanceDialog::labelFor(QWidget *box) const {
    return qobject_cast<QLabel *>(form_->labelForField(box));
}

void MaintenanceDialog::addButtons() {
    auto *buttons = new QHBoxLayout;
    save_ = new QPushButton(
        mode_ == catalogue::maintenance::Mode::Delete ? tr("Delete") : tr("Save"), this);
    save_->setObjectName(QStringLiteral("save"));
    cancel_ = new QPushButton(tr("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("Command1"));
    buttons->addStretch();
    buttons->addWidget(save_);
    buttons->addWidget(cancel_);
    // The cast relies on the constructor having installed a QVBoxLayout. The form is already in
    // it, so the buttons stand below the boxes even when more boxes are added later.
    static_cast<QVBoxLayout *>(layout())->addLayout(buttons);
    connect(save_, &QPushButton::clicked, this, [this] {
        const ServerLink::Action action(session_.server);
        // A number box left with a text it refused (the click on Save ended
        // the edit): its notice, and nothing saved.
        for (NumberBox *box : numbers_)
            if (const QString refused = box->takeRefused(); !refused.isEmpty()) {
                NumberBox::showRefused(refused, this);
                box->setFocus();
                return;
            }
        save();
    });
    // Closes without touching `edit_`, so the opener is handed no edit and its rows stay
    // unchanged.
    connect(cancel_, &QPushButton::clicked, this, [this] { finish(QDialog::Rejected); });
}

// Locks every box added so far and leaves the buttons usable; a box added afterwards would be
// editable.
void MaintenanceDialog::disableBoxes() {
    for (QWidget *box : boxes_)
        box->setEnabled(false);
}

void MaintenanceDialog::showStored(NumberBox *box, double stored) {
    box->setValue(stored);
    // The value is read back from the box because the box may hold it rounded or limited. Keeping
    // both numbers lets `valueOf` tell an untouched box from an edited one.
    storedNumbers_.insert(box, {stored, box->value()});
}

void MaintenanceDialog::showStored(QLineEdit *box, const QString &stored) {
    // A code box upper-cases what is typed, not what the server holds: a
    // stored "cs-2" shows as it is.
    const QValidator *validator = box->validator();
    box->setValidator(nullptr);
    box->setText(stored);
    box->setValidator(validator);
    // The text is read back because the box cuts it at its maximum length; the pair keeps the full
    // stored text beside the shown one.
    storedTexts_.insert(box, {stored, box->text()});
}

// Prevents a save from rounding a number nobody changed. If 1.23456 is shown as 1.2346, an
// untouched box answers 1.23456, and an edit to 1.3 answers 1.3. Typing the shown number again
// counts as unchanged.
double MaintenanceDialog::valueOf(const NumberBox *box) const {
    const auto it = storedNumbers_.constFind(box);
    if (it != storedNumbers_.constEnd() && box->value() == it->second)
        return it->first;
    return box->value();
}

QString MaintenanceDialog::textOf(const QLineEdit *box) const {
    const auto it = storedTexts_.constFind(box);
    // Same rule as for numbers: a stored text of 45 characters in a box of 40 comes back whole
    // while the shown 40 are unchanged. A box never filled through `showStored` gives its current
    // text.
    if (it != storedTexts_.constEnd() && box->text() == it->second)
        return it->first;
    return box->text();
}

// Only the duplicate message comes from the caller, since its wording depends on what is being
// edited. The dialog is not closed here, so the typed values stay and can be corrected.
void MaintenanceDialog::showRefusal(const catalogue::maintenance::Result &result,
                                    const QString &duplicateLine1, const QString &duplicateLine2) {
    const QString note = QStringLiteral("Note");
    switch (result.outcome) {
    case catalogue::maintenance::Outcome::Duplicate:
        messages::twoLineExit(duplicateLine1, duplicateLine2, note, this);
        break;
    case catalogue::maintenance::Outcome::NotANumber:
        messages::twoLineExit(tr("A value is not a number."), tr("Nothing was saved."), note, this);
        break;
    case catalogue::maintenance::Outcome::NulCharacter:
        messages::twoLineExit(tr("A text holds a NUL character, which cannot be stored."),
                              tr("Nothing was saved."), note, this);
        break;
    case catalogue::maintenance::Outcome::TooLong:
        messages::twoLineExit(tr("A text is longer than the server can hold."),
                              tr("Nothing was saved."), note, this);
        break;
    case catalogue::maintenance::Outcome::Missing:
        messages::twoLineExit(tr("This item is no longer on the server."), tr("Nothing was saved."),
                              note, this);
        break;
    case catalogue::maintenance::Outcome::Ambiguous:
        messages::twoLineExit(tr("This Material No. stands more than once in this category."),
                              tr("Nothing was saved."), note, this);
        break;
    case catalogue::maintenance::Outcome::Failed:
        // A refused statement or a lost connection, shown as everywhere else.
        session_.server.report(result.error);
        break;
    case catalogue::maintenance::Outcome::Done:
        // Success has no message; it is reported through `succeed`.
        break;
    }
}

void MaintenanceDialog::succeed(const QVariant &edit) {
    // Set before the dialog finishes, because the function that opened it reads the edit as soon
    // as `run` returns.
    edit_ = edit;
    finish(QDialog::Accepted);
}

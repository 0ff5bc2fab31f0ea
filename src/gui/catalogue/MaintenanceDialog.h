#pragma once

#include "catalogue/Maintenance.h"
#include "frame/Screen.h"

#include <QVariant>

class QDoubleSpinBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class Session;

// The design the material and paint maintenance dialogs share: a form of
// boxes, `save` ("Save", or "Delete" in mode 3) and `Command1` ("Cancel").
// A dialog closes only when the server has taken its write, and then hands
// the list what it did (`edit`); a refused write leaves it open with what was
// typed.
class MaintenanceDialog : public Screen {
    Q_OBJECT
public:
    int mode() const { return mode_; }
    // What the dialog did; invalid until a write succeeded.
    QVariant edit() const { return edit_; }

protected:
    MaintenanceDialog(Session &session, int mode, QWidget *parent);

    // A code box: upper case, up to 16 characters.
    QLineEdit *addCode(const QString &name, const QString &caption);
    QLineEdit *addText(const QString &name, const QString &caption, int maxLength);
    // A number box with four decimals from 0 to `max`.
    QDoubleSpinBox *addNumber(const QString &name, const QString &caption, double max);
    QLabel *labelFor(QWidget *box) const;
    // Puts the buttons under the form; called last by the member's constructor.
    void addButtons();
    // Mode 3: every box disabled.
    void disableBoxes();

    // Shows what a refused write means, in the user's language.
    void showRefusal(const maintenance::Result &result, const QString &duplicateLine1,
                     const QString &duplicateLine2);
    void succeed(const QVariant &edit);

    virtual void save() = 0;

    Session &session_;
    QFormLayout *form_ = nullptr;
    QPushButton *save_ = nullptr;
    QPushButton *cancel_ = nullptr;

private:
    int mode_ = 1;
    QVariant edit_;
    QList<QWidget *> boxes_;
};

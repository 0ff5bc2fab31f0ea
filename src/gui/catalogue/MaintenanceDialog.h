#pragma once

#include "catalogue/Maintenance.h"
#include "frame/Screen.h"

#include <QHash>
#include <QVariant>

#include <utility>

class NumberBox;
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
    // A number box with four decimals from -`max` to `max`: a mask such as
    // "999.9999" takes a sign.
    NumberBox *addNumber(const QString &name, const QString &caption, double max);
    QLabel *labelFor(QWidget *box) const;
    // Puts the buttons under the form; called last by the member's constructor.
    void addButtons();
    // Mode 3: every box disabled.
    void disableBoxes();

    // A value read from the server into its box. What Save writes for a box
    // nobody changed is this value as stored, even where the box could not
    // show it as it is (a number beyond its range or decimals, a code in
    // lower case, which the code box would show in upper case).
    void showStored(NumberBox *box, double stored);
    void showStored(QLineEdit *box, const QString &stored);
    double valueOf(const NumberBox *box) const;
    QString textOf(const QLineEdit *box) const;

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
    QList<NumberBox *> numbers_;
    // Box -> (the stored value, the value the box showed for it).
    QHash<const NumberBox *, std::pair<double, double>> storedNumbers_;
    QHash<const QLineEdit *, std::pair<QString, QString>> storedTexts_;
};

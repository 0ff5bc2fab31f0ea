#pragma once

#include "catalogue/CatalogueFields.h"
#include "catalogue/Edits.h"
#include "catalogue/Maintenance.h"
#include "frame/NumberBox.h"
#include "frame/Screen.h"

#include <QCoreApplication>
#include <QHash>
#include <QLineEdit>
#include <QVariant>

#include <algorithm>
#include <utility>
#include <vector>

class QFormLayout;
class QLabel;
class QPushButton;
class Session;

// The design the material and paint maintenance dialogs share: a form of
// boxes, one per field of the row that has one (catalogue::Field), `save`
// ("Save", or "Delete" when deleting) and `Command1` ("Cancel").
// A dialog closes only when the server has taken its write, and then hands
// the list what it did (`edit`); a refused write leaves it open with what was
// typed.
class MaintenanceDialog : public Screen {
    Q_OBJECT
public:
    catalogue::maintenance::Mode mode() const { return mode_; }
    // What the dialog did; invalid until a write succeeded.
    QVariant edit() const { return edit_; }

protected:
    MaintenanceDialog(Session &session, catalogue::maintenance::Mode mode, QWidget *parent);

    // A field and the box that edits it.
    template <class Row> struct FieldBox {
        const catalogue::Field<Row> *field = nullptr;
        QWidget *box = nullptr;
    };
    template <class Row> using FieldBoxes = std::vector<FieldBox<Row>>;

    // The boxes of the fields that have one where the line's value column is
    // `column`, in the form's order, captioned in the translation `context`.
    template <class Row>
    FieldBoxes<Row> addBoxes(const std::vector<catalogue::Field<Row>> &fields,
                             catalogue::ValueColumn column, const char *context);
    // The box of `member`'s field; none when the dialog has none.
    template <class Row>
    static QLineEdit *boxOf(const FieldBoxes<Row> &boxes, QString Row::*member);
    template <class Row> static NumberBox *boxOf(const FieldBoxes<Row> &boxes, double Row::*member);
    // Shows a row read from the server. The category box keeps the dialog's
    // category; a code shows without its trailing blanks.
    template <class Row> void showRow(const FieldBoxes<Row> &boxes, const Row &row);
    // The boxes' values in `row`; a code as it is stored.
    template <class Row> void takeBoxes(const FieldBoxes<Row> &boxes, Row &row) const;

    QLabel *labelFor(QWidget *box) const;
    // Puts the buttons under the form; called last by the member's constructor.
    void addButtons();
    // A deletion: every box disabled.
    void disableBoxes();

    // A value read from the server into its box. What Save writes for a box
    // nobody changed is this value as stored, even where the box could not
    // show it as it is (a number beyond its range or decimals, a code in
    // lower case, which the code box would show in upper case; the paint's
    // category, held in such a box).
    void showStored(NumberBox *box, double stored);
    void showStored(QLineEdit *box, const QString &stored);
    double valueOf(const NumberBox *box) const;
    QString textOf(const QLineEdit *box) const;

    // Shows what a refused write means, in the user's language.
    void showRefusal(const catalogue::maintenance::Result &result, const QString &duplicateLine1,
                     const QString &duplicateLine2);
    void succeed(const QVariant &edit);

    virtual void save() = 0;

    Session &session_;
    QFormLayout *form_ = nullptr;
    QPushButton *save_ = nullptr;
    QPushButton *cancel_ = nullptr;

private:
    // The box `box` describes, captioned `caption`.
    QWidget *addBox(const catalogue::Box &box, const QString &caption);
    // A code box: typed in upper case.
    QLineEdit *addCode(const QString &name, const QString &caption, int maxLength);
    QLineEdit *addText(const QString &name, const QString &caption, int maxLength);
    // A number box with four decimals from -`max` to `max`: a mask such as
    // "999.9999" takes a sign.
    NumberBox *addNumber(const QString &name, const QString &caption, double max);

    catalogue::maintenance::Mode mode_ = catalogue::maintenance::Mode::Add;
    QVariant edit_;
    QList<QWidget *> boxes_;
    QList<NumberBox *> numbers_;
    // Box -> (the stored value, the value the box showed for it).
    QHash<const NumberBox *, std::pair<double, double>> storedNumbers_;
    QHash<const QLineEdit *, std::pair<QString, QString>> storedTexts_;
};

template <class Row>
MaintenanceDialog::FieldBoxes<Row>
MaintenanceDialog::addBoxes(const std::vector<catalogue::Field<Row>> &fields,
                            catalogue::ValueColumn column, const char *context) {
    FieldBoxes<Row> boxes;
    for (const catalogue::Field<Row> &f : fields) {
        if (f.box.kind != catalogue::Box::Kind::None && catalogue::takenFor(f, column))
            boxes.push_back({&f, nullptr});
    }
    std::stable_sort(boxes.begin(), boxes.end(),
                     [](const FieldBox<Row> &a, const FieldBox<Row> &b) {
                         return a.field->box.row < b.field->box.row;
                     });
    for (FieldBox<Row> &b : boxes) {
        const char *caption = b.field->box.caption;
        b.box = addBox(b.field->box,
                       caption ? QCoreApplication::translate(context, caption) : QString());
    }
    return boxes;
}

template <class Row>
QLineEdit *MaintenanceDialog::boxOf(const FieldBoxes<Row> &boxes, QString Row::*member) {
    for (const FieldBox<Row> &b : boxes) {
        if (b.field->text == member)
            return static_cast<QLineEdit *>(b.box);
    }
    return nullptr;
}

template <class Row>
NumberBox *MaintenanceDialog::boxOf(const FieldBoxes<Row> &boxes, double Row::*member) {
    for (const FieldBox<Row> &b : boxes) {
        if (b.field->number == member)
            return static_cast<NumberBox *>(b.box);
    }
    return nullptr;
}

template <class Row> void MaintenanceDialog::showRow(const FieldBoxes<Row> &boxes, const Row &row) {
    for (const FieldBox<Row> &b : boxes) {
        if (b.field->number) {
            showStored(static_cast<NumberBox *>(b.box), row.*(b.field->number));
        } else if (b.field->text != &Row::category) {
            const QString &text = row.*(b.field->text);
            showStored(static_cast<QLineEdit *>(b.box),
                       b.field->text == &Row::code ? catalogue::maintenance::storedCode(text)
                                                   : text);
        }
    }
}

template <class Row>
void MaintenanceDialog::takeBoxes(const FieldBoxes<Row> &boxes, Row &row) const {
    for (const FieldBox<Row> &b : boxes) {
        if (b.field->number) {
            row.*(b.field->number) = valueOf(static_cast<const NumberBox *>(b.box));
        } else {
            const QString text = textOf(static_cast<const QLineEdit *>(b.box));
            row.*(b.field->text) =
                b.field->text == &Row::code ? catalogue::maintenance::storedCode(text) : text;
        }
    }
}

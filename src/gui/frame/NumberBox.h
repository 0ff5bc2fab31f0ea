#pragma once

#include <QDoubleSpinBox>

// The number box of every screen: a QDoubleSpinBox in the C locale with no
// arrows, thousands shown, right-aligned, that
// - selects its content whenever it is entered (as the screen opens, by a
//   click, by Tab) and on a click while it has the focus and no edit is under
//   way, so typing replaces the value rather than inserting into it;
// - ignores the mouse wheel and the arrow and page keys: rolling over a box or
//   pressing Down to go on never changes a value;
// - takes what is typed only when the edit ends (Tab, Enter, a click
//   elsewhere): its value and valueChanged never see a half-typed text;
// - reads typed text with num::readTyped: "1,5" is 1.5, and a text it refuses
//   ("1,500" reads two ways) is not taken: leaving the box shows a notice and
//   restores the value the box had before the edit, and nothing else changes.
// A box may show 0 as blank; a blank box then reads as 0.
class NumberBox : public QDoubleSpinBox {
    Q_OBJECT
public:
    NumberBox(double minimum, double maximum, int decimals, QWidget *parent = nullptr);

    QValidator::State validate(QString &input, int &pos) const override;
    double valueFromText(const QString &text) const override;
    void fixup(QString &input) const override;
    QString textFromValue(double value) const override;

    void setBlankZero(bool blank);

    // The notice of a typed text that was not taken as a number, shown by
    // every number box and cell.
    static void showRefused(const QString &text, QWidget *parent);

    // The text refused since the box was last asked, whose notice has not
    // been shown yet, and no notice any more: an action that the edit's end
    // let through shows it (showRefused) and stops before it acts. An edit
    // still under way ends first.
    QString takeRefused();
    // Whether a refused text waits for its notice: the edit that ended was
    // no value, and a check on leaving the box has nothing to check.
    bool hasRefused() const { return !refused_.isEmpty(); }
    // Whether the text shown is not (yet) the box's value.
    bool editing() const;

    // Puts a refused text back for the user to correct, all of it selected:
    // the edit goes on where the notice stopped it.
    void resumeEdit(const QString &text);

signals:
    // A text the box did not take, just before its notice is shown.
    void refused(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    StepEnabled stepEnabled() const override;

private:
    void notice(const QString &text);

    double before_ = 0;            // the value when the edit began
    bool selectOnRelease_ = false; // a click outside an edit: select when it ends
    bool blankZero_ = false;
    mutable QString refused_; // its notice is queued
};

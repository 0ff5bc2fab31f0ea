#include "NumberBox.h"

#include "MessageDialogs.h"
#include "NumberValidator.h"
#include "frame/Numeric.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>

#include <utility>

NumberBox::NumberBox(double minimum, double maximum, int decimals, QWidget *parent)
    : QDoubleSpinBox(parent) {
    setLocale(QLocale::c());
    setDecimals(decimals);
    setRange(minimum, maximum);
    setGroupSeparatorShown(true);
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    setAlignment(Qt::AlignRight);
    // The wheel neither changes the value nor gives the focus.
    setFocusPolicy(Qt::StrongFocus);
    // A value is taken when the edit ends, never from the keystrokes of one.
    setKeyboardTracking(false);
    setValue(0);
    before_ = value();
    lineEdit()->installEventFilter(this);
    connect(this, &QAbstractSpinBox::editingFinished, this, [this] { before_ = value(); });
    // A value the program sets or an edit ends with (never a half-typed one,
    // see setKeyboardTracking) is the one to fall back on.
    connect(this, &QDoubleSpinBox::valueChanged, this, [this](double v) { before_ = v; });
}

QValidator::State NumberBox::validate(QString &input, int &) const {
    if (blankZero_ && input.trimmed().isEmpty() && minimum() <= 0 && maximum() >= 0)
        return QValidator::Acceptable;
    return NumberValidator::check(input, minimum(), maximum(), decimals());
}

double NumberBox::valueFromText(const QString &text) const {
    const num::Typed t = num::readTyped(text);
    if (blankZero_ && t.state == num::Typed::State::Empty)
        return 0;
    return t.isNumber() ? t.value : before_;
}

QString NumberBox::textFromValue(double value) const {
    if (blankZero_ && value == 0)
        return QString();
    return QDoubleSpinBox::textFromValue(value);
}

void NumberBox::setBlankZero(bool blank) {
    blankZero_ = blank;
    lineEdit()->setText(textFromValue(value()));
}

void NumberBox::fixup(QString &input) const {
    // Called when a text that is not acceptable is about to be interpreted: a
    // blank or a lone sign quietly gives the value back; anything else was
    // meant as a number and is refused visibly.
    const num::Typed t = num::readTyped(input);
    const QString refusedText = input.trimmed();
    input = textFromValue(before_);
    if (t.state == num::Typed::State::Empty || t.state == num::Typed::State::Partial ||
        !refused_.isEmpty())
        return;
    refused_ = refusedText;
    auto *self = const_cast<NumberBox *>(this);
    QTimer::singleShot(0, self, [self] { self->notice(self->takeRefused()); });
}

QString NumberBox::takeRefused() {
    if (editing())
        interpretText();
    return std::exchange(refused_, QString());
}

bool NumberBox::editing() const {
    return lineEdit()->text() != textFromValue(value());
}

void NumberBox::resumeEdit(const QString &text) {
    lineEdit()->setText(text);
    selectAll();
}

void NumberBox::notice(const QString &text) {
    // Taken by an action already, or the screen has gone.
    if (text.isEmpty() || !isVisible())
        return;
    emit refused(text);
    showRefused(text, this);
    setFocus(Qt::OtherFocusReason);
    selectAll();
}

void NumberBox::showRefused(const QString &text, QWidget *parent) {
    messages::twoLineExit(tr("\"%1\" is not taken as a number.").arg(text),
                          tr("Type it with one decimal point, such as 1.5 or 1,5."), tr("Warning"),
                          parent);
}

bool NumberBox::eventFilter(QObject *watched, QEvent *event) {
    if (watched == lineEdit()) {
        if (event->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && !editing()) {
            // A click that gives the focus, or one into the box that has it
            // (after Tab, after a message moved the focus on): the value is
            // to be replaced. During an edit a click places the cursor.
            selectOnRelease_ = true;
        } else if (event->type() == QEvent::MouseButtonRelease && selectOnRelease_) {
            selectOnRelease_ = false;
            // A drag that chose part of the text keeps its choice.
            if (!lineEdit()->hasSelectedText())
                selectAll();
        } else if (event->type() == QEvent::FocusOut) {
            selectOnRelease_ = false;
        }
    }
    return QDoubleSpinBox::eventFilter(watched, event);
}

void NumberBox::focusInEvent(QFocusEvent *event) {
    QDoubleSpinBox::focusInEvent(event);
    const bool underWay = editing();
    switch (event->reason()) {
    case Qt::PopupFocusReason:
        return;
    case Qt::ActiveWindowFocusReason:
        // Back from another window: an edit under way goes on as it was.
        if (underWay)
            return;
        break;
    case Qt::MouseFocusReason:
        // The press that gave the focus places the cursor after this event;
        // its release selects (eventFilter).
        break;
    default:
        break;
    }
    if (!underWay)
        before_ = value();
    selectAll();
}

void NumberBox::wheelEvent(QWheelEvent *event) {
    event->ignore();
}

QAbstractSpinBox::StepEnabled NumberBox::stepEnabled() const {
    // A value is only ever typed: the keys and the context menu step nothing.
    return StepNone;
}

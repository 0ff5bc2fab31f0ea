/*
 * Judges typed number text from its parsed form: `validate` passes the stored limits to the static
 * `check`, which needs no object and keeps no state. Invalid blocks the keystroke, while
 * Intermediate lets unfinished text stand.
 */
#include "NumberValidator.h"

#include "base/Numeric.h"

NumberValidator::NumberValidator(double bottom, double top, int decimals, QObject *parent)
    : QValidator(parent), bottom_(bottom), top_(top), decimals_(decimals) {}

void NumberValidator::setRange(double bottom, double top) {
    bottom_ = bottom;
    top_ = top;
}

void NumberValidator::setDecimals(int decimals) {
    decimals_ = decimals;
}

QValidator::State NumberValidator::validate(QString &input, int &) const {
    return check(input, bottom_, top_, decimals_);
}

QValidator::State NumberValidator::check(const QString &input, double bottom, double top,
                                         int decimals) {
    const num::Typed t = num::readTyped(input);
    switch (t.state) {
    case num::Typed::State::Empty:
    case num::Typed::State::Partial:
        return Intermediate;
    case num::Typed::State::Refused:
        // Only the characters of a number may be typed at all.
        for (QChar c : input)
            if (!(c.isSpace() || (c >= u'0' && c <= u'9') || c == u'.' || c == u',' || c == u'-' ||
                  c == u'+'))
                return Invalid;
        return Intermediate;
    case num::Typed::State::Number:
        break;
    }
    // Tested before the range, so a value inside the limits still fails with too many fraction
    // digits: 1.255 with `decimals` 2 is Invalid.
    if (t.decimals > decimals)
        return Invalid;
    if ((input.contains(u'-') && bottom >= 0) || (t.value > top && top >= 0) ||
        (t.value < bottom && bottom <= 0))
        return Invalid; // more digits only take it further out
    // Still reachable by typing on: in [10, 50] a first "1" is below `bottom` yet may become "15".
    if (t.value < bottom || t.value > top)
        return Intermediate;
    return Acceptable;
}

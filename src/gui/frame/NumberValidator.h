#pragma once

#include <QValidator>

// Validator of a number box or cell: reads the text as num::readTyped does, in
// [bottom, top] with at most `decimals` fraction digits. A keystroke that can
// never lead to a number (a letter, a fifth decimal, a value past the range)
// is refused; a text such as "1,500" that reads two ways may stay while typed
// but is never acceptable.
class NumberValidator : public QValidator {
    Q_OBJECT
public:
    NumberValidator(double bottom, double top, int decimals, QObject *parent = nullptr);

    void setRange(double bottom, double top);
    void setDecimals(int decimals);

    State validate(QString &input, int &pos) const override;

    // The same judgement without a validator object.
    static State check(const QString &input, double bottom, double top, int decimals);

private:
    double bottom_;
    double top_;
    int decimals_;
};

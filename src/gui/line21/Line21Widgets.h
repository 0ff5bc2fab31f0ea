#pragma once

#include <QVariantMap>

class NumberBox;
class QDialog;
class QLineEdit;
class QWidget;
class Session;

namespace line21 {

// The line, series code and series name of the formula the line-21 screens
// work on, under the names the layouts use (mno, sno, sname): the series
// handed over with the formula, not the main screen's current one.
QVariantMap formulaSeriesValues(const Session &session);

// The body of a window without a title bar: a framed panel filling it, so
// its edge shows against what lies behind.
QWidget *framedBody(QDialog *dialog);

// A number box of the volume flow, the mask "999.9999": up to three digits
// before and four after the decimal point, 0 shown blank.
NumberBox *numberBox(const QString &name, QWidget *parent);

// A box that only shows a number the screen computed: four decimals, 0 shown
// blank. It is never typed into, so it holds any value in full.
QLineEdit *shownBox(const QString &name, QWidget *parent);
void showValue(QLineEdit *box, double value);
// A shown box that only holds a value: hidden and disabled.
QLineEdit *hiddenBox(const QString &name, double value, QWidget *parent);

} // namespace line21

#pragma once

#include <QString>

class QLineEdit;
class QWidget;

// The number boxes of the volume flow: up to three digits before and four
// after the decimal point (mask "999.9999"), read and written in the C
// locale, 0 shown blank.
namespace line21 {

QLineEdit *numberBox(const QString &name, QWidget *parent);
// A box that only holds a value: hidden and disabled.
QLineEdit *hiddenBox(const QString &name, double value, QWidget *parent);
double valueOf(const QLineEdit *box);
void setValue(QLineEdit *box, double value);

} // namespace line21

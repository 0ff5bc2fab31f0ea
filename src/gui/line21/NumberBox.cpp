/*
 * Builds line edits that accept decimal numbers and converts between their text and a double, with
 * blank text standing for 0 in both directions.
 */
#include "NumberBox.h"

#include "frame/Numeric.h"

#include <QDoubleValidator>
#include <QLineEdit>
#include <QLocale>

namespace line21 {

QLineEdit *numberBox(const QString &name, QWidget *parent) {
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    auto *validator = new QDoubleValidator(-999.9999, 999.9999, 4, box);
    // Without this the validator would follow the system locale, where a comma may be the decimal
    // sign, and valueOf would fail to parse the accepted text.
    validator->setLocale(QLocale::c());
    validator->setNotation(QDoubleValidator::StandardNotation);
    box->setValidator(validator);
    box->setAlignment(Qt::AlignRight);
    box->setMaximumWidth(140);
    return box;
}

QLineEdit *hiddenBox(const QString &name, double value, QWidget *parent) {
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setEnabled(false);
    box->hide();
    setValue(box, value);
    return box;
}

double valueOf(const QLineEdit *box) {
    bool ok = false;
    const double v = QLocale::c().toDouble(box->text().trimmed(), &ok);
    // Blank or unfinished text such as "-" reads as 0, so callers cannot tell it from a typed
    // zero.
    return ok ? v : 0;
}

void setValue(QLineEdit *box, double value) {
    box->setText(value == 0 ? QString() : num::fixed(value, 1, 4).trimmed());
}

} // namespace line21

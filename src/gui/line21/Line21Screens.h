#pragma once

#include <QVariantMap>

class QDialog;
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

} // namespace line21

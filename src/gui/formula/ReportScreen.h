#pragma once

#include "formula/EquivalentCheck.h"
#include "frame/Screen.h"
#include "report/ReportData.h"

#include <QString>

class QButtonGroup;
class QGroupBox;
class QPushButton;
class Session;

// The report screen `report`: prints the adjusted formula of lines 01 to 10 or
// the curing-agent equivalent check of it. Opened by the input screen's
// Calculate with the line code, the batch option and the product name; only
// the line code steers it. For line 21 it is the weight report `report21`,
// which the line-21 chooser opens: the report rows as they stand, or the
// NCO/OH equivalent check of the working formula.
class ReportScreen : public Screen {
    Q_OBJECT
public:
    ReportScreen(Session &session, const QString &mno, int batch, const QString &product,
                 QWidget *parent = nullptr);

    QString mno() const { return mno_; }
    int choice() const;

    // What one press of Report prints: the layout's name and its data; an
    // empty name when the choice prints nothing for this line. An Equivalent
    // press leaves the session's `total` at the sum of the adjusted amounts.
    struct Print {
        QString layout;
        report::ReportData data;
    };
    Print prepare();

private slots:
    void report();

private:
    Session &session_;
    QString mno_;
    QGroupBox *choiceBox_ = nullptr;
    QButtonGroup *choice_ = nullptr;
};

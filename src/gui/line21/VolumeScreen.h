#pragma once

#include "frame/Screen.h"
#include "line21/Balance.h"

class FittedGrid;
class QLabel;
class QLineEdit;
class Session;

// The equivalent balance screen `volume21`: the inputted and the adjusted
// formula with their OH values, the curing agent, the NCO/OH check and its
// verdict, computed once at opening. Volume Ratio starts the volume flow:
// the specific-gravity screen and the volume ratio and thinner screen, each
// waiting for the next, with the flow's values handed down the chain.
class VolumeScreen : public Screen {
    Q_OBJECT
public:
    explicit VolumeScreen(Session &session, QWidget *parent = nullptr);

    const line21::Balance &shown() const { return balance_; }

    // The Volume Ratio button.
    void volumeRatio();

private:
    // A grid of balance rows; `measuredWith` a grid whose measured text
    // widths it takes.
    FittedGrid *grid(const QString &name, const std::vector<line21::BalanceRow> &rows,
                     const QString &valueHeader, const FittedGrid *measuredWith = nullptr);

    Session &session_;
    line21::Balance balance_;
    QString product_;
    // The hidden totals of the last Volume Ratio press.
    QLineEdit *tohvalue_, *toh_, *tohew_, *tnco_, *tncoew_;
};

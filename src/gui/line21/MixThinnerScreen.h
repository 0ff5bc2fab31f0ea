#pragma once

#include "frame/Screen.h"
#include "line21/VolumeRatio.h"

class NumberBox;
class QLineEdit;
class QPushButton;
class Session;

// The volume ratio and thinner screen `mix_3_21`: the original volume ratio
// of paint to curing agent, a new ratio, the thinner suggested for it and the
// two mixing reports. "Readjust SG" goes back to the specific gravities; Exit
// ends the flow, but for an original ratio of 0 with a new ratio typed, which
// goes back to them too.
class MixThinnerScreen : public Screen {
    Q_OBJECT
public:
    MixThinnerScreen(Session &session, volume::Flow &flow, double er, double p, double h, double s,
                     double ha, QWidget *parent = nullptr);

    const volume::Mixing &mixing() const { return mixing_; }
    volume::Flow &flow() { return flow_; }
    // The typed New Volume Ratio (0 when blank).
    double newRatio() const;

    void process();
    void firstReport();
    void secondReport();

private:
    // A text the New Volume Ratio refused as the button took the click: its
    // notice is shown and the button does nothing.
    bool refusedTyping();
    void print();

    Session &session_;
    volume::Flow &flow_;
    volume::Mixing mixing_;
    NumberBox *new_ = nullptr;
    QLineEdit *suggest_ = nullptr;
    QPushButton *report2_ = nullptr;
};

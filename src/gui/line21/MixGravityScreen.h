#pragma once

#include "frame/Screen.h"
#include "line21/VolumeRatio.h"

#include <array>

class NumberBox;
class Session;

// The specific-gravity screen `mix_2_21`: the weight ratio the volume flow
// works with and the four specific gravities it needs. Next refuses a
// gravity of 0 or below and opens the volume ratio and thinner screen; the
// user comes back here from there with "Readjust SG".
class MixGravityScreen : public Screen {
    Q_OBJECT
public:
    MixGravityScreen(Session &session, line21::volume::Flow &flow, double er,
                     QWidget *parent = nullptr);

    line21::volume::Flow &flow() { return flow_; }
    void next();

private:
    Session &session_;
    line21::volume::Flow &flow_;
    double er_;
    std::array<NumberBox *, 4> boxes_{}; // P, H, S, Ha
};

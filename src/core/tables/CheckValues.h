#pragma once

#include <QString>

#include <optional>

// The results of line 21's NCO/OH equivalent check (`enq21`): `hh`, `ffvalue`,
// `puhd_r`, `ffvalue1` to `ffvalue3`, `x` and `chk`.
struct Enq21Values {
    // The OH terms of the sum, each followed by "+".
    QString ffvalue;
    // The equation er*{(4200/56100)*[terms]} = NCO content * X and its
    // solution "X = ...".
    QString ffvalue1, ffvalue2, ffvalue3;
    double hh = 0;    // NCO demand of one part of paint, 4 decimals
    double x = 0;     // curing agent per part of paint, 4 decimals; 0 for an NCO content of 0
    double puhdR = 0; // `puhd_r`: the mixing ratio the run compared with
    // |puhdin - 1/x| / puhdin; empty when `x` or the mixing ratio is 0.
    std::optional<double> chk;
    // What a report or screen shows for `chk`: the number with four decimals,
    // or why it cannot be computed (in the installed language).
    QString chkText;
};

#pragma once

#include <QString>

#include <functional>

class Session;

// The batch options an adjustment run hands to a calculation program.
struct BatchOptions {
    int autoOption = 1;   // 1 Default, 2 Custom
    int unit = 1;         // 1..5
    double unitvalue = 0; // Custom batch size
};

// What a calculation program reports back. A program that cannot compute (no
// coefficient row, a NULL coefficient, a failed server call) returns ok false
// with a message and leaves the working formula as it was.
struct ProgramOutcome {
    bool ok = true;
    QString message;
    // The run gave a value that is not a number (the message says so).
    bool notANumber = false;
};

// A calculation program (`c04_s`, `c21_m`, ...): adjusts `session.temp99` and
// leaves its results and batch reference in `session.run`.
using Program = std::function<ProgramOutcome(Session &session, const BatchOptions &batch)>;

namespace calc {

// The program of a line and finish (1 Solid, 2 Metallic); empty when the line
// has none.
Program programFor(const QString &mno, int sm);

} // namespace calc

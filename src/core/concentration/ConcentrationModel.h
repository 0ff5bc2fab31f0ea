#pragma once

#include "Additive.h"
#include "Passes.h"

#include <QString>
#include <QStringList>

#include <optional>

class Session;

namespace concentration {

// What a concentration screen asks of its line's calculation. The screen owns
// the panels, checks and messages; a model owns `temp_data`, the calculation
// values of the first pass and the report.
class ConcentrationModel {
public:
    virtual ~ConcentrationModel() = default;

    // The first pass for the finish the screen opened with (1 Solid, else
    // Metallic): reads the session, fetches the coefficients, fills
    // `temp_data`.
    virtual void open(Session &session, const QString &mno, const QString &sno, int finish) = 0;
    // The boxes the first pass fills for a panel.
    virtual PanelValues panel(Additive additive) const = 0;
    // The second pass for one panel; nothing when it cannot be solved.
    virtual std::optional<double> desired(Additive additive, double t,
                                          const PanelValues &boxes) const = 0;
    // Builds the report rows and session values of a panel's report.
    virtual void report(Session &session, Additive additive, double newAmount,
                        double limitAmount) const = 0;
    // The coefficient codes of the opening finish that the server gave no
    // value for; while one is missing no desired value can be solved, and the
    // screen names them.
    virtual QStringList missingCoefficients() const { return {}; }
};

} // namespace concentration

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
    // The report layout for the session's language.
    virtual QString layout(const Session &session) const;

    // What the desired amount box shows for desired value t and the amount
    // `desired` gave (line 21 shows the second resin that delivers it).
    virtual double shown(double, double amount) const { return amount; }
    // Whether a panel's amounts can be printed at all, whatever its desired
    // value (line 21 cannot without the main resin's total).
    virtual bool reportUsable(Additive) const { return true; }
    // Whether a panel's equivalent check can be used (lines with one).
    virtual bool equivalentUsable(Additive, const PanelValues &) const { return false; }
    // Builds the report rows of every variant of a panel, without titles, for
    // its equivalent check.
    virtual void equivalentRows(Session &, Additive, double) const {}
    // The coefficient codes of the opening finish that the server gave no
    // value for; while one is missing no desired value can be solved, and the
    // screen names them.
    virtual QStringList missingCoefficients() const { return {}; }
};

} // namespace concentration

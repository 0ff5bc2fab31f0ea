/*
 * Holds the state of one opened concentration screen between calls: open replaces it, and the
 * const methods answer from it without recalculating the first pass.
 */
#pragma once

#include "Coefficients.h"
#include "ConcentrationModel.h"
#include "ConcentrationRow.h"
#include "LineConfig.h"

#include <vector>

namespace concentration {

// The calculation of the screens of lines 04 to 08 and 10.
class LineConcentration : public ConcentrationModel {
public:
    explicit LineConcentration(const LineConfig &line) : line_(line) {}

    void open(Session &session, const QString &mno, const QString &sno, int finish) override;
    PanelValues panel(Additive additive) const override;
    std::optional<double> desired(Additive additive, double t,
                                  const PanelValues &boxes) const override;
    void report(Session &session, Additive additive, double newAmount,
                double limitAmount) const override;
    QStringList missingCoefficients() const override;

    const std::vector<ConcentrationRow> &tempData() const { return tempData_; }
    const FirstPass &pass() const { return pass_; }
    const CoefficientValues &coefficients() const { return values_; }

private:
    // Held by reference, so the configuration must outlive this object; the entries of
    // lineConfigs() do, a temporary would not.
    const LineConfig &line_;
    int finish_ = 1;
    std::vector<ConcentrationRow> tempData_;
    CoefficientValues values_;
    // The coefficients of the chosen finish, K1 first; an empty entry makes desired return nothing
    // and is named by missingCoefficients.
    std::vector<std::optional<double>> k_;
    FirstPass pass_;
};

} // namespace concentration

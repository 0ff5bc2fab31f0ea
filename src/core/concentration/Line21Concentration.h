#pragma once

#include "ConcentrationModel.h"
#include "ConcentrationReport.h"
#include "Line21Pass.h"
#include "Line21Row.h"

#include <vector>

namespace concentration {

// The calculation of line 21's concentration screen `density21`.
class Line21Concentration : public ConcentrationModel {
public:
    void open(Session &session, const QString &mno, const QString &sno, int finish) override;
    PanelValues panel(Additive additive) const override;
    // The main-resin amount A for the desired concentration.
    std::optional<double> desired(Additive additive, double t,
                                  const PanelValues &boxes) const override;
    // The report at A = newAmount; the limit group takes the batch-scaled
    // limit of the adjustment, whatever limitAmount says.
    void report(Session &session, Additive additive, double newAmount,
                double limitAmount) const override;
    QString layout(const Session &session) const override;
    double shown(double t, double amount) const override;
    bool reportUsable(Additive additive) const override;
    bool equivalentUsable(Additive additive, const PanelValues &values) const override;
    void equivalentRows(Session &session, Additive additive, double amount) const override;

    const std::vector<Line21Row> &tempData() const { return tempData_; }
    const line21::Pass &pass() const { return pass_; }

private:
    void build(Session &session, double amount, const ReportTitles &titles) const;

    std::vector<Line21Row> tempData_;
    line21::Pass pass_;
};

} // namespace concentration

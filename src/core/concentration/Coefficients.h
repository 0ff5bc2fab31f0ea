#pragma once

#include "LineConfig.h"

#include <QHash>
#include <QString>

#include <optional>
#include <vector>

class ServerLink;

namespace concentration {

// Coefficient values by code; a code the server gave no value for is absent.
using CoefficientValues = QHash<QString, double>;

// `select dbo.density_refn(?, ?, ?) as "CODE", ...`: one column per code. The
// codes come from the program's own table, never from input; the line,
// series and codes are bound.
QString coefficientStatement(const QStringList &codes);

// Runs the line's statements in order and keeps every non-NULL value. Returns
// false when a statement failed (the server link reports it).
bool fetchCoefficients(ServerLink &server, const LineConfig &line, const QString &mno,
                       const QString &sno, CoefficientValues &values);

// K1, K2, ... of a finish; nothing for a code without a value.
std::vector<std::optional<double>> finishCoefficients(const LineConfig &line, bool solid,
                                                      const CoefficientValues &values);

} // namespace concentration

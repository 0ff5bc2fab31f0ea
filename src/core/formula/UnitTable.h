#pragma once

#include <QString>

// `unit_table`: the batch units with their price factors (kg per unit). The lb
// and oz factors are the program's own ten-decimal values.
namespace formula::units {

constexpr int count = 5;

// Name and factor of unit 1 to 5; any other number reads as kg.
QString name(int unit);
double factor(int unit);

} // namespace formula::units

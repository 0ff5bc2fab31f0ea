#pragma once

#include "formula/EquivalentCheck.h"

#include <QString>

class Session;
struct SeriesRow;

// What the line-21 screens after Calculate take of the formula's series.
//
// A chooser stays open after the input screen has closed, and the user may
// pick another series on the main screen meanwhile: the current series row
// would then pair this formula with another series' curing agent. These
// screens therefore take the series that the input screen handed over with
// the formula (`public_sno`), and the current row only when that series is
// not in the table.
namespace line21 {

const SeriesRow *formulaSeries(const Session &session);
formula::equivalent::CuringAgent curingAgent(const Session &session);

// The product name the screens and reports show: the hand-over product name,
// or "PU paint" (in the installed language) when it is blank. The hand-over
// value itself is left as the user typed it.
QString productName(const Session &session);

} // namespace line21

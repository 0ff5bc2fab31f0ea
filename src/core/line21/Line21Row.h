#pragma once

#include "concentration/ConcentrationRow.h"

// A row of line 21's `temp_data`: the concentration screen's copy of one
// `temp99` row. Unlike the rows of lines 04 to 10, `ndata` holds the row's
// second adjusted quantity `output2` (the quantity in the batch at the
// whole-number mixing ratio; `data` stays the typed quantity), and the row
// keeps the paste's own paint : curing-agent ratio `pahd`.
struct Line21Row : ConcentrationRow {
    double pahd = 0;
};

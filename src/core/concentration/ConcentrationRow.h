#pragma once

#include "tables/WorkingFormula.h"

#include <QString>

// A row of `temp_data`: a concentration screen's copy of one `temp99` row,
// with the batch-scaled results and the batch options of the adjustment run
// repeated on every row. Lines 04 to 10 keep the typed quantity in `ndata`
// (line 21 keeps another quantity there, in the derived `Line21Row`).
struct ConcentrationRow {
    // pubnar, pubnbs, pubnw, pubsr, pubnka, pubnkb, pubnkc, pubr
    double nar = 0;
    double nbs = 0;
    double nw = 0;
    double sr = 0;
    double nka = 0;
    double nkb = 0;
    double nkc = 0;
    double r = 0;
    int autoOption = 1; // 1 Default, 2 Custom
    int unit = 1;
    double unitvalue = 0;

    QString code;
    QString proname;
    double data = 0;
    double ndata = 0;
    double output = 0;
    QString category;
    RowKind kind = RowKind::Unset; // the working formula row's, see tables::kindOf
    double c = 0;
    double alsp = 0;
    double f = 0;
    double ma = 0;
    double re = 0;
    double resc = 0;
    double ohvalue = 0; // never filled
    double eew = 0;     // never filled
    double csp = 0;
    double sisp = 0;
    double prsp = 0;
    double masp = 0;
    double fsp = 0;
    double paResc = 0;
    double price = 0;
    double hd = 0;
};

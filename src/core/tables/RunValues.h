#pragma once

#include <QString>

// The nine results of a calculation, in the order every screen names them.
struct FormulaResults {
    double nar = 0; // main Solid resin (AR)
    double nbs = 0; // second Solid resin (BS)
    double nct = 0; // third Solid resin (CT)
    double nka = 0; // main Metallic resin (KA)
    double nkb = 0; // second Metallic resin (KB)
    double nkc = 0; // third Metallic resin (KC)
    double nw = 0;  // special solvent, signed: negative is a deficit
    double sr = 0;  // Solid limit of the main resin
    double r = 0;   // Metallic limit of the main resin
};

// Session-wide values of the adjustment run and the screens after it. The last
// writer wins: the run writes them, the concentration reports write some again.
struct RunValues {
    int autoOption = 1;   // `auto`: 1 Default, 2 Custom
    int unit = 1;         // row of the unit table, 1..5
    double unitvalue = 0; // size of a Custom batch
    QString formula;      // product name
    int sm = 1;           // 1 Solid, 2 Metallic
    QString publicsm;     // "Solid" / "Metallic"
    QString rname;        // main resin row's name
    QString wei;          // batch-size text of the reports
    QString www;          // batch unit name
    double tranval = 1;   // price factor, kg per batch unit
    double total = 0;     // batch reference
    FormulaResults results;
    FormulaResults pub; // batch-scaled copies (pubnar ... pubr)
    // Line 21.
    double puhd = 0;   // paint : curing-agent ratio
    double puhdin = 0; // whole-number mixing ratio
    double wpa = 0;    // extra special solvent called for by the pastes' own ratios
    // Line 21's resin values: total value of the main resin row, first adjusted
    // amount of the second resin (own amount plus the main resin's share) and
    // HD value of the second resin row; Solid (ar/bs) and Metallic (ka/kb).
    double artotal = 0, bstotal = 0, bshd = 0;
    double katotal = 0, kbtotal = 0, kbhd = 0;
    // Line 21's concentration report: the mixing ratios of its adjusted,
    // maximum-limit and desired formulas.
    double ppp1 = 0, ppp2 = 0, ppp3 = 0;
    // Concentration report titles.
    QString st1, st2, st3, st4;
};

// Hand-over values set by the input screen before it opens the report screen,
// the line-21 chooser or a concentration screen.
struct HandOver {
    int publicAuto = 1;
    QString publicFormula;
    QString publicMno;
    QString publicSno;
    QString publicSm; // "S" or "M"
};

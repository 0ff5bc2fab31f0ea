#pragma once

#include <QString>

// One series of the account's product line, as `sys_secondary` holds it.
struct SeriesRow {
    QString account;
    QString mno;
    QString sno;
    QString sname;
    // The series' special solvent (the ingredient of category "W"); blank code
    // when the series has none.
    QString code;
    QString name;
    double price = 0;
    double wohvalue = 0;
    // The series' curing agent.
    QString hCode;
    QString hName;
    double hHdnco = 0;
    double hPuhd = 0;
    double ephd = 0;
    double hdew = 0;
    double er = 0;
    double hdresc = 0;
};

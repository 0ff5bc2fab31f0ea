#pragma once

#include <QString>

// A row of the report rows `Print`: titled groups of formula rows. The input
// screen's layouts use groups 1 (inputted) and 3 (adjusted); the concentration
// reports add 2, 4 and 5.
struct PrintRow {
    QString rtitle; // group title, the same on every row of a group; may hold CR
    int n = 0;      // group number
    QString code;
    QString name;
    double data = 0;
    QString rem;
    double price = 0;  // per batch unit
    double amount = 0; // R4(price x data)
    double p = 0;      // line 21: mixing ratio of the row
    int source = -1;   // the working-formula row it was made from, -1 when not kept
};

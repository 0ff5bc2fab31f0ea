/*
 * Keeps the fixed table of product lines and finds a line by its code. The table is built on the
 * first call to all() and lives until the program ends, so the references handed out stay valid
 * and callers may hold them. of() walks the rows in order and falls back on other(), a
 * default-constructed row, so a caller gets a usable line for any code and needs no null test.
 */
#include "ProductLine.h"

namespace productline {

using namespace Qt::Literals::StringLiterals;

// The designated initialisers must follow the field order of ProductLine, or the table does not
// compile. A trait left out is not necessarily off: paintPage and equivalentChoice default to true
// and materialValue to OhValue, so a new line without them must say so.
const std::vector<ProductLine> &all() {
    // Each row names what differs from the defaults.
    static const std::vector<ProductLine> lines = {
        // Balanced on the server; no Paint page, no lists, no concentration screen.
        {.code = "01"_L1,
         .calculation = Calculation::Server,
         .paintPage = false,
         .check = Check::Pu},
        {.code = "02"_L1,
         .calculation = Calculation::Server,
         .paintPage = false,
         .equivalentChoice = false,
         .paintPriceForm = "prod1_price_2_5"_L1},
        {.code = "03"_L1,
         .calculation = Calculation::Server,
         .paintPage = false,
         .check = Check::Ep03},
        {.code = "04"_L1,
         .calculation = Calculation::Family,
         .concentrationScreen = "density04"_L1,
         .check = Check::Pu,
         .materialList = "prod01a"_L1,
         .paintList = "prod101a"_L1},
        {.code = "05"_L1,
         .calculation = Calculation::Line05,
         .concentrationScreen = "density05"_L1,
         .equivalentChoice = false,
         .materialList = "prod0105"_L1,
         .paintList = "prod10105"_L1,
         .materialValue = MaterialValue::None,
         .paintPriceForm = "prod1_price_2_5"_L1},
        {.code = "06"_L1,
         .calculation = Calculation::Family,
         .concentrationScreen = "density06"_L1,
         .check = Check::Ep,
         .materialList = "prod01b"_L1,
         .paintList = "prod101b"_L1,
         .materialValue = MaterialValue::Eew},
        {.code = "07"_L1,
         .calculation = Calculation::Family,
         .concentrationScreen = "density07"_L1,
         .check = Check::Pu,
         .roundedPuFractions = true,
         .materialList = "prod01a"_L1,
         .paintList = "prod101a"_L1},
        {.code = "08"_L1,
         .calculation = Calculation::Family,
         .concentrationScreen = "density08"_L1,
         .check = Check::Ep,
         .materialList = "prod01b"_L1,
         .paintList = "prod101b"_L1,
         .materialValue = MaterialValue::Eew},
        {.code = "09"_L1,
         .calculation = Calculation::Family,
         .concentrationScreen = "density09"_L1,
         .check = Check::Ep,
         .materialList = "prod01b"_L1,
         .paintList = "prod101b"_L1,
         .materialValue = MaterialValue::Eew},
        {.code = "10"_L1,
         .calculation = Calculation::Family,
         .concentrationScreen = "density10"_L1,
         .check = Check::Ep,
         .materialList = "prod01b"_L1,
         .paintList = "prod101b"_L1,
         .materialValue = MaterialValue::Eew},
        {.code = "21"_L1,
         .calculation = Calculation::Line21,
         .concentrationScreen = "density21"_L1,
         .twoComponent = true,
         .materialList = "prod01a"_L1,
         .paintList = "prod101c"_L1},
    };
    return lines;
}

const ProductLine &other() {
    static const ProductLine line;
    return line;
}

const ProductLine &of(const QString &mno) {
    for (const ProductLine &line : all()) {
        // No trimming or padding happens before the comparison: "04" finds its row, while "4" and
        // "04 " both end at other().
        if (mno == line.code)
            return line;
    }
    return other();
}

} // namespace productline

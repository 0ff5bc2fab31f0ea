#pragma once

#include <QLatin1String>
#include <QString>

#include <vector>

// The product lines and what a line decides: who adjusts its formulas, which
// screens its buttons and tiles open, which equivalent check its report
// prints and which value its catalogue shows. Every trait of a line is read
// from this table; no other code compares line codes (but for the input
// screen's Calculate, which does nothing for the code "22", no product line).
namespace productline {

// Who adjusts a formula of the line.
enum class Calculation {
    None,   // no program: the run goes on with a batch reference of 0
    Server, // the line's procedure on the server, then a copy program
    Family, // the Solid and Metallic balance family
    Line05, // line 05's programs
    Line21, // the two-component PU programs
};

// The curing-agent equivalent check of the report screen: PU (OH value
// against NCO content), EP (EEW against the curing agent's equivalent
// weight), line 03's own EP check, or none.
enum class Check { None, Pu, Ep, Ep03 };

// The value column of the line's raw materials in the catalogue (list column
// 10 and the dialogs' OH/EEW box): the OH value, the EEW, or neither.
enum class MaterialValue { OhValue, None, Eew };

// One row of the table. A field's default is what a code outside the table
// gets.
struct ProductLine {
    QLatin1String code = {}; // "01" ... "10", "21"; empty for a code outside the table
    Calculation calculation = Calculation::None;
    // Formula input screen: whether it has a Paint page, and the screen its
    // Concentration button opens (empty for none).
    bool paintPage = true;
    QLatin1String concentrationScreen = {};
    // The PU two-component workflow: the line-21 branch of the adjustment
    // run, its main resins kept off the Resin page, the chooser after
    // Calculate, the weight report, and the list of its materials that keeps
    // the English header and changes a row through the EEW dialog.
    bool twoComponent = false;
    // Report screen: the check it prints, whether the PU check rounds each
    // weight fraction before it multiplies, and whether it offers the
    // Equivalent choice at all.
    Check check = Check::None;
    bool roundedPuFractions = false;
    bool equivalentChoice = true;
    // Catalogue: the list screens of the two main-screen tiles (empty for
    // none), the materials' value column and the paints' price form.
    QLatin1String materialList = {};
    QLatin1String paintList = {};
    MaterialValue materialValue = MaterialValue::OhValue;
    QLatin1String paintPriceForm = QLatin1String("prod1_price");

    // Loading gives raw materials their EEW on the lines with an EP check,
    // their OH value on every other line.
    bool materialsCarryEew() const { return check == Check::Ep || check == Check::Ep03; }
};

// Every product line, in code order.
const std::vector<ProductLine> &all();
// The line of a code (exact, as keys compare); a code outside the table gets
// `other()`.
const ProductLine &of(const QString &mno);
// What a code outside the table gets: no program, no list, no check, but the
// Paint page and the Equivalent choice (the defaults of ProductLine).
const ProductLine &other();

} // namespace productline

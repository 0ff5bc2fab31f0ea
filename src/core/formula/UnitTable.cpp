/*
 * Gives weight units' names and kilogram factors by 1-based number.
 */
#include "UnitTable.h"

namespace formula::units {

namespace {
struct Unit {
    const char *name;
    double factor;
};
constexpr Unit table[count] = {
    {"kg", 1}, {"g", 0.001}, {"metric ton", 1000}, {"lb", 0.4535929094}, {"oz", 0.0283495568}};

// Unit 2 reads index 1, "g"; 0 or anything above `count` gives kg.
const Unit &at(int unit) {
    return table[unit >= 1 && unit <= count ? unit - 1 : 0];
}
} // namespace

QString name(int unit) {
    return QString::fromLatin1(at(unit).name);
}

double factor(int unit) {
    return at(unit).factor;
}

} // namespace formula::units

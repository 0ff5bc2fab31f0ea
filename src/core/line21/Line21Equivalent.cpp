/*
 * Prepares the equivalent check for one of three variants of a formula. choicesFor says which
 * variants can be checked and preselects the first; groupOf and ratioOf turn the choice into a
 * report group and a mixing ratio; enqFor builds the rows for that group.
 */
#include "Line21Equivalent.h"

#include "base/Numeric.h"

namespace line21 {

Choices choicesFor(double original, double limit, double desired) {
    Choices c;
    // Zero is judged at 4 places, so a concentration of 0.00004 also disables its choice.
    c.enabled = {!num::equal(original, 0), !num::equal(limit, 0), !num::equal(desired, 0)};
    for (int i = 0; i < 3; ++i) {
        if (c.enabled[static_cast<size_t>(i)]) {
            c.selected = i + 1;
            c.check = true;
            break;
        }
    }
    return c;
}

int groupOf(int choice) {
    return choice == 2 ? 4 : choice == 3 ? 5 : 3;
}

double ratioOf(const RunValues &run, int choice) {
    return choice == 2 ? run.ppp2 : choice == 3 ? run.ppp3 : run.ppp1;
}

std::vector<line21::enq21::Row> enqFor(const std::vector<FormulaRow> &temp99,
                                       const std::vector<PrintRow> &print, int choice) {
    std::vector<line21::enq21::Row> enq;
    // Stays -1 for the skipped resin rows, which shift the numbering of enq against temp99.
    std::vector<int> enqOf(temp99.size(), -1); // temp99 row -> enq row
    for (size_t i = 0; i < temp99.size(); ++i) {
        const FormulaRow &f = temp99[i];
        if (tables::hasRole(f, QStringLiteral("AR"), Qt::CaseInsensitive) ||
            tables::hasRole(f, QStringLiteral("KA"), Qt::CaseInsensitive))
            continue;
        enqOf[i] = static_cast<int>(enq.size());
        enq.push_back({f.code, f.name, f.ndata, 0, f.ohvalue});
    }
    const int group = groupOf(choice);
    for (const PrintRow &p : print) {
        if (p.n != group)
            continue;
        int at = -1;
        // The link counts only while it is in range and the code there still matches; otherwise
        // the code is looked up.
        if (p.source >= 0 && p.source < static_cast<int>(temp99.size()) &&
            tables::sameKey(temp99[static_cast<size_t>(p.source)].code, p.code))
            at = enqOf[static_cast<size_t>(p.source)];
        else if (const int row = tables::firstRowWithCode(temp99, p.code); row >= 0)
            at = enqOf[static_cast<size_t>(row)];
        // The main resin has no row: it changes nothing.
        if (at >= 0)
            enq[static_cast<size_t>(at)].output2 = p.data;
    }
    return enq;
}

} // namespace line21

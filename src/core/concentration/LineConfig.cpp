/*
 * Holds the fixed table that tells the shared concentration code how each line differs: its
 * calculation variant, the series ratio it uses and the coefficient codes to fetch. The table is
 * built on first use, and lineConfig looks a line up in it by number.
 */
#include "LineConfig.h"

#include "base/ProductLine.h"

namespace concentration {

namespace {

// The screen the line's Concentration button opens, as the line table names it.
QString screenOf(const char *mno) {
    return productline::of(QLatin1String(mno)).concentrationScreen;
}

} // namespace

const std::vector<LineConfig> &lineConfigs() {
    // Built once and never changed afterwards, so the pointers lineConfig returns stay valid for
    // the rest of the run.
    static const std::vector<LineConfig> lines = [] {
        const auto list = [](std::initializer_list<const char *> codes) {
            QStringList out;
            for (const char *c : codes)
                out << QString::fromLatin1(c);
            return out;
        };
        std::vector<LineConfig> l;
        // The values are positional and must follow the member order of LineConfig. AHP, BHP and
        // HP are fetched by the first statement but belong to neither finish's list of K codes.
        l.push_back({QStringLiteral("04"),
                     screenOf("04"),
                     Variant::CuringAgent,
                     SeriesRatio::Pu,
                     true,
                     {list({"AHP", "BHP", "HP"}), list({"SPH1", "SPH2", "SPH3"}),
                      list({"PH1", "PH2", "PH3"})},
                     list({"SPH1", "SPH2", "SPH3"}),
                     list({"PH1", "PH2", "PH3"})});
        // One statement fetches the codes of both finishes. Each finish has two, the number
        // amountFor requires for ResinOnly.
        l.push_back({QStringLiteral("05"),
                     screenOf("05"),
                     Variant::ResinOnly,
                     SeriesRatio::Pu,
                     false,
                     {list({"A1", "BA", "KA1", "KBA"})},
                     list({"A1", "BA"}),
                     list({"KA1", "KBA"})});
        // The order of the five codes matters: amountFor applies them by index, to the solids, the
        // second resin, the third resin, the solvent part and the pastes' curing-agent part in
        // turn.
        l.push_back({QStringLiteral("07"),
                     screenOf("07"),
                     Variant::ThirdResin,
                     SeriesRatio::Pu,
                     false,
                     {list({"SPPU1", "SPPU2", "SPPU3", "SPPU4", "SPPU5"}),
                      list({"PPU1", "PPU2", "PPU3", "PPU4", "PPU5"})},
                     list({"SPPU1", "SPPU2", "SPPU3", "SPPU4", "SPPU5"}),
                     list({"PPU1", "PPU2", "PPU3", "PPU4", "PPU5"})});
        l.push_back({QStringLiteral("08"),
                     screenOf("08"),
                     Variant::CuringAgent,
                     SeriesRatio::Ep,
                     true,
                     {list({"SEP1", "SEP2", "SEP3"}), list({"EH1", "EH2", "EH3"})},
                     list({"SEP1", "SEP2", "SEP3"}),
                     list({"EH1", "EH2", "EH3"})});
        // Lines 06 and 10: line 07's calculation with the pastes' curing agent
        // at the series' EP ratio.
        for (const char *mno : {"06", "10"}) {
            const QString code = QString::fromLatin1(mno);
            // The trailing "C" replaces the default lower-case prefix, so the Metallic panels of
            // these two lines are looked up as C1 to C6.
            LineConfig c{code,
                         screenOf(mno),
                         Variant::ThirdResin,
                         SeriesRatio::Ep,
                         false,
                         {list({"SPEP1", "SPEP2", "SPEP3", "SPEP4", "SPEP5"}),
                          list({"PEP1", "PEP2", "PEP3", "PEP4", "PEP5"})},
                         list({"SPEP1", "SPEP2", "SPEP3", "SPEP4", "SPEP5"}),
                         list({"PEP1", "PEP2", "PEP3", "PEP4", "PEP5"}),
                         QStringLiteral("C")};
            l.push_back(c);
        }
        return l;
    }();
    return lines;
}

// The match is exact, so "4" does not find "04", and callers must be ready for nullptr.
const LineConfig *lineConfig(const QString &mno) {
    for (const LineConfig &l : lineConfigs())
        if (l.mno == mno)
            return &l;
    return nullptr;
}

} // namespace concentration

/*
 * Supplies the tables of object names and picture stems from which the concentration screens are
 * built. standardLayout() makes the common table of three Solid and six Metallic panels;
 * layoutOf() only chooses its Metallic prefix, while line21Layout() takes a copy and overwrites
 * the names that differ. The tables are returned by value, so changing one does not affect another
 * screen.
 */
#include "PanelLayout.h"

namespace concentration {

namespace {

// Fills one panel's entry. The Equivalent button name stays empty and the code stays 0 here;
// line21Layout() sets both afterwards.
PanelLayout panel(Additive a, const QString &name, int number, const char *title, const char *row,
                  std::initializer_list<const char *> columns, const char *resin) {
    PanelLayout p;
    p.additive = a;
    p.panel = name;
    // The panel number goes between "cc" and "3": panel 2 gets the button name cc23.
    p.button = QStringLiteral("cc") + QString::number(number) + QLatin1Char('3');
    p.titleStem = QString::fromLatin1(title);
    p.rowStem = QString::fromLatin1(row);
    for (const char *c : columns)
        p.columns << QString::fromLatin1(c);
    p.resinStem = QString::fromLatin1(resin);
    return p;
}

} // namespace

ScreenLayout standardLayout(const QString &metallicPanelPrefix) {
    ScreenLayout s;
    ContainerLayout solid{QStringLiteral("C1"), true, {}};
    solid.panels = {
        panel(Additive::Colour, QStringLiteral("c1"), 1, "color", "scc", {"oscc", "lscc", "nscc"},
              "ar"),
        panel(Additive::Matting, QStringLiteral("c2"), 2, "matting", "smac",
              {"osmac", "lsmac", "nsmac"}, "ar"),
        panel(Additive::Filler, QStringLiteral("c3"), 3, "fillpowerder", "sfc",
              {"osfc", "lsfc", "nsfc"}, "ar"),
    };
    ContainerLayout metallic{QStringLiteral("C2"), false, {}};
    // Only the Metallic panel names take the prefix; the Solid ones are c1 to c3 on every line.
    const auto m = [&](int n) { return metallicPanelPrefix + QString::number(n); };
    metallic.panels = {
        panel(Additive::Colour, m(1), 1, "color", "sc", {"occ", "lcc", "ncc"}, "ka"),
        panel(Additive::Aluminium, m(2), 2, "silver", "sic", {"osic", "lsic", "nsic"}, "ka"),
        panel(Additive::Pearl, m(3), 3, "pearl", "prc", {"oprc", "lprc", "nprc"}, "ka"),
        panel(Additive::AluminiumPearl, m(4), 4, "silverpearl", "mc", {"omc", "lmc", "nmc"}, "ka"),
        panel(Additive::Matting, m(5), 5, "matting", "mac", {"omac", "lmac", "nmac"}, "ka"),
        panel(Additive::Filler, m(6), 6, "fillpowerder", "fc", {"ofc", "lfc", "nfc"}, "ka"),
    };
    s.containers = {solid, metallic};
    return s;
}

ScreenLayout line21Layout() {
    ScreenLayout s = standardLayout(QStringLiteral("C"));
    s.exitTranslated = true;
    s.otherFinishTyped = true;
    for (ContainerLayout &c : s.containers) {
        const int group = c.solid ? 1 : 2;
        for (size_t i = 0; i < c.panels.size(); ++i) {
            PanelLayout &p = c.panels[i];
            // The code comes from the panel's position, not its additive: Matting is 12 in the
            // Solid group but 25 in the Metallic one. Pearl, third in the Metallic group, gets 2 *
            // 10 + 2 + 1 = 23 and so the buttons c23 and e23. Reordering the panels in
            // standardLayout() would therefore change these codes.
            p.code = group * 10 + static_cast<int>(i) + 1;
            p.button = QStringLiteral("c") + QString::number(p.code);
            p.equivalent = QStringLiteral("e") + QString::number(p.code);
            p.resinStem = c.solid ? QStringLiteral("ar21") : QStringLiteral("ka21");
        }
    }
    return s;
}

ScreenLayout layoutOf(const LineConfig &line) {
    return standardLayout(line.metallicPanelPrefix);
}

} // namespace concentration

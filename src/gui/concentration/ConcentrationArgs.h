#pragma once

#include <QString>
#include <QVariantList>

#include <array>

// What the concentration screens are opened with. The registry hands a screen
// its values as a positional list; these structs are the one place that knows
// the order, so callers and screens use the names. An empty list reads as a
// default-constructed struct.

// The concentration screens (`density04` ... `density10`, `density21`), and
// line 09's `density09`: what the input screen hands over.
struct ConcentrationArgs {
    QString mno;     // line code
    QString sno;     // series code
    QString sname;   // series name
    int sm = 0;      // finish: 1 Solid, else Metallic
    QString product; // product name

    static ConcentrationArgs fromList(const QVariantList &list);
    QVariantList toList() const;
    bool operator==(const ConcentrationArgs &) const = default;
};

// Line 21's equivalent-check window `density_enq21`, opened from a panel of
// its concentration screen.
struct EquivalentArgs {
    // The original, maximum-limit and desired variants: their names as the
    // options show them, and their concentrations.
    std::array<QString, 3> variants;
    QString product;
    std::array<double, 3> concentrations{};
    int panel = 0; // the panel's code (11 ... 26)

    static EquivalentArgs fromList(const QVariantList &list);
    QVariantList toList() const;
    bool operator==(const EquivalentArgs &) const = default;
};

#pragma once

// A line-21 formula for the concentration tests, adjusted by the real line-21
// program.

#include "Rows.h"
#include "calc/Coefficients.h"
#include "calc/Line21.h"
#include "formula/AdjustmentRun.h"
#include "line21/Line21Concentration.h"
#include "session/Session.h"

#include <QtTest>

namespace line21fixture {

// A line-21 formula adjusted by the real line-21 program, with numbers that
// come out whole: the main resin (total 50) is delivered through the second
// resin (total 25, hd 2) at half its amount, the paste's own ratio 2 against
// the series' 4 calls for extra special solvent, and the special solvent is
// trimmed to a whole-number mixing ratio.
//
// Solid: nar 15 (limit 10), nbs 10, nw 10, wpa 10; second resin 17.5,
// special solvent 27.5 cut to 6.25 at ratio 3 (paint 85, curing agent
// 21.25). Resin-solids sums 28 (adjusted) and 25 (limit); colour 7.
//
// Metallic adds aluminium and pearl: nka 35 (limit 10), nkb 10, nw -10 (the
// pastes' special solvent makes up for it), second resin 27.5, special solvent
// 17.5 at ratio 4; sums 40 and 25; colour 10.
struct Fixture {
    Session session;
    bool solid;

    explicit Fixture(bool isSolid, double hPuhd = 4, double mainTotal = 50) : solid(isSolid) {
        session.tempSecondary = {SeriesRow{.sno = "S1",
                                           .sname = "Series one",
                                           .hCode = "H1",
                                           .hHdnco = 42,
                                           .hPuhd = hPuhd,
                                           .er = 1,
                                           .hdresc = 0.4}};
        session.currentSeries = 0;
        session.language = 0;

        // Every ingredient costs 2.
        const auto add = [this](FormulaRow r) {
            r.price = 2;
            session.temp99.push_back(formulaRow(r));
        };
        add({.code = "R1", .category = solid ? "AR" : "KA", .resc = 0.5, .total = mainTotal});
        add({.code = "R2",
             .data = 10,
             .category = solid ? "BS" : "KB",
             .resc = 0.4,
             .hd = 2,
             .total = 25});
        add({.code = "W1", .category = "W"});
        add({.code = "PG-1",
             .data = 20,
             .category = "PIGMENT",
             .c = solid ? 0.1 : 0.25,
             .re = 0.5,
             .resc = 0.2});
        add({.code = "MA-1", .data = 5, .category = "MATTING AGENT", .ma = 1});
        add({.code = "FL-1", .data = 5, .category = "FILLER", .F = 1});
        if (!solid) {
            add({.code = "AL-1", .data = 10, .category = "ALUMINUM PASTE", .alsp = 0.6});
            add({.code = "PR-1", .data = 10, .category = "PEARL", .prsp = 0.9});
        }
        add({.code = "P1",
             .data = 10,
             .category = solid ? "PABC" : "PAAP",
             .csp = 0.5,
             .sisp = 0.4,
             .prsp = 0.2,
             .paResc = 0.4,
             .pahd = 2});
        // Left out of every group: nothing typed, nothing adjusted.
        add({.code = "PG-2", .category = "PIGMENT"});
    }

    Coefficients coefficients() const {
        const int sm = solid ? 1 : 2;
        Coefficients k = Coefficients::zeros(calc::line21::requiredColumns(sm));
        const auto set = [&](const char *name, double v) {
            k.set((solid ? QString() : QStringLiteral("k")) + QString::fromLatin1(name), v);
        };
        set("w1", 3);
        set("n1", 1);
        set(solid ? "a62" : "62", 1);
        set(solid ? "a42" : "42", 1);
        set(solid ? "a32" : "32", 0.5);
        set(solid ? "a12" : "12", 0.5);
        set(solid ? "a7" : "7", 2);
        k.set(solid ? QStringLiteral("sma5") : QStringLiteral("ma5"), 2);
        k.set(solid ? QStringLiteral("sf5") : QStringLiteral("f5"), 1);
        return k;
    }

    void adjust(int autoOption = 1, int unit = 1, double unitvalue = 0) {
        const Coefficients k = coefficients();
        const int sm = solid ? 1 : 2;
        const calc::line21::SeriesValues series{session.series()->hPuhd, session.series()->hdresc};
        formula::RunInput in;
        in.mno = QStringLiteral("21");
        in.sno = QStringLiteral("S1");
        in.sm = sm;
        in.autoOption = autoOption;
        in.unit = unit;
        in.unitvalue = unitvalue;
        const auto programs = [k, sm, series](const QString &, int) -> Program {
            return [k, sm, series](Session &s, const BatchOptions &batch) {
                return calc::line21::adjust(sm, s.temp99, k, batch, series, s.run,
                                            QStringLiteral("S1"));
            };
        };
        const ProgramOutcome out = formula::adjustCompute(session, in, programs);
        QVERIFY2(out.ok, qPrintable(out.message));
    }

    line21::Line21Concentration open() {
        line21::Line21Concentration m;
        m.open(session, QStringLiteral("21"), QStringLiteral("S1"), solid ? 1 : 2);
        return m;
    }
};

inline std::vector<const PrintRow *> group(const Session &s, int n) {
    std::vector<const PrintRow *> out;
    for (const PrintRow &r : s.print)
        if (r.n == n)
            out.push_back(&r);
    return out;
}

inline double quantityOf(const Session &s, int n, const char *code) {
    for (const PrintRow *r : group(s, n))
        if (r->code == QLatin1String(code))
            return r->data;
    return -1;
}

} // namespace line21fixture

#pragma once

// A line-21 formula for the concentration tests, adjusted by the real line-21
// program.

#include "calc/Coefficients.h"
#include "calc/Line21.h"
#include "formula/AdjustmentRun.h"
#include "line21/Line21Concentration.h"
#include "session/Session.h"

#include <QtTest>

namespace line21fixture {

inline FormulaRow ingredient(const char *code, const QString &category, double typed) {
    FormulaRow r;
    r.code = QString::fromLatin1(code);
    r.name = r.code + QStringLiteral(" name");
    r.category = category;
    r.data = typed;
    r.price = 2;
    return r;
}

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
        SeriesRow s;
        s.sno = QStringLiteral("S1");
        s.sname = QStringLiteral("Series one");
        s.hPuhd = hPuhd;
        s.hdresc = 0.4;
        s.hCode = QStringLiteral("H1");
        s.er = 1;
        s.hHdnco = 42;
        session.tempSecondary = {s};
        session.currentSeries = 0;
        session.language = 0;

        auto &t = session.temp99;
        FormulaRow a = ingredient("R1", solid ? "AR" : "KA", 0);
        a.total = mainTotal;
        a.resc = 0.5;
        t.push_back(a);
        FormulaRow b = ingredient("R2", solid ? "BS" : "KB", 10);
        b.total = 25;
        b.hd = 2;
        b.resc = 0.4;
        t.push_back(b);
        t.push_back(ingredient("W1", "W", 0));
        FormulaRow pg = ingredient("PG-1", "PIGMENT", 20);
        pg.re = 0.5;
        pg.resc = 0.2;
        pg.c = solid ? 0.1 : 0.25;
        t.push_back(pg);
        FormulaRow ma = ingredient("MA-1", "MATTING AGENT", 5);
        ma.ma = 1;
        t.push_back(ma);
        FormulaRow fl = ingredient("FL-1", "FILLER", 5);
        fl.F = 1;
        t.push_back(fl);
        if (!solid) {
            FormulaRow al = ingredient("AL-1", "ALUMINUM PASTE", 10);
            al.alsp = 0.6;
            t.push_back(al);
            FormulaRow pr = ingredient("PR-1", "PEARL", 10);
            pr.prsp = 0.9;
            t.push_back(pr);
        }
        FormulaRow pa = ingredient("P1", solid ? "PABC" : "PAAP", 10);
        pa.csp = 0.5;
        pa.paResc = 0.4;
        pa.pahd = 2;
        pa.sisp = 0.4;
        pa.prsp = 0.2;
        t.push_back(pa);
        // Left out of every group: nothing typed, nothing adjusted.
        t.push_back(ingredient("PG-2", "PIGMENT", 0));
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

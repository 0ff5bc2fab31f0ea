#pragma once

#include "data/ServerLink.h"
#include "formula/FormulaStore.h"
#include "formula/FormulaTables.h"
#include "formula/ReportRows.h"
#include "formula/RunValues.h"
#include "formula/WorkingFormula.h"
#include "line21/Enq21.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

// One series of the account's product line, as `sys_secondary` holds it.
struct SeriesRow {
    QString account;
    QString mno;
    QString sno;
    QString sname;
    // The series' special solvent (the ingredient of category "W"); blank code
    // when the series has none.
    QString code;
    QString name;
    double price = 0;
    double wohvalue = 0;
    // The series' curing agent.
    QString hCode;
    QString hName;
    double hHdnco = 0;
    double hPuhd = 0;
    double ephd = 0;
    double hdew = 0;
    double er = 0;
    double hdresc = 0;
};

// The session-wide values every screen reads and writes. One instance lives for
// the whole run of the program; screens hold a reference to it.
//
// Values that do not exist before the login are optional: until the login
// succeeds only `xconn` and `systemUser` exist.
class Session {
public:
    // The connection `xconn`: its handle is `server.handle()` once a login was
    // tried (positive on success, negative on failure).
    ServerLink server;
    std::optional<int> xconn;
    std::optional<QString> systemUser;

    std::optional<int> language;
    std::optional<QString> mno;
    std::optional<QString> sno;
    std::optional<QString> mname;

    // `temp_secondary`: the series of the account's line, loaded once by the
    // main screen; `currentSeries` is its current row (-1 when it has none).
    std::vector<SeriesRow> tempSecondary;
    int currentSeries = -1;

    // Working tables shared by every screen: the working formula `temp99` and
    // the report rows `Print`.
    std::vector<FormulaRow> temp99;
    std::vector<PrintRow> print;
    // The input screen's entry tables and category lists.
    FormulaTables entry;
    // The formula store `last`, held for exclusive use while the input screen
    // is open; empty otherwise (or when another program holds it).
    std::unique_ptr<FormulaStore> last;
    // Session-wide values of the adjustment run and the hand-over values.
    RunValues run;
    HandOver handOver;
    // The results of line 21's last NCO/OH equivalent check (`hh`, `ffvalue`,
    // `puhd_r`, `ffvalue1` to `ffvalue3`, `x`, `chk`), whichever screen ran
    // it: they outlive that screen, so later reports can print them. Nothing
    // until a check has run.
    std::optional<enq21::Result> enq21;

    // Language 1 selects the Simplified Chinese texts, any other value English.
    bool chinese() const { return language.value_or(0) == 1; }
    QString line() const { return mno.value_or(QString()); }
    const SeriesRow *series() const;
};

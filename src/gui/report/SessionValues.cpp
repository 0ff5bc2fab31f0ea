/*
 * Gathers what a report layout is filled with: named values from the session and rows from the
 * working tables. The key and column strings are the contract with the layouts, so renaming one
 * here breaks the layouts that use it. sessionValues is the common base; enq21Data builds on it by
 * adding the curing agent's values and then the check's, where a later insert replaces an earlier
 * value of the same name.
 */
#include "SessionValues.h"

#include "base/Numeric.h"
#include "session/Session.h"

#include <QDate>

namespace report {

namespace {

// The prefix keeps two result sets apart in one map: the run's own go in as "nar", the public ones
// as "pubnar".
void addResults(QVariantMap &v, const FormulaResults &r, const QString &prefix) {
    v.insert(prefix + "nar", r.nar);
    v.insert(prefix + "nbs", r.nbs);
    v.insert(prefix + "nct", r.nct);
    v.insert(prefix + "nka", r.nka);
    v.insert(prefix + "nkb", r.nkb);
    v.insert(prefix + "nkc", r.nkc);
    v.insert(prefix + "nw", r.nw);
    v.insert(prefix + "sr", r.sr);
    v.insert(prefix + "r", r.r);
}

} // namespace

// A blank product falls back to the session's series, and with no series or a blank series name
// the report's name stands alone, without the dash.
QString reportTitle(const QString &report, const QString &product, const Session &session) {
    QString what = product.trimmed();
    if (what.isEmpty()) {
        if (const SeriesRow *series = session.series())
            what = series->sname.trimmed();
    }
    return what.isEmpty() ? report : report + QStringLiteral(" - ") + what;
}

// Takes a copy of the values at the time of the call; later changes to the session do not reach a
// map already built.
QVariantMap sessionValues(const Session &session) {
    const RunValues &run = session.run;
    QVariantMap v;
    v.insert("auto", run.autoOption);
    v.insert("unit", run.unit);
    v.insert("unitvalue", run.unitvalue);
    v.insert("formula", run.formula);
    v.insert("sm", run.sm);
    v.insert("publicsm", run.publicsm);
    v.insert("rname", run.rname);
    v.insert("wei", run.wei);
    v.insert("www", run.www);
    v.insert("tranval", run.tranval);
    v.insert("total", run.total);
    addResults(v, run.results, QString());
    addResults(v, run.pub, QStringLiteral("pub"));
    v.insert("puhd", run.puhd);
    v.insert("puhdin", run.puhdin);
    v.insert("wpa", run.wpa);
    v.insert("ppp1", run.ppp1);
    v.insert("ppp2", run.ppp2);
    v.insert("ppp3", run.ppp3);
    v.insert("st1", run.st1);
    v.insert("st2", run.st2);
    v.insert("st3", run.st3);
    v.insert("st4", run.st4);
    v.insert("mno", session.line());
    // An unset number or name goes in as an empty string, so the key is there either way; the
    // series name below does the same when there is no series.
    v.insert("sno", session.sno.value_or(QString()));
    v.insert("mname", session.mname.value_or(QString()));
    const SeriesRow *series = session.series();
    v.insert("sname", series ? series->sname : QString());
    v.insert("public_auto", session.handOver.publicAuto);
    v.insert("public_formula", session.handOver.publicFormula);
    v.insert("public_mno", session.handOver.publicMno);
    v.insert("public_sno", session.handOver.publicSno);
    v.insert("public_sm", session.handOver.publicSm);
    // Line 21's last equivalent check, for the layouts that print it.
    if (session.enq21)
        insertEnq21Values(v, *session.enq21);
    const QDate today = QDate::currentDate();
    // Zero-padded with fixed slashes whatever the locale: 5 March 2024 gives 2024/03/05.
    v.insert("date", QString::asprintf("%04d/%02d/%02d", today.year(), today.month(), today.day()));
    return v;
}

// Values are matched to columns by position, so both lists must change together. The group title
// fills both rtitle and title, and p fills both p and p2.
Rows rowsOf(const std::vector<PrintRow> &rows) {
    static const QStringList columns{"rtitle", "title", "N",      "Code", "Name", "Data",
                                     "rem",    "price", "amount", "p",    "p2"};
    Rows out(columns);
    out.reserve(static_cast<qsizetype>(rows.size()));
    for (const PrintRow &r : rows)
        out.appendValues(
            {r.rtitle, r.rtitle, r.n, r.code, r.name, r.data, r.rem, r.price, r.amount, r.p, r.p});
    return out;
}

// formulaValues must list its values in exactly this order, 18 of each; a column added or moved in
// one has to be added or moved in the other.
const QStringList &formulaColumns() {
    static const QStringList columns{
        "Code",  "Name",    "category", "Data", "ndata", "Output", "output2", "p2",    "rem",
        "price", "ohvalue", "eew",      "c",    "resc",  "hd",     "pahd",    "total", "tmpoutput"};
    return columns;
}

QList<QVariant> formulaValues(const FormulaRow &r) {
    return {r.code,    r.name, r.category, r.data,  r.ndata,   r.output,
            r.output2, r.p2,   r.rem,      r.price, r.ohvalue, r.eew,
            r.c,       r.resc, r.hd,       r.pahd,  r.total,   r.tmpoutput};
}

QVariantMap curingAgentValues(const formula::equivalent::CuringAgent &agent) {
    return QVariantMap{{"h_code", agent.hCode}, {"h_name", agent.hName}, {"hdnco", agent.hdnco},
                       {"puhd", agent.puhd},    {"ephd", agent.ephd},    {"hdew", agent.hdew},
                       {"er", agent.er}};
}

void insertEnq21Values(QVariantMap &values, const line21::enq21::Result &r) {
    insertCheckValues(values, r);
    values.insert("puhd_r", r.puhdR);
    values.insert("ffvalue", r.ffvalue);
}

QString enq21Layout(const Session &session) {
    return session.chinese() ? QStringLiteral("chk21_ch") : QStringLiteral("chk21_en");
}

ReportData enq21Data(const Session &session, const std::vector<line21::enq21::Row> &enq,
                     const line21::enq21::Result &result,
                     const formula::equivalent::CuringAgent &agent) {
    ReportData data;
    data.rows = Rows(QStringList{"Code", "Name", "ndata", "output2", "ohvalue"});
    // The rows come from what listed picks out of enq, not from enq directly.
    for (const line21::enq21::Row &row : line21::enq21::listed(enq))
        data.rows.appendValues({row.code, row.name, row.ndata, row.output2, row.ohvalue});
    data.values = sessionValues(session);
    // The agent's puhd replaces the run's value of the same name from sessionValues, so this has
    // to come after it.
    data.values.insert(curingAgentValues(agent));
    // Goes last so that the result passed in wins over the session's stored check, which
    // sessionValues may already have put under the same names.
    insertEnq21Values(data.values, result);
    return data;
}

} // namespace report

#include "Program.h"

#include "BalanceFamily.h"
#include "Coefficients.h"
#include "Line05.h"
#include "Line21.h"
#include "ProgramSteps.h"
#include "ServerLines.h"
#include "base/ProductLine.h"
#include "session/Session.h"

namespace calc {

namespace {

// Runs a coefficient procedure with the series code (a bound parameter) and
// takes its first row.
ProgramOutcome fetchCoefficients(Session &session, const QString &procedure, const QString &sno,
                                 Coefficients &k) {
    // Without a series code there is nothing to ask for, so the server is not called.
    if (sno.isEmpty())
        return {false, text::noSeries()};
    const auto rs = session.server.call(procedure, {sno});
    if (!rs)
        return {false, text::callFailed(procedure)};
    if (rs->isEmpty())
        return {false, text::noCoefficients(procedure, sno)};
    // `k` is assigned only here, so on a failure the caller's object stays as it was.
    k = Coefficients::fromFirstRow(*rs);
    return {};
}

QString seriesCode(const Session &session) {
    return session.sno.value_or(QString());
}

// The lambda refers to `member` without copying it, so the FamilyMember must outlive the returned
// program.
Program familyProgram(const FamilyMember &member) {
    return [&member](Session &session, const BatchOptions &batch) -> ProgramOutcome {
        // Cleared before anything can fail, so a failed run does not show the results of an
        // earlier one.
        session.run.results = {};
        const QString sno = seriesCode(session);
        Coefficients k;
        const ProgramOutcome fetched = fetchCoefficients(session, member.procedure, sno, k);
        if (!fetched.ok)
            return fetched;
        return adjustFamily(member, session.temp99, k, batch, session.run, sno);
    };
}

Program line05Program(int sm) {
    return [sm](Session &session, const BatchOptions &batch) -> ProgramOutcome {
        session.run.results = {};
        const QString sno = seriesCode(session);
        // programFor lets only 1 and 2 through, so anything but 1 means Metallic here.
        const QString procedure = sm == 1 ? line05::solidProcedure : line05::metallicProcedure;
        Coefficients k;
        const ProgramOutcome fetched = fetchCoefficients(session, procedure, sno, k);
        if (!fetched.ok)
            return fetched;
        return line05::adjust(sm, session.temp99, k, batch, session.run, sno);
    };
}

// Line 21 takes its series code, line code and curing-agent values from the
// chosen series row.
Program line21Program(int sm) {
    return [sm](Session &session, const BatchOptions &batch) -> ProgramOutcome {
        session.run.results = {};
        const SeriesRow *series = session.series();
        if (!series)
            return {false, text::noSeries()};
        // Both codes are set before the coefficients are fetched, so they stay set when the fetch
        // fails. `series` is read again after the fetch and must still point to a valid row then.
        session.mno = series->mno;
        session.sno = series->sno;
        const QString procedure = sm == 1 ? line21::solidProcedure : line21::metallicProcedure;
        Coefficients k;
        const ProgramOutcome fetched = fetchCoefficients(session, procedure, series->sno, k);
        if (!fetched.ok)
            return fetched;
        return line21::adjust(sm, session.temp99, k, batch, {series->hPuhd, series->hdresc},
                              session.run, series->sno);
    };
}

// Lines 01 to 03: the procedure brings the account's `c2` row up to date, the
// row gives the results and the mark, the copy program the adjusted formula.
Program serverProgram(const QString &mno, int sm) {
    return [mno, sm](Session &session, const BatchOptions &batch) -> ProgramOutcome {
        session.run.results = {};
        const QString sno = seriesCode(session);
        if (sno.isEmpty())
            return {false, text::noSeries()};
        const QString procedure = serverlines::procedureFor(mno, sm);
        // The reply is tested only for failure; the figures are read from `c2` afterwards. The
        // call has to come before the SELECT, or the row would not yet be up to date.
        if (!session.server.call(procedure, {mno, sno}))
            return {false, text::callFailed(procedure)};
        ServerLink &server = session.server;
        // The account filter is a piece of SQL and goes in through arg, while the three values are
        // bound in the order of the question marks.
        const auto rs = server.select(
            QStringLiteral("SELECT * FROM c2 WHERE mno = ? AND sno = ? AND sm = ? AND %1")
                .arg(server.accountFilter()),
            {mno, sno, sm});
        if (!rs)
            return {false, text::readFailed()};
        if (rs->isEmpty())
            return {false, text::noServerResult(mno, sno)};
        const QString program = serverlines::copyProgramFor(mno, sm);
        const serverlines::ServerResult result = serverlines::fromC2(program, *rs);
        // Copying never writes the results, so they are stored here and also stand when it returns
        // early because nothing was typed.
        session.run.results = result.values;
        return serverlines::copy(program, session.temp99, result, batch, session.run);
    };
}

} // namespace

Program programFor(const QString &mno, int sm) {
    if (sm != 1 && sm != 2)
        return {};
    switch (productline::of(mno).calculation) {
    case productline::Calculation::Family: {
        const QString program =
            QLatin1Char('c') + mno + (sm == 1 ? QStringLiteral("_s") : QStringLiteral("_m"));
        if (const FamilyMember *member = familyMember(program))
            return familyProgram(*member);
        return {};
    }
    case productline::Calculation::Line05:
        return line05Program(sm);
    case productline::Calculation::Line21:
        return line21Program(sm);
    case productline::Calculation::Server:
        return serverProgram(mno, sm);
    case productline::Calculation::None:
        break;
    }
    return {};
}

} // namespace calc

/*
 * Refills the session's series table for its current line and sets the index from which
 * Session::series() finds the current row.
 */
#include "SeriesTable.h"

#include "Session.h"

namespace session::series {

bool load(Session &session) {
    // Both are reset before the select, so a failure leaves no rows of an earlier load and
    // series() returns null.
    session.tempSecondary.clear();
    session.currentSeries = -1;
    ServerLink &server = session.server;
    const auto rs = server.select(QStringLiteral("SELECT * FROM sys_secondary WHERE mno = ? AND %1")
                                      .arg(server.accountFilter()),
                                  {session.line()});
    // A failed statement ends here; a result without rows goes on and still returns true, so
    // callers can tell the two apart.
    if (!rs)
        return false;
    for (int i = 0; i < rs->size(); ++i) {
        SeriesRow s;
        s.account = rs->text(i, QStringLiteral("account"));
        s.mno = rs->text(i, QStringLiteral("mno"));
        s.sno = rs->text(i, QStringLiteral("sno"));
        s.sname = rs->text(i, QStringLiteral("sname"));
        s.code = rs->text(i, QStringLiteral("code"));
        s.name = rs->text(i, QStringLiteral("name"));
        s.price = rs->number(i, QStringLiteral("price"));
        s.wohvalue = rs->number(i, QStringLiteral("wohvalue"));
        s.hCode = rs->text(i, QStringLiteral("h_code"));
        s.hName = rs->text(i, QStringLiteral("h_name"));
        s.hHdnco = rs->number(i, QStringLiteral("h_hdnco"));
        s.hPuhd = rs->number(i, QStringLiteral("h_puhd"));
        s.ephd = rs->number(i, QStringLiteral("ephd"));
        s.hdew = rs->number(i, QStringLiteral("hdew"));
        s.er = rs->number(i, QStringLiteral("er"));
        s.hdresc = rs->number(i, QStringLiteral("hdresc"));
        session.tempSecondary.push_back(std::move(s));
    }
    // Without rows the index stays -1, which series() treats as no current row.
    if (!session.tempSecondary.empty())
        session.currentSeries = 0;
    return true;
}

} // namespace session::series

/*
 * Drops the existing server connections, opens the chosen one and reads the user, language and
 * line through it. A refused connection leaves those fields as they were.
 */
#include "Login.h"

#include "Session.h"

namespace session::login {

bool run(Session &session, const ServerChoice &choice, const QString &account,
         const QString &password) {
    ServerLink &server = session.server;
    server.disconnectAll();
    server.setLimits(choice.limits);
    const int handle = server.connect(choice.server, choice.database, account, password);
    // Stored before the check, so a failed attempt leaves its negative handle in the session.
    session.xconn = handle;
    if (handle < 0)
        return false;

    const auto who =
        server.select(QStringLiteral("SELECT %1 AS login_name").arg(server.loginNameFunction()));
    session.systemUser =
        who ? who->text(0, QStringLiteral("login_name")).trimmed().toUpper() : QString();

    const auto main = server.select(
        QStringLiteral("SELECT l, mno, mname FROM sys_main WHERE %1").arg(server.accountFilter()));
    // Stands in for a failed select, which is thus read like one without rows.
    ResultSet empty;
    const ResultSet &row = main ? *main : empty;
    session.language = static_cast<int>(row.number(0, QStringLiteral("l")));
    session.mno = row.text(0, QStringLiteral("mno"));
    session.mname = row.text(0, QStringLiteral("mname"));
    session.sno.reset();
    return true;
}

} // namespace session::login

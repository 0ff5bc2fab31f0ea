#pragma once

#include "data/LocalTables.h"
#include "data/ServerLink.h"

#include <QString>

class Session;

namespace session::login {

// Connects the session to the chosen server, waiting on it within the
// choice's limits, with the account and password as
// given (the login window upper-cases the account and lower-cases the password
// before). On success fills `systemUser` from the server's login name and the
// account's `language`, `mno` and `mname` from its first `sys_main` row (none:
// language 0 and a blank line); `sno` stays without value. Returns whether the
// connection was made; `session.xconn` holds the handle either way.
bool run(Session &session, const ServerChoice &choice, const QString &account,
         const QString &password);

} // namespace session::login

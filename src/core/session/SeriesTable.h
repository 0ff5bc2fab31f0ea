#pragma once

class Session;

namespace session::series {

// Loads `temp_secondary`: every `sys_secondary` row of the account for the
// session's line, in the order the server returns them, with the first row
// current. Returns false when the statement failed (the table is then empty).
bool load(Session &session);

} // namespace session::series

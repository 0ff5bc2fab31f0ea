#pragma once

#include <QStringList>

class Session;
struct ServerError;

namespace serverErrors {

// The two lines that tell the user what went wrong, in the user's language
// (empty for no error).
QStringList lines(const ServerError &error);
// The same two lines as one, for a message that has a line of its own to say.
QString sentence(const ServerError &error);

// Makes the failed server statement the link hands on (one per user action)
// show a message dialog in the user's language: a lost connection, or a
// statement the server refused.
void install(Session &session);

} // namespace serverErrors

#pragma once

class Session;

namespace serverErrors {

// Makes every failed server statement of the session show a message dialog in
// the user's language: a lost connection, or a statement the server refused.
void install(Session &session);

} // namespace serverErrors

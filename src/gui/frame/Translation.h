#pragma once

// The Simplified Chinese texts of the screens after the login.
namespace translation {

// Installs the Chinese translator (and Qt's own Chinese texts) when `chinese`
// is true, removes it otherwise. Screens built afterwards take those texts.
bool apply(bool chinese);

} // namespace translation

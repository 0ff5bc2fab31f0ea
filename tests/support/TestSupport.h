#pragma once

#include <QString>

#include <optional>

class QTemporaryDir;

// What the server tests need of the stand-in that the test fixture started.
namespace testsupport {

// Socket folder of the stand-in; fails the test when the fixture did not run.
QString standinSocket();
// A fresh workstation folder whose `ip` points Line1 at the stand-in and
// Line2 at `line2Server` (a server that does not exist, unless given).
// Also creates every other local table and fills the material categories.
bool makeWorkstation(const QString &folder, const QString &line2Server = QString());
// Fills `category` and `category_solid` of a workstation folder with the
// demo categories.
bool seedCategories(const QString &folder);
// The text of a PDF as `pdftotext -layout` reads it (empty when it cannot).
QString pdfText(const QString &path);

} // namespace testsupport

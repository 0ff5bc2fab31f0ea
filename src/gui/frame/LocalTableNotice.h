#pragma once

#include <QString>

class LocalTables;
class QWidget;

namespace localTables {

// Tells the user, with one message, that a local table of the workstation is
// missing or cannot be read (the lists it feeds stay empty). Returns whether
// the table can be read.
bool tellIfUnreadable(const LocalTables &tables, const QString &table, QWidget *parent = nullptr);

} // namespace localTables

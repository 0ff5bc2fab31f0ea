/*
 * Checks a local table for `category` and `name` and, unless the answer is readable or empty,
 * shows one notice with the file's path.
 */
#include "LocalTableNotice.h"

#include "MessageDialogs.h"
#include "data/LocalTables.h"

#include <QCoreApplication>
#include <QDir>

namespace localTables {

bool tellIfUnreadable(const LocalTables &tables, const QString &table, QWidget *parent) {
    const LocalTables::State state =
        tables.check(table, {QStringLiteral("category"), QStringLiteral("name")});
    // An empty table counts as readable: its lists are empty too, but there is nothing to mend, so
    // the user is not told.
    if (state == LocalTables::State::Readable || state == LocalTables::State::Empty)
        return true;
    const QString file = QDir::toNativeSeparators(tables.filePath(table));
    const QString line1 =
        state == LocalTables::State::Missing
            ? QCoreApplication::translate("localTables", "The workstation's table %1 is missing.")
                  .arg(file)
            : QCoreApplication::translate("localTables",
                                          "The workstation's table %1 cannot be read.")
                  .arg(file);
    // The caller gets its false only after this call has returned, so it need not show a message
    // of its own.
    messages::twoLineExit(
        line1,
        QCoreApplication::translate("localTables",
                                    "Its material categories stay empty until it is mended."),
        QCoreApplication::translate("localTables", "Note"), parent);
    return false;
}

} // namespace localTables

/*
 * Carries out configure and add requests on unixODBC's ini files. A request first passes checks on
 * the driver, the data source name and, for configure, an existing entry. It then goes to the
 * driver's setup library through the installer or, when the driver names none, to direct writes of
 * the user's data source file. The config mode is state kept by the installer, so the direct reads
 * and writes of that file run in a scope that switches it to the user and back.
 */
#include "OdbcInstaller.h"

#include <odbcinst.h>

#include <QList>
#include <QPair>

namespace {

constexpr const char *driverFile = "odbcinst.ini";
constexpr const char *dataSourceFile = "odbc.ini";

// Profile reads take a fixed buffer; a section's key list is far below this.
constexpr int bufferSize = 4096;

bool hasKeys(const char *section, const char *file) {
    char buffer[bufferSize] = {};
    // With a null key the call returns the section's key names, so a section without keys counts
    // as absent.
    return SQLGetPrivateProfileString(section, nullptr, "", buffer, bufferSize, file) > 0 &&
           buffer[0] != '\0';
}

bool hasValue(const char *section, const char *key, const char *file) {
    char buffer[bufferSize] = {};
    return SQLGetPrivateProfileString(section, key, "", buffer, bufferSize, file) > 0 &&
           buffer[0] != '\0';
}

// "key=value" entries of an installer attribute list.
QList<QPair<QByteArray, QByteArray>> entries(const QByteArray &attributes) {
    QList<QPair<QByteArray, QByteArray>> list;
    for (const QByteArray &entry : attributes.split('\0')) {
        const qsizetype eq = entry.indexOf('=');
        // The NULs that close the list leave empty pieces after the split; they have no '=' and
        // are dropped, as is an entry with an empty key. The first '=' separates, so "Server=a=b"
        // gives the value "a=b".
        if (eq > 0)
            list.append({entry.left(eq).trimmed(), entry.mid(eq + 1)});
    }
    return list;
}

// Data sources of the current user only, whatever mode the installer was in.
class UserMode {
public:
    UserMode() {
        // Read before the switch, so that the destructor can restore it on every return path.
        SQLGetConfigMode(&previous_);
        SQLSetConfigMode(ODBC_USER_DSN);
    }
    ~UserMode() { SQLSetConfigMode(previous_); }
    UserMode(const UserMode &) = delete;
    UserMode &operator=(const UserMode &) = delete;

private:
    UWORD previous_ = ODBC_BOTH_DSN;
};

} // namespace

bool OdbcInstaller::driverRegistered(const QByteArray &driver) {
    return !driver.isEmpty() && hasKeys(driver.constData(), driverFile);
}

bool OdbcInstaller::driverHasSetup(const QByteArray &driver) {
    return hasValue(driver.constData(), "Setup64", driverFile) ||
           hasValue(driver.constData(), "Setup", driverFile);
}

bool OdbcInstaller::userDataSourceExists(const QByteArray &name) {
    UserMode mode;
    return !name.isEmpty() && hasKeys(name.constData(), dataSourceFile);
}

bool OdbcInstaller::configDataSource(Request request, const QByteArray &driver,
                                     const QByteArray &attributes) {
    const auto list = entries(attributes);
    QByteArray name;
    for (const auto &[key, value] : list) {
        // The loop runs on after a match, so the last DSN entry counts if there are several.
        if (key.compare("DSN", Qt::CaseInsensitive) == 0)
            name = value;
    }
    if (!driverRegistered(driver) || name.isEmpty() || !SQLValidDSN(name.constData()))
        return false;
    // Configuring is for a data source the user already has, whatever a setup
    // library would make of the request.
    if (request == Configure && !userDataSourceExists(name))
        return false;
    if (driverHasSetup(driver)) {
        // The installer puts requests 1 and 2 on the current user's file itself.
        return SQLConfigDataSource(nullptr, static_cast<WORD>(request), driver.constData(),
                                   attributes.constData());
    }
    return writeUserDataSource(request, name, driver, list);
}

bool OdbcInstaller::writeUserDataSource(Request request, const QByteArray &name,
                                        const QByteArray &driver,
                                        const QList<QPair<QByteArray, QByteArray>> &list) {
    UserMode mode;
    // Add creates the section with its driver before the keys go in; configure starts from an
    // existing section and writes just the listed keys.
    if (request == Add && !SQLWriteDSNToIni(name.constData(), driver.constData()))
        return false;
    for (const auto &[key, value] : list) {
        // DSN names the section itself and is not stored as a key in it.
        if (key.compare("DSN", Qt::CaseInsensitive) == 0)
            continue;
        if (!SQLWritePrivateProfileString(name.constData(), key.constData(), value.constData(),
                                          dataSourceFile))
            return false;
    }
    return true;
}

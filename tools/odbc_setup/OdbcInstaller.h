#pragma once

#include "Installer.h"

#include <QList>
#include <QPair>

// unixODBC's installer. Its `SQLConfigDataSource` hands every request to the
// setup library that the driver's entry in odbcinst.ini names, and the drivers
// packaged for this platform (FreeTDS, psqlODBC) come without one, so the call
// always fails for them. For a driver without a setup library the request is
// done here the way a setup library does it, with the installer's own profile
// functions: configure needs an existing data source, add writes a new one,
// and both need the driver to be registered.
class OdbcInstaller : public Installer {
public:
    bool configDataSource(Request request, const QByteArray &driver,
                          const QByteArray &attributes) override;

    static bool driverRegistered(const QByteArray &driver);
    static bool driverHasSetup(const QByteArray &driver);
    // Whether the current user's data-source file has the data source.
    static bool userDataSourceExists(const QByteArray &name);

private:
    static bool writeUserDataSource(Request request, const QByteArray &name,
                                    const QByteArray &driver,
                                    const QList<QPair<QByteArray, QByteArray>> &entries);
};

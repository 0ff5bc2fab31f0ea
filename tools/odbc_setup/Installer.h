#pragma once

#include <QByteArray>

// The ODBC installer's `SQLConfigDataSource` for data sources of the current
// user, behind an interface so the set-up sequence can be tested with a fake.
class Installer {
public:
    // Requests of `SQLConfigDataSource`.
    enum Request { Add = 1, Configure = 2 };

    virtual ~Installer() = default;
    // `attributes` is the installer's list: "key=value" entries, each ended by
    // a NUL, the list ended by a further NUL. True on success.
    virtual bool configDataSource(Request request, const QByteArray &driver,
                                  const QByteArray &attributes) = 0;
};

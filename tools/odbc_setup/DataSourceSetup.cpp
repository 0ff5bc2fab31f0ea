/*
 * Turns the typed server into an attribute list and asks the installer to store it under a fixed
 * data source name. The list is built once and goes unchanged to the configure request and, if
 * that fails, to the add request.
 */
#include "DataSourceSetup.h"

#include "Installer.h"
#include "Notices.h"

QString DataSourceSetup::serverFrom(const QString &typed) {
    QString server;
    server.reserve(typed.size());
    for (const QChar c : typed) {
        if (c.category() != QChar::Other_Control)
            server.append(c);
    }
    // Trimming comes last because dropping a control character can expose a space: U+0001, a space
    // and "db1" give "db1".
    return server.trimmed();
}

QByteArray DataSourceSetup::attributeList(const QString &typed) {
    QByteArray list;
    const auto add = [&list](const QByteArray &key, const QByteArray &value) {
        list.append(key);
        list.append('=');
        list.append(value);
        list.append('\0');
    };
    add("DSN", dataSourceName());
    add("Description", "Shared Data");
    add("Server", serverFrom(typed).toUtf8());
    add("Database", "adjust");
    // Follows the last entry's own NUL, so the list ends in two.
    list.append('\0');
    return list;
}

DataSourceSetup::DataSourceSetup(Installer &installer, Notices &notices)
    : installer_(installer), notices_(notices) {}

DataSourceSetup::Outcome DataSourceSetup::run(const QString &typed) {
    const QByteArray attributes = attributeList(typed);
    if (installer_.configDataSource(Installer::Configure, driverName(), attributes))
        return Outcome::Reconfigured;
    if (!installer_.configDataSource(Installer::Add, driverName(), attributes)) {
        notices_.stop(QStringLiteral("產生ODBC DSN 失敗!!"), QStringLiteral("注意"));
        return Outcome::Failed;
    }
    notices_.notice(QStringLiteral("ODBC 已產生"), 1000);
    return Outcome::Added;
}

#include "TestSupport.h"

#include "data/LocalDb.h"
#include "data/LocalTables.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QtTest>

namespace testsupport {

QString standinSocket() {
    const QString dir = qEnvironmentVariable("ADJUST_STANDIN");
    if (dir.isEmpty())
        return {};
    return QDir(dir).filePath(QStringLiteral("sock"));
}

bool makeWorkstation(const QString &folder, const QString &line2Server) {
    QDir().mkpath(folder);
    LocalTables tables(folder);
    if (!tables.createMissing())
        return false;
    LocalDb db(tables.filePath(QStringLiteral("ip")));
    QSqlQuery q(db.database());
    if (!q.exec(QStringLiteral("DELETE FROM ip")))
        return false;
    q.prepare(QStringLiteral("INSERT INTO ip (server, database, \"default\") VALUES (?, ?, 1)"));
    q.addBindValue(QStringLiteral("  ") + standinSocket() + QStringLiteral("  "));
    q.addBindValue(QStringLiteral(" adjust "));
    if (!q.exec())
        return false;
    q.prepare(QStringLiteral("INSERT INTO ip (server, database, \"default\") VALUES (?, ?, 1)"));
    q.addBindValue(line2Server.isEmpty() ? QDir(folder).filePath(QStringLiteral("no-server"))
                                         : line2Server);
    q.addBindValue(QStringLiteral("adjust"));
    if (!q.exec())
        return false;
    return seedCategories(folder);
}

bool seedCategories(const QString &folder) {
    LocalTables tables(folder);
    for (const QString &table : {QStringLiteral("category"), QStringLiteral("category_solid")}) {
        QFile seed(QStringLiteral(":/adjust/local/%1_seed.sql").arg(table));
        if (!seed.open(QIODevice::ReadOnly))
            return false;
        LocalDb db(tables.filePath(table));
        QSqlQuery q(db.database());
        const QString script = QString::fromUtf8(seed.readAll());
        for (const QString &statement : script.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            if (!statement.trimmed().isEmpty() && !q.exec(statement))
                return false;
        }
    }
    return true;
}

QString pdfText(const QString &path) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!p.waitForFinished(20000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace testsupport

#include "TestSupport.h"

#include "data/LocalDb.h"
#include "data/LocalTables.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>

namespace testsupport {

QString standinSocket() {
    const QString dir = qEnvironmentVariable("ADJUST_STANDIN");
    if (dir.isEmpty())
        return {};
    return QDir(dir).filePath(QStringLiteral("sock"));
}

// Can be repeated on the same folder as far as the server rows go: the old ones are deleted before
// the two new ones are added. False at the first statement that fails, leaving the earlier steps
// in place.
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
    // The blanks around both values are stored as they are, so whoever reads this row has to trim
    // them before connecting.
    q.addBindValue(QStringLiteral("  ") + standinSocket() + QStringLiteral("  "));
    q.addBindValue(QStringLiteral(" adjust "));
    if (!q.exec())
        return false;
    q.prepare(QStringLiteral("INSERT INTO ip (server, database, \"default\") VALUES (?, ?, 1)"));
    // Without a second server the row names a path inside the folder that nothing here creates, so
    // this entry stands for a server that can't be reached.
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
        // The split knows nothing of SQL quoting, so a seed script must not hold a semicolon
        // inside a literal or comment. The line break after the last semicolon survives
        // SkipEmptyParts, hence the trimmed check.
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

// One inner vector per page, in page order, with boxes in millimetres; a page without words keeps
// its empty vector, so indexes match page numbers less one. A tool that fails or times out gives
// nullopt, not an empty document.
std::optional<std::vector<std::vector<PdfWord>>> pdfWords(const QString &path) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    if (!p.waitForFinished(20000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression tag(QStringLiteral(
        R"re(<page [^>]*>|<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    // A point is 1/72 inch: a word at x 144 lands at 50.8 mm.
    constexpr double mmPerPoint = 25.4 / 72;
    std::vector<std::vector<PdfWord>> pages;
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0).startsWith(QLatin1String("<page"))) {
            pages.emplace_back();
            continue;
        }
        if (pages.empty())
            return std::nullopt;
        QString text = m.captured(5);
        // The ampersand comes last, or text would be decoded twice: "&amp;lt;" must end as "&lt;",
        // not "<".
        text.replace(QLatin1String("&lt;"), QLatin1String("<"))
            .replace(QLatin1String("&gt;"), QLatin1String(">"))
            .replace(QLatin1String("&quot;"), QLatin1String("\""))
            .replace(QLatin1String("&apos;"), QLatin1String("'"))
            .replace(QLatin1String("&amp;"), QLatin1String("&"));
        const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF bottomRight(m.captured(3).toDouble(), m.captured(4).toDouble());
        pages.back().push_back({QRectF(topLeft * mmPerPoint, bottomRight * mmPerPoint), text});
    }
    return pages;
}

bool useDecimalCommaLocale(QString *why) {
    static const char *name = "de_DE.UTF-8";
    static QString folder;
    // Static, so the generated locale outlives the call and is removed only when the program ends.
    static std::optional<QTemporaryDir> temporary;
    const auto fail = [why](const QString &reason) {
        if (why)
            *why = reason;
        return false;
    };
    if (folder.isEmpty()) {
        folder = qEnvironmentVariable("ADJUST_TEST_LOCPATH");
        if (folder.isEmpty()) {
            temporary.emplace();
            folder = temporary->path();
        }
        QDir().mkpath(folder);
        // Must precede setlocale, which looks up LOCPATH when it loads the locale.
        qputenv("LOCPATH", QFile::encodeName(folder));
    }
    const QString target = folder + QLatin1Char('/') + QLatin1String(name);
    if (!QFileInfo::exists(target + QLatin1String("/LC_NUMERIC"))) {
        // Made aside and moved in whole, so a test running beside never
        // reads half a locale.
        const QString partial =
            target + QStringLiteral(".%1").arg(QCoreApplication::applicationPid());
        QProcess localedef;
        localedef.start(QStringLiteral("localedef"),
                        {QStringLiteral("-c"), QStringLiteral("-i"), QStringLiteral("de_DE"),
                         QStringLiteral("-f"), QStringLiteral("UTF-8"), partial});
        // Success is judged by the file left behind, not by the exit code.
        if (!localedef.waitForFinished(60000) || !QFileInfo::exists(partial + "/LC_NUMERIC"))
            return fail(QStringLiteral("localedef did not make the locale (is the package "
                                       "locales installed?)"));
        if (!QDir().rename(partial, target))
            QDir(partial).removeRecursively(); // another test was first
    }
    if (!std::setlocale(LC_ALL, name))
        return fail(QStringLiteral("the locale %1 could not be set from %2").arg(name, folder));
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.1f", 1.5);
    // Checks both directions: printing gives "1,5", and parsing "1.5" stops at the point and
    // yields 1.
    if (QLatin1String(buf) != QLatin1String("1,5") || std::strtod("1.5", nullptr) != 1.0) {
        useCLocale();
        return fail(QStringLiteral("the locale %1 writes %2, not a decimal comma").arg(name, buf));
    }
    return true;
}

void useCLocale() {
    std::setlocale(LC_ALL, "C");
}

bool decimalCommaRequested() {
    return qEnvironmentVariableIsSet("ADJUST_DECIMAL_COMMA");
}

ModalWatchdog::ModalWatchdog(int limitMs, Report report)
    : limitMs_(limitMs), report_(std::move(report)) {
    if (!report_)
        report_ = [](const QString &windows) {
            QTest::qFail(qPrintable(QStringLiteral("a modal window stayed open: ") + windows),
                         __FILE__, __LINE__);
        };
    // A quarter of the limit, kept between 10 and 100 ms: a limit of 200 looks every 50 ms, one of
    // 5000 every 100 ms.
    timer_.setInterval(std::max(10, std::min(100, limitMs_ / 4)));
    QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
    timer_.start();
}

// Runs from the timer, so it also fires inside the event loop of a blocking dialog. The clock
// restarts whenever the active modal window changes, so only one that stays on top for the whole
// limit is closed.
void ModalWatchdog::look() {
    QWidget *modal = QApplication::activeModalWidget();
    if (modal != watched_) {
        watched_ = modal;
        since_.start();
        return;
    }
    if (!modal || since_.elapsed() < limitMs_)
        return;
    QStringList closed;
    // Innermost first: each waiting handler returns once its window is gone.
    for (int i = 0; i < 50; ++i) {
        QWidget *w = QApplication::activeModalWidget();
        if (!w)
            break;
        closed << (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                             : w->objectName());
        if (auto *dialog = qobject_cast<QDialog *>(w))
            dialog->done(QDialog::Rejected);
        else
            w->hide();
    }
    // Cleared before reporting, so a window still open gets a full new limit.
    watched_ = nullptr;
    report_(closed.join(QStringLiteral(" in ")));
}

// True only for a title made of blanks; a title never set gives false.
bool showsEmptyTitle(const QWidget *window) {
    return !window->windowTitle().isEmpty() && window->windowTitle().trimmed().isEmpty();
}

} // namespace testsupport

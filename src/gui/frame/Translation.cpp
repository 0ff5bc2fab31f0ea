#include "Translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace translation {

bool apply(bool chinese) {
    static QTranslator own;
    static QTranslator qt;
    static bool installed = false;
    if (installed) {
        QCoreApplication::removeTranslator(&own);
        QCoreApplication::removeTranslator(&qt);
        installed = false;
    }
    if (!chinese)
        return true;
    const bool ok = own.load(QStringLiteral(":/adjust/i18n/adjust_zh_CN.qm"));
    if (ok)
        QCoreApplication::installTranslator(&own);
    if (qt.load(QStringLiteral("qtbase_zh_CN"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt);
    installed = true;
    return ok;
}

} // namespace translation

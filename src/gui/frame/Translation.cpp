/*
 * Switches the application's translators between Chinese and none, keeping those in use in a
 * static list that the next call empties first. The result reports whether a program text file
 * loaded, or true when Chinese is off.
 */
#include "Translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>
#include <vector>

namespace translation {

bool apply(bool chinese) {
    // The program's texts (translations/adjust_zh_CN.ts), plus Qt's own.
    static std::vector<std::unique_ptr<QTranslator>> installed;
    // Starting from none keeps repeated calls from stacking translators.
    for (const auto &t : installed)
        QCoreApplication::removeTranslator(t.get());
    installed.clear();
    if (!chinese)
        return true;
    bool ok = false;
    const QDir dir(QStringLiteral(":/adjust/i18n"));
    for (const QString &file : dir.entryList({QStringLiteral("*_zh_CN.qm")}, QDir::Files)) {
        auto t = std::make_unique<QTranslator>();
        if (t->load(dir.filePath(file))) {
            QCoreApplication::installTranslator(t.get());
            // `installTranslator` takes no ownership, so the list must keep the object alive.
            installed.push_back(std::move(t));
            ok = true;
        }
    }
    // Failing to load Qt's own texts leaves `ok` unchanged.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_zh_CN"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        installed.push_back(std::move(qt));
    }
    return ok;
}

} // namespace translation

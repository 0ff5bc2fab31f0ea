#include "OdbcInstaller.h"
#include "SetupWindow.h"
#include "WindowNotices.h"

#include <QApplication>
#include <QScreen>
#include <QStyleFactory>

// odbc_setup shows the English twin, odbc_setup1111 the Traditional Chinese
// one; both write the same data source.
int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
#ifdef ODBC_SETUP_CHINESE
    const auto twin = SetupWindow::Twin::TraditionalChinese;
#else
    const auto twin = SetupWindow::Twin::English;
#endif
    OdbcInstaller installer;
    WindowNotices notices;
    SetupWindow window(twin, installer, notices);
    window.adjustSize();
    window.move(QGuiApplication::primaryScreen()->availableGeometry().center() -
                window.rect().center());
    window.exec();
    return 0;
}

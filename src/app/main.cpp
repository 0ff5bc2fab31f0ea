#include "Screens.h"
#include "frame/LoginWindow.h"
#include "frame/MainScreen.h"
#include "frame/MainWindow.h"
#include "frame/ScreenRegistry.h"
#include "frame/ServerErrors.h"
#include "frame/Translation.h"
#include "line21/ChooserScreen.h"
#include "session/Session.h"

#include <QApplication>
#include <QLocale>
#include <QStyleFactory>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    // Plain drawing without the desktop's themes; numbers and dates never take
    // the desktop's locale.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QLocale::setDefault(QLocale::c());
    QApplication::setQuitOnLastWindowClosed(false);

    Session session;
    serverErrors::install(session);
    ScreenRegistry screens;
    registerScreens(screens, session);

    MainWindow window;
    LoginWindow login(session, LocalTables(), &window);
    login.onLoggedIn = [&] {
        translation::apply(session.chinese());
        auto *main = new MainScreen(session, screens);
        QObject::connect(main, &MainScreen::exitRequested, &window, [&window] {
            ChooserScreen::closeAll();
            window.end();
            QApplication::quit();
        });
        window.showScreen(main);
        window.setWindowTitle(main->windowTitle());
    };
    window.prepare();
    // Exit on the login window ends the program before any event loop runs.
    if (login.run() != QDialog::Accepted)
        return 0;
    return QApplication::exec();
}

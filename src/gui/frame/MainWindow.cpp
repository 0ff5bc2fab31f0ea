#include "MainWindow.h"

#include "Screen.h"

#include <QCloseEvent>
#include <QScreen>

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("screen"));
    setWindowTitle(Screen::emptyTitle());
}

void MainWindow::prepare() {
    setUpdatesEnabled(false);
    if (QWidget *old = takeCentralWidget())
        old->deleteLater();
    // No control box: the window manager is asked for a title bar without
    // system menu, minimise, maximise or close buttons.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Fill the screen also where no window manager maximises windows.
    if (QScreen *s = screen())
        setGeometry(s->availableGeometry());
    showMaximized();
    setUpdatesEnabled(true);
}

void MainWindow::showScreen(QWidget *screen) {
    if (QWidget *old = takeCentralWidget())
        old->deleteLater();
    setCentralWidget(screen);
    screen->show();
}

void MainWindow::end() {
    ending_ = true;
    close();
}

void MainWindow::closeEvent(QCloseEvent *event) {
    if (ending_)
        event->accept();
    else
        event->ignore();
}

#include "MainWindow.h"

#include <QCloseEvent>

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("screen"));
    setWindowTitle(QString());
}

void MainWindow::prepare() {
    setUpdatesEnabled(false);
    if (QWidget *old = takeCentralWidget())
        old->deleteLater();
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowMinimizeButtonHint);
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

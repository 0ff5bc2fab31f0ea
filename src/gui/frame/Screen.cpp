#include "Screen.h"

#include <QCloseEvent>

Screen::Screen(QWidget *parent, Placement placement) : QDialog(parent), placement_(placement) {
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

int Screen::run() {
    if (placement_ == Placement::Maximised)
        setWindowState(windowState() | Qt::WindowMaximized);
    return exec();
}

void Screen::finish(int code) {
    done(code);
}

void Screen::reject() {
    // Esc and the close request do nothing: the screen's buttons close it.
}

void Screen::closeEvent(QCloseEvent *event) {
    event->ignore();
}

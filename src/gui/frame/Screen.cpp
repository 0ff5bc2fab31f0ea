#include "Screen.h"

#include <QCloseEvent>
#include <QScreen>

Screen::Screen(QWidget *parent, Placement placement) : QDialog(parent), placement_(placement) {
    setModal(true);
    // No control box: only the title bar is asked of the window manager, no
    // system menu, minimise, maximise or close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

QString Screen::emptyTitle() {
    return QStringLiteral(" ");
}

int Screen::run() {
    QScreen *s = parentWidget() ? parentWidget()->screen() : screen();
    const QRect area = s ? s->availableGeometry() : QRect();
    if (placement_ == Placement::Maximised) {
        // Fill the screen also where no window manager maximises windows.
        if (area.isValid())
            setGeometry(area);
        setWindowState(windowState() | Qt::WindowMaximized);
    } else {
        // Centred on the screen, at a position the window manager is given:
        // left to place it, a window manager may put a window without a
        // title bar in the top-left corner.
        adjustSize();
        if (area.isValid())
            move(area.center() - rect().center());
    }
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

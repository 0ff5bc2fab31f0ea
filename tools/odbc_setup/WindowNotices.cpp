/*
 * Shows the set-up's messages in Qt windows and holds the caller until each is over: a message box
 * until it is answered, a label until its timer fires.
 */
#include "WindowNotices.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

void WindowNotices::stop(const QString &text, const QString &title) {
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, parent_);
    box.setObjectName(QStringLiteral("stopMessage"));
    box.exec();
}

void WindowNotices::notice(const QString &text, int msec) {
    QLabel label(text, parent_, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    label.setObjectName(QStringLiteral("notice"));
    label.setAlignment(Qt::AlignCenter);
    label.setMargin(16);
    label.setFrameStyle(QFrame::Box | QFrame::Plain);
    label.adjustSize();
    const QPoint centre = parent_ ? parent_->mapToGlobal(parent_->rect().center())
                                  : QGuiApplication::primaryScreen()->availableGeometry().center();
    // Needs the size set by adjustSize(): a 200 by 50 label centred on (960, 540) moves to (861,
    // 516).
    label.move(centre - label.rect().center());
    label.show();
    QEventLoop loop;
    QTimer::singleShot(msec, &loop, &QEventLoop::quit);
    // Keeps painting and timers running but holds back clicks and keys, so Setup cannot be pressed
    // again meanwhile.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

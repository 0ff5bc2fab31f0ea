#pragma once

#include "Notices.h"

class QWidget;

// The user's view of the set-up's outcome: the stop message as a system
// message box, the notice as a small window that closes by itself.
class WindowNotices : public Notices {
public:
    explicit WindowNotices(QWidget *parent = nullptr) : parent_(parent) {}

    void stop(const QString &text, const QString &title) override;
    // Waits while the notice is shown, so it stays up when the screen closes
    // right after it.
    void notice(const QString &text, int msec) override;

private:
    QWidget *parent_;
};

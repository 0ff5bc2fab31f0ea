#pragma once

#include <QString>

// How the set-up tells the user what happened; tests record the calls instead.
class Notices {
public:
    virtual ~Notices() = default;
    // A stop message with an OK button; returns when the user has answered.
    virtual void stop(const QString &text, const QString &title) = 0;
    // A notice that goes away by itself after `msec` milliseconds.
    virtual void notice(const QString &text, int msec) = 0;
};

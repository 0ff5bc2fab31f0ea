#pragma once

#include "Screen.h"
#include "data/LocalTables.h"

#include <functional>

class QButtonGroup;
class QLineEdit;
class Session;

// The login window `password`: picks the server (Line1 or Line2), takes the
// account and password and connects the session. English only: it is shown
// before the account's language is known.
class LoginWindow : public Screen {
    Q_OBJECT
public:
    LoginWindow(Session &session, LocalTables tables, QWidget *parent = nullptr);

    // Called after a successful login, before the window closes: opens the
    // main screen.
    std::function<void()> onLoggedIn;

    int serverChoice() const;

public slots:
    void login();

private:
    Session &session_;
    LocalTables tables_;
    QLineEdit *uid_;
    QLineEdit *pwd_;
    QButtonGroup *server_;
};

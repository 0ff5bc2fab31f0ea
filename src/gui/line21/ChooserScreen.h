#pragma once

#include "frame/Screen.h"

#include <QList>

class QButtonGroup;
class QPushButton;
class ScreenRegistry;
class Session;

// The line-21 chooser `choice21`: the one modeless window of the program.
// Calculate on line 21 opens one beside the waiting input screen, each press a
// further one. It leads to the weight report `report21` or the equivalent
// balance screen `volume21`, which are modal to the whole program: while one
// is open, neither the input screen nor any chooser takes input.
//
// It stands above the window it was opened beside (its transient parent), so
// a click on that window does not hide it, and is not blocked by it. When
// that window closes, the chooser stands above the one below it.
//
// It captures nothing: every Next reads the hand-over values and the shared
// tables of the session as they are at that moment. It holds only the
// session and the screen registry, so it outlives the input screen; it is
// closed by its Exit or when the program ends (`closeAll`).
class ChooserScreen : public Screen {
    Q_OBJECT
public:
    ChooserScreen(Session &session, const ScreenRegistry &screens, QWidget *parent = nullptr);
    ~ChooserScreen() override;

    // A new chooser, shown centred above the window of `beside` (none: on its
    // own) and not waited for; it deletes itself when it closes.
    static ChooserScreen *open(Session &session, const ScreenRegistry &screens,
                               QWidget *beside = nullptr);
    // The choosers open now.
    static QList<ChooserScreen *> openChoosers();
    // Ends every chooser and every screen one of them has open.
    static void closeAll();

    int choice() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void standBeside(QWidget *window);
    void picked(int id);
    void next();
    void close21();

    Session &session_;
    const ScreenRegistry &screens_;
    QButtonGroup *choice_ = nullptr;
    QPushButton *next_ = nullptr;
    bool busy_ = false;    // a screen it opened is open
    bool closing_ = false; // to close once that screen has closed
};

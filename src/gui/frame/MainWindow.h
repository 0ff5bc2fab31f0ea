#pragma once

#include <QMainWindow>

// The program's one full-screen window: empty title, no menu bar, no status
// bar, and no close box once the login has prepared it, so the main screen's
// Exit is the only way out.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);

    // Clears the window, shows it maximised and takes away its close box.
    void prepare();
    // Puts a screen into the window (the main screen).
    void showScreen(QWidget *screen);
    // Closes the window for good (the main screen's Exit).
    void end();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    bool ending_ = false;
};

#pragma once

#include <QDialog>

// Base of the program's screens and dialogs: modal, without a close box, and
// deaf to Esc and to the window manager's close request, so a screen is left
// only through its own buttons (which call `finish`).
//
// A screen is modal to the whole program (nothing else takes input while it
// is open) unless it sets another modality before `run`.
class Screen : public QDialog {
    Q_OBJECT
public:
    enum class Placement { Maximised, Centred };
    explicit Screen(QWidget *parent = nullptr, Placement placement = Placement::Maximised);

    // The title of a window whose caption is empty. Qt's platform windows
    // show the program's name for an empty title; a single blank shows none.
    static QString emptyTitle();

    // Shows the screen modally and returns the code passed to `finish`.
    int run();
    // Closes the screen with a result code.
    void finish(int code = QDialog::Accepted);

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Placement placement_;
};

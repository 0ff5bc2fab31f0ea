#pragma once

#include <QDialog>

class Installer;
class Notices;
class QLineEdit;

// The data-source setup window: a box for the server and the buttons Setup
// and Exit. Both twins behave alike and differ only in their captions.
class SetupWindow : public QDialog {
    Q_OBJECT
public:
    enum class Twin {
        English,           // odbc_setup
        TraditionalChinese // odbc_setup1111
    };

    SetupWindow(Twin twin, Installer &installer, Notices &notices, QWidget *parent = nullptr);

public slots:
    // Esc and the window manager's close request do nothing: Setup or Exit
    // closes the window.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void setUp();

    Installer &installer_;
    Notices &notices_;
    QLineEdit *ip_;
};

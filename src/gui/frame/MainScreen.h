#pragma once

#include <QWidget>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QTimer;
class ScreenRegistry;
class Session;

// The main screen `mainscreen`: three tiles (materials, paints, formula
// input), the series of the account's line, the finish, a clock and the date.
class MainScreen : public QWidget {
    Q_OBJECT
public:
    MainScreen(Session &session, const ScreenRegistry &screens, QWidget *parent = nullptr);

    int selectedTile() const { return sw_; }
    int previousTile() const { return oldsw_; }
    int finish() const; // 1 Solid, 2 Metallic

    // Selects a tile as the pointer does (the selection step).
    void selectTile(int tile);
    // Opens what the selected tile offers for the account's line.
    void run();

    // The screen's focus came back (shown, or a screen opened from it closed):
    // restart the clock and refresh the date boxes. Losing it stops the clock.
    void focusGained();
    void focusLost();

signals:
    void exitRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QWidget *makeTile(const QString &name, const QString &caption);
    void paintTile(int tile, bool selected);
    void tick();
    void chooseSeries(int index);

    Session &session_;
    const ScreenRegistry &screens_;
    int sw_ = 101;
    int oldsw_ = 101;
    QString oldpict_;
    QString nowpict_;
    QComboBox *secondary_;
    QButtonGroup *sm_;
    QLineEdit *time_;
    QLineEdit *yy_;
    QLineEdit *mm_;
    QLineEdit *dd_;
    QLineEdit *week_;
    QTimer *timer_;
};

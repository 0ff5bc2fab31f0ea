#pragma once

#include "data/LocalTables.h"
#include "formula/AdjustmentRun.h"
#include "frame/Screen.h"

#include <QString>

class EntryModel;
class QButtonGroup;
class QComboBox;
class NumberBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class ScreenRegistry;
class Session;

// The formula input screen `input1`: the working formula of a line, series
// and finish on four pages (Resin, Material, Paint, Total), the batch choice
// and the product name, and the buttons that adjust, report, correct the
// concentration, clear, save and load the formula.
//
// Screens of other areas (report, concentration, line-21 chooser, picker) are
// opened by name through the registry. The formula store is held for
// exclusive use from opening to Exit.
class InputScreen : public Screen {
    Q_OBJECT
public:
    InputScreen(Session &session, const ScreenRegistry &screens, const LocalTables &local,
                const QString &mno, const QString &sno, int sm, QWidget *parent = nullptr,
                formula::ProgramLookup programs = calc::programFor);

    // The concentration screen of a line, empty when it has none.
    static QString concentrationScreen(const QString &mno);
    bool hasPaintPage() const;

    // `page2setup` / `page4setup`: the grid of material / paint slot n.
    void page2setup(int n);
    void page4setup(int n);

    void calculate();
    void concentration();
    void clear();
    void save();
    void load();
    void exit();

private:
    formula::RunInput runInput() const;
    // Runs the adjustment; false (after showing the program's message) when the
    // program could not compute.
    bool adjust();
    void setHandOver();
    void syncSession();
    // Writes a Quantity cell still being edited, as leaving it would: a button
    // or a page change must act on the value the user sees.
    // Ends the edits under way. A typed number that was refused is shown
    // now; false then, and the action that ended the edit does not act.
    bool commitOpenEdits();
    bool haveStore();
    void refreshGrids();
    // Shows a grid from its first row (a table put on its first row).
    void showFromTop(EntryModel *model);
    void showBatchOptions();
    void pageChanged(int index);
    QTableView *makeGrid(const QString &name, EntryModel *model, QWidget *page);

    Session &session_;
    const ScreenRegistry &screens_;
    LocalTables local_;
    formula::ProgramLookup programs_;
    QString mno_;
    QString sno_;
    int sm_;
    bool page3sw_ = false;

    QTabWidget *pages_;
    QWidget *totalPage_;
    EntryModel *resinModel_;
    EntryModel *materialModel_;
    EntryModel *paintModel_ = nullptr;
    EntryModel *totalModel_;
    QComboBox *materialCombo_;
    QComboBox *paintCombo_ = nullptr;
    QLabel *paintLabel_ = nullptr;
    QLineEdit *sname_;
    QButtonGroup *auto_;
    QFrame *unitFrame_;
    QButtonGroup *unit_;
    NumberBox *unitvalue_;
    QLineEdit *formula_;
};

#pragma once

#include "frame/Screen.h"

#include <QVariantList>

class QAbstractTableModel;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTableView;
class RowButtonDelegate;
class ScreenRegistry;
class Session;

// The design the material and paint lists share: a category choice above a
// read-only grid whose rows carry UPDATE and DELETE buttons, and the ADD,
// Price and Exit buttons below. The maintenance controls are disabled and
// Price is hidden; each opens its screen by name through the registry and the
// grid is repainted afterwards. The row buttons are painted by the grid
// (`RowButtonDelegate`, one per column, named UPDATE and DELETE), so a list of
// thousands of rows costs no more to open and scroll than the rows in view.
class CatalogueList : public Screen {
    Q_OBJECT
public:
    QTableView *grid() const { return grid_; }
    QComboBox *categoryChoice() const { return category_; }
    // The UPDATE and DELETE buttons of every row.
    RowButtonDelegate *updateButtons() const { return updateButtons_; }
    RowButtonDelegate *deleteButtons() const { return deleteButtons_; }

protected:
    CatalogueList(Session &session, const ScreenRegistry &screens, QWidget *parent);

    // Puts the grid on `model` (whose last two columns hold the row buttons)
    // and sets the texts; called once by the member's constructor.
    void setUp(const QString &caption, const QString &categoryText, QAbstractTableModel *model,
               int updateColumn, int deleteColumn);
    QHBoxLayout *choiceRow() const { return choiceRow_; }
    QLabel *categoryLabel() const { return categoryLabel_; }

    // Makes `row` the grid's current row (none when out of range).
    void setCurrentRow(int row);
    int currentRow() const;

    // Opens a maintenance dialog, takes into the grid's rows what it hands
    // back (`applyEdit`), then repaints the grid.
    void openAndRepaint(const QString &screen, const QVariantList &args);
    QVariant openScreen(const QString &screen, const QVariantList &args = {});
    // What a maintenance dialog did, once the server has taken it: the rows
    // change only then.
    virtual void applyEdit(const QVariant &) {}

    void showEvent(QShowEvent *event) override;

    virtual void add() = 0;
    virtual void update(int row) = 0;
    virtual void remove(int row) = 0;
    virtual void price() = 0;
    virtual void repaintGrid() = 0;

    Session &session_;

private:
    void rowButtonClicked(int row, bool isUpdate);
    void fitColumns();

    const ScreenRegistry &screens_;
    QLabel *categoryLabel_ = nullptr;
    QComboBox *category_ = nullptr;
    QHBoxLayout *choiceRow_ = nullptr;
    QTableView *grid_ = nullptr;
    QPushButton *add_ = nullptr;
    QPushButton *price_ = nullptr;
    QPushButton *exit_ = nullptr;
    RowButtonDelegate *updateButtons_ = nullptr;
    RowButtonDelegate *deleteButtons_ = nullptr;
    bool columnsToFit_ = false;
};

#pragma once

#include "ListModel.h"
#include "catalogue/Edits.h"
#include "frame/Screen.h"

#include <QCoreApplication>
#include <QStringList>
#include <QVariantList>

#include <algorithm>
#include <vector>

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
// grid is repainted afterwards. ADD, UPDATE and DELETE open the member's
// maintenance dialog with the mode, the chosen category and the row's code,
// and the rows take what the dialog hands back. The row buttons are painted
// by the grid (`RowButtonDelegate`, one per column, named UPDATE and DELETE),
// so a list of thousands of rows costs no more to open and scroll than the
// rows in view.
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

    QVariant openScreen(const QString &screen, const QVariantList &args = {});

    void showEvent(QShowEvent *event) override;

    // The maintenance dialog the member opens for `mode`.
    virtual QString dialogFor(catalogue::maintenance::Mode mode) const = 0;
    // The category the dialogs add to and find their row in.
    virtual QString dialogCategory() const = 0;
    // The code of grid row `row`, which must exist.
    virtual QString codeAt(int row) const = 0;
    // What a maintenance dialog did, once the server has taken it: the rows
    // change only then.
    virtual void applyEdit(const QVariant &edit) = 0;
    virtual void price() = 0;
    virtual void repaintGrid() = 0;

    Session &session_;

private:
    // Opens the maintenance dialog of `mode` (on grid row `row` for a change
    // or a deletion), takes into the rows what it hands back, then repaints
    // the grid.
    void maintain(catalogue::maintenance::Mode mode, int row = -1);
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

// A catalogue list over rows of `Row`: its grid's model, and the edits of its
// maintenance dialogs (`CatalogueEdit<Row>`) taken into those rows.
template <class Row> class CatalogueListOf : public CatalogueList {
public:
    // The grid's working table and its current row, which the maintenance
    // dialogs change; `repaintGrid` shows their changes.
    std::vector<Row> &rows() { return model_->rows(); }
    using CatalogueList::currentRow;

    void repaintGrid() override {
        const int row = currentRow();
        model_->refresh();
        setCurrentRow(std::min(std::max(row, 0), model_->rowCount() - 1));
    }

protected:
    using CatalogueList::CatalogueList;

    // Puts the grid on the member's `columns`, headers translated in
    // `context` (see `setUp`).
    void setUpRows(const QString &caption, const QString &categoryText,
                   const std::vector<ListColumn<Row>> &columns, const char *context) {
        QStringList headers;
        for (const ListColumn<Row> &column : columns)
            headers << (column.keepEnglish ? QString::fromLatin1(column.header)
                                           : QCoreApplication::translate(context, column.header));
        model_ = new ListModel<Row>(columns, headers, this);
        setUp(caption, categoryText, model_, model_->updateColumn(), model_->deleteColumn());
    }

    // New rows, the first one current.
    void showRows(std::vector<Row> rows) {
        model_->setRows(std::move(rows));
        setCurrentRow(0);
    }

    QString codeAt(int row) const override { return model_->rows().at(row).code; }

    void applyEdit(const QVariant &edit) override {
        if (edit.canConvert<CatalogueEdit<Row>>())
            ::applyEdit(edit.value<CatalogueEdit<Row>>(), model_->rows(), currentRow());
    }

private:
    ListModel<Row> *model_ = nullptr;
};

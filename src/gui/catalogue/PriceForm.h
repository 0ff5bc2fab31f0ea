#pragma once

#include "catalogue/Prices.h"
#include "frame/Screen.h"
#include "tables/Categories.h"

#include <vector>

class QComboBox;
class QPersistentModelIndex;
class QTabWidget;
class QTableView;
class PriceModel;
class Session;

// The price setup forms `prod_price`, `prod1_price` and `prod1_price_2_5`:
// one design whose pages list resins, special solvents, raw materials or
// paints with their unit price, the only column that can be edited. A price
// that the user changes is written when the cell is left, on every row of the
// account with that code; an unchanged cell writes nothing. A typed text that
// is no number is never dropped: the form says so and the cell's edit goes on.
class PriceForm : public Screen {
    Q_OBJECT
public:
    // `categories` are the records of the local table `category` (the
    // Materials page of `prod_price`).
    PriceForm(Session &session, const QString &screen,
              const std::vector<MaterialCategory> &categories = {}, QWidget *parent = nullptr);

    static const QStringList &screens();

    QTabWidget *pages() const { return pages_; }

private:
    struct Page {
        catalogue::prices::Table table;
        QTableView *grid = nullptr;
        std::vector<PriceModel *> models; // Materials: one per category slot
    };
    Page &addPage(catalogue::prices::Table table, const QString &name, const QString &caption,
                  const QString &priceHeader);
    PriceModel *newModel(catalogue::prices::Table table,
                         std::vector<catalogue::prices::PriceRow> rows, const QString &priceHeader,
                         bool editable = true);
    bool commit(catalogue::prices::Table table, catalogue::prices::PriceRow &row, double price);
    void chooseCategory(int index);
    // After a price cell refused its text: the notice, then the cell's edit
    // again with the text as typed.
    void resume(QTableView *grid, const QPersistentModelIndex &cell, const QString &text);
    // Resumes a refused edit whose notice is still to come; false when none is.
    bool resumeRefused();

    Session &session_;
    QTabWidget *pages_ = nullptr;
    QComboBox *category_ = nullptr;
    std::vector<Page> pageList_;
    PriceModel *noSlot_ = nullptr; // a category after the fifth has no price list
};

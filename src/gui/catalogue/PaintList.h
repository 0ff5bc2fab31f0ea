#pragma once

#include "CatalogueList.h"
#include "catalogue/CatalogueRows.h"
#include "catalogue/PaintLists.h"

#include <vector>

// The paint lists `prod101a`, `prod101b`, `prod101c` and `prod10105`: the
// account's paints of one paint category at a time, with the member's
// columns. Opening reads the account's paint categories and lists the first;
// the choice is hidden when there is at most one category.
class PaintList : public CatalogueListOf<PaintRow> {
    Q_OBJECT
public:
    PaintList(Session &session, const ScreenRegistry &screens, const QString &screen,
              QWidget *parent = nullptr);

    const PaintListConfig &config() const { return config_; }
    // `temp_category` and its current row (none when it is empty).
    const std::vector<PaintCategory> &categories() const { return categories_; }
    const PaintCategory *chosenCategory() const;

    // The grid's working table `temp_prod`.
    std::vector<PaintRow> &tempProd() { return rows(); }

    // Rebuilds `temp_prod` from a fresh read of the chosen category's paints.
    void process();

private:
    void choose(int index);
    QString chosenCode() const;
    // One dialog for ADD, UPDATE and DELETE.
    QString dialogFor(catalogue::maintenance::Mode) const override { return config_.editDialog; }
    QString dialogCategory() const override { return chosenCode(); }
    void price() override;

    PaintListConfig config_;
    std::vector<PaintCategory> categories_;
    int chosen_ = -1;
};

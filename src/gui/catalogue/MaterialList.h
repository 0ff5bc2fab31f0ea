#pragma once

#include "CatalogueList.h"
#include "catalogue/CatalogueRows.h"
#include "catalogue/MaterialLists.h"

#include <memory>
#include <vector>

class LocalDb;
class QLineEdit;

// The material lists `prod01a`, `prod01b` and `prod0105`: the account's raw
// materials of one local material category at a time, with the member's
// columns. Opening reads the local categories and lists the first one; each
// pick of a category reads the account's materials again.
class MaterialList : public CatalogueListOf<MaterialRow> {
    Q_OBJECT
public:
    // `screen` names the member; the local tables are those of `folder`
    // (the workstation folder, the current directory when empty).
    MaterialList(Session &session, const ScreenRegistry &screens, const QString &screen,
                 QWidget *parent = nullptr, const QString &folder = QString());
    ~MaterialList() override;

    const MaterialListConfig &config() const { return config_; }
    const std::vector<MaterialCategory> &categories() const { return categories_; }
    // The current record of `category`; none when the table is empty.
    const MaterialCategory *chosenCategory() const;

    // The grid's working table `temp`.
    std::vector<MaterialRow> &temp() { return rows(); }

    // Rebuilds `temp` for the chosen category from a fresh read of the server.
    void process();

private:
    void choose(int index);
    QString chosenText() const;
    QString dialogFor(catalogue::maintenance::Mode mode) const override;
    QString dialogCategory() const override { return chosenText(); }
    void price() override;

    MaterialListConfig config_;
    // `category` and `category_solid` stay open while the screen is.
    std::unique_ptr<LocalDb> category_;
    std::unique_ptr<LocalDb> categorySolid_;
    std::vector<MaterialCategory> categories_;
    int chosen_ = -1;
    std::vector<MaterialRow> prod_; // the account's materials of the last read
    QLineEdit *name1_ = nullptr;
};

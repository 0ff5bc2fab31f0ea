/*
 * Shows the raw materials of one category at a time, with categories from a local table and
 * materials from the server. The choice box is filled in the order of categories_, so its index
 * serves directly as chosen_. Opening and each later pick both end in process(), which reads the
 * materials again and filters them by the chosen category.
 */
#include "MaterialList.h"

#include "catalogue/CatalogueReads.h"
#include "data/LocalDb.h"
#include "data/LocalTables.h"
#include "frame/LocalTableNotice.h"
#include "session/Session.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>

namespace {

// A non-null result does not mean the table could be opened, so the caller still asks isOpen()
// before reading.
std::unique_ptr<LocalDb> openIfPresent(const LocalTables &tables, const QString &table) {
    // Opening a missing file would create it; a missing table simply has no records.
    if (!tables.exists(table))
        return nullptr;
    return std::make_unique<LocalDb>(tables.filePath(table));
}

} // namespace

MaterialList::MaterialList(Session &session, const ScreenRegistry &screens, const QString &screen,
                           QWidget *parent, const QString &folder)
    : CatalogueListOf(session, screens, parent) {
    setObjectName(screen);
    // A screen name without a configuration gets an empty one. This must come before setUpRows,
    // which takes the columns from it.
    config_ = catalogue::materialList(screen, session.line()).value_or(MaterialListConfig{});

    name1_ = new QLineEdit(this);
    name1_->setObjectName(QStringLiteral("name1"));
    name1_->setEnabled(false);
    name1_->setMinimumWidth(260);
    name1_->setVisible(session.chinese());
    choiceRow()->addWidget(name1_);
    choiceRow()->addStretch();

    setUpRows(tr("Materials management"), tr("Category"), config_.columns,
              catalogue::materialContext);

    const LocalTables tables(folder);
    localTables::tellIfUnreadable(tables, QStringLiteral("category"), this);
    category_ = openIfPresent(tables, QStringLiteral("category"));
    categorySolid_ = openIfPresent(tables, QStringLiteral("category_solid"));
    if (category_ && category_->isOpen())
        categories_ = catalogue::readMaterialCategories(category_->database());
    for (const MaterialCategory &c : categories_)
        categoryChoice()->addItem(c.category);
    chosen_ = categories_.empty() ? -1 : 0;
    categoryChoice()->setCurrentIndex(chosen_);
    // The activated signal comes only from a user's pick, not from setCurrentIndex, so the
    // constructor calls process() itself for the first category.
    connect(categoryChoice(), &QComboBox::activated, this, &MaterialList::choose);

    process();
}

// Defined here because destroying the unique_ptr members needs the complete LocalDb type, which
// the header only declares.
MaterialList::~MaterialList() = default;

const MaterialCategory *MaterialList::chosenCategory() const {
    if (chosen_ < 0 || chosen_ >= static_cast<int>(categories_.size()))
        return nullptr;
    return &categories_[chosen_];
}

QString MaterialList::chosenText() const {
    const MaterialCategory *c = chosenCategory();
    return c ? c->category : QString();
}

void MaterialList::choose(int index) {
    // The action lives until this method returns, so the server read inside process() falls within
    // it.
    const ServerLink::Action action(session_.server);
    chosen_ = index;
    process();
}

void MaterialList::process() {
    const MaterialCategory *chosen = chosenCategory();
    name1_->setText(chosen ? chosen->name : QString());
    prod_ = catalogue::readMaterials(session_.server);
    showRows(catalogue::materialsOfCategory(prod_, chosenText()));
}

QString MaterialList::dialogFor(catalogue::maintenance::Mode mode) const {
    switch (mode) {
    case catalogue::maintenance::Mode::Add:
        return config_.addDialog;
    case catalogue::maintenance::Mode::Change:
        return config_.updateDialog;
    case catalogue::maintenance::Mode::Delete:
        return config_.deleteDialog;
    }
    return {};
}

void MaterialList::price() {
    openScreen(config_.priceScreen);
}

/*
 * Shows the account's paints of one category at a time, with both categories and paints read from
 * the server. The choice box follows the order of categories_, so its index is chosen_. Opening
 * and each pick end in process(), which asks the server for that category's paints only.
 */
#include "PaintList.h"

#include "catalogue/CatalogueReads.h"
#include "session/Session.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

PaintList::PaintList(Session &session, const ScreenRegistry &screens, const QString &screen,
                     QWidget *parent)
    : CatalogueListOf(session, screens, parent) {
    setObjectName(screen);
    config_ = catalogue::paintList(screen, session.line()).value_or(PaintListConfig{});
    choiceRow()->addStretch();

    setUpRows(tr("Paint management"), tr("Category"), config_.columns, catalogue::paintContext);

    categories_ = catalogue::readPaintCategories(session_.server);
    for (const PaintCategory &c : categories_)
        categoryChoice()->addItem(c.name);
    // With no categories the index is -1, chosenCategory() returns null and process() reads with
    // an empty code.
    chosen_ = categories_.empty() ? -1 : 0;
    categoryChoice()->setCurrentIndex(chosen_);
    // One category or none leaves nothing to choose.
    const bool choosing = categories_.size() > 1;
    categoryChoice()->setVisible(choosing);
    categoryLabel()->setVisible(choosing);
    connect(categoryChoice(), &QComboBox::activated, this, &PaintList::choose);

    process();
}

const PaintCategory *PaintList::chosenCategory() const {
    if (chosen_ < 0 || chosen_ >= static_cast<int>(categories_.size()))
        return nullptr;
    return &categories_[chosen_];
}

// The box shows category names, while reads and the maintenance dialog use this code.
QString PaintList::chosenCode() const {
    const PaintCategory *c = chosenCategory();
    return c ? c->category : QString();
}

void PaintList::choose(int index) {
    const ServerLink::Action action(session_.server);
    chosen_ = index;
    process();
}

void PaintList::process() {
    showRows(catalogue::readPaints(session_.server, chosenCode()));
}

void PaintList::price() {
    openScreen(config_.priceScreen);
}

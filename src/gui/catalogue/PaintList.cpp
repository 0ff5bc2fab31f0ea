#include "PaintList.h"

#include "catalogue/CatalogueReads.h"
#include "catalogue/Edits.h"
#include "session/Session.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>

PaintList::PaintList(Session &session, const ScreenRegistry &screens, const QString &screen,
                     QWidget *parent)
    : CatalogueList(session, screens, parent) {
    setObjectName(screen);
    config_ = catalogue::paintList(screen, session.line()).value_or(PaintListConfig{});
    choiceRow()->addStretch();

    QStringList headers;
    for (const auto &column : config_.columns)
        headers << (column.keepEnglish
                        ? QString::fromLatin1(column.header)
                        : QCoreApplication::translate(catalogue::paintContext, column.header));
    model_ = new ListModel<PaintRow>(config_.columns, headers, this);
    setUp(tr("Paint management"), tr("Category"), model_, model_->updateColumn(),
          model_->deleteColumn());

    categories_ = catalogue::readPaintCategories(session_.server);
    for (const PaintCategory &c : categories_)
        categoryChoice()->addItem(c.name);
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
    model_->setRows(catalogue::readPaints(session_.server, chosenCode()));
    setCurrentRow(0);
}

void PaintList::repaintGrid() {
    const int row = currentRow();
    model_->refresh();
    setCurrentRow(std::min(std::max(row, 0), model_->rowCount() - 1));
}

void PaintList::add() {
    openAndRepaint(config_.editDialog, {1, chosenCode()});
}

void PaintList::update(int row) {
    openAndRepaint(config_.editDialog, {2, chosenCode(), tempProd().at(row).code});
}

void PaintList::remove(int row) {
    openAndRepaint(config_.editDialog, {3, chosenCode(), tempProd().at(row).code});
}

void PaintList::price() {
    openScreen(config_.priceScreen);
}

void PaintList::applyEdit(const QVariant &edit) {
    if (!edit.canConvert<PaintEdit>())
        return;
    ::applyEdit(edit.value<PaintEdit>(), tempProd(), currentRow());
}

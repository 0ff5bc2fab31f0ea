#include "CatalogueList.h"

#include "frame/ScreenRegistry.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

CatalogueList::CatalogueList(Session &session, const ScreenRegistry &screens, QWidget *parent)
    : Screen(parent, Placement::Maximised), session_(session), screens_(screens) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 18, 24, 18);

    choiceRow_ = new QHBoxLayout;
    categoryLabel_ = new QLabel(this);
    categoryLabel_->setObjectName(QStringLiteral("category_l"));
    category_ = new QComboBox(this);
    category_->setObjectName(QStringLiteral("category"));
    category_->setEditable(false);
    category_->setMinimumWidth(260);
    choiceRow_->addWidget(categoryLabel_);
    choiceRow_->addWidget(category_);
    layout->addLayout(choiceRow_);

    grid_ = new QTableView(this);
    grid_->setObjectName(QStringLiteral("grid1"));
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grid_->verticalHeader()->hide();
    layout->addWidget(grid_, 1);

    auto *buttons = new QHBoxLayout;
    add_ = new QPushButton(tr("ADD"), this);
    add_->setObjectName(QStringLiteral("ADD"));
    add_->setEnabled(false);
    connect(add_, &QPushButton::clicked, this, [this] { add(); });
    price_ = new QPushButton(tr("Price"), this);
    price_->setObjectName(QStringLiteral("Price"));
    price_->setVisible(false);
    connect(price_, &QPushButton::clicked, this, [this] { price(); });
    exit_ = new QPushButton(tr("Exit"), this);
    exit_->setObjectName(QStringLiteral("Exit"));
    connect(exit_, &QPushButton::clicked, this, [this] { finish(); });
    buttons->addWidget(add_);
    buttons->addWidget(price_);
    buttons->addStretch();
    buttons->addWidget(exit_);
    layout->addLayout(buttons);
}

void CatalogueList::setUp(const QString &caption, const QString &categoryText,
                          QAbstractTableModel *model, int updateColumn, int deleteColumn) {
    setWindowTitle(caption);
    categoryLabel_->setText(categoryText);
    updateColumn_ = updateColumn;
    deleteColumn_ = deleteColumn;
    grid_->setModel(model);
    QHeaderView *header = grid_->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(1, QHeaderView::Stretch);
    // The view drops its index widgets on a reset; put the buttons back after.
    connect(model, &QAbstractItemModel::modelReset, this, &CatalogueList::placeRowButtons);
    placeRowButtons();
}

void CatalogueList::placeRowButtons() {
    QAbstractItemModel *model = grid_->model();
    if (!model)
        return;
    const struct {
        int column;
        const char *name;
        QString text;
    } kinds[] = {{updateColumn_, "UPDATE", tr("UPDATE")}, {deleteColumn_, "DELETE", tr("DELETE")}};
    for (int row = 0; row < model->rowCount(); ++row) {
        for (const auto &kind : kinds) {
            auto *button = new QPushButton(kind.text);
            button->setObjectName(QString::fromLatin1(kind.name));
            button->setEnabled(false);
            const bool isUpdate = kind.column == updateColumn_;
            connect(button, &QPushButton::clicked, this, [this, row, isUpdate] {
                setCurrentRow(row);
                if (isUpdate)
                    update(row);
                else
                    remove(row);
            });
            grid_->setIndexWidget(model->index(row, kind.column), button);
        }
    }
}

void CatalogueList::setCurrentRow(int row) {
    QAbstractItemModel *model = grid_->model();
    if (!model || row < 0 || row >= model->rowCount()) {
        grid_->setCurrentIndex({});
        return;
    }
    grid_->setCurrentIndex(model->index(row, 0));
    grid_->selectRow(row);
}

int CatalogueList::currentRow() const {
    const QModelIndex index = grid_->currentIndex();
    return index.isValid() ? index.row() : -1;
}

void CatalogueList::openAndRepaint(const QString &screen, const QVariantList &args) {
    applyEdit(openScreen(screen, args));
    repaintGrid();
}

QVariant CatalogueList::openScreen(const QString &screen, const QVariantList &args) {
    if (!screens_.has(screen))
        return {};
    return screens_.open(screen, this, args);
}

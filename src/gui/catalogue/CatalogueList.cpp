/*
 * Builds the common list screen and runs its maintenance round trip. The constructor makes the
 * widgets, and `setUp` then gives the grid its model, the row buttons and the column widths. A
 * click on ADD, UPDATE or DELETE ends in `maintain`, which opens the dialog through the registry,
 * hands its answer to the member's `applyEdit` and repaints. The grid's current row is the link
 * between these steps: it is set before the dialog opens, and the edit is applied at that row.
 */
#include "CatalogueList.h"

#include "MaintenanceArgs.h"
#include "RowButtonDelegate.h"
#include "frame/FittedGrid.h"
#include "frame/ScreenRegistry.h"
#include "session/Session.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

// Leaves the grid without a model. The member's constructor has to call `setUp` before the list
// can show rows, and until then the row helpers treat every row as out of range.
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

    grid_ = new FittedGrid(this);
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
    connect(add_, &QPushButton::clicked, this, [this] {
        // Held until the click is fully handled, so it spans the dialog, the edit of the rows and
        // the repaint.
        const ServerLink::Action action(session_.server);
        maintain(catalogue::maintenance::Mode::Add);
    });
    price_ = new QPushButton(tr("Price"), this);
    price_->setObjectName(QStringLiteral("Price"));
    price_->setVisible(false);
    connect(price_, &QPushButton::clicked, this, [this] {
        const ServerLink::Action action(session_.server);
        price();
    });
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
    // The model comes first: the delegates are attached to its columns below, and setting the
    // resize mode of column 1 needs that column to exist.
    grid_->setModel(model);
    const struct {
        int column;
        const char *name;
        QString text;
        RowButtonDelegate **buttons;
        bool isUpdate;
    } kinds[] = {{updateColumn, "UPDATE", tr("UPDATE"), &updateButtons_, true},
                 {deleteColumn, "DELETE", tr("DELETE"), &deleteButtons_, false}};
    for (const auto &kind : kinds) {
        auto *buttons = new RowButtonDelegate(QString::fromLatin1(kind.name), kind.text, this);
        buttons->setEnabled(false);
        // `isUpdate` is copied into the handler because `kinds` is gone once `setUp` returns,
        // while clicks come later.
        connect(buttons, &RowButtonDelegate::clicked, this,
                [this, isUpdate = kind.isUpdate](int row) { rowButtonClicked(row, isUpdate); });
        buttons->attach(grid_, kind.column);
        *kind.buttons = buttons;
    }
    // Every column but the name is as wide as its contents, the button columns
    // as their buttons (the delegates' size hints), so they stay whole
    // whatever the rows are. The widths are fitted once per new set of rows,
    // from the rows in view and the next thousand, as the header's own
    // fitting would, but never over every row of a hidden grid.
    QHeaderView *header = grid_->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Fixed);
    // Has to follow the call above, which sets every column and would turn the stretching name
    // column back to Fixed.
    header->setSectionResizeMode(1, QHeaderView::Stretch);
    // Fixed columns do not follow their contents by themselves, so each model reset has to ask for
    // a new fit.
    connect(model, &QAbstractItemModel::modelReset, this, &CatalogueList::fitColumns);
    fitColumns();
}

void CatalogueList::fitColumns() {
    // A hidden grid has no rows in view to measure. The request is only noted here, and several
    // resets before the screen is shown end in a single fit in `showEvent`.
    if (!grid_->isVisible()) {
        columnsToFit_ = true; // when the screen is shown
        return;
    }
    columnsToFit_ = false;
    const int columns = grid_->model() ? grid_->model()->columnCount() : 0;
    for (int column = 0; column < columns; ++column) {
        // Column 1 takes whatever width the others leave, so it is not measured.
        if (column != 1)
            grid_->resizeColumnToContents(column);
    }
}

void CatalogueList::showEvent(QShowEvent *event) {
    Screen::showEvent(event);
    if (columnsToFit_)
        fitColumns();
}

// Shared by both button columns. The row is checked against the model as it is now, and a click
// that no longer matches a row does nothing.
void CatalogueList::rowButtonClicked(int row, bool isUpdate) {
    const ServerLink::Action action(session_.server);
    QAbstractItemModel *model = grid_->model();
    if (!model || row < 0 || row >= model->rowCount())
        return;
    // Must come before `maintain`: the edit handed back is applied at the current row, which may
    // have been a different one until this click.
    setCurrentRow(row);
    maintain(isUpdate ? catalogue::maintenance::Mode::Change : catalogue::maintenance::Mode::Delete,
             row);
}

void CatalogueList::setCurrentRow(int row) {
    QAbstractItemModel *model = grid_->model();
    // An empty list arrives here as row -1, because `repaintGrid` clamps to the row count less
    // one. After the last of 5 rows is deleted, old row 4 is clamped to 3 and the new last row
    // becomes current.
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

void CatalogueList::maintain(catalogue::maintenance::Mode mode, int row) {
    // The code is read before the dialog opens and only for a change or a deletion. ADD passes row
    // -1, for which `codeAt` has no row to read.
    const MaintenanceArgs args{.mode = mode,
                               .category = dialogCategory(),
                               .code = mode == catalogue::maintenance::Mode::Add ? QString()
                                                                                 : codeAt(row)};
    // A dialog that hands back nothing gives an invalid value, which `CatalogueListOf::applyEdit`
    // ignores, so the rows stay as they were. The repaint happens either way.
    applyEdit(openScreen(dialogFor(mode), args.toList()));
    repaintGrid();
}

QVariant CatalogueList::openScreen(const QString &screen, const QVariantList &args) {
    // An unregistered name gives the same invalid value as a dialog that wrote nothing, so callers
    // need no separate check.
    if (!screens_.has(screen))
        return {};
    return screens_.open(screen, this, args);
}

/*
 * Shows price lists on tabs and writes each edited price to the server as soon as its cell is
 * left. An accepted text goes from PriceDelegate to PriceModel::setData and on to
 * PriceForm::commit, which alone decides whether the row takes the new price. A refused text never
 * reaches the model: the delegate keeps it until a zero timer or the Exit button takes it, and
 * resume() then reopens the cell with it. Taking it clears it, so one refusal gives one notice.
 */
#include "PriceForm.h"

#include "base/Numeric.h"
#include "frame/MessageDialogs.h"
#include "frame/NumberBox.h"
#include "session/Session.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <functional>
#include <utility>

// A price list: code and name read-only, the price editable. Setting a price
// asks `commit`, which writes it or refuses; the cell keeps the old price
// when it refuses.
class PriceModel : public QAbstractTableModel {
public:
    using Commit = std::function<bool(catalogue::prices::PriceRow &row, double price)>;
    // An empty commit makes the whole list read-only, as both flags() and setData() test it.
    PriceModel(std::vector<catalogue::prices::PriceRow> rows, QStringList headers, Commit commit,
               QObject *parent)
        : QAbstractTableModel(parent), rows_(std::move(rows)), headers_(std::move(headers)),
          commit_(std::move(commit)) {}

    // A valid parent has no rows, as Qt expects of a flat table.
    int rowCount(const QModelIndex &parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }
    int columnCount(const QModelIndex &parent = {}) const override {
        return parent.isValid() ? 0 : 3;
    }
    QVariant data(const QModelIndex &index, int role) const override {
        if (!index.isValid() || index.row() >= rowCount())
            return {};
        const catalogue::prices::PriceRow &row = rows_[static_cast<size_t>(index.row())];
        if (role == Qt::TextAlignmentRole)
            return index.column() == 2 ? int(Qt::AlignRight | Qt::AlignVCenter)
                                       : int(Qt::AlignLeft | Qt::AlignVCenter);
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return {};
        switch (index.column()) {
        case 0:
            return row.code;
        case 1:
            return row.name;
        default:
            // The editor gets the number itself and the display gets formatted text, so opening a
            // cell does not start from a price already rounded for show.
            return role == Qt::EditRole ? QVariant(row.price)
                                        : QVariant(num::fixed(row.price, 0, 4));
        }
    }
    bool setData(const QModelIndex &index, const QVariant &value, int role) override {
        if (!index.isValid() || index.column() != 2 || role != Qt::EditRole || !commit_)
            return false;
        // The row is passed by reference because commit_ stores the new price in it. This method
        // changes nothing itself and only announces the cell after a success.
        catalogue::prices::PriceRow &row = rows_[static_cast<size_t>(index.row())];
        if (!commit_(row, value.toDouble()))
            return false;
        emit dataChanged(index, index);
        return true;
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        return headers_.value(section);
    }
    Qt::ItemFlags flags(const QModelIndex &index) const override {
        if (!index.isValid())
            return Qt::NoItemFlags;
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (index.column() == 2 && commit_)
            f |= Qt::ItemIsEditable;
        return f;
    }
    const std::vector<catalogue::prices::PriceRow> &rows() const { return rows_; }

private:
    std::vector<catalogue::prices::PriceRow> rows_;
    QStringList headers_;
    Commit commit_;
};

namespace {

// The price cell's editor: the number box of every screen, four decimals,
// five digits before the point, a sign allowed (a negative price is written
// like any other). A text the box refuses writes nothing: the cell keeps its
// price, and once the edit has ended the form says why and takes the user
// back into the cell with the text as typed.
class PriceDelegate : public QStyledItemDelegate {
public:
    // One refused text and its cell; an empty text means there is none. The persistent index
    // follows the cell and turns invalid if its model goes away.
    struct Refused {
        QPersistentModelIndex cell;
        QString text;
    };
    using Resume = std::function<void(const Refused &refused)>;

    PriceDelegate(Resume resume, QObject *parent)
        : QStyledItemDelegate(parent), resume_(std::move(resume)) {}

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &,
                          const QModelIndex &) const override {
        auto *box = new NumberBox(-99999.9999, 99999.9999, 4, parent);
        box->setObjectName(QStringLiteral("price"));
        box->setGroupSeparatorShown(false);
        return box;
    }
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override {
        auto *box = qobject_cast<NumberBox *>(editor);
        if (!box)
            return;
        // The view may end the edit (Enter, a click elsewhere) before the box
        // has read its text.
        box->interpretText();
        if (const QString refused = box->takeRefused(); !refused.isEmpty()) {
            // The editor goes with the edit: the notice and the way back into
            // the cell wait for the edit to end, unless an action takes them
            // first (Exit).
            if (refused_.text.isEmpty()) {
                // Only the first refusal is kept until someone takes it, so at most one notice is
                // waiting and a second call for the same edit adds nothing.
                refused_ = {QPersistentModelIndex(index), refused};
                // setModelData is const, but the timer needs a non-const object as its context and
                // to call takeRefused() on. With the delegate as context, the callback is dropped
                // if the delegate is destroyed first.
                auto *self = const_cast<PriceDelegate *>(this);
                // A zero delay runs the callback once control is back in the event loop, after the
                // view has finished closing the editor. If Exit has taken the refusal by then,
                // takeRefused() returns an empty text and nothing is shown.
                QTimer::singleShot(0, self, [self] {
                    if (const Refused r = self->takeRefused(); !r.text.isEmpty())
                        self->resume_(r);
                });
            }
            return;
        }
        // The result is not looked at: when the commit refuses, the model has kept its old price
        // and the user has been told.
        model->setData(index, box->value(), Qt::EditRole);
    }

    // The cell refused since the last call whose notice has not been shown,
    // and no notice any more.
    Refused takeRefused() { return std::exchange(refused_, Refused()); }

protected:
    bool eventFilter(QObject *object, QEvent *event) override {
        // Esc gives the edit up: its text goes unread, with no notice.
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            if (auto *box = qobject_cast<NumberBox *>(object))
                box->setValue(box->value());
        }
        // The base filter still has to see Esc, since it is what closes the editor, and it does so
        // without calling for setModelData.
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    Resume resume_;
    // Mutable because it is filled in from setModelData, which is const.
    mutable Refused refused_;
};

} // namespace

const QStringList &PriceForm::screens() {
    static const QStringList names{QStringLiteral("prod_price"), QStringLiteral("prod1_price"),
                                   QStringLiteral("prod1_price_2_5")};
    return names;
}

PriceForm::PriceForm(Session &session, const QString &screen,
                     const std::vector<MaterialCategory> &categories, QWidget *parent)
    : Screen(parent, Placement::Centred), session_(session) {
    setObjectName(screen);
    setWindowTitle(tr("Price setup"));
    resize(760, 520);
    auto *layout = new QVBoxLayout(this);
    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("pages"));
    layout->addWidget(pages_, 1);

    const bool materialForm = screen == QLatin1String("prod_price");
    const QString currency = tr("Unit Price(currency/KG)");
    const QString currenct = tr("Unit Price(currenct/KG)");
    // addPage returns references into pageList_, which a reallocation would leave dangling. No
    // form has more than three pages (resin, solvent, and material or paint), so reserving three
    // keeps them valid.
    pageList_.reserve(3);

    Page &resin =
        addPage(catalogue::prices::Table::Resin, QStringLiteral("resin"), tr("Resin"), currency);
    resin.models.push_back(newModel(catalogue::prices::Table::Resin,
                                    catalogue::prices::readResins(session.server), currency));

    if (screen != QLatin1String("prod1_price_2_5")) {
        const QString header = materialForm ? currenct : currency;
        Page &solvents = addPage(catalogue::prices::Table::Solvent, QStringLiteral("solvent"),
                                 tr("Special solvents"), header);
        // The material form takes its solvents from the session's tempSecondary, the same table
        // commit() hands to setPrice. The other form reads them from the server.
        solvents.models.push_back(
            newModel(catalogue::prices::Table::Solvent,
                     materialForm ? catalogue::prices::solventsOf(session.tempSecondary)
                                  : catalogue::prices::readSolvents(session.server),
                     header));
    }
    if (materialForm) {
        Page &materials = addPage(catalogue::prices::Table::Material, QStringLiteral("material"),
                                  tr("Materials"), currenct);
        // Each category gets its own model, and chooseCategory() finds it by the choice box's
        // index, so the lists must come in the order of `categories`.
        for (auto &rows : catalogue::prices::readMaterials(session.server, categories))
            materials.models.push_back(
                newModel(catalogue::prices::Table::Material, std::move(rows), currenct));
        // An empty, read-only list for a choice that has no model, so the grid still has its
        // headers.
        noSlot_ = newModel(catalogue::prices::Table::Material, {}, currenct, false);
        auto *row = new QHBoxLayout;
        auto *label = new QLabel(tr("Category"), this);
        label->setObjectName(QStringLiteral("category_l"));
        category_ = new QComboBox(this);
        category_->setObjectName(QStringLiteral("category"));
        for (const MaterialCategory &c : categories)
            category_->addItem(c.category);
        row->addWidget(label);
        row->addWidget(category_);
        row->addStretch();
        auto *page = materials.grid->parentWidget();
        // The cast relies on addPage giving every page a QVBoxLayout. Position 0 puts the choice
        // above the grid.
        static_cast<QVBoxLayout *>(page->layout())->insertLayout(0, row);
        connect(category_, &QComboBox::activated, this, &PriceForm::chooseCategory);
    } else {
        // The second argument only distinguishes this text for translators, so the same word can
        // have two translations.
        const QString caption = screen == QLatin1String("prod1_price")
                                    ? tr("Paint", "with the leading blank of its Chinese caption")
                                    : tr("Paint");
        Page &paints =
            addPage(catalogue::prices::Table::Paint, QStringLiteral("paint"), caption, currency);
        paints.models.push_back(newModel(catalogue::prices::Table::Paint,
                                         catalogue::prices::readPaints(session.server), currency));
    }
    for (Page &page : pageList_) {
        if (!page.models.empty())
            page.grid->setModel(page.models.front());
        else
            page.grid->setModel(noSlot_);
        QHeaderView *header = page.grid->horizontalHeader();
        // The general mode must come first, because it applies to every column and would undo the
        // stretch of column 1. Both calls follow setModel, since a header has no sections to
        // address before it has a model.
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
        header->setSectionResizeMode(1, QHeaderView::Stretch);
        if (page.grid->model()->rowCount() > 0)
            page.grid->setCurrentIndex(page.grid->model()->index(0, 2));
    }
    if (category_)
        chooseCategory(categories.empty() ? -1 : 0);
    pages_->setCurrentIndex(0);

    auto *buttons = new QHBoxLayout;
    auto *exit = new QPushButton(tr("Exit"), this);
    exit->setObjectName(QStringLiteral("Exit"));
    // Enter belongs to the price cells: it never closes the form.
    exit->setAutoDefault(false);
    // resumeRefused() returns true when a refusal was waiting, and the form then stays open. A
    // second click with nothing waiting closes it.
    connect(exit, &QPushButton::clicked, this, [this] {
        // A click that ended a refused edit shows the notice and goes back
        // into the cell instead of dropping what was typed.
        if (!resumeRefused())
            finish();
    });
    buttons->addStretch();
    buttons->addWidget(exit);
    layout->addLayout(buttons);
}

// The returned reference is good only while pageList_ does not reallocate; see the reserve in the
// constructor.
PriceForm::Page &PriceForm::addPage(catalogue::prices::Table table, const QString &name,
                                    const QString &caption, const QString &) {
    auto *page = new QWidget(pages_);
    page->setObjectName(QStringLiteral("page_") + name);
    auto *layout = new QVBoxLayout(page);
    auto *grid = new QTableView(page);
    grid->setObjectName(QStringLiteral("grid_") + name);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                          QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    grid->verticalHeader()->hide();
    // A view does not own its delegate, so the grid is given as parent to delete it. The callback
    // captures this grid so that a refusal returns to the table it came from.
    grid->setItemDelegateForColumn(
        2,
        new PriceDelegate(
            [this, grid](const PriceDelegate::Refused &r) { resume(grid, r.cell, r.text); }, grid));
    layout->addWidget(grid);
    pages_->addTab(page, caption);
    Page p;
    p.table = table;
    p.grid = grid;
    pageList_.push_back(p);
    return pageList_.back();
}

// The form owns the model, so a category's list outlives being swapped out of the grid and still
// shows the prices saved in it when it is chosen again.
PriceModel *PriceForm::newModel(catalogue::prices::Table table,
                                std::vector<catalogue::prices::PriceRow> rows,
                                const QString &priceHeader, bool editable) {
    PriceModel::Commit commit;
    if (editable)
        commit = [this, table](catalogue::prices::PriceRow &row, double price) {
            return this->commit(table, row, price);
        };
    return new PriceModel(std::move(rows), {tr("Material No."), tr("Description"), priceHeader},
                          std::move(commit), this);
}

void PriceForm::chooseCategory(int index) {
    for (Page &page : pageList_) {
        if (page.table != catalogue::prices::Table::Material)
            continue;
        // With three lists, index 1 picks the second, while -1 or 3 falls back to noSlot_. Setting
        // another model does not delete the previous one.
        PriceModel *model = index >= 0 && index < static_cast<int>(page.models.size())
                                ? page.models[index]
                                : noSlot_;
        page.grid->setModel(model);
        if (model->rowCount() > 0)
            page.grid->setCurrentIndex(model->index(0, 2));
    }
}

void PriceForm::resume(QTableView *grid, const QPersistentModelIndex &cell, const QString &text) {
    // Exit closed the form meanwhile.
    if (!isVisible())
        return;
    // The notice comes before the test on the cell, so the user learns of the refusal even when
    // the grid has moved to another category and there is no cell to return to.
    NumberBox::showRefused(text, this);
    // The grid shows the cell's list still (not another category's).
    if (!cell.isValid() || grid->model() != cell.model())
        return;
    // The tab comes first, because a grid on a hidden page can neither take the focus nor show an
    // editor.
    pages_->setCurrentWidget(grid->parentWidget());
    grid->setFocus(Qt::OtherFocusReason);
    grid->setCurrentIndex(cell);
    // This opens a new editor holding the stored price. indexWidget then finds that editor, and
    // resumeEdit puts the refused text back into it.
    grid->edit(cell);
    if (auto *box = qobject_cast<NumberBox *>(grid->indexWidget(cell)))
        box->resumeEdit(text);
}

// Called on Exit to get ahead of the timer. It stops at the first page with a refusal, and as that
// refusal is now taken, the timer's callback finds nothing left to show.
bool PriceForm::resumeRefused() {
    for (Page &page : pageList_) {
        // PriceDelegate has no Q_OBJECT macro, so qobject_cast cannot be used on it.
        auto *delegate = dynamic_cast<PriceDelegate *>(page.grid->itemDelegateForColumn(2));
        if (!delegate)
            continue;
        if (const PriceDelegate::Refused r = delegate->takeRefused(); !r.text.isEmpty()) {
            resume(page.grid, r.cell, r.text);
            return true;
        }
    }
    return false;
}

// True lets the cell go on with row.price, false keeps the old price. The row is touched only at
// the very end, so every early return leaves it as it was.
bool PriceForm::commit(catalogue::prices::Table table, catalogue::prices::PriceRow &row,
                       double price) {
    // Held to the end of the method, so the count, the question and the write all fall within one
    // action.
    const ServerLink::Action action(session_.server);
    const QString note = QStringLiteral("Note");
    if (!std::isfinite(price)) {
        messages::twoLineExit(tr("A unit price must be a number."), tr("Nothing was saved."), note,
                              this);
        return false;
    }
    // Only a changed price is written.
    if (num::equal(price, row.price))
        return true;
    ServerLink &server = session_.server;
    // An empty result means the query failed, which is not the same as a count of 0. A count of 0
    // goes on to the write and is reported there as a missing item.
    const std::optional<int> kinds = catalogue::prices::distinctPrices(server, table, row.code);
    if (!kinds)
        return false; // the server link has shown why
    // The write addresses a code, not a single row. If rows of one code hold 3.5 and 4, the count
    // is 2 and the user must agree before both get the new price; with one shared price there is
    // no question.
    if (*kinds > 1 &&
        messages::twoLineOk(tr("The rows of %1 hold different prices.").arg(row.code),
                            tr("Set every one of them to %1?").arg(num::deletezero(price)), note,
                            this) != 1)
        return false;
    // Again an empty result is a failure, while 0 means no row with this code was there to write.
    const std::optional<long long> rows =
        catalogue::prices::setPrice(server, table, row.code, price, &session_.tempSecondary);
    if (!rows)
        return false;
    if (*rows == 0) {
        messages::twoLineExit(tr("This item is no longer on the server."), tr("Nothing was saved."),
                              note, this);
        return false;
    }
    // The list takes the price only after the server has reported at least one row, so the grid
    // never shows a price that was not written.
    row.price = num::r4(price);
    return true;
}

/*
 * Builds the entry pages over the tables in Session and turns the buttons into computing,
 * reporting, saving and loading. The grid models point straight at the tables of session_.entry,
 * and cell edits go through writer lambdas that also pass temp99, the list from which save() takes
 * its rows. Each button handler first ends the open edits; Calculate, Concentration and Save then
 * run adjust() on the form's state as runInput() reads it. The saved formulas sit in
 * session_.last, which haveStore() opens and exit() releases.
 */
#include "InputScreen.h"

#include "EntryModel.h"
#include "FormulaArgs.h"
#include "QuantityDelegate.h"
#include "base/ProductLine.h"
#include "concentration/ConcentrationArgs.h"
#include "formula/FormulaLoader.h"
#include "frame/LocalTableNotice.h"
#include "frame/MessageDialogs.h"
#include "frame/NumberBox.h"
#include "frame/ScreenRegistry.h"
#include "frame/ServerErrors.h"
#include "session/Session.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Builds a row of radio buttons whose group ids count from 1, so checkedId() gives the option's
// number directly: in the unit group "kg" is 1 and "lb" is 4. With nothing checked, Qt returns -1.
QFrame *optionGroup(const QString &name, QButtonGroup *group, const QStringList &texts,
                    QWidget *parent) {
    auto *frame = new QFrame(parent);
    frame->setObjectName(name);
    auto *layout = new QHBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < texts.size(); ++i) {
        auto *option = new QRadioButton(texts.at(i), frame);
        // Option1 and Option2 exist in all three groups, so a lookup by object name has to start
        // from the group's frame.
        option->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        group->addButton(option, i + 1);
        layout->addWidget(option);
    }
    layout->addStretch();
    return frame;
}

} // namespace

// Any finish other than 1 becomes 2, so a received 0 shows as Metallic. The rest of the
// constructor relies on sm_ being one of the two.
InputScreen::InputScreen(Session &session, const ScreenRegistry &screens, const LocalTables &local,
                         const QString &mno, const QString &sno, int sm, QWidget *parent,
                         formula::ProgramLookup programs)
    : Screen(parent), session_(session), screens_(screens), local_(local),
      programs_(std::move(programs)), mno_(mno), sno_(sno), sm_(sm == 1 ? 1 : 2) {
    setObjectName(QStringLiteral("input1"));
    setWindowTitle(tr("INPUT DATA"));
    // Modal to the main window only: the line-21 chooser stays usable beside it.
    setWindowModality(Qt::WindowModal);

    // Loading first: the pages show what it leaves.
    // The material categories come from a local table of the finish.
    localTables::tellIfUnreadable(
        local_, sm_ == 1 ? QStringLiteral("category_solid") : QStringLiteral("category"), this);
    // Fills session_.entry, which t refers to below. The models keep pointers to its tables, so
    // the entry object must stay in place while the screen lives.
    formula::load(session_, local_, mno_, sno_, sm_);
    FormulaTables &t = session_.entry;

    auto *outer = new QVBoxLayout(this);
    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("PageFrame1"));
    outer->addWidget(pages_, 1);

    // Resin page.
    auto *resinPage = new QWidget(pages_);
    resinPage->setObjectName(QStringLiteral("Page1"));
    resinModel_ = new EntryModel(this);
    resinModel_->setRows(&t.temp00);
    // The writer gets temp99 along with the page's table because calculate() and save() look
    // there, not in the grids, to see whether a quantity was entered.
    resinModel_->setWriter([this](int row, double v) {
        tables::setPageQuantity(session_.entry.temp00, row, v, session_.temp99);
    });
    (new QVBoxLayout(resinPage))
        ->addWidget(makeGrid(QStringLiteral("Grid1"), resinModel_, resinPage));
    pages_->addTab(resinPage, tr("Resin"));

    // Material page.
    auto *materialPage = new QWidget(pages_);
    materialPage->setObjectName(QStringLiteral("Page2"));
    auto *materialLayout = new QVBoxLayout(materialPage);
    auto *materialRow = new QHBoxLayout;
    auto *materialLabel = new QLabel(tr("Category", "material"), materialPage);
    materialLabel->setObjectName(QStringLiteral("Label1"));
    materialCombo_ = new QComboBox(materialPage);
    materialCombo_->setObjectName(QStringLiteral("Combo1"));
    materialCombo_->setMinimumWidth(220);
    // Each item carries its slot number rrr as data. The slot is not the combo index: a first item
    // with rrr 3 opens slot 3.
    for (const MaterialCategory &c : t.tempCategory)
        materialCombo_->addItem(c.category, c.rrr);
    materialRow->addWidget(materialLabel);
    materialRow->addWidget(materialCombo_);
    materialRow->addStretch();
    materialLayout->addLayout(materialRow);
    materialModel_ = new EntryModel(this);
    // Asks the model for its rows at the moment of writing, since page2setup() switches the table
    // under it. A category without a table gives null, and nothing is written.
    materialModel_->setWriter([this](int row, double v) {
        if (std::vector<EntryRow> *rows = materialModel_->rows())
            tables::setPageQuantity(*rows, row, v, session_.temp99);
    });
    materialLayout->addWidget(makeGrid(QStringLiteral("Grid2"), materialModel_, materialPage));
    pages_->addTab(materialPage, tr("Material"));
    connect(materialCombo_, &QComboBox::activated, this,
            [this](int i) { page2setup(materialCombo_->itemData(i).toInt()); });

    // Paint page (not on the server-computed lines).
    if (hasPaintPage()) {
        // On lines without this page paintModel_, paintCombo_ and paintLabel_ stay null, which is
        // why later code tests paintModel_ before using it.
        auto *paintPage = new QWidget(pages_);
        paintPage->setObjectName(QStringLiteral("Page4"));
        auto *paintLayout = new QVBoxLayout(paintPage);
        auto *paintRow = new QHBoxLayout;
        paintLabel_ = new QLabel(tr("Category", "paint"), paintPage);
        paintLabel_->setObjectName(QStringLiteral("Label2"));
        paintCombo_ = new QComboBox(paintPage);
        paintCombo_->setObjectName(QStringLiteral("Combo2"));
        paintCombo_->setMinimumWidth(220);
        for (const PaintCategory &c : t.temp1Category)
            paintCombo_->addItem(c.name);
        paintRow->addWidget(paintLabel_);
        paintRow->addWidget(paintCombo_);
        paintRow->addStretch();
        paintLayout->addLayout(paintRow);
        // With one paint category there is nothing to choose, so label and combo are hidden;
        // page4setup(1) below still fills the grid.
        const bool choice = t.temp1Category.size() > 1;
        paintLabel_->setVisible(choice);
        paintCombo_->setVisible(choice);
        paintModel_ = new EntryModel(this);
        paintModel_->setWriter([this](int row, double v) {
            if (std::vector<EntryRow> *rows = paintModel_->rows())
                tables::setPageQuantity(*rows, row, v, session_.temp99);
        });
        paintLayout->addWidget(makeGrid(QStringLiteral("Grid4"), paintModel_, paintPage));
        pages_->addTab(paintPage, tr("Paint"));
        // Paint slots follow the combo order and count from 1: index 0 opens slot 1. Material
        // slots come from the item data instead.
        connect(paintCombo_, &QComboBox::activated, this, [this](int i) { page4setup(i + 1); });
    }

    // Total page.
    totalPage_ = new QWidget(pages_);
    totalPage_->setObjectName(QStringLiteral("Page3"));
    totalModel_ = new EntryModel(this);
    totalModel_->setRows(&t.temp88);
    // A total is written through the whole entry, not one page's table, so the other pages' models
    // are refreshed to show what changed in theirs.
    totalModel_->setWriter([this](int row, double v) {
        tables::setTotalQuantity(session_.entry, row, v, session_.temp99);
        resinModel_->refresh();
        materialModel_->refresh();
        if (paintModel_)
            paintModel_->refresh();
    });
    (new QVBoxLayout(totalPage_))
        ->addWidget(makeGrid(QStringLiteral("Grid3"), totalModel_, totalPage_));
    pages_->addTab(totalPage_, tr("Total"));
    // Connected only after the tabs are in place: adding the first tab already emits
    // currentChanged, and pageChanged() would then use unitvalue_ before it exists.
    connect(pages_, &QTabWidget::currentChanged, this, &InputScreen::pageChanged);

    // Series, finish, batch and product name.
    auto *form = new QGridLayout;
    outer->addLayout(form);
    sname_ = new QLineEdit(this);
    sname_->setObjectName(QStringLiteral("sname"));
    sname_->setReadOnly(true);
    // The name is filled in only if the session's current series is the one this screen was opened
    // for; otherwise the field stays blank, and concentration() passes that blank on.
    if (const SeriesRow *s = session_.series(); s && tables::sameKey(s->sno, sno_))
        sname_->setText(s->sname);
    form->addWidget(sname_, 0, 0);

    auto *smGroup = new QButtonGroup(this);
    QFrame *smFrame = optionGroup(QStringLiteral("sm"), smGroup,
                                  {QStringLiteral("Solid"), QStringLiteral("Metallic")}, this);
    // button() returns null for an unknown id; sm_ was limited to 1 or 2 in the initializer list,
    // so there is a button here.
    smGroup->button(sm_)->setChecked(true);
    smFrame->setEnabled(false); // shows the finish received, nothing more
    form->addWidget(smFrame, 0, 1);

    auto_ = new QButtonGroup(this);
    QFrame *autoFrame =
        optionGroup(QStringLiteral("auto"), auto_, {tr("Default"), tr("Custom")}, this);
    auto_->button(1)->setChecked(true);
    form->addWidget(autoFrame, 1, 0);

    unit_ = new QButtonGroup(this);
    unitFrame_ =
        optionGroup(QStringLiteral("unit"), unit_,
                    {QStringLiteral("kg"), QStringLiteral("g"), QStringLiteral("metric ton"),
                     QStringLiteral("lb"), QStringLiteral("oz")},
                    this);
    unit_->button(1)->setChecked(true);
    form->addWidget(unitFrame_, 1, 1);

    unitvalue_ = new NumberBox(0, 999999.9999, 4, this);
    unitvalue_->setObjectName(QStringLiteral("unitvalue"));
    form->addWidget(unitvalue_, 1, 2);
    // idClicked comes from the user's clicks, not from setChecked(), so the constructor calls
    // showBatchOptions() itself to set the first state.
    connect(auto_, &QButtonGroup::idClicked, this, [this] { showBatchOptions(); });

    auto *nameLabel = new QLabel(tr("Product Name"), this);
    nameLabel->setObjectName(QStringLiteral("Label3"));
    formula_ = new QLineEdit(this);
    formula_->setObjectName(QStringLiteral("formula"));
    formula_->setMaxLength(FormulaStore::nameWidth);
    form->addWidget(nameLabel, 2, 0);
    form->addWidget(formula_, 2, 1);

    // Buttons.
    auto *buttons = new QHBoxLayout;
    outer->addLayout(buttons);
    auto button = [&](const char *name, const QString &text, void (InputScreen::*slot)()) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        // In a dialog, an auto-default button would be pressed by Enter while the user is typing
        // in a field.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, slot);
        buttons->addWidget(b);
    };
    button("CmdCalculate", tr("Calculate"), &InputScreen::calculate);
    button("CmdLoad", tr("Load"), &InputScreen::load);
    button("CmdClear", tr("Clear"), &InputScreen::clear);
    button("CmdSave", tr("Save"), &InputScreen::save);
    button("CmdConcentration", tr("Concentration"), &InputScreen::concentration);
    button("CmdExit", tr("Exit"), &InputScreen::exit);

    // Starts on the slot of the category the combo shows first, or on slot 1 when the finish has
    // no categories.
    page2setup(t.tempCategory.empty() ? 1 : t.tempCategory.front().rrr);
    if (hasPaintPage())
        page4setup(1);
    showBatchOptions();

    // The saved formulas, for exclusive use until Exit.
    session_.last.reset();
    // haveStore() returns at once while a store is set, so the reset above is what forces a fresh
    // open. A failure here only shows a notice: the screen still opens, and Save and Load try
    // again.
    haveStore();
}

// Sets up one entry table. The view does not take ownership of the delegate, so the grid is made
// its parent. commitOpenEdits() finds the delegate again through the Quantity column.
QTableView *InputScreen::makeGrid(const QString &name, EntryModel *model, QWidget *page) {
    auto *grid = new QTableView(page);
    grid->setObjectName(name);
    grid->setModel(model);
    grid->setItemDelegateForColumn(EntryModel::Quantity, new QuantityDelegate(grid));
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::AllEditTriggers);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setSectionResizeMode(EntryModel::Name, QHeaderView::Stretch);
    grid->setColumnWidth(EntryModel::Code, 180);
    grid->setColumnWidth(EntryModel::Quantity, 140);
    return grid;
}

bool InputScreen::hasPaintPage() const {
    return productline::of(mno_).paintPage;
}

QString InputScreen::concentrationScreen(const QString &mno) {
    return productline::of(mno).concentrationScreen;
}

// Only the model's pointer moves to another table; the table left behind stays in session_.entry.
void InputScreen::page2setup(int n) {
    // A sixth or later category has no entry table: its grid stays empty.
    materialModel_->setRows(session_.entry.materialSlot(n));
    showFromTop(materialModel_);
}

void InputScreen::page4setup(int n) {
    if (!paintModel_)
        return;
    paintModel_->setRows(session_.entry.paintSlot(n));
    showFromTop(paintModel_);
}

// Finds the grid by its model, so it also reaches grids on pages that are not showing.
void InputScreen::showFromTop(EntryModel *model) {
    // A grid keeps its scroll position across a reset of its model.
    for (QTableView *grid : findChildren<QTableView *>()) {
        if (grid->model() == model)
            grid->scrollToTop();
    }
}

void InputScreen::refreshGrids() {
    for (EntryModel *m : {resinModel_, materialModel_, paintModel_, totalModel_}) {
        if (m)
            m->refresh();
    }
}

// Only visibility changes here. runInput() still reads the hidden unit and batch size, and
// autoOption tells the run which choice is in force.
void InputScreen::showBatchOptions() {
    // Under Default the unit and the batch size are hidden but keep their values.
    const bool custom = auto_->checkedId() == 2;
    unitFrame_->setVisible(custom);
    unitvalue_->setVisible(custom);
}

// Goes through every grid, including those on other pages, and ends any open Quantity editor by
// emitting the delegate's own signals, so the value takes the same path through setModelData() as
// when the user leaves the cell.
bool InputScreen::commitOpenEdits() {
    QString refused;
    for (QTableView *grid : findChildren<QTableView *>()) {
        auto *delegate =
            qobject_cast<QuantityDelegate *>(grid->itemDelegateForColumn(EntryModel::Quantity));
        if (!delegate)
            continue;
        for (QLineEdit *editor : grid->viewport()->findChildren<QLineEdit *>(
                 QStringLiteral("Quantity"), Qt::FindDirectChildrenOnly)) {
            // Commit has to come before close: closing the editor first would drop the typed text.
            emit delegate->commitData(editor);
            emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
        }
        // Taking the text empties it in the delegate, so the notice the delegate has queued finds
        // nothing and the user is told once.
        if (const QString r = delegate->takeRefused(); !r.isEmpty())
            refused = r;
    }
    // Reads a text still being edited first.
    if (const QString r = unitvalue_->takeRefused(); !r.isEmpty())
        refused = r;
    if (refused.isEmpty())
        return true;
    // One message even if several texts were refused, and the last one found wins: with a bad cell
    // and a bad batch size, the batch size is named.
    NumberBox::showRefused(refused, this);
    return false;
}

// Edits are ended before the total is rebuilt, so a quantity typed just before the page change is
// counted. The result is ignored because the page has already turned.
void InputScreen::pageChanged(int index) {
    commitOpenEdits();
    if (pages_->widget(index) != totalPage_) {
        page3sw_ = false;
        return;
    }
    if (page3sw_)
        return;
    // Set while the Total page is showing and cleared on any other page, so the total is rebuilt
    // once for each visit and not again under the user's edits.
    page3sw_ = true;
    tables::rebuildTotal(session_.entry, session_.temp99);
    totalModel_->refresh();
    showFromTop(totalModel_);
}

// Takes a snapshot of the form. The fallbacks cover a group with nothing checked: -1 becomes
// Default and kg.
formula::RunInput InputScreen::runInput() const {
    formula::RunInput in;
    in.mno = mno_;
    in.sno = sno_;
    in.sm = sm_;
    in.autoOption = auto_->checkedId() == 2 ? 2 : 1;
    in.unit = unit_->checkedId() > 0 ? unit_->checkedId() : 1;
    in.unitvalue = unitvalue_->value();
    in.formula = formula_->text();
    return in;
}

bool InputScreen::adjust() {
    // Counted before the run to notice a failure during it: 3 before and 4 after means the server
    // failed, and the outcome's own message is held back.
    const long long failuresBefore = session_.server.failureCount();
    const ProgramOutcome outcome = formula::adjustCompute(session_, runInput(), programs_);
    // A server statement that failed has told the user already, or its
    // message waits for the rest of the action (Save): one message for the
    // action.
    const bool serverFailed = session_.server.failureCount() != failuresBefore;
    // A failed run, or a run that went through with a note.
    if (!outcome.message.isEmpty() && !serverFailed)
        messages::oneLineExit(outcome.message, tr("note"), this);
    return outcome.ok;
}

// Leaves the form's values in the session for screens opened next, such as the line-21 chooser,
// which is opened without arguments.
void InputScreen::setHandOver() {
    session_.handOver = formula::handOverFor(runInput());
}

void InputScreen::syncSession() {
    session_.mno = mno_;
    session_.sno = sno_;
}

// Two-component lines go on to the chooser, other lines straight to the report. In both cases a
// refused edit or a failed run stops before the next screen opens.
void InputScreen::calculate() {
    const ServerLink::Action action(session_.server);
    if (!commitOpenEdits())
        return;
    // Code "22" is no product line, and its Calculate does nothing at all (the
    // one code the input screen compares itself: the line table has no row
    // for it).
    if (mno_ == QLatin1String("22"))
        return;
    if (productline::of(mno_).twoComponent) {
        // Only this branch insists on a quantity; the other lines go to the run without this test.
        if (!tables::anyQuantity(session_.temp99)) {
            messages::oneLineExit(tr("No recipe entered and can not be calculated"), tr("note"),
                                  this);
            return;
        }
        if (!adjust())
            return;
        setHandOver();
        // Modeless, beside this screen and outliving it.
        screens_.open(QStringLiteral("choice21"), this);
        return;
    }
    // Here the hand-over is written before the run and stays even if the run fails; the branch
    // above writes it only after a successful run.
    setHandOver();
    if (!adjust())
        return;
    const ReportArgs args{
        .mno = mno_, .batch = auto_->checkedId() == 2 ? 2 : 1, .product = formula_->text()};
    screens_.open(QStringLiteral("report"), this, args.toList());
}

// Same run as Calculate, followed by the line's own concentration screen, which receives the
// series name as shown on the form.
void InputScreen::concentration() {
    const ServerLink::Action action(session_.server);
    if (!commitOpenEdits())
        return;
    setHandOver();
    if (!adjust())
        return;
    syncSession();
    const QString target = concentrationScreen(mno_);
    // A line without such a screen ends here quietly, after the run and the hand-over have been
    // done.
    if (target.isEmpty())
        return;
    const ConcentrationArgs args{
        .mno = mno_, .sno = sno_, .sname = sname_->text(), .sm = sm_, .product = formula_->text()};
    screens_.open(target, this, args.toList());
}

void InputScreen::clear() {
    // Closes open editors first; one left open could write its old text back into a cleared cell.
    // A refused text does not stop the clearing.
    commitOpenEdits();
    // Batch size and quantities go to zero, while the product name, the unit and the
    // Default/Custom choice stay.
    unitvalue_->setValue(0);
    tables::clearQuantities(session_.entry, session_.temp99);
    refreshGrids();
    // Every table is back on its first row.
    for (EntryModel *m : {resinModel_, materialModel_, paintModel_, totalModel_}) {
        if (m)
            showFromTop(m);
    }
}

// Makes sure the store is open, and tells the user if it is not. Save and Load call it each time,
// so a store that was in use when the screen opened can still be had later.
bool InputScreen::haveStore() {
    if (session_.last)
        return true;
    QString error;
    bool foreign = false;
    const QString file = local_.filePath(QStringLiteral("last"));
    session_.last = FormulaStore::open(file, &error, &foreign);
    if (session_.last)
        return true;
    // A file of another kind gets its own message, because waiting for another program to let go
    // would not help.
    if (foreign) {
        messages::longOneLineExit(
            tr("The file %1 is not this program's store of saved formulas; it was left as it is. "
               "Save and Load are not available now.")
                .arg(QDir::toNativeSeparators(file)),
            tr("note"), this);
        return false;
    }
    messages::oneLineExit(tr("The saved formulas are in use by another program (or unreadable): "
                             "Save and Load are not available now."),
                          tr("note"), this);
    return false;
}

// Cheap checks come first, so a blank name or an empty formula ends the action before the store is
// opened or the run starts.
void InputScreen::save() {
    const ServerLink::Action action(session_.server);
    if (!commitOpenEdits())
        return;
    const QString name = formula_->text();
    // Trimming serves only this test; the name is stored as typed.
    if (name.trimmed().isEmpty()) {
        messages::oneLineExit(tr("Please input product name !"), tr("note"), this);
        return;
    }
    // Saving nothing would only delete the formula stored under this name.
    if (!tables::anyQuantity(session_.temp99)) {
        messages::oneLineExit(tr("No quantity entered: nothing was saved !"), tr("note"), this);
        return;
    }
    if (!haveStore())
        return;
    syncSession();
    // The run's results are not stored, so neither a program that cannot
    // compute nor a server that fails the run keeps the typed quantities from
    // being saved. The server's failure is told with the outcome of the save,
    // in one message.
    ServerError failure;
    {
        // The error is read while the holder still exists, and the block ends before any message
        // about the save is shown.
        ServerLink::HeldErrors held(session_.server);
        adjust();
        failure = held.error();
    }
    std::vector<StoredQuantity> rows;
    for (const FormulaRow &r : session_.temp99) {
        // Zero quantities are left out: 12.5, 0 and 3 are saved as two rows.
        if (r.data != 0)
            rows.push_back({r.code, r.data});
    }
    // A formula is addressed by name, line, series and finish together; load() asks with the same
    // four.
    const bool saved = session_.last->save(name, mno_, sno_, sm_, rows);
    // The first line of the message tells how the save went, the second what the server reported,
    // so a failed run does not hide a successful save.
    if (failure.kind != ServerError::Kind::None) {
        messages::twoLineExit(saved ? tr("The calculation failed; the formula was saved.")
                                    : tr("The formula could not be saved: ") +
                                          session_.last->lastError(),
                              serverErrors::sentence(failure), tr("note"), this);
        return;
    }
    if (!saved) {
        messages::oneLineExit(tr("The formula could not be saved: ") + session_.last->lastError(),
                              tr("note"), this);
        return;
    }
    messages::oneLineExit(tr("Save Successfully !"), QStringLiteral("ok"), this);
}

// Nothing on the form is replaced until a name has been picked and all its quantities have passed
// the check.
void InputScreen::load() {
    commitOpenEdits();
    syncSession();
    if (!haveStore())
        return;
    const QVariant picked = screens_.open(
        QStringLiteral("formula"), this, FormulaArgs{.mno = mno_, .sno = sno_, .sm = sm_}.toList());
    // The type decides, not the value: the number 0 means nothing was picked, while a formula
    // named "0" arrives as text and is loaded.
    if (picked.typeId() != QMetaType::QString)
        return;
    const QString name = picked.toString();
    const std::vector<StoredQuantity> stored = session_.last->quantities(name, mno_, sno_, sm_);
    // Checked as a whole before anything is applied, so one unfit quantity leaves the name and all
    // tables as they were.
    if (const StoredQuantity *bad = tables::firstUnfit(stored)) {
        // Loading it would put a value no box can hold into the formula.
        messages::longOneLineExit(tr("The saved formula %1 holds a quantity for %2 that is not a "
                                     "number within the quantity's range: it was not loaded.")
                                      .arg(name.trimmed(), bad->code.trimmed()),
                                  tr("note"), this);
        return;
    }
    formula_->setText(name);
    tables::applyStored(session_.entry, session_.temp99, stored);
    // The tables changed beneath the models, so the grids must be told before they are scrolled to
    // the top.
    refreshGrids();
    for (EntryModel *m : {resinModel_, materialModel_, paintModel_, totalModel_}) {
        if (m)
            showFromTop(m);
    }
}

// Leaves even when a typed number was refused. The store is released before finish(), so the file
// is no longer held by this session once the screen has closed.
void InputScreen::exit() {
    commitOpenEdits();
    session_.entry.tempCategory.clear();
    session_.entry.temp1Category.clear();
    session_.last.reset();
    finish();
}

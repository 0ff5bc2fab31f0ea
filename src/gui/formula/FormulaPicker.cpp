/*
 * Lists the saved formulas of one line, series and finish, and lets the user load or delete one.
 * fillList() reads the names from the session's `last` store and gives each row its own Load and
 * Delete buttons. Loading puts the name in picked_ and closes the window as accepted; deleting
 * asks first, then reads the list again. The name list and the grid share row numbers, so they
 * have to be rebuilt together.
 */
#include "FormulaPicker.h"

#include "frame/MessageDialogs.h"
#include "session/Session.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

// Any finish other than 1 is taken as 2, so the button lookup by sm_ below finds one of the two
// options, and the store is asked for 1 or 2 only.
FormulaPicker::FormulaPicker(Session &session, const QString &mno, const QString &sno, int sm,
                             QWidget *parent)
    : Screen(parent, Placement::Centred), session_(session), mno_(mno), sno_(sno),
      sm_(sm == 1 ? 1 : 2) {
    setObjectName(QStringLiteral("formula"));
    setWindowTitle(tr("Product management"));
    resize(560, 480);
    auto *layout = new QVBoxLayout(this);

    auto *top = new QHBoxLayout;
    auto *sname = new QLineEdit(this);
    sname->setObjectName(QStringLiteral("sname"));
    sname->setReadOnly(true);
    // There may be no current series; the name box then stays empty.
    if (const SeriesRow *s = session_.series())
        sname->setText(s->sname);
    top->addWidget(sname, 1);
    auto *smFrame = new QWidget(this);
    smFrame->setObjectName(QStringLiteral("sm"));
    auto *smLayout = new QHBoxLayout(smFrame);
    smLayout->setContentsMargins(0, 0, 0, 0);
    auto *smGroup = new QButtonGroup(smFrame);
    const char *finishes[] = {"Solid", "Metallic"};
    for (int n = 1; n <= 2; ++n) {
        auto *option = new QRadioButton(QString::fromLatin1(finishes[n - 1]), smFrame);
        option->setObjectName(QStringLiteral("Option%1").arg(n));
        smGroup->addButton(option, n);
        smLayout->addWidget(option);
    }
    smGroup->button(sm_)->setChecked(true);
    // The finish is shown for information only. Changing it here would not refill the list, which
    // is read with sm_.
    smFrame->setEnabled(false);
    top->addWidget(smFrame);
    layout->addLayout(top);

    list_ = new QTableWidget(this);
    list_->setObjectName(QStringLiteral("Grid1"));
    list_->setColumnCount(3);
    list_->setHorizontalHeaderLabels({tr("Product Name"), QString(), QString()});
    list_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    list_->verticalHeader()->hide();
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    layout->addWidget(list_, 1);

    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    auto *exit = new QPushButton(tr("Exit"), this);
    exit->setObjectName(QStringLiteral("CmdExit"));
    exit->setAutoDefault(false);
    connect(exit, &QPushButton::clicked, this, [this] {
        // Overwrites picked_ so that leaving by Exit reports 0 and not a formula name.
        picked_ = 0;
        finish(QDialog::Rejected);
    });
    bottom->addWidget(exit);
    layout->addLayout(bottom);

    fillList();
}

void FormulaPicker::fillList() {
    // Without an open store the list is simply empty, and the window still opens.
    sqlformula_ = session_.last ? session_.last->names(mno_, sno_, sm_) : QStringList();
    list_->clearContents();
    list_->setRowCount(static_cast<int>(sqlformula_.size()));
    for (int row = 0; row < sqlformula_.size(); ++row) {
        list_->setItem(row, 0, new QTableWidgetItem(sqlformula_.at(row)));
        auto *load = new QPushButton(tr("Load"), list_);
        load->setObjectName(QStringLiteral("CmdLoad"));
        load->setAutoDefault(false);
        // The row number is captured by value and stays right because every deletion rebuilds all
        // the buttons. After row 1 of three is deleted, the former row 2 gets new buttons bound to
        // row 1.
        connect(load, &QPushButton::clicked, this, [this, row] { loadRow(row); });
        list_->setCellWidget(row, 1, load);
        auto *del = new QPushButton(tr("Delete"), list_);
        del->setObjectName(QStringLiteral("CmdDelete"));
        del->setAutoDefault(false);
        connect(del, &QPushButton::clicked, this, [this, row] { deleteRow(row); });
        list_->setCellWidget(row, 2, del);
    }
    // Selecting the first row gives F8 something to load at once. After a deletion the selection
    // also returns to the top.
    if (!sqlformula_.isEmpty())
        list_->setCurrentCell(0, 0);
}

void FormulaPicker::loadRow(int row) {
    // An empty list has current row -1, which F8 passes on; the test turns it into no action.
    if (row < 0 || row >= sqlformula_.size())
        return;
    picked_ = sqlformula_.at(row);
    finish(QDialog::Accepted);
}

void FormulaPicker::deleteRow(int row) {
    if (row < 0 || row >= sqlformula_.size() || !session_.last)
        return;
    // Only the answer 1 goes on to delete; any other result leaves the store as it is.
    if (messages::twoLineOk(tr("Is it okay to delete this data?"), QString(),
                            QStringLiteral("Note"), this) != 1)
        return;
    // The name alone does not identify a formula: line, series and finish go with it. On failure
    // the store's error is shown and the list is left as it was.
    if (!session_.last->remove(sqlformula_.at(row), mno_, sno_, sm_)) {
        messages::oneLineExit(tr("The formula could not be deleted: ") + session_.last->lastError(),
                              tr("note"), this);
        return;
    }
    // Reading the store again keeps names, rows and buttons in step, instead of removing a single
    // row from the grid.
    fillList();
}

void FormulaPicker::keyPressEvent(QKeyEvent *event) {
    // F8 loads the formula of the current row.
    if (event->key() == Qt::Key_F8) {
        loadRow(list_->currentRow());
        // Returning here keeps F8 from also reaching the base class; other keys are passed on to
        // it.
        return;
    }
    Screen::keyPressEvent(event);
}

/*
 * Shows the current series and finish beside a list of series and a choice of new finish, and
 * returns the finish picked. The constructor opens the tables first, because the name boxes and
 * the list are filled from them. Picking a list entry moves the current record of the tables,
 * which is what chosenSeries() reports. The finish leaves both as the dialog's result and in the
 * `return` property. Open the dialog through run(), which checks whether the tables could be
 * opened.
 */
#include "ChangeDialog.h"

#include "frame/MessageDialogs.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// An option group "Solid" / "Metallic" with the finishes 1 and 2 as ids.
QButtonGroup *finishOption(const QString &name, QWidget *parent, QFrame **frame) {
    *frame = new QFrame(parent);
    (*frame)->setObjectName(name);
    auto *layout = new QHBoxLayout(*frame);
    layout->setContentsMargins(0, 0, 0, 0);
    // The frame owns the group, so both go together. The names Option1 and Option2 below occur in
    // each frame built here; look them up through the frame.
    auto *group = new QButtonGroup(*frame);
    const char *const finishes[] = {"Solid", "Metallic"};
    for (int n = 1; n <= 2; ++n) {
        auto *option = new QRadioButton(QString::fromLatin1(finishes[n - 1]), *frame);
        option->setObjectName(QStringLiteral("Option%1").arg(n));
        group->addButton(option, n);
        layout->addWidget(option);
    }
    return group;
}

QLineEdit *displayBox(const QString &name, const QString &text, QWidget *parent) {
    auto *box = new QLineEdit(text, parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    // Room for twenty of the letter W in the box's own font.
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QLatin1Char('W')) * 20);
    return box;
}

} // namespace

ChangeDialog::ChangeDialog(const QString &folder, const QString &mno, const QString &sno, int sm,
                           QWidget *parent)
    : Screen(parent, Placement::Centred), tables_(folder) {
    setObjectName(QStringLiteral("change"));
    setWindowTitle(QStringLiteral("Change Series"));
    // Stays false until Change is pressed, which replaces it with the finish number.
    setProperty("return", false);
    // A failure is not reported here: the constructor carries on, and run() looks at lastError()
    // before showing anything.
    tables_.open(mno, sno);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 18, 24, 18);
    auto *heading = new QLabel(QStringLiteral("Change Series"), this);
    heading->setObjectName(QStringLiteral("Label1"));
    heading->setAlignment(Qt::AlignCenter);
    QFont big = heading->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.4);
    heading->setFont(big);
    layout->addWidget(heading);

    auto *grid = new QGridLayout;
    auto *mainLabel = new QLabel(QStringLiteral("Main"), this);
    mainLabel->setObjectName(QStringLiteral("Label2"));
    grid->addWidget(mainLabel, 0, 0);
    grid->addWidget(displayBox(QStringLiteral("mname"), tables_.lineName(), this), 0, 1);

    auto *seriesLabel = new QLabel(QStringLiteral("Secondry"), this);
    seriesLabel->setObjectName(QStringLiteral("Label3"));
    grid->addWidget(seriesLabel, 1, 0);
    // Empty when the current record is past the last one; the series box is then blank and the
    // list has no selection.
    const auto found = tables_.currentSeries();
    grid->addWidget(displayBox(QStringLiteral("sname"), found ? found->sname : QString(), this), 1,
                    1);

    QFrame *smFrame = nullptr;
    // button() returns null for an id other than 1 or 2, so an unknown finish leaves both options
    // unchecked.
    QButtonGroup *received = finishOption(QStringLiteral("sm"), this, &smFrame);
    if (QAbstractButton *shown = received->button(sm))
        shown->setChecked(true);
    smFrame->setEnabled(false);
    grid->addWidget(smFrame, 1, 2);

    list_ = new QComboBox(this);
    list_->setObjectName(QStringLiteral("Combo1"));
    // The list is filled before its signal is connected. Adding the first item to an empty combo
    // box makes that item current, which would otherwise move the tables to record 0 and lose the
    // current series. Items must keep the order of series(), since choose() is given the list
    // index.
    for (const SeriesChange::Series &s : tables_.series())
        list_->addItem(s.sname);
    list_->setCurrentIndex(found ? tables_.current() : -1);
    grid->addWidget(list_, 2, 1);

    QFrame *newFrame = nullptr;
    newsm_ = finishOption(QStringLiteral("newsm"), this, &newFrame);
    // Solid is preselected whatever finish was received, so newFinish() has an answer even if the
    // user touches nothing.
    newsm_->button(1)->setChecked(true);
    grid->addWidget(newFrame, 2, 2);
    layout->addLayout(grid);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *change = new QPushButton(QStringLiteral("Change"), this);
    change->setObjectName(QStringLiteral("CmdChange"));
    change->setDefault(true);
    buttons->addWidget(change);
    buttons->addStretch();
    layout->addLayout(buttons);

    // Choosing a name makes its record the current one.
    connect(list_, &QComboBox::currentIndexChanged, this,
            [this](int index) { tables_.choose(index); });
    connect(change, &QPushButton::clicked, this, [this] {
        // Set before finish(), so the property is already in place when the dialog closes.
        setProperty("return", newFinish());
        finish(newFinish());
    });
}

int ChangeDialog::run() {
    // Tested before the dialog is shown, which is why the message takes the parent widget as its
    // owner. The 0 returned cannot be mistaken for a finish, as those are 1 and 2.
    if (!tables_.lastError().isEmpty()) {
        // Changing the series while another program works on the saved
        // formulas is what holding them prevents: refuse rather than go on
        // unprotected.
        messages::oneLineExit(QStringLiteral("The saved formulas are in use by another program "
                                             "(or unreadable): the series cannot be changed now."),
                              QStringLiteral("note"), parentWidget());
        return 0;
    }
    return Screen::run();
}

int ChangeDialog::newFinish() const {
    return newsm_->checkedId();
}

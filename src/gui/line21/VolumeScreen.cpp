/*
 * Works out the equivalent balance of the session's formula once, on opening, and shows it as
 * three grids, totals and the check texts. Opening also writes to the session: the curing agent's
 * `puhd` and the finished check. Volume Ratio does not build on that balance; it reads the formula
 * and curing agent again, starts a new flow, puts its totals into hidden fields and runs the
 * specific-gravity screen on it. That flow lives for one press, so nothing typed further down the
 * chain is kept in it for the next.
 */
#include "VolumeScreen.h"

#include "base/Numeric.h"
#include "frame/FittedGrid.h"
#include "line21/BalanceModel.h"
#include "line21/FormulaSeries.h"
#include "line21/MixGravityScreen.h"
#include "line21/VolumeRatio.h"
#include "session/Session.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel *label(const QString &name, const QString &text, QWidget *parent) {
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setWordWrap(true);
    return l;
}

// Stays empty until Volume Ratio is pressed. It is in no layout, and the explicit hide keeps it
// from appearing with the screen.
QLineEdit *hiddenField(const QString &name, QWidget *parent) {
    auto *f = new QLineEdit(parent);
    f->setObjectName(name);
    f->setEnabled(false);
    f->hide();
    return f;
}

// A total as the hidden fields hold it: a number, blank (none) or "INF".
QString totalText(const line21::volume::SideTotals &t, bool equivalent) {
    // A side without a value is blank in both forms. A side with value 0 and no equivalent gives
    // the number 0 in the value form and "INF" in the equivalent form.
    if (!t.value)
        return QString();
    if (!equivalent)
        return num::fixed(*t.value, 1, 4).trimmed();
    return t.equivalent ? num::fixed(*t.equivalent, 1, 4).trimmed() : QStringLiteral("INF");
}

} // namespace

VolumeScreen::VolumeScreen(Session &session, QWidget *parent)
    : Screen(parent, Placement::Maximised), session_(session) {
    setObjectName(QStringLiteral("volume21"));
    // The caption names it where the window is listed; it has no title bar.
    setWindowTitle(QStringLiteral("Volume"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);

    // The series' curing agent and ratio, as the weight report takes them.
    const formula::equivalent::CuringAgent agent = line21::curingAgent(session_);
    session_.run.puhd = agent.puhd;
    product_ = line21::productName(session_);
    // Kept as a member because `shown` hands out a reference to it. The product name is read
    // before it, as the balance takes it as an argument.
    balance_ =
        line21::balance(session_.temp99, session_.print, session_.run.puhdin, agent, product_);
    // Leaves the result of the check in the session, beyond the life of this screen.
    session_.enq21 = balance_.check;
    const line21::Balance &b = balance_;

    auto *layout = new QVBoxLayout(this);
    auto *grids = new QGridLayout;
    grids->addWidget(label(QStringLiteral("Label1"), tr("Inputted formula"), this), 0, 0);
    grids->addWidget(label(QStringLiteral("Label2"), tr("Adjusted formula"), this), 0, 1);
    // The grids show their texts alike (the codes of the two formulas are the
    // same): each text is measured once between them.
    FittedGrid *inputted = grid(QStringLiteral("Grid1"), b.v1, tr("OH Value"));
    grids->addWidget(inputted, 1, 0);
    grids->addWidget(grid(QStringLiteral("Grid2"), b.v2, tr("OH Value"), inputted), 1, 1);
    // Builds one right-aligned total line. A total of 0 is written as a number here, unlike in the
    // boxes of the volume flow, which leave it blank.
    auto total = [this](const QString &labelName, const QString &name, double value) {
        auto *row = new QHBoxLayout;
        row->addStretch();
        row->addWidget(label(labelName, tr("Total:"), this));
        auto *field = new QLineEdit(num::fixed(value, 1, 4).trimmed(), this);
        field->setObjectName(name);
        field->setReadOnly(true);
        field->setAlignment(Qt::AlignRight);
        field->setMaximumWidth(160);
        row->addWidget(field);
        return row;
    };
    grids->addLayout(total(QStringLiteral("Label7"), QStringLiteral("tqty1"), b.tqty1), 2, 0);
    grids->addLayout(total(QStringLiteral("Label4"), QStringLiteral("tqty2"), b.tqty2), 2, 1);
    layout->addLayout(grids, 1);

    // The curing agent is a single row, wrapped in braces to fit the list `grid` takes. It shares
    // the text widths of the first grid as the second one does.
    QTableView *agentGrid =
        grid(QStringLiteral("Grid3"), {b.v3}, QStringLiteral("NCO CONTENT(%)"), inputted);
    agentGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Just high enough for the header and that one row, with 4 pixels to spare: a header of 24 and
    // a row of 30 give 58. With the scroll bar off, a second row would be out of sight.
    agentGrid->setMaximumHeight(agentGrid->horizontalHeader()->sizeHint().height() +
                                agentGrid->rowHeight(0) + 4);
    layout->addWidget(agentGrid);

    layout->addWidget(label(QStringLiteral("pu_h_per"), b.puHPer, this));
    auto *equation = new QPlainTextEdit(b.check.ffvalue1, this);
    equation->setObjectName(QStringLiteral("ffvalue1"));
    equation->setReadOnly(true);
    equation->setMaximumHeight(80);
    layout->addWidget(equation);
    layout->addWidget(label(QStringLiteral("ffvalue2"), b.check.ffvalue2, this));
    layout->addWidget(label(QStringLiteral("ffvalue3"), b.check.ffvalue3, this));
    layout->addWidget(label(QStringLiteral("p1"), b.p1, this));
    QLabel *verdict = label(QStringLiteral("check"), b.verdict, this);
    QFont bold = verdict->font();
    bold.setBold(true);
    verdict->setFont(bold);
    layout->addWidget(verdict);
    // The label is built in any case and shown only for a balance that is marked.
    QLabel *note = label(QStringLiteral("rem"), b.note, this);
    note->setVisible(b.marked);
    layout->addWidget(note);

    tohvalue_ = hiddenField(QStringLiteral("tohvalue"), this);
    toh_ = hiddenField(QStringLiteral("toh"), this);
    tohew_ = hiddenField(QStringLiteral("tohew"), this);
    tnco_ = hiddenField(QStringLiteral("tnco"), this);
    tncoew_ = hiddenField(QStringLiteral("tncoew"), this);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *vc = new QPushButton(tr("Volume Ratio"), this);
    vc->setObjectName(QStringLiteral("VC"));
    auto *exit = new QPushButton(tr("Exit"), this);
    exit->setObjectName(QStringLiteral("Command3"));
    buttons->addWidget(vc);
    buttons->addWidget(exit);
    layout->addLayout(buttons);
    connect(vc, &QPushButton::clicked, this, &VolumeScreen::volumeRatio);
    connect(exit, &QPushButton::clicked, this, [this] { finish(); });
}

// Builds each of the three grids. The order of the steps matters: the model first, then the shared
// widths, then the column sizing that uses them. A grid passed as `measuredWith` must already have
// been built.
FittedGrid *VolumeScreen::grid(const QString &name, const std::vector<line21::BalanceRow> &rows,
                               const QString &valueHeader, const FittedGrid *measuredWith) {
    auto *g = new FittedGrid(this);
    g->setObjectName(name);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    // Hidden before the rows come, so that it does not measure their numbers.
    g->verticalHeader()->hide();
    // A view does not take ownership of its model, so the model is made a child of the grid and
    // goes with it.
    g->setModel(new BalanceModel(
        rows, {tr("Material No."), tr("Description"), valueHeader, tr("Quantity")}, g));
    if (measuredWith)
        g->shareTextWidths(*measuredWith);
    // Every column but the description as wide as its texts, as the header
    // fits them on each layout.
    g->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Has to follow the call for all columns, which would otherwise set this one back, and needs
    // the model in place for the column to exist.
    g->horizontalHeader()->setSectionResizeMode(BalanceModel::Name, QHeaderView::Stretch);
    // An empty list has no first cell to make current.
    if (!rows.empty())
        g->setCurrentIndex(g->model()->index(0, 0));
    return g;
}

// Runs the whole volume flow and returns when the specific-gravity screen has closed. The balance
// on display is not recalculated, even if the session has changed since opening.
void VolumeScreen::volumeRatio() {
    // Read at the press, like every line-21 screen: the formula, the mixing
    // ratio and the series as they stand now.
    const formula::equivalent::CuringAgent agent = line21::curingAgent(session_);
    // The product name is the one read at opening; the other arguments come from the session as it
    // is now.
    line21::volume::Flow flow = line21::volume::start(session_.temp99, {agent.hName, agent.hdnco},
                                                      session_.run.puhdin, product_, agent.er);
    tohvalue_->setText(totalText(flow.paint, false));
    // Differs from the other totals: "0" when the paint side has a value and it is exactly 0, and
    // blank both for a missing value and for any other number.
    toh_->setText(flow.paint.value && *flow.paint.value == 0 ? QStringLiteral("0") : QString());
    tohew_->setText(totalText(flow.paint, true));
    tnco_->setText(totalText(flow.curing, false));
    tncoew_->setText(totalText(flow.curing, true));
    // The screens further on hold `flow` by reference. It is a local here, which works because
    // `run` does not return until they have closed.
    MixGravityScreen gravities(session_, flow, agent.er, this);
    gravities.run();
}

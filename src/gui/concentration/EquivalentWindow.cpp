/*
 * Offers three variants of a formula as radio buttons and runs the equivalent check on the chosen
 * one. The constructor decides from the three concentrations which variants can be chosen; check()
 * then takes the variant's ratio and rows from the session, runs the calculation and previews the
 * report. Ratio and result are written back to the session, so each check replaces those of the
 * one before. The window stays open after a check until Exit.
 */
#include "EquivalentWindow.h"

#include "ConcentrationArgs.h"
#include "report/ReportOutput.h"
#include "report/SessionValues.h"
#include "session/Session.h"

#include "formula/EquivalentCheck.h"
#include "line21/Enq21.h"
#include "line21/Line21Equivalent.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

EquivalentWindow::EquivalentWindow(Session &session, const QVariantList &args, QWidget *parent)
    : Screen(parent, Placement::Centred), session_(session) {
    setObjectName(QStringLiteral("density_enq21"));
    setWindowTitle(emptyTitle());
    auto *root = new QVBoxLayout(this);

    auto *box = new QGroupBox(this);
    box->setObjectName(QStringLiteral("choice"));
    auto *boxLayout = new QVBoxLayout(box);
    choice_ = new QButtonGroup(box);
    const EquivalentArgs opened = EquivalentArgs::fromList(args);
    // The order matters: original, limit, desired is also the order of the variant names, so
    // button 1 belongs to the first concentration and button 3 to the last.
    const auto &[original, limit, desired] = opened.concentrations;
    const line21::Choices choices = line21::choicesFor(original, limit, desired);
    for (int i = 0; i < 3; ++i) {
        auto *option = new QRadioButton(opened.variants[static_cast<size_t>(i)], box);
        option->setObjectName(QStringLiteral("o") + QString::number(i + 1));
        option->setEnabled(choices.enabled[static_cast<size_t>(i)]);
        // Button ids run from 1 while the arrays run from 0. The id is what check() later passes
        // on as the choice.
        choice_->addButton(option, i + 1);
        boxLayout->addWidget(option);
    }
    // A variant that cannot be checked is never the one checked: the first
    // that can be is selected.
    choice_->button(choices.selected)->setChecked(true);
    root->addWidget(box);

    auto *buttons = new QHBoxLayout;
    printer_ = new QPushButton(tr("Equivalent"), this);
    printer_->setObjectName(QStringLiteral("printer"));
    printer_->setAutoDefault(false);
    printer_->setEnabled(choices.check);
    buttons->addWidget(printer_);
    auto *exitButton = new QPushButton(tr("Exit"), this);
    exitButton->setObjectName(QStringLiteral("Command1"));
    exitButton->setAutoDefault(false);
    buttons->addWidget(exitButton);
    root->addLayout(buttons);

    connect(printer_, &QPushButton::clicked, this, [this] { check(); });
    connect(exitButton, &QPushButton::clicked, this, [this] { finish(); });
}

void EquivalentWindow::check() {
    const int choice = choice_->checkedId();
    // check() can also be called without a click, so the disabled states set in the constructor
    // are tested again here. The session is unchanged when this returns early.
    if (!printer_->isEnabled() || !choice_->checkedButton()->isEnabled())
        return;
    // The ratio has to be stored before the run, which reads it back from puhdin as its last
    // argument.
    session_.run.puhdin = line21::ratioOf(session_.run, choice);
    const std::vector<line21::enq21::Row> enq =
        line21::enqFor(session_.temp99, session_.print, choice);
    const formula::equivalent::CuringAgent agent = formula::equivalent::curingAgent(session_);
    const line21::enq21::Result result =
        line21::enq21::run(enq, agent.er, agent.hdnco, session_.run.puhdin);
    session_.enq21 = result;
    report::showLayout(
        report::enq21Layout(session_), report::enq21Data(session_, enq, result, agent), this,
        nullptr,
        report::reportTitle(tr("Equivalent check"), session_.handOver.publicFormula, session_));
}

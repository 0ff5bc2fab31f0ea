/*
 * Takes the four specific gravities of the volume flow and hands them to the thinner screen. The
 * flow is held by reference, so the typed values, what `perprocess` does to it and the
 * `returnexit` flag set by the thinner screen are shared along the chain. Next stores and checks
 * the boxes, prepares the flow, then waits for the thinner screen; the flag decides whether this
 * screen closes too.
 */
#include "MixGravityScreen.h"

#include "frame/MessageDialogs.h"
#include "frame/NumberBox.h"
#include "line21/Line21Widgets.h"
#include "line21/MixThinnerScreen.h"
#include "session/Session.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

MixGravityScreen::MixGravityScreen(Session &session, line21::volume::Flow &flow, double er,
                                   QWidget *parent)
    : Screen(parent, Placement::Centred), session_(session), flow_(flow), er_(er) {
    setObjectName(QStringLiteral("mix_2_21"));
    // No title bar, and no caption where the window is listed.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowTitle(emptyTitle());

    auto *layout = new QVBoxLayout(line21::framedBody(this));
    auto *explanation = new QLabel(line21::volume::explanation(flow_.vmX), this);
    explanation->setObjectName(QStringLiteral("explanation"));
    explanation->setWordWrap(true);
    explanation->setMinimumWidth(480);
    layout->addWidget(explanation);
    line21::hiddenBox(QStringLiteral("er"), er, this);

    auto *form = new QFormLayout;
    const QString names[] = {QStringLiteral("P"), QStringLiteral("H"), QStringLiteral("S"),
                             QStringLiteral("Ha")};
    // Captions, names, values and `boxes_` share the order P, H, S, Ha. `next` relies on it twice:
    // to store the boxes, and to focus the box at the index `missingGravity` returns.
    const QString captions[] = {tr("PU paint SG"), tr("PU curing agent SG"),
                                tr("SG of suggested thinner for PU paint"),
                                tr("SG of suggested thinner for PU curing agent")};
    const double values[] = {flow_.p, flow_.h, flow_.s, flow_.ha};
    for (int i = 0; i < 4; ++i) {
        boxes_[size_t(i)] = line21::numberBox(names[i], this);
        boxes_[size_t(i)]->setValue(values[i]);
        auto *caption = new QLabel(captions[i], this);
        caption->setObjectName(QStringLiteral("Label") + names[i]);
        form->addRow(caption, boxes_[size_t(i)]);
    }
    layout->addLayout(form);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *next = new QPushButton(tr("Next"), this);
    next->setObjectName(QStringLiteral("next"));
    auto *exit = new QPushButton(tr("Exit"), this);
    exit->setObjectName(QStringLiteral("exit"));
    buttons->addWidget(next);
    buttons->addWidget(exit);
    layout->addLayout(buttons);
    connect(next, &QPushButton::clicked, this, &MixGravityScreen::next);
    connect(exit, &QPushButton::clicked, this, [this] { finish(); });
}

void MixGravityScreen::next() {
    // A text the box that was left refused: its notice, and nothing done.
    for (NumberBox *box : boxes_)
        if (const QString refused = box->takeRefused(); !refused.isEmpty()) {
            NumberBox::showRefused(refused, this);
            box->setFocus();
            return;
        }
    // The boxes are bound to the flow's specific gravities.
    flow_.p = boxes_[0]->value();
    flow_.h = boxes_[1]->value();
    flow_.s = boxes_[2]->value();
    flow_.ha = boxes_[3]->value();
    // The flow already holds the typed values here, even a refused one; the next press overwrites
    // them. An index of 2, for example, puts the focus on box S.
    if (const std::optional<int> missing =
            line21::volume::missingGravity(flow_.p, flow_.h, flow_.s, flow_.ha)) {
        messages::oneLineExit(line21::volume::missingGravityText(*missing), QStringLiteral("Note"),
                              this);
        boxes_[size_t(*missing)]->setFocus();
        return;
    }
    // Has to run after the gravities are stored and before the thinner screen is built, because
    // that constructor opens its mixing from the flow.
    line21::volume::perprocess(flow_, er_);
    MixThinnerScreen thinner(session_, flow_, er_, flow_.p, flow_.h, flow_.s, flow_.ha, this);
    thinner.run();
    // Read after `run` returns. Readjust SG leaves the flag untouched, so this screen stays open
    // with its values and Next can be pressed again.
    if (flow_.returnexit)
        finish();
}

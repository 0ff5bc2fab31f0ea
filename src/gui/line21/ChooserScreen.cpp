#include "ChooserScreen.h"

#include "formula/FormulaArgs.h"
#include "frame/ScreenRegistry.h"
#include "line21/Line21Widgets.h"
#include "session/Session.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

namespace {

QList<ChooserScreen *> &choosers() {
    static QList<ChooserScreen *> list;
    return list;
}

} // namespace

ChooserScreen::ChooserScreen(Session &session, const ScreenRegistry &screens, QWidget *parent)
    : Screen(parent, Placement::Centred), session_(session), screens_(screens) {
    setObjectName(QStringLiteral("choice21"));
    setWindowTitle(QStringLiteral("Loading........"));
    // Modeless, without a title bar.
    setModal(false);
    setWindowModality(Qt::NonModal);
    // A dialog window: window systems keep such a window above the one it is
    // transient for (standBeside).
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);

    auto *box = new QGroupBox(this);
    box->setObjectName(QStringLiteral("choice"));
    auto *weight = new QRadioButton(tr("Weight calculation"), box);
    weight->setObjectName(QStringLiteral("Option1"));
    auto *volume = new QRadioButton(tr("Volume calculation"), box);
    volume->setObjectName(QStringLiteral("Option2"));
    choice_ = new QButtonGroup(this);
    choice_->addButton(weight, 1);
    choice_->addButton(volume, 2);
    weight->setChecked(true);
    auto *boxLayout = new QVBoxLayout(box);
    boxLayout->addWidget(weight);
    boxLayout->addWidget(volume);
    connect(choice_, &QButtonGroup::idClicked, this, &ChooserScreen::picked);

    // "Next" on opening whichever option is chosen; picking one sets it.
    next_ = new QPushButton(tr("Next"), this);
    next_->setObjectName(QStringLiteral("next"));
    auto *exit = new QPushButton(tr("Exit"), this);
    exit->setObjectName(QStringLiteral("exit"));
    connect(next_, &QPushButton::clicked, this, &ChooserScreen::next);
    connect(exit, &QPushButton::clicked, this, &ChooserScreen::close21);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(next_);
    buttons->addWidget(exit);
    auto *layout = new QVBoxLayout(line21::framedBody(this));
    layout->addWidget(box);
    layout->addLayout(buttons);
    choosers().append(this);
}

ChooserScreen::~ChooserScreen() {
    choosers().removeAll(this);
}

ChooserScreen *ChooserScreen::open(Session &session, const ScreenRegistry &screens,
                                   QWidget *beside) {
    auto *chooser = new ChooserScreen(session, screens);
    if (beside)
        chooser->standBeside(beside->window());
    chooser->adjustSize();
    if (QScreen *screen = QGuiApplication::primaryScreen())
        chooser->move(screen->availableGeometry().center() - chooser->rect().center());
    chooser->show();
    chooser->raise();
    chooser->activateWindow();
    return chooser;
}

void ChooserScreen::standBeside(QWidget *window) {
    QWindow *handle = window->windowHandle();
    if (!handle)
        return;
    // Not a child of that window, which would take the chooser with it.
    create();
    windowHandle()->setTransientParent(handle);
    window->installEventFilter(this);
}

bool ChooserScreen::eventFilter(QObject *watched, QEvent *event) {
    // The window it stands beside closes: it stands above the one below it
    // from now on. The window system learns of it when the chooser is shown,
    // and must before that window's own is gone (an owner takes the windows
    // it owns with it).
    if (event->type() == QEvent::Hide && !event->spontaneous() && watched->isWidgetType()) {
        watched->removeEventFilter(this);
        QWindow *closing = static_cast<QWidget *>(watched)->windowHandle();
        if (windowHandle() && closing && windowHandle()->transientParent() == closing) {
            windowHandle()->setTransientParent(closing->transientParent());
            if (isVisible()) {
                setAttribute(Qt::WA_ShowWithoutActivating);
                hide();
                show();
                setAttribute(Qt::WA_ShowWithoutActivating, false);
            }
        }
    }
    return Screen::eventFilter(watched, event);
}

QList<ChooserScreen *> ChooserScreen::openChoosers() {
    return choosers();
}

void ChooserScreen::closeAll() {
    // Works on a copy, because deleting a chooser removes it from the shared list during the loop.
    const QList<ChooserScreen *> open = choosers();
    for (ChooserScreen *chooser : open) {
        // The screens it waits for end first, innermost last; each waiting
        // handler then returns.
        for (QDialog *dialog : chooser->findChildren<QDialog *>()) {
            if (dialog->isVisible())
                dialog->done(QDialog::Rejected);
        }
        // A busy chooser still has next waiting below this call, so it is only hidden here and
        // deletes itself once next resumes.
        if (chooser->busy_) {
            chooser->closing_ = true;
            chooser->hide();
        } else {
            delete chooser;
        }
    }
}

int ChooserScreen::choice() const {
    return choice_->checkedId();
}

void ChooserScreen::picked(int id) {
    next_->setText(id == 1 ? tr("Report") : tr("Next"));
}

void ChooserScreen::next() {
    if (busy_)
        return;
    busy_ = true;
    QPointer<ChooserScreen> self(this);
    const HandOver &h = session_.handOver;
    if (choice() == 1) {
        const ReportArgs args{
            .mno = h.publicMno, .batch = h.publicAuto, .product = h.publicFormula};
        screens_.open(QStringLiteral("report21"), this, args.toList());
    } else {
        screens_.open(QStringLiteral("volume21"), this);
    }
    if (!self)
        return;
    busy_ = false;
    if (closing_)
        deleteLater();
}

void ChooserScreen::close21() {
    if (busy_)
        return;
    // Screen ignores close events, so the window is hidden by hand; deletion waits for the event
    // loop because the Exit button's signal is still being delivered.
    hide();
    deleteLater();
}

/*
 * Shows the main screen: a row of picture tiles, the series and finish choices, a clock and the
 * date. Mouse events of the tile labels arrive in eventFilter(), which moves the selection through
 * selectTile() and starts run() on a caption click. run() has the selected tile and the session's
 * line translated into a screen name and opens that screen. Object names tie this together: tiles
 * are found by name, and a tile's number is read back from its name. The clock timer runs while
 * the window is active and stops while another screen is being opened.
 */
#include "MainScreen.h"

#include "ScreenRegistry.h"
#include "formula/FormulaArgs.h"
#include "session/Dispatch.h"
#include "session/SeriesTable.h"
#include "session/Session.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTime>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

const QColor unselectedColour(128, 0, 0);
const QColor selectedColour(0, 255, 255);
const int tiles[] = {session::dispatch::Materials, session::dispatch::Paints,
                     session::dispatch::InputData};

// eventFilter() takes the last three characters of this name as the tile's number, so a name must
// end in that number with exactly three digits.
QString tileName(int tile) {
    return tile == session::dispatch::Materials ? QStringLiteral("c101")
                                                : QStringLiteral("C%1").arg(tile);
}

// The width allows for the given number of W's, the widest letter as a rule, plus 12 pixels.
// NoFocus keeps the box out of the tab order.
QLineEdit *displayBox(const QString &name, int chars, QWidget *parent) {
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setAlignment(Qt::AlignCenter);
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QLatin1Char('W')) * chars + 12);
    return box;
}

} // namespace

MainScreen::MainScreen(Session &session, const ScreenRegistry &screens, QWidget *parent)
    : QWidget(parent), session_(session), screens_(screens) {
    setObjectName(QStringLiteral("mainscreen"));
    setAutoFillBackground(true);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(40, 30, 40, 30);

    // Title box with two labels of the same text.
    auto *box2 = new QFrame(this);
    box2->setObjectName(QStringLiteral("box2"));
    box2->setFrameShape(QFrame::Panel);
    box2->setFrameShadow(QFrame::Raised);
    auto *boxLayout = new QVBoxLayout(box2);
    for (int i = 1; i <= 2; ++i) {
        auto *label = new QLabel(tr("Quillore Software"), box2);
        label->setObjectName(QStringLiteral("Label%1").arg(i));
        QFont f = label->font();
        f.setPointSize(i == 1 ? 26 : 14);
        f.setBold(true);
        label->setFont(f);
        label->setAlignment(Qt::AlignCenter);
        boxLayout->addWidget(label);
    }
    outer->addWidget(box2);

    // Tiles.
    auto *tileRow = new QHBoxLayout;
    tileRow->addStretch();
    tileRow->addWidget(
        makeTile(tileName(session::dispatch::Materials), tr("Materials management")));
    tileRow->addWidget(makeTile(tileName(session::dispatch::Paints), tr("Paint management")));
    tileRow->addWidget(makeTile(tileName(session::dispatch::InputData), tr("Input Data")));
    tileRow->addStretch();
    outer->addStretch();
    outer->addLayout(tileRow);
    outer->addStretch();

    // Series, finish, clock, date and Exit.
    auto *bottom = new QGridLayout;
    secondary_ = new QComboBox(this);
    secondary_->setObjectName(QStringLiteral("secondary"));
    secondary_->setEditable(false);
    secondary_->setMinimumWidth(320);
    // A tree view as the popup shows both columns of the model, the series' sname and sno; the
    // closed box shows column 0 only.
    auto *view = new QTreeView(secondary_);
    view->setRootIsDecorated(false);
    view->header()->hide();
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    secondary_->setView(view);

    auto *smBox = new QFrame(this);
    smBox->setObjectName(QStringLiteral("sm"));
    auto *smLayout = new QHBoxLayout(smBox);
    sm_ = new QButtonGroup(this);
    const char *finishes[] = {"Solid", "Metallic"};
    for (int n = 1; n <= 2; ++n) {
        auto *option = new QRadioButton(QString::fromLatin1(finishes[n - 1]), smBox);
        option->setObjectName(QStringLiteral("Option%1").arg(n));
        sm_->addButton(option, n);
        smLayout->addWidget(option);
    }

    auto *timeLabel = new QLabel(QStringLiteral("TIME:"), this);
    timeLabel->setObjectName(QStringLiteral("Label3"));
    time_ = displayBox(QStringLiteral("time"), 8, this);
    yy_ = displayBox(QStringLiteral("yy"), 4, this);
    mm_ = displayBox(QStringLiteral("mm"), 2, this);
    dd_ = displayBox(QStringLiteral("dd"), 2, this);
    // Nine characters hold the longest English day name, Wednesday.
    week_ = displayBox(QStringLiteral("week"), 9, this);
    auto *dateRow = new QHBoxLayout;
    dateRow->addWidget(yy_);
    dateRow->addWidget(new QLabel(QStringLiteral("-"), this));
    dateRow->addWidget(mm_);
    dateRow->addWidget(new QLabel(QStringLiteral("-"), this));
    dateRow->addWidget(dd_);
    dateRow->addWidget(week_);
    dateRow->addStretch();

    auto *label9 = new QLabel(this);
    label9->setObjectName(QStringLiteral("Label9"));
    label9->setFixedSize(40, 20);
    // This label has no text; the filter gives its right click a meaning.
    label9->installEventFilter(this);

    auto *exitButton = new QPushButton(tr("Exit"), this);
    exitButton->setObjectName(QStringLiteral("CmdExit"));
    connect(exitButton, &QPushButton::clicked, this, &MainScreen::exitRequested);

    bottom->addWidget(secondary_, 0, 0);
    bottom->addWidget(smBox, 0, 1);
    bottom->addWidget(timeLabel, 0, 3, Qt::AlignRight);
    bottom->addWidget(time_, 0, 4);
    bottom->addLayout(dateRow, 1, 0, 1, 2);
    bottom->addWidget(label9, 1, 2);
    bottom->addWidget(exitButton, 1, 4);
    bottom->setColumnStretch(2, 1);
    outer->addLayout(bottom);

    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->setInterval(1000);
    connect(timer_, &QTimer::timeout, this, &MainScreen::tick);

    // Opening: series, finish, title, pictures, selection.
    session::series::load(session_);
    auto *model = new QStandardItemModel(0, 2, secondary_);
    for (const SeriesRow &s : session_.tempSecondary)
        model->appendRow({new QStandardItem(s.sname), new QStandardItem(s.sno)});
    secondary_->setModel(model);
    secondary_->setModelColumn(0);
    view->resizeColumnToContents(0);
    secondary_->setCurrentIndex(session_.currentSeries);
    // Connected only now, because setModel selects a row by itself and would otherwise overwrite
    // the session's currentSeries before it is read.
    connect(secondary_, &QComboBox::currentIndexChanged, this, &MainScreen::chooseSeries);

    // From here on finish() gives 1 or 2, never the -1 of an unchecked group.
    sm_->button(1)->setChecked(true);
    setWindowTitle(QStringLiteral("Copyright (C) Quillore Software. All rights reserved."));
    oldpict_ = QStringLiteral("tt.jpg");
    // Drops the four characters of ".jpg" and adds "1.jpg": "tt.jpg" becomes "tt1.jpg", the
    // picture of the selected tile.
    nowpict_ = oldpict_.left(oldpict_.size() - 4) + QStringLiteral("1.jpg");
    for (int tile : tiles)
        paintTile(tile, false);
    // Comes after the loop, which has painted each tile as unselected.
    paintTile(sw_, true);

    // Only tick() fills the time box, so it stays empty for the first second.
    timer_->start();
}

// The names "picture" and "caption" are what paintTile() and eventFilter() look for. Both labels
// must stay direct children of the tile, since the filter finds the tile as the label's parent.
QWidget *MainScreen::makeTile(const QString &name, const QString &caption) {
    auto *tile = new QWidget(this);
    tile->setObjectName(name);
    auto *layout = new QVBoxLayout(tile);
    auto *picture = new QLabel(tile);
    picture->setObjectName(QStringLiteral("picture"));
    picture->setAlignment(Qt::AlignCenter);
    // Without tracking, a label gets mouse moves only while a button is held down.
    picture->setMouseTracking(true);
    picture->installEventFilter(this);
    auto *label = new QLabel(caption, tile);
    label->setObjectName(QStringLiteral("caption"));
    label->setAlignment(Qt::AlignCenter);
    label->setMouseTracking(true);
    label->setCursor(Qt::PointingHandCursor);
    QFont f = label->font();
    f.setPointSize(16);
    f.setBold(true);
    label->setFont(f);
    label->installEventFilter(this);
    layout->addWidget(picture);
    layout->addWidget(label);
    return tile;
}

// Paints one tile as selected or not, by picture and caption colour. A number without a tile is
// passed over.
void MainScreen::paintTile(int tile, bool selected) {
    auto *box = findChild<QWidget *>(tileName(tile));
    if (!box)
        return;
    const QString file = selected ? nowpict_ : oldpict_;
    auto *picture = box->findChild<QLabel *>(QStringLiteral("picture"));
    picture->setPixmap(QPixmap(QStringLiteral(":/adjust/images/") + file));
    // Records which file is shown, as the pixmap itself does not keep its name.
    picture->setProperty("picture", file);
    auto *label = box->findChild<QLabel *>(QStringLiteral("caption"));
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, selected ? selectedColour : unselectedColour);
    label->setPalette(pal);
}

void MainScreen::selectTile(int tile) {
    // Mouse moves arrive here in quick succession; leaving early spares repainting while the
    // pointer stays on one tile.
    if (tile == sw_)
        return;
    oldsw_ = sw_;
    sw_ = tile;
    paintTile(oldsw_, false);
    paintTile(sw_, true);
}

int MainScreen::finish() const {
    return sm_->checkedId();
}

// The index is also the position in tempSecondary, because the rows were added in that order.
void MainScreen::chooseSeries(int index) {
    session_.currentSeries = index;
}

void MainScreen::run() {
    const ServerLink::Action action(session_.server);
    const QString target = session::dispatch::mainScreenTarget(sw_, session_.line());
    // A tile and line without a target, or a target not registered, make the click do nothing.
    if (target.isEmpty() || !screens_.has(target))
        return;
    QVariantList args;
    // Only the input screen is opened with arguments; the other targets get an empty list.
    if (sw_ == session::dispatch::InputData) {
        // There may be no current series; sno is then empty.
        const SeriesRow *s = session_.series();
        const FormulaArgs input{
            .mno = session_.line(), .sno = s ? s->sno : QString(), .sm = finish()};
        args = input.toList();
    }
    // The clock stands still until open() returns. focusGained() then starts it again and renews
    // the date as well.
    focusLost();
    screens_.open(target, this, args);
    focusGained();
}

void MainScreen::tick() {
    time_->setText(QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));
}

void MainScreen::focusGained() {
    // A running timer is left alone, since starting it again would put off the next tick.
    if (!timer_->isActive())
        timer_->start();
    const QDate today = QDate::currentDate();
    // Padded to a fixed width: March gives "03".
    yy_->setText(QString::number(today.year()).rightJustified(4, QLatin1Char('0')));
    mm_->setText(QString::number(today.month()).rightJustified(2, QLatin1Char('0')));
    dd_->setText(QString::number(today.day()).rightJustified(2, QLatin1Char('0')));
    // The C locale gives the English name whatever the desktop's language.
    week_->setText(QLocale::c().dayName(today.dayOfWeek(), QLocale::LongFormat));
}

void MainScreen::focusLost() {
    timer_->stop();
}

void MainScreen::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // Fills in the date for the first time; the constructor leaves those boxes empty.
    focusGained();
}

void MainScreen::changeEvent(QEvent *event) {
    // Sent both when the window becomes active and when it stops being so, hence the test.
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow())
            focusGained();
        else
            focusLost();
    }
    QWidget::changeEvent(event);
}

// Serves the tile labels and Label9. Returning true keeps the event from the label; false lets it
// through.
bool MainScreen::eventFilter(QObject *watched, QEvent *event) {
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget)
        return false;
    // Tested first, because Label9 sits in no tile and its parent's name holds no tile number.
    if (widget->objectName() == QLatin1String("Label9")) {
        if (event->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
            focusLost();
            screens_.open(QStringLiteral("report_designer"), this);
            focusGained();
            return true;
        }
        return false;
    }
    QWidget *tile = widget->parentWidget();
    if (!tile)
        return false;
    // "c101" gives 101.
    const int number = tile->objectName().right(3).toInt();
    switch (event->type()) {
    case QEvent::Enter:
    // Moves count as well as entering, so a tile is selected again by the next move over it if the
    // selection has changed meanwhile.
    case QEvent::MouseMove:
        selectTile(number);
        break;
    case QEvent::MouseButtonRelease:
        // Only the caption opens a screen; a click on the picture does no more than select.
        if (widget->objectName() == QLatin1String("caption") &&
            static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            // Has to come before run(), which goes by the selected tile.
            selectTile(number);
            run();
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}

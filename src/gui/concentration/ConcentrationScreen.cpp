#include "ConcentrationScreen.h"

#include "ConcentrationArgs.h"
#include "base/Numeric.h"
#include "frame/MessageDialogs.h"
#include "frame/NumberBox.h"
#include "frame/ScreenRegistry.h"
#include "report/PreviewArgs.h"
#include "session/Session.h"

#include "concentration/ConcentrationReport.h"

#include <QAbstractSpinBox>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

using concentration::Additive;

namespace {

// The over-limit message of a panel: English line 2 begins with the limit's
// abbreviation; the Chinese texts are per concentration.
struct Text {
    const char *source;
    const char *comment; // tells the Chinese texts of one English source apart
};
// The blank that ends line2 is needed: checkDesired appends the limit and an exclamation mark
// directly to it.
struct LimitMessage {
    Additive additive;
    Text line1;
    const char *line2;
};
// The macros only mark the texts for translation; checkDesired looks them up when the message is
// shown. QT_TRANSLATE_NOOP3 expands to a braced pair, which fills the two fields of Text.
const LimitMessage limitMessages[] = {
    {Additive::Colour,
     QT_TRANSLATE_NOOP3("ConcentrationScreen", "The concentration inputted is", "colour"),
     QT_TRANSLATE_NOOP("ConcentrationScreen", "greater than LCC ")},
    {Additive::Matting,
     QT_TRANSLATE_NOOP3("ConcentrationScreen", "The concentration inputted is", "matting agent"),
     QT_TRANSLATE_NOOP("ConcentrationScreen", "greater than LMAC ")},
    {Additive::Filler,
     QT_TRANSLATE_NOOP3("ConcentrationScreen", "The concentration inputted is", "filler"),
     QT_TRANSLATE_NOOP("ConcentrationScreen", "greater than LFC ")},
    {Additive::Aluminium,
     QT_TRANSLATE_NOOP3("ConcentrationScreen", "The concentration inputted is", "aluminium"),
     QT_TRANSLATE_NOOP("ConcentrationScreen", "greater than LALC ")},
    {Additive::Pearl,
     QT_TRANSLATE_NOOP3("ConcentrationScreen", "The concentration inputted is", "pearl"),
     QT_TRANSLATE_NOOP("ConcentrationScreen", "greater than LPRC ")},
    {Additive::AluminiumPearl,
     QT_TRANSLATE_NOOP3("ConcentrationScreen", "The concentration inputted is",
                        "aluminium plus pearl"),
     QT_TRANSLATE_NOOP("ConcentrationScreen", "greater than LAPC ")},
};

// The names of a panel's three variants in the equivalent check: original,
// maximum limit and new concentration.
struct VariantNames {
    Additive additive;
    const char *original, *limit, *desired;
};
const VariantNames variantNames[] = {
    {Additive::Colour, QT_TRANSLATE_NOOP("ConcentrationScreen", "OCC"),
     QT_TRANSLATE_NOOP("ConcentrationScreen", "LCC"),
     QT_TRANSLATE_NOOP("ConcentrationScreen", "NCC")},
    {Additive::Matting, QT_TRANSLATE_NOOP("ConcentrationScreen", "OMAC"),
     QT_TRANSLATE_NOOP("ConcentrationScreen", "LMAC"),
     QT_TRANSLATE_NOOP("ConcentrationScreen", "NMAC")},
    {Additive::Filler, QT_TRANSLATE_NOOP("ConcentrationScreen", "OFC"),
     QT_TRANSLATE_NOOP("ConcentrationScreen", "LFC"),
     QT_TRANSLATE_NOOP("ConcentrationScreen", "NFC")},
    {Additive::Aluminium, QT_TRANSLATE_NOOP("ConcentrationScreen", "OALC"),
     QT_TRANSLATE_NOOP("ConcentrationScreen", "LALC"),
     QT_TRANSLATE_NOOP("ConcentrationScreen", "NALC")},
    {Additive::Pearl, QT_TRANSLATE_NOOP("ConcentrationScreen", "OPRC"),
     QT_TRANSLATE_NOOP("ConcentrationScreen", "LPRC"),
     QT_TRANSLATE_NOOP("ConcentrationScreen", "NPRC")},
    {Additive::AluminiumPearl, QT_TRANSLATE_NOOP("ConcentrationScreen", "OAPC"),
     QT_TRANSLATE_NOOP("ConcentrationScreen", "LAPC"),
     QT_TRANSLATE_NOOP("ConcentrationScreen", "NAPC")},
};

const VariantNames &variantNamesOf(Additive a) {
    for (const VariantNames &v : variantNames)
        if (v.additive == a)
            return v;
    return variantNames[0];
}

const LimitMessage &limitMessage(Additive a) {
    for (const LimitMessage &m : limitMessages)
        if (m.additive == a)
            return m;
    // An additive missing from the table gets the first entry's message.
    return limitMessages[0];
}

// The field is padded to a width of 12, so the blanks are trimmed for use in boxes and messages.
QString fourDecimals(double v) {
    return num::fixed(v, 12, 4).trimmed();
}

} // namespace

ConcentrationScreen::ConcentrationScreen(Session &session, const ScreenRegistry &screens,
                                         ScreenLayout layout, bool finishSelectable,
                                         std::unique_ptr<concentration::ConcentrationModel> model,
                                         const QVariantList &args, QWidget *parent)
    : Screen(parent), session_(session), screens_(screens), layout_(std::move(layout)),
      model_(std::move(model)) {
    setWindowTitle(emptyTitle());
    const ConcentrationArgs opened = ConcentrationArgs::fromList(args);
    const int opening = opened.sm == 1 ? 1 : 2;
    product_ = opened.product;

    auto *root = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    root->addLayout(top);
    auto *mnoBox = new QLineEdit(opened.mno, this);
    mnoBox->setObjectName(QStringLiteral("mno"));
    mnoBox->hide();
    auto *snoBox = new QLineEdit(opened.sno, this);
    snoBox->setObjectName(QStringLiteral("sno"));
    snoBox->hide();
    auto *snameBox = new QLineEdit(opened.sname, this);
    snameBox->setObjectName(QStringLiteral("sname"));
    snameBox->setReadOnly(true);
    snameBox->setFocusPolicy(Qt::NoFocus);
    top->addWidget(snameBox, 2);
    auto *formulaBox = new QLineEdit(opened.product, this);
    formulaBox->setObjectName(QStringLiteral("formula"));
    formulaBox->setReadOnly(true);
    formulaBox->setFocusPolicy(Qt::NoFocus);
    top->addWidget(formulaBox, 2);

    auto *smBox = new QGroupBox(this);
    smBox->setObjectName(QStringLiteral("sm"));
    auto *smLayout = new QHBoxLayout(smBox);
    sm_ = new QButtonGroup(smBox);
    // The finish captions read the same in every language.
    auto *solid = new QRadioButton(QStringLiteral("Solid"), smBox);
    solid->setObjectName(QStringLiteral("Option1"));
    auto *metallic = new QRadioButton(QStringLiteral("Metallic"), smBox);
    metallic->setObjectName(QStringLiteral("Option2"));
    sm_->addButton(solid, 1);
    sm_->addButton(metallic, 2);
    smLayout->addWidget(solid);
    smLayout->addWidget(metallic);
    sm_->button(opening)->setChecked(true);
    smBox->setEnabled(finishSelectable);
    top->addWidget(smBox, 1);

    // Why no desired value can be solved, when the server left a coefficient
    // out; hidden otherwise.
    auto *notice = new QLabel(this);
    notice->setObjectName(QStringLiteral("notice"));
    notice->setWordWrap(true);
    notice->setStyleSheet(QStringLiteral("color: #b00000;"));
    notice->hide();
    root->addWidget(notice);

    // The containers scroll when the screen is smaller than they are (the
    // Metallic one is about 1300 pixels wide), so the window always fits the
    // screen and Exit stays on it.
    auto *scroller = new QScrollArea(this);
    scroller->setObjectName(QStringLiteral("containerArea"));
    scroller->setFrameShape(QFrame::NoFrame);
    // The focus belongs to the boxes: the screen opens in the first desired box.
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setWidgetResizable(true);
    // The containers are the direct children of `containers`.
    auto *body = new QWidget(scroller);
    body->setObjectName(QStringLiteral("containers"));
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    scroller->setWidget(body);
    root->addWidget(scroller, 1);
    containers_.resize(layout_.containers.size());
    for (size_t i = 0; i < layout_.containers.size(); ++i) {
        containers_[i].layout = &layout_.containers[i];
        bodyLayout->addWidget(buildContainer(containers_[i]), 1);
        if (layout_.containers[i].solid == (opening == 1))
            computed_ = static_cast<int>(i);
    }

    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    auto *exitButton =
        new QPushButton(layout_.exitTranslated ? tr("Exit") : QStringLiteral("Exit"), this);
    exitButton->setObjectName(QStringLiteral("Command3"));
    exitButton->setAutoDefault(false);
    bottom->addWidget(exitButton);
    root->addLayout(bottom);
    connect(exitButton, &QPushButton::clicked, this, [this] { finish(); });

    connect(sm_, &QButtonGroup::idClicked, this, [this](int id) { showFinish(id); });
    showFinish(opening);

    // The other finish's container keeps its zeros: nothing was computed for
    // it, so it prints and checks nothing. Its desired boxes take no value,
    // or (line 21) only 0: anything above exceeds the limit of 0.
    for (size_t i = 0; i < containers_.size(); ++i) {
        if (static_cast<int>(i) == computed_)
            continue;
        for (Panel &p : containers_[i].panels) {
            p.a13->setEnabled(layout_.otherFinishTyped);
            p.report->setEnabled(false);
            if (p.equivalent)
                p.equivalent->setEnabled(false);
        }
    }

    model_->open(session_, opened.mno, opened.sno, opening);
    const QStringList missing = model_->missingCoefficients();
    if (!missing.isEmpty()) {
        notice->setText(tr("No coefficient value from the server for %1: no resin amount can be "
                           "computed for a desired concentration.")
                            .arg(missing.join(QStringLiteral(", "))));
        notice->show();
    }
    for (Panel &p : containers_[static_cast<size_t>(computed_)].panels) {
        p.values = model_->panel(p.layout->additive);
        setNumber(p.a11, p.values.a11);
        setNumber(p.a12, p.values.a12);
        setNumber(p.a21, p.values.a21);
        setNumber(p.a22, p.values.a22);
        // Decided once: a panel with nothing to check keeps it disabled.
        if (p.equivalent)
            p.equivalent->setEnabled(model_->equivalentUsable(p.layout->additive, p.values));
    }
    process1();
    // The screen opens in the first desired box, also where the finish
    // option could take the focus first.
    if (!containers_[static_cast<size_t>(computed_)].panels.empty())
        containers_[static_cast<size_t>(computed_)].panels.front().a13->setFocus();
}

ConcentrationScreen::~ConcentrationScreen() = default;

// `stem` serves as the object name and as the start of the file name: a stem "x" loads x_en.gif or
// x_ch.gif. A session without a language counts as language 0.
QLabel *ConcentrationScreen::picture(QWidget *parent, const QString &stem) {
    // Language 0 shows the English drawings; any other value the Chinese ones.
    const bool english = session_.language.value_or(0) == 0;
    const QString file = stem + (english ? QStringLiteral("_en.gif") : QStringLiteral("_ch.gif"));
    auto *label = new QLabel(parent);
    label->setObjectName(stem);
    label->setProperty("file", file);
    label->setPixmap(QPixmap(QStringLiteral(":/adjust/images/") + file));
    return label;
}

QWidget *ConcentrationScreen::buildContainer(Container &c) {
    auto *w = new QFrame(this);
    w->setObjectName(c.layout->name);
    c.widget = w;
    auto *grid = new QGridLayout(w);
    // Close-set, so the Metallic container's two columns of panels with their
    // buttons fit a screen 1280 pixels wide.
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    const int rows = 3;
    c.panels.resize(c.layout->panels.size());
    for (size_t i = 0; i < c.panels.size(); ++i) {
        Panel &p = c.panels[i];
        p.layout = &c.layout->panels[i];
        // Three panels a column, each under its title picture.
        const int row = static_cast<int>(i) % rows * 2;
        const int col = static_cast<int>(i) / rows * 2;
        grid->addWidget(picture(w, p.layout->titleStem), row, col, 1, 2);
        grid->addWidget(buildPanel(w, p), row + 1, col);
        p.report = new QPushButton(tr("Report"), w);
        p.report->setObjectName(p.layout->button);
        p.report->setEnabled(false);
        // Enter in a desired box must not press a button of the screen.
        p.report->setAutoDefault(false);
        const int index = static_cast<int>(i);
        connect(p.report, &QPushButton::clicked, this, [this, index] { reportPressed(index); });
        if (p.layout->equivalent.isEmpty()) {
            grid->addWidget(p.report, row + 1, col + 1);
            continue;
        }
        auto *buttons = new QVBoxLayout;
        buttons->addStretch();
        buttons->addWidget(p.report);
        p.equivalent = new QPushButton(tr("Equivalent"), w);
        p.equivalent->setObjectName(p.layout->equivalent);
        p.equivalent->setAutoDefault(false);
        buttons->addWidget(p.equivalent);
        buttons->addStretch();
        grid->addLayout(buttons, row + 1, col + 1);
        connect(p.equivalent, &QPushButton::clicked, this,
                [this, index] { equivalentPressed(index); });
    }
    return w;
}

QWidget *ConcentrationScreen::buildPanel(QWidget *container, Panel &p) {
    auto *w = new QFrame(container);
    w->setObjectName(p.layout->panel);
    w->setFrameShape(QFrame::Box);
    p.widget = w;
    auto *grid = new QGridLayout(w);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setSpacing(4);
    for (int i = 0; i < p.layout->columns.size(); ++i)
        grid->addWidget(picture(w, p.layout->columns.at(i)), 0, i + 1);
    grid->addWidget(picture(w, p.layout->rowStem), 1, 0);
    grid->addWidget(picture(w, p.layout->resinStem), 2, 0);
    const auto shown = [w](const char *name) {
        auto *box = new QLineEdit(w);
        box->setObjectName(QString::fromLatin1(name));
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        box->setAlignment(Qt::AlignRight);
        box->setText(QStringLiteral("0.0000"));
        return box;
    };
    p.a11 = shown("a11");
    p.a12 = shown("a12");
    p.a21 = shown("a21");
    p.a22 = shown("a22");
    p.a23 = shown("a23");
    // "99,999.9999": five places before the point, a sign may be typed.
    p.a13 = new NumberBox(-99999.9999, 99999.9999, 4, w);
    p.a13->setObjectName(QStringLiteral("a13"));
    p.a13->installEventFilter(this);
    grid->addWidget(p.a11, 1, 1);
    grid->addWidget(p.a12, 1, 2);
    grid->addWidget(p.a13, 1, 3);
    grid->addWidget(p.a21, 2, 1);
    grid->addWidget(p.a22, 2, 2);
    grid->addWidget(p.a23, 2, 3);
    return w;
}

void ConcentrationScreen::setNumber(QLineEdit *box, double v) {
    box->setText(fourDecimals(v));
}

void ConcentrationScreen::showFinish(int finish) {
    // Hide before showing: for a moment both containers would be visible, and
    // the window would grow to hold both (past the screen, taking Exit with it).
    for (Container &c : containers_)
        if (c.layout->solid != (finish == 1))
            c.widget->hide();
    for (Container &c : containers_)
        if (c.layout->solid == (finish == 1))
            c.widget->show();
}

ConcentrationScreen::Panel *ConcentrationScreen::panelOf(QDoubleSpinBox *box) {
    for (Container &c : containers_)
        for (Panel &p : c.panels)
            if (p.a13 == box)
                return &p;
    return nullptr;
}

bool ConcentrationScreen::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::FocusOut) {
        // Another window taking the focus (a message, a switch to another
        // program) is no leave of the box.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        auto *box = qobject_cast<QDoubleSpinBox *>(watched);
        if (box && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            checkDesired(box);
    }
    return Screen::eventFilter(watched, event);
}

void ConcentrationScreen::process1() {
    for (Panel &p : containers_[static_cast<size_t>(computed_)].panels) {
        const double t = num::r4(p.a13->value());
        const std::optional<double> r = model_->desired(p.layout->additive, t, p.values);
        p.amount = r.value_or(0);
        // A value that cannot be solved shows no amount at all.
        setNumber(p.a23, r ? model_->shown(t, *r) : 0.0);
        // Report: a desired value above 0 and within the limit, and an amount
        // that could be computed and printed for it.
        p.report->setEnabled(concentration::reportAllowed(t, r, p.values) &&
                             model_->reportUsable(p.layout->additive));
    }
}

void ConcentrationScreen::checkDesired(QDoubleSpinBox *box) {
    Panel *p = panelOf(box);
    // A message takes the focus away from the box: that is no second leave.
    if (!p || checking_)
        return;
    checking_ = true;
    box->interpretText();
    // A text that was no number left the value as it was; its notice comes,
    // and nothing else.
    if (auto *number = qobject_cast<NumberBox *>(box); number && number->hasRefused()) {
        checking_ = false;
        return;
    }
    const double v = num::r4(box->value());
    if (num::compare(v, 0) < 0) {
        messages::oneLineExit(tr("The enter value should be greater than 0!"), tr("Warring"), this);
        box->setValue(0);
        process1();
        QTimer::singleShot(0, box, [box] { box->setFocus(); });
    } else {
        process1();
        if (!concentration::withinLimit(v, p->values.a12)) {
            const LimitMessage &m = limitMessage(p->layout->additive);
            const QString line1 =
                QCoreApplication::translate("ConcentrationScreen", m.line1.source, m.line1.comment);
            const QString line2 = QCoreApplication::translate("ConcentrationScreen", m.line2) +
                                  fourDecimals(p->values.a12) + QLatin1Char('!');
            messages::twoLineExit(line1, line2, tr("Warring"), this);
            box->setValue(0);
            // The rejected value's amount must not stay beside a box that reads 0.
            process1();
        }
    }
    p->checked = num::r4(box->value());
    checking_ = false;
}

ConcentrationScreen::Panel *ConcentrationScreen::checkedPanel(int index) {
    Container &c = containers_[static_cast<size_t>(computed_)];
    if (index < 0 || index >= static_cast<int>(c.panels.size()))
        return nullptr;
    // A click can end an edit whose check has not run yet: check first, and
    // act only on what the check let stand.
    QString refused;
    for (Panel &p : c.panels) {
        // Taking the refusal reads a text still being edited first.
        if (auto *box = qobject_cast<NumberBox *>(p.a13)) {
            const QString r = box->takeRefused();
            if (refused.isEmpty())
                refused = r;
        }
    }
    // A typed text that was no number: say so, and do nothing.
    if (!refused.isEmpty()) {
        NumberBox::showRefused(refused, this);
        return nullptr;
    }
    for (Panel &p : c.panels) {
        if (!num::equal(num::r4(p.a13->value()), p.checked))
            checkDesired(p.a13);
    }
    if (!c.widget->isVisibleTo(this))
        return nullptr;
    return &c.panels[static_cast<size_t>(index)];
}

void ConcentrationScreen::reportPressed(int index) {
    Panel *p = checkedPanel(index);
    if (!p || !p->report->isEnabled())
        return;
    model_->report(session_, p->layout->additive, p->amount, p->values.a22);
    screens_.open(QStringLiteral("print_preview"), this,
                  PreviewArgs{.layout = model_->layout(session_)}.toList());
}

void ConcentrationScreen::equivalentPressed(int index) {
    Panel *p = checkedPanel(index);
    if (!p || !p->equivalent || !p->equivalent->isEnabled())
        return;
    // The report rows of all three variants, without titles, for the check.
    model_->equivalentRows(session_, p->layout->additive, p->amount);
    const VariantNames &names = variantNamesOf(p->layout->additive);
    const auto name = [](const char *source) {
        return QCoreApplication::translate("ConcentrationScreen", source);
    };
    const EquivalentArgs args{
        .variants = {name(names.original), name(names.limit), name(names.desired)},
        .product = product_,
        .concentrations = {p->values.a11, p->values.a12, num::r4(p->a13->value())},
        .panel = p->layout->code};
    screens_.open(QStringLiteral("density_enq21"), this, args.toList());
}

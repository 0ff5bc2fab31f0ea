/*
 * Shows the original volume ratio beside one the user types, suggests a thinner for the typed one
 * and prints a mixing report for either. The mixing is opened once in the constructor from the
 * shared flow, and the reports work from it. Each edit of the ratio runs `process`; each report
 * first has the flow filled by `line21::volume` and then goes through `print`, which hands the
 * flow's rows and values to the layout. The way the window closes is passed back to the opener in
 * `flow_.returnexit`.
 */
#include "MixThinnerScreen.h"

#include "base/Numeric.h"
#include "frame/MessageDialogs.h"
#include "frame/NumberBox.h"
#include "line21/Line21Widgets.h"
#include "report/ReportOutput.h"
#include "report/SessionValues.h"
#include "session/Session.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The rows of `vm_newprint`, with the side's own value, equivalent weight and
// totals under one name each for the layout (OH on paint rows, NCO on curing
// rows; an equivalent weight of an OH value or NCO content 0 is infinite).
report::Rows mixingRows(const std::vector<line21::volume::VmRow> &rows) {
    // The values appended below carry no names and are matched to these columns by position, so a
    // column added, dropped or moved here needs the same change there.
    static const QStringList columns{
        "value",     "percent",  "ewtext",   "tvalue",  "tpercent", "tewtext", "savename", "mode",
        "proname",   "desc",     "quantity", "ohvalue", "oh",       "ohew",    "nco",      "ncoew",
        "tquantity", "tohvalue", "toh",      "tohew",   "tnco",     "tncoew",  "p1",       "p2",
        "x",         "infsw",    "initsw1",  "initsw2", "appmode"};
    // The base value decides, not the equivalent: with a base of 0 the text is INF whatever number
    // the equivalent field holds.
    const auto ewText = [](double base, double equivalent) {
        return base == 0 ? QStringLiteral("INF") : num::fixed(equivalent, 1, 4).trimmed();
    };
    report::Rows out(columns);
    out.reserve(static_cast<qsizetype>(rows.size()));
    for (const line21::volume::VmRow &r : rows) {
        // Mode 1 is a paint row; any other mode is read as a curing row.
        const bool paint = r.mode == 1;
        const double value = paint ? r.ohvalue : r.nco;
        const double ew = paint ? r.ohew : r.ncoew;
        const double total = paint ? r.tohvalue : r.tnco;
        const double totalEw = paint ? r.tohew : r.tncoew;
        // The percent cells are left empty on curing rows, and `appmode` 1 blanks the row's own
        // equivalent weight but not that of the total. A paint row with `ohvalue` 0, `tohvalue` 56
        // and `appmode` 0 gets value 0, "INF" as its own equivalent weight and the number from
        // `tohew` for the total.
        out.appendValues({value,
                          paint ? num::fixed(r.oh, 1, 4).trimmed() : QString(),
                          r.appmode == 1 ? QString() : ewText(value, ew),
                          total,
                          paint ? num::fixed(r.toh, 1, 4).trimmed() : QString(),
                          ewText(total, totalEw),
                          r.savename,
                          r.mode,
                          r.proname,
                          r.desc,
                          r.quantity,
                          r.ohvalue,
                          r.oh,
                          r.ohew,
                          r.nco,
                          r.ncoew,
                          r.tquantity,
                          r.tohvalue,
                          r.toh,
                          r.tohew,
                          r.tnco,
                          r.tncoew,
                          r.p1,
                          r.p2,
                          r.x,
                          r.infsw,
                          r.initsw1,
                          r.initsw2,
                          r.appmode});
    }
    return out;
}

} // namespace

MixThinnerScreen::MixThinnerScreen(Session &session, line21::volume::Flow &flow, double er,
                                   double p, double h, double s, double ha, QWidget *parent)
    : Screen(parent, Placement::Centred), session_(session), flow_(flow) {
    setObjectName(QStringLiteral("mix_3_21"));
    // No title bar, and no caption where the window is listed.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowTitle(emptyTitle());
    // Comes before the widgets, since the hidden quantities and the original ratio shown below are
    // read from `mixing_`.
    mixing_ = line21::volume::openMixing(flow_, er, p, h, s, ha);

    // These boxes go into no layout and the pointers are not kept: the values stay reachable by
    // object name, and the screen owns the boxes.
    for (const auto &[name, value] :
         {std::pair{"er", er}, std::pair{"p", p}, std::pair{"h", h}, std::pair{"s", s},
          std::pair{"ha", ha}, std::pair{"p1qty", mixing_.qp}, std::pair{"p2qty", mixing_.qh}})
        line21::hiddenBox(QString::fromLatin1(name), value, this);

    QWidget *body = line21::framedBody(this);
    auto *layout = new QVBoxLayout(body);
    auto *form = new QFormLayout;
    QLineEdit *original = line21::shownBox(QStringLiteral("original"), this);
    original->setText(num::fixed(mixing_.original, 1, 4).trimmed());
    new_ = line21::numberBox(QStringLiteral("new"), this);
    suggest_ = line21::shownBox(QStringLiteral("suggest"), this);
    auto caption = [this](const QString &name, const QString &text) {
        auto *l = new QLabel(text, this);
        l->setObjectName(name);
        return l;
    };
    form->addRow(caption(QStringLiteral("Label1"), tr("Original Volume Ratio")), original);
    form->addRow(caption(QStringLiteral("Label2"), tr("New Volume Ratio")), new_);
    form->addRow(caption(QStringLiteral("Label3"), tr("Suggested thinner")), suggest_);
    layout->addLayout(form);

    auto *buttons = new QHBoxLayout;
    auto button = [this, buttons](const QString &name, const QString &text) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(name);
        buttons->addWidget(b);
        return b;
    };
    QPushButton *r1 = button(QStringLiteral("R1"), tr("Report"));
    report2_ = button(QStringLiteral("Report2"), tr("Report"));
    QPushButton *rs = button(QStringLiteral("RS"), tr("Readjust SG"));
    QPushButton *exit = button(QStringLiteral("exit"), tr("Exit"));
    layout->addLayout(buttons);
    // No new ratio has been typed yet; `process` enables the button once the ratio is other than
    // 0.
    report2_->setEnabled(false);

    // The suggestion follows the ratio each time an edit of it ends (the box
    // is left, Enter, a button pressed).
    connect(new_, &QDoubleSpinBox::valueChanged, this, &MixThinnerScreen::process);
    connect(r1, &QPushButton::clicked, this, &MixThinnerScreen::firstReport);
    connect(report2_, &QPushButton::clicked, this, &MixThinnerScreen::secondReport);
    connect(rs, &QPushButton::clicked, this, [this] { finish(); });
    // The flag is set before `finish`, because the opener reads it as soon as this screen's `run`
    // returns. Readjust SG closes without setting it, which keeps the gravity screen open.
    connect(exit, &QPushButton::clicked, this, [this] {
        flow_.returnexit = line21::volume::exitEndsFlow(mixing_, newRatio());
        finish();
    });
}

double MixThinnerScreen::newRatio() const {
    return new_->value();
}

// Called first by both report handlers. The refused text is not the box's value, so going on would
// print a report while the user believes the typed text was taken.
bool MixThinnerScreen::refusedTyping() {
    const QString refused = new_->takeRefused();
    if (refused.isEmpty())
        return false;
    NumberBox::showRefused(refused, this);
    new_->setFocus();
    return true;
}

// Runs on each change of the ratio and again from `secondReport`. It reads the box itself rather
// than the signal's argument, so it can be called without one.
void MixThinnerScreen::process() {
    const double ratio = newRatio();
    const std::optional<double> ts = line21::volume::suggestedThinner(mixing_, ratio);
    // No suggestion leaves the box blank, whereas a suggestion of 0 is written as a number;
    // `showValue` would blank both.
    suggest_->setText(ts ? num::fixed(*ts, 1, 4).trimmed() : QString());
    report2_->setEnabled(ratio != 0);
}

// Works from the flow and the opened mixing alone, so it needs no new ratio; a refused text in
// that box still stops it.
void MixThinnerScreen::firstReport() {
    if (refusedTyping())
        return;
    line21::volume::firstReport(flow_, mixing_);
    print();
}

void MixThinnerScreen::secondReport() {
    if (refusedTyping())
        return;
    // Brings the suggestion and the button into line with the ratio about to be printed.
    process();
    // The method is public and can be called without the button, so a ratio of 0 is turned away
    // here as well.
    if (newRatio() == 0)
        return;
    // Fills the flow that `print` reads, so it has to come first; otherwise the rows of an earlier
    // report would be printed.
    line21::volume::secondReport(flow_, mixing_, newRatio());
    print();
}

void MixThinnerScreen::print() {
    report::ReportData data;
    data.rows = mixingRows(flow_.vmNewprint);
    data.values = report::sessionValues(session_);
    // Inserted after the session values so that the formula's own `mno`, `sno` and `sname` replace
    // entries of the same name.
    data.values.insert(line21::formulaSeriesValues(session_));
    // The layout's names count from 1 and so does the index used here: `pstr1` is `pstr[1]` and
    // `pstr9` is `pstr[9]`; element 0 is not passed on.
    for (int i = 1; i <= 9; ++i)
        data.values.insert(QStringLiteral("pstr%1").arg(i), flow_.pstr[size_t(i)]);
    data.values.insert("chkok", flow_.chkok);
    data.values.insert("vm_x", flow_.vmX);
    data.values.insert("aa", flow_.aa);
    data.values.insert("bb", flow_.bb);
    data.values.insert("cc", flow_.cc);
    data.values.insert("public_tohvalue", flow_.publicTohvalue);
    data.values.insert("public_tnco", flow_.publicTnco);
    data.values.insert("ccc1", flow_.ccc1);
    data.values.insert("ccc2", flow_.ccc2);
    data.values.insert("product", flow_.product);
    // Only the layout differs by language; both get the same rows and value names.
    const QString layout =
        session_.chinese() ? QStringLiteral("mix_ch_vm21") : QStringLiteral("mix_en_vm21");
    QString error;
    const QString title =
        report::reportTitle(tr("Volume ratio and thinner"), flow_.product, session_);
    if (!report::showLayout(layout, data, this, &error, title))
        messages::oneLineExit(error, QStringLiteral("Report"), this);
}

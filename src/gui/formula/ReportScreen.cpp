/*
 * Turns the chosen radio button and the session's state into a named layout with data, and shows
 * it. report() calls prepare(), which picks the layout by line code and choice, collects the rows
 * and lays several sets of values over each other. An empty layout name coming back means there is
 * nothing to print. prepare() also writes results into the session, so calling it is more than a
 * read.
 */
#include "ReportScreen.h"

#include "base/Numeric.h"
#include "base/ProductLine.h"
#include "frame/MessageDialogs.h"
#include "line21/FormulaSeries.h"
#include "line21/Line21Widgets.h"
#include "report/ReportOutput.h"
#include "report/SessionValues.h"
#include "session/Session.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

ReportScreen::ReportScreen(Session &session, const QString &mno, int batch, const QString &product,
                           QWidget *parent)
    : Screen(parent, Placement::Centred), session_(session), mno_(mno), product_(product) {
    // The batch option is taken for the caller's sake; the reports read it
    // from the session. The product name only names the reports' windows.
    (void)batch;
    // Both names belong to this one class; the line's twoComponent flag decides which of them the
    // screen carries.
    setObjectName(productline::of(mno_).twoComponent ? QStringLiteral("report21")
                                                     : QStringLiteral("report"));
    setProperty("mno", mno_);
    setWindowTitle(QStringLiteral("Report"));

    choiceBox_ = new QGroupBox(this);
    choiceBox_->setObjectName(QStringLiteral("choice"));
    auto *formula = new QRadioButton(tr("Adjusted Formula"), choiceBox_);
    formula->setObjectName(QStringLiteral("Option1"));
    auto *equivalentButton = new QRadioButton(tr("Equivalent"), choiceBox_);
    equivalentButton->setObjectName(QStringLiteral("Option2"));
    choice_ = new QButtonGroup(this);
    choice_->addButton(formula, 1);
    choice_->addButton(equivalentButton, 2);
    // Checked from the start, so choice() gives 1 and not the -1 of a group with nothing checked.
    // Lines whose box is hidden below keep this value and so print the adjusted formula.
    formula->setChecked(true);
    auto *choiceLayout = new QVBoxLayout(choiceBox_);
    choiceLayout->addWidget(formula);
    choiceLayout->addWidget(equivalentButton);
    // Lines without an equivalent check print the adjusted formula only.
    if (!productline::of(mno_).equivalentChoice)
        choiceBox_->hide();

    auto *reportButton = new QPushButton(tr("Report"), this);
    reportButton->setObjectName(QStringLiteral("REPORT"));
    auto *exitButton = new QPushButton(tr("Exit"), this);
    exitButton->setObjectName(QStringLiteral("Command1"));
    connect(reportButton, &QPushButton::clicked, this, &ReportScreen::report);
    connect(exitButton, &QPushButton::clicked, this, [this] { finish(); });

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(reportButton);
    buttons->addWidget(exitButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(choiceBox_);
    layout->addLayout(buttons);
}

// The ids are those given to addButton: 1 for the adjusted formula, 2 for the equivalent check.
int ReportScreen::choice() const {
    return choice_->checkedId();
}

// Three cases fill the result: the line-21 check, which merges its own values and returns early,
// the adjusted formula, and the equivalent check of the other lines. The last two, and the line-21
// adjusted formula, go on to the common merge at the end.
ReportScreen::Print ReportScreen::prepare() {
    const QString language = session_.chinese() ? QStringLiteral("_ch") : QStringLiteral("_en");
    const bool twoComponent = productline::of(mno_).twoComponent;
    const formula::equivalent::CuringAgent agent =
        twoComponent ? line21::curingAgent(session_) : formula::equivalent::curingAgent(session_);
    Print out;
    if (twoComponent) {
        // The weight report: the report rows as they stand (a concentration
        // report may have replaced them), or the NCO/OH check of the whole
        // working formula against the mixing ratio as it stands.
        session_.run.puhd = agent.puhd;
        if (choice() == 2) {
            const std::vector<line21::enq21::Row> enq = line21::enq21::rowsOf(session_.temp99);
            const line21::enq21::Result r =
                line21::enq21::run(enq, agent.er, agent.hdnco, session_.run.puhdin);
            // Stored before the next call, since enq21Layout is handed the session and not the
            // result.
            session_.enq21 = r;
            out.layout = report::enq21Layout(session_);
            out.title = report::reportTitle(tr("Equivalent check"), product_, session_);
            out.data = report::enq21Data(session_, enq, r, agent);
            // This branch leaves before the merge below, so the series values are added here; on
            // an equal key they replace what enq21Data set.
            out.data.values.insert(line21::formulaSeriesValues(session_));
            return out;
        }
        out.layout = QStringLiteral("report21") + language;
        out.title = report::reportTitle(tr("Adjusted Formula"), product_, session_);
        out.data.rows = report::rowsOf(session_.print);
    } else if (choice() != 2) {
        out.layout = QStringLiteral("report") + language;
        out.title = report::reportTitle(tr("Adjusted Formula"), product_, session_);
        out.data.rows = report::rowsOf(session_.print);
    } else {
        // The layout name is still empty here, which makes report() show nothing.
        if (formula::equivalent::kindOf(mno_) == formula::equivalent::Kind::None)
            return out;
        const formula::equivalent::Result r =
            formula::equivalent::check(mno_, session_.temp99, agent);
        // Set before sessionValues() is called below, so that the session it is given already
        // holds this total.
        session_.run.total = r.total;
        // Line "05" in English gives "chk05_en".
        out.layout = QStringLiteral("chk") + mno_ + language;
        out.title = report::reportTitle(tr("Equivalent check"), product_, session_);
        // The extra column stands last, so each row must append its eewtext after the formula
        // values.
        out.data.rows = report::Rows(report::formulaColumns() + QStringList{"eewtext"});
        for (const FormulaRow &row : session_.temp99) {
            // Rows with no output are left off the print only; the check above was given the whole
            // of temp99.
            if (row.output == 0)
                continue;
            QList<QVariant> values = report::formulaValues(row);
            values.append(row.eew == 0 ? QStringLiteral("INF") : num::deletezero(row.eew));
            out.data.rows.appendValues(values);
        }
        report::insertCheckValues(out.data.values, r);
    }
    // Session values first, so that the press's own values (total above all)
    // are the ones the layout sees.
    QVariantMap values = report::sessionValues(session_);
    // Inserting a map replaces the keys already there, so the later set wins: agent over session,
    // line-21 series over both, and the press's own values over everything.
    values.insert(report::curingAgentValues(agent));
    if (twoComponent)
        values.insert(line21::formulaSeriesValues(session_));
    values.insert(out.data.values);
    out.data.values = values;
    return out;
}

void ReportScreen::report() {
    const Print p = prepare();
    if (p.layout.isEmpty())
        return;
    QString error;
    // The error text is filled in by showLayout and shown only when that returns false.
    if (!report::showLayout(p.layout, p.data, this, &error, p.title))
        messages::oneLineExit(error, QStringLiteral("Report"), this);
}

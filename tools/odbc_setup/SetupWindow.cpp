/*
 * Builds the dialog for either twin from a set of captions and runs the set-up when the Setup
 * button is pressed. Both buttons end the dialog through done(), because reject() and close events
 * are blocked here. The installer and the notices are held by reference and handed on to the
 * set-up, so both must outlive the window.
 */
#include "SetupWindow.h"

#include "DataSourceSetup.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct Captions {
    const char *title;
    const char *heading; // nullptr: no heading
    const char *prompt;
    const char *note; // nullptr: no note
    const char *hint;
    const char *setup;
    const char *exit;
};

// Each twin carries its own fixed texts.
const Captions english{"ODBC SETUP",        nullptr, "Enter IP", nullptr,
                       "(Host name or IP)", "Setup", "Exit"};
const Captions chinese{"ODBC 設定",
                       "設定ODBC Driver",
                       "請輸入伺服器位置",
                       "如本機第1次安裝本系統，程式將會自動",
                       "(主機名稱或是IP )",
                       "產生",
                       "離開"};

// The parent owns the label, so callers need not delete it. `text` is read as UTF-8 for the
// Chinese captions, while `name` is a plain ASCII object name.
QLabel *label(const char *text, const char *name, QWidget *parent) {
    auto *l = new QLabel(QString::fromUtf8(text), parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

} // namespace

SetupWindow::SetupWindow(Twin twin, Installer &installer, Notices &notices, QWidget *parent)
    : QDialog(parent), installer_(installer), notices_(notices) {
    const Captions &c = twin == Twin::English ? english : chinese;
    setObjectName(twin == Twin::English ? QStringLiteral("odbc_setup")
                                        : QStringLiteral("odbc_setup1111"));
    setModal(true);
    // CustomizeWindowHint turns off the default title bar controls, and just the title is asked
    // for again, so no close button is requested.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QString::fromUtf8(c.title));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 18, 24, 18);
    if (c.heading)
        layout->addWidget(label(c.heading, "heading", this));
    if (c.note)
        layout->addWidget(label(c.note, "note", this));

    auto *row = new QHBoxLayout;
    row->addWidget(label(c.prompt, "prompt", this));
    ip_ = new QLineEdit(this);
    ip_->setObjectName(QStringLiteral("ip"));
    ip_->setMaxLength(40);
    // Room for twenty wide letters, half of the 40 characters allowed; longer text scrolls.
    ip_->setMinimumWidth(ip_->fontMetrics().horizontalAdvance(QLatin1Char('W')) * 20);
    row->addWidget(ip_, 1);
    layout->addLayout(row);
    auto *hint = label(c.hint, "hint", this);
    hint->setAlignment(Qt::AlignRight);
    layout->addWidget(hint);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *setupButton = new QPushButton(QString::fromUtf8(c.setup), this);
    setupButton->setObjectName(QStringLiteral("CmdSetup"));
    auto *exitButton = new QPushButton(QString::fromUtf8(c.exit), this);
    exitButton->setObjectName(QStringLiteral("CmdExit"));
    buttons->addWidget(setupButton);
    buttons->addWidget(exitButton);
    buttons->addStretch();
    layout->addLayout(buttons);

    connect(setupButton, &QPushButton::clicked, this, &SetupWindow::setUp);
    // Calling reject() here would leave the window open, since its override is empty.
    connect(exitButton, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
}

void SetupWindow::reject() {}

void SetupWindow::closeEvent(QCloseEvent *event) {
    event->ignore();
}

void SetupWindow::setUp() {
    // The outcome is not looked at: the window closes as accepted even after a failed set-up. It
    // stays open until run() returns, so messages appear while it is still there.
    DataSourceSetup(installer_, notices_).run(ip_->text());
    done(QDialog::Accepted);
}

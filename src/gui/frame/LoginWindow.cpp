/*
 * Builds the login form and carries out a login attempt. login() turns the chosen server number
 * into a record through the local tables, then passes it with the account and password to
 * session::login::run. Success empties the password box, calls onLoggedIn and closes the window;
 * failure leaves it open for another try.
 */
#include "LoginWindow.h"

#include "frame/MessageDialogs.h"
#include "session/Login.h"
#include "session/Session.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QTimer>

namespace {

// Password boxes show each character as '#'.
class HashEchoStyle : public QProxyStyle {
public:
    HashEchoStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *data) const override {
        if (hint == SH_LineEdit_PasswordCharacter)
            return '#';
        // No delay, so a typed character is masked at once and never shows in clear for a moment.
        if (hint == SH_LineEdit_PasswordMaskDelay)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

// Letters turn to upper case as they are typed.
void upperAsTyped(QLineEdit *box) {
    // textEdited comes from the user's typing only, not from setText. So the setText below does
    // not call this again, and the lower-cased password that login() puts in the box stays lower
    // case.
    QObject::connect(box, &QLineEdit::textEdited, box, [box](const QString &text) {
        const QString upper = text.toUpper();
        if (upper != text) {
            // setText moves the cursor to the end, so its place is kept and put back; otherwise
            // typing in the middle of a text would jump.
            const int pos = box->cursorPosition();
            box->setText(upper);
            box->setCursorPosition(pos);
        }
    });
}

class Background : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override {
        // Loaded once, at the first paint, and kept for later ones.
        static const QPixmap picture(QStringLiteral(":/adjust/images/password.jpg"));
        QPainter p(this);
        p.drawPixmap(rect(), picture);
    }
};

} // namespace

LoginWindow::LoginWindow(Session &session, LocalTables tables, QWidget *parent)
    : Screen(parent, Placement::Centred), session_(session), tables_(std::move(tables)) {
    setObjectName(QStringLiteral("password"));
    setWindowTitle(QStringLiteral("Login"));
    setFixedSize(420, 280);

    // Made before the other children, so it lies beneath them. It is in no layout: its geometry is
    // set once, which is enough for a window of fixed size.
    auto *background = new Background(this);
    background->setGeometry(rect());

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(40, 40, 40, 24);

    auto *uidLabel = new QLabel(QStringLiteral("Account"), this);
    uidLabel->setObjectName(QStringLiteral("Label1"));
    uid_ = new QLineEdit(this);
    uid_->setObjectName(QStringLiteral("uid"));
    uid_->setMaxLength(10);
    upperAsTyped(uid_);

    auto *pwdLabel = new QLabel(QStringLiteral("Password"), this);
    pwdLabel->setObjectName(QStringLiteral("Label2"));
    pwd_ = new QLineEdit(this);
    pwd_->setObjectName(QStringLiteral("pwd"));
    auto *echo = new HashEchoStyle;
    // setStyle does not take ownership, so the box is made the style's parent and deletes it.
    echo->setParent(pwd_);
    pwd_->setStyle(echo);
    pwd_->setEchoMode(QLineEdit::Password);
    upperAsTyped(pwd_);

    auto *serverBox = new QGroupBox(this);
    serverBox->setObjectName(QStringLiteral("server"));
    auto *serverLayout = new QHBoxLayout(serverBox);
    server_ = new QButtonGroup(this);
    for (int n = 1; n <= 2; ++n) {
        auto *option = new QRadioButton(QStringLiteral("Line%1").arg(n), serverBox);
        option->setObjectName(QStringLiteral("Option%1").arg(n));
        server_->addButton(option, n);
        serverLayout->addWidget(option);
    }
    // Checked by code, which sends no idClicked; setDefaultChoice is therefore called only when
    // the user clicks an option.
    server_->button(1)->setChecked(true);
    connect(server_, &QButtonGroup::idClicked, this,
            [this](int n) { tables_.setDefaultChoice(n); });

    auto *loginButton = new QPushButton(QStringLiteral("Login"), this);
    loginButton->setObjectName(QStringLiteral("CmdLogin"));
    loginButton->setDefault(true);
    connect(loginButton, &QPushButton::clicked, this, &LoginWindow::login);
    auto *exitButton = new QPushButton(QStringLiteral("Exit"), this);
    exitButton->setObjectName(QStringLiteral("CmdExit"));
    // Keeps Exit from taking over as the default button when it has the focus.
    exitButton->setAutoDefault(false);
    connect(exitButton, &QPushButton::clicked, this, [this] { finish(QDialog::Rejected); });

    grid->addWidget(uidLabel, 0, 0);
    grid->addWidget(uid_, 0, 1);
    grid->addWidget(pwdLabel, 1, 0);
    grid->addWidget(pwd_, 1, 1);
    grid->addWidget(serverBox, 2, 0, 1, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(loginButton);
    buttons->addWidget(exitButton);
    grid->addLayout(buttons, 3, 0, 1, 2);
    uid_->setFocus();
}

int LoginWindow::serverChoice() const {
    return server_->checkedId();
}

void LoginWindow::login() {
    // Lives until login() returns, so it spans the disconnecting and the new attempt.
    const ServerLink::Action action(session_.server);
    // The old connections go first, whatever comes of this attempt.
    session_.server.disconnectAll();
    // The box shows capitals while typing, but the login gets lower case: "aBc1" appears as "ABC1"
    // and is passed on as "abc1".
    pwd_->setText(pwd_->text().toLower());
    QString problem;
    // An empty result means that no record could be used; problem then holds the text for the
    // notice below.
    const auto choice = tables_.serverChoice(serverChoice(), &problem);
    bool ok = false;
    if (choice) {
        ok = session::login::run(session_, *choice, uid_->text(), pwd_->text());
    } else {
        // No usable record in `ip`: no connection is tried, and unlike a
        // refused login the user is told why (the window is English only).
        session_.xconn = -1;
        messages::twoLineExit(problem, QStringLiteral("Login is not possible until it is mended."),
                              QStringLiteral("Note"), this);
    }
    if (ok) {
        // The password served the connection string only: once the
        // connection is made no copy stays in the window. (After a failure
        // the box keeps it, lower-cased, for the next try.)
        // setText also empties the box's undo history.
        pwd_->setText(QString());
        // Calling an empty std::function throws, so a window without a callback just closes.
        if (onLoggedIn)
            onLoggedIn();
        // Closing waits for the event loop, so login() has returned by then. With this window as
        // context, the call is dropped if the window is destroyed first.
        QTimer::singleShot(0, this, [this] { finish(QDialog::Accepted); });
    }
    uid_->setFocus();
}

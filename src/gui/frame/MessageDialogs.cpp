/*
 * Builds the program's notices and questions from one dialog class. Each public function creates a
 * MessageDialog on the stack, adds its buttons and calls ask(), which blocks until there is an
 * answer. A hook set through setHook answers in place of the user, and the dialog is then not run.
 * Buttons must be added before ask(), which completes the button row.
 */
#include "MessageDialogs.h"

#include "Screen.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace messages {

namespace {

Hook &hook() {
    // Created on first use, so it is ready however early setHook is called.
    static Hook h;
    return h;
}

QWidget *defaultParent(QWidget *parent) {
    if (parent)
        return parent;
    // Without a parent from the caller the active window is used; null remains only if the program
    // has none.
    if (QWidget *w = QApplication::activeWindow())
        return w;
    return nullptr;
}

// A notice or question with its answer in the property `return`:
// false while it is open, then 1 (OK) or 0 (Cancel).
class MessageDialog : public Screen {
public:
    MessageDialog(const QString &name, const QString &title, const QStringList &lines, bool wrap,
                  QWidget *parent)
        : Screen(defaultParent(parent), Placement::Centred) {
        setObjectName(name);
        setWindowTitle(title);
        setProperty("return", false);
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(24, 18, 24, 14);
        for (int i = 0; i < lines.size(); ++i) {
            auto *label = new QLabel(this);
            label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
            // The caller's text as it stands: a driver message holding markup
            // is shown with its markup, not rendered.
            label->setTextFormat(Qt::PlainText);
            label->setText(lines.at(i));
            label->setWordWrap(wrap);
            label->setMinimumWidth(wrap ? 420 : 300);
            // Keeps the height of one text line even for an empty text.
            label->setMinimumHeight(label->fontMetrics().height());
            label->setAlignment(Qt::AlignCenter);
            layout->addWidget(label);
        }
        // At its normal size: a window manager cannot maximise or resize it.
        layout->setSizeConstraint(QLayout::SetFixedSize);
        buttons_ = new QHBoxLayout;
        buttons_->addStretch();
        layout->addLayout(buttons_);
    }

    void addButton(const QString &name, const QString &text, int answer) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(name);
        buttons_->addWidget(b);
        // The answer is stored in the property before the dialog finishes, so it can be read as
        // soon as the dialog has closed.
        connect(b, &QPushButton::clicked, this, [this, answer] {
            setProperty("return", answer);
            finish(answer);
        });
        // The constructor's stretch is the first item of the row, so the count is 2 just after the
        // first button. That button becomes the default: OK in twoLineOk, not Cancel.
        if (buttons_->count() == 2)
            b->setDefault(true);
    }

    int ask() {
        // This second stretch balances the first and centres the buttons.
        buttons_->addStretch();
        if (hook()) {
            const int answer = hook()(this);
            setProperty("return", answer);
            return answer;
        }
        return run();
    }

private:
    QHBoxLayout *buttons_;
};

} // namespace

void setHook(Hook h) {
    // An empty hook brings back the modal run.
    hook() = std::move(h);
}

void oneLineExit(const QString &text, const QString &title, QWidget *parent) {
    MessageDialog d(QStringLiteral("messagebox_1line_exit"), title, {text}, false, parent);
    d.addButton(QStringLiteral("CmdExit"), QCoreApplication::translate("messages", "Exit"), 0);
    d.ask();
}

void twoLineExit(const QString &line1, const QString &line2, const QString &title,
                 QWidget *parent) {
    MessageDialog d(QStringLiteral("messagebox_2line_exit"), title, {line1, line2}, false, parent);
    d.addButton(QStringLiteral("CmdExit"), QStringLiteral("Exit"), 0);
    d.ask();
}

int twoLineOk(const QString &line1, const QString &line2, const QString &title, QWidget *parent) {
    MessageDialog d(QStringLiteral("messagebox_2line_ok"), title, {line1, line2}, false, parent);
    d.addButton(QStringLiteral("CmdOk"), QStringLiteral("OK"), 1);
    d.addButton(QStringLiteral("CmdCancel"), QStringLiteral("Cancel"), 0);
    // Any answer other than 1 counts as Cancel, including an unexpected one from a hook.
    return d.ask() == 1 ? 1 : 0;
}

void longOneLineExit(const QString &text, const QString &title, QWidget *parent) {
    MessageDialog d(QStringLiteral("messagebox_long1line_exit"), title, {text}, true, parent);
    d.addButton(QStringLiteral("CmdExit"), QCoreApplication::translate("messages", "Exit"), 0);
    d.ask();
}

} // namespace messages

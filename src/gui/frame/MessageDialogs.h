#pragma once

#include <QString>

#include <functional>

class QDialog;
class QWidget;

// The program's modal message dialogs. The caller passes texts and title
// already in the user's language; only the one-line notice translates its own
// button.
namespace messages {

// `messagebox_1line_exit`: one line, button "Exit".
void oneLineExit(const QString &text, const QString &title, QWidget *parent = nullptr);
// `messagebox_2line_exit`: two lines, button "Exit" in every language.
void twoLineExit(const QString &line1, const QString &line2, const QString &title,
                 QWidget *parent = nullptr);
// `messagebox_2line_ok`: two lines, "OK" returns 1 and "Cancel" 0.
int twoLineOk(const QString &line1, const QString &line2, const QString &title,
              QWidget *parent = nullptr);
// `messagebox_long1line_exit`: one long line, wrapped, with a closing button.
void longOneLineExit(const QString &text, const QString &title, QWidget *parent = nullptr);

// Tests answer the dialogs through a hook instead of a user: it receives each
// dialog fully built (texts, buttons, object names) and returns the answer
// (1 OK, 0 Cancel; ignored for notices). No hook: the dialog runs modally.
using Hook = std::function<int(QDialog *dialog)>;
void setHook(Hook hook);

} // namespace messages

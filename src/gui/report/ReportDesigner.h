#pragma once

#include "frame/Screen.h"
#include "report/PageModel.h"

#include <QPrinter>

class QLabel;
class QPlainTextEdit;
class QPrintPreviewWidget;
class QTimer;
class Session;

// The report designer: edits a layout as its JSON text, beside a live print
// preview fed with the session's report rows and values. It opens on a new,
// empty layout; layouts are opened from and saved to the layouts folder,
// where a saved layout replaces the built-in one of its name.
class ReportDesigner : public Screen {
    Q_OBJECT
public:
    explicit ReportDesigner(Session &session, QWidget *parent = nullptr);

    // Takes the editor's text as the layout; false (the reason shown under
    // the editor) when it is not one.
    bool refresh();
    const report::Document &document() const { return document_; }

    // The JSON text of a new, empty layout.
    static QByteArray emptyLayout();

private slots:
    void openFile();
    void saveFile();

private:
    Session &session_;
    QPlainTextEdit *editor_ = nullptr;
    QLabel *status_ = nullptr;
    QPrintPreviewWidget *preview_ = nullptr;
    QTimer *pending_ = nullptr;
    QPrinter printer_;
    report::Document document_;
};

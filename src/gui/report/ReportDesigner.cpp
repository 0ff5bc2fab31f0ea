/*
 * Turns the layout text in an editor into a paged preview filled with the session's rows and
 * values. Typing, the preview commands and opening a file all lead to refresh, which parses the
 * text, lays it out into document_ and has the preview widget paint from that. The layout is
 * measured on the same printer_ the widget paints through. Saving writes the editor's text itself,
 * not the parsed layout, so a text that does not parse can be saved too.
 */
#include "ReportDesigner.h"

#include "frame/Session.h"
#include "report/Layout.h"
#include "report/ReportEngine.h"
#include "report/ReportPainter.h"
#include "report/SessionValues.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

ReportDesigner::ReportDesigner(Session &session, QWidget *parent)
    : Screen(parent, Placement::Maximised), session_(session), printer_(QPrinter::HighResolution) {
    setObjectName(QStringLiteral("report_designer"));
    setWindowTitle(tr("Report designer"));

    editor_ = new QPlainTextEdit(this);
    editor_->setObjectName(QStringLiteral("layoutText"));
    editor_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    editor_->setPlainText(QString::fromUtf8(emptyLayout()));
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("status"));
    status_->setWordWrap(true);

    preview_ = new QPrintPreviewWidget(&printer_, this);
    preview_->setObjectName(QStringLiteral("preview"));
    // The lambda reads document_ at the moment the widget asks for its pages, so a repaint shows
    // the latest layout without reconnecting.
    connect(preview_, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter *printer) { report::print(document_, printer); });

    auto *previewButton = new QPushButton(tr("Preview"), this);
    previewButton->setObjectName(QStringLiteral("CmdPreview"));
    auto *openButton = new QPushButton(tr("Open..."), this);
    openButton->setObjectName(QStringLiteral("CmdOpen"));
    auto *saveButton = new QPushButton(tr("Save As..."), this);
    saveButton->setObjectName(QStringLiteral("CmdSave"));
    auto *exitButton = new QPushButton(tr("Exit"), this);
    exitButton->setObjectName(QStringLiteral("CmdExit"));
    connect(previewButton, &QPushButton::clicked, this, &ReportDesigner::refresh);
    connect(openButton, &QPushButton::clicked, this, &ReportDesigner::openFile);
    connect(saveButton, &QPushButton::clicked, this, &ReportDesigner::saveFile);
    connect(exitButton, &QPushButton::clicked, this, [this] { finish(); });

    // The preview follows the text once typing pauses.
    pending_ = new QTimer(this);
    pending_->setSingleShot(true);
    pending_->setInterval(600);
    connect(pending_, &QTimer::timeout, this, &ReportDesigner::refresh);
    // Each change restarts the running timer: keys at 0 and 400 ms give one refresh at 1000 ms.
    // Connected after the first setPlainText, so filling the editor above does not start it.
    connect(editor_, &QPlainTextEdit::textChanged, pending_, qOverload<>(&QTimer::start));

    auto *left = new QWidget(this);
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(editor_);
    leftLayout->addWidget(status_);
    auto *splitter = new QSplitter(this);
    splitter->addWidget(left);
    splitter->addWidget(preview_);
    // Extra width goes to the preview (index 1), as the editor's side keeps the default stretch of
    // 0.
    splitter->setStretchFactor(1, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(previewButton);
    buttons->addWidget(openButton);
    buttons->addWidget(saveButton);
    buttons->addStretch();
    buttons->addWidget(exitButton);
    // The designer's own menu bar: it exists only while the designer is open,
    // so the program's windows are back without a menu bar once it closes.
    auto *menus = new QMenuBar(this);
    menus->setObjectName(QStringLiteral("menubar"));
    QMenu *file = menus->addMenu(tr("File"));
    file->setObjectName(QStringLiteral("menuFile"));
    file->addAction(tr("Open..."), this, &ReportDesigner::openFile);
    file->addAction(tr("Save As..."), this, &ReportDesigner::saveFile);
    file->addSeparator();
    file->addAction(tr("Exit"), this, [this] { finish(); });
    QMenu *view = menus->addMenu(tr("View"));
    view->setObjectName(QStringLiteral("menuView"));
    view->addAction(tr("Preview"), this, &ReportDesigner::refresh);

    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(menus);
    layout->addWidget(splitter);
    layout->addLayout(buttons);

    // Comes last because refresh uses the timer, the status label and the preview, which must
    // exist by now.
    refresh();
}

QByteArray ReportDesigner::emptyLayout() {
    report::Layout layout;
    // The same name saveFile falls back on for a text without a usable one.
    layout.name = QStringLiteral("untitled");
    return layout.toJson();
}

bool ReportDesigner::refresh() {
    // Drops a refresh still waiting from typing, which would otherwise lay out the same text a
    // second time.
    pending_->stop();
    QString error;
    const std::optional<report::Layout> layout =
        report::Layout::fromJson(editor_->toPlainText().toUtf8(), &error);
    // On a failed parse document_ is left alone, so the preview keeps the last good layout while
    // the text is half typed.
    if (!layout) {
        status_->setText(tr("Not a layout: %1").arg(error));
        return false;
    }
    report::ReportData data;
    data.rows = report::rowsOf(session_.print);
    data.values = report::sessionValues(session_);
    // Laid out for the preview's printer, so that the page count told is
    // the one shown.
    document_ = report::render(*layout, data, &printer_);
    report::preparePrinter(document_, printer_);
    status_->setText(tr("Pages: %1").arg(document_.pages.size()));
    // Must follow the new document_ and the prepared printer: it triggers paintRequested, which
    // prints document_.
    preview_->updatePreview();
    return true;
}

void ReportDesigner::openFile() {
    // The layouts folder, with fresh copies of the built-in layouts to start
    // from in its folder `built-in`.
    QString error;
    // A failure here is only reported; the user can still pick a layout.
    if (!report::Layout::writeBuiltInCopies(&error))
        status_->setText(error);
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Open layout"), report::Layout::folder(), tr("Layouts (*.json)"));
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        status_->setText(tr("Cannot read %1").arg(path));
        return;
    }
    // Replacing the text starts the typing timer; the refresh that follows stops it again and
    // shows the result at once.
    editor_->setPlainText(QString::fromUtf8(file.readAll()));
    refresh();
}

void ReportDesigner::saveFile() {
    // Into the layouts folder, under the layout's own name: a layout saved
    // there as `report_en.json` is the one the next English formula report uses.
    const QDir folder(report::Layout::folder());
    // Made before the dialog opens, so that it can start in this folder the first time too.
    QDir().mkpath(folder.path());
    const std::optional<report::Layout> layout =
        report::Layout::fromJson(editor_->toPlainText().toUtf8());
    // The parse serves only to suggest a file name: a layout named " report_en " suggests
    // report_en.json, while a text that does not parse or has a blank name suggests untitled.json.
    const QString name = layout && !layout->name.trimmed().isEmpty() ? layout->name.trimmed()
                                                                     : QStringLiteral("untitled");
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Save layout"), folder.filePath(name + QStringLiteral(".json")),
        tr("Layouts (*.json)"));
    if (path.isEmpty())
        return;
    QFile file(path);
    // The checks run in order, so nothing is written unless the file opened. Writes are buffered,
    // so an error such as a full disk may show only at flush, which is why it is tested before the
    // success message.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(editor_->toPlainText().toUtf8()) < 0 || !file.flush()) {
        status_->setText(tr("Cannot write %1").arg(path));
        return;
    }
    status_->setText(tr("Saved as %1").arg(path));
}

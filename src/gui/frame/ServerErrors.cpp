#include "ServerErrors.h"

#include "MessageDialogs.h"
#include "session/Session.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace serverErrors {

namespace {

// The notice while a statement runs longer than a moment: the windows behind
// it take no input (a second Calculate cannot start), the user can stop
// waiting, which fails the statement as at its time limit.
QDialog *waitNotice(ServerLink &server) {
    auto *notice = new QDialog(QApplication::activeWindow(),
                               Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    notice->setObjectName(QStringLiteral("serverWait"));
    notice->setWindowTitle(QCoreApplication::translate("serverErrors", "Note"));
    notice->setWindowModality(Qt::ApplicationModal);
    auto *layout = new QVBoxLayout(notice);
    auto *text = new QLabel(
        QCoreApplication::translate("serverErrors", "Waiting for the database server..."), notice);
    text->setObjectName(QStringLiteral("Label1"));
    text->setTextFormat(Qt::PlainText);
    layout->addWidget(text);
    auto *stop =
        new QPushButton(QCoreApplication::translate("serverErrors", "Stop waiting"), notice);
    stop->setObjectName(QStringLiteral("CmdStop"));
    layout->addWidget(stop);
    QObject::connect(stop, &QPushButton::clicked, notice, [&server] { server.stopWaiting(); });
    // Esc or a close request also only stops the wait; the notice goes when
    // the statement does.
    QObject::connect(notice, &QDialog::rejected, notice, [&server, notice] {
        server.stopWaiting();
        notice->show();
    });
    return notice;
}

} // namespace

QStringList lines(const ServerError &error) {
    switch (error.kind) {
    case ServerError::Kind::ConnectionLost:
    case ServerError::Kind::NotConnected:
        return {QCoreApplication::translate("serverErrors",
                                            "The connection to the database server was lost."),
                QCoreApplication::translate(
                    "serverErrors", "Exit the program and log in again. Saved formulas are kept.")};
    case ServerError::Kind::Statement:
        return {QCoreApplication::translate("serverErrors",
                                            "The database server could not carry out a request."),
                error.timedOut ? QCoreApplication::translate("serverErrors",
                                                             "The server did not answer in time.")
                               : error.detail.left(160)};
    case ServerError::Kind::None:
        break;
    }
    return {};
}

QString sentence(const ServerError &error) {
    const QStringList why = lines(error);
    if (why.isEmpty())
        return {};
    // A Chinese sentence ends in its own full stop, with no blank after it.
    const QString joint = why.at(0).endsWith(QChar(0x3002)) ? QString() : QStringLiteral(" ");
    return why.at(0) + joint + why.at(1);
}

void install(Session &session) {
    ServerLink &server = session.server;
    // The link hands on one failure per user action (ServerLink::Action): the
    // statements that follow it in the same action (a screen loading several
    // tables, a run calling the server twice) fail quietly.
    server.setErrorHandler([](const ServerError &error) {
        const QStringList text = lines(error);
        if (text.isEmpty())
            return;
        messages::twoLineExit(text.at(0), text.at(1),
                              QCoreApplication::translate("serverErrors", "Note"));
    });

    auto notice = std::make_shared<QPointer<QDialog>>();
    server.setWaitHandler([&server, notice](bool waiting) {
        if (waiting) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            *notice = waitNotice(server);
            (*notice)->show();
        } else {
            QApplication::restoreOverrideCursor();
            // Hidden at once: a message that follows runs its own event loop,
            // in which the deferred deletion does not happen yet.
            if (*notice) {
                (*notice)->hide();
                (*notice)->deleteLater();
            }
            *notice = nullptr;
        }
    });
}

} // namespace serverErrors

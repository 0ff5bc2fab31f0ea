#include "ServerErrors.h"

#include "MessageDialogs.h"
#include "frame/Session.h"

#include <QCoreApplication>

namespace serverErrors {

void install(Session &session) {
    session.server.setErrorHandler([](const ServerError &error) {
        // A dialog takes the focus, which can start another statement; show one
        // message at a time.
        static bool showing = false;
        if (showing)
            return;
        showing = true;
        switch (error.kind) {
        case ServerError::Kind::ConnectionLost:
        case ServerError::Kind::NotConnected:
            messages::twoLineExit(
                QCoreApplication::translate("serverErrors",
                                            "The connection to the database server was lost."),
                QCoreApplication::translate(
                    "serverErrors", "Exit the program and log in again. Saved formulas are kept."),
                QCoreApplication::translate("serverErrors", "Note"));
            break;
        case ServerError::Kind::Statement:
            messages::twoLineExit(
                QCoreApplication::translate("serverErrors",
                                            "The database server could not carry out a request."),
                error.detail.left(160), QCoreApplication::translate("serverErrors", "Note"));
            break;
        case ServerError::Kind::None:
            break;
        }
        showing = false;
    });
}

} // namespace serverErrors

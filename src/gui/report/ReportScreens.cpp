#include "ReportScreens.h"

#include "PreviewArgs.h"
#include "ReportData.h"
#include "ReportDesigner.h"
#include "ReportOutput.h"
#include "SessionValues.h"
#include "frame/MessageDialogs.h"
#include "frame/ScreenRegistry.h"
#include "session/Session.h"

#include <QCoreApplication>

void registerReportScreens(ScreenRegistry &screens, Session &session) {
    // The report designer, on a new layout; the main screen waits for it.
    screens.add(QStringLiteral("report_designer"),
                [&session](QWidget *parent, const QVariantList &) {
                    ReportDesigner designer(session, parent);
                    designer.run();
                    return QVariant();
                });
    // Print preview of the report rows `Print` with a named layout, fed with
    // the session values of the moment it opens (the concentration reports).
    screens.add(QStringLiteral("print_preview"), [&session](QWidget *parent,
                                                            const QVariantList &list) {
        const PreviewArgs args = PreviewArgs::fromList(list);
        const report::ReportData data{report::rowsOf(session.print),
                                      report::sessionValues(session)};
        const QString title =
            report::reportTitle(QCoreApplication::translate("ReportOutput", "Concentration report"),
                                session.handOver.publicFormula, session);
        QString error;
        const bool shown = report::showLayout(args.layout, data, parent, &error, title);
        if (!shown)
            messages::oneLineExit(error, QStringLiteral("Report"), parent);
        return QVariant(shown);
    });
}

#include "Screens.h"

#include "formula/ReportScreen.h"
#include "frame/ScreenRegistry.h"
#include "frame/Session.h"
#include "report/ReportDesigner.h"

void registerScreens(ScreenRegistry &screens, Session &session) {
    // The catalogue lists, the formula input screen and the report designer
    // register here as they are built.
    // Report screen: line code, batch option, product name.
    screens.add(QStringLiteral("report"), [&session](QWidget *parent, const QVariantList &args) {
        ReportScreen screen(session, args.value(0).toString(), args.value(1).toInt(),
                            args.value(2).toString(), parent);
        screen.run();
        return QVariant();
    });
    // The report designer, on a new layout; the main screen waits for it.
    screens.add(QStringLiteral("report_designer"),
                [&session](QWidget *parent, const QVariantList &) {
                    ReportDesigner designer(session, parent);
                    designer.run();
                    return QVariant();
                });
}

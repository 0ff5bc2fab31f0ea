#include "Screens.h"

#include "formula/ChangeDialog.h"
#include "formula/ReportScreen.h"
#include "frame/ScreenRegistry.h"
#include "frame/Session.h"
#include "report/ReportDesigner.h"

void registerScreens(ScreenRegistry &screens, Session &session) {
    // change(line code, series code, finish): the new finish.
    screens.add(QStringLiteral("change"), [](QWidget *parent, const QVariantList &args) {
        ChangeDialog dialog(SeriesChange::defaultFolder(), args.value(0).toString(),
                            args.value(1).toString(), args.value(2).toInt(), parent);
        return QVariant(dialog.run());
    });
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

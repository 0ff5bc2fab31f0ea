#include "Screens.h"

#include "catalogue/MaterialList.h"
#include "catalogue/MaterialLists.h"
#include "catalogue/PaintList.h"
#include "catalogue/PaintLists.h"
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
    // Catalogue lists: opened without values, return nothing.
    for (const QString &name : catalogue::materialListScreens()) {
        screens.add(name, [&session, &screens, name](QWidget *parent, const QVariantList &) {
            MaterialList list(session, screens, name, parent);
            list.run();
            return QVariant();
        });
    }
    for (const QString &name : catalogue::paintListScreens()) {
        screens.add(name, [&session, &screens, name](QWidget *parent, const QVariantList &) {
            PaintList list(session, screens, name, parent);
            list.run();
            return QVariant();
        });
    }
}

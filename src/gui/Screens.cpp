#include "Screens.h"

#include "catalogue/MaterialList.h"
#include "catalogue/MaterialLists.h"
#include "catalogue/PaintList.h"
#include "catalogue/PaintLists.h"
#include "formula/ChangeDialog.h"
#include "formula/FormulaPicker.h"
#include "formula/InputScreen.h"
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
    // The catalogue lists and the report designer register here as they are
    // built.

    // The formula input screen: line code, series code, finish.
    screens.add(QStringLiteral("input1"),
                [&session, &screens](QWidget *parent, const QVariantList &args) {
                    InputScreen screen(session, screens, LocalTables(), args.value(0).toString(),
                                       args.value(1).toString(), args.value(2).toInt(), parent);
                    screen.run();
                    return QVariant();
                });
    // The formula picker: line code, series code, finish; the chosen name or 0.
    screens.add(QStringLiteral("formula"), [&session](QWidget *parent, const QVariantList &args) {
        FormulaPicker picker(session, args.value(0).toString(), args.value(1).toString(),
                             args.value(2).toInt(), parent);
        picker.run();
        return picker.picked();
    });
}

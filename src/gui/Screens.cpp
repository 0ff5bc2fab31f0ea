#include "Screens.h"

#include "formula/FormulaPicker.h"
#include "formula/InputScreen.h"
#include "frame/ScreenRegistry.h"
#include "frame/Session.h"

void registerScreens(ScreenRegistry &screens, Session &session) {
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

#include "Screens.h"

#include "formula/ChangeDialog.h"
#include "frame/ScreenRegistry.h"
#include "frame/Session.h"

void registerScreens(ScreenRegistry &screens, Session &session) {
    // The catalogue lists, the formula input screen and the report designer
    // register here as they are built.
    (void)session;

    // change(line code, series code, finish): the new finish.
    screens.add(QStringLiteral("change"), [](QWidget *parent, const QVariantList &args) {
        ChangeDialog dialog(SeriesChange::defaultFolder(), args.value(0).toString(),
                            args.value(1).toString(), args.value(2).toInt(), parent);
        return QVariant(dialog.run());
    });
}

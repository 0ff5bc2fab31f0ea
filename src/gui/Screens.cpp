#include "Screens.h"

#include "catalogue/MaterialList.h"
#include "catalogue/MaterialLists.h"
#include "catalogue/PaintList.h"
#include "catalogue/PaintLists.h"
#include "frame/ScreenRegistry.h"
#include "frame/Session.h"

void registerScreens(ScreenRegistry &screens, Session &session) {
    // The formula input screen and the report designer register here as they
    // are built.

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

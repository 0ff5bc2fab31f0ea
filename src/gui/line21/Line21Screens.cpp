#include "Line21Screens.h"

#include "ChooserScreen.h"
#include "VolumeScreen.h"
#include "frame/ScreenRegistry.h"

#include <QCoreApplication>

void registerLine21Screens(ScreenRegistry &screens, Session &session) {
    // The modeless chooser beside the screen that opens it (not its child: it
    // outlives that screen), not waited for.
    screens.add(QStringLiteral("choice21"),
                [&session, &screens](QWidget *beside, const QVariantList &) {
                    ChooserScreen::open(session, screens, beside);
                    return QVariant();
                });
    screens.add(QStringLiteral("volume21"), [&session](QWidget *parent, const QVariantList &) {
        VolumeScreen screen(session, parent);
        screen.run();
        return QVariant();
    });
    if (QCoreApplication *app = QCoreApplication::instance())
        QObject::connect(app, &QCoreApplication::aboutToQuit, app, &ChooserScreen::closeAll);
}

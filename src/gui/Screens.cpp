#include "Screens.h"

#include "concentration/ConcentrationScreen.h"
#include "concentration/LineConcentration.h"
#include "concentration/LineConfig.h"
#include "frame/ScreenRegistry.h"
#include "frame/Session.h"

void registerScreens(ScreenRegistry &screens, Session &session) {
    // The catalogue lists, the formula input screen and the report designer
    // register here as they are built.

    // Concentration correction of lines 04, 05, 07 and 08: line code, series
    // code, series name, finish, product name.
    for (const concentration::LineConfig &line : concentration::lineConfigs()) {
        const concentration::LineConfig *config = &line;
        screens.add(
            line.screen, [&session, &screens, config](QWidget *parent, const QVariantList &args) {
                ConcentrationScreen screen(
                    session, screens, concentration::standardLayout(), config->finishSelectable,
                    std::make_unique<concentration::LineConcentration>(*config), args, parent);
                screen.run();
                return QVariant();
            });
    }
}

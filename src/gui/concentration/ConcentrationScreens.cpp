#include "ConcentrationScreens.h"

#include "ConcentrationScreen.h"
#include "Density09Screen.h"
#include "EquivalentWindow.h"
#include "concentration/LineConcentration.h"
#include "concentration/LineConfig.h"
#include "frame/ScreenRegistry.h"
#include "line21/Line21Concentration.h"

void registerConcentrationScreens(ScreenRegistry &screens, Session &session) {
    // Line 09's concentration screen: the same values as the others; it only
    // says that this correction is not part of the program.
    screens.add(QStringLiteral("density09"), [](QWidget *parent, const QVariantList &args) {
        Density09Screen screen(args, parent);
        screen.run();
        return QVariant();
    });
    // Concentration correction of lines 04 to 08 and 10.
    for (const concentration::LineConfig &line : concentration::lineConfigs()) {
        const concentration::LineConfig *config = &line;
        screens.add(
            line.screen, [&session, &screens, config](QWidget *parent, const QVariantList &args) {
                ConcentrationScreen screen(
                    session, screens, concentration::layoutOf(*config), config->finishSelectable,
                    std::make_unique<concentration::LineConcentration>(*config), args, parent);
                screen.setObjectName(config->screen);
                screen.run();
                return QVariant();
            });
    }
    // Line 21's concentration correction, with the same values; its finish
    // can be switched to look at the other group.
    screens.add(QStringLiteral("density21"), [&session, &screens](QWidget *parent,
                                                                  const QVariantList &args) {
        ConcentrationScreen screen(session, screens, concentration::line21Layout(), true,
                                   std::make_unique<line21::Line21Concentration>(), args, parent);
        screen.setObjectName(QStringLiteral("density21"));
        screen.run();
        return QVariant();
    });
    screens.add(QStringLiteral("density_enq21"),
                [&session](QWidget *parent, const QVariantList &args) {
                    EquivalentWindow window(session, args, parent);
                    window.run();
                    return QVariant();
                });
}

#include "Screens.h"

#include "catalogue/CatalogueScreens.h"
#include "concentration/ConcentrationScreen.h"
#include "concentration/Density09Screen.h"
#include "concentration/EquivalentWindow.h"
#include "concentration/LineConcentration.h"
#include "concentration/LineConfig.h"
#include "data/LocalTables.h"
#include "formula/ChangeDialog.h"
#include "formula/FormulaPicker.h"
#include "formula/InputScreen.h"
#include "formula/ReportScreen.h"
#include "frame/MessageDialogs.h"
#include "frame/ScreenRegistry.h"
#include "line21/ChooserScreen.h"
#include "line21/Line21Concentration.h"
#include "line21/VolumeScreen.h"
#include "report/ReportData.h"
#include "report/ReportDesigner.h"
#include "report/ReportOutput.h"
#include "report/SessionValues.h"
#include "session/Session.h"

#include <QCoreApplication>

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
    registerCatalogueScreens(screens, session);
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
    // Print preview of the report rows `Print` with a named layout, fed with
    // the session values of the moment it opens (the concentration reports).
    screens.add(QStringLiteral("print_preview"), [&session](QWidget *parent,
                                                            const QVariantList &args) {
        const report::ReportData data{report::rowsOf(session.print),
                                      report::sessionValues(session)};
        const QString title =
            report::reportTitle(QCoreApplication::translate("ReportOutput", "Concentration report"),
                                session.handOver.publicFormula, session);
        QString error;
        const bool shown =
            report::showLayout(args.value(0).toString(), data, parent, &error, title);
        if (!shown)
            messages::oneLineExit(error, QStringLiteral("Report"), parent);
        return QVariant(shown);
    });
    // Line 09's concentration screen: the same five values as the others; it
    // only says that this correction is not part of the program.
    screens.add(QStringLiteral("density09"), [](QWidget *parent, const QVariantList &args) {
        Density09Screen screen(args, parent);
        screen.run();
        return QVariant();
    });
    // Concentration correction of lines 04 to 08 and 10: line code, series
    // code, series name, finish, product name.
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
    // Line 21's concentration correction, with the same five values; its
    // finish can be switched to look at the other group.
    screens.add(QStringLiteral("density21"), [&session, &screens](QWidget *parent,
                                                                  const QVariantList &args) {
        ConcentrationScreen screen(session, screens, concentration::line21Layout(), true,
                                   std::make_unique<line21::Line21Concentration>(), args, parent);
        screen.setObjectName(QStringLiteral("density21"));
        screen.run();
        return QVariant();
    });
    // Its equivalent-check window: three variant names, product name, the
    // three concentrations, panel code.
    screens.add(QStringLiteral("density_enq21"),
                [&session](QWidget *parent, const QVariantList &args) {
                    EquivalentWindow window(session, args, parent);
                    window.run();
                    return QVariant();
                });
    // Line 21 after Calculate: the modeless chooser beside the screen that
    // opens it (not its child: it outlives that screen), not waited for, and
    // the two screens it opens, modal to the whole program.
    screens.add(QStringLiteral("choice21"),
                [&session, &screens](QWidget *beside, const QVariantList &) {
                    ChooserScreen::open(session, screens, beside);
                    return QVariant();
                });
    // report21(line code, batch option, product name).
    screens.add(QStringLiteral("report21"), [&session](QWidget *parent, const QVariantList &args) {
        ReportScreen screen(session, args.value(0).toString(), args.value(1).toInt(),
                            args.value(2).toString(), parent);
        screen.run();
        return QVariant();
    });
    screens.add(QStringLiteral("volume21"), [&session](QWidget *parent, const QVariantList &) {
        VolumeScreen screen(session, parent);
        screen.run();
        return QVariant();
    });
    // Choosers still open when the program ends close with it.
    if (QCoreApplication *app = QCoreApplication::instance())
        QObject::connect(app, &QCoreApplication::aboutToQuit, app, &ChooserScreen::closeAll);
}

/*
 * Fills the registry by passing it, with the session, to each screen group in turn; the
 * catalogue's entries keep references to both, so both must outlive the registered screens.
 */
#include "Screens.h"

#include "catalogue/CatalogueScreens.h"
#include "concentration/ConcentrationScreens.h"
#include "formula/FormulaScreens.h"
#include "frame/ScreenRegistry.h"
#include "line21/Line21Screens.h"
#include "report/ReportScreens.h"
#include "session/Session.h"

void registerScreens(ScreenRegistry &screens, Session &session) {
    registerFormulaScreens(screens, session);
    registerReportScreens(screens, session);
    registerCatalogueScreens(screens, session);
    registerConcentrationScreens(screens, session);
    registerLine21Screens(screens, session);
}

#include "Screens.h"

#include "frame/ScreenRegistry.h"
#include "frame/Session.h"

void registerScreens(ScreenRegistry &screens, Session &session) {
    // The catalogue lists, the formula input screen and the report designer
    // register here as they are built.
    (void)screens;
    (void)session;
}

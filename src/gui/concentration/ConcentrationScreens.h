#pragma once

class ScreenRegistry;
class Session;

// Registers the concentration screens: `density04` to `density10` (line 09's
// `density09` among them), line 21's `density21` and its equivalent-check
// window `density_enq21`.
void registerConcentrationScreens(ScreenRegistry &screens, Session &session);

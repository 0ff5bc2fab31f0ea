#pragma once

class ScreenRegistry;
class Session;

// Registers the formula screens: the input screen `input1`, the formula
// picker `formula`, the series change `change` and the report screen under
// its two names, `report` and `report21`.
void registerFormulaScreens(ScreenRegistry &screens, Session &session);

#pragma once

class ScreenRegistry;
class Session;

// Registers line 21's screens after Calculate: the chooser `choice21` and the
// equivalent balance screen `volume21` it leads to (its weight report,
// `report21`, is the formula report screen). Choosers still open when the
// program ends close with it.
void registerLine21Screens(ScreenRegistry &screens, Session &session);

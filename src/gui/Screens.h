#pragma once

class ScreenRegistry;
class Session;

// Registers every screen of the program under its name.
void registerScreens(ScreenRegistry &screens, Session &session);

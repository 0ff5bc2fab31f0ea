#pragma once

class ScreenRegistry;
class Session;

// Registers the catalogue's screens: the material and paint lists, their
// maintenance dialogs and the price setup forms.
void registerCatalogueScreens(ScreenRegistry &screens, Session &session);

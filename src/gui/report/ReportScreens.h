#pragma once

class ScreenRegistry;
class Session;

// Registers the report designer `report_designer` and the print preview of
// the concentration reports, `print_preview`.
void registerReportScreens(ScreenRegistry &screens, Session &session);

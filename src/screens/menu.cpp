// Menu: quitting the app.
#include "screens/menu.h"

#include "platform/engine/application.h"

void Menu::CloseApp() {
    ov::Application::Quit();
}

void Menu::Describe(ov::ClassBuilder<Menu>& c) {
    c.op("CloseApp", &Menu::CloseApp);
}

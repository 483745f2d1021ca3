// Writes the settings file of a program folder as the window does when it closes, with one
// setting changed: the failed-write tests run it on a full disk.
#include <iostream>

#include "core/settings_file.h"
#include "core/workspace.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: save_settings SETTINGS.INI\n";
    return 2;
  }
  auto ws = std::make_unique<core::Workspace>();
  ws->SettingsPath = argv[1];
  core::ReadSettings(*ws);
  ws->ChangedSettings = core::SetDivision;
  ws->ClassCount = ws->ClassCount == 6 ? 5 : 6;
  core::WriteSettings(*ws);
  return 0;
}

/*
 * Fills the workspace from the command line and the settings file, and saves the settings at exit.
 * StartUpInputFor finds the folders, StartUp consumes them, and ShutDown hands the same workspace
 * to WriteSettings. The area list of the base map is read only when no start file was given.
 */
#include "core/start_up.h"

#include "core/idt_file.h"
#include "core/settings_file.h"
#include "core/text_utils.h"
#include "platform/paths.h"

namespace core {

std::string StartFileFrom(const std::vector<std::string>& arguments) {
  std::string file;
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string& arg = arguments[i];
    if (arg.empty() || arg[0] == '-') continue;
    file = ExpandPath(arg);
    const std::size_t nameStart = file.size() - platform::FileNameOf(file).size();
    // The search starts at the file name, so a dot in a folder name is passed over. The first dot
    // counts: "a.b/map.v1.idt" becomes "a.b/map.V1.IDT".
    const std::size_t dot = file.find('.', nameStart);
    if (dot != std::string::npos) file = file.substr(0, dot) + AsciiUpper(file.substr(dot));
  }
  return file;
}

StartUpInput StartUpInputFor(std::vector<std::string> arguments) {
  StartUpInput input;
  input.arguments = std::move(arguments);
  input.programDir = platform::ProgramDirectory(input.arguments.empty() ? std::string() : input.arguments[0]);
  input.settingsDir = platform::SettingsDirectory(input.programDir, platform::ExecutableDirectory());
  return input;
}

void StartUp(Workspace& ws, const StartUpInput& input) {
  ws.WindowColour = input.windowColour;
  ws.WindowTextColour = input.windowTextColour;
  ws.ProgramDir = input.programDir;
  const std::string program = platform::FileNameOf(input.arguments.empty() ? "tiruma2" : input.arguments[0]);
  ws.ProgramName = program.substr(0, program.find('.'));
  ws.SettingsPath = input.settingsDir + ws.ProgramName + ".INI";
  // Set before ReadSettings, so that a DataDir line can replace it.
  ws.DataDir = ws.ProgramDir;
  ReadSettings(ws);
  ws.StartFile = StartFileFrom(input.arguments);
  if (ws.StartFile.empty()) {
    if (ReadAreaList(ws, ws.BaseMap)) {
      ws.DataMapFile = ws.BaseMap;
    } else {
      ws.AreaCount = 0;
    }
  }
}

void ShutDown(Workspace& ws) { WriteSettings(ws); }

}  // namespace core

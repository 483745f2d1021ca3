#include "core/start_up.h"

#include "core/idt_file.h"
#include "core/settings_file.h"
#include "core/text_utils.h"
#include "platform/paths.h"
#include "platform/text_codec.h"

namespace core {

std::string StartFileFrom(const std::vector<std::string>& arguments) {
  std::string file;
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string& arg = arguments[i];
    if (arg.empty() || arg[0] == '-') continue;
    // Expanded while still UTF-8: the current folder is a UTF-8 path, and in Shift-JIS a
    // second byte may look like "\".
    PathParts parts = SplitPath(arg);
    file = ExpandPath(parts.folder + parts.name + AsciiUpper(parts.extension));
  }
  return platform::Utf8ToSjis(file);
}

StartUpInput StartUpInputFor(std::vector<std::string> arguments) {
  StartUpInput input;
  input.arguments = std::move(arguments);
  input.programDir = platform::ProgramDirectory(input.arguments.empty() ? std::string() : input.arguments[0]);
  input.settingsDir = platform::SettingsDirectory(input.programDir);
  return input;
}

void StartUp(Workspace& ws, const StartUpInput& input) {
  ws.WindowColour = input.windowColour;
  ws.WindowTextColour = input.windowTextColour;
  ws.ProgramDir = platform::Utf8ToSjis(input.programDir);
  std::string argv0 = input.arguments.empty() ? std::string("tiruma2") : input.arguments[0];
  ws.ProgramName = SplitPath(platform::Utf8ToSjis(argv0)).name;
  ws.SettingsPath = platform::Utf8ToSjis(input.settingsDir) + ws.ProgramName + ".INI";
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

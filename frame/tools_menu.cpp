#include "frame/tools_menu.h"

#include <algorithm>

#include "core/text_utils.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/text_codec.h"

namespace frame {

std::vector<std::string> SplitCommandLine(const std::string& command) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;
  char quote = 0;
  for (char c : command) {
    if (quote) {
      if (c == quote) quote = 0; else word += c;
    } else if (c == '"' || c == '\'') {
      quote = c;
      inWord = true;
    } else if (c == ' ' || c == '\t') {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) words.push_back(word);
  return words;
}

namespace {

// Whether a command (UTF-8, where no byte of a character is a backslash) names a folder.
bool NamesFolder(const std::string& text) { return text.find_first_of(":\\/") != std::string::npos; }

}  // namespace

std::vector<ToolEntry> ParseToolsMenu(std::string_view bytes, const std::string& programDir) {
  std::vector<ToolEntry> tools;
  core::LineReader reader(bytes);
  std::string line;
  while (tools.size() < static_cast<std::size_t>(kMaxTools) && reader.Next(&line)) {
    if (!line.empty() && line[0] == ';') continue;
    auto [caption, command] = core::SplitAt(line, '=');
    core::TrimField(caption);
    core::TrimField(command);
    if (command.empty()) continue;
    // The command names files: from here on it is a path of the file system.
    command = platform::SjisToUtf8(command);
    ToolEntry entry;
    entry.caption = caption;
    std::vector<std::string> words = SplitCommandLine(command);
    if (words.empty()) continue;
    const bool namesFolder = NamesFolder(command);
    entry.command = namesFolder ? command : programDir + command;
    entry.program = namesFolder ? words[0] : programDir + words[0];
    // A folder written the Windows way ("tools\\calc") is a folder here too.
    std::replace(entry.program.begin(), entry.program.end(), '\\', '/');
    // A bare program whose arguments name a folder ("zuconv /data/a.IDT") is still looked
    // for beside this program first, as a bare program alone is; elsewhere on the search path.
    if (namesFolder && !NamesFolder(words[0]) &&
        platform::FileExists(platform::ExistingPath(programDir + words[0]))) {
      entry.program = programDir + words[0];
    }
    entry.arguments.assign(words.begin() + 1, words.end());
    tools.push_back(std::move(entry));
  }
  return tools;
}

std::vector<ToolEntry> ReadToolsMenu(const core::Workspace& ws) {
  std::optional<std::string> bytes = platform::ReadFileBytes(platform::ExistingPath(ws.ProgramDir + ws.ProgramName + ".MNU"));
  if (!bytes) return {};
  return ParseToolsMenu(*bytes, ws.ProgramDir);
}

}  // namespace frame

#include "frame/tools_menu.h"

#include "core/text_utils.h"
#include "platform/file_io.h"
#include "platform/paths.h"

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

// Whether text holds ":", a backslash or "/" as a character of its own: the second byte of
// a double-byte character (表, ソ) may be the backslash byte.
bool NamesFolder(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (core::IsLeadByte(static_cast<unsigned char>(text[i]))) {
      ++i;
    } else if (text[i] == ':' || text[i] == '\\' || text[i] == '/') {
      return true;
    }
  }
  return false;
}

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
    ToolEntry entry;
    entry.caption = caption;
    std::vector<std::string> words = SplitCommandLine(command);
    if (words.empty()) continue;
    const bool namesFolder = NamesFolder(command);
    entry.command = namesFolder ? command : programDir + command;
    entry.program = namesFolder ? words[0] : programDir + words[0];
    // A bare program whose arguments name a folder ("zuconv /data/a.IDT") is still looked
    // for beside this program first, as a bare program alone is; elsewhere on the search path.
    if (namesFolder && !NamesFolder(words[0]) &&
        platform::FileExists(platform::NativePath(programDir + words[0]))) {
      entry.program = programDir + words[0];
    }
    entry.arguments.assign(words.begin() + 1, words.end());
    tools.push_back(std::move(entry));
  }
  return tools;
}

std::vector<ToolEntry> ReadToolsMenu(const core::Workspace& ws) {
  std::optional<std::string> bytes = platform::ReadFileBytes(platform::NativePath(ws.ProgramDir + ws.ProgramName + ".MNU"));
  if (!bytes) return {};
  return ParseToolsMenu(*bytes, ws.ProgramDir);
}

}  // namespace frame

#pragma once
// The tools menu: external programs the user lists in ProgramDir + ProgramName + ".MNU", one
// "caption = command" line each, offered in the help menu.
#include <string>
#include <string_view>
#include <vector>

#include "core/workspace.h"

namespace frame {

constexpr int kMaxTools = 11;

struct ToolEntry {
  std::string caption;                 // Shift-JIS
  std::string command;                 // UTF-8 command line, ProgramDir put in front of a bare one
  std::string program;                 // path of the program to start ("\\" read as "/")
  std::vector<std::string> arguments;  // UTF-8, split as a shell would (quotes group words)
};

// Lines starting with ";" are comments; a line is split at its first "=", both halves cut at
// ";" and trimmed; an empty command skips the line; at most 11 entries. A command naming no
// folder (no ":", "\" or "/") is a program of programDir; so is a bare program whose
// arguments name one, when programDir holds it.
std::vector<ToolEntry> ParseToolsMenu(std::string_view bytes, const std::string& programDir);

// Reads ws.ProgramDir + ws.ProgramName + ".MNU"; empty when the file cannot be read.
std::vector<ToolEntry> ReadToolsMenu(const core::Workspace& ws);

// Splits a command line into words: blanks and tabs separate, double or single quotes group
// a word (the quotes are removed); no other character is special, so "\" paths stay intact.
std::vector<std::string> SplitCommandLine(const std::string& command);

}  // namespace frame

#pragma once
// A program's command line as one table: the modes (the switches that choose what the program
// does), the options with the modes they belong to, their value checks and the help text all
// come from it. Arguments are UTF-8 (or any bytes) and stay byte for byte as given.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// The headings of the help and the texts of the refusals; "%1" stands for the option or the
// mode (for seeHelp, the program).
struct CommandWording {
  std::string usage = "使い方:";
  std::string options = "オプション:";
  std::string modeOptions = "%1 のオプション:";
  std::string unknownOption = "知らないオプションです: %1";
  std::string missingValue = "%1 に値がありません";
  std::string unexpectedValue = "%1 は値をとりません";
  std::string unreadable = "コマンド行が読めません";
  std::string notInMode = "%1 はここでは使えません";
  std::string twoModes = "%1 はほかの動作と一緒には使えません";
  std::string tooFewFiles = "%1 のファイル名が足りません";
  std::string tooManyFiles = "%1 のファイル名が多すぎます";
  std::string seeHelp = "%1 --help で使い方を表示します";
};

struct CommandMode {
  std::string usage;  // after the program name: "--render INPUT -o OUTPUT [options]"
  std::string help;   // one line
  std::size_t minFiles = 0;
  std::size_t maxFiles = 0;
};

struct OptionSyntax {
  std::vector<std::string> names;  // without dashes: "o", "output"; one letter is a short option
  std::string valueName;           // empty: a switch
  std::string help;                // one line
  int selects = -1;                // a mode switch: the index of the mode it chooses
  std::uint32_t modes = 0;         // bit m: may be given in mode m; 0: in every mode
  bool answersAlone = false;       // --help, --version: the rest of the line is not checked
  bool repeats = false;            // may be given again, each value adding to the ones before
};

struct CommandSyntax {
  std::string program;
  std::vector<CommandMode> modes;  // mode 0 is the run without a mode switch
  std::vector<OptionSyntax> options;
  CommandWording wording;
};

struct ParsedArguments {
  int mode = 0;
  // Option index and value (empty for a switch), in the order of the command line.
  std::vector<std::pair<std::size_t, std::string>> given;
  std::vector<std::string> files;
  std::string error;  // non-empty: the command line is refused
};

// `args` without the program name.
ParsedArguments ParseArguments(const CommandSyntax& syntax, const std::vector<std::string>& args);

// The usage lines of the modes and one line per option.
std::string HelpText(const CommandSyntax& syntax);

// The lines of a refused command line: the program, the fault, where to find the options.
std::string RefusalText(const CommandSyntax& syntax, const std::string& error);

// The answer to a command line that asks for the help or the version (the help first): true
// when one was printed on `out`, as "PROGRAM VERSION" for the version.
bool AnswerHelpOrVersion(const CommandSyntax& syntax, bool help, bool version, const std::string& versionText,
                         std::ostream& out);

// "--output" or "-o": how the option is written on the command line.
std::string OptionName(const OptionSyntax& option);

// A table whose options store their values into a request of the program. `apply` checks a
// value and stores it, returning an error text or "".
template <class Request>
struct OptionTable {
  struct Entry {
    OptionSyntax syntax;
    std::function<std::string(Request&, const std::string&)> apply;
  };
  std::string program;
  std::vector<CommandMode> modes;
  std::vector<Entry> entries;
  CommandWording wording;

  CommandSyntax Syntax() const {
    CommandSyntax syntax{program, modes, {}, wording};
    for (const Entry& e : entries) syntax.options.push_back(e.syntax);
    return syntax;
  }
};

// The -h/--help and --version entries of every program: answered alone (the rest of the line
// is not checked) by setting the request's flag.
template <class Request>
typename OptionTable<Request>::Entry HelpEntry(bool Request::*flag) {
  return {{{"h", "help"}, "", "この使い方を表示します", -1, 0, true},
          [flag](Request& r, const std::string&) { return r.*flag = true, std::string(); }};
}
template <class Request>
typename OptionTable<Request>::Entry VersionEntry(bool Request::*flag) {
  return {{{"version"}, "", "版を表示します", -1, 0, true},
          [flag](Request& r, const std::string&) { return r.*flag = true, std::string(); }};
}

// Parses and applies the values in command-line order; the mode and the files stay in *parsed.
template <class Request>
std::string ApplyArguments(const OptionTable<Request>& table, const std::vector<std::string>& args,
                           Request* request, ParsedArguments* parsed) {
  *parsed = ParseArguments(table.Syntax(), args);
  if (!parsed->error.empty()) return parsed->error;
  for (const auto& [index, value] : parsed->given) {
    const auto& entry = table.entries[index];
    if (!entry.apply) continue;
    std::string error = entry.apply(*request, value);
    if (!error.empty()) return parsed->error = OptionName(entry.syntax) + ": " + error;
  }
  return std::string();
}

// Value readers for the options' checks.
// A whole number in [min, max], nothing else in the text.
bool ReadWholeNumber(const std::string& text, long min, long max, long* out);
// Exactly `count` comma-separated finite numbers.
bool ReadNumberList(const std::string& text, std::size_t count, std::vector<double>* out);

}  // namespace platform

/*
 * Checks a command line against a CommandSyntax table and writes the help and refusal texts from
 * the same table. ParseArguments lets QCommandLineParser split the arguments, then applies the
 * table's own rules on modes and file counts. When the parser refuses, the raw arguments are
 * searched again to find the option at fault, so that the message can use the table's wording. The
 * two number readers at the end are independent of the parser and check option values strictly.
 */
#include "platform/command_options.h"

#include <QCommandLineParser>
#include <QStringList>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <map>

namespace platform {
namespace {

// Every byte of an argument becomes one character and back, so names that are not valid
// UTF-8 survive the parser unchanged, and the option names (ASCII) parse as usual.
QString Wide(const std::string& bytes) { return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size())); }
std::string Bytes(const QString& wide) { return wide.toLatin1().toStdString(); }

// Replaces the first "%1" only; a text without one comes back unchanged.
std::string Fill(std::string text, const std::string& what) {
  std::size_t at = text.find("%1");
  if (at != std::string::npos) text.replace(at, 2, what);
  return text;
}

std::string DashedName(const std::string& name) { return (name.size() == 1 ? "-" : "--") + name; }

// The value options that end the line are the parser's "missing value" refusals.
const OptionSyntax* TrailingValueOption(const CommandSyntax& syntax, const std::vector<std::string>& args) {
  // args.back() below needs at least one argument.
  if (args.empty()) return nullptr;
  for (const OptionSyntax& option : syntax.options) {
    if (option.valueName.empty()) continue;
    for (const std::string& name : option.names) {
      if (args.back() == DashedName(name)) return &option;
      // Short switches run together ("-ho") end with the option that lacks its value.
      const std::string& last = args.back();
      // The size test leaves a plain "-o" to the exact match above, and the second-character test
      // keeps long options such as "--foo" from matching by their last letter.
      if (name.size() == 1 && last.size() > 2 && last[0] == '-' && last[1] != '-' && last.back() == name[0])
        return &option;
    }
  }
  return nullptr;
}

// A switch given a value ("--help=1"): the parser's "unexpected value" refusal.
const OptionSyntax* SwitchGivenAValue(const CommandSyntax& syntax, const std::vector<std::string>& args) {
  for (const std::string& a : args) {
    // Everything after a bare "--" is a file name, even if it looks like an option.
    if (a == "--") break;
    const std::size_t equals = a.find('=');
    if (a.rfind("--", 0) != 0 || equals == std::string::npos) continue;
    // For "--help=1" the equals sign is at 6, so four characters from position 2 give "help".
    const std::string name = a.substr(2, equals - 2);
    for (const OptionSyntax& option : syntax.options) {
      if (!option.valueName.empty()) continue;
      for (const std::string& n : option.names)
        if (n == name) return &option;
    }
  }
  return nullptr;
}

std::string ModeSwitchName(const CommandSyntax& syntax, int mode) {
  for (const OptionSyntax& option : syntax.options)
    if (option.selects == mode) return OptionName(option);
  return std::string();
}

// The width of a UTF-8 text on a terminal: East Asian characters take two columns.
std::size_t Columns(const std::string& text) {
  std::size_t columns = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // Continuation bytes (10xxxxxx) belong to a character already counted. Lead bytes from 0xE0
    // start three- and four-byte characters, so "区分", six bytes long, counts as 4 columns.
    if ((c & 0xC0) == 0x80) continue;
    columns += c >= 0xE0 ? 2 : 1;
  }
  return columns;
}

// "  -o, --output OUTPUT     the picture to write", the help in a column of its own.
std::string OptionLine(const OptionSyntax& o) {
  constexpr std::size_t kColumn = 26;
  std::string left = "  ";
  for (const std::string& name : o.names) left += DashedName(name) + (&name == &o.names.back() ? "" : ", ");
  if (!o.valueName.empty()) left += " " + o.valueName;
  const std::size_t width = Columns(left);
  // At least two blanks must separate the names from the help. "  -o, --output OUTPUT" is 21 wide
  // and gets 5 blanks; a left part of 25 or more moves the help to the next line, indented by 26.
  return left + (width + 2 <= kColumn ? std::string(kColumn - width, ' ') : "\n" + std::string(kColumn, ' ')) +
         o.help + "\n";
}

}  // namespace

// Prefers the first long name, as the clearer one in messages, and falls back on the first name of
// all.
std::string OptionName(const OptionSyntax& option) {
  for (const std::string& name : option.names)
    if (name.size() > 1) return DashedName(name);
  return option.names.empty() ? std::string() : DashedName(option.names.front());
}

ParsedArguments ParseArguments(const CommandSyntax& syntax, const std::vector<std::string>& args) {
  ParsedArguments result;
  QCommandLineParser parser;
  // Maps each alias to its option's index, since the parser reports options by the name that was
  // typed.
  std::map<QString, std::size_t> indexOf;
  for (std::size_t i = 0; i < syntax.options.size(); ++i) {
    const OptionSyntax& o = syntax.options[i];
    QStringList names;
    for (const std::string& name : o.names) {
      names << Wide(name);
      indexOf[Wide(name)] = i;
    }
    QCommandLineOption option(names);
    if (!o.valueName.empty()) option.setValueName(Wide(o.valueName));
    parser.addOption(option);
  }
  // The parser takes the first element as the program name and skips it.
  QStringList list{Wide(syntax.program)};
  for (const std::string& a : args) list << Wide(a);
  // parse() only reports failure, where process() would print its own message and end the program.
  if (!parser.parse(list)) {
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
      result.error = Fill(syntax.wording.unknownOption, DashedName(Bytes(unknown.front())));
    } else if (const OptionSyntax* o = SwitchGivenAValue(syntax, args)) {
      result.error = Fill(syntax.wording.unexpectedValue, OptionName(*o));
    } else if (const OptionSyntax* o = TrailingValueOption(syntax, args)) {
      result.error = Fill(syntax.wording.missingValue, OptionName(*o));
    } else {
      result.error = syntax.wording.unreadable;
    }
    return result;
  }

  std::map<std::size_t, qsizetype> used;  // values taken so far, per option
  bool alone = false;
  for (const QString& name : parser.optionNames()) {
    const std::size_t index = indexOf.at(name);
    const OptionSyntax& o = syntax.options[index];
    std::string value;
    if (!o.valueName.empty()) {
      const QStringList values = parser.values(name);
      // The parser lists a name for every occurrence but keeps the values of all aliases together.
      // With "-o a --output b" the counter is shared through the index, so the first occurrence
      // takes "a" and the second "b".
      value = Bytes(values.value(used[index]++));
    }
    result.given.emplace_back(index, value);
    alone = alone || o.answersAlone;
  }
  for (const QString& file : parser.positionalArguments()) result.files.push_back(Bytes(file));
  // An option that answers alone, such as a help switch, must work without the files or mode that
  // a normal run needs, so the checks below are skipped.
  if (alone) return result;

  for (const auto& [index, value] : result.given) {
    const OptionSyntax& o = syntax.options[index];
    if (o.selects < 0) continue;
    // Repeating the same mode switch is accepted; only a second, different mode is refused.
    if (result.mode != 0 && result.mode != o.selects) {
      result.error = Fill(syntax.wording.twoModes, OptionName(o));
      return result;
    }
    result.mode = o.selects;
  }
  // This needs a second pass, because an option may stand before the switch that selects its mode.
  for (const auto& [index, value] : result.given) {
    const OptionSyntax& o = syntax.options[index];
    // Bit m of modes allows the option in mode m, and 0 allows it everywhere. With modes 6, mode 1
    // passes (6 & 2) while mode 0 (6 & 1) and mode 3 (6 & 8) are refused.
    if (o.modes != 0 && (o.modes & (1u << result.mode)) == 0) {
      result.error = Fill(syntax.wording.notInMode, OptionName(o));
      return result;
    }
  }
  // The mode number is also the index into syntax.modes, so the table's order must match the
  // selects values; at() throws if the entry is absent.
  const CommandMode& mode = syntax.modes.at(static_cast<std::size_t>(result.mode));
  const std::string modeName = result.mode == 0 ? syntax.program : ModeSwitchName(syntax, result.mode);
  if (result.files.size() < mode.minFiles) result.error = Fill(syntax.wording.tooFewFiles, modeName);
  if (result.files.size() > mode.maxFiles) result.error = Fill(syntax.wording.tooManyFiles, modeName);
  return result;
}

std::string RefusalText(const CommandSyntax& syntax, const std::string& error) {
  return syntax.program + ": " + error + "\n" + Fill(syntax.wording.seeHelp, syntax.program) + "\n";
}

// Help wins when both are asked for. The result tells the caller whether something was answered.
bool AnswerHelpOrVersion(const CommandSyntax& syntax, bool help, bool version, const std::string& versionText,
                         std::ostream& out) {
  if (help) out << HelpText(syntax);
  else if (version) out << syntax.program << " " << versionText << "\n";
  return help || version;
}

std::string HelpText(const CommandSyntax& syntax) {
  std::string text = syntax.wording.usage + "\n";
  for (const CommandMode& mode : syntax.modes) {
    text += "  " + syntax.program + (mode.usage.empty() ? "" : " " + mode.usage) + "\n";
    if (!mode.help.empty()) text += "      " + mode.help + "\n";
  }
  // The options of every run and the mode switches first, then each mode's own options.
  const auto list = [&](const std::string& heading, const std::function<bool(const OptionSyntax&)>& belongs) {
    std::string lines;
    for (const OptionSyntax& o : syntax.options) {
      if (belongs(o)) lines += OptionLine(o);
    }
    // A heading without options is left out altogether.
    if (!lines.empty()) text += heading + "\n" + lines;
  };
  list(syntax.wording.options, [](const OptionSyntax& o) { return o.modes == 0 || o.selects >= 0; });
  // Starts at 1 because mode 0 has no switch to name in a heading. An option allowed in several
  // modes is listed under each of them.
  for (std::size_t m = 1; m < syntax.modes.size(); ++m) {
    list(Fill(syntax.wording.modeOptions, ModeSwitchName(syntax, static_cast<int>(m))), [m](const OptionSyntax& o) {
      return o.selects < 0 && (o.modes & (1u << m)) != 0;
    });
  }
  return text;
}

bool ReadWholeNumber(const std::string& text, long min, long max, long* out) {
  // strtol would read an empty text as 0 and leave end on the terminator, so it must be refused
  // here.
  if (text.empty()) return false;
  char* end = nullptr;
  // strtol sets errno on overflow but never clears it, so an older error would otherwise refuse a
  // good number.
  errno = 0;
  const long v = std::strtol(text.c_str(), &end, 10);
  // A rest such as the "x" in "5x" refuses the whole text, and *out keeps its old value on every
  // refusal.
  if (errno != 0 || *end != '\0' || v < min || v > max) return false;
  *out = v;
  return true;
}

// Unlike ReadWholeNumber, this changes out even on failure: it is cleared first and may hold the
// numbers before the bad piece.
bool ReadNumberList(const std::string& text, std::size_t count, std::vector<double>* out) {
  out->clear();
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = text.find(',', start);
    const std::string piece = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    char* end = nullptr;
    const double v = std::strtod(piece.c_str(), &end);
    // Empty pieces are refused, so "1,,2" and "1," both fail. isfinite also turns away "nan",
    // "inf" and overflowing values such as 1e999.
    if (piece.empty() || end == piece.c_str() || *end != '\0' || !std::isfinite(v)) return false;
    out->push_back(v);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return out->size() == count;
}

}  // namespace platform

#include "frame/command_line.h"

#include "core/printable_text.h"
#include "version.h"

namespace frame {

using platform::OptionTable;
using Entry = OptionTable<CommandLine>::Entry;

namespace {

constexpr std::uint32_t Bit(int mode) { return 1u << mode; }

std::string ReadClasses(const std::string& value, int* classes) {
  long k = 0;
  if (!platform::ReadWholeNumber(value, 2, 8, &k)) return "takes a number from 2 to 8, not " + value;
  *classes = static_cast<int>(k);
  return std::string();
}

OptionTable<CommandLine> MakeTable() {
  OptionTable<CommandLine> t;
  t.program = "tiruma2";
  t.modes = {
      {"[FILE...]", "opens the window; the last FILE (a data file or an IDT map file) is opened at start", 0,
       static_cast<std::size_t>(-1)},
      {"--render INPUT -o OUTPUT [--kind KIND] [--classes K]",
       "draws the map of an IDT map file or of a data file into a PNG, PDF or SVG file", 1, 1},
      {"--stats DATA [--classes K] [--circle]",
       "prints the statistics and proposed class limits (or circle values) of a data file", 1, 1},
  };
  t.entries = {
      Entry{{{"h", "help"}, "", "prints this help and exits", -1, 0, true},
            [](CommandLine& c, const std::string&) { return c.help = true, std::string(); }},
      Entry{{{"version"}, "", "prints the version and exits", -1, 0, true},
            [](CommandLine& c, const std::string&) { return c.version = true, std::string(); }},
      Entry{{{"render"}, "", "draws a map without a window", RenderMode, Bit(RenderMode)}, nullptr},
      Entry{{{"stats"}, "", "prints a data file's statistics without a window", StatsMode, Bit(StatsMode)}, nullptr},
      Entry{{{"o", "output"}, "OUTPUT", "the picture to write: .png, .pdf or .svg", -1, Bit(RenderMode)},
            [](CommandLine& c, const std::string& v) {
              if (v.empty()) return std::string("needs a file name");
              c.render.output = v;
              return std::string();
            }},
      Entry{{{"kind"}, "KIND", "choropleth (the default), circle or blank, for a data file", -1, Bit(RenderMode)},
            [](CommandLine& c, const std::string& v) {
              if (v == "choropleth") c.render.kind = map::DataMapKind::Choropleth;
              else if (v == "circle") c.render.kind = map::DataMapKind::Circle;
              else if (v == "blank") c.render.kind = map::DataMapKind::Blank;
              else return "takes choropleth, circle or blank, not " + v;
              return std::string();
            }},
      Entry{{{"classes"}, "K", "the number of classes, 2 to 8 (default: the setting)", -1,
             Bit(RenderMode) | Bit(StatsMode)},
            [](CommandLine& c, const std::string& v) {
              std::string error = ReadClasses(v, &c.render.classes);
              c.stats.classes = c.render.classes;
              return error;
            }},
      Entry{{{"circle"}, "", "the circle-graph dialog instead of the data information", -1, Bit(StatsMode)},
            [](CommandLine& c, const std::string&) { return c.stats.circle = true, std::string(); }},
  };
  return t;
}

}  // namespace

const OptionTable<CommandLine>& ProgramOptions() {
  static const OptionTable<CommandLine> table = MakeTable();
  return table;
}

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const OptionTable<CommandLine>& table = ProgramOptions();
  CommandLine request;
  platform::ParsedArguments parsed;
  const std::vector<std::string> rest(args.empty() ? args.end() : args.begin() + 1, args.end());
  if (std::string error = platform::ApplyArguments(table, rest, &request, &parsed); !error.empty()) {
    err << platform::RefusalText(table.Syntax(), core::PrintableText(error));
    return 2;
  }
  if (request.help) {
    out << platform::HelpText(table.Syntax());
    return 0;
  }
  if (request.version) {
    out << "tiruma2 " TIRUMA2_VERSION "\n";
    return 0;
  }
  const std::string program = args.empty() ? std::string("tiruma2") : args.front();
  switch (parsed.mode) {
    case RenderMode:
      if (request.render.output.empty()) {
        err << platform::RefusalText(table.Syntax(), "--render needs -o OUTPUT");
        return 2;
      }
      request.render.program = program;
      request.render.input = parsed.files.front();
      return map::RunRenderCommand(request.render, err);
    case StatsMode:
      request.stats.program = program;
      request.stats.data = parsed.files.front();
      return map::RunStatsCommand(request.stats, out, err);
    default:
      return -1;
  }
}

}  // namespace frame

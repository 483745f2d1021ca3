/*
 * Turns the program's arguments into a conversion between IDT and text, an import of a boundary
 * file, or a return to a caller that opens the window. RunCommandLine applies the table from
 * MakeTable to a CommandLine, refuses faulty requests, answers help and version, and only then
 * acts on the mode. Convert settles the output name before it writes anything, and keeps its
 * messages on err because out may carry the converted data.
 */
#include "convert/command_line.h"

#include <sys/stat.h>

#include "convert/convert_files.h"
#include "convert/gis/import_options.h"
#include "core/printable_text.h"
#include "platform/paths.h"
#include "version.h"

namespace convert {

using platform::OptionTable;
using Entry = OptionTable<CommandLine>::Entry;

namespace {

// One bit for each mode, so that an option can belong to several: ImportMode (3) gives 8.
constexpr std::uint32_t Bit(int mode) { return 1u << mode; }

OptionTable<CommandLine> MakeTable() {
  OptionTable<CommandLine> t;
  t.program = "zuconv";
  t.wording.twoModes = "%1 はほかの変換と一緒には使えません";
  // Rows stand in the order of ProgramMode. The two numbers bound the count of files; Convert and
  // the import read files[0] without a check of their own, so their least count of 1 must stay.
  t.modes = {
      {"[FILE...]", "窓を開きます (最後の FILE を入力欄に入れて)", 0, static_cast<std::size_t>(-1)},
      {"--to-text IN.IDT [OUT.TXT]", "地図情報ファイルをテキストにします", 1, 2},
      {"--to-idt IN.TXT [OUT.IDT]", "テキストから地図情報ファイルを作ります", 1, 2},
      {"--import IN -o OUT.IDT [オプション]",
       "境界ファイル (Shapefile, GeoJSON, GeoPackage) を取り込みます", 1, 1},
  };
  t.entries = {
      platform::HelpEntry(&CommandLine::help),
      platform::VersionEntry(&CommandLine::version),
      Entry{{{"to-text"}, "", "IDT → テキスト", ToTextMode, Bit(ToTextMode)}, nullptr},
      Entry{{{"to-idt"}, "", "テキスト → IDT", ToIdtMode, Bit(ToIdtMode)}, nullptr},
      Entry{{{"import"}, "", "境界ファイル → IDT", ImportMode, Bit(ImportMode)}, nullptr},
      Entry{{{"o", "output"}, "OUT.IDT", "書き出す地図情報ファイル", -1, Bit(ImportMode)},
            [](CommandLine& c, const std::string& v) {
              // A handler returns its complaint, or an empty string when it accepts the value.
              // With empty values refused, an empty output later means that -o was not given.
              if (v.empty()) return std::string("ファイル名がありません");
              c.output = v;
              return std::string();
            }},
  };
  for (gis::ImportOption& o : gis::ImportOptionEntries()) {
    o.syntax.modes = Bit(ImportMode);
    // The lambda holds its own copy of apply, because the table outlives the loop variable.
    t.entries.push_back(Entry{o.syntax, [apply = o.apply](CommandLine& c, const std::string& v) {
                                return apply(c.import, v);
                              }});
  }
  return t;
}

// Whether anything stands at the path: a file, a folder, a device, a link (even a broken one).
bool NameExists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

// Unlike NameExists this follows links: a link to a file passes as regular, and a broken link
// counts as missing.
bool IsRegularOrMissing(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode);
}

int Convert(bool toText, const std::vector<std::string>& files, std::ostream& out, std::ostream& err) {
  const std::string& first = files[0];
  // From the check below onwards, empty stands for no output name, since one given as an empty
  // string is refused there.
  const std::string second = files.size() == 2 ? files[1] : "";
  if (first.empty() || (files.size() == 2 && second.empty())) {
    err << "zuconv: ファイル名が空です\n";
    return 2;
  }
  // The names are completed as the window completes them. Without an output name the IDT
  // file takes the text file's name, as the text file takes the IDT file's.
  FileNames names = toText ? CompleteNames(first, second == "-" ? "" : second)
                           : CompleteNames(second.empty() || second == "-" ? OtherName(first, ".IDT") : second, first);
  const Direction direction = toText ? Direction::IdtToTxt : Direction::TxtToIdt;
  // A reference into names: a change of output below also changes the path that ConvertFiles
  // receives.
  std::string& output = toText ? names.txt : names.idt;
  if (second == "-") {
    Outcome r = ConvertToStream(direction, toText ? names.idt : names.txt, out);
    if (r.ok) return 0;
    err << "zuconv: 変換に失敗しました: " << core::PrintableText(r.message) << "\n";
    return 1;
  }
  // An output named on the command line is used as it is once something stands at that name
  // (replaced when it is a file, refused when it is not); one derived from the input never
  // replaces a file.
  if (!second.empty() && NameExists(second)) output = platform::AbsolutePath(second);
  if (!IsRegularOrMissing(output)) {
    err << "zuconv: 出力が通常のファイルではありません: " << core::PrintableText(output)
        << " (標準出力に書くには - を指定してください)\n";
    return 1;
  }
  // With MAP.IDT alone and a MAP.TXT already in the current folder the run ends here with 1;
  // naming MAP.TXT as the second file passes and replaces it.
  if (second.empty() && NameExists(output)) {
    err << "zuconv: 出力ファイルがすでにあります: " << core::PrintableText(output)
        << " (置き換えるには出力ファイル名を指定してください)\n";
    return 1;
  }
  Outcome r = ConvertFiles(direction, names.idt, names.txt);
  if (!r.ok) {
    err << "zuconv: 変換に失敗しました: " << core::PrintableText(r.message) << "\n";
    return 1;
  }
  err << "zuconv: 変換しました: " << core::PrintableText(toText ? names.idt : names.txt) << " -> "
      << core::PrintableText(toText ? names.txt : names.idt) << "\n";
  return 0;
}

}  // namespace

const OptionTable<CommandLine>& ProgramOptions() {
  static const OptionTable<CommandLine> table = MakeTable();
  return table;
}

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   std::string* windowFile, ImportRunner runImport) {
  const OptionTable<CommandLine>& table = ProgramOptions();
  CommandLine request;
  platform::ParsedArguments parsed;
  std::string error = platform::ApplyArguments(table, args, &request, &parsed);
  // Skipped when help or version is asked for, so that --import with --help is not refused here
  // for a missing -o.
  if (error.empty() && parsed.mode == ImportMode && !request.help && !request.version) {
    if (request.output.empty()) error = "--import には -o OUT.IDT が要ります";
    else error = gis::CheckImportOptions(request.import);
  }
  if (!error.empty()) {
    err << platform::RefusalText(table.Syntax(), core::PrintableText(error));
    return 2;
  }
  if (platform::AnswerHelpOrVersion(table.Syntax(), request.help, request.version, TIRUMA2_VERSION, out)) return 0;
  switch (parsed.mode) {
    case ToTextMode:
    case ToIdtMode:
      return Convert(parsed.mode == ToTextMode, parsed.files, out, err);
    case ImportMode:
      return runImport(parsed.files[0], request.output, request.import, out, err);
    default:
      if (windowFile) *windowFile = parsed.files.empty() ? std::string() : parsed.files.back();
      return -1;
  }
}

}  // namespace convert

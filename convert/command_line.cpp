#include "convert/command_line.h"

#include "convert/convert_files.h"
#include "convert/gis/import_command.h"
#include "core/printable_text.h"

namespace convert {

namespace {

constexpr const char* kUsage =
    "使い方:\n"
    "  zuconv                              窓を開きます\n"
    "  zuconv --to-text IN.IDT [OUT.TXT]   地図情報ファイルをテキストにします\n"
    "  zuconv --to-idt IN.TXT [OUT.IDT]    テキストから地図情報ファイルを作ります\n"
    "  zuconv --import IN -o OUT.IDT [オプション]   境界ファイルを取り込みます (--import --help)\n";

}  // namespace

bool IsCommandLineRun(const std::vector<std::string>& args) {
  for (const std::string& a : args) {
    if (!a.empty() && a[0] == '-') return true;
  }
  return false;
}

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty() || args[0] == "--help" || args[0] == "-h") {
    (args.empty() ? err : out) << kUsage;
    return args.empty() ? 2 : 0;
  }
  const std::string& command = args[0];
  if (command == "--import") return gis::RunImportCommand({args.begin() + 1, args.end()}, out, err);
  if (command != "--to-text" && command != "--to-idt") {
    err << "zuconv: 知らないオプションです: " << command << "\n" << kUsage;
    return 2;
  }
  if (args.size() < 2 || args.size() > 3 || args[1].empty() || (args.size() == 3 && args[2].empty())) {
    err << kUsage;
    return 2;
  }
  const bool toText = command == "--to-text";
  // The names are completed as the window completes them.
  const std::string second = args.size() == 3 ? args[2] : "";
  // Without an output name the IDT file takes the text file's name, as the text file takes
  // the IDT file's.
  const FileNames names = toText ? CompleteNames(args[1], second)
                                 : CompleteNames(second.empty() ? OtherName(args[1], ".IDT") : second, args[1]);
  Outcome r = ConvertFiles(toText ? Direction::IdtToTxt : Direction::TxtToIdt, names.idt, names.txt);
  const std::string& from = toText ? names.idt : names.txt;
  const std::string& to = toText ? names.txt : names.idt;
  if (!r.ok) {
    err << "zuconv: 変換に失敗しました: " << core::PrintableText(r.message) << "\n";
    return 1;
  }
  err << "zuconv: 変換しました: " << core::PrintableText(from) << " -> " << core::PrintableText(to) << "\n";
  return 0;
}

}  // namespace convert

#include "convert/gis/import_command.h"

#include <filesystem>
#include <iomanip>

#include "core/printable_text.h"
#include "convert/gis/projection.h"
#include "core/text_utils.h"
#include "platform/file_io.h"
#include "platform/regular_file.h"
#include "platform/same_file.h"

namespace convert::gis {

// A file beside the input with its name and another extension is read with it (a Shapefile's
// .dbf, .shx, .prj ...); only an earlier map of ours (.IDT) may be written over.
static bool IsCompanionOf(const std::string& input, const std::string& output) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path in = fs::absolute(input, ec), out = fs::absolute(output, ec);
  if (!fs::exists(out, ec) || core::AsciiUpper(out.extension().string()) == ".IDT") return false;
  return fs::equivalent(in.parent_path(), out.parent_path(), ec) &&
         core::AsciiUpper(in.stem().string()) == core::AsciiUpper(out.stem().string());
}

int RunImport(const std::string& input, std::string output, const ImportOptions& options, std::ostream& out,
              std::ostream& err) {
  // A name that exists is used as it is; a new one without an extension becomes an IDT file.
  if (core::SplitPath(output).extension.empty() && platform::CheckInputFile(output) == platform::InputCheck::Missing)
    output += ".IDT";
  KeepProjectionOffline();
  if (platform::SameFile(input, output) || IsCompanionOf(input, output)) {
    err << "zuconv: 入力と出力が同じファイルです: " << core::PrintableText(output) << "\n";
    return 1;
  }
  // The library would open a FIFO or device and wait on it.
  if (platform::CheckInputFile(input) == platform::InputCheck::NotRegular) {
    err << "zuconv: 通常のファイルではありません: " << core::PrintableText(input) << "\n";
    return 1;
  }
  std::string idt;
  ImportSummary summary;
  Outcome r = ImportMap(input, options, &idt, &summary);
  if (!r.ok) {
    err << "zuconv: 取り込みに失敗しました: " << core::PrintableText(r.message) << "\n";
    return 1;
  }
  if (std::string reason; !platform::SaveAtomically(output, idt, &reason)) {
    err << "zuconv: 書き込みに失敗しました: " << core::PrintableText(output) << ": " << reason << "\n";
    return 1;
  }
  out << "地域: " << summary.areas << "\n"
      << "多角形として残した部分: " << summary.polygons << "\n"
      << "線にした部分と穴: " << summary.lines << "\n"
      << "範囲外で省いた部分: " << summary.outside << "\n"
      << "1 単位より小さくて省いた穴: " << summary.tinyHoles << "\n"
      << "点: " << summary.points << "\n"
      << "所属未定地など、コードか名前がなくて省いた地物: " << summary.unassigned << "\n";
  if (!options.source.where.empty()) out << "--where で省いた地物: " << summary.filtered << "\n";
  out << "つながる部分をまとめて減った部分: " << summary.dissolved << "\n";
  if (summary.cutAtMeridian > 0) out << "投影の端の経線で切った部分: " << summary.cutAtMeridian << "\n";
  // The format holds 10 polygons an area; what is past them is drawn but not filled.
  out << "輪郭だけになった部分がある地域: " << summary.outlineOnly.size() << "\n";
  for (const ImportSummary::OutlineOnly& a : summary.outlineOnly) {
    out << "  " << core::PrintableText(a.area) << ": " << a.parts << " 個\n";
  }
  if (!summary.insetScales.empty()) {
    out << "はめ込み図の縮尺 (本図を 1 として):";
    for (double s : summary.insetScales) out << " " << std::fixed << std::setprecision(2) << s << std::defaultfloat;
    out << "\n";
  }
  out << "飛び地の塗りが隠れないよう、囲む地域の後に並べた地域: " << summary.moved.size() << "\n";
  for (const std::string& a : summary.moved) out << "  " << core::PrintableText(a) << "\n";
  out << "警告: " << summary.warnings.size() << "\n";
  for (const std::string& w : summary.warnings) out << "  " << core::PrintableText(w) << "\n";
  return 0;
}

}  // namespace convert::gis

#include "convert/gis/import_command.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "convert/convert_files.h"
#include "core/printable_text.h"
#include "core/text_utils.h"
#include "platform/file_io.h"

namespace convert::gis {

namespace {

constexpr const char* kHelp =
    "使い方: zuconv --import IN -o OUT.IDT [オプション]\n"
    "  IN は Shapefile, GeoJSON, GeoPackage など GDAL/OGR が読める境界ファイル\n"
    "  --layer NAME          読むレイヤ (既定: 最初のレイヤ)\n"
    "  --name-field F        地域名の欄 (既定: name)\n"
    "  --code-field F        地域コードの欄: 同じコードの地物を一つの地域にまとめ、コード順に並べる\n"
    "  --encoding ENC        .dbf の文字コード (既定: .cpg などの指定、なければ UTF-8 か CP932)\n"
    "  --title TEXT          1 行目の注釈 (既定: レイヤ名)\n"
    "  --resolution W,H      @RESOLUTION (既定: 640,400)\n"
    "  --margin M            地図の周りの余白 (既定: 8)\n"
    "  --tolerance T         単純化の許容差、地図単位 (既定: 0.5)\n"
    "  --projection P        投影法 (EPSG:6677, PROJ 文字列など; none はそのまま)\n"
    "                        既定: 経緯度なら範囲に合わせたランベルト正角円錐図法\n"
    "  --window W,S,E,N      本図に入れる範囲 (入力の座標で); 外の部分は省く\n"
    "  --inset AREAS         はめ込み図: 名前かコードをコンマで区切って (続けて --inset-box)\n"
    "  --inset-box X,Y,W,H   直前のはめ込み図の枠 (地図単位); 縮尺は枠に合わせて決まる\n"
    "  --inset-window W,S,E,N 直前のはめ込み図に移すのは、その地域の部分のうち中心がこの範囲に\n"
    "                        あるものだけ; ほかの部分は本図に残る\n"
    "  --index-position X,Y  @INDEXPOSITION (既定: 陸の少ない隅)\n";

bool Numbers(const std::string& text, std::size_t count, std::vector<double>* out) {
  out->clear();
  std::stringstream in(text);
  std::string piece;
  while (std::getline(in, piece, ',')) {
    char* end = nullptr;
    const double v = std::strtod(piece.c_str(), &end);
    if (piece.empty() || end == piece.c_str() || *end != '\0' || !std::isfinite(v)) return false;
    out->push_back(v);
  }
  return out->size() == count;
}

std::vector<std::string> List(const std::string& text) {
  std::vector<std::string> out;
  std::stringstream in(text);
  std::string piece;
  while (std::getline(in, piece, ',')) {
    if (!piece.empty()) out.push_back(piece);
  }
  return out;
}

}  // namespace

bool ParseImportArguments(const std::vector<std::string>& args, std::string* input, std::string* output,
                          ImportOptions* o, std::string* error) {
  std::vector<double> v;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string* into) {
      if (i + 1 >= args.size()) {
        *error = a + " に値がありません";
        return false;
      }
      *into = args[++i];
      return true;
    };
    std::string text;
    auto numbers = [&](std::size_t n) {
      if (!value(&text)) return false;
      if (!Numbers(text, n, &v)) {
        *error = a + " の値が読めません: " + text;
        return false;
      }
      return true;
    };
    // Values that go into the header as they are: whole numbers a reader's 16 bits can hold.
    auto whole = [&](std::size_t n) {
      if (!numbers(n)) return false;
      for (double x : v) {
        if (x != std::floor(x) || x < -32768 || x > 32767) {
          *error = a + " の値は -32768..32767 の整数です: " + text;
          return false;
        }
      }
      return true;
    };
    auto lastInset = [&]() {
      if (o->insets.empty()) {
        *error = a + " の前に --inset が要ります";
        return false;
      }
      return true;
    };
    if (a == "-o" || a == "--output") {
      if (!value(output)) return false;
    } else if (a == "--layer") {
      if (!value(&o->source.layer)) return false;
    } else if (a == "--name-field") {
      if (!value(&o->source.nameField)) return false;
    } else if (a == "--code-field") {
      if (!value(&o->source.codeField)) return false;
    } else if (a == "--encoding") {
      if (!value(&o->source.encoding)) return false;
    } else if (a == "--title") {
      if (!value(&o->title)) return false;
    } else if (a == "--projection") {
      if (!value(&o->projection)) return false;
    } else if (a == "--resolution") {
      if (!whole(2)) return false;
      o->width = static_cast<int>(v[0]), o->height = static_cast<int>(v[1]);
    } else if (a == "--margin") {
      if (!whole(1)) return false;
      o->margin = static_cast<int>(v[0]);
    } else if (a == "--tolerance") {
      if (!numbers(1)) return false;
      if (v[0] < 0) {
        *error = "--tolerance は 0 以上です";
        return false;
      }
      o->tolerance = v[0];
    } else if (a == "--window") {
      if (!numbers(4)) return false;
      if (v[0] >= v[2] || v[1] >= v[3]) {
        *error = a + " は 西,南,東,北 の順です: " + text;
        return false;
      }
      o->hasWindow = true, o->window = {v[0], v[1], v[2], v[3]};
    } else if (a == "--inset") {
      if (!value(&text)) return false;
      o->insets.push_back({List(text), false, {}, {}});
    } else if (a == "--inset-box") {
      if (!lastInset() || !numbers(4)) return false;
      o->insets.back().frame = {v[0], v[1], v[0] + v[2], v[1] + v[3]};
    } else if (a == "--inset-window") {
      if (!lastInset() || !numbers(4)) return false;
      if (v[0] >= v[2] || v[1] >= v[3]) {
        *error = a + " は 西,南,東,北 の順です: " + text;
        return false;
      }
      o->insets.back().hasWindow = true, o->insets.back().window = {v[0], v[1], v[2], v[3]};
    } else if (a == "--index-position") {
      if (!whole(2)) return false;
      o->hasIndexPosition = true, o->indexX = static_cast<int>(v[0]), o->indexY = static_cast<int>(v[1]);
    } else if (!a.empty() && a[0] == '-') {
      *error = "知らないオプションです: " + a;
      return false;
    } else if (input->empty()) {
      *input = a;
    } else {
      *error = "入力ファイルは一つです: " + a;
      return false;
    }
  }
  if (input->empty() || output->empty()) {
    *error = "入力ファイルと -o OUT.IDT が要ります";
    return false;
  }
  for (const Inset& inset : o->insets) {
    if (inset.frame.Empty()) {
      *error = "はめ込み図に --inset-box がありません";
      return false;
    }
  }
  return true;
}

int RunImportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
    out << kHelp;
    return 0;
  }
  std::string input, output, error;
  ImportOptions options;
  if (!ParseImportArguments(args, &input, &output, &options, &error)) {
    err << "zuconv: " << error << "\n" << kHelp;
    return 2;
  }
  if (core::SplitPath(output).extension.empty()) output += ".IDT";
  if (SameFile(input, output)) {
    err << "zuconv: 入力と出力が同じファイルです: " << output << "\n";
    return 1;
  }
  std::string idt;
  ImportSummary summary;
  Outcome r = ImportMap(input, options, &idt, &summary);
  if (!r.ok) {
    err << "zuconv: 取り込みに失敗しました: " << core::PrintableText(r.message) << "\n";
    return 1;
  }
  if (!platform::SaveAtomically(output, idt)) {
    err << "zuconv: 書き込みに失敗しました: " << output << "\n";
    return 1;
  }
  out << "地域: " << summary.areas << "\n"
      << "多角形として残した部分: " << summary.polygons << "\n"
      << "線にした部分と穴: " << summary.lines << "\n"
      << "範囲外で省いた部分: " << summary.outside << "\n"
      << "1 単位より小さくて省いた穴: " << summary.tinyHoles << "\n"
      << "点: " << summary.points << "\n"
      << "警告: " << summary.warnings.size() << "\n";
  for (const std::string& w : summary.warnings) out << "  " << core::PrintableText(w) << "\n";
  return 0;
}

}  // namespace convert::gis

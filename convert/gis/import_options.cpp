/*
 * Builds the table of import options, giving each one a check that reads its value and writes it
 * into ImportOptions. A check returns an empty string once the value is stored, or a message for
 * the user when it refuses the value. Numbers, Whole, Text and SourceText make the common checks;
 * the others are lambdas in the table. The inset checks depend on call order, because they change
 * the last element of insets. Rules that span several options are left to CheckImportOptions,
 * which has to run after the values are stored.
 */
#include "convert/gis/import_options.h"

#include <cmath>
#include <sstream>

#include "platform/command_options.h"

namespace convert::gis {

namespace {

using Check = std::function<std::string(ImportOptions&, const std::string&)>;

// Empty pieces are dropped, so "13,,14," gives {"13", "14"} and "," gives an empty list. Spaces
// stay part of a piece.
std::vector<std::string> List(const std::string& text) {
  std::vector<std::string> out;
  std::stringstream in(text);
  std::string piece;
  while (std::getline(in, piece, ',')) {
    if (!piece.empty()) out.push_back(piece);
  }
  return out;
}

// The parts of "A+B", as the reader takes them.
std::vector<std::string> NameFieldsOf(const std::string& text) {
  std::vector<std::string> out;
  std::stringstream in(text);
  std::string piece;
  while (std::getline(in, piece, '+')) {
    if (!piece.empty()) out.push_back(piece);
  }
  return out;
}

std::string Unreadable(const std::string& text) { return "値が読めません: " + text; }

// `count` numbers, then `store`.
Check Numbers(std::size_t count, std::function<std::string(ImportOptions&, const std::vector<double>&)> store) {
  // The lambda keeps its own copies of count and store, because it is called after Numbers has
  // returned. store runs only when the text was read, so an unreadable value leaves the options as
  // they were.
  return [count, store](ImportOptions& o, const std::string& text) {
    std::vector<double> v;
    if (!platform::ReadNumberList(text, count, &v)) return Unreadable(text);
    return store(o, v);
  };
}

// Values that go into the header as they are: whole numbers a reader's 16 bits can hold.
Check Whole(std::size_t count, std::function<void(ImportOptions&, const std::vector<double>&)> store) {
  return Numbers(count, [store](ImportOptions& o, const std::vector<double>& v) {
    for (double x : v) {
      // The floor comparison also refuses NaN, and the range refuses infinity, so the casts to int
      // in the stores below are well defined. All numbers are tested before store runs: a bad
      // second number does not leave the first one stored.
      if (x != std::floor(x) || x < -32768 || x > 32767) return std::string("値は -32768..32767 の整数です");
    }
    store(o, v);
    return std::string();
  });
}

// Needs four numbers; they become minX, minY, maxX and maxY in that order.
Box WestSouthEastNorth(const std::vector<double>& v) { return {v[0], v[1], v[2], v[3]}; }
// Both comparisons are strict, so a range without width or height is refused. So is one across the
// 180th meridian, such as 170,30,-170,50, because 170 < -170 is false.
bool Ordered(const std::vector<double>& v) { return v[0] < v[2] && v[1] < v[3]; }
const char* const kOrder = "西,南,東,北 の順です";

// Accepts any text: the comma operator assigns the field and then yields the empty string that
// means success. The member pointer lets one helper serve several fields.
Check Text(std::string ImportOptions::*field) {
  return [field](ImportOptions& o, const std::string& v) { return o.*field = v, std::string(); };
}
Check SourceText(std::string SourceOptions::*field) {
  return [field](ImportOptions& o, const std::string& v) { return o.source.*field = v, std::string(); };
}

}  // namespace

std::vector<ImportOption> ImportOptionEntries() {
  const auto option = [](std::vector<std::string> names, std::string value, std::string help, Check check,
                          bool repeats = false) {
    ImportOption o{{std::move(names), std::move(value), std::move(help)}, std::move(check)};
    o.syntax.repeats = repeats;
    return o;
  };
  return {
      option({"layer"}, "NAME", "読むレイヤ (既定: 最初のレイヤ)", SourceText(&SourceOptions::layer)),
      option({"name-field"}, "F", "地域名の欄 (既定: name); A+B は欄をつなぐ (郡の町村は郡名を省く)",
             [](ImportOptions& o, const std::string& v) {
               // Refuses a value that holds no name at all, such as "+". The text is stored
               // unsplit, and CheckImportOptions splits it again to count the fields.
               if (NameFieldsOf(v).empty()) return std::string("欄の名前がありません");
               o.source.nameField = v;
               return std::string();
             }),
      option({"where"}, "FIELD=VALUE[,VALUE...]", "欄がその値の地物だけを取り込む (くり返すと全部に合うもの)",
             [](ImportOptions& o, const std::string& v) {
               const std::size_t eq = v.find('=');
               // The first '=' ends the field name and later ones belong to the value:
               // "PREF=13,14" gives PREF with 13 and 14, and "A=b=c" gives A with "b=c". A
               // position of 0 would leave the filter without a field.
               if (eq == std::string::npos || eq == 0) return std::string("FIELD=VALUE の形です");
               WhereFilter w{v.substr(0, eq), List(v.substr(eq + 1))};
               // Reached with an empty list by "PREF=" and "PREF=,".
               if (w.values.empty()) return std::string("値がありません");
               o.source.where.push_back(std::move(w));
               return std::string();
             },
             true),
      option({"merge-wards"}, "", "政令指定都市の区を市にまとめる (--name-field 市の欄+区の欄 と使う)",
             [](ImportOptions& o, const std::string&) {
               o.source.mergeWards = true;
               return std::string();
             }),
      option({"code-field"}, "F", "地域コードの欄: 同じコードの地物を一つの地域にまとめ、コード順に並べる",
             SourceText(&SourceOptions::codeField)),
      option({"encoding"}, "ENC", ".dbf の文字コード (既定: .cpg などの指定、なければ UTF-8 か CP932)",
             SourceText(&SourceOptions::encoding)),
      option({"title"}, "TEXT", "1 行目の注釈 (既定: レイヤ名)", Text(&ImportOptions::title)),
      option({"resolution"}, "W,H", "@RESOLUTION (既定: 640,400)",
             Whole(2, [](ImportOptions& o, const std::vector<double>& v) {
               o.width = static_cast<int>(v[0]), o.height = static_cast<int>(v[1]);
             })),
      option({"margin"}, "M", "地図の周りの余白 (既定: 8)",
             Whole(1, [](ImportOptions& o, const std::vector<double>& v) { o.margin = static_cast<int>(v[0]); })),
      option({"tolerance"}, "T", "単純化の許容差、地図単位 (既定: 0.5)",
             Numbers(1, [](ImportOptions& o, const std::vector<double>& v) {
               if (v[0] < 0) return std::string("0 以上です");
               o.tolerance = v[0];
               return std::string();
             })),
      option({"projection"}, "P",
             "投影法 (EPSG:6677, PROJ 文字列など; none はそのまま; 既定: 経緯度なら範囲に合わせたランベルト正角円錐図法)",
             Text(&ImportOptions::projection)),
      option({"window"}, "W,S,E,N", "本図に入れる範囲 (入力の座標で); 外の部分は省く",
             Numbers(4, [](ImportOptions& o, const std::vector<double>& v) {
               if (!Ordered(v)) return std::string(kOrder);
               o.hasWindow = true, o.window = WestSouthEastNorth(v);
               return std::string();
             })),
      option({"inset"}, "AREAS", "はめ込み図: 名前かコードをコンマで区切って (47* はコードが 47 で始まる地域すべて; 続けて --inset-box)",
             [](ImportOptions& o, const std::string& v) {
               // Opens a new inset whose frame is still empty. The two options below fill it in
               // through back(), so they reach the inset opened last.
               o.insets.push_back({List(v), false, {}, {}});
               return std::string();
             }),
      option({"inset-box"}, "X,Y,W,H", "直前のはめ込み図の枠 (地図単位); 縮尺は枠に合わせて決まる",
             Numbers(4, [](ImportOptions& o, const std::vector<double>& v) {
               // back() on an empty vector is undefined, so this test must come first.
               if (o.insets.empty()) return std::string("前に --inset が要ります");
               // Width and height are turned into the far corner: 10,20,100,80 is stored as {10,
               // 20, 110, 100}.
               o.insets.back().frame = {v[0], v[1], v[0] + v[2], v[1] + v[3]};
               return std::string();
             })),
      option({"inset-window"}, "W,S,E,N", "直前のはめ込み図に移すのは、その地域の部分のうち中心がこの範囲にあるものだけ; ほかの部分は本図に残る",
             Numbers(4, [](ImportOptions& o, const std::vector<double>& v) {
               if (o.insets.empty()) return std::string("前に --inset が要ります");
               if (!Ordered(v)) return std::string(kOrder);
               o.insets.back().hasWindow = true, o.insets.back().window = WestSouthEastNorth(v);
               return std::string();
             })),
      option({"title-space"}, "H", "上にタイトルのために空ける高さ、地図単位 (既定: 24; 0 で空けない)",
             Whole(1, [](ImportOptions& o, const std::vector<double>& v) { o.titleSpace = static_cast<int>(v[0]); })),
      option({"index-position"}, "X,Y", "@INDEXPOSITION (既定: 陸とはめ込み枠にかからない隅; なければ地図を縮めて空ける)",
             Whole(2, [](ImportOptions& o, const std::vector<double>& v) {
               // The flag tells a given position of 0,0 from no position at all.
               o.hasIndexPosition = true, o.indexX = static_cast<int>(v[0]), o.indexY = static_cast<int>(v[1]);
             })),
  };
}

std::string CheckImportOptions(const ImportOptions& options) {
  // This cannot be tested in either option's own check, since --name-field may come after
  // --merge-wards. Two or more names pass; "A+" counts as one and is refused.
  if (options.source.mergeWards && NameFieldsOf(options.source.nameField).size() < 2) {
    return "--merge-wards には市と区の二つの欄を --name-field A+B で指定してください";
  }
  for (const Inset& inset : options.insets) {
    // An inset and its box arrive as separate options, so a missing box shows only at the end.
    if (inset.frame.Empty()) return "はめ込み図に --inset-box がありません";
  }
  return std::string();
}

}  // namespace convert::gis

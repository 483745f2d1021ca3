/*
 * Turns the program's arguments into a run of one headless mode, or into -1, which tells the
 * caller to open the window. MakeTable describes the modes and options, and each option's setter
 * writes its checked value into a CommandLine, giving back an empty string for success or the text
 * of the refusal. Some options serve several modes, so their setters store the value in more than
 * one request, or keep an error aside until the mode is known. RunCommandLine applies the table,
 * answers help and version, checks what depends on the mode, completes that mode's request and
 * hands it to its runner.
 */
#include "frame/command_line.h"

#include "core/class_proposal.h"
#include "core/colour_ramps.h"
#include "core/printable_text.h"
#include "core/text_utils.h"
#include "version.h"

namespace frame {

using platform::OptionTable;
using Entry = OptionTable<CommandLine>::Entry;

namespace {

// Gives each mode its own bit, so an option's modes can be joined with |: RenderMode 1 gives 2,
// StatsMode 2 gives 4, and an option for both carries 6.
constexpr std::uint32_t Bit(int mode) { return 1u << mode; }

// Like the other readers here, gives back an empty string for success and otherwise the refusal
// with the typed value in it. On a refusal *classes keeps its earlier value.
std::string ReadClasses(const std::string& value, int* classes) {
  long k = 0;
  if (!platform::ReadWholeNumber(value, 2, 8, &k)) return "2 から 8 までの数です (" + value + " は使えません)";
  *classes = static_cast<int>(k);
  return std::string();
}

// An option of the map choices that --render and --stats share.
Entry ChoiceOption(std::vector<std::string> names, std::string valueName, std::string help,
                   std::string (*choose)(map::MapChoices&, const std::string&)) {
  // The -1 marks an option that selects no mode; --render and its like carry their mode number in
  // that place. The mask must name the modes that draw from either copy of the choices, since the
  // setter fills both.
  return Entry{{std::move(names), std::move(valueName), std::move(help), -1,
                Bit(RenderMode) | Bit(StatsMode) | Bit(PrintMode) | Bit(LegendTextMode)},
               [choose](CommandLine& c, const std::string& v) {
                 // The render copy is tried first and its error decides. The stats copy is changed
                 // only after that succeeded, by the same function with the same text, so its
                 // result is not looked at. An option that reached one copy alone would make
                 // --stats propose other classes than --render draws.
                 std::string error = choose(c.render.choices, v);
                 if (error.empty()) choose(c.stats.choices, v);
                 return error;
               }};
}

// Columns count from 1, so a stored 0 can stand for a column that was not given; RunCommandLine
// relies on this for --value-column and --per-column.
std::string ReadColumn(const std::string& value, int* column) {
  long k = 0;
  if (!platform::ReadWholeNumber(value, 1, 1000000, &k)) return "1 以上の整数です (" + value + " は使えません)";
  *column = static_cast<int>(k);
  return std::string();
}

// Both key options share one counter, raised before the test: the first call makes it 1 and
// passes, the second makes it 2 and is refused, whichever option made it. The kind and the column
// are written together, so they belong to the same option.
std::string KeyColumn(CommandLine& c, const std::string& value, data::KeyKind kind) {
  if (++c.keyColumnsGiven > 1) return std::string("--name-column と --code-column はどちらか一つです");
  c.join.keyKind = kind;
  return ReadColumn(value, &c.join.keyColumn);
}

// The upper limit of 999 keeps the value well inside 16 bits, so the cast cannot lose anything.
// Raising the limit above 32767 would need a wider field.
std::string ReadCopies(const std::string& value, std::int16_t* copies) {
  long n = 0;
  if (!platform::ReadWholeNumber(value, 1, 999, &n)) return "1 から 999 までの数です (" + value + " は使えません)";
  *copies = static_cast<std::int16_t>(n);
  return std::string();
}

// Takes exactly four whole millimetres in the order left, right, top, bottom, so "20,20,25,25"
// fills the array from index 0 to 3. The one message serves a malformed list and a value out of
// range alike.
std::string ReadMargins(const std::string& value, std::array<std::int16_t, 4>* margins) {
  std::vector<double> mm;
  const std::string wrong = "左,右,上,下 の 4 つの mm (0 から 1000 までの整数) です (" + value + " は使えません)";
  if (!platform::ReadNumberList(value, 4, &mm)) return wrong;
  for (std::size_t i = 0; i < 4; ++i) {
    // The range tests stand first so that the cast sees only values a 16-bit integer can hold. The
    // last test finds fractions: 12.5 is cast to 12, differs from it and is refused, while 12.0
    // passes.
    if (mm[i] < 0 || mm[i] > 1000 || mm[i] != static_cast<std::int16_t>(mm[i])) return wrong;
    (*margins)[i] = static_cast<std::int16_t>(mm[i]);
  }
  return std::string();
}

// Builds the whole table once for ProgramOptions. An entry joins the option's names, value name,
// help text, selected mode or -1 and mode mask with its setter; the options that only select a
// mode have a null setter.
OptionTable<CommandLine> MakeTable() {
  OptionTable<CommandLine> t;
  t.program = "tiruma2";
  // The rows stand in the order of ProgramMode, from the window at 0 to --legend-text at 6, so a
  // new mode needs its row at the place of its number. The two closing numbers bound the count of
  // files: none up to no limit for the window, exactly one for the others, which is why
  // RunCommandLine can take files.front() there.
  t.modes = {
      {"[FILE...]", "窓を開きます (最後の FILE: データファイル、地図イメージファイル (.trx)、メタファイル (.wmf、地図の下の絵) か IDT 地図ファイルを開いて)", 0,
       static_cast<std::size_t>(-1)},
      {"--render INPUT -o OUTPUT [--kind KIND] [--classes K] [--background PIC.WMF] [--no-text] [--monochrome] [options]",
       "IDT 地図ファイル、データファイルか地図イメージファイル (.trx) の地図を PNG, PDF, SVG, WMF ファイルかWebページ (.html) に描くか、地図イメージファイルに書き出します", 1, 1},
      {"--stats DATA [--classes K] [--circle] [options]",
       "データファイルの統計と区分の提案 (または円グラフの値) を表示します", 1, 1},
      {"--join TABLE --map MAP -o OUTPUT [--name-column N | --code-column N] --value-column M [--aggregate sum] [--per-column D [--per K]]",
       "CSV/TSV の表を区域名 (またはコード) で地図に照合し、データファイルに書き出します", 1, 1},
      {"--print INPUT -o OUTPUT.pdf [--scale S] [--margins L,R,T,B] [--copies N] [--page PAGE] [--landscape]",
       "地図イメージファイル (.trx)、IDT 地図ファイルかデータファイルの地図を印刷と同じく PDF ファイルに印刷します", 1, 1},
      {"--print-data DATA -o OUTPUT.pdf [--columns N] [--line-interval X] [--font-size P] [--margins L,R,T,B] [--copies N] [--page PAGE] [--landscape]",
       "データファイルのデータを印刷と同じく PDF ファイルに印刷します", 1, 1},
      {"--legend-text DATA [--kind circle] [--classes K]",
       "地図のタイトルと凡例の文字 (「コピー (WMF/TEXT分離)」の「文字」) を表示します", 1, 1},
  };
  t.entries = {
      platform::HelpEntry(&CommandLine::help),
      platform::VersionEntry(&CommandLine::version),
      Entry{{{"render"}, "", "窓を開かずに地図を描きます", RenderMode, Bit(RenderMode)}, nullptr},
      Entry{{{"stats"}, "", "窓を開かずにデータの統計を表示します", StatsMode, Bit(StatsMode)}, nullptr},
      Entry{{{"join"}, "", "窓を開かずに表を地図に照合します", JoinMode, Bit(JoinMode)}, nullptr},
      Entry{{{"print"}, "", "窓を開かずに地図を PDF に印刷します", PrintMode, Bit(PrintMode)}, nullptr},
      Entry{{{"print-data"}, "", "窓を開かずにデータを PDF に印刷します", PrintDataMode, Bit(PrintDataMode)}, nullptr},
      Entry{{{"legend-text"}, "", "窓を開かずに地図のタイトルと凡例を文字で表示します", LegendTextMode,
             Bit(LegendTextMode)},
            nullptr},
      Entry{{{"o", "output"}, "OUTPUT",
             "書き出すファイル: --render は .png, .pdf, .svg, .html, .wmf か地図イメージファイル .trx、--join はデータファイル、--print と --print-data は .pdf", -1,
             Bit(RenderMode) | Bit(JoinMode) | Bit(PrintMode) | Bit(PrintDataMode)},
            [](CommandLine& c, const std::string& v) {
              // An empty name is refused here because RunCommandLine reads an empty output as -o
              // not given.
              if (v.empty()) return std::string("ファイル名がありません");
              c.render.output = v;
              c.join.output = v;
              c.print.output = v;
              return std::string();
            }},
      // One option for two meanings: the value is checked against the mode's range once the
      // mode is known.
      Entry{{{"scale"}, "S",
             "--render: S 倍の大きさで描きます (0.1..16、文字・太線・模様・点線の点も S 倍); --print: 印刷ドット (PDF は 600 dpi) の数/地図の 1 画素 "
             "(0 より大きく 1000 まで)、auto で自動調整 (既定)",
             -1, Bit(RenderMode) | Bit(PrintMode)},
            [](CommandLine& c, const std::string& v) {
              // Tries the text against both ranges and keeps a separate error for each. With 50
              // the print scale is set and only the render error is filled; with 0.05 likewise;
              // with 2 both scales are set; with "auto" the print scale becomes -1.0 and the
              // render error is filled.
              std::vector<double> s;
              const bool number = platform::ReadNumberList(v, 1, &s);
              // Both errors are emptied first, so when --scale is repeated the last value decides
              // and an earlier refusal does not linger.
              c.renderScaleError.clear();
              c.printScaleError.clear();
              // `number` must be tested before s[0], since the list may hold nothing when the text
              // was no number.
              if (number && s[0] >= 0.1 && s[0] <= 16) c.render.scale = s[0];
              else c.renderScaleError = "0.1 から 16 までの数です (" + v + " は使えません)";
              if (v == "auto") c.print.scale = -1.0;
              else if (number && s[0] > 0 && s[0] <= 1000) c.print.scale = s[0];
              else c.printScaleError = "0 より大きく 1000 までの数か auto です (" + v + " は使えません)";
              // Success is reported even when a range was missed; RunCommandLine refuses later,
              // with the error that belongs to the mode.
              return std::string();
            }},
      Entry{{{"margins"}, "L,R,T,B", "余白 (mm): 左,右,上,下 (既定 20,20,25,25)", -1, Bit(PrintMode) | Bit(PrintDataMode)},
            [](CommandLine& c, const std::string& v) { return ReadMargins(v, &c.print.margins); }},
      Entry{{{"copies"}, "N", "部数: 1 部 1 ページ (既定 1)", -1, Bit(PrintMode) | Bit(PrintDataMode)},
            [](CommandLine& c, const std::string& v) { return ReadCopies(v, &c.print.copies); }},
      Entry{{{"page"}, "PAGE", "用紙: A4 (既定), A3, B5 (JIS), LETTER", -1, Bit(PrintMode) | Bit(PrintDataMode)},
            [](CommandLine& c, const std::string& v) {
              // The comparison ignores ASCII case, so "a4" and "Letter" are accepted, while the
              // refusal quotes the value as it was typed.
              const std::string p = core::AsciiUpper(v);
              if (p == "A4") c.print.paper = PaperSize::A4;
              else if (p == "A3") c.print.paper = PaperSize::A3;
              else if (p == "B5") c.print.paper = PaperSize::B5;
              else if (p == "LETTER") c.print.paper = PaperSize::Letter;
              else return "A4, A3, B5, LETTER のどれかです (" + v + " は使えません)";
              return std::string();
            }},
      Entry{{{"landscape"}, "", "用紙を横向きに", -1, Bit(PrintMode) | Bit(PrintDataMode)},
            [](CommandLine& c, const std::string&) { return c.print.landscape = true, std::string(); }},
      Entry{{{"columns"}, "N", "列数 1..100 (既定 3)", -1, Bit(PrintDataMode)},
            [](CommandLine& c, const std::string& v) {
              long n = 0;
              if (!platform::ReadWholeNumber(v, 1, 100, &n)) return "1 から 100 までの数です (" + v + " は使えません)";
              c.print.columns = static_cast<std::int16_t>(n);
              return std::string();
            }},
      Entry{{{"line-interval"}, "X", "行間: 文字の高さの倍数 0.1..10 (既定 1.2)", -1, Bit(PrintDataMode)},
            [](CommandLine& c, const std::string& v) {
              std::vector<double> x;
              // A failed read ends the test before x[0] is touched, so the order of these
              // conditions matters.
              if (!platform::ReadNumberList(v, 1, &x) || x[0] < 0.1 || x[0] > 10)
                return "0.1 から 10 までの数です (" + v + " は使えません)";
              c.print.lineInterval = x[0];
              return std::string();
            }},
      Entry{{{"font-size"}, "P", "文字の大きさ (ポイント) 1..999 (既定 10)", -1, Bit(PrintDataMode)},
            [](CommandLine& c, const std::string& v) {
              long n = 0;
              if (!platform::ReadWholeNumber(v, 1, 999, &n)) return "1 から 999 までの数です (" + v + " は使えません)";
              c.print.fontSize = static_cast<int>(n);
              return std::string();
            }},
      Entry{{{"kind"}, "KIND", "データファイルの地図の種類: choropleth (塗り分け、既定), circle (円グラフ), blank (白地図)", -1, Bit(RenderMode) | Bit(PrintMode) | Bit(LegendTextMode)},
            [](CommandLine& c, const std::string& v) {
              // Only the render request holds the kind. --legend-text runs on that same request,
              // and RunCommandLine copies the kind into the print request.
              if (v == "choropleth") c.render.kind = map::DataMapKind::Choropleth;
              else if (v == "circle") c.render.kind = map::DataMapKind::Circle;
              else if (v == "blank") c.render.kind = map::DataMapKind::Blank;
              else return "choropleth, circle, blank のどれかです (" + v + " は使えません)";
              return std::string();
            }},
      Entry{{{"classes"}, "K", "塗り分け区分数 2..8 (既定: 設定のまま)", -1,
             Bit(RenderMode) | Bit(StatsMode) | Bit(PrintMode) | Bit(LegendTextMode)},
            [](CommandLine& c, const std::string& v) {
              // The count goes to the render request and from there to the stats request. After a
              // refusal the render value is unchanged, so the copy passes on the earlier one. The
              // print request gets it later, in RunCommandLine.
              std::string error = ReadClasses(v, &c.render.classes);
              c.stats.classes = c.render.classes;
              return error;
            }},
      Entry{{{"background"}, "PIC.WMF", "地図の下に描くメタファイル (「ＷＭＦ形式 読み込み」と同じ)", -1, Bit(RenderMode)},
            [](CommandLine& c, const std::string& v) {
              if (v.empty()) return std::string("ファイル名がありません");
              c.render.background = v;
              return std::string();
            }},
      Entry{{{"no-text"}, "", "タイトル、凡例の文字、地域名、文字の装飾を描きません (「画像のみ」)", -1, Bit(RenderMode)},
            [](CommandLine& c, const std::string&) { return c.render.noText = true, std::string(); }},
      Entry{{{"monochrome"}, "", "線と文字を黒で描きます (保存・コピー時の色変換で黒にしたとき)", -1, Bit(RenderMode)},
            [](CommandLine& c, const std::string&) { return c.render.monochrome = true, std::string(); }},
      Entry{{{"circle"}, "", "データ情報の代わりに円グラフの値", -1, Bit(StatsMode)},
            [](CommandLine& c, const std::string&) { return c.stats.circle = true, std::string(); }},
      Entry{{{"dpi"}, "N", "PNG に書く解像度 (dpi)", -1, Bit(RenderMode)},
            [](CommandLine& c, const std::string& v) {
              long n = 0;
              if (!platform::ReadWholeNumber(v, 1, 100000, &n)) return "1 から 100000 までの整数です (" + v + " は使えません)";
              c.render.dpi = static_cast<int>(n);
              return std::string();
            }},
      Entry{{{"smooth"}, "", "PNG の線をなめらかに (アンチエイリアス、線の太さと位置はそのまま; 文字はいつもなめらか)", -1, Bit(RenderMode)},
            [](CommandLine& c, const std::string&) { return c.render.smooth = true, std::string(); }},
      ChoiceOption({"method"}, "METHOD", "区分の提案: " + core::ProposalHelp(), map::ChooseMethod),
      Entry{{{"nice"}, "", "提案した区分値をきりのよい値に丸めます", -1,
             Bit(RenderMode) | Bit(StatsMode) | Bit(PrintMode) | Bit(LegendTextMode)},
            [](CommandLine& c, const std::string&) {
              // Set in both copies of the choices, as ChoiceOption does for the options with a
              // value.
              c.render.choices.nice = c.stats.choices.nice = true;
              return std::string();
            }},
      ChoiceOption({"limits"}, "A,B,...", "区分値を小さい順に (提案の代わりに、７つまで)", map::ChooseLimits),
      ChoiceOption({"colours"}, "COLOURS", "カラーで塗り分け: 配色 (" + core::RampNames() + ") か #rrggbb,...",
                   map::ChooseColours),
      ChoiceOption({"set"}, "KEY=VALUE", "設定ファイルの項目をこの実行だけ変えます (何度でも、ファイルは書きません)",
                   map::ChooseSetting),
      Entry{{{"map"}, "MAP", "照合する IDT 地図ファイル", -1, Bit(JoinMode)},
            [](CommandLine& c, const std::string& v) {
              if (v.empty()) return std::string("ファイル名がありません");
              c.join.map = v;
              return std::string();
            }},
      Entry{{{"name-column"}, "N", "区域名の列 (1 から数えて; 既定: 区域名のいちばん多い列)", -1, Bit(JoinMode)},
            [](CommandLine& c, const std::string& v) { return KeyColumn(c, v, data::KeyKind::Name); }},
      Entry{{{"code-column"}, "N", "コードの列: 都道府県コード (01..47, 01000) か市区町村コード (5 桁、検査数字つき 6 桁、先頭の 0 が落ちた 4 桁)、「01101_札幌市中央区」も", -1, Bit(JoinMode)},
            [](CommandLine& c, const std::string& v) { return KeyColumn(c, v, data::KeyKind::Code); }},
      Entry{{{"value-column"}, "M", "値の列 (1 から数えて)", -1, Bit(JoinMode)},
            [](CommandLine& c, const std::string& v) { return ReadColumn(v, &c.join.valueColumn); }},
      Entry{{{"header-rows"}, "H", "見出しの行数 (既定: 値の列に最初の数が出るまでの行)", -1, Bit(JoinMode)},
            [](CommandLine& c, const std::string& v) {
              long h = 0;
              // Zero is allowed here, unlike for the column options, for a table without heading
              // rows.
              if (!platform::ReadWholeNumber(v, 0, 1000000, &h)) return "0 以上の整数です (" + v + " は使えません)";
              c.join.headerRows = static_cast<int>(h);
              return std::string();
            }},
      // One option for three modes: the join's data title, the map title of --render and --stats
      // (which must have a Shift-JIS form; checked when one of those modes runs).
      Entry{{{"title"}, "TEXT", "地図のタイトル (--join: データのタイトル、既定: 値の列の見出し)", -1,
             Bit(RenderMode) | Bit(StatsMode) | Bit(JoinMode) | Bit(PrintMode) | Bit(LegendTextMode)},
            [](CommandLine& c, const std::string& v) {
              // The join takes any text as its title, so an unsuitable map title is not refused at
              // once. The reason is kept in titleError, and a repeated --title replaces it along
              // with the title.
              c.join.title = v;
              c.titleError = map::ChooseTitle(c.render.choices, v);
              map::ChooseTitle(c.stats.choices, v);
              return std::string();
            }},
      Entry{{{"prefecture-column"}, "P", "都道府県名の列: 同じ名前の区域をその都道府県の中で探します (既定: 市区町村の地図で都道府県名の並ぶ列)", -1, Bit(JoinMode)},
            [](CommandLine& c, const std::string& v) { return ReadColumn(v, &c.join.prefectureColumn); }},
      Entry{{{"aggregate"}, "sum", "区域ごとに表の行の値を合計します (地図より細かい表を照合するとき)", -1, Bit(JoinMode)},
            [](CommandLine& c, const std::string& v) {
              if (v != "sum") return "sum だけです (" + v + " は使えません)";
              c.join.aggregate = data::Aggregate::Sum;
              return std::string();
            }},
      Entry{{{"per-column"}, "D", "値を D 列目の値で割った割合にします (値 ÷ D 列目 × K)", -1, Bit(JoinMode)},
            [](CommandLine& c, const std::string& v) { return ReadColumn(v, &c.join.perColumn); }},
      Entry{{{"per"}, "K", "割合の単位 K (既定 1; 100, 1000, 100000 など; --per-column と)", -1, Bit(JoinMode)},
            [](CommandLine& c, const std::string& v) {
              std::vector<double> k;
              // Written as !(k[0] > 0) rather than k[0] <= 0, the test would also turn away a NaN,
              // for which every ordering comparison is false.
              if (!platform::ReadNumberList(v, 1, &k) || !(k[0] > 0) || k[0] > 1e12)
                return "0 より大きい数です (" + v + " は使えません)";
              c.join.perUnit = k[0];
              // Recorded apart from the value, because an explicit --per 1 could not be told from
              // the default unit, and --per without --per-column must be refused.
              c.perGiven = true;
              return std::string();
            }},
      Entry{{{"strict"}, "", "照合できない行、区域の決まらない行、表にない区域か丸めた値があれば書き出さずに終わります (合計の行と表のあとの注は除く)", -1, Bit(JoinMode)},
            [](CommandLine& c, const std::string&) { return c.join.strict = true, std::string(); }},
  };
  return t;
}

}  // namespace

// The table is built at the first call and lives until the program ends, so callers may keep the
// reference. Later calls return the same object.
const OptionTable<CommandLine>& ProgramOptions() {
  static const OptionTable<CommandLine> table = MakeTable();
  return table;
}

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   const PrintRunners& print) {
  const OptionTable<CommandLine>& table = ProgramOptions();
  CommandLine request;
  platform::ParsedArguments parsed;
  // Drops the program name. For an empty args both iterators are end(), because begin() + 1 would
  // point past the end.
  const std::vector<std::string> rest(args.empty() ? args.end() : args.begin() + 1, args.end());
  // The setters fill `request` during this call. Messages quote what the user typed, so they pass
  // through PrintableText before they reach the error stream.
  if (std::string error = platform::ApplyArguments(table, rest, &request, &parsed); !error.empty()) {
    err << platform::RefusalText(table.Syntax(), core::PrintableText(error));
    return 2;
  }
  // Help and version come before the checks that depend on the mode, so a --render without -o
  // still gets its help text with status 0.
  if (platform::AnswerHelpOrVersion(table.Syntax(), request.help, request.version, TIRUMA2_VERSION, out)) return 0;
  const std::string program = args.empty() ? std::string("tiruma2") : args.front();
  // For modes other than --render this picks the print error, which is harmless because the next
  // test looks at it only for --render and --print.
  const std::string& scaleError = parsed.mode == RenderMode ? request.renderScaleError : request.printScaleError;
  if ((parsed.mode == RenderMode || parsed.mode == PrintMode) && !scaleError.empty()) {
    err << platform::RefusalText(table.Syntax(), core::PrintableText("--scale: " + scaleError));
    return 2;
  }
  // The join is left out because its title goes into a data file and need not meet the rules of a
  // map title.
  const bool drawsAMap = parsed.mode == RenderMode || parsed.mode == StatsMode || parsed.mode == PrintMode ||
                         parsed.mode == LegendTextMode;
  if (drawsAMap && !request.titleError.empty()) {
    err << platform::RefusalText(table.Syntax(), core::PrintableText("--title: " + request.titleError));
    return 2;
  }
  switch (parsed.mode) {
    case RenderMode:
      if (request.render.output.empty()) {
        err << platform::RefusalText(table.Syntax(), "--render には -o OUTPUT が要ります");
        return 2;
      }
      request.render.program = program;
      request.render.input = parsed.files.front();
      return map::RunRenderCommand(request.render, err);
    case LegendTextMode:
      // Works on the render request, which already holds kind, classes and choices, and needs no
      // output name because the text goes to `out`.
      request.render.program = program;
      request.render.input = parsed.files.front();
      return map::RunLegendTextCommand(request.render, out, err);
    case PrintMode:
    case PrintDataMode:
      if (request.print.output.empty()) {
        err << platform::RefusalText(table.Syntax(), parsed.mode == PrintMode ? "--print には -o OUTPUT.pdf が要ります"
                                                                               : "--print-data には -o OUTPUT.pdf が要ります");
        return 2;
      }
      request.print.program = program;
      request.print.input = parsed.files.front();
      // The options for kind, classes and choices write to the render request, so they have to be
      // copied before printing; without this --print would ignore --kind, --classes, --limits and
      // --title. The mask of --print-data admits none of them, so there the copies carry only
      // defaults.
      request.print.kind = request.render.kind;
      request.print.classes = request.render.classes;
      request.print.choices = request.render.choices;
      return parsed.mode == PrintMode ? print.map(request.print, err) : print.dataList(request.print, err);
    case StatsMode:
      request.stats.program = program;
      request.stats.data = parsed.files.front();
      return map::RunStatsCommand(request.stats, out, err);
    case JoinMode:
      // A value column of 0 means not given, as ReadColumn accepts nothing below 1.
      if (request.join.map.empty() || request.join.output.empty() || request.join.valueColumn == 0) {
        err << platform::RefusalText(table.Syntax(), "--join には --map MAP と -o OUTPUT と --value-column M が要ります");
        return 2;
      }
      // A unit has nothing to scale without a column to divide by. The order of the two options
      // does not matter, since this runs after all of them were read.
      if (request.perGiven && request.join.perColumn == 0) {
        err << platform::RefusalText(table.Syntax(), "--per には --per-column D が要ります");
        return 2;
      }
      request.join.program = program;
      request.join.table = parsed.files.front();
      return data::RunJoinCommand(request.join, err);
    default:
      // Reached for the window mode: nothing was run, and -1 cannot be mistaken for the exit
      // statuses 0 to 2.
      return -1;
  }
}

}  // namespace frame

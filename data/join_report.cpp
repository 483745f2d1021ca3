// What the join tells the user: each row's outcome, the counts, the choices it made, and why
// it cannot be applied.
#include <cmath>

#include "data/table_join.h"
#include "data/table_value.h"
#include "platform/text_codec.h"

namespace data {
namespace {

// Names, headers and cells come in as Shift-JIS while the messages are built as UTF-8, so text
// from the data must pass through here before it is appended; mixed encodings would garble the
// line.
std::string Utf8(const std::string& sjis) { return platform::SjisToUtf8(sjis); }

// There is no default label, so a compiler can point out a rule added to the enum without a text
// here.
const char* RuleText(MatchRule rule) {
  switch (rule) {
    case MatchRule::Name: return "名前が一致";
    case MatchRule::Suffix: return "都道府県市区町村を除いて一致";
    case MatchRule::Shortened: return "地図の名前は表の名前を 18 バイトで切ったもの";
    case MatchRule::InPrefecture: return "都道府県の中で名前が一致";
    case MatchRule::Code: return "都道府県コード";
    case MatchRule::MunicipalCode: return "市区町村コード";
  }
  // Reached only by a value outside the enumerators listed above.
  return "";
}

// A space goes before every name, so the text in front of the list should not end in one. The area
// numbers index names directly and must lie within it.
std::string Areas(const std::vector<int>& areas, const std::vector<std::string>& names) {
  std::string text;
  for (int a : areas) text += " " + Utf8(names[a]);
  return text;
}

}  // namespace

std::string PerUnitText(long double unit) {
  // 100000 leaves no remainder and becomes 100000 / 10000 = 10, so "10万"; 15000 leaves 5000 over
  // and is written out in full.
  if (unit >= 10000 && std::fmod(unit, 10000) == 0) {
    bool rounded = false;
    return FormatValue(unit / 10000, 0, &rounded) + "万";
  }
  bool rounded = false;
  // A whole unit asks for no decimals, a fractional one such as 0.5 for up to six.
  return FormatValue(unit, unit == std::floor(unit) ? 0 : 6, &rounded);
}

std::string RowOutcomeText(const JoinRow& row, const std::vector<std::string>& names) {
  const bool code = row.keyKind == KeyKind::Code;
  switch (row.outcome) {
    case RowOutcome::Matched: {
      std::string text = RuleText(row.rule);
      // rowsInArea stays at 1 unless the join sums, so this part appears only for summed areas.
      if (row.rowsInArea > 1) text += " (" + Utf8(names[row.area]) + " の " + std::to_string(row.rowsInArea) + " 行を合計)";
      if (row.marker) text += " (欠測の記号: 値なし)";
      if (row.rounded) text += " (11 バイトに収まるよう丸めました)";
      return text;
    }
    case RowOutcome::Total:
      return "合計の行です (区域には入れません)";
    case RowOutcome::Note:
      return "表のあとの注です (区域には入れません)";
    case RowOutcome::Unmatched:
      // Emptiness is judged on the normalised key, so a cell whose characters all fall away in
      // NameKey is reported as empty, not as an unknown name.
      if (NameKey(row.key).empty()) return code ? "コードの列が空です" : "名前の列が空です";
      return code ? "地図にないコードです" : "地図にない名前です";
    case RowOutcome::Ambiguous:
      return "区域が一つに決まりません:" + Areas(row.candidates, names);
    case RowOutcome::Contradicted:
      return "コードは " + Utf8(names[row.area]) + " ですが、名前は" + Areas(row.candidates, names) + " です";
    case RowOutcome::Duplicate:
      // earlierRow is a row number of the table counted from 1, header and blank rows included, so
      // the user can find it in the source.
      return Utf8(names[row.area]) + " は " + std::to_string(row.earlierRow) + " 行目で照合済みです";
    case RowOutcome::NotANumber:
      return "値が数ではありません: " + Utf8(row.cell);
    case RowOutcome::NoValueCell:
      return "値の列がありません";
  }
  return std::string();
}

// The counts mix areas and rows and do not add up to the number of rows: markers are part of the
// rows that landed. otherProblems puts contradicted, duplicate, non-numeric and missing value
// cells under one heading.
std::string JoinSummaryText(const JoinResult& r, int areaCount) {
  std::string text = "値の入る区域 " + std::to_string(r.areasWithValue) + " / " + std::to_string(areaCount) +
                     "、欠測の記号 " + std::to_string(r.markers) + "、照合できない行 " + std::to_string(r.unmatched) +
                     "、区域が決まらない行 " + std::to_string(r.ambiguous) + "、値を入れられない行 " +
                     std::to_string(r.otherProblems) + "、表にない区域 " + std::to_string(r.areasWithoutRow);
  // Either count being above zero brings in both, so a table with one total row and no note also
  // shows a note count of 0.
  if (r.totals + r.notes > 0)
    text += "、合計の行 " + std::to_string(r.totals) + "、表のあとの注 " + std::to_string(r.notes);
  if (r.rounded > 0) text += "、丸めた値 " + std::to_string(r.rounded);
  if (r.noDivisor > 0) text += "、割る数のない区域 " + std::to_string(r.noDivisor);
  return text;
}

// The column numbers are read from the options and the counts from the result, so both must belong
// to the same join.
std::vector<std::string> JoinChoiceLines(const JoinResult& r, const JoinOptions& o, bool titleGiven) {
  std::vector<std::string> lines;
  const bool code = o.keyKind == KeyKind::Code;
  std::string key = "照合の列: " + std::to_string(o.keyColumn) + " 列目";
  if (!r.keyHeader.empty()) key += "「" + Utf8(r.keyHeader) + "」";
  key += code ? "のコードで" : "の区域名で";
  // A column the user set is marked 指定 whatever it matched; the match count matters only for a
  // guessed one.
  key += !o.keyGuessed       ? " (指定)"
         : r.matched == 0    ? " (区域に当たる列がありません)"
                             : " (区域にいちばん多く当たる列を選びました)";
  std::string rules;
  // The index is the MatchRule value itself, as JoinTable counts it, so the enumerators must run
  // from 0 and stay within the array.
  for (int k = 0; k < static_cast<int>(r.byRule.size()); ++k) {
    if (r.byRule[k] == 0) continue;
    rules += std::string(rules.empty() ? "" : "、") + RuleText(static_cast<MatchRule>(k)) + " " + std::to_string(r.byRule[k]);
  }
  if (!rules.empty()) key += ": " + rules;
  lines.push_back(key);
  lines.push_back("見出しの行: " + std::to_string(r.headerRows) + " 行" +
                  (r.headerGuessed ? " (最初の区域の行か数の行の前まで)" : " (指定)"));
  // titleRow 0 means that no filled header cell stood above the value column. Otherwise r.title is
  // shown, which for a rate already carries the unit text.
  if (titleGiven) lines.push_back("タイトル: 指定のもの");
  else if (r.titleRow == 0) lines.push_back("タイトル: なし (値の列に見出しがありません)");
  else
    lines.push_back("タイトル: " + std::to_string(o.valueColumn) + " 列目 " + std::to_string(r.titleRow) +
                    " 行目の見出しから「" + Utf8(r.title) + "」");
  // The prefecture only narrows a search by name; with codes as keys it has no effect on the match
  // and is not listed.
  if (o.prefectureColumn != 0 && !code)
    lines.push_back("都道府県の列: " + std::to_string(o.prefectureColumn) + " 列目" +
                    (o.prefectureGuessed ? " (都道府県名の並ぶ列を選びました)" : " (指定)") +
                    "、同じ名前の区域はその都道府県の中で探します");
  if (o.aggregate == Aggregate::Sum)
    lines.push_back("合計: " + std::to_string(r.severalRows) + " 区域で 2 行以上を合計 (1 区域に最も多くて " +
                    std::to_string(r.mostRows) + " 行)");
  if (o.perColumn != 0)
    lines.push_back("割合: " + std::to_string(o.valueColumn) + " 列目 ÷ " + std::to_string(o.perColumn) + " 列目 × " +
                    PerUnitText(o.perUnit) + "、割る数がないか 0 の区域 " + std::to_string(r.noDivisor) + " (値なし)");
  return lines;
}

// The order matters: a refused result has no rows or counts worth reading, so its own message goes
// out first.
std::string JoinRefusal(const JoinResult& r, const JoinOptions& o) {
  if (!r.ok) return r.message;
  if (r.matched == 0) {
    // Rows that found their area but hold no number point at the value column.
    for (const JoinRow& row : r.rows) {
      if (row.outcome == RowOutcome::NotANumber || row.outcome == RowOutcome::NoValueCell)
        return "値の列 (" + std::to_string(o.valueColumn) + " 列目) に数がありません (値の列を確かめてください)";
    }
    return o.keyKind == KeyKind::Code
               ? "表のどのコードも地図の区域に当たりません (コードの列を確かめるか、区域名の列で照合してください)"
               : "表のどの行も地図の区域に入りません (区域名かコードの列を指定してください)";
  }
  // A single area with two rows is let through, the later row being reported by itself. Two such
  // areas, or one area with three rows, stand for a finer table: severalRows 1 with mostRows 2
  // passes, severalRows 1 with mostRows 3 is refused.
  if (o.aggregate == Aggregate::None && (r.severalRows >= 2 || r.mostRows >= 3))
    return "表には区域ごとに行がいくつもあります (2 行以上の区域 " + std::to_string(r.severalRows) +
           "、最も多い区域 " + std::to_string(r.mostRows) +
           " 行)。地図より細かい表です: 区域ごとに合計するなら「合計する」(--aggregate sum) を選んでください";
  return std::string();
}

}  // namespace data

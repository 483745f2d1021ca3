// Table names found among the areas: width, blanks, administrative suffixes, prefecture codes.
#include <gtest/gtest.h>

#include "data/area_matcher.h"
#include "core/text_utils.h"
#include "data/width_fold.h"
#include "platform/text_codec.h"

using data::AreaMatcher;
using data::MatchOutcome;
using data::MatchRule;
using platform::Utf8ToSjis;

namespace {

// Slot 0 is an empty name, so the first area has number 1 and the area numbers in the tests are
// plain indexes.
std::vector<std::string> Names(const std::vector<const char*>& utf8) {
  std::vector<std::string> names{""};
  for (const char* n : utf8) names.push_back(Utf8ToSjis(n));
  return names;
}

// In code order: the entry at index i has code i + 1. The code tests depend on this order, so an
// entry must not be moved.
const char* const kPrefectures[47] = {
    "北海道", "青森県", "岩手県", "宮城県", "秋田県", "山形県", "福島県", "茨城県", "栃木県", "群馬県",
    "埼玉県", "千葉県", "東京都", "神奈川県", "新潟県", "富山県", "石川県", "福井県", "山梨県", "長野県",
    "岐阜県", "静岡県", "愛知県", "三重県", "滋賀県", "京都府", "大阪府", "兵庫県", "奈良県", "和歌山県",
    "鳥取県", "島根県", "岡山県", "広島県", "山口県", "徳島県", "香川県", "愛媛県", "高知県", "福岡県",
    "佐賀県", "長崎県", "熊本県", "大分県", "宮崎県", "鹿児島県", "沖縄県"};

}  // namespace

TEST(WidthFold, FoldsLettersDigitsSignsAndKatakana) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"ＡＢＣ１２３", "ABC123"}, {"ａｂｃ", "abc"},      {"１，２３４．５", "1,234.5"},
      {"－３", "-3"},             {"ｶﾞｯｺｳ", "ガッコウ"}, {"ﾊﾟﾋﾟﾌﾟ", "パピプ"},
      {"ｳﾞｧ", "ヴァ"},            {"ｱﾞ", "ア゛"},        {"北　海", "北 海"},
      {"表示", "表示"},  // 表 ends in 5Ch: the second byte is no backslash to fold
  };
  // A half-width kana and its voicing mark are two characters that must become one, as in ｶﾞ to ガ.
  // ア has no voiced form, so after it the mark stays as a character of its own.
  for (const Case& c : cases) EXPECT_EQ(platform::SjisToUtf8(data::FoldWidth(Utf8ToSjis(c.in))), c.out) << c.in;
}

TEST(AreaMatcher, NamesMeetAcrossWidthBlanksAndSuffixes) {
  const std::vector<std::string> names =
      Names({"北海道", "東京都", "大阪府", "ガッコウ町", "Ａ市", "府中市", "府中町", "札幌"});
  // The count is 8 although the vector holds 9 entries, as slot 0 is not an area.
  AreaMatcher m(names, 8);
  struct Case {
    const char* cell;
    int area;
    MatchRule rule;
  } cases[] = {
      {"北海道", 1, MatchRule::Name},       {"北　海　道", 1, MatchRule::Name},
      {" 北 海 道 ", 1, MatchRule::Name},   {"東京", 2, MatchRule::Suffix},
      {"東 京", 2, MatchRule::Suffix},      {"大阪", 3, MatchRule::Suffix},
      {"ｶﾞｯｺｳ町", 4, MatchRule::Name},     {"ガッコウ", 4, MatchRule::Suffix},
      {"A市", 5, MatchRule::Name},          {"府中市", 6, MatchRule::Name},
      {"府中町", 7, MatchRule::Name},       {"札幌市", 8, MatchRule::Suffix},
  };
  // Width and blanks are evened out first, and a hit after that is still MatchRule::Name. The
  // suffix rule works from both sides: the cell 東京 lacks the suffix of 東京都, and the cell 札幌市 has
  // one that the area 札幌 lacks.
  for (const Case& c : cases) {
    data::AreaMatch r = m.ByName(Utf8ToSjis(c.cell));
    EXPECT_EQ(r.outcome, MatchOutcome::Matched) << c.cell;
    EXPECT_EQ(r.area, c.area) << c.cell;
    EXPECT_EQ(r.rule, c.rule) << c.cell;
  }
  // Different suffixes are different areas; a bare suffix is no name; neither is nothing.
  for (const char* cell : {"大阪市", "東京府", "都", "全国", "", "　"}) {
    EXPECT_EQ(m.ByName(Utf8ToSjis(cell)).outcome, MatchOutcome::Unmatched) << cell;
  }
}

TEST(AreaMatcher, ANameOfTwoAreasIsAmbiguousAndNamesThem) {
  AreaMatcher m(Names({"府中市", "府中町", "伊達市", "伊達市"}), 4);
  data::AreaMatch stem = m.ByName(Utf8ToSjis("府中"));
  EXPECT_EQ(stem.outcome, MatchOutcome::Ambiguous);
  // Candidates are area numbers in map order, and both are listed since neither suffix fits the
  // bare stem better.
  EXPECT_EQ(stem.candidates, (std::vector<int>{1, 2}));
  // Here even the full name is borne twice, so an exact match is no guarantee of a single area.
  data::AreaMatch twice = m.ByName(Utf8ToSjis("伊達市"));
  EXPECT_EQ(twice.outcome, MatchOutcome::Ambiguous);
  EXPECT_EQ(twice.candidates, (std::vector<int>{3, 4}));
}

TEST(AreaMatcher, PrefectureCodesOnTheMapOfThePrefecturesInCodeOrder) {
  std::vector<const char*> prefs(kPrefectures, kPrefectures + 47);
  AreaMatcher m(Names(prefs), 47);
  // No codes were handed over. The matcher accepts them because the 47 names stand in the standard
  // order, which makes the area number the code.
  ASSERT_TRUE(m.TakesCodes());
  struct Case {
    const char* cell;
    int area;
  } cases[] = {{"1", 1}, {"01", 1}, {"01000", 1}, {"１３", 13}, {" 13000 ", 13}, {"47", 47}, {"47000", 47},
               {"0", 0}, {"48", 0}, {"48000", 0}, {"13001", 0}, {"013", 0}, {"北海道", 0}, {"", 0}, {"1.0", 0}};
  // Five digits count here if they end in 000: 13000 is area 13, while 13001 would be a
  // municipality and finds nothing. 0 and 48 lie outside 1 to 47.
  for (const Case& c : cases) {
    data::AreaMatch r = m.ByCode(Utf8ToSjis(c.cell));
    EXPECT_EQ(r.area, c.area) << c.cell;
    EXPECT_EQ(r.outcome, c.area ? MatchOutcome::Matched : MatchOutcome::Unmatched) << c.cell;
    // The rule says something just for a match, so unmatched rows do not check it.
    if (c.area) {
      EXPECT_EQ(r.rule, MatchRule::Code);
    }
  }
  // The same names in another order, or another map, give no codes.
  std::swap(prefs[0], prefs[1]);
  // One swapped pair is enough to refuse codes, since by order "1" would now point to 青森県.
  EXPECT_FALSE(AreaMatcher(Names(prefs), 47).TakesCodes());
  EXPECT_FALSE(AreaMatcher(Names({"北海道"}), 1).TakesCodes());
  EXPECT_EQ(AreaMatcher(Names({"北海道"}), 1).ByCode("1").outcome, MatchOutcome::Unmatched);
}

TEST(AreaMatcher, ANameCutTo18BytesMeetsTheFullName) {
  // An importer cut these to 18 bytes on whole characters; the second cut is borne by two areas.
  const std::string full = Utf8ToSjis("南アルプス市芦安地区特別区域");
  const std::string twinA = Utf8ToSjis("長い名前の区域のそのいち東");
  // Two bytes a character means 18 bytes keep nine characters, so area 1 becomes 南アルプス市芦安地. Areas
  // 2 and 3 get the same cut name on purpose.
  const std::vector<std::string> names{"", core::CutBytes(full, 18), core::CutBytes(twinA, 18),
                                       core::CutBytes(twinA, 18)};
  AreaMatcher m(names, 3);
  data::AreaMatch r = m.ByName(full);
  EXPECT_EQ(r.outcome, MatchOutcome::Matched);
  EXPECT_EQ(r.area, 1);
  EXPECT_EQ(r.rule, MatchRule::Shortened);
  EXPECT_EQ(m.ByName(twinA).outcome, MatchOutcome::Ambiguous);  // the cut name is not unique on the map
  // A name no longer than 18 bytes is never matched by a cut.
  EXPECT_EQ(m.ByName(Utf8ToSjis("南アルプス市")).outcome, MatchOutcome::Unmatched);
}

TEST(AreaMatcher, MunicipalCodesNamesInTheirPrefectureAndContradictions) {
  const std::vector<std::string> names = Names({"札幌市中央区", "伊達市", "伊達市", "府中市", "府中市", "千代田区"});
  // Runs parallel to the names, with the same empty slot 0. The two 伊達市 are told apart by 01233 in
  // prefecture 1 and 07213 in prefecture 7.
  const std::vector<std::string> codes = {"", "01101", "01233", "07213", "13206", "34207", "13101"};
  AreaMatcher m(names, 6, codes);
  ASSERT_TRUE(m.TakesCodes());
  ASSERT_TRUE(m.KnowsPrefectures());
  struct Case {
    const char* cell;
    int area;
    MatchRule rule;
  } byCode[] = {
      {"01101", 1, MatchRule::MunicipalCode},  {"011011", 1, MatchRule::MunicipalCode},
      {"1101", 1, MatchRule::MunicipalCode},   {"072133", 3, MatchRule::MunicipalCode},
      {"7213", 3, MatchRule::MunicipalCode},   {"01101_札幌市中央区", 1, MatchRule::MunicipalCode},
      {"011012", 0, MatchRule::Name},          {"01102", 0, MatchRule::Name},
      {"01", 0, MatchRule::Name},
  };
  // "7213" gets its zero back, and "072133" carries the right check digit 3. "011012" has a wrong
  // one, "01102" is no area of this map, and "01" is a whole prefecture, so all three stay
  // unmatched.
  for (const Case& c : byCode) {
    data::AreaMatch r = m.ByCode(Utf8ToSjis(c.cell));
    EXPECT_EQ(r.area, c.area) << c.cell;
    EXPECT_EQ(r.outcome, c.area ? MatchOutcome::Matched : MatchOutcome::Unmatched) << c.cell;
    if (c.area) {
      EXPECT_EQ(r.rule, c.rule) << c.cell;
    }
  }
  // The prefecture of a row (its column, or the start of the name) picks one of two areas.
  EXPECT_EQ(m.ByName(Utf8ToSjis("伊達市"), 1).area, 2);
  EXPECT_EQ(m.ByName(Utf8ToSjis("伊達市"), 7).area, 3);
  EXPECT_EQ(m.ByName(Utf8ToSjis("伊達市"), 7).rule, MatchRule::InPrefecture);
  EXPECT_EQ(m.ByName(Utf8ToSjis("北海道伊達市")).area, 2);
  // 広島県 is prefecture 34, which leaves 34207, area 5, and rules out 13206.
  EXPECT_EQ(m.ByName(Utf8ToSjis("広島県府中市")).area, 5);
  EXPECT_EQ(m.ByName(Utf8ToSjis("北海道府中市")).outcome, MatchOutcome::Ambiguous);  // listed, never guessed
  data::AreaMatch both = m.ByName(Utf8ToSjis("伊達市"));
  EXPECT_EQ(both.outcome, MatchOutcome::Ambiguous);
  EXPECT_EQ(both.candidates, (std::vector<int>{2, 3}));
  // No 伊達市 lies in prefecture 13. A prefecture that fits no candidate does not settle the choice,
  // so the name stays ambiguous.
  EXPECT_EQ(m.ByName(Utf8ToSjis("伊達市"), 13).outcome, MatchOutcome::Ambiguous);
  // A code and a name that name different areas.
  data::AreaMatch wrong = m.ByCode(Utf8ToSjis("01101_千代田区"));
  EXPECT_EQ(wrong.outcome, MatchOutcome::Contradicted);
  // The area found by the code stays in area, and the one the name points to goes into candidates,
  // so a caller can show both.
  EXPECT_EQ(wrong.area, 1);
  EXPECT_EQ(wrong.candidates, (std::vector<int>{6}));
}

TEST(AreaMatcher, CodeAndNameCellsOnThePrefectureMap) {
  std::vector<const char*> prefs(kPrefectures, kPrefectures + 47);
  AreaMatcher m(Names(prefs), 47);
  // The last two cells carry names that match no area. Such a name cannot contradict the code, so
  // 01 decides, even when the lookup is by name.
  for (const char* cell : {"01000_北海道", "01 北海道", "01　北海道", "北海道(01)", "01_北海", "01_Hokkaido"}) {
    data::AreaMatch byName = m.ByName(Utf8ToSjis(cell));
    EXPECT_EQ(byName.area, 1) << cell;
    EXPECT_EQ(byName.outcome, MatchOutcome::Matched) << cell;
    EXPECT_EQ(m.ByCode(Utf8ToSjis(cell)).area, 1) << cell;
  }
  // Here the name is known and points to area 13 while the code says 1, so the cell is refused and
  // not settled for either side.
  EXPECT_EQ(m.ByName(Utf8ToSjis("01_東京都")).outcome, MatchOutcome::Contradicted);
  EXPECT_EQ(m.ByCode(Utf8ToSjis("13000 東京都")).area, 13);
  // The codes the map gives beat the order of its areas.
  std::vector<std::string> codes{""};
  // Padded to two digits, "01" to "47", with the blank entry again keeping slot 0 free.
  for (int i = 1; i <= 47; ++i) codes.push_back((i < 10 ? "0" : "") + std::to_string(i));
  AreaMatcher coded(Names(prefs), 47, codes);
  EXPECT_EQ(coded.ByCode("13000").area, 13);
  EXPECT_EQ(coded.ByCode("13").rule, MatchRule::Code);
  // These areas have two-digit codes and are prefectures themselves. The map with five-digit
  // municipal codes above answers true.
  EXPECT_FALSE(coded.KnowsPrefectures());
}

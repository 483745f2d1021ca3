/*
 * Recognises area codes and prefecture names in table cells. CodeOfKey brings a run of digits to a
 * code of two or five digits or refuses it, and SplitCodeAndName applies it to the digit part of a
 * mixed cell. The name lookups compare bytes with one Shift-JIS table, built on first use and
 * indexed by prefecture code, so slot 0 stays empty.
 */
#include "data/area_code.h"

#include <algorithm>
#include <array>

#include "platform/text_codec.h"

namespace data {
namespace {

bool IsDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int TwoDigits(std::string_view s) { return (s[0] - '0') * 10 + (s[1] - '0'); }

const std::array<std::string, 48>& Prefectures() {
  static const std::array<std::string, 48> names = [] {
    constexpr const char* utf8[47] = {
        "北海道", "青森県", "岩手県", "宮城県", "秋田県", "山形県", "福島県", "茨城県", "栃木県", "群馬県",
        "埼玉県", "千葉県", "東京都", "神奈川県", "新潟県", "富山県", "石川県", "福井県", "山梨県", "長野県",
        "岐阜県", "静岡県", "愛知県", "三重県", "滋賀県", "京都府", "大阪府", "兵庫県", "奈良県", "和歌山県",
        "鳥取県", "島根県", "岡山県", "広島県", "山口県", "徳島県", "香川県", "愛媛県", "高知県", "福岡県",
        "佐賀県", "長崎県", "熊本県", "大分県", "宮崎県", "鹿児島県", "沖縄県"};
    std::array<std::string, 48> out;
    for (int i = 0; i < 47; ++i) out[i + 1] = platform::Utf8ToSjis(utf8[i]);
    return out;
  }();
  return names;
}

// The name without its last character (都, 道, 府 or 県): 東京, 北海 is never written, but
// 北海道 keeps its 道 as a whole name.
std::string_view ShortPrefecture(int p) {
  const std::string& name = Prefectures()[p];
  // The suffix is one double-byte character, hence two bytes. The view stays valid because the
  // table is static.
  return p == 1 ? std::string_view(name) : std::string_view(name).substr(0, name.size() - 2);
}

}  // namespace

char CodeCheckDigit(std::string_view d) {
  int sum = 0;
  // For 01101 the sum is 0 + 5 + 4 + 0 + 2 = 11, the remainder 0, and 11 mod 10 gives "1". A
  // remainder of 1 gives 10 and so "0".
  for (int i = 0; i < 5; ++i) sum += (6 - i) * (d[i] - '0');
  return static_cast<char>('0' + (11 - sum % 11) % 10);
}

std::string CodeOfKey(std::string_view key, CodeForm form) {
  if (!IsDigits(key)) return std::string();
  const bool loose = form == CodeForm::Loose;
  switch (key.size()) {
    case 1:
      return loose && key[0] != '0' ? "0" + std::string(key) : std::string();
    case 2:
      return TwoDigits(key) >= 1 && TwoDigits(key) <= 47 ? std::string(key) : std::string();
    case 4:
      // "1101" becomes "01101"; a key that still starts with 0 has lost no zero and is refused.
      return loose && key[0] != '0' ? "0" + std::string(key) : std::string();
    case 5:
      return std::string(key);
    case 6:
      // The check reads the first five digits only, so the whole key can be passed: "011011" gives
      // "01101".
      return key[5] == CodeCheckDigit(key) ? std::string(key.substr(0, 5)) : std::string();
    default:
      return std::string();
  }
}

CodeAndName SplitCodeAndName(std::string_view key) {
  std::size_t digits = 0;
  while (digits < key.size() && key[digits] >= '0' && key[digits] <= '9') ++digits;
  if (digits > 0 && digits < key.size()) {
    std::string_view name = key.substr(digits);
    if (name.front() == '_' || name.front() == '-' || name.front() == ':') name.remove_prefix(1);
    // The name is a word: "13,784.14" and "12.5" are numbers, not code 13 or 12 with a name.
    const unsigned char first = name.empty() ? 0 : static_cast<unsigned char>(name.front());
    const bool word = first >= 0x80 || (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z');
    std::string code = CodeOfKey(key.substr(0, digits), CodeForm::Strict);
    if (!code.empty() && word) return {code, std::string(name)};
    // A key that starts with digits ends here and is not tried as the bracket form.
    return {};
  }
  // 北海道(01): width folding has made the brackets ASCII.
  if (key.size() >= 4 && key.back() == ')') {
    const std::size_t open = key.rfind('(');
    // With open > 0 a bare "(01)" is refused, which keeps the name from being empty.
    if (open != std::string_view::npos && open > 0) {
      std::string code = CodeOfKey(key.substr(open + 1, key.size() - open - 2), CodeForm::Strict);
      if (!code.empty()) return {code, std::string(key.substr(0, open))};
    }
  }
  return {};
}

int PrefectureOfAreaCode(std::string_view code) {
  if (code.size() < 2 || !IsDigits(code.substr(0, 2))) return 0;
  const int p = TwoDigits(code);
  return p >= 1 && p <= 47 ? p : 0;
}

// The index is not checked: the caller keeps it within 0..47.
const std::string& PrefectureName(int prefecture) { return Prefectures()[prefecture]; }

int PrefectureOfName(std::string_view key) {
  for (int p = 1; p <= 47; ++p) {
    if (key == Prefectures()[p] || key == ShortPrefecture(p)) return p;
  }
  return 0;
}

int LeadingPrefecture(std::string_view key, std::string_view* rest) {
  for (int p = 1; p <= 47; ++p) {
    const std::string& name = Prefectures()[p];
    // The key must be longer than the name, so *rest is never empty; on a result of 0 it is left
    // untouched.
    if (key.size() > name.size() && key.compare(0, name.size(), name) == 0) {
      *rest = key.substr(name.size());
      return p;
    }
  }
  return 0;
}

}  // namespace data

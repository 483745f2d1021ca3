#include "data/table_value.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "core/limits.h"
#include "core/text_utils.h"
#include "data/width_fold.h"
#include "platform/text_codec.h"

namespace data {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Marker texts after width folding and blank removal.
const std::array<std::string, 9>& Markers() {
  // These are compared with folded text, so an entry must be written in its folded form to be
  // found.
  static const std::array<std::string, 9> m = {
      "-", "x", "X", "***", "...", platform::Utf8ToSjis("…"), platform::Utf8ToSjis("―"),
      platform::Utf8ToSjis("‐"), platform::Utf8ToSjis("…") + platform::Utf8ToSjis("…")};
  return m;
}

// Commas between groups of three digits in the whole-number part: "1,234,567.5".
bool DropThousandsSeparators(std::string* s) {
  const std::size_t start = !s->empty() && (s->front() == '-' || s->front() == '+') ? 1 : 0;
  // The whole part ends at the point or the exponent; a comma after that is left in place for
  // ParseReal to judge.
  std::size_t end = s->find_first_of(".eE", start);
  if (end == std::string::npos) end = s->size();
  const std::string whole = s->substr(start, end - start);
  if (whole.find(',') == std::string::npos) return true;
  std::size_t group = 0;  // digits since the last comma
  bool first = true;
  for (char c : whole) {
    if (c == ',') {
      // The first group may have one to three digits, each later one exactly three: "1234,567"
      // fails at its comma with 4, "12,34,567" at the second with 2.
      if (group == 0 || group > 3 || (!first && group != 3)) return false;
      first = false;
      group = 0;
    } else if (IsDigit(c)) {
      ++group;
    } else {
      return false;
    }
  }
  // The last group has no comma after it and is tested here: "1,23" fails.
  if (group != 3) return false;
  std::string plain;
  std::copy_if(whole.begin(), whole.end(), std::back_inserter(plain), [](char c) { return c != ','; });
  *s = s->substr(0, start) + plain + s->substr(end);
  return true;
}

// A number as its significant digits and the power of ten of the last: value = digits x 10^scale.
struct Decimal {
  bool negative = false;
  std::string digits;  // no leading or trailing zeros; empty for zero
  long scale = 0;
};

void Normalize(Decimal* d) {
  const std::size_t lead = d->digits.find_first_not_of('0');
  if (lead == std::string::npos) {
    *d = Decimal{};
    return;
  }
  d->digits.erase(0, lead);
  const std::size_t last = d->digits.find_last_not_of('0');
  d->scale += static_cast<long>(d->digits.size() - 1 - last);
  d->digits.erase(last + 1);
}

// The text as ParseReal accepted it (sign, digits, point, exponent).
Decimal ParseDecimal(const std::string& s) {
  Decimal d;
  std::size_t i = s.find_first_not_of(" \t");
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) d.negative = s[i++] == '-';
  long fraction = 0;
  bool point = false;
  for (; i < s.size() && (IsDigit(s[i]) || s[i] == '.'); ++i) {
    if (s[i] == '.') {
      point = true;
    } else {
      d.digits.push_back(s[i]);
      if (point) ++fraction;
    }
  }
  long exponent = 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    const bool minus = i < s.size() && s[i] == '-';
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    for (; i < s.size() && IsDigit(s[i]); ++i) exponent = std::min(exponent * 10 + (s[i] - '0'), 100000L);
    if (minus) exponent = -exponent;
  }
  d.scale = exponent - fraction;
  Normalize(&d);
  return d;
}

// d with its last `drop` digits rounded away (half away from zero).
Decimal Rounded(Decimal d, long drop) {
  if (drop <= 0) return d;
  const long n = static_cast<long>(d.digits.size());
  if (drop > n) return Decimal{};
  std::string keep = d.digits.substr(0, n - drop);
  const bool up = d.digits[n - drop] >= '5';
  d.scale += drop;
  if (up) {
    long k = static_cast<long>(keep.size()) - 1;
    for (; k >= 0 && keep[k] == '9'; --k) keep[k] = '0';
    if (k < 0) keep.insert(keep.begin(), '1');
    else ++keep[k];
  }
  d.digits = keep;
  Normalize(&d);
  return d;
}

std::string Plain(const Decimal& d) {
  if (d.digits.empty()) return "0";
  std::string out = d.negative ? "-" : "";
  const long n = static_cast<long>(d.digits.size());
  if (d.scale >= 0) return out + d.digits + std::string(d.scale, '0');
  const long whole = n + d.scale;  // digits before the point
  if (whole > 0) return out + d.digits.substr(0, whole) + "." + d.digits.substr(whole);
  return out + "0." + std::string(-whole, '0') + d.digits;
}

std::string Exponent(const Decimal& d) {
  const long e = static_cast<long>(d.digits.size()) - 1 + d.scale;
  std::string out = d.negative ? "-" : "";
  out += d.digits.substr(0, 1);
  if (d.digits.size() > 1) out += "." + d.digits.substr(1);
  const std::string power = std::to_string(e < 0 ? -e : e);
  return out + (e < 0 ? "E-" : "E+") + (power.size() < 2 ? "0" : "") + power;
}

constexpr std::size_t kBytes = core::ValueTextBytes;

}  // namespace

std::string FitValueText(const std::string& number, bool* rounded, int* decimals) {
  const Decimal exact = ParseDecimal(number);
  if (decimals) *decimals = static_cast<int>(std::clamp<long>(-exact.scale, 0, 20));
  *rounded = false;
  // As written when it fits and holds no exponent.
  std::string trimmed = number.substr(std::min(number.size(), number.find_first_not_of(" \t")));
  if (trimmed.size() <= kBytes && trimmed.find_first_of("eE") == std::string::npos) return trimmed;
  const long n = static_cast<long>(exact.digits.size());
  // Far out of range there is no plain form worth building.
  if (exact.digits.empty() || (exact.scale < 40 && exact.scale + n > -40)) {
    const std::string plain = Plain(exact);
    if (plain.size() <= kBytes) return plain;
  }
  *rounded = true;
  // The plain form rounded to the places that fit, or the exponent form: whichever keeps more digits.
  Decimal plain;
  bool plainFits = false;
  const long whole = std::max(1L, n + exact.scale);
  const long sign = exact.negative ? 1 : 0;
  if (sign + whole <= static_cast<long>(kBytes)) {
    const long places = std::max(0L, static_cast<long>(kBytes) - sign - whole - 1);
    plain = Rounded(exact, -places - exact.scale);
    plainFits = Plain(plain).size() <= kBytes;
  }
  Decimal exp;
  for (long m = static_cast<long>(kBytes); m >= 1; --m) {
    exp = Rounded(exact, n - m);
    if (Exponent(exp).size() <= kBytes) break;
  }
  if (plainFits && plain.digits.size() >= exp.digits.size()) return Plain(plain);
  return exp.digits.empty() ? "0" : Exponent(exp);
}

std::string FormatValue(long double value, int decimals, bool* rounded) {
  // A rate of extreme values may overflow: no value is better than "inf".
  if (!std::isfinite(value)) {
    *rounded = true;
    return std::string();
  }
  char text[128];
  std::snprintf(text, sizeof text, "%.*Lf", std::clamp(decimals, 0, 20), value);
  if (std::string(text).size() > 60) std::snprintf(text, sizeof text, "%.20Le", value);
  return FitValueText(text, rounded);
}

CellValue ReadCellValue(std::string_view cell) {
  std::string s = FoldWidth(cell);
  s.erase(std::remove_if(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\t'; }), s.end());
  if (s.empty()) return {};
  if (std::find(Markers().begin(), Markers().end(), s) != Markers().end()) return {CellValueKind::Marker, ""};
  CellValue bad{CellValueKind::NotANumber, std::string(cell)};
  // Official tables write a negative figure with a triangle in front.
  static const std::array<std::string, 2> triangles = {platform::Utf8ToSjis("△"), platform::Utf8ToSjis("▲")};
  for (const std::string& t : triangles) {
    if (s.compare(0, t.size(), t) == 0) s = "-" + s.substr(t.size());
  }
  if (!DropThousandsSeparators(&s)) return bad;
  long double v = 0.0L;
  if (!core::ParseReal(s, &v)) return bad;
  CellValue number{CellValueKind::Number, "", false, v, 0};
  number.text = FitValueText(s, &number.rounded, &number.decimals);
  return number;
}

}  // namespace data

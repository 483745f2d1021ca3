#include "core/idt_area_line.h"

#include <cstdint>

namespace core {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return static_cast<unsigned char>(c - '0') < 10; }

// An optional sign and 1 to 9 digits from p, so that no sum overflows and the value clamped to
// 16 bits is what ReadInt16 gives; nullptr when no digit follows the sign. A tenth digit is
// then the byte after the number: no separator, so the caller leaves the line.
inline const char* ReadNumber(const char* p, const char* end, std::int16_t* out) {
  bool negative = false;
  if (p < end && (*p == '-' || *p == '+')) negative = *p++ == '-';
  const char* first = p;
  const char* last = end - first > 9 ? first + 9 : end;
  std::int32_t v = 0;
  while (p < last && IsDigit(*p)) v = v * 10 + (*p++ - '0');
  if (p == first) return nullptr;
  if (negative) v = -v;
  *out = static_cast<std::int16_t>(v > 32767 ? 32767 : v < -32768 ? -32768 : v);
  return p;
}

// The bytes that end a key's walk: "=", and the LF and ";" that make the line another form.
struct KeyStops {
  bool stop[256] = {};
  constexpr KeyStops() : stop() {
    stop[static_cast<unsigned char>('=')] = true;
    stop[static_cast<unsigned char>('\n')] = true;
    stop[static_cast<unsigned char>(';')] = true;
  }
};
constexpr KeyStops kKeyStops;

}  // namespace

std::size_t ScanAreaLine(std::string_view bytes, std::size_t from, AreaLine* out) {
  constexpr std::size_t npos = std::string_view::npos;
  const char* const begin = bytes.data() + from;
  const char* const end = bytes.data() + bytes.size();
  const char* p = begin;
  while (p < end && IsBlank(*p)) ++p;
  if (p < end && *p == '@') return npos;
  const char* keyStart = p;
  while (p < end && !kKeyStops.stop[static_cast<unsigned char>(*p)]) ++p;
  if (p == end || *p != '=') return npos;
  const char* keyEnd = p;
  while (keyEnd > keyStart && IsBlank(keyEnd[-1])) --keyEnd;
  ++p;
  while (p < end && IsBlank(*p)) ++p;
  int count = 0;
  for (;;) {
    if (count == MaxLabelPositions) return npos;  // the pairs past the tenth are dropped there
    XY& xy = out->positions[count++];
    p = ReadNumber(p, end, &xy.x);
    if (p == nullptr || p == end || *p != ',') return npos;
    p = ReadNumber(p + 1, end, &xy.y);
    if (p == nullptr) return npos;
    if (p == end || *p != '/') break;
    ++p;
    while (p < end && IsBlank(*p)) ++p;
  }
  while (p < end && IsBlank(*p)) ++p;
  const char* codeStart = p;
  const char* codeEnd = p;
  if (p < end && *p == ';') {
    ++p;
    while (p < end && IsBlank(*p)) ++p;
    codeStart = p;
    while (p < end && IsDigit(*p)) ++p;
    if (p == codeStart) return npos;  // any other comment
    codeEnd = p;
    while (p < end && IsBlank(*p)) ++p;
  }
  const char* contentEnd = p;
  if (p < end && *p == '\r') ++p;
  if (p == end || *p != '\n') return npos;
  if (contentEnd - begin > LineBytes) return npos;  // a longer line is cut there
  out->name = std::string_view(keyStart, static_cast<std::size_t>(keyEnd - keyStart));
  out->count = count;
  out->code = std::string_view(codeStart, static_cast<std::size_t>(codeEnd - codeStart));
  return static_cast<std::size_t>(p + 1 - bytes.data());
}

}  // namespace core

#include "data/table_text.h"

#include "core/limits.h"
#include "core/text_utils.h"

namespace data {
namespace {

// A control byte is never the second byte of a Shift-JIS character (those start at 40h), so
// testing byte by byte is safe.
bool IsControl(unsigned char c) { return c < 0x20; }

// The second byte of a double-byte character.
bool IsTrailByte(unsigned char b) { return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC); }

}  // namespace

std::string WithoutControls(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  bool pendingBlank = false;  // a run of control characters after kept text
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (IsControl(c)) {
      pendingBlank = !out.empty();
      continue;
    }
    // A lead byte without its second byte (at the end, or before a byte no character ends in)
    // is dropped: kept, it would join with whatever follows it in the file.
    if (core::IsLeadByte(c) && (i + 1 >= text.size() || !IsTrailByte(static_cast<unsigned char>(text[i + 1])))) continue;
    if (pendingBlank) out.push_back(' ');
    pendingBlank = false;
    out.push_back(static_cast<char>(c));
    if (core::IsLeadByte(c)) out.push_back(text[++i]);
  }
  return out;
}

std::string TableTitle(std::string_view text) {
  return core::CutBytes(WithoutControls(text), core::DataTitleBytes);
}

std::string TableValue(std::string_view text) {
  return core::CutBytes(WithoutControls(text), core::ValueTextBytes);
}

std::string TypedValue(std::string_view text) {
  return core::CutBytes(core::TrimmedField(WithoutControls(text)), core::ValueTextBytes);
}

}  // namespace data

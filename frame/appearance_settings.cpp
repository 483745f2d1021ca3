/*
 * Carries drawing settings between the workspace and the texts of input fields. The Apply
 * functions that take the workspace parse such texts, store what they accept and set a bit in
 * ChangedSettings for the kind of change. The conversions beside them build display texts or pack
 * and unpack flags. ApplySepNumber and ApplyFillColours return false for a refused text; the
 * others skip unreadable numbers silently.
 */
#include "frame/appearance_settings.h"

#include <cmath>
#include <cstdio>

#include "core/colour_ramps.h"
#include "core/messages.h"
#include "core/text_utils.h"
#include "frame/field_numbers.h"
#include "platform/text_codec.h"

namespace frame {

std::string FormatScale(long double scale) {
  char text[64];
  std::snprintf(text, sizeof text, "%3.2Lf", scale);
  return text;
}

MapSizeInfo MapSizeInfoFor(const core::Workspace& ws) {
  const bool drawn = ws.MapKind != core::MapNone;
  const core::Resolution& r = drawn ? ws.MapResolution : ws.DataMapResolution;
  MapSizeInfo info;
  info.LastMap = platform::Utf8ToSjis(drawn ? "現在、地図ｳｨﾝﾄﾞｳに描画されている地図情報"
                                            : "現在、ﾃﾞｰﾀｳｨﾝﾄﾞｳに選択されている地図情報");
  info.LastRes = std::to_string(r.x) + platform::Utf8ToSjis("×") + std::to_string(r.y);
  return info;
}

// Each axis stands alone: an unreadable text keeps that axis's old value, yet the change bit and
// the scroll reset are set in either case.
void ApplyDrawSize(core::Workspace& ws, const std::string& xText, const std::string& yText) {
  long double v;
  if (ReadRealField(xText, &v)) ws.DrawScaleX = v;
  if (ReadRealField(yText, &v)) ws.DrawScaleY = v;
  ws.ChangedSettings |= core::SetDrawSize;
  ws.ScrollResetPending = true;
}

void ApplyDrawPosition(core::Workspace& ws, const std::string& xText, const std::string& yText) {
  std::int16_t v;
  if (ReadInt16Field(xText, &v)) ws.DrawOffsetX = v;
  if (ReadInt16Field(yText, &v)) ws.DrawOffsetY = v;
  ws.ChangedSettings |= core::SetDrawPosition;
}

bool ApplySepNumber(core::Workspace& ws, platform::Host& host, const std::string& text) {
  std::int16_t n;
  // The tests run left to right, so n is read only once it was parsed. A refusal leaves the class
  // count and the change bits as they were.
  if (!ReadInt16Field(text, &n) || n < 2 || n > 8) {
    core::ShowMessage(host, core::MsgBadSettingValue);
    return false;
  }
  ws.ClassCount = n;
  ws.ChangedSettings |= core::SetDivision;
  return true;
}

char PatternSymbol(int pattern) {
  if (pattern >= 0 && pattern <= 9) return static_cast<char>('0' + pattern);
  // The offset 55 maps 10 to 'A' (65) and 34 to 'Y' (89).
  if (pattern >= 10 && pattern <= 34) return static_cast<char>(pattern + 55);
  return '?';
}

// Uses the row of PatternOrder for this number of classes: three classes with patterns 1, 10 and
// 34 give "1-A-Y".
std::string PatternOrderText(const core::Workspace& ws, int classes) {
  std::string text;
  for (int k = 0; k < classes && k < 8; ++k) {
    if (k > 0) text += '-';
    text += PatternSymbol(ws.PatternOrder[classes][k]);
  }
  return text;
}

void ApplyPatternOrder(core::Workspace& ws, const std::array<std::string, 9>& texts) {
  for (int i = 2; i <= 8; ++i) {
    const std::string& text = texts[i];
    int k = 0;
    // Only the first 17 characters are read: eight symbols and their seven separators. A
    // double-byte character is no symbol; its second byte must not be read as one.
    int read = 0;
    // c counts bytes and read counts characters, so a double-byte character costs one of the 17.
    // Reading stops after i symbols, and a shorter text leaves the remaining entries unchanged.
    // For i = 3, "1-a-Y" stores 1, 10 and 34.
    for (std::size_t c = 0; c < text.size() && read < 17 && k < i; ++c, ++read) {
      if (core::IsLeadByte(static_cast<unsigned char>(text[c]))) {
        ++c;
        continue;
      }
      char ch = text[c];
      if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
      int pattern = -1;
      if (ch >= '0' && ch <= '9') pattern = ch - '0';
      else if (ch >= 'A' && ch <= 'Y') pattern = ch - 55;
      if (pattern < 0) continue;
      ws.PatternOrder[i][k++] = static_cast<std::uint8_t>(pattern);
    }
  }
  ws.ChangedSettings |= core::SetPattern;
}

bool ApplyFillColours(core::Workspace& ws, const std::string& fill) {
  const std::string text = core::TrimmedField(fill);
  // An empty text is accepted and clears the colours; any other must pass IsFillColours before the
  // workspace changes.
  if (!text.empty() && !core::IsFillColours(text)) return false;
  ws.FillColours = text;
  ws.ChangedSettings |= core::SetPattern;
  return true;
}

void ApplyTitlePosition(core::Workspace& ws, const std::string& xText, const std::string& yText) {
  std::int16_t v;
  if (ReadInt16Field(xText, &v)) ws.TitleX = v;
  if (ReadInt16Field(yText, &v)) ws.TitleY = v;
  ws.ChangedSettings |= core::SetTitleFont;
}

void ApplyIndexSettings(core::Workspace& ws, const std::string& xText, const std::string& yText, int order,
                        bool notationBelowNext) {
  std::int16_t v;
  if (ReadInt16Field(xText, &v)) ws.IndexOffsetX = v;
  if (ReadInt16Field(yText, &v)) ws.IndexOffsetY = v;
  ws.IndexMode = static_cast<std::int16_t>(core::IndexModeFrom(order, notationBelowNext));
  ws.ChangedSettings |= core::SetIndexFont;
}

AreaNameChoice AreaNameChoiceOf(std::int16_t flags) {
  AreaNameChoice c;
  switch (flags & 3) {
    case 0: c.write = 0; break;
    case 1: c.write = 1; break;
    case 3: c.write = 2; break;
    // Low bits of 2 match none of the three choices, hence -1.
    default: c.write = -1; break;
  }
  c.transparent = flags & 4;
  c.shorten = flags & 8;
  c.fromEnd = flags & 16;
  c.dataOnly = flags & 32;
  return c;
}

// Packing starts from zero, so bits above 32 are not carried over, and a write of -1 is stored as
// 0. A write of 2 with dataOnly gives 3 + 32 = 35.
std::int16_t AreaNameFlagsOf(const AreaNameChoice& c) {
  int flags = c.write == 1 ? 1 : c.write == 2 ? 3 : 0;
  if (c.transparent) flags |= 4;
  if (c.shorten) flags |= 8;
  if (c.fromEnd) flags |= 16;
  if (c.dataOnly) flags |= 32;
  return static_cast<std::int16_t>(flags);
}

void ApplyFontChoice(core::FontRecord& record, const std::string& face, const std::string& sizeText,
                     const FontLookup& lookup) {
  // The lookup works on a copy, so when it fails or is absent the record keeps its old face. The
  // size below is applied either way.
  core::FontRecord found = record;
  found.FaceName = face;
  if (lookup && lookup(&found)) record = found;
  long double size;
  // Sizes beyond the 16-bit heights of the font records count as no number.
  if (ReadRealField(sizeText, &size) && std::fabs(size) < 32767.5L) {
    // Halves round away from zero, so 10.5 is stored as -11. The width is reset so that the old
    // one does not stay with the new height.
    record.Height = -static_cast<std::int32_t>(std::lround(size));
    record.Width = 0;
  }
}

}  // namespace frame

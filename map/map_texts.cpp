/*
 * Writes the texts of a map through the device of a render pass, each routine choosing its own
 * font and alignment. The title and the area names follow the map's drawing factors, while the
 * user's texts follow only the scale and origin of the pass. Names are Shift-JIS, so searching and
 * cutting go by whole characters of one or two bytes.
 */
#include "map/map_texts.h"

#include <algorithm>

#include "core/text_utils.h"
#include "map/area_name_layout.h"
#include "map/map_transform.h"

namespace map {
namespace {

using platform::BackMode;
using platform::TextAlign;

// Byte offset of the first character equal to `ch` (one or two bytes), or npos; the search
// steps over whole characters so a trail byte never matches.
std::size_t FindChar(const std::string& text, const std::string& ch) {
  for (std::size_t i = 0; i < text.size();) {
    // A lead byte at the very end has no partner and counts as one byte, which keeps the step
    // inside the text.
    std::size_t len = core::IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
    if (text.compare(i, len, ch) == 0) return i;
    i += len;
  }
  return std::string::npos;
}

// Byte offset of the last character, or npos for an empty text.
std::size_t LastCharStart(const std::string& text) {
  // Walks from the front because a trail byte can have the value of a lead byte, so the start of
  // the last character cannot be told by looking backwards.
  std::size_t last = std::string::npos;
  for (std::size_t i = 0; i < text.size();) {
    last = i;
    i += core::IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
  }
  return last;
}

}  // namespace

void DrawTitle(const RenderPass& pass) {
  const core::Workspace& ws = pass.ws;
  platform::Device& dev = pass.dev;
  dev.SelectFont(PassFont(pass.res, ws, FontTitle, pass.scale));
  dev.SetTextAlign(TextAlign::CenterTop);
  MapTransform t = TransformFor(ws, pass.scale, pass.orgX, pass.orgY);
  // With the offsets gone, the title still follows the drawing factors, the scale and the origin,
  // but stays put when the map is moved.
  t.offsetX = t.offsetY = 0;
  // The halving is done in whole map units before scaling: a resolution of 641 with TitleX 10
  // gives 320 + 10 = 330.
  std::int32_t x = t.X(ws.MapResolution.x / 2 + ws.TitleX);
  std::int32_t y = t.Y(ws.TitleY);
  if (!ws.DataTitle.empty()) dev.TextOut(x, y, ws.DataTitle);
  dev.SetTextAlign(TextAlign::LeftTop);
}

std::string ShortenAreaName(const std::string& name) {
  std::string s = name;
  std::size_t cut = FindChar(s, "(");
  if (cut != std::string::npos) s.erase(cut);
  // A plain byte search could go wrong here: a character ending in 0x81 followed by the letter "i"
  // (0x69) contains the same two bytes.
  cut = FindChar(s, "\x81\x69");  // （
  if (cut != std::string::npos) s.erase(cut);
  static const char* const suffixes[] = {"\x93\x73", "\x95\x7B", "\x8C\xA7", "\x8E\x73", "\x92\xAC", "\x91\xBA"};
  std::size_t last = LastCharStart(s);
  // The brackets may have taken the whole name, which leaves no last character. A last character
  // of one byte cannot be a suffix either.
  if (last == std::string::npos || s.size() - last != 2) return s;
  for (const char* suffix : suffixes) {
    // One suffix at most is removed, so 四日市市 becomes 四日市 and not 四日. A name that is nothing but a
    // suffix becomes empty.
    if (s.compare(last, 2, suffix) == 0) {
      s.erase(last);
      break;
    }
  }
  return s;
}

void DrawAreaNames(const RenderPass& pass) {
  const core::Workspace& ws = pass.ws;
  int flags = ws.AreaNameFlags;
  if (!(flags & NamesShown) || pass.Has(NoText)) return;
  platform::Device& dev = pass.dev;
  const platform::FontSpec font = PassFont(pass.res, ws, FontAreaNames, pass.scale);
  if (ws.AvoidNameOverlap) {
    // Placed once at scale 1 on the screen's measures where there is a screen, so that every
    // picture writes the same names at the same places; then scaled to this picture.
    const NamePlacement placement = AreaNamePlacement(ws, pass.res, pass.res.ScreenDevice ? *pass.res.ScreenDevice : dev);
    // Rounds first and takes the origin off afterwards, so a scrolled pass shifts the names by
    // whole pixels without changing their rounding. At scale 1.5 and origin 10, x = 15 gives 22.5,
    // rounded to the even 22, then 12.
    const auto at = [&](platform::DevicePoint p) {
      return platform::DevicePoint{RoundHalfEven(p.x * pass.scale) - pass.orgX, RoundHalfEven(p.y * pass.scale) - pass.orgY};
    };
    dev.SelectPen(pass.Pen(PenThin));
    // The leader lines are all drawn before the first name, so that an opaque name covers a line
    // it crosses.
    for (const PlacedName& n : placement.placed) {
      if (!n.leader) continue;
      const platform::DevicePoint from = at(n.anchor), to = at(n.leaderEnd);
      dev.MoveTo(from.x, from.y);
      dev.LineTo(to.x, to.y);
    }
    dev.SetTextColour(pass.TextColour());
    dev.SetBackColour(pass.BackColour());
    dev.SelectFont(font);
    dev.SetBackMode((flags & NamesTransparent) ? BackMode::Transparent : BackMode::Opaque);
    dev.SetTextAlign(TextAlign::CenterTop);
    for (const PlacedName& n : placement.placed) {
      const platform::DevicePoint p = at(n.at);
      dev.TextOut(p.x, p.y, n.text);
    }
    dev.SetTextAlign(TextAlign::LeftTop);
    return;
  }
  dev.SetTextColour(pass.TextColour());
  dev.SetBackColour(pass.BackColour());
  dev.SelectFont(font);
  dev.SetBackMode((flags & NamesTransparent) ? BackMode::Transparent : BackMode::Opaque);
  dev.SetTextAlign(TextAlign::CenterTop);
  // Here the offsets stay in the transform, unlike for the title, because the names have to move
  // with their areas.
  MapTransform t = TransformFor(ws, pass.scale, pass.orgX, pass.orgY);
  // The names rise by half the configured character height; the scaled font does not change that.
  std::int32_t rise = ws.AreaFont.Height / 2;
  for (const AreaNameAt& n : AreaNamesToWrite(ws, t)) dev.TextOut(n.point.x, n.point.y + rise, n.text);
  dev.SetTextAlign(TextAlign::LeftTop);
}

void DrawTextDecorations(const RenderPass& pass) {
  if (pass.Has(NoText)) return;
  const core::Workspace& ws = pass.ws;
  platform::Device& dev = pass.dev;
  dev.SelectFont(PassFont(pass.res, ws, FontDecoration, pass.scale));
  dev.SetTextColour(pass.TextColour());
  dev.SetBackColour(pass.BackColour());
  dev.SetTextAlign(TextAlign::LeftTop);
  // Count is held to the size of the array, so a value out of range cannot lead the loop outside
  // Items.
  int count = std::clamp<int>(ws.Texts.Count, 0, core::MaxTexts);
  for (int i = 0; i < count; ++i) {
    const core::TextDecoration& text = ws.Texts.Items[i];
    // These positions are window pixels, not map units, so the transform with the map's offsets
    // and factors must not be used.
    platform::DevicePoint p = DecorationToDevice(text.X, text.Y, pass.scale, pass.orgX, pass.orgY);
    // Any value other than 1 or 2 sets nothing, and the text is written in the mode already on the
    // device.
    if (text.BackMode == 1) dev.SetBackMode(BackMode::Opaque);
    if (text.BackMode == 2) dev.SetBackMode(BackMode::Transparent);
    dev.TextOut(p.x, p.y, text.Text);
  }
}

}  // namespace map
